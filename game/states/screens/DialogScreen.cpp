/*
 * Ends a dialog by clearing the trade partner. Escape also moves the game back to "GameRuntime",
 * while the close hook here does the clearing alone.
 */
#include "game/states/screens/DialogScreen.h"

#include "game/states/screens/InventoryScreenGame.h"
#include "game/states/screens/ScreenCodes.h"
#include "game/states/screens/ScreenFlow.h"

namespace Ashgrave
{

void CDialogScreen::OnKeyEvent(const SKeyEvent& event)
{
    if (event.code != ScreenCodes::kEscape || event.state == ScreenCodes::kPressed)
        return;
    InventoryScreenGame().ClearTradePartner();
    MoveToGameState("GameRuntime");
}

void CDialogScreen::OnClose() { InventoryScreenGame().ClearTradePartner(); }

}
