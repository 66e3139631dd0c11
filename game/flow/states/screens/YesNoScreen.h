#ifndef ASHGRAVE_YESNOSCREEN_H
#define ASHGRAVE_YESNOSCREEN_H

// The in-game confirmation ("YesNoState"): the shared window
// "ConfirmAction" over the HUD, modal, asking whether a party member may
// carry out its pending action.

#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenWindows.h"

namespace Ashgrave
{

/// The screen of the state "YesNoState".
class CYesNoScreen : public IGameScreen
{
public:
    /// Pauses and shows "ConfirmAction" modal on the HUD's sheet.
    void Enter(Core::CLogicState* previous) override;
    /// Hides "ConfirmAction" and ends its modality.
    void Leave(Core::CLogicState* next) override;
    /// Yes (1080) and no (1081) go to the selected party member.
    void OnGUIEvent(int id, int widgetId) override;

private:
    CScreenWindows windows;
};

}

#endif
