#include "logic/EventDispatch.h"

#include <Core/Event.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Scripting.h>

#include <algorithm>
#include <list>

using TorvaneApi::IActor;
using TorvaneApi::IComponent;
using TorvaneApi::IEventHandler;
using TorvaneApi::IEventHandlerBlueprint;
using TorvaneApi::IScriptingEvent;

namespace Axilane
{

namespace
{

std::vector<IComponent*> ChildrenInNameOrder(IComponent& object)
{
    if (IComponentWalk* walk = dynamic_cast<IComponentWalk*>(&object))
        return walk->ComponentsInNameOrder();

    std::vector<IComponent*> children;
    if (IActor* actor = dynamic_cast<IActor*>(&object))
    {
        const std::list<IComponent*> all = actor->ComponentGetAll();
        children.assign(all.begin(), all.end());
        children.erase(std::remove(children.begin(), children.end(), nullptr), children.end());
        std::stable_sort(children.begin(), children.end(),
                         [](IComponent* a, IComponent* b) { return a->GetName() < b->GetName(); });
    }
    return children;
}

void PassToChildren(IComponent& object, Core::IEvent* event)
{
    // A snapshot: a child's handler may add or remove components meanwhile.
    for (IComponent* child : ChildrenInNameOrder(object))
        if (child != nullptr)
            child->RaiseEvent(event);
}

void PassToParent(IComponent& object, Core::IEvent* event)
{
    if (IActor* parent = object.GetParentActor())
        parent->RaiseEvent(event);
}

/// Publishes the object's globals, then runs its handler's scripting event (if any).
int RunHandlerScript(IComponent& object, IScriptingEvent* script)
{
    if (script != nullptr)
    {
        object.PublishScriptingVariables();
        script->Run(nullptr);
    }
    return 0;
}

}

int DispatchEvent(IComponent& object, Core::IEvent* event, DispatchForm form)
{
    if (event == nullptr)
        return 0;
    IEventHandlerBlueprint* blueprint = object.GetBlueprint();
    if (blueprint == nullptr)
        return 0;
    const int id = event->GetID();
    if (id < 0 || id >= blueprint->GetSlotCount())
        return 0;
    IEventHandler* handler = blueprint->GetEventHandler(static_cast<int16_t>(id));
    if (handler == nullptr)
        return 0;

    // Read what the rest of the dispatch needs before signalling: a listener
    // raised synchronously may remove this very handler from the blueprint.
    const uint16_t flags = handler->GetCallConvention();
    IScriptingEvent* script = handler->GetScriptingEvent();

    handler->Signal(event);

    if (form == DispatchForm::ScriptOnly)
        return (flags & (TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE | TorvaneApi::EHCC_CALL_SCRIPT_EVENT))
                   ? RunHandlerScript(object, script)
                   : 0;

    if (flags & TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE)
    {
        PassToParent(object, event);
        return 0;
    }

    if (form == DispatchForm::Actor && (flags & TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN_EXCLUSIVE))
    {
        PassToChildren(object, event);
        return 0;
    }

    if (form == DispatchForm::Behavior)
    {
        // A behavior's parent call is not cut off by "script exclusive".
        if (flags & TorvaneApi::EHCC_CALL_PARENT_EVENT)
            PassToParent(object, event);
        if (!(flags & (TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE | TorvaneApi::EHCC_CALL_SCRIPT_EVENT)))
            return 0;
    }
    else if (!(flags & TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE))
    {
        if (flags & TorvaneApi::EHCC_CALL_PARENT_EVENT)
            PassToParent(object, event);
        if (form == DispatchForm::Actor && (flags & TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN))
            PassToChildren(object, event);
        if (!(flags & TorvaneApi::EHCC_CALL_SCRIPT_EVENT))
            return 0;
    }

    return RunHandlerScript(object, script);
}

}
