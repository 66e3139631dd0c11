#ifndef KINETAR_ODE_DEBUGOUTLINE_H
#define KINETAR_ODE_DEBUGOUTLINE_H

// The pieces debug outlines are built of. An outline is a list of segments:
// each two points in a row are one line.

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <vector>

namespace Kinetar
{
namespace Ode
{
namespace DebugOutline
{

/// The segments of one full circle.
constexpr int kCircleSegments = 16;

/// Appends the segment from `a` to `b`.
void AddSegment(std::vector<Ogre::Vector3>& lines, const Ogre::Vector3& a, const Ogre::Vector3& b);

/// Appends `segments` of the arc of `radius` around `centre`, from angle
/// `from` over `sweep` radians, in the plane of the unit axes `u` and `v`.
void AddArc(std::vector<Ogre::Vector3>& lines, const Ogre::Vector3& centre, const Ogre::Vector3& u,
            const Ogre::Vector3& v, Ogre::Real radius, Ogre::Real from, Ogre::Real sweep, int segments);

/// Appends a full circle (kCircleSegments segments).
void AddCircle(std::vector<Ogre::Vector3>& lines, const Ogre::Vector3& centre, const Ogre::Vector3& u,
               const Ogre::Vector3& v, Ogre::Real radius);

/// Appends the 12 edges of a box of full extents `size` centred on the origin.
void AddBox(std::vector<Ogre::Vector3>& lines, const Ogre::Vector3& size);

/// Moves local segments from `first` on into the world: turned, then placed.
void Place(std::vector<Ogre::Vector3>& lines, std::size_t first, const Ogre::Vector3& position,
           const Ogre::Quaternion& orientation);

}
}
}

#endif
