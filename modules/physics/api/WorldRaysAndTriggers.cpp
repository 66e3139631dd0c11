// The world's rays and triggers: not built yet, refused with code 4.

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

ITrigger* CWorld::AddTrigger(const std::string&, IStaticShape*) { Unsupported("AddTrigger"); }

ITrigger* CWorld::GetTrigger(const std::string&) { Unsupported("GetTrigger"); }

std::vector<ITrigger*> CWorld::TriggerGetAll() { Unsupported("TriggerGetAll"); }

IRay* CWorld::AddRay(const std::string&, int, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, float, int)
{
    Unsupported("AddRay");
}

IRay* CWorld::GetRay(const std::string&) { Unsupported("GetRay"); }

std::vector<IRay*> CWorld::RayGetAll() { Unsupported("RayGetAll"); }

}
