// The player's journal on the sample's journal window: entries arrive
// numbered per page, are listed and shown with their title centred, a title
// a page already has is dropped while its number is used up, notes and
// letters are announced on the HUD only while notices are on, the pages turn
// round in both directions, and entries are found again by title and their
// lines by ID.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/support/BuildTree.h"

#include "game/world/quests/JournalManager.h"
#include "game/base/save/LoadSaveManager.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GUIListboxes.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace JournalManagerTests
{

using Ashgrave::CJournalManager;
using TorvaneApi::CColourValue;

// The two colours a list line switches between: its selection colour is white while it is marked,
// and both its selection and its text are black once it is not.
const CColourValue kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const CColourValue kWhite(1.0f, 1.0f, 1.0f, 1.0f);

/// A list box whose lines are selected one at a time, as the journal's lists are.
class CSelectingList : public MenuFakes::CMenuListbox
{
public:
    using CMenuListbox::CMenuListbox;
    // Selecting a line deselects all the others, while deselecting one leaves the others as they
    // are. With A selected, selecting B gives A false and B true; deselecting A after that keeps B
    // selected.
    void SetItemSelectState(TorvaneApi::IGUIListboxItem* line, bool state) override
    {
        // The conditional binds last, so this reads as state ? (item is the line) : (item was
        // selected and is not the line). A line that is not in the list matches no item, so
        // selecting it would clear the whole selection.
        for (const auto& item : items)
            item->selected = state ? item.get() == line : item->selected && item.get() != line;
    }
};

// Loads the sample layout into a fake GUI and starts a fresh journal on it for each test. The
// journal is declared last and so destroyed first, while the GUI, the handed APIs and the game it
// works with still exist.
class JournalManagerTest : public ::testing::Test
{
protected:
    // The order matters: the layout creates the windows, the loop puts selecting lists in place of
    // three of them, and only then are the lists handed to the journal and the journal started.
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs on missing windows.
        ASSERT_NE(nullptr, gui.LoadLayoutFile(TestSupport::SampleFolder() + "/Media/GUI/Journal.layout"));
        // The windows stored under the list names are replaced before List() is first called,
        // because its cast accepts nothing but a CSelectingList.
        for (const char* name : kLists)
            gui.windows[name] = std::make_unique<CSelectingList>(gui, name, "TaharezLook/Listbox");
        gui.font = &font;
        apis.gui = &gui;
        // The journal gets plain pointers; the windows stay owned by the map in the fake GUI.
        for (int page = 0; page < CJournalManager::kPageCount; ++page)
            journal.SetListWindow(page, &List(page));
        ASSERT_TRUE(journal.InitJournal());
    }

    // Fails loudly instead of returning null: at() throws for a window that is missing, and the
    // reference cast throws for one of another class.
    CSelectingList& List(int page) { return dynamic_cast<CSelectingList&>(*gui.windows.at(kLists[page])); }
    MenuFakes::CWindowRecord& Record(const std::string& name) { return gui.Record(name); }
    std::string Text(int page) { return Record(CJournalManager::TextWindowName(page)).text; }
    /// The HUD messages raised since the last look.
    std::vector<std::string> TakeMessages()
    {
        // Swapping with an empty vector hands over the messages and clears the world's record in
        // one go, so each look sees only what came after the last one.
        std::vector<std::string> taken;
        taken.swap(world.calls);
        return taken;
    }

    // Indexed by page number: journal 0, info 1, books 2. Reordering the names would hand the
    // journal the wrong list for a page.
    static constexpr const char* kLists[CJournalManager::kPageCount] = {"JournalList", "InfoList", "BookList"};

    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    GameFaceFakes::CHandedApis apis;
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    CJournalManager journal;
};

