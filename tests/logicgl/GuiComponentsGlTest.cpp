// The GUI components over the GUI module on CEGUI (TaharezLook, Xvfb in CI):
// CEGUI's own events, fired on another thread as the graphics thread
// fires them, reach the components' handlers and their Lua scripts on the
// logic thread at the next tick; relinks, refusals, releases, windows the
// GUI destroys (one by one, and a scene's all at once under its script's
// hold), and every kind's event table.

#include "tests/support/GuiFacadeScene.h"
#include "graphics/gui/widgets/GUIWindowFamily.h"
#include "scripting/LUABindInterpretor.h"
#include "scripting/TorvaneAPIApplication.h"
#include "tests/support/LogicFakes.h"

#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/ComponentsGUI.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIOwners.h>
#include <TorvaneApi/Scripting.h>

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

using TorvaneApi::IComponent;
using TorvaneApi::IGUIWindow;

// Joins three parts: CEGUI windows from the facade, components from the logic manager, and a Lua
// interpretor run by fake scripting events. A test links a component to a window, fires an event
// on another thread, calls Tick, then reads what the script noted through Seen.
class GuiComponentsGlTest : public TestSupport::CGuiFacadeTest
{
protected:
    void SetUp() override
    {
        CGuiFacadeTest::SetUp();
        // A skip or fatal failure in the base setup returns here as usual, so this has to be asked
        // before the facade is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // ComponentAdd can make the GUI kinds by type name only once their factories are
        // registered.
        Axilane::RegisterBuiltInFactories(*logic);
        logic->SetGUIInterface(facade.get());
        lua.InitInterpretor();
        TorvaneApi::CScriptingError_Struct error;
        // The scripts append to this table, so it must exist before the first one runs.
        ASSERT_TRUE(lua.ExecuteText("seen = {}", &error)) << error.errorText;
    }

    void TearDown() override
    {
        // PublishGuiToScripts may have handed out the facade's raw pointer. It is withdrawn first,
        // then the components go while their windows still exist, and the base tears down the GUI
        // last.
        Quillex::CTorvaneAPIApplication::SetInterfaces(Quillex::CEngineInterfaces());
        logic->ResetScene();
        logic->ResetProject();
        logic->SetGUIInterface(nullptr);
        CGuiFacadeTest::TearDown();
    }

    /// A new window of `type` named `name` with the ID number `id`.
    IGUIWindow* Window(const char* type, const char* name, unsigned id = 0)
    {
        IGUIWindow* window = facade->WindowAdd(type, name, "");
        // The number is set on the CEGUI window itself; scripts later see it as `_id`, which is
        // how a test tells which window was clicked.
        Cegui(window).setID(id);
        return window;
    }

    static CEGUI::Window& Cegui(IGUIWindow* window)
    {
        // The cast to a reference throws std::bad_cast for a window without the CEGUI core, so
        // callers need no null check.
        return *dynamic_cast<TorvaneApi::CGUIWindowCore&>(*window).GetCeguiWindow();
    }

    /// A new component of `type` whose handler `eventId` runs the script
    /// `script` in Lua.
    IComponent* Component(const std::string& name, const std::string& type, int eventId,
                          LogicFakes::FakeScriptingEvent& script)
    {
        IComponent* component = api.ComponentAdd(name, type, &scriptingObject);
        // The handler keeps to the event by address, so `script` must live as long as the
        // component can still deliver. The id becomes part of the name, as in "On44", and is
        // narrowed to 16 bits.
        component->GetBlueprint()->AddEventHandler("On" + std::to_string(eventId),
                                                   TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &script,
                                                   static_cast<int16_t>(eventId), true);
        return component;
    }

    /// A button component whose handler 44 appends "_id" to Lua's `seen`.
    IComponent* Button(const std::string& name) { return Component(name, "GUIButton", 44, readsId); }

