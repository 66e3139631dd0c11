/*
 * Default handling for a flow state: key and mouse events go to the scene's player and paused time
 * goes to the scene itself. The scene is looked up through the links on each call, so one plugged
 * in or removed later takes effect at the next event.
 */
#include "game/flow/states/GameState.h"

#include "game/flow/states/GameStateLinks.h"

#include <algorithm>
#include <limits>

namespace Ashgrave
{

CGameState::CGameState(const std::string& stateName, const CGameStateLinks* stateLinks)
    : Core::CLogicState(stateName), links(stateLinks)
{
}

void CGameState::OnMouseEvent(const SMouseEvent& event)
{
    IGameStateScene* scene = Scene();
    if (scene != nullptr && scene->HasPlayer())
        scene->PlayerMouseEvent(event);
}

void CGameState::OnKeyEvent(const SKeyEvent& event)
{
    IGameStateScene* scene = Scene();
    if (scene != nullptr && scene->HasPlayer())
        scene->PlayerKeyEvent(event);
}

void CGameState::OnGUIEvent(int, int) {}

void CGameState::PausedUpdate(uint64_t elapsedMilliseconds)
{
    IGameStateScene* scene = Scene();
    if (scene == nullptr)
        return;
    // The scene counts in 32 bits; a longer pause than that is still "long".
    const uint64_t most = static_cast<uint64_t>(std::numeric_limits<int>::max());
    // The clamp comes before the cast, so 3,000,000,000 ms arrives as 2,147,483,647 and not as a
    // negative count.
    scene->PausedUpdate(static_cast<int>(std::min(elapsedMilliseconds, most)));
}

IGameStateScene* CGameState::Scene() const
{
    return links != nullptr ? links->GetScene() : nullptr;
}

}
