/*
 * Stands between one scene and its two maps, the minimap and the world map. Questions from the
 * maps are answered from the host scene at the time of the call, so the host reference is the only
 * state kept here. Markers travel the other way: the scene hands over an actor and it is passed on
 * to the maps that GameMapsView() gives. ApplyMapSettings uses the same settings lookup that
 * answers the maps, with a check on the numbers in between. A scene may have no player or no main
 * camera, and the methods that need one test for null first.
 */
#include "game/world/things/SceneMaps.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/ai/ScenePathGrid.h"
#include "game/world/views/GameMapsView.h"
#include "game/world/units/BaseUnit.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// A positive finite number of the scene's map settings; false when the key
/// is missing or its number is refused.
bool ReadPositiveMapSetting(CSceneMaps& maps, const std::string& key, float& value)
{
    std::string text;
    if (!maps.ReadMapSetting(key, text))
        return false;
    // Refused text counts the same as a missing key: the exception ends here, so one bad number in
    // a scene's settings does not stop the caller.
    try
    {
        // A refused number throws before the assignment, so value keeps what the caller put in it.
        // ApplyMapSettings relies on this for its fallback sizes.
        value = Core::ValueGuard::FiniteText<float>(text, "Map_minimap_settings::" + key,
                                                    Core::ValueGuard::Positive());
        // Tests the float itself, so true is returned only with a number above zero.
        return value > 0.0f;
    }
    catch (const Core::CCoreException&)
    {
        return false;
    }
}

}

TorvaneApi::IActor* CSceneMaps::GetMapPlayer() { return scene.GetPlayerUnit(); }

TorvaneApi::IActor* CSceneMaps::GetMapPlayerVehicle()
{
    CBaseUnit* player = scene.GetPlayerUnit();
    // Null has two meanings here: there is no player, or the player's Vehicle is null because it
    // sits in none.
    return player == nullptr ? nullptr : player->Vehicle;
}

bool CSceneMaps::ReadMapSetting(const std::string& key, std::string& value)
{
    // A scene without the collection answers false, just like a missing key, and value is then not
    // written.
    Core::CPropertiesCollection* settings = scene.GetSceneProperties().GetCollection("Map_minimap_settings");
    return settings != nullptr && ReadPropertyText(*settings, key, value);
}

bool CSceneMaps::ReadSceneProperty(const std::string& name, std::string& value)
{
    return ReadPropertyText(scene.GetSceneProperties(), name, value);
}

float CSceneMaps::GetFogAreaSizeX() { return scene.GetScenePathGrid().GetGrid().GetSizeX(); }

float CSceneMaps::GetFogAreaSizeZ() { return scene.GetScenePathGrid().GetGrid().GetSizeZ(); }

CLoadSaveManager* CSceneMaps::GetMapSaves() { return scene.GetSaveManager(); }

int CSceneMaps::GetMapGameMode() { return scene.GetGameModeType(); }

bool CSceneMaps::IsIntroScene()
{
    return CurrentScene().GetCurrentSceneName() == CurrentScene().GetIntroScene();
}

bool CSceneMaps::GetViewportSize(float& width, float& height)
{
    // Both failure paths return before width and height are written, so a caller may use them only
    // after true.
    TorvaneApi::ICamera* camera = scene.GetMainCamera();
    if (camera == nullptr)
        return false;
    // The context is taken before the viewport is asked for and stays held until the function
    // returns, so both sizes are read under it.
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    TorvaneApi::IViewport* viewport = camera->GetViewport();
    if (viewport == nullptr)
        return false;
    width = static_cast<float>(viewport->GetActualWidth());
    height = static_cast<float>(viewport->GetActualHeight());
    return true;
}