TEST_F(JournalManagerTest, EntriesAreNumberedListedAndTheNewestIsShownWithItsTitleCentred)
{
    // Numbering starts at 0, so -1 cannot be mistaken for the number of a listed entry.
    const Ashgrave::CJournalEntry blank;
    EXPECT_EQ(-1, blank.index);
    EXPECT_TRUE(blank.title.empty() && blank.text.empty());
    // The text windows lose their frame and background when a scene loads.
    EXPECT_EQ("False", Record("BookMultilineEdit").properties["FrameEnabled"]);
    EXPECT_EQ("False", Record("BookMultilineEdit").properties["BackgroundEnabled"]);

    journal.AddJournalEntry("Gate", "The gate shuts at dusk.");
    // The second text brings a colour tag of its own, to show further down that the tag survives
    // the colour put in front of it.
    journal.AddJournalEntry("Mill", "Smoke over the [colour='FFFF0000']mill.");

    const auto& entries = journal.GetEntries(CJournalManager::kJournalPage);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(0, entries[0]->index);
    EXPECT_EQ(1, entries[1]->index);
    CSelectingList& list = List(CJournalManager::kJournalPage);
    ASSERT_EQ(2u, list.items.size());
    EXPECT_EQ("Gate", list.items[0]->text);
    // The line's ID is the entry's number, and that ID is what ties a line in the list to its
    // entry.
    EXPECT_EQ(1u, list.items[1]->GetID());
    // Adding an entry moves the selection to it, so "Gate", selected when it was added, has to be
    // deselected again.
    EXPECT_TRUE(list.items[1]->selected);
    EXPECT_FALSE(list.items[0]->selected);
    EXPECT_EQ(1, journal.GetSelectedIndex(CJournalManager::kJournalPage));

    // The newest line carries the marked look; the one before lost it.
    EXPECT_EQ(kWhite, list.items[1]->selectionColour);
    EXPECT_EQ("SelectionImage/SelectionItemImage", list.items[1]->brush);
    EXPECT_EQ(kBlack, list.items[0]->selectionColour);
    EXPECT_EQ(kBlack, list.items[0]->textColour);

    // The page's text is put behind an opaque black colour tag, so it starts in black until a tag
    // of its own changes the colour.
    EXPECT_EQ("[colour='FF000000']Smoke over the [colour='FFFF0000']mill.", Text(CJournalManager::kJournalPage));
    MenuFakes::CWindowRecord& text = Record("JournalMultilineEdit");
    EXPECT_EQ("True", text.properties["VertScrollbar"]);
    EXPECT_EQ("WordWrapLeftAligned", text.properties["HorzFormatting"]);
    EXPECT_EQ("TopAligned", text.properties["VertFormatting"]);
    // "Mill" is 40 pixels wide in the fake font: centred on 340, over the
    // page's text and inside the window, with 12 pixels at each side that
    // the button's end caps cover; the y kept.
    MenuFakes::CWindowRecord& title = Record("JournalTitle");
    EXPECT_EQ("Mill", title.text);
    EXPECT_TRUE(title.visible);
    // The left edge is 340 - 40 / 2 - 12 = 308. With the width of 40 + 2 * 12 = 64 the title ends
    // at 372, which is 32 pixels from the centre on either side.
    EXPECT_FLOAT_EQ(308.0f, title.x);
    EXPECT_FLOAT_EQ(64.0f, title.width);
    EXPECT_FLOAT_EQ(244.0f, title.y);
    EXPECT_EQ(CJournalManager::kJournalPage, journal.GetCurrentPage());
    EXPECT_TRUE(TakeMessages().empty()) << "a journal entry raises no HUD message";
}

