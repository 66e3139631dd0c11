// The key configuration screen: entering on the first page,
// page tabs, key and mouse captures and what they unbind, restoring the
// defaults, saving input.ini or not, and a failed save.

#include "tests/game/flow/states/OptionsScreenFakes.h"

#include "game/base/input/KeyActions.h"
#include "game/flow/states/screens/KeyConfigTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Ashgrave::CConfigKeysScreen;
namespace KeyAction = Ashgrave::KeyActions;
using OptionsFakes::CWindow;

/// The key configuration sheet with every page, tab and action button, the default bindings bound.
class KeyConfigScreenTest : public OptionsFakes::COptionsScreensTest
{
protected:
    // Runs the base set-up first, then adds the windows, so the move to "MainMenu" happens before
    // the key configuration sheet exists. The windows go into one flat map by name: pages, tabs
    // and action buttons are not nested here, and hiding a page leaves its buttons' own flags
    // alone.
    void SetUp() override
    {
        COptionsScreensTest::SetUp();
        // Hidden at the start, so a visible sheet after entering shows that the screen itself
        // switched it on.
        gui.Add<CWindow>("KeyConfig").visible = false;
        for (const Ashgrave::SKeyConfigPage& page : Ashgrave::KeyConfigPages())
        {
            gui.Add<CWindow>(page.window);
            // Tab numbers run from 1 up to and including kKeyConfigTabsPerPage. Each page has its
            // own copy of the tab row, named for example KC_Show_Misc_3.
            for (int number = 1; number <= Ashgrave::kKeyConfigTabsPerPage; ++number)
                gui.Add<CWindow>(Ashgrave::KeyConfigTabName(page, number));
        }
        for (const Ashgrave::SKeyConfigAction& action : Ashgrave::KeyConfigActions())
            gui.Add<CWindow>(action.widget);
        // The base fixture's TearDown leaves a freshly constructed CKeyBindings in the shared game
        // manager, so the defaults are bound again for each test.
        Bindings().SetDefaults();
    }

    // Dereferences the lookup without a check, so the name must be present and the window a
    // CWindow. A name that was removed or replaced by a CBrokenWindow gives null and must not be
    // asked for.
    CWindow& Window(const std::string& name) { return *gui.Get<CWindow>(name); }
    std::string Text(const std::string& name) { return Window(name).text; }
    // ASSERT_TRUE in a helper returns from the helper alone. When the move fails, the test is
    // marked failed but its body runs on.
    void OpenKeys() { ASSERT_TRUE(Game().GetGameStates().MoveToState("KeyConfig")); }
    // Sends a key event to the state that is current. In these tests state 2 is a press, 1 a held
    // key and 0 a release.
    void Key(int code, int state)
    {
        Ashgrave::SKeyEvent event;
        event.code = code;
        event.state = state;
        Game().GetGameStates().OnKeyEvent(event);
    }
    // Here type is the mouse event's own number, not the code a binding is stored under: the
    // middle button arrives as type 5 and shows as "MBC".
    void Mouse(int type, int state)
    {
        Ashgrave::SMouseEvent event;
        event.type = type;
        event.state = state;
        Game().GetGameStates().OnMouseEvent(event);
    }
    /// The names of the pages shown, and of the tab buttons disabled.
    std::pair<std::vector<std::string>, std::vector<std::string>> PagesAndDisabledTabs()
    {
        std::vector<std::string> shown;
        std::vector<std::string> disabled;
        for (const Ashgrave::SKeyConfigPage& page : Ashgrave::KeyConfigPages())
        {
            if (Window(page.window).visible)
                shown.push_back(page.window);
            // Looks at the tabs of hidden pages as well, so a tab left disabled on a page that is
            // not shown still turns up. The order is that of the page table, then of the tab
            // number.
            for (int number = 1; number <= Ashgrave::kKeyConfigTabsPerPage; ++number)
                if (!Window(Ashgrave::KeyConfigTabName(page, number)).enabled)
                    disabled.push_back(Ashgrave::KeyConfigTabName(page, number));
        }
        return {shown, disabled};
    }
    std::string InputIni() const { return TestSupport::ReadFile(folder + "/input.ini"); }
};

