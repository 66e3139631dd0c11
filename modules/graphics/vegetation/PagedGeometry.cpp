/*
 * Drives a list of detail levels, held nearest first, around one camera. Each update turns the
 * camera's movement into a speed, lets the loader prepare the frame and then walks the levels;
 * reload and preload requests take the same walk. Callbacks may change the level list during a
 * walk, so levels removed then wait in retiredLevels until the outermost walk ends. setPageSize,
 * setInfinite and setBounds throw once a level exists, so they come before appendDetailLevel. The
 * loader and this object point at each other, and setPageLoader keeps both sides in step.
 */
#include "graphics/vegetation/PagedGeometry.h"

#include "graphics/vegetation/PageLoader.h"
#include "graphics/vegetation/StaticBillboardSet.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderSystemCapabilities.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

#include <algorithm>
#include <utility>

namespace Forests
{

// Marks a walk over the levels for as long as it is on the stack, also when an exception ends it.
// The depth counts nesting: a reload called from a level's update raises it from 1 to 2, and only
// the drop back to 0 frees the retired levels.
class PagedGeometry::WalkScope
{
public:
    explicit WalkScope(PagedGeometry& theGeom) : geom(theGeom) { ++geom.walkDepth; }
    ~WalkScope()
    {
        if (--geom.walkDepth == 0)
            geom.retiredLevels.clear();
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    PagedGeometry& geom;
};

namespace
{

/// The area with left <= right and top <= bottom.
Ogre::TRect<Ogre::Real> pagedGeometryNormalised(const Ogre::TRect<Ogre::Real>& area)
{
    // Corners may come in either order: left 10 and right 0 become left 0 and right 10.
    return Ogre::TRect<Ogre::Real>(std::min(area.left, area.right), std::min(area.top, area.bottom),
                                   std::max(area.left, area.right), std::max(area.top, area.bottom));
}

}  // namespace

// A null camera is accepted: the scene manager and root node then stay null until setCamera
// supplies a camera, and update does nothing meanwhile. Members initialise in declaration order,
// so sceneMgr must be declared before rootNode, which reads it.
PagedGeometry::PagedGeometry(Ogre::Camera* cam, Ogre::Real size)
    : sceneMgr(cam != nullptr ? cam->getSceneManager() : nullptr),
      rootNode(sceneMgr != nullptr ? sceneMgr->getRootSceneNode() : nullptr),
      geometryAllowedVisible(true),
      sceneCam(cam),
      oldCamPos(cam != nullptr ? cam->getDerivedPosition() : Ogre::Vector3::ZERO),
      lastSceneCam(nullptr),
      lastOldCamPos(Ogre::Vector3::ZERO),
      pageLoader(nullptr),
      pageBounds(0, 0, 0, 0),
      pageSize(Core::ValueGuard::CheckFinite(size, "Forests::PagedGeometry::PagedGeometry",
                                             Core::ValueGuard::Positive())),
      lastTime(0),
      walkDepth(0)
{
    timer.reset();
}

PagedGeometry::~PagedGeometry()
{
    removeDetailLevels();
    retiredLevels.clear();
    // Without this the loader's user list would keep a dangling pointer, which ~PageLoader would
    // call through.
    setPageLoader(nullptr);
    ReleaseTorvaneAPIInterface();
}

// ---- camera, page size and bounds ------------------------------------------------

void PagedGeometry::setCamera(Ogre::Camera* cam)
{
    if (cam == nullptr)
    {
        sceneCam = nullptr;
        return;
    }
    if (sceneMgr != nullptr && cam->getSceneManager() != sceneMgr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The specified camera is from the wrong SceneManager",
                    "PagedGeometry::setCamera()");
    // Two cameras that alternate each keep their own last position. Going A, B, A, the second step
    // saves A with its position and the third swaps it back, so A's next speed is measured from
    // where A was and not from B.
    if (cam == lastSceneCam)
    {
        std::swap(sceneCam, lastSceneCam);
        std::swap(oldCamPos, lastOldCamPos);
    }
    else
    {
        lastSceneCam = sceneCam;
        lastOldCamPos = oldCamPos;
        sceneCam = cam;
    }
    if (sceneMgr == nullptr)
        sceneMgr = cam->getSceneManager();
    if (rootNode == nullptr)
        rootNode = sceneMgr->getRootSceneNode();
}

void PagedGeometry::refuseWhileDetailLevels(const char* operation) const
{
    if (managerList.empty())
        return;
    const Ogre::String name = Ogre::String("PagedGeometry::") + operation;
    OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE,
                name + " cannot be called after detail levels have been added. Call removeDetailLevels() first.",
                name);
}

void PagedGeometry::setPageSize(Ogre::Real size)
{
    refuseWhileDetailLevels("setPageSize()");
    pageSize = Core::ValueGuard::CheckFinite(size, "Forests::PagedGeometry::setPageSize", Core::ValueGuard::Positive());
}

void PagedGeometry::setInfinite()
{
    refuseWhileDetailLevels("setInfinite()");
    // The all-zero rectangle marks a grid without bounds. setBounds refuses a zero width, so it
    // cannot store this value by accident.
    pageBounds = Ogre::TRect<Ogre::Real>(0, 0, 0, 0);
}

void PagedGeometry::setBounds(const Ogre::TRect<Ogre::Real>& newBounds)
{
    refuseWhileDetailLevels("setBounds()");
    const char* guardName = "Forests::PagedGeometry::setBounds";
    Core::ValueGuard::CheckFinite(newBounds.left, guardName);
    Core::ValueGuard::CheckFinite(newBounds.top, guardName);
    Core::ValueGuard::CheckFinite(newBounds.right, guardName);
    Core::ValueGuard::CheckFinite(newBounds.bottom, guardName);
    const Ogre::Real width = newBounds.right - newBounds.left;
    const Ogre::Real height = newBounds.bottom - newBounds.top;
    if (!Ogre::Math::RealEqual(width, height, 0.01f))
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Bounds must be square", "PagedGeometry::setBounds()");
    // Both sides are tested because the tolerance above lets through a pair such as 0.005 and
    // -0.004. pageBounds is assigned only after all checks, so a refused call leaves the old
    // bounds in place.
    if (width <= 0 || height <= 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Bounds must have positive width and height",
                    "PagedGeometry::setBounds()");
    pageBounds = newBounds;
}

// ---- detail levels ---------------------------------------------------------------

bool PagedGeometry::transitionsSupported()
{
    // Fading is done by vertex programs; without them bands just switch.
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    const Ogre::RenderSystem* renderSystem = root != nullptr ? root->getRenderSystem() : nullptr;
    const Ogre::RenderSystemCapabilities* capabilities =
        renderSystem != nullptr ? renderSystem->getCapabilities() : nullptr;
    return capabilities != nullptr && capabilities->hasCapability(Ogre::RSC_VERTEX_PROGRAM);
}

DetailLevel* PagedGeometry::appendDetailLevel(Ogre::Real maxRange, Ogre::Real transitionLength)
{
    Core::ValueGuard::CheckFinite(maxRange, "Forests::PagedGeometry::addDetailLevel");
    Core::ValueGuard::CheckFinite(transitionLength, "Forests::PagedGeometry::addDetailLevel");
    // Each level starts where the previous one ends, which keeps the list ordered and without
    // gaps: adding 100 and then 300 gives 0 to 100 and 100 to 300, and a further 200 throws. An
    // equal range throws too, as does a first level of 0.
    const Ogre::Real nearRange = managerList.empty() ? 0 : managerList.back()->getFarRange();
    if (!(nearRange < maxRange))
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "Closer detail levels must be added before farther ones",
                    "PagedGeometry::addDetailLevel()");
    std::unique_ptr<DetailLevel> level(new DetailLevel(this));
    level->setRange(nearRange, maxRange);
    level->setTransition(transitionsSupported() ? transitionLength : 0);
    managerList.push_back(std::move(level));
    return managerList.back().get();
}

