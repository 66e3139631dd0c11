/*
 * Draws the corner minimap: a picture that follows the player, icons for actors, an arrow to the
 * quest target and a fog mask that is lifted around explored places. CreateWindows makes the
 * overlay parts and the mask, PrepareForScene clears the mask, and LoadSceneSettings then fits
 * panel, brush and zoom to the scene. Each Update with a player moves the picture and uploads a
 * changed mask; icons and arrow are refreshed only when a timer ramp has run out. Release drops
 * the markers and the scene, Reset the mask and its texture.
 */
#include "game/screens/windows/Minimap.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/things/MinimapScene.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Constants.h>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <new>

namespace Ashgrave
{

namespace
{

const char* const kMinimapOverlay = "Dedaro/Minimap";
const char* const kMinimapPanel = "Dedaro/MinimapPanel";
const char* const kMinimapMaterial = "Dedaro/Minimap";
const char* const kMinimapArrow = "Dedaro/QuestDirectionArrow";
const char* const kMinimapArrowMaterial = "Dedaro/QuestArrowDirection";
const char* const kMinimapPlayerMaterial = "Dedaro/MinimapPlayerUnit";
const char* const kFogGroup = "Custom";

/// The look of one accepted marker kind.
struct SMinimapMarkerLook
{
    // The key MinimapLookOf searches for; a kind without a row in the table gets no marker at all.
    int kind;
    const char* material;
    float size;     ///< width and height in pixels
    bool hidden;    ///< made invisible at once (the NPC's services)
};

const SMinimapMarkerLook kMinimapMarkerLooks[] = {
    {MINIMAP_ENEMY, "Dedaro/MinimapDedaroUnit", 10.0f, false},
    {MINIMAP_TEAMMATE, "Dedaro/MinimapTeammateUnit", 10.0f, false},
    {MINIMAP_NPC, "Dedaro/MinimapNPCUnit", 10.0f, false},
    {MINIMAP_PLAYER, "Dedaro/MinimapPlayerUnit", 40.0f, false},
    {MINIMAP_QUEST_DESTINATION, "Dedaro/MinimapTaskDestination", 40.0f, false},
    {MINIMAP_QUEST_NEW, "Dedaro/QuestNew", 20.0f, true},
    {MINIMAP_QUEST_REWARD, "Dedaro/QuestReward", 20.0f, true},
    {MINIMAP_BUILDING, "Dedaro/Buildings", 40.0f, false},
    {MINIMAP_PICKABLE, "Dedaro/MinimapPickupUnit", 10.0f, false},
    {MINIMAP_GAME_MODE, "Dedaro/DefendArea", 40.0f, false},
    {MINIMAP_SPAWNER, "Dedaro/Spawners", 20.0f, false},
    {MINIMAP_EXIT, "Dedaro/MapEntrance", 40.0f, false},
    {MINIMAP_BOARD, "Dedaro/Board", 40.0f, true},
    {MINIMAP_LOCKER, "Dedaro/Locker", 40.0f, true},
    {MINIMAP_WEAPONS_TRADER, "Dedaro/TraderWeapons", 40.0f, true},
    {MINIMAP_DOCTRINES_TRADER, "Dedaro/TraderDoctrines", 40.0f, true},
    {MINIMAP_DOCTOR, "Dedaro/Doctor", 40.0f, true},
    {MINIMAP_BUILDING_MATERIALS, "Dedaro/BuildingMaterials", 20.0f, false},
};

// Scans the table from the top and returns the first row of that kind, or null for an unknown
// kind, which makes AddMarker refuse it.
const SMinimapMarkerLook* MinimapLookOf(int kind)
{
    for (const SMinimapMarkerLook& look : kMinimapMarkerLooks)
        if (look.kind == kind)
            return &look;
    return nullptr;
}

/// The text of the actor's property; empty when it has none.
std::string MarkerActorText(TorvaneApi::IActor* actor, const std::string& name)
{
    // The property is looked up before its value is asked for, so a null actor and a missing
    // property both end as empty text, which matches none of the texts the callers compare with.
    if (actor == nullptr || actor->GetProperty(name) == nullptr)
        return std::string();
    return actor->GetPropertyValue(name);
}

/// A positive finite size from a scene setting; `fallback` when the key is
/// missing or its number is refused (with a Warning naming the key).
float ReadMinimapSize(IMinimapScene& scene, const std::string& key, float fallback)
{
    std::string text;
    if (!scene.ReadMapSetting(key, text))
        return fallback;
    try
    {
        // The key goes into the name given to the guard, so that the warning logged below can tell
        // which setting was refused.
        const float value = Core::ValueGuard::FiniteText<float>(text, "Map_minimap_settings::" + key,
                                                                Core::ValueGuard::Positive());
        // LoadSceneSettings divides by the width and UpdateMapView by both sizes, so a zero or
        // negative number must not replace the fallback.
        return value > 0.0f ? value : fallback;
    }
    catch (const Core::CCoreException& refusal)
    {
        if (Core::ILog* log = GameLog())
            log->Write(std::string("The minimap keeps its size: ") + refusal.GetDescription() + "\n", Core::LMT_WARNING);
        return fallback;
    }
}

float MinimapLength(const TorvaneMath::CVector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}

// Radius and width of the fog brush in mask cells, shared by all minimaps because they are static.
// The width is kept at twice the radius; whoever changes them has to call BuildBrush, since the
// brush array is sized from the width.
int CGameMinimap::brushRadius = 8;
int CGameMinimap::brushWidth = 16;
// Numbers the overlay elements made by AddMarker. It is static and is not set back between scenes,
// so two markers never get the same element name from it.
std::uint64_t CGameMinimap::elementCounter = 0;

// The wish is stored even without an icon. RefreshMarkers reads it for markers that do not depend
// on the fog: a hidden one stays hidden there, a shown one may still be hidden for its distance.
void CMinimapMarker::SetVisible(bool shown)
{
    visible = shown;
    if (element == nullptr)
        return;
    if (shown)
        element->Show();
    else
        element->Hide();
}

// The ramp starts as finished, so the first Update that has a player and graphics refreshes the
// markers without waiting.
CGameMinimap::CGameMinimap() { refreshRamp.done = true; }

CGameMinimap::~CGameMinimap() = default;

TorvaneApi::IGraphicsInterface* CGameMinimap::Graphics() { return EngineApis().GetGraphics(); }

TorvaneApi::ITextureUnitState* CGameMinimap::MaterialUnit(TorvaneApi::IGraphicsInterface& graphics,
                                                          const std::string& material, unsigned short unit)
{
    // Walks material, first technique, first pass and texture unit, and gives null as soon as one
    // of them is missing. An exception from MaterialGet is not caught here and goes to the caller.
    TorvaneApi::IMaterial* found = graphics.MaterialGet(material);
    TorvaneApi::ITechnique* technique = found == nullptr ? nullptr : found->GetTechnique(static_cast<unsigned short>(0));
    TorvaneApi::IPass* pass = technique == nullptr ? nullptr : technique->GetPass(static_cast<unsigned short>(0));
    return pass == nullptr ? nullptr : pass->GetTextureUnitState(unit);
}

// ---------------------------------------------------------------------------
// save

bool CGameMinimap::Serialize(bool load)
{
    // The mask is stored as raw bytes with no length beside it, so a load relies on a mask of the
    // same size as the one that was saved.
    const std::size_t bytes = static_cast<std::size_t>(cellCount) * bytesPerCell;
    if (load)
    {
        // The version is read and let be: every version holds the same mask.
        int version = 0;
        ReadInt32(version);
        if (fogMask != nullptr)
            ReadBytes(fogMask.get(), bytes);
        return true;
    }
    // The version takes one 32-bit integer, the same width the load reads before the mask bytes.
    // This order must stay equal on both sides.
    WriteInt32(FloatBits(kSaveVersion));
    if (fogMask != nullptr)
        WriteBytes(fogMask.get(), bytes);
    return true;
}

// ---------------------------------------------------------------------------
// windows and scenes

void CGameMinimap::FindOverlay(TorvaneApi::IGraphicsInterface& graphics, const std::string& overlayName,
                               const std::string& panelName, const std::string& material)
{
    // Either lookup may give null, which the later code tests before each use. Overlay and panel
    // are hidden separately, and Show has to undo both.
    overlay = graphics.OverlayGet(overlayName);
    panel = graphics.GetOverlayContainer(panelName, false);
    if (panel != nullptr)
    {
        panel->SetMaterialName(material);
        panel->Hide();
    }
    if (overlay != nullptr)
        overlay->Hide();
}

void CGameMinimap::CreateWindows()
{
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    FindOverlay(*graphics, kMinimapOverlay, kMinimapPanel, kMinimapMaterial);
    questArrow = graphics->CreateOverlayPanelElement(kMinimapArrow, false);
    if (questArrow != nullptr)
    {
        questArrow->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
        // Half of this size, 20 pixels, is used in UpdateQuestArrow to find the arrow's middle;
        // change both together.
        questArrow->SetDimensions(40.0f, 40.0f);
        questArrow->Hide();
        questArrow->SetMaterialName(kMinimapArrowMaterial);
        if (overlay != nullptr)
            overlay->Add2dElement(questArrow);
    }
    questTargetSet = false;
    // The two texture units are kept, so that turning the arrow and the player's icon needs no
    // material lookup later. Null means that the turn is skipped.
    arrowUnit = MaterialUnit(*graphics, kMinimapArrowMaterial, 0);
    playerIconUnit = MaterialUnit(*graphics, kMinimapPlayerMaterial, 0);

    // The fog: a dynamic texture written whole whenever the mask changed.
    // R8G8B8A8 packs red into the highest byte of a little-endian word: the
    // fourth byte of a cell, which the stamp writes, is the red channel the
    // map materials read.
    // A project's profile need not have the group: it is made when missing.
    try
    {
        graphics->ResourceGroupAdd(kFogGroup);
    }
    catch (const Core::CCoreException& failure)
    {
        // An existing group is the normal case and is passed over; every other failure ends the
        // creation and goes on to the caller, before the texture and the mask are made.
        if (failure.GetErrorCode() != Core::E_ALREADY_EXISTS)
            throw;
    }
    fogTexture = graphics->TextureCreateManual(kFogTexture, kFogGroup, TorvaneApi::GTT_2D,
                                               static_cast<unsigned int>(fogWidth),
                                               static_cast<unsigned int>(fogHeight), 0, TorvaneApi::GPF_R8G8B8A8,
                                               TorvaneApi::GHBU_DYNAMIC_WRITE_ONLY);
    if (fogTexture != nullptr)
        fogTexture->SetSerializable(false);
    // Unit 1 of the minimap's material carries the fog, unit 0 the scene's picture (see
    // SetMapTexture).
    if (TorvaneApi::ITextureUnitState* fogUnit = MaterialUnit(*graphics, kMinimapMaterial, 1))
        fogUnit->SetTextureName(kFogTexture, TorvaneApi::GTT_2D, 0, false);
    // Set before the mask is allocated, because every size and bound of the mask is computed from
    // this count.
    cellCount = static_cast<int>(fogWidth * fogHeight);
    // The trailing parentheses fill the new array with zeros, so the fog starts with nothing
    // explored.
    fogMask.reset(new std::uint8_t[static_cast<std::size_t>(cellCount) * bytesPerCell]());
    // Without this a flag left true by an earlier mask would make the upload below return at once
    // and the new texture would stay unwritten.
    maskUploaded = false;
    BuildBrush();
    UploadFogMask(*graphics);
}

// Keeps the last known area for FogArea, which uses it only while no scene is set.
void CGameMinimap::ReadFogArea()
{
    fogAreaX = scene == nullptr ? 0.0f : scene->GetFogAreaSizeX();
    fogAreaZ = scene == nullptr ? 0.0f : scene->GetFogAreaSizeZ();
}

void CGameMinimap::FogArea(float& x, float& z) const
{
    // The scene loads its path grid after its maps are set up: read at the
    // scene's start, the area would still be the empty grid's 1 x 1 and every
    // place the player walks would fall outside the fog.
    x = scene == nullptr ? fogAreaX : scene->GetFogAreaSizeX();
    // Both sizes are asked from the scene at each call; the kept values stand in once ForgetScene
    // has dropped the scene.
    z = scene == nullptr ? fogAreaZ : scene->GetFogAreaSizeZ();
}

// Joins the scene's save and starts its fog anew. A null scene, or one without saves, skips the
// registration, but the mask is cleared all the same.
void CGameMinimap::PrepareForScene(IMinimapScene* theScene)
{
    scene = theScene;
    ReadFogArea();
    if (scene != nullptr)
        if (CLoadSaveManager* saves = scene->GetMapSaves())
            saves->RegisterObject(this);
    // The mask outlives the scene it was walked in; without this the places explored in the last
    // scene would be open in this one.
    ClearFogMask();
}

// These sizes also serve as the fallbacks when LoadSceneSettings finds no usable size among the
// scene's settings.
void CGameMinimap::SetWorldSize(float x, float y)
{
    worldSizeX = x;
    worldSizeY = y;
}

void CGameMinimap::LoadSceneSettings(IMinimapScene* theScene)
{
    // A null scene changes nothing: the former scene, brush and panel place stay as they are.
    if (theScene == nullptr)
        return;
    scene = theScene;
    ReadFogArea();
    // 1. The brush by game mode: a story lifts more than an episode, a survival most.
    switch (scene->GetMapGameMode())
    {
    case 0:
    case 7:
        brushRadius = 16;
        brushWidth = 32;
        break;
    case 8:
        brushRadius = 8;
        brushWidth = 16;
        break;
    case 9:
        brushRadius = 24;
        brushWidth = 48;
        break;
    // Other modes keep the brush as it is, which may be the one an earlier scene chose, since the
    // two numbers are static.
    default:
        break;
    }
    // The brush array has to follow a changed width: RevealArea runs its index up to brushWidth
    // squared, so a grown width with the old, smaller array would read past its end.
    BuildBrush();
    questTargetSet = false;

    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    // 3. The panel sits in the HUD's bottom-right window and spans 60 world units.
    if (TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI())
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> heldGui(gui);
        if (TorvaneApi::IGUIWindow* corner = gui->WindowGet("RightBottomWindow"))
            if (panel != nullptr)
            {
                // Panel and centre are derived from the corner window: with the window at (1000,
                // 700) the panel starts at (1056, 747) and, being 200 pixels wide and high, has
                // its centre at (1156, 847). Without the window or the panel the former centre
                // stays, and icons and arrow are still placed around it.
                const float left = corner->GetXPosition() + 56.0f;
                const float top = corner->GetYPosition() + 47.0f;
                panel->SetPosition(left, top);
                panel->SetDimensions(200.0f, 200.0f);
                centreX = left + 100.0f;
                centreY = top + 100.0f;
            }
    }
    // Pixels per world unit: 200 pixels over 60 units. An actor 15 units away along x therefore
    // lies 50 pixels from the panel's centre.
    scaleX = 3.3333333f;
    scaleY = 3.3333333f;
    // Update returns at once while this is null, so without a player neither the picture, the
    // icons nor the fog texture are brought up to date.
    playerUnit = scene->GetMapPlayer();
    // 4. The intro shows no minimap.
    if (!scene->IsIntroScene())
        Show();
    // 5. The extent of the scene's minimap picture.
    worldSizeX = ReadMinimapSize(*scene, "Minimap_world_size_X", worldSizeX);
    // The size now in force is passed as the fallback, so a missing or refused setting keeps the
    // value from SetWorldSize or from an earlier scene.
    worldSizeY = ReadMinimapSize(*scene, "Minimap_world_size_Y", worldSizeY);
    // 6. The picture, its crop and zoom.
    if (graphics != nullptr)
    {
        TorvaneApi::IMaterial* material = nullptr;
        try
        {
            material = graphics->MaterialGet(kMinimapMaterial);
        }
        catch (const Core::CCoreException&)
        {
            material = nullptr;   // no minimap material in this project: no picture
        }
        if (material != nullptr)
        {
            std::string picture;
            // A scene without this setting leaves the texture that is set now in place.
            if (scene->ReadMapSetting("Map_texture", picture))
                SetMapTexture(picture);
            // The share of the world's width that the panel's 60 units cover: a world 600 units
            // wide gives 0.1. It must come after the sizes are read, and UpdateMapView divides by
            // it.
            zoomFactor = 60.0f / worldSizeX;
            TorvaneApi::ITechnique* technique = material->GetTechnique(static_cast<unsigned short>(0));
            TorvaneApi::IPass* pass = technique == nullptr ? nullptr : technique->GetPass(static_cast<unsigned short>(0));
            if (TorvaneApi::IGPUProgramParameters* parameters =
                    pass == nullptr ? nullptr : pass->GetFragmentProgramParameters())
            {
                // The view starts in the middle of the picture; UpdateMapView replaces both
                // positions from the reference point at the next update.
                parameters->SetNamedConstant("texturePositionX", 0.5f);
                parameters->SetNamedConstant("texturePositionY", 0.5f);
                parameters->SetNamedConstant("zoomFactor", zoomFactor);
            }
        }
    }
    // 7. The next Update refreshes the markers at once.
    refreshRamp.done = true;
    // 8. A scene may start with its fog lifted.
    std::string hideFog;
    // Only the exact text "True" lifts the fog. PrepareForScene has to run before this, because
    // its clearing of the mask would close the fog again.
    if (scene->ReadSceneProperty("Hide_fow", hideFog) && hideFog == "True")
        RevealAll();
}

// Drops pointers this class does not own. With the player gone, Update does nothing until
// LoadSceneSettings sets one again.
void CGameMinimap::ForgetScene()
{
    playerUnit = nullptr;
    scene = nullptr;
}

void CGameMinimap::Release()
{
    // Leaves the save it was registered with, which is asked from the owner and not from the
    // scene, so this works even when the scene pointer is already null.
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    if (overlay != nullptr)
        overlay->Hide();
    // The icons have to be destroyed while the markers still exist, because their names are read
    // through the markers. Without graphics only the list is emptied.
    for (const std::unique_ptr<CMinimapMarker>& marker : markers)
        if (marker->element != nullptr && graphics != nullptr)
            graphics->DestroyOverlayElement(marker->element->GetName(), false);
    markers.clear();
    // It pointed into the list just cleared, so it must not outlive it.
    questMarker = nullptr;
    questTarget = nullptr;
    questTargetSet = false;
    ForgetScene();
}

void CGameMinimap::Reset()
{
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    // The texture is removed by its name; the pointer is dropped afterwards in either case, which
    // makes UploadFogMask return early.
    if (fogTexture != nullptr && graphics != nullptr)
        graphics->TextureRemove(std::string(kFogTexture));
    fogTexture = nullptr;
    brush.reset();
    fogMask.reset();
    // The count goes to zero together with the mask, so a byte size computed from it agrees with
    // having no mask.
    cellCount = 0;
    if (overlay != nullptr)
        overlay->Hide();
    ForgetScene();
}

// Shows both parts, because FindOverlay hid the panel as well as the overlay and showing only one
// would leave the map unseen.
void CGameMinimap::Show()
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    if (overlay != nullptr)
        overlay->Show();
    if (panel != nullptr)
        panel->Show();
}

