// The character sheet and the doctrines window over the running game: each
// opens its sheet with the party rebuilt and drawn by the character record,
// pausing as the player chose, and takes the confirmation and the doctrine
// pane under it; the record's pulses run whether the game runs or is
// paused; the full stop key steps through the party at most once a second;
// every button reaches its record operation, the member's pending
// confirmation, the tab bar or the party portraits; and the doctrines
// window shows one of its four panels at a time, at one place, with only
// that panel's tabs to the other panels enabled.

#include "tests/game/flow/states/WindowScreenFakes.h"

#include "game/flow/states/screens/CharacterScreenGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Entries = std::vector<std::string>;

/// The party and the character record of the two screens, journalled.
class CSheetGame : public Ashgrave::ICharacterScreenGame
{
public:
    // Holds the fixture's journal by reference, so the record's operations and those of the window
    // fakes land in one list, and a test can check their order across the two. The journal has to
    // outlive this object.
    explicit CSheetGame(Entries& theJournal) : journal(theJournal) {}

    void RebuildParty() override { journal.push_back("RebuildParty"); }
    // Answers without writing to the journal, as do the other questions of the fakes: a screen may
    // ask as often as it likes without changing what the tests compare.
    bool HasSelectedMember() override { return member; }
    // The step is written before the answer is given, so it shows even when there is no member to
    // step to. The answer tells the screen whether there is somebody to draw: true is followed by
    // "Sheet Refresh 0" on the sheet, false by nothing.
    bool SelectNextMember() override
    {
        journal.push_back("SelectNext");
        return member;
    }
    bool SelectPreviousMember() override
    {
        journal.push_back("SelectPrevious");
        return member;
    }
    void SelectPlayerMember() override { journal.push_back("SelectPlayer"); }
    void ConfirmPendingAction() override { journal.push_back("ConfirmPendingAction"); }
    void CancelPendingAction() override { journal.push_back("CancelPendingAction"); }
    // All sheet operations come through this one call and are written as name and argument, such
    // as "Sheet ShowSkillInfo 102". An operation that needs no argument is expected with 0, so the
    // number can't be left out of an expected entry.
    void SheetDo(Ashgrave::ESheetOp op, int argument) override
    {
        journal.push_back(std::string("Sheet ") + Ashgrave::SheetOpName(op) + " " + std::to_string(argument));
    }
    void PulseAvatarBorder(bool on) override { journal.push_back(on ? "AvatarPulse on" : "AvatarPulse off"); }
    // The sheet and the doctrines window have a portrait call each. The different words in the
    // journal show which of the two a click reached, even for the same id.
    void SelectTeammateForCharacterWindow(int id) override
    {
        journal.push_back("CharacterPortrait " + std::to_string(id));
    }
    void SelectTeammateForDoctrines(int id) override { journal.push_back("DoctrinesPortrait " + std::to_string(id)); }

    // Tests change this between clicks. The value stays until it is set again, so a table that
    // mixes rows with and without a member has to set it for each row.
    bool member = true;

private:
    Entries& journal;
};

const char* const kPanels[] = {"DoctrinesLvlUp", "DoctrinesMisc", "DoctrinesSkill", "DoctrinesSupport"};
// EnabledTabs walks these prefixes in this order, with the pages 1 to 4 inside each, so the
// expected lists of tabs must be written in the same order: "Show_DocLvl_" first, "Show_Support_"
// last.
const char* const kTabPrefixes[] = {"Show_DocLvl_", "Show_Misc_", "Show_Skill_", "Show_Support_"};

