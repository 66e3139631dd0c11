/*
 * Cuts a terrain description into a grid of tiles, builds a sub-description and a patch for each,
 * and makes the patches follow the page from holder to holder. The constructor checks the sizes,
 * settles which index handler is used, creates the tiles and only then starts listening to the
 * description. Afterwards control arrives through callbacks: Ogre's attachment notice moves the
 * patches, the patch watch empties the slot of a destroyed patch, and the end of the description
 * decides who deletes the tiles. Any walk over the patches therefore has to expect null slots.
 */
#include "graphics/terrain/Page.h"

#include "graphics/terrain/IndexHandler.h"
#include "graphics/terrain/Patch.h"
#include "graphics/terrain/SubDescription.h"

#include "graphics/bridge/ValueLimits.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTagPoint.h>

#include <algorithm>
#include <memory>

namespace ET
{

namespace
{

/// Tiles of `tile` vertices sharing their borders along `size` vertices,
/// or 0 when they do not fit it exactly.
unsigned int tilesAlong(unsigned int size, unsigned int tile)
{
    // Neighbours share a border vertex, so a tile advances by tile - 1: 513 vertices with tiles of
    // 65 give 512 / 64 = 8 tiles, while 100 with tiles of 33 leave 99 % 32 = 3 and yield 0. The
    // tests for less than 2 come first to keep the divisor above zero and the subtractions from
    // wrapping.
    if (tile < 2 || size < 2 || (size - 1) % (tile - 1) != 0)
        return 0;
    return (size - 1) / (tile - 1);
}

/// Tiles along x, then z, of the description; throws when the tiles do not
/// fit it or are more than a page holds.
unsigned int checkedTiles(const TerrainDescription* description, unsigned int tileWidth, unsigned int tileHeight,
                          bool alongZ)
{
    if (description == nullptr || tilesAlong(description->getWidth(), tileWidth) == 0 ||
        tilesAlong(description->getHeight(), tileHeight) == 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Given tile size does not fit the terrain dimensions.",
                    "ET::Page::Page");
    const unsigned int tilesX = tilesAlong(description->getWidth(), tileWidth);
    const unsigned int tilesZ = tilesAlong(description->getHeight(), tileHeight);
    // Widened before multiplying, so that a huge grid cannot wrap around to a small count and pass
    // the limit.
    Core::ValueGuard::CheckCount(static_cast<unsigned long long>(tilesX) * tilesZ,
                                 Prismane::Limits::kMaxTerrainPageTiles, "ET::Page::Page");
    return alongZ ? tilesZ : tilesX;
}

/// True when the holder the page was attached to still lists it: a scene
/// node that lets go of all its objects tells each of them before it clears
/// its list, and detaches the patches itself.
bool holderStillLists(const Ogre::Node* oldParent, bool wasTagPoint, const Ogre::MovableObject* page)
{
    if (oldParent == nullptr)
        return false;
    if (wasTagPoint)
    {
        const Ogre::Entity* entity = static_cast<const Ogre::TagPoint*>(oldParent)->getParentEntity();
        if (entity == nullptr)
            return false;
        const Ogre::Entity::ChildObjectList& objects = entity->getAttachedObjects();
        return std::find(objects.begin(), objects.end(), page) != objects.end();
    }
    const Ogre::SceneNode::ObjectMap& objects = static_cast<const Ogre::SceneNode*>(oldParent)->getAttachedObjects();
    return std::find(objects.begin(), objects.end(), page) != objects.end();
}

}

Page::Page(const Ogre::String& name, TerrainDescription* theDescription, unsigned int theTileWidth,
           unsigned int theTileHeight, bool theAutoDelete, unsigned int numLevels, Ogre::Real errorFactor,
           unsigned int vertexOptions, Ogre::Real morphStart, IndexHandler* theIndexHandler)
    : Ogre::MovableObject(name), description(theDescription), tileWidth(theTileWidth), tileHeight(theTileHeight),
      autoDelete(theAutoDelete), indexHandler(theIndexHandler), ownsIndexHandler(theIndexHandler == nullptr),
      patches(checkedTiles(theDescription, theTileWidth, theTileHeight, false),
              checkedTiles(theDescription, theTileWidth, theTileHeight, true), nullptr),
      subDescriptions(patches.getWidth(), patches.getHeight(), nullptr), patchWatch(*this)
{
    if (indexHandler != nullptr && (indexHandler->getWidth() != tileWidth || indexHandler->getHeight() != tileHeight))
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Given index handler does not match the tile size.",
                    "ET::Page::Page");
    // Holds the page's own handler while tiles are built: if createTiles throws, ~Page does not
    // run, and this pointer frees the handler instead. Once the tiles stand, release leaves it to
    // the destructor.
    std::unique_ptr<IndexHandler> ownHandler;
    if (ownsIndexHandler)
    {
        ownHandler.reset(new IndexHandler(tileWidth, tileHeight));
        indexHandler = ownHandler.get();
    }
    createTiles(name, numLevels, errorFactor, vertexOptions, morphStart);
    ownHandler.release();
    // Comes last, so a constructor that threw earlier has not registered a page that no longer
    // exists.
    description->addListener(this);
}

