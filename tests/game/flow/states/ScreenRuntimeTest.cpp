// The running game's screen ("GameRuntime") and the pause menu over it
// ("InGameMenu"). Entering the running game resumes it and puts the HUD's
// sheet up (its root unless the console switched the game's GUI off), each
// frame updates the scene and keeps the cursor at the render area's centre,
// keys steer the player but Return, which closes the quest reward window
// (the next waiting reward then shows), and leaving takes the HUD down. The
// menu opens over the paused game, resumes it, opens the options or loads
// the menu scene (the doctrines window's rows made anew for the next game),
// and keeps its resume button locked in a hardcore game the player's record
// counts. The scene's pickup hints, drawn above the GUI, are hidden under
// the menu and every window over the game and show again back in the game
// only; a game without them opens its windows without a word of them.

#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/SceneGraphicsFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/game/support/UnitPartsFakes.h"

#include "game/base/GameScene.h"
#include "game/base/GameStateScene.h"
#include "game/flow/GameManager.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/flow/states/screens/GameScreens.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/quests/QuestRewardQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// A loaded scene with a player that writes down what reaches it.
class RecordingScene : public Ashgrave::IGameStateScene
{
public:
    explicit RecordingScene(std::vector<std::string>& theJournal) : journal(theJournal) {}

    bool HasPlayer() const override { return true; }
    void PlayerMouseEvent(const Ashgrave::SMouseEvent&) override { journal.push_back("Mouse"); }
    void PlayerKeyEvent(const Ashgrave::SKeyEvent& event) override
    {
        journal.push_back("Key " + std::to_string(event.code));
    }
    int GetWeaponSlot() const override { return 1; }
    void SetWeaponSlot(int) override {}
    void Update(int elapsed) override { journal.push_back("Update " + std::to_string(elapsed)); }
    void PausedUpdate(int elapsed) override { journal.push_back("Paused " + std::to_string(elapsed)); }
    bool ShowsGameGUI() const override { return showsGUI; }
    void ClearPauseToggle() override { journal.push_back("Pause toggle cleared"); }

    bool showsGUI = false;

private:
    std::vector<std::string>& journal;
};

/// A scene's game side with a game mode of a number.
class CModeScene : public Ashgrave::IGameScene
{
public:
    explicit CModeScene(int theMode) : mode(theMode) {}
    bool HasGameMode() override { return true; }
    int GetGameModeType() override { return mode; }
    std::string GetGameModeName() override { return "Mode"; }
    bool GetGameModeSkipsHardcoreSave() override { return false; }
    void Populate() override {}
    void Release() override {}
    bool IsReleased() const override { return false; }
    void SaveSceneState(bool) override {}
    void ApplyTimeOfDay() override {}
    void SetCameraDistances(float, float, float) override {}

    int mode;
};

class ScreenRuntimeTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        Ashgrave::SModuleInterfaces found;
        found.gui = &gui;
        found.graphics = &graphics;
        manager.SetInterfaces(found);
        gui.Add({"StoryText", "PlayerDefaultHUD", "InGameMenu", "InGameResume", "QuestRewardWindow"});
        Ashgrave::CGameStates& states = manager.GetGameStates();
        Ashgrave::PlugGameScreens(states);
        auto made = std::make_unique<RecordingScene>(journal);
        scene = made.get();
        states.SetScene(std::move(made));
    }

    void Key(int code) { manager.GetGameStates().OnKeyEvent(Ashgrave::SKeyEvent{1, 0, code, 0}); }
    void Click(int widget) { manager.GetGameStates().OnGUIEvent(44, widget); }
    bool Shown(const char* window) { return gui.Window(window).visible; }
    bool Overlaid(const std::string& call) const
    {
        return std::find(overlays.begin(), overlays.end(), call) != overlays.end();
    }

    std::vector<std::string> journal;
    RecordingScene* scene = nullptr;
    SceneGraphicsFakes::CCalls overlays;
    SceneGraphicsFakes::CRecordedGraphics graphics{overlays};
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame rpg{world};
};

