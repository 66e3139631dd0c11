// The menu build hands the game's records their windows: on the sample's
// layouts the console gets its list and input line, the achievements
// their thirteen page windows, the journal its three page lists, the
// character record the sheet's windows, the dialog window its picture,
// main text and five lines and the quest manager its quest log's list,
// text, track button and abort button, and each record answers what it holds.

#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/support/BuildTree.h"

#include "game/flow/GameManager.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/base/console/GameConsole.h"
#include "game/screens/dialog/DialogWindow.h"
#include "game/screens/gui/menus/MenuBuild.h"
#include "game/screens/gui/menus/MenuRecordLinks.h"
#include "game/screens/gui/menus/MenuSections.h"
#include "game/world/quests/JournalManager.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/Achievements.h"

#include <Core/Eventable.h>
#include <TorvaneApi/GUIListboxes.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

// Links a menu build made from the sample's layouts to the game's own records and reads the
// windows back in two ways: from a record's getters or fields, and through build.held. SetUp
// prepares and links the build, a test then runs BuildMenuFrames and HandWindowsToRecords in that
// order, and TearDown takes the windows away again. The records are reached through global getters
// and outlive the fixture, while gui ends with it, so a record that gains a window here needs a
// matching reset in TearDown.
class MenuRecordLinksTest : public ::testing::Test
{
protected:
    // The log function captures this, so a line logged by a section lands in the logLines of the
    // running test. Four windows go into build.windows by hand. LinkMenuRecords comes last, on a
    // build that already has its GUI, callback and log.
    void SetUp() override
    {
        gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        build.gui = &gui;
        build.callback = &callback;
        build.log = [this](const std::string& line) { logLines.push_back(line); };
        for (const char* name : {"QuestList", "QuestMultilineEdit", "ConsoleEdit", "ConsoleList"})
            build.windows[name] = gui.WindowGet(name);
        Ashgrave::LinkMenuRecords(build);
    }

    // gtest calls this before the fixture's members are destroyed, so gui still exists while the
    // setters run. It also runs after a failed ASSERT in a test, which keeps a failure from
    // leaving pointers behind for the next test.
    void TearDown() override
    {
        // The records are the game's own: they must not keep this test's windows.
        Ashgrave::GetGameConsole().SetListWindow(nullptr);
        Ashgrave::GetGameConsole().SetInputWindow(nullptr);
        for (int category = 0; category < Ashgrave::CAchievements::kCategories; ++category)
            Achievements().SetWindow(category, nullptr);
        for (int page = 0; page < Ashgrave::CJournalManager::kPageCount; ++page)
            Ashgrave::GameJournal().SetListWindow(page, nullptr);
        GameShellFakes::ReleaseCharacterWindows(Ashgrave::GetRPGGameManager().GetCharacterGUI());
        Ashgrave::CDialogWindow& dialog = Ashgrave::GetDialogWindow();
        dialog.PictureWindow = dialog.MainTextWindow = nullptr;
        // The reference to the pointer matters: the assignment clears the array's slot and not a
        // copy of it.
        for (TorvaneApi::IGUIWindow*& line : dialog.LineWindows)
            line = nullptr;
        Ashgrave::CQuestManager& quests = Quests();
        quests.SetQuestListWindow(nullptr);
        quests.SetQuestTextWindow(nullptr);
        quests.SetTrackButton(nullptr);
        quests.SetAbortButton(nullptr);
    }

    static Ashgrave::CQuestManager& Quests() { return *Ashgrave::GetRPGGameManager().GetQuestManager(); }

    static Ashgrave::CAchievements& Achievements() { return Ashgrave::GetRPGGameManager().GetAchievements(); }

    MenuFakes::CMenuGUI gui;
    Core::CEventable callback;
    Ashgrave::CMenuBuild build;
    std::vector<std::string> logLines;
};

