#ifndef TORVANEAPI_PHYSICSCONTACT_H
#define TORVANEAPI_PHYSICSCONTACT_H

// One contact between two shapes, and the listeners of collisions.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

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
