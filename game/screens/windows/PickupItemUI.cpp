/*
 * Keeps icons on a screen overlay above the scene's loot and chooses the one object the player can
 * take next. A full refresh walks the loot, makes, places or drops hints, settles target and
 * highlight, and hands automatic objects to the scene; the frames in between only move existing
 * icons and pulse the target's. Nothing is refreshed until Initialize has found or made the
 * overlay, and Release takes the hints down and forgets overlay and scene. Entry points such as
 * Update and Release hold the graphics context, and the helpers they call rely on it.
 */
#include "game/screens/windows/PickupItemUI.h"

#include "game/base/EngineApis.h"
#include "game/world/views/PickupHintsMaker.h"

#include <Core/CoreException.h>
#include <Core/os/Clock.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector4.h>

#include <atomic>
#include <cmath>
#include <limits>

namespace Ashgrave
{

namespace
{

/// Set while a refresh hands objects to the scene's pick-up: no refresh starts meanwhile.
std::atomic<bool> gHandingOver{false};

/// The refresh's pacing: a full refresh every 0.01 s at most.
constexpr float kRefreshRampSpeed = 100.0f;
/// Nearer than this no object has ever been.
constexpr float kFarAway = 10000.0f;
/// The icon's and the rarity badge's sizes, in pixels.
constexpr float kIconSize = 48.0f;
constexpr float kRaritySize = 16.0f;
/// The badge's gap from the icon's lower right corner, in pixels.
constexpr float kRarityInset = 4.0f;

// Stands in for the loot's own description as the material name when the loot is of the doctrine
// type.
const char* const kDoctrineIcon = "Dedaro/LootIcons/Doctrine";

/// The badge's material of a rarity; null for a rarity without one.
const char* RarityMaterial(int rarity)
{
    // AddHint makes a badge element for any rarity other than 0, so a value without a case here,
    // such as 4, gets an element that never receives a material.
    switch (rarity)
    {
    case 1:
        return "Dedaro/LootIcons/RarityUncommon";
    case 2:
        return "Dedaro/LootIcons/RarityRare";
    case 3:
        return "Dedaro/LootIcons/RarityUnique";
    default:
        return nullptr;
    }
}

/// Whether a projected point lies on the screen.
bool OnScreen(const TorvaneMath::CVector4& projected)
{
    // Only the projected centre is tested, edges included, so an icon at x = 0 still shows with
    // its left half cut off. A NaN coordinate fails the comparisons and counts as off screen.
    return projected.x >= 0.0f && projected.x <= 1.0f && projected.y >= 0.0f && projected.y <= 1.0f;
}

/// The object projected with the camera; false (off screen) when the camera refuses.
bool Project(TorvaneApi::ICamera* camera, TorvaneApi::IActor* object, TorvaneMath::CVector4& projected)
{
    if (camera == nullptr)
        return false;
    // A refused projection is treated like an off-screen object: FullRefresh lets its hint lapse,
    // and Reposition leaves the icon where it was.
    try
    {
        projected = camera->Project3DPointAndSize(object->GetPosition(), TorvaneMath::CVector2(0.0f, 0.0f));
    }
    catch (const Core::CCoreException&)
    {
        return false;
    }
    return OnScreen(projected);
}

/// The GUI's render area; zero without a GUI.
void RenderArea(float& width, float& height)
{
    // Zeroed first so that the caller gets a defined size without a GUI; Place then puts a 48
    // pixel icon at -24, -24.
    width = 0.0f;
    height = 0.0f;
    if (TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI())
    {
        width = gui->GetRenderAreaWidth();
        height = gui->GetRenderAreaHeight();
    }
}

/// The game's own maker: every scene gets a hints window of its own.
class CPickupItemUIMaker : public IPickupHintsMaker
{
public:
    /// A new hints window.
    std::unique_ptr<IPickupHintsView> MakePickupHints() override { return std::make_unique<CPickupItemUI>(); }
};

}

template <>
IPickupHintsMaker& CFaceLookup<IPickupHintsMaker>::Own()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static CPickupItemUIMaker maker;
    return maker;
}

