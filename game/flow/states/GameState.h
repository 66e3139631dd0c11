#ifndef ASHGRAVE_GAMESTATE_H
#define ASHGRAVE_GAMESTATE_H

// One state of the game flow: a logic state that also takes the game's key,
// mouse and GUI events and runs while the game is paused. By default the
// player's character is steered by the raw key and mouse events, GUI events
// are ignored and the paused update keeps the scene's music and game mode
// going; the states that take the input themselves override these.

#include "game/base/input/InputEventCopy.h"

#include <Core/LogicState.h>

#include <cstdint>
#include <string>

namespace Ashgrave
{

class CGameStateLinks;
class IGameStateScene;

/// A game state with input, GUI and paused handling.
class CGameState : public Core::CLogicState
{
public:
    /// A state named `stateName` reaching the scene through `stateLinks` (not owned, may be null).
    CGameState(const std::string& stateName, const CGameStateLinks* stateLinks);

    /// Hands the event to the scene's player, when there is one.
    virtual void OnMouseEvent(const SMouseEvent& event);
    /// Hands the event to the scene's player, when there is one.
    virtual void OnKeyEvent(const SKeyEvent& event);
    /// Does nothing.
    virtual void OnGUIEvent(int id, int widgetId);
    /// Hands the milliseconds (as a 32-bit count) to the scene's paused update, when a scene is loaded.
    virtual void PausedUpdate(uint64_t elapsedMilliseconds);

protected:
    /// The loaded scene, or null.
    IGameStateScene* Scene() const;

private:
    const CGameStateLinks* links;
};

}

#endif
