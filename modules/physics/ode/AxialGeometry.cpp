#include "ode/AxialGeometry.h"

namespace Kinetar
{
namespace Ode
{

CAxialGeometry::CAxialGeometry(const SAxialShape& theShape, Ogre::Real radius, Ogre::Real length, dSpaceID space)
    : CGeometry(theShape.create(space, radius, length)), shape(theShape)
{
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

}
}
