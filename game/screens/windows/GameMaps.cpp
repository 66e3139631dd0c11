/*
 * Forwards the game's scene-flow steps to the minimap, the world map and the locations' window,
 * which live together in one static object. The forwarding calls, ForgetWindows and OnBothMaps
 * apart, go through Step, which turns a Core exception into an Error line in the log. Calls within
 * a step run in order, and the first one that throws skips the rest of that step.
 */
#include "game/screens/windows/GameMaps.h"

#include "game/base/GameLog.h"

#include <Core/CoreException.h>
#include <Core/Log.h>

namespace Ashgrave
{

template <>
CGameMaps& CFaceLookup<CGameMaps>::Own()
{
    // As long as the game's library: the maps keep their windows and fog
    // texture from one scene to the next.
    static CGameMaps maps;
    return maps;
}

template <>
IGameMapsView& CFaceLookup<IGameMapsView>::Own()
{
    // The maps the lookup of the maps gives now: one pair of maps, whether
    // the world or the screens mark them.
    return CFaceLookup<CGameMaps>::Get();
}

// Only a CCoreException is held back here; another exception type passes on to the caller. `what`
// completes the sentence "The maps could not ...", so it has to be a verb phrase.
void CGameMaps::Step(const char* what, const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const Core::CCoreException& failure)
    {
        if (Core::ILog* log = GameLog())
            log->Write(std::string("The maps could not ") + what + ": " + failure.GetDescription() + "\n",
                       Core::LMT_ERROR);
    }
}

void CGameMaps::CreateWindows(Core::IEventable* receiver)
{
    Step("make their windows", [&] {
        Minimap.CreateWindows();
        WorldMap.CreateWindows();
        Locations.CreateWindows(receiver);
    });
}

void CGameMaps::PrepareForScene(const std::string& sceneName, IMinimapScene* scene)
{
    // Two separate steps: a failure while marking the location does not keep the minimap from
    // joining the save and clearing its fog.
    Step("mark the current location", [&] { Locations.SetCurrentLocation(sceneName); });
    Step("prepare for the scene", [&] { Minimap.PrepareForScene(scene); });
}

void CGameMaps::LoadSceneSettings(IMinimapScene* scene)
{
    Step("read the scene's settings", [&] {
        Minimap.LoadSceneSettings(scene);
        WorldMap.LoadSceneSettings(scene);
    });
}

void CGameMaps::OnSceneLoaded(bool sceneExists)
{
    Step("mark the loaded scene", [&] { Locations.OnSceneLoaded(sceneExists); });
}

void CGameMaps::Release()
{
    Step("let the scene go", [&] {
        Minimap.Release();
        WorldMap.Release();
    });
}

void CGameMaps::Reset()
{
    Step("reset", [&] {
        Minimap.Reset();
        WorldMap.Reset();
        Locations.DestroyLocationWindows();
    });
}

void CGameMaps::ForgetWindows() { Locations.ForgetWindows(); }

void CGameMaps::Update(std::int64_t elapsedMilliseconds)
{
    Step("update", [&] {
        Minimap.Update(elapsedMilliseconds);
        WorldMap.Update(elapsedMilliseconds);
        Locations.Update(elapsedMilliseconds);
    });
}

void CGameMaps::UpdateMaps(std::int64_t elapsedMilliseconds)
{
    Step("update", [&] {
        WorldMap.Update(elapsedMilliseconds);
        Minimap.Update(elapsedMilliseconds);
    });
}

void CGameMaps::ShowMinimap()
{
    Step("show the minimap", [&] { Minimap.Show(); });
}

void CGameMaps::HideMinimap()
{
    Step("hide the minimap", [&] { Minimap.Hide(); });
}

// Not wrapped in Step: an exception from the minimap's turn reaches the caller before the world
// map has its turn.
void CGameMaps::OnBothMaps(const std::function<void(IMapView&)>& step)
{
    step(Minimap);
    step(WorldMap);
}

}