void CGameMinimap::Hide()
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    if (overlay != nullptr)
        overlay->Hide();
    if (panel != nullptr)
        panel->Hide();
}

void CGameMinimap::SetMapTexture(const std::string& name)
{
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    // Unit 0 is the picture below the fog. A material without that unit leaves the call without
    // effect.
    if (TorvaneApi::ITextureUnitState* unit = MaterialUnit(*graphics, kMinimapMaterial, 0))
        unit->SetTextureName(name, TorvaneApi::GTT_2D, 0, false);
}

// ---------------------------------------------------------------------------
// frames

TorvaneMath::CVector3 CGameMinimap::ReferencePoint()
{
    // The vehicle the player rides comes before the player's unit, so the map is centred on the
    // vehicle. With neither of them the world's origin is used.
    TorvaneApi::IActor* vehicle = scene == nullptr ? nullptr : scene->GetMapPlayerVehicle();
    if (vehicle != nullptr)
        return vehicle->GetPosition();
    return playerUnit == nullptr ? TorvaneMath::CVector3() : playerUnit->GetPosition();
}

// Starts the wait until the next refresh; while it runs, Update does only the work of FrameStep.
void CGameMinimap::RestartRefreshRamp() { refreshRamp.Start(0.0f, 1.0f, 20.0f, 0.0f, 0.0f, true); }

