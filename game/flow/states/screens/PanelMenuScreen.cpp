#include "game/flow/states/screens/PanelMenuScreen.h"

#include "game/flow/states/screens/WindowScreenGame.h"

namespace Ashgrave
{

void CPanelMenuScreen::Prepare(TorvaneApi::IGUIWindow* sheet)
{
    IWindowScreenGame& game = WindowScreenGame();
    game.ShowMonsterInfo(sheet);
    // The buttons are made on the HUD's sheet, which the panel's root hides.
    game.AttachTeammateCommandButtons(sheet);
    game.ShowTeammateCommandButtons(true);
}

void CPanelMenuScreen::CleanUp()
{
    WindowScreenGame().ShowTeammateCommandButtons(false);
    windows.ShowMouseCursor(false);
}

void CPanelMenuScreen::OnOtherClick(int widgetId) { WindowScreenGame().HandleTeammateCommand(widgetId); }

}
