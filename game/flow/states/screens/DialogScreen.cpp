/*
 * Turns digit keys and line buttons into a one-based line number, checks it against
 * kDialogLineCount and hands it to the dialog window. The digit keys also pass a bounce filter,
 * whose state belongs to the screen and so carries over between visits.
 */
#include "game/flow/states/screens/DialogScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/screens/dialog/DialogWindow.h"
#include "game/flow/states/screens/InventoryScreenGame.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"

namespace Ashgrave
{

namespace
{
namespace DialogScreenParts
{

/// The keys 1 .. 5 choose the lines of their number.
constexpr int kDialogFirstDigitKey = KeyCodes::Digit1;
/// The line buttons 300 .. 304 choose lines 1 .. 5.
constexpr int kDialogFirstLineButton = 300;
/// A digit pressed again this soon after the last accepted one is ignored.
constexpr std::uint32_t kDialogKeyBounceMilliseconds = 200;

}
}

using namespace DialogScreenParts;

void CDialogScreen::OnKeyEvent(const SKeyEvent& event)
{
    const int line = event.code - kDialogFirstDigitKey + 1;
    if (line >= 1 && line <= kDialogLineCount)
    {
        if (event.state != ScreenCodes::kPressed)
            return;
        // The unsigned difference survives a wrap of the clock: from 4294967290 to 10 is 16 ms, a
        // bounce. Ignored presses leave lastKeyTime alone, so they do not extend the wait.
        if (keyAccepted && static_cast<std::uint32_t>(event.time - lastKeyTime) <= kDialogKeyBounceMilliseconds)
            return;
        keyAccepted = true;
        lastKeyTime = event.time;
        GetDialogWindow().ChooseOption(line);
        return;
    }
    if (event.code != KeyCodes::Escape || event.state == ScreenCodes::kPressed)
        return;
    InventoryScreenGame().ClearTradePartner();
    MoveToGameState("GameRuntime");
}

void CDialogScreen::OnOtherClick(int widgetId)
{
    const int line = widgetId - kDialogFirstLineButton + 1;
    if (line >= 1 && line <= kDialogLineCount)
        GetDialogWindow().ChooseOption(line);
}

void CDialogScreen::OnClose() { InventoryScreenGame().ClearTradePartner(); }

}
