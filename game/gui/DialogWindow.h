#ifndef ASHGRAVE_DIALOGWINDOW_H
#define ASHGRAVE_DIALOGWINDOW_H

// The dialog window's record of the talk about to open: who the party talks
// to (the title and picture it shows, whether that is a quest board, the
// partner's template name) and the text dialogs it starts from. Talking to
// an NPC or a teammate fills it before the flow moves to the "Dialog"
// state. The window that plays the text dialogs is not in the game yet.

#include <string>
#include <vector>

namespace Ashgrave
{

/// The dialog window's record.
class CDialogWindow
{
public:
    /// The partner's template "Name", by which the text dialogs find their speaker.
    void SetPartnerName(const std::string& name);
    /// Adds the text dialog of that name to those the window offers.
    void AddDialogOption(const std::string& dialog);

    // --- the data model ------------------------------------------------------------

    std::string partnerTitle;          ///< the partner's name as the window's title shows it
    bool board = false;                ///< the partner is a quest board
    std::string partnerPicture;        ///< the partner's picture
    std::string partnerName;           ///< the partner's template "Name"
    std::vector<std::string> dialogs;  ///< the text dialogs offered, in order
};

/// The game's dialog window record; it lives as long as the game module.
CDialogWindow& GetDialogWindow();

}

#endif