TEST_F(ScreenRuntimeTest, TheRunningGameResumesUpdatesTheSceneAndPassesEveryKeyButReturnToThePlayer)
{
    Ashgrave::CGameStates& states = manager.GetGameStates();
    manager.PauseGame(true);
    gui.SetRootSheet(&gui.Window("StoryText"));
    states.MoveToState("GameRuntime");
    EXPECT_EQ("GameRuntime", Current());
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_EQ(nullptr, gui.root) << "the console switched the game's GUI off: the story's sheet goes, none comes";
    EXPECT_TRUE(Shown("PlayerDefaultHUD"));

    journal.clear();
    states.UpdateStates(40);
    Key(17); // W
    Key(28); // Return: the reward window's, never the player's
    Key(42); // Shift
    EXPECT_EQ((std::vector<std::string>{"Update 40", "Key 17", "Key 42"}), journal);
    ASSERT_EQ(1u, gui.mouse.size());
    EXPECT_FLOAT_EQ(640.5f, gui.mouse[0].first) << "the cursor stays at the centre, where the camera steers from";
    EXPECT_FLOAT_EQ(511.5f, gui.mouse[0].second);
}

TEST_F(ScreenRuntimeTest, EnteringPutsTheHudUpAsRootTellsTheGameAndLeavingTakesItDown)
{
    scene->showsGUI = true;
    Ashgrave::CGameStates& states = manager.GetGameStates();
    states.MoveToState("GameRuntime");
    EXPECT_EQ(&gui.Window("PlayerDefaultHUD"), gui.root);
    EXPECT_TRUE(Shown("PlayerDefaultHUD"));
    EXPECT_EQ((std::vector<std::string>{"Pause toggle cleared"}), journal);
    EXPECT_EQ(1, std::count(world.calls.begin(), world.calls.end(), "quests 82")) << "the game hears it resumed";
    EXPECT_FALSE(Overlaid("Hide Dedaro/Fade")) << "without a game mode the fade stays";

    states.MoveToState("InGameMenu");
    EXPECT_FALSE(Shown("PlayerDefaultHUD"));
    EXPECT_NE(&gui.Window("PlayerDefaultHUD"), gui.root);
}

TEST_F(ScreenRuntimeTest, TheFadeGoesAsTheGameRunsButInTheFirstEpisode)
{
    for (int mode : {0, 8})
    {
        SCOPED_TRACE(mode);
        CModeScene game(mode);
        GameFaceFakes::CHandedScene current;
        current.gameScene = &game;
        overlays.clear();
        manager.GetGameStates().MoveToState("GameRuntime");
        EXPECT_EQ(mode != 8, Overlaid("Hide Dedaro/Fade"));
        manager.GetGameStates().MoveToState("InGameMenu");
    }
}

TEST_F(ScreenRuntimeTest, ReturnAndTheRewardButtonCloseTheRewardWindowAndResumeOnlyWhenThereIsOne)
{
    struct SRow
    {
        const char* what;
        bool window;
        bool byKey;
    };
    const SRow rows[] = {{"Return", true, true}, {"the button", true, false}, {"Return, no window", false, true}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        if (!row.window)
            gui.windows.erase("QuestRewardWindow");
        manager.GetGameStates().MoveToState("GameRuntime");
        if (row.window)
            gui.Window("QuestRewardWindow").Show();
        gui.MouseCursorShow();
        manager.PauseGame(true);
        if (row.byKey)
            Key(28);
        else
            Click(1021);
        EXPECT_EQ(row.window, !manager.IsPaused());
        EXPECT_EQ(row.window, !gui.cursor);
        if (row.window)
        {
            EXPECT_FALSE(Shown("QuestRewardWindow"));
        }
    }
}

