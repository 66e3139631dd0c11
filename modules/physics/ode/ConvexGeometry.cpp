#include "ode/ConvexGeometry.h"

#include "ode/ConvexHull.h"

namespace Kinetar
{
namespace Ode
{
namespace Detail
{

SConvexArrays::SConvexArrays(const std::vector<Ogre::Vector3>& source)
{
    const CConvexHull hull(source);
    for (const Ogre::Vector3& corner : hull.GetPoints())
        points.insert(points.end(), {corner.x, corner.y, corner.z});
    for (const CConvexHull::SFace& face : hull.GetFaces())
    {
        planes.insert(planes.end(), {face.normal.x, face.normal.y, face.normal.z, face.distance});
        polygons.push_back(static_cast<unsigned int>(face.corners.size()));
        polygons.insert(polygons.end(), face.corners.begin(), face.corners.end());
    }
    planeCount = static_cast<unsigned int>(hull.GetFaces().size());
    pointCount = static_cast<unsigned int>(hull.GetPoints().size());
}

}

CConvexGeometry::CConvexGeometry(const std::vector<Ogre::Vector3>& source, dSpaceID space)
    : SConvexArrays(source),
      CGeometry(dCreateConvex(space, planes.data(), planeCount, points.data(), pointCount, polygons.data()))
{
}

}
}
