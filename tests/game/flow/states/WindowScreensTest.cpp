// The in-game windows over the running game: each opens its sheet as the
// GUI's root with the cursor, pauses always or as the player chose, moves
// the shared HUD pieces under it and activates its frame; each frame runs
// the scene; leaving hides it (and the help panel, for most). The tab bar
// moves between them, the shared buttons reach the HUD and the scene, Space
// toggles between pause and real time, and the dialog ends on Escape.

#include "tests/game/support/RecordingWindowFakes.h"
#include "tests/game/flow/states/WindowScreenFakes.h"

#include "game/screens/dialog/DialogWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using WindowFakes::CWindowScreenTest;

using Entries = std::vector<std::string>;

// Each row runs twice, first with the choice set to pause and then to real time, and goes through
// opening, one update and leaving. What an earlier pass left in the shared fakes is reset before
// opening, so each check speaks for its own pass.
TEST_F(CWindowScreenTest, EachWindowOpensOverTheGamePausingAsItsRowSaysAndClosesAgain)
{
    struct SRow
    {
        const char* state;
        const char* sheet;
        const char* frame;     // activated once up; null: none
        // Expected pause is this flag or the absence of real time: the Dialog row is paused in
        // both passes, while the WorldMap row is paused only in the pass where realTime is false.
        bool alwaysPauses;
        bool topCenter;
        bool questLines;
        bool overlays;
        bool leaveHidesHelp;
        // Each listed step must appear exactly once. Their order is not checked and further
        // journal entries do not fail the row, so an empty list asserts nothing.
        Entries entered;       // the window's own steps as it opens
        Entries left;          // and as it closes
    };
    const SRow rows[] = {
        {"InGameMenuPanel", "InGameMenuPanel", nullptr, true, true, true, true, false,
         {"MonsterInfo onto the sheet", "CommandButtons shown"}, {"CommandButtons hidden"}},
        {"WorldMap", "Worldmap", "MapWindow", false, true, false, true, false, {}, {}},
        {"Quests", "Quests", "QuestsWindow", false, true, true, true, true, {"Effect 163"}, {}},
        {"Journal", "Journal", "JournalWindow", false, true, false, true, true, {}, {}},
        {"Achievements", "Achievements", "AchievementsWindow", false, true, false, true, true,
         {"FillAchievements"}, {}},
        {"ExchangeSell", "Exchange", nullptr, true, false, false, false, false, {}, {}},
        {"Dialog", "Dialog", "DialogWindow", true, false, false, true, false, {}, {}},
        {"Inventory", "Inventory", "InventoryWindow", false, true, false, true, true,
         {"RebuildParty", "Member RefreshInventoryWindow 0", "Effect 161"},
         {"RefreshWeaponPanel", "ClearInventoryMarks", "Effect 162", "ClearTradePartner",
          "Member CancelScrapSelection 0"}},
    };
    for (const SRow& row : rows)
        for (bool realTime : {false, true})
        {
            SCOPED_TRACE(std::string(row.state) + (realTime ? " in real time" : " paused"));
            game.realTime = realTime;
            // The same sheet is opened again in the second pass, so the children it gained in the
            // first are dropped here.
            Window(row.sheet).children.clear();
            // Without this reset, the activation from an earlier pass would satisfy the check even
            // if this opening never activated the frame.
            if (row.frame != nullptr)
                Window(row.frame).active = false;
            // Hidden beforehand, so the cursor check below proves that the opening itself shows
            // it.
            gui.MouseCursorHide();
            journal.clear();

            States().MoveToState(row.state);
            EXPECT_EQ(row.state, Current());
            EXPECT_EQ(&Window(row.sheet), gui.root);
            EXPECT_TRUE(Window(row.sheet).visible);
            EXPECT_TRUE(gui.cursor);
            EXPECT_EQ(row.alwaysPauses || !realTime, manager.IsPaused());
            if (row.frame != nullptr)
            {
                EXPECT_TRUE(Window(row.frame).active);
            }
            EXPECT_EQ(row.topCenter, Under("TopCenterWindow", row.sheet));
            EXPECT_EQ(row.questLines, Under("QuestLineBtn1", row.sheet));
            EXPECT_EQ(row.overlays, Under("HelpInfo", row.sheet));
            for (const std::string& step : row.entered)
                EXPECT_EQ(1, Count(step)) << step;

            // Emptied after the opening so that exactly one scene run is counted for this update;
            // the 40 passed in comes back in the journal entry.
            journal.clear();
            States().UpdateStates(40);
            EXPECT_EQ(1, Count("Scene 40"));

            // Cleared once more so that HideHelp and the closing steps are counted from the
            // leaving alone. A row without leaveHidesHelp demands a count of zero, not merely
            // tolerates one.
            journal.clear();
            States().MoveToState("GameRuntime");
            EXPECT_FALSE(Window(row.sheet).visible);
            // Only the sheet's removal as root is required; which root follows is left open.
            EXPECT_NE(&Window(row.sheet), gui.root);
            EXPECT_EQ(row.leaveHidesHelp ? 1 : 0, Count("HideHelp"));
            for (const std::string& step : row.left)
                EXPECT_EQ(1, Count(step)) << step;
        }
}

