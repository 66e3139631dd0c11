// Tree loaders, both kinds through one typed fixture: the grid laid over the
// paged geometry's pages, trees packed into their cells (positions, yaw and
// scale steps) and clamped into the bounds, deletion by circle and kind with
// the pages it reloads, iterators over what is stored, pages filled with the
// right placements, heights from the height function or the record, and
// loaders outliving their paged geometry.

#include "tests/support/HeadlessOgre.h"
#include "tests/vegetation/PageFixtures.h"

#include "graphics/vegetation/DetailLevel.h"
#include "graphics/vegetation/GeometryPage.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/TreeLoader2D.h"
#include "graphics/vegetation/TreeLoader3D.h"

#include <Core/CoreException.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Rect = Ogre::TRect<Ogre::Real>;

/// One entity a page was handed.
struct PlacedTree
{
    Ogre::Entity* entity;
    Ogre::Vector3 position;
    Ogre::Quaternion rotation;
    Ogre::Vector3 scale;
    Ogre::ColourValue colour;
};

/// A page kind that keeps what it is handed.
class TreeRecordingPage : public Forests::GeometryPage
{
public:
    // Nothing to prepare, fade or hide: the tests look at the entities handed over and at the
    // loaded state of the page, so init, setFade and setVisible have empty bodies.
    void init(Forests::PagedGeometry*, const Ogre::Any&) override {}
    void addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                   const Ogre::Vector3& scale, const Ogre::ColourValue& color) override
    {
        // The placement is copied into the record, so a copy of the list can outlive the page, as
        // Load needs. The entity stays a plain pointer to an object the scene manager owns.
        trees.push_back(PlacedTree{ ent, position, rotation, scale, color });
    }
    // Clearing here lets a page that is loaded a second time hold just the trees of that second
    // load instead of both sets.
    void removeEntities() override { trees.clear(); }
    void setFade(bool, Ogre::Real, Ogre::Real) override {}
    void setVisible(bool) override {}

    std::vector<PlacedTree> trees;
};

/// A height function: x + 2 z + the offset its user data points at.
Ogre::Real SlopeHeight(Ogre::Real x, Ogre::Real z, void* userData)
{
    // The user data is read without a check, so whoever sets this function must pass a float that
    // lives as long as the function is in use. With an offset of 1000, the point (100, 200) gives
    // 100 + 400 + 1000 = 1500.
    return x + 2 * z + *static_cast<float*>(userData);
}

/// The height each loader kind gives a tree added at y = 7 when no height
/// function is set: the 2D loader drops y, the 3D loader keeps it.
template <class Loader>
Ogre::Real StoredHeight();
// The general template has no body, so a loader kind added to LoaderKinds without a specialisation
// of its own fails to link instead of getting a wrong height.
template <>
Ogre::Real StoredHeight<Forests::TreeLoader2D>()
{
    return 0;
}
template <>
Ogre::Real StoredHeight<Forests::TreeLoader3D>()
{
    return 7;
}

/// An absolute page of 100-unit pages as the detail level describes it.
Forests::PageDescription Page(int x, int z)
{
    return VegetationTest::PageAt(x, z, 100);
}

// One fixture for both loader kinds. Its paged geometry covers 0 to 1000 on both axes in 100-unit
// pages, which makes 10 by 10 pages, while a loader over the same bounds has 11 by 11 cells. The
// tests own their loaders as locals, so a loader goes before geom unless the test resets geom
// first.
template <class Loader>
class TreeLoaderTest : public ::testing::Test
{
protected:
    TreeLoaderTest() : geom(new Forests::PagedGeometry(ogre.Camera(), 100))
    {
        geom->setBounds(Rect(0, 0, 1000, 1000));
        ogre.MakeCubeMesh("TreeLoaderCube");
        // Both entities use the same mesh, so a loader can tell the two kinds apart by entity
        // pointer but not by mesh.
        oak = ogre.Scene()->createEntity("TreeLoaderOak", "TreeLoaderCube");
        pine = ogre.Scene()->createEntity("TreeLoaderPine", "TreeLoaderCube");
        // Map order is pointer order: `first` is the kind the loader walks first.
        first = oak < pine ? oak : pine;
        second = oak < pine ? pine : oak;
    }

