// Batch pages and wind batch pages without a display (the headless render
// system runs no vertex programs, so fading stays off): LOD levels, the
// unfaded materials, the wind batch's added coordinates and sway strengths,
// the shared-vertex refusal, and batch pages loaded and unloaded by a
// detail level as the camera moves.

#include "tests/vegetation/BatchFixtures.h"
#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"

#include "graphics/vegetation/BatchPage.h"
#include "graphics/vegetation/BatchedGeometry.h"
#include "graphics/vegetation/BatchedGeometrySubBatch.h"
#include "graphics/vegetation/PageLoader.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/WindBatchPage.h"
#include "graphics/vegetation/WindBatchedGeometry.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

namespace
{

using Forests::BatchPage;
using Forests::WindBatchPage;

// Each test queues entities of small generated meshes on a page and reads the outcome from the
// page's batched geometry: the format texts that key its sub-batches, its materials, or raw vertex
// bytes. A page gets the fixture's PagedGeometry through init() before it takes entities, and
// build() merges what was queued. The last test leaves those calls to a detail level, which loads
// and unloads pages as geom is updated. Pages made in a test end with the test body, before the
// destructor releases geom and then the meshes; ogre goes last.
class BatchPageTest : public ::testing::Test
{
protected:
    // ogre is declared before geom and so is constructed first, which makes its camera available
    // here. The pages are 100 units square.
    BatchPageTest() : geom(new Forests::PagedGeometry(ogre.Camera(), 100)) {}

