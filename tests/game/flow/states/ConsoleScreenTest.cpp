// The developer console over the running game: it pauses, shows its sheet
// as the GUI's root with the cursor and an active, empty input line, moves
// the HUD's shared windows under its layer "Console" (behind its frame) and
// keeps the scene running;
// Return and the run button run the typed line on the current scene actor;
// the arrow keys and the wheel step through the typed lines at their pace;
// the list repeats each line run above what it answers; the frame's close
// button goes back to the running game.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/flow/states/WindowScreenFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/base/console/GameConsole.h"
#include "game/base/console/SceneConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class ConsoleScreenTest : public WindowFakes::CWindowScreenTest
{
protected:
    static constexpr int kPressed = 2;
    static constexpr int kReleased = 0;

    void SetUp() override
    {
        CWindowScreenTest::SetUp();
        for (const char* name : {"ConsoleWindow", "Console", "ConsoleEdit"})
            gui.windows[name] = std::make_unique<ScreenFakes::CScreenWindow>(name, gui.calls);
        Ashgrave::GetGameConsole().SetInputWindow(&Edit());
        current.scene = &scene;
    }

    ScreenFakes::CScreenWindow& Edit() { return Window("ConsoleEdit"); }
    /// Types the text and presses Return.
    void Run(const std::string& text)
    {
        Edit().text = text;
        Key(28, kPressed);
    }
    void Wheel(float turn, unsigned int time, int type = 7)
    {
        Ashgrave::SMouseEvent event;
        event.type = type;
        event.values[2] = turn;
        event.time = time;
        States().OnMouseEvent(event);
    }

    Ashgrave::CActorScene scene{"Scene", nullptr, "Scene", nullptr};
    GameFaceFakes::CHandedScene current;
};

TEST_F(ConsoleScreenTest, TheConsoleOpensOverThePausedGameAndClosesAgain)
{
    Edit().text = "left over";
    gui.MouseCursorHide();
    ASSERT_FALSE(manager.IsPaused());

    States().MoveToState("Console");
    EXPECT_EQ("Console", Current());
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_TRUE(gui.cursor);
    EXPECT_EQ(&Window("ConsoleWindow"), gui.root);
    EXPECT_TRUE(Window("ConsoleWindow").visible);
    EXPECT_TRUE(Edit().active);
    EXPECT_EQ("", Edit().text);
    EXPECT_TRUE(Under("HelpInfo", "Console"));

    journal.clear();
    States().UpdateStates(40);
    EXPECT_EQ(1, Count("Scene 40"));

    States().MoveToState("GameRuntime");
    EXPECT_FALSE(Window("ConsoleWindow").visible);
    EXPECT_NE(&Window("ConsoleWindow"), gui.root);
}

TEST_F(ConsoleScreenTest, ReturnAndTheRunButtonRunTheTypedLineOnTheSceneActor)
{
    States().MoveToState("Console");

    Run("MR off");
    EXPECT_FALSE(scene.GetPlayerHitsResisted());
    EXPECT_EQ("", Edit().text);
    EXPECT_TRUE(Edit().active);
    // The release finds the line empty and runs nothing.
    Key(28, kReleased);
    // Nor does a release, or a repeat, that comes after the player typed on:
    // the game takes its keys a frame after the GUI.
    Edit().text = "m";
    Key(28, kReleased);
    Key(28, 1);
    EXPECT_EQ("m", Edit().text);
    EXPECT_FALSE(scene.GetPlayerHitsResisted());

    Edit().text = "mr";
    Click(12);
    EXPECT_EQ("mr", Edit().text);
    Click(13);
    EXPECT_TRUE(scene.GetPlayerHitsResisted());
    EXPECT_EQ("", Edit().text);

    // Return with an empty line remembers nothing: one step back finds the last line typed.
    Run("");
    Key(200, kPressed, 1000);
    EXPECT_EQ("mr", Edit().text);
}

