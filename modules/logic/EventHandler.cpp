#include "logic/EventHandler.h"

#include <Core/CoreException.h>
#include <Core/Notifiable.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/TargetableEvent.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Scripting.h>

#include <algorithm>
#include <cstdio>
#include <list>

using TorvaneApi::IComponent;

namespace
{

/// Removes the first occurrence of `value`, if any.
template <class T>
void EraseFirst(std::list<T*>& list, const T* value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        list.erase(found);
}

}

// ---- TorvaneApi::IEventHandler: the component's side of each target ----------
// Kept here, not in the components' virtual hooks, which a subclass may
// override without calling the base.

void TorvaneApi::IEventHandler::RecordTargetLink(IComponent* component)
{
    component->targetingHandlers.push_back(this);
}

void TorvaneApi::IEventHandler::EraseTargetLink(IComponent* component)
{
    EraseFirst(component->targetingHandlers, this);
    std::list<IEventHandler*>& listened = component->listenedHandlers;
    const auto listings = std::count(listened.begin(), listened.end(), this);
    const auto links = std::count(component->targetingHandlers.begin(), component->targetingHandlers.end(), this);
    // An entry without its listing would outlive the handler.
    if (listings > links)
        EraseFirst(listened, this);
}

namespace Axilane
{

namespace
{


/// One call flag shown as a boolean property, and the bits that setting it
/// to "True" clears: the exclusive flags drop the other categories.
struct CallFlagProperty
{
    const char* name;
    uint16_t bit;
    uint16_t clearedWhenSet;
    const char* description;
};

const CallFlagProperty kCallFlags[] = {
    {"Call_parent_event", TorvaneApi::EHCC_CALL_PARENT_EVENT, 0,
     "Tells weather or not when calling this event the system will execute the parent event also"},
    {"Call_parent_event_exclusive", TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE,
     TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE | TorvaneApi::EHCC_CALL_SCRIPT_EVENT |
         TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN | TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE,
     "Tells if the system by calling this event will exclusively allow parent events to be executed"},
    {"Call_script_event", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, 0,
     "Tells weather or not when calling this event the system will execute the scripting event also"},
    {"Call_script_event_exclusive", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE,
     TorvaneApi::EHCC_CALL_PARENT_EVENT | TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE |
         TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN | TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE,
     "Tells if the system by calling this event will exclusively allow scripting events to be executed"},
    {"Propagate_to_children", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 0,
     "Tells weather or not when calling this event the system will execute all children respective events also"},
    {"Propagate_to_children_exclusive", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE,
     TorvaneApi::EHCC_CALL_PARENT_EVENT | TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE |
         TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE | TorvaneApi::EHCC_CALL_SCRIPT_EVENT,
     "Tells weather or not when calling this event the system will only propagate the execution to the children "
     "events"},
};

const char* BoolText(bool value) { return value ? "True" : "False"; }

}

CEventHandler::CEventHandler(TorvaneApi::IEventHandlerBlueprint* theOwner, const std::string& name,
                             uint16_t theCallConvention, TorvaneApi::IScriptingEvent* theScriptingEvent)
    : IEventHandler(theOwner, theCallConvention, theScriptingEvent)
{
    SetName(name);
}

CEventHandler::~CEventHandler()
{
    // Deleted with targets left (not through its blueprint, which detaches
    // them first): none of them may keep it. No hooks: the handler is half
    // gone.
    TakeAllTargets();
    for (CRaise* raise = raises; raise != nullptr; raise = raise->outer)
        raise->handlerGone = true;
}

void CEventHandler::AddTarget(IComponent* component)
{
    if (component == nullptr)
        return;
    targets.push_back(component);
    RecordTargetLink(component);
    component->OnHandlerTargetAdded(this);
}

void CEventHandler::RemoveTarget(IComponent* component)
{
    auto found = std::find(targets.begin(), targets.end(), component);
    if (found == targets.end())
        return;
    component->OnHandlerTargetRemoved(this);
    // Looked up again: the hook may have changed the list.
    found = std::find(targets.begin(), targets.end(), component);
    if (found == targets.end())
        return;
    targets.erase(found);
    EraseTargetLink(component);
    LeaveRaises(component);
}

void CEventHandler::RemoveAllTargets()
{
    for (IComponent* component : TakeAllTargets())
        component->OnHandlerTargetRemoved(this);
}

std::list<IComponent*> CEventHandler::TakeAllTargets()
{
    std::list<IComponent*> removed;
    removed.swap(targets);
    for (IComponent* component : removed)
        EraseTargetLink(component);
    // Signals in progress end: their targets no longer tell this handler
    // when they go.
    for (CRaise* raise = raises; raise != nullptr; raise = raise->outer)
        raise->waiting.clear();
    return removed;
}

CEventHandler::CRaise::CRaise(CEventHandler& theHandler) : handler(theHandler), waiting(theHandler.targets), outer(theHandler.raises)
{
    theHandler.raises = this;
}

CEventHandler::CRaise::~CRaise()
{
    if (!handlerGone)
        handler.raises = outer;
}

void CEventHandler::LeaveRaises(IComponent* component)
{
    for (CRaise* raise = raises; raise != nullptr; raise = raise->outer)
        EraseFirst(raise->waiting, component);
}

void CEventHandler::Signal(Core::IEvent* event)
{
    if (event == nullptr || targets.empty())
        return;

    if (signalType == TorvaneApi::EHST_RAISE)
    {
        // A handling may stop listening, remove or destroy other targets,
        // or delete this handler: the handler keeps the waiting list in step
        // (emptied when the handler goes), and the walk touches only itself.
        CRaise raise(*this);
        while (!raise.waiting.empty())
        {
            IComponent* target = raise.waiting.front();
            raise.waiting.pop_front();
            target->RaiseEvent(event);
        }
        return;
    }

    if (signalType != TorvaneApi::EHST_POST)
        return;

    // A posted signal goes through the owner object's queue. A factory's
    // blueprint (no owner) or an object not yet registered with the logic
    // manager (no notifiable) has no queue: no event is made at all.
    IComponent* ownerObject = owner != nullptr ? owner->GetOwner() : nullptr;
    Core::INotifiable* notifiable = ownerObject != nullptr ? ownerObject->GetNotifiable() : nullptr;
    if (notifiable == nullptr)
        return;

    Core::CTargetableEvent* posted = new Core::CTargetableEvent();
    posted->SetID(event->GetID());
    posted->SetData(event->GetData());
    for (IComponent* target : targets)
        posted->AddTargetEventable(target);
    notifiable->PostEvent(posted);   // the notifiable owns it from here, refused or not
}

// ---- properties ---------------------------------------------------------------

const Core::CPropertyTable& CEventHandler::ClassProperties()
{
    typedef Core::CPropertyTable Row;
    typedef CEventHandler H;
    // "Name", "Handler_ID", "System_handler" and "Scripting_event" are set
    // by the blueprint and the scene loader, not through properties.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<H> builder("CEventHandler", ".\\EventHandler");
        builder
            .Linked("Name", Core::CPT_STRING, Row::READ_ONLY, "The name of the event",
                    [](H& h) { return h.GetName(); }, nullptr)
            .Linked("Handler_ID", Core::CPT_INT, Row::READ_ONLY, "The id of the event which internally identifies the event",
                    [](H& h) { return std::to_string(static_cast<int>(h.handlerID)); }, nullptr)
            .Linked("System_handler", Core::CPT_BOOL, Row::READ_ONLY,
                    "Tells weather or not this is a system handler. System handlers are predefined handlers which are "
                    "used and called by the system",
                    [](H& h) {
                        const int firstCustom =
                            h.owner != nullptr ? h.owner->GetFirstCustomHandlerIndex()
                                               : TorvaneApi::IEventHandlerBlueprint::DefaultFirstCustomHandlerIndex;
                        return BoolText(h.handlerID < firstCustom);
                    },
                    nullptr);
        for (const CallFlagProperty& flag : kCallFlags)
            builder.Linked(flag.name, Core::CPT_BOOL, Row::WRITABLE, flag.description,
                           [&flag](H& h) { return BoolText(h.HasCallConvention(flag.bit)); },
                           [&flag](H& h, const std::string& value) {
                               // Only the exact text "True" is true, as everywhere in the engine.
                               if (Core::PropertyText::ToBool(value))
                               {
                                   h.RemoveCallConvention(flag.clearedWhenSet);
                                   h.AddCallConvention(flag.bit);
                               }
                               else
                               {
                                   h.RemoveCallConvention(flag.bit);
                               }
                           });
        builder
            .Linked("Scripting_event", Core::CPT_STRING, Row::READ_ONLY,
                    "The name of the scripting event assigned to this event handler",
                    [](H& h) { return h.scriptingEvent != nullptr ? h.scriptingEvent->GetName() : std::string(); },
                    nullptr)
            .Linked("Signal_type", Core::CPT_STRING, Row::WRITABLE,
                    "The type of the signal sent to registered component based listeners of this event",
                    [](H& h) { return std::string(h.signalType == TorvaneApi::EHST_RAISE ? "Raise" : "Post"); },
                    [](H& h, const std::string& value) {
                        h.signalType = value == "Raise" ? TorvaneApi::EHST_RAISE : TorvaneApi::EHST_POST;
                    })
            .Options({"Post", "Raise"});
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable* CEventHandler::GetClassPropertyTable() const { return &ClassProperties(); }

}
