// The game's global key rules: every key passes them before the current
// state sees it. One table of (state, key, execution type) to consumed or
// passed on and the state moved to, with the effect each row calls; a table
// of the debounce; the states that take keys themselves.

#include "game/flow/states/GameGlobalKeys.h"

#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyCodes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Named: the test sources are compiled several as one, and these short
// names must not meet the others'.
namespace GlobalKeysTest
{

namespace KeyActions = Ashgrave::KeyActions;
namespace KeyCodes = Ashgrave::KeyCodes;

// These are the values of the event's execution type. The rows of the first tables use the names,
// while the debounce table writes them as bare 2 and 0.
constexpr int kReleased = 0;
constexpr int kHeld = 1;
constexpr int kPressed = 2;

/// The game as the rules see it: a current state, a mode, key bindings,
/// and a record of the effects asked for.
class CFakeGame : public Ashgrave::IGlobalKeysGame
{
public:
    std::string GetCurrentState() const override { return state; }
    bool IsMenuScene() const override { return menuScene; }
    int GetGameModeType() const override { return mode; }
    bool IsGameModeActive() const override { return modeActive; }
    int GetActionForKey(int key) const override
    {
        const auto found = bindings.find(key);
        // A key missing from the map and a key bound to UNBOUND look the same to the rules. Key 30
        // is of the first kind, Return and SysRq are of the second.
        return found != bindings.end() ? found->second : KeyActions::UNBOUND;
    }
    // The time comes from the event and not from a clock, so a test can place two keys exactly 400
    // or 501 ms apart, or on both sides of a wrapped counter.
    std::uint32_t GetEventTime(const Ashgrave::SKeyEvent& event) const override { return event.time; }
    bool IsShiftDown() const override { return shift; }
    bool HasPlayerUnit() const override { return player; }
    bool HasPromotionWaiting() const override { return promotion; }
    bool CanOrderSquad() const override { return squadOrders; }

    // A move only changes the name. It accepts any text and adds nothing to the calls, so tests
    // check the state and the effects separately.
    void MoveToState(const std::string& name) override { state = name; }
    void TakeScreenshot() override { calls.push_back("Screenshot"); }
    void ShortenRest() override { calls.push_back("ShortenRest"); }
    void SaveAndShortenRest() override { calls.push_back("SaveAndShortenRest"); }
    // Each argument gets its own text, so a row can tell showing the hints from hiding them. A
    // held key must give neither.
    void ShowPickupHints(bool show) override { calls.push_back(show ? "ShowHints" : "HideHints"); }
    void ReloadWeapon() override { calls.push_back("Reload"); }
    void Heal(bool squadMember) override { calls.push_back(squadMember ? "HealSquad" : "Heal"); }
    void Drink(bool squadMember) override { calls.push_back(squadMember ? "DrinkSquad" : "Drink"); }
    void SelectWeaponSlot(int slot) override { calls.push_back("Slot " + std::to_string(slot)); }
    // The number is the action's, not the key's: key 47 gives "Order 21", key 48 "Order 22" and
    // key 49 "Order 23".
    void OrderSquad(int action) override { calls.push_back("Order " + std::to_string(action)); }
    // This number is an action too, although it equals the key code of the attack order. Holding,
    // on key 48, also gives "Experience 47".
    void GainExperience(int action) override { calls.push_back("Experience " + std::to_string(action)); }
    void ShowTip(bool next) override { calls.push_back(next ? "NextTip" : "PreviousTip"); }
    void EnchantWeaponAmmo() override { calls.push_back("Enchant"); }

