#ifndef ET_PAGE_H
#define ET_PAGE_H

// One terrain description as renderable geometry: square tiles sharing
// their border vertices, each a sub-description with a patch over it,
// neighbours linked, all attached wherever the page itself is attached.

#include "graphics/terrain/Array2D.h"
#include "graphics/terrain/TerrainDescription.h"
#include "graphics/terrain/TerrainListener.h"

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMovableObject.h>

namespace ET
{

class IndexHandler;
class Patch;
class SubDescription;

class Page : public TerrainListener, public Ogre::MovableObject
{
public:
    /// Cuts the description (not owned) into tiles of tileWidth x tileHeight
    /// vertices drawn with the handler given, or with one of its own when
    /// none is; with autoDelete the page, its patches and sub-descriptions
    /// go with the description (the page must then be made with new).
    /// Throws when the tiles do not fit the description or the handler.
    Page(const Ogre::String& name, TerrainDescription* description, unsigned int tileWidth, unsigned int tileHeight,
         bool autoDelete, unsigned int numLevels, Ogre::Real errorFactor, unsigned int vertexOptions,
         Ogre::Real morphStart, IndexHandler* indexHandler = nullptr);
    /// Leaves the description; destroys the patches and sub-descriptions
    /// unless they went with the description already; destroys its own
    /// handler.
    ~Page() override;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    /// Sets the material of every patch.
    void setMaterial(const Ogre::MaterialPtr& material);

    /// Nothing: the patches listen for themselves.
    void verticesChanged(const IndexSet& indices) override;
    /// Forgets the description; with auto-delete destroys the page.
    void descriptionDestroyed() override;

    /// Tiles along x.
    unsigned int getNumTilesX() const { return patches.getWidth(); }
    /// Tiles along z.
    unsigned int getNumTilesZ() const { return patches.getHeight(); }
    /// The patch of tile (i, j), null once destroyed; callers keep i, j
    /// within the tiles.
    Patch* getPatch(unsigned int i, unsigned int j) const { return patches.at(i, j); }
    /// The handler the patches draw with.
    IndexHandler* getIndexHandler() const { return indexHandler; }

    /// "ETPage".
    const Ogre::String& getMovableType() const override;
    /// An empty box at the origin: the patches carry the bounds.
    const Ogre::AxisAlignedBox& getBoundingBox() const override;
    /// 0.
    Ogre::Real getBoundingRadius() const override;
    /// Nothing: the patches queue themselves.
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    /// Nothing: the page has no renderable.
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables = false) override;
    /// Attaches or detaches the patches with the page.
    void _notifyAttached(Ogre::Node* parent, bool isTagPoint = false) override;

private:
    /// Forgets a patch destroyed by someone else (its node's owner, the
    /// description's end), so the page never touches it again.
    class CPatchWatch : public Ogre::MovableObject::Listener
    {
    public:
        /// Watches the patches of `page`.
        explicit CPatchWatch(Page& thePage) : page(thePage) {}
        /// Clears the patch's tile.
        void objectDestroyed(Ogre::MovableObject* object) override;

    private:
        Page& page;
    };

    void createTiles(const Ogre::String& name, unsigned int numLevels, Ogre::Real errorFactor,
                     unsigned int vertexOptions, Ogre::Real morphStart);
    void detachPatches(Ogre::Node* oldParent, bool wasTagPoint);
    void attachPatches(Ogre::Node* parent, bool isTagPoint);

    TerrainDescription* description;
    unsigned int tileWidth;
    unsigned int tileHeight;
    bool autoDelete;
    IndexHandler* indexHandler;
    bool ownsIndexHandler;
    Array2D<Patch*> patches;
    Array2D<SubDescription*> subDescriptions;
    CPatchWatch patchWatch;
};

}

#endif