// Decides for each marker whether its icon shows, and places it. A range of zero or less means no
// limit, and the fog that is asked may belong to another map than the one whose markers these are.
void CGameMinimap::RefreshMarkers(const TorvaneMath::CVector3& reference, float range, const CGameMinimap& fog)
{
    for (const std::unique_ptr<CMinimapMarker>& marker : markers)
    {
        // Markers made before the windows have no icon, and a marker may have no actor; both stay
        // in the list but are passed over.
        if (marker->actor == nullptr || marker->element == nullptr)
            continue;
        const TorvaneMath::CVector3 at = marker->actor->GetPosition();
        const TorvaneMath::CVector3 apart(at.x - reference.x, at.y - reference.y, at.z - reference.z);
        // The distance includes height. Written as a negated "less than", the test also hides a
        // marker whose distance is not a number, and one exactly at the range.
        if (range > 0.0f && !(MinimapLength(apart) < range))
        {
            marker->element->Hide();
            // A hidden marker is not moved; it gets its new place in the refresh that shows it
            // again.
            continue;
        }
        // Placed before it is shown, so that an icon does not appear for a moment at its former
        // place.
        UpdateMarkerPosition(marker.get());
        // For these markers the fog alone decides, and the `visible` flag is not asked. The others
        // are shown when the flag is set, and are otherwise left as they are.
        if (marker->fogDependent)
        {
            if (fog.IsExplored(at.x, at.z))
                marker->element->Show();
            else
                marker->element->Hide();
        }
        else if (marker->visible)
            marker->element->Show();
    }
}

