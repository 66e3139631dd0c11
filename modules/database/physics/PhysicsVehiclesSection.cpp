// The "Vehicles" section of a physics world: one "Vehicle" element per
// vehicle, with its block. It is written for the scene's readers and
// tools; a load does not read it (a vehicle needs its mesh and wheels).

#include "database/physics/PhysicsSections.h"

#include "database/physics/PhysicsObjectSection.h"

#include <TorvaneApi/PhysicsVehicle.h>
#include <TorvaneApi/PhysicsWorld.h>

namespace Vaultane
{

namespace
{

const SPhysicsObjectKind& VehicleKind()
{
    static const SPhysicsObjectKind kind = [] {
        SPhysicsObjectKind k;
        k.objectElement = "Vehicle";
        k.noun = "vehicle";
        k.attributes = {"Name", "Instanced"};
        k.getAll = [](TorvaneApi::IWorld& world) { return AsBaseObjects(world.VehicleGetAll()); };
        return k;
    }();
    return kind;
}

}

void SavePhysicsVehicles(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    SavePhysicsObjects(run, world, section, VehicleKind());
}

}
