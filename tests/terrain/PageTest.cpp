// Pages cut into patches: tiles, names and neighbours, the switch distances
// from the geometric error, the level and morph weight chosen for a camera,
// the blocks a vertex change refreshes, and pages and patches destroyed in
// any order with their nodes.

#include "tests/support/HeadlessOgre.h"
#include "tests/terrain/TerrainFixtures.h"

#include "graphics/terrain/IndexHandler.h"
#include "graphics/terrain/Page.h"
#include "graphics/terrain/Patch.h"
#include "graphics/terrain/SubDescription.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreVertexIndexData.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace
{

using TerrainFixtures::ExpectInvalidParameters;

/// Normals, second coordinates and morphing: the terrain manager's options.
const unsigned int kManagerOptions = ET::VO_NORMALS | ET::VO_TEXCOORD2 | ET::VO_LODMORPH;

// With a spacing and height scale of 1, vertex (x, z) lies at those coordinates and a stored
// height is its height in units.
std::unique_ptr<ET::FlatTerrain> Terrain(unsigned int width, unsigned int height, float level = 0)
{
    return std::make_unique<ET::FlatTerrain>(ET::Array2D<float>(width, height, level), Ogre::Vector2(1, 1), 1);
}

// Runs pages without a window. Each test keeps its terrain in a local declared before the page, so
// the page goes first, and both are gone before the fixture's scene is.
class PageTest : public ::testing::Test
{
protected:
    /// A page of the manager's parameters but `levels`, attached to a node
    /// at the origin.
    std::unique_ptr<ET::Page> MakePage(ET::TerrainDescription& description, unsigned int tile, unsigned int levels,
                                       unsigned int options = kManagerOptions)
    {
        // The false leaves the page to its caller: the terrain does not delete it. The last 0.5
        // sets where morphing begins, as a share of the way to the next level.
        std::unique_ptr<ET::Page> page(new ET::Page("P", &description, tile, tile, false, levels, 0.005f, options, 0.5f));
        node->attachObject(page.get());
        return page;
    }

    /// Tells the patch of a camera at the world point.
    void ViewFrom(ET::Patch& patch, const Ogre::Vector3& point)
    {
        ogre.Camera()->getParentSceneNode()->setPosition(point);
        // No frame is drawn here, so the node's derived position has to be brought up to date by
        // hand; otherwise the patch would measure from the camera's old place.
        ogre.Camera()->getParentSceneNode()->_update(true, false);
        patch._notifyCurrentCamera(ogre.Camera());
    }

    // Declared before the node, whose initialiser needs the scene.
    TestSupport::CHeadlessOgre ogre;
    Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode("TerrainNode");
};

TEST_F(PageTest, TilesShareBordersAndLinkTheirNeighbours)
{
    struct SCase
    {
        unsigned int width, height, tile, tilesX, tilesZ;
    };
    // The unequal cases catch a swap of x and z: 65 x 33 in tiles of 33 gives 64 / 32 = 2 by 32 /
    // 32 = 1.
    for (const SCase& c : { SCase{ 129, 129, 33, 4, 4 }, SCase{ 65, 33, 33, 2, 1 }, SCase{ 17, 33, 17, 1, 2 } })
    {
        const std::unique_ptr<ET::FlatTerrain> terrain = Terrain(c.width, c.height);
        const std::unique_ptr<ET::Page> page = MakePage(*terrain, c.tile, 1);
        ASSERT_EQ(c.tilesX, page->getNumTilesX());
        ASSERT_EQ(c.tilesZ, page->getNumTilesZ());
        EXPECT_EQ("ETPage", page->getMovableType());
        for (unsigned int i = 0; i < c.tilesX; ++i)
            for (unsigned int j = 0; j < c.tilesZ; ++j)
            {
                const ET::Patch* patch = page->getPatch(i, j);
                EXPECT_EQ("P:" + std::to_string(i) + "_" + std::to_string(j), patch->getName());
                EXPECT_EQ("EditableTerrainPatch", patch->getMovableType());
                EXPECT_EQ(node, patch->getParentSceneNode());
                const auto* tile = dynamic_cast<const ET::SubDescription*>(patch->getDescription());
                ASSERT_NE(nullptr, tile);
                // Tiles advance by one vertex less than their size: with tiles of 33, tile 1
                // covers vertices 32 to 64 and tile 2 starts again at 64.
                EXPECT_EQ((c.tile - 1) * i, tile->getOffsetX());
                EXPECT_EQ((c.tile - 1) * j, tile->getOffsetZ());
                // The patch expected at an offset from (i, j), or null beyond the page's edge. The
                // sums are signed, since 0 - 1 in unsigned numbers would wrap to a huge index.
                const auto at = [&](int di, int dj) -> const ET::Patch* {
                    const int x = static_cast<int>(i) + di, z = static_cast<int>(j) + dj;
                    if (x < 0 || z < 0 || x >= static_cast<int>(c.tilesX) || z >= static_cast<int>(c.tilesZ))
                        return nullptr;
                    return page->getPatch(x, z);
                };
                // North is towards smaller z and east towards larger x.
                EXPECT_EQ(at(0, -1), patch->getNeighbour(ET::DIR_NORTH)) << patch->getName();
                EXPECT_EQ(at(1, 0), patch->getNeighbour(ET::DIR_EAST)) << patch->getName();
                EXPECT_EQ(at(0, 1), patch->getNeighbour(ET::DIR_SOUTH)) << patch->getName();
                EXPECT_EQ(at(-1, 0), patch->getNeighbour(ET::DIR_WEST)) << patch->getName();
            }
    }
}

TEST_F(PageTest, RefusesTilesThatDoNotFit)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = Terrain(129, 129);
    const std::unique_ptr<ET::FlatTerrain> odd = Terrain(13, 13);
    ET::IndexHandler handler17(17, 17);
    // Builds a page and drops it at once; the refusals come out of the constructor as exceptions.
    const auto page = [&](ET::TerrainDescription& description, unsigned int tile, ET::IndexHandler* handler) {
        ET::Page made("P", &description, tile, tile, false, 1, 0.005f, 0, 0.5f, handler);
    };
    // Sizes 0 and 1 hold no quad, 31 leaves a rest (128 % 30 = 8), and 130 is larger than the
    // terrain.
    for (const unsigned int tile : { 0u, 1u, 31u, 130u })
        ExpectInvalidParameters([&] { page(*terrain, tile, nullptr); },
                                "Given tile size does not fit the terrain dimensions.", "ET::Page::Page");
    // A tile of 33 fits the terrain, so only the handler's 17 can be the reason here.
    ExpectInvalidParameters([&] { page(*terrain, 33, &handler17); }, "Given index handler does not match the tile size.",
                            "ET::Page::Page");
    // 13 - 1 is a multiple of 7 - 1, but 7 is no tile size of the handler.
    ExpectInvalidParameters([&] { page(*odd, 7, nullptr); }, "Dimensions must satisfy (2^n)+1",
                            "ET::IndexHandler::findMaxLOD");
    // A patch made directly on a terrain covers all of it, here 129 x 129 against the handler's 17
    // x 17.
    ExpectInvalidParameters([&] { ET::Patch patch("Q", terrain.get(), false, &handler17, 1, 0.005f, 0, 0.5f); },
                            "Sizes of the terrain description and index handler don't match", "ET::Patch::Patch");
    // 257 x 257 tiles of 3 are more than a page may hold.
    const std::unique_ptr<ET::FlatTerrain> wide = Terrain(515, 515);
    // (515 - 1) / (3 - 1) = 257, so the size divides evenly and only the number of tiles is at
    // fault.
    EXPECT_THROW(page(*wide, 3, nullptr), Core::CCoreException);
    // A refused page leaves no listener behind: the terrain's end is quiet.
    EXPECT_NO_THROW(terrain->update());
}

