#ifndef TORVANEAPI_COMPONENTSPHYSICS_H
#define TORVANEAPI_COMPONENTSPHYSICS_H

// The typed interfaces of the components that stand for objects of the
// physics module, and for the graphics module's triggered areas, which report
// to their component the way physics triggers do.

#include <TorvaneApi/ComponentLinks.h>

namespace TorvaneApi
{
class ICollisionGroup;
class IComponentStaticShape;
class IContact;
class IDynamicShape;
class IForce;
class IJoint;
class IPhysicsMaterial;
class IRagdoll;
class IRay;
class IStaticShape;
class ITrigger;
class ITriggeredArea;
class IVehicle;
class IVehicleEngine;
class IVehicleWheel;
class IWorld;

/// A component whose object lives in a physics world, whose world it takes
/// as its world link when linked.
template <class Object>
class TORVANE_COMPONENT_API IComponentWorldLink : public IComponentLink<Object>
{
public:
    using IComponentLink<Object>::IComponentLink;

    /// Links the object and takes its world as the world link.
    void SetComponentObject(Object* object) override = 0;

protected:
    /// The linked object's world; watched, so a removed world unlinks.
    Core::CWatchedPointer<IWorld> world;
};

/// A collision group.
class TORVANE_COMPONENT_API IComponentCollisionGroup : public IComponentWorldLink<ICollisionGroup>
{
public:
    using IComponentWorldLink::IComponentWorldLink;
};

/// A dynamic shape (a body).
class TORVANE_COMPONENT_API IComponentDynamicShape : public IComponentWorldLink<IDynamicShape>
{
public:
    using IComponentWorldLink::IComponentWorldLink;

    /// A general-collider contact handed to the body's component (`other`:
    /// the other side's static-shape component, or null).
    virtual void GeneralColliderCallback(IContact* contact, IComponentStaticShape* other) = 0;
};

/// A force.
class TORVANE_COMPONENT_API IComponentForce : public IComponentWorldLink<IForce>
{
public:
    using IComponentWorldLink::IComponentWorldLink;
};

/// A joint.
class TORVANE_COMPONENT_API IComponentJoint : public IComponentWorldLink<IJoint>
{
public:
    using IComponentWorldLink::IComponentWorldLink;
};

/// A physics material.
class TORVANE_COMPONENT_API IComponentPhysicsMaterial : public IComponentLink<IPhysicsMaterial>
{
public:
    using IComponentLink::IComponentLink;
};

/// A ragdoll.
class TORVANE_COMPONENT_API IComponentRagdoll : public IComponentWorldLink<IRagdoll>
{
public:
    using IComponentWorldLink::IComponentWorldLink;
};

/// A ray, whose hits reach the component as events.
class TORVANE_COMPONENT_API IComponentRay : public IComponentWorldLink<IRay>
{
public:
    using IComponentWorldLink::IComponentWorldLink;

    /// Links the ray, takes its world and makes the component the ray's listener when it accepts ray events.
    void SetComponentObject(IRay* object) override = 0;

protected:
    bool acceptRayEvents = true; ///< whether the linked ray reports to the component
};

/// A static shape (a geometry), the one component kind of the logic
/// module's general collider. Registered through the logic interface, the
/// component's place in the collider's list becomes its geometry's id, by
/// which a contact finds the component back.
class TORVANE_COMPONENT_API IComponentStaticShape : public IComponentWorldLink<IStaticShape>
{
public:
    using IComponentWorldLink::IComponentWorldLink;

    /// The component's geometry is the first side of a general-collider
    /// contact (`other`: the second side's registered component, or null).
    virtual void GeneralColliderCallback(IContact* contact, IComponentStaticShape* other) = 0;

    /// Whether the component is listed with the general collider (the logic
    /// interface sets it when it registers or unregisters the component).
    bool GetAcceptGeneralColliderCallback() const { return acceptGeneralColliderCallback; }
    /// Sets the flag only: registering is the logic interface's.
    void SetAcceptGeneralColliderCallback(bool accept) { acceptGeneralColliderCallback = accept; }

protected:
    bool acceptGeneralColliderCallback = false; ///< listed with the general collider
};

/// A trigger, whose enter, leave and inside reports reach the component as events.
class TORVANE_COMPONENT_API IComponentTrigger : public IComponentWorldLink<ITrigger>
{
public:
    using IComponentWorldLink::IComponentWorldLink;

    /// Links the trigger, takes its world and makes the component its listener (ending the previous trigger's link).
    void SetComponentObject(ITrigger* object) override = 0;
    /// Stores whether trigger reports reach the component and tells a linked trigger.
    virtual void SetAcceptTriggerEvents(bool accept) = 0;
    /// Whether trigger reports reach the component.
    bool GetAcceptTriggerEvents() const { return acceptTriggerEvents; }

protected:
    bool acceptTriggerEvents = true; ///< whether the linked trigger reports to the component
};

/// A triggered area, whose enter, leave and inside reports reach the component as events.
class TORVANE_COMPONENT_API IComponentTriggeredArea : public IComponentLink<ITriggeredArea>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the area and makes the component its listener (ending the previous area's link).
    void SetComponentObject(ITriggeredArea* object) override = 0;
    /// Stores whether area reports reach the component and tells a linked area.
    virtual void SetAcceptTriggerEvents(bool accept) = 0;
    /// Whether area reports reach the component.
    bool GetAcceptTriggerEvents() const { return acceptAreaEvents; }

protected:
    bool acceptAreaEvents = true; ///< whether the linked area reports to the component
};

/// A vehicle.
class TORVANE_COMPONENT_API IComponentVehicle : public IComponentWorldLink<IVehicle>
{
public:
    using IComponentWorldLink::IComponentWorldLink;
};

/// The engine of a vehicle.
class TORVANE_COMPONENT_API IComponentVehicleEngine : public IComponentLink<IVehicleEngine>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the engine and takes its vehicle and that vehicle's world as links.
    void SetComponentObject(IVehicleEngine* object) override = 0;

protected:
    Core::CWatchedPointer<IVehicle> vehicle; ///< the vehicle the engine drives; watched, as the world
    Core::CWatchedPointer<IWorld> world;      ///< the linked object's world; watched, so a removed world unlinks
};

/// One wheel of a vehicle.
class TORVANE_COMPONENT_API IComponentVehicleWheel : public IComponentLink<IVehicleWheel>
{
public:
    using IComponentLink::IComponentLink;

    /// Links the wheel and takes its vehicle and that vehicle's world as links.
    void SetComponentObject(IVehicleWheel* object) override = 0;

protected:
    Core::CWatchedPointer<IVehicle> vehicle; ///< the vehicle the wheel belongs to; watched, as the world
    Core::CWatchedPointer<IWorld> world;      ///< the linked object's world; watched, so a removed world unlinks
};

/// A physics world.
class TORVANE_COMPONENT_API IComponentWorld : public IComponentLink<IWorld>
{
public:
    using IComponentLink::IComponentLink;
};

}

#endif
