// Grass grown by the grass loader on the headless Ogre: seeds from page
// indices, candidate counts from density, blades regrown identically,
// blade sizes and slopes, the mesh layout of the three techniques with
// 32-bit indices past 16384 quads, pages unloaded without a trace, the
// refusals of unknown materials, techniques, filters and oversized pages,
// and the wind's phase.

#include "tests/support/HeadlessOgre.h"
#include "tests/vegetation/PageFixtures.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/vegetation/GrassLayer.h"
#include "graphics/vegetation/GrassLoader.h"
#include "graphics/vegetation/GrassPage.h"
#include "graphics/vegetation/GrassProgram.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <Core/CoreException.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubMesh.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Rect = Ogre::TRect<Ogre::Real>;
using VegetationTest::PageAt;

/// The names of Ogre's meshes that a grass loader made.
std::vector<std::string> GrassMeshes()
{
    std::vector<std::string> names;
    // Asks the mesh manager itself, so a mesh still registered after its loader or page is gone
    // shows up here.
    for (const auto& entry : Ogre::MeshManager::getSingleton().getResourceIterator())
        if (entry.second->getName().compare(0, 8, "GrassLDR") == 0)
            names.push_back(entry.second->getName());
    return names;
}

/// A ground that rises by `slope` units per unit along x.
float SlopedGround(float x, float, void* slope)
{
    // The pointer is the user data given to setHeightFunction(), so the float behind it must
    // outlive every load made with this function.
    return x * *static_cast<float*>(slope);
}

// Grow() can keep several pages alive at once, each with its own description in the list. Tests
// going through the paged geometry leave that list empty.
class GrassTest : public ::testing::Test
{
protected:
    // The initialisers rely on the members' order below: the camera needs a running Ogre, and the
    // loader needs the geometry.
    GrassTest() : geom(ogre.Camera(), 20), loader(&geom)
    {
        ogre.MakeMaterial("GrassTest/Blade");
        geom.addDetailLevel<Forests::GrassPage>(60);
        geom.setPageLoader(&loader);
    }

    // This body runs before any member is destroyed, so loader, geometry and Ogre still work for
    // the clearing up. Tests that unload a page themselves take it off the list first.
    ~GrassTest() override
    {
        for (auto& entry : pages)
        {
            entry.first->removeEntities();
            loader.unloadPage(entry.second);
        }
    }

    /// A layer of the test's material.
    Forests::GrassLayer& Layer() { return *loader.addLayer("GrassTest/Blade"); }

    /// A page of its own, grown by the loader at the indices.
    Forests::GrassPage& Grow(int x, int z, Ogre::Real size = 20)
    {
        // Stored before it is loaded, so a page whose loading throws can still be inspected
        // through pages.back(). The loader writes userData into this stored description.
        pages.emplace_back(std::make_unique<Forests::GrassPage>(), PageAt(x, z, size));
        // Refers to the page on the heap and not to the list's element, so it stays valid when a
        // later Grow() makes the vector reallocate.
        Forests::GrassPage& page = *pages.back().first;
        page.init(&geom, Ogre::Any());
        loader.setGeometryPage(&page);
        loader.loadPage(pages.back().second);
        loader.setGeometryPage(nullptr);
        return page;
    }

    /// The meshes the last grown page holds.
    const Forests::GrassLoader::TMeshList& Meshes() const
    {
        // Speaks of the newest page only; a test comparing two pages must copy the vertices of the
        // first before growing the second.
        return *static_cast<const Forests::GrassLoader::TMeshList*>(pages.back().second.userData);
    }

    /// The floats of one layer mesh's vertices (colours read as raw bits).
    static std::vector<float> Vertices(const Ogre::MeshPtr& mesh)
    {
        const Ogre::VertexData* data = mesh->getSubMesh(0)->vertexData;
        const Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(0);
        // Six floats a vertex for quads and crossed quads, ten for sprites; callers index with
        // that stride.
        std::vector<float> floats(buffer->getSizeInBytes() / sizeof(float));
        buffer->readData(0, buffer->getSizeInBytes(), floats.data());
        return floats;
    }

