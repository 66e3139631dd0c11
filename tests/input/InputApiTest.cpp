// The input API object and its wrappers: managers added and found by name,
// listeners and bindings handed out once per object and gone with it,
// handlers reached by the managers' events, the documented failures, and
// the device operations with and without the listeners they reach.

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/application/GraphicApplicationOwner.h"
#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/ControlExecutionInfo.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlMultipleInputListener.h"
#include "graphics/input/CustomControlGraphicListener.h"
#include "graphics/input/KeyboardControlManager.h"
#include "graphics/input/MouseControlManager.h"
#include "graphics/module/InputApiInterface.h"

#include <Core/Callback.h>
#include <Core/ChildModule.h>
#include "tests/input/InputFakes.h"
#include "tests/support/ThrownException.h"

#include <gtest/gtest.h>
#include "tests/support/QueuedRawInputSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Prismane;

using InputFakes::CFakeGraphicsModule;
using TestSupport::Thrown;

namespace
{

// The source name the exceptions must report. It has neither path nor extension and is compared as
// it stands.
const char* const SOURCE = "InputApiInterface";

/// Records the state of every record it is handed.
class CStateHandler : public Core::ISimpleCallback
{
public:
    // The cast relies on the managers handing over the API's view of a record, not the engine's
    // CControlExecutionInfo.
    bool Call(void* data) override
    {
        states.push_back(static_cast<TorvaneApi::IControlExecutionInfo*>(data)->GetState());
        // The engine's Execute answers true for a handled event even though this returns false, so
        // a handler's result is not passed on.
        return false;
    }

    std::vector<int> states;
};


using TestSupport::CQueuedRawInputSource;
using TestSupport::RawDevice;

void ExpectFailure(const std::function<void()>& call, int code, const std::string& description,
                   const std::string& function, int line)
{
    // Takes the exception out of the call so that all its details can be checked, not just its
    // type. The function name printed with most checks shows which table entry failed.
    const Core::CCoreException e = Thrown(call);
    EXPECT_EQ(code, e.GetErrorCode()) << function;
    EXPECT_EQ(description, e.GetDescription()) << function;
    EXPECT_EQ(function, e.GetSourceFunction());
    EXPECT_EQ(SOURCE, e.GetSourceFile()) << function;
    // The reported line must match exactly, so it is as much a part of the expected result as the
    // text.
    EXPECT_EQ(line, e.GetLine()) << function;
}

/// A registry holding what the input listener registers first, "Keyboard"
/// (id 0) and "Mouse" (id 1), and the API object over it.
class InputApiTest : public ::testing::Test
{
protected:
    InputApiTest()
    {
        // Both managers are initialised before any binding is added to them.
        keyboard->Initialize();
        mouse->Initialize();
        // The order matters: the keyboard manager gets id 0 and the mouse manager id 1, and the
        // tests expect added managers to continue from 2.
        registry.AddControlManager(keyboard);
        registry.AddControlManager(mouse);
    }

    /// A key record of code in state.
    static CControlExecutionInfo KeyRecord(std::uint8_t& code, std::int32_t state)
    {
        CControlExecutionInfo record;
        record.state = state;
        // The record keeps the address of the caller's variable, which is why code comes in by
        // reference. The variable must outlive the record.
        record.data = &code;
        return record;
    }

    /// The engine manager registered under name, of the kind asked.
    template <class Manager>
    Manager& Registered(const std::string& name)
    {
        // The cast gives null both for a name that is not registered and for a manager of the
        // other kind, so one check covers both.
        auto* manager = dynamic_cast<Manager*>(registry.GetInstance(name));
        // Throwing ends the test with the name in the message instead of letting it go on with a
        // null reference.
        if (manager == nullptr)
            throw std::runtime_error("no manager " + name);
        return *manager;
    }

