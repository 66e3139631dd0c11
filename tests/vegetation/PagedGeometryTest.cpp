// Paged geometry around a camera: grids over bounds and infinite grids that
// scroll, the refusals of page size, bounds, cameras and detail levels,
// pages loading at once or through the cache, fading and showing at band
// edges, expiring after their page life unless pinned, reloads and preloads,
// true bounds, custom parameters, and paged geometries, levels, loaders and
// back-links destroyed in any order, also from their own callbacks.

#include "tests/support/HeadlessOgre.h"

#include "graphics/vegetation/DetailLevel.h"
#include "graphics/vegetation/GeometryPage.h"
#include "graphics/vegetation/PageLoader.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <Core/CoreException.h>
#include <TorvaneApi/BaseApiInterface.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderSystemCapabilities.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Rect = Ogre::TRect<Ogre::Real>;

/// What the recording pages and loader were told, in order.
struct PageLog
{
    // Entries are a verb, the page's indices as "x,z" and, for regions and fades, whole numbers.
    // Pages of different levels write into the same list, so where indices agree the numbers tell
    // them apart.
    std::vector<std::string> events;
    // Raised by a page's init and lowered by its destructor, so 0 after a removal means that no
    // page was leaked.
    int pagesAlive = 0;
    /// Called from every page's update, when set.
    std::function<void()> onPageUpdate;

    void Add(const std::string& event) { events.push_back(event); }
    int Count(const std::string& prefix) const
    {
        int count = 0;
        // Matching is from the start of the entry, so "load" does not count "unload". A prefix
        // that ends in an index also matches longer ones: "hide 4,4" would count "hide 4,40" on a
        // grid that wide.
        for (const std::string& event : events)
            count += event.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        return count;
    }
};

// The indices are read at the time of the call. A page that wraps to the other side of an infinite
// grid gets new ones, so one object can appear under several names, first 1,3 and later 8,3.
std::string PageName(const Forests::GeometryPage& page)
{
    return std::to_string(page.getXIndex()) + "," + std::to_string(page.getZIndex());
}

/// A page kind that draws nothing and writes every call into the log handed
/// over as the detail level's data value.
class RecordingPage : public Forests::GeometryPage
{
public:
    RecordingPage() = default;
    ~RecordingPage() override
    {
        // `log` is null until init has run. A page built directly by a test, without a level, was
        // never counted and must not be subtracted.
        if (log != nullptr)
            --log->pagesAlive;
    }

    void init(Forests::PagedGeometry* geom, const Ogre::Any& data) override
    {
        owner = geom;
        // The cast asks for exactly this pointer type and throws on another, so levels of this
        // page kind must be added with Ogre::Any(&log).
        log = Ogre::any_cast<PageLog*>(data);
        ++log->pagesAlive;
        // The grid gives a page its place only after init.
        initCentre = getCenterPoint();
    }
    void setRegion(Ogre::Real left, Ogre::Real top, Ogre::Real right, Ogre::Real bottom) override
    {
        log->Add("region " + PageName(*this) + " " + std::to_string(int(left)) + " " + std::to_string(int(top)) +
                 " " + std::to_string(int(right)) + " " + std::to_string(int(bottom)));
    }
    // The arguments are ignored: the base's true bounds, not this override, show where an entity
    // was put and how large it is.
    void addEntity(Ogre::Entity*, const Ogre::Vector3&, const Ogre::Quaternion&, const Ogre::Vector3&,
                   const Ogre::ColourValue&) override
    {
        ++entities;
        log->Add("entity " + PageName(*this));
    }
    void build() override { log->Add("build " + PageName(*this)); }
    void removeEntities() override
    {
        entities = 0;
        log->Add("remove " + PageName(*this));
    }
    void setFade(bool enabled, Ogre::Real visibleDist, Ogre::Real invisibleDist) override
    {
        log->Add("fade " + PageName(*this) + " " + (enabled ? "on " : "off ") + std::to_string(int(visibleDist)) +
                 " " + std::to_string(int(invisibleDist)));
    }
    // Writes the call down and keeps no state. What isVisible() answers in the tests therefore
    // does not come from here.
    void setVisible(bool shown) override
    {
        log->Add(std::string(shown ? "show " : "hide ") + PageName(*this));
    }
    void update() override
    {
        ++updates;
        // The callback may remove the levels and with them this page, so it is the last thing
        // done: no member may be read after it returns. The function itself lives in the log,
        // which outlasts the page.
        if (log->onPageUpdate)
            log->onPageUpdate();
    }

    Forests::PagedGeometry* owner = nullptr;
    PageLog* log = nullptr;
    // Starts at a value that no grid would give, so that the zero vector found in a test proves
    // init ran and saw an unplaced page.
    Ogre::Vector3 initCentre = Ogre::Vector3(-1, -1, -1);
    int entities = 0;
    int updates = 0;
};

/// A loader that puts `entitiesPerPage` copies of one entity at each page's
/// centre, leaves a marker as user data and records what it is told.
class RecordingLoader : public Forests::PageLoader
{
public:
    // The entity may stay null as long as `entitiesPerPage` is 0, since loadPage then never passes
    // it on.
    explicit RecordingLoader(PageLog& theLog, Ogre::Entity* theEntity = nullptr) : log(theLog), entity(theEntity) {}

    void loadPage(Forests::PageDescription& page) override
    {
        log.Add("load " + std::to_string(page.xIndex) + "," + std::to_string(page.zIndex));
        // Read in the middle of the load because the loader has a geometry page just for that
        // time; afterwards getGeometryPage() is null again.
        pageDuringLoad = getGeometryPage();
        // Copied before the marker is set, so the copy's user data is not the marker. The marker
        // reaches the page through the reference instead, and unloadPage should get it back.
        lastLoaded = page;
        for (int i = 0; i < entitiesPerPage; ++i)
            addEntity(entity, page.centerPoint + entityOffset, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
        page.userData = &marker;
        // Last in the function, because the callback may delete this very loader or remove the
        // level that is loading. Nothing of the object may be touched after it.
        if (onLoad)
            onLoad();
    }
    void unloadPage(Forests::PageDescription& page) override
    {
        log.Add("unload " + std::to_string(page.xIndex) + "," + std::to_string(page.zIndex));
        unloadedUserData.push_back(page.userData);
    }
    void frameUpdate() override { ++frames; }

    PageLog& log;
    Ogre::Entity* entity;
    int entitiesPerPage = 0;
    // Shifts entities away from the page's centre, so that the page's true bounds can be made
    // larger than its square.
    Ogre::Vector3 entityOffset = Ogre::Vector3::ZERO;
    // Its address is what counts: it is compared as user data, and the value is never read.
    int marker = 0;
    int frames = 0;
    Forests::GeometryPage* pageDuringLoad = nullptr;
    Forests::PageDescription lastLoaded{};
    std::vector<void*> unloadedUserData;
    std::function<void()> onLoad;
};

/// An API object that counts its releases.
class CountingApiObject : public Core::IBaseApiInterface
{
public:
    void ReleaseApiObject() override { ++releases; }
    int releases = 0;
};

/// Toggles the vertex-program capability of the headless render system.
class VertexPrograms
{
public:
    explicit VertexPrograms(bool enabled)
        : capabilities(TestSupport::CHeadlessOgre::Root().getRenderSystem()->getMutableCapabilities()),
          had(capabilities->hasCapability(Ogre::RSC_VERTEX_PROGRAM))
    {
        Set(enabled);
    }
    // Puts back what the constructor found, since the render system's capabilities are shared
    // beyond the block that changes them.
    ~VertexPrograms() { Set(had); }

private:
    void Set(bool enabled)
    {
        if (enabled)
            capabilities->setCapability(Ogre::RSC_VERTEX_PROGRAM);
        else
            capabilities->unsetCapability(Ogre::RSC_VERTEX_PROGRAM);
    }
    // Declared before `had`, whose initialiser reads through this pointer; members are initialised
    // in the order of declaration.
    Ogre::RenderSystemCapabilities* capabilities;
    bool had;
};

const Ogre::Vector3 kStill = Ogre::Vector3::ZERO;

class PagedGeometryTest : public ::testing::Test
{
protected:
    // The paged geometry starts with page size 100 and no loader, so tests must install `loader`
    // themselves before a page can load.
    PagedGeometryTest() : geom(new Forests::PagedGeometry(ogre.Camera(), 100)), loader(log) {}

