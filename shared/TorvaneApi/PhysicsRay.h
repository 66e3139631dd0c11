#ifndef TORVANEAPI_PHYSICSRAY_H
#define TORVANEAPI_PHYSICSRAY_H

// A ray cast through a physics world.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A ray (object type 42).
class IRay : public Core::CBase
{
public:
    virtual IWorld* GetWorld() = 0;
};

}

#endif