// Splits the work in two: the picture and the fog go on every frame, while icons and arrow wait
// for the ramp.
void CGameMinimap::Update(std::int64_t elapsedMilliseconds)
{
    if (playerUnit == nullptr)
        return;
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    // Checked on each update, so an overlay that something else has shown is taken away again
    // while the minimap is not enabled.
    if (!enabled && overlay != nullptr && overlay->IsVisible())
        overlay->Hide();
    FrameStep(*graphics);
    if (!refreshRamp.done)
    {
        // The ramp counts in seconds: a frame of 16 milliseconds adds 0.016. The frame in which it
        // ends still returns here, and the refresh comes with the next one.
        refreshRamp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    RefreshStep();
    RestartRefreshRamp();
}

// The upload costs little in most frames, as UploadFogMask returns when the mask has not changed.
void CGameMinimap::FrameStep(TorvaneApi::IGraphicsInterface& graphics)
{
    UpdateMapView(graphics);
    UploadFogMask(graphics);
}

void CGameMinimap::RefreshStep()
{
    // The range stays just inside the panel: 29 units are about 97 pixels, and the panel reaches
    // 100 pixels from its centre to each side. The arrow must come second, because it asks whether
    // the quest marker's icon was left visible by this refresh.
    RefreshMarkers(ReferencePoint(), 29.0f, *this);
    UpdateQuestArrow();
}

void CGameMinimap::UpdateMapView(TorvaneApi::IGraphicsInterface& graphics)
{
    if (!viewLookedUp)
    {
        // Set before the attempt, so that a project without the material is asked once and not on
        // each frame.
        viewLookedUp = true;
        try
        {
            TorvaneApi::IMaterial* material = graphics.MaterialGet(kMinimapMaterial);
            TorvaneApi::ITechnique* technique =
                material == nullptr ? nullptr : material->GetTechnique(static_cast<unsigned short>(0));
            TorvaneApi::IPass* pass = technique == nullptr ? nullptr : technique->GetPass(static_cast<unsigned short>(0));
            viewParameters = pass == nullptr ? nullptr : pass->GetFragmentProgramParameters();
        }
        catch (const Core::CCoreException&)
        {
            viewParameters = nullptr;   // no minimap material: the view is left as it is
        }
    }
    const TorvaneMath::CVector3 reference = ReferencePoint();
    if (viewParameters != nullptr)
    {
        // Moves the world's origin from the middle of the picture to its edge and scales to 0..1:
        // in a world 600 units wide, x = 150 gives (150 + 300) / 600 = 0.75. The shader constant
        // is this value divided by the zoom, here 0.75 / 0.1 = 7.5.
        const float u = (reference.x + worldSizeX / 2.0f) / worldSizeX;
        const float v = (reference.z + worldSizeY / 2.0f) / worldSizeY;
        viewParameters->SetNamedConstant("texturePositionX", u / zoomFactor);
        viewParameters->SetNamedConstant("texturePositionY", v / zoomFactor);
    }
    if (playerIconUnit != nullptr && playerUnit != nullptr)
    {
        const TorvaneMath::CVector3 d = playerUnit->GetDirection();
        // The angle to the negative x axis. It only tells which side the player faces: up to a
        // quarter turn means towards negative x, and the sign of the turn follows from it.
        const float b = std::fabs(std::acos(std::clamp(-d.x, -1.0f, 1.0f)));
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        // The direction is measured flat on the ground. A player looking straight up or down has
        // no flat part, and is drawn as if facing negative z instead of dividing by zero.
        const float dot = flat > 0.0f ? -d.z / flat : 1.0f;
        // The clamp keeps a rounding error just above 1 from making acos return no number.
        const float a = std::acos(std::clamp(dot, -1.0f, 1.0f));
        // Facing (-1, 0, 0), b is 0 and a is a quarter turn, so turn is minus a quarter and the
        // icon is rotated by one and a quarter turns; facing (1, 0, 0) gives three quarters.
        const float turn = b <= TorvaneMath::HALF_PI ? -a : a;
        playerIconUnit->SetTextureRotate(TorvaneMath::CRadian(TorvaneMath::TWO_PI - turn));
    }
}

void CGameMinimap::UpdateMarkerPosition(CMinimapMarker* marker)
{
    if (marker == nullptr || marker->actor == nullptr || marker->element == nullptr)
        return;
    TorvaneMath::CVector3 reference = playerUnit == nullptr ? TorvaneMath::CVector3() : playerUnit->GetPosition();
    TorvaneApi::IActor* vehicle = scene == nullptr ? nullptr : scene->GetMapPlayerVehicle();
    // The player's own marker is measured from the player, not from the vehicle, so its offset is
    // zero and it stays in the centre of the panel.
    if (vehicle != nullptr && marker->actor != playerUnit)
        reference = vehicle->GetPosition();
    const TorvaneMath::CVector3 at = marker->actor->GetPosition();
    TorvaneApi::IOverlayPanelElement& element = *marker->element;
    // Half the icon's size is taken off so that its middle lies on the actor: with the centre at
    // 1156, an actor 15 units along x and an icon 10 pixels wide, left is 1156 + 50 - 5 = 1201.
    // Growing z moves the icon down.
    element.SetLeft(centreX + (at.x - reference.x) * scaleX - element.GetWidth() / 2.0f);
    element.SetTop(centreY + scaleY * (at.z - reference.z) - element.GetHeight() / 2.0f);
}

// Marks the actor and turns the arrow on. The actor is only pointed to, and UpdateQuestArrow reads
// its position at each refresh, so the target has to be removed before the actor goes.
void CGameMinimap::SetQuestTarget(TorvaneApi::IActor* actor)
{
    questMarker = AddMarker(MINIMAP_QUEST_DESTINATION, actor);
    questTarget = actor;
    questTargetSet = true;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    if (questArrow != nullptr)
        questArrow->Show();
}

void CGameMinimap::RemoveQuestTarget(TorvaneApi::IActor* actor)
{
    // The pointers are cleared before the marker is destroyed below, so nothing is left pointing
    // to it.
    questMarker = nullptr;
    questTarget = nullptr;
    questTargetSet = false;
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
        if (questArrow != nullptr)
            questArrow->Hide();
    }
    RemoveMarker(actor);
}

