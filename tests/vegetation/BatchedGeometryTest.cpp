// The batched geometry without a display: grouping into sub-batches, the
// merged counts and index width, bounds, the build and clear cycle, the
// shared-vertex conversion and culling by rendering distance, on the
// headless Ogre's software buffers.

#include "tests/vegetation/BatchFixtures.h"
#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"

#include "graphics/vegetation/BatchedGeometry.h"
#include "graphics/vegetation/BatchedGeometrySubBatch.h"
#include "graphics/vegetation/Converter.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Forests::BatchedGeometry;
using IT = Ogre::HardwareIndexBuffer::IndexType;

// Entities queued with addEntity() are sorted into sub-batches by a format text made of material,
// index type and vertex elements; build() merges each sub-batch into one set of buffers around a
// common centre, and clear() returns the batch to its empty state. The tests follow that cycle on
// one batch under the root scene node, reading counts, indices and bounds back from software
// buffers. Table-driven tests call clear() before each case, since a built batch refuses a second
// build. Two tests check the converter's vertex numbering on its own.
class BatchedGeometryTest : public ::testing::Test
{
protected:
    BatchedGeometryTest() : batch(new BatchedGeometry(ogre.Scene(), ogre.Scene()->getRootSceneNode())) {}

    ~BatchedGeometryTest() override
    {
        // Runs before the mesh removal and before any member is destroyed, so the batch lets go of
        // its node and buffers while the scene still exists.
        batch.reset();
        for (const std::string& name : meshes)
            Ogre::MeshManager::getSingleton().remove(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }

    /// A grid mesh removed with the fixture.
    Ogre::MeshPtr Grid(const std::string& name, unsigned int columns, unsigned int rows, IT type = IT::IT_16BIT,
                       const std::string& material = "BaseWhite")
    {
        // Meshes made by other helpers do not pass through here, so the tests that use them add
        // their names to this list themselves.
        meshes.push_back(name);
        return VegetationTest::MakeGridMesh(name, columns, rows, type, material);
    }

    // Ogre generates the name, so one mesh can be used for any number of entities.
    Ogre::Entity* Entity(const Ogre::MeshPtr& mesh) { return ogre.Scene()->createEntity(mesh); }

    void Add(Ogre::Entity* entity, const Ogre::Vector3& position = Ogre::Vector3::ZERO,
             const Ogre::ColourValue& colour = Ogre::ColourValue::White)
    {
        batch->addEntity(entity, position, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE, colour);
    }

    // Needs at least one queued entity: a failed EXPECT does not stop the function, and the first
    // entry is read next.
    BatchedGeometry::SubBatch& Only()
    {
        EXPECT_EQ(1u, batch->getSubBatches().size());
        return *batch->getSubBatches().begin()->second;
    }

    // Declared first so that it is constructed before the batch that needs its scene, and
    // destroyed last.
    TestSupport::CHeadlessOgre ogre;
    std::vector<std::string> meshes;
    std::unique_ptr<BatchedGeometry> batch;
};

TEST_F(BatchedGeometryTest, FormatTextNamesMaterialIndexTypeAndEveryElement)
{
    ogre.MakeMaterial("Tree");
    Ogre::Entity* tree = Entity(Grid("FormatTree", 2, 2, IT::IT_16BIT, "Tree"));
    // After the material comes the index type (0 for 16 bits), then source, semantic and type for
    // each element: 0|1|2 is a three-float position, 0|4|2 a three-float normal and 0|7|1 a
    // two-float texture coordinate, all in buffer 0.
    EXPECT_EQ("Tree|0|0|1|2|0|4|2|0|7|1|", BatchedGeometry::getFormatString(tree->getSubEntity(0)));
    Ogre::Entity* wide = Entity(Grid("FormatWide", 2, 2, IT::IT_32BIT, "Tree"));
    // Only the index type differs, 1 for 32 bits. That alone is enough to give the entity a
    // sub-batch of its own.
    EXPECT_EQ("Tree|1|0|1|2|0|4|2|0|7|1|", BatchedGeometry::getFormatString(wide->getSubEntity(0)));
}

// An entity whose material was removed after it was made draws with the
// batches' plain material.
TEST_F(BatchedGeometryTest, MissingMaterialFallsBackToThePlainBatchMaterial)
{
    ogre.MakeMaterial("Vanishing");
    Ogre::Entity* entity = Entity(Grid("Vanishing", 2, 2, IT::IT_16BIT, "Vanishing"));
    // Has to happen between making the entity, which needs the material, and queueing it, when the
    // sub-batch picks its material.
    Ogre::MaterialManager::getSingleton().remove("Vanishing", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Add(entity);
    EXPECT_EQ("PagedGeometry_Batched_Material", Only().getMaterial()->getName());
    EXPECT_EQ("General", Only().getMaterial()->getGroup());
}

// Which entities share a sub-batch: the same material and vertex format
// share, another material or index type splits.
TEST_F(BatchedGeometryTest, SubBatchesGroupByMaterialAndFormat)
{
    ogre.MakeMaterial("Bark");
    ogre.MakeMaterial("Leaf");
    const Ogre::MeshPtr narrow = Grid("GroupNarrow", 3, 3);
    const Ogre::MeshPtr wide = Grid("GroupWide", 3, 3, IT::IT_32BIT);
    // Its two sub meshes have the same vertex layout as each other and another one than the grids.
    const Ogre::MeshPtr split = TestSupport::MakeSplitCubeMesh("GroupSplit");
    meshes.push_back("GroupSplit");
    struct SCase
    {
        const char* name;
        std::vector<std::pair<Ogre::MeshPtr, const char*>> entities;  // mesh, material (null: the mesh's)
        std::size_t subBatches;
    };
    const std::vector<SCase> cases = {
        { "same mesh and material", { { narrow, nullptr }, { narrow, nullptr } }, 1 },
        { "same mesh, other material", { { narrow, nullptr }, { narrow, "Bark" } }, 2 },
        { "two other materials", { { narrow, "Leaf" }, { narrow, "Bark" }, { narrow, "Leaf" } }, 2 },
        { "16- and 32-bit indices", { { narrow, nullptr }, { wide, nullptr } }, 2 },
        { "two sub meshes of one format", { { split, nullptr } }, 1 },
        { "other vertex layout", { { split, nullptr }, { narrow, nullptr } }, 2 },
    };
    for (const SCase& test : cases)
    {
        batch->clear();
        for (const auto& entry : test.entities)
        {
            Ogre::Entity* entity = Entity(entry.first);
            // Changes this entity alone; the mesh, which other cases use too, keeps its material.
            if (entry.second != nullptr)
                entity->setMaterialName(entry.second);
            Add(entity);
        }
        EXPECT_EQ(test.subBatches, batch->getSubBatches().size()) << test.name;
        // The key up to the first '|' is the source material's name, and the sub-batch draws with
        // a material named after it: a key starting "Bark|" goes with "Bark_Batched".
        for (const auto& entry : batch->getSubBatches())
            EXPECT_EQ(entry.first.substr(0, entry.first.find('|')) + "_Batched",
                      entry.second->getMaterial()->getName())
                << test.name;
    }
}

// The merged counts and the index width chosen: 16 bits while every merged
// vertex is reachable and the meshes use 16 bits.
TEST_F(BatchedGeometryTest, IndexWidthFollowsMergedVertexCount)
{
    struct SCase
    {
        unsigned int columns, rows, entities;
        IT source;
        IT merged;
    };
    // The switch lies between 65535 and 65536 merged vertices. The second case has just 18, yet
    // keeps the 32 bits of its source: a small count does not narrow the indices.
    const std::vector<SCase> cases = {
        { 3, 3, 2, IT::IT_16BIT, IT::IT_16BIT },
        { 3, 3, 2, IT::IT_32BIT, IT::IT_32BIT },
        { 257, 255, 1, IT::IT_16BIT, IT::IT_16BIT },     // 65535 vertices
        { 256, 128, 2, IT::IT_16BIT, IT::IT_32BIT },     // 65536
        { 100, 70, 10, IT::IT_16BIT, IT::IT_32BIT },     // 70,000
    };
    int number = 0;
    for (const SCase& test : cases)
    {
        batch->clear();
        // The running number keeps the names distinct, because the earlier cases' meshes stay
        // registered until the fixture ends.
        const Ogre::MeshPtr mesh = Grid("Width" + std::to_string(number++), test.columns, test.rows, test.source);
        for (unsigned int i = 0; i < test.entities; ++i)
            Add(Entity(mesh), Ogre::Vector3(float(i), 0, 0));
        batch->build();
        const BatchedGeometry::SubBatch& sub = Only();
        const std::size_t vertices = std::size_t(test.columns) * test.rows * test.entities;
        // Each grid cell is two triangles, so six indices. A 3 by 3 grid has four cells and 24
        // indices, 48 for two entities.
        const std::size_t indices = std::size_t(test.columns - 1) * (test.rows - 1) * 6 * test.entities;
        SCOPED_TRACE(vertices);
        EXPECT_EQ(vertices, sub.getVertexData()->vertexCount);
        EXPECT_EQ(indices, sub.getIndexData()->indexCount);
        ASSERT_EQ(test.merged, sub.getIndexData()->indexBuffer->getType());
        // The last mesh's indices point at its own vertices, past 65535 too.
        const std::vector<std::uint32_t> merged = VegetationTest::ReadIndices(sub.getIndexData()->indexBuffer);
        ASSERT_EQ(indices, merged.size());
        // The last entity's indices are the tail of the merged buffer. With ten grids of 7,000
        // vertices they must run from 63000 to 69999; indices cut to 16 bits would fail both this
        // check and the next.
        EXPECT_EQ(vertices - 1, *std::max_element(merged.end() - indices / test.entities, merged.end()));
        EXPECT_EQ(vertices - std::size_t(test.columns) * test.rows,
                  *std::min_element(merged.end() - indices / test.entities, merged.end()));
    }
}

TEST_F(BatchedGeometryTest, BoundsGrowThenCentreOnBuild)
{
    const Ogre::MeshPtr mesh = Grid("Bounds", 3, 2);  // box (0,0,0)-(2,1,0)
    Add(Entity(mesh), Ogre::Vector3(10, 0, 0));
    // Until the build, the box holds placed coordinates: the mesh's box moved by 10 along x.
    EXPECT_EQ(Ogre::AxisAlignedBox(10, 0, 0, 12, 1, 0), batch->getBoundingBox());
    // Scaling makes the box 4 by 3, so this entity covers (-4, 2, 6) to (0, 5, 6) and the union
    // grows to the box expected next.
    batch->addEntity(Entity(mesh), Ogre::Vector3(-4, 2, 6), Ogre::Quaternion::IDENTITY, Ogre::Vector3(2, 3, 1));
    EXPECT_EQ(Ogre::AxisAlignedBox(-4, 0, 0, 12, 5, 6), batch->getBoundingBox());
    batch->build();
    // The middle of the box: (-4 + 12) / 2 = 4, (0 + 5) / 2 = 2.5 and (0 + 6) / 2 = 3.
    EXPECT_EQ(Ogre::Vector3(4, 2.5f, 3), batch->getCenter());
    // The build makes the box relative to the centre, so what remains is plus and minus half its
    // size. The radius is the length of that half size, about 8.9.
    EXPECT_EQ(Ogre::AxisAlignedBox(-8, -2.5f, -3, 8, 2.5f, 3), batch->getBoundingBox());
    EXPECT_FLOAT_EQ(Ogre::Vector3(8, 2.5f, 3).length(), batch->getBoundingRadius());
    ASSERT_NE(nullptr, batch->getSceneNode());
    // The node carries the centre that was taken out of the vertices, so the batch still appears
    // where its entities were placed.
    EXPECT_EQ(Ogre::Vector3(4, 2.5f, 3), batch->getSceneNode()->getPosition());
    EXPECT_EQ(batch->getSceneNode(), batch->getParentSceneNode());
}

TEST_F(BatchedGeometryTest, BuildClearAndRebuild)
{
    batch->build();  // nothing added: nothing happens
    EXPECT_FALSE(batch->isBuilt());
    EXPECT_EQ(nullptr, batch->getSceneNode());

    const Ogre::MeshPtr mesh = Grid("Cycle", 2, 2);
    Add(Entity(mesh));
    batch->build();
    EXPECT_TRUE(batch->isBuilt());
    EXPECT_TRUE(Only().isBuilt());
    try
    {
        // The refused call must name clear() as the way out; an exception of another type is not
        // caught here and fails the test.
        batch->build();
        ADD_FAILURE() << "a second build went through";
    }
    catch (const Ogre::ItemIdentityException& error)
    {
        EXPECT_EQ("Invalid call to build() - geometry is already batched (call clear() first)",
                  error.getDescription());
        EXPECT_EQ("BatchedGeometry::GeomBatch::build()", error.getSource());
    }
    // Counted while the batch's own node still exists; clear() must remove exactly that one.
    const std::size_t nodes = ogre.Scene()->getRootSceneNode()->numChildren();

    batch->clear();
    EXPECT_FALSE(batch->isBuilt());
    EXPECT_TRUE(batch->getSubBatches().empty());
    EXPECT_EQ(nullptr, batch->getSceneNode());
    EXPECT_FALSE(batch->isAttached());
    EXPECT_EQ(nodes - 1, ogre.Scene()->getRootSceneNode()->numChildren());
    EXPECT_EQ(0, batch->getBoundingRadius());

    // The new boxes span z 5 to 7, giving a centre at 6. If the entity from before clear() still
    // counted, the centre would be at 3.5 and the vertices 12 instead of 8.
    Add(Entity(mesh), Ogre::Vector3(0, 0, 5));
    Add(Entity(mesh), Ogre::Vector3(0, 0, 7));
    batch->build();
    EXPECT_EQ(8u, Only().getVertexData()->vertexCount);
    EXPECT_EQ(Ogre::Vector3(0.5f, 0.5f, 6), batch->getCenter());
}

TEST_F(BatchedGeometryTest, ColoursOtherThanWhiteAddADiffuseBuffer)
{
    const Ogre::MeshPtr mesh = Grid("Colours", 2, 2);
    Add(Entity(mesh));
    EXPECT_FALSE(Only().requiresVertexColors());
    // One coloured entity is enough to make the whole sub-batch need colours, including the white
    // entity queued before it.
    Add(Entity(mesh), Ogre::Vector3::ZERO, Ogre::ColourValue(1, 0.5f, 0));
    EXPECT_TRUE(Only().requiresVertexColors());
    batch->build();
    const Ogre::VertexElement* diffuse =
        Only().getVertexData()->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE);
    ASSERT_NE(nullptr, diffuse);
    // The grid's own elements are all in buffer 0; the colours come in a separate buffer and leave
    // that layout as it was.
    EXPECT_EQ(1, diffuse->getSource());
    EXPECT_EQ(2u, Only().getVertexData()->vertexBufferBinding->getBufferCount());
    EXPECT_EQ(Ogre::TVC_AMBIENT, Only().getMaterial()->getTechnique(0)->getPass(0)->getVertexColourTracking());
}

TEST_F(BatchedGeometryTest, SharedVerticesAreMovedIntoTheSubMeshes)
{
    const Ogre::MeshPtr mesh = TestSupport::MakeSharedCubeMesh("SharedCube");
    meshes.push_back("SharedCube");
    // Each half of the cube uses the corners of its three faces.
    std::vector<std::vector<Ogre::Vector3>> before;
    // Corners are collected through the indices because the conversion renumbers the vertices: the
    // index values may change, but the positions they lead to may not. This has to happen before
    // the entity is added, which does away with the shared data.
    for (Ogre::SubMesh* sub : mesh->getSubMeshes())
    {
        const Ogre::VertexElement* position =
            mesh->sharedVertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        const auto vertices = VegetationTest::ReadVertices(
            mesh->sharedVertexData->vertexBufferBinding->getBuffer(position->getSource()));
        std::vector<Ogre::Vector3> corners;
        for (std::uint32_t index : VegetationTest::ReadIndices(sub->indexData->indexBuffer))
            corners.push_back(VegetationTest::VectorAt(vertices[index], position->getOffset()));
        before.push_back(corners);
    }
    Add(Entity(mesh));
    EXPECT_EQ(nullptr, mesh->sharedVertexData);
    for (std::size_t i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        Ogre::SubMesh* sub = mesh->getSubMesh(i);
        EXPECT_FALSE(sub->useSharedVertices);
        ASSERT_NE(nullptr, sub->vertexData);
        EXPECT_EQ(7u, sub->vertexData->vertexCount);  // three faces meet in 7 corners
        const Ogre::VertexElement* position = sub->vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        const auto vertices =
            VegetationTest::ReadVertices(sub->vertexData->vertexBufferBinding->getBuffer(position->getSource()));
        std::vector<Ogre::Vector3> corners;
        // at() throws on an index past the sub mesh's seven vertices, which is what an index still
        // numbered for the shared buffer could be.
        for (std::uint32_t index : VegetationTest::ReadIndices(sub->indexData->indexBuffer))
            corners.push_back(VegetationTest::VectorAt(vertices.at(index), position->getOffset()));
        EXPECT_EQ(before[i], corners) << i;
    }
    // The converted mesh merges as any other.
    Add(Entity(mesh));
    batch->build();
    // Two entities of two sub meshes with 7 vertices each, all in one sub-batch.
    EXPECT_EQ(28u, Only().getVertexData()->vertexCount);
}

TEST_F(BatchedGeometryTest, CountVerticesNumbersInOrderOfFirstUse)
{
    const std::uint16_t narrow[] = { 5, 9, 5, 2, 9, 7 };
    // 70000 does not fit in 16 bits, so this case also shows that the indices are read at the
    // width the type asks for.
    const std::uint32_t wide[] = { 70000, 3, 70000 };
    Forests::VertexIndexMap map;
    // Reading 5, 9, 5, 2, 9, 7 gives 5 the number 0, 9 the number 1, 2 the number 2 and 7 the
    // number 3. Repeats keep their first number, so the count is 4.
    EXPECT_EQ(4u, Forests::CountVertices(IT::IT_16BIT, narrow, 6, map));
    EXPECT_EQ((Forests::VertexIndexMap{ { 5, 0 }, { 9, 1 }, { 2, 2 }, { 7, 3 } }), map);
    // Emptied so that the comparison below sees the entries of the second list alone.
    map.clear();
    EXPECT_EQ(2u, Forests::CountVertices(IT::IT_32BIT, wide, 3, map));
    EXPECT_EQ((Forests::VertexIndexMap{ { 70000, 0 }, { 3, 1 } }), map);
}

// An unknown index type fails like any Ogre call: an exception object that
// catch (Ogre::Exception&) receives, not a pointer the caller must delete.
TEST_F(BatchedGeometryTest, CountVerticesThrowsUnknownIndexTypeByValue)
{
    const std::uint16_t indices[] = { 0 };
    Forests::VertexIndexMap map;
    try
    {
        // The value 7 matches neither of the two index types.
        Forests::CountVertices(static_cast<IT>(7), indices, 1, map);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::Exception& error)
    {
        EXPECT_EQ("Unknown index buffer type", error.getDescription());
        EXPECT_EQ("Converter.cpp::CountVertices", error.getSource());
        // The catch above takes the base class by reference, so the exact type is checked here.
        EXPECT_NE(nullptr, dynamic_cast<const Ogre::IOException*>(&error));
    }
    catch (...)
    {
        // A thrown pointer would end up here, since a handler for a reference to the class does
        // not match it.
        ADD_FAILURE() << "thrown as something other than an Ogre::Exception";
    }
}

TEST_F(BatchedGeometryTest, SubMeshWithoutVertexDataIsRefusedAfterEarlierOnesQueued)
{
    const Ogre::MeshPtr cube = TestSupport::MakeSplitCubeMesh("MissingData");
    meshes.push_back("MissingData");
    Ogre::Entity* entity = Entity(cube);
    Ogre::SubMesh* second = cube->getSubMesh(1);
    Ogre::VertexData* kept = second->vertexData;
    // Taken away after the entity is made, so that the gap is met by addEntity() and not by the
    // entity's own construction.
    second->vertexData = nullptr;
    try
    {
        Add(entity);
        ADD_FAILURE() << "no exception";
    }
    catch (const Ogre::InternalErrorException& error)
    {
        EXPECT_EQ("SubMesh vertex data not found!", error.getDescription());
        EXPECT_EQ("BatchedGeometry::addEntity()", error.getSource());
    }
    // Put back because the sub mesh owns this data and deletes it when the mesh goes.
    second->vertexData = kept;
    // The count is right without a build, because it grows as sub meshes are queued.
    EXPECT_EQ(12u, Only().getVertexData()->vertexCount);  // the first half stays queued
}

// Culling by rendering distance, measured from the camera to the batch's
// bounding sphere.
TEST_F(BatchedGeometryTest, VisibleWithinRenderingDistance)
{
    Add(Entity(Grid("Distance", 3, 3)));  // centre (1, 1, 0), radius sqrt(2)
    batch->build();
    struct SCase
    {
        float renderingDistance;
        Ogre::Vector3 camera;
        bool visible;
    };
    // A distance of 0 sets no limit. Otherwise the squared camera distance less the squared
    // radius, here 2, is held against the squared limit: 102.5 gives about 10504, over 10000, so
    // the batch is hidden. At the centre the difference is -2, which counts as within reach.
    const std::vector<SCase> cases = {
        { 0, Ogre::Vector3(1e6f, 0, 0), true },
        { 100, Ogre::Vector3(1, 1, 50), true },
        { 100, Ogre::Vector3(1, 1, 100.005f), true },  // d² - r² = 9999
        { 100, Ogre::Vector3(1, 1, 102.5f), false },
        { 10, Ogre::Vector3(1, 1, 0), true },
    };
    Ogre::Camera* camera = ogre.Camera();
    for (const SCase& test : cases)
    {
        batch->setRenderingDistance(test.renderingDistance);
        camera->getParentSceneNode()->setPosition(test.camera);
        // No frame is rendered to refresh the node's derived position, so it is updated by hand
        // before the batch measures its distance to the camera.
        camera->getParentSceneNode()->_update(true, false);
        batch->_notifyCurrentCamera(camera);
        EXPECT_EQ(test.visible, batch->isVisible()) << test.renderingDistance << " " << test.camera;
    }
    // The last case left the batch within reach, so it is this switch alone that hides it.
    batch->setVisible(false);
    EXPECT_FALSE(batch->isVisible());
}

// The scene may go first: the batch forgets its destroyed node.
TEST_F(BatchedGeometryTest, SceneClearedBeforeTheBatch)
{
    Add(Entity(Grid("Cleared", 2, 2)));
    batch->build();
    ogre.Scene()->destroySceneNode(batch->getSceneNode());
    EXPECT_EQ(nullptr, batch->getSceneNode());
    EXPECT_FALSE(batch->isAttached());
    // Destroyed inside the test so that the destructor runs with the node already gone and must
    // not touch it again.
    batch.reset();
}

}  // namespace
