#ifndef TORVANEAPI_PHYSICSTRIGGER_H
#define TORVANEAPI_PHYSICSTRIGGER_H

// A trigger volume of a physics world.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A trigger volume (object type 43).
class ITrigger : public Core::CBase
{
public:
    virtual IWorld* GetWorld() = 0;
};

}

#endif
