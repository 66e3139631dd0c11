// The screens around the game's life cycle: death, continue, confirmation,
// credits, end-of-game statistics and leaderboards, against the recording GUI.

#include "tests/game/support/ScreenGuiFakes.h"

#include "game/base/GoonsStanding.h"
#include "game/flow/states/GameState.h"
#include "game/flow/states/screens/GameScreens.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// The game manager and its settings outlive a single test, so the fixture plugs its own GUI and
// logic into them on the way in and resets them on the way out.
class ScreenEndTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        Ashgrave::SModuleInterfaces found;
        found.gui = &gui;
        found.logic = &logic;
        manager.SetInterfaces(found);
        gui.Add({"MainMenu", "ContinueGame", "GameEndStatistics", "Leaderboard", "PlayerDefaultHUD",
                 "ConfirmAction"});
        Ashgrave::PlugGameScreens(manager.GetGameStates());
        // The hardcore setting is changed by one of the tests; the value found here goes back in
        // TearDown so that later tests start from it.
        savedHardcore = manager.GetSettings().GetHardcore();
    }

    void TearDown() override
    {
        // The setting is put back before the manager is reset and before the base fixture takes
        // down what it set up.
        manager.GetSettings().SetHardcore(savedHardcore);
        GameShellFakes::ResetGameManager();
        CScreenTest::TearDown();
    }

    /// Loads the scene actor with a game mode of that type; the flow stays where it is.
    void LoadScene(const char* archive, int modeType)
    {
        // The mode type has to be in place before OnSceneLoaded runs, so that the loaded scene
        // already reports it.
        scene.modeType = modeType;
        logic.scene = &scene;
        manager.SetSceneStartMode(-1);
        manager.OnSceneLoaded(false, archive);
        // Start codes noted while loading are dropped, so a test sees just the codes its own steps
        // cause.
        notifiable.codes.clear();
    }

    void MoveTo(const char* state) { manager.GetGameStates().MoveToState(state); }
    void Click(int widget) { manager.GetGameStates().OnGUIEvent(44, widget); }
    // The event takes the key's state first and its code third. The tests use state 0 for a
    // release, 1 for a held key and 2 for a press.
    void Key(int code, int state) { manager.GetGameStates().OnKeyEvent(Ashgrave::SKeyEvent{state, 0, code, 0}); }
    bool Check() { return manager.GetGameStates().GetCurrentGameState()->Check(); }

    // Declared ahead of the two fakes because both take a reference to it when they are
    // constructed, and members are constructed in order of declaration.
    std::vector<std::string> shellCalls;
    GameShellFakes::FakeLogic logic{shellCalls};
    GameShellFakes::FakeSceneActor scene{shellCalls};
    std::string savedHardcore;
};

TEST_F(ScreenEndTest, TheDeathPictureIsOpaqueFiveSecondsAfterEnteringAndEscapeGoesBackToTheGame)
{
    LoadScene("episode1_1.scs", 8);
    MoveTo("PlayerDead");
    EXPECT_FALSE(Check());
    // Two steps of 2500 ms add up to the five seconds: at 2500 ms Check is still false, at 5000 ms
    // it is true.
    manager.GetGameStates().UpdateStates(2500);
    EXPECT_FALSE(Check());
    manager.GetGameStates().UpdateStates(2500);
    EXPECT_TRUE(Check());

    Key(1, 0);
    Key(1, 1);
    EXPECT_EQ("PlayerDead", Current()) << "only a pressed Escape counts";
    Key(1, 2);
    EXPECT_EQ("GameRuntime", Current());
    EXPECT_TRUE(RequestedScenes().empty());
}

TEST_F(ScreenEndTest, ASurvivalDeathReloadsTheSceneWithStartCodeFour)
{
    LoadScene("C:/Game/Scenes/MapSurvival.scs", 9);
    MoveTo("PlayerDead");
    // The cursor is turned on by hand, so finding it off afterwards shows that the reload itself
    // hid it.
    gui.cursor = true;
    Key(1, 2);
    // The request is built from the archive's last part in lower case:
    // "C:/Game/Scenes/MapSurvival.scs" becomes "mapsurvival.scs" under the test folder's scenes.
    EXPECT_EQ(std::vector<std::string>{folder + "/Game/Scenes/mapsurvival.scs"}, RequestedScenes());
    EXPECT_EQ(std::vector<int>{4}, notifiable.codes);
    EXPECT_EQ("PlayerDead", Current()) << "the scene loader moves on";
    EXPECT_FALSE(gui.cursor);
    EXPECT_EQ(nullptr, gui.root);
}