TEST_F(PageTest, SwitchDistancesFollowTheLargestBlockError)
{
    // Raising the middle of the first quad by 0.5 gives that block the
    // error 0.5 and level 1 the distance (0.5 x 0.5 / 0.005)^2.
    const std::unique_ptr<ET::FlatTerrain> uneven = Terrain(5, 5);
    // One tile covers the whole terrain. At level 1 its blocks span two quads, which gives 2 x 2
    // blocks.
    const std::unique_ptr<ET::Page> page = MakePage(*uneven, 5, 2);
    ET::Patch& patch = *page->getPatch(0, 0);
    // The page exists already and was measured flat, so the error has to arrive through the
    // terrain's update().
    uneven->setHeight(1, 1, 0.5f);
    uneven->update();
    // Block (0, 0) spans vertices 0 to 2 with the raised one in its middle; block (1, 1) spans 2
    // to 4 and stays flat.
    EXPECT_FLOAT_EQ(0.5f, patch.getBlockErrors(1).at(0, 0));
    EXPECT_FLOAT_EQ(0, patch.getBlockErrors(1).at(1, 1));
    ASSERT_EQ(2u, patch.getSwitchDistances().size());
    EXPECT_FLOAT_EQ(2500, patch.getSwitchDistances()[1]);
    // The delta of the dropped middle vertex brings it onto the coarse
    // surface; border midpoints keep 0.
    float deltas[25];
    // One float per vertex, in the order x + z * 5.
    patch.getDeltaBuffer(0)->readData(0, sizeof(deltas), deltas);
    // Height 0.5 plus the delta -0.5 gives 0, the height of the flat coarse surface at that point.
    EXPECT_FLOAT_EQ(-0.5f, deltas[1 + 1 * 5]);
    EXPECT_FLOAT_EQ(0, deltas[1 + 0 * 5]);
    EXPECT_FLOAT_EQ(0, deltas[3 + 3 * 5]);

    // Box 0 .. 4 x 0 .. 0.5 x 0 .. 4; morphing begins halfway to 50 units.
    struct SCase
    {
        Ogre::Vector3 camera;
        Ogre::Real squaredDistance;
        unsigned int level;
        Ogre::Real morph;
    };
    // The distance runs to the nearest point of the box, so a camera inside it has 0 and x = 34
    // gives 34 - 4 = 30, squared 900. The morph weight is measured on squared distances from 1250,
    // half of 2500: (1600 - 1250) / 1250 = 0.28 and (2025 - 1250) / 1250 = 0.62. Beyond 2500 the
    // patch is at level 1, its last, and has nothing left to morph into.
    const SCase cases[] = { { { 2, 0.2f, 2 }, 0, 0, 0 },
                            { { 34, 0.25f, 2 }, 900, 0, 0 },
                            { { 2, 40.5f, 2 }, 1600, 0, 0.28f },
                            { { 2, 0.25f, -45 }, 2025, 0, 0.62f },
                            { { 2, 60.5f, 2 }, 3600, 1, 0 } };
    for (const SCase& c : cases)
    {
        ViewFrom(patch, c.camera);
        EXPECT_NEAR(c.squaredDistance, patch.getSquaredCameraDistance(), 0.01f) << c.camera;
        EXPECT_EQ(c.level, patch.getCurrentLevel()) << c.camera;
        EXPECT_NEAR(c.morph, patch.getMorphFactor(), 1e-4f) << c.camera;
    }
}