// The ramp counts as finished until Initialize starts it, the same state that Release restores.
CPickupItemUI::CPickupItemUI() { refreshRamp.done = true; }

// Freeing the window does not take its elements off the overlay; Release does that and has to run
// first, while the graphics interface is still there.
CPickupItemUI::~CPickupItemUI() = default;

TorvaneApi::IGraphicsInterface* CPickupItemUI::Graphics() { return EngineApis().GetGraphics(); }

void CPickupItemUI::Initialize(IPickupItemScene& theScene)
{
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    scene = &theScene;
    cameraNoted = false;
    // A missing overlay may show up as an exception or as null; both end as null here, so the next
    // block adds it. An overlay left over from an earlier scene is simply reused.
    try
    {
        overlay = graphics->OverlayGet(kOverlayName);
    }
    catch (const Core::CCoreException&)
    {
        overlay = nullptr;
    }
    try
    {
        if (overlay == nullptr)
            overlay = graphics->OverlayAdd(kOverlayName);
        overlay->Show();
    }
    catch (const Core::CCoreException&)
    {
        // Without the overlay the scene runs without pickup hints.
        overlay = nullptr;
        return;
    }
    RestartRamp();
}

// Running from 0 to 1 at 100 a second takes 10 ms, the shortest wait between two paced refreshes.
void CPickupItemUI::RestartRamp() { refreshRamp.Start(0.0f, 1.0f, kRefreshRampSpeed, 0.0f, 0.0f, true); }

void CPickupItemUI::Update(std::int64_t elapsedMilliseconds)
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    if (overlay == nullptr || scene == nullptr)
        return;
    // A frame that refreshes does not advance the ramp, so full refreshes through Update never
    // fall on two frames in a row. With 16 ms frames they alternate: one refresh, then one frame
    // that moves icons and runs the ramp out.
    if (refreshRamp.done)
    {
        FullRefresh();
        RestartRamp();
        return;
    }
    Reposition();
    refreshRamp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    if (highlighted != nullptr && target != nullptr)
    {
        // About 628 ms a period; the values above 1 saturate.
        const double t = static_cast<double>(Core::Os::GetTickCount());
        // The value swings from 0.5 to 1.5: a sine of -1 gives 0.5, 0 gives 1.0 and 1 gives 1.5.
        // The icon therefore stays fully opaque for half of each period and dips to half alpha in
        // the other.
        SetIconAlpha(target, static_cast<float>((std::sin(t * 0.01) + 1.0) * 0.5 + 0.5));
    }
}

void CPickupItemUI::Refresh()
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    FullRefresh();
}

void CPickupItemUI::RefreshOnce()
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    if (showAll)
        return;
    FullRefresh();
    showAll = true;
}

// Acts only while showAll is set. Hints within the player's reach go as well and return with the
// next full refresh.
void CPickupItemUI::Hide()
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    if (!showAll)
        return;
    RemoveAllHints();
    showAll = false;
}

// The overlay itself stays with the graphics interface, where a later Initialize finds it by name.
// The hints must go before the pointer is cleared, because DestroyHint needs it to take the
// elements off.
void CPickupItemUI::Release()
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    RemoveAllHints();
    overlay = nullptr;
    scene = nullptr;
    showAll = false;
    cameraNoted = false;
    refreshRamp.done = true;
}

// Answers from the last full refresh, so movement since then is not counted. Null means that no
// object was near enough to be taken.
TorvaneApi::IActor* CPickupItemUI::GetTargetItem()
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    return target != nullptr ? target->object : nullptr;
}