void CSceneMaps::ApplyMapSettings()
{
    IGameMapsView& maps = GameMapsView();
    IMapView& map = maps.GetWorldMap();
    // Starting from the map's present size lets each axis fall back on its own. With a present
    // size of 1000 by 1000 and only "Map_world_size_X" given as 500, the map is set to 500 by
    // 1000.
    float x = map.GetWorldSizeX();
    float y = map.GetWorldSizeY();
    ReadPositiveMapSetting(*this, "Map_world_size_X", x);
    ReadPositiveMapSetting(*this, "Map_world_size_Y", y);
    map.SetWorldSize(x, y);
    // The reference size needs both numbers. If either is missing or refused, the view keeps the
    // size it had and these zeros are not passed on.
    float width = 0.0f;
    float height = 0.0f;
    if (ReadPositiveMapSetting(*this, "Map_screen_size_X", width) && ReadPositiveMapSetting(*this, "Map_screen_size_Y", height))
        maps.SetWorldMapReferenceSize(width, height);
}

void CSceneMaps::AddPlayerMarkers()
{
    TorvaneApi::IActor* player = GetMapPlayer();
    if (player == nullptr)
        return;
    GameMapsView().GetMinimap().AddMarker(MINIMAP_PLAYER, player);
    GameMapsView().GetWorldMap().AddMarker(MINIMAP_PLAYER, player);
}

void CSceneMaps::AddPickableMarkers(TorvaneApi::IActor* actor)
{
    GameMapsView().GetMinimap().AddPickableMarker(actor);
    GameMapsView().GetWorldMap().AddPickableMarker(actor);
}

void CSceneMaps::AddExitMarkers(TorvaneApi::IActor* actor)
{
    GameMapsView().GetMinimap().AddExitMarker(actor);
    GameMapsView().GetWorldMap().AddExitMarker(actor);
}

void CSceneMaps::AddSpawnerMarkers(TorvaneApi::IActor* actor)
{
    GameMapsView().GetMinimap().AddSpawnerMarker(actor);
    GameMapsView().GetWorldMap().AddSpawnerMarker(actor);
}

void CSceneMaps::AddUnitMarkers(CBaseUnit* unit)
{
    if (unit == nullptr)
        return;
    // The type name picks the branch by exact, case-sensitive comparison. A name not listed here
    // ends in the last branch and is marked as an enemy, so a new friendly unit type needs its own
    // case.
    const std::string& type = unit->GetTypeName();
    IGameMapsView& maps = GameMapsView();
    if (type == "TeammateUnit" || type == "GoonUnit")
    {
        maps.GetMinimap().AddTeammateMarker(unit);
        maps.GetWorldMap().AddTeammateMarker(unit);
    }
    else if (type == "NPCUnit")
    {
        maps.GetMinimap().AddNPCMarkers(unit);
        maps.GetWorldMap().AddNPCMarkers(unit);
    }
    else
    {
        // Units carry no rank yet: every enemy has the plain icon.
        maps.GetMinimap().AddEnemyMarker(unit, 0);
    }
}

void CSceneMaps::AddGameModeMarkers(TorvaneApi::IActor* actor)
{
    GameMapsView().GetMinimap().AddGameModeMarker(actor);
    GameMapsView().GetWorldMap().AddGameModeMarker(actor);
}

void CSceneMaps::AddBuildingMarkers(TorvaneApi::IActor* actor)
{
    GameMapsView().GetMinimap().AddBuildingMarker(actor);
    GameMapsView().GetWorldMap().AddBuildingMarker(actor);
}

void CSceneMaps::RemoveActorMarkers(TorvaneApi::IActor* actor)
{
    // Removal goes by actor and not by marker kind, so both maps are asked even for an enemy unit,
    // which AddUnitMarkers puts on the minimap alone.
    GameMapsView().GetMinimap().RemoveActorMarkers(actor);
    GameMapsView().GetWorldMap().RemoveActorMarkers(actor);
}

void CSceneMaps::SetMapsEnabled(bool enabled)
{
    GameMapsView().GetMinimap().SetEnabled(enabled);
    GameMapsView().GetWorldMap().SetEnabled(enabled);
}

}