void CGameMinimap::UpdateQuestArrow()
{
    if (!questTargetSet || questTarget == nullptr || questArrow == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    // The arrow gives way when the target's own icon is on the panel; out of range the icon is
    // hidden and the arrow takes over.
    if (questMarker != nullptr && questMarker->element != nullptr && questMarker->element->IsVisible())
        questArrow->Hide();
    else
        questArrow->Show();
    const TorvaneMath::CVector3 reference = ReferencePoint();
    const TorvaneMath::CVector3 target = questTarget->GetPosition();
    TorvaneMath::CVector3 n(target.x - reference.x, target.y - reference.y, target.z - reference.z);
    const float length = MinimapLength(n);
    // A target exactly at the reference point leaves the vector at zero, which puts the arrow in
    // the centre.
    if (length > 0.0f)
        n = TorvaneMath::CVector3(n.x / length, n.y / length, n.z / length);
    // Stretching the direction to 200 and clamping it pushes the arrow to a square 80 pixels
    // around the centre: (0.6, 0.8) becomes (120, 160) and ends in the corner (80, 80), while
    // (0.1, 0.99) ends at (20, 80). With its half size of 20 the arrow just fits the panel.
    const float cx = std::clamp(200.0f * n.x, -80.0f, 80.0f);
    const float cz = std::clamp(200.0f * n.z, -80.0f, 80.0f);
    questArrow->SetPosition(centreX + cx - 20.0f, centreY + cz - 20.0f);
    // The arrow turns to point away from the panel's centre.
    const float rx = questArrow->GetLeft() + 20.0f - centreX;
    const float ry = questArrow->GetTop() + 20.0f - centreY;
    const float r = std::sqrt(rx * rx + ry * ry);
    // The angle between the arrow's place and straight up, from 0 to 180 degrees. At the centre
    // there is no direction, and 0 is used.
    float degrees = r > 0.0f ? std::acos(std::clamp(-ry / r, -1.0f, 1.0f)) * 180.0f / TorvaneMath::PI
                             : 0.0f;
    // acos cannot tell left from right, so the right half is mirrored: an arrow at the left edge
    // gets 90 degrees, one at the right edge 360 - 90 = 270.
    if (questArrow->GetLeft() + 20.0f > centreX)
        degrees = 360.0f - degrees;
    if (arrowUnit != nullptr)
        arrowUnit->SetTextureRotate(TorvaneMath::CRadian(degrees * TorvaneMath::PI / 180.0f));
}

// ---------------------------------------------------------------------------
// markers

CMinimapMarker* CGameMinimap::AddMarker(int kind, TorvaneApi::IActor* actor)
{
    // An unknown kind returns null before anything is made, so callers have to test the result.
    const SMinimapMarkerLook* look = MinimapLookOf(kind);
    if (look == nullptr)
        return nullptr;
    auto marker = std::make_unique<CMinimapMarker>();
    // A plain pointer that is not owned. Each refresh reads the actor's position through it, so
    // the marker must be taken off before the actor is destroyed.
    marker->actor = actor;
    marker->kind = kind;
    // Before the windows are made (or without a graphics module) the marker
    // keeps its place in the list with no icon.
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics != nullptr && overlay != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // Counted up before use, so the first icon is named MinimapUnit1 and each later one
        // differs.
        ++elementCounter;
        TorvaneApi::IOverlayPanelElement* element =
            graphics->CreateOverlayPanelElement("MinimapUnit" + std::to_string(elementCounter), false);
        marker->element = element;
        if (element != nullptr)
        {
            element->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
            element->SetDimensions(20.0f, 20.0f);
            // Hidden until a refresh has placed it; otherwise the icon could show at a spot that
            // has nothing to do with its actor.
            element->Hide();
            overlay->Add2dElement(element);
            std::string material = look->material;
            // An exit whose actor has this property set to "True" gets another picture, but keeps
            // its kind and its size.
            if (kind == MINIMAP_EXIT && MarkerActorText(actor, "Is_subway_trigger") == "True")
                material = "Dedaro/SubwayEntrance";
            element->SetMaterialName(material);
            element->SetDimensions(look->size, look->size);
        }
    }
    // The list holds owning pointers, so a marker keeps its address when the list grows. The
    // returned pointer is good until that marker is removed or Release clears the list.
    markers.push_back(std::move(marker));
    return markers.back().get();
}

