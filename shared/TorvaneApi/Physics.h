#ifndef TORVANEAPI_PHYSICS_H
#define TORVANEAPI_PHYSICS_H

// The physics module's API object and physics objects, as far as the logic
// and graphics modules call them. The physics module implements these.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{
class IDynamicShape;
class IStaticShape;

/// The movable type of the physics module's bodies in the scene: how the
/// graphics module, which never links the physics module, recognises them
/// among a node's attached objects.
constexpr const char* kDynamicShapeMovableType = "TorvaneDynamicShape";

/// A physics world: holds bodies, geometries, joints, rays, triggers and forces.
class IWorld : public Core::CBase
{
public:
    // Remove and destroy the world's object of that name.
    virtual void RemoveDynamicShape(const std::string& name) = 0;
    virtual void RemoveStaticShape(const std::string& name) = 0;
    virtual void RemoveRay(const std::string& name) = 0;
    /// Removes the joint of that name; the logic module passes false as flag.
    virtual void RemoveJoint(const std::string& name, bool flag) = 0;
    virtual void RemoveTrigger(const std::string& name) = 0;
    virtual void RemoveForce(const std::string& name) = 0;
};

/// A joint between two bodies (object type 41).
class IJoint : public Core::CBase
{
public:
    /// The world that holds the joint, or null.
    virtual IWorld* GetWorld() = 0;
    /// The first joined body, or null.
    virtual IDynamicShape* GetFirstBody() = 0;
    /// The second joined body, or null.
    virtual IDynamicShape* GetSecondBody() = 0;
};

/// A geometry (object type 37); may carry the text property "Node_link".
class IStaticShape : public Core::CBase
{
public:
    /// The world that holds the geometry, or null.
    virtual IWorld* GetWorld() = 0;
    /// Keeps a number with the geometry (the logic module's collider position).
    virtual void SetId(float id) = 0;
    /// The number last given to SetId.
    virtual float GetId() = 0;
};

/// A body (object type 36); carries the text property "Node".
class IDynamicShape : public Core::CBase
{
public:
    /// The world that holds the body, or null.
    virtual IWorld* GetWorld() = 0;
    virtual unsigned int GetStaticShapeCount() = 0;
    virtual IStaticShape* GetStaticShape(unsigned int index) = 0;
    virtual unsigned int GetJointCount() = 0;
    /// The joint at index, possibly null.
    virtual IJoint* GetJoint(unsigned int index) = 0;
};

/// A ray (object type 42).
class IRay : public Core::CBase
{
public:
    virtual IWorld* GetWorld() = 0;
};

/// A trigger volume (object type 43).
class ITrigger : public Core::CBase
{
public:
    virtual IWorld* GetWorld() = 0;
};

/// A force (object type 44).
class IForce : public Core::CBase
{
public:
    virtual IWorld* GetWorld() = 0;
};

/// One collision between two geometries.
class IContact
{
public:
    virtual ~IContact() {}
    virtual IStaticShape* GetFirstGeometry() = 0;
    virtual IStaticShape* GetSecondGeometry() = 0;
};

/// A listener for general collisions that a world reports.
class IPhysicsCallback
{
public:
    virtual ~IPhysicsCallback() {}
    /// A collision of first and second; the answer says whether they collide.
    virtual bool OnGeneralCollision(Core::CBase* first, Core::CBase* second, IContact* contact) = 0;
};

/// The physics module's API object ("PhysicModule", version 1.0).
class IPhysicsInterface : public Core::CBase
{
public:
    /// Copies every world's body poses to their scene nodes; the graphics
    /// thread calls it after each frame that rendered.
    virtual void SynchroniseWorlds() = 0;
};

}

#endif
