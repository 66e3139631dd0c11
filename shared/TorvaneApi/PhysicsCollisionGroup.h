#ifndef TORVANEAPI_PHYSICSCOLLISIONGROUP_H
#define TORVANEAPI_PHYSICSCOLLISIONGROUP_H

// A collision group (space) of a physics world.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A collision group: a space of a world holding static shapes and groups.
class ICollisionGroup : public Core::CBase
{
public:
};

}

#endif