    std::unique_ptr<Loader> Make(const Rect& bounds = Rect(0, 0, 1000, 1000))
    {
        // Exceptions from the constructor pass straight through, which the test of refused bounds
        // relies on.
        return std::unique_ptr<Loader>(new Loader(geom.get(), bounds));
    }

    /// Every tree the loader's iterator gives, checking that it then ends.
    static std::vector<Forests::TreeRef> All(const Loader& loader)
    {
        std::vector<Forests::TreeRef> trees;
        // The iterator stands on the first tree from the start, so hasMore is asked before
        // getNext. For an empty loader the loop is skipped and the check below still proves that
        // reading throws.
        auto it = loader.getTrees();
        while (it.hasMore)
            trees.push_back(it.getNext());
        EXPECT_THROW(it.getNext(), Ogre::InvalidStateException);
        return trees;
    }

    /// What loading absolute page (x, z) hands to a page.
    static std::vector<PlacedTree> Load(Loader& loader, int x, int z)
    {
        TreeRecordingPage page;
        // loadPage rewrites the indices in the description it is given, so it needs a named object
        // and not the temporary that Page returns.
        Forests::PageDescription description = Page(x, z);
        loader.setGeometryPage(&page);
        loader.loadPage(description);
        // The page is a local, so the loader is made to forget it before it is destroyed; the
        // trees leave as a copy.
        loader.setGeometryPage(nullptr);
        return page.trees;
    }

    /// A level whose pages all load at once, filled by the loader.
    Forests::DetailLevel* LoadEverything(Loader& loader)
    {
        // The corners of the bounds lie about 707 units from the centre used in the update below,
        // well inside the range of 5000, so all 100 pages are in reach and one update loads them.
        Forests::DetailLevel* level = geom->addDetailLevel<TreeRecordingPage>(5000);
        geom->setPageLoader(&loader);
        bool cache = false;
        level->update(0, Ogre::Vector3(500, 0, 500), Ogre::Vector3::ZERO, cache, nullptr);
        return level;
    }

    // Places are stored in steps of 100 / 65535, about 0.0015 units, and cut downwards, so a
    // correct place is off by less than one step and fits in 0.002. The height is left to the
    // callers because it differs between the loader kinds.
    static void ExpectAt(const Forests::TreeRef& tree, Ogre::Entity* entity, float x, float z)
    {
        EXPECT_EQ(entity, tree.entity);
        EXPECT_NEAR(x, tree.position.x, 0.002f);
        EXPECT_NEAR(z, tree.position.z, 0.002f);
    }

    // Must stay declared before geom: the constructor passes ogre.Camera() to geom, and members
    // are destroyed in reverse order, so the paged geometry goes while its camera and scene still
    // exist.
    TestSupport::CHeadlessOgre ogre;
    std::unique_ptr<Forests::PagedGeometry> geom;
    Ogre::Entity* oak;
    Ogre::Entity* pine;
    Ogre::Entity* first;
    Ogre::Entity* second;
};

// Each TYPED_TEST below runs once for each type in this list, with TypeParam naming the loader.
// The fixture is then a dependent base class, which is why its members are reached through this->.
typedef ::testing::Types<Forests::TreeLoader2D, Forests::TreeLoader3D> LoaderKinds;
TYPED_TEST_SUITE(TreeLoaderTest, LoaderKinds);

// ---- the grid --------------------------------------------------------------------