    // Declared before api, which takes the addresses of the registry and the section. Members are
    // destroyed in reverse order, so the API object goes first.
    CControlManager registry;
    Core::Os::CCriticalSection section;
    TorvaneApi::CInputApiInterface api{&registry, &section};
    // These belong to the registry once the constructor has added them, so the fixture has no
    // delete for them. They have no owner module.
    CKeyboardControlManager* keyboard = new CKeyboardControlManager("Keyboard", nullptr);
    CMouseControlManager* mouse = new CMouseControlManager("Mouse", nullptr);
};

TEST_F(InputApiTest, ManagersAddedThroughTheApiFollowTheListenersOnes)
{
    TorvaneApi::IKeyboardControlManager* player = api.KeyboardControlManagerAdd("Player");
    TorvaneApi::IMouseControlManager* playerMouse = api.MouseControlManagerAdd("PlayerMouse");
    ASSERT_NE(nullptr, player);
    ASSERT_NE(nullptr, playerMouse);
    // The fixture's managers hold the ids 0 and 1, so the two added through the API get 2 and 3.
    EXPECT_EQ(2, Registered<CKeyboardControlManager>("Player").GetId());
    EXPECT_EQ(3, Registered<CMouseControlManager>("PlayerMouse").GetId());
    // A full table shows that the API initialises a manager itself; the caller can add bindings
    // straight away.
    EXPECT_EQ(256, Registered<CKeyboardControlManager>("Player").GetTableSize()) << "initialised";
    // Get answers the very object that Add returned, so callers may compare these pointers.
    EXPECT_EQ(player, api.KeyboardControlManagerGet("Player"));
    EXPECT_EQ(playerMouse, api.MouseControlManagerGet("PlayerMouse"));
    EXPECT_EQ(&section, api.GetContext());
}

TEST_F(InputApiTest, TakenNameIsRefusedAndChangesNothing)
{
    const struct
    {
        // Each call uses a name held by a manager of the other kind, which shows that both kinds
        // share one set of names.
        std::function<void()> call;
        const char* function;
        int line;
        const char* description;
    } cases[] = {
        {[this] { api.KeyboardControlManagerAdd("Mouse"); },
         "TorvaneApi::CInputApiInterface::KeyboardControlManagerAdd", 174, "Unable to create keyboard control manager"},
        {[this] { api.MouseControlManagerAdd("Keyboard"); }, "TorvaneApi::CInputApiInterface::MouseControlManagerAdd",
         200, "Unable to create mouse control manager"},
    };
    for (const auto& each : cases)
    {
        ExpectFailure(each.call, Core::CCoreException::E_INVALID_OPERATION, each.description, each.function, each.line);
        // The next id is still 2: a failed creation must not use up an id or disturb the managers
        // already there.
        EXPECT_EQ(2, registry.GetNextId()) << each.function;
        EXPECT_EQ(keyboard, registry.GetInstance("Keyboard"));
        EXPECT_EQ(mouse, registry.GetInstance("Mouse"));
    }
}

TEST_F(InputApiTest, GetWrapsAListenersManagerOnceAndAnswersNullForOtherNames)
{
    // This manager was registered with the engine directly, so it has no wrapper until this call
    // makes one.
    TorvaneApi::IKeyboardControlManager* first = api.KeyboardControlManagerGet("Keyboard");
    ASSERT_NE(nullptr, first);
    // The engine object remembers its wrapper, and that is how the second Get finds the same one
    // instead of making another.
    EXPECT_EQ(first, keyboard->GetInterface());
    EXPECT_EQ(first, api.KeyboardControlManagerGet("Keyboard"));
    EXPECT_EQ(mouse->GetInterface(), nullptr) << "made on demand only";

    // An unknown name and a manager of the wrong kind both answer null here, unlike the listener
    // and binding lookups, which throw.
    EXPECT_EQ(nullptr, api.KeyboardControlManagerGet("Nobody"));
    EXPECT_EQ(nullptr, api.MouseControlManagerGet("Keyboard")) << "a keyboard manager is no mouse manager";
    EXPECT_EQ(nullptr, api.KeyboardControlManagerGet("Mouse"));
}

TEST_F(InputApiTest, RemoveDestroysTheManagerWithItsWrapper)
{
    // Builds a manager, a listener and a binding with their wrappers, so the removal has a whole
    // chain to take down.
    api.KeyboardControlManagerAdd("Player")->KeyActionListenerAdd()->KeyBindingAdd(30);
    EXPECT_TRUE(api.KeyboardControlManagerRemove("Player"));
    // Removing a name that is gone or was never there is not an error; it answers false.
    EXPECT_FALSE(api.KeyboardControlManagerRemove("Player"));
    EXPECT_FALSE(api.MouseControlManagerRemove("Nobody"));
    EXPECT_EQ(nullptr, api.KeyboardControlManagerGet("Player"));

    // The name is free again and the new manager gets its own wrapper.
    TorvaneApi::IKeyboardControlManager* again = api.KeyboardControlManagerAdd("Player");
    // The new wrapper is compared with the one its own engine manager holds, not with the old
    // pointer, because the allocator may hand out the same address again.
    EXPECT_EQ(again, Registered<CKeyboardControlManager>("Player").GetInterface());
    EXPECT_THROW(again->KeyActionListenerGet(30), Core::CCoreException) << "the old bindings went with the old manager";
}

TEST_F(InputApiTest, BindingsAreHandedOutOncePerObject)
{
    TorvaneApi::IKeyboardControlManager* player = api.KeyboardControlManagerAdd("Player");
    TorvaneApi::IKeyActionListener* listener = player->KeyActionListenerAdd();
    TorvaneApi::IKeyBinding* binding = listener->KeyBindingAdd(30);
    // Adding a code the listener already has answers the existing binding, so repeated calls
    // neither replace it nor lose its settings.
    EXPECT_EQ(binding, listener->KeyBindingAdd(30));
    EXPECT_EQ(binding, listener->KeyBindingGet(30));
    // 30 + 256 is 286, whose low byte is 30 again, so this names the same binding.
    EXPECT_EQ(binding, listener->KeyBindingAdd(30 + 256)) << "a code counts by its low byte";
    EXPECT_EQ(listener, player->KeyActionListenerGet(30));

    // Looks at the engine's side to show that the API object and the table entry belong together.
    CControlBinding* engine = Registered<CKeyboardControlManager>("Player").GetBinding(30);
    ASSERT_NE(nullptr, engine);
    EXPECT_EQ(binding, engine->GetInterface());
    EXPECT_FALSE(engine->repeat);
    // Expired means one past the interval. With an interval of 0 that is 1, just as an interval of
    // 100 gives 101.
    EXPECT_EQ(1u, engine->counter) << "a new binding counts as expired";

    // Mouse bindings made through the API repeat.
    TorvaneApi::IMouseControlManager* playerMouse = api.MouseControlManagerAdd("PlayerMouse");
    TorvaneApi::IMouseBinding* click = playerMouse->MouseActionListenerAdd()->MouseBindingAdd(MCC_LEFT_CLICK);
    CControlBinding* engineClick = Registered<CMouseControlManager>("PlayerMouse").GetBinding(MCC_LEFT_CLICK);
    ASSERT_NE(nullptr, engineClick);
    EXPECT_EQ(click, engineClick->GetInterface());
    // Key bindings start without repeat, so code that handles both kinds cannot assume the same
    // default.
    EXPECT_TRUE(engineClick->repeat);
}

TEST_F(InputApiTest, WrappersGoWithTheirObjects)
{
    TorvaneApi::IKeyboardControlManager* player = api.KeyboardControlManagerAdd("Player");
    TorvaneApi::IKeyActionListener* listener = player->KeyActionListenerAdd();
    listener->KeyBindingAdd(30);
    listener->KeyBindingAdd(31);

    EXPECT_TRUE(listener->KeyBindingRemove(30));
    // A second removal answers false, whereas asking for the missing binding throws.
    EXPECT_FALSE(listener->KeyBindingRemove(30));
    EXPECT_THROW(listener->KeyBindingGet(30), Core::CCoreException);
    // The listener lives on in its other binding, with the same wrapper.
    EXPECT_EQ(listener, player->KeyActionListenerGet(31));
    // Code 30 gets a new binding with a new wrapper. Setting and reading the repeat shows that the
    // wrapper works on the new engine object.
    TorvaneApi::IKeyBinding* again = listener->KeyBindingAdd(30);
    again->SetRepeat(true, 50);
    EXPECT_TRUE(again->GetRepeat());
    EXPECT_EQ(again, Registered<CKeyboardControlManager>("Player").GetBinding(30)->GetInterface());

    // The last binding takes the listener and its wrapper along; a new
    // listener of the manager starts from scratch.
    EXPECT_TRUE(listener->KeyBindingRemove(30));
    // Code 31 holds the last binding, so this call destroys the listener. The local pointer
    // listener is dangling afterwards and must not be used.
    EXPECT_TRUE(player->KeyActionListenerGet(31)->KeyBindingRemove(31));
    TorvaneApi::IKeyActionListener* fresh = player->KeyActionListenerAdd();
    EXPECT_NE(nullptr, fresh->KeyBindingAdd(31));
    // Proves that the new listener is the one registered. It is not compared with the old pointer,
    // whose address might be used again.
    EXPECT_EQ(fresh, player->KeyActionListenerGet(31));
}

TEST_F(InputApiTest, HandlerOnAListenerReceivesTheManagersEvents)
{
    TorvaneApi::IKeyboardControlManager* player = api.KeyboardControlManagerAdd("Player");
    player->KeyActionListenerAdd()->KeyBindingAdd(30);
    CStateHandler handler;
    // The handler is a local object that the listener merely points to, so it has to stay alive
    // for as long as events can arrive.
    player->KeyActionListenerGet(30)->SetHandler(&handler);

    CKeyboardControlManager& engine = Registered<CKeyboardControlManager>("Player");
    // All the records below point at this variable, so it is declared outside the loop.
    std::uint8_t code = 30;
    const std::int32_t states[] = {CES_PRESSED, CES_RELEASED, CES_HELD, 5};
    for (std::int32_t state : states)
    {
        CControlExecutionInfo record = KeyRecord(code, state);
        EXPECT_TRUE(engine.Execute(record)) << "a handler's result is true";
    }
    // In the order sent, CES_PRESSED reads as 2, CES_RELEASED as 0 and CES_HELD as 1. The unlisted
    // state 5 reads as 2, like a press.
    EXPECT_EQ((std::vector<int>{2, 0, 1, 2}), handler.states);

    // Disabling through the wrapper acts on the engine manager, which then answers true without
    // calling the handler, so the count stays at 4.
    player->Disable();
    CControlExecutionInfo record = KeyRecord(code, CES_PRESSED);
    EXPECT_TRUE(engine.Execute(record));
    EXPECT_EQ(4u, handler.states.size()) << "a disabled manager runs nothing";
    player->Enable();
    player->KeyActionListenerGet(30)->RemoveHandler();
    // Without a handler the listener falls back to its default action. There is none for this
    // code, so the answer changes from true to false.
    EXPECT_FALSE(engine.Execute(record)) << "code 30 has no default action";
    EXPECT_EQ(4u, handler.states.size());
}

TEST_F(InputApiTest, RemovingTheActionListenerLeavesAHandlerOnlyBindingAtCode9)
{
    TorvaneApi::IKeyboardControlManager* player = api.KeyboardControlManagerAdd("Player");
    TorvaneApi::IKeyActionListener* listener = player->KeyActionListenerAdd();
    TorvaneApi::IKeyBinding* binding = listener->KeyBindingAdd(30);
    // A second binding keeps the listener alive when the first one gives it up below.
    listener->KeyBindingAdd(31);
    // Gives the binding values other than the defaults, so that the reset to no repeat and
    // interval 0 can be seen.
    binding->SetRepeat(true, 100);
    CStateHandler handler;
    // This handler is set on the binding, not on the listener, so it stays when the listener is
    // taken away.
    binding->SetHandler(&handler);

    // Takes the listener from the binding at code 30 but does not remove the binding from the
    // manager's table.
    player->KeyActionListenerRemove(30);

    CKeyboardControlManager& engine = Registered<CKeyboardControlManager>("Player");
    const CControlBinding* kept = engine.GetBinding(30);
    ASSERT_NE(nullptr, kept) << "still registered under its code";
    // The table slot and the binding's own code differ from here on: the binding is still found
    // under 30 while its code field says 9.
    EXPECT_EQ(9, kept->code);
    EXPECT_EQ(nullptr, kept->actionListener);
    EXPECT_FALSE(kept->repeat);
    EXPECT_EQ(0u, kept->interval);
    EXPECT_EQ(&handler, kept->externalHandler);
    // The old listener's wrapper still finds the binding by the table code 30.
    EXPECT_EQ(binding, listener->KeyBindingGet(30));

    std::uint8_t code = 30;
    CControlExecutionInfo record = KeyRecord(code, CES_PRESSED);
    // The handler is still set, but a binding without an action listener answers false.
    EXPECT_FALSE(engine.Execute(record)) << "the binding acts no more";
    EXPECT_EQ(listener, player->KeyActionListenerGet(31)) << "the other binding keeps the listener";
}

TEST_F(InputApiTest, FailuresNameTheOperation)
{
    TorvaneApi::IKeyboardControlManager* player = api.KeyboardControlManagerAdd("Player");
    TorvaneApi::IKeyActionListener* keyListener = player->KeyActionListenerAdd();
    TorvaneApi::IMouseControlManager* playerMouse = api.MouseControlManagerAdd("PlayerMouse");
    TorvaneApi::IMouseActionListener* mouseListener = playerMouse->MouseActionListenerAdd();
    // A listener of the input layer's own that belongs to its one binding.
    keyboard->AddBinding(new CKeyBinding(new CKeyActionListener(false), false, 0, 27));
    // An unshared listener is destroyed with its one binding. A second binding would be left
    // pointing at a freed listener, so adding code 28 through it must fail.
    TorvaneApi::IKeyActionListener* unshared = api.KeyboardControlManagerGet("Keyboard")->KeyActionListenerGet(27);

    const struct
    {
        // The calls capture the local pointers by reference and run in the loop below, while those
        // pointers are still in scope.
        std::function<void()> call;
        const char* function;
        int line;
        // Several operations share the same description, so the function name and the line are
        // what tell the failures apart.
        const char* description;
    } cases[] = {
        {[&] { player->KeyActionListenerGet(40); }, "TorvaneApi::CKeyboardControlManager_::KeyActionListenerGet", 473,
         "Unable to add a key action listener"},
        {[&] { player->KeyActionListenerRemove(40); },
         "TorvaneApi::CKeyboardControlManager_::KeyActionListenerRemove", 488, "Unable to delete an action listener"},
        {[&] { playerMouse->MouseActionListenerGet(7); }, "TorvaneApi::CMouseControlManager_::MouseActionListenerGet",
         704, "Unable to add a mouse action listener"},
        {[&] { playerMouse->MouseActionListenerRemove(7); },
         "TorvaneApi::CMouseControlManager_::MouseActionListenerRemove", 747, "Unable to delete an action listener"},
        {[&] { keyListener->KeyBindingGet(40); }, "TorvaneApi::CKeyActionListener_::KeyBindingGet", 941,
         "Unable to add a key binding"},
        {[&] { unshared->KeyBindingAdd(28); }, "TorvaneApi::CKeyActionListener_::KeyBindingAdd", 923,
         "Unable to add a key binding"},
        {[&] { mouseListener->MouseBindingGet(7); }, "TorvaneApi::CMouseActionListener_::MouseBindingGet", 1184,
         "Unable to add a key binding"},
        {[&] { mouseListener->MouseBindingAdd(12); }, "TorvaneApi::CMouseActionListener_::MouseBindingAdd", 1138,
         "Unable to add a key binding"},
    };
    // Code 7 fits the mouse table but is unbound, code 12 lies outside it, and key code 40 has no
    // binding. All of these report the same error code.
    for (const auto& each : cases)
        ExpectFailure(each.call, Core::CCoreException::E_INVALID_OPERATION, each.description, each.function, each.line);
    EXPECT_EQ(nullptr, keyboard->GetBinding(28)) << "a refused binding is not added";
}

TEST_F(InputApiTest, MissingPropertyNamesTheClass)
{
    TorvaneApi::IKeyboardControlManager* player = api.KeyboardControlManagerAdd("Player");
    TorvaneApi::IKeyActionListener* keyListener = player->KeyActionListenerAdd();
    TorvaneApi::IMouseControlManager* playerMouse = api.MouseControlManagerAdd("PlayerMouse");
    TorvaneApi::IMouseActionListener* mouseListener = playerMouse->MouseActionListenerAdd();
    const struct
    {
        // Every wrapper is handled through the common base class, so one loop can check the
        // property calls of all seven.
        Core::CBase* object;
        std::string name;
    } cases[] = {
        {&api, "TorvaneApi::CInputApiInterface"},
        {player, "TorvaneApi::CKeyboardControlManager_"},
        {playerMouse, "TorvaneApi::CMouseControlManager_"},
        {keyListener, "TorvaneApi::CKeyActionListener_"},
        {mouseListener, "TorvaneApi::CMouseActionListener_"},
        {keyListener->KeyBindingAdd(30), "TorvaneApi::CKeyBinding_"},
        {mouseListener->MouseBindingAdd(7), "TorvaneApi::CMouseBinding_"},
    };
    for (const auto& each : cases)
    {
        Core::CBase* object = each.object;
        // The pointer is captured by value, and Thrown runs the call at once and hands back the
        // exception.
        const Core::CCoreException set = Thrown([object] { object->SetPropertyValue("Missing", "1"); });
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, set.GetErrorCode());
        EXPECT_EQ("Property not found", set.GetDescription());
        // The function name starts with the object's own class, so each class has to report the
        // failure itself; a shared base version would give the same name for all.
        EXPECT_EQ(each.name + "::SetPropertyValue", set.GetSourceFunction());
        EXPECT_EQ(SOURCE, set.GetSourceFile());
        // Reading goes by index where writing goes by name. Even index 0 fails, so these objects
        // have no properties at all.
        const Core::CCoreException get = Thrown([object] { object->GetPropertyValue(0); });
        EXPECT_EQ(each.name + "::GetPropertyValue", get.GetSourceFunction());
    }
}

