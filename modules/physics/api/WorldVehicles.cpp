// The world's vehicles: not built yet, refused with code 4.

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

IVehicle* CWorld::VehicleAdd(const std::string&, IDynamicShape*, int) { Unsupported("VehicleAdd"); }

IVehicle* CWorld::VehicleAdd(const std::string&, const std::string&, float, const TorvaneMath::CVector3&,
                             IStaticShape*)
{
    Unsupported("VehicleAdd");
}

IVehicle* CWorld::VehicleAdd(const std::string&, const std::string&) { Unsupported("VehicleAdd"); }

void CWorld::VehicleRemove(const std::string&) { Unsupported("VehicleRemove"); }

IVehicle* CWorld::VehicleGet(const std::string&) { Unsupported("VehicleGet"); }

bool CWorld::HasVehicle(const std::string&) { Unsupported("HasVehicle"); }

std::vector<IVehicle*> CWorld::VehicleGetAll() { Unsupported("VehicleGetAll"); }

}
