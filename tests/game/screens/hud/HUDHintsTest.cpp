// The HUD's hint list and hint window over recorded windows: the selection
// and the paging buttons, the display timer and the hint effect, closing and
// reopening, moving the window onto other sheets, and the help panel; and
// the hint effect in the current scene.

#include "game/screens/hud/HUDHints.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/units/BaseUnit.h"

#include "tests/game/support/EffectTestFakes.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// Effects that note each type they were asked to start.
class CRecordingEffects : public Ashgrave::IHUDPlayerEffects
{
public:
    // Each call appends its type, duplicates included, so comparing the whole vector catches an
    // effect started twice as well as one not started.
    void SpawnEffectAtPlayer(int effectType) override { types.push_back(effectType); }
    std::vector<int> types;
};

// Each test gets its own recorded GUI, effect recorder and hint list. Tests act through the hint
// calls and then read the window records, so no real GUI is drawn.
class HUDHintsTest : public ::testing::Test
{
protected:
    // The hint window and the reopen button start hidden, so a test that later finds one visible
    // knows that the hint code showed it.
    void SetUp() override
    {
        Ashgrave::SHUDHintWindows windows;
        windows.hudSheet = gui.Make("DefaultWindow", "PlayerDefaultHUD");
        windows.window = gui.Make("TaharezLook/FrameWindow", "HintWindow");
        windows.title = gui.Make("TaharezLook/StaticText", "HintTitle");
        windows.messages = gui.Make("TaharezLook/StaticText", "HintMessages");
        windows.next = gui.Make("TaharezLook/Button", "HintNext");
        windows.previous = gui.Make("TaharezLook/Button", "HintPrev");
        windows.close = gui.Make("TaharezLook/Button", "HintClose");
        windows.open = gui.Make("TaharezLook/Button", "HintOpen");
        // This sheet is not handed to the hints. It exists so that a test can move the hint window
        // onto a sheet other than the HUD's.
        gui.Make("DefaultWindow", "Inventory");
        W("HintWindow").visible = false;
        W("HintOpen").visible = false;
        hints.SetWindows(windows);
    }

    // The record comes back by reference, so a test can force a window's state through it as well
    // as read what the hints did.
    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }

    // The text is derived from the title: "A" carries "A text", which lets a test tell which hint
    // filled the window. By default a hint has no display time and leaves the window closed.
    void Add(const std::string& title, float displayTime = 0.0f, bool open = false)
    {
        hints.AddHint(Ashgrave::SHUDNewHint{title, title + " text", displayTime, open});
    }

    /// Runs the HUD's frames of 100 ms for that many milliseconds.
    void Run(int milliseconds)
    {
        // The frames are whole steps of 100, so 2000 makes 20 calls, and a value that is no
        // multiple rounds up: 250 would make 3.
        for (int done = 0; done < milliseconds; done += 100)
            hints.UpdateHintTimer(100);
    }

    MenuFakes::CMenuGUI gui;
    CRecordingEffects effects;
    // This stays below the recorder and the GUI: members are built in order and destroyed in
    // reverse, so the recorder whose address is taken here outlives the hints.
    Ashgrave::CHUDHints hints{&effects};
};

TEST_F(HUDHintsTest, TheNewestHintIsSelectedAndPagingBackStopsAtTheFirst)
{
    // Before any hint is added the selection is -1, not 0, so it cannot be used as an index
    // unchecked.
    EXPECT_EQ(-1, hints.GetSelectedHint());
    Add("A");
    Add("B");
    Add("C");
    EXPECT_EQ(2, hints.GetSelectedHint());
    EXPECT_TRUE(W("HintNext").disabled);
    EXPECT_FALSE(W("HintPrev").disabled);
    // Adding a hint closed moves the selection and updates the paging buttons, yet leaves the
    // window hidden.
    EXPECT_FALSE(W("HintWindow").visible);

    // The selection goes from 2 to 1 to 0. Paging also opens the window, which was still closed
    // here.
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_PREVIOUS);
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_PREVIOUS);
    EXPECT_EQ(0, hints.GetSelectedHint());
    EXPECT_EQ("A", W("HintTitle").text);
    EXPECT_EQ("A text", W("HintMessages").text);
    EXPECT_TRUE(W("HintWindow").visible);
    EXPECT_FALSE(W("HintOpen").visible);
    EXPECT_TRUE(W("HintPrev").disabled);
    EXPECT_FALSE(W("HintNext").disabled);

    // Paging past either end keeps the end hint.
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_PREVIOUS);
    EXPECT_EQ(0, hints.GetSelectedHint());
    EXPECT_EQ("A", W("HintTitle").text);
    // From 0 the presses give 1, then 2, and the third has to stay at 2.
    for (int i = 0; i < 3; ++i)
        hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_NEXT);
    EXPECT_EQ(2, hints.GetSelectedHint());
    EXPECT_EQ("C", W("HintTitle").text);
    EXPECT_TRUE(W("HintNext").disabled);

    // The subtitle button and unknown IDs are not the hint window's.
    const std::size_t before = gui.journal.size();
    for (std::uint32_t id : {0u, 1173u, 1178u})
        hints.HandleButton(id);
    // An unchanged journal shows that these IDs caused no recorded window call, which an unchanged
    // selection alone would not prove.
    EXPECT_EQ(before, gui.journal.size());
    EXPECT_EQ(2, hints.GetSelectedHint());
}

