// The "Spaces" section of a physics world: not written or read yet.

#include "PhysicsSections.h"

namespace Vaultane
{

void SavePhysicsSpaces(CPhysicsWorldsRun&, TorvaneApi::IWorld&, TiXmlElement&) {}

void LoadPhysicsSpaces(CPhysicsWorldsRun&, TiXmlElement&) {}

}