    ~BatchPageTest() override
    {
        // Released by hand because members are destroyed after this body: without it the pages
        // would outlive the removal of the meshes below.
        geom.reset();
        for (const std::string& name : meshes)
            Ogre::MeshManager::getSingleton().remove(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }

    /// A grid mesh (one two-float coordinate) removed with the fixture.
    Ogre::MeshPtr Grid(const std::string& name, const std::string& material = "BaseWhite")
    {
        // The recorded name is what the destructor removes the mesh by. The grid has 3 columns and
        // 4 rows, so 12 vertices spanning x 0 to 2 and y 0 to 3.
        meshes.push_back(name);
        return VegetationTest::MakeGridMesh(name, 3, 4, Ogre::HardwareIndexBuffer::IT_16BIT, material);
    }

    Ogre::Entity* Entity(const std::string& name, const Ogre::MeshPtr& mesh)
    {
        return ogre.Scene()->createEntity(name, mesh);
    }

    template <class Page>
    std::unique_ptr<Page> MakePage(const Ogre::Any& data = Ogre::Any())
    {
        std::unique_ptr<Page> page(new Page);
        page->init(geom.get(), data);
        return page;
    }

    // The sub-batches are keyed by format text, which starts with the material's name and a '|'.
    // The page must already hold an entity, since the first entry is read without a check.
    static std::string FirstFormat(const BatchPage& page)
    {
        return page.getBatchedGeometry()->getSubBatches().begin()->first;
    }

    // Must stay the first member: the others use Ogre's managers, and reverse destruction order
    // keeps Ogre alive until they are gone.
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtureMeshes;
    std::unique_ptr<Forests::PagedGeometry> geom;
    std::vector<std::string> meshes;
};

TEST_F(BatchPageTest, LodLevelPicksTheEntitysManualLevel)
{
    ogre.MakeMaterial("BatchPageLodMaterial");
    const Ogre::MeshPtr tree = Grid("BatchPageLodTree");
    Grid("BatchPageLodTreeLevel", "BatchPageLodMaterial");
    // Ogre 1.12 makes manual levels only while loading a mesh file: set one as its loader does.
    Ogre::MeshLodUsage usage;
    usage.userValue = usage.value = 50;
    usage.manualName = "BatchPageLodTreeLevel";
    // Two levels are the mesh itself and one manual level. The slot has to exist before the next
    // call fills index 1, and both come before any entity is made, as an entity sets up its manual
    // levels when created.
    tree->_setLodInfo(2);
    tree->_setLodUsage(1, usage);
    const Ogre::MeshPtr plain = Grid("BatchPagePlainTree");
    struct Case
    {
        Ogre::Any data;
        bool withLevels;
        const char* material;
    };
    const Case cases[] = {
        { Ogre::Any(), true, "BaseWhite|" },
        { Ogre::Any(0), true, "BaseWhite|" },
        { Ogre::Any(1), true, "BatchPageLodMaterial|" },
        // Past the entity's levels: its last one (number 0).
        { Ogre::Any(3), true, "BatchPageLodMaterial|" },
        // An entity without levels is batched itself.
        { Ogre::Any(3), false, "BaseWhite|" },
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(n);
        auto page = MakePage<BatchPage>(c.data);
        // The counter gives each entity its own name, which the scene manager requires:
        // BatchPageLod0 to BatchPageLod4.
        Ogre::Entity* ent = Entity("BatchPageLod" + std::to_string(n++), c.withLevels ? tree : plain);
        // Manual levels are counted without the full mesh, so level 1 in the page's data means
        // manual level number 0.
        ASSERT_EQ(c.withLevels ? 1u : 0u, ent->getNumManualLodLevels());
        page->addEntity(ent, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                        Ogre::ColourValue::White);
        // Position 0 means the text begins with the material; the '|' in the expected text keeps a
        // longer name with the same beginning from matching.
        EXPECT_EQ(0u, FirstFormat(*page).find(c.material)) << FirstFormat(*page);
    }
}

TEST_F(BatchPageTest, DataThatIsNoLodLevelFailsInit)
{
    // Made directly, not through MakePage(), so that the throwing init() is the call under test.
    // The text "3" is not parsed as a number, while -1 has the right type and fails on its range.
    BatchPage page;
    // Ogre 1.12's any_cast fails the standard way.
    EXPECT_THROW(page.init(geom.get(), Ogre::Any(std::string("3"))), std::bad_cast);
    EXPECT_THROW(page.init(geom.get(), Ogre::Any(-1)), Core::CCoreException);
}

TEST_F(BatchPageTest, BuildRecordsUnfadedMaterialsAndFadeStaysOffWithoutVertexPrograms)
{
    ogre.MakeMaterial("BatchPageBark");
    ogre.MakeMaterial("BatchPageLeaves");
    Ogre::MaterialPtr leaves = Ogre::MaterialManager::getSingleton().getByName("BatchPageLeaves");
    // White here means that the black specular expected after the build cannot have been copied
    // from the source material.
    leaves->getTechnique(0)->getPass(0)->setSpecular(1, 1, 1, 1);
    auto page = MakePage<BatchPage>();
    EXPECT_FALSE(page->areShadersSupported());
    // Leaves goes in first, so finding Bark first below shows the order of the map and not the
    // order of adding.
    for (const char* material : { "BatchPageLeaves", "BatchPageBark" })
        page->addEntity(Entity(std::string(material) + "Tree", Grid(std::string(material) + "Mesh", material)),
                        Ogre::Vector3(10, 0, 20), Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                        Ogre::ColourValue::White);
    page->build();
    const Forests::BatchedGeometry& batch = *page->getBatchedGeometry();
    ASSERT_EQ(2u, page->getUnfadedMaterials().size());
    // Map order: the format texts sort Bark before Leaves.
    EXPECT_EQ("BatchPageBark_Batched", page->getUnfadedMaterials()[0]->getName());
    EXPECT_EQ("BatchPageLeaves_Batched", page->getUnfadedMaterials()[1]->getName());
    EXPECT_EQ(Ogre::ColourValue(0, 0, 0, 1),
              page->getUnfadedMaterials()[1]->getTechnique(0)->getPass(0)->getSpecular());
    EXPECT_TRUE(batch.getBoundingBox() == page->getBoundingBox());

    // Read before the fade is asked for: without shader support setFade() must leave both the
    // queue group and the sub-batches' materials as the build set them.
    const Ogre::uint8 group = batch.getRenderQueueGroup();
    page->setFade(true, 100, 120);
    EXPECT_EQ(group, batch.getRenderQueueGroup());
    for (const auto& entry : batch.getSubBatches())
        EXPECT_NE(std::string::npos, entry.second->getMaterial()->getName().find("_Batched"));

    page->setVisible(false);
    EXPECT_FALSE(batch.getVisible());
    // Empties the batch in place, so the reference taken above stays valid for the last check.
    page->removeEntities();
    EXPECT_TRUE(page->getUnfadedMaterials().empty());
    EXPECT_TRUE(batch.getSubBatches().empty());
}

TEST_F(BatchPageTest, WindPagesRefuseSharedVerticesThatBatchPagesConvert)
{
    const Ogre::MeshPtr shared = TestSupport::MakeSharedCubeMesh("BatchPageSharedCube");
    fixtureMeshes.Keep(shared);
    // The wind page has to go first. The plain page moves the shared vertices into the sub meshes
    // of the mesh itself, after which there would be nothing left to refuse.
    auto wind = MakePage<WindBatchPage>();
    try
    {
        wind->addEntity(Entity("SharedOak", shared), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                        Ogre::Vector3::UNIT_SCALE, Ogre::ColourValue::White);
        ADD_FAILURE() << "shared vertices batched for wind";
    }
    catch (const Ogre::InvalidParametersException& e)
    {
        EXPECT_EQ("BatchedGeometry::addEntity()", e.getSource());
        EXPECT_EQ("Shared vertex data not allowed", e.getDescription());
    }
    EXPECT_TRUE(wind->getBatchedGeometry()->getSubBatches().empty());

    auto plain = MakePage<BatchPage>();
    plain->addEntity(Entity("SharedBush", shared), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                     Ogre::Vector3::UNIT_SCALE, Ogre::ColourValue::White);
    EXPECT_FALSE(plain->getBatchedGeometry()->getSubBatches().empty());
}

TEST_F(BatchPageTest, WindBatchesCarryOffsetsStrengthsAndOrigins)
{
    // The parameters are looked up by entity name, so the entity made below must be called exactly
    // "Oak" to get them.
    geom->setCustomParam("Oak", "windFactorX", 0.5f);
    geom->setCustomParam("Oak", "windFactorY", 0.2f);
    const Ogre::MeshPtr mesh = Grid("BatchPageWindTree");
    auto page = MakePage<WindBatchPage>();
    EXPECT_EQ(geom.get(), page->getGeom());
    EXPECT_EQ(geom.get(), static_cast<Forests::WindBatchedGeometry*>(page->getBatchedGeometry())->getGeom());
    struct Case
    {
        const char* name;
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
        Ogre::Vector3 scale;
        float factorX, factorY;
    };
    const Case cases[] = {
        { "Oak", Ogre::Vector3(10, 2, 30), Ogre::Quaternion::IDENTITY, Ogre::Vector3(2, 2, 2), 0.5f, 0.2f },
        // Unnamed in the parameters: no sway at all.
        { "Pine", Ogre::Vector3(-5, 0, 7), Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z),
          Ogre::Vector3(1, 3, 1), 0, 0 },
    };
    for (const Case& c : cases)
        page->addEntity(Entity(c.name, mesh), c.position, c.orientation, c.scale, Ogre::ColourValue::White);
    page->build();

