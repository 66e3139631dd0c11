/*
 * Presents a rectangle of a larger vertex grid as a grid of its own, holding no vertex data. Reads
 * go to the parent with the window's offset added; change notices come back from it, cut down to
 * the window and renumbered to its width. Either side may end first: the destructor deregisters
 * from a living parent, while the parent's end clears the pointer. Scale and vertex reads use that
 * pointer unchecked, so they need a living parent.
 */
#include "graphics/terrain/SubDescription.h"

#include <OGRE/OgreException.h>

namespace ET
{

namespace
{

/// True when the window fits the parent; counted wide, so that a huge
/// offset cannot wrap into the parent's size.
bool windowFits(const TerrainDescription& parent, unsigned int offsetX, unsigned int offsetZ, unsigned int width,
                unsigned int height)
{
    return static_cast<unsigned long long>(offsetX) + width <= parent.getWidth() &&
           static_cast<unsigned long long>(offsetZ) + height <= parent.getHeight();
}

}

SubDescription::SubDescription(TerrainDescription* theParent, unsigned int theOffsetX, unsigned int theOffsetZ,
                               unsigned int theWidth, unsigned int theHeight, bool theAutoDelete)
    : TerrainDescription(theWidth, theHeight), parent(theParent), offsetX(theOffsetX), offsetZ(theOffsetZ),
      autoDelete(theAutoDelete)
{
    if (parent == nullptr || !windowFits(*parent, offsetX, offsetZ, theWidth, theHeight))
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Subarea exceeds parent.", "Et::SubDescription::SubDescription");
    // Registered only after the check: a constructor that throws runs no destructor to take the
    // pointer out of the parent's list again.
    parent->addListener(this);
}

SubDescription::~SubDescription()
{
    if (parent != nullptr)
        parent->removeListener(this);
    // After the parent's end the listeners have been told and let go: none
    // is told twice.
    notifyDestroyed();
}

Ogre::Vector3 SubDescription::getScale() const { return parent->getScale(); }

Ogre::Vector3 SubDescription::getVertexPosition(unsigned int x, unsigned int z) const
{
    return parent->getVertexPosition(x + offsetX, z + offsetZ);
}

Ogre::Vector3 SubDescription::getVertexNormal(unsigned int x, unsigned int z) const
{
    return parent->getVertexNormal(x + offsetX, z + offsetZ);
}

Ogre::Vector3 SubDescription::getVertexTangent(unsigned int x, unsigned int z) const
{
    return parent->getVertexTangent(x + offsetX, z + offsetZ);
}

Ogre::Vector3 SubDescription::getVertexBinormal(unsigned int x, unsigned int z) const
{
    return parent->getVertexBinormal(x + offsetX, z + offsetZ);
}

Ogre::Vector2 SubDescription::getVertexTexCoord(unsigned int x, unsigned int z) const
{
    return parent->getVertexTexCoord(x + offsetX, z + offsetZ);
}

Ogre::Vector2 SubDescription::getVertexLocalTexCoord(unsigned int x, unsigned int z) const
{
    // In a window 33 wide, x = 16 gives 16 / 32 = 0.5 and the last vertex, x = 32, gives exactly
    // 1.
    return Ogre::Vector2(static_cast<Ogre::Real>(x) / (getWidth() - 1), static_cast<Ogre::Real>(z) / (getHeight() - 1));
}

void SubDescription::verticesChanged(const IndexSet& indices)
{
    IndexSet own;
    for (const unsigned int index : indices)
    {
        // With a parent 65 wide and a 33 x 33 window at (32, 0), index 100 is parent vertex (35,
        // 1), window vertex (3, 1) and own index 3 + 1 * 33 = 36.
        const std::pair<unsigned int, unsigned int> at = parent->getVertexCoords(index);
        // The lower bounds are tested first, which keeps the unsigned subtractions from wrapping.
        if (at.first >= offsetX && at.first - offsetX < getWidth() && at.second >= offsetZ &&
            at.second - offsetZ < getHeight())
            own.insert(own.end(), getVertexIndex(at.first - offsetX, at.second - offsetZ));
    }
    if (!own.empty())
        notifyVerticesChanged(own);
}

// The parent has already dropped this listener when it calls. Clearing the pointer keeps the
// destructor from calling back into the parent, and the deletion comes last because no member may
// be touched after it.
void SubDescription::descriptionDestroyed()
{
    notifyDestroyed();
    parent = nullptr;
    if (autoDelete)
        delete this;
}

}
