// The control-manager registry, the keyboard and mouse managers and their
// bindings, driven with an action listener that counts what reaches it.

#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/ControlExecutionInfo.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/KeyboardControlManager.h"
#include "graphics/input/MouseControlManager.h"

#include "tests/input/InputFakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Prismane;

using InputFakes::KeyRecord;

namespace
{

/// Counts its instances and records the code of every record it executes.
class CCountingListener : public CControlActionListener
{
public:
    // The theMouse flag must match the manager the listener is bound to, because Execute picks its
    // cast of the record's data by it.
    explicit CCountingListener(bool theShared = false, bool theMouse = false)
        : CControlActionListener(theShared),
          mouse(theMouse)
    {
        // The constructor counts up and the destructor counts down, so the tests can read from
        // this counter whether a binding or manager destroyed its listener.
        ++alive;
    }
    ~CCountingListener() override { --alive; }

    bool Execute(CControlExecutionInfo& record) override
    {
        // The owner is copied during the call, so a test sees what the manager had put into the
        // record at the moment the action ran.
        owners.push_back(record.ownerModule);
        // Keyboard records carry a pointer to a single byte and mouse records a pointer to a
        // structure. The data is an untyped pointer, so a wrong flag would read memory as the
        // wrong type.
        codes.push_back(mouse ? static_cast<CMouseControlStructure*>(record.data)->type
                              : *static_cast<std::uint8_t*>(record.data));
        return true;
    }

    // Shared by all tests in the program, so a test that checks it sets it to 0 first.
    static int alive;
    std::vector<int> codes;
    std::vector<Core::IModule*> owners;
    const bool mouse;
};

int CCountingListener::alive = 0;

/// Stands for the graphics module: the managers only pass it on to the actions.
Core::IModule* const owner = reinterpret_cast<Core::IModule*>(std::uintptr_t(0x1000));


// Gives each test a fresh, initialised keyboard manager outside any registry, so the fixture
// itself owns and deletes it.
class ControlManagerTest : public ::testing::Test
{
protected:
    ControlManagerTest() : keyboard(new CKeyboardControlManager("Keyboard", owner))
    {
        // The count is static and survives from one test to the next. Resetting it here keeps the
        // expected numbers independent of test order.
        CCountingListener::alive = 0;
        keyboard->Initialize();
    }
    ~ControlManagerTest() override { delete keyboard; }

    /// Binds a new unshared counting listener at code and answers it.
    CCountingListener* Bind(std::uint8_t code, bool repeat = false, std::uint32_t interval = 0)
    {
        // The listener passes to the binding and the binding to the manager. The returned pointer
        // is therefore good only until the binding is removed or replaced.
        CCountingListener* listener = new CCountingListener;
        EXPECT_TRUE(keyboard->AddBinding(new CKeyBinding(listener, repeat, interval, code)));
        return listener;
    }

    bool Press(std::uint8_t code)
    {
        // The record points at the parameter code, which lives until Press returns, so the record
        // must not be kept beyond this call.
        CControlExecutionInfo record = KeyRecord(code);
        return keyboard->Execute(record);
    }

