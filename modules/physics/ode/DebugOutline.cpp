/*
 * Builds wireframe shapes as a flat point list, appended to a vector the caller owns. Arcs,
 * circles and boxes all end in AddSegment, which adds points in pairs, so an even list stays even.
 * Shapes are laid out in local coordinates and can be moved into the world afterwards by Place.
 */
#include "physics/ode/DebugOutline.h"

#include <OGRE/OgreMath.h>

#include <cmath>

namespace Kinetar
{
namespace Ode
{
namespace DebugOutline
{

void AddSegment(std::vector<Ogre::Vector3>& lines, const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    lines.push_back(a);
    lines.push_back(b);
}

void AddArc(std::vector<Ogre::Vector3>& lines, const Ogre::Vector3& centre, const Ogre::Vector3& u,
            const Ogre::Vector3& v, Ogre::Real radius, Ogre::Real from, Ogre::Real sweep, int segments)
{
    const auto at = [&](int i) {
        // Worked out from the index instead of by adding steps, so rounding does not build up:
        // with 4 segments, point 2 lies at from + sweep / 2.
        const Ogre::Real angle = from + sweep * static_cast<Ogre::Real>(i) / static_cast<Ogre::Real>(segments);
        return centre + u * (radius * std::cos(angle)) + v * (radius * std::sin(angle));
    };
    for (int i = 0; i < segments; ++i)
        AddSegment(lines, at(i), at(i + 1));
}

void AddCircle(std::vector<Ogre::Vector3>& lines, const Ogre::Vector3& centre, const Ogre::Vector3& u,
               const Ogre::Vector3& v, Ogre::Real radius)
{
    AddArc(lines, centre, u, v, radius, 0, Ogre::Math::TWO_PI, kCircleSegments);
}

void AddBox(std::vector<Ogre::Vector3>& lines, const Ogre::Vector3& size)
{
    const Ogre::Vector3 h = size * 0.5f;
    const auto corner = [&](int i) {
        // Bits 0, 1 and 2 choose the signs of x, y and z: corner 5 is (h.x, -h.y, h.z).
        return Ogre::Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    // Two corners share an edge when their numbers differ in one bit.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if ((i & bit) == 0)
                AddSegment(lines, corner(i), corner(i | bit));
}

void Place(std::vector<Ogre::Vector3>& lines, std::size_t first, const Ogre::Vector3& position,
           const Ogre::Quaternion& orientation)
{
    for (std::size_t i = first; i < lines.size(); ++i)
        lines[i] = position + orientation * lines[i];
}

}
}
}
