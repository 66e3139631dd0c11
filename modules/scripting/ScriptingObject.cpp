/*
 * Keeps one scripting object's events by name and makes and destroys them through the factory
 * registered for their type. That factory is looked up on each use, by climbing from the
 * interpretor to its process and on to the process factory. Removal has two steps: the event
 * leaves the registry at once, while its destruction goes to the script call guard, which can hold
 * it back while a script runs. Running and compiling an event are passed on to the parent
 * interpretor.
 */
#include "scripting/ScriptingObject.h"

#include "scripting/ScriptCallGuard.h"
#include "scripting/ScriptingFactories.h"
#include "scripting/ScriptingParameters.h"

#include <Core/CoreException.h>

namespace TorvaneApi
{

namespace
{

constexpr Core::CFailureSite kFailures("CScriptingObject", "ScriptingObject");
const char* const kNoFactory = "There is no event factory registered for the supplied type";

}

CScriptingObject::CScriptingObject(IScriptingInterpretor* parent, const std::string& name, const std::string& theType)
{
    SetName(name);
    parentInterpretor = parent;
    this->type = theType;
    ParametersSet();
}

// EventRemove names this object as the owner of each destruction it queues, which is how
// RunPendingOf finds them. They run first, while the object's members are still intact.
CScriptingObject::~CScriptingObject()
{
    // Events removed earlier and not yet destroyed go with their object:
    // their interpretor may not outlive it.
    Quillex::CScriptCallGuard::RunPendingOf(this);
    events.Release();
    ParametersRemove();
}

const Core::CPropertyTable& CScriptingObject::ClassProperties()
{
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CScriptingObject>("CScriptingObject", "ScriptingObject")
            .Linked("Name", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY,
                    "The name of the scripting object. This is used to link objects to component based implementations",
                    [](CScriptingObject& object) { return object.GetName(); }, nullptr)
            .Linked("Type", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY,
                    "The type of the scripting object. Different types implement different methods of exposing "
                    "scripting events and parameters to applications",
                    [](CScriptingObject& object) { return object.GetType(); }, nullptr)
            .Stored("Prefab_state", Core::CPT_STRING,
                    Core::CPropertyTable::HIDDEN | Core::CPropertyTable::NOT_SERIALIZED, "", "False")
            .Build();
    return table;
}

// Gives null when any link of the chain is missing as well as when the type is not registered;
// callers treat these cases alike.
IEventFactory* CScriptingObject::EventFactoryFor(const std::string& eventType) const
{
    IScriptingProcess* process = parentInterpretor != nullptr ? parentInterpretor->GetParentProcess() : nullptr;
    IProcessFactory* factory = process != nullptr ? process->GetProcessFactory() : nullptr;
    return factory != nullptr ? factory->GetEventFactories().Find(eventType) : nullptr;
}

// An unknown name is a failure here, not a null result; HasEvent asks the same question without
// failing.
IScriptingEvent* CScriptingObject::EventGet(const std::string& name)
{
    IScriptingEvent* event = events.GetInstance(name);
    if (event == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, "There is no event with the supplied name",
                       kFailures.Function("EventGet"), __LINE__);
    return event;
}

// The vector is a snapshot: later additions do not show in it, and pointers to events removed
// since may no longer be valid.
std::vector<IScriptingEvent*> CScriptingObject::EventGetAll()
{
    const std::list<IScriptingEvent*> all = events.GetAll();
    return std::vector<IScriptingEvent*>(all.begin(), all.end());
}

// Both checks come before the creation, so a refused call leaves nothing to undo. A removed
// event's name is free again at once, even while its destruction is still pending.
IScriptingEvent* CScriptingObject::EventAdd(const std::string& name, const std::string& eventType)
{
    if (events.GetInstance(name) != nullptr)
        kFailures.Fail(Core::E_ALREADY_EXISTS, "An event with the supplied name already exists",
                       kFailures.Function("EventAdd"), __LINE__);
    IEventFactory* factory = EventFactoryFor(eventType);
    if (factory == nullptr)
        kFailures.Fail(Core::E_ALREADY_EXISTS, kNoFactory, kFailures.Function("EventAdd"), __LINE__);
    IScriptingEvent* event = factory->Create(this, name, eventType);
    events.AddInstance(name, event);
    return event;
}

void CScriptingObject::EventRemove(IScriptingEvent* event)
{
    // Looked up before anything changes, so a failure leaves the event registered.
    IEventFactory* factory = EventFactoryFor(event->GetType());
    if (factory == nullptr)
        kFailures.Fail(Core::E_ALREADY_EXISTS, kNoFactory, kFailures.Function("EventRemove"), __LINE__);
    events.ClearValue(event);
    // The factory and the event are captured as plain pointers, so the factory must stay alive
    // until the destruction has run.
    Quillex::CScriptCallGuard::RunWhenIdle(event, [factory, event] { factory->Destroy(event); }, this);
}

void CScriptingObject::EventRemove(const std::string& name)
{
    IScriptingEvent* event = events.GetInstance(name);
    if (event == nullptr)
        kFailures.Fail(Core::E_ALREADY_EXISTS, "An event with the supplied name doesnt exist",
                       kFailures.Function("EventRemove"), __LINE__);
    EventRemove(event);
}

void CScriptingObject::EventRemoveAll()
{
    // Starts from the first event each time instead of holding an iterator, because EventRemove
    // changes the registry. With events A and B it removes A, then B, then gets null and stops. A
    // failing removal ends the loop with the remaining events still registered.
    while (IScriptingEvent* event = events.GetFirst())
        EventRemove(event);
    events.Clear();
}

bool CScriptingObject::HasEvent(const std::string& name)
{
    return events.GetInstance(name) != nullptr;
}

void CScriptingObject::ParametersSet()
{
    ParametersRemove();
    parameters = new CScriptingParameters();
}

void CScriptingObject::ParametersRemove()
{
    delete parameters;
    parameters = nullptr;
}

// Passes the reload to each event; a text event then draws a new revision and drops its compiled
// function.
void CScriptingObject::Reload()
{
    Core::CNamedFamily<IScriptingEvent>::CWalk walk(events);
    while (IScriptingEvent* event = walk.Next())
        event->Reload();
}

// Needs a parent interpretor, which is not tested here, unlike in EventFactoryFor.
bool CScriptingObject::ExecuteEvent(IScriptingEvent* event, CScriptingError_Struct* error)
{
    return parentInterpretor->ExecuteEvent(event, error);
}

bool CScriptingObject::CompileEvent(IScriptingEvent* event, CScriptingError_Struct* error)
{
    return parentInterpretor->CompileEvent(event, error);
}

}
