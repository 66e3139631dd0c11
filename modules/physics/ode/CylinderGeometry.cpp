/*
 * Supplies the shared axial base class with ODE's create, set and get functions for cylinders.
 */
#include "physics/ode/CylinderGeometry.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

const SAxialShape CYLINDER_SHAPE = {dCreateCylinder, dGeomCylinderSetParams, dGeomCylinderGetParams};

}

CCylinderGeometry::CCylinderGeometry(Ogre::Real radius, Ogre::Real length, dSpaceID space)
    : CAxialGeometry(CYLINDER_SHAPE, radius, length, space)
{
}

}
}