TYPED_TEST(TreeLoaderTest, GridsWidenTheBoundsToWholePagesWithAnEdgeColumnAndRow)
{
    // The low edges go down and the high edges go up to the next page line, and page lines count
    // from the paged geometry's own bounds. In "offset pages" the lines lie at -50, 50 and 150, so
    // 0 to 100 widens to -50 to 150: two pages, plus the edge column, makes a width of 3.
    struct Case
    {
        const char* what;
        Rect pages;  // the paged geometry's bounds; empty: infinite
        Rect bounds;
        Rect grid;
        int width, depth;
    };
    const Case cases[] = {
        {"same bounds", Rect(0, 0, 1000, 1000), Rect(0, 0, 1000, 1000), Rect(0, 0, 1000, 1000), 11, 11},
        {"inside", Rect(0, 0, 1000, 1000), Rect(50, 50, 450, 450), Rect(0, 0, 500, 500), 6, 6},
        {"offset pages", Rect(-50, -50, 950, 950), Rect(0, 0, 100, 100), Rect(-50, -50, 150, 150), 3, 3},
        {"infinite", Rect(0, 0, 0, 0), Rect(-250, 30, 250, 130), Rect(-300, 0, 300, 200), 7, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new paged geometry for each case, because the infinite one needs an object on which
        // setBounds was not called; the fixture's already has bounds.
        this->geom.reset(new Forests::PagedGeometry(this->ogre.Camera(), 100));
        if (c.pages.width() > 0)
            this->geom->setBounds(c.pages);
        auto loader = this->Make(c.bounds);
        EXPECT_EQ(c.bounds, loader->getBounds());
        EXPECT_EQ(c.grid, loader->getGridBounds());
        EXPECT_EQ(c.width, loader->getPageGridWidth());
        EXPECT_EQ(c.depth, loader->getPageGridDepth());
        EXPECT_FALSE(loader->getTrees().hasMore);
        EXPECT_EQ(nullptr, loader->getColorMap());
        EXPECT_EQ(Forests::MAPFILTER_NONE, loader->getColorMapFilter());
        // With no scale range set, the minimum is 0 and the maximum 2, which later tests count on
        // when they set just one of them or neither.
        EXPECT_EQ(2.0f, loader->getMaximumScale());
        EXPECT_EQ(0.0f, loader->getMinimumScale());
    }
}

TYPED_TEST(TreeLoaderTest, BoundsTheGridCannotHoldAreRefused)
{
    // NaN makes every ordering comparison false, so a simple check that left is less than right
    // has to be written with care to catch it. An infinite edge has no finite number of columns.
    EXPECT_THROW(this->Make(Rect(0, 0, NAN, 100)), Core::CCoreException);
    EXPECT_THROW(this->Make(Rect(0, 0, 100, INFINITY)), Core::CCoreException);
    // Widening alone would hide this one: 250 goes down to 200 and 190 goes up to 200, which
    // leaves an empty grid and not a negative one. The bounds have to be compared before they are
    // rounded.
    EXPECT_THROW(this->Make(Rect(250, 0, 190, 100)), Core::CCoreException);  // inverted
    EXPECT_THROW(this->Make(Rect(0, 0, 1e7f, 100)), Core::CCoreException);   // 100001 columns
    // 102400 / 100 gives 1024 pages, and the edge column makes 1025. Together with the line above
    // this places the limit on columns somewhere between 1025 and 100001.
    EXPECT_NO_THROW(this->Make(Rect(0, 0, 102400, 100)));                    // 1025 columns
}

// ---- packing ---------------------------------------------------------------------

TYPED_TEST(TreeLoaderTest, TreesComeBackAtTheStepsTheirRecordsHold)
{
    // A place is stored as one of 65535 steps across its cell, yaw and scale as one of 255 steps,
    // and fractions are cut off. 25 units into a cell gives 25 / 100 * 65535 = 16383.75, kept as
    // 16383 and read back as 24.9989. Yaw 90 gives 63.75, kept as 63 and read back as 63 * 360 /
    // 255 = 88.9412.
    struct Case
    {
        const char* what;
        Ogre::Vector3 position;
        // The maximum acts as a span on top of the minimum: the step is (scale - minimum) /
        // maximum * 255. With minimum 1 and maximum 2, scale 2 gives 127.5, kept as 127, and comes
        // back as 1 + 127 * 2 / 255 = 1.996078.
        float yaw, scale, minimumScale, maximumScale;
        Ogre::Vector3 back;
        float backYaw, backScale;
    };
    // Yaw and scale steps keep their low eight bits, so values out of range wrap instead of being
    // clamped. Yaw -90 gives -63, which is 193 in a byte; yaw 400 gives 283, which leaves 27;
    // scale 3 over a span of 2 gives 382, which leaves 126. A zero span cannot be divided by, so
    // it stores step 0 and reads back as the minimum.
    const Case cases[] = {
        {"25 into a cell: step 16383", Ogre::Vector3(25, 7, 0), 0, 0, 0, 2, Ogre::Vector3(24.9989f, 0, 0), 0, 0},
        {"yaw 90: step 63, scale 1: step 127", Ogre::Vector3(150, 7, 250), 90, 1, 0, 2, Ogre::Vector3(150, 0, 250),
         88.9412f, 0.996078f},
        {"right edge: column 10", Ogre::Vector3(1000, 7, 1000), 0, 2, 0, 2, Ogre::Vector3(1000, 0, 1000), 0, 2},
        {"base 1, span 2", Ogre::Vector3(500, 7, 500), 359, 2, 1, 2, Ogre::Vector3(500, 0, 500), 358.588f,
         1.996078f},
        {"yaw -90 wraps: step 193", Ogre::Vector3(500, 7, 500), -90, 1, 0, 2, Ogre::Vector3(500, 0, 500),
         272.471f, 0.996078f},
        {"yaw 400 wraps: step 27", Ogre::Vector3(500, 7, 500), 400, 1, 0, 2, Ogre::Vector3(500, 0, 500), 38.1176f,
         0.996078f},
        {"scale past the span wraps: step 126", Ogre::Vector3(500, 7, 500), 0, 3, 0, 2,
         Ogre::Vector3(500, 0, 500), 0, 0.988235f},
        {"scale below the base wraps: step 129", Ogre::Vector3(500, 7, 500), 0, 0, 1, 2,
         Ogre::Vector3(500, 0, 500), 0, 2.011765f},
        {"zero span: step 0", Ogre::Vector3(500, 7, 500), 0, 5, 1, 0, Ogre::Vector3(500, 0, 500), 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto loader = this->Make();
        // The range has to be in place before addTree, which turns the scale into a step of that
        // range.
        loader->setMinimumScale(c.minimumScale);
        loader->setMaximumScale(c.maximumScale);
        loader->addTree(this->oak, c.position, Ogre::Degree(c.yaw), c.scale);
        const std::vector<Forests::TreeRef> trees = this->All(*loader);
        ASSERT_EQ(1u, trees.size());
        this->ExpectAt(trees[0], this->oak, c.back.x, c.back.z);
        // The y in back is not read, since the height to expect depends on the loader kind.
        EXPECT_EQ(StoredHeight<TypeParam>(), trees[0].position.y);
        // One yaw step is about 1.41 degrees and one scale step over a span of 2 about 0.0078, so
        // these tolerances fail a step that is off by one.
        EXPECT_NEAR(c.backYaw, trees[0].yaw.valueDegrees(), 0.001f);
        EXPECT_NEAR(c.backScale, trees[0].scale, 0.00001f);
    }
}

TYPED_TEST(TreeLoaderTest, TreesOutsideTheBoundsAreClampedOntoTheNearestEdge)
{
    struct Case
    {
        Ogre::Vector3 position;
        float x, z;
    };
    // The axes are clamped one by one: (1200, -5) lands on the corner (450, 50), while (60, 9999)
    // keeps its x and moves in z alone.
    const Case cases[] = {
        {Ogre::Vector3(-10, 0, 500), 50, 450},  {Ogre::Vector3(1200, 0, -5), 450, 50},
        {Ogre::Vector3(60, 0, 9999), 60, 450},  {Ogre::Vector3(-1, 0, -1), 50, 50},
        {Ogre::Vector3(300, 0, 300), 300, 300},
    };
    for (const Case& c : cases)
    {
        // Packs the expected point into one number for the failure message: 50 and 450 show as
        // 500450.
        SCOPED_TRACE(c.x * 10000 + c.z);
        // These bounds lie inside a wider grid of 0 to 500, so clamping to the grid would give 0
        // for x = -10 and fail here; the edge that counts is the one of the bounds.
        auto loader = this->Make(Rect(50, 50, 450, 450));
        loader->addTree(this->oak, c.position, Ogre::Degree(0), 1);
        const std::vector<Forests::TreeRef> trees = this->All(*loader);
        ASSERT_EQ(1u, trees.size());
        this->ExpectAt(trees[0], this->oak, c.x, c.z);
    }
}

TYPED_TEST(TreeLoaderTest, NumbersThatAreNotFiniteAreRefusedAndStoreNothing)
{
    // One loader takes all the refused calls, so the emptiness check after them shows that none
    // left a tree behind.
    auto loader = this->Make();
    EXPECT_THROW(loader->addTree(this->oak, Ogre::Vector3(NAN, 0, 5), Ogre::Degree(0), 1), Core::CCoreException);
    EXPECT_THROW(loader->addTree(this->oak, Ogre::Vector3(5, 0, 5), Ogre::Degree(INFINITY), 1), Core::CCoreException);
    EXPECT_THROW(loader->addTree(this->oak, Ogre::Vector3(5, 0, 5), Ogre::Degree(0), NAN), Core::CCoreException);
    EXPECT_THROW(loader->deleteTrees(Ogre::Vector3(5, 0, NAN), 1), Core::CCoreException);
    EXPECT_THROW(loader->deleteTrees(Ogre::Vector3(5, 0, 5), INFINITY), Core::CCoreException);
    EXPECT_THROW(loader->setMaximumScale(NAN), Core::CCoreException);
    EXPECT_THROW(loader->setMinimumScale(-INFINITY), Core::CCoreException);
    EXPECT_FALSE(loader->getTrees().hasMore);
    // A huge radius only widens the scan to the whole grid.
    loader->addTree(this->oak, Ogre::Vector3(5, 0, 5), Ogre::Degree(0), 1);
    // Divided by the page size, this radius is far beyond what an int can hold, so the range of
    // cells has to be limited to the grid before it is turned into indices.
    loader->deleteTrees(Ogre::Vector3(5, 0, 5), 1e30f);
    EXPECT_FALSE(loader->getTrees().hasMore);
}

// ---- deletion --------------------------------------------------------------------

TYPED_TEST(TreeLoaderTest, DeletionRemovesTheTreesInItsCircleOfItsKindAndReloadsOnlyTheirPages)
{
    // Four trees in three cells: one of each kind at the same point on the right edge, one just
    // left of it in page (9, 5) and one in page (1, 1).
    auto loader = this->Make();
    // (1000, 500) quantises exactly: column 10, place 0.
    loader->addTree(this->first, Ogre::Vector3(1000, 0, 500), Ogre::Degree(0), 1);
    loader->addTree(this->second, Ogre::Vector3(1000, 0, 500), Ogre::Degree(0), 1);
    loader->addTree(this->first, Ogre::Vector3(990, 0, 500), Ogre::Degree(0), 1);
    loader->addTree(this->first, Ogre::Vector3(150, 0, 150), Ogre::Degree(0), 1);
    Forests::DetailLevel* level = this->LoadEverything(*loader);
    const size_t loaded = level->getLoadedPages().size();
    // The grid has 121 cells but the bounds have 100 pages, since the edge column and row have no
    // pages behind them.
    ASSERT_EQ(100u, loaded);

    // The steps build on each other, and the two counts are totals after the step. No update runs
    // in between, so a page dropped for reloading stays unloaded and shows up as a lower count.
    struct Step
    {
        const char* what;
        Ogre::Vector3 point;
        float radius;
        Ogre::Entity* kind;
        size_t treesLeft;
        size_t pagesLeft;
    };
    // Around (1000, 505) with radius 15, the tree left at (1000, 500) is 5 away and the one at
    // (990, 500) about 11.2, so both go, yet just one page drops because the edge cell has none.
    // In the last step (150, 150) is about 14.1 from (140, 160), inside the radius of 20.
    const Step steps[] = {
        {"a kind without trees", Ogre::Vector3(1000, 0, 500), 50, this->ogre.Scene()->createEntity("TreeLoaderCube"),
         4, 100},
        {"nothing in the circle", Ogre::Vector3(500, 0, 500), 30, nullptr, 4, 100},
        // Right of the bounds in x only: moved to (1000, 500); radius 0 takes
        // only the exact place, and only of the kind given.
        {"radius 0, one kind", Ogre::Vector3(1300, 0, 500), 0, this->first, 3, 100},
        {"every kind", Ogre::Vector3(1000, 0, 505), 15, nullptr, 1, 99},
        {"the only tree of a cell", Ogre::Vector3(140, 0, 160), 20, this->first, 0, 98},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        loader->deleteTrees(step.point, step.radius, step.kind);
        EXPECT_EQ(step.treesLeft, this->All(*loader).size());
        EXPECT_EQ(step.pagesLeft, level->getLoadedPages().size());
    }
    // Page (9, 5) held the tree at (990, 500), page (1, 1) the one at
    // (150, 150); the edge cell (10, 5) has no page in these bounds.
    EXPECT_FALSE(level->getPage(9, 5)->isLoaded());
    EXPECT_FALSE(level->getPage(1, 1)->isLoaded());
    // The loader is a local and is destroyed before the fixture's paged geometry, so it is taken
    // off first.
    this->geom->setPageLoader(nullptr);
}

TYPED_TEST(TreeLoaderTest, DeletionFillsAGapWithTheCellsLastTree)
{
    auto loader = this->Make();
    for (float x : {110.0f, 120.0f, 130.0f, 140.0f})
        loader->addTree(this->oak, Ogre::Vector3(x, 0, 100), Ogre::Degree(0), 1);
    // The last tree, 140, takes the place of 120 and the list gets shorter by one, so the order
    // becomes 110, 140, 130. Order within a cell is therefore not kept across deletions.
    loader->deleteTrees(Ogre::Vector3(120, 0, 100), 1);
    const std::vector<Forests::TreeRef> trees = this->All(*loader);
    ASSERT_EQ(3u, trees.size());
    this->ExpectAt(trees[0], this->oak, 110, 100);
    this->ExpectAt(trees[1], this->oak, 140, 100);
    this->ExpectAt(trees[2], this->oak, 130, 100);

    // The tree moved into the gap (130) is examined too: both go.
    loader->deleteTrees(Ogre::Vector3(135, 0, 100), 6);
    const std::vector<Forests::TreeRef> left = this->All(*loader);
    ASSERT_EQ(1u, left.size());
    this->ExpectAt(left[0], this->oak, 110, 100);
}

// ---- iterators -------------------------------------------------------------------

TYPED_TEST(TreeLoaderTest, IteratorsWalkKindsThenRowsThenColumnsAndStopAtTheEnd)
{
    // The second kind is added first and sits in cell (0, 0), yet it must come last, because the
    // kind is the outermost order. Within the first kind, row 0 comes before row 2, and column 0
    // before column 1, whatever the order of adding.
    auto loader = this->Make();
    loader->addTree(this->second, Ogre::Vector3(10, 0, 10), Ogre::Degree(0), 1);
    loader->addTree(this->first, Ogre::Vector3(150, 0, 250), Ogre::Degree(0), 1);
    loader->addTree(this->first, Ogre::Vector3(750, 0, 50), Ogre::Degree(0), 1);
    loader->addTree(this->first, Ogre::Vector3(50, 0, 250), Ogre::Degree(0), 1);

    auto it = loader->getTrees();
    const Ogre::Vector3 expected[] = {Ogre::Vector3(750, 0, 50), Ogre::Vector3(50, 0, 250),
                                      Ogre::Vector3(150, 0, 250), Ogre::Vector3(10, 0, 10)};
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(it.hasMore);
        this->ExpectAt(it.getNext(), i < 3 ? this->first : this->second, expected[i].x, expected[i].z);
    }
    EXPECT_FALSE(it.hasMore);
    // Read twice, because a refused read has to leave the iterator at its end, so that the next
    // one is refused in the same way.
    for (int i = 0; i < 2; ++i)
    {
        try
        {
            it.getNext();
            ADD_FAILURE() << "read past the end";
        }
        catch (const Ogre::InvalidStateException& e)
        {
            EXPECT_EQ("Cannot read past end of TreeIterator list", e.getDescription());
            EXPECT_EQ("TreeIterator::moveNext()", e.getSource());
        }
        EXPECT_FALSE(it.hasMore);
    }
    EXPECT_THROW(it.moveNext(), Ogre::InvalidStateException);

    // Kinds whose lists were all emptied give nothing either.
    loader->deleteTrees(Ogre::Vector3(500, 0, 500), 2000);
    EXPECT_FALSE(loader->getTrees().hasMore);
}

// ---- loading pages ---------------------------------------------------------------

TYPED_TEST(TreeLoaderTest, PagesTakeTheirCellsTreesPlacedRotatedScaledAndWhite)
{
    auto loader = this->Make(Rect(50, 50, 450, 450));  // grid (0, 0, 500, 500)
    // Just the minimum is set and the span stays at 2, so scale 1 is step 0, scale 2 is step 127
    // and scale 3 is step 255, the top of the range.
    loader->setMinimumScale(1);
    loader->addTree(this->first, Ogre::Vector3(125, 7, 275), Ogre::Degree(90), 2);
    loader->addTree(this->second, Ogre::Vector3(160, 7, 210), Ogre::Degree(0), 1);
    loader->addTree(this->first, Ogre::Vector3(199, 7, 299), Ogre::Degree(180), 3);
    loader->addTree(this->first, Ogre::Vector3(350, 7, 350), Ogre::Degree(0), 1);

    // Page (1, 2) covers x from 100 to 200 and z from 200 to 300, so the tree at (350, 350) is
    // left for page (3, 3). Kinds come in map order and trees of a kind in the order they were
    // added, which moves the second kind behind both trees of the first.
    const std::vector<PlacedTree> trees = this->Load(*loader, 1, 2);
    ASSERT_EQ(3u, trees.size());
    const Ogre::Entity* kinds[] = {this->first, this->first, this->second};
    const Ogre::Vector3 places[] = {Ogre::Vector3(125, 0, 275), Ogre::Vector3(199, 0, 299), Ogre::Vector3(160, 0, 210)};
    const float yaws[] = {88.9412f, 179.2941f, 0};
    const float scales[] = {1 + 2 / 255.0f * 127, 1 + 2 / 255.0f * 255, 1};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(kinds[i], trees[i].entity);
        EXPECT_NEAR(places[i].x, trees[i].position.x, 0.002f);
        EXPECT_NEAR(places[i].z, trees[i].position.z, 0.002f);
        EXPECT_EQ(StoredHeight<TypeParam>(), trees[i].position.y);
        EXPECT_TRUE(trees[i].rotation.equals(Ogre::Quaternion(Ogre::Degree(yaws[i]), Ogre::Vector3::UNIT_Y),
                                             Ogre::Degree(0.001f)));
        EXPECT_NEAR(scales[i], trees[i].scale.x, 0.00001f);
        EXPECT_EQ(trees[i].scale.x, trees[i].scale.y);
        EXPECT_EQ(trees[i].scale.x, trees[i].scale.z);
        EXPECT_EQ(Ogre::ColourValue::White, trees[i].colour);
    }
    // Outside the grid (and before it): nothing, no failure.
    for (const Forests::PageDescription& off : {Page(6, 0), Page(0, 6), Page(-1, 0), Page(0, -1), Page(20, 20)})
    {
        // The grid has six columns and six rows, numbered 0 to 5, so index 6 is the first one past
        // it and -1 the last one before it.
        TreeRecordingPage page;
        Forests::PageDescription description = off;
        loader->setGeometryPage(&page);
        EXPECT_NO_THROW(loader->loadPage(description));
        EXPECT_TRUE(page.trees.empty());
    }
    EXPECT_EQ(1u, this->Load(*loader, 3, 3).size());
    EXPECT_TRUE(this->Load(*loader, 0, 0).empty());
}