    /// Fires a CEGUI event of `window` on a thread of its own, as the
    /// graphics thread does while the logic thread goes on.
    static void FireElsewhere(IGUIWindow* window, const CEGUI::String& event)
    {
        // The event arguments live on the firing thread's stack, so whatever the components queue
        // for the next tick cannot rely on them afterwards.
        std::thread graphics([window, &event] {
            CEGUI::WindowEventArgs args(&Cegui(window));
            Cegui(window).fireEvent(event, args);
        });
        // Waiting here means the event has been fully handled when the call returns. Clicks
        // therefore keep the order of the test's lines, and reading `scriptThreads` afterwards is
        // no data race.
        graphics.join();
    }
    static void Click(IGUIWindow* window) { FireElsewhere(window, CEGUI::PushButton::EventClicked); }

    /// Lua's `seen` as text ("42 43").
    std::string Seen()
    {
        // The interpretor is used here without a way to return values, so the text travels out as
        // an error message: join the table, raise the result with assert, then read the error
        // text.
        TorvaneApi::CScriptingError_Struct error;
        EXPECT_TRUE(lua.ExecuteText("text = table.concat(seen, ' ')", &error)) << error.errorText;
        std::string text;
        // This call is meant to fail, so its result is not checked.
        lua.ExecuteText("assert(false, text)", &error);
        text = error.errorText;
        // Cuts off a prefix the interpretor may put before the message: "chunk: 42 43" becomes "42
        // 43". The last ": " is used, which works because the noted ids contain none themselves.
        const std::string::size_type colon = text.rfind(": ");
        return colon == std::string::npos ? text : text.substr(colon + 2);
    }

    /// One logic tick.
    void Tick() { logic->Update(0); }

    /// Opens the interpretor's state anew with the facade as `guiapi`, as
    /// the scripting module publishes it to a scene's scripts.
    void PublishGuiToScripts()
    {
        Quillex::CEngineInterfaces found;
        found.gui = facade.get();
        // The interfaces must be set before InitInterpretor, which makes the new state that is to
        // see them.
        Quillex::CTorvaneAPIApplication::SetInterfaces(found);
        lua.InitInterpretor();
        TorvaneApi::CScriptingError_Struct error;
        // The new state has lost the table made in SetUp, so it is created again.
        ASSERT_TRUE(lua.ExecuteText("seen = {}", &error)) << error.errorText;
    }

    // A singleton shared with other tests of the process, which is why TearDown resets it instead
    // of destroying it.
    Axilane::CLogicManager* logic = Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface api;
    // Declared before the scripting object and event that take its address, so it is built before
    // them and destroyed after them.
    TorvaneApi::CLUABindInterpretor lua{nullptr, "main", "LuaBind"};
    LogicFakes::FakeScriptingObject scriptingObject{"Brain", &lua};
    // One entry per script run, holding the thread it ran on. Its size gives the number of
    // deliveries, its content shows that they happened on the logic thread.
    std::vector<std::thread::id> scriptThreads;
    LogicFakes::FakeScriptingEvent readsId{"ReadsId", &lua};

    // Gives the shared event its action. A test that reads `seen` or `scriptThreads` calls this
    // before its first tick; without it a delivery would leave no trace.
    void ReadIdInLua()
    {
        readsId.onRun = [this] {
            scriptThreads.push_back(std::this_thread::get_id());
            TorvaneApi::CScriptingError_Struct error;
            // The length operator plus one appends at the end, so order of delivery is kept. The
            // %d format writes the id as a whole number.
            EXPECT_TRUE(lua.ExecuteText("seen[#seen + 1] = string.format('%d', _id)", &error)) << error.errorText;
        };
    }
};

TEST_F(GuiComponentsGlTest, AClickRunsHandler44sScriptWithTheIdOnTheLogicThread)
{
    ReadIdInLua();
    // 42 differs from the handler id 44, so the result shows that `_id` carries the window's
    // number and not the event's.
    IGUIWindow* ok = Window("TaharezLook/Button", "Ok", 42);
    IComponent* button = Button("OkButton");
    button->SetPropertyValue("Object", "Ok");
    EXPECT_EQ(button->GetPropertyValue("Object"), "Ok");
    Click(ok);
    // The click has been fired and the thread joined, yet nothing may have run: delivery has to
    // wait for the tick.
    EXPECT_TRUE(scriptThreads.empty()) << "the script ran on the firing thread";
    Tick();
    EXPECT_EQ(Seen(), "42");
    ASSERT_EQ(scriptThreads.size(), 1u);
    // The test's own thread calls Tick, so it plays the logic thread here.
    EXPECT_EQ(scriptThreads[0], std::this_thread::get_id());
}