TEST_F(InputApiTest, KeyBindingCounter)
{
    TorvaneApi::IKeyBinding* binding =
        api.KeyboardControlManagerAdd("Player")->KeyActionListenerAdd()->KeyBindingAdd(30);
    binding->SetRepeat(true, 100);
    EXPECT_EQ(100u, binding->GetInterval());
    binding->ExpireCounter();
    // Expiring sets the counter to one past the interval: 100 + 1 is 101.
    EXPECT_EQ(101u, binding->GetCounter());
    binding->ResetCounter();
    binding->AddToCounter(40);
    binding->AddToCounter(2);
    // The reset puts the counter back to 0, and the two additions give 0 + 40 + 2 = 42, well
    // inside the interval.
    EXPECT_EQ(42u, binding->GetCounter());
}

TEST_F(InputApiTest, DeviceOperationsWithoutTheirListenersAnswerNothing)
{
    CFakeGraphicsModule module;
    // No owner, then a graphics module without application, then an
    // application without input listeners.
    CGraphicApplicationManager application;
    // The steps build on each other. The first leaves the registry without an owner, the second
    // gives it a module and the third gives that module an application. The checks run after each
    // one, so every missing link is met once.
    const std::function<void()> steps[] = {
        [] {}, [&] { registry.SetOwnerModule(&module); }, [&] { module.application = &application; }};
    // Differs from the empty mapping expected below, so a setter that stored it anywhere would
    // show up.
    const std::int16_t mapping[8] = {1, 0, 1, 0, 1, 0, 1, 0};
    for (const auto& step : steps)
    {
        step();
        EXPECT_EQ(0, api.GetMiceCount());
        EXPECT_EQ(0, api.GetKeyboardsCount());
        api.SetMiceMapping(mapping);
        api.SetKeyboardMapping(mapping);
        // The setters had no listener to write to and did nothing, so the getters answer a mapping
        // of zeros.
        EXPECT_EQ(TorvaneApi::IInputInterface::MiceMapping{}, api.GetMiceMapping());
        EXPECT_EQ(TorvaneApi::IInputInterface::KeyboardMapping{}, api.GetKeyboardMapping());
        EXPECT_EQ("", api.GetMouseName(0));
        EXPECT_EQ("", api.GetKeyboardName(0));
        api.SetKeyboardBuffered(true);
        api.SetMouseBuffered(true);
        api.SetJoystickBuffered(true);
        EXPECT_FALSE(api.GetKeyboardBuffered());
        EXPECT_FALSE(api.GetMouseBuffered());
        EXPECT_FALSE(api.GetJoystickBuffered());
        // The key and button queries go through the managers' wrappers, but they depend on the
        // same missing listeners and answer false as well.
        EXPECT_FALSE(api.KeyboardControlManagerGet("Keyboard")->IsKeyDown(30));
        EXPECT_FALSE(api.MouseControlManagerGet("Mouse")->IsButtonDown(0));
    }
    // The module is a local of this test while the registry belongs to the fixture and outlives
    // it, so the pointer is cleared before the module goes.
    registry.SetOwnerModule(nullptr);
}

