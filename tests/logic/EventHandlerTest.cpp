/*
 * Exercises the handler table of a blueprint, the properties of a handler, its signalling in Post
 * and Raise form, and the routing of an event by an object's RaiseEvent. A typical test builds a
 * blueprint, with or without an owner, links probes to a handler through ListenToHandler or
 * AddTarget, and then signals the handler or raises an event. The probes, stub actors and script
 * callbacks append to a log local to the test, so comparing one list proves who was reached, how
 * often and in what order. Much of the rest concerns lifetimes: handlers, targets and scripting
 * events are destroyed while others still point at them, and both sides have to forget the link.
 */
#include "tests/support/LogicFakes.h"

#include "logic/Component.h"
#include "logic/EventDispatch.h"
#include "logic/EventHandler.h"
#include "logic/EventHandlerBlueprint.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/TargetableEvent.h>
#include <TorvaneApi/Actor.h>

#include <gtest/gtest.h>
#include "tests/support/ThrownException.h"

#include <functional>
#include <memory>
#include <list>
#include <string>
#include <vector>

using namespace Axilane;

using LogicFakes::FakeScriptingEvent;
using LogicFakes::FakeScriptingInterpretor;
using LogicFakes::FakeScriptingObject;
using LogicFakes::RecordingNotifiable;
using TorvaneApi::IComponent;
using TorvaneApi::IEventHandler;

namespace
{

using TestSupport::Thrown;

typedef std::vector<std::string> Log;

/// A component that writes its name to a shared log for every event it
/// receives, then dispatches the event in the given form. As an
/// IComponentWalk it hands out `children` as its components.
class Probe : public CComponent, public IComponentWalk
{
public:
    // The null object and factory leave the probe outside the logic manager, so it has no
    // notifiable until a test calls SetNotifiable. The log is kept by reference and has to outlive
    // the probe, which is why the tests declare it first.
    Probe(const std::string& name, Log& theLog, DispatchForm theForm = DispatchForm::Component)
        : CComponent(name, nullptr, "Probe", nullptr), log(theLog), form(theForm)
    {
    }

    int RaiseEvent(Core::IEvent* event) override
    {
        // Written before the dispatch, so the receiver's name comes ahead of whatever its handler
        // reaches, as in "Object", "Listener", "Parent".
        log.push_back(GetName());
        // The reaction may destroy other probes or delete handlers, but not this probe: its form
        // and blueprint are still used once the reaction returns.
        if (onRaise)
            onRaise();
        // The Component form goes through CComponent's own RaiseEvent, so that override is tested
        // as well. The other forms call DispatchEvent directly, which lets one probe class stand
        // for behaviors and actors.
        return form == DispatchForm::Component ? CComponent::RaiseEvent(event) : DispatchEvent(*this, event, form);
    }
    // Nothing is sorted here: the test fills the list in the order it expects the dispatch to
    // follow.
    std::vector<IComponent*> ComponentsInNameOrder() override { return children; }

    // Plain pointers that the probe does not own; the test keeps the children alive while events
    // are raised.
    std::vector<IComponent*> children;
    std::function<void()> onRaise;

private:
    Log& log;
    DispatchForm form;
};

/// An actor type that offers no name-order snapshot (as an actor class from
/// another library might). It logs and dispatches what it receives, and
/// counts uses of its shared cursor, which the dispatch must leave alone.
class CursorActor : public LogicFakes::CStubActor
{
public:
    CursorActor(const std::string& name, Log& theLog) : CStubActor(name, nullptr, "Default", nullptr), log(theLog)
    {
        // RaiseEvent dispatches through this blueprint, and the tests add the actor's handlers to
        // it.
        blueprint = std::make_unique<CEventHandlerBlueprint>(this);
    }
    ~CursorActor() override
    {
        // Released in the destructor body, while the object is still a complete CursorActor. Left
        // to the base class, the blueprint would go after the members declared here, with an owner
        // already partly destroyed.
        blueprint.reset();
    }

    int RaiseEvent(Core::IEvent* event) override
    {
        // Nested events are logged too, so a second "Actor" in the log marks where an inner
        // dispatch began.
        log.push_back(GetName());
        return DispatchEvent(*this, event, DispatchForm::Actor);
    }

    int ComponentAdd(IComponent* component) override
    {
        // Kept in the order of adding, without sorting or a check for duplicates, so name order in
        // the log can only come from the dispatch itself.
        components.push_back(component);
        return 0;
    }
    std::list<IComponent*> ComponentGetAll() override { return components; }
    IComponent* GetFirstComponent() override
    {
        // A dispatch that walked by the cursor would get null and reach no child, and the count
        // would show that it tried.
        ++cursorUses;
        return nullptr;
    }
    IComponent* GetNextComponent() override
    {
        ++cursorUses;
        return nullptr;
    }

    int cursorUses = 0;

private:
    Log& log;
    std::list<IComponent*> components;
};

/// A probe whose handler hooks do not call the base, as a subclass may do.
class DeafProbe : public Probe
{
public:
    using Probe::Probe;
    // With both hooks empty, the component does no bookkeeping of its own when a link comes or
    // goes. Tests using this class therefore show that unlinking on destruction does not depend on
    // a subclass calling the base.
    void OnHandlerTargetAdded(IEventHandler*) override {}
    void OnHandlerTargetRemoved(IEventHandler*) override {}
};

// Copies the target list so it can be compared with a literal; order and repeated entries are
// kept. Begin and end come from two calls, so GetTargets has to give the same container both
// times.
std::vector<IComponent*> Targets(const IEventHandler* handler)
{
    return std::vector<IComponent*>(handler->GetTargets().begin(), handler->GetTargets().end());
}

// Lies below 128, the default first custom index, so handlers can be added at this index as system
// handlers. The signal tests use it merely as the event's ID: their handlers sit at 128, and
// Signal does not compare the two.
const int16_t kEventID = 7;

}

