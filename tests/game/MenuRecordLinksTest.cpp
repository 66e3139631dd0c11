// The menu build hands the game's records their windows: on the sample's
// layouts the console gets its list and input line, the achievements their
// thirteen page windows and the quest manager its quest log's list, text,
// track button and abort button, and each record answers what it holds.

#include "tests/game/MenuSectionFakes.h"
#include "tests/support/BuildTree.h"

#include "game/GameManager.h"
#include "game/console/GameConsole.h"
#include "game/gui/menus/MenuBuild.h"
#include "game/gui/menus/MenuRecordLinks.h"
#include "game/gui/menus/MenuSections.h"
#include "game/quests/QuestManager.h"
#include "game/rpg/Achievements.h"

#include <Core/Eventable.h>
#include <TorvaneApi/GUIListboxes.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

// Each test gets a freshly loaded GUI and its own build, while the console, achievements and quest
// manager are reached through the game's global accessors and so outlive the fixture. That is why
// SetUp only fills the build and TearDown has to clean the records.
class MenuRecordLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        build.gui = &gui;
        build.callback = &callback;
        build.log = [this](const std::string& line) { logLines.push_back(line); };
        // These four windows go into the build by name before any frames are built. They are the
        // GUI's own pointers, so the tests can later compare a record's window with WindowGet by
        // identity.
        for (const char* name : {"QuestList", "QuestMultilineEdit", "ConsoleEdit", "ConsoleList"})
            build.windows[name] = gui.WindowGet(name);
        Ashgrave::LinkMenuRecords(build);
    }

    // GoogleTest runs this even when a fatal assertion ends the test body early, so the records
    // are cleared on failure too.
    void TearDown() override
    {
        // The records are the game's own: they must not keep this test's windows.
        Ashgrave::GetGameConsole().SetListWindow(nullptr);
        Ashgrave::GetGameConsole().SetInputWindow(nullptr);
        for (int category = 0; category < Ashgrave::CAchievements::kCategories; ++category)
            Achievements().SetWindow(category, nullptr);
        Ashgrave::CQuestManager& quests = Quests();
        quests.SetQuestListWindow(nullptr);
        quests.SetQuestTextWindow(nullptr);
        quests.SetTrackButton(nullptr);
        quests.SetAbortButton(nullptr);
    }

    static Ashgrave::CQuestManager& Quests() { return *Ashgrave::GetRPGGameManager().GetQuestManager(); }

    static Ashgrave::CAchievements& Achievements() { return Ashgrave::GetRPGGameManager().GetAchievements(); }

    // The build keeps the addresses of gui and callback. Members are destroyed in reverse order,
    // so declaring these two first keeps them alive until the build is gone.
    MenuFakes::CMenuGUI gui;
    Core::CEventable callback;
    Ashgrave::CMenuBuild build;
    std::vector<std::string> logLines;
};

TEST_F(MenuRecordLinksTest, ARecordedBuildGivesTheConsoleAndTheAchievementsTheirWindows)
{
    Ashgrave::BuildMenuFrames(build);
    Ashgrave::HandWindowsToRecords(build);
    // The message is evaluated only when the assertion fails, which means logLines has at least
    // one entry and front() is valid.
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    const Ashgrave::CGameConsole& console = Ashgrave::GetGameConsole();
    EXPECT_EQ(gui.WindowGet("ConsoleList"), console.GetListWindow());
    EXPECT_EQ(gui.WindowGet("ConsoleEdit"), console.GetInputWindow());
    EXPECT_EQ(gui.WindowGet("ConsoleEdit"), build.held("console", "ConsoleEdit"));
    for (int category = 0; category < Ashgrave::CAchievements::kCategories; ++category)
    {
        const char* name = Ashgrave::CAchievements::WindowName(category);
        SCOPED_TRACE(name);
        // Without this check a missing window could pass unnoticed, since two null pointers
        // compare equal in the lines below.
        ASSERT_NE(nullptr, Achievements().windows[category]);
        EXPECT_EQ(gui.WindowGet(name), Achievements().windows[category]);
        EXPECT_EQ(gui.WindowGet(name), build.held("achievements", name));
    }
    // A record holds only its own windows.
    EXPECT_EQ(nullptr, build.held("console", "QuestsAbort"));
    // The second test finds QuestsAbort under "quests", so a null answer for "console" shows that
    // the lookup depends on the record as well as the window name.
    EXPECT_EQ(nullptr, build.held("journals", "JournalList"));
}

TEST_F(MenuRecordLinksTest, ARecordedBuildGivesTheQuestManagerItsWindowsAndHidesTheAbortButton)
{
    Ashgrave::BuildMenuFrames(build);
    // Showing the button first makes the last check meaningful: if it ends up hidden, the
    // hand-over hid it, not its initial state.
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

}