    /// A bounded level over 0..1000 with the given range.
    Forests::DetailLevel* BoundedLevel(Ogre::Real range, Ogre::Real side = 1000)
    {
        // Bounds have to come before the level, as they are frozen once one exists. With pages of
        // 100 the default side gives 10 x 10 of them.
        geom->setBounds(Rect(0, 0, side, side));
        return geom->addDetailLevel<RecordingPage>(range, 0, Ogre::Any(&log));
    }
    /// One frame of the level alone, with its own cache flag.
    void Step(Forests::DetailLevel* level, unsigned long deltaTime, const Ogre::Vector3& camPos,
              const Ogre::Vector3& camSpeed = kStill, Forests::DetailLevel* prev = nullptr)
    {
        // A fresh flag for each step lets the level load a cached page whenever its own timer
        // allows. Calling the level directly also keeps the clock out: `deltaTime` is exactly the
        // time that passes.
        bool enableCache = true;
        level->update(deltaTime, camPos, camSpeed, enableCache, prev);
    }
    RecordingPage* Page(Forests::DetailLevel* level, int x, int z)
    {
        // The cast is valid because these tests add levels of RecordingPage alone. x and z are
        // places in the grid, not page indices: after a scroll they differ.
        return static_cast<RecordingPage*>(level->getPage(x, z));
    }
    void MoveCamera(const Ogre::Vector3& position) { ogre.Camera()->getParentSceneNode()->setPosition(position); }

