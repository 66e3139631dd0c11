// The GUI component kinds against a recording GUI module: the "Object" row
// and what linking, relinking and releasing subscribe; events fired (on any
// thread) reaching handlers and scripts only at the next logic tick, in
// firing order, with "_id"; several components on one window; windows the
// GUI module destroyed; no GUI module at all.

#include "tests/logic/components/SceneComponentFixture.h"

#include "tests/support/LogicFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/StubGUIInterface.h"
#include "tests/support/gui/StubGUIWindow.h"

#include "logic/components/GuiEventHandOver.h"
#include "logic/components/GuiRangeComponents.h"
#include "logic/components/GuiWidgetComponents.h"
#include "logic/module/Axilane.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace GuiComponentTests
{

using TorvaneApi::IGUIWindow;

// Links GUI components to fake windows and follows one event from the window to the script.
// Linking a component leads to FakeGui::Subscribe, which stores a receiver under the event and
// window; Fire hands that receiver the window's ID, and the script's onRun hook notes the "_id" it
// sees once Tick has updated the manager. The windows, the module and the fixture share
// FakeWindowState, so a test can tell windows apart by their IDs, such as 7 for A and 8 for B. A
// test has to link before it fires, and tick before it expects anything in runs.
class FakeGui;

/// What a fake window shares whatever its widget class: a name, an ID, the
/// GUI events its class takes, and whether the GUI module destroyed it.
struct FakeWindowState
{
    std::string name;
    unsigned int id;
    // Subscribe refuses an event kind that is not in this set, whatever the widget's C++ interface
    // would allow.
    std::set<std::string> takes;
    // Not owned; it only leads from the window back to its module.
    FakeGui* gui;
    // Only a flag: the C++ object lives on after Destroy, so a component's pointer to it stays
    // valid while its calls are refused.
    bool destroyed = false;
};

/// A window of widget interface `Widget`; once destroyed, it refuses its
/// name with code 7 as the GUI module's wrappers do.
template <class Widget>
class FakeWindow : public CStubGUIWindow<Widget>
{
public:
    // The derived fakes inherit this constructor, hence the double braces where windows are made:
    // the inner pair builds the state, the outer one the window. Leaving out the last field keeps
    // destroyed at false.
    explicit FakeWindow(FakeWindowState theState) : state(std::move(theState)) {}

    // Defined after FakeGui, because turning a FakeGui pointer into its base interface needs the
    // complete class.
    TorvaneApi::IGUIInterface* GetGUIInterface() override;
    unsigned int GetID() override { return state.id; }
    std::string& GetName() override
    {
        if (state.destroyed)
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "The window was destroyed", "FakeWindow::GetName",
                                       ".\\GuiComponentsTest", __LINE__);
        // The return type is a reference to a non-const string, so the name is copied into a
        // member that outlives the call. The "this->" is required because the base class depends
        // on the template parameter.
        this->objectName = state.name;
        return this->objectName;
    }

    FakeWindowState state;
};

// The state queries of this and the other widget fakes return constants; tests raise events
// through FakeGui::Fire, not by changing a widget.
class FakeButton : public FakeWindow<TorvaneApi::IGUIButton>
{
public:
    using FakeWindow::FakeWindow;
    bool IsPushed() override { return false; }
};

class FakeCheckbox : public FakeWindow<TorvaneApi::IGUICheckbox>
{
public:
    using FakeWindow::FakeWindow;
    bool IsPushed() override { return false; }
    void SetSelected(bool) override {}
    int GetSelected() override { return 0; }
};

class FakeTabButton : public FakeWindow<TorvaneApi::IGUITabButton>
{
public:
    using FakeWindow::FakeWindow;
    bool IsPushed() override { return false; }
    void SetSelected(bool) override {}
    bool IsSelected() override { return false; }
    void SetTargetWindow(IGUIWindow*) override {}
    IGUIWindow* GetTargetWindow() override { return nullptr; }
};

// Unlike the check box, this one cannot be held by a button component's typed link, which the test
// for windows of another class relies on.
class FakeProgressBar : public FakeWindow<TorvaneApi::IGUIProgressBar>
{
public:
    using FakeWindow::FakeWindow;
    float GetProgress() override { return 0; }
    float GetStep() override { return 0; }
    void SetProgress(float) override {}
    void SetStepSize(float) override {}
    void Step() override {}
    void AdjustProgress(float) override {}
};