TEST_F(ScreenEndTest, AHardcoreStoryDeathLosesTheStoryEvenWithoutSaves)
{
    LoadScene("dovo_2.scs", 0);
    manager.GetProfiles().AddProfile("Mira", "dovo_3.scs", "Gate", false, true);
    manager.GetProfiles().SetCurrentProfile("Mira");
    const std::string saves = folder + "/Game/Common/Save/Mira";
    // The profile's save folder exists but holds nothing, so the loss of the story cannot depend
    // on finding a save in it.
    std::filesystem::create_directories(saves);

    manager.GetSettings().SetHardcore("Off");
    MoveTo("PlayerDead");
    // The story is lost on the way from the death screen back to the game, so both halves of the
    // test make this same move and differ in the setting alone.
    MoveTo("GameRuntime");
    EXPECT_TRUE(RequestedScenes().empty()) << "not hardcore: the game goes on";
    EXPECT_EQ("dovo_3.scs", manager.GetProfiles().GetCurrent().continueScene);

    manager.GetSettings().SetHardcore("On");
    MoveTo("PlayerDead");
    MoveTo("GameRuntime");
    // The profile stood at "dovo_3.scs" by "Gate"; a hardcore death sends it back to the story's
    // first scene with no location, and the scene requested is the menu's, with start code 0.
    EXPECT_EQ("dovo_1.scs", manager.GetProfiles().GetCurrent().continueScene);
    EXPECT_EQ("", manager.GetProfiles().GetCurrent().continueLocation);
    EXPECT_EQ(std::vector<std::string>{folder + "/Game/Scenes/intro2.scs"}, RequestedScenes());
    EXPECT_EQ(std::vector<int>{0}, notifiable.codes);
}

TEST_F(ScreenEndTest, TheContinueScreenPausesOnItsSheetAndItsButtonResumesTheGame)
{
    MoveTo("LoadSave");
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_TRUE(gui.cursor);
    EXPECT_EQ(&gui.Window("ContinueGame"), gui.root);
    EXPECT_TRUE(gui.Window("ContinueGame").visible);
    // Widget 17 is not the resume button, so the screen stays; 18 is, and it also ends the pause
    // and takes the sheet away.
    Click(17);
    EXPECT_EQ("LoadSave", Current());
    Click(18);
    EXPECT_EQ("GameRuntime", Current());
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_FALSE(gui.Window("ContinueGame").visible);
    EXPECT_EQ(nullptr, gui.root);
}

TEST_F(ScreenEndTest, TheStatisticsLeadToTheLeaderboardsWhichLoadTheMenuSceneOnTheWayToTheMenu)
{
    MoveTo("GameEndStatistics");
    EXPECT_EQ(&gui.Window("GameEndStatistics"), gui.root);
    Key(1, 0);
    EXPECT_EQ("GameEndStatistics", Current()) << "a release does nothing";
    Key(1, 2);
    EXPECT_EQ("Leaderboards", Current());
    EXPECT_FALSE(gui.Window("GameEndStatistics").visible);
    EXPECT_EQ(&gui.Window("Leaderboard"), gui.root);
    // A start mode of 3 is stored beforehand, so the 0 noted below can only come from the request
    // for the menu scene.
    manager.SetSceneStartMode(3);
    Click(30);
    EXPECT_EQ("InGameMenu", Current());
    EXPECT_EQ(std::vector<std::string>{folder + "/Game/Scenes/intro2.scs"}, RequestedScenes());
    EXPECT_EQ(std::vector<int>{0}, notifiable.codes);
    EXPECT_FALSE(gui.Window("Leaderboard").visible);

    // From the in-game menu the leaderboards go back to the game and load nothing.
    MoveTo("Leaderboards");
    // A held Escape is enough to leave the leaderboards, whereas the death screen waits for state
    // 2.
    Key(1, 1);
    EXPECT_EQ("GameRuntime", Current());
    // The one request is still the one from the first visit, so this second way out asked for no
    // scene.
    EXPECT_EQ(1u, RequestedScenes().size());
    MoveTo("GameEndStatistics");
    Click(30);
    EXPECT_EQ("Leaderboards", Current());
}

