// The game flow state machine: its 32 states, the order of Leave and Enter
// on moves, refused names, the routing of key, mouse and GUI events to the
// current state (its screen, the scene's player or nowhere), the paused
// update and the end of the machine, also from inside a state's own call.

#include "game/flow/states/GameState.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/ShellGameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CGameStates;
using Ashgrave::SKeyEvent;
using Ashgrave::SMouseEvent;
using Journal = std::vector<std::string>;

// A null state gets the text "null" instead of being dereferenced, so a state without a next
// state, or a machine without a current one, can be compared by name like any other.
std::string NameOf(const Core::CLogicState* state)
{
    return state != nullptr ? state->GetName() : "null";
}

/// A screen writing each call into the journal as "<state>.<call>(<detail>)".
class RecordingScreen : public Ashgrave::IGameScreen
{
public:
    // The screen keeps only a reference to the journal, and its destructor writes there too. The
    // journal must therefore outlive the machine that owns the screen.
    RecordingScreen(std::string stateName, Journal& theJournal) : name(std::move(stateName)), journal(theJournal) {}
    // Deletion is written straight into the journal and not through Note, so the hook does not run
    // here. A hook that releases the machine is thus not started again by the deletion it causes.
    ~RecordingScreen() override { journal.push_back(name + ".~Screen"); }

    void Enter(Core::CLogicState* previous) override { Note("Enter", NameOf(previous)); }
    void Leave(Core::CLogicState* next) override { Note("Leave", NameOf(next)); }
    void Update(int elapsed) override { Note("Update", std::to_string(elapsed)); }
    bool Check() override
    {
        Note("Check", "");
        // The flag is read after Note has run the hook. If that hook releases the machine, this
        // object must still exist here, so the machine may delete a screen only after its call has
        // returned.
        return done;
    }
    void OnMouseEvent(const SMouseEvent& event) override { Note("Mouse", std::to_string(event.type)); }
    void OnKeyEvent(const SKeyEvent& event) override { Note("Key", std::to_string(event.code)); }
    void OnGUIEvent(int id, int widgetId) override { Note("GUI", std::to_string(id) + "," + std::to_string(widgetId)); }
    void PausedUpdate(uint64_t elapsed) override { Note("Paused", std::to_string(elapsed)); }

    bool done = false;
    std::function<void()> during; ///< run inside every call, after it is noted

private:
    // The entry is written before the hook runs, so whatever the hook sets off comes later in the
    // journal. A GUI event whose hook replaces the screen gives "MainMenu.GUI(44,2223)" first and
    // "MainMenu.~Screen" second.
    void Note(const char* call, const std::string& detail)
    {
        journal.push_back(name + "." + call + "(" + detail + ")");
        if (during)
            during();
    }

    std::string name;
    Journal& journal;
};

/// A loaded scene with a player, writing what reaches it into the journal.
class FakeScene : public Ashgrave::IGameStateScene
{
public:
    explicit FakeScene(Journal& theJournal) : journal(theJournal) {}

    // The two player calls below do not look at this flag. If the machine forwarded an event
    // without asking first, the journal would show it.
    bool HasPlayer() const override { return hasPlayer; }
    void PlayerMouseEvent(const SMouseEvent& event) override
    {
        journal.push_back("Player.Mouse(" + std::to_string(event.type) + ")");
    }
    void PlayerKeyEvent(const SKeyEvent& event) override
    {
        journal.push_back("Player.Key(" + std::to_string(event.code) + ")");
    }
    int GetWeaponSlot() const override { return slot; }
    // A weapon switch changes the slot but leaves no journal entry. Tests read the slot directly,
    // and their expected journals hold nothing for a switch.
    void SetWeaponSlot(int value) override { slot = value; }
    void Update(int elapsed) override { journal.push_back("Scene.Update(" + std::to_string(elapsed) + ")"); }
    // The scene takes the paused time as an int while the machine and the screens take 64 bits, so
    // the machine has to narrow the value on this path.
    void PausedUpdate(int elapsed) override { journal.push_back("Scene.Paused(" + std::to_string(elapsed) + ")"); }

    bool hasPlayer = true;
    // The starting slot fixes the first step of the weapon cycle: the first released middle button
    // must give 2.
    int slot = 1;

private:
    Journal& journal;
};