TEST_F(ConsoleScreenTest, ArrowsAndTheWheelStepThroughTheTypedLinesAtTheirOwnPace)
{
    States().MoveToState("Console");
    Run("time 1000");
    Run("time 1100");

    struct SStep
    {
        const char* what;
        int key;          // 0: the wheel
        float wheel;
        unsigned int time;
        const char* shown;
    };
    const SStep steps[] = {
        {"Up steps back", 200, 0, 1000, "time 1100"},
        {"Up again within half a second does not", 200, 0, 1300, "time 1100"},
        {"Up after half a second does", 200, 0, 1501, "time 1000"},
        {"Down has a stamp of its own", 208, 0, 1600, "time 1100"},
        {"Down again within half a second does not", 208, 0, 1700, "time 1100"},
        {"the wheel turned down steps back", 0, -1.0f, 2000, "time 1000"},
        {"the wheel again within 100 ms does not", 0, -1.0f, 2050, "time 1000"},
        {"the wheel turned up after 100 ms steps forward", 0, 1.0f, 2101, "time 1100"},
        {"a move without a turn steps nowhere", 0, 0.0f, 3000, "time 1100"},
    };
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(step.what);
        if (step.key != 0)
            Key(step.key, kPressed, step.time);
        else
            Wheel(step.wheel, step.time);
        EXPECT_EQ(step.shown, Edit().text);
    }
    // Only movement events carry the wheel.
    Wheel(-1.0f, 5000, 1);
    EXPECT_EQ("time 1100", Edit().text);
    EXPECT_EQ(1100, scene.GetDayNightCycle().GetCurrentTime());
}

TEST_F(ConsoleScreenTest, TheListRepeatsEachLineAboveItsAnswerAndTheCloseButtonLeaves)
{
    // The game's one console keeps its list past this test: it is handed back.
    GameFakes::CFakeListbox list;
    Ashgrave::CGameConsole& console = Ashgrave::GetGameConsole();
    console.SetListWindow(&list);
    struct SHandBack
    {
        ~SHandBack() { Ashgrave::GetGameConsole().SetListWindow(nullptr); }
    } handBack;

    States().MoveToState("Console");
    Run("dedaros");
    Run("Fly");
    Run("");
    std::vector<std::string> shown;
    for (const auto& item : list.items)
        shown.push_back(item->text);
    EXPECT_EQ((std::vector<std::string>{"> dedaros", "Number of dedaros in scene: 0", "> Fly",
                                         "Unknown command \"Fly\": \"help\" lists the commands"}),
              shown);

    Run("help");
    ASSERT_GE(list.items.size(), 6u);
    EXPECT_EQ("> help", list.items[4]->text);
    EXPECT_EQ(Ashgrave::kConsoleHelpTitle, list.items[5]->text);

    // The frame's close button (the GUI's event 57), whatever window the GUI names.
    States().OnGUIEvent(57, 0);
    EXPECT_EQ("GameRuntime", Current());
    EXPECT_FALSE(Window("ConsoleWindow").visible);
}

TEST_F(ConsoleScreenTest, TheInputIsActivatedAfterTheSharedWindowsMoveUnderTheLayer)
{
    // A shared window the player clicked on another sheet is still active
    // there; moved under the layer after the input's activation, it would
    // take the typing. The input is activated last.
    class CActivatedWindow : public ScreenFakes::CScreenWindow
    {
    public:
        using ScreenFakes::CScreenWindow::CScreenWindow;
        void Activate() override
        {
            ScreenFakes::CScreenWindow::Activate();
            calls.push_back("Activate " + name);
        }
    };
    gui.windows["ConsoleEdit"] = std::make_unique<CActivatedWindow>("ConsoleEdit", gui.calls);
    Ashgrave::GetGameConsole().SetInputWindow(gui.windows["ConsoleEdit"].get());
    States().MoveToState("Console");
    const auto last = [&](const std::string& call) {
        return std::find(gui.calls.rbegin(), gui.calls.rend(), call) - gui.calls.rbegin();
    };
    ASSERT_LT(last("Activate ConsoleEdit"), static_cast<long>(gui.calls.size()));
    ASSERT_LT(last("Adopt Console"), static_cast<long>(gui.calls.size()));
    EXPECT_LT(last("Activate ConsoleEdit"), last("Adopt Console"));
}

}
