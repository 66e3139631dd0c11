#ifndef TORVANEAPI_PHYSICSVEHICLE_H
#define TORVANEAPI_PHYSICSVEHICLE_H

// A wheeled vehicle of a physics world, its wheels and its engine.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A wheeled vehicle of a world.
class IVehicle : public Core::CBase
{
public:
};

}

#endif