TEST_F(GuiComponentsGlTest, RelinksTwiceLinkedWindowsAndRefusalsAsTheLinkSays)
{
    ReadIdInLua();
    IGUIWindow* a = Window("TaharezLook/Button", "A", 1);
    IGUIWindow* b = Window("TaharezLook/Button", "B", 2);
    IGUIWindow* box = Window("TaharezLook/Checkbox", "Box", 3);
    IComponent* button = Button("Button");

    button->SetPropertyValue("Object", "A");
    // The second link must end the subscription on A. The click on A is then silent, and the click
    // on B notes 2.
    button->SetPropertyValue("Object", "B");
    Click(a);
    Click(b);
    // Linking the same window again must not subscribe twice. This click adds a single 2, giving
    // "2 2" after the tick; a double subscription would give "2 2 2".
    button->SetPropertyValue("Object", "B");
    Click(b);
    Tick();
    EXPECT_EQ(Seen(), "2 2") << "A after the relink, or B twice per click";

    try
    {
        // An unknown name must throw before the old link is touched: B still reads as the object,
        // and its next click is heard as the third 2.
        button->SetPropertyValue("Object", "Nowhere");
        ADD_FAILURE() << "an unknown window was linked";
    }
    catch (const Core::CCoreException& failure)
    {
        EXPECT_EQ(failure.GetErrorCode(), Core::E_INVALID_OPERATION);
    }
    EXPECT_EQ(button->GetPropertyValue("Object"), "B");
    Click(b);
    Tick();
    EXPECT_EQ(Seen(), "2 2 2");

    try
    {
        // This window exists but cannot serve a push button component. Unlike the unknown name,
        // the attempt does end the old subscription.
        button->SetPropertyValue("Object", "Box");
        ADD_FAILURE() << "a check box was subscribed as a push button";
    }
    catch (const Core::CCoreException& failure)
    {
        EXPECT_EQ(failure.GetErrorCode(), Core::E_INVALID_OPERATION);
        EXPECT_EQ(failure.GetDescription(), "Invalid control type trying to subscribe to GUI event");
    }
    // None of these three events may add to the text: B was left behind, and the check box was
    // refused, whichever of the two event names it fires.
    Click(b);
    FireElsewhere(box, CEGUI::ToggleButton::EventSelectStateChanged);
    FireElsewhere(box, CEGUI::PushButton::EventClicked);
    Tick();
    EXPECT_EQ(Seen(), "2 2 2");
}

TEST_F(GuiComponentsGlTest, SetComponentObjectMovesTheClicksToTheSecondButton)
{
    ReadIdInLua();
    auto* a = dynamic_cast<TorvaneApi::IGUIButton*>(Window("TaharezLook/Button", "A", 1));
    auto* b = dynamic_cast<TorvaneApi::IGUIButton*>(Window("TaharezLook/Button", "B", 2));
    // The facade's check box also passes for an IGUIButton, so the type system lets it through and
    // only the subscription can refuse it.
    auto* box = dynamic_cast<TorvaneApi::IGUIButton*>(Window("TaharezLook/Checkbox", "Box", 3));
    // The casts return null on a wrong type, and the windows are used without further checks
    // below.
    ASSERT_TRUE(a != nullptr && b != nullptr && box != nullptr);
    auto* button = dynamic_cast<TorvaneApi::IComponentGUIButton*>(Button("Button"));
    ASSERT_NE(button, nullptr);

    // The id is one value for all push buttons: each link sets it back to 44.
    for (TorvaneApi::IGUIButton* window : {a, b})
    {
        // Sets another value first, so that reading 44 afterwards can only come from the link just
        // made.
        facade->SetPushButtonEventId(7);
        button->SetComponentObject(window);
        EXPECT_EQ(facade->GetPushButtonEventId(), 44);
    }
    EXPECT_EQ(button->GetComponentObject(), b);
    EXPECT_EQ(button->GetPropertyValue("Object"), "B");
    // Three clicks, two of them on the button that was left. Only the middle one may arrive, so
    // `seen` holds one 2.
    Click(a);
    Click(b);
    Click(a);
    EXPECT_TRUE(scriptThreads.empty()) << "delivered before the logic tick";
    Tick();
    EXPECT_EQ(Seen(), "2") << "only the second button's click, under handler 44";
    ASSERT_EQ(scriptThreads.size(), 1u);
    EXPECT_EQ(scriptThreads[0], std::this_thread::get_id());

    // A button that is no push button becomes the link, then its
    // subscription is refused; the previous one's clicks end all the same.
    try
    {
        button->SetComponentObject(box);
        ADD_FAILURE() << "a check box was subscribed as a push button";
    }
    catch (const Core::CCoreException& failure)
    {
        EXPECT_EQ(failure.GetErrorCode(), Core::E_INVALID_OPERATION);
        EXPECT_EQ(failure.GetDescription(), "Invalid control type trying to subscribe to GUI event");
    }
    // The link was changed before the exception was thrown and is not rolled back, so a caller
    // that catches the refusal finds the new object here.
    EXPECT_EQ(button->GetComponentObject(), box);
    // The text is still "2" after this click, which shows that the old button is no longer
    // subscribed.
    Click(b);
    Tick();
    EXPECT_EQ(Seen(), "2");
}