class SheetScreensTest : public WindowFakes::CWindowScreenTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: it fills the GUI, plugs in the screens and enters
        // GameRuntime. The windows added below then exist before a test opens one of the two
        // screens.
        CWindowScreenTest::SetUp();
        std::vector<std::string> names = {"CharacterInfo", "CharacterWindow", "CharacterWindowInfoDoctrine",
                                          "Doctrines"};
        for (const char* panel : kPanels)
            names.push_back(panel);
        // Four prefixes with four pages give sixteen tab buttons, "Show_DocLvl_1" to
        // "Show_Support_4". The prefix names the panel a tab leads to and the page number the
        // panel it belongs to.
        for (const char* prefix : kTabPrefixes)
            for (int page = 1; page <= 4; ++page)
                names.push_back(prefix + std::to_string(page));
        for (const std::string& name : names)
            gui.windows[name] = std::make_unique<ScreenFakes::CScreenWindow>(name, gui.calls);
    }

    /// A far later tick than every event before (the screens' guards keep their stamps).
    unsigned int Later()
    {
        // The step is far larger than the largest offset the key test adds to its start, 9000, so
        // a key sent at a new Later() falls outside the one second guard of the keys before it.
        // The first call gives 1100000.
        clock += 100000;
        return clock;
    }
    // Takes the event id as well as the widget, for the events that Click can't send, as Click is
    // fixed to 44.
    void Event(int id, int widget) { States().OnGUIEvent(id, widget); }
    /// The tab buttons that are enabled, by name.
    Entries EnabledTabs()
    {
        Entries enabled;
        for (const char* prefix : kTabPrefixes)
            for (int page = 1; page <= 4; ++page)
            {
                const std::string name = prefix + std::to_string(page);
                // The count comes first because a test may have erased the tab. Such a tab is left
                // out of the result and is not looked up.
                if (gui.windows.count(name) != 0 && Window(name).enabled)
                    enabled.push_back(name);
            }
        return enabled;
    }

    CSheetGame sheet{journal};
    // Built from the fake above and so declared after it: members are destroyed in reverse order,
    // and this handle goes before the object it refers to.
    Ashgrave::CHandedFace<Ashgrave::ICharacterScreenGame> handedSheet{sheet};
    unsigned int clock = 1000000;
};

// Runs each window paused and in real time, four rounds in all. The journal is compared whole, so
// both the calls and their order count: the party is rebuilt before anything is drawn from it.
TEST_F(SheetScreensTest, BothWindowsOpenDrawnForTheMemberPausingAsThePlayerChoseAndCloseAgain)
{
    struct SRow
    {
        const char* state;
        const char* frame;   // activated once up; null: none
        Entries entered;
        Entries left;
    };
    const SRow rows[] = {
        {"CharacterInfo", "CharacterWindow", {"RebuildParty", "Sheet Refresh 0", "AvatarPulse off"},
         {"HideHelp", "Sheet StopPulses 0"}},
        {"Doctrines", nullptr, {"RebuildParty", "Sheet ShowDoctrineBonusPoints 0"}, {"HideHelp"}},
    };
    for (const SRow& row : rows)
        for (bool realTime : {false, true})
        {
            SCOPED_TRACE(std::string(row.state) + (realTime ? " in real time" : " paused"));
            game.realTime = realTime;
            // The windows live through all four rounds. Without emptying the list, a child
            // attached in the first round would still satisfy the Under checks of the second.
            Window(row.state).children.clear();
            // Put back for the same reason: the active flag checked below must come from this
            // opening. For the doctrines window, whose frame is null, it must still be false
            // afterwards.
            Window("CharacterWindow").active = false;
            journal.clear();

            // Moves directly and not through Open, which would clear the journal and with it the
            // entries compared in the next line.
            States().MoveToState(row.state);
            EXPECT_EQ(row.entered, journal);
            EXPECT_EQ(&Window(row.state), gui.root);
            EXPECT_TRUE(Window(row.state).visible);
            EXPECT_TRUE(gui.cursor);
            EXPECT_EQ(!realTime, manager.IsPaused()) << "the pause follows the player's choice";
            EXPECT_TRUE(Under("ConfirmAction", row.state));
            EXPECT_TRUE(Under("CharacterWindowInfoDoctrine", row.state));
            EXPECT_TRUE(Under("HelpInfo", row.state));
            EXPECT_TRUE(Under("TopCenterWindow", row.state));
            // The table's frame is used here as a yes or no: CharacterWindow must be active for
            // the sheet and must stay inactive for the doctrines window.
            EXPECT_EQ(row.frame != nullptr, Window("CharacterWindow").active);

            journal.clear();
            States().MoveToState("GameRuntime");
            EXPECT_EQ(row.left, journal);
            EXPECT_FALSE(Window(row.state).visible);
            EXPECT_NE(&Window(row.state), gui.root);
        }
}