// ---- blueprint --------------------------------------------------------------------

TEST(EventHandlerBlueprint, FreeIndexComesFromTheRequestedRange)
{
    CEventHandlerBlueprint blueprint(nullptr);
    // An index of -1 asks for the lowest free slot of the requested range: custom handlers start
    // at 128 and system handlers at 0.
    EXPECT_EQ(blueprint.AddEventHandler("OnCustom", 0, nullptr, -1, false)->GetHandlerID(), 128);
    EXPECT_EQ(blueprint.AddEventHandler("OnCustom2", 0, nullptr, -1, false)->GetHandlerID(), 129);
    EXPECT_EQ(blueprint.AddEventHandler("OnUpdate", 0, nullptr, -1, true)->GetHandlerID(), 0);
    // Taking slot 2 by number leaves a hole at 1. The search has to return the hole first, and 3
    // once 0, 1 and 2 are all taken.
    blueprint.AddEventHandler("OnDisable", 0, nullptr, 2, true);
    EXPECT_EQ(blueprint.FindFreeHandlerIndex(true), 1);
    EXPECT_EQ(blueprint.AddEventHandler("OnEnable", 0, nullptr, -1, true)->GetHandlerID(), 1);
    EXPECT_EQ(blueprint.FindFreeHandlerIndex(true), 3);

    // The first custom index is read anew by every search; the table keeps its size.
    blueprint.SetFirstCustomHandlerIndex(3);
    // With the custom range starting at 3, the system range is 0 to 2 and fully occupied, so the
    // search gives -1. Slot 3 is free and now counts as custom.
    EXPECT_EQ(blueprint.FindFreeHandlerIndex(true), -1);
    EXPECT_EQ(blueprint.FindFreeHandlerIndex(false), 3);
    blueprint.SetFirstCustomHandlerIndex(3000);
    // A start of 3000 lies beyond the 2048 slots, which leaves no custom slot to find. The search
    // reports -1 instead of growing the table.
    EXPECT_EQ(blueprint.FindFreeHandlerIndex(false), -1);
    EXPECT_EQ(blueprint.GetHandlers().size(), 2048u);
}

