/*
 * Lays the whole scene out on one square panel and keeps markers placed on it. LoadSceneSettings
 * works out the panel's centre and the pixels per world unit; UpdateMarkerPosition turns an
 * actor's position into screen pixels with them. AddMarker gives the player's marker the material
 * whose texture unit FrameStep rotates through TurnPlayerIcon. CreateWindows has to run before
 * LoadSceneSettings, which sizes the panel found there, and Release and Reset drop the pointers
 * that the rotation uses.
 */
#include "game/screens/windows/WorldMap.h"

#include "game/base/EngineApis.h"
#include "game/world/things/MinimapScene.h"

#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/Math.h>
#include <TorvaneMath/Quaternion.h>

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

namespace
{

const char* const kWorldMapMaterial = "Dedaro/Map";
const char* const kWorldMapPlayerMaterial = "Dedaro/MapPlayerUnit";

}

CGameMap::CGameMap(const CGameMinimap& fogOwner) : fog(fogOwner) { SetWorldSize(220.0f, 220.0f); }

// Takes effect at the next LoadSceneSettings, where the screen scale factors are computed; a zero
// or negative size there leaves the factors as they were.
void CGameMap::SetReferenceScreenSize(float width, float height)
{
    referenceWidth = width;
    referenceHeight = height;
}

void CGameMap::CreateWindows()
{
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    FindOverlay(*graphics, "Dedaro/Map", "Dedaro/MapPanel", kWorldMapMaterial);
    // AddMarker fills this again when the player's marker is added, so the windows are to be
    // created before that marker.
    questArrow = nullptr;
    questTargetSet = false;
}

void CGameMap::LoadSceneSettings(IMinimapScene* theScene)
{
    // A null scene leaves the layout and the scene pointer of the previous load in place.
    if (theScene == nullptr)
        return;
    scene = theScene;
    questTargetSet = false;
    float width = 0.0f;
    float height = 0.0f;
    if (scene->GetViewportSize(width, height))
    {
        if (referenceWidth > 0.0f && referenceHeight > 0.0f)
        {
            screenScaleX = width / referenceWidth;
            screenScaleY = height / referenceHeight;
        }
    }
    // A square of two thirds of the screen's height, a little right of the middle.
    const float side = 2.0f * height / 3.0f;
    // A 1200 by 900 viewport gives side 600, left 1.2 * 600 / 2 = 360 and top 150 + 20 = 170, so
    // the centre lies at 660, 470.
    const float left = 1.2f * (width - side) / 2.0f;
    const float top = height / 6.0f + 20.0f;
    centreX = left + side / 2.0f;
    centreY = top + side / 2.0f;
    // Guards the divisions. With side 600 and a world 220 units wide, one unit covers about 2.73
    // pixels.
    if (worldSizeX > 0.0f && worldSizeY > 0.0f)
    {
        scaleX = side / worldSizeX;
        scaleY = side / worldSizeY;
    }
    playerUnit = scene->GetMapPlayer();

    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        if (panel != nullptr)
        {
            panel->SetPosition(left, top);
            panel->SetDimensions(side, side);
        }
        if (graphics != nullptr)
        {
            // Unit 1 takes the fog texture; unit 0 of the same material holds the scene picture
            // that SetMapTexture changes.
            if (TorvaneApi::ITextureUnitState* fogUnit = MaterialUnit(*graphics, kWorldMapMaterial, 1))
                fogUnit->SetTextureName(kFogTexture, TorvaneApi::GTT_2D, 0, false);
            arrowUnit = MaterialUnit(*graphics, kWorldMapPlayerMaterial, 0);
        }
    }
    std::string picture;
    // A scene without this setting keeps the picture already in the material.
    if (scene->ReadMapSetting("Map_texture", picture))
        SetMapTexture(picture);
    if (TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI())
    {
        // The close button "WorldmapOk" keeps its place in the map's close
        // panel, whose child it is: the screen's corner of the map would lie
        // past that panel and the screen.
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> heldGui(gui);
        if (TorvaneApi::IGUIWindow* border = gui->WindowGet("MapBorderImage"))
        {
            // The frame reaches past the panel: for the panel at 360, 170 with side 600 it starts
            // at 359, 132 and measures 604 by 717.
            border->SetPosition(left - 1.0f, top - 38.0f);
            border->SetSize(side + 4.0f, side + 117.0f);
        }
    }
    Hide();
    refreshRamp.done = true;
}