TEST_F(InputApiTest, MainControlListenerWithoutDevicesKeepsTheFlags)
{
    CFakeGraphicsModule module;
    CGraphicApplicationManager application;
    module.application = &application;
    registry.SetOwnerModule(&module);
    // Never initialised: the listener has no OIS devices.
    auto* listener = new CCustomControlGraphicListener(nullptr, nullptr, "", false, false);
    // The API finds the listener by this name, so another name would leave the operations without
    // a target, as in the test before.
    application.GetListenersManager().AddListener("MainControlListener", listener);

    api.SetKeyboardBuffered(true);
    api.SetMouseBuffered(true);
    // The flag is stored in the listener even without a device, but the API's getter asks the
    // device. With none there, the two answers differ.
    EXPECT_TRUE(listener->GetKeyboardBuffered());
    EXPECT_TRUE(listener->GetMouseBuffered());
    EXPECT_FALSE(api.GetKeyboardBuffered()) << "no OIS keyboard to be buffered";
    EXPECT_FALSE(api.GetMouseBuffered());
    EXPECT_FALSE(api.KeyboardControlManagerGet("Keyboard")->IsKeyDown(30));
    // Device counts come from a separate listener, which is not registered here, so having the
    // main one does not help.
    EXPECT_EQ(0, api.GetMiceCount()) << "no multiple-input listener";
    registry.SetOwnerModule(nullptr);
}