TEST_F(HUDHintsTest, ClearingEmptiesTheListAndHidesTheWindowAndTheSelectionNeverPointsPastIt)
{
    Add("A", 0.0f, true);
    Add("B");
    hints.ClearHints();
    EXPECT_TRUE(hints.GetHints().empty());
    EXPECT_FALSE(W("HintWindow").visible);
    EXPECT_FALSE(W("HintOpen").visible);
    // Clearing empties the list but leaves the selection at B's old index, 1. Code that reads the
    // selection after a clear must check it against the list's size first.
    EXPECT_EQ(1, hints.GetSelectedHint());

    // With nothing to show, reopening and paging show nothing.
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_OPEN);
    // The title is still A because B was added closed and never reached the window, and reopening
    // with an empty list writes no new text.
    EXPECT_EQ("A", W("HintTitle").text);
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_NEXT);
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_PREVIOUS);
    EXPECT_EQ(0, hints.GetSelectedHint());
    EXPECT_TRUE(W("HintNext").disabled);
    EXPECT_TRUE(W("HintPrev").disabled);
    EXPECT_EQ("A", W("HintTitle").text);

    // The next hint starts the list afresh.
    Add("C");
    // The index follows from the new list's size, so the old selection has no influence on it.
    EXPECT_EQ(0, hints.GetSelectedHint());
    ASSERT_EQ(1u, hints.GetHints().size());
    EXPECT_EQ("C", hints.GetHints()[0].title);
}

TEST_F(HUDHintsTest, ATimedHintHidesItselfAfterItsTimeAndPlaysTheEffectOnlyWhenAsked)
{
    // A timer needs a display time above 0, and the effect needs both that time and the flag. The
    // second row shows that the flag alone starts nothing.
    const struct
    {
        float displayTime;
        bool spawnsEffect;
        bool timerRuns;
        std::vector<int> effects;
    } cases[] = {
        {0.0f, false, false, {}},
        {0.0f, true, false, {}},
        {5.0f, false, true, {}},
        {5.0f, true, true, {118}},
    };
    for (const auto& one : cases)
    {
        const std::string label = std::to_string(one.displayTime) + (one.spawnsEffect ? " effect" : "");
        // Every row gets a fresh recorder and hint object, so no timer or noted effect carries
        // over from the row before. The windows are the fixture's and are shared.
        CRecordingEffects seen;
        Ashgrave::CHUDHints timed(&seen);
        Ashgrave::SHUDHintWindows windows;
        // Only these two windows are handed over, so showing and timing a hint has to work with
        // the other entries left at the struct's defaults.
        windows.window = gui.WindowGet("HintWindow");
        windows.open = gui.WindowGet("HintOpen");
        timed.SetWindows(windows);
        timed.SetHintSpawnsEffect(one.spawnsEffect);
        // The button is made visible first so that the check below can see ShowHint hide it.
        W("HintOpen").visible = true;

        timed.ShowHint(Ashgrave::SHUDShownHint{"T", "t", one.displayTime});
        EXPECT_EQ(one.timerRuns, timed.IsHintTimerRunning()) << label;
        EXPECT_EQ(one.effects, seen.types) << label;
        EXPECT_FALSE(W("HintOpen").visible) << label;
        // Display time is in seconds and frames are in milliseconds: 49 frames make 4.9 s, just
        // short of 5.0, and the two further frames reach 5.1 s.
        for (int done = 0; done < 4900; done += 100)
            timed.UpdateHintTimer(100);
        EXPECT_TRUE(W("HintWindow").visible) << label;
        for (int done = 0; done < 200; done += 100)
            timed.UpdateHintTimer(100);
        EXPECT_EQ(!one.timerRuns, W("HintWindow").visible) << label;
        EXPECT_FALSE(timed.IsHintTimerRunning()) << label;
    }
}