TEST_F(KeyConfigScreenTest, EnteringShowsTheFirstPageAndTheDefaultBindings)
{
    // Tab buttons other than the first of each page keep their state.
    Window("KC_Show_Misc_3").enabled = false;
    // Entering must enable this one again, because it is the first tab of a page that is not open.
    // KC_Show_Misc_3, disabled just above, is a third tab and stays as it was, hence the two names
    // expected below.
    Window("KC_Show_Menus_1").enabled = false;
    OpenKeys();
    EXPECT_TRUE(Window("KeyConfig").visible);
    EXPECT_EQ(&Window("KeyConfig"), gui.root);
    // The exact list also fixes the order: the cursor is shown, the sheet becomes the root, then a
    // redraw is asked for. Window lookups are not recorded in it.
    EXPECT_EQ((std::vector<std::string>{"MouseCursorShow", "SetRootSheet", "SignalRedraw"}), gui.calls);
    EXPECT_TRUE(Game().IsPaused());
    // The flag sticks once set, so this covers the GUI calls recorded since the fixture was built,
    // not just the last one.
    EXPECT_FALSE(gui.outsideContext);
    EXPECT_EQ("MainMenu", keys->GetReturnState()->GetName());
    const auto state = PagesAndDisabledTabs();
    EXPECT_EQ((std::vector<std::string>{"KeyConfigPlayerCtrl"}), state.first);
    EXPECT_EQ((std::vector<std::string>{"KC_Show_PlayerControl_1", "KC_Show_Misc_3"}), state.second);

    // What each button reads under the default bindings. "N/A" stands for an action with nothing
    // to show, and where several keys are bound the one with the lowest code is shown.
    const std::pair<const char*, const char*> shown[] = {
        {"KC_Forward", "W"}, {"KC_Backward", "S"}, {"KC_Left", "A"}, {"KC_Right", "D"},
        {"KC_Run", "LEFT SHIFT"}, {"KC_Sprint", "RIGHT SHIFT"}, {"KC_Character", "P"}, {"KC_Inventory", "I"},
        {"KC_Quests", "L"}, {"KC_Doctrine", "K"}, {"KC_Journal", "J"}, {"KC_Map", "M"}, {"KC_Achievements", "O"},
        // A named mouse button shows before the keys: fire has the left button, pickup "E" and the right one.
        {"KC_Fire", "LBC"}, {"KC_Pickup", "RBC"}, {"KC_Heal", "Q"}, {"KC_Drink", "N/A"},
        {"KC_Throw_Grenade", "G"}, {"KC_Throw_Flare", "Z"}, {"KC_Plant_Mine", "X"}, {"KC_Action", "SPACE"},
        {"KC_Activate_1", "1"}, {"KC_Activate_2", "2"}, {"KC_Activate_3", "3"}, {"KC_Show_Loot", "LEFT ALT"},
        {"KC_Show_Menus", "LEFT_CONTROL"}, {"KC_Toggle_Run", "TAB"}, {"KC_TM_Attack", "T"}, {"KC_TM_Hold", "Y"},
        {"KC_TM_Regroup", "U"}, {"KC_TM_Toggle_Sel_1", "N/A"}, {"KC_TM_Toggle_Sel_6", "N/A"},
        {"KC_TM_Toggle_Sel_All", "N/A"}, {"KC_TM_Toggle_Unsel_All", "N/A"},
        // The console has F9 and "`": the lower code shows.
        {"KC_Reload", "R"}, {"KC_Flashlight", "F"}, {"KC_Enchant", "0"}, {"KC_Console", "`"},
        {"KC_Next_Tutorial", "RIGHT ARROW"}, {"KC_Prev_Tutorial", "LEFT ARROW"}};
    for (const auto& test : shown)
        EXPECT_EQ(test.second, Text(test.first)) << test.first;

    // Leaving by the back button hides the sheet and sets the root sheet to null, undoing what
    // entering did.
    Click(CConfigKeysScreen::kBackButton);
    EXPECT_FALSE(Window("KeyConfig").visible);
    EXPECT_EQ(nullptr, gui.root);
}