    const Forests::BatchedGeometry::SubBatch& batch = *page->getBatchedGeometry()->getSubBatches().begin()->second;
    const Ogre::VertexDeclaration& decl = *batch.getVertexData()->vertexDeclaration;
    const Ogre::VertexElement* own = decl.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 0);
    const Ogre::VertexElement* params = decl.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 1);
    const Ogre::VertexElement* origin = decl.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 2);
    ASSERT_TRUE(own && params && origin);
    EXPECT_EQ(Ogre::VET_FLOAT2, own->getType());
    EXPECT_EQ(Ogre::VET_FLOAT4, params->getType());
    EXPECT_EQ(Ogre::VET_FLOAT4, origin->getType());
    // Position (12 bytes), normal (12) and the mesh's own coordinate (8) fill the first 32 bytes.
    // Two added four-float coordinates of 16 bytes each then start at 32 and 48 and end at 64.
    EXPECT_EQ(32u, params->getOffset());
    EXPECT_EQ(48u, origin->getOffset());
    EXPECT_EQ(64u, decl.getVertexSize(0));

    const auto vertices = VegetationTest::ReadVertices(batch.getVertexData()->vertexBufferBinding->getBuffer(0));
    ASSERT_EQ(24u, vertices.size());
    // The divisor is the unscaled height. Oak's top row is scaled to y = 6 and so stores 2, not 1.
    const float height = 3;  // the grid's top row
    for (std::size_t v = 0; v < vertices.size(); ++v)
    {
        // Entities are merged in the order they were added, 12 vertices each. Vertex 17 is Pine's
        // number 5: column 2, row 1, local (2, 1, 0). Scaling gives (2, 3, 0) and the quarter turn
        // (-3, 2, 0), so it stores -3 and 2/3.
        const Case& c = cases[v / 12];
        SCOPED_TRACE(v);
        const Ogre::Vector3 local(float(v % 12 % 3), float(v % 12 / 3), 0);
        const Ogre::Vector3 turned = c.orientation * (local * c.scale);
        float p[4], o[4], uv[2];
        std::memcpy(p, &vertices[v][params->getOffset()], sizeof p);
        std::memcpy(o, &vertices[v][origin->getOffset()], sizeof o);
        std::memcpy(uv, &vertices[v][own->getOffset()], sizeof uv);
        EXPECT_NEAR(turned.x, p[0], 1e-5f);
        EXPECT_NEAR(turned.y / height, p[1], 1e-5f);
        EXPECT_EQ(c.factorX, p[2]);
        EXPECT_EQ(c.factorY, p[3]);
        EXPECT_EQ(c.position.x, o[0]);
        EXPECT_EQ(c.position.y, o[1]);
        EXPECT_EQ(c.position.z, o[2]);
        EXPECT_EQ(0, o[3]);
        EXPECT_FLOAT_EQ(local.x / 3, uv[0]);
        EXPECT_FLOAT_EQ(local.y / 4, uv[1]);
        // Merged positions are relative to the batch's centre, unlike the origin checked above,
        // which is the entity's position as given. The extra subtraction is why the tolerance is
        // wider here.
        EXPECT_LT((turned + c.position - page->getBatchedGeometry()->getCenter() -
                   VegetationTest::VectorAt(vertices[v], 0)).length(),
                  1e-4f);
    }
}