TEST_F(ScreenEndTest, TheInGameConfirmationShowsTheSharedWindowModalOnTheHud)
{
    MoveTo("YesNoState");
    const ScreenFakes::CScreenWindow& confirm = gui.Window("ConfirmAction");
    EXPECT_EQ(&gui.Window("PlayerDefaultHUD"), gui.root);
    ASSERT_EQ(1u, gui.Window("PlayerDefaultHUD").children.size());
    EXPECT_EQ(&confirm, gui.Window("PlayerDefaultHUD").children[0]);
    EXPECT_TRUE(confirm.visible);
    EXPECT_TRUE(confirm.active);
    EXPECT_TRUE(confirm.modal);
    EXPECT_TRUE(manager.IsPaused());
    // The party list holds nobody here, so the click finds no pending action and must neither fail
    // nor move the flow.
    Click(1080);
    EXPECT_EQ("YesNoState", Current()) << "no party member: nothing to confirm";
    MoveTo("GameRuntime");
    EXPECT_FALSE(confirm.visible);
    EXPECT_FALSE(confirm.modal);
    EXPECT_EQ(nullptr, gui.root);
}

TEST_F(ScreenEndTest, YesAndNoAnswerTheSelectedMembersPendingActionWhichMovesTheFlowOn)
{
    // The goons' question: its answer decides their standing and returns to the game.
    struct CGoons : Ashgrave::IGoonsStanding
    {
        void SetGoonsAreEnemies(bool theHostile) override { hostile = theHostile ? "hostile" : "friendly"; }
        // The starting text differs from both answers, so a click that never reached the goons
        // would show up.
        std::string hostile = "unasked";
    } goons;
    // Declared after goons and therefore destroyed before it, so the handed reference does not
    // outlive the object it names.
    Ashgrave::CHandedFace<Ashgrave::IGoonsStanding> handedGoons{goons};
    Ashgrave::CTeammateUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    Ashgrave::GetPartyList().RebuildFrom(&hero, {});
    const std::pair<int, const char*> answers[] = {{1081, "friendly"}, {1080, "hostile"}};
    for (const auto& answer : answers)
    {
        MoveTo("YesNoState");
        // An answer sets the pending code back to 0, so each pass has to set one again before it
        // clicks.
        hero.Inventory.pending.code = 7;
        // The same widget with event 45 instead of 44 must leave the question open: the event type
        // counts as well as the widget.
        manager.GetGameStates().OnGUIEvent(45, answer.first);
        EXPECT_EQ("YesNoState", Current()) << "only a click answers";
        Click(answer.first);
        EXPECT_EQ(answer.second, goons.hostile) << answer.first;
        EXPECT_EQ("GameRuntime", Current()) << answer.first;
        EXPECT_EQ(0, hero.Inventory.pending.code) << answer.first;
    }
    // The party list is shared by the whole game and was built from a local unit, so it is emptied
    // before that unit goes out of scope.
    Ashgrave::GetPartyList().Clear();
}

TEST_F(ScreenEndTest, ScreensGoOnWithoutTheirWindowsLeaveAnotherRootSheetAndSayWhichAreMissingOnce)
{
    // The windows go after the screens were plugged in, so the screens are all there and find
    // their windows missing when they are entered.
    gui.windows.clear();
    // A scene's own sheet (its buttons) stays the root while the screens lack theirs.
    gui.Add({"SceneButtons"});
    gui.SetRootSheet(&gui.Window("SceneButtons"));
    // "YesNoState" comes twice in this walk, which is what makes the single report of
    // "ConfirmAction" below a test that it is not repeated.
    for (const char* state : {"LoadSave", "YesNoState", "GameEndStatistics", "Leaderboards", "Credits", "PlayerDead",
                              "YesNoState", "GameRuntime"})
        MoveTo(state);
    EXPECT_EQ("GameRuntime", Current());
    EXPECT_EQ(&gui.Window("SceneButtons"), gui.root);
    EXPECT_EQ(1, gameLog.Count("\"ConfirmAction\"")) << gameLog.Text();
    EXPECT_EQ(1, gameLog.Count("\"ContinueGame\"")) << gameLog.Text();
}

}