CMinimapMarker* CGameMinimap::AddEnemyMarker(TorvaneApi::IActor* unit, int rank)
{
    CMinimapMarker* marker = AddMarker(MINIMAP_ENEMY, unit);
    if (marker == nullptr)
        return nullptr;
    // Enemies show only on explored ground; from the next refresh on, the fog decides.
    marker->fogDependent = true;
    static const float kRankScale[] = {1.33f, 1.66f, 1.99f};
    // Ranks 1 to 3 enlarge the icon from 10 pixels to 13.3, 16.6 and 19.9. Any other rank keeps
    // the size from the table, and the test also guards the array index below.
    if (marker->element != nullptr && rank >= 1 && rank <= 3)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
        const float scale = kRankScale[rank - 1];
        marker->element->SetDimensions(marker->element->GetWidth() * scale, marker->element->GetHeight() * scale);
    }
    return marker;
}

CMinimapMarker* CGameMinimap::AddTeammateMarker(TorvaneApi::IActor* unit)
{
    CMinimapMarker* marker = AddMarker(MINIMAP_TEAMMATE, unit);
    if (marker != nullptr)
        marker->fogDependent = true;
    return marker;
}

CMinimapMarker* CGameMinimap::AddPickableMarker(TorvaneApi::IActor* actor) { return AddMarker(MINIMAP_PICKABLE, actor); }

