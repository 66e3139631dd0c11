#ifndef TORVANEAPI_PHYSICSOBJECTS_H
#define TORVANEAPI_PHYSICSOBJECTS_H

// The other objects of a physics world: joints, rays, triggers, forces,
// contacts and the listeners of collisions.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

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

}

#endif
