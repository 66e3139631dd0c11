// The "Bodies" section of a physics world: not written or read yet.

#include "PhysicsSections.h"

namespace Vaultane
{

void SavePhysicsBodies(CPhysicsWorldsRun&, TorvaneApi::IWorld&, TiXmlElement&) {}

void LoadPhysicsBodies(CPhysicsWorldsRun&, TiXmlElement&) {}

}
