#include "ode/InfinitePlaneGeometry.h"

namespace Kinetar
{
namespace Ode
{

// ODE's plane is a·x + b·y + c·z = d, Ogre's n·p + d = 0: the distances
// have opposite signs.

CInfinitePlaneGeometry::CInfinitePlaneGeometry(const Ogre::Plane& plane, dSpaceID space)
    : CGeometry(dCreatePlane(space, plane.normal.x, plane.normal.y, plane.normal.z, -plane.d))
{
}

void CInfinitePlaneGeometry::SetDefinition(const Ogre::Plane& plane)
{
    dGeomPlaneSetParams(GetId(), plane.normal.x, plane.normal.y, plane.normal.z, -plane.d);
}

Ogre::Plane CInfinitePlaneGeometry::GetDefinition() const
{
    dVector4 params;
    dGeomPlaneGetParams(GetId(), params);
    return Ogre::Plane(Ogre::Vector3(static_cast<Ogre::Real>(params[0]), static_cast<Ogre::Real>(params[1]),
                                     static_cast<Ogre::Real>(params[2])),
                       static_cast<Ogre::Real>(-params[3]));
}

}
}