TEST_F(ScreenRuntimeTest, ClosingTheRewardWindowShowsTheNextWaitingRewardUntilNoneWaits)
{
    gui.Add({"QuestRewardMultilineEdit", "QuestRewTitle"});
    Ashgrave::CQuestManager* quests = Ashgrave::QuestManager();
    ASSERT_NE(nullptr, quests);
    Ashgrave::CQuestRewardQueue& waiting = manager.GetQuestRewards();
    manager.GetGameStates().MoveToState("GameRuntime");

    quests->QueueQuestReward({"The old house", "Medical Kit"});
    quests->QueueQuestReward({"The well", "40 serum"});
    EXPECT_TRUE(Shown("QuestRewardWindow"));
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_EQ("The old house", gui.Window("QuestRewTitle").text);
    EXPECT_EQ(1u, waiting.GetCount());

    Key(28);
    EXPECT_TRUE(Shown("QuestRewardWindow")) << "the second reward follows the first";
    EXPECT_TRUE(manager.IsPaused()) << "and pauses the game again";
    EXPECT_TRUE(gui.cursor);
    EXPECT_EQ("40 serum", gui.Window("QuestRewardMultilineEdit").text);
    EXPECT_EQ(0u, waiting.GetCount());

    Click(1021);
    EXPECT_FALSE(Shown("QuestRewardWindow")) << "none waits: the window stays closed";
    EXPECT_FALSE(manager.IsPaused());
    EXPECT_FALSE(gui.cursor);

    // A reward waiting while no window shows comes with the next Return.
    waiting.Add({"The mill", "A rifle"});
    Key(28);
    EXPECT_TRUE(Shown("QuestRewardWindow"));
    EXPECT_EQ("The mill", gui.Window("QuestRewTitle").text);
    EXPECT_TRUE(manager.IsPaused());
}

TEST_F(ScreenRuntimeTest, TheMenuOpensOverThePausedGameAndResumesItOrOpensTheOptions)
{
    Ashgrave::CGameStates& states = manager.GetGameStates();
    for (int button : {5, 23})
    {
        SCOPED_TRACE(button);
        states.MoveToState("GameRuntime");
        gui.MouseCursorHide();
        states.MoveToState("InGameMenu");
        EXPECT_TRUE(manager.IsPaused());
        EXPECT_TRUE(gui.cursor);
        EXPECT_EQ(&gui.Window("InGameMenu"), gui.root);
        EXPECT_TRUE(Shown("InGameMenu"));
        EXPECT_FALSE(gui.Window("InGameResume").IsDisabled(false));

        Click(button);
        EXPECT_EQ(button == 5 ? "GameRuntime" : "Options", Current());
        EXPECT_FALSE(Shown("InGameMenu"));
        if (button == 5)
        {
            EXPECT_FALSE(manager.IsPaused());
            EXPECT_FALSE(gui.cursor);
        }
    }
}

TEST_F(ScreenRuntimeTest, EveryScreenOverTheGameHidesThePickupHintsWhichShowAgainOnlyBackInTheGame)
{
    struct SRow
    {
        const char* opened;   ///< the screen opened over the running game
        int button;           ///< the menu's button clicked there; 0: the flow moves on to `after`
        const char* after;    ///< the state that follows, once the loader has moved on
        bool shownAgain;
    };
    const SRow rows[] = {
        // The menu: resume; the options over it; the way back to the title,
        // whose scene makes hints of its own.
        {"InGameMenu", 5, "GameRuntime", true},
        {"InGameMenu", 23, "Options", false},
        {"InGameMenu", 6, "MainMenu", false},
        // The windows a key or the HUD opens, closed back to the game, and a
        // tab from one window to the next.
        {"Inventory", 0, "GameRuntime", true},
        {"Inventory", 0, "Quests", false},
        {"CharacterInfo", 0, "GameRuntime", true},
        {"Doctrines", 0, "GameRuntime", true},
        {"Quests", 0, "Journal", false},
        {"Journal", 0, "GameRuntime", true},
        {"WorldMap", 0, "GameRuntime", true},
        {"Achievements", 0, "GameRuntime", true},
        {"InGameMenuPanel", 0, "GameRuntime", true},
        {"Console", 0, "GameRuntime", true},
        {"SubwayEntrance", 0, "GameRuntime", true},
        // A talk, and the trade it leads to.
        {"Dialog", 0, "ExchangeSell", false},
        {"ExchangeSell", 0, "GameRuntime", true},
    };
    Ashgrave::CGameStates& states = manager.GetGameStates();
    graphics.OverlayAdd("PickupItemUI");   // as the scene's hints make it
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.opened) + " then " + row.after);
        states.MoveToState("GameRuntime");
        overlays.clear();
        states.MoveToState(row.opened);
        EXPECT_EQ(row.opened, Current());
        EXPECT_TRUE(Overlaid("Hide PickupItemUI"));
        EXPECT_FALSE(Overlaid("Show PickupItemUI"));
        overlays.clear();
        if (row.button != 0)
            Click(row.button);
        if (Current() != row.after)
            states.MoveToState(row.after);
        EXPECT_EQ(row.after, Current());
        EXPECT_EQ(row.shownAgain, Overlaid("Show PickupItemUI"));
    }
}