/// Global keys consuming one key code and optionally moving the machine.
class FakeGlobalKeys : public Ashgrave::IGlobalKeys
{
public:
    FakeGlobalKeys(Journal& theJournal, int consumedCode) : journal(theJournal), consumed(consumedCode) {}

    bool HandleKey(const SKeyEvent& event) override
    {
        journal.push_back("Global.Key(" + std::to_string(event.code) + ")");
        // The hook runs inside HandleKey, before the machine learns whether the key was consumed.
        // A move made here is complete by the time a key that is passed on gets its state.
        if (during)
            during();
        return event.code == consumed;
    }

    std::function<void()> during;

private:
    Journal& journal;
    int consumed;
};

/// The machine with what the tests look at of its base.
class TestStates : public CGameStates
{
public:
    /// The names of the added states in their order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // This reads the base's own list, so the result shows both the order and the number of the
        // states. After a release it is empty.
        for (const Core::CLogicState* state : states)
            names.push_back(state->GetName());
        return names;
    }
    /// What the core does when it switches a machine off.
    void SwitchOff() { inactive = true; }
};

// State 2 is a press, 1 a held key and 0 a release. Tests that don't care about the difference
// send a press.
SKeyEvent Key(int code, int state = 2)
{
    SKeyEvent event;
    event.code = code;
    event.state = state;
    return event;
}

// Type 1 is the left button and type 5 the middle one. Mouse(5, 0), a released middle button, is
// the event that switches the weapon, while the default state 2 makes a press.
SMouseEvent Mouse(int type, int state = 2)
{
    SMouseEvent event;
    event.type = type;
    event.state = state;
    return event;
}

class GameStatesTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running. Each test of this fixture thus starts
    // with the states built and SceneLoad current, which is why a first move is noted as an entry
    // from SceneLoad.
    void SetUp() override { ASSERT_TRUE(machine.InitilizeStates(nullptr)); }

    /// Plugs a recording screen into the state `name`; the screen, for its hooks.
    RecordingScreen& Screen(const std::string& name)
    {
        auto screen = std::make_unique<RecordingScreen>(name, journal);
        // The reference is taken before the pointer is moved away. It holds as long as the machine
        // keeps this screen, so it must not be used after the screen is replaced or the states are
        // released. Pass only names of existing states, because a refused screen does not outlive
        // this call.
        RecordingScreen& kept = *screen;
        EXPECT_TRUE(machine.SetScreen(name, std::move(screen)));
        return kept;
    }
    FakeScene& Scene()
    {
        // The machine owns the scene, and the returned reference ends with the next SetScene. The
        // fake starts with a player and slot 1, so player routing and weapon switching work
        // without further setup.
        auto scene = std::make_unique<FakeScene>(journal);
        FakeScene& kept = *scene;
        machine.SetScene(std::move(scene));
        return kept;
    }
    std::string Current() const { return NameOf(machine.GetCurrentState()); }

    // The journal must stay declared before the machine. Members are destroyed in reverse order,
    // so the machine goes first and its screens can still write their last entry.
    Journal journal;
    TestStates machine;
};