CMinimapMarker* CGameMinimap::AddBuildingMaterialsMarker(TorvaneApi::IActor* actor)
{
    // Only actors with this template are marked. A null actor or one without the property yields
    // empty text and so gets no marker.
    if (MarkerActorText(actor, "Template") != "BuildingMaterials")
        return nullptr;
    return AddMarker(MINIMAP_BUILDING_MATERIALS, actor);
}

CMinimapMarker* CGameMinimap::AddNPCMarkers(TorvaneApi::IActor* unit)
{
    // The NPC's own marker must be added before its services: RemoveActorMarkers looks at the
    // actor's first marker to learn that it is an NPC.
    CMinimapMarker* marker = AddMarker(MINIMAP_NPC, unit);
    if (marker != nullptr)
        marker->fogDependent = true;
    // The services show only while the NPC offers them.
    for (int service : {MINIMAP_QUEST_NEW, MINIMAP_QUEST_REWARD, MINIMAP_BOARD, MINIMAP_DOCTOR, MINIMAP_LOCKER,
                        MINIMAP_WEAPONS_TRADER, MINIMAP_DOCTRINES_TRADER})
        if (CMinimapMarker* serviceMarker = AddMarker(service, unit))
        {
            const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
            // The services do not depend on the fog, so clearing the flag is enough to keep them
            // hidden through the refreshes until SetVisible turns one on.
            serviceMarker->SetVisible(false);
        }
    // The caller gets the NPC's own marker; the service markers are reached through their kind and
    // the actor.
    return marker;
}

CMinimapMarker* CGameMinimap::AddGameModeMarker(TorvaneApi::IActor* actor) { return AddMarker(MINIMAP_GAME_MODE, actor); }

CMinimapMarker* CGameMinimap::AddBuildingMarker(TorvaneApi::IActor* actor) { return AddMarker(MINIMAP_BUILDING, actor); }

CMinimapMarker* CGameMinimap::AddSpawnerMarker(TorvaneApi::IActor* actor) { return AddMarker(MINIMAP_SPAWNER, actor); }

CMinimapMarker* CGameMinimap::AddExitMarker(TorvaneApi::IActor* actor) { return AddMarker(MINIMAP_EXIT, actor); }

// Returns the index of the first match in the order of adding, or -1. A negative kind matches
// every kind.
int CGameMinimap::FindMarker(TorvaneApi::IActor* actor, int kind) const
{
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (markers[i]->actor == actor && (kind < 0 || markers[i]->kind == kind))
            return static_cast<int>(i);
    return -1;
}

void CGameMinimap::RemoveMarkerAt(std::size_t index)
{
    CMinimapMarker* marker = markers[index].get();
    // The quest marker points into this list and would be left dangling once the entry is erased.
    if (marker == questMarker)
        questMarker = nullptr;
    if (marker->element != nullptr)
        if (TorvaneApi::IGraphicsInterface* graphics = Graphics())
        {
            const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            // The icon's name is read through the marker, so this has to come before the erase,
            // which deletes the marker.
            graphics->DestroyOverlayElement(marker->element->GetName(), false);
        }
    // Later markers move down by one, so an index found before this call must not be used after
    // it.
    markers.erase(markers.begin() + static_cast<std::ptrdiff_t>(index));
}

// Takes off only the actor's first marker, whatever its kind. An actor without one is no error.
void CGameMinimap::RemoveMarker(TorvaneApi::IActor* actor)
{
    const int index = FindMarker(actor, -1);
    if (index >= 0)
        RemoveMarkerAt(static_cast<std::size_t>(index));
}

// Takes off one marker, the first with both this kind and this actor.
void CGameMinimap::RemoveActorMarker(int kind, TorvaneApi::IActor* actor)
{
    const int index = FindMarker(actor, kind);
    if (index >= 0)
        RemoveMarkerAt(static_cast<std::size_t>(index));
}

void CGameMinimap::RemoveActorMarkers(TorvaneApi::IActor* actor)
{
    const int first = FindMarker(actor, -1);
    if (first < 0)
        return;
    CMinimapMarker* marker = markers[static_cast<std::size_t>(first)].get();
    // The kind is read before the loop erases anything. Each service is searched anew, so a
    // service that is already gone does no harm.
    if (marker->kind == MINIMAP_NPC)
        for (int service : {MINIMAP_QUEST_NEW, MINIMAP_QUEST_REWARD, MINIMAP_LOCKER, MINIMAP_BOARD, MINIMAP_DOCTOR,
                            MINIMAP_DOCTRINES_TRADER, MINIMAP_WEAPONS_TRADER})
            RemoveActorMarker(service, actor);
    // The services came after the NPC's own marker, which stays the first.
    RemoveMarker(actor);
}

// Stores the wish in every marker of the kind and changes the icons at once. For markers that
// depend on the fog, the next refresh decides again.
void CGameMinimap::SetKindVisible(int kind, bool visible)
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    for (const std::unique_ptr<CMinimapMarker>& marker : markers)
        if (marker->kind == kind)
            marker->SetVisible(visible);
}

// Reaches every marker with this kind and actor, not just the first, unlike RemoveActorMarker.
void CGameMinimap::SetActorMarkerVisible(int kind, TorvaneApi::IActor* actor, bool visible)
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    for (const std::unique_ptr<CMinimapMarker>& marker : markers)
        if (marker->kind == kind && marker->actor == actor)
            marker->SetVisible(visible);
}