    /// The raw 32-bit words of one layer mesh's vertices, for exact comparison.
    static std::vector<Ogre::uint32> Words(const Ogre::MeshPtr& mesh)
    {
        // White is 0xFFFFFFFF, which read as a float is a NaN and unequal to itself. Comparing two
        // float vectors would fail even for identical meshes, hence the integer words.
        const std::vector<float> floats = Vertices(mesh);
        std::vector<Ogre::uint32> words(floats.size());
        std::memcpy(words.data(), floats.data(), floats.size() * sizeof(float));
        return words;
    }

    // Destroyed in reverse: pages, loader, geometry and Ogre last. Moving a member changes the
    // order in which they are constructed as well.
    TestSupport::CHeadlessOgre ogre;
    Forests::PagedGeometry geom;
    Forests::GrassLoader loader;
    std::vector<std::pair<std::unique_ptr<Forests::GrassPage>, Forests::PageDescription>> pages;
};

// The remainder of x goes into the high 16 bits and that of z into the low ones: 65536 and 65537
// leave 1 and 2, giving 1 x 65536 + 2. A negative remainder is cut to 16 bits, so that -1 in z
// cannot spill into the half of x.
TEST(GrassSeedTest, SeedsComeFromBothIndicesModulo65535In16Bits)
{
    struct Row
    {
        int x, z;
        unsigned int seed;
    };
    const Row rows[] = {
        { 0, 0, 0 },
        { 65535, 0, 0 },            // 65535 mod 65535 = 0: the same as index 0
        { 1, 2, 65536u + 2 },
        { -1, 0, 0xFFFFu << 16 },   // the remainder -1 in 16 bits
        { 0, -1, 0xFFFFu },
        { 65536, 65537, 65536u + 2 },
        { -65536, 3, 0xFFFFu << 16 | 3 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.seed, Forests::GrassLoader::pageSeed(row.x, row.z)) << row.x << "," << row.z;
}

TEST_F(GrassTest, CandidatesAreDensityTimesFactorTimesAreaTruncatedAndNeverNegative)
{
    struct Row
    {
        float density, factor, size;
        std::size_t count;
    };
    // The first row reads 0.25 x 1 x 20 x 20 = 100. A negative density or factor must end at 0
    // before the product becomes an unsigned count.
    const Row rows[] = {
        { 0.25f, 1, 20, 100 },
        { 0.01f, 1, 100, 99 },  // 0.0099999998 x 10000 truncates
        { 0.25f, 2, 20, 200 },
        { 0, 1, 20, 0 },
        { -1, 1, 20, 0 },       // not wrapped to a huge count
        { 1, -3, 20, 0 },
    };
    Forests::GrassLayer& layer = Layer();
    for (const Row& row : rows)
    {
        layer.setDensity(row.density);
        loader.setDensityFactor(row.factor);
        EXPECT_EQ(row.count, loader.candidateCount(layer, PageAt(0, 0, row.size))) << row.density << " " << row.factor;
    }
}

TEST_F(GrassTest, APageRegrowsTheSameBladesAndNeighboursDiffer)
{
    Forests::GrassLayer& layer = Layer();
    layer.setDensity(0.25f);
    // Different limits make the sizes depend on the random draws, so the comparison covers them
    // along with places and angles.
    layer.setMinimumSize(0.5f, 0.5f);
    layer.setMaximumSize(2, 3);
    Grow(3, -2);
    const std::vector<Ogre::uint32> first = Words(Meshes().at(0));
    // If the draws ran on from page to page instead of restarting from the page's seed, this page
    // would shift those of the next.
    Grow(5, 7);  // other draws in between
    Grow(3, -2);
    EXPECT_EQ(first, Words(Meshes().at(0)));
    Grow(4, -2);
    EXPECT_NE(first, Words(Meshes().at(0)));
    // Index 65535 seeds as index 0 does.
    Grow(0, 1);
    const std::vector<float> zero = Vertices(Meshes().at(0));
    Grow(65535, 1);
    const std::vector<float> wrapped = Vertices(Meshes().at(0));
    ASSERT_EQ(zero.size(), wrapped.size());
    // Same draws, shifted by the other page centre and bounds: the uv and
    // colour columns match.
    for (std::size_t i = 3; i < zero.size(); i += 6)
        EXPECT_EQ(std::memcmp(&zero[i], &wrapped[i], 3 * sizeof(float)), 0);
}

TEST_F(GrassTest, QuadBladesHaveTheirSizeAndStandAroundThePageCentre)
{
    Forests::GrassLayer& layer = Layer();
    layer.setDensity(0.25f);
    // Equal minimum and maximum leave the draw no room, so each blade is exactly 1 wide and 2
    // high.
    layer.setMinimumSize(1, 2);
    layer.setMaximumSize(1, 2);
    Grow(1, 1);
    ASSERT_EQ(1u, Meshes().size());
    const Ogre::MeshPtr& mesh = Meshes()[0];
    EXPECT_EQ("GrassTest/Blade", mesh->getSubMesh(0)->getMaterialName());
    EXPECT_FALSE(mesh->getSubMesh(0)->useSharedVertices);
    EXPECT_EQ(Ogre::HardwareIndexBuffer::IT_16BIT, mesh->getSubMesh(0)->indexData->indexBuffer->getType());
    // 100 blades of one quad, each two triangles, make 600 indices; their 400 vertices are far
    // below the limit of 16-bit indices.
    EXPECT_EQ(600u, mesh->getSubMesh(0)->indexData->indexCount);
    const std::vector<float> v = Vertices(mesh);
    ASSERT_EQ(100u * 4 * 6, v.size());
    for (std::size_t quad = 0; quad < 100; ++quad)
    {
        // A quad is 24 floats: two top corners at 0 and 6, then two bottom corners at 12 and 18.
        const float* top1 = &v[quad * 24];
        const float* top2 = top1 + 6;
        const float* bottom1 = top1 + 12;
        // The width is measured in the ground plane, as the blade is turned about the vertical and
        // neither x nor z shows it alone.
        EXPECT_NEAR(1.0f, std::hypot(top2[0] - top1[0], top2[2] - top1[2]), 1e-4f);
        EXPECT_FLOAT_EQ(2.0f, top1[1] - bottom1[1]);
        // A root lies at most 10 from the centre of a page of 20, and an end reaches 0.5 past the
        // root.
        EXPECT_LE(std::fabs(top1[0]), 10.5f);
        EXPECT_LE(std::fabs(top1[2]), 10.5f);
        Ogre::uint32 colour;
        std::memcpy(&colour, &top1[3], sizeof colour);
        EXPECT_EQ(0xFFFFFFFFu, colour);
        // The first coordinate runs from 0 to 1 across the blade, and the second is 1 at its foot;
        // the vertex program tells top from base by that second value.
        EXPECT_EQ(0.0f, top1[4]);
        EXPECT_EQ(1.0f, top2[4]);
        EXPECT_EQ(1.0f, bottom1[5]);
    }
    const Ogre::AxisAlignedBox& box = mesh->getBounds();
    // The box has to span the page and the blade height, or blades at its edge could vanish with
    // the culling of the mesh.
    EXPECT_LE(box.getMinimum().x, -10);
    EXPECT_GE(box.getMaximum().y, 2);
}

TEST_F(GrassTest, TechniquesDifferInQuadsPerBladeAndVertexLayout)
{
    struct Row
    {
        int technique;
        std::size_t quads;
        std::size_t vertexSize;
    };
    // 0.25 x 400 gives 100 blades in each row, and crossing two quads per blade doubles that. A
    // sprite's vertex is 16 bytes longer, ten floats instead of six.
    const Row rows[] = { { Forests::GRASSTECH_QUAD, 100, 24 },
                         { Forests::GRASSTECH_CROSSQUADS, 200, 24 },
                         { Forests::GRASSTECH_SPRITE, 100, 40 } };
    for (const Row& row : rows)
    {
        Forests::GrassLayer& layer = Layer();
        layer.setDensity(0.25f);
        layer.setRenderTechnique(row.technique);
    }
    // One load builds a mesh for each of the three layers in the order they were added, so
    // Meshes()[i] belongs to rows[i].
    Grow(0, 0);
    ASSERT_EQ(3u, Meshes().size());
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Ogre::SubMesh* sub = Meshes()[i]->getSubMesh(0);
        EXPECT_EQ(rows[i].quads * 4, sub->vertexData->vertexCount) << i;
        EXPECT_EQ(rows[i].quads * 6, sub->indexData->indexCount) << i;
        EXPECT_EQ(rows[i].vertexSize, sub->vertexData->vertexDeclaration->getVertexSize(0)) << i;
    }
    // A sprite's corners share one position and carry their offsets in the normal.
    const std::vector<float> sprite = Vertices(Meshes()[2]);
    // Vertices are ten floats apart here, so corner * 10 + axis is the same coordinate in the next
    // corner.
    for (int corner = 1; corner < 4; ++corner)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(sprite[axis], sprite[corner * 10 + axis]);
    // The normal starts at float 3. The first corner holds (-0.5, 1), the second has x = 0.5 at
    // index 13, and the third has y = 0 at index 24, its foot: a blade 1 wide and 1 high.
    EXPECT_FLOAT_EQ(-0.5f, sprite[3]);
    EXPECT_FLOAT_EQ(1.0f, sprite[4]);
    EXPECT_FLOAT_EQ(0.5f, sprite[13]);
    EXPECT_FLOAT_EQ(0.0f, sprite[24]);
}

