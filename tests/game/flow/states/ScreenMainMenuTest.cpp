// The title screen against the recording GUI: entering and leaving, the
// profile windows and the profiles they create, select and delete, the
// story start, the quit and the web pages; a new visit leaves none of the
// last game's quests.

#include "tests/game/support/ScreenGuiFakes.h"

#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/flow/states/screens/GameScreens.h"
#include "game/flow/states/screens/WebPage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace
{

class ScreenMainMenuTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        gui.Add({"MainMenu", "MainMenuWindow", "ProfileMainWindow", "ProfileListWindow", "CreateProfileWindow",
                 "DeleteProfileWindow", "EditCreateProfileButton", "DeleteEditProfileName", "CurrentProfileName",
                 "ProfileList", "Options"});
        Ashgrave::PlugGameScreens(manager.GetGameStates());
        // Each test begins on the title screen, so the widget numbers it clicks are answered by
        // the main menu.
        manager.GetGameStates().MoveToState("MainMenu");
    }

    void Click(int widget) { manager.GetGameStates().OnGUIEvent(44, widget); }

    bool Visible(const char* name) { return gui.Window(name).visible; }

    std::vector<std::string> ProfileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : manager.GetProfiles().GetProfiles())
            names.push_back(entry.name);
        return names;
    }

    // Goes through the dialog as a player would: 2223 opens it, the edit box gets the name, and
    // 2226 confirms. A refused name leaves the dialog open, so callers check the result
    // themselves.
    void CreateProfile(const std::string& name)
    {
        Click(2223);
        gui.Window("EditCreateProfileButton").text = name;
        Click(2226);
    }
};