TEST_F(KeyConfigScreenTest, EachTabShowsItsPageAndDisablesOnlyItsOwnTabs)
{
    OpenKeys();
    for (const Ashgrave::SKeyConfigPage& page : Ashgrave::KeyConfigPages())
    {
        Click(page.tabId);
        const auto state = PagesAndDisabledTabs();
        // Compares whole lists, so a second visible page or a disabled tab of another page fails
        // the test as well as a missing one.
        EXPECT_EQ((std::vector<std::string>{page.window}), state.first) << page.window;
        std::vector<std::string> own;
        for (int number = 1; number <= Ashgrave::kKeyConfigTabsPerPage; ++number)
            own.push_back(Ashgrave::KeyConfigTabName(page, number));
        EXPECT_EQ(own, state.second) << page.window;
    }
    // Re-entering starts on the first page again.
    Click(CConfigKeysScreen::kBackButton);
    // The loop ended on the last page of the table, so the first page showing now proves a reset,
    // not a page that was kept.
    OpenKeys();
    EXPECT_EQ((std::vector<std::string>{"KeyConfigPlayerCtrl"}), PagesAndDisabledTabs().first);
}

TEST_F(KeyConfigScreenTest, AKeyCaptureTakesTheKeyFromItsOldActionAndLetsTheOldKeyGo)
{
    OpenKeys();
    Click(1084);   // KC_Forward
    EXPECT_EQ(CConfigKeysScreen::kCaptureText, Text("KC_Forward"));
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    // Code 16 is bound to Heal by default. One press moves it to WalkForward, empties Heal's
    // button and frees code 17, the former key of WalkForward.
    Key(16, 2);   // Q pressed
    EXPECT_EQ(CConfigKeysScreen::kNoCapture, keys->GetPendingAction());
    EXPECT_EQ("Q", Text("KC_Forward"));
    EXPECT_EQ("N/A", Text("KC_Heal"));   // Heal had Q
    EXPECT_EQ(KeyAction::WalkForward, Bindings().GetActionForKey(16));
    EXPECT_EQ(KeyAction::REGISTERED, Bindings().GetActionForKey(17));   // W: still registered, no action
    Key(16, 0);   // the release completes nothing more
    EXPECT_EQ("Q", Text("KC_Forward"));

    // Only the lowest key goes: the pause menu keeps RIGHT CONTROL.
    Click(1110);
    // The pause menu starts with codes 29 and 157. Capturing 59 drops 29, the lower of the two,
    // and the button reads F1 because 59 is below 157.
    Key(59, 1);   // F1, held: any execution type captures
    EXPECT_EQ("F1", Text("KC_Show_Menus"));
    EXPECT_EQ(KeyAction::PauseMenu, Bindings().GetActionForKey(157));
    EXPECT_EQ(KeyAction::REGISTERED, Bindings().GetActionForKey(29));
    Click(1110);
    // Now the action holds 59 and 157. Code 88 replaces 59, again the lowest, which leaves 88 and
    // 157 with F12 shown.
    Key(88, 2);
    EXPECT_EQ("F12", Text("KC_Show_Menus"));
    EXPECT_EQ(KeyAction::REGISTERED, Bindings().GetActionForKey(59));
    EXPECT_EQ(KeyAction::PauseMenu, Bindings().GetActionForKey(157));
}

