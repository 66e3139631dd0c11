/*
 * Each setter swaps the member with its by-value argument, so the returned pointer owns the old
 * part and the caller decides when it dies.
 */
#include "game/flow/states/GameStateLinks.h"

#include <utility>

namespace Ashgrave
{

std::unique_ptr<IGameStateScene> CGameStateLinks::SetScene(std::unique_ptr<IGameStateScene> next)
{
    std::swap(scene, next);
    return next;
}

std::unique_ptr<IGlobalKeys> CGameStateLinks::SetGlobalKeys(std::unique_ptr<IGlobalKeys> next)
{
    std::swap(globalKeys, next);
    return next;
}

}
