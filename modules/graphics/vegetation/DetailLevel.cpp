/*
 * Keeps a square grid of vegetation pages loaded, shown and faded around the camera for one
 * distance band. update() finds the cells within load range, loads those in the band at once,
 * queues the others for a timed trickle, then ages, fades or unloads the loaded pages. pageGrid
 * owns the pages, while loadedList and pendingList point into it, so both lists are emptied before
 * the grid is replaced. Loader and page callbacks can reach back into this object, which is why
 * retired and loadedListEdits are checked after them. Bounds without width give a grid that
 * scrolls with the camera.
 */
#include "graphics/vegetation/DetailLevel.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/vegetation/PageLoader.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <Core/ValueGuard.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Forests
{

namespace
{

/// The farthest cell a position may name: far enough for any world, small
/// enough that index arithmetic on it cannot overflow.
const double kDetailLevelCellLimit = 1 << 30;

/// floor(value) as a cell number, held to the cell limit (NaN gives 0).
int detailLevelCell(double value)
{
    // The comparison is negated so that NaN, which fails it, lands in this branch and becomes 0.
    // The limit has to come before the cast, as converting an out-of-range double to int is
    // undefined. -2.5 gives -3; 1e12 gives 1073741824.
    const double cell = std::floor(value);
    if (!(cell > -kDetailLevelCellLimit))
        return cell < 0 ? -static_cast<int>(kDetailLevelCellLimit) : 0;
    return static_cast<int>(std::min(cell, kDetailLevelCellLimit));
}

/// index + shift, held to int's range.
int detailLevelShiftedIndex(int index, long long shift)
{
    const long long shifted = static_cast<long long>(index) + shift;
    return static_cast<int>(std::max<long long>(std::numeric_limits<int>::min(), std::min<long long>(std::numeric_limits<int>::max(), shifted)));
}

/// The side of a grid of `side` pages, refused when it exceeds the bound.
int detailLevelGridSide(double side)
{
    const long long bound = Prismane::Limits::kMaxVegetationGridSide;
    // Compared as a double first: casting a huge or NaN side would be undefined, so it becomes
    // bound + 1, a count past the bound.
    const long long count = side <= static_cast<double>(bound) ? static_cast<long long>(side) : bound + 1;
    return static_cast<int>(Core::ValueGuard::CheckCount(count, bound, "Forests::DetailLevel::initPages", 1));
}

}  // namespace

DetailLevel::DetailLevel(PagedGeometry* theGeom)
    : maxCacheInterval(200),
      inactivePageLife(2000),
      geom(theGeom),
      pageGridX(0),
      pageGridZ(0),
      gridBounds(0, 0, 0, 0),
      cacheTimer(0),
      nearDist(0),
      nearDistSq(0),
      farDist(0),
      farDistSq(0),
      farTransDist(0),
      farTransDistSq(0),
      fadeEnabled(false),
      fadeLength(0),
      fadeLengthSq(0),
      loadedListEdits(0),
      retired(false)
{
}

DetailLevel::~DetailLevel()
{
    // The lists only point into the grid; the pages go with it.
    loadedList.clear();
    pendingList.clear();
    pageGrid.clear();
    scrollBuffer.clear();
    ReleaseTorvaneAPIInterface();
}

// Ranges and their squares must change together, as the distance tests use the squares to avoid
// square roots. Both this method and setTransition() work out farTransDist from the stored values,
// so they may be called in either order. A far range of 300 with a fade of 50 gives 350.
void DetailLevel::setRange(Ogre::Real nearRange, Ogre::Real farRange)
{
    nearDist = nearRange;
    nearDistSq = nearRange * nearRange;
    farDist = farRange;
    farDistSq = farRange * farRange;
    farTransDist = farRange + fadeLength;
    farTransDistSq = farTransDist * farTransDist;
}

void DetailLevel::setTransition(Ogre::Real transitionLength)
{
    fadeEnabled = transitionLength > 0;
    fadeLength = fadeEnabled ? transitionLength : 0;
    fadeLengthSq = fadeLength * fadeLength;
    farTransDist = farDist + fadeLength;
    farTransDistSq = farTransDist * farTransDist;
}

// ---- grid ------------------------------------------------------------------------

void DetailLevel::buildGrid(const Ogre::TRect<Ogre::Real>& bounds, const Ogre::Any& data, PageMaker makePage)
{
    const Ogre::Real pageSize = geom->getPageSize();
    Ogre::TRect<Ogre::Real> newBounds = bounds;
    int side = 0;
    // Bounds without width ask for a grid that follows the camera. Its side comes from
    // farTransDist, so range and transition have to be set before: with pages of 50 and
    // farTransDist 300 it is 2 x 300 / 50 + 4 = 16 pages, or 800 units, while a load range of 350
    // either way touches at most 15 cells.
    const bool infinite = bounds.width() < 0.00001f;
    if (infinite)
    {
        // Wide enough that the load radius on both sides always fits.
        side = detailLevelGridSide(std::floor(2.0 * farTransDist / pageSize + 4.0));
        newBounds = Ogre::TRect<Ogre::Real>(0, 0, side * pageSize, side * pageSize);
    }
    else
    {
        side = detailLevelGridSide(std::ceil(static_cast<double>(bounds.width()) / pageSize));
    }

    // Pages are made in a local grid, so an exception from makePage() or init() leaves the current
    // one in place.
    std::vector<std::unique_ptr<GeometryPage>> grid;
    grid.reserve(static_cast<size_t>(side) * side);
    // xIndex and zIndex count from the world origin, not from the grid's corner. A left edge of
    // -100 with pages of 50 starts at -2.
    const int offsetX = detailLevelCell(newBounds.left / pageSize);
    const int offsetZ = detailLevelCell(newBounds.top / pageSize);
    for (int z = 0; z < side; ++z)
    {
        for (int x = 0; x < side; ++x)
        {
            std::unique_ptr<GeometryPage> page = makePage();
            page->init(geom, data);
            page->centerPoint = Ogre::Vector3(newBounds.left + (x + 0.5f) * pageSize, 0,
                                              newBounds.top + (z + 0.5f) * pageSize);
            page->xIndex = offsetX + x;
            page->zIndex = offsetZ + z;
            page->inactiveTime = 0;
            page->pending = page->loaded = page->needUnload = page->keepLoaded = false;
            page->visible = page->fadeEnabled = false;
            page->userData = nullptr;
            page->clearBoundingBox();
            grid.push_back(std::move(page));
        }
    }

    loadedList.clear();
    pendingList.clear();
    pageGrid.swap(grid);
    scrollBuffer.clear();
    if (infinite)
        scrollBuffer.resize(side);
    pageGridX = pageGridZ = side;
    gridBounds = newBounds;
}

// Cells are counted from the grid's corner, so they may be negative or past its end until
// followCamera() or clampToGrid() has run. With pages of 50, the corner at 0, the camera at x 100
// and a radius of 350, x runs from cell -5 to cell 9.
DetailLevel::CellRange DetailLevel::cellsAround(const Ogre::Vector3& camPos, Ogre::Real loadRadius) const
{
    const double pageSize = geom->getPageSize();
    return CellRange{detailLevelCell((camPos.x - loadRadius - gridBounds.left) / pageSize),
                     detailLevelCell((camPos.z - loadRadius - gridBounds.top) / pageSize),
                     detailLevelCell((camPos.x + loadRadius - gridBounds.left) / pageSize),
                     detailLevelCell((camPos.z + loadRadius - gridBounds.top) / pageSize)};
}

DetailLevel::CellRange DetailLevel::cellsOf(const Ogre::TRect<Ogre::Real>& area) const
{
    const double width = gridBounds.right - gridBounds.left;
    const double height = gridBounds.bottom - gridBounds.top;
    return CellRange{detailLevelCell((area.left - gridBounds.left) * pageGridX / width),
                     detailLevelCell((area.top - gridBounds.top) * pageGridZ / height),
                     detailLevelCell((area.right - gridBounds.left) * pageGridX / width),
                     detailLevelCell((area.bottom - gridBounds.top) * pageGridZ / height)};
}

// A range wholly outside the grid ends up with its low cell above its high one, so the callers'
// loops run zero times: 18 to 20 on 16 pages becomes 18 to 15.
void DetailLevel::clampToGrid(CellRange& cells) const
{
    cells.x1 = std::max(cells.x1, 0);
    cells.z1 = std::max(cells.z1, 0);
    cells.x2 = std::min(cells.x2, pageGridX - 1);
    cells.z2 = std::min(cells.z2, pageGridZ - 1);
}

// Scrolls just far enough for the wanted cells to fit. Cells -5 to 9 on 16 pages give a shift of
// -5 and become 0 to 14; cells 3 to 17 give 2 and become 1 to 15. Pages, cell range and gridBounds
// must all move by the same shift, as cell numbers are worked out from gridBounds.
void DetailLevel::followCamera(CellRange& cells)
{
    const auto shiftFor = [](int low, int high, int side) {
        if (low < 0)
            return low;
        return high >= side - 1 ? high - side + 1 : 0;
    };
    const int shiftX = shiftFor(cells.x1, cells.x2, pageGridX);
    const int shiftZ = shiftFor(cells.z1, cells.z2, pageGridZ);
    if (shiftX == 0 && shiftZ == 0)
        return;
    scrollGridPages(shiftX, shiftZ);
    cells.x1 -= shiftX;
    cells.x2 -= shiftX;
    cells.z1 -= shiftZ;
    cells.z2 -= shiftZ;
    const Ogre::Real pageSize = geom->getPageSize();
    gridBounds.left += shiftX * pageSize;
    gridBounds.right += shiftX * pageSize;
    gridBounds.top += shiftZ * pageSize;
    gridBounds.bottom += shiftZ * pageSize;
}

// ---- per frame -------------------------------------------------------------------

Ogre::Real DetailLevel::distanceSq(const Ogre::Vector3& camPos, const GeometryPage* page)
{
    const Ogre::Real dx = camPos.x - page->centerPoint.x;
    const Ogre::Real dz = camPos.z - page->centerPoint.z;
    return dx * dx + dz * dz;
}

// Scrolling comes first so that the cell range indexes the moved grid. Loading comes before the
// walk over the loaded list, so new pages get their fade and visibility in the same call.
// enableCache belongs to the caller: it is cleared once a queued page has been tried, and while it
// is false the timer keeps growing.
void DetailLevel::update(unsigned long deltaTime, const Ogre::Vector3& camPos, const Ogre::Vector3& camSpeed,
                         bool& enableCache, DetailLevel* prevManager)
{
    if (pageGrid.empty())
        return;
    const Ogre::Real loadRadius = geom->getPageSize() + farTransDist;
    const Ogre::Real loadRadiusSq = loadRadius * loadRadius;
    CellRange cells = cellsAround(camPos, loadRadius);
    if (isInfinite())
        followCamera(cells);
    // An infinite grid fits its range after scrolling; clamping keeps a
    // bounded grid (and any rounding) inside the array.
    clampToGrid(cells);

    loadPagesInBand(cells, camPos, loadRadiusSq);
    if (retired)
        return;
    const unsigned long interval = cacheInterval(camSpeed);
    cacheTimer += deltaTime;
    if (cacheTimer >= interval && enableCache)
    {
        loadFromCache(camPos, loadRadiusSq, enableCache);
        cacheTimer = 0;
        if (retired)
            return;
    }
    processLoadedPages(deltaTime, camPos, prevManager);
}

void DetailLevel::loadPagesInBand(const CellRange& cells, const Ogre::Vector3& camPos, Ogre::Real loadRadiusSq)
{
    for (int z = cells.z1; z <= cells.z2; ++z)
    {
        for (int x = cells.x1; x <= cells.x2; ++x)
        {
            GeometryPage* page = getPage(x, z);
            const Ogre::Real distSq = distanceSq(camPos, page);
            if (distSq > loadRadiusSq)
                continue;
            if (page->loaded)
            {
                // Pages inside the load radius are kept young here; outside it, the time that
                // processLoadedPages() adds piles up until it reaches inactivePageLife.
                page->inactiveTime = 0;
                continue;
            }
            // A page exactly at nearDist loads at once, one at farTransDist waits. The rest of the
            // radius, the area closer than nearDist included, goes to the queue, where the pending
            // flag keeps a page from being added twice.
            if (nearDistSq <= distSq && distSq < farTransDistSq)
            {
                if (loadPage(page))
                {
                    addToLoadedList(page);
                    takeOffPendingList(page);
                }
                if (retired)
                    return;
            }
            else if (!page->pending)
            {
                pendingList.push_back(page);
                page->pending = true;
            }
        }
    }
}

// Gives the wait between queued loads, in the units of deltaTime. With pages of 50, speed 0.1 and
// 10 pages waiting it is 40 / (0.1 x 10) = 40. A still camera waits maxCacheInterval, an empty
// queue gives 0 to a moving one, and the negated test sends NaN to the maximum before it can reach
// the cast.
unsigned long DetailLevel::cacheInterval(const Ogre::Vector3& camSpeed) const
{
    const double speed = std::sqrt(camSpeed.x * camSpeed.x + camSpeed.z * camSpeed.z);
    if (speed == 0)
        return maxCacheInterval;
    if (pendingList.empty())
        return 0;
    // The faster the camera and the more pages wait, the sooner the next load.
    const double interval = geom->getPageSize() * 0.8 / (speed * pendingList.size());
    if (!(interval < static_cast<double>(maxCacheInterval)))
        return maxCacheInterval;
    return static_cast<unsigned long>(interval);
}

// Tries at most one page per call, oldest first. Pages the camera has since left behind fall off
// the queue without counting as the try; loadPagesInBand() queues them again if they come back. A
// failed load still clears enableCache.
void DetailLevel::loadFromCache(const Ogre::Vector3& camPos, Ogre::Real loadRadiusSq, bool& enableCache)
{
    while (!pendingList.empty())
    {
        GeometryPage* page = pendingList.front();
        pendingList.pop_front();
        page->pending = false;
        if (distanceSq(camPos, page) > loadRadiusSq)
            continue;
        if (loadPage(page))
            addToLoadedList(page);
        enableCache = false;
        return;
    }
}

void DetailLevel::processLoadedPages(unsigned long deltaTime, const Ogre::Vector3& camPos,
                                     const DetailLevel* prevManager)
{
    // Callbacks may drop pages through dropLoadedPage(), which erases list entries and could leave
    // the iterator dangling. Comparing the edit count detects that, and the walk stops until the
    // next update. The erase below moves the iterator on by itself and is not counted.
    const unsigned long editsAtStart = loadedListEdits;
    const auto interrupted = [&] { return retired || loadedListEdits != editsAtStart; };
    for (auto it = loadedList.begin(); it != loadedList.end();)
    {
        GeometryPage* page = *it;
        if (page->inactiveTime >= inactivePageLife && !page->keepLoaded)
        {
            it = loadedList.erase(it);
            page->loaded = false;
            unloadPage(page);
            page->inactiveTime += deltaTime;
            if (interrupted())
                return;
            continue;
        }
        if (page->inactiveTime >= inactivePageLife)
        {
            page->inactiveTime = 0;
        }
        else
        {
            const Ogre::Real distSq = distanceSq(camPos, page);
            const Ogre::Real lengthSq = pageLengthSq(page);
            bool fade = false;
            updateFade(page, distSq, lengthSq, prevManager, fade);
            const bool inBand = fade || (nearDistSq <= distSq && distSq < farDistSq);
            const bool show = geom->getVisible() && inBand;
            if (show != page->visible)
            {
                page->visible = show;
                page->setVisible(show);
            }
            if (!interrupted())
                page->update();
        }
        page->inactiveTime += deltaTime;
        if (interrupted())
            return;
        ++it;
    }
}

Ogre::Real DetailLevel::pageLengthSq(GeometryPage* page) const
{
    const Ogre::Real half = geom->getPageSize() * 0.5f;
    const Ogre::Vector3& low = page->trueBounds.getMinimum();
    const Ogre::Vector3& high = page->trueBounds.getMaximum();
    // How far the page's entities reach beyond its square.
    const Ogre::Real overhang = std::max({Ogre::Real(0), high.x - half, high.z - half, -low.x - half, -low.z - half});
    // The factor is the square root of 2, which turns the side into a diagonal. A page of 50 whose
    // bounds reach 30 from its centre has an overhang of 5, a length of about 77.8 and a result of
    // 6050.
    const Ogre::Real length = (geom->getPageSize() + overhang) * 1.4142135f;
    return length * length;
}

// Fading out at the far end takes precedence over fading in from the nearer level. The margin is
// added to the squared distance: with farDist 300 and lengthSq 6050, a page is switched to fading
// from about 290 units on. When the page does not touch the band, the early return leaves fade
// false and the caller hides it.
void DetailLevel::updateFade(GeometryPage* page, Ogre::Real distSq, Ogre::Real lengthSq,
                             const DetailLevel* prevManager, bool& fade) const
{
    const bool touchesBand = nearDistSq <= distSq + lengthSq && farTransDistSq > distSq - lengthSq;
    if (!touchesBand)
        return;
    Ogre::Real visibleDist = 0;
    Ogre::Real invisibleDist = 0;
    if (fadeEnabled && farDistSq <= distSq + lengthSq)
    {
        fade = true;
        visibleDist = farDist;
        invisibleDist = farTransDist;
    }
    else if (prevManager != nullptr && prevManager->fadeEnabled && prevManager->farTransDistSq > distSq - lengthSq)
    {
        // Fade in over the outer half of the nearer level's fade.
        fade = true;
        // With farDist 100 and farTransDist 140 on the nearer level, this gives 120 as the visible
        // distance and 100 as the invisible one.
        visibleDist = prevManager->farDist + (prevManager->farTransDist - prevManager->farDist) / 2;
        invisibleDist = prevManager->farDist;
    }
    if (fade != page->fadeEnabled)
    {
        page->fadeEnabled = fade;
        page->setFade(fade, visibleDist, invisibleDist);
    }
}

// ---- loading ---------------------------------------------------------------------

PageDescription DetailLevel::describe(const GeometryPage* page) const
{
    const Ogre::Real half = geom->getPageSize() * 0.5f;
    PageDescription info;
    info.bounds = Ogre::TRect<Ogre::Real>(page->centerPoint.x - half, page->centerPoint.z - half,
                                          page->centerPoint.x + half, page->centerPoint.z + half);
    info.centerPoint = page->centerPoint;
    info.xIndex = page->xIndex;
    info.zIndex = page->zIndex;
    info.userData = page->userData;
    return info;
}

// The loader gets the description while it still carries the userData left at load time; the
// page's own pointer is cleared after that.
void DetailLevel::emptyPage(GeometryPage* page, PageDescription& info)
{
    page->removeEntities();
    if (PageLoader* loader = geom->getPageLoader())
        loader->unloadPage(info);
    page->userData = nullptr;
    page->needUnload = false;
    page->clearBoundingBox();
}

// Fills one page; false means that no loader was there and the page stays unloaded. On true, the
// caller must put the page on loadedList, because dropLoadedPage() and wrapPage() erase it through
// its stored iterator.
bool DetailLevel::loadPage(GeometryPage* page)
{
    if (geom->getPageLoader() == nullptr)
        return false;
    PageDescription info = describe(page);
    // A page scrolled here still holds what stood where it came from.
    if (page->needUnload)
    {
        emptyPage(page, info);
        // The loader has just been handed this pointer for unloading, so the new load must not
        // start with it.
        info.userData = nullptr;
    }
    page->setRegion(info.bounds.left, info.bounds.top, info.bounds.right, info.bounds.bottom);
    // Asked again: the page's callbacks may have changed or dropped the loader.
    PageLoader* loader = geom->getPageLoader();
    if (loader == nullptr)
        return false;
    loader->setGeometryPage(page);
    loader->loadPage(info);
    // The loader may have let go of this geometry (or died) while loading.
    if (geom->getPageLoader() == loader)
        loader->setGeometryPage(nullptr);
    page->userData = info.userData;
    page->build();
    page->setVisible(page->visible);
    page->inactiveTime = 0;
    // Reset so that updateFade() sees a change and applies the fade to the new entities.
    page->fadeEnabled = false;
    page->loaded = true;
    return true;
}

void DetailLevel::unloadPage(GeometryPage* page)
{
    PageDescription info = describe(page);
    emptyPage(page, info);
    page->inactiveTime = 0;
    page->loaded = false;
    page->fadeEnabled = false;
}

void DetailLevel::addToLoadedList(GeometryPage* page)
{
    page->loadedListIterator = loadedList.insert(loadedList.end(), page);
}

void DetailLevel::dropLoadedPage(GeometryPage* page)
{
    // Off the list before any callback runs, so that a callback that
    // reloads pages finds the list as it is.
    loadedList.erase(page->loadedListIterator);
    ++loadedListEdits;
    page->loaded = false;
    unloadPage(page);
}

void DetailLevel::takeOffPendingList(GeometryPage* page)
{
    if (!page->pending)
        return;
    pendingList.remove(page);
    page->pending = false;
}

// ---- reloading and preloading ----------------------------------------------------

void DetailLevel::reloadGeometry()
{
    // Takes the front afresh each time, since callbacks may change the list. Dropped pages are
    // loaded anew by later updates.
    while (!loadedList.empty())
        dropLoadedPage(loadedList.front());
}

void DetailLevel::reloadGeometryPage(const Ogre::Vector3& point)
{
    if (pageGrid.empty())
        return;
    const CellRange cells = cellsOf(Ogre::TRect<Ogre::Real>(point.x, point.z, point.x, point.z));
    // A point outside is rejected, not clamped, or it would reload an edge page that does not
    // contain it.
    if (cells.x1 < 0 || cells.z1 < 0 || cells.x1 >= pageGridX || cells.z1 >= pageGridZ)
        return;
    GeometryPage* page = getPage(cells.x1, cells.z1);
    if (page->loaded)
        dropLoadedPage(page);
}

void DetailLevel::reloadGeometryPages(const Ogre::Vector3& center, Ogre::Real radius)
{
    if (pageGrid.empty())
        return;
    CellRange cells = cellsOf(Ogre::TRect<Ogre::Real>(center.x - radius, center.z - radius, center.x + radius,
                                                      center.z + radius));
    clampToGrid(cells);
    const Ogre::Real radiusSq = radius * radius;
    for (int z = cells.z1; z <= cells.z2; ++z)
    {
        for (int x = cells.x1; x <= cells.x2; ++x)
        {
            GeometryPage* page = getPage(x, z);
            // A page counts by its centre, so one that the circle merely clips stays loaded.
            if (page->loaded && distanceSq(center, page) <= radiusSq)
                dropLoadedPage(page);
        }
    }
}

void DetailLevel::reloadGeometryPages(const Ogre::TRect<Ogre::Real>& area)
{
    if (pageGrid.empty())
        return;
    CellRange cells = cellsOf(area);
    clampToGrid(cells);
    for (int z = cells.z1; z <= cells.z2; ++z)
    {
        for (int x = cells.x1; x <= cells.x2; ++x)
        {
            GeometryPage* page = getPage(x, z);
            if (page->loaded)
                dropLoadedPage(page);
        }
    }
}

void DetailLevel::preloadGeometry(const Ogre::TRect<Ogre::Real>& area)
{
    if (pageGrid.empty())
        return;
    const Ogre::TRect<Ogre::Real> reach(area.left - farDist, area.top - farDist, area.right + farDist,
                                        area.bottom + farDist);
    CellRange cells = cellsOf(reach);
    clampToGrid(cells);
    for (int z = cells.z1; z <= cells.z2; ++z)
    {
        for (int x = cells.x1; x <= cells.x2; ++x)
        {
            GeometryPage* page = getPage(x, z);
            if (!page->loaded && loadPage(page))
            {
                addToLoadedList(page);
                takeOffPendingList(page);
            }
            // Set for pages already loaded too; it stops processLoadedPages() from unloading them
            // when their time runs out.
            page->keepLoaded = true;
            if (retired)
                return;
        }
    }
}

void DetailLevel::resetPreloadedGeometry()
{
    for (const std::unique_ptr<GeometryPage>& page : pageGrid)
        page->keepLoaded = true;
}

// ---- scrolling an infinite grid --------------------------------------------------

void DetailLevel::scrollGridPages(int shiftX, int shiftZ)
{
    // Past a full grid width no page could be kept, and the rotations would run beyond the row.
    // The 64-bit abs() avoids overflow on the lowest int.
    if (std::abs(static_cast<long long>(shiftX)) > pageGridX || std::abs(static_cast<long long>(shiftZ)) > pageGridZ)
    {
        replaceAllPages(shiftX, shiftZ);
        return;
    }
    scrollRows(shiftX);
    scrollColumns(shiftZ);
}

// Moves the grid by changing positions alone: each page keeps its slot and gets a new centre and
// cell number. Loaded pages are emptied first, while their description still names the old place.
void DetailLevel::replaceAllPages(int shiftX, int shiftZ)
{
    const Ogre::Real pageSize = geom->getPageSize();
    for (const std::unique_ptr<GeometryPage>& page : pageGrid)
    {
        if (page->loaded)
        {
            page->keepLoaded = false;
            dropLoadedPage(page.get());
        }
        page->centerPoint.x += shiftX * pageSize;
        page->centerPoint.z += shiftZ * pageSize;
        page->xIndex = detailLevelShiftedIndex(page->xIndex, shiftX);
        page->zIndex = detailLevelShiftedIndex(page->zIndex, shiftZ);
    }
}

// Unlike dropLoadedPage(), this runs no callback, so nothing can reach into a half-scrolled grid;
// needUnload makes loadPage() empty the page later. A queued page stays queued, and
// loadFromCache() checks its new distance.
void DetailLevel::wrapPage(GeometryPage* page)
{
    if (!page->loaded)
        return;
    // Its entities stay until the page loads at its new place.
    page->keepLoaded = false;
    page->needUnload = true;
    page->loaded = false;
    loadedList.erase(page->loadedListIterator);
    ++loadedListEdits;
}

// Pages leaving on one side are reused on the other, a full grid width away, and the row is
// rotated to keep its slots in world order. With 16 pages and a shift of -5, the last five move by
// -16 cells, so cell 11 becomes -5, and come to stand first.
void DetailLevel::scrollRows(int shiftX)
{
    if (shiftX == 0)
        return;
    const int count = std::abs(shiftX);
    const Ogre::Real span = pageGridX * geom->getPageSize();
    for (int z = 0; z < pageGridZ; ++z)
    {
        const auto row = pageGrid.begin() + static_cast<long>(z) * pageGridX;
        const auto wrapFirst = shiftX > 0 ? row : row + (pageGridX - count);
        for (auto it = wrapFirst; it != wrapFirst + count; ++it)
        {
            GeometryPage* page = it->get();
            wrapPage(page);
            page->centerPoint.x += shiftX > 0 ? span : -span;
            page->xIndex = detailLevelShiftedIndex(page->xIndex, shiftX > 0 ? pageGridX : -pageGridX);
        }
        std::rotate(row, shiftX > 0 ? row + count : row + (pageGridX - count), row + pageGridX);
    }
}

// Does for z what scrollRows() does for x. While a column sits in scrollBuffer its grid slots are
// null, so nothing between the two moves may read them.
void DetailLevel::scrollColumns(int shiftZ)
{
    if (shiftZ == 0)
        return;
    const int count = std::abs(shiftZ);
    const Ogre::Real span = pageGridZ * geom->getPageSize();
    for (int x = 0; x < pageGridX; ++x)
    {
        // A column is strided in the grid: it moves through the scroll buffer.
        for (int z = 0; z < pageGridZ; ++z)
            scrollBuffer[z] = std::move(pageGrid[x + z * pageGridX]);
        const auto wrapFirst = shiftZ > 0 ? scrollBuffer.begin() : scrollBuffer.begin() + (pageGridZ - count);
        for (auto it = wrapFirst; it != wrapFirst + count; ++it)
        {
            GeometryPage* page = it->get();
            wrapPage(page);
            page->centerPoint.z += shiftZ > 0 ? span : -span;
            page->zIndex = detailLevelShiftedIndex(page->zIndex, shiftZ > 0 ? pageGridZ : -pageGridZ);
        }
        std::rotate(scrollBuffer.begin(), shiftZ > 0 ? scrollBuffer.begin() + count : scrollBuffer.begin() + (pageGridZ - count),
                    scrollBuffer.end());
        for (int z = 0; z < pageGridZ; ++z)
            pageGrid[x + z * pageGridX] = std::move(scrollBuffer[z]);
    }
}

}  // namespace Forests