// Both ways time reaches a screen are driven here: UpdateStates for the running game and
// PausedUpdate for the paused one. Each window has its own pulse operation, and the elapsed time
// is its argument.
TEST_F(SheetScreensTest, ThePulsesRunWithTheSceneAndWhileTheGameIsPaused)
{
    struct SRow
    {
        const char* state;
        const char* pulses;
    };
    for (const SRow& row : {SRow{"CharacterInfo", "UpdatePulses"}, SRow{"Doctrines", "UpdateDoctrinePulses"}})
    {
        SCOPED_TRACE(row.state);
        Open(row.state);
        States().UpdateStates(40);
        // While the game runs the scene is updated first and the pulses follow with the same 40.
        // In the paused case below no scene entry is expected, because the fake scene writes
        // nothing in its PausedUpdate.
        EXPECT_EQ((Entries{"Scene 40", std::string("Sheet ") + row.pulses + " 40"}), journal);

        journal.clear();
        States().PausedUpdate(25);
        EXPECT_EQ(Entries{std::string("Sheet ") + row.pulses + " 25"}, journal);
        // A pause longer than 32 bits hold is still the longest pulse step.
        journal.clear();
        // The value is 4294967301. Cut down to 32 bits it would become 5, a tiny step; the screen
        // has to limit it to 2147483647, the largest int, before passing it on.
        States().PausedUpdate(0x1'0000'0005ull);
        EXPECT_EQ(Entries{std::string("Sheet ") + row.pulses + " 2147483647"}, journal);
        // Goes back to the running game so that the second window is opened from there too and not
        // from the first window.
        States().MoveToState("GameRuntime");
    }
}

// Covers which key states count and where the one second guard ends, then the step without a
// member, then the pause key.
TEST_F(SheetScreensTest, TheFullStopStepsThroughThePartyOnceASecondAndSpaceTogglesThePause)
{
    Open("CharacterInfo");
    const unsigned int start = Later();
    struct SKey
    {
        int code;
        int state;
        unsigned int time;
        Entries calls;
    };
    // The rows depend on each other, since the guard keeps the time of the last step. After the
    // step at the start, +999 and +1000 are both too early and +1001 is the first that steps
    // again, so exactly a second is not enough. States 1 and 2 both step; state 0 does nothing,
    // even at +5000.
    const SKey keys[] = {
        {0x34, 2, start, {"SelectNext", "Sheet Refresh 0"}},
        {0x34, 1, start + 999, {}},
        {0x34, 2, start + 1000, {}},
        {0x34, 0, start + 5000, {}},
        {0x34, 1, start + 1001, {"SelectNext", "Sheet Refresh 0"}},
        {0x39, 0, start + 9000, {}},
        {0x1E, 2, start + 9000, {}},   // other keys do not reach the player
    };
    for (const SKey& key : keys)
    {
        SCOPED_TRACE(std::to_string(key.code) + " state " + std::to_string(key.state) + " at +" +
                     std::to_string(key.time - start));
        journal.clear();
        // The fake scene would write a key passed on to the player as "Player key 30" for 0x1E, so
        // an empty list also shows that the screen kept the key to itself.
        Key(key.code, key.state, key.time);
        EXPECT_EQ(key.calls, journal);
    }
    sheet.member = false;
    journal.clear();
    // Later() matters here: within a second of the last step the guard would swallow the key, and
    // SelectNext would not be written at all.
    Key(0x34, 2, Later());
    EXPECT_EQ(Entries{"SelectNext"}, journal) << "without a member nothing is drawn";

    // The sheet was opened with this flag false, so the game is paused at this point. The key has
    // to change both the player's choice and the manager's pause, and the two are checked apart.
    game.realTime = false;
    Key(0x39, 2, Later());
    EXPECT_TRUE(game.realTime);
    EXPECT_FALSE(manager.IsPaused());
}

