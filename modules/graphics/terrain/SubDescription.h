#ifndef ET_SUBDESCRIPTION_H
#define ET_SUBDESCRIPTION_H

// A rectangular window of a parent description, as a description of its
// own: one per tile of a page. It listens to its parent and passes on the
// changes that fall inside the window, in its own indices.

#include "graphics/terrain/TerrainDescription.h"
#include "graphics/terrain/TerrainListener.h"

namespace ET
{

class SubDescription : public TerrainDescription, public TerrainListener
{
public:
    /// The window of width x height vertices from (offsetX, offsetZ) of the
    /// parent; with autoDelete it destroys itself with the parent (it must
    /// then be made with new). Throws when the window does not fit.
    SubDescription(TerrainDescription* parent, unsigned int offsetX, unsigned int offsetZ, unsigned int width,
                   unsigned int height, bool autoDelete);
    /// Leaves the parent, if any, and tells the own listeners.
    ~SubDescription() override;
    SubDescription(const SubDescription&) = delete;
    SubDescription& operator=(const SubDescription&) = delete;

    using TerrainDescription::getVertexPosition;

    /// The parent's scale.
    Ogre::Vector3 getScale() const override;
    /// The parent's vertex at (x + offset x, z + offset z).
    Ogre::Vector3 getVertexPosition(unsigned int x, unsigned int z) const override;
    /// The parent's normal there.
    Ogre::Vector3 getVertexNormal(unsigned int x, unsigned int z) const override;
    /// The parent's tangent there.
    Ogre::Vector3 getVertexTangent(unsigned int x, unsigned int z) const override;
    /// The parent's binormal there.
    Ogre::Vector3 getVertexBinormal(unsigned int x, unsigned int z) const override;
    /// The parent's (whole-terrain) coordinate there.
    Ogre::Vector2 getVertexTexCoord(unsigned int x, unsigned int z) const override;
    /// (x / (width - 1), z / (height - 1)) of the window.
    Ogre::Vector2 getVertexLocalTexCoord(unsigned int x, unsigned int z) const override;

    /// The parent's changes inside the window, passed on in own indices.
    void verticesChanged(const IndexSet& indices) override;
    /// Tells the own listeners, forgets the parent, and with auto-delete
    /// destroys this sub-description.
    void descriptionDestroyed() override;

    /// The parent, or null once it is gone.
    TerrainDescription* getParent() const { return parent; }
    /// Column of the window's first vertex in the parent.
    unsigned int getOffsetX() const { return offsetX; }
    /// Row of the window's first vertex in the parent.
    unsigned int getOffsetZ() const { return offsetZ; }

private:
    TerrainDescription* parent;
    unsigned int offsetX;
    unsigned int offsetZ;
    bool autoDelete;
};

}

#endif
