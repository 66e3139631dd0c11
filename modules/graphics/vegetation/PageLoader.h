#ifndef FORESTS_PAGELOADER_H
#define FORESTS_PAGELOADER_H

// The loader contract: a loader decides what stands on a page. The detail
// level describes the page (PageDescription), names the page being loaded
// and asks the loader to fill it; the loader hands each entity to that page.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreCommon.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <vector>

namespace Ogre
{
class Entity;
}

namespace Forests
{

class GeometryPage;
class PagedGeometry;

/// One page as a loader sees it, built afresh for every load and unload.
struct PageDescription
{
    /// The page's square on the ground plane: centre ± half the page size.
    Ogre::TRect<Ogre::Real> bounds;
    /// The page's centre (y is 0).
    Ogre::Vector3 centerPoint;
    /// The absolute page column.
    int xIndex;
    /// The absolute page row.
    int zIndex;
    /// The page's loader data: loadPage may replace it, and the page keeps
    /// what the loader leaves here until it is unloaded.
    void* userData;
};

class PageLoader : public CTorvaneAPIInterface
{
public:
    /// A loader with no page being loaded.
    PageLoader();
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

    /// Fills the page being loaded with entities (addEntity below).
    virtual void loadPage(PageDescription& page) = 0;
    /// Told that a page is emptied; the base does nothing.
    virtual void unloadPage(PageDescription& page);
    /// Called once per frame before the detail levels update; the base does nothing.
    virtual void frameUpdate();
    /// Leaves every paged geometry that still uses this loader, then releases
    /// the back-link.
    virtual ~PageLoader();

    /// Names the page the next loadPage fills (null when none is loading).
    void setGeometryPage(GeometryPage* page) { geomPage = page; }
    /// The page being loaded, or null.
    GeometryPage* getGeometryPage() const { return geomPage; }
    /// Whether geom uses this loader now; asks nothing of geom, so it holds
    /// for a paged geometry already destroyed too.
    bool isUsedBy(const PagedGeometry* geom) const;

protected:
    /// Hands one entity to the page being loaded: the page takes it and
    /// grows its true bounds by it.
    void addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                   const Ogre::Vector3& scale, const Ogre::ColourValue& color = Ogre::ColourValue::White);

private:
    // A paged geometry registers itself while it uses the loader, so that a
    // loader destroyed first leaves no paged geometry pointing at it.
    friend class PagedGeometry;

    GeometryPage* geomPage;
    std::vector<PagedGeometry*> users;
};

}  // namespace Forests

#endif