    CKeyboardControlManager* keyboard;
};

// ---- the registry ----------------------------------------------------------

TEST(ControlRegistryTest, IdsCountFromZeroAndRefusalsChangeNothing)
{
    CControlManager registry;
    CKeyboardControlManager* keyboard = new CKeyboardControlManager("Keyboard", owner);
    CMouseControlManager* mouse = new CMouseControlManager("Mouse", owner);
    // A manager that has not been added to a registry has the id -1.
    EXPECT_EQ(-1, keyboard->GetId());
    // The registry destroys the managers it has accepted, which is why they come from new and are
    // not deleted here.
    EXPECT_EQ(0, registry.AddControlManager(keyboard));
    EXPECT_EQ(1, registry.AddControlManager(mouse));
    EXPECT_EQ(0, keyboard->GetId());
    EXPECT_EQ(1, mouse->GetId());

    // A stack object works here because a refused manager stays with its caller. It is a keyboard
    // manager under the mouse manager's name, so the name alone, not the kind, causes the refusal.
    CKeyboardControlManager sameName("Mouse", owner);
    EXPECT_EQ(CControlManager::REFUSED, registry.AddControlManager(nullptr));
    EXPECT_EQ(CControlManager::REFUSED, registry.AddControlManager(&sameName));
    EXPECT_EQ(2, registry.GetSize());
    // Two managers took the ids 0 and 1. The two refusals used up none, so the next id is still 2.
    EXPECT_EQ(2, registry.GetNextId());
    EXPECT_EQ(mouse, registry.GetInstance("Mouse"));
    EXPECT_EQ(keyboard, registry.GetControlManager(0));
    EXPECT_EQ(mouse, registry.GetControlManager(1));
    EXPECT_EQ(nullptr, registry.GetControlManager(2));
    EXPECT_EQ(nullptr, registry.GetControlManager(-1));
}

TEST(ControlRegistryTest, RemovedManagerLeavesAnEmptySlot)
{
    // These registry tests do not use the fixture, so they reset the listener count themselves.
    CCountingListener::alive = 0;
    CControlManager registry;
    CKeyboardControlManager* keyboard = new CKeyboardControlManager("Keyboard", owner);
    CKeyboardControlManager* second = new CKeyboardControlManager("Second", owner);
    keyboard->Initialize();
    second->Initialize();
    keyboard->AddBinding(new CKeyBinding(new CCountingListener, false, 0, 30));
    CCountingListener* secondListener = new CCountingListener;
    second->AddBinding(new CKeyBinding(secondListener, false, 0, 30));
    registry.AddControlManager(keyboard);
    registry.AddControlManager(second);

    EXPECT_TRUE(registry.RemoveInstance("Keyboard"));
    // Two listeners were made, one in each manager. The one left belongs to "Second".
    EXPECT_EQ(1, CCountingListener::alive) << "the manager and its bindings are destroyed";
    EXPECT_FALSE(registry.RemoveInstance("Keyboard"));
    // The slot of id 0 stays behind empty instead of being closed up, so "Second" can still be
    // reached under its id 1 below.
    EXPECT_EQ(nullptr, registry.GetControlManager(0));

    std::uint8_t code = 30;
    CControlExecutionInfo record = KeyRecord(code);
    // Id 0 is the emptied slot, -1 lies below the table and 7 beyond the ids given out. All three
    // must answer false without reaching a manager.
    for (std::int32_t id : {0, -1, 7})
        EXPECT_FALSE(registry.ExecuteManager(id, record)) << id;
    EXPECT_TRUE(registry.ExecuteManager(1, record));
    EXPECT_EQ(std::vector<int>{30}, secondListener->codes);
    // Ids 0 and 1 have been used, so the newcomer gets 2 although slot 0 is vacant. An old id can
    // thus never reach a different manager.
    EXPECT_EQ(2, registry.AddControlManager(new CMouseControlManager("Keyboard", owner)))
        << "the name is free again, the id is not";
}

TEST(ControlRegistryTest, ReleaseDestroysManagersAndIdsKeepCounting)
{
    CCountingListener::alive = 0;
    CControlManager registry;
    CKeyboardControlManager* keyboard = new CKeyboardControlManager("Keyboard", owner);
    keyboard->Initialize();
    keyboard->AddBinding(new CKeyBinding(new CCountingListener, false, 0, 30));
    registry.AddControlManager(keyboard);
    registry.AddControlManager(new CMouseControlManager("Mouse", owner));

    // Destroys both managers with their bindings, so the keyboard pointer must not be used after
    // this line.
    registry.Release();
    EXPECT_EQ(0, registry.GetSize());
    EXPECT_EQ(0, CCountingListener::alive);
    EXPECT_EQ(nullptr, registry.GetControlManager(0));

    CKeyboardControlManager* again = new CKeyboardControlManager("Keyboard", owner);
    again->Initialize();
    CCountingListener* listener = new CCountingListener;
    again->AddBinding(new CKeyBinding(listener, false, 0, 30));
    // The released managers had the ids 0 and 1, and Release does not restart the count.
    EXPECT_EQ(2, registry.AddControlManager(again));
    std::uint8_t code = 30;
    CControlExecutionInfo record = KeyRecord(code);
    EXPECT_TRUE(registry.ExecuteManager(2, record)) << "the new id reaches the new manager";
    EXPECT_EQ(1u, listener->codes.size());
}

TEST(ControlRegistryTest, SingletonIsOneInstance)
{
    EXPECT_EQ(&CControlManager::GetSingleton(), &CControlManager::GetSingleton());
}

// ---- bindings ---------------------------------------------------------------

TEST_F(ControlManagerTest, AddingAtABoundCodeDestroysTheOldBinding)
{
    // The listener returned here is deliberately not kept, since the replacement below destroys
    // it.
    Bind(30);
    CCountingListener* replacement = new CCountingListener;
    CKeyBinding* binding = new CKeyBinding(replacement, false, 0, 30);
    ASSERT_TRUE(keyboard->AddBinding(binding));

    EXPECT_EQ(1, CCountingListener::alive) << "the old binding took its listener along";
    EXPECT_EQ(binding, keyboard->GetBinding(30));
    // The size counts bound codes, not calls of AddBinding, so replacing a binding leaves it at 1.
    EXPECT_EQ(1, keyboard->GetSize());
    EXPECT_EQ(binding, keyboard->GetFirstInstance());
    EXPECT_EQ(nullptr, keyboard->GetNextInstance());
    EXPECT_TRUE(Press(30));
    EXPECT_EQ(std::vector<int>{30}, replacement->codes);
    // Adding the same object must not run the usual replacement, which would destroy the binding
    // and leave the table pointing at freed memory.
    EXPECT_TRUE(keyboard->AddBinding(binding)) << "adding the bound binding again keeps it";
    EXPECT_EQ(binding, keyboard->GetBinding(30));
}

TEST_F(ControlManagerTest, BindingsOfTheWrongKindOrOutOfTheTableAreRefused)
{
    // Code 1 would fit the keyboard's table, so the refusal comes from the kind of binding. A
    // refused binding stays with its caller and can live on the stack.
    CMouseBinding mouseBinding(nullptr, false, 0, 1);
    EXPECT_FALSE(keyboard->AddBinding(&mouseBinding));
    EXPECT_FALSE(keyboard->AddBinding(nullptr));

    CMouseControlManager mouse("Mouse", owner);
    mouse.Initialize();
    // The mouse table is much smaller than the keyboard's: code 10 is already outside it, while
    // the fixture's keyboard takes code 30.
    CMouseBinding outOfTable(nullptr, false, 0, 10);
    EXPECT_FALSE(mouse.AddBinding(&outOfTable));
    EXPECT_EQ(0, mouse.GetSize());
}

TEST_F(ControlManagerTest, RemoveBinding)
{
    Bind(30);
    // Code 31 is inside the table but unbound, while -1 and 256 lie just outside the 256 entries
    // on either side.
    for (std::int32_t code : {31, -1, 256})
        EXPECT_FALSE(keyboard->RemoveBinding(code)) << code;
    EXPECT_EQ(1, keyboard->GetSize());

    EXPECT_TRUE(keyboard->RemoveBinding(30));
    EXPECT_EQ(0, CCountingListener::alive);
    EXPECT_EQ(0, keyboard->GetSize());
    EXPECT_EQ(nullptr, keyboard->GetBinding(30));
    EXPECT_FALSE(Press(30));
    EXPECT_FALSE(keyboard->RemoveInstance(30)) << "the collection's removal goes the same way";
}

TEST_F(ControlManagerTest, SharedListenerLivesUntilItsLastBindingGoes)
{
    // Shared listeners are counted by their bindings: none holds it yet, and the two bindings
    // below bring the count to 2.
    CCountingListener* shared = new CCountingListener(true);
    keyboard->AddBinding(new CKeyBinding(shared, false, 0, 1));
    keyboard->AddBinding(new CKeyBinding(shared, false, 0, 2));
    EXPECT_EQ(2, shared->GetReferenceCount());

    // Removing one of the two bindings lowers the count from 2 to 1, so the listener must survive
    // and still act for code 2.
    ASSERT_TRUE(keyboard->RemoveInstance(1));
    EXPECT_EQ(1, CCountingListener::alive);
    EXPECT_EQ(1, shared->GetReferenceCount());
    EXPECT_TRUE(Press(2));

    // Clear removes the last binding, the count reaches 0 and the listener goes too. The shared
    // pointer is dangling from here on.
    keyboard->Clear();
    EXPECT_EQ(0, CCountingListener::alive);
    EXPECT_EQ(nullptr, keyboard->GetBinding(2));
    Bind(3);
    EXPECT_TRUE(Press(3)) << "a cleared manager takes bindings again";
}

TEST_F(ControlManagerTest, ExecuteAnswersFalseWithoutAnAction)
{
    EXPECT_FALSE(Press(30)) << "no binding";
    Bind(31);
    // Releasing the unshared listener destroys it but leaves the binding in the table. Code 31
    // thus tests a different path from code 30, which has no binding at all.
    static_cast<CKeyBinding*>(keyboard->GetBinding(31))->ReleaseActionListener();
    EXPECT_EQ(0, CCountingListener::alive);
    EXPECT_FALSE(Press(31)) << "binding without action listener";
    // No data was set in this record, so there is no code to look up.
    CControlExecutionInfo noData;
    EXPECT_FALSE(keyboard->Execute(noData));
}

TEST_F(ControlManagerTest, ExecuteHandsTheRecordToTheActionWithTheOwner)
{
    CCountingListener* listener = Bind(30);
    EXPECT_TRUE(Press(30));
    EXPECT_EQ(std::vector<int>{30}, listener->codes);
    EXPECT_EQ(std::vector<Core::IModule*>{owner}, listener->owners);
}

TEST_F(ControlManagerTest, DisabledManagerAnswersTrueAndRunsNothing)
{
    CCountingListener* plain = Bind(30);
    CCountingListener* repeating = Bind(31, true, 100);
    keyboard->Disable();
    std::uint8_t code = 31;
    CControlExecutionInfo record = KeyRecord(code);
    // A disabled manager answers true, so the result does not prove that an action ran. That is
    // why the lists of codes are checked as well.
    EXPECT_TRUE(keyboard->Execute(record));
    EXPECT_TRUE(Press(30));
    EXPECT_TRUE(keyboard->ExecuteRepeating(record));
    EXPECT_TRUE(plain->codes.empty());
    EXPECT_TRUE(repeating->codes.empty());
    // The owner is still unset because a disabled manager returns before it writes to the record.
    EXPECT_EQ(nullptr, record.ownerModule);
    // 101 is the interval of 100 plus one, the expired state. An enabled manager would have set
    // the counter to 0 on this event.
    EXPECT_EQ(101u, keyboard->GetBinding(31)->counter) << "no restart while disabled";

    keyboard->Enable();
    EXPECT_TRUE(Press(30));
    EXPECT_EQ(1u, plain->codes.size());
}

// ---- repeating bindings ------------------------------------------------------

TEST_F(ControlManagerTest, RepeatingBindingActsOnlyWithinItsWindow)
{
    CCountingListener* listener = Bind(5, true, 100);
    CCountingListener* plain = Bind(6);
    CControlBinding* binding = keyboard->GetBinding(5);
    EXPECT_EQ(101u, binding->counter) << "a new binding starts expired";

    // Code 99 has no binding, so any code the listener records must have been put there by the
    // manager.
    std::uint8_t other = 99;
    CControlExecutionInfo frame = KeyRecord(other, 60);
    // The counter stands at 101, past the interval of 100, so this frame runs no action.
    keyboard->ExecuteRepeating(frame);
    EXPECT_TRUE(listener->codes.empty()) << "expired: nothing repeats";

    // The answer is false because restarting the window is not an action; the action runs with the
    // next repeating frame.
    EXPECT_FALSE(Press(5)) << "an event only restarts the window";
    EXPECT_EQ(0u, binding->counter);
    EXPECT_TRUE(listener->codes.empty());

    // Each frame acts, then adds the frame time; past the interval it stops.
    const struct
    {
        // With a frame time of 60, the counter goes from 0 to 60 with the first action. The second
        // adds up to 120 but is held at 101, one past the interval. The third frame finds 101 and
        // does nothing.
        std::uint32_t counterAfter;
        std::size_t actions;
    } frames[] = {{60, 1}, {101, 2}, {101, 2}};
    for (const auto& step : frames)
    {
        // The answer is true on the third frame too, where nothing acts, so the number of actions
        // has to be checked separately.
        EXPECT_TRUE(keyboard->ExecuteRepeating(frame));
        EXPECT_EQ(step.counterAfter, binding->counter);
        EXPECT_EQ(step.actions, listener->codes.size());
    }
    // The frame carries code 99, yet the actions saw 5: the manager points the record at the
    // binding's code for the call and puts the old pointer back afterwards.
    EXPECT_EQ((std::vector<int>{5, 5}), listener->codes) << "each action sees the binding's code";
    EXPECT_EQ(&other, frame.data) << "the record's data is restored";
    EXPECT_EQ(owner, frame.ownerModule);
    EXPECT_TRUE(plain->codes.empty()) << "a binding that does not repeat is passed over";

    // Sets a counter inside the window directly. The event must leave 40 alone, since only an
    // expired counter goes back to 0.
    binding->counter = 40;
    EXPECT_FALSE(Press(5));
    EXPECT_EQ(40u, binding->counter) << "within the window an event does not restart it";
}

TEST(MouseControlManagerTest, CodesComeFromTheStructureAndAreBoundsChecked)
{
    CMouseControlManager mouse("Mouse", owner);
    mouse.Initialize();
    // The second argument makes the listener read the data as a mouse structure.
    CCountingListener* listener = new CCountingListener(false, true);
    ASSERT_TRUE(mouse.AddBinding(new CMouseBinding(listener, false, 0, MCC_MOVE)));
    CCountingListener* repeating = new CCountingListener(false, true);
    ASSERT_TRUE(mouse.AddBinding(new CMouseBinding(repeating, true, 100, MCC_LEFT_CLICK)));

    // The record keeps pointing at this one structure, so changing its type is enough to make each
    // new event.
    CMouseControlStructure structure;
    CControlExecutionInfo record;
    record.data = &structure;
    const struct
    {
        // MCC_LEFT_CLICK answers false although it is bound, because an event on an expired
        // repeating binding just restarts it. The other false cases find no binding for their
        // type.
        std::int32_t type;
        bool result;
    } cases[] = {{MCC_MOVE, true}, {200, false}, {9, false}, {-1, false}, {MCC_LEFT_CLICK, false}};
    for (const auto& each : cases)
    {
        structure.type = each.type;
        EXPECT_EQ(each.result, mouse.Execute(record)) << each.type;
    }
    EXPECT_EQ(std::vector<int>{MCC_MOVE}, listener->codes);

    // The click restarted the repeating binding; its action reads a structure.
    record.time = 10;
    // The click set the counter to 0, so this frame falls within the interval of 100. Without the
    // click the counter would still be 101 and nothing would act.
    EXPECT_TRUE(mouse.ExecuteRepeating(record));
    EXPECT_EQ(std::vector<int>{MCC_LEFT_CLICK}, repeating->codes);
    EXPECT_EQ(&structure, record.data);
}

}
