#ifndef FORESTS_DETAILLEVEL_H
#define FORESTS_DETAILLEVEL_H

// One distance band of a paged geometry: a square grid of pages of one page
// kind that are loaded as the camera comes near (at once inside the band,
// through a cache that spreads loads over frames around it), faded at the
// band's edges, shown and hidden, and unloaded after staying out of reach.
// A grid over fixed bounds stays put; an infinite grid follows the camera by
// moving its pages from the side it leaves to the side it approaches.

#include "graphics/vegetation/GeometryPage.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreAny.h>
#include <OGRE/OgreCommon.h>
#include <OGRE/OgreVector.h>

#include <list>
#include <memory>
#include <vector>

namespace Forests
{

class PagedGeometry;
struct PageDescription;

class DetailLevel : public CTorvaneAPIInterface
{
public:
    /// A level of the given paged geometry (not owned), without pages, fade
    /// off, with a 200 ms cache interval and a 2000 ms page life.
    explicit DetailLevel(PagedGeometry* geom);
    /// Deletes every page without calling the loader, then releases the back-link.
    ~DetailLevel();
    DetailLevel(const DetailLevel&) = delete;
    DetailLevel& operator=(const DetailLevel&) = delete;

    /// Builds the grid of pages of PageType over bounds (infinite when their
    /// width is 0), each initialised with data. Throws when the grid would be
    /// too large; the level then keeps the grid it had.
    template <class PageType>
    void initPages(const Ogre::TRect<Ogre::Real>& bounds, const Ogre::Any& data)
    {
        buildGrid(bounds, data, [] { return std::unique_ptr<GeometryPage>(new PageType); });
    }

    /// Turns fading over the given length beyond the far range on (> 0) or off.
    void setTransition(Ogre::Real transitionLength);
    /// The per-frame step: loads, fades, shows, hides and expires pages for
    /// a camera at camPos moving at camSpeed (units per millisecond).
    /// enableCache is shared by all levels of a frame: the first level that
    /// loads a page from its cache clears it. prevManager is the nearer level
    /// updated just before, or null.
    void update(unsigned long deltaTime, const Ogre::Vector3& camPos, const Ogre::Vector3& camSpeed,
                bool& enableCache, DetailLevel* prevManager);

    /// Unloads every loaded page.
    void reloadGeometry();
    /// Unloads the loaded page under point, if the point lies on the grid.
    void reloadGeometryPage(const Ogre::Vector3& point);
    /// Unloads every loaded page whose centre lies within radius of center.
    void reloadGeometryPages(const Ogre::Vector3& center, Ogre::Real radius);
    /// Unloads every loaded page whose cell touches area (normalised).
    void reloadGeometryPages(const Ogre::TRect<Ogre::Real>& area);
    /// Loads every page within the far range of area (normalised) and pins
    /// them against expiry.
    void preloadGeometry(const Ogre::TRect<Ogre::Real>& area);
    /// Pins every page of the grid against expiry.
    void resetPreloadedGeometry();

    /// The band's inner edge: the previous level's far range, or 0.
    Ogre::Real getNearRange() const { return nearDist; }
    /// The band's outer edge.
    Ogre::Real getFarRange() const { return farDist; }
    /// The far range plus the transition length: where a fading page is gone.
    Ogre::Real getFarTransRange() const { return farTransDist; }
    /// Whether pages fade out beyond the far range.
    bool getFadeEnabled() const { return fadeEnabled; }
    /// The length of the fade beyond the far range (0 without fading).
    Ogre::Real getTransition() const { return fadeLength; }

    /// The pages of one side of the (square) grid.
    int getGridWidth() const { return pageGridX; }
    /// The rectangle the grid covers exactly.
    const Ogre::TRect<Ogre::Real>& getGridBounds() const { return gridBounds; }
    /// The page of grid column x and row z (both inside the grid).
    GeometryPage* getPage(int x, int z) const { return pageGrid[x + z * pageGridX].get(); }
    /// The loaded pages, in the order they were loaded.
    const std::list<GeometryPage*>& getLoadedPages() const { return loadedList; }
    /// The pages waiting in the cache, oldest first.
    const std::list<GeometryPage*>& getPendingPages() const { return pendingList; }

    /// The longest time (ms) between two loads from the cache.
    unsigned long maxCacheInterval;
    /// How long (ms) a loaded page stays out of reach before it is unloaded.
    unsigned long inactivePageLife;

private:
    // The paged geometry sets the band and retires levels removed while it walks them.
    friend class PagedGeometry;

    using PageMaker = std::unique_ptr<GeometryPage> (*)();
    /// A range of grid cells, ends included.
    struct CellRange
    {
        int x1, z1, x2, z2;
    };

    void buildGrid(const Ogre::TRect<Ogre::Real>& bounds, const Ogre::Any& data, PageMaker makePage);
    void setRange(Ogre::Real nearRange, Ogre::Real farRange);
    bool isInfinite() const { return !scrollBuffer.empty(); }
    CellRange cellsAround(const Ogre::Vector3& camPos, Ogre::Real loadRadius) const;
    CellRange cellsOf(const Ogre::TRect<Ogre::Real>& area) const;
    void followCamera(CellRange& cells);
    void clampToGrid(CellRange& cells) const;
    void loadPagesInBand(const CellRange& cells, const Ogre::Vector3& camPos, Ogre::Real loadRadiusSq);
    unsigned long cacheInterval(const Ogre::Vector3& camSpeed) const;
    void loadFromCache(const Ogre::Vector3& camPos, Ogre::Real loadRadiusSq, bool& enableCache);
    void processLoadedPages(unsigned long deltaTime, const Ogre::Vector3& camPos, const DetailLevel* prevManager);
    void updateFade(GeometryPage* page, Ogre::Real distSq, Ogre::Real pageLengthSq, const DetailLevel* prevManager,
                    bool& fade) const;
    Ogre::Real pageLengthSq(GeometryPage* page) const;
    static Ogre::Real distanceSq(const Ogre::Vector3& camPos, const GeometryPage* page);

    PageDescription describe(const GeometryPage* page) const;
    bool loadPage(GeometryPage* page);
    void emptyPage(GeometryPage* page, PageDescription& info);
    void unloadPage(GeometryPage* page);
    void addToLoadedList(GeometryPage* page);
    void dropLoadedPage(GeometryPage* page);
    void takeOffPendingList(GeometryPage* page);

    void scrollGridPages(int shiftX, int shiftZ);
    void replaceAllPages(int shiftX, int shiftZ);
    void wrapPage(GeometryPage* page);
    void scrollRows(int shiftX);
    void scrollColumns(int shiftZ);

    PagedGeometry* geom;
    std::vector<std::unique_ptr<GeometryPage>> pageGrid;
    std::vector<std::unique_ptr<GeometryPage>> scrollBuffer;
    int pageGridX;
    int pageGridZ;
    Ogre::TRect<Ogre::Real> gridBounds;
    unsigned long cacheTimer;
    std::list<GeometryPage*> pendingList;
    std::list<GeometryPage*> loadedList;
    Ogre::Real nearDist, nearDistSq;
    Ogre::Real farDist, farDistSq;
    Ogre::Real farTransDist, farTransDistSq;
    bool fadeEnabled;
    Ogre::Real fadeLength, fadeLengthSq;
    // Counts pages taken off the loaded list outside the frame's own walk, so
    // that the walk stops when a callback took pages away under it.
    unsigned long loadedListEdits;
    // Set when the level was removed while its paged geometry was walking it.
    bool retired;
};

}  // namespace Forests

#endif
