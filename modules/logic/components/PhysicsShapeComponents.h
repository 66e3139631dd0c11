#ifndef AXILANE_PHYSICSSHAPECOMPONENTS_H
#define AXILANE_PHYSICSSHAPECOMPONENTS_H

// Components that stand for a physics world, a stock physics material, a
// body, a geometry and a collision group. The body, geometry and group are
// found in the world the component links first ("World", then "Object");
// binding one makes its own world the world link.
//
// The body and geometry components are placeable: their position and
// orientation are the physics object's, so an actor that moves them moves
// the object. A geometry component also answers the general collider: a
// contact whose first geometry is its own reaches its parent actor.

#include "logic/components/PhysicsComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A physics world, found by name.
class CComponentWorld : public CPhysicsComponent<CComponentWorld, TorvaneApi::IComponentWorld>
{
public:
    using CPhysicsComponent::CPhysicsComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A physics material of the stock, found by name.
class CComponentPhysicsMaterial
    : public CPhysicsComponent<CComponentPhysicsMaterial, TorvaneApi::IComponentPhysicsMaterial>
{
public:
    using CPhysicsComponent::CPhysicsComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A body, found by name in the linked world.
class CComponentBody : public CPhysicsComponent<CComponentBody, TorvaneApi::IComponentDynamicShape>
{
public:
    using CPhysicsComponent::CPhysicsComponent;

    /// The common rows ("Automatic_update" writable), then "World" and "Object".
    static const Core::CPropertyTable& ClassProperties();
    /// Links the body and its world; null unlinks both.
    void SetComponentObject(TorvaneApi::IDynamicShape* body) override { LinkWithWorld(body); }
    /// The body's position, kept as the component's.
    TorvaneMath::CVector3& GetPosition() override;
    /// The body's orientation, kept as the component's.
    TorvaneMath::CQuaternion& GetOrientation() override;
    /// Always (1, 1, 1): a body has no scale.
    TorvaneMath::CVector3& GetScale() override;
    /// Moves the body.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Turns the body.
    void SetOrientation(const TorvaneMath::CQuaternion& value) override;
    /// Nothing: a body has no scale.
    void SetScale(const TorvaneMath::CVector3&) override {}
    /// Nothing: only geometry components take part in the general collider.
    void GeneralColliderCallback(TorvaneApi::IContact*, TorvaneApi::IComponentStaticShape*) override {}
};

/// A geometry, found by name in the linked world.
class CComponentGeometry : public CPhysicsComponent<CComponentGeometry, TorvaneApi::IComponentStaticShape>
{
public:
    using CPhysicsComponent::CPhysicsComponent;
    /// Leaves the general collider's list: a contact must not find it after it went.
    ~CComponentGeometry() override;

    /// The common rows, then "Accept_general_collider_callback", "World" and "Object".
    static const Core::CPropertyTable& ClassProperties();
    /// Links the geometry and its world; null unlinks both.
    void SetComponentObject(TorvaneApi::IStaticShape* geometry) override { LinkWithWorld(geometry); }
    /// The geometry's position, kept as the component's.
    TorvaneMath::CVector3& GetPosition() override;
    /// The geometry's orientation, kept as the component's.
    TorvaneMath::CQuaternion& GetOrientation() override;
    /// The geometry's dimensions by its type (box size; sphere radius;
    /// capsule or cylinder length and radius), written into the kept scale.
    TorvaneMath::CVector3& GetScale() override;
    /// Moves the geometry.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Turns the geometry.
    void SetOrientation(const TorvaneMath::CQuaternion& value) override;
    /// Gives the geometry the dimensions `value` stands for by its type.
    void SetScale(const TorvaneMath::CVector3& value) override;
    /// Hands the contact to the parent actor as (contact, this, other); nothing without one.
    void GeneralColliderCallback(TorvaneApi::IContact* contact, TorvaneApi::IComponentStaticShape* other) override;
};

/// A collision group, found by name in the linked world.
class CComponentSpace : public CPhysicsComponent<CComponentSpace, TorvaneApi::IComponentCollisionGroup>
{
public:
    using CPhysicsComponent::CPhysicsComponent;

    /// The common rows, then "World" and "Object".
    static const Core::CPropertyTable& ClassProperties();
    /// Links the group and its world; null unlinks both.
    void SetComponentObject(TorvaneApi::ICollisionGroup* group) override { LinkWithWorld(group); }
};

}

#endif