void CPickupItemUI::FullRefresh()
{
    // The flag is shared by all windows and stops a refresh that the scene triggers from inside
    // PickUpAutomatically.
    if (gHandingOver || overlay == nullptr || scene == nullptr)
        return;
    // Every hint starts as unwanted and has to be confirmed by the loot loop; whatever is out of
    // reach, off screen or gone from the loot is swept at the end.
    for (const std::unique_ptr<SHint>& hint : hints)
        hint->wanted = false;
    float nearest = kFarAway;
    std::vector<TorvaneApi::IActor*> automatic;
    SHint* noted = nullptr;
    TorvaneMath::CVector3 player;
    bool driving = false;
    const bool hasPlayer = scene->GetPickupPlayer(player, driving);
    TorvaneApi::ICamera* camera = scene->GetPickupCamera();
    for (const SPickupLoot& loot : scene->GetPickupLoot())
    {
        TorvaneApi::IActor* object = loot.object;
        if (object == nullptr)
            continue;
        // Without a player the distance is infinite, so no object can become the nearest; with
        // showAll set the icons still appear, but there is no target.
        const float distance =
            hasPlayer ? player.Distance(object->GetPosition()) : std::numeric_limits<float>::infinity();
        if (!showAll && (!hasPlayer || driving || distance > kHintReach))
        {
            if (object == highlighted)
                highlighted = nullptr;
            // The hint itself lives until the final sweep, but it must not be weighed as the
            // target before that.
            if (target != nullptr && target->object == object)
                target = nullptr;
            continue;
        }
        TorvaneMath::CVector4 projected;
        if (!Project(camera, object, projected))
            continue;
        SHint* hint = FindHint(object);
        if (hint != nullptr)
        {
            Place(*hint, projected.x, projected.y);
            hint->wanted = true;
        }
        else
        {
            hint = AddHint(loot, projected.x, projected.y);
            if (hint == nullptr)
                continue;
        }
        // Copied on every refresh, since the target test after the loop reads the range from the
        // hint and not from the loot.
        hint->range = loot.range;
        if (object == highlighted)
            noted = hint;
        if (distance < nearest)
        {
            // An automatic object leaves nearest unchanged, so it never keeps an object farther
            // away from becoming the target.
            if (loot.type == kAutomaticType && distance < loot.range)
            {
                automatic.push_back(object);
                // RemoveEntry frees this hint, so the pointer has to be dropped first or the alpha
                // reset below would use freed memory.
                if (noted == hint)
                    noted = nullptr;
                RemoveEntry(object);
            }
            else
            {
                nearest = distance;
                target = hint;
            }
        }
    }
    // Only the nearest object's own range counts. At distance 3 with range 4 it becomes the
    // highlight; with range 2 there is no target, even if an object at distance 5 has range 10.
    // With no candidate, nearest is still 10000 and a target left from the last refresh is
    // dropped.
    if (target != nullptr && target->range > nearest)
    {
        if (target->object != highlighted)
        {
            // The object that loses the highlight may have been caught mid-pulse, so its icon goes
            // back to full alpha.
            SetIconAlpha(noted, 1.0f);
            highlighted = target->object;
        }
    }
    else
    {
        target = nullptr;
        SetIconAlpha(noted, 1.0f);
        highlighted = nullptr;
    }
    if (!automatic.empty())
    {
        // Objects are handed over only after the loot loop, so what the scene changes while taking
        // them cannot disturb that loop.
        gHandingOver = true;
        for (TorvaneApi::IActor* object : automatic)
            scene->PickUpAutomatically(object);
        gHandingOver = false;
    }
    // Walking backwards keeps the indexes still to be visited valid while hints are erased.
    for (std::size_t index = hints.size(); index-- > 0;)
    {
        if (!hints[index]->wanted)
            EraseHint(index);
    }
}

void CPickupItemUI::Reposition()
{
    TorvaneApi::ICamera* camera = scene->GetPickupCamera();
    if (camera == nullptr)
        return;
    TorvaneMath::CVector3 position;
    TorvaneMath::CVector3 direction;
    try
    {
        position = camera->GetPosition();
        direction = camera->GetDirection();
    }
    catch (const Core::CCoreException&)
    {
        return;
    }
    if (!cameraNoted)
    {
        notedCameraPosition = position;
        notedCameraDirection = direction;
        cameraNoted = true;
    }
    if (position == notedCameraPosition && direction == notedCameraDirection)
        return;
    for (const std::unique_ptr<SHint>& hint : hints)
    {
        TorvaneMath::CVector4 projected;
        if (Project(camera, hint->object, projected))
            Place(*hint, projected.x, projected.y);
    }
}

