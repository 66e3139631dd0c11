// The "Vehicles" section of a physics world: not written or read yet.

#include "PhysicsSections.h"

namespace Vaultane
{

void SavePhysicsVehicles(CPhysicsWorldsRun&, TorvaneApi::IWorld&, TiXmlElement&) {}

}