// Every pairing of a window and a tab starts from a newly opened window, so a click that moved
// away cannot affect the next one.
TEST_F(CWindowScreenTest, TheTabBarMovesToEveryOtherWindowButItsOwn)
{
    // The position in this array is the column in each row's targets. In the WorldMap row, index 2
    // (1016) is null and stays, while index 8 (1913) leads to Quests. A tab added here needs an
    // entry in each row and a larger loop bound and fill count, both written as 9.
    const int tabs[] = {1014, 1015, 1016, 1021, 1022, 1024, 1181, 1152, 1913};
    struct SRow
    {
        const char* state;
        std::vector<const char*> targets;   // per tab; null: the window stays
    };
    const char* const stays = nullptr;
    const std::vector<const char*> none(9, stays);
    const SRow rows[] = {
        {"InGameMenuPanel", {"Inventory", "Quests", "WorldMap", "CharacterInfo", "Achievements", "Doctrines",
                             "Doctrines", "Journal", stays}},
        {"WorldMap", {"Inventory", "Quests", stays, "CharacterInfo", "Achievements", "Doctrines", "Doctrines",
                      "Journal", "Quests"}},
        {"Quests", {"Inventory", stays, "WorldMap", "CharacterInfo", "Achievements", "Doctrines", "Doctrines",
                    "Journal", stays}},
        {"Journal", {"Inventory", "Quests", "WorldMap", "CharacterInfo", "Achievements", "Doctrines",
                     "Doctrines", "Journal", stays}},
        {"Achievements", {"Inventory", "Quests", "WorldMap", "CharacterInfo", stays, "Doctrines", "Doctrines",
                          "Journal", stays}},
        {"Inventory", {stays, "Quests", "WorldMap", "CharacterInfo", "Achievements", "Doctrines", "Doctrines",
                       "Journal", stays}},
        {"Dialog", none},
        {"ExchangeSell", none},
        {"CharacterInfo", {"Inventory", "Quests", "WorldMap", stays, "Achievements", "Doctrines", "Doctrines",
                           "Journal", stays}},
        // The doctrines window's own tabs open it anew.
        {"Doctrines", {"Inventory", "Quests", "WorldMap", "CharacterInfo", "Achievements", "Doctrines",
                       "Doctrines", "Journal", stays}},
    };
    for (const SRow& row : rows)
        for (std::size_t tab = 0; tab < 9; ++tab)
        {
            SCOPED_TRACE(std::string(row.state) + " " + std::to_string(tabs[tab]));
            Open(row.state);
            // Cleared after the opening, so that a recorded root change can only come from the
            // click.
            gui.calls.clear();
            Click(tabs[tab]);
            // A null target falls back to the row's own state, so this one comparison covers both
            // moving and staying.
            EXPECT_EQ(row.targets[tab] != nullptr ? row.targets[tab] : row.state, Current());
            if (row.targets[tab] == nullptr)
            {
                // The state name alone cannot tell staying from reopening, since both end in the
                // same state; the missing root reset can. Journal and Doctrines name themselves as
                // non-null targets for some tabs, so this check is skipped there.
                EXPECT_EQ(0, std::count(gui.calls.begin(), gui.calls.end(), "Root none"))
                    << "a window's own tab does not open it again";
            }
        }
}