TEST_F(PageTest, TheMorphFactorFillsTheConstantOfCustomData77)
{
    const std::unique_ptr<ET::FlatTerrain> uneven = Terrain(5, 5);
    const std::unique_ptr<ET::Page> page = MakePage(*uneven, 5, 2);
    uneven->setHeight(1, 1, 0.5f);
    uneven->update();
    ET::Patch& patch = *page->getPatch(0, 0);
    // The camera is 40 units above the box, which gives the weight 0.28.
    ViewFrom(patch, Ogre::Vector3(2, 40.5f, 2));
    // An ordinary custom parameter, to show that the patch's own handling of 77 leaves the others
    // working.
    patch.setCustomParameter(5, Ogre::Vector4(1, 2, 3, 4));
    // Two constants of four floats: the morph factor and any other custom one.
    Ogre::GpuNamedConstantsPtr named(new Ogre::GpuNamedConstants());
    // The constants are described by hand, so that no program has to be compiled. Each takes four
    // floats of the buffer of eight: "morph" from 0 and "other" from 4.
    Ogre::GpuConstantDefinition definition;
    definition.constType = Ogre::GCT_FLOAT4;
    definition.elementSize = 4;
    definition.arraySize = 1;
    definition.physicalIndex = definition.logicalIndex = 0;
    named->map["morph"] = definition;
    definition.physicalIndex = definition.logicalIndex = 4;
    named->map["other"] = definition;
    named->floatBufferSize = 8;
    Ogre::GpuProgramParameters params;
    params._setNamedConstants(named);
    params.setNamedAutoConstant("morph", Ogre::GpuProgramParameters::ACT_CUSTOM, 77);
    params.setNamedAutoConstant("other", Ogre::GpuProgramParameters::ACT_CUSTOM, 5);
    // Plays the part of the renderer, which asks a renderable in this way for each custom constant
    // of a program.
    for (const Ogre::GpuProgramParameters::AutoConstantEntry& entry : params.getAutoConstantList())
        patch._updateCustomGpuParameter(entry, &params);
    // The weight is expected in the first component; the other three are not checked.
    EXPECT_NEAR(0.28f, params.getFloatPointer(0)[0], 1e-4f);
    EXPECT_EQ(std::vector<float>({ 1, 2, 3, 4 }), std::vector<float>(params.getFloatPointer(4), params.getFloatPointer(4) + 4));
}

