// The play menu against the recording GUI: entering and leaving, the
// confirmation of a new game, the save files a new game deletes from the
// profile's folder (only the campaign's own), and the start codes stored
// before each scene request.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include "game/base/GoonsStanding.h"
#include "game/flow/states/screens/GameScreens.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace
{

namespace fs = std::filesystem;

// Starts its tests inside the play menu with the profile Mira current, then drives the game states
// directly with widget and key events. Results are read back from the recorded windows, the
// requested scenes, the stored codes and the files left in Mira's save folder.
class ScreenPlayMenuTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        // The windows have to exist before the state is entered at the end, because entering
        // shows, hides and enables them.
        gui.Add({"MainMenu", "PlayMenuMainWindow", "ConfirmAction", "ActionText", "MainMenuWindow",
                 "ProfileMainWindow", "ProfileListWindow", "CreateProfileWindow", "DeleteProfileWindow",
                 "ContinuePrologueButton", "ContinueEpisode1Button", "EditCreateProfileButton", "CurrentProfileName",
                 "ProfileList"});
        // The odd height gives the centring test a fraction to keep: half of 350 is 175 and half
        // of 101 is 50.5.
        gui.Window("ConfirmAction").width = 350.0f;
        gui.Window("ConfirmAction").height = 101.0f;
        gui.Window("ActionText").y = 40.0f;
        Ashgrave::PlugGameScreens(manager.GetGameStates());
        // The flags false and true go with the disabled prologue button and the enabled episode 1
        // button that the first test expects. The scene dovo_2.scs is where Mira's story
        // continues.
        manager.GetProfiles().AddProfile("Mira", "dovo_2.scs", "", false, true);
        manager.GetProfiles().SetCurrentProfile("Mira");
        manager.GetGameStates().MoveToState("PlayMenu");
    }

    void Click(int widget) { manager.GetGameStates().OnGUIEvent(44, widget); }
    // The event takes the state first and the code third, so the arguments swap places here.
    void Key(int code, int state) { manager.GetGameStates().OnKeyEvent(Ashgrave::SKeyEvent{state, 0, code, 0}); }

    // The last folder is the profile's name, so it has to match the profile made in SetUp.
    std::string SaveFolder() const { return folder + "/Game/Common/Save/Mira"; }
    std::string Scene(const char* file) const { return folder + "/Game/Scenes/" + file; }

    /// Files (and one folder) in the save folder: every campaign's saves and strangers.
    void FillSaveFolder()
    {
        // This also makes the save folder itself. It has to run first, since an ofstream makes no
        // folders and would fail here without a word.
        fs::create_directories(SaveFolder() + "/Prologue.sav");  // a folder with a save's name stays
        for (const char* file : {"dovo_1.sav", "dovo_2.sav", "dovo_3.sav", "cp_1.sav", "mskc_1.sav", "Story_game.sav",
                                 "demo1.sav", "Prologue_game.sav", "mapsurvival.sav", "Survival_game.sav",
                                 "notes.txt", "dovo_4.sav"})
            std::ofstream(SaveFolder() + "/" + file) << "x";
        // A profile beside it with the same names is never touched.
        fs::create_directories(folder + "/Game/Common/Save/Other");
        std::ofstream(folder + "/Game/Common/Save/Other/dovo_1.sav") << "x";
    }

    // The listing does not descend, so the folder Prologue.sav counts as one name beside the
    // files. The iterator throws when the save folder is missing, so FillSaveFolder has to run
    // first.
    std::set<std::string> Remaining() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(SaveFolder()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // A reference to the recorder's own list: clearing it in a test clears what was recorded.
    std::vector<int>& codes = notifiable.codes;
};

TEST_F(ScreenPlayMenuTest, EnteringPausesShowsThePlayMenuAndTheContinueButtonsByTheProfilesFlags)
{
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_TRUE(gui.cursor);
    EXPECT_EQ(&gui.Window("MainMenu"), gui.root);
    EXPECT_TRUE(gui.Window("PlayMenuMainWindow").visible);
    EXPECT_FALSE(gui.Window("ConfirmAction").visible);
    // The confirmation hangs under the menu's sheet as its single child.
    ASSERT_EQ(1u, gui.Window("MainMenu").children.size());
    EXPECT_EQ(&gui.Window("ConfirmAction"), gui.Window("MainMenu").children[0]);
    for (const char* hidden : {"MainMenuWindow", "ProfileMainWindow", "ProfileListWindow"})
        EXPECT_FALSE(gui.Window(hidden).visible) << hidden;
    EXPECT_FALSE(gui.Window("ContinuePrologueButton").enabled) << "no prologue save";
    EXPECT_TRUE(gui.Window("ContinueEpisode1Button").enabled);
    EXPECT_FALSE(gui.outsideContext);

    Key(1, 0);
    EXPECT_EQ("PlayMenu", Current()) << "a release does nothing";
    Key(1, 2);
    EXPECT_EQ("MainMenu", Current());
    EXPECT_FALSE(gui.Window("PlayMenuMainWindow").visible);
}