TEST_F(MenuRecordLinksTest, ARecordedBuildGivesTheConsoleAndTheAchievementsTheirWindows)
{
    Ashgrave::BuildMenuFrames(build);
    Ashgrave::HandWindowsToRecords(build);
    // The text after << is evaluated when the assertion fails, so front() is not called on an
    // empty list. A failure shows the first logged line.
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    const Ashgrave::CGameConsole& console = Ashgrave::GetGameConsole();
    EXPECT_EQ(gui.WindowGet("ConsoleList"), console.GetListWindow());
    EXPECT_EQ(gui.WindowGet("ConsoleEdit"), console.GetInputWindow());
    EXPECT_EQ(gui.WindowGet("ConsoleEdit"), build.held("console", "ConsoleEdit"));
    for (int category = 0; category < Ashgrave::CAchievements::kCategories; ++category)
    {
        const char* name = Ashgrave::CAchievements::WindowName(category);
        SCOPED_TRACE(name);
        // Fatal, and ahead of the comparison: if neither side had a window, two nulls would
        // compare as equal and the next check would pass without proving anything.
        ASSERT_NE(nullptr, Achievements().windows[category]);
        EXPECT_EQ(gui.WindowGet(name), Achievements().windows[category]);
        EXPECT_EQ(gui.WindowGet(name), build.held("achievements", name));
    }
    // A record holds only its own windows.
    EXPECT_EQ(nullptr, build.held("console", "QuestsAbort"));
    // The record name asked for here is "journals", while the page lists are held under "journal",
    // so the null is the answer to a record name that does not match.
    EXPECT_EQ(nullptr, build.held("journals", "JournalList"));
}

