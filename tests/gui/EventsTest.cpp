// GUI events: windows subscribed to event kinds hand CEGUI's events to their
// receivers as engine events carrying the kind's id and the window's number.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/gui/GuiEventKinds.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <Core/CoreException.h>
#include <Core/Eventable.h>

#include <CEGUI/CEGUI.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Prismane::CGUIManager;
using namespace Prismane::GuiEventKinds;

// Expected description whenever the manager itself turns a window down, be it null or of the wrong
// class. A failure raised by CEGUI keeps CEGUI's own text instead, as the test with
// CRefusingButton checks.
const char* const kRefused = "Invalid control type trying to subscribe to GUI event";

/// Keeps the (ID, Data) of every event it receives.
class CRecorder : public Core::IEventable
{
public:
    // Runs inside the dispatch of the CEGUI event, so a test may read the record as soon as Fire
    // returns.
    int RaiseEvent(Core::IEvent* event) override
    {
        // The event's data pointer carries a number, not an address: the ID of the window that
        // raised it. It is cast back to an integer and must never be dereferenced.
        received.emplace_back(event->GetID(), reinterpret_cast<std::intptr_t>(event->GetData()));
        return 0;
    }

    // Kept in order of arrival, and the tests compare the whole vector, so an extra, lost or
    // swapped delivery shows up as well as a wrong id.
    std::vector<std::pair<int, std::intptr_t>> received;
};

/// A push button whose subscriptions CEGUI refuses.
class CRefusingButton : public CEGUI::PushButton
{
public:
    CRefusingButton() : CEGUI::PushButton("TaharezLook/Button", "Refusing") {}
    using CEGUI::PushButton::subscribeEvent;
    // Overriding this one overload would hide the base class's other subscribeEvent overloads,
    // which the using declaration keeps reachable.
    CEGUI::Event::Connection subscribeEvent(const CEGUI::String&, CEGUI::Event::Subscriber) override
    {
        // Throws CEGUI's exception type, not the engine's, so the caller has something to convert.
        CEGUI_THROW(CEGUI::InvalidRequestException("subscriptions refused"));
    }
};

class EventsTest : public TestSupport::CGuiFacadeTest
{
protected:
    /// A new CEGUI window of `type` with the ID number `id`.
    CEGUI::Window* Make(const char* type, const char* name, unsigned id = 0)
    {
        CEGUI::Window* window = Windows().createWindow(type, name);
        // This number is what receivers find in the event's data. Tests that only count
        // subscriptions leave it at 0.
        window->setID(id);
        return window;
    }

    /// Raises `event` on the window as CEGUI does.
    static void Fire(CEGUI::Window* window, const CEGUI::String& event)
    {
        // The event is fired straight on the window, so no injected input, layout or focus is
        // needed, and its handlers have run by the time this returns.
        CEGUI::WindowEventArgs args(window);
        window->fireEvent(event, args);
    }

    /// The window's subscription counts of a kind: receivers, connections.
    std::pair<int, int> Entries(int kind) const
    {
        // Receivers and connections are kept in two tables that must change together: a live
        // subscription counts (1, 1), an ended or refused one (0, 0). Unequal numbers would mean
        // that one table kept a leftover.
        return {gui->GetReceivers(kind).GetSize(), gui->GetConnections(kind).GetSize()};
    }
};

// The id belongs to the kind and the number to the window: both buttons deliver 44 at first, but
// one with 7 and the other with 9.
TEST_F(EventsTest, DispatchCarriesTheKindsCurrentIdAndEachWindowsNumber)
{
    CEGUI::Window* first = Make("TaharezLook/Button", "First", 7);
    CEGUI::Window* second = Make("TaharezLook/Button", "Second", 9);
    CRecorder a, b;
    gui->SubscribeToPushButtonEvent(first, &a);
    gui->SubscribeToPushButtonEvent(second, &b);

    Fire(first, CEGUI::PushButton::EventClicked);
    Fire(second, CEGUI::PushButton::EventClicked);
    // Changed while both subscriptions stand. The next click of the first button arrives as -300
    // without subscribing again, so the id is looked up at dispatch and not stored when
    // subscribing. Negative ids are allowed.
    facade->SetPushButtonEventId(-300);
    Fire(first, CEGUI::PushButton::EventClicked);

    using Received = std::vector<std::pair<int, std::intptr_t>>;
    EXPECT_EQ(a.received, (Received{{44, 7}, {-300, 7}}));
    EXPECT_EQ(b.received, (Received{{44, 9}}));
    EXPECT_EQ(facade->GetPushButtonEventId(), -300);
    // The other kinds keep theirs.
    EXPECT_EQ(facade->GetSelectStateChangeRadioButtonEventId(), 45);
    EXPECT_EQ(facade->GetMouseEnterWindowEventId(), 88);
}