TEST_F(KeyConfigScreenTest, EveryBoundActionOfTheGameIsOnAPageAndTakesANewKeyAsTheOthersDo)
{
    // Every action a default key triggers has its button, but Escape, which
    // leaves the screen and is never captured.
    std::set<int> shown;
    for (const Ashgrave::SKeyConfigAction& action : Ashgrave::KeyConfigActions())
        shown.insert(action.action);
    int count = 0;
    // DefaultKeys returns a table and writes its length into count, so the loop below must not run
    // before this call.
    const KeyAction::SDefault* defaults = KeyAction::DefaultKeys(count);
    for (int index = 0; index < count; ++index)
    {
        if (defaults[index].action != KeyAction::Escape)
        {
            // A set holds an action once at most, so 1 means that at least one button exists for
            // it, not that there is exactly one.
            EXPECT_EQ(1u, shown.count(defaults[index].action)) << KeyAction::Name(defaults[index].action);
        }
    }

    // One capture: the widget id to click, the action that must be waiting, the key it loses, the
    // key it takes and the text the button then shows.
    struct SCase
    {
        int id;
        const char* widget;
        int action;
        int oldKey;
        int newKey;
        const char* shows;
    };
    const SCase cases[] = {
        {2095, "KC_Reload", KeyAction::ReloadWeapon, 19, 35, "H"},
        {2096, "KC_Flashlight", KeyAction::ToggleFlashlight, 33, 46, "C"},
        {2097, "KC_Enchant", KeyAction::EnchantCurrentWeaponAmmunition, 11, 10, "9"},
        // The console keeps F9: only the lowest key goes, and "'" is lower still.
        {2098, "KC_Console", KeyAction::ToggleConsole, 41, 40, "'"},
        {2099, "KC_Next_Tutorial", KeyAction::NextTutorialMessage, 205, 49, "N"},
        {2100, "KC_Prev_Tutorial", KeyAction::PrevTutorialMessage, 203, 48, "B"},
    };
    OpenKeys();
    // The cases share one visit and one set of bindings, so earlier captures stay in force. A new
    // case needs a key that does not disturb an action checked in another.
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.widget);
        Click(test.id);
        EXPECT_EQ(CConfigKeysScreen::kCaptureText, Text(test.widget));
        EXPECT_EQ(test.action, keys->GetPendingAction());
        Key(test.newKey, 2);
        EXPECT_EQ(test.shows, Text(test.widget));
        EXPECT_EQ(test.action, Bindings().GetActionForKey(test.newKey));
        EXPECT_EQ(KeyAction::REGISTERED, Bindings().GetActionForKey(test.oldKey));
    }
    // The console held 41 and 67. Taking 40 dropped 41 alone, so 67 still opens it, and the button
    // shows the key of code 40.
    EXPECT_EQ(KeyAction::ToggleConsole, Bindings().GetActionForKey(67));
    Click(CConfigKeysScreen::kSaveButton);
    // The file is matched with its carriage returns, so the line endings are part of what is
    // checked.
    EXPECT_NE(std::string::npos, InputIni().find("35 = ReloadWeapon\r\n"));
    EXPECT_NE(std::string::npos, InputIni().find("40 = ToggleConsole\r\n"));
}

TEST_F(KeyConfigScreenTest, AMouseCaptureTakesTheRightOrMiddleButtonOnItsRelease)
{
    OpenKeys();
    Click(1098);   // KC_Fire
    // A capture needs both the right button and a release. These two events each miss one of the
    // two, and the action keeps waiting with its old binding in place.
    Mouse(1, 0);   // the left button never completes a capture
    Mouse(2, 2);   // nor a pressed right button
    EXPECT_EQ(KeyAction::FirePrimary, keys->GetPendingAction());
    EXPECT_EQ(KeyAction::FirePrimary, Bindings().GetActionForMouseButton(1));
    Mouse(2, 0);
    EXPECT_EQ(CConfigKeysScreen::kNoCapture, keys->GetPendingAction());
    EXPECT_EQ("RBC", Text("KC_Fire"));
    EXPECT_EQ(KeyAction::REGISTERED, Bindings().GetActionForMouseButton(1));
    // Fire was bound to mouse codes 1 and 3. The capture removed 1, just as a key capture drops
    // the lowest key and keeps the rest.
    EXPECT_EQ(KeyAction::FirePrimary, Bindings().GetActionForMouseButton(3));   // only the lowest code went
    // Pickup keeps "E" and mouse code 4 and now shows its key.
    EXPECT_EQ("E", Text("KC_Pickup"));
    // Pickup still has a mouse binding, but its button reads "E": code 4 has no text to show, so
    // the key's name is used.
    EXPECT_EQ(4, Bindings().GetMouseButtonForAction(KeyAction::PickupItem));

    // The middle button, for an action with a key: the key goes as well.
    Click(1100);   // KC_Heal
    Mouse(5, 0);
    EXPECT_EQ("MBC", Text("KC_Heal"));
    EXPECT_EQ(KeyAction::REGISTERED, Bindings().GetActionForKey(16));
    // For an action without a key the answer is 1, which is also the code of Escape. Here it means
    // that Heal has no key left.
    EXPECT_EQ(1, Bindings().GetKeyForAction(KeyAction::Heal));
}

