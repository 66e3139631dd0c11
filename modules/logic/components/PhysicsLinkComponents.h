#ifndef AXILANE_PHYSICSLINKCOMPONENTS_H
#define AXILANE_PHYSICSLINKCOMPONENTS_H

// Components that carry a force, a joint, a ragdoll or a ray of a physics
// world. Each links its object by name in the world its "World" row names;
// linking takes the object's own world as the world link, except for the
// force's "Object" row, which keeps the world "World" named. The component
// owns neither the object nor the world.
//
// The ray kind is its ray's event receiver, so hits reach its handlers. A
// ray linked earlier goes on reporting into the component (scenes aim
// several rays at one receiver that way); the component remembers each ray
// it was given to and takes itself back from all of them when it goes.

#include "logic/components/PhysicsComponent.h"
#include "logic/components/SceneComponentKinds.h"

#include <TorvaneApi/ComponentsPhysics.h>

#include <vector>

namespace Axilane
{

/// A force, found by name in the linked world.
class CComponentForce : public CPhysicsComponent<CComponentForce, TorvaneApi::IComponentForce>
{
public:
    using CPhysicsComponent::CPhysicsComponent;

    /// The common rows with "Placeable", then "World" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links `force` (null: none) and takes its world.
    void SetComponentObject(TorvaneApi::IForce* force) override;
    /// The force's origin, kept in the cache.
    TorvaneMath::CVector3& GetPosition() override;
    /// Moves the force's origin.
    void SetPosition(const TorvaneMath::CVector3& position) override;
};

/// A joint, found by name in the linked world.
class CComponentJoint : public CPhysicsComponent<CComponentJoint, TorvaneApi::IComponentJoint>
{
public:
    using CPhysicsComponent::CPhysicsComponent;

    /// The common rows with "Placeable", then "World" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links `joint` (null: none) and takes its world.
    void SetComponentObject(TorvaneApi::IJoint* joint) override;
    /// The joint's anchor, kept in the cached position.
    TorvaneMath::CVector3& GetPosition() override;
    /// Moves the joint's anchor.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// The joint's (first) axis, kept in the cached direction.
    TorvaneMath::CVector3& GetDirection() override;
    /// Turns the joint's (first) axis.
    void SetDirection(const TorvaneMath::CVector3& direction) override;
};

/// A ragdoll, found by name in the linked world; the transform stays in the component.
class CComponentRagdoll : public CPhysicsComponent<CComponentRagdoll, TorvaneApi::IComponentRagdoll>
{
public:
    using CPhysicsComponent::CPhysicsComponent;

    /// The common rows with "Placeable", then "World" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links `ragdoll` (null: none) and takes its world.
    void SetComponentObject(TorvaneApi::IRagdoll* ragdoll) override;
};

/// A ray, found by name in the linked world, whose hits raise "OnObjectHit" (34).
class CComponentRay : public CPhysicsComponent<CComponentRay, TorvaneApi::IComponentRay>
{
public:
    using CPhysicsComponent::CPhysicsComponent;
    /// Takes the component back from every ray that still reports into it.
    ~CComponentRay() override;

    /// The common rows with "Placeable", then "World" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links `ray` (null: none), makes the component its receiver of id 34
    /// (none while it refuses ray events) and takes its world.
    void SetComponentObject(TorvaneApi::IRay* ray) override;
    /// The ray's start, kept in the cache.
    TorvaneMath::CVector3& GetPosition() override;
    /// The cached scale with the ray's length as x.
    TorvaneMath::CVector3& GetScale() override;
    /// The ray's direction, kept in the cache.
    TorvaneMath::CVector3& GetDirection() override;
    /// Moves the ray's start.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Gives the ray x as its length; y and z are ignored.
    void SetScale(const TorvaneMath::CVector3& scale) override;
    /// Turns the ray.
    void SetDirection(const TorvaneMath::CVector3& direction) override;

private:
    /// The component as the receiver the rays raise into.
    Core::IEventable& Receiver() { return static_cast<Core::CEventable&>(*this); }

    /// Every ray given the component as receiver; a removed ray reads null.
    std::vector<Core::CWatchedPointer<TorvaneApi::IRay>> reportingRays;
};

}

#endif
