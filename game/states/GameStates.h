#ifndef ASHGRAVE_GAMESTATES_H
#define ASHGRAVE_GAMESTATES_H

// The game flow state machine: the named game states and the routing of
// key, mouse and GUI events to the current one.

#include "input/InputEventCopy.h"

#include <Core/Stateable.h>

#include <cstdint>

namespace Ashgrave
{

/// The game flow state machine.
class CGameStates : public Core::CStateable
{
public:
    CGameStates();
    ~CGameStates() override;

    /// Builds and adds the game states (with no initial state).
    bool InitilizeStates(Core::CLogicState* initial = nullptr) override;
    /// The update while the game is paused.
    void PausedUpdate(uint64_t elapsedMilliseconds);
    /// The global key handling, then the current state's.
    bool OnKeyEvent(const SKeyEvent& event);
    /// The current state's mouse handling.
    bool OnMouseEvent(const SMouseEvent& event);
    /// Hands a GUI event (its id and widget id) to the current state.
    void OnGUIEvent(int id, int widgetId);
};

}

#endif