TEST(InputApiMultipleInputTest, DevicesAndMappingsOfTheMultipleInputListener)
{
    // The listener registers its managers with the singleton, not with a registry of the test's
    // own. The API object has to work on the same one, and the test has to empty it at the end.
    CControlManager& registry = CControlManager::GetSingleton();
    CFakeGraphicsModule module;
    // The module and the application point at each other, so the API can get from the registry's
    // owner to the application's listeners.
    CGraphicApplicationManager application(&module);
    module.application = &application;
    auto* listener = new CControlMultipleInputListener(nullptr, nullptr, "");
    // The fake source has to be in place before InitializeInput, which takes the devices from it.
    // The list mixes the kinds to show that each is counted on its own.
    listener->SetRawInputSource(std::unique_ptr<IRawInputSource>(new CQueuedRawInputSource(
        {RawDevice(1, RIDK_MOUSE, "mouse one"), RawDevice(2, RIDK_KEYBOARD, "keyboard one"),
         RawDevice(3, RIDK_MOUSE, "mouse two")})));
    application.GetListenersManager().AddListener("MainControlMultipleInputListener", listener);
    ASSERT_TRUE(listener->InitializeInput(&module));
    TorvaneApi::CInputApiInterface api(&registry, nullptr);

    EXPECT_EQ(2, api.GetMiceCount());
    EXPECT_EQ(1, api.GetKeyboardsCount());
    // An index counts devices of one kind in list order: "mouse two" is the third device but the
    // second mouse, so its index is 1.
    EXPECT_EQ("mouse two", api.GetMouseName(1));
    EXPECT_EQ("keyboard one", api.GetKeyboardName(0));
    // With two mice the valid indexes are 0 and 1. Index 2 and a negative index give an empty name
    // instead of reading outside the list.
    EXPECT_EQ("", api.GetMouseName(2));
    EXPECT_EQ("", api.GetKeyboardName(-1));

    // Swaps the two mice. The 7s stand beyond the number of mice and must not reach the listener's
    // mapping.
    const std::int16_t swapped[8] = {1, 0, 7, 7, 7, 7, 7, 7};
    api.SetMiceMapping(swapped);
    const TorvaneApi::IInputInterface::MiceMapping mice = api.GetMiceMapping();
    EXPECT_EQ(1, mice[0]);
    EXPECT_EQ(0, mice[1]);
    EXPECT_EQ(listener->GetMiceMapping()[2], mice[2]) << "only GetMiceCount entries are copied";
    // A null mapping is accepted and changes nothing, so the first entry keeps its 0.
    api.SetKeyboardMapping(nullptr);
    EXPECT_EQ(0, api.GetKeyboardMapping()[0]);

    EXPECT_FALSE(api.GetKeyboardBuffered()) << "no main control listener with multiple input";
    // Setting up the input also registered a manager for a single mouse under its own name, and
    // the API can wrap it like any other.
    EXPECT_NE(nullptr, api.MouseControlManagerGet("Mouse1"));
    // The singleton outlives this test. Its managers are released and the pointer to the local
    // module is cleared, so that later tests find neither leftover names nor a module that is
    // gone.
    registry.Release();
    registry.SetOwnerModule(nullptr);
}

}
