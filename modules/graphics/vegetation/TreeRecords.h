#ifndef FORESTS_TREERECORDS_H
#define FORESTS_TREERECORDS_H

// How a tree loader keeps a tree: a few bytes a tree, since a forest holds
// hundreds of thousands. The position is stored relative to the tree's grid
// cell in 1/65535 steps of a page; yaw and scale in 256 steps each. The 2D
// record leaves the height to the loader's height function, the 3D record
// carries it. What an iterator hands out is the unpacked tree (TreeRef).

#include <Core/ValueGuard.h>

#include <OGRE/OgreMath.h>
#include <OGRE/OgrePlatform.h>
#include <OGRE/OgreVector.h>

namespace Ogre
{
class Entity;
}

namespace Forests
{

/// A tree on the ground plane, its height asked for when its page loads.
struct TreeEntry2D
{
    Ogre::uint16 xPos;     ///< across the cell: 0 its left edge, 65535 its right edge
    Ogre::uint16 zPos;     ///< across the cell: 0 its top edge, 65535 its bottom edge
    Ogre::uint8 scale;     ///< scale step over the loader's span, 0..255
    Ogre::uint8 rotation;  ///< yaw step: rotation x 360 / 255 degrees
};

/// A tree with its own height.
struct TreeEntry3D
{
    float yPos;            ///< the height, in world units
    Ogre::uint16 xPos;     ///< across the cell: 0 its left edge, 65535 its right edge
    Ogre::uint16 zPos;     ///< across the cell: 0 its top edge, 65535 its bottom edge
    Ogre::uint8 scale;     ///< scale step over the loader's span, 0..255
    Ogre::uint8 rotation;  ///< yaw step: rotation x 360 / 255 degrees
};

// Six bytes a tree on the ground plane, ten (padded to twelve) with a height:
// forests of a million trees stay within a few megabytes.
static_assert(sizeof(TreeEntry2D) == 6, "a 2D tree record is two 16-bit places and two 8-bit steps");
static_assert(sizeof(TreeEntry3D) <= 12, "a 3D tree record adds only a float height");

/// One stored tree, unpacked.
struct TreeRef
{
    Ogre::Vector3 position;  ///< where it stands
    Ogre::Degree yaw;        ///< its turn about the y axis
    Ogre::Real scale;        ///< its uniform scale
    Ogre::Entity* entity;    ///< the template entity of its kind
};

/// What the two records do differently with a height.
template <class Entry>
struct TreeHeight;

/// The 2D record has no height: it reloads its page at height 0.
template <>
struct TreeHeight<TreeEntry2D>
{
    /// Keeps nothing: the height function gives the height later.
    static void store(TreeEntry2D&, Ogre::Real) {}
    /// Always 0.
    static Ogre::Real stored(const TreeEntry2D&) { return 0; }
};

/// The 3D record keeps the height it was given.
template <>
struct TreeHeight<TreeEntry3D>
{
    /// Keeps y, which must be finite: it becomes an entity's position.
    static void store(TreeEntry3D& entry, Ogre::Real y)
    {
        entry.yPos = Core::ValueGuard::CheckFinite(y, "Forests::TreeLoader3D::addTree");
    }
    /// The kept height.
    static Ogre::Real stored(const TreeEntry3D& entry) { return entry.yPos; }
};

}

#endif