TEST_F(GuiComponentsGlTest, RemovingTheComponentEndsDeliveryEvenOfWhatWasQueued)
{
    ReadIdInLua();
    IGUIWindow* ok = Window("TaharezLook/Button", "Ok", 5);
    IComponent* button = Button("OkButton");
    button->SetPropertyValue("Object", "Ok");
    // This click is already waiting when the component goes. The tick must drop it rather than run
    // a handler of a removed component.
    Click(ok);
    api.ComponentRemove(button);
    // The window outlives the component, so it can still fire; nothing is left to receive it.
    Click(ok);
    Tick();
    EXPECT_TRUE(scriptThreads.empty());
}

TEST_F(GuiComponentsGlTest, AWindowTheGuiDestroyedLeavesTheComponentUnlinkedAndQuiet)
{
    ReadIdInLua();
    IGUIWindow* gone = Window("TaharezLook/Button", "Gone", 6);
    IGUIWindow* next = Window("TaharezLook/Button", "Next", 7);
    IComponent* first = Button("First");
    // Two components share one window, so its destruction has to clear both links. One is then
    // linked anew, the other removed while unlinked.
    IComponent* second = Button("Second");
    first->SetPropertyValue("Object", "Gone");
    second->SetPropertyValue("Object", "Gone");
    // `gone` points at a destroyed window from here on and is not used again.
    facade->WindowRemove(gone);
    EXPECT_EQ(first->GetPropertyValue("Object"), "");
    EXPECT_NO_THROW(first->SetPropertyValue("Object", "Next"));
    Click(next);
    Tick();
    // A single 7: the first component hears its new window, and the second was not carried over to
    // it.
    EXPECT_EQ(Seen(), "7");
    EXPECT_NO_THROW(api.ComponentRemove(second));
}

