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

void CYesNoScreen::OnGUIEvent(int, int)
{
    // The answer belongs to the selected party member, and the party list is
    // not in the game yet: without a selected unit nothing happens.
}

}