TEST_F(GrassTest, BladesOnGroundSteeperThanTheMaximumSlopeCollapse)
{
    struct Row
    {
        float slope;
        bool collapses;
    };
    // Along x the ground rises by `slope` a unit; a blade turned by angle a
    // has ends differing by slope x |cos a| per unit of width, at most slope.
    const Row rows[] = { { 0.5f, false }, { 1e5f, true } };
    // Each round adds a layer and the earlier one grows again beside it, so the newest mesh, at
    // the back, is the one examined.
    for (const Row& row : rows)
    {
        float slope = row.slope;
        // The loader keeps the address of this loop variable, so the function is taken away again
        // before the round ends.
        loader.setHeightFunction(&SlopedGround, &slope);
        Forests::GrassLayer& layer = Layer();
        layer.setDensity(0.25f);
        Grow(0, 0);
        const std::vector<float> v = Vertices(Meshes().back());
        int collapsed = 0;
        for (std::size_t quad = 0; quad < 100; ++quad)
        {
            const float* q = &v[quad * 24];
            // Collapsed means that the left and right corners coincide in x and z, at the top (0
            // and 6) and at the bottom (12 and 18). The quad then has no area, while the vertex
            // count stays the same.
            const bool same = q[0] == q[6] && q[2] == q[8] && q[12] == q[18] && q[14] == q[20];
            collapsed += same ? 1 : 0;
            // The base stands on the ground.
            if (!row.collapses)
            {
                // Page (0, 0) of size 20 has its centre at x = 10, which turns the mesh's x back
                // into the world x the height function was given.
                EXPECT_NEAR(SlopedGround(q[12] + 10, 0, &slope), q[13], 1e-5f);
            }
        }
        if (row.collapses)
        {
            // Not all 100 are demanded: a blade turned almost along z has |cos a| near 0, and its
            // ends may differ too little even on this ground.
            EXPECT_GT(collapsed, 95) << row.slope;
        }
        else
        {
            EXPECT_EQ(0, collapsed) << row.slope;
        }
        loader.setHeightFunction(nullptr);
    }
}