CPickupItemUI::SHint* CPickupItemUI::FindHint(TorvaneApi::IActor* object) const
{
    for (const std::unique_ptr<SHint>& hint : hints)
    {
        if (hint->object == object)
            return hint.get();
    }
    return nullptr;
}

CPickupItemUI::SHint* CPickupItemUI::AddHint(const SPickupLoot& loot, float x, float y)
{
    // On null the object has no hint this time, and the next full refresh tries again.
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr)
        return nullptr;
    auto hint = std::make_unique<SHint>();
    hint->object = loot.object;
    const std::string name = loot.object->GetName();
    try
    {
        // The name is stored before the element is made because DestroyHint destroys by name. If
        // creation throws, the pointer is still null and DestroyHint skips it, so the element
        // already using that name is left alone.
        hint->iconName = name + "ContainerUI";
        hint->icon = graphics->CreateOverlayBorderPanelElement(hint->iconName, false);
        if (hint->icon == nullptr)
            return nullptr;
        hint->icon->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
        overlay->Add2dElement(hint->icon);
        hint->icon->SetDimensions(kIconSize, kIconSize);
        if (loot.rarity != 0)
        {
            hint->rarityName = name + "RarityContainerUI";
            hint->rarity = graphics->CreateOverlayBorderPanelElement(hint->rarityName, false);
            if (hint->rarity != nullptr)
            {
                hint->rarity->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
                overlay->Add2dElement(hint->rarity);
                hint->rarity->SetDimensions(kRaritySize, kRaritySize);
            }
        }
        // Has to follow SetDimensions, as Place centres the icon by its current width and height.
        Place(*hint, x, y);
    }
    catch (const Core::CCoreException&)
    {
        // An object whose elements cannot be made (a name taken twice)
        // shows no hint; what was made of it goes again.
        DestroyHint(*hint);
        return nullptr;
    }
    hint->wanted = true;
    // An object without an item record has no icon of its own: its hint
    // stays without a material, and the pickup key still finds it.
    if (loot.type == kDoctrineType)
        SetIconMaterial(*hint, kDoctrineIcon);
    else if (loot.hasRecord)
        SetIconMaterial(*hint, loot.description);
    if (hint->rarity != nullptr)
    {
        if (const char* material = RarityMaterial(loot.rarity))
        {
            try
            {
                hint->rarity->SetMaterialName(material);
            }
            catch (const Core::CCoreException&)
            {
                // The badge then stays without a look.
            }
        }
    }
    // Hints are held by pointer, so target and the pointers in FullRefresh stay valid when the
    // vector grows or closes a gap.
    hints.push_back(std::move(hint));
    return hints.back().get();
}

void CPickupItemUI::Place(SHint& hint, float x, float y) const
{
    float width = 0.0f;
    float height = 0.0f;
    RenderArea(width, height);
    const float iconWidth = hint.icon->GetWidth();
    const float iconHeight = hint.icon->GetHeight();
    // Projected coordinates are fractions of the render area. At 1920 x 1080 the point 0.5, 0.5
    // puts the icon at 936, 516, and the badge 28 pixels further each way (48 - 16 - 4), at 964,
    // 544.
    const float left = x * width - iconWidth * 0.5f;
    const float top = y * height - iconHeight * 0.5f;
    hint.icon->SetPosition(left, top);
    if (hint.rarity != nullptr)
        hint.rarity->SetPosition(left + iconWidth - hint.rarity->GetWidth() - kRarityInset,
                                 top + iconHeight - hint.rarity->GetHeight() - kRarityInset);
}

