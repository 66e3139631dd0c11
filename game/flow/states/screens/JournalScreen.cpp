#include "game/flow/states/screens/JournalScreen.h"

#include "game/world/quests/JournalManager.h"
#include "game/flow/states/screens/ScreenCodes.h"

namespace Ashgrave
{

namespace
{
namespace JournalScreenIds
{

/// The page lists: journal entries, discussions, books.
constexpr int kJournalList = 1144;
constexpr int kInfoList = 1148;
constexpr int kBookList = 1180;
/// The two buttons to the next page and the one to the previous page.
constexpr int kNextPage = 1150;
constexpr int kNextPageTag = 1178;
constexpr int kPreviousPage = 1179;

}
}

void CJournalScreen::Prepare(TorvaneApi::IGUIWindow*)
{
    CJournalManager& journal = GameJournal();
    journal.ShowJournalPage();
    journal.ShowInfoPage();
    // The page shown last comes up with its list, its text and its name on
    // the page button, which stands blank until a page is shown.
    journal.ShowPage(journal.GetCurrentPage());
}

bool CJournalScreen::OnOwnGUIEvent(int id, int widgetId)
{
    if (id != ScreenCodes::kListSelection)
        return false;
    CJournalManager& journal = GameJournal();
    windows.Guarded("showing an entry", [&journal, widgetId] {
        if (widgetId == JournalScreenIds::kJournalList)
            journal.ShowJournalPage();
        else if (widgetId == JournalScreenIds::kInfoList)
            journal.ShowInfoPage();
        else if (widgetId == JournalScreenIds::kBookList)
            journal.ShowBookPage();
    });
    return true;
}

void CJournalScreen::OnOtherClick(int widgetId)
{
    CJournalManager& journal = GameJournal();
    windows.Guarded("turning a page", [&journal, widgetId] {
        if (widgetId == JournalScreenIds::kNextPage || widgetId == JournalScreenIds::kNextPageTag)
            journal.NextPage();
        else if (widgetId == JournalScreenIds::kPreviousPage)
            journal.PreviousPage();
    });
}

}