TEST_F(JournalManagerTest, ATitleThePageHasIsDroppedButUsesUpItsNumber)
{
    journal.AddInfoEntry("Doctor", "He is honest.");
    journal.AddInfoEntry("Trader", "He is not.");
    const std::string shown = Text(CJournalManager::kInfoPage);
    // The fake GUI's record of calls. An unchanged size after the second "Doctor" shows that the
    // journal did not touch the windows at all, not merely that they look the same.
    const std::size_t calls = gui.journal.size();

    journal.AddInfoEntry("Doctor", "Another text.");
    EXPECT_EQ(calls, gui.journal.size()) << "nothing visible changes";
    EXPECT_EQ(shown, Text(CJournalManager::kInfoPage));
    EXPECT_EQ(2u, List(CJournalManager::kInfoPage).items.size());

    journal.AddInfoEntry("Ferry", "Gone downstream.");
    // Doctor took 0, Trader 1 and the dropped Doctor 2, so Ferry gets 3 although it is only the
    // third entry stored. An entry's number is therefore not its position in the list once a title
    // has been dropped.
    EXPECT_EQ(3, journal.GetEntries(CJournalManager::kInfoPage).back()->index);
    // The same title on another page is another entry.
    journal.AddBookEntry("Doctor", "A letter of his.");
    // Each page counts for itself: the books start at 0 although the info page has already reached
    // 3.
    EXPECT_EQ(0, journal.GetEntries(CJournalManager::kBookPage).front()->index);
}

TEST_F(JournalManagerTest, NotesAndLettersAreAnnouncedOnlyWhileNoticesAreOn)
{
    struct SCase
    {
        int page;
        bool notices;
        const char* message;   // null: none
    };
    // The journal page stays silent even with notices on; the other two pages are tried with
    // notices on and off.
    const SCase cases[] = {
        {CJournalManager::kJournalPage, true, nullptr},
        {CJournalManager::kInfoPage, true, "message 15 A discussion note has been added into your Journal."},
        {CJournalManager::kBookPage, true, "message 15 A book note has been added into your Journal."},
        {CJournalManager::kInfoPage, false, nullptr},
        {CJournalManager::kBookPage, false, nullptr},
    };
    // Gives every case a title of its own. A repeated title would be dropped by its page, and the
    // missing message would then say nothing about the notices.
    int added = 0;
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(std::to_string(each.page) + (each.notices ? " during play" : " while a game is restored"));
        journal.SetNoticesOn(each.notices);
        const std::string title = "Entry " + std::to_string(++added);
        if (each.page == CJournalManager::kJournalPage)
            journal.AddJournalEntry(title, "text");
        else if (each.page == CJournalManager::kInfoPage)
            journal.AddInfoEntry(title, "text");
        else
            journal.AddBookEntry(title, "text");
        // The page turns to the new entry whether notices are on or off; the switch silences only
        // the message.
        EXPECT_EQ(each.page, journal.GetCurrentPage()) << "the new entry's page is shown";
        // Taking the messages also empties the record, so a message from one case cannot be
        // counted in the next.
        const std::vector<std::string> messages = TakeMessages();
        if (each.message == nullptr)
            EXPECT_TRUE(messages.empty());
        else
            EXPECT_EQ(std::vector<std::string>{each.message}, messages);
    }
}