TYPED_TEST(TreeLoaderTest, PagesTurnTheirAbsoluteIndicesIntoCellsAndKeepTheirUserData)
{
    this->geom.reset(new Forests::PagedGeometry(this->ogre.Camera(), 100));  // infinite
    auto loader = this->Make(Rect(-250, -250, 250, 250));                    // grid from -300
    loader->addTree(this->oak, Ogre::Vector3(-240, 0, -190), Ogre::Degree(0), 1);
    TreeRecordingPage page;
    Forests::PageDescription description = Page(-3, -2);
    int marker = 0;
    description.userData = &marker;
    loader->setGeometryPage(&page);
    loader->loadPage(description);
    // The grid starts at page -3 on both axes, so the absolute page (-3, -2) becomes cell (0, 1).
    // The indices are changed in the caller's description, while the user data is left alone.
    EXPECT_EQ(0, description.xIndex);
    EXPECT_EQ(1, description.zIndex);
    EXPECT_EQ(&marker, description.userData);
    ASSERT_EQ(1u, page.trees.size());
    EXPECT_NEAR(-240, page.trees[0].position.x, 0.002f);
    EXPECT_NEAR(-190, page.trees[0].position.z, 0.002f);
}

TYPED_TEST(TreeLoaderTest, EachAddedTreeReloadsItsPage)
{
    auto loader = this->Make();
    Forests::DetailLevel* level = this->LoadEverything(*loader);
    // This tree falls into page (4, 4). The next one lies outside the bounds and must reload the
    // page of its clamped place, (0, 6).
    loader->addTree(this->oak, Ogre::Vector3(420, 3, 480), Ogre::Degree(0), 1);
    loader->addTree(this->oak, Ogre::Vector3(-50, 3, 650), Ogre::Degree(0), 1);  // clamped to x 0
    EXPECT_EQ(98u, level->getLoadedPages().size());
    EXPECT_FALSE(level->getPage(4, 4)->isLoaded());
    EXPECT_FALSE(level->getPage(0, 6)->isLoaded());
    bool cache = false;
    // Adding a tree just unloads its page; the next update loads it again, now with the new tree.
    level->update(0, Ogre::Vector3(500, 0, 500), Ogre::Vector3::ZERO, cache, nullptr);
    EXPECT_EQ(1u, static_cast<TreeRecordingPage*>(level->getPage(4, 4))->trees.size());
    this->geom->setPageLoader(nullptr);
}