// Each row is one event sent to the freshly entered sheet, with the calls it should cause and the
// state that should be current afterwards.
TEST_F(SheetScreensTest, TheCharacterSheetsButtonsReachTheRecordTheMemberTheTabsAndThePortraits)
{
    struct SRow
    {
        int event;
        int widget;
        bool member;
        Entries calls;
        const char* after;
    };
    // Different widgets can lead to the same operation, as 221 and 241 both do with attribute 3,
    // and the arguments don't follow the widget numbers: 241 gives 3 but 243 gives 2. In the last
    // row one HideHelp belongs to leaving the sheet, as the opening test shows, and the other to
    // the button.
    const SRow rows[] = {
        {44, 220, true, {"Sheet ShowAttributeInfo 1"}, "CharacterInfo"},
        {44, 221, true, {"Sheet ShowAttributeInfo 3"}, "CharacterInfo"},
        {44, 241, true, {"Sheet ShowAttributeInfo 3"}, "CharacterInfo"},
        {44, 243, true, {"Sheet ShowAttributeInfo 2"}, "CharacterInfo"},
        {44, 224, true, {"Sheet ShowAttributeInfo 6"}, "CharacterInfo"},
        {44, 230, true, {"Sheet ShowSkillInfo 102"}, "CharacterInfo"},
        {44, 250, true, {"Sheet ShowSkillInfo 102"}, "CharacterInfo"},
        {44, 231, true, {"Sheet ShowSkillInfo 101"}, "CharacterInfo"},
        {44, 256, true, {"Sheet ShowSkillInfo 106"}, "CharacterInfo"},
        {44, 235, true, {"Sheet ShowSkillInfo 107"}, "CharacterInfo"},
        {44, 259, true, {"Sheet ShowSkillInfo 110"}, "CharacterInfo"},
        {44, 262, true, {"Sheet ChooseDoctrine 3"}, "CharacterInfo"},
        {44, 289, true, {"Sheet ShowBonuses 1"}, "CharacterInfo"},
        {44, 1170, true, {"Sheet ShowBonuses 0"}, "CharacterInfo"},
        {44, 398, true, {"Sheet ToggleInfoPanel 398"}, "CharacterInfo"},
        {44, 1168, true, {"Sheet ToggleInfoPanel 1168"}, "CharacterInfo"},
        {44, 1069, true, {"Sheet ShowSkillBonusWindow 0"}, "CharacterInfo"},
        {44, 1072, true, {"Sheet AskLearnSkillBonus 1072"}, "CharacterInfo"},
        {44, 1075, true, {"Sheet HideSkillBonusWindow 0"}, "CharacterInfo"},
        {44, 1142, true, {"Sheet ConfirmDoctrineUpgrade 0"}, "CharacterInfo"},
        {44, 298, true, {"SelectNext", "Sheet Refresh 0"}, "CharacterInfo"},
        {44, 1028, false, {"SelectPrevious"}, "CharacterInfo"},
        {44, 1080, true, {"ConfirmPendingAction"}, "CharacterInfo"},
        {44, 1081, true, {"CancelPendingAction"}, "CharacterInfo"},
        {44, 1080, false, {}, "CharacterInfo"},
        {44, 3000, true, {"SelectPlayer", "Sheet Refresh 0"}, "CharacterInfo"},
        {44, 1134, true, {"ShowHelp CharacterInfo"}, "CharacterInfo"},
        {44, 1133, true, {"HideHelp"}, "CharacterInfo"},
        {44, 1169, true, {"PauseButton real"}, "CharacterInfo"},
        {44, 1175, true, {"HUDButton 1175"}, "CharacterInfo"},
        // The sheet's own tab and every id no row names go to the party portraits.
        {44, 1021, true, {"CharacterPortrait 1021"}, "CharacterInfo"},
        {44, 3002, true, {"CharacterPortrait 3002"}, "CharacterInfo"},
        {44, 1153, true, {"CharacterPortrait 1153"}, "CharacterInfo"},
        {46, 1128, true, {"Sheet ToggleFilter 1"}, "CharacterInfo"},
        {46, 1130, true, {"Sheet ToggleFilter 4"}, "CharacterInfo"},
        {46, 1131, true, {}, "CharacterInfo"},
        {46, 220, true, {}, "CharacterInfo"},
        {56, 210, true, {"Sheet SelectListEntry 0"}, "CharacterInfo"},
        {56, 211, true, {}, "CharacterInfo"},
        {72, 220, true, {}, "CharacterInfo"},
        {44, 1014, true, {"HideHelp", "Sheet StopPulses 0"}, "Inventory"},
        {44, 1213, true, {"HideHelp", "Sheet StopPulses 0"}, "Doctrines"},
        {44, 213, true, {"HideHelp", "HideHelp", "Sheet StopPulses 0"}, "GameRuntime"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.event) + " " + std::to_string(row.widget) + (row.member ? "" : " no member"));
        // Some rows end in another state, so the sheet is entered again before each. The settings
        // and the cleared journal come after this move, which keeps the opening's own calls out of
        // the comparison.
        States().MoveToState("CharacterInfo");
        sheet.member = row.member;
        // Set back because button 1169 flips it. Starting from false, the button's journal entry
        // has to read "PauseButton real", which also shows that the flag changes before the button
        // is redrawn.
        game.realTime = false;
        journal.clear();
        Event(row.event, row.widget);
        // What the next window does as it opens is its own.
        if (journal.size() > row.calls.size())
            journal.resize(row.calls.size());
        EXPECT_EQ(row.calls, journal);
        EXPECT_EQ(row.after, Current());
    }
}

