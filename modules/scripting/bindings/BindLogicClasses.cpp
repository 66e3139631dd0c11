// The logic module's classes: its API object, event handlers and their
// blueprints, components, behaviors, actors and graphs. Lua classes are not
// related to each other, so the actor and behavior classes list the
// component entries again, and pointer casts let an actor or a behavior go
// wherever a component or a core object is taken. A script's value for an
// object removed since matches no entry (LuaConverters.h).

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/ScriptContext.h"

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/DirectLookups.h"
#include "scripting/bindings/BindingSupport.h"

#include <Core/Event.h>
#include <Core/Notifiable.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Graph.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>


#include <list>
#include <string>


namespace Quillex
{

/// The API object as a script's unpaired LeaveContext error names it.
constexpr char kLogicApiName[] = "ILogicInterface";

namespace
{

using Core::CPropertiesCollection;
using luabind::class_;
using namespace TorvaneApi;


// ---- classes ---------------------------------------------------------------------

class_<ILogicInterface> LogicInterfaceClass()
{
    // The remove functions are overloaded, and the bare address of an overloaded member has no
    // single type for def to deduce. Casting to one of these pointer types picks the overload; the
    // const-ness and parameters must match the declaration exactly or the cast fails to compile.
    typedef void (ILogicInterface::*ActorRemoveByName)(const std::string&);
    typedef void (ILogicInterface::*ActorRemoveByObject)(IActor*);
    typedef void (ILogicInterface::*BehaviorRemoveByName)(const std::string&);
    typedef void (ILogicInterface::*BehaviorRemoveByObject)(IBehavior*);
    typedef void (ILogicInterface::*ComponentRemoveByName)(const std::string&);
    typedef void (ILogicInterface::*ComponentRemoveByObject)(IComponent*);
    typedef void (ILogicInterface::*GraphRemoveByObject)(IGraph*);
    typedef void (ILogicInterface::*GraphRemoveByName)(const std::string&);
    typedef void (ILogicInterface::*NodeRemoveByObject)(IGraphNode*);
    typedef void (ILogicInterface::*NodeRemoveByName)(const std::string&);

    class_<ILogicInterface> bound("ILogicInterface");
    // Entering and leaving a context go through CScriptContext rather than straight to the
    // interface, so that a LeaveContext without its EnterContext becomes a script error. The name
    // is passed as a template argument, which has to be a named array with static storage; a
    // string literal is not allowed there. Further down, two defs under one name form an overload
    // set: luabind picks by the argument, so ActorRemove with a string removes by name and
    // ActorRemove with an actor removes that object.
    bound.def("EnterContext", &CScriptContext<ILogicInterface, kLogicApiName>::Enter)
        .def("LeaveContext", &CScriptContext<ILogicInterface, kLogicApiName>::Leave)
        .def("Log", &ILogicInterface::Log)
        .def("ActorAdd", &ILogicInterface::ActorAdd)
        .def("ActorCreate", &ILogicInterface::ActorCreate)
        .def("ActorGet", &ILogicInterface::ActorGet)
        .def("ActorRemove", static_cast<ActorRemoveByName>(&ILogicInterface::ActorRemove))
        .def("ActorRemove", static_cast<ActorRemoveByObject>(&ILogicInterface::ActorRemove))
        .def("ActorRemoveAll", &ILogicInterface::ActorRemoveAll)
        .def("ActorGetAll", &ILogicInterface::ActorGetAll)
        .def("BehaviorAdd", &ILogicInterface::BehaviorAdd)
        .def("BehaviorGet", &ILogicInterface::BehaviorGet)
        .def("BehaviorRemove", static_cast<BehaviorRemoveByName>(&ILogicInterface::BehaviorRemove))
        .def("BehaviorRemove", static_cast<BehaviorRemoveByObject>(&ILogicInterface::BehaviorRemove))
        .def("BehaviorRemoveAll", &ILogicInterface::BehaviorRemoveAll)
        .def("BehaviorGetAll", &ILogicInterface::BehaviorGetAll)
        .def("ComponentAdd", &ILogicInterface::ComponentAdd)
        .def("ComponentGet", &ILogicInterface::ComponentGet)
        .def("ComponentRemove", static_cast<ComponentRemoveByName>(&ILogicInterface::ComponentRemove))
        .def("ComponentRemove", static_cast<ComponentRemoveByObject>(&ILogicInterface::ComponentRemove))
        .def("ComponentRemoveAll", &ILogicInterface::ComponentRemoveAll)
        .def("ComponentGetAll", &ILogicInterface::ComponentGetAll)
        .def("GraphAdd", &ILogicInterface::GraphAdd)
        .def("GraphGet", &ILogicInterface::GraphGet)
        .def("GraphRemove", static_cast<GraphRemoveByObject>(&ILogicInterface::GraphRemove))
        .def("GraphRemove", static_cast<GraphRemoveByName>(&ILogicInterface::GraphRemove))
        .def("GraphRemoveAll", &ILogicInterface::GraphRemoveAll)
        .def("GraphGetAll", &ILogicInterface::GraphGetAll)
        .def("GraphNodeAdd", &ILogicInterface::GraphNodeAdd)
        .def("GraphNodeGet", &ILogicInterface::GraphNodeGet)
        .def("GraphNodeRemove", static_cast<NodeRemoveByObject>(&ILogicInterface::GraphNodeRemove))
        .def("GraphNodeRemove", static_cast<NodeRemoveByName>(&ILogicInterface::GraphNodeRemove))
        .def("GraphNodeRemoveAll", &ILogicInterface::GraphNodeRemoveAll)
        .def("GraphNodeGetAll", &ILogicInterface::GraphNodeGetAll)
        .def("ComponentGetRegisteredTypes", &ILogicInterface::ComponentGetRegisteredTypes)
        .def("BehaviorGetRegisteredTypes", &ILogicInterface::BehaviorGetRegisteredTypes)
        .def("ActorGetRegisteredTypes", &ILogicInterface::ActorGetRegisteredTypes)
        .def("GraphGetRegisteredTypes", &ILogicInterface::GraphGetRegisteredTypes)
        .def("ComponentRegisterForKeyboardInput", &ILogicInterface::ComponentRegisterForKeyboardInput)
        .def("ComponentRegisterForMouseInput", &ILogicInterface::ComponentRegisterForMouseInput)
        .def("ComponentRegisterForJoystickInput", &ILogicInterface::ComponentRegisterForJoystickInput)
        .def("ComponentUnregisterForKeyboardInput", &ILogicInterface::ComponentUnregisterForKeyboardInput)
        .def("ComponentUnregisterForMouseInput", &ILogicInterface::ComponentUnregisterForMouseInput)
        .def("ComponentUnregisterForJoystickInput", &ILogicInterface::ComponentUnregisterForJoystickInput)
        .def("GeometryComponentRegisterForGeneralCollider", &ILogicInterface::GeometryComponentRegisterForGeneralCollider)
        .def("GeometryComponentUnregisterFromGeneralCollider",
             &ILogicInterface::GeometryComponentUnregisterFromGeneralCollider)
        .def("ActorRegisterForGeneralCollider", &ILogicInterface::ActorRegisterForGeneralCollider)
        .def("ActorUnregisterFromGeneralCollider", &ILogicInterface::ActorUnregisterFromGeneralCollider);
    // Properties come from the shared helper, after the interface's own entries, so a change to it
    // reaches the handler, blueprint, component and graph classes of this unit as well.
    DefPropertyValueEntries(bound);
    // CBase is the only cast given to the API object; the wider set in AddComponentCasts is for
    // components, behaviors and actors.
    AddPointerCasts<ILogicInterface, Core::CBase>(bound);
    return bound;
}

/// Takes the whole 32-bit mask: a bit above the flags' 16 is never set.
bool HasCallConvention(const IEventHandler& handler, unsigned int bits)
{
    // The range test has to come before the cast, which keeps only the low 16 bits. For 0x10001
    // the cast alone would yield 0x0001 and the handler would answer for bit 0; here 0x10001 is
    // above 0xFFFF, so the answer is false and the handler is not asked. 0xFFFF itself still
    // passes, and so does 0, for which the handler's own answer is returned.
    return bits <= 0xFFFFu && handler.HasCallConvention(static_cast<uint16_t>(bits));
}

// Binds the handler's members directly, except HasCallConvention, which is the free function
// above: luabind passes the object a script calls on as the first parameter, so both kinds look
// the same from Lua.
class_<IEventHandler> EventHandlerClass()
{
    class_<IEventHandler> bound("IEventHandler");
    bound.def("SetScriptingEvent", &IEventHandler::SetScriptingEvent)
        .def("GetScriptingEvent", &IEventHandler::GetScriptingEvent)
        .def("SetHandlerID", &IEventHandler::SetHandlerID)
        .def("GetHandlerID", &IEventHandler::GetHandlerID)
        .def("SetCallConvention", &IEventHandler::SetCallConvention)
        .def("GetCallConvention", &IEventHandler::GetCallConvention)
        .def("AddCallConvention", &IEventHandler::AddCallConvention)
        .def("RemoveCallConvention", &IEventHandler::RemoveCallConvention)
        .def("HasCallConvention", &HasCallConvention);
    DefPropertyValueEntries(bound);
    return bound;
}

class_<IEventHandlerBlueprint> BlueprintClass()
{
    // Only this five-parameter form is offered to scripts. A member pointer carries no default
    // arguments, so a script has to pass all five values.
    typedef IEventHandler* (IEventHandlerBlueprint::*AddFull)(const std::string&, uint16_t, IScriptingEvent*, int16_t,
                                                              bool);
    typedef void (IEventHandlerBlueprint::*RemoveByName)(const std::string&);
    typedef void (IEventHandlerBlueprint::*RemoveByIndex)(int16_t);
    // Both getters are const members, and const is part of a member pointer's type: without it
    // here the casts below would not match.
    typedef IEventHandler* (IEventHandlerBlueprint::*GetByIndex)(int16_t) const;
    typedef IEventHandler* (IEventHandlerBlueprint::*GetByName)(const std::string&) const;

    class_<IEventHandlerBlueprint> bound("IEventHandlerBlueprint");
    // Handlers are removed and fetched by name or by index under one Lua name each. The indexes
    // are 16-bit signed, the type the blueprint itself uses, so positions run to 32767 at most.
    bound.def("AddEventHandler", static_cast<AddFull>(&IEventHandlerBlueprint::AddEventHandler))
        .def("RemoveEventHandler", static_cast<RemoveByName>(&IEventHandlerBlueprint::RemoveEventHandler))
        .def("RemoveEventHandler", static_cast<RemoveByIndex>(&IEventHandlerBlueprint::RemoveEventHandler))
        .def("RemoveAllEventHandlers", &IEventHandlerBlueprint::RemoveAllEventHandlers)
        .def("GetEventHandler", static_cast<GetByIndex>(&IEventHandlerBlueprint::GetEventHandler))
        .def("GetEventHandler", static_cast<GetByName>(&IEventHandlerBlueprint::GetEventHandler))
        .def("GetHandlers", &IEventHandlerBlueprint::GetHandlers)
        .def("SetFirstCustomHandlerIndex", &IEventHandlerBlueprint::SetFirstCustomHandlerIndex)
        .def("GetFirstCustomHandlerIndex", &IEventHandlerBlueprint::GetFirstCustomHandlerIndex)
        .def("GetMaxHandlersNumber", &IEventHandlerBlueprint::GetMaxHandlersNumber)
        .def("SetMaxHandlersNumber", &IEventHandlerBlueprint::SetMaxHandlersNumber);
    DefPropertyValueEntries(bound);
    return bound;
}

/// A vector or quaternion of the object as a read-only view: scripts change
/// it through the matching setter, which the object may act on.
template <class Value, Value& (IComponent::*Get)()>
const Value& ReadOnly(IComponent& component)
{
    // The const in the return type is what closes the value to scripts, as the getter itself
    // answers a reference that could be written through. The getter is a template argument, so
    // every use becomes a plain function that def can take; the parameter's type also selects the
    // non-const form should a getter have both.
    return (component.*Get)();
}

/// The attached behaviors, by pointer like the engine's own list.
std::list<IBehavior*>* AttachedBehaviors(IComponent& component) { return &component.GetAttachedBehaviors(); }

/// The input or output slots: opaque to scripts, one light userdata each.
template <std::list<void*>& (IComponent::*Get)()>
luabind::object Slots(IComponent& component, lua_State* state)
{
    // Held by reference, so the list itself is not copied; the table built from it is a snapshot.
    // Slots added later do not show up in it, and a script that changes the table does not change
    // the component.
    const std::list<void*>& slots = (component.*Get)();
    // The size only reserves room in the array part, and no hash part is asked for. An empty list
    // still gives a table, with no elements, so scripts can loop over the result without testing
    // for nil.
    lua_createtable(state, static_cast<int>(slots.size()), 0);
    // Lua arrays start at 1: two slots end up at indexes 1 and 2, and the length operator answers
    // 2.
    int position = 1;
    for (void* slot : slots)
    {
        // A null slot becomes a light userdata holding a null pointer, which is not nil, so it
        // leaves no hole in the array.
        lua_pushlightuserdata(state, slot);
        // With the slot just pushed at -1, the table is at -2. The call pops the slot, so the
        // table is back on top for the next round and the stack does not grow with the list.
        lua_rawseti(state, -2, position++);
    }
    // The object takes a reference of its own to the table. It must be made before the pop below:
    // afterwards -1 would name some other value and nothing would keep the table alive.
    luabind::object array(luabind::from_stack(state, -1));
    // Takes the table off again so the function leaves the stack as it found it; luabind pushes
    // the returned object itself.
    lua_pop(state, 1);
    return array;
}

/// The component block every logic object's class lists.
template <class Class>
void DefComponentEntries(class_<Class>& bound)
{
    using TorvaneMath::CQuaternion;
    using TorvaneMath::CVector3;
    // An entry added here appears on the component, behavior and actor classes at once. The
    // vectors and the orientation go through ReadOnly and have setters beside them, so a change
    // always passes through the component. The slot getters need no argument from the script:
    // luabind fills in a lua_State parameter itself, so the call is component:GetInputSlots().
    bound.def("SetScriptingObject", &IComponent::SetScriptingObject)
        .def("GetScriptingObject", &IComponent::GetScriptingObject)
        .def("SetTypeID", &IComponent::SetTypeID)
        .def("GetTypeID", &IComponent::GetTypeID)
        .def("SetPersistent", &Core::IPersistent::SetPersistent)
        .def("GetPersistent", &Core::IPersistent::GetPersistent)
        .def("GetAutomaticUpdate", &IComponent::GetAutomaticUpdate)
        .def("SetAutomaticUpdate", &IComponent::SetAutomaticUpdate)
        .def("GetBlueprint", &IComponent::GetBlueprint)
        .def("RaiseEvent", &Core::IEventable::RaiseEvent)
        .def("SetVisible", &IComponent::SetVisible)
        .def("GetVisible", &IComponent::GetVisible)
        .def("Update", &IComponent::Update)
        .def("Disable", &IComponent::Disable)
        .def("Enable", &IComponent::Enable)
        .def("IsEnabled", &IComponent::IsEnabled)
        .def("SetUpdateTimeout", &IComponent::SetUpdateTimeout)
        .def("GetUpdateTimeout", &IComponent::GetUpdateTimeout)
        .def("SetTimeEllapsedSinceLastUpdate", &IComponent::SetTimeEllapsedSinceLastUpdate)
        .def("GetTimeEllapsedSinceLastUpdate", &IComponent::GetTimeEllapsedSinceLastUpdate)
        .def("SetFixedExecutionTimeout", &IComponent::SetFixedExecutionTimeout)
        .def("GetFixedExecutionTimeout", &IComponent::GetFixedExecutionTimeout)
        .def("SetParentActor", &IComponent::SetParentActor)
        .def("GetTypeName", &IComponent::GetTypeName)
        .def("GetParentActor", &IComponent::GetParentActor)
        .def("GetAttachedBehaviors", &AttachedBehaviors)
        .def("GetInputSlots", &Slots<&IComponent::GetInputSlots>)
        .def("GetOutputSlots", &Slots<&IComponent::GetOutputSlots>)
        .def("GetNotifiable", &IComponent::GetNotifiable)
        .def("GetIEventableName", &Core::IEventable::GetIEventableName)
        .def("GetIEventableID", &Core::IEventable::GetIEventableID)
        .def("SetIEventableID", &Core::IEventable::SetIEventableID)
        .def("SetAcceptKeyboardInput", &IComponent::SetAcceptKeyboardInput)
        .def("GetAcceptKeyboardInput", &IComponent::GetAcceptKeyboardInput)
        .def("SetAcceptMouseInput", &IComponent::SetAcceptMouseInput)
        .def("GetAcceptMouseInput", &IComponent::GetAcceptMouseInput)
        .def("SetAcceptJoystickInput", &IComponent::SetAcceptJoystickInput)
        .def("GetAcceptJoystickInput", &IComponent::GetAcceptJoystickInput)
        .def("GetPosition", &ReadOnly<CVector3, &IComponent::GetPosition>)
        .def("GetOrientation", &ReadOnly<CQuaternion, &IComponent::GetOrientation>)
        .def("GetScale", &ReadOnly<CVector3, &IComponent::GetScale>)
        .def("SetPosition", &IComponent::SetPosition)
        .def("SetOrientation", &IComponent::SetOrientation)
        .def("SetScale", &IComponent::SetScale)
        .def("GetDirection", &ReadOnly<CVector3, &IComponent::GetDirection>)
        .def("SetDirection", &IComponent::SetDirection);
    DefPropertyValueEntries(bound);
}

/// The casts every logic object's class needs to pass where a component, a
/// core object or an eventable is taken.
template <class Class>
void AddComponentCasts(class_<Class>& bound)
{
    // The cast to IComponent is not among these because IComponent's own class uses this helper
    // too; the behavior and actor classes add it themselves.
    AddPointerCasts<Class, Core::CBase>(bound);
    AddPointerCasts<Class, Core::CPropertiesCollection>(bound);
    // Components answer IEventable's entries already, but an entry that takes an IEventable
    // pointer would refuse them without this cast.
    AddPointerCasts<Class, Core::IEventable>(bound);
}

// The component class is the shared block and the shared casts, nothing more. Anything added here
// directly would be missing from behaviors and actors, as their classes do not build on this one.
class_<IComponent> ComponentClass()
{
    class_<IComponent> bound("IComponent");
    DefComponentEntries(bound);
    AddComponentCasts(bound);
    return bound;
}

class_<IBehavior> BehaviorClass()
{
    class_<IBehavior> bound("IBehavior");
    DefComponentEntries(bound);
    // These entries exist on IBehavior only, so a script that holds a behavior as a plain
    // component has to use Torvane's ToBehavior first.
    bound.def("RegisterComponent", &IBehavior::RegisterComponent)
        .def("UnregisterComponent", &IBehavior::UnregisterComponent)
        .def("UnregisterAllComponents", &IBehavior::UnregisterAllComponents)
        .def("Initialize", &IBehavior::Initialize)
        .def("Uninitialize", &IBehavior::Uninitialize)
        .def("PostEvent", &IBehavior::PostEvent)
        .def("SendEvent", &IBehavior::SendEvent)
        .def("IsInitialized", &IBehavior::IsInitialized)
        .def("IsAcceptingMultipleComponents", &IBehavior::IsAcceptingMultipleComponents)
        .def("Reset", &IBehavior::Reset)
        .def("Start", &IBehavior::Start)
        .def("Stop", &IBehavior::Stop)
        .def("Pause", &IBehavior::Pause);
    // Lets a behavior be given to entries that take an IComponent pointer, such as the object form
    // of ILogicInterface's ComponentRemove.
    AddPointerCasts<IBehavior, IComponent>(bound);
    AddComponentCasts(bound);
    return bound;
}

class_<IActor> ActorClass()
{
    // ComponentRemove comes in two forms here as well, by name and by object. The object form
    // takes an IComponent, and the typed component classes can be passed to it through their own
    // pointer casts.
    typedef void (IActor::*RemoveByName)(const std::string&);
    typedef void (IActor::*RemoveObject)(IComponent*);

    class_<IActor> bound("IActor");
    DefComponentEntries(bound);
    // The component functions here act on this actor, whereas those of the same name on
    // ILogicInterface are called on the API object. Scripts see the same words on both, so the
    // object before the colon decides which is meant.
    bound.def("ComponentAdd", &IActor::ComponentAdd)
        .def("ComponentGet", &IActor::ComponentGet)
        .def("ComponentRemove", static_cast<RemoveByName>(&IActor::ComponentRemove))
        .def("ComponentRemove", static_cast<RemoveObject>(&IActor::ComponentRemove))
        .def("ComponentRemoveAll", &IActor::ComponentRemoveAll)
        .def("ComponentGetAll", &IActor::ComponentGetAll)
        .def("GetArchetypeParent", &IActor::GetArchetypeParent)
        .def("SetArchetypeParent", &IActor::SetArchetypeParent)
        .def("SetArchetype", &IActor::SetArchetype)
        .def("IsArchetype", &IActor::IsArchetype)
        .def("GetFirstComponent", &IActor::GetFirstComponent)
        .def("GetNextComponent", &IActor::GetNextComponent)
        .def("SetAcceptGeneralColliderCallback", &IActor::SetAcceptGeneralColliderCallback)
        .def("GetAcceptGeneralColliderCallback", &IActor::GetAcceptGeneralColliderCallback)
        .def("SetPlaceable", &IActor::SetPlaceable)
        .def("GetPlaceable", &IActor::GetPlaceable)
        .def("AddPlaceableComponent", &IActor::AddPlaceableComponent)
        .def("RemovePlaceableComponent", &IActor::RemovePlaceableComponent);
    // An actor is a component too, and this cast is what makes it acceptable where one is taken,
    // for example by another actor's ComponentRemove.
    AddPointerCasts<IActor, IComponent>(bound);
    AddComponentCasts(bound);
    return bound;
}

class_<IGraphNode> GraphNodeClass()
{
    class_<IGraphNode> bound("IGraphNode");
    // Position is bound to the node's own getter and setter, not through ReadOnly, whose template
    // takes only members of IComponent.
    bound.def("SetPosition", &IGraphNode::SetPosition)
        .def("GetPosition", &IGraphNode::GetPosition)
        .def("SetActive", &IGraphNode::SetActive)
        .def("GetActive", &IGraphNode::GetActive)
        .def("IsLinkedWithNode", &IGraphNode::IsLinkedWithNode)
        .def("GetFirstLinkedNode", &IGraphNode::GetFirstLinkedNode)
        .def("GetNextLinkedNode", &IGraphNode::GetNextLinkedNode);
    DefPropertyValueEntries(bound);
    return bound;
}

/// Build for scripts: a string reference parameter cannot be written
/// through from Lua, so the result code alone comes back.
int Build(IGraph& graph)
{
    // The engine's Build needs a string to refer to. This one lives for the duration of the call
    // and its text is dropped on return, so a script learns no more than the number.
    std::string message;
    return graph.Build(message);
}

class_<IGraph> GraphClass()
{
    // RemoveCycle is the only graph function with two forms here; the other entries of the class
    // take the member's address as it is.
    typedef void (IGraph::*RemoveCycleByName)(const std::string&);
    typedef void (IGraph::*RemoveCycleObject)(IGraphCycle*);

    class_<IGraph> bound("IGraph");
    // Build is the free function above and not IGraph::Build, so from Lua it takes no argument:
    // graph:Build() answers the result code.
    bound.def("SetNotifiable", &IGraph::SetNotifiable)
        .def("GetNotifiable", &IGraph::GetNotifiable)
        .def("GetTypeName", &IGraph::GetTypeName)
        .def("GetBlueprint", &IGraph::GetBlueprint)
        .def("SetScriptingObject", &IGraph::SetScriptingObject)
        .def("GetScriptingObject", &IGraph::GetScriptingObject)
        .def("AddNode", &IGraph::AddNode)
        .def("RemoveNode", &IGraph::RemoveNode)
        .def("LinkNodes", &IGraph::LinkNodes)
        .def("UnlinkNodes", &IGraph::UnlinkNodes)
        .def("GetSegment", &IGraph::GetSegment)
        .def("DestroySegment", &IGraph::DestroySegment)
        .def("ClearSegments", &IGraph::ClearSegments)
        .def("GenerateSegments", &IGraph::GenerateSegments)
        .def("Build", &Build)
        .def("RemoveNodes", &IGraph::RemoveNodes)
        .def("GetNodes", &IGraph::GetNodes)
        .def("GetSegments", &IGraph::GetSegments)
        .def("AddCycle", &IGraph::AddCycle)
        .def("GetCycle", &IGraph::GetCycle)
        .def("RemoveCycle", static_cast<RemoveCycleByName>(&IGraph::RemoveCycle))
        .def("RemoveCycle", static_cast<RemoveCycleObject>(&IGraph::RemoveCycle))
        .def("RemoveAllCycles", &IGraph::RemoveAllCycles);
    DefPropertyValueEntries(bound);
    return bound;
}

// Lists the segment's own entries and the property entries. Like the graph, node and cycle classes
// it adds no pointer casts of its own.
class_<IGraphSegment> GraphSegmentClass()
{
    class_<IGraphSegment> bound("IGraphSegment");
    bound.def("GetParent", &IGraphSegment::GetParent)
        .def("GetStartNode", &IGraphSegment::GetStartNode)
        .def("GetEndNode", &IGraphSegment::GetEndNode)
        .def("GetWeight", &IGraphSegment::GetWeight)
        .def("SetWeight", &IGraphSegment::SetWeight)
        .def("SetDirection", &IGraphSegment::SetDirection)
        .def("GetActive", &IGraphSegment::GetActive)
        .def("SetActive", &IGraphSegment::SetActive);
    DefPropertyValueEntries(bound);
    return bound;
}

class_<IGraphCycle> GraphCycleClass()
{
    class_<IGraphCycle> bound("IGraphCycle");
    // Moving through a cycle is left to the cycle object; the graph's class only adds, fetches and
    // removes cycles.
    bound.def("GetNextTargetNode", &IGraphCycle::GetNextTargetNode)
        .def("GetPreviousTargetNode", &IGraphCycle::GetPreviousTargetNode)
        .def("Invalidate", &IGraphCycle::Invalidate)
        .def("ManualSetTargetNode", &IGraphCycle::ManualSetTargetNode);
    DefPropertyValueEntries(bound);
    return bound;
}

}

// Registers the logic classes in one state, each in its own statement.
void BindLogicClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    // Can come first although its entries take actors, behaviors and graphs registered further
    // down: luabind looks up the classes of a signature when a script makes the call, not when the
    // entry is defined. All of them must be in place before a script runs.
    luabind::module(state)[LogicInterfaceClass()];
    luabind::module(state)[EventHandlerClass()];
    luabind::module(state)[BlueprintClass()];
    luabind::module(state)[ComponentClass()];
    luabind::module(state)[BehaviorClass()];
    // Has to stay ahead of the call that follows, which names this class by the string "IActor".
    // That string must match the one given to class_ in ActorClass; renaming one means renaming
    // the other.
    luabind::module(state)[ActorClass()];
    // Scripts read and write actors' properties every frame (HasDirectLookups lists the class).
    EnableDirectLookups(state, "IActor");
    // The four graph classes get no direct lookups here; only the actor class does.
    luabind::module(state)[GraphNodeClass()];
    luabind::module(state)[GraphClass()];
    luabind::module(state)[GraphSegmentClass()];
    luabind::module(state)[GraphCycleClass()];
}

}