TEST_F(GrassTest, PastSixteenThousandQuadsIndicesAre32Bit)
{
    struct Row
    {
        float density;
        int technique;
        Ogre::HardwareIndexBuffer::IndexType type;
    };
    // 100 x 100 pages: 16384 quads still fit 16 bits, one more does not.
    const Row rows[] = { { 1.6384f, Forests::GRASSTECH_QUAD, Ogre::HardwareIndexBuffer::IT_16BIT },
                         { 1.6386f, Forests::GRASSTECH_QUAD, Ogre::HardwareIndexBuffer::IT_32BIT },
                         { 0.8194f, Forests::GRASSTECH_CROSSQUADS, Ogre::HardwareIndexBuffer::IT_32BIT },
                         { 2.0f, Forests::GRASSTECH_SPRITE, Ogre::HardwareIndexBuffer::IT_32BIT } };
    for (const Row& row : rows)
    {
        Forests::GrassLayer& layer = Layer();
        layer.setDensity(row.density);
        layer.setRenderTechnique(row.technique);
        Grow(0, 0, 100);
        // Earlier rounds' layers grow again on this page too; the last mesh belongs to the layer
        // just added.
        const Ogre::IndexData* indices = Meshes().back()->getSubMesh(0)->indexData;
        EXPECT_EQ(row.type, indices->indexBuffer->getType()) << row.density;
        // The last quad's indices name its own vertices, not wrapped ones.
        const std::size_t last = indices->indexCount - 6;
        std::vector<Ogre::uint32> tail(6);
        // The offsets are in bytes: six indices take 24 bytes at 32 bits and 12 at 16 bits, the
        // latter widened for the comparison.
        if (indices->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
            indices->indexBuffer->readData(last * 4, 24, tail.data());
        else
        {
            std::vector<Ogre::uint16> shortTail(6);
            indices->indexBuffer->readData(last * 2, 12, shortTail.data());
            tail.assign(shortTail.begin(), shortTail.end());
        }
        // Six indices and four vertices a quad. With 20000 quads, last is 119994, the quad 19999
        // and its first vertex 79996; cut to 16 bits that would be 14460.
        const Ogre::uint32 base = static_cast<Ogre::uint32>(last / 6 * 4);
        EXPECT_EQ((std::vector<Ogre::uint32>{ base, base + 2, base + 1, base + 1, base + 2, base + 3 }), tail);
        loader.unloadPage(pages.back().second);
        pages.back().first->removeEntities();
        // Taken off the list, as the destructor would otherwise unload the page a second time.
        pages.pop_back();
    }
}

TEST_F(GrassTest, AnEmptyLayerAddsNothingAndTheOthersStillGrow)
{
    Forests::GrassLayer& empty = Layer();
    empty.setDensity(0);
    Layer().setDensity(0.1f);
    Forests::GrassPage& page = Grow(0, 0);
    // An empty layer leaves neither a mesh nor a scene node, so both counts follow the one layer
    // that grew.
    EXPECT_EQ(1u, Meshes().size());
    EXPECT_EQ(1u, page.getNodes().size());
}

TEST_F(GrassTest, PagesUnloadWithoutATraceThroughThePagedGeometry)
{
    Layer().setDensity(0.1f);
    Layer().setDensity(0.05f);
    const std::size_t nodesBefore = ogre.Scene()->getRootSceneNode()->numChildren();
    // Here the paged geometry picks the pages and calls the loader itself, instead of Grow().
    geom.preloadGeometry(Rect(-30, -30, 30, 30));
    const std::size_t loadedMeshes = GrassMeshes().size();
    EXPECT_GT(loadedMeshes, 0u);
    // Two layers, both with blades on every page, give two meshes a page and therefore an even
    // number.
    EXPECT_EQ(0u, loadedMeshes % 2);
    // A reference to the scene's own collection. It is asked for anew after the reload below.
    const auto& entities = ogre.Scene()->getMovableObjects("Entity");
    EXPECT_EQ(loadedMeshes, entities.size());
    for (const auto& entity : entities)
    {
        EXPECT_EQ(0, entity.first.compare(0, 9, "GrassPage")) << entity.first;
        EXPECT_FALSE(entity.second->getCastShadows());
        EXPECT_EQ(Ogre::RENDER_QUEUE_6, entity.second->getRenderQueueGroup());
    }
    // Each entity has a node of its own directly under the root, so the count of children rises by
    // one per mesh.
    EXPECT_EQ(nodesBefore + loadedMeshes, ogre.Scene()->getRootSceneNode()->numChildren());

    // Drops the loaded pages at once; nothing is grown again here because no update follows.
    geom.reloadGeometry();
    EXPECT_TRUE(GrassMeshes().empty());
    EXPECT_TRUE(ogre.Scene()->getMovableObjects("Entity").empty());
    EXPECT_EQ(nodesBefore, ogre.Scene()->getRootSceneNode()->numChildren());
}

TEST_F(GrassTest, ALoaderGoneFirstLeavesNoMeshAndItsPagesStillClearUp)
{
    std::unique_ptr<Forests::GrassLoader> own(new Forests::GrassLoader(&geom));
    own->addLayer("GrassTest/Blade")->setDensity(0.1f);
    // The geometry now loads through this loader and not the fixture's, so the meshes below are of
    // its making.
    geom.setPageLoader(own.get());
    geom.preloadGeometry(Rect(-10, -10, 10, 10));
    EXPECT_FALSE(GrassMeshes().empty());
    // The loader takes its meshes out of the manager as it goes, while the entities using them are
    // still in the scene.
    own.reset();
    EXPECT_TRUE(GrassMeshes().empty());
    // The pages must clear up without calling the loader, which no longer exists.
    geom.removeDetailLevels();
    EXPECT_TRUE(ogre.Scene()->getMovableObjects("Entity").empty());
}

TEST_F(GrassTest, UnknownMaterialsTechniquesAndFiltersAreRefused)
{
    // Caught by hand because the message and source are checked too, not only the type.
    try
    {
        loader.addLayer("GrassTest/None");
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::InvalidParametersException& e)
    {
        EXPECT_EQ("The specified grass material does not exist", e.getDescription());
        EXPECT_EQ("GrassLayer::setMaterialName()", e.getSource());
    }
    // The layer must not stay in the list when its material is refused, or the next load would
    // meet a layer without one.
    EXPECT_TRUE(loader.getLayerList().empty());

    Forests::GrassLayer& layer = Layer();
    EXPECT_THROW(layer.setMaterialName("GrassTest/None"), Ogre::InvalidParametersException);
    EXPECT_EQ("GrassTest/Blade", layer.getMaterial()->getName());
    // The techniques are 0 to 2, so both neighbours of the range are tried. A refused value leaves
    // the old one in force, as the getters further down confirm.
    EXPECT_THROW(layer.setRenderTechnique(3), Ogre::InvalidParametersException);
    EXPECT_THROW(layer.setRenderTechnique(-1), Ogre::InvalidParametersException);
    EXPECT_THROW(layer.setFadeTechnique(3), Ogre::InvalidParametersException);
    EXPECT_THROW(layer.setDensityMapFilter(2), Ogre::InvalidParametersException);
    EXPECT_THROW(layer.setColorMapFilter(-1), Ogre::InvalidParametersException);
    EXPECT_EQ(Forests::GRASSTECH_QUAD, layer.getRenderTechnique());
    EXPECT_EQ(Forests::FADETECH_ALPHA, layer.getFadeTechnique());
    EXPECT_EQ(Forests::MAPFILTER_BILINEAR, layer.getDensityMapFilter());
    // Values that are not finite raise the core's exception, while unknown names and enumerators
    // raise Ogre's.
    EXPECT_THROW(layer.setDensity(NAN), Core::CCoreException);
    EXPECT_THROW(loader.setDensityFactor(INFINITY), Core::CCoreException);
    EXPECT_THROW(layer.setSwaySpeed(NAN), Core::CCoreException);
    EXPECT_THROW(loader.setWindDirection(Ogre::Vector3(0, NAN, 1)), Core::CCoreException);
    // One bad component refuses the whole vector: the valid z of 1 must not have been stored
    // either.
    EXPECT_EQ(Ogre::Vector3::UNIT_X, loader.getWindDirection());
}

TEST_F(GrassTest, APageOfTooManyCandidatesIsRefusedAndLeftEmpty)
{
    // An acceptable layer comes first, so the test also covers that its blades are not left behind
    // when the second is refused.
    Layer().setDensity(0.1f);
    // The page measures 20 x 20 = 400, so this density asks for 400 candidates more than the limit
    // allows.
    Layer().setDensity(Prismane::Limits::kMaxGrassCandidates / 400.0f + 1);
    EXPECT_THROW(Grow(0, 0), Core::CCoreException);
    EXPECT_TRUE(pages.back().first->getNodes().empty());
    EXPECT_TRUE(GrassMeshes().empty());
    // Nothing was loaded, so the page leaves the list before the destructor would try to unload
    // it.
    pages.pop_back();
}

TEST_F(GrassTest, SettingsThatEnterTheProgramMarkItForRegeneration)
{
    Forests::GrassLayer& layer = Layer();
    // Without vertex programs the update only clears the flag.
    loader.frameUpdate();
    EXPECT_FALSE(layer.getShaderNeedsUpdate());
    EXPECT_EQ("GrassTest/Blade", layer.getMaterial()->getName());
    // Applied in this order, one on top of the other. The sprite technique is already set when the
    // blend entry runs, so that entry changes nothing but the blending.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        { "height", [&] { layer.setMaximumSize(1, 2); } },
        { "technique", [&] { layer.setRenderTechnique(Forests::GRASSTECH_SPRITE); } },
        { "blend", [&] { layer.setRenderTechnique(Forests::GRASSTECH_SPRITE, true); } },
        { "fade", [&] { layer.setFadeTechnique(Forests::FADETECH_GROW); } },
        { "animation", [&] { layer.setAnimationEnabled(true); } },
    };
    for (const auto& change : changes)
    {
        change.second();
        EXPECT_TRUE(layer.getShaderNeedsUpdate()) << change.first;
        loader.frameUpdate();
        // The flag was cleared by the update just before, so it could only be set again by this
        // repeated call.
        change.second();  // the same value again changes nothing
        EXPECT_FALSE(layer.getShaderNeedsUpdate()) << change.first;
    }
    // The height stays 2 and only the width changes, which the program does not contain. The
    // minimum size and the sway length do not enter its name either.
    layer.setMaximumSize(5, 2);
    layer.setMinimumSize(3, 4);
    layer.setSwayLength(3);
    EXPECT_FALSE(layer.getShaderNeedsUpdate());
}

