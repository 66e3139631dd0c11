/*
 * Computes the convex hull of a point set and flattens it into the arrays an ODE convex geom
 * reads. ODE keeps pointers to these arrays instead of copying them, so they must not be changed
 * or resized once the geom exists. The debug outline walks the same polygon array.
 */
#include "physics/ode/ConvexGeometry.h"

#include "physics/ode/DebugOutline.h"

#include <OGRE/OgreMath.h>

#include "physics/ode/ConvexHull.h"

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
        // Planes and polygons are filled in the same face order, as ODE pairs them by position. A
        // cube gives 6 planes of 4 numbers and 6 polygon entries of 5.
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

void CConvexGeometry::AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const
{
    const auto corner = [&](unsigned int i) {
        return Ogre::Vector3(static_cast<Ogre::Real>(points[3 * i]), static_cast<Ogre::Real>(points[3 * i + 1]),
                             static_cast<Ogre::Real>(points[3 * i + 2]));
    };
    // ODE's polygon list: a corner count, then that many corner numbers.
    for (std::size_t at = 0; at < polygons.size(); at += polygons[at] + 1)
    {
        const unsigned int count = polygons[at];
        // The modulo closes the loop: with 4 corners, k = 3 joins the last corner to the first. An
        // edge shared by two faces is added once for each.
        for (unsigned int k = 0; k < count && at + count < polygons.size(); ++k)
            DebugOutline::AddSegment(lines, corner(polygons[at + 1 + k]), corner(polygons[at + 1 + (k + 1) % count]));
    }
}

}
}