// A scene's windows removed, as a scene unload removes them, while its
// button component links one and its script holds one: the link reads
// empty, the script's window refuses with a Lua error, the root sheet is
// none; the windows the next scene's script makes under the same names
// are linked and heard as before.
TEST_F(GuiComponentsGlTest, RemovingTheScenesWindowsEmptiesTheLinkAndTheScriptsHold)
{
    ReadIdInLua();
    // This replaces the Lua state, so it has to come before any script that makes windows. The
    // fake events keep working, as they refer to the same interpretor object.
    PublishGuiToScripts();
    // Kept as one text because it runs twice. The second run can use the same names only if the
    // first run's windows are really gone.
    const char* const build = "sheet = guiapi:WindowAdd('DefaultWindow', 'Sheet', '')\n"
                              "spin = guiapi:WindowAdd('TaharezLook/Button', 'Spin', '')\n"
                              "sheet:AddChildWindow(spin)\n"
                              "guiapi:SetRootSheet(sheet)\n";
    TorvaneApi::CScriptingError_Struct error;
    ASSERT_TRUE(lua.ExecuteText(build, &error)) << error.errorText;
    // Looked up by name, since the script made the window and its pointer exists only on the Lua
    // side.
    IGUIWindow* spin = facade->WindowGet("Spin");
    EXPECT_EQ(facade->GetWindowOwner(spin), TorvaneApi::GUI_OWNER_SCENE) << "a script made a window of the project";
    IComponent* button = Button("SpinButton");
    button->SetPropertyValue("Object", "Spin");

    // Removes sheet and button in one go, while the component, the root sheet and two Lua
    // variables still refer to them.
    gui->RemoveWindowsOf(TorvaneApi::GUI_OWNER_SCENE);

    EXPECT_FALSE(facade->IsWindowPresent("Sheet"));
    EXPECT_EQ(button->GetPropertyValue("Object"), "");
    EXPECT_EQ(facade->GetRootSheet(), nullptr);
    // `spin` is still a live Lua value here. The call must come back as a script error, not reach
    // the destroyed window.
    EXPECT_FALSE(lua.ExecuteText("spin:SetText('Gone')", &error)) << "the script's removed window took a text";
    // Dropping the variables and forcing a collection runs the cleanup of both Lua holds now,
    // after their windows have gone.
    EXPECT_TRUE(lua.ExecuteText("sheet = nil spin = nil collectgarbage()", &error)) << error.errorText;

    ASSERT_TRUE(lua.ExecuteText(build, &error)) << error.errorText;
    IGUIWindow* again = facade->WindowGet("Spin");
    // A window made by the script does not pass through Window(), so its number is set here for
    // `_id` to read.
    Cegui(again).setID(9);
    // The component was not made anew: the emptied link accepts the new window, and its handler
    // still answers.
    button->SetPropertyValue("Object", "Spin");
    Click(again);
    Tick();
    EXPECT_EQ(Seen(), "9");
    EXPECT_NO_THROW(api.ComponentRemove(button));
}

/// One kind: its type, the CEGUI window it links, and each CEGUI event with
/// the handler id it must reach.
struct KindCase
{
    const char* typeName;
    const char* windowType;
    // An id of 0 marks an event that is fired but must reach no handler.
    std::vector<std::pair<CEGUI::String, int>> events;
};

