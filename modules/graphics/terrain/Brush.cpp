/*
 * Converts between offsets from a brush's centre and its own 0 to 1 coordinates, using a sine and
 * cosine cached by updateBounds. The same pass turns the four corners into the axis-aligned bounds
 * from which edits pick their candidate elements. Both conversions read the cached values, so they
 * are out of date between setRotation and the next updateBounds.
 */
#include "graphics/terrain/Brush.h"

#include <algorithm>

namespace ET
{

Brush::Brush(Ogre::Real theWidth, Ogre::Real theHeight, const Ogre::Radian& theRotation)
    : width(theWidth), height(theHeight), rotation(theRotation), minX(0), minZ(0), maxX(0), maxZ(0), sine(0),
      cosine(1)
{
    updateBounds();
}

Brush::~Brush() = default;

void Brush::updateBounds()
{
    // Sine and cosine come first because fromBrushCoords uses them for the corners below.
    sine = Ogre::Math::Sin(rotation, false);
    cosine = Ogre::Math::Cos(rotation, false);
    const Ogre::Vector2 corners[4] = { fromBrushCoords(0, 0), fromBrushCoords(0, 1), fromBrushCoords(1, 0),
                                       fromBrushCoords(1, 1) };
    minX = maxX = corners[0].x;
    minZ = maxZ = corners[0].y;
    for (const Ogre::Vector2& corner : corners)
    {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minZ = std::min(minZ, corner.y);
        maxZ = std::max(maxZ, corner.y);
    }
}

// With width 4, height 2 and no turn, (1, 0) gives a = 2, b = -1 and the offset (2, -1); a quarter
// turn makes it (1, 2).
Ogre::Vector2 Brush::fromBrushCoords(Ogre::Real u, Ogre::Real v) const
{
    const Ogre::Real a = (u - 0.5f) * width;
    const Ogre::Real b = (v - 0.5f) * height;
    return Ogre::Vector2(a * cosine - b * sine, a * sine + b * cosine);
}

// Turns the offset back by the opposite angle, then divides by the size, so neither side may be
// zero.
Ogre::Vector2 Brush::toBrushCoords(Ogre::Real offsetX, Ogre::Real offsetZ) const
{
    return Ogre::Vector2((offsetX * cosine + offsetZ * sine) / width + 0.5f,
                         (-offsetX * sine + offsetZ * cosine) / height + 0.5f);
}

std::pair<bool, Ogre::Vector2> Brush::getBrushCoords(const Ogre::Vector2& centre, const Ogre::Vector2& point) const
{
    const Ogre::Vector2 coords = toBrushCoords(point.x - centre.x, point.y - centre.y);
    // Coordinates that are not numbers fail these comparisons and count as outside.
    const bool inside = coords.x >= 0 && coords.x <= 1 && coords.y >= 0 && coords.y <= 1;
    return std::make_pair(inside, coords);
}

}