TEST_F(PageTest, LevelTerrainDrawsTheCoarsestLevelAndOneLevelNeverMorphs)
{
    const std::unique_ptr<ET::FlatTerrain> level = Terrain(129, 129, 0.5f);
    const std::unique_ptr<ET::Page> fine = MakePage(*level, 33, 5);
    for (unsigned int i = 0; i < 4; ++i)
        for (unsigned int j = 0; j < 4; ++j)
        {
            ET::Patch& patch = *fine->getPatch(i, j);
            // Without any height error each level may start at distance 0, so the coarsest one
            // wins even with the camera half a unit above the ground.
            EXPECT_EQ(std::vector<Ogre::Real>(5, 0), patch.getSwitchDistances());
            ViewFrom(patch, Ogre::Vector3(64, 1, 64));
            EXPECT_EQ(4u, patch.getCurrentLevel());
        }
    // Both pages and their patches bear the same names, so the first set leaves the node before
    // the second is attached.
    node->detachAllObjects();
    const std::unique_ptr<ET::Page> single = MakePage(*level, 33, 1);
    Ogre::RenderOperation first, other;
    single->getPatch(0, 0)->getRenderOperation(first);
    // Walks the 4 x 4 patches in one loop: k = 6 is patch (2, 1).
    for (unsigned int k = 0; k < 16; ++k)
    {
        ET::Patch& patch = *single->getPatch(k % 4, k / 4);
        EXPECT_EQ(1u, patch.getNumLevels());
        // With a single level there is no coarser one to morph into, so the page's morph option is
        // dropped and only one vertex buffer is bound.
        EXPECT_EQ(kManagerOptions & ~ET::VO_LODMORPH, patch.getVertexOptions());
        EXPECT_EQ(1u, patch.getVertexData()->vertexBufferBinding->getBufferCount());
        patch.getRenderOperation(other);
        // Compares pointers, not contents: the patches have to draw from the same index data
        // instead of holding copies.
        EXPECT_EQ(first.indexData, other.indexData);
    }
}

TEST_F(PageTest, AVertexChangeRefreshesTheBlocksItTouches)
{
    // Blocks of 2 x 2 quads; every block's middle is raised but not told,
    // so only the blocks a told vertex marks show their error.
    struct SCase
    {
        unsigned int x, z;
        std::set<std::pair<unsigned int, unsigned int>> blocks;
    };
    // A vertex at an odd coordinate lies inside one block, 3 / 2 = 1. An even one lies on a border
    // and marks the blocks on both sides, so (2, 2) marks four. At the terrain's end, 8 / 2 = 4
    // would be a fifth block that does not exist, which leaves block 3.
    const SCase cases[] = { { 3, 3, { { 1, 1 } } },
                            { 0, 0, { { 0, 0 } } },
                            { 2, 3, { { 1, 1 }, { 0, 1 } } },
                            { 3, 2, { { 1, 1 }, { 1, 0 } } },
                            { 2, 2, { { 1, 1 }, { 0, 1 }, { 1, 0 }, { 0, 0 } } },
                            { 8, 8, { { 3, 3 } } },
                            { 8, 3, { { 3, 1 } } } };
    for (const SCase& c : cases)
    {
        // Errors stay in a patch once computed, so each case starts from a fresh flat terrain.
        const std::unique_ptr<ET::FlatTerrain> terrain = Terrain(9, 9);
        const std::unique_ptr<ET::Page> page = MakePage(*terrain, 9, 2);
        ET::Patch& patch = *page->getPatch(0, 0);
        // Odd coordinates are the middles of the blocks, the vertices that level 1 drops.
        for (unsigned int x = 1; x < 9; x += 2)
            for (unsigned int z = 1; z < 9; z += 2)
                terrain->setHeight(x, z, 1);
        // Calls the patch directly, because the terrain's update() would report all the raised
        // vertices. Vertices are numbered by row: (2, 3) is 2 + 3 * 9 = 29.
        patch.updateVertices({ c.x + c.z * 9 });
        std::set<std::pair<unsigned int, unsigned int>> refreshed;
        for (unsigned int bx = 0; bx < 4; ++bx)
            for (unsigned int bz = 0; bz < 4; ++bz)
                if (patch.getBlockErrors(1).at(bx, bz) > 0)
                    refreshed.insert({ bx, bz });
        EXPECT_EQ(c.blocks, refreshed) << c.x << ", " << c.z;
        node->detachAllObjects();
    }
}

