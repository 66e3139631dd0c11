// The world's vehicles: made, found and listed through the world's vehicles
// manager, each handed out as its one API object.

#include "physics/api/World.h"

#include "physics/api/ApiLookups.h"
#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Body.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/Vehicle.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/VehiclesManager.h"

#include "physics/ode/Geometry.h"

#include <Core/ApiError.h>
#include <Core/os/CriticalSection.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace TorvaneApi
{

namespace
{

// Vehicles are added from a dynamic shape's body or from a mesh with a static shape's geometry.
// Both ways check the shape first, then convert it, take the world lock, let the manager create
// the record and wrap that record in its API object. Work that touches the scene enters the
// graphics section before the world lock, and that order must stay the same throughout. Lookups
// and listing hold the world lock as well.
void RequireShape(const void* shape, const char* function)
{
    if (shape == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid shape", function, kApiSourceFile, __LINE__);
}

/// The manager answers no vehicle for a taken name.
Kinetar::Ode::CVehicle* Made(Kinetar::Ode::CVehicle* vehicle)
{
    // Throwing here keeps a null record from reaching the API object table; the exception passes
    // to the Translated call around the caller.
    if (vehicle == nullptr)
        throw std::invalid_argument("vehicle name already used");
    return vehicle;
}

}

// The unnamed int is ignored.
IVehicle* CWorld::VehicleAdd(const std::string& vehicleName, IDynamicShape* shape, int)
{
    const char* function = "TorvaneApi::CWorld::VehicleAdd";
    // Checked outside the translated block, so a null shape is reported with its own invalid
    // pointer code rather than as a failed add.
    RequireShape(shape, function);
    return Kinetar::Api::Translated(Core::E_INVALID_OPERATION, "Unable to add vehicle", function, __LINE__, [&] {
        // A cast to a reference throws std::bad_cast for a shape of another class, so it stays
        // inside the block, where Translated can handle it.
        Kinetar::Ode::CBody& body = *dynamic_cast<CBody&>(*shape).GetBody();
        Core::Os::CScopedLock guard(world->GetLock());
        Kinetar::Ode::CVehicle* vehicle = Made(world->GetVehiclesManager().AddVehicleFromBody(vehicleName, body));
        return static_cast<IVehicle*>(Kinetar::Api::FindOrMake<CVehicle>(vehicle, this));
    });
}

IVehicle* CWorld::VehicleAdd(const std::string& vehicleName, const std::string& meshName, float mass,
                             const TorvaneMath::CVector3& offset, IStaticShape* shape)
{
    const char* function = "TorvaneApi::CWorld::VehicleAdd";
    RequireShape(shape, function);
    return Kinetar::Api::Translated(Core::E_INVALID_OPERATION, "Unable to add vehicle", function, __LINE__, [&] {
        // The shape must be a CGeometry; any other class throws std::bad_cast before a lock is
        // taken.
        Kinetar::Ode::CGeometry* geometry = dynamic_cast<CGeometry&>(*shape).GetGeometry();
        // The chassis mesh is read and shown in the scene: the render section comes first.
        Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
        Core::Os::CScopedLock guard(world->GetLock());
        // The vehicle is given the space that the shape's geometry is already in, not one chosen
        // by the caller.
        Kinetar::Ode::CVehicle* vehicle = Made(world->GetVehiclesManager().AddVehicle(
            *world->GetWorld(), geometry->GetSpace(), vehicleName, meshName, mass, Kinetar::Api::ToOgre(offset),
            geometry));
        return static_cast<IVehicle*>(Kinetar::Api::FindOrMake<CVehicle>(vehicle, this));
    });
}

// This two-string form ignores both names and creates nothing: every call ends in the API error.
IVehicle* CWorld::VehicleAdd(const std::string&, const std::string&)
{
    Core::ThrowApiError(Core::E_INVALID_OPERATION, "Unable to add vehicle", "TorvaneApi::CWorld::VehicleAdd",
                        kApiSourceFile, __LINE__);
}

void CWorld::VehicleRemove(const std::string& vehicleName)
{
    Kinetar::Api::Translated(Core::E_INVALID_OPERATION, "Unable to remove vehicle", "TorvaneApi::CWorld::VehicleRemove",
                             __LINE__, [&] {
                                 // A vehicle made from a mesh takes its entity out of the scene.
                                 Kinetar::Api::CGraphicsSection section(GraphicsOf(this));
                                 Core::Os::CScopedLock guard(world->GetLock());
                                 world->GetVehiclesManager().RemoveVehicle(vehicleName);
                             });
}

// The world's own failure text for a missing vehicle names ragdolls; callers
// match on it, so it stays.
IVehicle* CWorld::VehicleGet(const std::string& vehicleName)
{
    // Held across both the lookup and the wrapping, so VehicleRemove, which takes the same lock,
    // cannot take the record away in between.
    Core::Os::CScopedLock guard(world->GetLock());
    return Kinetar::Api::FoundApiObject<IVehicle, CVehicle>(Core::E_INVALID_OPERATION,
                                                            world->GetVehiclesManager().GetVehicle(vehicleName),
                                                            "Unable to add ragdoll", "TorvaneApi::CWorld::VehicleGet",
                                                            __LINE__, this);
}

bool CWorld::HasVehicle(const std::string& vehicleName)
{
    Core::Os::CScopedLock guard(world->GetLock());
    // True only for the moment of the call: the lock is released on return, so another thread may
    // add or remove the vehicle before the caller acts.
    return world->GetVehiclesManager().GetVehicle(vehicleName) != nullptr;
}

std::vector<IVehicle*> CWorld::VehicleGetAll()
{
    Core::Os::CScopedLock guard(world->GetLock());
    std::vector<IVehicle*> vehicles;
    for (const auto& entry : world->GetVehiclesManager().GetVehicles())
        vehicles.push_back(Kinetar::Api::FindOrMake<CVehicle>(entry.second.get(), this));
    // With no vehicles the list is empty, not an error. It is a copy, so later adds and removals
    // do not change it.
    return vehicles;
}

}