/// A GUI module that records every subscription and id call ("Set PushButton
/// 44", "Subscribe PushButton A +", "... -" for an ended one), keeps one
/// receiver per window and event as the real one does, and fires events.
class FakeGui : public CStubGUIInterface
{
public:
    // Keeps a plain pointer, so the window must stay alive while it can be looked up. Adding a
    // name again replaces the earlier window.
    void Add(IGUIWindow& window, const std::string& name) { windows[name] = &window; }

    IGUIWindow* WindowGet(const std::string& name) override
    {
        // Counted before the search, so failed lookups count too and an unchanged number proves
        // that the module was not asked at all.
        ++lookups;
        const auto found = windows.find(name);
        if (found == windows.end())
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "Window not found: " + name,
                                       "FakeGui::WindowGet", ".\\GuiComponentsTest", __LINE__);
        return found->second;
    }

    /// Fires `event` of `window` as the GUI module's dispatch does; false
    /// when the window has no receiver for it.
    bool Fire(const std::string& event, IGUIWindow& window)
    {
        const auto found = receivers.find({event, &window});
        if (found == receivers.end())
            return false;
        // The ID belongs to the event kind, not to the window: it is the last one set for that
        // kind, or 0 if none was set, since operator[] inserts a zero.
        record.SetID(ids[event]);
        // The window ID itself travels in the pointer value, so window A gives a pointer of value
        // 7. It points at nothing and must not be dereferenced or freed.
        record.SetData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(window.GetID())));
        // Runs on the thread that called Fire. The same record is refilled for the next event, so
        // a receiver that delivers later has to take the values out during this call.
        found->second->RaiseEvent(&record);
        // True says that a receiver was subscribed, not that a script has run.
        return true;
    }

    /// The GUI module destroys the window: its subscriptions end with it.
    template <class Window>
    void Destroy(Window& window)
    {
        window.state.destroyed = true;
        // The loop header has no increment because the body picks the next iterator: erase returns
        // the one after the removed entry, and advancing an erased iterator would be undefined.
        for (auto receiver = receivers.begin(); receiver != receivers.end();)
            receiver = receiver->first.second == &window ? receivers.erase(receiver) : std::next(receiver);
    }

    // Holds calls in the order they came, refused ones included; tests compare the whole list, so
    // they clear it first when only the later calls matter.
    std::vector<std::string> calls;
    std::map<std::string, int16_t> ids;
    int lookups = 0;