    // The order of these members matters. They are destroyed from last to first: the loader leaves
    // the geometry, the geometry deletes its pages, the pages still write into the log, and Ogre
    // goes at the very end.
    TestSupport::CHeadlessOgre ogre;
    PageLog log;
    std::unique_ptr<Forests::PagedGeometry> geom;
    RecordingLoader loader;
};

// ---- grids ---------------------------------------------------------------------

TEST_F(PagedGeometryTest, BoundedGridsCoverTheirBoundsWithWholePages)
{
    struct Case
    {
        Rect bounds;
        int width;
        Ogre::Vector3 firstCentre;
        int firstX, firstZ;
    };
    // 1050 / 100 is 10.5, so an eleventh page overhangs the bounds, while 1000.005 counts as 1000
    // and adds none. With the left edge at -250 the first page spans -250 to -150: its centre is
    // -200 and its index is -2.5 rounded down, -3.
    const Case cases[] = {
        {Rect(0, 0, 1000, 1000), 10, Ogre::Vector3(50, 0, 50), 0, 0},
        {Rect(0, 0, 1050, 1050), 11, Ogre::Vector3(50, 0, 50), 0, 0},
        {Rect(-250, -250, 250, 250), 5, Ogre::Vector3(-200, 0, -200), -3, -3},
        {Rect(0, 0, 1000, 1000.005f), 10, Ogre::Vector3(50, 0, 50), 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        // Bounds cannot change while a level exists, so each case first drops the level of the one
        // before.
        geom->removeDetailLevels();
        geom->setBounds(c.bounds);
        log.pagesAlive = 0;
        Forests::DetailLevel* level = geom->addDetailLevel<RecordingPage>(300, 0, Ogre::Any(&log));
        EXPECT_EQ(c.width, level->getGridWidth());
        EXPECT_EQ(c.width * c.width, log.pagesAlive);
        const Forests::GeometryPage* first = level->getPage(0, 0);
        EXPECT_EQ(c.firstCentre, first->getCenterPoint());
        EXPECT_EQ(c.firstX, first->getXIndex());
        EXPECT_EQ(c.firstZ, first->getZIndex());
        const Forests::GeometryPage* next = level->getPage(1, 2);
        // Place (1, 2) is one page along x and two along z. The unequal steps would reveal swapped
        // axes.
        EXPECT_EQ(c.firstCentre + Ogre::Vector3(100, 0, 200), next->getCenterPoint());
        EXPECT_EQ(c.firstX + 1, next->getXIndex());
        EXPECT_EQ(c.firstZ + 2, next->getZIndex());
        EXPECT_FALSE(first->isLoaded() || first->isPending() || first->isVisible() || first->isKeptLoaded());
        EXPECT_TRUE(first->isTrueBoundsUndefined());
        // init ran before the page had its place, with the owner.
        EXPECT_EQ(Ogre::Vector3::ZERO, Page(level, 1, 2)->initCentre);
        EXPECT_EQ(geom.get(), Page(level, 1, 2)->owner);
    }
}

TEST_F(PagedGeometryTest, InfiniteGridsFitTheLoadRadiusOnBothSides)
{
    // Far transition range 300, page size 100: 2 * 300 / 100 + 4 pages.
    Forests::DetailLevel* level = geom->addDetailLevel<RecordingPage>(300, 0, Ogre::Any(&log));
    EXPECT_EQ(10, level->getGridWidth());
    EXPECT_EQ(Rect(0, 0, 1000, 1000), level->getGridBounds());
    EXPECT_EQ(Ogre::Vector3(50, 0, 50), level->getPage(0, 0)->getCenterPoint());

    geom->removeDetailLevels();
    // Allowed again because the levels were just removed; the next level is built with the new
    // size.
    geom->setPageSize(40);
    level = geom->addDetailLevel<RecordingPage>(130, 0, Ogre::Any(&log));
    EXPECT_EQ(10, level->getGridWidth());  // integer part of 260 / 40 + 4
}

TEST_F(PagedGeometryTest, GridsTooLargeAreRefusedAndAddNoLevel)
{
    // Half a unit a page over 100000 units would be 200000 pages a side, 40 thousand million in
    // all.
    geom->setPageSize(0.5f);
    geom->setBounds(Rect(0, 0, 100000, 100000));
    EXPECT_THROW(geom->addDetailLevel<RecordingPage>(100, 0, Ogre::Any(&log)), Core::CCoreException);
    EXPECT_TRUE(geom->getDetailLevels().empty());
    // The grid is refused by its size before the first page is made, not after running out of
    // memory.
    EXPECT_EQ(0, log.pagesAlive);
    // Values that cannot work at all are refused with the core's exception, whereas misuse in the
    // tests below raises Ogre's own types.
    EXPECT_THROW(geom->setPageSize(0), Core::CCoreException);
    EXPECT_THROW(geom->setBounds(Rect(0, 0, NAN, NAN)), Core::CCoreException);
    EXPECT_THROW(geom->addDetailLevel<RecordingPage>(INFINITY, 0, Ogre::Any(&log)), Core::CCoreException);
}

// ---- refusals -------------------------------------------------------------------

/// The call raises ExceptionType (the class Ogre's factory picks for the
/// code) the Ogre way, with the given source and description.
template <class ExceptionType, class Call>
void ExpectOgreFailure(const Call& call, const std::string& source, const std::string& description)
{
    // An exception of another type is not caught here and fails the test by itself. File and line
    // are checked as well, because Ogre's throwing macro fills them in and a bare throw would
    // leave them empty.
    try
    {
        call();
        ADD_FAILURE() << "no exception for " << source;
    }
    catch (const ExceptionType& e)
    {
        EXPECT_NE(nullptr, e.getFile());
        EXPECT_GT(e.getLine(), 0);
        EXPECT_EQ(source, e.getSource());
        EXPECT_EQ(description, e.getDescription());
    }
}

TEST_F(PagedGeometryTest, PageSizeBoundsAndInfiniteModeAreFrozenWhileLevelsExist)
{
    BoundedLevel(200);
    const char* suffix = " cannot be called after detail levels have been added. Call removeDetailLevels() first.";
    ExpectOgreFailure<Ogre::IOException>([&] { geom->setPageSize(50); }, "PagedGeometry::setPageSize()",
                                         std::string("PagedGeometry::setPageSize()") + suffix);
    ExpectOgreFailure<Ogre::IOException>([&] { geom->setInfinite(); }, "PagedGeometry::setInfinite()",
                                         std::string("PagedGeometry::setInfinite()") + suffix);
    ExpectOgreFailure<Ogre::IOException>([&] { geom->setBounds(Rect(0, 0, 10, 10)); },
                                         "PagedGeometry::setBounds()", std::string("PagedGeometry::setBounds()") + suffix);
    // A refused setter must not have written its value before it threw.
    EXPECT_EQ(100, geom->getPageSize());
    EXPECT_EQ(Rect(0, 0, 1000, 1000), geom->getBounds());

    geom->removeDetailLevels();
    geom->setInfinite();
    // An infinite geometry has no flag to read here: its bounds are the empty rectangle at the
    // origin.
    EXPECT_EQ(Rect(0, 0, 0, 0), geom->getBounds());
}

TEST_F(PagedGeometryTest, BoundsMustBePositiveSquares)
{
    struct Case
    {
        Rect bounds;
        const char* description;
    };
    // A side longer by 1 is not square, though one longer by 0.005 passes below. The last two are
    // square but have no extent: one is 0 wide, the other runs backwards from 100 to 0 with a
    // width of -100.
    const Case refused[] = {
        {Rect(0, 0, 1000, 1001), "Bounds must be square"},
        {Rect(0, 0, 10, 500), "Bounds must be square"},
        {Rect(0, 0, 0, 0), "Bounds must have positive width and height"},
        {Rect(100, 100, 0, 0), "Bounds must have positive width and height"},
    };
    // Valid bounds set first, so that each refusal can be seen to leave them as they were.
    geom->setBounds(Rect(5, 5, 15, 15));
    for (const Case& c : refused)
    {
        ExpectOgreFailure<Ogre::InvalidParametersException>([&] { geom->setBounds(c.bounds); },
                                                            "PagedGeometry::setBounds()", c.description);
        EXPECT_EQ(Rect(5, 5, 15, 15), geom->getBounds());
    }
    geom->setBounds(Rect(0, 0, 1000, 1000.005f));
    EXPECT_EQ(Rect(0, 0, 1000, 1000.005f), geom->getBounds());
}

TEST_F(PagedGeometryTest, DetailLevelsMustBeAddedNearestFirst)
{
    Forests::DetailLevel* first = geom->addDetailLevel<RecordingPage>(0.5f, 0, Ogre::Any(&log));
    EXPECT_EQ(0, first->getNearRange());
    Forests::DetailLevel* second = geom->addDetailLevel<RecordingPage>(300, 0, Ogre::Any(&log));
    // A level begins where the one before it ends, which is why levels must arrive in order of
    // distance.
    EXPECT_EQ(0.5f, second->getNearRange());
    EXPECT_EQ(300, second->getFarRange());
    const int pages = log.pagesAlive;
    // The same range as the last level is refused like a smaller one: a level from 300 to 300
    // would cover nothing.
    for (Ogre::Real range : {300.0f, 100.0f})
        ExpectOgreFailure<Ogre::InvalidStateException>(
            [&] { geom->addDetailLevel<RecordingPage>(range, 0, Ogre::Any(&log)); },
            "PagedGeometry::addDetailLevel()", "Closer detail levels must be added before farther ones");
    EXPECT_EQ(2u, geom->getDetailLevels().size());
    // The refusal comes before pages are made for the new level, so none are left over.
    EXPECT_EQ(pages, log.pagesAlive);
}

TEST_F(PagedGeometryTest, TransitionsNeedVertexPrograms)
{
    {
        // The guard puts the capability back at the end of its block; the next block sets its own
        // value.
        VertexPrograms programs(false);
        Forests::DetailLevel* level = geom->addDetailLevel<RecordingPage>(100, 50, Ogre::Any(&log));
        EXPECT_FALSE(level->getFadeEnabled());
        // The transition of 50 was asked for and dropped, so pages end at 100 and not at 150.
        EXPECT_EQ(100, level->getFarTransRange());
    }
    {
        VertexPrograms programs(true);
        Forests::DetailLevel* level = geom->addDetailLevel<RecordingPage>(200, 50, Ogre::Any(&log));
        EXPECT_TRUE(level->getFadeEnabled());
        EXPECT_EQ(50, level->getTransition());
        EXPECT_EQ(250, level->getFarTransRange());
        // Zero or less turns fading off. The far edge falls back from 200 + 50 to the plain range
        // of 200 at once, without adding the level anew.
        level->setTransition(-5);
        EXPECT_FALSE(level->getFadeEnabled());
        EXPECT_EQ(0, level->getTransition());
        EXPECT_EQ(200, level->getFarTransRange());
        // The defaults in milliseconds that the timing tests below count on.
        EXPECT_EQ(200u, level->maxCacheInterval);
        EXPECT_EQ(2000u, level->inactivePageLife);
    }
}

TEST_F(PagedGeometryTest, CamerasComeFromOneSceneAndSwapBack)
{
    EXPECT_EQ(ogre.Scene(), geom->getSceneManager());
    EXPECT_EQ(ogre.Scene()->getRootSceneNode(), geom->getSceneNode());

    Ogre::Camera* second = ogre.Scene()->createCamera("Second");
    geom->setCamera(second);
    EXPECT_EQ(second, geom->getCamera());
    geom->setCamera(ogre.Camera());  // the previous camera: swapped back
    EXPECT_EQ(ogre.Camera(), geom->getCamera());
    geom->setCamera(nullptr);
    EXPECT_EQ(nullptr, geom->getCamera());
    // Taking the camera away and setting one again is not a change of scene: the geometry keeps
    // its scene manager while it has no camera.
    geom->setCamera(second);
    EXPECT_EQ(second, geom->getCamera());

    Ogre::SceneManager* other = TestSupport::CHeadlessOgre::Root().createSceneManager();
    Ogre::Camera* foreign = other->createCamera("Foreign");
    ExpectOgreFailure<Ogre::InvalidParametersException>([&] { geom->setCamera(foreign); },
                                                        "PagedGeometry::setCamera()",
                                                        "The specified camera is from the wrong SceneManager");
    // The refused camera must not replace the current one.
    EXPECT_EQ(second, geom->getCamera());

    // Without a camera the scene comes with the first one set.
    Forests::PagedGeometry late;
    EXPECT_EQ(nullptr, late.getSceneManager());
    late.setCamera(foreign);
    EXPECT_EQ(other, late.getSceneManager());
    EXPECT_EQ(other->getRootSceneNode(), late.getSceneNode());
    // `late` lives until the end of the test, longer than the scene destroyed next, and would
    // otherwise keep a camera that went with that scene.
    late.setCamera(nullptr);
    TestSupport::CHeadlessOgre::Root().destroySceneManager(other);
}

// ---- loading ------------------------------------------------------------------

TEST_F(PagedGeometryTest, UpdateLoadsNothingWithoutCameraOrLoader)
{
    Forests::DetailLevel* level = BoundedLevel(150);
    MoveCamera(Ogre::Vector3(500, 0, 500));
    geom->update();
    EXPECT_TRUE(level->getLoadedPages().empty());
    EXPECT_TRUE(level->getPendingPages().empty());

    geom->setPageLoader(&loader);
    // With a loader but no camera there is no position to load around, and the loader's
    // frameUpdate is not called either.
    geom->setCamera(nullptr);
    geom->update();
    EXPECT_EQ(0, loader.frames);
    EXPECT_TRUE(level->getLoadedPages().empty());

    geom->setCamera(ogre.Camera());
    geom->update();
    EXPECT_EQ(1, loader.frames);
    EXPECT_FALSE(level->getLoadedPages().empty());
}

TEST_F(PagedGeometryTest, PagesInTheBandLoadAtOnceInTheirOrder)
{
    Ogre::Entity* tree = ogre.Scene()->createEntity("Tree", ogre.MakeCubeMesh("TreeMesh", 2)->getName());
    loader.entity = tree;
    loader.entitiesPerPage = 2;
    Forests::DetailLevel* level = BoundedLevel(150);
    geom->setPageLoader(&loader);
    // The camera stands on the centre of page 4,4. The diagonal neighbours are 141 away, inside
    // the range of 150, and the next column is 200 away, outside it. That makes 3 x 3 pages.
    Step(level, 0, Ogre::Vector3(450, 0, 450));

    // Pages whose centres lie within 150: the one under the camera and its
    // eight neighbours.
    for (const Forests::GeometryPage* page : level->getLoadedPages())
    {
        const Ogre::Vector3 d = page->getCenterPoint() - Ogre::Vector3(450, 0, 450);
        EXPECT_LT(d.squaredLength(), 150 * 150);
        EXPECT_TRUE(page->isLoaded());
        EXPECT_FALSE(page->isPending());
        EXPECT_EQ(&loader.marker, page->getUserData());
    }
    EXPECT_EQ(9u, level->getLoadedPages().size());
    // Those within the load radius (250) but outside the band wait.
    EXPECT_FALSE(level->getPendingPages().empty());
    // Two columns or rows off means 200 away, or 224 with one step sideways, both within 250; two
    // steps both ways is 283 and out of reach.
    for (const Forests::GeometryPage* page : level->getPendingPages())
        EXPECT_TRUE(page->isPending() && !page->isLoaded());

    RecordingPage* page = Page(level, 4, 4);
    EXPECT_EQ(2, page->entities);
    // The loader's page is the one being loaded, and only while it loads.
    EXPECT_EQ(level->getPage(loader.lastLoaded.xIndex, loader.lastLoaded.zIndex), loader.pageDuringLoad);
    EXPECT_EQ(nullptr, loader.getGeometryPage());
    // The region is set before the loader runs, entities arrive during the load, and the build
    // follows once they are in. The page is hidden right after that; showing it is a later step of
    // the same update.
    const std::vector<std::string> order{"region 4,4 400 400 500 500", "load 4,4", "entity 4,4", "entity 4,4",
                                         "build 4,4", "hide 4,4"};
    const auto start = std::find(log.events.begin(), log.events.end(), order.front());
    ASSERT_NE(log.events.end(), start);
    EXPECT_EQ(order, std::vector<std::string>(start, start + order.size()));
    // Its true bounds took both cubes around its centre.
    EXPECT_FALSE(page->isTrueBoundsUndefined());
    // Both entities stand on the centre, so the union is one mesh box. The page's box is kept
    // relative to its centre, or it would lie around (450, 0, 450).
    EXPECT_EQ(tree->getBoundingBox(), page->getBoundingBox());

    // The loader's description of the last page loaded.
    const Forests::PageDescription& info = loader.lastLoaded;
    EXPECT_EQ(info.centerPoint.x - 50, info.bounds.left);
    EXPECT_EQ(info.centerPoint.z + 50, info.bounds.bottom);
    EXPECT_EQ(int(info.centerPoint.x) / 100, info.xIndex);
}

TEST_F(PagedGeometryTest, LoadedPagesInTheBandShowAndTheGeometryHidesThemAll)
{
    Forests::DetailLevel* level = BoundedLevel(150);
    geom->setPageLoader(&loader);
    Step(level, 0, Ogre::Vector3(450, 0, 450));
    EXPECT_TRUE(Page(level, 4, 4)->isVisible());
    EXPECT_EQ(1, Page(level, 4, 4)->updates);

    geom->setVisible(false);
    EXPECT_FALSE(geom->getVisible());
    // Hiding the geometry takes effect when a level next updates. The pages stay loaded, so
    // showing them again needs no new load.
    Step(level, 0, Ogre::Vector3(450, 0, 450));
    for (const Forests::GeometryPage* page : level->getLoadedPages())
        EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(2, log.Count("hide 4,4"));  // once at load, once now
    geom->setVisible(true);
    Step(level, 0, Ogre::Vector3(450, 0, 450));
    EXPECT_TRUE(Page(level, 4, 4)->isVisible());
}

TEST_F(PagedGeometryTest, TheCacheLoadsOnePendingPagePerIntervalOverAllLevels)
{
    Forests::DetailLevel* level = BoundedLevel(150);
    geom->setPageLoader(&loader);
    const Ogre::Vector3 cam(450, 0, 450);
    // No time passes here, yet the pages in the band load: they do not wait for the cache timer,
    // which governs the pending ones.
    Step(level, 0, cam);
    const size_t loaded = level->getLoadedPages().size();
    const size_t pending = level->getPendingPages().size();
    ASSERT_GT(pending, 2u);

    // A still camera waits the whole maximum interval.
    Step(level, 199, cam);
    EXPECT_EQ(loaded, level->getLoadedPages().size());
    // 199 + 1 reaches the maximum interval of 200 ms, and exactly one pending page loads, however
    // many are waiting.
    Step(level, 1, cam);
    EXPECT_EQ(loaded + 1, level->getLoadedPages().size());
    EXPECT_EQ(pending - 1, level->getPendingPages().size());

    // A shared cache flag already taken by a nearer level loads nothing.
    bool enableCache = false;
    // Pretends that a nearer level has already used this frame's turn. Though 500 ms is far over
    // the interval, nothing may load.
    level->update(500, cam, kStill, enableCache, nullptr);
    EXPECT_EQ(loaded + 1, level->getLoadedPages().size());
    enableCache = true;
    level->update(0, cam, kStill, enableCache, nullptr);  // the timer kept running
    EXPECT_EQ(loaded + 2, level->getLoadedPages().size());
    // Cleared by the level that loaded a page, which is how farther levels learn that the turn is
    // gone.
    EXPECT_FALSE(enableCache);

    // Moving at 0.01 units/ms with n pages waiting: 100 * 0.8 / (0.01 n) ms,
    // more than the maximum for few pages...
    const size_t waiting = level->getPendingPages().size();
    const Ogre::Vector3 slow(0.01f, 0, 0);
    // With 10 pages waiting the formula gives 80 / 0.1 = 800 ms, which is cut to the maximum of
    // 200: a slow camera does no worse than a still one.
    Step(level, 199, cam, slow);
    EXPECT_EQ(loaded + 2, level->getLoadedPages().size());
    Step(level, 1, cam, slow);
    EXPECT_EQ(loaded + 3, level->getLoadedPages().size());
    // ... and a fast camera loads sooner: 80 / (1 * waiting) ms.
    const Ogre::Vector3 fast(0, 0, 1);
    // One page has loaded since `waiting` was read, hence the - 1. With 9 left, 80 / 9 = 8.9 is
    // cut to 8: nothing after 7 ms and a page on the eighth. The timer began anew with the last
    // load.
    const unsigned long interval = static_cast<unsigned long>(80.0 / (waiting - 1));
    // Must exceed 1 so that the step before the load still lets some time pass.
    ASSERT_GT(interval, 1u);
    Step(level, interval - 1, cam, fast);
    EXPECT_EQ(loaded + 3, level->getLoadedPages().size());
    Step(level, 1, cam, fast);
    EXPECT_EQ(loaded + 4, level->getLoadedPages().size());
}

TEST_F(PagedGeometryTest, ThePagedGeometryMeasuresTimeAndSharesTheCacheFlag)
{
    geom->setBounds(Rect(0, 0, 1000, 1000));
    Forests::DetailLevel* nearLevel = geom->addDetailLevel<RecordingPage>(150, 0, Ogre::Any(&log));
    Forests::DetailLevel* farLevel = geom->addDetailLevel<RecordingPage>(300, 0, Ogre::Any(&log));
    // The geometry measures real time, which a test cannot fix. With an interval of 0 a page is
    // due in each frame, whatever the clock says.
    nearLevel->maxCacheInterval = farLevel->maxCacheInterval = 0;
    geom->setPageLoader(&loader);
    MoveCamera(Ogre::Vector3(450, 0, 450));
    for (int frame = 0; frame < 3; ++frame)
    {
        const size_t before = nearLevel->getLoadedPages().size() + farLevel->getLoadedPages().size();
        const size_t pendingBefore = nearLevel->getPendingPages().size() + farLevel->getPendingPages().size();
        geom->update();
        const size_t after = nearLevel->getLoadedPages().size() + farLevel->getLoadedPages().size();
        const size_t pendingAfter = nearLevel->getPendingPages().size() + farLevel->getPendingPages().size();
        // The first frame loads the pages in the bands all at once, so the count of one per frame
        // holds from the second on. If each level had its own flag, two could load.
        if (frame == 0)
            continue;
        EXPECT_EQ(before + 1, after) << "one cached page per frame over both levels";
        EXPECT_EQ(pendingBefore - 1, pendingAfter);
    }
}

// ---- fades ----------------------------------------------------------------------

TEST_F(PagedGeometryTest, PagesFadeAtTheFarEdgeAndFadeInBeyondIt)
{
    geom->setBounds(Rect(0, 0, 2000, 2000));
    Forests::DetailLevel* nearLevel = geom->addDetailLevel<RecordingPage>(300, 0, Ogre::Any(&log));
    Forests::DetailLevel* farLevel = geom->addDetailLevel<RecordingPage>(800, 0, Ogre::Any(&log));
    nearLevel->setTransition(100);
    geom->setPageLoader(&loader);
    const Ogre::Vector3 cam(1050, 0, 1050);
    // With the flag down no pending page loads, so the pages seen below are those that the bands
    // themselves demand.
    bool enableCache = false;
    nearLevel->update(0, cam, kStill, enableCache, nullptr);
    // The nearer level is handed over so that this one can find where that level's fade begins and
    // fade in against it.
    farLevel->update(0, cam, kStill, enableCache, nearLevel);

    // The page under the camera: far from the near level's edge, no fade.
    EXPECT_FALSE(Page(nearLevel, 10, 10)->isFadeEnabled());
    // 300 away (centre 1350): its reach touches the far edge, it fades
    // between 300 and 400.
    EXPECT_TRUE(Page(nearLevel, 13, 10)->isFadeEnabled());
    // Both levels log a page 13,10, so the distances tell them apart: the near one is fully
    // visible at 300 and gone at 400.
    EXPECT_EQ(1, log.Count("fade 13,10 on 300 400"));
    EXPECT_TRUE(Page(nearLevel, 13, 10)->isVisible());
    // The far level's page there fades in over the outer half of that fade.
    EXPECT_TRUE(Page(farLevel, 13, 10)->isFadeEnabled());
    // The visible distance is the larger here, so the page is invisible at 300 and full at 350: it
    // appears as the camera moves away, the reverse of the near level's fade.
    EXPECT_EQ(1, log.Count("fade 13,10 on 350 300"));
    // Deep in the far band, no fade, and not shown by the near level.
    EXPECT_FALSE(Page(farLevel, 17, 10)->isFadeEnabled());
    // Its centre is at 1750, 700 from the camera and inside the far level's range of 800.
    EXPECT_TRUE(Page(farLevel, 17, 10)->isVisible());

    // Once the camera stands on the page, the near level turns its fade off.
    nearLevel->update(0, Ogre::Vector3(1350, 0, 1050), kStill, enableCache, nullptr);
    // The page is now 0 away, so leaving the fade band must reset a fade that was on; the page is
    // told once, with both distances 0.
    EXPECT_FALSE(Page(nearLevel, 13, 10)->isFadeEnabled());
    EXPECT_EQ(1, log.Count("fade 13,10 off 0 0"));
}

// ---- page life ------------------------------------------------------------------

TEST_F(PagedGeometryTest, PagesOutOfReachExpireAfterTheirLifeUnlessPinned)
{
    Forests::DetailLevel* level = BoundedLevel(150, 3000);
    geom->setPageLoader(&loader);
    Step(level, 0, Ogre::Vector3(450, 0, 450));
    RecordingPage* page = Page(level, 4, 4);
    ASSERT_TRUE(page->isLoaded());
    // An area without size is widened by the level's range to 1300..1600, which takes in page
    // 14,14. Preloading also marks the pages to be kept.
    geom->preloadGeometry(Rect(1450, 1450, 1450, 1450));
    RecordingPage* pinned = Page(level, 14, 14);
    ASSERT_TRUE(pinned->isLoaded() && pinned->isKeptLoaded());

    // Far away: the pages stay loaded, updated, for the default 2000 ms.
    const Ogre::Vector3 away(2500, 0, 2500);
    Step(level, 1000, away);
    Step(level, 999, away);
    EXPECT_TRUE(page->isLoaded());
    const int updates = page->updates;
    // Brings the inactive time to 2000 ms. The page is still updated in this step; its age is
    // judged at the next one, which unloads it although it adds no time.
    Step(level, 1, away);
    EXPECT_TRUE(page->isLoaded());
    EXPECT_EQ(updates + 1, page->updates);
    Step(level, 0, away);  // 2000 ms inactive: gone
    EXPECT_FALSE(page->isLoaded());
    EXPECT_EQ(1, log.Count("unload 4,4"));
    EXPECT_EQ(1, log.Count("remove 4,4"));
    // The loader gets its own user data back, so the pointer is cleared on the page only after
    // unloadPage has seen it.
    EXPECT_EQ(&loader.marker, loader.unloadedUserData.back());
    EXPECT_EQ(nullptr, page->getUserData());
    EXPECT_TRUE(page->isTrueBoundsUndefined());
    EXPECT_EQ(updates + 1, page->updates);
    // The preloaded page stays.
    EXPECT_TRUE(pinned->isLoaded());
    EXPECT_EQ(0, log.Count("unload 14,14"));

    // A page visited again within its life stays as well.
    const Ogre::Vector3 visit(2050, 0, 2050);
    Step(level, 0, visit);
    RecordingPage* visited = Page(level, 20, 20);
    ASSERT_TRUE(visited->isLoaded() && !visited->isKeptLoaded());
    // The first 1500 ms are wiped by the visit. The count restarts, and when the last step begins
    // it stands at 1500, under the limit of 2000. Without the reset it would stand at 3000 and the
    // page would be gone.
    Step(level, 1500, away);
    Step(level, 0, visit);
    Step(level, 1500, away);
    Step(level, 1000, away);
    EXPECT_TRUE(visited->isLoaded());
}

// ---- infinite grids -------------------------------------------------------------

TEST_F(PagedGeometryTest, InfiniteGridsScrollWithTheCameraReusingPages)
{
    Forests::DetailLevel* level = geom->addDetailLevel<RecordingPage>(150, 0, Ogre::Any(&log));
    geom->setPageLoader(&loader);
    ASSERT_EQ(7, level->getGridWidth());  // 2 * 150 / 100 + 4
    Step(level, 0, Ogre::Vector3(250, 0, 350));
    // The grid's middle is 350 and the camera stands 100 to the side of it, not far enough to
    // scroll.
    EXPECT_EQ(Rect(0, 0, 700, 700), level->getGridBounds());
    RecordingPage* leftmost = Page(level, 0, 3);  // centre (50, 350), 200 away: waiting
    RecordingPage* wrapping = Page(level, 1, 3);  // centre (150, 350): loaded
    RecordingPage* staying = Page(level, 2, 3);   // centre (250, 350): loaded
    ASSERT_TRUE(wrapping->isLoaded() && staying->isLoaded());
    const int pagesBefore = log.pagesAlive;

    // 300 along x: the first two columns wrap to the far side.
    Step(level, 0, Ogre::Vector3(550, 0, 350));
    // The grid moved by two pages, so column c becomes c - 2, and columns 0 and 1 come round to 5
    // and 6. No page is made or deleted, which the unchanged count confirms.
    EXPECT_EQ(Rect(200, 0, 900, 700), level->getGridBounds());
    EXPECT_EQ(pagesBefore, log.pagesAlive);
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(Ogre::Vector3(250 + 100 * x, 0, 350), level->getPage(x, 3)->getCenterPoint());
    EXPECT_EQ(leftmost, level->getPage(5, 3));
    // Column 5 now starts at 700, so the page's index is 7. The index follows the place in the
    // world, not the column.
    EXPECT_EQ(7, leftmost->getXIndex());
    EXPECT_EQ(3, leftmost->getZIndex());
    EXPECT_EQ(wrapping, level->getPage(6, 3));
    EXPECT_EQ(8, wrapping->getXIndex());
    // A loaded page that wrapped keeps its entities, marked for cleaning;
    // the loader hears of it only when the page loads again.
    EXPECT_FALSE(wrapping->isLoaded());
    EXPECT_TRUE(wrapping->needsUnload());
    EXPECT_EQ(0, log.Count("unload"));
    // The page that did not wrap moved to column 0 and stays loaded.
    EXPECT_EQ(staying, level->getPage(0, 3));
    EXPECT_TRUE(staying->isLoaded());
    // The page is no longer in the loaded list though its entities are still there; needsUnload()
    // is what remembers that they have to go.
    EXPECT_EQ(level->getLoadedPages().end(),
              std::find(level->getLoadedPages().begin(), level->getLoadedPages().end(), wrapping));

    // Along z the same, backwards: the last row wraps to the front.
    RecordingPage* top = Page(level, 3, 0);
    RecordingPage* bottom = Page(level, 3, 6);
    Step(level, 0, Ogre::Vector3(550, 0, 150));
    EXPECT_EQ(Rect(200, -100, 900, 600), level->getGridBounds());
    EXPECT_EQ(top, level->getPage(3, 1));
    EXPECT_EQ(Ogre::Vector3(550, 0, 50), top->getCenterPoint());
    // This move shifts the grid by one row: row r becomes r + 1 and row 6 becomes row 0. The
    // bottom page's centre jumps from 650 to -50, and -50 / 100 rounded down gives the index -1.
    EXPECT_EQ(bottom, level->getPage(3, 0));
    EXPECT_EQ(Ogre::Vector3(550, 0, -50), bottom->getCenterPoint());
    EXPECT_EQ(-1, bottom->getZIndex());
}

TEST_F(PagedGeometryTest, AWrappedLoadedPageIsCleanedBeforeItLoadsAgain)
{
    Forests::DetailLevel* level = geom->addDetailLevel<RecordingPage>(150, 0, Ogre::Any(&log));
    geom->setPageLoader(&loader);
    Step(level, 0, Ogre::Vector3(250, 0, 350));
    RecordingPage* page = Page(level, 1, 3);  // centre (150, 350): loaded
    ASSERT_TRUE(page->isLoaded());
    Step(level, 0, Ogre::Vector3(550, 0, 350));
    ASSERT_TRUE(page->needsUnload());
    // Now at (850, 350); the camera comes to it.
    log.events.clear();
    Step(level, 0, Ogre::Vector3(850, 0, 350));
    ASSERT_TRUE(page->isLoaded());
    EXPECT_FALSE(page->needsUnload());
    // The leftovers are cleared first: entities out, then the loader told, then the new region and
    // load. All of it is logged as 8,3, although the old content was loaded as 1,3, because the
    // page took its new indices when it wrapped. A loader cannot find the old page by these
    // indices; the user data is what identifies it.
    const std::vector<std::string> expected{"remove 8,3", "unload 8,3", "region 8,3 800 300 900 400", "load 8,3"};
    const auto start = std::find(log.events.begin(), log.events.end(), "remove 8,3");
    ASSERT_NE(log.events.end(), start);
    EXPECT_EQ(expected, std::vector<std::string>(start, start + expected.size()));
    EXPECT_EQ(&loader.marker, loader.unloadedUserData.back());
}

TEST_F(PagedGeometryTest, AFarCameraMovesEveryPageOfAnInfiniteGridAtOnce)
{
    // Far transition range 300: a 10 x 10 grid starting at the origin.
    Forests::DetailLevel* level = geom->addDetailLevel<RecordingPage>(300, 0, Ogre::Any(&log));
    geom->setPageLoader(&loader);
    Step(level, 0, Ogre::Vector3(500, 0, 500));
    // A copy, since the step below empties and refills the level's own list.
    const std::list<Forests::GeometryPage*> loaded = level->getLoadedPages();
    ASSERT_FALSE(loaded.empty());
    Forests::GeometryPage* first = level->getPage(0, 0);

    // A jump of many grid widths leaves no page in reach. Unlike a wrap, such a move unloads the
    // loaded pages at once.
    const Ogre::Vector3 far(100000, 0, -50000);
    log.events.clear();
    Step(level, 0, far);
    // Every loaded page was unloaded with the loader told; pages moved in place.
    EXPECT_EQ(int(loaded.size()), log.Count("unload"));
    // Pages keep their slots here, since nothing is gained by turning the grid round when each of
    // its pages is new.
    EXPECT_EQ(first, level->getPage(0, 0));
    const Rect grid = level->getGridBounds();
    // 400 is the range of 300 and one page more, the reach within which pages may load; the grid
    // has to cover it on each side of the camera.
    EXPECT_LE(grid.left, far.x - 400);
    EXPECT_GE(grid.right, far.x + 400);
    EXPECT_LE(grid.top, far.z - 400);
    EXPECT_EQ(grid.left + 50, first->getCenterPoint().x);
    EXPECT_EQ(int(grid.left) / 100, first->getXIndex());
    // The top is negative here and a cast would cut towards zero, so the index needs rounding
    // down; the left edge is positive and may be cast.
    EXPECT_EQ(int(std::floor(grid.top / 100)), first->getZIndex());
    for (const Forests::GeometryPage* page : level->getLoadedPages())
        EXPECT_LE((page->getCenterPoint() - far).length(), 400);
}

// ---- reloading ------------------------------------------------------------------

TEST_F(PagedGeometryTest, ReloadsUnloadTheirPagesAndNeedALoader)
{
    Forests::DetailLevel* level = BoundedLevel(150);
    geom->setPageLoader(&loader);
    Step(level, 0, Ogre::Vector3(450, 0, 450));
    const size_t loaded = level->getLoadedPages().size();

    // Positions before the first page or past the last are ignored. A negative one must not be
    // truncated into column 0.
    geom->reloadGeometryPage(Ogre::Vector3(-10, 0, 450));  // off the grid
    geom->reloadGeometryPage(Ogre::Vector3(450, 0, 1200));
    EXPECT_EQ(loaded, level->getLoadedPages().size());
    // Need not be a centre: (420, 480) lies inside page 4,4.
    geom->reloadGeometryPage(Ogre::Vector3(420, 0, 480));
    EXPECT_FALSE(Page(level, 4, 4)->isLoaded());
    EXPECT_EQ(loaded - 1, level->getLoadedPages().size());

    // Centres within 100 of (550, 450): (550, 450) and its four neighbours.
    geom->reloadGeometryPages(Ogre::Vector3(550, 0, 450), 100);
    EXPECT_FALSE(Page(level, 5, 4)->isLoaded());
    // Its centre (550, 350) is exactly 100 away, so the radius is inclusive. Page 4,5 is a
    // diagonal neighbour at 141 and stays.
    EXPECT_FALSE(Page(level, 5, 3)->isLoaded());
    EXPECT_TRUE(Page(level, 4, 5)->isLoaded());

    // An area given corner-swapped.
    geom->reloadGeometryPages(Rect(499, 599, 401, 501));
    EXPECT_FALSE(Page(level, 4, 5)->isLoaded());

    // Without a loader the targeted forms do nothing, the full reload still unloads.
    geom->setPageLoader(nullptr);
    const size_t left = level->getLoadedPages().size();
    log.events.clear();
    geom->reloadGeometryPages(Ogre::Vector3(450, 0, 450), 1000);
    geom->preloadGeometry(Rect(0, 0, 1000, 1000));
    geom->resetPreloadedGeometry();
    EXPECT_EQ(left, level->getLoadedPages().size());
    EXPECT_FALSE(Page(level, 0, 0)->isKeptLoaded());
    geom->reloadGeometry();
    EXPECT_TRUE(level->getLoadedPages().empty());
    // The entities must go even with no loader to tell, or they would be left in pages that count
    // as unloaded.
    EXPECT_EQ(int(left), log.Count("remove"));
    EXPECT_EQ(0, log.Count("unload"));

    geom->setPageLoader(&loader);
    // With a loader installed, this call turns the flag on: page 0,0 was not kept loaded before it
    // and is so afterwards. The name does not mean that pages are let go.
    geom->resetPreloadedGeometry();
    EXPECT_TRUE(Page(level, 0, 0)->isKeptLoaded());
}

TEST_F(PagedGeometryTest, PreloadingLoadsThePagesWithinTheFarRangeOfAnArea)
{
    Forests::DetailLevel* level = BoundedLevel(150);
    geom->setPageLoader(&loader);
    Step(level, 0, Ogre::Vector3(450, 0, 450));
    ASSERT_TRUE(Page(level, 2, 4)->isPending());
    geom->preloadGeometry(Rect(450, 450, 350, 350));  // widened by 150: 200..600
    // The widened area ends at 600, which is where page 6 begins, so column and row 6 are
    // included: 5 x 5 pages.
    for (int z = 2; z <= 6; ++z)
        for (int x = 2; x <= 6; ++x)
            EXPECT_TRUE(Page(level, x, z)->isLoaded() && Page(level, x, z)->isKeptLoaded()) << x << "," << z;
    // The page was waiting in the cache. It has to leave the pending list when loaded another way,
    // or the cache would load it a second time.
    EXPECT_FALSE(Page(level, 2, 4)->isPending());
    EXPECT_FALSE(Page(level, 7, 4)->isLoaded());
    for (const Forests::GeometryPage* page : level->getPendingPages())
        EXPECT_FALSE(page->isLoaded());
}

// ---- true bounds and custom parameters ------------------------------------------

TEST_F(PagedGeometryTest, TrueBoundsGrowByScaledEntitiesAroundTheCentre)
{
    Ogre::Entity* cube = ogre.Scene()->createEntity("Cube", ogre.MakeCubeMesh("CubeMesh", 2)->getName());
    // Built without a level and without init, so that the base's bounds are tested alone.
    RecordingPage page;
    EXPECT_TRUE(page.isTrueBoundsUndefined());
    EXPECT_TRUE(page.getBoundingBox().isNull());  // Ogre's default box

    // Half the cube's side as Ogre pads mesh bounds.
    const Ogre::Real h = cube->getBoundingBox().getMaximum().x;
    const auto expectBox = [&](const Ogre::Vector3& low, const Ogre::Vector3& high) {
        EXPECT_TRUE(page.getBoundingBox().getMinimum().positionEquals(low)) << page.getBoundingBox();
        EXPECT_TRUE(page.getBoundingBox().getMaximum().positionEquals(high)) << page.getBoundingBox();
    };
    page.addEntityToBoundingBox(cube, Ogre::Vector3(10, 0, 0), Ogre::Quaternion::IDENTITY, Ogre::Vector3(1, 3, 1));
    EXPECT_FALSE(page.isTrueBoundsUndefined());
    expectBox(Ogre::Vector3(10 - h, -3 * h, -h), Ogre::Vector3(10 + h, 3 * h, h));
    // The second box is merged with the first, side by side: on x the lower end is -2h from this
    // cube and the upper one 10 + h from the first.
    page.addEntityToBoundingBox(cube, Ogre::Vector3(0, 5, -20), Ogre::Quaternion::IDENTITY, Ogre::Vector3(2, 2, 2));
    expectBox(Ogre::Vector3(-2 * h, -3 * h, -20 - 2 * h), Ogre::Vector3(10 + h, 5 + 2 * h, h));

    page.clearBoundingBox();
    EXPECT_TRUE(page.isTrueBoundsUndefined());
    EXPECT_EQ(Ogre::AxisAlignedBox(0, 0, 0, 0, 0, 0), page.getBoundingBox());
    // The first entity after a clearing replaces the empty box at the origin and is not merged
    // with it; otherwise the box would stretch from 0 to 5 + h.
    page.addEntityToBoundingBox(cube, Ogre::Vector3(5, 5, 5), Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
    expectBox(Ogre::Vector3(5 - h), Ogre::Vector3(5 + h));

    // A rotation keeps only its off-diagonal part beside the scale: a
    // quarter turn about y spreads the box over x + z and z - x.
    page.clearBoundingBox();
    const Ogre::Quaternion quarter(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    page.addEntityToBoundingBox(cube, Ogre::Vector3::ZERO, quarter, Ogre::Vector3::UNIT_SCALE);
    expectBox(Ogre::Vector3(-2 * h, -h, -2 * h), Ogre::Vector3(2 * h, h, 2 * h));
}

TEST_F(PagedGeometryTest, OverhangingEntitiesWidenTheReachOfTheirPage)
{
    // Entities standing 300 beyond their page reach the near level's fade
    // band from 100 farther than their square alone would.
    Ogre::Entity* tree = ogre.Scene()->createEntity("Wide", ogre.MakeCubeMesh("WideMesh", 2)->getName());
    loader.entity = tree;
    loader.entitiesPerPage = 1;
    loader.entityOffset = Ogre::Vector3(300, 0, 0);
    geom->setBounds(Rect(0, 0, 3000, 3000));
    Forests::DetailLevel* level = geom->addDetailLevel<RecordingPage>(200, 0, Ogre::Any(&log));
    level->setTransition(100);
    geom->setPageLoader(&loader);
    // The camera will be too far away for the page to load by itself, so it is preloaded.
    geom->preloadGeometry(Rect(1050, 1050, 1050, 1050));
    // Camera 450 from the page: a bare page reaches 141 towards it, short
    // of the fade band that ends at 300; the wide one reaches 251 farther.
    Step(level, 0, Ogre::Vector3(1050 + 450, 0, 1050));
    // The distance that counts is 450 - 141 = 309 for a bare page, beyond 300, and 309 - 251 = 58
    // for this one. The 251 is the offset of 300 and the cube's half side of 1, less the half page
    // of 50.
    EXPECT_TRUE(Page(level, 10, 10)->isFadeEnabled());
    loader.entityOffset = Ogre::Vector3::ZERO;
    // The wide box belongs to the entities already loaded. It has to be dropped with them before
    // the second load can give a box around the centre.
    geom->reloadGeometry();
    geom->preloadGeometry(Rect(1050, 1050, 1050, 1050));
    Step(level, 0, Ogre::Vector3(1050 + 450, 0, 1050));
    EXPECT_FALSE(Page(level, 10, 10)->isFadeEnabled());
}

TEST_F(PagedGeometryTest, CustomParametersByNameAndByEntity)
{
    // The default comes back when nothing is stored, and asking does not store it.
    EXPECT_EQ(7.5f, geom->getCustomParam("windFactorX", 7.5f));
    geom->setCustomParam("windFactorX", 1);
    geom->setCustomParam("windFactorX", 2);
    geom->setCustomParam("Oak", "windFactorY", 3);
    EXPECT_EQ(2, geom->getCustomParam("windFactorX", 0));
    EXPECT_EQ(3, geom->getCustomParam("Oak", "windFactorY", 0));
    // Entity and parameter are joined by a dot into one name, so an entity's parameter can also be
    // read, or overwritten, through the plain form.
    EXPECT_EQ(3, geom->getCustomParam("Oak.windFactorY", 0));
    EXPECT_EQ(-1, geom->getCustomParam("Pine", "windFactorY", -1));
}

// ---- lifetimes ------------------------------------------------------------------

TEST_F(PagedGeometryTest, LevelsAndGeometriesGoWithTheirLoadedPagesWithoutTheLoader)
{
    BoundedLevel(150);
    geom->addDetailLevel<RecordingPage>(300, 0, Ogre::Any(&log));
    geom->setPageLoader(&loader);
    MoveCamera(Ogre::Vector3(450, 0, 450));
    geom->update();
    ASSERT_GT(log.Count("load"), 0);
    geom->removeDetailLevels();
    EXPECT_EQ(0, log.pagesAlive);
    // Removing levels deletes loaded pages without calling unloadPage, so a loader that hangs its
    // own data on pages has to free it by other means.
    EXPECT_EQ(0, log.Count("unload"));
    EXPECT_TRUE(geom->getDetailLevels().empty());
    geom->setPageSize(50);

    geom->addDetailLevel<RecordingPage>(150, 0, Ogre::Any(&log));
    geom->update();
    // The loader is still installed and alive at this point, and it is not called either.
    geom.reset();
    EXPECT_EQ(0, log.pagesAlive);
    EXPECT_EQ(0, log.Count("unload"));
}

TEST_F(PagedGeometryTest, ALoaderLeavesTheGeometriesThatUseItWhenDestroyed)
{
    Forests::DetailLevel* level = BoundedLevel(150);
    Forests::PagedGeometry second(ogre.Camera(), 100);
    {
        // Lives in this block alone while two geometries use it: its destructor has to clear the
        // pointer in both.
        RecordingLoader shortLived(log);
        geom->setPageLoader(&shortLived);
        second.setPageLoader(&shortLived);
        Step(level, 0, Ogre::Vector3(450, 0, 450));
    }
    EXPECT_EQ(nullptr, geom->getPageLoader());
    EXPECT_EQ(nullptr, second.getPageLoader());
    // Loaded pages stay; they unload without a loader to tell.
    const size_t loads = log.Count("load");
    geom->update();
    // The pages outlived their loader, so they are still there to be unloaded here.
    geom->reloadGeometry();
    EXPECT_EQ(size_t(log.Count("load")), loads);
    EXPECT_TRUE(level->getLoadedPages().empty());
    EXPECT_EQ(0, log.Count("unload"));

    // A geometry destroyed first leaves the loader alone.
    {
        // The other order: the geometry must leave the loader's list when it goes, or the loader's
        // destructor would later reach for a deleted object.
        Forests::PagedGeometry brief(ogre.Camera(), 100);
        brief.setPageLoader(&loader);
    }
    geom->setPageLoader(&loader);
    // Installing the loader again must not upset the link between the two. The fixture destroys
    // the loader before the geometry, so the link is used once more on the way out.
    geom->setPageLoader(&loader);
}

TEST_F(PagedGeometryTest, BackLinksAreReleasedByAllButPages)
{
    CountingApiObject geomLink, levelLink, loaderLink, pageLink;
    Forests::DetailLevel* level = BoundedLevel(150);
    geom->SetInterface(&geomLink);
    level->SetInterface(&levelLink);
    level->getPage(0, 0)->SetInterface(&pageLink);
    auto ownLoader = std::make_unique<RecordingLoader>(log);
    ownLoader->SetInterface(&loaderLink);
    geom->setPageLoader(ownLoader.get());

    geom->removeDetailLevels();
    EXPECT_EQ(1, levelLink.releases);
    // A level gives back its own link and not those of its pages, so whoever sets a link on a page
    // has to release it.
    EXPECT_EQ(0, pageLink.releases);
    ownLoader.reset();
    EXPECT_EQ(1, loaderLink.releases);
    // The links are locals of this test and die before the fixture's members, so the geometry must
    // go here, while its link can still be released.
    geom.reset();
    EXPECT_EQ(1, geomLink.releases);
}

TEST_F(PagedGeometryTest, CallbacksMayRemoveLevelsOrTheLoaderMidWalk)
{
    geom->setBounds(Rect(0, 0, 1000, 1000));
    geom->addDetailLevel<RecordingPage>(150, 0, Ogre::Any(&log));
    geom->addDetailLevel<RecordingPage>(300, 0, Ogre::Any(&log));
    MoveCamera(Ogre::Vector3(450, 0, 450));

    // A loader that removes every level while the first one loads.
    geom->setPageLoader(&loader);
    // Deletes the level and the page whose load is still running. The walk over pages and levels
    // must notice that and stop, which shows as a single load.
    loader.onLoad = [&] { geom->removeDetailLevels(); };
    geom->update();
    EXPECT_EQ(1, log.Count("load"));
    EXPECT_TRUE(geom->getDetailLevels().empty());
    EXPECT_EQ(0, log.pagesAlive);

    // A loader that lets go of the geometry, then one that destroys itself.
    geom->addDetailLevel<RecordingPage>(150, 0, Ogre::Any(&log));
    // This time the level stays and the loader goes, so the pages left in the band must not be
    // loaded.
    loader.onLoad = [&] { geom->setPageLoader(nullptr); };
    log.events.clear();
    geom->update();
    EXPECT_EQ(1, log.Count("load"));
    auto* doomed = new RecordingLoader(log);
    // The loader deletes itself inside its own loadPage; the capture is by reference to the local
    // pointer, which outlives it. Its destructor takes it off the geometry.
    doomed->onLoad = [&] { delete doomed; };
    geom->setPageLoader(doomed);
    log.events.clear();
    // Unloads the page that the step before did load, so that the new loader has the whole band to
    // begin with.
    geom->reloadGeometry();
    geom->update();
    EXPECT_EQ(1, log.Count("load"));
    EXPECT_EQ(nullptr, geom->getPageLoader());

    // A page that reloads everything, then removes the levels, from its update.
    loader.onLoad = nullptr;
    geom->setPageLoader(&loader);
    // Unloads pages while the level is still going through them to update them.
    log.onPageUpdate = [&] { geom->reloadGeometry(); };
    geom->update();
    log.onPageUpdate = [&] { geom->removeDetailLevels(); };
    geom->update();
    // The function captures by reference, and the log it sits in is the fixture's, so it is
    // cleared before the test ends.
    log.onPageUpdate = nullptr;
    EXPECT_TRUE(geom->getDetailLevels().empty());
    EXPECT_EQ(0, log.pagesAlive);
}

}  // namespace
