#include "game/world/GameMaps.h"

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

}
