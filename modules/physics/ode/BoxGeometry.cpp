/*
 * Wraps an ODE box geom. ODE holds the only copy of the edge lengths: the setter writes them there
 * and the getter reads them back, so the outline is built from the current size.
 */
#include "physics/ode/BoxGeometry.h"

#include "physics/ode/DebugOutline.h"

#include <OGRE/OgreMath.h>

#include "physics/ode/OdeMath.h"

namespace Kinetar
{
namespace Ode
{

CBoxGeometry::CBoxGeometry(const Ogre::Vector3& size, dSpaceID space)
    : CGeometry(dCreateBox(space, size.x, size.y, size.z))
{
}

void CBoxGeometry::SetSize(const Ogre::Vector3& size)
{
    dGeomBoxSetLengths(GetId(), size.x, size.y, size.z);
}

Ogre::Vector3 CBoxGeometry::GetSize() const
{
    dVector3 lengths;
    dGeomBoxGetLengths(GetId(), lengths);
    return ToOgre(lengths);
}

void CBoxGeometry::AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const
{
    DebugOutline::AddBox(lines, GetSize());
}

}
}