TEST_F(JournalManagerTest, ThePagesTurnRoundBothWaysAndEachShowsOnlyItsListAndText)
{
    struct SPage
    {
        const char* label;
        const char* next;
        const char* previous;
    };
    // Indexed by page number, with the labels expected on the page itself and in the tooltips of
    // its next and previous buttons.
    const SPage shown[] = {
        {"Journal", "Discussions", "Books"},
        {"Discussions", "Books", "Journal"},
        {"Books", "Journal", "Discussions"},
    };
    const std::string goTo = "Go to [font='Journal-16Bold'][colour='FF004080']";
    // The turns below are counted from page 0, so the journal page is shown explicitly first.
    journal.ShowPage(CJournalManager::kJournalPage);
    for (int step = 1; step <= 3; ++step)
    {
        journal.NextPage();
        // Steps 1, 2 and 3 lead to pages 1, 2 and 0, so the last step covers the wrap from the
        // books back to the journal.
        const int page = step % 3;
        SCOPED_TRACE(shown[page].label);
        ASSERT_EQ(page, journal.GetCurrentPage());
        MenuFakes::CWindowRecord& label = Record("JournalState");
        EXPECT_EQ(shown[page].label, label.text);
        EXPECT_EQ(shown[page].label, label.tooltip);
        // In its place between help and next page, with the room the button's end caps cover at each side.
        EXPECT_FLOAT_EQ(326.0f - 5.0f * label.text.size() - 12.0f, label.x);
        // The label is taken as 10 pixels a character. "Journal" with 7 characters is 70 + 24 = 94
        // wide and starts at 326 - 35 - 12 = 279.
        EXPECT_FLOAT_EQ(10.0f * label.text.size() + 24.0f, label.width);
        EXPECT_EQ(goTo + shown[page].next, Record("JournalNextTag").tooltip);
        EXPECT_EQ(goTo + shown[page].previous, Record("JournalPreviousTag").tooltip);
        // All three pages are looked at after every turn, so a list or text left visible from the
        // page before is caught.
        for (int other = 0; other < CJournalManager::kPageCount; ++other)
        {
            EXPECT_EQ(other == page, Record(kLists[other]).visible) << kLists[other];
            EXPECT_EQ(other == page, Record(CJournalManager::TextWindowName(other)).visible);
        }
    }
    EXPECT_EQ(CJournalManager::kJournalPage, journal.GetCurrentPage()) << "three turns come back";
    // Starting from page 0, the first turn back already has to wrap to the last page.
    const int backwards[] = {CJournalManager::kBookPage, CJournalManager::kInfoPage, CJournalManager::kJournalPage};
    for (int page : backwards)
    {
        journal.PreviousPage();
        EXPECT_EQ(page, journal.GetCurrentPage());
    }
}

TEST_F(JournalManagerTest, AnEntryIsSelectedByItsTitleOnItsOwnPageOnly)
{
    journal.AddInfoEntry("Doctor", "He is honest.");
    journal.AddInfoEntry("Trader", "He is not.");
    journal.AddJournalEntry("Gate", "Shut at dusk.");
    // Taken after the entries are in, so that only the failed searches below could add calls.
    const std::size_t calls = gui.journal.size();

    // "Gate" does exist, but on the journal page; the search does not look beyond the page it is
    // asked for.
    EXPECT_EQ(nullptr, journal.SelectInfoEntry("Gate"));
    EXPECT_EQ(nullptr, journal.SelectJournalEntry("Nowhere"));
    EXPECT_EQ(calls, gui.journal.size()) << "the window stays as it was";
    EXPECT_EQ(CJournalManager::kJournalPage, journal.GetCurrentPage());

    // A hit does more than return the entry: it turns to the entry's page, shows its text and
    // title and selects its line. The journal page was showing before this call.
    Ashgrave::CJournalEntry* doctor = journal.SelectInfoEntry("Doctor");
    ASSERT_NE(nullptr, doctor);
    EXPECT_EQ(0, doctor->index);
    EXPECT_EQ(CJournalManager::kInfoPage, journal.GetCurrentPage());
    EXPECT_EQ("[colour='FF000000']He is honest.", Text(CJournalManager::kInfoPage));
    EXPECT_EQ("Doctor", Record("JournalTitle").text);
    CSelectingList& list = List(CJournalManager::kInfoPage);
    EXPECT_TRUE(list.items[0]->selected);
    // "Trader" was added last and carried the mark, so selecting "Doctor" has to give the mark to
    // one line and take it from the other.
    EXPECT_EQ(kWhite, list.items[0]->selectionColour);
    EXPECT_EQ(kBlack, list.items[1]->selectionColour);
}

