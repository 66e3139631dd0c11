/*
 * Owns a world's vehicles by name, made from a mesh or around an existing body, and drops those
 * whose parts are about to be destroyed. Update and HandleVehicleContact both walk them in name
 * order, one to advance each vehicle, the other to find whose wheel a contact touches.
 */
#include "physics/world/VehiclesManager.h"

#include "physics/world/NamedObjects.h"

#include <iterator>

namespace Kinetar
{

CVehiclesManager::CVehiclesManager() = default;

CVehiclesManager::~CVehiclesManager() { Release(); }

Ode::CVehicle* CVehiclesManager::AddVehicle(Ode::CWorld& world, dSpaceID space, const std::string& name,
                                            const std::string& meshName, float mass, const Ogre::Vector3& offset,
                                            Ode::CGeometry* geometry)
{
    // Tested before construction, so a taken name never builds a second vehicle in the world and
    // space.
    if (vehicles.count(name) != 0)
        return nullptr;
    auto vehicle = std::make_unique<Ode::CVehicle>(name, meshName, mass, world, space, offset, geometry);
    return vehicles.emplace(name, std::move(vehicle)).first->second.get();
}

Ode::CVehicle* CVehiclesManager::AddVehicleFromBody(const std::string& name, Ode::CBody& body)
{
    if (vehicles.count(name) != 0)
        return nullptr;
    return vehicles.emplace(name, std::make_unique<Ode::CVehicle>(name, body)).first->second.get();
}

void CVehiclesManager::RemoveVehicle(const std::string& name) { vehicles.erase(name); }

void CVehiclesManager::RemoveVehiclesUsing(const Ode::CBody* body, const Ode::CGeometry* geometry)
{
    // Without the null tests, a vehicle whose geometry is null would match a call that names only
    // a body.
    const auto uses = [body, geometry](const Ode::CBody* usedBody, const Ode::CGeometry* usedGeometry) {
        return (body != nullptr && usedBody == body) || (geometry != nullptr && usedGeometry == geometry);
    };
    for (auto it = vehicles.begin(); it != vehicles.end();)
    {
        const Ode::CVehicle& vehicle = *it->second;
        bool used = uses(vehicle.GetBody(), vehicle.GetGeometry());
        for (std::size_t i = 0; !used && i < vehicle.GetWheelCount(); ++i)
            used = uses(vehicle.GetWheel(i)->GetBody(), vehicle.GetWheel(i)->GetGeometry());
        // erase returns the entry after the removed one, so the walk never steps from a freed
        // node; the vehicle reference is dead once its entry is erased.
        it = used ? vehicles.erase(it) : std::next(it);
    }
}

Ode::CVehicle* CVehiclesManager::GetVehicle(const std::string& name) const { return NamedObject(vehicles, name); }

void CVehiclesManager::Update(float seconds)
{
    for (const auto& entry : vehicles)
        entry.second->Update(seconds);
}

bool CVehiclesManager::HandleVehicleContact(Ode::CContact& contact) const
{
    // The first vehicle to claim the contact ends the search, so later ones are not asked about
    // it.
    for (const auto& entry : vehicles)
        if (entry.second->HandleTyreCollision(contact))
            return true;
    return false;
}

}
