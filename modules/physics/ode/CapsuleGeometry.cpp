#include "CapsuleGeometry.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

const SAxialShape SHAPE = {dCreateCapsule, dGeomCapsuleSetParams, dGeomCapsuleGetParams};

}

CCapsuleGeometry::CCapsuleGeometry(Ogre::Real radius, Ogre::Real length, dSpaceID space)
    : CAxialGeometry(SHAPE, radius, length, space)
{
}

}
}