void PagedGeometry::discardLastDetailLevel()
{
    managerList.pop_back();
}

void PagedGeometry::removeDetailLevels()
{
    if (walkDepth > 0)
    {
        // A callback of a level's own walk: the level must outlive the walk.
        for (std::unique_ptr<DetailLevel>& level : managerList)
        {
            level->retired = true;
            retiredLevels.push_back(std::move(level));
        }
    }
    // Outside a walk this destroys the levels. Inside one it drops the emptied pointers, and the
    // loop in forEachDetailLevel ends because its size check then fails.
    managerList.clear();
}

// ---- loader and per frame --------------------------------------------------------

void PagedGeometry::setPageLoader(PageLoader* loader)
{
    if (loader == pageLoader)
        return;
    if (pageLoader != nullptr)
    {
        std::vector<PagedGeometry*>& users = pageLoader->users;
        // ~PageLoader loops until this list is empty, so the entry has to go here or that loop
        // would not end.
        users.erase(std::remove(users.begin(), users.end(), this), users.end());
    }
    pageLoader = loader;
    if (pageLoader != nullptr)
        pageLoader->users.push_back(this);
}

template <class Operation>
void PagedGeometry::forEachDetailLevel(const Operation& operation)
{
    // The scope must open before the first level runs, since removeDetailLevels retires levels
    // only at a depth above 0. A level appended by a callback is still visited in the same walk.
    WalkScope walk(*this);
    // By index and re-checked: a callback may add or remove levels.
    for (size_t i = 0; i < managerList.size(); ++i)
        operation(*managerList[i]);
}