// Only the flag changes here; the icon follows at the next refresh.
void CGameMinimap::SetMarkerFlag(int kind, TorvaneApi::IActor* actor, bool fogDependent)
{
    for (const std::unique_ptr<CMinimapMarker>& marker : markers)
        if (marker->kind == kind && marker->actor == actor)
            marker->fogDependent = fogDependent;
}

// ---------------------------------------------------------------------------
// fog of war

void CGameMinimap::BuildBrush()
{
    const int width = brushWidth;
    const int radius = brushRadius;
    // One byte for each cell of a square. The former array is freed by the reset, so the brush can
    // be rebuilt whenever the width changes.
    brush.reset(new std::uint8_t[static_cast<std::size_t>(width) * width]);
    for (int i = 0; i < width * width; ++i)
    {
        const int dx = i % width - radius;
        const int dz = i / width - radius;
        // A filled disc with its border included. With radius 8, cell 8 has dx 0 and dz -8, and 64
        // >= 64 sets it; the corner cell 0 has -8 and -8, and 128 is too far, so it stays 0.
        brush[static_cast<std::size_t>(i)] = radius * radius >= dx * dx + dz * dz ? 255 : 0;
    }
}

void CGameMinimap::RevealArea(float x, float z)
{
    float areaX = 0.0f, areaZ = 0.0f;
    FogArea(areaX, areaZ);
    // The negated comparisons also turn away an area that is not a number, and they keep the
    // divisions below from dividing by zero.
    if (fogMask == nullptr || brush == nullptr || !(areaX > 0.0f) || !(areaZ > 0.0f))
        return;
    const float sx = fogWidth / areaX;
    const float sz = fogHeight / areaZ;
    // The disc's first column: world x is shifted so that the area's edge is 0, scaled to cells,
    // and moved back by the radius. With 2 cells per unit, an area of 100 and x = 10, this is 2 *
    // 60 - 8 = 112.
    const double c0 = std::ceil(sx * (x + areaX / 2.0f) - brushRadius);
    const double r0 = std::ceil(sz * (z + areaZ / 2.0f) - brushRadius);
    // Converting an infinite value or one that is not a number to an integer is undefined, so such
    // a position has to stop here.
    if (!std::isfinite(c0) || !std::isfinite(r0))
        return;
    const long long width = static_cast<long long>(fogWidth);
    const long long start = static_cast<long long>(r0) * width + static_cast<long long>(c0);
    // The bound is on the linear index only: a disc across a side edge
    // goes on in the neighbouring row.
    for (int i = 0; i < brushWidth * brushWidth; ++i)
    {
        const std::uint8_t b = brush[static_cast<std::size_t>(i)];
        // The square's corners outside the disc must leave the mask as it is.
        if (b == 0)
            continue;
        const long long cell = i % brushWidth + static_cast<long long>(i / brushWidth) * width + start;
        // A disc across the top or bottom edge is cut off here; without this test it would write
        // outside the mask.
        if (cell < 0 || cell >= cellCount)
            continue;
        std::uint8_t& alpha = fogMask[static_cast<std::size_t>(cell) * bytesPerCell + 3];
        // A cell is only ever raised by the brush, never lowered, so explored ground stays
        // explored.
        if (b >= alpha)
        {
            alpha = b;
            maskUploaded = false;
        }
    }
}

// Finds the cell in the same way as RevealArea. There the radius is taken off and the brush's
// middle adds it again, so a place just revealed at its centre reads as explored if it lies within
// the mask.
bool CGameMinimap::IsExplored(float x, float z) const
{
    float areaX = 0.0f, areaZ = 0.0f;
    FogArea(areaX, areaZ);
    if (fogMask == nullptr || !(areaX > 0.0f) || !(areaZ > 0.0f))
        return false;
    const double column = std::ceil(fogWidth / areaX * (x + areaX / 2.0f));
    const double row = std::ceil(fogHeight / areaZ * (z + areaZ / 2.0f));
    if (!std::isfinite(column) || !std::isfinite(row))
        return false;
    // Kept as a double until the bounds are tested, so a position far outside cannot overflow an
    // integer first. Outside the mask counts as unexplored.
    const double cell = row * fogWidth + column;
    if (cell < 0.0 || cell >= cellCount)
        return false;
    // Half of the byte's range is the limit: the brush's 255 counts as explored, a cleared 0 does
    // not.
    return fogMask[static_cast<std::size_t>(cell) * bytesPerCell + 3] >= 128;
}

void CGameMinimap::RevealAll()
{
    if (fogMask == nullptr)
        return;
    // Fills all four bytes of each cell, while RevealArea writes only the fourth, the one
    // IsExplored reads.
    std::memset(fogMask.get(), 0xFF, static_cast<std::size_t>(cellCount) * bytesPerCell);
    maskUploaded = false;
}

void CGameMinimap::ClearFogMask()
{
    if (fogMask == nullptr)
        return;
    std::memset(fogMask.get(), 0, static_cast<std::size_t>(cellCount) * bytesPerCell);
    // The clearing reaches the texture only with the next upload, which this flag asks for.
    maskUploaded = false;
}

void CGameMinimap::UploadFogMask(TorvaneApi::IGraphicsInterface&)
{
    // RevealArea, RevealAll and ClearFogMask lower the flag, so several changes in one frame cost
    // a single upload.
    if (fogMask == nullptr || maskUploaded || fogTexture == nullptr)
        return;
    fogTexture->WritePixelData(fogMask.get(), static_cast<std::size_t>(cellCount) * bytesPerCell);
    // Raised only after the write, so if the write throws, the next frame tries again.
    maskUploaded = true;
}

}