void CPickupItemUI::SetIconMaterial(SHint& hint, const std::string& material)
{
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (material.empty() || graphics == nullptr)
        return;
    try
    {
        TorvaneApi::IMaterial* source = graphics->MaterialGet(material);
        if (source == nullptr)
            return;
        // Each hint gets its own copy because the pulse changes alpha on the material's texture
        // unit; a shared material would make all icons using it pulse together.
        Core::CBase* copied = source->Clone(hint.object->GetName() + material + "Clone", nullptr);
        auto* copy = dynamic_cast<TorvaneApi::IMaterial*>(copied);
        if (copy == nullptr)
            return;
        // Noted before the calls that may throw, so that DestroyHint can remove the copy even if
        // the rest of the setup fails.
        hint.iconMaterial = copy;
        // Scenes never save the copy.
        copy->SetSerializable(false);
        hint.icon->SetMaterialName(copy->GetName());
        TorvaneApi::ITechnique* technique = copy->GetTechnique(static_cast<unsigned short>(0));
        TorvaneApi::IPass* pass = technique != nullptr ? technique->GetPass(static_cast<unsigned short>(0)) : nullptr;
        hint.iconUnit = pass != nullptr ? pass->GetTextureUnitState(static_cast<unsigned short>(0)) : nullptr;
    }
    catch (const Core::CCoreException&)
    {
        // The icon stays as it is; a copy made is removed with the hint.
    }
}

void CPickupItemUI::SetIconAlpha(SHint* hint, float alpha)
{
    // Callers may pass null, and a hint without a material copy has no unit; both are ignored, so
    // such an icon does not pulse.
    if (hint == nullptr || hint->iconUnit == nullptr)
        return;
    try
    {
        hint->iconUnit->SetAlphaOperation(TorvaneApi::GLBX_SOURCE1, TorvaneApi::GLBS_MANUAL, TorvaneApi::GLBS_CURRENT,
                                          alpha, 1.0f, 0.0f);
    }
    catch (const Core::CCoreException&)
    {
        // The icon keeps its alpha.
    }
}

void CPickupItemUI::DestroyHint(SHint& hint)
{
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr)
        return;
    const std::pair<TorvaneApi::IOverlayBorderPanelElement*, const std::string*> elements[] = {
        {hint.icon, &hint.iconName}, {hint.rarity, &hint.rarityName}};
    for (const auto& element : elements)
    {
        if (element.first == nullptr)
            continue;
        try
        {
            if (overlay != nullptr)
                overlay->Remove2dElement(element.first);
        }
        catch (const Core::CCoreException&)
        {
            // Not on the overlay (its adding failed): it is destroyed all the same.
        }
        try
        {
            graphics->DestroyOverlayElement(*element.second, false);
        }
        catch (const Core::CCoreException&)
        {
        }
    }
    // The elements go first, so none shows the copy once it is removed.
    if (hint.iconMaterial != nullptr)
    {
        try
        {
            graphics->MaterialRemove(hint.iconMaterial);
        }
        catch (const Core::CCoreException&)
        {
        }
    }
    // Cleared pointers make a second call on the same hint do nothing.
    hint.icon = nullptr;
    hint.rarity = nullptr;
    hint.iconMaterial = nullptr;
    hint.iconUnit = nullptr;
}

// Clears target before the hint is freed. The highlight is an object pointer, not a hint, and is
// left to the callers.
void CPickupItemUI::EraseHint(std::size_t index)
{
    SHint* hint = hints[index].get();
    if (hint == target)
        target = nullptr;
    DestroyHint(*hint);
    hints.erase(hints.begin() + static_cast<std::ptrdiff_t>(index));
}

void CPickupItemUI::RemoveEntry(TorvaneApi::IActor* object)
{
    // Stops at the first match: FullRefresh looks for an existing hint before adding one, so an
    // object has at most one.
    for (std::size_t index = 0; index < hints.size(); ++index)
    {
        if (hints[index]->object == object)
        {
            EraseHint(index);
            return;
        }
    }
}

// Call this before the object is destroyed. Reposition asks the hints' objects for their positions
// between full refreshes, so a hint left behind would reach a dead object.
void CPickupItemUI::ForgetObject(TorvaneApi::IActor* object)
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
    RemoveEntry(object);
    if (highlighted == object)
        highlighted = nullptr;
}

void CPickupItemUI::RemoveAllHints()
{
    for (std::size_t index = hints.size(); index-- > 0;)
        EraseHint(index);
    target = nullptr;
    highlighted = nullptr;
}

}