TEST(EventHandlerBlueprint, RefusedAdditionsNameTheirReason)
{
    struct Case
    {
        bool system;
        int16_t index;
        int code;
        const char* text;
    };
    // Each refusal has its own reason. Index 128 is the first one closed to system handlers, 5 and
    // 0 lie below the custom range, 200 and 10 are occupied by the setup in the loop, and 2048 is
    // one past the last slot. The value -2 shows that -1 is the one negative number read as a
    // request for a free slot in these cases.
    const Case cases[] = {
        {true, 128, Core::CCoreException::E_INVALID_OPERATION, "System event handler is above specific handler range"},
        {true, 2000, Core::CCoreException::E_INVALID_OPERATION, "System event handler is above specific handler range"},
        {false, 5, Core::CCoreException::E_INVALID_OPERATION, "Custom event handler is below handler range"},
        {false, 0, Core::CCoreException::E_INVALID_OPERATION, "Custom event handler is below handler range"},
        {false, 200, Core::CCoreException::E_ALREADY_EXISTS, "Event handler already set up"},
        {true, 10, Core::CCoreException::E_ALREADY_EXISTS, "Event handler already set up"},
        {false, 2048, Core::CCoreException::E_ITEM_NOT_FOUND, "Invalid event handler index"},
        {false, 32767, Core::CCoreException::E_ITEM_NOT_FOUND, "Invalid event handler index"},
        {true, -2, Core::CCoreException::E_ITEM_NOT_FOUND, "Invalid event handler index"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        // A new blueprint for each case, so no case depends on what an earlier one left in the
        // table.
        CEventHandlerBlueprint blueprint(nullptr);
        IEventHandler* custom = blueprint.AddEventHandler("Taken", 0, nullptr, 200, false);
        IEventHandler* system = blueprint.AddEventHandler("TakenToo", 0, nullptr, 10, true);
        const Core::CCoreException e =
            Thrown([&] { blueprint.AddEventHandler("New", 0, nullptr, c.index, c.system); });
        EXPECT_EQ(e.GetErrorCode(), c.code);
        EXPECT_EQ(e.GetDescription(), c.text);
        EXPECT_EQ(e.GetSourceFunction(), "CEventHandlerBlueprint::AddEventHandler");
        EXPECT_EQ(e.GetSourceFile(), ".\\EventHandlerBlueprint");
        // A refused addition must leave the table as it was: the same two occupied slots, still
        // holding the same handler objects.
        EXPECT_EQ(blueprint.GetOccupiedSlots().size(), 2u);
        EXPECT_EQ(blueprint.GetEventHandler(200), custom);
        EXPECT_EQ(blueprint.GetEventHandler(10), system);
    }
}

TEST(EventHandlerBlueprint, FullRangeHasNoFreeIndex)
{
    CEventHandlerBlueprint blueprint(nullptr);
    // Fills slots 128 to 2047, which is 1920 handlers, so that a request with -1 finds nothing.
    for (int i = 128; i < 2048; ++i)
        blueprint.AddEventHandler("Custom", 0, nullptr, static_cast<int16_t>(i), false);
    // A full range is reported as E_ALREADY_EXISTS with its own text, whereas an explicit index
    // outside the table gives E_ITEM_NOT_FOUND.
    const Core::CCoreException custom = Thrown([&] { blueprint.AddEventHandler("More", 0, nullptr, -1, false); });
    EXPECT_EQ(custom.GetErrorCode(), Core::CCoreException::E_ALREADY_EXISTS);
    EXPECT_EQ(custom.GetDescription(), "Cannot add a new event handler. No valid index");

    // The system range is separate and still open.
    EXPECT_EQ(blueprint.AddEventHandler("OnUpdate", 0, nullptr, -1, true)->GetHandlerID(), 0);
    // Starts at 1 because the addition just above already received slot 0; adding at 0 again would
    // throw.
    for (int i = 1; i < 128; ++i)
        blueprint.AddEventHandler("System", 0, nullptr, static_cast<int16_t>(i), true);
    EXPECT_EQ(Thrown([&] { blueprint.AddEventHandler("More", 0, nullptr, -1, true); }).GetErrorCode(),
              Core::CCoreException::E_ALREADY_EXISTS);
}

TEST(EventHandlerBlueprint, RemovalByIndexChecksTheTable)
{
    CEventHandlerBlueprint blueprint(nullptr);
    blueprint.AddEventHandler("OnUpdate", 0, nullptr, 0, true);
    blueprint.AddEventHandler("OnLast", 0, nullptr, 2047, false);

    // The values next to both ends of the table, and the lowest int16_t. For removal, -1 has no
    // special meaning and is refused like the others.
    for (int16_t index : {int16_t(-1), int16_t(2048), int16_t(-32768)})
    {
        const Core::CCoreException e = Thrown([&] { blueprint.RemoveEventHandler(index); });
        EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(e.GetDescription(), "Invalid event handler index");
        EXPECT_EQ(e.GetSourceFunction(), "CEventHandlerBlueprint::RemoveEventHandler");
    }

    blueprint.RemoveEventHandler(5);   // empty slot: nothing changes
    EXPECT_EQ(blueprint.GetOccupiedSlots().size(), 2u);

    blueprint.RemoveEventHandler(2047);
    EXPECT_EQ(blueprint.GetEventHandler(2047), nullptr);
    EXPECT_NE(blueprint.GetEventHandler(0), nullptr);
    // Removal empties the slot and does not erase it, so the remaining handlers keep their
    // indices.
    EXPECT_EQ(blueprint.GetHandlers().size(), 2048u);
}

TEST(EventHandlerBlueprint, RemovalByNameTakesTheFirstInIndexOrder)
{
    CEventHandlerBlueprint blueprint(nullptr);
    // The handler at 80 is added before the one at 45, so order of adding and order of index
    // disagree. Removal by name has to take 45, after which a lookup by the same name finds 80.
    IEventHandler* later = blueprint.AddEventHandler("OnSelectionChange", 0, nullptr, 80, true);
    blueprint.AddEventHandler("OnSelectionChange", 0, nullptr, 45, true);
    IEventHandler* other = blueprint.AddEventHandler("OnClick", 0, nullptr, 44, true);

    blueprint.RemoveEventHandler("onselectionchange");   // names compare exactly
    blueprint.RemoveEventHandler("NoSuchEvent");
    EXPECT_EQ(blueprint.GetOccupiedSlots().size(), 3u);

    blueprint.RemoveEventHandler("OnSelectionChange");
    EXPECT_EQ(blueprint.GetEventHandler(45), nullptr);
    EXPECT_EQ(blueprint.GetEventHandler(80), later);
    EXPECT_EQ(blueprint.GetEventHandler("OnSelectionChange"), later);
    EXPECT_EQ(blueprint.GetEventHandler(44), other);
}

TEST(EventHandlerBlueprint, DeletedHandlerIsDroppedByItsListeners)
{
    // Each way a handler can go: its listeners must forget it, on both sides,
    // so that none acts on it afterwards.
    const std::vector<std::function<void(CEventHandlerBlueprint&)>> removals = {
        [](CEventHandlerBlueprint& b) { b.RemoveEventHandler(int16_t(130)); },
        [](CEventHandlerBlueprint& b) { b.RemoveEventHandler("OnHit"); },
        [](CEventHandlerBlueprint& b) { b.RemoveAllEventHandlers(); },
    };
    for (size_t i = 0; i < removals.size(); ++i)
    {
        SCOPED_TRACE(i);
        Log log;
        Probe twice("Twice", log), bare("Bare", log);
        // Held by pointer so that it can be deleted while the probes are still alive. They are
        // destroyed at the end of the iteration, and a link left behind would then lead to a
        // deleted handler.
        auto* blueprint = new CEventHandlerBlueprint(nullptr);
        IEventHandler* hit = blueprint->AddEventHandler("OnHit", 0, nullptr, 130, false);
        // Listening twice makes two links. Dropping just one of them on removal would leave a
        // pointer to the deleted handler in the listener's list.
        twice.ListenToHandler(hit);
        twice.ListenToHandler(hit);
        hit->AddTarget(&bare);   // a target that did not come through ListenToHandler

        removals[i](*blueprint);
        EXPECT_EQ(blueprint->GetEventHandler(130), nullptr);
        EXPECT_TRUE(twice.GetListenedHandlers().empty());
        delete blueprint;
    }

    // The blueprint's destruction too.
    Log log;
    Probe listener("Listener", log);
    {
        // The owner and its blueprint end with this inner scope, before the listener does, so the
        // listener must have been told by then.
        CComponent owner("Owner", nullptr, "Probe", nullptr);
        listener.ListenToHandler(owner.GetBlueprint()->AddEventHandler("OnHit", 0, nullptr, -1, false));
    }
    EXPECT_TRUE(listener.GetListenedHandlers().empty());
}

TEST(EventHandler, DeletedHandlerIsForgottenByEveryComponentThatHeldIt)
{
    // The handler goes while the components still hold it, or after it
    // dropped them itself; either way none may reach it afterwards (their
    // destruction at the end of each case would).
    struct Going
    {
        const char* how;
        std::function<void(IEventHandler*, IComponent& listener)> before;
    };
    const std::vector<Going> goings = {
        {"deleted with its targets", [](IEventHandler*, IComponent&) {}},
        {"after dropping the listener itself",
         [](IEventHandler* h, IComponent& listener) {
             // Two calls, to match the two links made in the loop. The listener's hook ignores
             // both removals, so the later delete still has to clear the listener's own list.
             h->RemoveTarget(&listener);
             h->RemoveTarget(&listener);
         }},
        {"after dropping every target", [](IEventHandler* h, IComponent&) { h->RemoveAllTargets(); }},
    };
    for (const Going& going : goings)
    {
        SCOPED_TRACE(going.how);
        Log log;
        DeafProbe listener("Listener", log), bare("Bare", log);
        // Created without a blueprint, so the test owns the handler and deletes it itself.
        IEventHandler* hit = new CEventHandler(nullptr, "OnHit", 0, nullptr);
        listener.ListenToHandler(hit);
        listener.ListenToHandler(hit);
        hit->AddTarget(&bare);

        going.before(hit, listener);
        delete hit;
        EXPECT_TRUE(listener.GetListenedHandlers().empty());
    }
}

// ---- handler properties -------------------------------------------------------------

TEST(EventHandler, DeclaresItsPropertiesInOrder)
{
    CEventHandlerBlueprint blueprint(nullptr);
    IEventHandler* handler = blueprint.AddEventHandler("OnUpdate", 0, nullptr, 0, true);
    const char* const names[] = {"Name", "Handler_ID", "System_handler", "Call_parent_event",
                                 "Call_parent_event_exclusive", "Call_script_event", "Call_script_event_exclusive",
                                 "Propagate_to_children", "Propagate_to_children_exclusive", "Scripting_event",
                                 "Signal_type"};
    ASSERT_EQ(handler->GetNumProperties(), 11);
    for (int i = 0; i < 11; ++i)
    {
        const Core::CCoreProperty* property = handler->GetProperty(i);
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(property->GetName(), names[i]);
        EXPECT_TRUE(property->GetLinked());
        // The read-only ones are Name, Handler_ID and System_handler at 0 to 2, and
        // Scripting_event at 9. The call flags and Signal_type can be written.
        const bool readonly = i < 3 || i == 9;
        EXPECT_EQ(property->GetReadonly(), readonly);
        EXPECT_FALSE(property->GetDescription().empty());
        // Positions 2 to 8 are the True/False properties, and position 1 is the integer
        // Handler_ID. That leaves 0, 9 and 10 as strings, including Signal_type despite its two
        // options.
        const bool flag = i >= 2 && i <= 8;
        EXPECT_EQ(property->GetType(), flag ? Core::CPT_BOOL : i == 1 ? Core::CPT_INT : Core::CPT_STRING);
        if (flag)
        {
            EXPECT_EQ(property->GetOption(0) + "/" + property->GetOption(1), "False/True");
        }
    }
    EXPECT_EQ(handler->GetProperty("Signal_type")->GetOption(0) + "/" + handler->GetProperty("Signal_type")->GetOption(1),
              "Post/Raise");
}

TEST(EventHandler, CallFlagPropertiesSetAndClearBits)
{
    struct Case
    {
        uint16_t before;
        const char* property;
        const char* value;
        uint16_t after;
        const char* reads;
    };
    // Setting a plain flag adds its bit, and clearing any flag drops that bit alone: 0x09 without
    // 0x01 is 0x08. Setting an exclusive flag ends with just its own pair of bits: 0x3D becomes
    // 0x03 for the parent, 0x19 becomes 0x0C for the script, and 0x3F becomes 0x30 for the
    // children. In these three cases the plain bit of the pair was already set. Text other than
    // "True" clears the bit, so "1" turns 0x10 into 0x00.
    const Case cases[] = {
        {0x00, "Call_parent_event", "True", 0x01, "True"},
        {0x09, "Call_parent_event", "False", 0x08, "False"},
        {0x3D, "Call_parent_event_exclusive", "True", 0x03, "True"},
        {0x19, "Call_script_event_exclusive", "True", 0x0C, "True"},
        {0x0C, "Call_script_event_exclusive", "true", 0x08, "False"},   // only the exact "True" is true
        {0x0C, "Call_script_event_exclusive", "False", 0x08, "False"},
        {0x00, "Call_script_event", "True", 0x08, "True"},
        {0x3F, "Propagate_to_children_exclusive", "True", 0x30, "True"},
        {0x10, "Propagate_to_children", "1", 0x00, "False"},
        {0x00, "Propagate_to_children", "True", 0x10, "True"},
    };
    CEventHandlerBlueprint blueprint(nullptr);
    IEventHandler* handler = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.property) + "=" + c.value);
        // Overwrites the whole flag word first, so one handler can serve all cases without
        // carrying bits from one to the next.
        handler->SetCallConvention(c.before);
        handler->SetPropertyValue(c.property, c.value);
        EXPECT_EQ(handler->GetCallConvention(), c.after);
        EXPECT_EQ(handler->GetPropertyValue(c.property), c.reads);
    }
}

