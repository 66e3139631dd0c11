#ifndef ET_BRUSH_H
#define ET_BRUSH_H

// A rotated rectangle of given world size placed around a centre point, the
// shape of every edit: what it covers (its bounds around the centre), where
// a point lies in it (brush coordinates, 0 to 1 along each side) and how
// strongly it acts there (getValue, given by the concrete brush).

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreMath.h>
#include <OGRE/OgreVector.h>

#include <utility>

namespace ET
{

class Brush : public CTorvaneAPIInterface
{
public:
    /// A width x height rectangle turned by rotation; the bounds follow.
    Brush(Ogre::Real width, Ogre::Real height, const Ogre::Radian& rotation);
    /// Brushes are owned through their concrete classes.
    virtual ~Brush();

    /// The intensity at brush coordinates (u, v), 0 to 1 each.
    virtual Ogre::Real getValue(const Ogre::Vector2& coords) const = 0;

    /// Recomputes sine, cosine and bounds; call it after a setter.
    void updateBounds();
    /// Offset from the centre of brush coordinates (u, v), in world units.
    Ogre::Vector2 fromBrushCoords(Ogre::Real u, Ogre::Real v) const;
    /// Brush coordinates of an offset from the centre; the inverse of fromBrushCoords.
    Ogre::Vector2 toBrushCoords(Ogre::Real offsetX, Ogre::Real offsetZ) const;
    /// Whether the point lies under the brush centred at centre (bounds
    /// included), and its brush coordinates.
    std::pair<bool, Ogre::Vector2> getBrushCoords(const Ogre::Vector2& centre, const Ogre::Vector2& point) const;

    /// World size along the brush's own x.
    Ogre::Real getWidth() const { return width; }
    /// World size along the brush's own z.
    Ogre::Real getHeight() const { return height; }
    /// The turn of the rectangle.
    const Ogre::Radian& getRotation() const { return rotation; }
    /// A new width; updateBounds follows.
    void setWidth(Ogre::Real theWidth) { width = theWidth; }
    /// A new height; updateBounds follows.
    void setHeight(Ogre::Real theHeight) { height = theHeight; }
    /// A new rotation; updateBounds follows.
    void setRotation(const Ogre::Radian& theRotation) { rotation = theRotation; }

    /// Smallest x of the rotated rectangle, relative to its centre.
    Ogre::Real getMinX() const { return minX; }
    /// Smallest z, relative to the centre.
    Ogre::Real getMinZ() const { return minZ; }
    /// Largest x, relative to the centre.
    Ogre::Real getMaxX() const { return maxX; }
    /// Largest z, relative to the centre.
    Ogre::Real getMaxZ() const { return maxZ; }

private:
    Ogre::Real width;
    Ogre::Real height;
    Ogre::Radian rotation;
    Ogre::Real minX;
    Ogre::Real minZ;
    Ogre::Real maxX;
    Ogre::Real maxZ;
    Ogre::Real sine;
    Ogre::Real cosine;
};

}

#endif