// Builds both overrides of one event kind from its name. PushButton becomes
// SubscribeWindowToPushButtonEvent and SetPushButtonEventId, and its text form is the key used in
// ids, receivers and the recorded calls.
#define GUI_COMPONENT_TEST_EVENTS(Kind) \
    void SubscribeWindowTo##Kind##Event(IGUIWindow* window, Core::IEventable* receiver) override \
    { \
        Subscribe(#Kind, window, receiver); \
    } \
    void Set##Kind##EventId(int16_t id) override \
    { \
        calls.push_back("Set " #Kind " " + std::to_string(id)); \
        ids[#Kind] = id; \
    }
    // Expanding the API's own list gives an override for each kind in it, so a kind added there
    // needs no further code here.
    TORVANE_GUI_EVENT_KINDS(GUI_COMPONENT_TEST_EVENTS)
#undef GUI_COMPONENT_TEST_EVENTS

private:
    void Subscribe(const std::string& event, IGUIWindow* window, Core::IEventable* receiver);

    std::map<std::string, IGUIWindow*> windows;
    // The pair as key is what limits a window to one receiver per event: a second subscription
    // replaces the first instead of joining it. Components sharing a window therefore have to
    // share a receiver.
    std::map<std::pair<std::string, IGUIWindow*>, Core::IEventable*> receivers;
    Core::CEvent record;
};

template <class Widget>
TorvaneApi::IGUIInterface* FakeWindow<Widget>::GetGUIInterface()
{
    return state.gui;
}

// The state sits in separate instances of a class template with no common base that holds it, so
// the concrete classes are tried in turn. A new fake widget class needs its own branch here.
FakeWindowState& StateOf(IGUIWindow* window)
{
    if (auto* button = dynamic_cast<FakeButton*>(window))
        return button->state;
    if (auto* box = dynamic_cast<FakeCheckbox*>(window))
        return box->state;
    if (auto* tab = dynamic_cast<FakeTabButton*>(window))
        return tab->state;
    // The reference form of the cast throws std::bad_cast for a window of any other class, where
    // the pointer form would give null.
    return dynamic_cast<FakeProgressBar&>(*window).state;
}

void FakeGui::Subscribe(const std::string& event, IGUIWindow* window, Core::IEventable* receiver)
{
    FakeWindowState& state = StateOf(window);
    // Recorded before the check below, so an attempt that is refused still shows up in calls.
    calls.push_back("Subscribe " + event + " " + state.name + (receiver != nullptr ? " +" : " -"));
    // Applies to ending a subscription as well: a null receiver for a destroyed window also
    // throws, which is what a component has to cope with when its window has gone.
    if (state.destroyed || state.takes.count(event) == 0)
        throw Core::CCoreException(Core::E_INVALID_OPERATION, "Invalid control type trying to subscribe to GUI event",
                                   "FakeGui::Subscribe", ".\\GuiComponentsTest", __LINE__);
    // A null receiver means unsubscribe. Erasing a key that is not there does nothing, so ending a
    // subscription twice is harmless.
    if (receiver != nullptr)
        receivers[{event, window}] = receiver;
    else
        receivers.erase({event, window});
}

/// A test with the recording GUI module set on the logic manager, three
/// push buttons (A, B, D), a check box C and a progress bar P, and a script
/// that records "_id" and the thread it ran on.
class GuiComponentsTest : public SceneComponentTests::CSceneComponentTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the manager is used right after it.
        CSceneComponentTest::SetUp();
        previousGui = manager->GetGUIInterface();
        manager->SetGUIInterface(&gui);
        // Registers each window under the name in its state, so "Object" texts, recorded calls and
        // lookups all agree.
        for (IGUIWindow* window : std::vector<IGUIWindow*>{&a, &b, &c, &d, &p})
            gui.Add(*window, StateOf(window).name);
        // LastId empties the recorded globals, so each run is credited only with the "_id"
        // published since the run before it.
        script.onRun = [this] {
            runs.push_back(LastId());
            threads.push_back(std::this_thread::get_id());
        };
    }

    void TearDown() override
    {
        // The base teardown runs while the fake module is still set. Afterwards the manager gets
        // its former module back, since gui dies with the fixture.
        CSceneComponentTest::TearDown();
        manager->SetGUIInterface(previousGui);
    }

    /// A new component of `typeName` with a script handler for `eventId`
    /// under the call flags `flags`.
    template <class Kind>
    Kind& Scripted(const std::string& typeName, const std::string& name, int eventId,
                   uint16_t flags = TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE)
    {
        Kind& component = Make<Kind>(typeName, name, &scriptingObject);
        // The handler name carries the event ID, as in "Handler44", so handlers for different
        // events on one blueprint have different names.
        component.GetBlueprint()->AddEventHandler("Handler" + std::to_string(eventId), flags, &script,
                                                  static_cast<int16_t>(eventId), true);
        return component;
    }

    /// The last "_id" the script was given ("" for none since the last run).
    std::string LastId()
    {
        std::string id;
        // Keeps the last match if there are several. Searching backwards from position 0 is a
        // prefix test, and substr(4) drops "_id=", so "_id=7" yields "7".
        for (const std::string& global : interpretor.globals)
            if (global.rfind("_id=", 0) == 0)
                id = global.substr(4);
        interpretor.globals.clear();
        return id;
    }

    /// One logic tick.
    void Tick() { manager->Update(0); }

    // Declared before the windows that hold its address, so it is constructed before them and
    // destroyed after them.
    FakeGui gui;
    FakeButton a{{"A", 7, {"PushButton"}, &gui}};
    FakeButton b{{"B", 8, {"PushButton"}, &gui}};
    FakeButton d{{"D", 9, {"PushButton"}, &gui}};
    // Takes its own event only, so subscribing it to PushButton is refused.
    FakeCheckbox c{{"C", 11, {"CheckStateChangeCheckBox"}, &gui}};
    // The only window here with two event kinds, which makes the subscription order visible.
    FakeProgressBar p{{"P", 12, {"ProgressChangedProgressBar", "ProgressDoneProgressBar"}, &gui}};
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    LogicFakes::FakeScriptingObject scriptingObject{"Script", &interpretor};
    LogicFakes::FakeScriptingEvent script{"OnGui", &interpretor};
    std::vector<std::string> runs;              ///< "_id" per script run
    std::vector<std::thread::id> threads;       ///< the thread of each run

private:
    TorvaneApi::IGUIInterface* previousGui = nullptr;
};