TEST(EventHandler, ReadsItsFieldsThroughProperties)
{
    FakeScriptingEvent script("OnHitScript");
    CEventHandlerBlueprint blueprint(nullptr);
    // The flags 0x09 are 0x01 plus 0x08, so the parent and script properties read True, while the
    // children flag 0x10 reads False.
    IEventHandler* system = blueprint.AddEventHandler("OnUpdate", 0x09, &script, 5, true);
    IEventHandler* custom = blueprint.AddEventHandler("OnHit", 0, nullptr, 130, false);

    EXPECT_EQ(system->GetPropertyValue("Name"), "OnUpdate");
    EXPECT_EQ(system->GetPropertyValue("Handler_ID"), "5");
    EXPECT_EQ(system->GetPropertyValue("System_handler"), "True");
    EXPECT_EQ(system->GetPropertyValue("Call_parent_event"), "True");
    EXPECT_EQ(system->GetPropertyValue("Call_script_event"), "True");
    EXPECT_EQ(system->GetPropertyValue("Propagate_to_children"), "False");
    EXPECT_EQ(system->GetPropertyValue("Scripting_event"), "OnHitScript");
    // Post is the signal type of a new handler, which is why the tests that want a direct call set
    // EHST_RAISE first.
    EXPECT_EQ(system->GetPropertyValue("Signal_type"), "Post");
    EXPECT_EQ(system->GetPropertyValue(1), "5");

    EXPECT_EQ(custom->GetPropertyValue("Handler_ID"), "130");
    EXPECT_EQ(custom->GetPropertyValue("System_handler"), "False");
    // A handler without a scripting event reads as empty text and does not throw.
    EXPECT_EQ(custom->GetPropertyValue("Scripting_event"), "");
    // Moving the boundary changes only the answer: 130 is below 200 and therefore counts as
    // system, while the handler keeps its index.
    blueprint.SetFirstCustomHandlerIndex(200);   // read anew on every query
    EXPECT_EQ(custom->GetPropertyValue("System_handler"), "True");

    // Signal type: "Raise" exactly, everything else is Post.
    custom->SetPropertyValue("Signal_type", "Raise");
    EXPECT_EQ(custom->GetSignalType(), TorvaneApi::EHST_RAISE);
    EXPECT_EQ(custom->GetPropertyValue("Signal_type"), "Raise");
    custom->SetPropertyValue("Signal_type", "raise");
    EXPECT_EQ(custom->GetPropertyValue("Signal_type"), "Post");

    // The blueprint's fields are not written through properties.
    custom->SetPropertyValue("Name", "Renamed");
    // Writes to read-only properties are ignored without an exception, unlike writes to a property
    // that does not exist, which throw "Property not found".
    custom->SetPropertyValue("Handler_ID", "7");
    custom->SetPropertyValue("System_handler", "True");
    custom->SetPropertyValue("Scripting_event", "Other");
    EXPECT_EQ(custom->GetName(), "OnHit");
    EXPECT_EQ(custom->GetHandlerID(), 130);
    EXPECT_EQ(custom->GetScriptingEvent(), nullptr);
}