// One entity at every page's centre.
class CentreLoader : public Forests::PageLoader
{
public:
    explicit CentreLoader(Ogre::Entity* tree) : entity(tree) {}
    void loadPage(Forests::PageDescription& page) override
    {
        // The same entity can serve all pages because each batch merges its own copy of the
        // vertices.
        addEntity(entity, page.centerPoint, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
    }

private:
    // Not owned: the scene manager that created the entity destroys it.
    Ogre::Entity* entity;
};

TEST_F(BatchPageTest, BatchPagesFollowTheCameraThroughADetailLevel)
{
    CentreLoader loader(Entity("PagedTree", Grid("BatchPagePagedTree")));
    geom->setBounds(Ogre::TRect<Ogre::Real>(0, 0, 1000, 1000));
    Forests::DetailLevel* level = geom->addDetailLevel<WindBatchPage>(150);
    // Pages out of reach for a millisecond unload.
    level->inactivePageLife = 1;
    geom->setPageLoader(&loader);
    // The first update loads the pages around the new position. The sleep outlasts their one
    // millisecond of inactive life, so the second update can unload those left behind.
    const auto expectAround = [&](const Ogre::Vector3& camera) {
        ogre.Camera()->getParentSceneNode()->setPosition(camera);
        geom->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        geom->update();
        // The nine pages of the band at once; the cache may add one beyond.
        int inBand = 0;
        for (const Forests::GeometryPage* page : level->getLoadedPages())
        {
            // With the camera over a page's centre, the neighbours' centres are 100 away and the
            // diagonal ones 141.4, all under 150. The next ring starts at 200.
            const Ogre::Real distance = (page->getCenterPoint() - camera).length();
            EXPECT_LT(distance, 250);
            inBand += distance < 150;
            const auto* batchPage = static_cast<const BatchPage*>(page);
            // A failed ASSERT returns from the lambda alone; the test itself carries on.
            ASSERT_TRUE(batchPage->getBatchedGeometry()->isBuilt());
            // The grid's box runs from (0, 0, 0) to (2, 3, 0), so its middle lies (1, 1.5, 0) from
            // the page centre where the entity stands.
            EXPECT_EQ(page->getCenterPoint(), batchPage->getBatchedGeometry()->getCenter() -
                                                  Ogre::Vector3(1, 1.5f, 0));
        }
        EXPECT_EQ(9, inBand);
    };
    expectAround(Ogre::Vector3(450, 0, 450));
    // This page's centre is (350, 350), 141.4 from the first camera position and about 566 from
    // the second. The pointer is used again after the move because unloading empties a page and
    // keeps the object.
    const Forests::GeometryPage* corner = level->getPage(3, 3);
    ASSERT_TRUE(corner->isLoaded());
    expectAround(Ogre::Vector3(750, 0, 750));
    EXPECT_FALSE(corner->isLoaded());
    EXPECT_FALSE(static_cast<const BatchPage*>(corner)->getBatchedGeometry()->isBuilt());
}

}  // namespace
