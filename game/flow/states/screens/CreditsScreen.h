#ifndef ASHGRAVE_CREDITSSCREEN_H
#define ASHGRAVE_CREDITSSCREEN_H

// The credits ("Credits"): the fade overlay shows the credits picture,
// opaque, until the state is left (Escape returns to the main menu through
// the game's global Escape handling).

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenOverlays.h"

namespace Ashgrave
{

/// The screen of the state "Credits".
class CCreditsScreen : public IGameScreen
{
public:
    /// Shows the credits picture, opaque, on the fade overlay.
    void Enter(Core::CLogicState* previous) override;
    /// Hides the fade overlay.
    void Leave(Core::CLogicState* next) override;

private:
    CScreenOverlays overlays;
};

}

#endif