void CGameMap::Release()
{
    CGameMinimap::Release();
    playerUnit = nullptr;
    arrowUnit = nullptr;
}

void CGameMap::Reset()
{
    CGameMinimap::Reset();
    playerUnit = nullptr;
    arrowUnit = nullptr;
}

void CGameMap::TurnPlayerIcon()
{
    if (playerUnit == nullptr)
        return;
    // The unit's local -z axis is its facing; dropping y keeps a tilted unit's heading on the
    // ground plane.
    TorvaneMath::CVector3 d = playerUnit->GetOrientation() * TorvaneMath::CVector3(0.0f, 0.0f, -1.0f);
    d.y = 0.0f;
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    if (length > 0.0f)
        d = TorvaneMath::CVector3(d.x / length, 0.0f, d.z / length);
    // Within 90 degrees of -x: the facing turns the other way round.
    const bool left = -d.x > 0.0f;
    // The clamp keeps rounding from pushing z past 1, where acos gives NaN. Facing +z gives 0 +
    // 180 = 180 degrees, +x gives 90 + 180 = 270. The arc cosine can't tell +x from -x, hence the
    // sign change below.
    float angle = std::acos(std::clamp(d.z, -1.0f, 1.0f)) * TorvaneMath::RAD_TO_DEG + 180.0f;
    if (left)
        angle = -TorvaneMath::CMath::DegreesToAngleUnits(angle);
    if (arrowUnit != nullptr)
        arrowUnit->SetTextureRotate(TorvaneMath::CRadian(angle * TorvaneMath::PI / 180.0f));
}

void CGameMap::FrameStep(TorvaneApi::IGraphicsInterface&) { TurnPlayerIcon(); }

void CGameMap::RefreshStep()
{
    // The whole scene is on the map: no distance limit.
    RefreshMarkers(ReferencePoint(), 0.0f, fog);
}

void CGameMap::SetQuestTarget(TorvaneApi::IActor* actor)
{
    AddMarker(MINIMAP_QUEST_DESTINATION, actor);
    questTarget = actor;
}

void CGameMap::RemoveQuestTarget(TorvaneApi::IActor* actor)
{
    questTarget = nullptr;
    RemoveMarker(actor);
}

void CGameMap::SetMapTexture(const std::string& name)
{
    TorvaneApi::IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    if (TorvaneApi::ITextureUnitState* unit = MaterialUnit(*graphics, kWorldMapMaterial, 0))
        unit->SetTextureName(name, TorvaneApi::GTT_2D, 0, false);
}

CMinimapMarker* CGameMap::AddMarker(int kind, TorvaneApi::IActor* actor)
{
    CMinimapMarker* marker = CGameMinimap::AddMarker(kind, actor);
    if (marker != nullptr && kind == MINIMAP_PLAYER && marker->element != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(Graphics());
        questArrow = marker->element;
        // TurnPlayerIcon rotates a texture unit of this material, so the marker must use it for
        // the turn to show.
        marker->element->SetMaterialName(kWorldMapPlayerMaterial);
    }
    return marker;
}

void CGameMap::UpdateMarkerPosition(CMinimapMarker* marker)
{
    if (marker == nullptr || marker->actor == nullptr || marker->element == nullptr)
        return;
    const TorvaneMath::CVector3 at = marker->actor->GetPosition();
    TorvaneApi::IOverlayPanelElement& element = *marker->element;
    // The screen scale factors go in as a pixel offset, as the layout was drawn.
    element.SetLeft(screenScaleX + centreX + at.x * scaleX - element.GetWidth() / 2.0f);
    // The element is placed by its top left corner, so half its size is taken off to centre it on
    // the point. World +z runs down the screen. With centre x 660 and 2.73 pixels per unit, an
    // actor at x = 110 lands about 300 pixels to the right, on the edge of a 600 pixel panel.
    element.SetTop(screenScaleY + centreY + at.z * scaleY - element.GetHeight() / 2.0f);
}

}
