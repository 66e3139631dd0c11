/*
 * Fills the one record that GetDialogWindow hands to its callers; AddDialogOption only appends, so
 * earlier options stay until a caller empties the list.
 */
#include "game/gui/DialogWindow.h"

#include "game/GameLog.h"

namespace Ashgrave
{

void CDialogWindow::SetPartnerName(const std::string& name) { partnerName = name; }

void CDialogWindow::AddDialogOption(const std::string& dialog)
{
    dialogs.push_back(dialog);
    WriteGameLogOnce("Not in the game yet, so the dialog window opens without its text: the text dialogs' lines",
                     Core::LMT_INFO);
}

CDialogWindow& GetDialogWindow()
{
    static CDialogWindow window;
    return window;
}

}