TEST_F(EventsTest, EveryKindStartsAtItsOwnId)
{
    std::set<int> ids;
    // insert reports false in its second member when the set already holds the id, so the kind
    // named in a failure is the later one of the two that share it.
    for (int kind = 0; kind < CGUIManager::EVENT_KIND_COUNT; ++kind)
        EXPECT_TRUE(ids.insert(gui->GetEventId(kind)).second) << "kind " << kind << " shares its id";
    EXPECT_EQ(facade->GetHorzScollbarModeChangedMultiLineEditBoxEventId(), 182);
    EXPECT_EQ(facade->GetHorzScrollbarModeChangedScrollablePaneEventId(), 188);

    // Kinds of one CEGUI event name on different classes deliver their own ids.
    CEGUI::Window* edit = Make("TaharezLook/Editbox", "Edit", 1);
    CEGUI::Window* multi = Make("TaharezLook/MultiLineEditbox", "Multi", 2);
    CRecorder receiver;
    gui->SubscribeToCaratMovedEditBoxEvent(edit, &receiver);
    gui->SubscribeToCaratMovedMultiLineEditBoxEvent(multi, &receiver);
    // The text must come before the caret: a caret cannot move past the end of the text, so in an
    // empty box the calls below would move nothing and raise no event.
    edit->setText("abc");
    multi->setText("abc");
    static_cast<CEGUI::Editbox*>(edit)->setCaretIndex(1);
    static_cast<CEGUI::MultiLineEditbox*>(multi)->setCaretIndex(2);
    using Received = std::vector<std::pair<int, std::intptr_t>>;
    // One receiver serves both boxes, so only the id tells the kinds apart: 129 from the edit box
    // numbered 1, 180 from the multi-line box numbered 2.
    EXPECT_EQ(receiver.received, (Received{{129, 1}, {180, 2}}));
}

TEST_F(EventsTest, SubscriptionsCheckTheWindowsClass)
{
    struct Case
    {
        int kind;
        const char* type;   // null: no window
        bool accepted;
        // Expected source function of the exception. The text is part of what is checked, so it
        // has to stay letter for letter as the manager reports it. Accepted cases leave it empty
        // because it is not read for them.
        const char* function;
    };
    const Case cases[] = {
        {kMouseEnterWindow, "DefaultWindow", true, ""},
        {kMouseEnterWindow, nullptr, false, "CGUIManager::SubscribeToMouseEnterWindowEvent"},
        {kPushButton, "TaharezLook/Button", true, ""},
        {kPushButton, "DefaultWindow", false, "CGUIManager::SubscribeToPushButtonEvent"},
        {kPushButton, nullptr, false, "CGUIManager::SubscribeToPushButtonEvent"},
        {kSelectStateChangeRadioButton, "TaharezLook/Checkbox", false,
         "CGUIManager::SubscribeToSelectStateChangeRadioButtonEvent"},
        // A radio button is a toggle button, as a check box is.
        {kCheckStateChangeCheckBox, "TaharezLook/RadioButton", true, ""},
        {kReadOnlyChangedEditBox, "TaharezLook/Button", false, "CGUIManager::SubscribeToReadOnltChangedEditBoxEvent"},
        {kDragEnabledChangedDragContainerList, "TaharezLook/Button", false,
         "CGUIManager::SubscribeToDragDragEnabledChangedDragContainerListEvent"},
        {kSelectionChangedItemListBox, "TaharezLook/ItemListbox", true, ""},
        {kSelectionChangedItemListBox, "TaharezLook/Listbox", false,
         "CGUIManager::SubscribeToSelectionChangedItemListBoxEvent"},
    };
    // Gives each window a name of its own, "W0", "W1" and so on; cases without a window use up no
    // number.
    int made = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + " " + (c.type ? c.type : "null"));
        CEGUI::Window* window = c.type ? Make(c.type, ("W" + std::to_string(made++)).c_str()) : nullptr;
        CRecorder receiver;
        if (c.accepted)
        {
            gui->SubscribeTo(c.kind, window, &receiver);
            EXPECT_EQ(Entries(c.kind), std::make_pair(1, 1));
            // A null receiver ends the subscription. This also has to happen before the recorder
            // goes out of scope at the end of the pass, and it brings the kind's tables back to
            // zero for later cases of the same kind.
            gui->SubscribeTo(c.kind, window, nullptr);
            EXPECT_EQ(Entries(c.kind), std::make_pair(0, 0));
            continue;
        }
        // Ending a subscription checks the window too.
        for (Core::IEventable* given : {static_cast<Core::IEventable*>(&receiver), static_cast<Core::IEventable*>(nullptr)})
            TestSupport::ExpectCoreException([&] { gui->SubscribeTo(c.kind, window, given); },
                                             Core::CCoreException::E_INVALID_OPERATION, kRefused,
                                             c.function, "GUIManager");
        // A refusal must come before anything is stored. The zero counts hold for kPushButton too,
        // although an accepted case used that kind earlier, because that case ended its own
        // subscription.
        EXPECT_EQ(Entries(c.kind), std::make_pair(0, 0));
    }
}

