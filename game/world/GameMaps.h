#ifndef ASHGRAVE_GAMEMAPS_H
#define ASHGRAVE_GAMEMAPS_H

// The game's maps: the minimap in the corner of the running game, the world
// map the player opens over it, which shows the minimap's fog, and the
// window of the episode's locations. The scene, its units and its game mode
// add and remove the same markers on both maps; a test hands its own maps
// for a scope with CHandedFace.

#include "game/FaceLookup.h"
#include "game/world/Minimap.h"
#include "game/world/WorldMap.h"
#include "game/world/WorldMapWindow.h"

namespace Ashgrave
{

/// The minimap and the world map of the game.
class CGameMaps
{
public:
    CGameMaps() = default;
    CGameMaps(const CGameMaps&) = delete;
    CGameMaps& operator=(const CGameMaps&) = delete;

    CGameMinimap Minimap;       ///< the corner map with the fog of war
    CGameMap WorldMap{Minimap}; ///< the whole scene, over the minimap's fog
    CWorldMapWindow Locations;  ///< the episode's locations, no quests yet
};

template <>
CGameMaps& CFaceLookup<CGameMaps>::Own();

/// The game's maps to use now.
inline CGameMaps& GameMaps() { return CFaceLookup<CGameMaps>::Get(); }

}

#endif
