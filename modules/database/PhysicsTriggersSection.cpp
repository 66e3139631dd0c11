// The "Triggers" section of a physics world: not written or read yet.

#include "PhysicsSections.h"

namespace Vaultane
{

void SavePhysicsTriggers(CPhysicsWorldsRun&, TorvaneApi::IWorld&, TiXmlElement&) {}

void LoadPhysicsTriggers(CPhysicsWorldsRun&, TiXmlElement&) {}

}
