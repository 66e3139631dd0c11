/*
 * Wraps ODE's ray; start, direction and length live in the ODE object and are read back on each
 * call.
 */
#include "physics/ode/RayGeometry.h"

#include "physics/ode/DebugOutline.h"

#include <OGRE/OgreMath.h>

#include "physics/ode/OdeMath.h"

namespace Kinetar
{
namespace Ode
{

CRayGeometry::CRayGeometry(Ogre::Real length) : CGeometry(dCreateRay(nullptr, length))
{
}

void CRayGeometry::SetDefinition(const Ogre::Vector3& start, const Ogre::Vector3& direction)
{
    // ODE normalises the direction and keeps the length.
    dGeomRaySet(GetId(), start.x, start.y, start.z, direction.x, direction.y, direction.z);
}

Ogre::Vector3 CRayGeometry::GetStart() const
{
    dVector3 start;
    dVector3 direction;
    dGeomRayGet(GetId(), start, direction);
    return ToOgre(start);
}

Ogre::Vector3 CRayGeometry::GetDirection() const
{
    dVector3 start;
    dVector3 direction;
    dGeomRayGet(GetId(), start, direction);
    return ToOgre(direction);
}

void CRayGeometry::AppendOutline(std::vector<Ogre::Vector3>& lines) const
{
    const Ogre::Vector3 start = GetStart();
    // The direction is a unit vector, so it needs the length: from the origin along (0, 0, 2) with
    // length 5, the segment ends at (0, 0, 5).
    DebugOutline::AddSegment(lines, start, start + GetDirection() * GetLength());
}

}
}
