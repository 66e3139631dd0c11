#include "CylinderGeometry.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

const SAxialShape SHAPE = {dCreateCylinder, dGeomCylinderSetParams, dGeomCylinderGetParams};

}

CCylinderGeometry::CCylinderGeometry(Ogre::Real radius, Ogre::Real length, dSpaceID space)
    : CAxialGeometry(SHAPE, radius, length, space)
{
}

}
}
