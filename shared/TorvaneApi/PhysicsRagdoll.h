#ifndef TORVANEAPI_PHYSICSRAGDOLL_H
#define TORVANEAPI_PHYSICSRAGDOLL_H

// A ragdoll: a skinned mesh whose bones follow bodies of a physics world.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A ragdoll of a world.
class IRagdoll : public Core::CBase
{
public:
};

}

#endif
