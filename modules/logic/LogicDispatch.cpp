// The logic API's input and collision dispatch and its registrations. The
// five lists live in the logic manager; the API adds what only it knows:
// the geometry ids that a collision finds its components back by, and the
// walk that hands input to each listed object.

#include "logic/LogicAPIInterface.h"

#include "logic/LogicManager.h"

#include <Core/Event.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Scripting.h>

#include <algorithm>
#include <vector>

using Axilane::CLogicManager;
using Axilane::TheLogicManager;

namespace TorvaneApi
{

namespace
{

// The system events the dispatch raises.
const int kOnKeyboardInput = 10;
const int kOnMouseInput = 11;
const int kOnJoystickInput = 12;
const int kOnGeneralPhysicsCollision = 15;

/// One reusable event per kind of dispatch, made on first use.
Core::CEvent& DispatchEventOf(int id)
{
    static Core::CEvent keyboard;
    static Core::CEvent mouse;
    static Core::CEvent joystick;
    static Core::CEvent collision;
    Core::CEvent& event = id == kOnKeyboardInput   ? keyboard
                          : id == kOnMouseInput    ? mouse
                          : id == kOnJoystickInput ? joystick
                                                   : collision;
    event.SetID(id);
    return event;
}

bool Listed(const std::vector<IComponent*>& list, const IComponent* object)
{
    return object != nullptr && std::find(list.begin(), list.end(), object) != list.end();
}

/// A walk over one of the manager's lists that survives what the objects
/// do when they are reached: it goes through a copy taken at the start and
/// skips every object that has left the list meanwhile (an object removed
/// from the manager leaves its lists before it is destroyed), so a removed
/// object is never touched. Objects registered during the walk wait for
/// the next dispatch.
template <class T>
class CListWalk
{
public:
    explicit CListWalk(const std::vector<T*>& theLive) : live(theLive), snapshot(theLive) {}