// ---- rows ------------------------------------------------------------------------------

TEST_F(GuiComponentsTest, EveryKindIsItsOwnClassWithAReadOnlyStringObjectRow)
{
    struct Kind
    {
        const char* typeName;
        const char* className;
        // Points at the static accessor of the class, so the table can be checked beside the
        // component that the type name creates.
        const Core::CPropertyTable& (*table)();
    };
    using namespace Axilane;
    const std::vector<Kind> kinds = {
        {"GUIButton", "CComponentGUIButton", &CComponentGUIButton::ClassProperties},
        {"GUICheckButton", "CComponentGUICheckButton", &CComponentGUICheckButton::ClassProperties},
        {"GUICombobox", "CComponentGUICombobox", &CComponentGUICombobox::ClassProperties},
        {"GUIEditbox", "CComponentGUIEditbox", &CComponentGUIEditbox::ClassProperties},
        {"GUIFrameWindow", "CComponentGUIFrameWindow", &CComponentGUIFrameWindow::ClassProperties},
        {"GUIListbox", "CComponentGUIListbox", &CComponentGUIListbox::ClassProperties},
        {"GUIMultilineEditbox", "CComponentGUIMultilineEditbox", &CComponentGUIMultilineEditbox::ClassProperties},
        {"GUIPopupMenu", "CComponentGUIPopupMenu", &CComponentGUIPopupMenu::ClassProperties},
        {"GUIProgressBar", "CComponentGUIProgressBar", &CComponentGUIProgressBar::ClassProperties},
        {"GUIRadioButton", "CComponentGUIRadioButton", &CComponentGUIRadioButton::ClassProperties},
        {"GUIScrollablePane", "CComponentGUIScrollablePane", &CComponentGUIScrollablePane::ClassProperties},
        {"GUISheet", "CComponentGUISheet", &CComponentGUISheet::ClassProperties},
        {"GUISlider", "CComponentGUISlider", &CComponentGUISlider::ClassProperties},
        {"GUISpinner", "CComponentGUISpinner", &CComponentGUISpinner::ClassProperties},
        {"GUITabButton", "CComponentGUITabButton", &CComponentGUITabButton::ClassProperties},
        {"GUITabControl", "CComponentGUITabControl", &CComponentGUITabControl::ClassProperties}};
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.typeName);
        // Created by type name alone, so this also checks that each name is registered.
        TorvaneApi::IComponent& component = Make(kind.typeName, kind.typeName);
        const Core::CPropertyTable& table = kind.table();
        const int row = table.FindRow("Object");
        // Asserts rather than expects, because a negative row must not reach GetRow.
        ASSERT_GE(row, 0);
        EXPECT_EQ(table.GetRow(row).prototype.GetType(), Core::CPT_STRING);
        EXPECT_TRUE(table.GetRow(row).prototype.GetReadonly());
        EXPECT_TRUE(table.GetRow(row).prototype.GetLinked());
        EXPECT_EQ(component.GetPropertyValue("Object"), "");
        // An unknown property makes the class name itself in the error's place, which shows which
        // class handled the call.
        SceneComponentTests::ExpectFailure([&] { component.SetPropertyValue("Nowhere", "1"); }, Core::E_ITEM_NOT_FOUND,
                                           "Property not found", std::string(kind.className) + "::SetPropertyValue");
    }
    // Creating a component must not subscribe anything; only a link does.
    EXPECT_TRUE(gui.calls.empty());
}

// ---- linking and delivery ----------------------------------------------------------------

