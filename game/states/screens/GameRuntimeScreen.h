#ifndef ASHGRAVE_GAMERUNTIMESCREEN_H
#define ASHGRAVE_GAMERUNTIMESCREEN_H

// The screen of the running game ("GameRuntime"): entering it resumes the
// game; each frame it updates the scene (and so its units, spawners and
// game mode); leaving it stops the player's unit where it stands. Keys go on
// to the player, except Return, which belongs to the quest reward window.
// The game shows no HUD yet, so the running game has no root sheet: the
// sheet of the screen before it (the story's pages) goes.
// The HUD, the minimap, the world map and the reward window are not in the
// game yet: the screen says so once in the game's log.

#include "game/states/GameScreen.h"
#include "game/states/screens/ScreenWindows.h"

namespace Ashgrave
{

/// The screen of the state "GameRuntime".
class CGameRuntimeScreen : public IGameScreen
{
public:
    /// Resumes the game and clears the root sheet.
    void Enter(Core::CLogicState* previous) override;
    /// Stops the player's unit's running actions.
    void Leave(Core::CLogicState* next) override;
    /// The scene's update with the same milliseconds.
    void Update(int elapsedMilliseconds) override;
    /// Every key but Return to the player.
    void OnKeyEvent(const SKeyEvent& event) override;

private:
    CScreenWindows windows;
};

}

#endif