TEST(GameStatesBuildTest, StatesAreBuiltInTableOrderWithSceneLoadCurrentAndTheStoryLinks)
{
    Journal journal;
    TestStates machine;
    // A scene with a player is set before the states exist. The empty journal below then shows
    // that input is dropped for want of a state and not for want of a receiver.
    machine.SetScene(std::make_unique<FakeScene>(journal));
    // Before the states exist nothing takes any call.
    machine.PausedUpdate(10);
    EXPECT_FALSE(machine.OnKeyEvent(Key(1)));
    EXPECT_FALSE(machine.OnMouseEvent(Mouse(5, 0)));
    machine.DeliverGUIEvent(44, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(nullptr, machine.GetCurrentState());

    ASSERT_TRUE(machine.InitilizeStates(nullptr));
    // Comparing whole vectors pins the names, their order and their number at once. Adding,
    // removing or moving a state means changing this list and the two counts of 32 elsewhere in
    // the tests.
    const std::vector<std::string> added = {
        "MainMenu", "InGameMenu", "GameRuntime", "PlayerDead",
        "Options", "KeyConfig", "Inventory", "Console",
        "SceneLoad", "IssueCommands", "WorldMap", "Quests",
        "Journal", "ExchangeSell", "LoadSave", "Exit",
        "Credits", "GameEndStatistics", "Leaderboards", "CharacterInfo",
        "Dialog", "Achievements", "InGameMenuPanel", "StoryBoard",
        "Ep1Intro", "PrologueOutro", "FadeIn", "FadeOut",
        "SubwayEntrance", "PlayMenu", "YesNoState", "Doctrines"};
    EXPECT_EQ(added, machine.Names());
    EXPECT_EQ("SceneLoad", NameOf(machine.GetCurrentState()));
    EXPECT_TRUE(machine.IsActive());

    for (const std::string& name : added)
    {
        // Two states lead on to GameRuntime by themselves. For the others the next state must be
        // null, which NameOf turns into "null", so one comparison covers both cases.
        const bool toRuntime = name == "StoryBoard" || name == "Ep1Intro";
        EXPECT_EQ(toRuntime ? "GameRuntime" : "null", NameOf(machine.GetState(name)->GetNextState())) << name;
    }
    const struct
    {
        const char* state;
        const char* className;
    } classes[] = {{"LoadSave", "CContinueGameState"},
                   {"KeyConfig", "CConfigKeysGameState"},
                   {"SceneLoad", "CSceneLoadingGameState"},
                   {"PlayerDead", "CGamePlayerDeadGameState"},
                   {"FadeOut", "CFadeOutGameState"}};
    for (const auto& entry : classes)
    {
        // The cast also checks the type of the state, and the assertion after it stops the test
        // before a null pointer is used. The class name need not resemble the state's name:
        // LoadSave belongs to CContinueGameState.
        auto* state = dynamic_cast<Ashgrave::CShellGameState*>(machine.GetState(entry.state));
        ASSERT_NE(nullptr, state) << entry.state;
        EXPECT_STREQ(entry.className, state->GetRow().className);
    }

    // A second initialisation keeps the states (and what is plugged into them) and starts over.
    Core::CLogicState* mainMenu = machine.GetState("MainMenu");
    // The machine is moved off SceneLoad first. Otherwise finding SceneLoad current after the
    // second initialisation would not show that it started over.
    ASSERT_TRUE(machine.MoveToState("MainMenu"));
    ASSERT_TRUE(machine.InitilizeStates(nullptr));
    // The same address means the state object was kept. Were it built anew, any screen plugged
    // into it would be gone.
    EXPECT_EQ(mainMenu, machine.GetState("MainMenu"));
    EXPECT_EQ(32u, machine.Names().size());
    EXPECT_EQ("SceneLoad", NameOf(machine.GetCurrentState()));
}

TEST_F(GameStatesTest, MovesLeaveTheCurrentStateBeforeEnteringTheNextWithEachOther)
{
    // SceneLoad gets no screen, so leaving it at the first move writes nothing. The four moves
    // give six entries: four entries into a state, plus the leaves of MainMenu and LoadSave.
    Screen("MainMenu");
    Screen("LoadSave");
    Screen("StoryBoard");
    ASSERT_TRUE(machine.MoveToState("MainMenu"));
    ASSERT_TRUE(machine.MoveToState("LoadSave"));
    ASSERT_TRUE(machine.MoveToState(machine.GetState("StoryBoard")));
    ASSERT_TRUE(machine.MoveToState("MainMenu"));
    // StoryBoard takes only its entry: leaving it is the default.
    const Journal expected = {"MainMenu.Enter(SceneLoad)", "MainMenu.Leave(LoadSave)", "LoadSave.Enter(MainMenu)",
                              "LoadSave.Leave(StoryBoard)", "StoryBoard.Enter(LoadSave)", "MainMenu.Enter(StoryBoard)"};
    EXPECT_EQ(expected, journal);
    EXPECT_EQ("MainMenu", Current());
}

TEST_F(GameStatesTest, UnknownNamesAreRefusedWithoutLeavingTheCurrentState)
{
    Screen("MainMenu");
    ASSERT_TRUE(machine.MoveToState("MainMenu"));
    journal.clear();
    // Names must match exactly. The list tries an unknown name, one in other case, an empty one
    // and one with a trailing space, and both the move and the plugging in of a screen have to
    // refuse each.
    for (const char* name : {"Nowhere", "mainmenu", "", "MainMenu "})
    {
        EXPECT_FALSE(machine.MoveToState(std::string(name))) << '"' << name << '"';
        EXPECT_FALSE(machine.SetScreen(name, nullptr)) << '"' << name << '"';
    }
    EXPECT_EQ("MainMenu", Current());
    // The text after the check is evaluated only when the check fails. The journal then has at
    // least one entry, so front() is valid.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(GameStatesTest, QueuedEventsReachTheCurrentStateInOrderAcrossAMove)
{
    Screen("Inventory");
    Screen("Console");
    ASSERT_TRUE(machine.MoveToState("Inventory"));
    journal.clear();
    EXPECT_TRUE(machine.OnKeyEvent(Key(30)));
    // The negative widget id must arrive unchanged. Nothing on the way may treat it as missing or
    // turn it into an unsigned number.
    machine.OnGUIEvent(44, -12);
    EXPECT_TRUE(machine.OnMouseEvent(Mouse(1)));
    ASSERT_TRUE(machine.MoveToState("Console"));
    machine.OnGUIEvent(72, 1058);
    EXPECT_TRUE(machine.OnKeyEvent(Key(31)));
    const Journal expected = {"Inventory.Key(30)",   "Inventory.GUI(44,-12)", "Inventory.Mouse(1)",
                              "Inventory.Leave(Console)", "Console.Enter(Inventory)", "Console.GUI(72,1058)",
                              "Console.Key(31)"};
    EXPECT_EQ(expected, journal);
}

TEST_F(GameStatesTest, EachStateRoutesItsInputToItsScreenThePlayerOrNowhere)
{
    Scene();
    const struct
    {
        const char* state;
        const char* key;   // what a key (code 17) reaches
        const char* mouse; // what a left click reaches
        const char* gui;   // what a GUI event reaches
        const char* paused;
    } routes[] = {
        {"SceneLoad", "Player.Key(17)", "Player.Mouse(1)", "", "Scene.Paused(9)"},
        {"GameRuntime", "GameRuntime.Key(17)", "Player.Mouse(1)", "GameRuntime.GUI(44,3)", "Scene.Paused(9)"},
        {"Inventory", "Inventory.Key(17)", "Inventory.Mouse(1)", "Inventory.GUI(44,3)", "Scene.Paused(9)"},
        {"ExchangeSell", "", "", "ExchangeSell.GUI(44,3)", "Scene.Paused(9)"},
        {"PlayerDead", "PlayerDead.Key(17)", "", "", "Scene.Paused(9)"},
        {"CharacterInfo", "CharacterInfo.Key(17)", "", "CharacterInfo.GUI(44,3)", "CharacterInfo.Paused(9)"},
        {"Exit", "Player.Key(17)", "Player.Mouse(1)", "", "Scene.Paused(9)"},
        {"StoryBoard", "Player.Key(17)", "Player.Mouse(1)", "", "Scene.Paused(9)"},
    };
    // Every state in the table gets a screen, even those that don't pass it their input. An empty
    // column then means the state ignores the event, not that a receiver was lacking.
    for (const auto& route : routes)
        Screen(route.state);
    for (const auto& route : routes)
    {
        ASSERT_TRUE(machine.MoveToState(route.state));
        // Clearing after the move drops its Leave and Enter entries, which leaves only the routing
        // in the journal.
        journal.clear();
        // The four calls follow the order of the table's columns, because the expected journal is
        // put together in that order. Changing one order means changing the other.
        machine.OnKeyEvent(Key(17));
        machine.OnMouseEvent(Mouse(1));
        machine.OnGUIEvent(44, 3);
        machine.PausedUpdate(9);
        Journal expected;
        for (const char* reached : {route.key, route.mouse, route.gui, route.paused})
        {
            // An empty column adds no entry, so the comparison also fails when an event reaches
            // something it should not. For ExchangeSell the expected journal has two entries, the
            // GUI event and the scene's paused update.
            if (*reached != '\0')
                expected.push_back(reached);
        }
        EXPECT_EQ(expected, journal) << route.state;
    }

    // Without a player the defaults steer nothing; without a scene the paused update reaches nothing.
    ASSERT_TRUE(machine.MoveToState("SceneLoad"));
    // Taking the scene away removes the player with it. SceneLoad still has a screen, so the empty
    // journal also shows that its input does not fall back to that screen.
    machine.SetScene(nullptr);
    journal.clear();
    machine.OnKeyEvent(Key(17));
    machine.OnMouseEvent(Mouse(1));
    machine.PausedUpdate(9);
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(GameStatesTest, GlobalKeysComeFirstAndWhatTheyConsumeNoStateSees)
{
    Screen("GameRuntime");
    Screen("Inventory");
    auto keys = std::make_unique<FakeGlobalKeys>(journal, 1);
    FakeGlobalKeys& global = *keys;
    machine.SetGlobalKeys(std::move(keys));
    ASSERT_TRUE(machine.MoveToState("GameRuntime"));
    journal.clear();

    EXPECT_TRUE(machine.OnKeyEvent(Key(1)));
    // Key 2 is not the consumed code 1, so it is noted twice, first by the global keys and then by
    // GameRuntime. Key 1 above is noted once.
    EXPECT_TRUE(machine.OnKeyEvent(Key(2)));
    // A global key that opens a window: the window's state takes the key.
    global.during = [this] { machine.MoveToState("Inventory"); };
    // Key 23 is not consumed either, but the hook has moved the machine by the time it is passed
    // on. The journal therefore shows the leave, the entry and then the key at Inventory, with no
    // key at GameRuntime.
    EXPECT_TRUE(machine.OnKeyEvent(Key(23)));
    const Journal expected = {"Global.Key(1)", "Global.Key(2)", "GameRuntime.Key(2)", "Global.Key(23)",
                              "GameRuntime.Leave(Inventory)", "Inventory.Enter(GameRuntime)", "Inventory.Key(23)"};
    EXPECT_EQ(expected, journal);
}

TEST_F(GameStatesTest, AnInactiveMachineDropsInputButTheGUICallbacksDeliveryAndThePausedUpdateGoOn)
{
    FakeScene& scene = Scene();
    Screen("Options");
    // No key in this test has code 0, so these global keys consume nothing. They would still note
    // any key that got as far as them, which is how the test sees that an inactive machine does
    // not ask them.
    machine.SetGlobalKeys(std::make_unique<FakeGlobalKeys>(journal, 0));
    ASSERT_TRUE(machine.MoveToState("Options"));
    machine.SwitchOff();
    journal.clear();

    EXPECT_FALSE(machine.OnKeyEvent(Key(1)));
    // A released middle button would normally switch the weapon. The slot still being 1 shows that
    // the drop comes before the switch.
    EXPECT_FALSE(machine.OnMouseEvent(Mouse(5, 0)));
    machine.OnGUIEvent(44, 1049);
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_EQ(1, scene.slot) << "no weapon switch while inactive";

    // The same kind of event was dropped a moment ago through OnGUIEvent. DeliverGUIEvent does not
    // look at whether the machine is active, and the current state gets it.
    machine.DeliverGUIEvent(72, 1050);
    machine.PausedUpdate(5);
    const Journal expected = {"Options.GUI(72,1050)", "Scene.Paused(5)"};
    EXPECT_EQ(expected, journal);
}

TEST_F(GameStatesTest, AReleasedMiddleButtonCyclesThePlayersWeaponAndStillReachesTheState)
{
    FakeScene& scene = Scene();
    Screen("Inventory");
    ASSERT_TRUE(machine.MoveToState("Inventory"));
    journal.clear();
    std::vector<int> slots;
    for (int i = 0; i < 4; ++i)
    {
        machine.OnMouseEvent(Mouse(5, 0));
        slots.push_back(scene.slot);
    }
    // From slot 1 the cycle runs 2, 3, then back to 1 and on to 2. The extra parentheses keep the
    // macro from splitting its argument at the commas inside the braces.
    EXPECT_EQ((std::vector<int>{2, 3, 1, 2}), slots);
    EXPECT_EQ(Journal(4, "Inventory.Mouse(5)"), journal);

    // Pressed or held middle buttons and released other buttons keep the weapon.
    for (const SMouseEvent& event : {Mouse(5, 2), Mouse(5, 1), Mouse(1, 0), Mouse(2, 0)})
        machine.OnMouseEvent(event);
    EXPECT_EQ(2, scene.slot);
    // A slot outside the cycle starts it again; a scene without a player switches nothing.
    scene.slot = 0;
    machine.OnMouseEvent(Mouse(5, 0));
    EXPECT_EQ(1, scene.slot);
    scene.hasPlayer = false;
    machine.OnMouseEvent(Mouse(5, 0));
    // The slot was 1 before this event, so a switch made without asking for the player would have
    // given 2.
    EXPECT_EQ(1, scene.slot);
}

TEST_F(GameStatesTest, UpdatesRunTheScreenOrNothingAndPausingLeavesOnlyThePausedUpdate)
{
    Scene();
    Screen("MainMenu");
    Screen("InGameMenu");
    ASSERT_TRUE(machine.MoveToState("MainMenu"));
    journal.clear();
    machine.UpdateStates(16);
    EXPECT_EQ(16, machine.GetState("MainMenu")->GetElapsedTime());

    // An empty update does nothing at all, not even the elapsed time.
    ASSERT_TRUE(machine.MoveToState("InGameMenu"));
    // InGameMenu has a screen, yet its update must not call it. The expected journal has no Update
    // entry for InGameMenu, and the elapsed time stays 0.
    machine.UpdateStates(16);
    EXPECT_EQ(0, machine.GetState("InGameMenu")->GetElapsedTime());

    ASSERT_TRUE(machine.MoveToState("MainMenu"));
    machine.PauseStates();
    machine.UpdateStates(16);
    // The largest 64-bit value must arrive as the largest int. Plain truncation would typically
    // give -1, a negative time. The call also gets through while the states are paused, unlike the
    // update before it.
    machine.PausedUpdate(std::numeric_limits<uint64_t>::max());
    machine.ResumeStates();
    machine.UpdateStates(20);
    // MainMenu keeps the default check: its screen is not asked.
    const Journal expected = {"MainMenu.Update(16)", "MainMenu.Leave(InGameMenu)",
                              "InGameMenu.Enter(MainMenu)", "InGameMenu.Leave(MainMenu)", "MainMenu.Enter(InGameMenu)",
                              // MainMenu keeps the scene's paused update, in 32 bits.
                              "Scene.Paused(" + std::to_string(std::numeric_limits<int>::max()) + ")",
                              "MainMenu.Update(20)"};
    EXPECT_EQ(expected, journal);
}

TEST_F(GameStatesTest, ADoneStateWithANextStateMovesOnAtTheUpdate)
{
    RecordingScreen& story = Screen("StoryBoard");
    Screen("GameRuntime");
    ASSERT_TRUE(machine.MoveToState("StoryBoard"));
    machine.UpdateStates(10);
    EXPECT_EQ("StoryBoard", Current()) << "StoryBoard keeps the default check: it moves on only when told";
    (void)story;
    // PlayerDead's check is its screen's, but it has no next state.
    RecordingScreen& dead = Screen("PlayerDead");
    dead.done = true;
    ASSERT_TRUE(machine.MoveToState("PlayerDead"));
    // The screen reports that it is done, but with no next state there is nowhere to go and the
    // machine stays. Both conditions are needed, as the update after SetNextState shows.
    machine.UpdateStates(10);
    EXPECT_EQ("PlayerDead", Current());
    machine.GetState("PlayerDead")->SetNextState(machine.GetState("GameRuntime"));
    machine.UpdateStates(10);
    EXPECT_EQ("GameRuntime", Current());
}

TEST_F(GameStatesTest, ReleaseDeletesTheStatesWithTheirScreensAndDropsLaterEvents)
{
    Screen("MainMenu");
    Screen("Credits");
    ASSERT_TRUE(machine.MoveToState("MainMenu"));
    journal.clear();
    machine.ReleaseStates();
    EXPECT_EQ(nullptr, machine.GetCurrentState());
    EXPECT_FALSE(machine.IsActive());
    EXPECT_TRUE(machine.Names().empty());
    // Exactly two entries means that releasing does not call Leave on the current state. The
    // deletions are then looked up one by one, so their order stays open.
    EXPECT_EQ(2u, journal.size());
    EXPECT_NE(journal.end(), std::find(journal.begin(), journal.end(), "MainMenu.~Screen"));
    EXPECT_NE(journal.end(), std::find(journal.begin(), journal.end(), "Credits.~Screen"));

    journal.clear();
    // With a scene present, the empty journal shows that a released machine passes nothing to the
    // player or the scene either. The second ReleaseStates below finds nothing to delete and must
    // do no harm.
    Scene();
    EXPECT_FALSE(machine.OnKeyEvent(Key(1)));
    machine.DeliverGUIEvent(44, 1);
    machine.PausedUpdate(3);
    EXPECT_FALSE(machine.MoveToState("MainMenu"));
    machine.ReleaseStates();
    EXPECT_TRUE(journal.empty()) << journal.front();

    // The machine can be built again, fresh.
    ASSERT_TRUE(machine.InitilizeStates(nullptr));
    EXPECT_EQ(32u, machine.Names().size());
    // After a release the new states start without a screen, unlike a second initialisation
    // without a release, which keeps what was plugged in.
    EXPECT_EQ(nullptr, dynamic_cast<Ashgrave::CShellGameState*>(machine.GetState("MainMenu"))->GetScreen());
}

TEST_F(GameStatesTest, AScreenMayEndTheMachineOrBeReplacedFromInsideItsOwnCall)
{
    // This reference ends with the GUI event below, when its own hook has the screen replaced. It
    // must not be used after that call.
    RecordingScreen& menu = Screen("MainMenu");
    ASSERT_TRUE(machine.MoveToState("MainMenu"));
    // Replaced from inside its own call: it goes once the call has returned.
    menu.during = [this] { machine.SetScreen("MainMenu", std::make_unique<RecordingScreen>("Next", journal)); };
    journal.clear();
    machine.OnGUIEvent(44, 2223);
    // The new screen is named "Next" and has no entry here. Replacing a screen neither enters the
    // new one nor hands it the event that is still running.
    EXPECT_EQ((Journal{"MainMenu.GUI(44,2223)", "MainMenu.~Screen"}), journal);

    // A new screen ends the whole machine from inside a GUI event, an update,
    // a check that would move on and a move away from its state.
    const struct
    {
        const char* state;
        std::function<void()> call;
    } endings[] = {{"MainMenu", [this] { machine.OnGUIEvent(44, 1); }},
                   {"MainMenu", [this] { machine.UpdateStates(1); }},
                   {"PlayerDead", [this] { machine.UpdateStates(1); }},
                   {"MainMenu", [this] { EXPECT_FALSE(machine.MoveToState("Options")); }}};
    for (const auto& ending : endings)
    {
        // Each ending releases the states, so from the second round on they have to be built
        // again. In the first round they still exist.
        if (machine.GetState(ending.state) == nullptr)
        {
            ASSERT_TRUE(machine.InitilizeStates(nullptr));
        }
        // PlayerDead needs a next state here, because only then would its finished check go on to
        // a move after the release. The link is set in every round, as rebuilt states come without
        // it.
        machine.GetState("PlayerDead")->SetNextState(machine.GetState("GameRuntime"));
        ASSERT_TRUE(machine.MoveToState(ending.state));
        auto screen = std::make_unique<RecordingScreen>("Ending", journal);
        screen->during = [this] { machine.ReleaseStates(); };
        screen->done = true;
        // The screen is plugged in after the move to its state. Plugged in earlier, it would be
        // entered by that move, and its hook would end the machine before the call under test.
        machine.SetScreen(ending.state, std::move(screen));
        journal.clear();
        ending.call();
        EXPECT_EQ(nullptr, machine.GetCurrentState()) << ending.state;
        EXPECT_TRUE(machine.Names().empty());
        // At least two entries are expected, the call that ran the hook and the deletion. The
        // deletion has to be the last, so no call may reach the screen once it is gone.
        ASSERT_LE(2u, journal.size());
        EXPECT_EQ("Ending.~Screen", journal.back()) << "deleted once the call returned";
    }
}

TEST(GameStatesEndTest, TheMachinesEndDeletesItsStatesScreensAndSeams)
{
    Journal journal;
    {
        // The inner block ends the machine's life before the journal is read, while the journal
        // itself lives on. Nothing is released by hand, so the destructor has to do it.
        CGameStates machine;
        ASSERT_TRUE(machine.InitilizeStates(nullptr));
        machine.SetScreen("Dialog", std::make_unique<RecordingScreen>("Dialog", journal));
        machine.SetScene(std::make_unique<FakeScene>(journal));
    }
    // One entry is expected, so the screen is deleted once and gets no Leave. The fake scene
    // writes nothing when it is deleted.
    EXPECT_EQ(Journal{"Dialog.~Screen"}, journal);
}

}