TEST_F(ScreenMainMenuTest, EnteringShowsTheTitleMenuOnItsSheetAndLeavingTakesTheSheetAway)
{
    EXPECT_EQ("MainMenu", Current());
    EXPECT_EQ(&gui.Window("MainMenu"), gui.root);
    EXPECT_TRUE(Visible("MainMenu"));
    EXPECT_TRUE(Visible("MainMenuWindow"));
    EXPECT_TRUE(gui.cursor);
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_FALSE(gui.outsideContext);

    Click(24);
    EXPECT_TRUE(Visible("ProfileMainWindow"));
    EXPECT_TRUE(Visible("ProfileListWindow"));
    EXPECT_FALSE(Visible("MainMenuWindow"));

    // Drops what was recorded up to here, so the next list begins with the calls made on leaving.
    TakeCalls();
    Click(23);
    EXPECT_EQ("Options", Current());
    const std::vector<std::string> left = TakeCalls();
    const std::vector<std::string> expected = {"Hide MainMenu", "Root none", "Redraw"};
    // Stops the test when fewer than three calls were recorded, because the range built below
    // would run past the end. Calls after the third are left out of the comparison.
    ASSERT_GE(left.size(), expected.size());
    EXPECT_EQ(expected, std::vector<std::string>(left.begin(), left.begin() + 3));
    EXPECT_EQ(nullptr, gui.root);

    // The profile windows were open when the menu was left, so this visit has to close them
    // itself.
    manager.GetGameStates().MoveToState("MainMenu");
    EXPECT_TRUE(Visible("MainMenuWindow"));
    for (const char* hidden : {"ProfileMainWindow", "ProfileListWindow", "CreateProfileWindow", "DeleteProfileWindow"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
    EXPECT_TRUE(Visible("MainMenu"));
}

TEST_F(ScreenMainMenuTest, EnteringAgainLeavesNoQuestOfTheLastGame)
{
    Ashgrave::CQuestManager& quests = *manager.GetQuestManager();
    Ashgrave::CRPGQuestsTemplate well;
    ASSERT_TRUE(quests.AddQuest(quests.CreateQuest(&well), Ashgrave::RPG_QUEST_STATE_WAITING));
    // The quest survives the way out to the options and is gone after the way back in, so it is
    // entering the title screen that clears the quests.
    Click(23);
    EXPECT_EQ(1, quests.GetQuestCount(Ashgrave::RPG_QUEST_STATE_WAITING)) << "the options keep the game";
    manager.GetGameStates().MoveToState("MainMenu");
    EXPECT_EQ(0, quests.GetQuestCount(Ashgrave::RPG_QUEST_STATE_WAITING));
}

TEST_F(ScreenMainMenuTest, TheMenuButtonsMoveTheFlowAndQuitPostsTheQuitEvent)
{
    const std::pair<int, const char*> moves[] = {
        {3, "PlayMenu"}, {20, "GameRuntime"}, {21, "LoadSave"}, {22, "Credits"}, {23, "Options"}};
    for (const auto& move : moves)
    {
        // The click of the pass before moved the flow elsewhere, so each button needs the menu
        // entered again.
        manager.GetGameStates().MoveToState("MainMenu");
        Click(move.first);
        EXPECT_EQ(move.second, Current()) << move.first;
    }
    manager.GetGameStates().MoveToState("MainMenu");
    // Drops anything posted during the moves above, so the quit event has to be the single entry.
    notifiable.posted.clear();
    Click(1);
    ASSERT_EQ(1u, notifiable.posted.size());
    EXPECT_EQ(0x20000000u, notifiable.posted[0]->GetType());
    EXPECT_EQ(-1, notifiable.posted[0]->GetID());
    // The recorder just keeps the pointer, so the test destroys the event and then empties the
    // list, which would otherwise hold a dangling pointer.
    notifiable.posted[0]->Destroy();
    notifiable.posted.clear();
    // A widget number the menu does not know must neither post an event nor move the flow.
    Click(777);
    EXPECT_TRUE(notifiable.posted.empty());
    EXPECT_EQ("MainMenu", Current());
}

TEST_F(ScreenMainMenuTest, CreatingTwiceWithOneNameLeavesOneProfileCurrentAndTheDialogClosed)
{
    Click(2223);
    EXPECT_TRUE(Visible("CreateProfileWindow"));
    EXPECT_TRUE(gui.Window("CreateProfileWindow").modal);
    gui.Window("EditCreateProfileButton").text = "Mira";
    Click(2226);
    EXPECT_FALSE(Visible("CreateProfileWindow"));
    EXPECT_FALSE(gui.Window("CreateProfileWindow").modal);
    // The second round with the same name must not add an entry, yet it still closes the dialog
    // and leaves "Mira" current.
    CreateProfile("Mira");
    // "EFW" is there before any profile is created, which is why the names and the list show two
    // entries after one creation.
    EXPECT_EQ((std::vector<std::string>{"EFW", "Mira"}), ProfileNames());
    EXPECT_EQ("Mira", manager.GetProfiles().GetProfileName());
    EXPECT_EQ("episode1_1.scs", manager.GetProfiles().GetCurrent().continueScene);
    EXPECT_EQ("Mira", gui.Window("CurrentProfileName").text);
    EXPECT_EQ(2u, gui.List().items.size());
    EXPECT_TRUE(std::filesystem::exists(manager.GetProfiles().GetProfilesPath()));

    Click(2223);
    // 2227 cancels: the dialog closes and is no longer modal, just as after a confirmed name.
    Click(2227);
    EXPECT_FALSE(Visible("CreateProfileWindow"));
    EXPECT_FALSE(gui.Window("CreateProfileWindow").modal);
}

TEST_F(ScreenMainMenuTest, ANameThatCannotNameAFolderCreatesNothingAndKeepsTheDialogOpen)
{
    // The names cover nothing at all, the parent folder, and both kinds of slash, alone or after
    // "..". Any of them would lead to a folder other than a new one of that name.
    for (const char* name : {"", "..", "a/b", "../Saves", "a\\b"})
    {
        CreateProfile(name);
        EXPECT_EQ(std::vector<std::string>{"EFW"}, ProfileNames()) << '"' << name << '"';
        EXPECT_TRUE(Visible("CreateProfileWindow")) << name;
        EXPECT_TRUE(gui.Window("CreateProfileWindow").modal) << name;
        EXPECT_EQ("EFW", manager.GetProfiles().GetProfileName());
    }
    EXPECT_TRUE(gameLog.Contains("cannot name a profile")) << gameLog.Text();
}

TEST_F(ScreenMainMenuTest, ASelectionCountsOnlyWithTwoProfilesListed)
{
    manager.GetProfiles().RefreshProfileList();
    ASSERT_EQ(1u, gui.List().items.size());
    gui.List().items[0]->selected = true;
    manager.GetGameStates().OnGUIEvent(56, 0);
    EXPECT_EQ("EFW", manager.GetProfiles().GetProfileName());

    CreateProfile("Mira");
    CreateProfile("Tobin");
    ASSERT_EQ(3u, gui.List().items.size());
    // Exactly one line may be selected when the event arrives, so what creating the profiles
    // selected is cleared first. The lines are "EFW", "Mira" and "Tobin", so index 1 picks "Mira"
    // although "Tobin" was created last.
    for (const auto& item : gui.List().items)
        item->selected = false;
    gui.List().items[1]->selected = true;
    // The widget number does not matter for this event; what counts is the line selected in the
    // list.
    manager.GetGameStates().OnGUIEvent(56, 1234);
    EXPECT_EQ("Mira", manager.GetProfiles().GetProfileName());
    EXPECT_EQ("Mira", gui.Window("CurrentProfileName").text);
}

TEST_F(ScreenMainMenuTest, DeletingAsksForTheCurrentProfileAndRemovesTheNamedOne)
{
    // The profile name window has no text yet, and with no name shown the delete button asks
    // nothing, even though "EFW" exists.
    Click(2224);
    EXPECT_FALSE(Visible("DeleteProfileWindow")) << "no current profile shown: nothing asked";

    CreateProfile("Mira");
    Click(2224);
    EXPECT_TRUE(Visible("DeleteProfileWindow"));
    EXPECT_TRUE(gui.Window("DeleteProfileWindow").modal);
    EXPECT_EQ("Mira", gui.Window("DeleteEditProfileName").text);
    // 2229 declines and keeps both profiles, while 2228 below confirms; both close the window.
    Click(2229);
    EXPECT_FALSE(Visible("DeleteProfileWindow"));
    EXPECT_EQ(2u, ProfileNames().size());

    Click(2224);
    Click(2228);
    EXPECT_FALSE(Visible("DeleteProfileWindow"));
    EXPECT_FALSE(gui.Window("DeleteProfileWindow").modal);
    EXPECT_EQ(std::vector<std::string>{"EFW"}, ProfileNames());
    // With the current profile deleted, the remaining one takes its place and its name is shown.
    EXPECT_EQ("EFW", gui.Window("CurrentProfileName").text);
}

TEST_F(ScreenMainMenuTest, TheProfileChooserTogglesAndItsCloseButtonBringsTheTitleMenuBack)
{
    manager.GetGameStates().OnGUIEvent(46, 2222);
    EXPECT_TRUE(Visible("ProfileListWindow"));
    EXPECT_EQ(1u, gui.List().items.size());
    // The toggle event comes from another widget, so the list opened by 2222 must stay open.
    manager.GetGameStates().OnGUIEvent(46, 2221);
    EXPECT_TRUE(Visible("ProfileListWindow")) << "another toggle widget";
    manager.GetGameStates().OnGUIEvent(46, 2222);
    EXPECT_FALSE(Visible("ProfileListWindow"));

    // What this button does depends on the state: here, with the profile window closed, it opens
    // the list. After 24 has opened the profile window, it closes both and brings the title menu
    // back.
    Click(2230);
    EXPECT_TRUE(Visible("ProfileListWindow"));
    Click(24);
    Click(2230);
    EXPECT_TRUE(Visible("MainMenuWindow"));
    EXPECT_FALSE(Visible("ProfileMainWindow"));
    EXPECT_FALSE(Visible("ProfileListWindow"));
}

TEST_F(ScreenMainMenuTest, TheStoryButtonAsksForTheFirstSceneKeepingStateAndStartCode)
{
    manager.SetSceneStartMode(3);
    Click(0);
    EXPECT_EQ(std::vector<std::string>{folder + "/Game/Scenes/dovo_1.scs"}, RequestedScenes());
    // The code stays 3, unlike in the fade screens, which store 5 before they load this same
    // scene.
    EXPECT_EQ(3, manager.GetSceneStartMode());
    // The flow stays in the menu state while its window, root sheet and cursor are already gone.
    EXPECT_EQ("MainMenu", Current());
    EXPECT_FALSE(Visible("MainMenu"));
    EXPECT_EQ(nullptr, gui.root);
    EXPECT_FALSE(gui.cursor);
}

TEST_F(ScreenMainMenuTest, AMissingWindowIsReportedOnceAndTheMenuGoesOn)
{
    // The window disappears after the menu was entered. Two clicks and a second visit then need
    // it, and together they may write one report.
    gui.windows.erase("ProfileMainWindow");
    Click(24);
    Click(24);
    manager.GetGameStates().MoveToState("Options");
    manager.GetGameStates().MoveToState("MainMenu");
    EXPECT_TRUE(Visible("MainMenuWindow"));
    EXPECT_EQ(1, gameLog.Count("\"ProfileMainWindow\"")) << gameLog.Text();
}

/// A fake browser on the PATH that writes its arguments, one a line, to a file.
class ScreenWebPageTest : public ScreenMainMenuTest
{
protected:
    void SetUp() override
    {
        ScreenMainMenuTest::SetUp();
        std::filesystem::create_directories(folder + "/Game/Bin");
        std::filesystem::create_directories(folder + "/tools");
        // The file carries the name of the desktop's opener command, so a search of the PATH finds
        // this script.
        const std::string browser = folder + "/tools/xdg-open";
        std::ofstream(browser) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << folder
                               << "/opened.txt\"\n";
        // The script needs the execute permission, or the PATH search would not run it.
        std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // getenv gives null for an unset variable, from which no string may be built. The text is
        // copied because a later setenv may invalidate the pointer.
        savedPath = path != nullptr ? path : "";
        // The test's folder comes first, so its script wins over an installed browser opener, and
        // the rest of the PATH stays usable.
        setenv("PATH", (folder + "/tools:" + savedPath).c_str(), 1);
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so without this later tests would still
        // find the fake browser's folder on their PATH.
        setenv("PATH", savedPath.c_str(), 1);
        ScreenMainMenuTest::TearDown();
    }

    // The stream is a temporary and closes at the end of the statement, so the text is in the file
    // before the next click reads it. An earlier file is replaced.
    void WriteIni(const std::string& text) { std::ofstream(folder + "/Game/Bin/Emberfall.ini") << text; }

    /// What the fake browser was given, once it wrote it (waits up to 5 s).
    std::string Opened() const
    {
        const std::string file = folder + "/opened.txt";
        for (int wait = 0; wait < 500 && !std::filesystem::exists(file); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The shell creates the file before the script has printed into it, so its existence does
        // not mean it is complete; the short wait lets the writing finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string savedPath;
};

TEST_F(ScreenWebPageTest, AnUnsetAddressOpensNothingAndASetOneGoesToTheBrowserAsOneArgument)
{
    // One key is present without a value and the other is absent; both must be reported as having
    // no address.
    WriteIni("[Emberfall]\nCommunityPage =\n");
    Click(4998);
    Click(4999);
    EXPECT_TRUE(gameLog.Contains("no address for CommunityPage")) << gameLog.Text();
    EXPECT_TRUE(gameLog.Contains("no address for CrowdfundingPage")) << gameLog.Text();
    // The browser would run as a process of its own, so it gets time to write its file before the
    // absence of that file counts.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(folder + "/opened.txt"));

    // Shell characters stay part of the one argument: no shell reads it.
    WriteIni("[Emberfall]\nCrowdfundingPage = https://example.org/a?b=1&c=2;touch$IFS" + folder + "/owned\n");
    Click(4999);
    // The script prints each argument on its own line, so one line with the whole address means
    // one argument. A shell would have ended the command at ';' and created the file "owned".
    EXPECT_EQ("https://example.org/a?b=1&c=2;touch$IFS" + folder + "/owned\n", Opened());
    EXPECT_FALSE(std::filesystem::exists(folder + "/owned"));
}

TEST_F(ScreenWebPageTest, OnlyAPlainWebAddressOpensAndAnyOtherIsRefusedWithTheKeyAndWhy)
{
    struct SCase
    {
        const char* address;
        const char* why;   ///< empty: the address is plain and opens
    };
    const SCase cases[] = {
        {"https://example.org", ""},
        {"HTTP://example.org:8080/path/page.html?q=a+b&r=%20#top", ""},
        {"file:///etc/passwd", "does not start with http:// or https://"},
        {"javascript:alert(1)", "does not start with http:// or https://"},
        {"-e https://example.org", "does not start with http:// or https://"},
        {"https://-browser-option", "names no host"},
        {"https://", "names no host"},
        {"https://example.org:port", "its port is no number"},
        {"https://user@example.org", "its host ends in '@'"},
        {"https://example.org/a page", "a space"},
        {"https://example.org/\"quoted\"", "a quote"},
    };
    for (const SCase& each : cases)
    {
        std::string why;
        EXPECT_EQ(each.why[0] == '\0', Ashgrave::IsPlainWebAddress(each.address, why)) << each.address;
        // The reason is compared by a part of its text. Searching for an empty text succeeds at
        // position 0, so this check also holds for the two plain addresses.
        EXPECT_NE(std::string::npos, why.find(each.why)) << each.address << ": " << why;
    }
    std::string why;
    // The address is plain apart from its length, 20 + 3000 characters, so the limit is the one
    // thing that can refuse it.
    EXPECT_FALSE(Ashgrave::IsPlainWebAddress("https://example.org/" + std::string(3000, 'a'), why));
    EXPECT_NE(std::string::npos, why.find("longer than")) << why;

    // Through the menu: the refused address names its key and reason, and no browser starts.
    WriteIni("[Emberfall]\nCommunityPage = file:///etc/passwd\n");
    Click(4998);
    EXPECT_TRUE(gameLog.Contains("Emberfall.ini's CommunityPage is no plain web address (it does not start with "
                                 "http:// or https://)"))
        << gameLog.Text();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(folder + "/opened.txt"));
}

}
