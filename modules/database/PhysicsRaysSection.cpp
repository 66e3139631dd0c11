// The "Rays" section of a physics world: not written or read yet.

#include "PhysicsSections.h"

namespace Vaultane
{

void SavePhysicsRays(CPhysicsWorldsRun&, TorvaneApi::IWorld&, TiXmlElement&) {}

void LoadPhysicsRays(CPhysicsWorldsRun&, TiXmlElement&) {}

}