TEST_F(EventsTest, ACeguiFailureIsConvertedAndAddsNothing)
{
    CRefusingButton button;
    CRecorder receiver;
    // The button derives from CEGUI::PushButton, so it passes the class check and the call gets as
    // far as subscribeEvent, which throws. The engine exception then carries CEGUI's text but
    // names the manager's function.
    TestSupport::ExpectCoreException([&] { gui->SubscribeToPushButtonEvent(&button, &receiver); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "subscriptions refused", "CGUIManager::SubscribeToPushButtonEvent",
                                     "GUIManager");
    // Had the receiver been stored before CEGUI was asked and not taken out again, the first count
    // would be 1 here.
    EXPECT_EQ(Entries(kPushButton), std::make_pair(0, 0));
}

TEST_F(EventsTest, SubscribingAgainReplacesTheReceiverAndEndingStopsDelivery)
{
    CEGUI::Window* button = Make("TaharezLook/Button", "Button", 3);
    CRecorder first, second;
    gui->SubscribeToPushButtonEvent(button, &first);
    // Same window and kind with another receiver: the entry is replaced, not added to, so one
    // click reaches the second recorder once and the first not at all.
    gui->SubscribeToPushButtonEvent(button, &second);
    Fire(button, CEGUI::PushButton::EventClicked);
    EXPECT_TRUE(first.received.empty());
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_EQ(Entries(kPushButton), std::make_pair(1, 1));

    gui->SubscribeToPushButtonEvent(button, nullptr);
    gui->SubscribeToPushButtonEvent(button, nullptr);   // no subscription left: nothing happens
    // The click comes after the subscription has ended, so the second recorder must stay at the
    // one event it had.
    Fire(button, CEGUI::PushButton::EventClicked);
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_EQ(Entries(kPushButton), std::make_pair(0, 0));
}

TEST_F(EventsTest, AResetForgetsEveryKindIncludingTheWindowLevelOnes)
{
    CEGUI::Window* button = Make("TaharezLook/Button", "Button", 5);
    CRecorder before, after;
    gui->SubscribeToMouseEnterWindowEvent(button, &before);
    gui->SubscribeToMouseLeaveWindowEvent(button, &before);
    gui->SubscribeToPushButtonEvent(button, &before);

    // Must cut the CEGUI connections as well as empty the tables; a connection left behind could
    // still deliver to the old receiver or serve the window twice after the new subscriptions.
    gui->ResetSubscriptions();
    for (int kind : {kMouseEnterWindow, kMouseLeaveWindow, kPushButton})
        EXPECT_EQ(Entries(kind), std::make_pair(0, 0)) << "kind " << kind;
    // Subscribed again after the reset, the window is served once.
    gui->SubscribeToMouseEnterWindowEvent(button, &after);
    gui->SubscribeToPushButtonEvent(button, &after);
    Fire(button, CEGUI::Window::EventMouseEntersSurface);
    // Mouse leave was subscribed before the reset and not again after it, so this event must reach
    // nobody. That is why only 88 and 44 are expected below, each once and with the number 5.
    Fire(button, CEGUI::Window::EventMouseLeavesSurface);
    Fire(button, CEGUI::PushButton::EventClicked);

    EXPECT_TRUE(before.received.empty());
    using Received = std::vector<std::pair<int, std::intptr_t>>;
    EXPECT_EQ(after.received, (Received{{88, 5}, {44, 5}}));
}

TEST_F(EventsTest, ADestroyedWindowLeavesTheTables)
{
    CEGUI::Window* button = Make("TaharezLook/Button", "Button");
    CRecorder receiver;
    gui->SubscribeToMouseEnterWindowEvent(button, &receiver);
    gui->SubscribeToPushButtonEvent(button, &receiver);
    // destroyWindow only puts the window in CEGUI's dead pool; cleanDeadPool then deletes it. From
    // there on the button pointer must not be used, and the tables must hold no entry for it.
    Windows().destroyWindow(button);
    Windows().cleanDeadPool();
    for (int kind : {kMouseEnterWindow, kPushButton})
        EXPECT_EQ(Entries(kind), std::make_pair(0, 0)) << "kind " << kind;
}

TEST_F(EventsTest, ValidityKindsStandOnlyForTheirMatchStates)
{
    using State = CEGUI::RegexMatcher::MatchState;
    struct Case
    {
        int kind;
        const char* type;
        State state;
        // Whether the kind lets an event with this state through. A partial match counts for
        // kTextInvalidatedEditBox and kTextInvaildatedComboBox but not for kInvalidEntryComboBox.
        bool delivered;
    };
    // CEGUI raises one validity event for every change of the text's match state.
    const Case cases[] = {
        {kTextInvalidatedEditBox, "TaharezLook/Editbox", CEGUI::RegexMatcher::MS_INVALID, true},
        {kTextInvalidatedEditBox, "TaharezLook/Editbox", CEGUI::RegexMatcher::MS_PARTIAL, true},
        {kTextInvalidatedEditBox, "TaharezLook/Editbox", CEGUI::RegexMatcher::MS_VALID, false},
        {kTextInvaildatedComboBox, "TaharezLook/Combobox", CEGUI::RegexMatcher::MS_PARTIAL, true},
        {kTextInvaildatedComboBox, "TaharezLook/Combobox", CEGUI::RegexMatcher::MS_VALID, false},
        {kInvalidEntryComboBox, "TaharezLook/Combobox", CEGUI::RegexMatcher::MS_INVALID, true},
        {kInvalidEntryComboBox, "TaharezLook/Combobox", CEGUI::RegexMatcher::MS_PARTIAL, false},
    };
    int made = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + " state " + std::to_string(c.state));
        CEGUI::Window* window = Make(c.type, ("V" + std::to_string(made++)).c_str());
        CRecorder receiver;
        gui->SubscribeTo(c.kind, window, &receiver);
        // The match state is put into the arguments by hand, so the case needs neither a
        // validation pattern nor typed text, and the window's real text plays no part.
        CEGUI::RegexMatchStateEventArgs args(window, c.state);
        // Fires the CEGUI event that the kind's own table entry names, so the filter on the state
        // is the only thing that can hold the delivery back.
        window->fireEvent(*Kind(c.kind).event, args);
        EXPECT_EQ(receiver.received.size(), c.delivered ? 1u : 0u);
    }
}

