/*
 * Puts a yes-or-no question over the paused game and passes the answer on. Enter makes the
 * confirmation window a child of the HUD sheet and shows it modal, Leave undoes both, and the
 * clicks between them end in AnswerPendingAction as true or false.
 */
#include "game/flow/states/screens/YesNoScreen.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

void CYesNoScreen::Enter(Core::CLogicState*)
{
    OpenOverPausedGame(GetRPGGameManager(), windows, ScreenCodes::kHudSheet);
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
    TorvaneApi::IGUIWindow* confirm = windows.Find(ScreenCodes::kConfirmWindow);
    if (confirm == nullptr)
        return;
    // Without a HUD sheet the window keeps the parent it has and is still shown.
    if (TorvaneApi::IGUIWindow* hud = windows.Find(ScreenCodes::kHudSheet))
        hud->AddChildWindow(confirm);
    confirm->Show();
    confirm->Activate();
    confirm->SetModalState(true);
}

void CYesNoScreen::Leave(Core::CLogicState*)
{
    windows.ReleaseRootSheet(ScreenCodes::kHudSheet);
    windows.Hide(ScreenCodes::kConfirmWindow);
    windows.SetModal(ScreenCodes::kConfirmWindow, false);
}

void CYesNoScreen::OnGUIEvent(int id, int widgetId)
{
    // The pending action's own handling moves the flow on.
    if (id != ScreenCodes::kClick)
        return;
    // A click on another widget matches neither test and answers nothing.
    if (widgetId == ScreenCodes::kYes)
        AnswerPendingAction(true);
    else if (widgetId == ScreenCodes::kNo)
        AnswerPendingAction(false);
}

}