TEST_F(JournalManagerTest, ASceneLoadEmptiesEveryPageAndNumberingStartsAgain)
{
    journal.AddJournalEntry("Gate", "Shut at dusk.");
    journal.AddInfoEntry("Doctor", "He is honest.");
    journal.AddBookEntry("Orders", "Hold the gate.");
    // Notices are switched off first, so that finding them on afterwards proves InitJournal()
    // turned them on.
    journal.SetNoticesOn(false);
    ASSERT_TRUE(journal.InitJournal());
    EXPECT_TRUE(journal.AreNoticesOn());
    for (int page = 0; page < CJournalManager::kPageCount; ++page)
    {
        SCOPED_TRACE(kLists[page]);
        EXPECT_TRUE(journal.GetEntries(page).empty());
        EXPECT_TRUE(List(page).items.empty());
        // Both counters go back to their starting values: the next entry will be number 0, and -1
        // stands for no selection.
        EXPECT_EQ(0, journal.GetNextIndex(page));
        EXPECT_EQ(-1, journal.GetSelectedIndex(page));
    }
    journal.AddBookEntry("Orders", "Hold the gate.");
    EXPECT_EQ(0, journal.GetEntries(CJournalManager::kBookPage).front()->index) << "a title of before is new again";
    // Showing a page with nothing selected only empties the title, and hides it: it would stand blank.
    journal.ClearJournal();
    // Reached with every page empty, so there is no entry from which a title could be taken.
    journal.ShowJournalPage();
    EXPECT_EQ("", Record("JournalTitle").text);
    EXPECT_FALSE(Record("JournalTitle").visible);
}

TEST_F(JournalManagerTest, LinesAreMarkedAndFoundByTheirID)
{
    CSelectingList& list = List(CJournalManager::kJournalPage);
    // Asked before any entry is added: a search in an empty list gives null.
    EXPECT_EQ(nullptr, journal.FindJournalListItem(0)) << "an empty list";
    journal.AddJournalEntry("Gate", "Shut at dusk.");
    journal.AddJournalEntry("Mill", "Smoke.");
    EXPECT_EQ(list.items[1].get(), journal.FindJournalListItem(1));
    EXPECT_EQ(nullptr, journal.FindJournalListItem(7));
    // The journal's list does hold a line with the ID 0, but the info page's list is searched on
    // its own and is empty.
    EXPECT_EQ(nullptr, journal.FindInfoListItem(0));

    // The line belongs to no list, which shows that MarkSelection() needs nothing but the line
    // itself.
    GameFakes::CFakeListItem line("Gate", 0);
    CJournalManager::MarkSelection(&line, true);
    CJournalManager::MarkSelection(&line, false);
    EXPECT_EQ(kBlack, line.textColour);
    EXPECT_EQ(kBlack, line.selectionColour);
    EXPECT_EQ("SelectionImage/SelectionItemImage", line.brush) << "the brush stays set";
    // A null line is accepted, so a caller may pass on the result of a search that found nothing.
    CJournalManager::MarkSelection(nullptr, true);

    // Without list windows the journal still keeps its entries.
    journal.SetListWindow(CJournalManager::kInfoPage, nullptr);
    // Entries are kept apart from the lines that show them: with no list window the entry is
    // stored all the same, and only the search for its line comes back empty.
    journal.AddInfoEntry("Doctor", "He is honest.");
    EXPECT_EQ(1u, journal.GetEntries(CJournalManager::kInfoPage).size());
    EXPECT_EQ(nullptr, journal.FindInfoListItem(0));
}

/// The test's game with a save manager of its own.
class CSavingGame : public RpgFakes::CHandedRpgGame
{
public:
    using CHandedRpgGame::CHandedRpgGame;
    // Hands out the save manager below, where the test can see who has registered.
    Ashgrave::CLoadSaveManager* GetGameSaves() override { return &saves; }

    Ashgrave::CLoadSaveManager saves;
};

// The journal has a scope of its own inside that of the game, so its destructor runs while the
// save manager is still there to be left.
TEST(JournalSavesTest, TheJournalJoinsTheGameSavesOnceAndLeavesThemWhenItGoes)
{
    RpgFakes::CFakeWorld world;
    CSavingGame game(world);
    {
        CJournalManager journal;
        ASSERT_TRUE(journal.InitJournal());
        ASSERT_TRUE(journal.InitJournal()) << "every scene load registers again";
        // Two starts leave a single registration; a second one would list the same journal twice
        // among the saved objects.
        EXPECT_EQ(std::vector<Ashgrave::CSerializableInterface*>{&journal}, game.saves.GetObjects());
    }
    EXPECT_TRUE(game.saves.GetObjects().empty());
}

}
