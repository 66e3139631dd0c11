#ifndef ASHGRAVE_GAMEMAPS_H
#define ASHGRAVE_GAMEMAPS_H

// The game's maps: the minimap in the corner of the running game, the world
// map the player opens over it, which shows the minimap's fog, and the
// window of the project's story places. The scene, its units and its game mode
// add and remove the same markers on both maps through the maps' view
// (game/world/views/GameMapsView.h), which these maps are; a test hands its
// own maps for a scope with CHandedFace.

#include "game/base/FaceLookup.h"
#include "game/screens/windows/Minimap.h"
#include "game/screens/windows/WorldMap.h"
#include "game/screens/windows/WorldMapWindow.h"
#include "game/world/views/GameMapsView.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Ashgrave
{

/// The minimap and the world map of the game.
class CGameMaps : public IGameMapsView
{
public:
    CGameMaps() = default;
    CGameMaps(const CGameMaps&) = delete;
    CGameMaps& operator=(const CGameMaps&) = delete;

    CGameMinimap Minimap;       ///< the corner map with the fog of war
    CGameMap WorldMap{Minimap}; ///< the whole scene, over the minimap's fog
    CWorldMapWindow Locations;  ///< the story places; its button names the quest manager's selected quest

    // --- the game's scene-flow steps ---------------------------------------
    // A step the graphics or the GUI refuse (a window or overlay the project
    // lacks) costs the maps, with an Error line, never the step of the game.

    /// The maps' overlays and the locations' windows, whose clicks go to
    /// `receiver`; once, after the project load.
    void CreateWindows(Core::IEventable* receiver);
    /// A game starts in the scene: its location is the current one, and the
    /// minimap's fog joins the scene's save, cleared (before the population).
    void PrepareForScene(const std::string& sceneName, IMinimapScene* scene);
    /// The scene set itself up: both maps read its settings (null: nothing).
    void LoadSceneSettings(IMinimapScene* scene);
    /// A scene was loaded (`sceneExists`: it has its scene actor): the
    /// locations but the player's are dimmed.
    void OnSceneLoaded(bool sceneExists);
    /// The scene goes: both maps leave its save and take their markers off.
    void Release();
    /// Before another scene loads and at the end of a game.
    void Reset();
    /// The GUI goes: the locations' window forgets its windows without a
    /// call to them (a running pulse would put an alpha back on a window gone).
    void ForgetWindows();
    /// One unpaused frame of both maps and the locations.
    void Update(std::int64_t elapsedMilliseconds);
    /// The running game's and the window screens' own frame of the two maps
    /// (beside the game's frame of Update).
    void UpdateMaps(std::int64_t elapsedMilliseconds);
    /// The minimap shows over the running game.
    void ShowMinimap();
    /// The minimap goes while a menu covers the game.
    void HideMinimap();
    /// Runs a marker step on the minimap and on the world map, which keep
    /// their markers apart.
    void OnBothMaps(const std::function<void(IMapView&)>& step) override;
    /// The minimap.
    IMapView& GetMinimap() override { return Minimap; }
    /// The world map.
    IMapView& GetWorldMap() override { return WorldMap; }
    /// The world map's reference screen size.
    void SetWorldMapReferenceSize(float width, float height) override { WorldMap.SetReferenceScreenSize(width, height); }

private:
    /// Runs one step, logging the refusal it may end in.
    static void Step(const char* what, const std::function<void()>& step);
};

template <>
CGameMaps& CFaceLookup<CGameMaps>::Own();

/// The game's maps to use now.
inline CGameMaps& GameMaps() { return CFaceLookup<CGameMaps>::Get(); }

}

#endif