    T* Next()
    {
        while (position < snapshot.size())
        {
            T* object = snapshot[position];
            size_t at = position++;
            // Mostly the list is as it was: the same object at the same place.
            if (at < live.size() && live[at] == object)
                return object;
            if (std::find(live.begin(), live.end(), object) != live.end())
                return object;
        }
        return nullptr;
    }

private:
    const std::vector<T*>& live;
    std::vector<T*> snapshot;
    size_t position = 0;
};

/// The object's handler for a system event, or null.
IEventHandler* HandlerOf(IComponent& object, int id)
{
    IEventHandlerBlueprint* blueprint = object.GetBlueprint();
    return blueprint != nullptr ? blueprint->GetEventHandler(static_cast<int16_t>(id)) : nullptr;
}

/// The interpretor of the handler's scripting event, or null when the
/// handler runs no script.
IScriptingInterpretor* ScriptInterpretorOf(IEventHandler& handler)
{
    IScriptingEvent* script = handler.GetScriptingEvent();
    return script != nullptr ? script->GetParentInterpretor() : nullptr;
}

/// Publishes a collision side: the component, or false when there is none
/// (a script tests it as it would nil, and never sees the component of an
/// earlier collision).
void SetComponentGlobal(IScriptingInterpretor& interpretor, const char* name, IComponent* component)
{
    if (component != nullptr)
        interpretor.SetGlobal(name, *component);
    else
        interpretor.SetGlobal(name, false);
}

/// The listed component of a colliding geometry, or null.
///
/// The id is the component's position. A geometry that left the list keeps
/// its last id, and a listed component may link another geometry after it
/// registered: so the entry found must stand for this geometry. When it
/// stands for another, the list is searched and renumbered.
IComponent* ComponentOfGeometry(IStaticShape* geometry)
{
    if (geometry == nullptr)
        return nullptr;
    const std::vector<IComponent*>& list = TheLogicManager().GetGeneralColliderComponents();
    float id = geometry->GetId();
    if (id > -1.0f && id < static_cast<float>(list.size()))
    {
        IComponent* component = list[static_cast<size_t>(static_cast<int>(id))];
        IStaticShape* listed = CLogicManager::GeneralColliderGeometryOf(component);
        if (listed == nullptr || listed == geometry)
            return component;
    }
    for (IComponent* component : list)
    {
        if (CLogicManager::GeneralColliderGeometryOf(component) == geometry)
        {
            TheLogicManager().NumberGeneralColliderGeometries(0);
            return component;
        }
    }
    return nullptr;
}

/// The shared step of the three input dispatches: raise the event on an
/// object that handles it (after `publish` has set its script's globals),
/// else hand the input to the object's own operation.
template <class Publish, class Handle>
void DispatchInput(const std::vector<IComponent*>& list, int id, Publish publish, Handle handle)
{
    CListWalk<IComponent> walk(list);
    while (IComponent* component = walk.Next())
    {
        if (!component->IsEnabled())
            continue;
        IEventHandler* handler = HandlerOf(*component, id);
        if (handler == nullptr)
        {
            handle(*component);
            continue;
        }
        if (IScriptingInterpretor* interpretor = ScriptInterpretorOf(*handler))
            publish(*interpretor);
        component->RaiseEvent(&DispatchEventOf(id));
    }
}

}

// --- input -----------------------------------------------------------------------------

void CLogicAPIInterface::DispatchKeyboardInput(IControlExecutionInfo* state)
{
    if (state == nullptr)
        return;
    DispatchInput(
        TheLogicManager().GetKeyboardInputComponents(), kOnKeyboardInput,
        [state](IScriptingInterpretor& interpretor) {
            const unsigned char* key = static_cast<const unsigned char*>(state->GetData());
            interpretor.SetGlobal("_keyboardState", state->GetState());
            interpretor.SetGlobal("_keyboardModifiers", static_cast<int>(state->GetModifiers()));
            interpretor.SetGlobal("_key", key != nullptr ? static_cast<int>(*key) : 0);
        },
        [state](IComponent& component) { component.HandleKeyboardInput(state); });
}

void CLogicAPIInterface::DispatchMouseInput(IControlExecutionInfo* state)
{
    if (state == nullptr)
        return;
    DispatchInput(
        TheLogicManager().GetMouseInputComponents(), kOnMouseInput,
        [state](IScriptingInterpretor& interpretor) {
            IMouseControlStructure* mouse = static_cast<IMouseControlStructure*>(state->GetData());
            const float* values = mouse != nullptr ? mouse->GetValues() : nullptr;
            interpretor.SetGlobal("_keyboardState", state->GetState());
            interpretor.SetGlobal("_keyboardModifiers", static_cast<int>(state->GetModifiers()));
            interpretor.SetGlobal("_x", values != nullptr ? static_cast<double>(values[0]) : 0.0);
            interpretor.SetGlobal("_y", values != nullptr ? static_cast<double>(values[1]) : 0.0);
        },
        [state](IComponent& component) { component.HandleMouseInput(state); });
}

void CLogicAPIInterface::DispatchJoystickInput(IControlExecutionInfo* state)
{
    if (state == nullptr)
        return;
    DispatchInput(
        TheLogicManager().GetJoystickInputComponents(), kOnJoystickInput, [](IScriptingInterpretor&) {},
        [state](IComponent& component) { component.HandleJoystickInput(state); });
}

void CLogicAPIInterface::ComponentRegisterForKeyboardInput(IComponent* component)
{
    TheLogicManager().ComponentRegisterForKeyboardInput(component);
}

void CLogicAPIInterface::ComponentRegisterForMouseInput(IComponent* component)
{
    TheLogicManager().ComponentRegisterForMouseInput(component);
}

void CLogicAPIInterface::ComponentRegisterForJoystickInput(IComponent* component)
{
    TheLogicManager().ComponentRegisterForJoystickInput(component);
}

void CLogicAPIInterface::ComponentUnregisterForKeyboardInput(IComponent* component)
{
    TheLogicManager().ComponentUnregisterForKeyboardInput(component);
}

void CLogicAPIInterface::ComponentUnregisterForMouseInput(IComponent* component)
{
    TheLogicManager().ComponentUnregisterForMouseInput(component);
}

void CLogicAPIInterface::ComponentUnregisterForJoystickInput(IComponent* component)
{
    TheLogicManager().ComponentUnregisterForJoystickInput(component);
}

// --- general collisions ---------------------------------------------------------------------

void CLogicAPIInterface::GeometryComponentRegisterForGeneralCollider(IComponentStaticShape* component)
{
    if (component == nullptr)
        return;
    TheLogicManager().GeometryComponentRegisterForGeneralCollider(component);
    component->SetAcceptGeneralColliderCallback(true);
}

int CLogicAPIInterface::GeometryComponentUnregisterFromGeneralCollider(IComponentStaticShape* component)
{
    CLogicManager& manager = TheLogicManager();
    const std::vector<IComponent*>& list = manager.GetGeneralColliderComponents();
    if (component == nullptr || std::find(list.begin(), list.end(), static_cast<IComponent*>(component)) == list.end())
        return static_cast<int>(list.size());
    int remaining = manager.GeometryComponentUnregisterFromGeneralCollider(component);
    component->SetAcceptGeneralColliderCallback(false);
    return remaining;
}

void CLogicAPIInterface::ActorRegisterForGeneralCollider(IActor* actor)
{
    TheLogicManager().ActorRegisterForGeneralCollider(actor);
}

void CLogicAPIInterface::ActorUnregisterFromGeneralCollider(IActor* actor)
{
    TheLogicManager().ActorUnregisterFromGeneralCollider(actor);
}

void CLogicAPIInterface::DispatchGeneralCollision(IContact* contact)
{
    if (contact == nullptr)
        return;
    CLogicManager& manager = TheLogicManager();
    const std::vector<IComponent*>& components = manager.GetGeneralColliderComponents();
    const std::vector<IActor*>& actors = manager.GetGeneralColliderActors();
    if (components.empty() && actors.empty())
        return;

    IComponent* first = ComponentOfGeometry(contact->GetFirstGeometry());
    IComponent* second = ComponentOfGeometry(contact->GetSecondGeometry());

    if (first != nullptr && first->IsEnabled())
        if (IComponentStaticShape* shapeComponent = dynamic_cast<IComponentStaticShape*>(first))
            shapeComponent->GeneralColliderCallback(contact, dynamic_cast<IComponentStaticShape*>(second));

    CListWalk<IActor> walk(actors);
    while (IActor* actor = walk.Next())
    {
        // A component removed by an earlier receiver has left the list and
        // may be gone: the later receivers hear of it as absent.
        if (!Listed(components, first))
            first = nullptr;
        if (!Listed(components, second))
            second = nullptr;
        if (!actor->IsEnabled())
            continue;
        IEventHandler* handler = HandlerOf(*actor, kOnGeneralPhysicsCollision);
        if (handler == nullptr)
        {
            actor->ForwardToParents(contact, first, second);
            continue;
        }
        if (IScriptingInterpretor* interpretor = ScriptInterpretorOf(*handler))
        {
            SetComponentGlobal(*interpretor, "_hitComponent1", first);
            SetComponentGlobal(*interpretor, "_hitComponent2", second);
        }
        actor->RaiseEvent(&DispatchEventOf(kOnGeneralPhysicsCollision));
    }
}

}