TEST_F(GuiComponentsGlTest, EveryKindsGuiEventsReachTheirHandlerIds)
{
    // The order of events within a kind is the order of firing, and with it the expected order of
    // delivery. The combo box, for example, must report 50, 51, 49.
    const std::vector<KindCase> kinds = {
        {"GUIButton", "TaharezLook/Button", {{CEGUI::PushButton::EventClicked, 44}}},
        {"GUICheckButton", "TaharezLook/Checkbox", {{CEGUI::ToggleButton::EventSelectStateChanged, 46}}},
        {"GUICombobox",
         "TaharezLook/Combobox",
         {{CEGUI::Combobox::EventListSelectionChanged, 50},
          {CEGUI::Combobox::EventTextAccepted, 51},
          {CEGUI::Combobox::EventListSelectionAccepted, 49}}},
        {"GUIEditbox", "TaharezLook/Editbox", {{CEGUI::Editbox::EventTextAccepted, 47}}},
        {"GUIListbox", "TaharezLook/Listbox", {{CEGUI::Listbox::EventSelectionChanged, 56}}},
        {"GUIMultilineEditbox",
         "TaharezLook/MultiLineEditbox",
         {{CEGUI::MultiLineEditbox::EventTextSelectionChanged, 61}}},
        {"GUIPopupMenu",
         "TaharezLook/PopupMenu",
         {{CEGUI::MenuBase::EventPopupOpened, 84}, {CEGUI::MenuBase::EventPopupClosed, 85}}},
        {"GUIProgressBar",
         "TaharezLook/ProgressBar",
         {{CEGUI::ProgressBar::EventProgressChanged, 65}, {CEGUI::ProgressBar::EventProgressDone, 66}}},
        {"GUIRadioButton", "TaharezLook/RadioButton", {{CEGUI::RadioButton::EventSelectStateChanged, 45}}},
        {"GUIScrollablePane",
         "TaharezLook/ScrollablePane",
         {{CEGUI::ScrollablePane::EventContentPaneChanged, 67}, {CEGUI::ScrollablePane::EventContentPaneScrolled, 0}}},
        {"GUISlider", "TaharezLook/Slider", {{CEGUI::Slider::EventValueChanged, 72}}},
        {"GUISpinner", "TaharezLook/Spinner", {{CEGUI::Spinner::EventValueChanged, 78}}},
        {"GUITabButton", "TaharezLook/TabButton", {{CEGUI::TabButton::EventClicked, 79}}},
        {"GUITabControl", "TaharezLook/TabControl", {{CEGUI::TabControl::EventSelectionChanged, 80}}},
        {"GUIFrameWindow",
         "TaharezLook/FrameWindow",
         {{CEGUI::FrameWindow::EventCloseClicked, 0}, {CEGUI::FrameWindow::EventRollupToggled, 0}}},
        {"GUISheet", "DefaultWindow", {{CEGUI::Window::EventActivated, 0}}}};

    // One script per handler id, each noting the id it stands for.
    std::map<int, std::unique_ptr<LogicFakes::FakeScriptingEvent>> scripts;
    // Collects the ids in the order the scripts run, for comparison with the expected list.
    std::vector<int> reached;
    // Has to cover each id used in the tables here: reading a missing one through scripts[id]
    // would insert a null pointer and hand that to AddEventHandler.
    for (int id : {44, 45, 46, 47, 49, 50, 51, 56, 57, 58, 61, 65, 66, 67, 68, 72, 78, 79, 80, 84, 85, 86, 87})
    {
        scripts[id] = std::make_unique<LogicFakes::FakeScriptingEvent>("On" + std::to_string(id), &lua);
        // `id` is captured by value because the loop variable ends with each pass; `reached`
        // outlives the scripts' use and is taken by reference.
        scripts[id]->onRun = [&reached, id] { reached.push_back(id); };
    }
    // Ids for which the kind must accept a handler although none of the events fired below leads
    // to it.
    const std::map<std::string, std::vector<int>> declared = {
        {"GUIFrameWindow", {57, 58}}, {"GUIScrollablePane", {68}}, {"GUISheet", {86, 87}}};

    int number = 0;
    for (const KindCase& kind : kinds)
    {
        SCOPED_TRACE(kind.typeName);
        const std::string windowName = std::string("W") + std::to_string(++number);
        IGUIWindow* window = Window(kind.windowType, windowName.c_str(), 100 + number);
        IComponent* component = api.ComponentAdd(std::string("C") + std::to_string(number), kind.typeName,
                                                 &scriptingObject);
        // Handlers to register, which can be more than are expected to run. The scrollable pane
        // gets 67 and 68, but its two events may reach only 67.
        std::vector<int> ids;
        for (const auto& event : kind.events)
            if (event.second != 0)
                ids.push_back(event.second);
        const auto silent = declared.find(kind.typeName);
        if (silent != declared.end())
            ids.insert(ids.end(), silent->second.begin(), silent->second.end());
        // A kind that does not know an id refuses it with an exception. FAIL then leaves the whole
        // test, naming the id, while the trace names the kind.
        for (int id : ids)
            try
            {
                component->GetBlueprint()->AddEventHandler("On" + std::to_string(id),
                                                           TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE,
                                                           scripts[id].get(), static_cast<int16_t>(id), true);
            }
            catch (const Core::CCoreException& failure)
            {
                FAIL() << id << ": " << failure.GetDescription();
            }
        ASSERT_NO_THROW(component->SetPropertyValue("Object", windowName));
        EXPECT_EQ(component->GetPropertyValue("Object"), windowName);

        // Starts the count for this kind afresh; the components of earlier kinds remain linked and
        // write to the same list.
        reached.clear();
        std::vector<int> expected;
        for (const auto& event : kind.events)
        {
            // All events of the kind are fired before the one tick, so the comparison also checks
            // that the queue keeps their order and loses or doubles none.
            FireElsewhere(window, event.first);
            if (event.second != 0)
                expected.push_back(event.second);
        }
        Tick();
        // Compares the full lists, so an extra delivery fails as well, such as one from an event
        // marked 0 or to an id listed in `declared`.
        EXPECT_EQ(reached, expected);
    }
}

}