TEST_F(PageTest, ChangedVerticesReachTheVertexBuffer)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = Terrain(65, 65);
    const std::unique_ptr<ET::Page> page = MakePage(*terrain, 33, 5);
    // Vertex (32, 40) lies on the border of tiles (0, 1) and (1, 1).
    terrain->setHeight(32, 40, 0.75f);
    terrain->update();
    for (const unsigned int i : { 0u, 1u })
    {
        const ET::Patch& patch = *page->getPatch(i, 1);
        const Ogre::HardwareVertexBufferSharedPtr& buffer = patch.getVertexData()->vertexBufferBinding->getBuffer(0);
        // The shared vertex is stored once in each tile: as local x = 32 in tile 0 and x = 0 in
        // tile 1, with z = 40 - 32 = 8 in both.
        const unsigned int x = 32 - 32 * i, z = 8;
        float position[3];
        buffer->readData((x + z * 33) * buffer->getVertexSize(), sizeof(position), position);
        EXPECT_FLOAT_EQ(0.75f, position[1]) << i;
        // The box has to grow with the vertices, since the camera distance is measured to it.
        EXPECT_FLOAT_EQ(0.75f, patch.getBoundingBox().getMaximum().y) << i;
    }
    // Tile (0, 0) ends at z = 32, short of the changed vertex, and keeps its flat box.
    EXPECT_FLOAT_EQ(0, page->getPatch(0, 0)->getBoundingBox().getMaximum().y);
}

TEST_F(PageTest, SetNeighbourUnlinksWhatEitherSideHadThere)
{
    const std::unique_ptr<ET::FlatTerrain> terrain = Terrain(5, 5);
    // The patches share this handler through a raw pointer, so it is declared before them and
    // outlives them.
    ET::IndexHandler handler(5, 5);
    // Each patch covers the whole terrain; linking does not depend on where patches lie, so four
    // alike are enough.
    const auto make = [&](const char* name) {
        return std::make_unique<ET::Patch>(name, terrain.get(), false, &handler, 2, 0.005f, 0, 0.5f);
    };
    const auto a = make("a"), other = make("other"), third = make("third"), fourth = make("fourth");
    // A link is kept on both sides: making other the north of a also makes a the south of other.
    a->setNeighbour(ET::DIR_NORTH, other.get());
    // Replacing the link must clear the old partner's side too, or other would go on pointing at
    // a.
    a->setNeighbour(ET::DIR_NORTH, third.get());
    EXPECT_EQ(nullptr, other->getNeighbour(ET::DIR_SOUTH));
    EXPECT_EQ(a.get(), third->getNeighbour(ET::DIR_SOUTH));
    EXPECT_EQ(third.get(), a->getNeighbour(ET::DIR_NORTH));
    // fourth takes third from the north: a loses its link.
    fourth->setNeighbour(ET::DIR_NORTH, third.get());
    EXPECT_EQ(nullptr, a->getNeighbour(ET::DIR_NORTH));
    EXPECT_EQ(fourth.get(), third->getNeighbour(ET::DIR_SOUTH));
    // Null removes the link from both ends.
    fourth->setNeighbour(ET::DIR_NORTH, nullptr);
    EXPECT_EQ(nullptr, third->getNeighbour(ET::DIR_SOUTH));
}