TEST_F(MenuRecordLinksTest, ARecordedBuildGivesTheQuestManagerItsWindowsAndHidesTheAbortButton)
{
    Ashgrave::BuildMenuFrames(build);
    // Shown by hand between the two steps, so that the hidden state checked at the end comes from
    // the hand-over and not from the layout or the frames.
    gui.WindowGet("QuestsAbort")->Show();
    Ashgrave::HandWindowsToRecords(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    Ashgrave::CQuestManager& quests = Quests();
    ASSERT_NE(nullptr, quests.GetQuestListWindow());
    EXPECT_EQ(gui.WindowGet("QuestList"), quests.GetQuestListWindow());
    EXPECT_EQ(gui.WindowGet("QuestMultilineEdit"), quests.GetQuestTextWindow());
    ASSERT_NE(nullptr, quests.GetTrackButton());
    EXPECT_EQ(gui.WindowGet("TrackQuestBtn"), quests.GetTrackButton());
    EXPECT_EQ(gui.WindowGet("QuestsAbort"), quests.GetAbortButton());
    for (const char* name : {"QuestList", "QuestMultilineEdit", "TrackQuestBtn", "QuestsAbort"})
        EXPECT_EQ(gui.WindowGet(name), build.held("quests", name)) << name;
    EXPECT_FALSE(gui.WindowGet("QuestsAbort")->IsVisible()) << "the abort button waits for a selected quest";
}

TEST_F(MenuRecordLinksTest, ARecordedBuildGivesTheJournalItsThreePageLists)
{
    Ashgrave::BuildMenuFrames(build);
    Ashgrave::HandWindowsToRecords(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    const Ashgrave::CJournalManager& journal = Ashgrave::GameJournal();
    // The position in this array is the page number the journal uses: 0 for JournalList, 1 for
    // InfoList, 2 for BookList. It needs an entry for each of the kPageCount pages.
    const char* const lists[] = {"JournalList", "InfoList", "BookList"};
    for (int page = 0; page < Ashgrave::CJournalManager::kPageCount; ++page)
    {
        SCOPED_TRACE(lists[page]);
        ASSERT_NE(nullptr, journal.GetListWindow(page));
        EXPECT_EQ(gui.WindowGet(lists[page]), journal.GetListWindow(page));
        EXPECT_EQ(gui.WindowGet(lists[page]), build.held("journal", lists[page]));
    }
    EXPECT_EQ(nullptr, build.held("journal", "QuestsAbort"));
}

TEST_F(MenuRecordLinksTest, ARecordedBuildGivesTheCharacterRecordTheSheetsWindows)
{
    Ashgrave::BuildMenuFrames(build);
    Ashgrave::HandWindowsToRecords(build);
    // The sheet's windows come from this further step; the two calls before it are the same as in
    // the other tests.
    Ashgrave::BuildCharacterSheetWindows(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    const Ashgrave::CCharacterGUI& sheet = Ashgrave::GetRPGGameManager().GetCharacterGUI();
    EXPECT_EQ(gui.WindowGet("ChName"), sheet.nameText);
    EXPECT_EQ(gui.WindowGet("ChLevel"), sheet.levelText);
    EXPECT_EQ(gui.WindowGet("ChExperiencePrg"), sheet.experienceBar);
    EXPECT_EQ(gui.WindowGet("ChDoctrinesList"), sheet.doctrineList);
    EXPECT_EQ(gui.WindowGet("ChSecondaryAttributesAlt"), sheet.secondaryAttributesAltText);
    EXPECT_EQ(gui.WindowGet("ChInfo"), sheet.infoText);
    EXPECT_EQ(gui.WindowGet("ChDoctrines"), sheet.doctrinesPane);
    // The first and the last button stand for the whole array here: index 0 and 5 for the
    // attributes, 0 and 9 for the skills.
    EXPECT_EQ(gui.WindowGet("ChStrength"), sheet.attributeButtons[0]);
    EXPECT_EQ(gui.WindowGet("ChCharisma"), sheet.attributeButtons[5]);
    EXPECT_EQ(gui.WindowGet("ChHandToHand"), sheet.skillButtons[0]);
    EXPECT_EQ(gui.WindowGet("ChSurvival"), sheet.skillButtons[9]);
    // A row name is the stem of two window names. A stem of ChSurvival, for example, gives
    // ChSurvivalPrg for the bar and ChSurvivalLvl for the level text.
    for (std::size_t row = 0; row < Ashgrave::CCharacterGUI::kRowNames.size(); ++row)
    {
        const std::string name = Ashgrave::CCharacterGUI::kRowNames[row];
        SCOPED_TRACE(name);
        ASSERT_NE(nullptr, sheet.progressBars[row]);
        EXPECT_EQ(gui.WindowGet(name + "Prg"), sheet.progressBars[row]);
        EXPECT_EQ(gui.WindowGet(name + "Lvl"), sheet.levelTexts[row]);
    }
    EXPECT_EQ(gui.WindowGet("DoctrineOptions"), sheet.doctrineOptionsPane);
    // The names count from 1 and the array from 0, so DocOption3 is at index 2.
    EXPECT_EQ(gui.WindowGet("DocOption3"), sheet.docOptionWindows[2]);
    EXPECT_EQ(gui.WindowGet("ChName"), build.held("character", "ChName"));
    EXPECT_EQ(gui.WindowGet("ChSurvivalPrg"), build.held("character", "ChSurvivalPrg"));
    EXPECT_EQ(nullptr, build.held("character", "ConsoleList"));
}

TEST_F(MenuRecordLinksTest, ARecordedBuildGivesTheDialogWindowItsPictureTextAndLines)
{
    Ashgrave::BuildMenuFrames(build);
    Ashgrave::HandWindowsToRecords(build);
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    const Ashgrave::CDialogWindow& dialog = Ashgrave::GetDialogWindow();
    ASSERT_NE(nullptr, dialog.PictureWindow);
    EXPECT_EQ(gui.WindowGet("NPCPic_StaticImage"), dialog.PictureWindow);
    EXPECT_EQ(gui.WindowGet("DialogWindow"), gui.Record("NPCPic_StaticImage").parent);
    EXPECT_EQ(gui.WindowGet("DialogMultilineEdit"), dialog.MainTextWindow);
    // line counts from 1 like the window names, hence the line - 1 for the array. The button IDs
    // follow it too: Line1 has 299 + 1 = 300 and Line5 has 304.
    for (int line = 1; line <= Ashgrave::kDialogLineCount; ++line)
    {
        const std::string name = "Line" + std::to_string(line);
        SCOPED_TRACE(name);
        ASSERT_NE(nullptr, dialog.LineWindows[line - 1]);
        EXPECT_EQ(gui.WindowGet(name), dialog.LineWindows[line - 1]);
        EXPECT_EQ(gui.WindowGet(name), build.held("dialog", name));
        EXPECT_EQ(static_cast<unsigned int>(299 + line), gui.Record(name).id) << "the dialog screen's line buttons";
    }
    EXPECT_EQ(gui.WindowGet("NPCPic_StaticImage"), build.held("dialog", "NPCPic_StaticImage"));
    EXPECT_EQ(nullptr, build.held("dialog", "DialogWindow")) << "the frame is no window of the record";
}

}
