#ifndef KINETAR_ODE_CONVEXHULL_H
#define KINETAR_ODE_CONVEXHULL_H

// The convex hull of a point cloud (quickhull), in the form ODE's convex
// geometry reads: the hull's corners, its faces as polygons listing corners
// counter-clockwise seen from outside, and one outward plane per face.
// Coplanar triangles are merged, so a cube gives six square faces.

#include <OGRE/OgreVector.h>

#include <vector>

namespace Kinetar
{
namespace Ode
{

/// The convex hull of a set of points.
class CConvexHull
{
public:
    /// One face: its outward unit normal, its distance (normal·p = distance
    /// on the face) and its corners (indices into GetPoints), counter-clockwise
    /// seen from outside.
    struct SFace
    {
        Ogre::Vector3 normal;
        double distance;
        std::vector<unsigned int> corners;
    };

    /// The hull of `points`. Throws std::invalid_argument when they span no
    /// volume (fewer than 4 points, or all on one line or one plane).
    explicit CConvexHull(const std::vector<Ogre::Vector3>& points);

    /// The hull's corners (the input points that are corners, in input order).
    const std::vector<Ogre::Vector3>& GetPoints() const { return corners; }
    /// The hull's faces.
    const std::vector<SFace>& GetFaces() const { return faces; }

private:
    std::vector<Ogre::Vector3> corners;
    std::vector<SFace> faces;
};

}
}

#endif