TYPED_TEST(TreeLoaderTest, ALoaderOutlivingItsPagedGeometryStillAddsAndDeletes)
{
    auto loader = this->Make();
    this->LoadEverything(*loader);
    // The paged geometry goes while the loader is still set on it and pages are loaded. Adding and
    // deleting reload pages, so from here on the loader must not reach for the destroyed object.
    this->geom.reset();
    loader->addTree(this->oak, Ogre::Vector3(420, 0, 480), Ogre::Degree(0), 1);
    loader->deleteTrees(Ogre::Vector3(420, 0, 480), 5);
    EXPECT_FALSE(loader->getTrees().hasMore);
}

// ---- heights ---------------------------------------------------------------------

typedef TreeLoaderTest<Forests::TreeLoader2D> TreeLoader2DTest;

TEST_F(TreeLoader2DTest, HeightsComeFromTheHeightFunctionWhenPagesLoadAndIteratorsRead)
{
    auto loader = Make();
    float offset = 1000;
    loader->setHeightFunction(&SlopeHeight, &offset);
    loader->addTree(oak, Ogre::Vector3(100, 55, 200), Ogre::Degree(0), 1);
    // (100, 200) is the corner of cell (1, 2) and is stored as step 0 on both axes, so the
    // function gets the exact coordinates and the height can be compared closely.
    const std::vector<PlacedTree> placed = Load(*loader, 1, 2);
    ASSERT_EQ(1u, placed.size());
    EXPECT_FLOAT_EQ(100 + 2 * 200 + 1000, placed[0].position.y);
    // Read as the iterator reaches the tree, not when it was added.
    offset = -3;
    auto it = loader->getTrees();
    EXPECT_FLOAT_EQ(100 + 2 * 200 - 3, it.getNext().position.y);
    loader->setHeightFunction(nullptr);
    EXPECT_EQ(0, Load(*loader, 1, 2)[0].position.y);
    EXPECT_EQ(0, All(*loader)[0].position.y);
    // The given y plays no part: not even a height that is not finite.
    EXPECT_NO_THROW(loader->addTree(oak, Ogre::Vector3(100, NAN, 200), Ogre::Degree(0), 1));
}

