// The menu build hands the game's records their windows: on the sample's
// layouts the console gets its list and input line, the achievements their
// thirteen page windows and the dialog window its picture, main text and
// five lines, and each record answers what it holds.

#include "tests/game/MenuSectionFakes.h"
#include "tests/support/BuildTree.h"

#include "game/GameManager.h"
#include "game/console/GameConsole.h"
#include "game/dialog/DialogWindow.h"
#include "game/gui/menus/MenuBuild.h"
#include "game/gui/menus/MenuRecordLinks.h"
#include "game/gui/menus/MenuSections.h"
#include "game/rpg/Achievements.h"

#include <Core/Eventable.h>
#include <TorvaneApi/GUIListboxes.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

class MenuRecordLinksTest : public ::testing::Test
{
protected:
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

    void TearDown() override
    {
        // The records are the game's own: they must not keep this test's windows.
        Ashgrave::GetGameConsole().SetListWindow(nullptr);
        Ashgrave::GetGameConsole().SetInputWindow(nullptr);
        for (int category = 0; category < Ashgrave::CAchievements::kCategories; ++category)
            Achievements().SetWindow(category, nullptr);
        Ashgrave::CDialogWindow& dialog = Ashgrave::GetDialogWindow();
        dialog.PictureWindow = dialog.MainTextWindow = nullptr;
        for (TorvaneApi::IGUIWindow*& line : dialog.LineWindows)
            line = nullptr;
    }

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
    ASSERT_TRUE(logLines.empty()) << logLines.front();

    const Ashgrave::CGameConsole& console = Ashgrave::GetGameConsole();
    EXPECT_EQ(gui.WindowGet("ConsoleList"), console.GetListWindow());
    EXPECT_EQ(gui.WindowGet("ConsoleEdit"), console.GetInputWindow());
    EXPECT_EQ(gui.WindowGet("ConsoleEdit"), build.held("console", "ConsoleEdit"));
    for (int category = 0; category < Ashgrave::CAchievements::kCategories; ++category)
    {
        const char* name = Ashgrave::CAchievements::WindowName(category);
        SCOPED_TRACE(name);
        ASSERT_NE(nullptr, Achievements().windows[category]);
        EXPECT_EQ(gui.WindowGet(name), Achievements().windows[category]);
        EXPECT_EQ(gui.WindowGet(name), build.held("achievements", name));
    }
    // A record the links do not know takes nothing and holds nothing; the
    // quests' abort button therefore stays as the layout has it.
    EXPECT_EQ(nullptr, build.held("quests", "QuestsAbort"));
    EXPECT_EQ(nullptr, build.held("console", "QuestsAbort"));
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