TEST_F(HUDHintsTest, AHintShownToStayIsNotHiddenByTheTimerOfAnEarlierOne)
{
    Add("A", 5.0f, true);
    Add("B", 5.0f, true);
    Run(2000);
    // B's timer has 3 s left at this point. Paging shows A to stay, although A was added with 5 s
    // of its own, so the 10 s run below must hide nothing.
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_PREVIOUS);
    EXPECT_EQ("A", W("HintTitle").text);
    Run(10000);
    EXPECT_TRUE(W("HintWindow").visible);

    // Closed while a timer runs and reopened: the reopened window stays too.
    Add("C", 5.0f, true);
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_CLOSE);
    EXPECT_FALSE(W("HintWindow").visible);
    EXPECT_TRUE(W("HintOpen").visible);
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_OPEN);
    Run(10000);
    EXPECT_TRUE(W("HintWindow").visible);
    EXPECT_FALSE(W("HintOpen").visible);
    EXPECT_EQ("C", W("HintTitle").text);
}

TEST_F(HUDHintsTest, AHintAddedClosedIsSelectedAndShownWhenHintOpenIsPressed)
{
    Add("A", 0.0f, true);
    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_CLOSE);
    Add("B");
    EXPECT_EQ(1, hints.GetSelectedHint());
    EXPECT_FALSE(W("HintWindow").visible);
    // The closed window keeps the old text. B's title is written when the window is reopened, not
    // when the hint is added.
    EXPECT_EQ("A", W("HintTitle").text);

    hints.HandleButton(Ashgrave::CHUDHints::BUTTON_HINT_OPEN);
    EXPECT_TRUE(W("HintWindow").visible);
    EXPECT_FALSE(W("HintOpen").visible);
    EXPECT_EQ("B", W("HintTitle").text);
    EXPECT_EQ("B text", W("HintMessages").text);
    EXPECT_FALSE(hints.IsHintTimerRunning());
}

TEST_F(HUDHintsTest, OnTheHUDTheWindowLosesItsButtonsAndOnAnotherSheetItBringsThemAndTheReopenButton)
{
    hints.AttachHintWindow(gui.WindowGet("PlayerDefaultHUD"));
    EXPECT_EQ(gui.WindowGet("PlayerDefaultHUD"), W("HintWindow").parent);
    EXPECT_FALSE(W("HintNext").visible);
    EXPECT_FALSE(W("HintPrev").visible);
    EXPECT_FALSE(W("HintClose").visible);
    // The reopen button does not go onto the HUD sheet along with the window; it has no parent
    // there.
    EXPECT_EQ(nullptr, W("HintOpen").parent);

    // The reopen button shows on another sheet only while there are hints and the window is closed.
    const struct
    {
        bool withHint;
        bool windowOpen;
        bool openShown;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& one : cases)
    {
        // Clearing also hides the window, so the row's visibility has to be set after this and
        // before the attach call, which decides from it whether the reopen button shows.
        hints.ClearHints();
        if (one.withHint)
            Add("A");
        W("HintWindow").visible = one.windowOpen;
        // From the second row on the window already sits on this sheet, so attaching again must
        // still bring the button up to date.
        hints.AttachHintWindow(gui.WindowGet("Inventory"));
        const std::string label = std::string(one.withHint ? "hint" : "none") + (one.windowOpen ? " open" : "");
        EXPECT_EQ(gui.WindowGet("Inventory"), W("HintWindow").parent) << label;
        EXPECT_EQ(gui.WindowGet("Inventory"), W("HintOpen").parent) << label;
        EXPECT_TRUE(W("HintNext").visible && W("HintPrev").visible && W("HintClose").visible) << label;
        EXPECT_EQ(one.openShown, W("HintOpen").visible) << label;
    }
}