// TEST_F needs a plain class name, so the fixture gets an alias for this loader kind. The base is
// no longer dependent, and its members are used without this->.
typedef TreeLoaderTest<Forests::TreeLoader3D> TreeLoader3DTest;

TEST_F(TreeLoader3DTest, HeightsAreStoredPerTreeAndMustBeFinite)
{
    auto loader = Make();
    // Both trees stand on the same ground point, so their heights tell them apart and also show
    // that a page gets them in the order they were added.
    loader->addTree(oak, Ogre::Vector3(100, -12.5f, 200), Ogre::Degree(0), 1);
    loader->addTree(oak, Ogre::Vector3(100, 340, 200), Ogre::Degree(0), 1);
    const std::vector<PlacedTree> placed = Load(*loader, 1, 2);
    ASSERT_EQ(2u, placed.size());
    EXPECT_EQ(-12.5f, placed[0].position.y);
    EXPECT_EQ(340, placed[1].position.y);
    EXPECT_EQ(-12.5f, All(*loader)[0].position.y);
    EXPECT_THROW(loader->addTree(oak, Ogre::Vector3(100, INFINITY, 200), Ogre::Degree(0), 1), Core::CCoreException);
    // The refused tree was not stored, not even in part.
    EXPECT_EQ(2u, All(*loader).size());
    // Deletion works on the ground plane alone.
    loader->deleteTrees(Ogre::Vector3(100, 0, 200), 0.5f);
    EXPECT_FALSE(loader->getTrees().hasMore);
}

}