TEST_F(GrassTest, TheWavePhaseAdvancesBySpeedTimesPiAndWrapsAtTwoPi)
{
    Forests::GrassLayer& layer = Layer();
    // The phase grows by seconds x speed x pi, and the speed starts at 1.
    layer.advanceWave(1.0f);
    EXPECT_FLOAT_EQ(Ogre::Math::PI, layer.getWaveCount());
    layer.advanceWave(1.5f);  // 2.5 s in all: wrapped once
    // 1 + 1.5 seconds make 2.5 pi, less one turn of 2 pi leaves 0.5 pi.
    EXPECT_NEAR(0.5f * Ogre::Math::PI, layer.getWaveCount(), 1e-5f);
    layer.setSwaySpeed(2);
    layer.advanceWave(0.25f);
    // 0.25 s at speed 2 adds 0.5 pi to the 0.5 pi reached before; the new speed does not rescale
    // the old phase.
    EXPECT_NEAR(Ogre::Math::PI, layer.getWaveCount(), 1e-5f);
}

TEST(GrassProgramTest, NamesCarryEverySettingThatShapesTheSource)
{
    struct Row
    {
        Forests::GrassProgramSettings settings;
        const char* name;
    };
    // The settings read animation, blending, technique, fade, height and distance. Numbers are
    // written with six significant digits, so 0.333333333 becomes 0.333333 and 1234567 becomes
    // 1.23457e+06.
    const Row rows[] = {
        { { false, false, 0, 0, 1, 100 }, "GrassVS_0_0_100_vp" },
        { { false, false, 0, 1, 2, 100 }, "GrassVS_0_1_2_100_vp" },
        { { true, false, 0, 2, 1.5f, 150 }, "GrassVS_anim_0_2_1.5_150_vp" },
        { { true, true, 2, 0, 1.5f, 150 }, "GrassVS_anim_blend_2_0_150_vp" },  // alpha: no height
        { { false, true, 1, 1, 0.333333333f, 1234567 }, "GrassVS_blend_1_1_0.333333_1.23457e+06_vp" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name, Forests::GrassProgram::name(row.settings));
    // The range grows in proportion to the distance: 1.5 times 81.6497 is 122.4745.
    EXPECT_NEAR(81.6497f, Forests::GrassProgram::fadeRange(100), 1e-4f);
    EXPECT_NEAR(122.4745f, Forests::GrassProgram::fadeRange(150), 1e-4f);
}

TEST(GrassProgramTest, TheSourceJoinsThePiecesTheSettingsCallFor)
{
    struct Row
    {
        Forests::GrassProgramSettings settings;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    // Row by row: alpha fade alone, growing alone, animation with blending, and sprites with
    // blending and both fades. In the alpha formula a blade is opaque up to half the range and
    // gone at its end: 2 - 2 x 0.5 = 1 and 2 - 2 x 1 = 0.
    const Row rows[] = {
        { { false, false, 0, 0, 1, 100 },
          { "oColor.a = 2.0 - (2.0 * dist / fadeRange)", "float oldposx", "gl_Position = worldViewProj * position" },
          { "uniform float time", "grassHeight", "gl_Normal", "if (gl_MultiTexCoord0", "else" } },
        { { false, false, 0, 1, 2, 100 },
          { "oColor.a = 1.0;", "uniform float grassHeight", "position.y -= grassHeight" },
          { "2.0 - (2.0 * dist" } },
        { { true, true, 0, 0, 1, 100 },
          { "uniform vec4 direction", "sin(time + oldposx * frequency)", "\t}\n\telse {\n\t\toColor.a = clamp" },
          { "!= 0.0" } },
        { { false, true, 2, 2, 1, 100 },
          { "if (gl_MultiTexCoord0.y != 0.0) {\n\t\toColor.a = clamp", "p.x * gl_Normal.x", "2.0 - (2.0",
            "position.y -= grassHeight" },
          { "sin(" } },
    };
    for (const Row& row : rows)
    {
        const std::string source = Forests::GrassProgram::source(row.settings);
        // GLSL wants the version directive ahead of all other code, so it is looked for at
        // position 0 and not just somewhere.
        EXPECT_EQ(0u, source.find("#version 120\n"));
        for (const char* piece : row.present)
            EXPECT_NE(std::string::npos, source.find(piece)) << Forests::GrassProgram::name(row.settings) << ": " << piece;
        // Pieces of settings that are off must be missing: an unused uniform or a stray else would
        // not be noticed by looking for the wanted pieces alone.
        for (const char* piece : row.absent)
            EXPECT_EQ(std::string::npos, source.find(piece)) << Forests::GrassProgram::name(row.settings) << ": " << piece;
    }
}

}
