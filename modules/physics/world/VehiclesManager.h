#ifndef KINETAR_VEHICLESMANAGER_H
#define KINETAR_VEHICLESMANAGER_H

// The named vehicles of one world, released with the world's content. The
// world updates them before every step and lets their tyres shape the
// contacts of their wheels. Callers changing the vehicles hold the world's
// lock.

#include "physics/ode/Vehicle.h"

#include <ode/ode.h>

#include <OGRE/OgreVector.h>

#include <map>
#include <memory>
#include <string>

namespace Kinetar
{
namespace Ode
{
class CBody;
class CContact;
class CGeometry;
class CWorld;
}

class CVehiclesManager
{
public:
    CVehiclesManager();
    /// Destroys every vehicle.
    ~CVehiclesManager();
    CVehiclesManager(const CVehiclesManager&) = delete;
    CVehiclesManager& operator=(const CVehiclesManager&) = delete;

    /// A vehicle from a mesh with a chassis of `mass` carrying `geometry` at
    /// `offset`, its own wheels in `space`; null for a taken name.
    Ode::CVehicle* AddVehicle(Ode::CWorld& world, dSpaceID space, const std::string& name, const std::string& meshName,
                              float mass, const Ogre::Vector3& offset, Ode::CGeometry* geometry);
    /// A vehicle on a body of the world; null for a taken name.
    Ode::CVehicle* AddVehicleFromBody(const std::string& name, Ode::CBody& body);
    /// Destroys the vehicle of a name, if any.
    void RemoveVehicle(const std::string& name);
    /// Destroys every vehicle built on the body or the geometry (a chassis,
    /// a carried geometry or a wheel): the world is about to destroy it, and
    /// a vehicle must not drive what is gone. Null matches nothing.
    void RemoveVehiclesUsing(const Ode::CBody* body, const Ode::CGeometry* geometry);
    /// The vehicle of a name; null when none.
    Ode::CVehicle* GetVehicle(const std::string& name) const;
    /// The vehicles by name.
    const std::map<std::string, std::unique_ptr<Ode::CVehicle>>& GetVehicles() const { return vehicles; }
    /// Destroys every vehicle.
    void Release() { vehicles.clear(); }

    /// Hands each vehicle the step to come.
    void Update(float seconds);
    /// True when the contact touches a wheel, whose tyre then shapes it.
    bool HandleVehicleContact(Ode::CContact& contact) const;

private:
    std::map<std::string, std::unique_ptr<Ode::CVehicle>> vehicles;
};

}

#endif