TEST_F(ScreenPlayMenuTest, ANewGameAsksFirstWithTheQuestionCentredAndNoKeepsThePendingAction)
{
    Click(4105);
    const ScreenFakes::CScreenWindow& confirm = gui.Window("ConfirmAction");
    EXPECT_TRUE(confirm.visible);
    EXPECT_TRUE(confirm.active);
    // The window's centre lies on 640, 511: half the size set in SetUp is taken off, which gives
    // 465 and 460.5.
    EXPECT_FLOAT_EQ(640.0f - 175.0f, confirm.x);
    EXPECT_FLOAT_EQ(511.0f - 50.5f, confirm.y);
    const ScreenFakes::CScreenWindow& question = gui.Window("ActionText");
    EXPECT_EQ("Start a new game?", question.text);
    // The left edge comes to 155. The centre 240 is not half the window's width of 350, so
    // resizing the window in SetUp would not explain a change here.
    EXPECT_FLOAT_EQ(240.0f - 85.0f, question.x) << "17 characters of 10 pixels centred on 240";
    EXPECT_FLOAT_EQ(170.0f, question.width) << "as wide as its text, which it would clip otherwise";
    // Centring moves the text sideways and leaves the height given in SetUp.
    EXPECT_FLOAT_EQ(40.0f, question.y);
    EXPECT_EQ(4105, manager.GetPendingAction());

    Click(1081);
    EXPECT_FALSE(confirm.visible);
    EXPECT_EQ(4105, manager.GetPendingAction());
    EXPECT_TRUE(RequestedScenes().empty());
}

TEST_F(ScreenPlayMenuTest, ANewStoryDeletesOnlyTheStorySavesOfTheProfileAndStartsWithCodeFive)
{
    FillSaveFolder();
    Click(4105);
    Click(1080);
    // Six of the thirteen entries go: dovo_1 to dovo_3, cp_1, mskc_1 and Story_game. That
    // dovo_4.sav stays shows that the deletion does not go by the prefix.
    EXPECT_EQ((std::set<std::string>{"Prologue.sav", "demo1.sav", "Prologue_game.sav", "mapsurvival.sav",
                                     "Survival_game.sav", "notes.txt", "dovo_4.sav"}),
              Remaining());
    EXPECT_TRUE(fs::exists(folder + "/Game/Common/Save/Other/dovo_1.sav"));
    EXPECT_EQ(std::vector<std::string>{Scene("dovo_1.scs")}, RequestedScenes());
    EXPECT_EQ(std::vector<int>{5}, codes);
    // The profile continued in dovo_2.scs until now; confirming the new story sets it back to the
    // first scene.
    EXPECT_EQ("dovo_1.scs", manager.GetProfiles().GetCurrent().continueScene);
    EXPECT_FALSE(gui.Window("MainMenu").visible);
    EXPECT_EQ(nullptr, gui.root);
    EXPECT_FALSE(gui.Window("PlayMenuMainWindow").visible);
    EXPECT_EQ("PlayMenu", Current()) << "the scene loader moves on";
}

TEST_F(ScreenPlayMenuTest, EachCampaignDeletesItsOwnFilesAndStoresItsStartCodeBeforeTheRequest)
{
    struct SCase
    {
        int button;
        const char* scene;
        int code;
        std::set<std::string> deleted;
    };
    const SCase cases[] = {
        {4100, "prologue.scs", 1, {"demo1.sav", "Prologue_game.sav"}},
        {4102, "mapsurvival.scs", 3, {"mapsurvival.sav", "Survival_game.sav"}},
    };
    for (const SCase& one : cases)
    {
        // Puts back what the row before deleted, so that the names taken next are the full set
        // again.
        FillSaveFolder();
        const std::set<std::string> before = Remaining();
        // The confirmed game of the row before left the MainMenu sheet hidden, and a Yes under a
        // hidden sheet starts no menu game. Leaving and entering again brings the sheet back.
        manager.GetGameStates().MoveToState("MainMenu");
        manager.GetGameStates().MoveToState("PlayMenu");
        codes.clear();
        Click(one.button);
        Click(1080);
        std::set<std::string> gone;
        for (const std::string& name : before)
            if (Remaining().count(name) == 0)
                gone.insert(name);
        EXPECT_EQ(one.deleted, gone) << one.button;
        // Requests add up over the rows, so the last one is compared, while the codes are cleared
        // for each row.
        EXPECT_EQ(Scene(one.scene), RequestedScenes().back()) << one.button;
        EXPECT_EQ(std::vector<int>{one.code}, codes) << one.button;
    }
}

TEST_F(ScreenPlayMenuTest, TheContinueButtonsLoadTheirScenesWithTheirCodes)
{
    // The story continues in a scene file of the project.
    fs::create_directories(folder + "/Game/Scenes");
    // Continuing the story needs this file to exist. The prologue and survival scenes are
    // requested below without any file of theirs.
    std::ofstream(Scene("dovo_2.scs")) << "<scene/>";
    const std::pair<int, int> buttons[] = {{4101, 9}, {4103, 8}, {4104, 7}};
    // The clicks go straight to the states and pass no window, so prologue.scs is requested
    // although ContinuePrologueButton is disabled for Mira.
    for (const auto& button : buttons)
        Click(button.first);
    EXPECT_EQ((std::vector<std::string>{Scene("prologue.scs"), Scene("mapsurvival.scs"), Scene("dovo_2.scs")}),
              RequestedScenes());
    EXPECT_EQ((std::vector<int>{9, 8, 7}), codes);
}