TEST(EventHandler, PropertyLookupUsesTheGivenCollection)
{
    CEventHandlerBlueprint blueprint(nullptr);
    IEventHandler* handler = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);

    // Unlinked properties keep their text, in the handler or in a sub-collection.
    handler->AddProperty("Note");
    handler->SetPropertyValue("Note", "kept");
    EXPECT_EQ(handler->GetPropertyValue("Note"), "kept");
    Core::CPropertiesCollection* extra = handler->AddCollection("Extra");
    extra->AddProperty("Comment");
    // With a collection given, the lookup is confined to it. Index 0 then means Comment and not
    // the handler's Name, and asking for "Name" there fails, as two of the misses below check.
    handler->SetPropertyValue("Comment", "inside", extra);
    EXPECT_EQ(handler->GetPropertyValue(0, extra), "inside");

    struct Miss
    {
        std::function<void()> action;
        const char* function;
    };
    // Covers unknown names, an index past the end, a negative index and the wrong collection. The
    // exception has to name the setter or the getter that was called.
    const Miss misses[] = {
        {[&] { handler->SetPropertyValue("Missing", "x"); }, "CEventHandler::SetPropertyValue"},
        {[&] { handler->SetPropertyValue(99, "x"); }, "CEventHandler::SetPropertyValue"},
        {[&] { handler->SetPropertyValue("Name", "x", extra); }, "CEventHandler::SetPropertyValue"},
        {[&] { handler->GetPropertyValue("Missing"); }, "CEventHandler::GetPropertyValue"},
        {[&] { handler->GetPropertyValue(-1); }, "CEventHandler::GetPropertyValue"},
        {[&] { handler->GetPropertyValue("Name", extra); }, "CEventHandler::GetPropertyValue"},
    };
    for (const Miss& miss : misses)
    {
        const Core::CCoreException e = Thrown(miss.action);
        EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(e.GetDescription(), "Property not found");
        EXPECT_EQ(e.GetSourceFunction(), miss.function);
        EXPECT_EQ(e.GetSourceFile(), ".\\EventHandler");
    }
}

// ---- signals ------------------------------------------------------------------------

