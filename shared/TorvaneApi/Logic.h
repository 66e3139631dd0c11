#ifndef TORVANEAPI_LOGIC_H
#define TORVANEAPI_LOGIC_H

// The logic module's API object: what other modules, the game and scripts
// (the global "lapi") call to reach the logic manager. It is published under
// the module name "Axilane", version 1.0, and found through the interface
// registry; cast the registry's Core::IInterface to ILogicInterface.

#include <Core/Base.h>
#include <Core/Interface.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graph.h>

#include <list>
#include <string>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{
class IComponentStaticShape;
class IContact;
class IControlExecutionInfo;
class IScriptingObject;

/// The logic module's API. Forwarded operations pass the manager's
/// exceptions (Core::CCoreException) through unchanged.
class ILogicInterface : public Core::CBase
{
public:
    ~ILogicInterface() override {}

    // --- locking ---------------------------------------------------------------
    // The logic manager's critical section (re-entrant). Lock order: logic
    // first, graphics second; a holder of the graphics section must not
    // enter this one.

    virtual void EnterContext() = 0;
    virtual void LeaveContext() = 0;
    virtual Core::Os::CCriticalSection* GetContext() = 0;
    /// Does nothing.
    virtual void Log(const std::string& text) = 0;

    // --- graphs and graph nodes ---------------------------------------------------

    virtual IGraph* GraphAdd(const std::string& name, const std::string& typeName, IScriptingObject* scriptingObject) = 0;
    virtual IGraph* GraphGet(const std::string& name) = 0;
    virtual void GraphRemove(const std::string& name) = 0;
    virtual void GraphRemove(IGraph* graph) = 0;
    virtual void GraphRemoveAll() = 0;
    virtual std::list<IGraph*> GraphGetAll() = 0;
    virtual IGraphNode* GraphNodeAdd(const std::string& name) = 0;
    virtual IGraphNode* GraphNodeGet(const std::string& name) = 0;
    virtual void GraphNodeRemove(IGraphNode* node) = 0;
    virtual void GraphNodeRemove(const std::string& name) = 0;
    virtual void GraphNodeRemoveAll() = 0;
    virtual std::list<IGraphNode*> GraphNodeGetAll() = 0;

    // --- actors -----------------------------------------------------------------

    virtual IActor* ActorAdd(const std::string& name, const std::string& typeName, IScriptingObject* scriptingObject) = 0;
    virtual IActor* ActorCreate(const std::string& name, const std::string& typeName,
                                IScriptingObject* scriptingObject) = 0;
    virtual IActor* ActorGet(const std::string& name) = 0;
    virtual void ActorRemove(const std::string& name) = 0;
    virtual void ActorRemove(IActor* actor) = 0;
    virtual void ActorRemoveAll() = 0;
    virtual std::list<IActor*> ActorGetAll() = 0;
    /// The actor that owns a scene or physics object (through one of its
    /// components' wrapped objects), first in name order; null when none
    /// does or the object is not instanced. Never throws.
    virtual IActor* PickActor(Core::CBase* object) = 0;

    // --- behaviors ----------------------------------------------------------------

    virtual IBehavior* BehaviorAdd(const std::string& name, const std::string& typeName,
                                   IScriptingObject* scriptingObject) = 0;
    virtual IBehavior* BehaviorCreate(const std::string& name, const std::string& typeName,
                                      IScriptingObject* scriptingObject) = 0;
    virtual IBehavior* BehaviorGet(const std::string& name) = 0;
    virtual void BehaviorRemove(const std::string& name) = 0;
    virtual void BehaviorRemove(IBehavior* behavior) = 0;
    virtual void BehaviorRemoveAll() = 0;
    virtual std::list<IBehavior*> BehaviorGetAll() = 0;

    // --- components -------------------------------------------------------------

    virtual IComponent* ComponentAdd(const std::string& name, const std::string& typeName,
                                     IScriptingObject* scriptingObject) = 0;
    virtual IComponent* ComponentCreate(const std::string& name, const std::string& typeName,
                                        IScriptingObject* scriptingObject) = 0;
    virtual IComponent* ComponentGet(const std::string& name) = 0;
    virtual void ComponentRemove(const std::string& name) = 0;
    virtual void ComponentRemove(IComponent* component) = 0;
    virtual void ComponentRemoveAll() = 0;
    virtual std::list<IComponent*> ComponentGetAll() = 0;

    // --- factories ----------------------------------------------------------------
    // Registering a taken type throws E_ALREADY_EXISTS; unregistering hands the factory
    // back to its owner; the remove-all operations delete the factories.

