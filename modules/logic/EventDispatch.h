#ifndef AXILANE_EVENTDISPATCH_H
#define AXILANE_EVENTDISPATCH_H

// How an event that reaches a logic object is handled: the object's handler
// for the event's ID is signalled, and its call flags decide whether the
// event also goes to the parent actor, to an actor's components and to the
// handler's scripting event. Components, behaviors and actors share the
// steps; they differ only in the parent and children rules, hence the form.

#include <vector>

namespace Core
{
class IEvent;
}

namespace TorvaneApi
{
class IComponent;
}

namespace Axilane
{

/// Which family's rules the dispatch follows.
enum class DispatchForm
{
    Component,   ///< also every component kind that keeps the generic RaiseEvent
    Behavior,    ///< a parent call survives "script exclusive"
    Actor,       ///< may pass the event on to the actor's components
    ScriptOnly   ///< never passes the event on: the parent and children flags are not read
};

/// A snapshot of an actor's components in name order.
///
/// Propagation to children can nest (a component's handler passes the event
/// to its parent, whose handler passes it to the children again), so it must
/// not walk the actor's shared GetFirstComponent / GetNextComponent cursor:
/// the inner walk would move the outer one. Actor classes implement this to
/// hand out an independent list instead.
class IComponentWalk
{
public:
    virtual ~IComponentWalk() {}

    /// The actor's components, ordered as its name-ordered walk would visit them.
    virtual std::vector<TorvaneApi::IComponent*> ComponentsInNameOrder() = 0;
};

/// Dispatches `event` to `object` (what RaiseEvent of a component, a behavior
/// or an actor does). The caller keeps the event. Always 0.
///
/// For the actor form the object's components come from IComponentWalk when
/// the object implements it; an actor that does not is walked through a
/// name-sorted copy of ComponentGetAll, never through its cursor.
int DispatchEvent(TorvaneApi::IComponent& object, Core::IEvent* event, DispatchForm form);

}

#endif