TEST_F(GuiComponentsTest, AClickReachesHandler44AtTheNextTickWithTheWindowId)
{
    auto& button = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Ok", 44);
    button.SetPropertyValue("Object", "A");
    // The ID is set before the subscription, so even the first event to arrive would carry 44.
    EXPECT_EQ(gui.calls, (std::vector<std::string>{"Set PushButton 44", "Subscribe PushButton A +"}));
    EXPECT_EQ(button.GetPropertyValue("Object"), "A");
    EXPECT_EQ(button.GetComponentObject(), &a);

    ASSERT_TRUE(gui.Fire("PushButton", a));
    EXPECT_TRUE(runs.empty()) << "delivered inside the GUI's dispatch";
    Tick();
    EXPECT_EQ(runs, (std::vector<std::string>{"7"}));
    // The second tick shows that delivery takes the event out of the queue.
    Tick();
    EXPECT_EQ(runs.size(), 1u) << "delivered twice";
}

TEST_F(GuiComponentsTest, RelinkingMovesTheSubscriptionAndTheSameWindowTwiceKeepsOne)
{
    auto& button = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Ok", 44);
    button.SetPropertyValue("Object", "A");
    gui.calls.clear();
    button.SetPropertyValue("Object", "B");
    // A's subscription ends before B's begins. Each half sets the ID once, ending after its
    // Subscribe call and linking before it, which is why "Set PushButton 44" stands twice in a
    // row.
    EXPECT_EQ(gui.calls, (std::vector<std::string>{"Subscribe PushButton A -", "Set PushButton 44",
                                                   "Set PushButton 44", "Subscribe PushButton B +"}));
    EXPECT_FALSE(gui.Fire("PushButton", a));
    // Linking B again must not add a second delivery: the one click below gives a single "8".
    button.SetPropertyValue("Object", "B");
    ASSERT_TRUE(gui.Fire("PushButton", b));
    Tick();
    EXPECT_EQ(runs, (std::vector<std::string>{"8"}));
}

