/*
 * Wraps an ODE plane and converts its equation to and from Ogre's form, negating the distance each
 * way. The outline is built from the equation read back from ODE.
 */
#include "physics/ode/InfinitePlaneGeometry.h"

#include "physics/ode/DebugOutline.h"

#include <OGRE/OgreMath.h>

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

void CInfinitePlaneGeometry::AppendOutline(std::vector<Ogre::Vector3>& lines) const
{
    // An endless plane shows as a square of this half size.
    const Ogre::Real half = 10;
    const Ogre::Plane plane = GetDefinition();
    const Ogre::Vector3 normal = plane.normal.normalisedCopy();
    // Dividing by the normal's length keeps the point right for a normal of any length but zero:
    // normal (0, 2, 0) with d = -6 gives centre (0, 3, 0).
    const Ogre::Vector3 centre = -normal * (plane.d / plane.normal.length());
    const Ogre::Vector3 u = normal.perpendicular() * half;
    // The normal has length 1 and is perpendicular to u, so v is as long as u, 10, and the
    // square's sides measure 20.
    const Ogre::Vector3 v = normal.crossProduct(u);
    const Ogre::Vector3 corners[4] = {centre + u + v, centre - u + v, centre - u - v, centre + u - v};
    for (int i = 0; i < 4; ++i)
        DebugOutline::AddSegment(lines, corners[i], corners[(i + 1) % 4]);
    DebugOutline::AddSegment(lines, centre, centre + normal);
}

}
}
