#ifndef FORESTS_GEOMETRYPAGE_H
#define FORESTS_GEOMETRYPAGE_H

// The page contract every page kind implements: a square piece of the ground
// plane that a loader fills with entities and that the page kind turns into
// something drawable. The detail level owns the pages of its grid and keeps
// their place, state and bounds here; the page kind only draws.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreAny.h>
#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <list>

namespace Ogre
{
class Entity;
}

namespace Forests
{

class PagedGeometry;

class GeometryPage : public CTorvaneAPIInterface
{
public:
    /// A page at the origin, unloaded and hidden, with undefined true bounds.
    GeometryPage();
    GeometryPage(const GeometryPage&) = delete;
    GeometryPage& operator=(const GeometryPage&) = delete;

    /// Prepares the page for its owner, once, while the grid is built and
    /// before the page has its centre; data is the value given to addDetailLevel.
    virtual void init(PagedGeometry* geom, const Ogre::Any& data) = 0;
    /// Told the page's region before every load; the base does nothing.
    virtual void setRegion(Ogre::Real left, Ogre::Real top, Ogre::Real right, Ogre::Real bottom);
    /// Takes one entity from the loader while the page loads.
    virtual void addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                           const Ogre::Vector3& scale, const Ogre::ColourValue& color) = 0;
    /// Called once the loader has filled the page; the base does nothing.
    virtual void build();
    /// Drops every entity the page took, at unload.
    virtual void removeEntities() = 0;
    /// Turns distance fading on between the two distances, or off.
    virtual void setFade(bool enabled, Ogre::Real visibleDist, Ogre::Real invisibleDist) = 0;
    /// Shows or hides what the page draws.
    virtual void setVisible(bool visible) = 0;
    /// Called every frame while the page is loaded and active; the base does nothing.
    virtual void update();
    /// The page's bounds relative to its centre; the base answers the true bounds.
    virtual const Ogre::AxisAlignedBox& getBoundingBox();
    /// Grows the true bounds by the entity's box as placed by the loader.
    virtual void addEntityToBoundingBox(Ogre::Entity* ent, const Ogre::Vector3& position,
                                        const Ogre::Quaternion& rotation, const Ogre::Vector3& scale);
    /// Empties the true bounds and marks them undefined.
    virtual void clearBoundingBox();
    /// Releases what the page kind made; the back-link is left alone, since the
    /// page's API object, if any, belongs to whoever linked it.
    virtual ~GeometryPage();

    /// The page's centre on the ground plane (y is 0).
    const Ogre::Vector3& getCenterPoint() const { return centerPoint; }
    /// The absolute page column.
    int getXIndex() const { return xIndex; }
    /// The absolute page row.
    int getZIndex() const { return zIndex; }
    /// Milliseconds since the camera last came within the load radius.
    unsigned long getInactiveTime() const { return inactiveTime; }
    /// Whether the page was last told to show.
    bool isVisible() const { return visible; }
    /// Whether the page was last told to fade.
    bool isFadeEnabled() const { return fadeEnabled; }
    /// Whether the page waits in its level's cache.
    bool isPending() const { return pending; }
    /// Whether the page holds what its loader gave it.
    bool isLoaded() const { return loaded; }
    /// Whether the page still holds entities of a place it scrolled away from.
    bool needsUnload() const { return needUnload; }
    /// Whether the page is pinned against expiry.
    bool isKeptLoaded() const { return keepLoaded; }
    /// Whether the true bounds have not taken an entity yet.
    bool isTrueBoundsUndefined() const { return trueBoundsUndefined; }
    /// The loader's per-page data, handed back to it at unload.
    void* getUserData() const { return userData; }

private:
    // The detail level lays pages out, loads, unloads and scrolls them.
    friend class DetailLevel;

    Ogre::Vector3 centerPoint;
    int xIndex;
    int zIndex;
    unsigned long inactiveTime;
    bool visible;
    bool fadeEnabled;
    bool pending;
    bool loaded;
    bool needUnload;
    bool keepLoaded;
    std::list<GeometryPage*>::iterator loadedListIterator;
    Ogre::AxisAlignedBox trueBounds;
    bool trueBoundsUndefined;
    void* userData;
};

}  // namespace Forests

#endif