TEST(EventHandler, RaiseSignalReachesEveryTargetInOrder)
{
    Log log;
    Probe first("First", log), second("Second", log), quitter("Quitter", log);
    CEventHandlerBlueprint blueprint(nullptr);
    IEventHandler* handler = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);
    handler->SetSignalType(TorvaneApi::EHST_RAISE);
    // The quitter stops listening while it is being signalled.
    quitter.onRaise = [&] { quitter.StopListeningToAllHandlers(); };
    // The links are First, Quitter, Second, First. Quitter leaves the list during its own turn,
    // and the walk must neither skip Second, which moves into its place, nor drop the repeated
    // First.
    first.ListenToHandler(handler);
    quitter.ListenToHandler(handler);
    second.ListenToHandler(handler);
    first.ListenToHandler(handler);

    Core::CEvent event;
    event.SetID(kEventID);
    handler->Signal(&event);
    EXPECT_EQ(log, (Log{"First", "Quitter", "Second", "First"}));
    // Quitter's link is gone, while First keeps both of its links, one for each time it was
    // signalled.
    EXPECT_EQ(Targets(handler), (std::vector<IComponent*>{&first, &second, &first}));

    // A signal type that is neither Post nor Raise does nothing.
    log.clear();
    handler->SetSignalType(5);
    handler->Signal(&event);
    EXPECT_TRUE(log.empty());
}

TEST(EventHandler, RaiseSignalSkipsWhatAHandlingTookAway)
{
    Log log;
    CEventHandlerBlueprint blueprint(nullptr);
    IEventHandler* handler = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);
    handler->SetSignalType(TorvaneApi::EHST_RAISE);
    Core::CEvent event;
    event.SetID(kEventID);

    // The first target's handling destroys the target after it, and takes
    // the last one off the handler: neither is reached.
    Probe first("First", log), last("Last", log);
    // A deaf probe held by pointer: it can be destroyed in the middle of the signal, and its hooks
    // give no help in unlinking it.
    auto doomed = std::make_unique<DeafProbe>("Doomed", log);
    first.onRaise = [&] {
        doomed.reset();
        handler->RemoveTarget(&last);
    };
    first.ListenToHandler(handler);
    // Linked from the handler's side by AddTarget, without ListenToHandler, so its destruction has
    // to find this listing as well.
    handler->AddTarget(doomed.get());
    last.ListenToHandler(handler);
    handler->Signal(&event);
    EXPECT_EQ(log, (Log{"First"}));
    EXPECT_EQ(Targets(handler), (std::vector<IComponent*>{&first}));

    // A handling that deletes the handler ends the signal.
    log.clear();
    first.onRaise = [&] { blueprint.RemoveEventHandler("OnHit"); };
    // Linked again because the first part took it off the handler. Without a second target there
    // would be nobody left to reach wrongly after the handler is deleted.
    last.ListenToHandler(handler);
    handler->Signal(&event);
    // The handler is destroyed inside its own Signal call, so the walk may not touch it once First
    // returns. The test does not use the pointer again either.
    EXPECT_EQ(log, (Log{"First"}));
    EXPECT_TRUE(first.GetListenedHandlers().empty());
    EXPECT_TRUE(last.GetListenedHandlers().empty());
}

TEST(EventHandler, DestroyedTargetIsNeverSignalledHoweverItWasLinked)
{
    // Each listing of the destroyed component goes, once: whether it came
    // through ListenToHandler or a bare AddTarget, and whatever its hooks do.
    struct Link
    {
        const char* how;
        std::function<void(IComponent&, IEventHandler*)> make;
    };
    // The three ways give one, three and three listings of the same component, and all of them
    // have to go with it.
    const std::vector<Link> links = {
        {"bare AddTarget", [](IComponent& c, IEventHandler* h) { h->AddTarget(&c); }},
        {"ListenToHandler, then AddTarget twice",
         [](IComponent& c, IEventHandler* h) {
             c.ListenToHandler(h);
             h->AddTarget(&c);
             h->AddTarget(&c);
         }},
        {"AddTarget, then ListenToHandler twice",
         [](IComponent& c, IEventHandler* h) {
             h->AddTarget(&c);
             c.ListenToHandler(h);
             c.ListenToHandler(h);
         }},
    };
    for (const Link& link : links)
    {
        SCOPED_TRACE(link.how);
        Log log;
        Probe stays("Stays", log);
        CEventHandlerBlueprint blueprint(nullptr);
        IEventHandler* handler = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);
        handler->SetSignalType(TorvaneApi::EHST_RAISE);
        stays.ListenToHandler(handler);
        {
            DeafProbe goes("Goes", log);
            link.make(goes, handler);
            // Puts one listing of Stays on each side of the listings about to vanish. Removing too
            // few would leave a destroyed target, and removing too many would cost Stays a signal.
            stays.ListenToHandler(handler);
        }
        EXPECT_EQ(Targets(handler), (std::vector<IComponent*>{&stays, &stays}));
        EXPECT_EQ(stays.GetListenedHandlers().size(), 2u);

        Core::CEvent event;
        event.SetID(kEventID);
        handler->Signal(&event);
        EXPECT_EQ(log, (Log{"Stays", "Stays"}));
    }
}

