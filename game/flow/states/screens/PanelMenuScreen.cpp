#include "game/flow/states/screens/PanelMenuScreen.h"

#include "game/flow/states/screens/WindowScreenGame.h"
#include "game/world/views/PanelMenuHints.h"

#include <utility>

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

namespace
{

/// The panel menu's hints, kept for the life of the game.
class CPanelMenuHintList : public IPanelMenuHints
{
public:
    void ReplaceHints(std::vector<std::string> hints) override { list = std::move(hints); }
    const std::vector<std::string>& GetHints() const override { return list; }

private:
    std::vector<std::string> list;
};

}

template <>
IPanelMenuHints& CFaceLookup<IPanelMenuHints>::Own()
{
    static CPanelMenuHintList hints;
    return hints;
}

}