// The rows pair windows that react to a button with windows that ignore it. Widget 1134 shows the
// help in Quests and Dialog but does nothing in Journal, and 16 closes Quests but leaves
// Achievements open.
TEST_F(CWindowScreenTest, TheSharedButtonsReachTheHudAndTheSceneInTheWindowsThatOfferThem)
{
    struct SRow
    {
        const char* state;
        int widget;
        // The complete journal expected after the click, in order; an empty list means that the
        // click must reach nothing.
        Entries calls;
        const char* after;   // the state then
    };
    const SRow rows[] = {
        {"Quests", 1133, {"HideHelp"}, "Quests"},
        {"Quests", 1134, {"ShowHelp Quests"}, "Quests"},
        {"Journal", 1147, {"ShowHelp Journal"}, "Journal"},
        {"Journal", 1134, {}, "Journal"},
        {"Dialog", 1134, {"ShowHelp Dialog"}, "Dialog"},
        {"WorldMap", 1133, {}, "WorldMap"},
        {"Quests", 1155, {"Untrack 1155"}, "Quests"},
        {"InGameMenuPanel", 1153, {"Untrack 1153"}, "InGameMenuPanel"},
        {"WorldMap", 1155, {}, "WorldMap"},
        {"WorldMap", 1158, {"TreatInfection"}, "WorldMap"},
        {"Dialog", 1158, {}, "Dialog"},
        {"Achievements", 1175, {"HUDButton 1175"}, "Achievements"},
        {"ExchangeSell", 1177, {}, "ExchangeSell"},
        {"InGameMenuPanel", 2042, {"TeammateCommand 2042"}, "InGameMenuPanel"},
        {"Quests", 2042, {}, "Quests"},
        // Close buttons: the help goes first where the window has one (and
        // again as most windows close).
        {"WorldMap", 15, {}, "GameRuntime"},
        {"Quests", 16, {"HideHelp", "HideHelp"}, "GameRuntime"},
        {"Achievements", 409, {"HideHelp", "HideHelp"}, "GameRuntime"},
        {"Journal", 1146, {"HideHelp", "HideHelp"}, "GameRuntime"},
        {"ExchangeSell", 17, {}, "GameRuntime"},
        {"Dialog", 306, {"HideHelp", "ClearTradePartner"}, "GameRuntime"},
        {"Achievements", 16, {}, "Achievements"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.state) + " " + std::to_string(row.widget));
        Open(row.state);
        Click(row.widget);
        // The whole journal is compared, so an additional or repeated call fails. Closing Quests
        // with 16 must give HideHelp twice, once from the button and once from leaving the window,
        // whereas WorldMap with 15 gives none.
        EXPECT_EQ(row.calls, journal);
        EXPECT_EQ(row.after, Current());
    }

    Open("Quests");
    // The same widget hides the help when clicked, as the first row shows, so an empty journal
    // here comes down to the event code 46.
    States().OnGUIEvent(46, 1133);
    EXPECT_TRUE(journal.empty()) << "a button acts on a click only";
}

// The steps build on each other: real time, paused by Space, unchanged on release, real time again
// by Space with state 1, then paused by the button. Reordering them changes what each check means.
TEST_F(CWindowScreenTest, SpaceAndThePauseButtonToggleBetweenPauseAndRealTime)
{
    // Set before the window opens, because the opening decides from this choice whether the game
    // pauses.
    game.realTime = true;
    Open("WorldMap");
    EXPECT_FALSE(manager.IsPaused()) << "a game left in real time runs on behind the window";

    Key(57, 2);
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_FALSE(game.realTime);
    Key(57, 0);
    EXPECT_TRUE(manager.IsPaused()) << "releasing Space does nothing";
    Key(57, 1);
    EXPECT_FALSE(manager.IsPaused());
    Click(1169);
    EXPECT_TRUE(manager.IsPaused());
    // Three toggles give three entries, each naming the mode just entered; neither the opening nor
    // the release of Space may add one.
    EXPECT_EQ((Entries{"PauseButton paused", "PauseButton real", "PauseButton paused"}), journal);

    journal.clear();
    Key(17, 2);
    EXPECT_EQ((Entries{"Player key 17"}), journal) << "other keys steer the player";

    journal.clear();
    // The game is still paused from the button click above, so a toggle that went through would
    // show as the pause ending.
    game.hasScene = false;
    Key(57, 2);
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_TRUE(journal.empty()) << "without a scene actor there is nothing to toggle";
}

// Visibility and placement are checked separately: the window hangs under the sheet for each mode,
// but is visible only for mode 8. Modes 0 and -1 cover an ordinary other value and a negative one.
TEST_F(CWindowScreenTest, TheEpisodeMapWindowShowsOnlyInTheFirstEpisodeUnderTheMapAndTheQuestLog)
{
    for (const char* state : {"WorldMap", "Quests"})
        for (int mode : {0, 8, -1})
        {
            SCOPED_TRACE(std::string(state) + " " + std::to_string(mode));
            game.mode = mode;
            // The state and its sheet differ in spelling for the map, WorldMap against Worldmap,
            // so the sheet cannot be looked up by the state's name.
            const char* sheet = std::string(state) == "WorldMap" ? "Worldmap" : "Quests";
            Window(sheet).children.clear();
            States().MoveToState(state);
            EXPECT_EQ(mode == 8, Window("WorldMapWindow2").visible);
            EXPECT_TRUE(Under("WorldMapWindow2", sheet));
            States().MoveToState("GameRuntime");
        }
}