TEST(EventHandler, PostSignalQueuesOneTargetableEvent)
{
    Log log;
    RecordingNotifiable queue;
    Probe owner("Owner", log), first("First", log), second("Second", log);
    // A Post signal leaves through the notifiable of the blueprint's owner, so the owner gets the
    // recording queue; the targets need none.
    owner.SetNotifiable(&queue);
    IEventHandler* handler = owner.GetBlueprint()->AddEventHandler("OnHit", 0, nullptr, -1, false);

    Core::CEvent event;
    event.SetID(kEventID);
    int payload = 42;
    event.SetData(&payload);
    // A nonzero type, so that the 0 read from the posted event proves the type was not copied.
    event.SetType(0x10000101);

    handler->Signal(&event);   // no targets: no event at all
    EXPECT_TRUE(queue.posted.empty());

    first.ListenToHandler(handler);
    second.ListenToHandler(handler);
    handler->Signal(&event);
    // Two targets still make one event, which carries both in its target list. This is an ASSERT
    // because the next line indexes the queue.
    ASSERT_EQ(queue.posted.size(), 1u);
    auto* posted = dynamic_cast<Core::CTargetableEvent*>(queue.posted[0]);
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->GetID(), kEventID);
    // The pointer itself is passed on, not a copy of the data, so the payload has to live until
    // the posted event has been handled.
    EXPECT_EQ(posted->GetData(), &payload);
    EXPECT_EQ(posted->GetType(), 0u);   // only the ID and the data are carried over
    EXPECT_EQ(*posted->GetTargetList(),
              (std::list<Core::IEventable*>{static_cast<Core::IEventable*>(&first),
                                            static_cast<Core::IEventable*>(&second)}));
    EXPECT_TRUE(log.empty());   // nobody is raised at once
}

TEST(EventHandler, PostSignalWithNowhereToGoMakesNoEvent)
{
    Log log;
    Probe listener("Listener", log);
    Core::CEvent event;
    event.SetID(kEventID);

    // An object not registered with the logic manager yet: no notifiable.
    Probe unregistered("Unregistered", log);
    IEventHandler* handler = unregistered.GetBlueprint()->AddEventHandler("OnHit", 0, nullptr, -1, false);
    listener.ListenToHandler(handler);
    handler->Signal(&event);

    // A factory's blueprint: no owner object.
    CComponentFactory factory;
    IEventHandler* declared = factory.GetBlueprint()->AddEventHandler("OnUpdate", 0, nullptr, 0, true);
    listener.ListenToHandler(declared);
    declared->Signal(&event);

    // With nobody to post to, the signal is dropped; it must not fall back to raising the event on
    // the targets directly.
    EXPECT_TRUE(log.empty());
}

// ---- dispatch -----------------------------------------------------------------------

TEST(EventDispatch, IDsWithoutAHandlerDoNothing)
{
    Log log;
    FakeScriptingEvent script;
    Probe object("Object", log);
    object.GetBlueprint()->AddEventHandler("OnThing", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &script, kEventID, true);
    IEventHandler* last =
        object.GetBlueprint()->AddEventHandler("OnLast", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &script, 2047, false);
    EXPECT_EQ(last->GetHandlerID(), 2047);

    // The IDs -1, 2048 and 3000 lie outside the table, and 8 is an empty slot. The value 65536 + 7
    // would become 7 if it were cut to 16 bits before the range check, and would then wrongly run
    // the handler of OnThing.
    for (int id : {-1, 3000, 2048, 65536 + kEventID, 8})
    {
        SCOPED_TRACE(id);
        Core::CEvent event;
        event.SetID(id);
        EXPECT_EQ(object.RaiseEvent(&event), 0);
        EXPECT_EQ(script.runs, 0);
    }
    EXPECT_EQ(object.RaiseEvent(nullptr), 0);

    Core::CEvent event;
    // The last slot is still valid. This run also shows that the zero counts above come from the
    // IDs and not from a script that could not run.
    event.SetID(2047);
    object.RaiseEvent(&event);
    EXPECT_EQ(script.runs, 1);
}

