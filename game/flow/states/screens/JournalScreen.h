#ifndef ASHGRAVE_JOURNALSCREEN_H
#define ASHGRAVE_JOURNALSCREEN_H

// The journal ("Journal"): the window state of the shared pattern whose
// pages are filled from the game's journal as it opens. Its page buttons
// turn the journal's pages, and a line chosen in a page's list shows that
// entry.

#include "game/flow/states/screens/WindowScreen.h"

namespace Ashgrave
{

/// The screen of the state "Journal".
class CJournalScreen : public CWindowScreen
{
public:
    CJournalScreen() : CWindowScreen(kJournalWindow) {}

protected:
    /// The journal's and the discussions' selected entries shown, then the page shown last.
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
    /// A line chosen in a page's list shows its entry.
    bool OnOwnGUIEvent(int id, int widgetId) override;
    /// The page buttons turn the pages.
    void OnOtherClick(int widgetId) override;
};

}

#endif
