/*
 * Creates a round shape through the function table of its kind and draws its debug outline. Radius
 * and length are not cached here: each getter asks ODE through GetParameters, so a changed
 * definition shows at once. The outline is built in local space around the Y axis.
 */
#include "physics/ode/AxialGeometry.h"

#include "physics/ode/DebugOutline.h"

#include <OGRE/OgreMath.h>

namespace Kinetar
{
namespace Ode
{

CAxialGeometry::CAxialGeometry(const SAxialShape& theShape, Ogre::Real radius, Ogre::Real length, dSpaceID space)
    : CGeometry(theShape.create(space, radius, length)), shape(theShape)
{
    // ODE makes the shape along Z; the turn needs the geometry that the base constructor has just
    // taken.
    StandAlongY();
}

Ogre::Real CAxialGeometry::GetRadius() const { return static_cast<Ogre::Real>(GetParameters().first); }

Ogre::Real CAxialGeometry::GetLength() const { return static_cast<Ogre::Real>(GetParameters().second); }

std::pair<dReal, dReal> CAxialGeometry::GetParameters() const
{
    std::pair<dReal, dReal> parameters(0, 0);
    shape.getParameters(GetId(), &parameters.first, &parameters.second);
    return parameters;
}

void CAxialGeometry::AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const
{
    using namespace DebugOutline;
    const Ogre::Real r = GetRadius();
    const Ogre::Vector3 top(0, GetLength() * 0.5f, 0);
    const Ogre::Vector3 x = Ogre::Vector3::UNIT_X;
    const Ogre::Vector3 z = Ogre::Vector3::UNIT_Z;
    AddCircle(lines, top, x, z, r);
    AddCircle(lines, -top, x, z, r);
    for (const Ogre::Vector3& side : {x * r, -x * r, z * r, -z * r})
        AddSegment(lines, side - top, side + top);
    // The class ODE reports decides: other shapes end flat.
    if (GetClass() != CAPSULE)
        return;
    // Half circles over each end, across both side planes.
    const int half = kCircleSegments / 2;
    // Length excludes the caps: with radius 1 and length 4, top is at y = 2 and the upper arcs
    // peak at y = 3.
    const Ogre::Vector3 y = Ogre::Vector3::UNIT_Y;
    AddArc(lines, top, x, y, r, 0, Ogre::Math::PI, half);
    AddArc(lines, top, z, y, r, 0, Ogre::Math::PI, half);
    AddArc(lines, -top, x, -y, r, 0, Ogre::Math::PI, half);
    AddArc(lines, -top, z, -y, r, 0, Ogre::Math::PI, half);
}

}
}