// The same ids can mean other things here than on the sheet: 1021 opens CharacterInfo where the
// sheet gives it to the portraits, and 1133 goes to the portraits and the lists where the sheet
// hides the help.
TEST_F(SheetScreensTest, TheDoctrinesWindowsButtonsReachTheRecordTheMemberTheTabsAndTheLists)
{
    struct SRow
    {
        int widget;
        bool member;
        Entries calls;
        const char* after;
    };
    // Buttons 1024 and 1181 enter the window they are pressed in once more: HideHelp comes from
    // leaving it, then RebuildParty and the bonus points from opening it again.
    const SRow rows[] = {
        {298, true, {"SelectNext", "Sheet ShowDoctrineBonusPoints 0"}, "Doctrines"},
        {1028, false, {"SelectPrevious"}, "Doctrines"},
        {399, true, {"Sheet ToggleInfoPanel 399"}, "Doctrines"},
        {1142, true, {"Sheet ConfirmDoctrineUpgrade 0"}, "Doctrines"},
        {1080, true, {"ConfirmPendingAction"}, "Doctrines"},
        {1081, false, {}, "Doctrines"},
        {3000, false, {"SelectPlayer", "Sheet ShowDoctrineBonusPoints 0"}, "Doctrines"},
        // No id of this window shows the help panel.
        {1134, true, {"HideHelp"}, "Doctrines"},
        {1158, true, {"TreatInfection"}, "Doctrines"},
        // An id no row names is offered to the portraits and to the doctrine lists.
        {305, true, {"DoctrinesPortrait 305", "Sheet OnDoctrineEntryClicked 305"}, "Doctrines"},
        {1133, true, {"DoctrinesPortrait 1133", "Sheet OnDoctrineEntryClicked 1133"}, "Doctrines"},
        {1024, true, {"HideHelp", "RebuildParty", "Sheet ShowDoctrineBonusPoints 0"}, "Doctrines"},
        {1181, true, {"HideHelp", "RebuildParty", "Sheet ShowDoctrineBonusPoints 0"}, "Doctrines"},
        {1021, true, {"HideHelp"}, "CharacterInfo"},
        {409, true, {"HideHelp", "HideHelp"}, "GameRuntime"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.widget) + (row.member ? "" : " no member"));
        States().MoveToState("Doctrines");
        sheet.member = row.member;
        journal.clear();
        Click(row.widget);
        if (journal.size() > row.calls.size())
            journal.resize(row.calls.size());
        EXPECT_EQ(row.calls, journal);
        EXPECT_EQ(row.after, Current());
    }
    journal.clear();
    Event(46, 1128);
    Event(56, 210);
    EXPECT_EQ(Entries(), journal) << "the doctrines window answers clicks only";
}