TEST_F(KeyConfigScreenTest, WhileACaptureWaitsOnlyTabsDefaultsSaveAndBackWork)
{
    OpenKeys();
    Click(1084);
    Click(1085);   // another action: the capture stays with the first
    // Carries the id of the actions tab but another event kind than a click, so the page must not
    // change. The real click on 1096 a few lines down does change it.
    Game().GetGameStates().DeliverGUIEvent(72, 1096);   // not a click
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    EXPECT_EQ("S", Text("KC_Backward"));
    EXPECT_EQ((std::vector<std::string>{"KeyConfigPlayerCtrl"}), PagesAndDisabledTabs().first);
    Click(1096);
    EXPECT_EQ((std::vector<std::string>{"KeyConfigActions"}), PagesAndDisabledTabs().first);
    // Restoring the defaults rewrites the button texts, so KC_Forward reads "W" instead of the
    // capture text. The capture itself goes on, as the next key shows.
    Click(CConfigKeysScreen::kDefaultsButton);
    EXPECT_EQ("W", Text("KC_Forward"));
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    Key(45, 2);   // X
    EXPECT_EQ("X", Text("KC_Forward"));
    EXPECT_EQ("N/A", Text("KC_Plant_Mine"));
}

TEST_F(KeyConfigScreenTest, KeyCodesPastTheKeyTableAreIgnored)
{
    OpenKeys();
    Click(1084);
    // 238 is the first code past the table, whose last entry is 237, and -1 lies before its start.
    // None may bind, complete the capture or change the button's text.
    for (const int code : {238, 255, 1001, -1})
        Key(code, 2);
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    EXPECT_EQ(17, Bindings().GetKeyForAction(KeyAction::WalkForward));
    EXPECT_EQ(CConfigKeysScreen::kCaptureText, Text("KC_Forward"));
    // The last entry of the table is a key like the others, without a name.
    Key(237, 2);
    EXPECT_EQ(237, Bindings().GetKeyForAction(KeyAction::WalkForward));
    // The same text as for an unbound action, although the key is bound. The binding is therefore
    // checked through Bindings() and not by the button alone.
    EXPECT_EQ("N/A", Text("KC_Forward"));
}

TEST_F(KeyConfigScreenTest, EscapeLeavesOnItsReleaseAndAPendingCaptureWaitsForTheNextVisit)
{
    OpenKeys();
    Click(1084);
    // The press of Escape neither leaves the screen nor counts as the captured key; the release
    // that follows leaves.
    Key(1, 2);
    EXPECT_EQ("KeyConfig", Current());
    Key(1, 0);
    EXPECT_EQ("MainMenu", Current());
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    // The main menu is current now, so this key goes there and the waiting capture does not see
    // it. The same key pressed after coming back completes it.
    Key(44, 2);   // away, the key is not the screen's
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    OpenKeys();
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    Key(44, 2);   // Z
    EXPECT_EQ("Z", Text("KC_Forward"));
    Key(1, 1);   // a held Escape leaves too
    EXPECT_EQ("MainMenu", Current());
}