void PagedGeometry::update()
{
    // A callback of this very update that updates again would scroll grids
    // under the running walk.
    if (sceneCam == nullptr || walkDepth > 0)
        return;
    const unsigned long now = timer.getMilliseconds();
    const unsigned long deltaTime = now - lastTime;
    lastTime = now;

    const Ogre::Vector3 camPos = sceneCam->getDerivedPosition();
    // Speed is in world units per millisecond: 5 units in 20 ms give 0.25. Two updates within the
    // same millisecond give a zero speed instead of a division by zero.
    const Ogre::Vector3 camSpeed =
        deltaTime != 0 ? (camPos - oldCamPos) / static_cast<Ogre::Real>(deltaTime) : Ogre::Vector3::ZERO;
    oldCamPos = camPos;

    if (pageLoader != nullptr)
    {
        pageLoader->frameUpdate();
        bool enableCache = true;
        // Hands each level its nearer neighbour, null for the first. The pointer stays valid when
        // a callback calls removeDetailLevels, because the walk keeps retired levels alive.
        DetailLevel* prev = nullptr;
        forEachDetailLevel([&](DetailLevel& level) {
            level.update(deltaTime, camPos, camSpeed, enableCache, prev);
            prev = &level;
        });
    }
    // The camera-facing quads of every static billboard set turn once a frame.
    StaticBillboardSet::updateAll(sceneCam->getDerivedDirection());
}

// ---- reloading and preloading ----------------------------------------------------

void PagedGeometry::reloadGeometry()
{
    forEachDetailLevel([](DetailLevel& level) { level.reloadGeometry(); });
}

void PagedGeometry::reloadGeometryPage(const Ogre::Vector3& point)
{
    if (pageLoader != nullptr)
        forEachDetailLevel([&](DetailLevel& level) { level.reloadGeometryPage(point); });
}

void PagedGeometry::reloadGeometryPages(const Ogre::Vector3& center, Ogre::Real radius)
{
    if (pageLoader != nullptr)
        forEachDetailLevel([&](DetailLevel& level) { level.reloadGeometryPages(center, radius); });
}

void PagedGeometry::reloadGeometryPages(const Ogre::TRect<Ogre::Real>& area)
{
    const Ogre::TRect<Ogre::Real> normalised = pagedGeometryNormalised(area);
    if (pageLoader != nullptr)
        forEachDetailLevel([&](DetailLevel& level) { level.reloadGeometryPages(normalised); });
}

void PagedGeometry::preloadGeometry(const Ogre::TRect<Ogre::Real>& area)
{
    const Ogre::TRect<Ogre::Real> normalised = pagedGeometryNormalised(area);
    if (pageLoader != nullptr)
        forEachDetailLevel([&](DetailLevel& level) { level.preloadGeometry(normalised); });
}

void PagedGeometry::resetPreloadedGeometry()
{
    if (pageLoader != nullptr)
        forEachDetailLevel([](DetailLevel& level) { level.resetPreloadedGeometry(); });
}

// ---- custom parameters -----------------------------------------------------------

void PagedGeometry::setCustomParam(const Ogre::String& paramName, float paramValue)
{
    customParams[paramName] = paramValue;
}

void PagedGeometry::setCustomParam(const Ogre::String& entity, const Ogre::String& paramName, float paramValue)
{
    // Entity parameters share one map with the plain ones under a joined key: entity "tree" and
    // name "sway" are stored as "tree.sway", which the plain getter finds too.
    setCustomParam(entity + "." + paramName, paramValue);
}

float PagedGeometry::getCustomParam(const Ogre::String& paramName, float defaultParamValue) const
{
    const auto found = customParams.find(paramName);
    return found != customParams.end() ? found->second : defaultParamValue;
}

float PagedGeometry::getCustomParam(const Ogre::String& entity, const Ogre::String& paramName,
                                    float defaultParamValue) const
{
    return getCustomParam(entity + "." + paramName, defaultParamValue);
}

}  // namespace Forests