void Page::createTiles(const Ogre::String& name, unsigned int numLevels, Ogre::Real errorFactor,
                       unsigned int vertexOptions, Ogre::Real morphStart)
{
    try
    {
        for (unsigned int i = 0; i < patches.getWidth(); ++i)
            for (unsigned int j = 0; j < patches.getHeight(); ++j)
            {
                // The offset steps by one vertex less than the tile size: with tiles of 65, tile 1
                // starts at vertex 64, the last column or row of tile 0.
                subDescriptions.at(i, j) = new SubDescription(description, (tileWidth - 1) * i, (tileHeight - 1) * j,
                                                              tileWidth, tileHeight, autoDelete);
                Patch* patch = new Patch(name + ":" + std::to_string(i) + "_" + std::to_string(j),
                                         subDescriptions.at(i, j), autoDelete, indexHandler, numLevels, errorFactor,
                                         vertexOptions, morphStart);
                // Stored before the calls that follow, so that the clean-up below finds the patch
                // if one of them throws.
                patches.at(i, j) = patch;
                patch->setListener(&patchWatch);
                // Only west and north are linked here, because the loops have already built those
                // two tiles; the ones to the east and south do not exist yet.
                if (i > 0)
                    patch->setNeighbour(DIR_WEST, patches.at(i - 1, j));
                if (j > 0)
                    patch->setNeighbour(DIR_NORTH, patches.at(i, j - 1));
            }
    }
    catch (...)
    {
        // A refused parameter leaves nothing behind on the description.
        for (std::size_t k = 0; k < patches.getCount(); ++k)
            delete patches.data()[k];
        // Slots not reached before the exception are still null, and deleting null does nothing.
        for (std::size_t k = 0; k < subDescriptions.getCount(); ++k)
            delete subDescriptions.data()[k];
        throw;
    }
}

Page::~Page()
{
    // With auto-delete the tiles go with the description, unless the page
    // goes first: then they would outlive the handler they draw with.
    const bool tilesLeft = !autoDelete || description != nullptr;
    if (description != nullptr)
        description->removeListener(this);
    if (tilesLeft)
    {
        // Patches first: each leaves its sub-description's listeners.
        for (std::size_t k = 0; k < patches.getCount(); ++k)
            delete patches.data()[k];
        for (std::size_t k = 0; k < subDescriptions.getCount(); ++k)
            delete subDescriptions.data()[k];
    }
    // Goes after the patches, which draw with this handler; one passed in by the caller is left
    // alone.
    if (ownsIndexHandler)
        delete indexHandler;
}

void Page::CPatchWatch::objectDestroyed(Ogre::MovableObject* object)
{
    // Compared as movable objects: the patch is half destroyed already.
    for (std::size_t k = 0; k < page.patches.getCount(); ++k)
    {
        Patch*& patch = page.patches.data()[k];
        if (patch != nullptr && static_cast<Ogre::MovableObject*>(patch) == object)
            patch = nullptr;
    }
}

void Page::setMaterial(const Ogre::MaterialPtr& material)
{
    for (std::size_t k = 0; k < patches.getCount(); ++k)
        if (patches.data()[k] != nullptr)
            patches.data()[k]->setMaterial(material);
}

void Page::verticesChanged(const IndexSet&) {}

void Page::descriptionDestroyed()
{
    // Must be cleared before the delete: the destructor then neither calls removeListener on the
    // dying description nor deletes tiles that go with it. Without auto-delete the page lives on
    // with a null description, and its destructor still deletes the tiles.
    description = nullptr;
    if (autoDelete)
        delete this;
}

const Ogre::String& Page::getMovableType() const
{
    static const Ogre::String type = "ETPage";
    return type;
}

const Ogre::AxisAlignedBox& Page::getBoundingBox() const
{
    static const Ogre::AxisAlignedBox box(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    return box;
}

Ogre::Real Page::getBoundingRadius() const { return 0; }

void Page::_updateRenderQueue(Ogre::RenderQueue*) {}

void Page::visitRenderables(Ogre::Renderable::Visitor*, bool) {}

void Page::_notifyAttached(Ogre::Node* parent, bool isTagPoint)
{
    // Both values are read before the base call, which overwrites them with the new parent.
    Ogre::Node* const oldParent = mParentNode;
    const bool wasTagPoint = mParentIsTagPoint;
    Ogre::MovableObject::_notifyAttached(parent, isTagPoint);
    if (parent == nullptr)
        detachPatches(oldParent, wasTagPoint);
    else
        attachPatches(parent, isTagPoint);
}

void Page::detachPatches(Ogre::Node* oldParent, bool wasTagPoint)
{
    // While the holder is still walking its list to release everything, detaching a patch here
    // would alter that list under the walk. When the page alone is detached, Ogre has already
    // taken it off the list, and the patches are detached below.
    if (holderStillLists(oldParent, wasTagPoint, this))
        return;
    for (std::size_t k = 0; k < patches.getCount(); ++k)
    {
        Patch* patch = patches.data()[k];
        if (patch == nullptr || !patch->isAttached())
            continue;
        // Asks the patch for its own parent instead of using the page's old one, since a patch on
        // a bone hangs on a separate tag point.
        if (patch->isParentTagPoint())
            static_cast<Ogre::TagPoint*>(patch->getParentNode())->getParentEntity()->detachObjectFromBone(patch);
        else
            patch->getParentSceneNode()->detachObject(patch);
    }
}

void Page::attachPatches(Ogre::Node* parent, bool isTagPoint)
{
    for (std::size_t k = 0; k < patches.getCount(); ++k)
    {
        Patch* patch = patches.data()[k];
        if (patch == nullptr)
            continue;
        if (isTagPoint)
        {
            // The tag point hangs on the bone the patches go to.
            Ogre::TagPoint* tagPoint = static_cast<Ogre::TagPoint*>(parent);
            // Ogre creates a new tag point for each object attached to a bone, so the patches
            // share the page's bone but not its tag point.
            tagPoint->getParentEntity()->attachObjectToBone(tagPoint->getParent()->getName(), patch);
        }
        else
            static_cast<Ogre::SceneNode*>(parent)->attachObject(patch);
    }
}

}