TEST_F(GuiComponentsTest, EmptyTextAndUnknownNamesKeepTheLinkAndItsEvents)
{
    auto& button = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Ok", 44);
    button.SetPropertyValue("Object", "A");
    const int lookups = gui.lookups;
    button.SetPropertyValue("Object", "");
    // Empty text returns before any lookup, whereas the unknown name below is looked up and fails
    // there. Both leave the subscription to A working.
    EXPECT_EQ(gui.lookups, lookups);
    SceneComponentTests::ExpectFailure([&] { button.SetPropertyValue("Object", "Nowhere"); },
                                       Core::E_INVALID_OPERATION, "Window not found");
    EXPECT_EQ(button.GetPropertyValue("Object"), "A");
    ASSERT_TRUE(gui.Fire("PushButton", a));
    Tick();
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(GuiComponentsTest, AWindowOfAnotherClassFailsWithCode7AndNothingArrives)
{
    auto& button = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Ok", 44);
    button.SetPropertyValue("Object", "A");
    // A check box is a button to the API, but not a push button to the GUI.
    SceneComponentTests::ExpectFailure([&] { button.SetPropertyValue("Object", "C"); }, Core::E_INVALID_OPERATION,
                                       "Invalid control type trying to subscribe to GUI event");
    // The link has already moved when the subscription is refused, so the row reads "C" although
    // neither A nor C has a receiver any more.
    EXPECT_EQ(button.GetPropertyValue("Object"), "C");
    EXPECT_FALSE(gui.Fire("PushButton", a));
    EXPECT_FALSE(gui.Fire("PushButton", c));
    // A progress bar is no button at all: the typed link cannot hold it.
    SceneComponentTests::ExpectFailure([&] { button.SetPropertyValue("Object", "P"); }, Core::E_INVALID_OPERATION,
                                       "Invalid control type trying to subscribe to GUI event");
    EXPECT_EQ(button.GetPropertyValue("Object"), "");
    // A refused link must not leave the component stuck; a fitting window works at once.
    button.SetPropertyValue("Object", "B");
    EXPECT_TRUE(gui.Fire("PushButton", b));
}

TEST_F(GuiComponentsTest, TwoEventKindsSubscribeInTableOrderAndTheReleaseEndsThemAndWhatWasQueued)
{
    auto& bar = Scripted<Axilane::CComponentGUIProgressBar>("GUIProgressBar", "Bar", 65);
    bar.GetBlueprint()->AddEventHandler("Done", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &script, 66, true);
    bar.SetComponentObject(&p);
    EXPECT_EQ(gui.calls, (std::vector<std::string>{"Set ProgressChangedProgressBar 65",
                                                   "Subscribe ProgressChangedProgressBar P +",
                                                   "Set ProgressDoneProgressBar 66",
                                                   "Subscribe ProgressDoneProgressBar P +"}));
    // Fired in the reverse of the subscription order. Both events carry the bar's ID 12, so the
    // runs prove that both arrived but not which came first.
    ASSERT_TRUE(gui.Fire("ProgressDoneProgressBar", p));
    ASSERT_TRUE(gui.Fire("ProgressChangedProgressBar", p));
    Tick();
    EXPECT_EQ(runs, (std::vector<std::string>{"12", "12"}));

    gui.calls.clear();
    // Left in the queue on purpose, so that the release has something pending to drop.
    ASSERT_TRUE(gui.Fire("ProgressChangedProgressBar", p));
    bar.ReleaseApiObject();
    EXPECT_EQ(gui.calls, (std::vector<std::string>{"Subscribe ProgressChangedProgressBar P -",
                                                   "Set ProgressChangedProgressBar 65",
                                                   "Subscribe ProgressDoneProgressBar P -",
                                                   "Set ProgressDoneProgressBar 66"}));
    // A release ends the subscriptions but keeps the link, unlike setting a null object.
    EXPECT_EQ(bar.GetPropertyValue("Object"), "P");
    Tick();
    EXPECT_EQ(runs.size(), 2u) << "an event queued before the release arrived after it";
}

TEST_F(GuiComponentsTest, NullUnlinksAndEndsEverySubscription)
{
    auto& bar = Make<Axilane::CComponentGUIProgressBar>("GUIProgressBar", "Bar");
    bar.SetComponentObject(&p);
    bar.SetComponentObject(nullptr);
    EXPECT_EQ(bar.GetComponentObject(), nullptr);
    EXPECT_FALSE(gui.Fire("ProgressChangedProgressBar", p));
    EXPECT_FALSE(gui.Fire("ProgressDoneProgressBar", p));
}

TEST_F(GuiComponentsTest, FiredOnAnotherThreadTheEventsRunOnTheTickInFiringOrder)
{
    auto& first = Scripted<Axilane::CComponentGUIButton>("GUIButton", "First", 44);
    auto& second = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Second", 44);
    first.SetComponentObject(&a);
    second.SetComponentObject(&b);
    std::thread firing([this] {
        for (FakeButton* window : {&a, &b, &a, &a, &b})
            gui.Fire("PushButton", *window);
    });
    // Joining first ensures that all five events are queued and that runs is not read while the
    // other thread still works.
    firing.join();
    EXPECT_TRUE(runs.empty());
    // The queue is a single shared instance, so this count also relies on nothing being left in it
    // from before.
    EXPECT_EQ(Axilane::CGuiEventHandOver::GetInstance().GetQueuedCount(), 5u);
    Tick();
    // Clicks on two windows are interleaved, so grouping them by window or component would give a
    // different list from the firing order.
    EXPECT_EQ(runs, (std::vector<std::string>{"7", "8", "7", "7", "8"}));
    for (const std::thread::id& thread : threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

// ---- several components on one window -------------------------------------------------

TEST_F(GuiComponentsTest, EachComponentOnASharedWindowHearsItUntilItUnlinks)
{
    auto& first = Scripted<Axilane::CComponentGUIButton>("GUIButton", "First", 44);
    auto& second = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Second", 44);
    first.SetComponentObject(&a);
    second.SetComponentObject(&a);
    // Both components are served by one subscription at the module, yet the one click below runs
    // the script twice, once for each.
    EXPECT_EQ(std::count(gui.calls.begin(), gui.calls.end(), "Subscribe PushButton A +"), 1);
    gui.Fire("PushButton", a);
    Tick();
    EXPECT_EQ(runs.size(), 2u);

    // Must not end the module's subscription for A, as its only receiver there still serves the
    // second component.
    first.SetComponentObject(&b);
    runs.clear();
    ASSERT_TRUE(gui.Fire("PushButton", a)) << "the first one's relink silenced the second";
    Tick();
    EXPECT_EQ(runs, (std::vector<std::string>{"7"}));

    second.ReleaseApiObject();
    // With the last listener gone the subscription to A ends, while the first component's link to
    // B is untouched.
    EXPECT_FALSE(gui.Fire("PushButton", a));
    EXPECT_TRUE(gui.Fire("PushButton", b));
}

// ---- windows that went, no GUI module ---------------------------------------------------

TEST_F(GuiComponentsTest, AWindowTheGuiDestroyedReadsUnlinkedAndNeitherReleaseNorRelinkThrows)
{
    auto& button = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Ok", 44);
    auto& other = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Other", 44);
    button.SetComponentObject(&a);
    other.SetComponentObject(&d);
    gui.Destroy(a);
    gui.Destroy(d);
    EXPECT_EQ(button.GetPropertyValue("Object"), "");
    // The old window refuses both its name and the unsubscription, so relinking has to get past
    // those failures and still subscribe B.
    EXPECT_NO_THROW(button.SetPropertyValue("Object", "B"));
    EXPECT_TRUE(gui.Fire("PushButton", b));
    EXPECT_NO_THROW(other.ReleaseApiObject());
}

TEST_F(GuiComponentsTest, WithoutGuiModuleTheLinkStaysAndAWarningSaysSo)
{
    TestSupport::CMemoryLog log;
    Core::ILog* previousLog = Axilane::axilaneLog;
    Axilane::axilaneLog = &log;
    auto& button = Make<Axilane::CComponentGUIButton>("GUIButton", "Ok");
    button.SetPropertyValue("Object", "A");
    // Taken away only after A is linked, so there is a link to keep when B cannot be looked up.
    manager->SetGUIInterface(nullptr);
    EXPECT_NO_THROW(button.SetPropertyValue("Object", "B"));
    // The module and the log pointer are put back before the checks, because a failed ASSERT
    // leaves the function and log is a local object.
    manager->SetGUIInterface(&gui);
    Axilane::axilaneLog = previousLog;
    EXPECT_EQ(button.GetPropertyValue("Object"), "A");
    // Asserts the count so that reading the first line below is valid.
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_EQ(log.Lines()[0].second, Core::LMT_WARNING);
    EXPECT_NE(log.Lines()[0].first.find("'Ok' keeps its \"Object\" link"), std::string::npos) << log.Text();
}

// ---- "_id" -----------------------------------------------------------------------------

TEST_F(GuiComponentsTest, ATabButtonScriptSeesIdOnlyWhenItRunsExclusively)
{
    // Never added to the module by name, so it can be linked only by pointer.
    FakeTabButton tab{{"T", 21, {"ClickedTabButton"}, &gui}};
    struct Case
    {
        uint16_t flags;
        const char* id;
    };
    for (const Case& one : {Case{TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, "21"},
                            Case{TorvaneApi::EHCC_CALL_SCRIPT_EVENT, ""}})
    {
        SCOPED_TRACE(one.flags);
        auto& component = Scripted<Axilane::CComponentGUITabButton>("GUITabButton",
                                                                     "Tab" + std::to_string(one.flags), 79, one.flags);
        component.SetComponentObject(&tab);
        runs.clear();
        ASSERT_TRUE(gui.Fire("ClickedTabButton", tab));
        Tick();
        // The script runs once under either flag; the empty text means that it ran without an
        // "_id", not that it was skipped.
        EXPECT_EQ(runs, (std::vector<std::string>{one.id}));
        // Unlinked before the next round, or this component would hear the next click on the same
        // tab too and add a second run.
        component.SetComponentObject(nullptr);
    }
    // The other kinds publish it under either flag.
    auto& button = Scripted<Axilane::CComponentGUIButton>("GUIButton", "Ok", 44, TorvaneApi::EHCC_CALL_SCRIPT_EVENT);
    button.SetComponentObject(&a);
    runs.clear();
    gui.Fire("PushButton", a);
    Tick();
    EXPECT_EQ(runs, (std::vector<std::string>{"7"}));
}

}
