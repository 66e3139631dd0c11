#ifndef ASHGRAVE_GAMESCREEN_H
#define ASHGRAVE_GAMESCREEN_H

// The screen behind one game state: what the state does beyond the flow
// itself (its windows, its keys, its per-frame work). A state without a
// screen keeps the flow going and does nothing of its own, so the machine
// runs whole before the screens exist; each screen overrides only what its
// state hands it.

#include "game/base/input/InputEventCopy.h"

#include <cstdint>

namespace Core
{
class CLogicState;
}

namespace Ashgrave
{

/// The screen a game state reaches; every operation does nothing by default.
class IGameScreen
{
public:
    virtual ~IGameScreen() = default;

    /// The state was entered from `previous` (null for the first state).
    virtual void Enter(Core::CLogicState* /*previous*/) {}
    /// The state is being left for `next`.
    virtual void Leave(Core::CLogicState* /*next*/) {}
    /// One frame of the running game.
    virtual void Update(int /*elapsedMilliseconds*/) {}
    /// True when the state is done and the machine may move to its next state.
    virtual bool Check() { return false; }
    /// A mouse event the state takes itself.
    virtual void OnMouseEvent(const SMouseEvent& /*event*/) {}
    /// A key event the state takes itself.
    virtual void OnKeyEvent(const SKeyEvent& /*event*/) {}
    /// A GUI event: its id (44 click, 46 check box, 56 list selection, 72 slider) and the widget's id.
    virtual void OnGUIEvent(int /*id*/, int /*widgetId*/) {}
    /// One frame while the game is paused.
    virtual void PausedUpdate(uint64_t /*elapsedMilliseconds*/) {}
};

}

#endif
