#include "EventHandler.h"

#include <Core/CoreException.h>
#include <Core/Notifiable.h>
#include <Core/TargetableEvent.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Scripting.h>

#include <algorithm>
#include <cstdio>
#include <list>

using TorvaneApi::IComponent;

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

const CallFlagProperty* FindCallFlag(const std::string& name)
{
    for (const CallFlagProperty& flag : kCallFlags)
        if (name == flag.name)
            return &flag;
    return nullptr;
}

Core::CCoreProperty* Declare(Core::CPropertiesCollection& owner, const char* name, Core::COREPROPERTY_TYPE type,
                             bool readonly, const char* description)
{
    return owner.DeclareProperty(name, type, readonly, true, description);
}

Core::CCoreProperty* DeclareBool(Core::CPropertiesCollection& owner, const char* name, bool readonly,
                                 const char* description)
{
    return owner.DeclareBoolProperty(name, readonly, true, description);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}

CEventHandler::CEventHandler(TorvaneApi::IEventHandlerBlueprint* owner, const std::string& name,
                             uint16_t callConvention, TorvaneApi::IScriptingEvent* scriptingEvent)
    : IEventHandler(owner, callConvention, scriptingEvent)
{
    SetName(name);
}

void CEventHandler::_DeclareProperties()
{
    IEventHandler::_DeclareProperties();

    Declare(*this, "Name", Core::CPT_STRING, true, "The name of the event");
    Declare(*this, "Handler_ID", Core::CPT_INT, true, "The id of the event which internally identifies the event");
    DeclareBool(*this, "System_handler", true,
                "Tells weather or not this is a system handler. System handlers are predefined handlers which are "
                "used and called by the system");
    for (const CallFlagProperty& flag : kCallFlags)
        DeclareBool(*this, flag.name, false, flag.description);
    Declare(*this, "Scripting_event", Core::CPT_STRING, true,
            "The name of the scripting event assigned to this event handler");
    Core::CCoreProperty* signal = Declare(*this, "Signal_type", Core::CPT_STRING, false,
                                          "The type of the signal sent to registered component based listeners of "
                                          "this event");
    signal->AddOption("Post");
    signal->AddOption("Raise");
}

CEventHandler::~CEventHandler() {}

void CEventHandler::AddTarget(IComponent* component)
{
    if (component == nullptr)
        return;
    targets.push_back(component);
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
    if (found != targets.end())
        targets.erase(found);
}

void CEventHandler::RemoveAllTargets()
{
    std::list<IComponent*> removed;
    removed.swap(targets);
    for (IComponent* component : removed)
        component->OnHandlerTargetRemoved(this);
}

void CEventHandler::Signal(Core::IEvent* event)
{
    if (event == nullptr || targets.empty())
        return;

    if (signalType == TorvaneApi::EHST_RAISE)
    {
        // A copy: a target's handling may stop it (or another) listening,
        // and may even remove this handler; nothing below touches `this`.
        const std::list<IComponent*> receivers(targets);
        for (IComponent* target : receivers)
            target->RaiseEvent(event);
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

void CEventHandler::_WritePropertyValue(Core::CCoreProperty& property, const std::string& value)
{
    const std::string name = property.GetName();
    if (const CallFlagProperty* flag = FindCallFlag(name))
    {
        // Only the exact text "True" is true, as everywhere in the engine.
        if (value == "True")
        {
            RemoveCallConvention(flag->clearedWhenSet);
            AddCallConvention(flag->bit);
        }
        else
        {
            RemoveCallConvention(flag->bit);
        }
    }
    else if (name == "Signal_type")
    {
        signalType = value == "Raise" ? TorvaneApi::EHST_RAISE : TorvaneApi::EHST_POST;
    }
    // "Name", "Handler_ID", "System_handler" and "Scripting_event" are set by
    // the blueprint and the scene loader, not through properties.
}

std::string CEventHandler::_ReadPropertyValue(Core::CCoreProperty& property)
{
    const std::string name = property.GetName();
    if (const CallFlagProperty* flag = FindCallFlag(name))
        return BoolText(HasCallConvention(flag->bit));
    if (name == "Name")
        return GetName();
    if (name == "Handler_ID")
    {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(handlerID));
        return text;
    }
    if (name == "System_handler")
    {
        const int firstCustom = owner != nullptr ? owner->GetFirstCustomHandlerIndex()
                                                 : TorvaneApi::IEventHandlerBlueprint::DefaultFirstCustomHandlerIndex;
        return BoolText(handlerID < firstCustom);
    }
    if (name == "Scripting_event")
        return scriptingEvent != nullptr ? scriptingEvent->GetName() : std::string();
    if (name == "Signal_type")
        return signalType == TorvaneApi::EHST_RAISE ? "Raise" : "Post";
    return property.GetValue();
}
