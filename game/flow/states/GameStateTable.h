#ifndef ASHGRAVE_GAMESTATETABLE_H
#define ASHGRAVE_GAMESTATETABLE_H

// The game's 32 flow states as a table of differences: each row names the
// state (the name every part of the game moves to), its class and what each
// of its operations does. The states differ only in which operations their
// screens take over and which they leave empty; the behaviour itself is the
// screen's (see GameScreen.h).

#include <array>
#include <cstddef>

namespace Ashgrave
{

/// What one operation of a state does.
enum class EStateOp : unsigned char
{
    Inherited, ///< the default of CGameState / Core::CLogicState
    Empty,     ///< nothing at all, not even the default
    Screen     ///< the state's screen (the default first for Enter, Leave and Update)
};

/// One state: its name, its class and its operations.
struct SGameStateRow
{
    const char* name;      ///< the state's name ("MainMenu")
    const char* className; ///< the class that stands for it ("CMainMenuGameState")
    EStateOp enter;        ///< Enter
    EStateOp leave;        ///< Leave
    EStateOp update;       ///< Update
    EStateOp check;        ///< Check
    EStateOp mouse;        ///< OnMouseEvent
    EStateOp key;          ///< OnKeyEvent
    EStateOp gui;          ///< OnGUIEvent
    EStateOp paused;       ///< PausedUpdate
};

/// The number of game states.
constexpr std::size_t kGameStateCount = 32;

/// The states in the order the machine adds them.
const std::array<SGameStateRow, kGameStateCount>& GameStateRows();
/// The states' names in the order the machine creates them (SubwayEntrance
/// is made before Credits but added after FadeOut).
const std::array<const char*, kGameStateCount>& GameStateCreationOrder();
/// The row of the state named `name`, or null.
const SGameStateRow* FindGameStateRow(const char* name);

}

#endif