TEST_F(PageTest, PagesPatchesTerrainsAndNodesGoInAnyOrder)
{
    // The page and the node are raw pointers because each case decides who destroys them and when.
    struct SScene
    {
        std::unique_ptr<ET::FlatTerrain> terrain;
        ET::Page* page;
        Ogre::SceneNode* node;
    };
    struct SCase
    {
        const char* name;
        // When true, the terrain deletes the page at its own end.
        bool autoDelete;
        std::function<void(TestSupport::CHeadlessOgre&, SScene&)> run;
    };
    const auto destroyNode = [](TestSupport::CHeadlessOgre& o, SScene& s) { o.Scene()->destroySceneNode(s.node); };
    // Each case has to destroy its page exactly once, by its own delete or through the terrain.
    const SCase cases[] = {
        { "page, then node", false, [](TestSupport::CHeadlessOgre&, SScene& s) { delete s.page; } },
        { "node, then page", false,
          [&](TestSupport::CHeadlessOgre& o, SScene& s) {
              destroyNode(o, s);
              // Tells the loop below that the node is gone and must be neither checked nor
              // destroyed again.
              s.node = nullptr;
              delete s.page;
          } },
        { "terrain, then page", false,
          [](TestSupport::CHeadlessOgre&, SScene& s) {
              // Without autoDelete the page outlives its terrain, so its destructor must not reach
              // for the terrain any more.
              s.terrain.reset();
              delete s.page;
          } },
        { "terrain takes the page along", true, [](TestSupport::CHeadlessOgre&, SScene& s) { s.terrain.reset(); } },
        { "page first, terrain later", true,
          [](TestSupport::CHeadlessOgre&, SScene& s) {
              // The terrain must forget a page deleted early, or it would delete it a second time.
              delete s.page;
              s.terrain.reset();
          } },
        { "a patch, then the page", false,
          [](TestSupport::CHeadlessOgre&, SScene& s) {
              // A patch deleted by itself empties its slot in the page and the links of its
              // neighbours; the page's destructor then has to cope with the gap.
              delete s.page->getPatch(1, 1);
              EXPECT_EQ(nullptr, s.page->getPatch(1, 1));
              EXPECT_EQ(nullptr, s.page->getPatch(0, 1)->getNeighbour(ET::DIR_EAST));
              delete s.page;
          } },
        { "detach all, then page", false,
          [](TestSupport::CHeadlessOgre&, SScene& s) {
              // Clears the page and its patches off the node in one call, so the page does not get
              // to detach its patches first.
              s.node->detachAllObjects();
              EXPECT_FALSE(s.page->getPatch(2, 2)->isAttached());
              delete s.page;
          } },
        { "detached, moved, then page", false,
          [](TestSupport::CHeadlessOgre& o, SScene& s) {
              s.node->detachObject(s.page);
              EXPECT_FALSE(s.page->getPatch(0, 0)->isAttached());
              Ogre::SceneNode* other = o.Scene()->getRootSceneNode()->createChildSceneNode();
              // Attaching the page to another node must take all its patches along; that node is
              // then destroyed with the page still on it.
              other->attachObject(s.page);
              EXPECT_EQ(other, s.page->getPatch(3, 3)->getParentSceneNode());
              o.Scene()->destroySceneNode(other);
              delete s.page;
          } },
    };
    for (const SCase& c : cases)
    {
        SScene s{ Terrain(129, 129), nullptr, nullptr };
        s.page = new ET::Page("P", s.terrain.get(), 33, 33, c.autoDelete, 5, 0.005f, kManagerOptions, 0.5f);
        s.node = ogre.Scene()->getRootSceneNode()->createChildSceneNode();
        s.node->attachObject(s.page);
        c.run(ogre, s);
        if (s.node != nullptr)
        {
            // Patches count as attached objects of their own, so 0 shows that neither the page nor
            // a single patch stayed behind.
            EXPECT_EQ(0u, s.node->numAttachedObjects()) << c.name;
            ogre.Scene()->destroySceneNode(s.node);
        }
    }
}

}
