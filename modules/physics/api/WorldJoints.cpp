// The world's joints: not built yet, refused with code 4.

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

IJoint* CWorld::AddJoint(const std::string&, int, IDynamicShape*, IDynamicShape*, int)
{
    Unsupported("AddJoint");
}

IJoint* CWorld::GetJoint(const std::string&, bool) { Unsupported("GetJoint"); }

std::vector<IJoint*> CWorld::JointGetAll() { Unsupported("JointGetAll"); }

}
