#ifndef TORVANEAPI_PHYSICSFORCE_H
#define TORVANEAPI_PHYSICSFORCE_H

// A force acting on the bodies of a physics world.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A force (object type 44).
class IForce : public Core::CBase
{
public:
    virtual IWorld* GetWorld() = 0;
};

}

#endif