TEST(EventDispatch, CallFlagsRouteTheEventPerForm)
{
    using F = DispatchForm;
    struct Case
    {
        F form;
        uint16_t flags;
        bool parent;
        Log after;   // what happens after the object and its listener got the event
    };
    // The forms differ in which flag wins. For a component, 0x02 wins over the script even without
    // a parent, 0x04 suppresses 0x01, and the children flags do nothing. A behavior still calls
    // its parent for 0x01 with 0x04. An actor goes parent, children, script; 0x04 leaves the
    // script alone, 0x20 the children alone, and 0x02 wins over 0x20.
    const Case cases[] = {
        {F::Component, 0x00, true, {}},
        {F::Component, 0x01, true, {"Parent"}},
        {F::Component, 0x02 | 0x08, true, {"Parent"}},
        {F::Component, 0x02 | 0x08, false, {}},   // nothing further, not even the script
        {F::Component, 0x04, true, {"script"}},
        {F::Component, 0x01 | 0x04, true, {"script"}},
        {F::Component, 0x08, true, {"script"}},
        {F::Component, 0x01 | 0x08, true, {"Parent", "script"}},
        {F::Component, 0x10 | 0x08, true, {"script"}},
        {F::Component, 0x20 | 0x08, true, {"script"}},
        {F::Behavior, 0x01, true, {"Parent"}},
        {F::Behavior, 0x01 | 0x04, true, {"Parent", "script"}},
        {F::Behavior, 0x01 | 0x04, false, {"script"}},
        {F::Behavior, 0x01 | 0x08, true, {"Parent", "script"}},
        {F::Behavior, 0x02 | 0x04, true, {"Parent"}},
        {F::Behavior, 0x10 | 0x20, true, {}},
        {F::Actor, 0x00, true, {}},
        {F::Actor, 0x01 | 0x04, true, {"script"}},
        {F::Actor, 0x10, true, {"A", "B"}},
        {F::Actor, 0x01 | 0x10 | 0x08, true, {"Parent", "A", "B", "script"}},
        {F::Actor, 0x04 | 0x10, true, {"script"}},
        {F::Actor, 0x20 | 0x08, true, {"A", "B"}},
        {F::Actor, 0x20 | 0x01, true, {"A", "B"}},
        {F::Actor, 0x02 | 0x20 | 0x08, true, {"Parent"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(c.form) << " flags 0x" << std::hex << c.flags
                                        << (c.parent ? "" : " without parent"));
        Log log;
        // Has no handler for the event, so its name in the log is the end of that route. The same
        // holds for the listener and both children.
        CursorActor parent("Parent", log);
        Probe object("Object", log, c.form), listener("Listener", log), a("A", log), b("B", log);
        object.children = {&a, &b};
        if (c.parent)
            object.SetParentActor(&parent);
        // Destroyed before the object whose handler names it; the handler forgets a scripting
        // event that goes away, as a later test checks.
        FakeScriptingEvent script;
        script.onRun = [&] { log.push_back("script"); };
        IEventHandler* handler = object.GetBlueprint()->AddEventHandler("OnThing", c.flags, &script, kEventID, true);
        handler->SetSignalType(TorvaneApi::EHST_RAISE);
        listener.ListenToHandler(handler);

        Core::CEvent event;
        event.SetID(kEventID);
        EXPECT_EQ(object.RaiseEvent(&event), 0);
        // The handler's targets are signalled before any flag is followed, and also when no flag
        // is set, so these two names open every expected log.
        Log expected{"Object", "Listener"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(log, expected);
    }
}

TEST(EventDispatch, ScriptRunsAfterPublishingWithoutParameters)
{
    Log log;
    FakeScriptingInterpretor interpretor;
    FakeScriptingObject object("O", &interpretor);
    FakeScriptingEvent script("S", &interpretor);
    std::vector<std::string> globalsAtRun;
    // Copies the globals while the script runs. Looking at them afterwards would not show that
    // they were set beforehand.
    script.onRun = [&] { globalsAtRun = interpretor.globals; };

    Probe component("Ship", log);
    component.SetScriptingObject(&object);
    component.GetBlueprint()->AddEventHandler("OnThing", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &script, kEventID, true);
    Core::CEvent event;
    event.SetID(kEventID);
    component.RaiseEvent(&event);

    EXPECT_EQ(script.runs, 1);
    EXPECT_FALSE(script.ranWithParameters);
    // The component's own name is published as _parent, through the interpretor of its scripting
    // object.
    EXPECT_EQ(globalsAtRun, std::vector<std::string>{"_parent=Ship"});
}

TEST(EventDispatch, ScriptEventRemovedByTheScriptingModuleRunsNoMore)
{
    // The scripting module ends its processes before the logic module ends
    // its objects; a handler still naming a removed event runs no script.
    Log log;
    FakeScriptingInterpretor interpretor;
    FakeScriptingObject object("O", &interpretor);
    // Held by pointer so that the event can be destroyed while the handler still refers to it.
    auto script = std::make_unique<FakeScriptingEvent>("S", &interpretor);
    Probe component("Ship", log);
    component.SetScriptingObject(&object);
    IEventHandler* handler = component.GetBlueprint()->AddEventHandler(
        "OnThing", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, script.get(), kEventID, true);

    script.reset();
    EXPECT_EQ(handler->GetScriptingEvent(), nullptr);
    EXPECT_EQ(handler->GetPropertyValue("Scripting_event"), "");
    Core::CEvent event;
    event.SetID(kEventID);
    component.RaiseEvent(&event);
    // The script flag is still set on the handler, but with the scripting event forgotten the
    // dispatch ends after the component itself.
    EXPECT_EQ(log, Log{"Ship"});
}

TEST(EventDispatch, ActorWithoutSnapshotIsWalkedInNameOrderWithoutItsCursor)
{
    Log log;
    CursorActor actor("Actor", log);
    Probe charlie("charlie", log), alpha("alpha", log), bravo("bravo", log);
    // Added out of name order on purpose: a walk in the order of adding would start with charlie.
    actor.ComponentAdd(&charlie);
    actor.ComponentAdd(&alpha);
    actor.ComponentAdd(&bravo);
    const uint16_t onlyChildren = TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE;
    actor.GetBlueprint()->AddEventHandler("OnThing", onlyChildren, nullptr, kEventID, true);
    // The nested event needs a handler of its own, at index 8, or raising it would not walk the
    // children a second time.
    actor.GetBlueprint()->AddEventHandler("OnOther", onlyChildren, nullptr, kEventID + 1, true);

    // While it is being walked, alpha raises another event on the actor,
    // which walks its children again; the outer walk must go on unharmed.
    Core::CEvent other;
    other.SetID(kEventID + 1);
    bool nested = false;
    alpha.onRaise = [&] {
        // The nested walk reaches alpha as well, so without this guard alpha would raise the event
        // again without end.
        if (!nested)
        {
            nested = true;
            actor.RaiseEvent(&other);
        }
    };

    Core::CEvent event;
    event.SetID(kEventID);
    actor.RaiseEvent(&event);
    // The outer walk logs Actor and alpha; alpha's reaction then produces the whole inner walk,
    // Actor, alpha, bravo, charlie; after that the outer walk resumes with bravo and charlie. Walk
    // state shared through the actor would have let the inner walk use up the outer one.
    EXPECT_EQ(log, (Log{"Actor", "alpha", "Actor", "alpha", "bravo", "charlie", "bravo", "charlie"}));
    EXPECT_EQ(actor.cursorUses, 0);
}