TEST_F(KeyConfigScreenTest, SaveWritesInputIniAndBackKeepsTheChangesInMemoryOnly)
{
    Write("input.ini", "old");
    // Makes "Options" the state the screen is entered from. Back and save must both return there,
    // not to the "MainMenu" that the fixture starts in.
    Game().GetGameStates().MoveToState("Options");
    OpenKeys();
    Click(1084);
    Key(16, 2);
    Click(CConfigKeysScreen::kBackButton);
    EXPECT_EQ("Options", Current());   // always where it came from
    // The file still holds the text written at the start, while the check after it finds the new
    // key in memory.
    EXPECT_EQ("old", InputIni());
    EXPECT_EQ(16, Bindings().GetKeyForAction(KeyAction::WalkForward));

    OpenKeys();
    EXPECT_EQ("Options", keys->GetReturnState()->GetName());
    Click(CConfigKeysScreen::kSaveButton);
    EXPECT_EQ("Options", Current());
    const std::string saved = InputIni();
    // Found at position 0, so the keyboard section opens the file. Its codes are ordered as text,
    // which puts 10 right after 1 and before 2.
    EXPECT_EQ(0u, saved.find("[keyboard]\r\n0 = Unknown\r\n1 = Escape\r\n10 = Unknown\r\n"));
    EXPECT_NE(std::string::npos, saved.find("\r\n16 = WalkForward\r\n"));
    // W lost its action to the capture. Its line is still written, with Unknown as the action,
    // instead of being left out.
    EXPECT_NE(std::string::npos, saved.find("\r\n17 = Unknown\r\n"));
    EXPECT_NE(std::string::npos, saved.find("[mouse]\r\n0 = Unknown\r\n1 = FirePrimary\r\n"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(KeyConfigScreenTest, AFailedSaveKeepsTheScreenOpenWithAnErrorLine)
{
    OpenKeys();
    // This folder is not created, so input.ini cannot be written there. The screen has to stay
    // open for the player to try again.
    Game().SetProjectDirectory(folder + "/gone");
    Click(CConfigKeysScreen::kSaveButton);
    EXPECT_EQ("KeyConfig", Current());
    const std::vector<std::string> errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(std::string::npos, errors.back().find("were not saved"));
    // Back to the real folder within the same visit: a second click saves and leaves, so the
    // failure left nothing that blocks a retry.
    Game().SetProjectDirectory(folder);
    Click(CConfigKeysScreen::kSaveButton);
    EXPECT_EQ("MainMenu", Current());
    EXPECT_FALSE(InputIni().empty());
}

TEST_F(KeyConfigScreenTest, MissingWidgetsAreSkippedAndAMissingActionButtonStillCaptures)
{
    // Missing windows now throw instead of answering null, so the screen has to cope with an
    // exception at a lookup.
    gui.throwOnMissing = true;
    gui.Remove("KeyConfig");
    gui.Remove("KC_Forward");
    gui.Remove("KeyConfigMisc");
    gui.Remove("KC_Show_Teammates_4");
    CWindow sceneSheet;
    // Stands for a root sheet set by someone else. It must survive both entering and leaving,
    // since the screen has no sheet of its own to put there or take away.
    gui.root = &sceneSheet;
    OpenKeys();
    EXPECT_EQ(&sceneSheet, gui.root) << "without its sheet the screen leaves the scene's root sheet";
    Click(1097);
    Click(1084);
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    Key(16, 2);
    EXPECT_EQ(16, Bindings().GetKeyForAction(KeyAction::WalkForward));
    EXPECT_EQ("N/A", Text("KC_Heal"));
    Click(CConfigKeysScreen::kBackButton);
    EXPECT_EQ(&sceneSheet, gui.root) << "nor does it take the root sheet away on leaving";
    // A second visit looks the same windows up again, yet each name is expected in the log once.
    // The quotes in the searched text keep "KeyConfig" from also matching "KeyConfigMisc".
    OpenKeys();
    for (const char* name : {"\"KeyConfig\"", "\"KC_Forward\"", "\"KeyConfigMisc\"", "\"KC_Show_Teammates_4\""})
        EXPECT_EQ(1, log.Count(name)) << name;
}

TEST_F(KeyConfigScreenTest, AFailingActionButtonIsReportedAndItsCaptureStillWorks)
{
    // Replaces the working window that SetUp added under this name, so the lookup succeeds and the
    // failure comes from using the window.
    gui.Add<OptionsFakes::CBrokenWindow>("KC_Forward");
    OpenKeys();
    EXPECT_EQ(1, log.Count("failed while entering"));
    Click(1084);
    EXPECT_EQ(KeyAction::WalkForward, keys->GetPendingAction());
    Key(16, 2);
    // The binding and the end of the capture hold even though the button could not take its new
    // text. The failure adds a single log line.
    EXPECT_EQ(16, Bindings().GetKeyForAction(KeyAction::WalkForward));
    EXPECT_EQ(CConfigKeysScreen::kNoCapture, keys->GetPendingAction());
    EXPECT_EQ(1, log.Count("failed while taking a key"));
    Key(1, 0);
    EXPECT_EQ("MainMenu", Current());
}

}