    virtual void ActorFactoryRegister(IActorFactory* factory) = 0;
    virtual void BehaviorFactoryRegister(IBehaviorFactory* factory) = 0;
    virtual void ComponentFactoryRegister(IComponentFactory* factory) = 0;
    virtual void GraphFactoryRegister(IGraphFactory* factory) = 0;
    virtual void ActorFactoryUnregister(const std::string& typeName) = 0;
    virtual void BehaviorFactoryUnregister(const std::string& typeName) = 0;
    virtual void ComponentFactoryUnregister(const std::string& typeName) = 0;
    virtual void GraphFactoryUnregister(const std::string& typeName) = 0;
    virtual IComponentFactory* ComponentFactoryGet(const std::string& typeName) = 0;
    virtual IBehaviorFactory* BehaviorFactoryGet(const std::string& typeName) = 0;
    virtual IActorFactory* ActorFactoryGet(const std::string& typeName) = 0;
    virtual IGraphFactory* GraphFactoryGet(const std::string& typeName) = 0;
    virtual void ActorFactoryRemoveAll() = 0;
    virtual void BehaviorFactoryRemoveAll() = 0;
    virtual void ComponentFactoryRemoveAll() = 0;
    virtual void GraphFactoryRemoveAll() = 0;
    virtual std::list<IActorFactory*> ActorFactoryGetAll() = 0;
    virtual std::list<IBehaviorFactory*> BehaviorFactoryGetAll() = 0;
    virtual std::list<IComponentFactory*> ComponentFactoryGetAll() = 0;
    virtual std::list<IGraphFactory*> GraphFactoryGetAll() = 0;
    /// The registered type names of each family, in name order.
    virtual std::list<std::string> ComponentGetRegisteredTypes() = 0;
    virtual std::list<std::string> BehaviorGetRegisteredTypes() = 0;
    virtual std::list<std::string> ActorGetRegisteredTypes() = 0;
    virtual std::list<std::string> GraphGetRegisteredTypes() = 0;

    // --- input and collision dispatch ---------------------------------------------
    // Each dispatch walks its list in registration order and reaches only
    // enabled objects: an object with a handler for the system event
    // (OnKeyboardInput 10, OnMouseInput 11, OnJoystickInput 12,
    // OnGeneralPhysicsCollision 15) gets the event raised on it, one without
    // gets the input through its own native operation. A throw ends the
    // dispatch. No lock is taken: callers on other threads bracket with
    // EnterContext/LeaveContext.

    virtual void DispatchKeyboardInput(IControlExecutionInfo* state) = 0;
    virtual void DispatchMouseInput(IControlExecutionInfo* state) = 0;
    virtual void DispatchJoystickInput(IControlExecutionInfo* state) = 0;
    /// Appends the component (twice registered, twice called) and sets its accept flag.
    virtual void ComponentRegisterForKeyboardInput(IComponent* component) = 0;
    virtual void ComponentRegisterForMouseInput(IComponent* component) = 0;
    virtual void ComponentRegisterForJoystickInput(IComponent* component) = 0;
    /// Removes the first occurrence and clears the flag; nothing when not listed.
    virtual void ComponentUnregisterForKeyboardInput(IComponent* component) = 0;
    virtual void ComponentUnregisterForMouseInput(IComponent* component) = 0;
    virtual void ComponentUnregisterForJoystickInput(IComponent* component) = 0;
    /// Hands a collision of two geometries to the first one's component and
    /// to every registered actor.
    virtual void DispatchGeneralCollision(IContact* contact) = 0;
    /// Appends the component and sets its flag; its geometry's id becomes its position.
    virtual void GeometryComponentRegisterForGeneralCollider(IComponentStaticShape* component) = 0;
    /// Removes the first occurrence, clears its flag and renumbers the ids
    /// after it; answers the new length of the list.
    virtual int GeometryComponentUnregisterFromGeneralCollider(IComponentStaticShape* component) = 0;
    virtual void ActorRegisterForGeneralCollider(IActor* actor) = 0;
    virtual void ActorUnregisterFromGeneralCollider(IActor* actor) = 0;

    // --- update flags and free names ------------------------------------------------

    virtual void ActorSetAutomaticUpdate(IActor* actor, bool automatic) = 0;
    virtual void BehaviorSetAutomaticUpdate(IBehavior* behavior, bool automatic) = 0;
    /// The given name when no actor, behavior or component bears it (the
    /// three share one set of names), else the first free name counting up
    /// its trailing number (Crate, Crate1, Crate2 ...; Crate9 gives Crate10,
    /// Crate007 gives Crate8). Never throws.
    virtual std::string ActorGetUniqueName(const std::string& name) = 0;
    virtual std::string BehaviorGetUniqueName(const std::string& name) = 0;
    virtual std::string ComponentGetUniqueName(const std::string& name) = 0;
};

}

#endif
