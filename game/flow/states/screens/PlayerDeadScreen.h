#ifndef ASHGRAVE_PLAYERDEADSCREEN_H
#define ASHGRAVE_PLAYERDEADSCREEN_H

// The death screen ("PlayerDead"): the death picture fades in over five
// seconds; Escape then reloads the scene in the survival game or goes back
// to the game elsewhere. A story death in hardcore play loses the story:
// its saves go and the menu scene follows.

#include "game/base/ramps/EaseRamp.h"
#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenOverlays.h"
#include "game/flow/states/screens/ScreenWindows.h"

namespace Ashgrave
{

/// The screen of the state "PlayerDead".
class CPlayerDeadScreen : public IGameScreen
{
public:
    /// A screen whose ramp has finished.
    CPlayerDeadScreen();

    /// Starts the five-second ramp and shows the death picture.
    void Enter(Core::CLogicState* previous) override;
    /// Loses a hardcore story, else brings the player back; hides the pictures.
    void Leave(Core::CLogicState* next) override;
    /// The picture's opacity follows the ramp; the scene goes on.
    void Update(int elapsedMilliseconds) override;
    /// True once the picture is opaque.
    bool Check() override { return ramp.done; }
    /// Escape pressed: reload (survival) or back to the game.
    void OnKeyEvent(const SKeyEvent& event) override;

private:
    /// The story's saves go, the profile starts the story anew and the menu scene loads.
    void LoseStory();

    CEaseRamp ramp;
    CScreenOverlays overlays;
    CScreenWindows windows;
};

/// Before the save at a game's end: a player's unit that is down stands up
/// at its arrival or respawn point, as leaving the death screen would bring
/// it back, so that the story continues on a living character. Nothing in
/// the survival game, in a hardcore story or once the scene is released.
void StandDownedPlayerUp();

}

#endif
