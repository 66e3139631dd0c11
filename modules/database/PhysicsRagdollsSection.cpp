// The "Ragdolls" section of a physics world: not written or read yet.

#include "PhysicsSections.h"

namespace Vaultane
{

void SavePhysicsRagdolls(CPhysicsWorldsRun&, TorvaneApi::IWorld&, TiXmlElement&) {}

}