    // The defaults describe a running game in which the player may do everything. Tests change
    // only what their case is about.
    std::string state = "GameRuntime";
    bool menuScene = false;
    // The rows use 0 for the story, 1 for a wave mode, 6 for the tutorial and 9 for survival,
    // which counts as a wave mode as well.
    int mode = 0;
    // While this is false, Return in a wave mode asks for SaveAndShortenRest instead of
    // ShortenRest.
    bool modeActive = true;
    bool shift = false;
    bool player = true;
    bool promotion = false;
    bool squadOrders = true;
    std::vector<std::string> calls;
    // The default keys of the actions the rules know, by key code.
    std::map<int, int> bindings = {
        {KeyCodes::Escape, KeyActions::Escape},
        {KeyCodes::Digit1, KeyActions::SelectFirstWeaponSlot},
        {KeyCodes::Digit2, KeyActions::SelectSecondWeaponSlot},
        {KeyCodes::Digit3, KeyActions::SelectThirdWeaponSlot},
        {KeyCodes::R, KeyActions::ReloadWeapon},
        {KeyCodes::T, KeyActions::NextTutorialMessage},
        {KeyCodes::Y, KeyActions::PrevTutorialMessage},
        {KeyCodes::I, KeyActions::ToggleInventoryWindow},
        {KeyCodes::P, KeyActions::PauseMenu},
        {KeyCodes::H, KeyActions::Heal},
        {KeyCodes::K, KeyActions::Drink},
        {KeyCodes::L, KeyActions::ToggleAchievementsWindow},
        {KeyCodes::Grave, KeyActions::ToggleConsole},
        {KeyCodes::C, KeyActions::ToggleCharacterWindow},
        {KeyCodes::V, KeyActions::TeammatesAttack},
        {KeyCodes::B, KeyActions::TeammatesHold},
        {KeyCodes::N, KeyActions::TeammatesRegroup},
        {KeyCodes::M, KeyActions::ToggleMapWindow},
        {KeyCodes::Q, KeyActions::ToggleQuestWindow},
        {KeyCodes::G, KeyActions::ToggleDoctrineWindow},
        {KeyCodes::J, KeyActions::ToggleJournalWindow},
        {KeyCodes::LMenu, KeyActions::ShowPickableItems},
        {KeyCodes::E, KeyActions::EnchantCurrentWeaponAmmunition},
        {KeyCodes::W, KeyActions::WalkForward},
        {KeyCodes::Space, KeyActions::Action},
        {KeyCodes::Return, KeyActions::UNBOUND},
        {KeyCodes::SysRq, KeyActions::UNBOUND}};
};

/// A fresh set of rules (every stamp 0) over a fake game.
struct SRules
{
    // The rules take ownership of the game, and the raw pointer is kept beside them so that tests
    // can set it up and read it. It must not be deleted through that pointer.
    SRules() : game(new CFakeGame), keys(std::unique_ptr<Ashgrave::IGlobalKeysGame>(game)) {}
    // With every stamp at 0, the default time of 10000 lies beyond the longest threshold tested
    // here, five seconds. A single key in a row is therefore not held back by the debounce.
    bool Key(int code, int type, unsigned int time = 10000)
    {
        // The event takes the type first and the code third, while this function takes the code
        // first. Swapping the two would still compile.
        return keys.HandleKey(Ashgrave::SKeyEvent{type, 0, code, time});
    }