// Modes 0 and -1 are the ones that hide the window in the test above, so here it can only be
// visible because of sceneOnMap. The same setting must not make it visible in Quests.
TEST_F(CWindowScreenTest, TheMapWindowShowsInTheWorldMapWhereverThePlayerStandsInOneOfItsPlaces)
{
    game.sceneOnMap = true;
    for (int mode : {0, -1})
    {
        SCOPED_TRACE(mode);
        game.mode = mode;
        States().MoveToState("WorldMap");
        EXPECT_TRUE(Window("WorldMapWindow2").visible);
        States().MoveToState("GameRuntime");
        States().MoveToState("Quests");
        EXPECT_FALSE(Window("WorldMapWindow2").visible) << "the quest log keeps the episode's rule";
        EXPECT_TRUE(Under("WorldMapWindow2", "Quests"));
        States().MoveToState("GameRuntime");
    }
}

// Key code 1 leaves the dialog with state 0 or 1 but not with state 2, so the initial press alone
// does not end it. Each row opens the dialog anew because an earlier row may have closed it.
TEST_F(CWindowScreenTest, TheDialogEndsOnEscapeReleasedOrHeldAndTakesNoOtherKey)
{
    struct SRow
    {
        int code;
        int state;
        const char* after;
    };
    const SRow rows[] = {{1, 2, "Dialog"}, {1, 0, "GameRuntime"}, {1, 1, "GameRuntime"},
                         {57, 2, "Dialog"}, {3, 2, "Dialog"}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.code) + " " + std::to_string(row.state));
        Open("Dialog");
        Key(row.code, row.state);
        EXPECT_EQ(row.after, Current());
        // The expected journal follows from the end state: leaving clears the trade partner once,
        // and an ignored key must record nothing at all.
        const Entries expected = std::string(row.after) == "GameRuntime" ? Entries{"ClearTradePartner"} : Entries{};
        EXPECT_EQ(expected, journal);
        // A dialog that stays must still be paused; once back in GameRuntime, either pause state
        // passes.
        EXPECT_TRUE(manager.IsPaused() || std::string(row.after) == "GameRuntime");
    }
}

TEST_F(CWindowScreenTest, TheDialogsDigitsAndLineButtonsChooseTheirLinesAndABouncedDigitIsIgnored)
{
    // Lines that wait for their voice: a choice stays pending, so each is seen.
    Ashgrave::CDialogWindow& dialog = Ashgrave::GetDialogWindow();
    // These fakes live only as long as the test, while the dialog window is reached through a
    // shared accessor and keeps pointers to them. That is why it is reset at the end.
    GameFakes::TSwitchedWindow<TorvaneApi::IGUIWindow> lines[Ashgrave::kDialogLineCount];
    dialog.CurrentDialog = "Talk";
    // Line numbers count from 1 and the window array from 0, hence the shift by one below.
    for (int number = 1; number <= Ashgrave::kDialogLineCount; ++number)
    {
        dialog.LineWindows[number - 1] = &lines[number - 1];
        Ashgrave::CDialogOption option;
        option.LineNumber = number;
        option.LineDialog = "Talk";
        option.DeferredText = "voice";
        dialog.OfferedOptions.push_back(option);
    }
    struct SRow
    {
        const char* what;
        int code;
        int state;
        unsigned int time;
        int widget;     ///< a click instead of a key when not 0
        int chosen;
    };
    const SRow rows[] = {
        {"the digit 2 pressed", 3, 2, 1000, 0, 2},
        {"the digit 3 pressed 200 ms later", 4, 2, 1200, 0, 0},
        {"the digit 3 pressed 201 ms after the last accepted one", 4, 2, 1201, 0, 3},
        {"the digit 5 released", 6, 0, 2000, 0, 0},
        {"the digit 6", 7, 2, 3000, 0, 0},
        {"the first line button", 0, 0, 0, 300, 1},
        {"the last line button", 0, 0, 0, 304, 5},
        {"past the line buttons", 0, 0, 0, 305, 0},
    };
    // Opened once for all rows, since the time of the last accepted digit has to carry over from
    // one row to the next.
    Open("Dialog");
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Back to 0 before each input, so a choice left by the previous row cannot pass for this
        // row's result.
        dialog.PendingChoice = 0;
        if (row.widget != 0)
            Click(row.widget);
        else
            Key(row.code, row.state, row.time);
        EXPECT_EQ(row.chosen, dialog.PendingChoice);
        EXPECT_EQ("Dialog", Current());
    }
    // Assigning a fresh window drops the pointers to the local line fakes and the offered options
    // before the test ends, so later users of the shared window do not find them.
    dialog = Ashgrave::CDialogWindow();
}

}