TEST_F(SheetScreensTest, OnePanelIsShownAtTheFirstPanelsPlaceWithOnlyItsTabsToTheOthersEnabled)
{
    // The panels get different places, so a panel found at (20, 60) can only have been moved
    // there. DoctrinesMisc, for one, starts at (300, 5) and must end at the level-up panel's
    // place.
    Window("DoctrinesLvlUp").SetPosition(20.0f, 60.0f);
    Window("DoctrinesMisc").SetPosition(300.0f, 5.0f);
    Window("DoctrinesSupport").SetPosition(7.0f, 9.0f);
    Open("Doctrines");
    struct SRow
    {
        int widget;
        const char* shown;
        Entries enabled;
    };
    // Every tab enabled in a row has the page number of the shown panel: 1097 shows DoctrinesMisc,
    // so page 2 is on and Show_Misc_2, its own tab, is not. The support panel's row also lists its
    // own tab, Show_Support_4.
    const SRow rows[] = {
        {1097, "DoctrinesMisc", {"Show_DocLvl_2", "Show_Skill_2", "Show_Support_2"}},
        {1095, "DoctrinesSupport", {"Show_DocLvl_4", "Show_Misc_4", "Show_Skill_4", "Show_Support_4"}},
        {1096, "DoctrinesSkill", {"Show_DocLvl_3", "Show_Misc_3", "Show_Support_3"}},
        {1094, "DoctrinesLvlUp", {"Show_Misc_1", "Show_Skill_1", "Show_Support_1"}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.widget);
        Click(row.widget);
        // Checks all four panels in each row, so a panel left visible by the row before is noticed
        // too.
        for (const char* panel : kPanels)
            EXPECT_EQ(std::string(panel) == row.shown, Window(panel).visible) << panel;
        // Each panel takes the place of the one shown before: the first, that of the level-up panel.
        EXPECT_FLOAT_EQ(20.0f, Window(row.shown).x);
        EXPECT_FLOAT_EQ(60.0f, Window(row.shown).y);
        EXPECT_EQ(row.enabled, EnabledTabs());
    }
}

TEST_F(SheetScreensTest, APanelTheGuiLacksIsSkippedAndTheCurrentPanelStays)
{
    Window("DoctrinesLvlUp").SetPosition(20.0f, 60.0f);
    // Removed before the window opens. The lookups for both the panel and one of its tabs then
    // come up empty when 1096 is clicked.
    gui.windows.erase("DoctrinesSkill");
    gui.windows.erase("Show_Misc_3");
    Open("Doctrines");
    Click(1096);
    // The other panels are hidden although there is nothing to show in their place.
    for (const char* panel : {"DoctrinesLvlUp", "DoctrinesMisc", "DoctrinesSupport"})
        EXPECT_FALSE(Window(panel).visible) << panel;
    EXPECT_EQ((Entries{"Show_DocLvl_3", "Show_Support_3"}), EnabledTabs()) << "the known tabs still follow";

    // The level-up panel stays the current one: the next panel comes to its place.
    Window("DoctrinesLvlUp").SetPosition(33.0f, 44.0f);
    // The level-up panel was moved after the click that found no panel. Arriving at (33, 44) and
    // not at (20, 60) shows two things: that panel is still the current one, and its place is read
    // at the moment of the click.
    Click(1097);
    EXPECT_TRUE(Window("DoctrinesMisc").visible);
    EXPECT_FLOAT_EQ(33.0f, Window("DoctrinesMisc").x);
    EXPECT_FLOAT_EQ(44.0f, Window("DoctrinesMisc").y);
}

TEST_F(SheetScreensTest, TheCurrentPanelSurvivesLeavingAndEnteringTheWindow)
{
    Window("DoctrinesLvlUp").SetPosition(20.0f, 60.0f);
    Open("Doctrines");
    Click(1097);
    States().MoveToState("GameRuntime");
    // Moved while the window is closed, to tell the two possible sources apart: the support panel
    // ends at (70, 80) if DoctrinesMisc is still current, and at (20, 60) if opening had gone back
    // to the level-up panel.
    Window("DoctrinesMisc").SetPosition(70.0f, 80.0f);
    Open("Doctrines");
    EXPECT_TRUE(Window("DoctrinesMisc").visible) << "the panels stay as the last selection left them";
    Click(1095);
    EXPECT_FLOAT_EQ(70.0f, Window("DoctrinesSupport").x);
    EXPECT_FLOAT_EQ(80.0f, Window("DoctrinesSupport").y);
}

}
