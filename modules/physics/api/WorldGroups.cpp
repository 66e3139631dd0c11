// The world's collision groups: not built yet, refused with code 4.

#include "World.h"

#include "PhysicsApiCommon.h"

#include <string>
#include <vector>

namespace TorvaneApi
{
namespace
{
[[noreturn]] void Unsupported(const char* operation)
{
    Kinetar::Api::ThrowApiError(4, std::string(operation) + " is not supported by this version of the physics module",
                                std::string("TorvaneApi::CWorld::") + operation, __LINE__);
}
}

ICollisionGroup* CWorld::AddCollisionGroup(const std::string&, int, int, float, float, float, float, float, float,
                                           int)
{
    Unsupported("AddCollisionGroup");
}

ICollisionGroup* CWorld::GetCollisionGroup(const std::string&) { Unsupported("GetCollisionGroup"); }

std::vector<ICollisionGroup*> CWorld::CollisionGroupGetAll() { Unsupported("CollisionGroupGetAll"); }

}