TEST(HUDHelpTest, TheHelpPanelShowsEachScreensTextUnderACentredTitle)
{
    MenuFakes::CMenuGUI gui;
    gui.Make("TaharezLook/FrameWindow", "HelpInfo");
    // The cast reaches the fake's own font and record, which the test needs to set the measured
    // text width and the starting position.
    auto* title = dynamic_cast<MenuFakes::CMenuWindow*>(gui.Make("TaharezLook/StaticText", "HelpTitle"));
    gui.Make("TaharezLook/StaticText", "HelpText");
    ScreenFakes::CFakeFont font;
    title->drawFont = &font;
    title->record.y = 12.0f;
    gui.Record("HelpInfo").visible = false;
    gui.Record("HelpText").visible = false;
    Ashgrave::CHUDHelp help(&gui);

    const struct
    {
        // Topics match by exact case: "Inventory" has its own text, while "inventory", the
        // unlisted "Map" and the empty topic all get the default one.
        const char* topic;
        const char* text;
    } cases[] = {
        {"Inventory", "Test inventory"},     {"CharacterInfo", "Test character"}, {"Quests", "Test quests"},
        {"Journal", "Journal help"},         {"Achievements", "Test achievements"}, {"Dialog", "Test dialog"},
        {"Map", "Test default"},             {"inventory", "Test default"},     {"", "Test default"},
    };
    for (const auto& one : cases)
    {
        help.ShowHelp(one.topic);
        EXPECT_EQ(one.text, gui.Record("HelpText").text) << one.topic;
    }
    EXPECT_TRUE(gui.Record("HelpInfo").visible);
    EXPECT_NE(-1, gui.JournalIndex("HelpInfo Activate"));
    EXPECT_EQ("Help", title->record.text);
    // "Help" is 40 pixels wide in the fake font: centred on 267.
    EXPECT_FLOAT_EQ(247.0f, title->record.x);
    // Centring moves the title sideways only: x becomes 267 - 40 / 2 = 247, and the y set above
    // stays at 12.
    EXPECT_FLOAT_EQ(12.0f, title->record.y);
    EXPECT_TRUE(gui.Record("HelpText").visible);
    EXPECT_EQ("FF000000", gui.Record("HelpText").properties.at("NormalTextColour"));

    help.HideHelp();
    EXPECT_FALSE(gui.Record("HelpInfo").visible);

    // The panel's windows are the GUI's to have: a missing one is the GUI's error.
    MenuFakes::CMenuGUI bare;
    bare.Make("TaharezLook/FrameWindow", "HelpInfo");
    // Construction sits outside the throw check, so it must succeed without the title and text
    // windows. The error is due only when ShowHelp needs them.
    Ashgrave::CHUDHelp bareHelp(&bare);
    EXPECT_THROW(bareHelp.ShowHelp("Inventory"), Core::CCoreException);
}

/// A scene whose human player and effect pool the test sets.
class CEffectsScene : public Ashgrave::CActorScene
{
public:
    CEffectsScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    void SetHumanPlayer(Axilane::CActor* player) { HumanPlayer = player; }
    using CActorScene::EffectPool;
};

TEST(HUDHintEffectsTest, TheHintEffectStartsAtThePlayersUnitOfTheCurrentSceneAndNowhereWithoutOne)
{
    GameFaceFakes::CHandedScene current;
    CEffectsScene scene;
    Ashgrave::CBaseUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    // None of the coordinates is zero, so an effect left at the origin cannot pass the position
    // check below.
    hero.SetPosition(TorvaneMath::CVector3(4.0f, 1.0f, -2.0f));
    GameShellFakes::FakeHumanPlayer player;
    scene.SetHumanPlayer(&player);
    EffectTestFakes::CTestEffect sparkle(Ashgrave::CHUDHints::kHintEffectType, "Sparkle");
    scene.EffectPool.Add(&sparkle);
    // The object is given no scene. It is built before one is current and must find the current
    // one at each call.
    Ashgrave::CScenePlayerEffects effects;

    effects.SpawnEffectAtPlayer(Ashgrave::CHUDHints::kHintEffectType);   // no scene
    current.scene = &scene;
    // The scene now has a human player, but that player's unit is not set until later, so there is
    // still no place to start the effect.
    effects.SpawnEffectAtPlayer(Ashgrave::CHUDHints::kHintEffectType);   // no player unit
    EXPECT_FALSE(sparkle.IsActive());

    player.unit = &hero;
    effects.SpawnEffectAtPlayer(Ashgrave::CHUDHints::kHintEffectType);
    EXPECT_TRUE(sparkle.IsActive());
    EXPECT_EQ(TorvaneMath::CVector3(4.0f, 1.0f, -2.0f), sparkle.GetPosition());
    // The effect takes the unit's position once and follows nothing, so it stays where it started
    // if the unit moves on.
    EXPECT_EQ(nullptr, sparkle.GetFollowTarget());
    // The effect and the player are declared after the scene and so are destroyed before it.
    // Letting go of both here keeps the scene from holding pointers to dead objects while it is
    // torn down.
    scene.EffectPool.Release();
    scene.SetHumanPlayer(nullptr);
}

}
