/*
 * Wraps an ODE sphere: the constructor passes a new sphere geom to the base class, and the outline
 * asks ODE for the radius on each call, so it follows SetRadius.
 */
#include "physics/ode/SphereGeometry.h"

#include "physics/ode/DebugOutline.h"

#include <OGRE/OgreMath.h>

namespace Kinetar
{
namespace Ode
{

CSphereGeometry::CSphereGeometry(Ogre::Real radius, dSpaceID space) : CGeometry(dCreateSphere(space, radius))
{
}

void CSphereGeometry::AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const
{
    const Ogre::Real r = GetRadius();
    DebugOutline::AddCircle(lines, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y, r);
    DebugOutline::AddCircle(lines, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z, r);
    DebugOutline::AddCircle(lines, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Z, Ogre::Vector3::UNIT_X, r);
}

}
}
