#ifndef ASHGRAVE_GAMERUNTIMESCREEN_H
#define ASHGRAVE_GAMERUNTIMESCREEN_H

// The screen of the running game ("GameRuntime"): entering it resumes the
// game, refreshes the HUD's pause button and puts the HUD's sheet
// "PlayerDefaultHUD" up (as the GUI's root unless the console switched the
// game's GUI off) with the minimap, and the HUD pieces other screens
// borrowed (the target panel among them) move back under it; each frame it
// updates the scene (and so its units, spawners and game mode) and the two
// maps, and keeps the GUI's cursor at the centre of the render area, where
// the player's camera steers from; leaving it stops the player's unit where
// it stands and takes the HUD's sheet down. The scene's pickup hints, an
// overlay drawn above the GUI, show only here: every window, menu or console
// that opens over the game is entered from this screen and comes back to it,
// so leaving hides them and entering shows them again, and none stands over
// an open window. Keys go on to the player, except Return,
// which closes the quest reward window, as its button does; the next reward
// notice waiting in the game's queue then shows.
//
// The mouse cursor stays as the screen before left it: hidden on entry, it
// cost the player's camera its hold on a busy machine (the camera kept the
// scene's view after the story), and the cause is being traced.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenOverlays.h"
#include "game/flow/states/screens/ScreenWindows.h"

namespace Ashgrave
{

/// The screen of the state "GameRuntime".
class CGameRuntimeScreen : public IGameScreen
{
public:
    /// Resumes the game and shows the HUD's sheet and the pickup hints.
    void Enter(Core::CLogicState* previous) override;
    /// Stops the player's unit's running actions and hides the HUD's sheet and the pickup hints.
    void Leave(Core::CLogicState* next) override;
    /// The scene's update with the same milliseconds; the cursor to the centre.
    void Update(int elapsedMilliseconds) override;
    /// Return closes the quest reward window; every other key to the player.
    void OnKeyEvent(const SKeyEvent& event) override;
    /// The reward window's button and the confirmation window's answers.
    void OnGUIEvent(int id, int widgetId) override;

private:
    /// Resumes the game and hides the quest reward window, when there is one;
    /// then the oldest waiting reward notice shows.
    void CloseQuestRewardWindow();

    CScreenWindows windows;
    CScreenOverlays overlays;
};

}

#endif
