// The "Geometries" section of a physics world: not written or read yet.

#include "PhysicsSections.h"

namespace Vaultane
{

void SavePhysicsGeometries(CPhysicsWorldsRun&, TorvaneApi::IWorld&, TiXmlElement&) {}

void LoadPhysicsGeometries(CPhysicsWorldsRun&, TiXmlElement&) {}

}
