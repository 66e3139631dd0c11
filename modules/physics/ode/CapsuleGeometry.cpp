/*
 * Supplies the shared axial base class with ODE's create, set and get functions for capsules.
 */
#include "physics/ode/CapsuleGeometry.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

const SAxialShape CAPSULE_SHAPE = {dCreateCapsule, dGeomCapsuleSetParams, dGeomCapsuleGetParams};

}

CCapsuleGeometry::CCapsuleGeometry(Ogre::Real radius, Ogre::Real length, dSpaceID space)
    : CAxialGeometry(CAPSULE_SHAPE, radius, length, space)
{
}

}
}
