// The world's forces: not built yet, refused with code 4.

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

IForce* CWorld::AddForce(const std::string&, int, int, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&,
                         const TorvaneMath::CVector3&, float)
{
    Unsupported("AddForce");
}

IForce* CWorld::GetForce(const std::string&) { Unsupported("GetForce"); }

std::vector<IForce*> CWorld::ForceGetAll() { Unsupported("ForceGetAll"); }

}