// Continue in a scene the project's path rules refuse would load nothing:
// the menu names the scene and why, and offers a new story instead.
TEST_F(ScreenPlayMenuTest, ContinuingInASceneThePathRulesRefuseOffersANewStory)
{
    // A folder with a scene's name gives the row that exists but is no regular file.
    fs::create_directories(folder + "/Game/Scenes/folder.scs");
    const std::pair<const char*, const char*> rows[] = {
        {"", "is empty"},
        {"missing.scs", "is no such file"},
        {"folder.scs", "is not a regular file"},
        {"/tmp/dovo_2.scs", "is an absolute path"},
        {"../dovo_2.scs", "leads out of the scene folder"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.first);
        // Adding Mira again gives the current profile this row's scene, which the expected log
        // line names.
        manager.GetProfiles().AddProfile("Mira", row.first, "", false, true);
        // The row before left the window open; hidden first, it can prove that this click opened
        // it.
        gui.Window("ConfirmAction").visible = false;
        gameLog.Clear();
        Click(4104);
        EXPECT_TRUE(RequestedScenes().empty());
        EXPECT_EQ(1, gameLog.Count(std::string("the profile ' Mira ' continues in the scene ' ") + row.first +
                                   " ', which " + row.second + "; a new story is offered"))
            << gameLog.Text();
        EXPECT_TRUE(gui.Window("ConfirmAction").visible);
        // The refused continue leaves the same pending action as the new story button, so the Yes
        // after the loop starts dovo_1.scs with code 5.
        EXPECT_EQ(4105, manager.GetPendingAction());
    }
    Click(1080);
    EXPECT_EQ(std::vector<std::string>{Scene("dovo_1.scs")}, RequestedScenes());
    EXPECT_EQ(std::vector<int>{5}, codes);
}

TEST_F(ScreenPlayMenuTest, AMenuNewGameConfirmedWhileTheMenuSheetIsHiddenDoesNothing)
{
    FillSaveFolder();
    Click(4102);
    // The survival game is pending by now, so the hidden sheet is what makes the Yes do nothing.
    // The file checked at the end is one that this game would have deleted.
    gui.Window("MainMenu").visible = false;
    Click(1080);
    EXPECT_TRUE(RequestedScenes().empty());
    EXPECT_EQ(1u, Remaining().count("mapsurvival.sav"));
}

TEST_F(ScreenPlayMenuTest, AYesThatIsNoMenuGameConfirmsTheSelectedPartyMembersPendingAction)
{
    struct CGoons : Ashgrave::IGoonsStanding
    {
        void SetGoonsAreEnemies(bool hostile) override { answers.push_back(hostile); }
        std::vector<bool> answers;
    } goons;
    // Declared after goons, so it is destroyed before the object it refers to.
    Ashgrave::CHandedFace<Ashgrave::IGoonsStanding> handedGoons{goons};
    // Declared outside the block so that the unit outlives noGui, which is needed during
    // construction alone.
    std::unique_ptr<Ashgrave::CTeammateUnit> made;
    {
        // The member's inventory binds no windows of this GUI, which lacks the inventory's.
        GameFaceFakes::CHandedApis noGui;
        made = std::make_unique<Ashgrave::CTeammateUnit>("Hero", nullptr, "MainCharacterUnit", nullptr);
    }
    Ashgrave::CTeammateUnit& hero = *made;
    Ashgrave::GetPartyList().RebuildFrom(&hero, {});
    hero.Inventory.pending.code = 7;   // the goons' question

    Click(4102);
    // With the sheet hidden, the Yes passes over the pending 4102 and answers the hero's question
    // instead: the goons hear true and the hero's code returns to 0.
    gui.Window("MainMenu").visible = false;
    Click(1080);
    EXPECT_TRUE(RequestedScenes().empty());
    EXPECT_EQ(std::vector<bool>{true}, goons.answers);
    EXPECT_EQ(0, hero.Inventory.pending.code);
    // The list is reached through a global function and holds a pointer to the hero, who dies with
    // this test.
    Ashgrave::GetPartyList().Clear();
}

TEST_F(ScreenPlayMenuTest, WithoutTheConfirmationWindowANewGameAsksNothingAndDeletesNothing)
{
    gui.windows.erase("ConfirmAction");
    FillSaveFolder();
    Click(4105);
    EXPECT_EQ(0, manager.GetPendingAction());
    // The twelve files and the folder Prologue.sav.
    EXPECT_EQ(13u, Remaining().size());
    EXPECT_TRUE(gameLog.Contains("\"ConfirmAction\"")) << gameLog.Text();
}

}