    // The game must stay declared before the keys. Members are set up in this order, and the
    // initialiser of the keys reads this pointer.
    CFakeGame* game;
    Ashgrave::CGameGlobalKeys keys;
};

/// What a key does in a state: consumed or passed on, the state after, the effects.
struct SKeyRow
{
    const char* what;
    const char* state;
    int mode;
    // Rows give the raw key code, which must match a code in the fake's bindings for its action to
    // be found. A code that isn't there is treated as an unbound key.
    int code;
    int type;
    // This is what HandleKey returns. True means the current state does not get the key, even when
    // the rules did nothing else with it, as with the pressed inventory key.
    bool consumed;
    // A row whose key moves nothing repeats the starting state here, so an unwanted move fails the
    // row.
    const char* next;
    // The effects are compared as a whole and in order. An empty list demands that no effect was
    // asked for, and an order must come before its experience.
    std::vector<std::string> calls;
};

// The optional set-up is a plain function pointer, so a lambda passed here cannot capture
// anything. What it needs has to come from the game it is given.
void RunRows(const std::vector<SKeyRow>& rows, void (*setUp)(CFakeGame&) = nullptr)
{
    for (const SKeyRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row gets its own rules, so no stamp or changed state carries over. Rows can be
        // added or reordered without affecting the others.
        SRules rules;
        rules.game->state = row.state;
        rules.game->mode = row.mode;
        // The set-up runs after the row's state and mode are in place, so it may override them as
        // well as change the other fields.
        if (setUp != nullptr)
            setUp(*rules.game);
        EXPECT_EQ(row.consumed, rules.Key(row.code, row.type));
        // One side is a std::string, so this compares the text and not the addresses. A failed
        // check does not end the loop, and the trace names the row it belongs to.
        EXPECT_EQ(row.next, rules.game->state);
        EXPECT_EQ(row.calls, rules.game->calls);
    }
}

TEST(GlobalKeysTest, EachKeyIsConsumedOrPassedOnAndMovesTheStateByItsAction)
{
    // A window key shows how a row reads. Key 23 released in GameRuntime is consumed and leads to
    // Inventory. Pressed or held it is consumed too, but the state stays and no effect is asked
    // for. One full press and release therefore opens the window once, and the state behind it
    // sees neither event.
    const std::vector<SKeyRow> rows = {
        // Escape: back to the game from the windows, the menu otherwise, nothing in a fade.
        {"Escape in the game opens the menu", "GameRuntime", 0, 1, kPressed, true, "InGameMenu", {}},
        {"Escape released acts too", "GameRuntime", 0, 1, kReleased, true, "InGameMenu", {}},
        {"Escape closes the menu", "InGameMenu", 0, 1, kPressed, true, "GameRuntime", {}},
        {"Escape closes the inventory", "Inventory", 0, 1, kPressed, true, "GameRuntime", {}},
        {"Escape closes the character window", "CharacterInfo", 0, 1, kPressed, true, "GameRuntime", {}},
        {"Escape leaves the console", "Console", 0, 1, kPressed, true, "GameRuntime", {}},
        {"Escape after death resumes", "PlayerDead", 0, 1, kPressed, true, "GameRuntime", {}},
        {"Escape in a fade does nothing", "FadeIn", 0, 1, kPressed, true, "FadeIn", {}},
        {"Escape in the story board opens the menu", "StoryBoard", 0, 1, kPressed, true, "InGameMenu", {}},
        // The window toggles act on the release only, and toggle.
        {"inventory key released opens it", "GameRuntime", 0, 23, kReleased, true, "Inventory", {}},
        {"inventory key pressed is swallowed", "GameRuntime", 0, 23, kPressed, true, "GameRuntime", {}},
        {"inventory key held is swallowed", "GameRuntime", 0, 23, kHeld, true, "GameRuntime", {}},
        {"inventory key closes it", "Inventory", 0, 23, kReleased, true, "GameRuntime", {}},
        {"character key closes its window", "CharacterInfo", 0, 46, kReleased, true, "GameRuntime", {}},
        {"character key from the inventory", "Inventory", 0, 46, kReleased, true, "CharacterInfo", {}},
        {"quests key", "GameRuntime", 0, 16, kReleased, true, "Quests", {}},
        {"map key", "GameRuntime", 0, 50, kReleased, true, "WorldMap", {}},
        {"achievements key", "GameRuntime", 0, 38, kReleased, true, "Achievements", {}},
        {"doctrines key", "GameRuntime", 0, 34, kReleased, true, "Doctrines", {}},
        {"journal key", "GameRuntime", 0, 36, kReleased, true, "Journal", {}},
        {"no window over the menu", "InGameMenu", 0, 23, kReleased, true, "InGameMenu", {}},
        {"no window from the console", "Console", 0, 23, kReleased, true, "Console", {}},
        // The pause menu: the panel menu from the game, back to the game elsewhere.
        {"pause key opens the panel menu", "GameRuntime", 0, 25, kPressed, true, "InGameMenuPanel", {}},
        {"pause key released is swallowed", "GameRuntime", 0, 25, kReleased, true, "GameRuntime", {}},
        {"pause key closes the panel menu", "InGameMenuPanel", 0, 25, kPressed, true, "GameRuntime", {}},
        {"pause key keeps the fade", "FadeOut", 0, 25, kPressed, true, "FadeOut", {}},
        {"pause key keeps the story board", "StoryBoard", 0, 25, kPressed, true, "StoryBoard", {}},
        // The squad orders go on to the state after the order and its experience.
        {"attack", "GameRuntime", 0, 47, kPressed, false, "GameRuntime", {"Order 21", "Experience 47"}},
        {"hold", "GameRuntime", 0, 48, kReleased, false, "GameRuntime", {"Order 22", "Experience 47"}},
        {"regroup", "GameRuntime", 0, 49, kPressed, false, "GameRuntime", {"Order 23", "Experience 47"}},
        {"no order in the console", "Console", 0, 47, kPressed, true, "Console", {}},
        // The weapon slots on press, not in the dialog or the inventory.
        {"slot 1", "GameRuntime", 0, 2, kPressed, false, "GameRuntime", {"Slot 1"}},
        {"slot 3", "GameRuntime", 0, 4, kHeld, false, "GameRuntime", {"Slot 3"}},
        {"slot released is swallowed", "GameRuntime", 0, 3, kReleased, true, "GameRuntime", {}},
        {"slot key reaches the inventory", "Inventory", 0, 2, kPressed, false, "Inventory", {}},
        {"no slot in the console", "Console", 0, 2, kPressed, true, "Console", {}},
        // The pickup hints show while the key is down.
        {"hints shown", "GameRuntime", 0, 56, kPressed, true, "GameRuntime", {"ShowHints"}},
        {"hints hidden", "GameRuntime", 0, 56, kReleased, true, "GameRuntime", {"HideHints"}},
        {"hints held", "GameRuntime", 0, 56, kHeld, true, "GameRuntime", {}},
        {"no hints in the console", "Console", 0, 56, kPressed, true, "Console", {}},
        // Reload, heal, drink and enchant go on to the state after their effect.
        {"reload", "GameRuntime", 0, 19, kPressed, false, "GameRuntime", {"Reload"}},
        {"heal", "GameRuntime", 0, 35, kPressed, false, "GameRuntime", {"Heal"}},
        {"drink", "GameRuntime", 0, 37, kPressed, false, "GameRuntime", {"Drink"}},
        {"enchant", "GameRuntime", 0, 18, kPressed, false, "GameRuntime", {"Enchant"}},
        {"enchant key reaches the inventory", "Inventory", 0, 18, kPressed, false, "Inventory", {}},
        {"no reload in the console", "Console", 0, 19, kPressed, true, "Console", {}},
        // The tutorial's tips only in the tutorial.
        {"next tip", "GameRuntime", 6, 20, kPressed, false, "GameRuntime", {"NextTip"}},
        {"previous tip", "GameRuntime", 6, 21, kPressed, false, "GameRuntime", {"PreviousTip"}},
        {"no tip in the story", "GameRuntime", 0, 20, kPressed, false, "GameRuntime", {}},
        // The console key is the console's own; an unlisted action goes on.
        {"console key", "GameRuntime", 0, 41, kPressed, true, "GameRuntime", {}},
        {"console key released opens the console", "GameRuntime", 0, 41, kReleased, true, "Console", {}},
        {"console key released closes it", "Console", 0, 41, kReleased, true, "GameRuntime", {}},
        {"no console over the inventory", "Inventory", 0, 41, kReleased, true, "Inventory", {}},
        {"walking goes on", "GameRuntime", 0, 17, kPressed, false, "GameRuntime", {}},
        {"an unbound key goes on", "GameRuntime", 0, 30, kPressed, false, "GameRuntime", {}},
        // The screenshot on release, outside the console; the key then goes on.
        {"screenshot", "MainMenu", 0, 183, kReleased, false, "MainMenu", {"Screenshot"}},
        {"screenshot not on press", "GameRuntime", 0, 183, kPressed, false, "GameRuntime", {}},
        {"no screenshot in the console", "Console", 0, 183, kReleased, false, "Console", {}},
        // Return in the wave modes.
        {"Return in the story goes on", "GameRuntime", 0, 28, kPressed, false, "GameRuntime", {}},
        {"Return between waves", "GameRuntime", 1, 28, kPressed, true, "GameRuntime", {"ShortenRest"}},
        {"Return in survival, released", "GameRuntime", 9, 28, kReleased, true, "GameRuntime", {"ShortenRest"}},
        {"Return in a wave mode's menu", "InGameMenu", 1, 28, kPressed, true, "InGameMenu", {}},
        {"Return in a wave mode's console", "Console", 1, 28, kPressed, false, "Console", {}},
    };
    RunRows(rows);
}

TEST(GlobalKeysTest, TheGameAndThePlayerDecideWhatSomeKeysDo)
{
    // This is the key that otherwise opens InGameMenuPanel from the game. A waiting promotion
    // takes precedence and sends it to CharacterInfo.
    RunRows({{"a waiting promotion opens the character window", "GameRuntime", 0, 25, kPressed, true, "CharacterInfo",
              {}}},
            [](CFakeGame& game) { game.promotion = true; });
    // The same key and mode give plain ShortenRest in the table above, where the mode is active.
    // The key is consumed either way.
    RunRows({{"Return while the wave mode waits saves", "GameRuntime", 1, 28, kPressed, true, "GameRuntime",
              {"SaveAndShortenRest"}}},
            [](CFakeGame& game) { game.modeActive = false; });
    // Shift changes who is served, not what happens to the key: it still goes on to the state
    // afterwards.
    RunRows({{"Shift heals a squad member", "GameRuntime", 0, 35, kPressed, false, "GameRuntime", {"HealSquad"}},
             {"Shift gives a squad member water", "GameRuntime", 0, 37, kPressed, false, "GameRuntime",
              {"DrinkSquad"}}},
            [](CFakeGame& game) { game.shift = true; });
    // Without a player the effect is left out, but the key is still passed on. A rule that
    // consumed it here would take it away from the state.
    RunRows({{"no heal without a player", "GameRuntime", 0, 35, kPressed, false, "GameRuntime", {}},
             {"no enchant without a player", "GameRuntime", 0, 18, kPressed, false, "GameRuntime", {}}},
            [](CFakeGame& game) { game.player = false; });
    RunRows({{"no orders while the player may not give them", "GameRuntime", 0, 47, kPressed, false, "GameRuntime",
              {}}},
            [](CFakeGame& game) { game.squadOrders = false; });
}

TEST(GlobalKeysTest, SomeStatesAndTheMenuSceneTakeTheKeysThemselves)
{
    // Taking a key means that HandleKey returns false and the state stays as it is, where the same
    // Escape is consumed elsewhere. Two rows mark the limits for KeyConfig: the screenshot is
    // still taken before SysRq goes on, and Return in a wave mode is consumed without shortening
    // the rest.
    const std::vector<SKeyRow> rows = {
        {"the key configuration takes Escape", "KeyConfig", 0, 1, kPressed, false, "KeyConfig", {}},
        {"the key configuration takes the window keys", "KeyConfig", 0, 23, kReleased, false, "KeyConfig", {}},
        {"the key configuration takes SysRq after the screenshot", "KeyConfig", 0, 183, kReleased, false,
         "KeyConfig", {"Screenshot"}},
        {"but not Return in a wave mode", "KeyConfig", 9, 28, kPressed, true, "KeyConfig", {}},
        {"the console takes Return", "Console", 0, 28, kPressed, false, "Console", {}},
        {"death in survival takes Escape", "PlayerDead", 9, 1, kPressed, false, "PlayerDead", {}},
        {"the statistics take Escape", "GameEndStatistics", 0, 1, kPressed, false, "GameEndStatistics", {}},
        {"the leaderboards take Escape", "Leaderboards", 0, 1, kPressed, false, "Leaderboards", {}},
        {"the play menu takes Escape", "PlayMenu", 0, 1, kPressed, false, "PlayMenu", {}},
        {"the dialog takes Escape", "Dialog", 0, 1, kPressed, false, "Dialog", {}},
        {"the dialog takes the digit 1 though it selects a slot", "Dialog", 0, 2, kPressed, false, "Dialog", {}},
        {"the dialog takes the digit 5", "Dialog", 0, 6, kPressed, false, "Dialog", {}},
        {"the dialog takes Space", "Dialog", 0, 57, kPressed, false, "Dialog", {}},
        {"the dialog leaves the inventory key to the rules", "Dialog", 0, 23, kReleased, true, "Inventory", {}},
    };
    RunRows(rows);
    // In the menu scene every row passes its key on. Escape is the one that also moves the state,
    // to MainMenu and not to InGameMenu, and it does so on press and on release. The window and
    // order keys have no effect at all.
    RunRows({{"Escape in the menu scene leads to the main menu", "Options", 0, 1, kPressed, false, "MainMenu", {}},
             {"and there again", "MainMenu", 0, 1, kReleased, false, "MainMenu", {}},
             {"no window from the menu scene", "MainMenu", 0, 23, kReleased, false, "MainMenu", {}},
             {"no order from the menu scene", "MainMenu", 0, 47, kPressed, false, "MainMenu", {}}},
            [](CFakeGame& game) { game.menuScene = true; });
}

TEST(GlobalKeysTest, AGuardedActionActsOnceWithinItsThresholdAndEachHasItsOwnStamp)
{
    struct SPress
    {
        int code;
        int type;
        // The counter is 32 bits and may wrap. From 0xFFFFFF00 to 0x200 the unsigned gap is 0x300,
        // or 768 ms, which is more than 500, so the second Escape acts and closes the menu again.
        // A signed or widened comparison could get this wrong.
        unsigned int time;
        // The default lets most presses be written with three values. Only the fade case uses the
        // fourth.
        const char* state = nullptr; ///< the state current before the key; null: as it is
    };
    struct SCase
    {
        const char* what;
        const char* state;
        // All presses of a case go to the same rules, so each one meets the stamps left by those
        // before it.
        std::vector<SPress> presses;
        // This is the state after the last press. For a toggle it tells how often the key acted:
        // Inventory means once, GameRuntime means twice or not at all.
        const char* next;
        std::vector<std::string> calls;
    };
    // For the fast inventory case, the release at 1050 opens the window and the one at 1200 comes
    // 150 ms later, within the threshold of 200, so the window stays open. In the slow case the
    // gap is 201 and the second release closes it. The threshold has to be exceeded: Escape at 500
    // against a stamp of 0 is a gap of exactly 500 and does nothing.
    const SCase cases[] = {
        // Pressing and releasing the inventory key twice within 200 ms opens it once.
        {"inventory twice fast", "GameRuntime", {{23, 2, 1000}, {23, 0, 1050}, {23, 2, 1100}, {23, 0, 1200}},
         "Inventory", {}},
        {"inventory twice slowly", "GameRuntime", {{23, 0, 1000}, {23, 0, 1201}}, "GameRuntime", {}},
        // Each window keeps its own stamp.
        {"two windows fast", "GameRuntime", {{23, 0, 1000}, {16, 0, 1010}}, "Quests", {}},
        // Escape twice within 500 ms acts once; in a fade it takes its stamp all the same.
        {"Escape twice fast", "GameRuntime", {{1, 2, 1000}, {1, 0, 1400}}, "InGameMenu", {}},
        {"Escape twice slowly", "GameRuntime", {{1, 2, 1000}, {1, 2, 1501}}, "GameRuntime", {}},
        {"Escape in a fade takes its stamp", "FadeIn", {{1, 2, 1000}, {1, 2, 1400, "GameRuntime"}}, "GameRuntime", {}},
        // A stamp of 0 and a tick count that wrapped: the unsigned gap counts.
        {"early tick count", "GameRuntime", {{1, 2, 500}}, "GameRuntime", {}},
        {"wrapped tick count", "GameRuntime", {{1, 2, 0xFFFFFF00u}, {1, 2, 0x200u}}, "GameRuntime", {}},
        // The orders: 500 ms per order, the experience at most once per five seconds.
        {"orders", "GameRuntime", {{47, 2, 10000}, {47, 2, 10400}, {47, 2, 10600}, {48, 2, 10700}, {47, 2, 15100}},
         "GameRuntime",
         {"Order 21", "Experience 47", "Order 21", "Order 22", "Experience 47", "Order 21", "Experience 47"}},
        {"heal within a second", "GameRuntime", {{35, 2, 5000}, {35, 2, 5900}, {35, 2, 6001}}, "GameRuntime",
         {"Heal", "Heal"}},
        {"slots each on their own", "GameRuntime", {{2, 2, 5000}, {3, 2, 5100}, {2, 2, 5150}, {2, 2, 5201}},
         "GameRuntime", {"Slot 1", "Slot 2", "Slot 1"}},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.what);
        // The rules are made once per case and not once per press. Made inside the inner loop,
        // they would start with fresh stamps each time and no press would be held back.
        SRules rules;
        rules.game->state = one.state;
        for (const SPress& press : one.presses)
        {
            // In the fade case Escape at 1000 does nothing visible but sets its stamp. The state
            // is then switched to GameRuntime by hand, and Escape at 1400 is only 400 ms later, so
            // the menu must not open.
            if (press.state != nullptr)
                rules.game->state = press.state;
            // The result is not checked here, because the cases are about how often an action
            // takes effect and not about who gets the key.
            rules.Key(press.code, press.type, press.time);
        }
        EXPECT_EQ(one.next, rules.game->state);
        // In the orders case the attack at 10400 is held back and leaves the stamp alone, so the
        // one at 10600 counts 600 ms from 10000 and acts. Its experience is still within five
        // seconds and is left out. Hold at 10700 gains its own, so that stamp is kept per order
        // too. The attack at 15100 is 5100 ms after the last gain and earns experience again.
        EXPECT_EQ(one.calls, rules.game->calls);
    }
}

}