TEST_F(ScreenRuntimeTest, AGameWithoutPickupHintsRunsAndOpensItsWindowsWithoutALine)
{
    Ashgrave::CGameStates& states = manager.GetGameStates();
    for (const char* state : {"GameRuntime", "Inventory", "GameRuntime", "InGameMenu", "GameRuntime"})
        states.MoveToState(state);
    EXPECT_EQ(std::string::npos, gameLog.Text().find("PickupItemUI")) << gameLog.Text();
}

TEST_F(ScreenRuntimeTest, BackToTheMainMenuLoadsTheMenuSceneWhichLeadsToTheMainMenu)
{
    Ashgrave::CGameStates& states = manager.GetGameStates();
    states.MoveToState("InGameMenu");
    manager.SetSceneStartMode(3);
    // The doctrines window's rows of the game left, and a doctrine the settings gained since.
    Ashgrave::CCharacterGUI& sheet = manager.GetCharacterGUI();
    sheet.levelUpDoctrines.emplace_back();
    sheet.levelUpDoctrines.back().entryName = "Gone";
    rpg.templates.GetGameSettings().GetOrCreateDoctrine("Rally")->SetPropertyValue("Use_at_levelup", "1");
    Click(6);
    ASSERT_EQ(1u, sheet.levelUpDoctrines.size()) << "the next game's rows are made anew";
    EXPECT_EQ("Rally", sheet.levelUpDoctrines[0].entryName);
    ASSERT_EQ(1u, RequestedScenes().size());
    EXPECT_EQ(folder + "/Game/Scenes/intro2.scs", RequestedScenes().front());
    EXPECT_EQ(std::vector<int>{0}, notifiable.codes);
    EXPECT_FALSE(Shown("InGameMenu"));
    EXPECT_FALSE(gui.cursor);
    EXPECT_TRUE(Overlaid("Hide Dedaro/LowHealth"));
    EXPECT_EQ("InGameMenu", Current()) << "the scene loader moves on once the scene is in";
}

TEST_F(ScreenRuntimeTest, InHardcorePlayTheMenuCannotResumeOnceThePlayersRecordCountsAHardcoreGame)
{
    struct SRow
    {
        int counter;
        const char* hardcore;
        bool resumable;
    };
    const SRow rows[] = {{1, "On", false}, {3, "On", false}, {0, "On", true}, {2, "Off", true}};
    UnitPartsFakes::CScene units;
    Ashgrave::CBaseUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    units.player = &hero;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.counter) + " " + row.hardcore);
        hero.GetRpgRecord().hardcoreCounter = row.counter;
        manager.GetSettings().SetHardcore(row.hardcore);
        manager.GetGameStates().MoveToState("InGameMenu");
        EXPECT_EQ(row.resumable, !gui.Window("InGameResume").IsDisabled(false));
        manager.GetGameStates().MoveToState("GameRuntime");
    }
    manager.GetSettings().SetHardcore("Off");
}

}
