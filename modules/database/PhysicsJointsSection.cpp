// The "Joints" section of a physics world: not written or read yet.

#include "PhysicsSections.h"

namespace Vaultane
{

void SavePhysicsJoints(CPhysicsWorldsRun&, TorvaneApi::IWorld&, TiXmlElement&) {}

void LoadPhysicsJoints(CPhysicsWorldsRun&, TiXmlElement&) {}

}
