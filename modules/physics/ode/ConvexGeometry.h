#ifndef KINETAR_ODE_CONVEXGEOMETRY_H
#define KINETAR_ODE_CONVEXGEOMETRY_H

#include "physics/ode/Geometry.h"

#include <vector>

namespace Kinetar
{
namespace Ode
{
namespace Detail
{

/// A convex geometry's planes, points and polygons in ODE's layout; a base,
/// so that they exist before the ODE geometry that reads them and go after it.
struct SConvexArrays
{
    explicit SConvexArrays(const std::vector<Ogre::Vector3>& points);

    std::vector<dReal> planes;
    std::vector<dReal> points;
    std::vector<unsigned int> polygons;
    unsigned int planeCount = 0;
    unsigned int pointCount = 0;
};

}

/// The convex hull of a set of points, in local coordinates.
class CConvexGeometry : private Detail::SConvexArrays, public CGeometry
{
public:
    /// The hull of `points` in `space` (null: none). Throws
    /// std::invalid_argument when the points span no volume.
    explicit CConvexGeometry(const std::vector<Ogre::Vector3>& points, dSpaceID space = nullptr);

    /// The number of faces of the hull.
    unsigned int GetFaceCount() const { return planeCount; }
    /// The number of corners of the hull.
    unsigned int GetCornerCount() const { return pointCount; }

protected:
    /// Outline: every face's edges.
    void AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const override;
};

}
}

#endif