// Through the facade: a wrapper's window, or none.
TEST_F(EventsTest, TheFacadeSubscribesTheWrappersWindow)
{
    CRecorder receiver;
    // The facade hands the missing window on to the manager, whose refusal comes back unchanged;
    // hence the manager's function name and not the facade's.
    TestSupport::ExpectCoreException([&] { facade->SubscribeWindowToPushButtonEvent(nullptr, &receiver); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     kRefused, "CGUIManager::SubscribeToPushButtonEvent", "GUIManager");

    TorvaneApi::IGUIWindow* wrapper = nullptr;
    CEGUI::Window* window = nullptr;
    try
    {
        wrapper = facade->WindowAdd("TaharezLook/Button", "Wrapped", "");
        window = TorvaneApi::CeguiWindowOf(wrapper);
    }
    catch (const Core::CCoreException& e)
    {
        // Only the code for an unsupported feature skips the rest of the test. Every other failure
        // of WindowAdd is rethrown as it is and fails the test.
        if (e.GetErrorCode() == Core::CCoreException::E_FEATURE_NOT_SUPPORTED)
            GTEST_SKIP() << "window wrappers not available yet";
        throw;
    }
    window->setID(12);
    facade->SubscribeWindowToPushButtonEvent(wrapper, &receiver);
    Fire(window, CEGUI::PushButton::EventClicked);
    using Received = std::vector<std::pair<int, std::intptr_t>>;
    EXPECT_EQ(receiver.received, (Received{{44, 12}}));
    // The class check looks at the CEGUI window behind the wrapper: this one is a push button, so
    // a kind for edit boxes is refused.
    TestSupport::ExpectCoreException([&] { facade->SubscribeWindowToCaratMovedEditBoxEvent(wrapper, &receiver); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     kRefused, "CGUIManager::SubscribeToCaratMovedEditBoxEvent", "GUIManager");
}

}
