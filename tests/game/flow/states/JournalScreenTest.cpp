// The journal's window state: opening it shows the entries the player chose
// in the journal's and the discussions' lists, choosing another line shows
// that entry, and the page buttons turn the pages while the window stays.

#include "tests/game/flow/states/WindowScreenFakes.h"

#include "game/world/quests/JournalManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace JournalScreenTests
{

using Ashgrave::CJournalManager;

/// A text window of the journal, which takes the text properties the journal sets.
class CJournalText : public ScreenFakes::CScreenWindow
{
public:
    using TScreenWindow::TScreenWindow;
    // The properties are swallowed, since the tests read only the window's text.
    void SetPropertyValue(const std::string&, const std::string&, Core::CPropertiesCollection*) override {}
};

/// The page button, which the journal labels with its page's name, centred.
class CPageLabel : public ScreenFakes::CScreenWindow
{
public:
    using TScreenWindow::TScreenWindow;
    void SetTooltipText(const std::string& tip) override { tooltip = tip; }
    void SetWidth(float newWidth) override { width = newWidth; }
    std::string tooltip;
};

// A real journal manager works here on fake lists and text windows, so the tests cover the screen
// and the manager together.
class JournalScreenTest : public WindowFakes::CWindowScreenTest
{
protected:
    // The lists are handed over before the entries are added, because the lines that Choose
    // selects come from those entries.
    void SetUp() override
    {
        CWindowScreenTest::SetUp();
        const char* const names[] = {"JournalList", "InfoList", "BookList"};
        for (int page = 0; page < CJournalManager::kPageCount; ++page)
        {
            // The fixture owns each listbox and the manager gets a plain pointer. The vector may
            // grow, but the listboxes themselves don't move, so the pointers hold.
            lists.push_back(std::make_unique<ScreenFakes::CScreenListbox>(names[page], gui.calls));
            journal.SetListWindow(page, lists.back().get());
        }
        for (int page = 0; page < CJournalManager::kPageCount; ++page)
        {
            // The name is asked of the manager, so the window is registered under the one it will
            // look up.
            const char* name = CJournalManager::TextWindowName(page);
            gui.windows[name] = std::make_unique<CJournalText>(name, gui.calls);
        }
        // Lines keep the order of adding: in the journal 0 is Gate and 1 is Mill, in the
        // discussions 0 is Doctor and 1 is Trader.
        journal.AddJournalEntry("Gate", "Shut at dusk.");
        journal.AddJournalEntry("Mill", "Smoke.");
        journal.AddInfoEntry("Doctor", "He is honest.");
        journal.AddInfoEntry("Trader", "He is not.");
    }

    /// The player's choice of line in a page's list.
    void Choose(int page, std::size_t line)
    {
        // Every line's flag is written, so choosing one clears the rest, and a line past the end
        // leaves none chosen. No event is sent: the caller has to raise it for the screen to
        // notice.
        for (std::size_t index = 0; index < lists[page]->items.size(); ++index)
            lists[page]->items[index]->selected = index == line;
    }

    std::string Shown(int page) { return Window(CJournalManager::TextWindowName(page)).text; }

    // Hides the journal of calls that the inventory's tests read: in this fixture the name means
    // the manager.
    CJournalManager journal;
    // Declared after the manager it takes, so it is built later and destroyed earlier.
    Ashgrave::CHandedFace<CJournalManager> handedJournal{journal};
    std::vector<std::unique_ptr<ScreenFakes::CScreenListbox>> lists;
};

TEST_F(JournalScreenTest, OpeningShowsTheChosenEntriesAndAChosenLineShowsItsEntry)
{
    Choose(CJournalManager::kJournalPage, 0);
    Choose(CJournalManager::kInfoPage, 1);
    // Emptied so that the text found after opening can only have been put there by the opening.
    Window("JournalMultilineEdit").text.clear();
    Window("InfoMultilineEdit").text.clear();
    Open("Journal");
    EXPECT_EQ("[colour='FF000000']Shut at dusk.", Shown(CJournalManager::kJournalPage));
    EXPECT_EQ("[colour='FF000000']He is not.", Shown(CJournalManager::kInfoPage));

    Choose(CJournalManager::kInfoPage, 0);
    // Event 56 on 1148 stands for a new line in the discussions and on 1144 for one in the
    // journal. What is shown is the entry's text behind a colour tag, without its title.
    States().OnGUIEvent(56, 1148);
    EXPECT_EQ("[colour='FF000000']He is honest.", Shown(CJournalManager::kInfoPage));
    Choose(CJournalManager::kJournalPage, 1);
    States().OnGUIEvent(56, 1144);
    EXPECT_EQ("[colour='FF000000']Smoke.", Shown(CJournalManager::kJournalPage));
    EXPECT_EQ("Journal", Current());
}

TEST_F(JournalScreenTest, OpeningShowsThePageShownLastWithItsNameOnThePageButton)
{
    // The label has to be in place before ShowPage, which writes the page's name on it.
    gui.windows["JournalState"] = std::make_unique<CPageLabel>("JournalState", gui.calls);
    journal.ShowPage(CJournalManager::kInfoPage);
    // The text and the list's visibility that ShowPage set are undone, so opening the screen has
    // to restore both by itself.
    Window("JournalState").text.clear();
    lists[CJournalManager::kInfoPage]->visible = false;
    Open("Journal");
    EXPECT_EQ("Discussions", Window("JournalState").text) << "the page button names its page, never blank";
    EXPECT_TRUE(lists[CJournalManager::kInfoPage]->visible);
    EXPECT_FALSE(lists[CJournalManager::kJournalPage]->visible);
    EXPECT_FALSE(lists[CJournalManager::kBookPage]->visible);
}

TEST_F(JournalScreenTest, ThePageButtonsTurnThePagesAndTheWindowStays)
{
    Open("Journal");
    journal.ShowPage(CJournalManager::kJournalPage);
    struct SClick
    {
        int widget;
        int page;
    };
    // From page 0, 1150 and 1178 step forward to 1 and 2, and 1150 wraps round to 0. Then 1179
    // steps back, wrapping to 2 and going on to 1, where 1152 leaves the page as it is.
    const SClick clicks[] = {{1150, 1}, {1178, 2}, {1150, 0}, {1179, 2}, {1179, 1}, {1152, 1}};
    for (const SClick& click : clicks)
    {
        SCOPED_TRACE(click.widget);
        Click(click.widget);
        EXPECT_EQ(click.page, journal.GetCurrentPage());
        EXPECT_EQ("Journal", Current());
    }
    // A click the journal does not know turns nothing.
    Click(1144);
    // Widget 1144 is the journal's list, which answers to event 56 and not to a click.
    EXPECT_EQ(1, journal.GetCurrentPage());
}

}
