// The batched geometry on a real GL window: the merged GL buffers hold each
// entity's vertices placed, turned, scaled and coloured, and 70,000 merged
// vertices draw through 32-bit indices.

#include "tests/vegetation/BatchFixtures.h"
#include "tests/support/GraphicsScene.h"

#include "graphics/vegetation/BatchedGeometry.h"
#include "graphics/vegetation/BatchedGeometrySubBatch.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Forests::BatchedGeometry;

struct SPlacement
{
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    Ogre::Vector3 scale;
    Ogre::ColourValue colour;
};

class BatchedGeometryGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        Ogre::MaterialPtr white = Ogre::MaterialManager::getSingleton().create(
            "BatchGlWhite", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        white->getTechnique(0)->getPass(0)->setLightingEnabled(false);
        white->getTechnique(0)->getPass(0)->setCullingMode(Ogre::CULL_NONE);
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        node = Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, -100));
        batch = std::make_unique<BatchedGeometry>(Scene(), node);
    }

    void TearDown() override
    {
        batch.reset();
        GraphicsSceneTest::TearDown();
    }

    /// One entity of mesh per placement, built.
    void Build(const Ogre::MeshPtr& mesh, const std::vector<SPlacement>& placements)
    {
        for (const SPlacement& placement : placements)
            batch->addEntity(Scene()->createEntity(mesh), placement.position, placement.orientation, placement.scale,
                             placement.colour);
        batch->build();
        ASSERT_EQ(1u, batch->getSubBatches().size());
    }

    const BatchedGeometry::SubBatch& Only() const { return *batch->getSubBatches().begin()->second; }

    Ogre::SceneNode* node = nullptr;
    std::unique_ptr<BatchedGeometry> batch;
};

const std::vector<SPlacement>& Placements()
{
    static const std::vector<SPlacement> placements = {
        { Ogre::Vector3(0, 0, 0), Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE, Ogre::ColourValue::White },
        { Ogre::Vector3(10, -4, 2), Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y), Ogre::Vector3(2, 3, 4),
          Ogre::ColourValue(1, 0.5f, 0) },
        { Ogre::Vector3(-7, 5, -3), Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3(1, 1, 0).normalisedCopy()),
          Ogre::Vector3(0.5f, 0.5f, 0.5f), Ogre::ColourValue(0.25f, 0.75f, 1) },
    };
    return placements;
}

std::uint32_t Packed(const Ogre::ColourValue& colour)
{
    const auto byteOf = [](float value) { return std::uint32_t(std::uint8_t(value * 255)); };
    return 0xFF000000u | byteOf(colour.b) << 16 | byteOf(colour.g) << 8 | byteOf(colour.r);
}

// Every vertex of every entity, in queue order: position placed around the
// batch's centre, normal turned, texture coordinate as it was, and in the
// added colour buffer the entity's colour (white ones included).
TEST_F(BatchedGeometryGlTest, MergedBuffersHoldPlacedVerticesAndColours)
{
    ASSERT_EQ(Ogre::VET_COLOUR_ABGR, Ogre::VertexElement::getBestColourVertexElementType());
    const Ogre::MeshPtr mesh = VegetationTest::MakeGridMesh("GlGrid", 3, 2, Ogre::HardwareIndexBuffer::IT_16BIT,
                                                            "BatchGlWhite");
    Build(mesh, Placements());
    const Ogre::VertexData& merged = *Only().getVertexData();
    ASSERT_EQ(2u, merged.vertexBufferBinding->getBufferCount());
    const auto vertices = VegetationTest::ReadVertices(merged.vertexBufferBinding->getBuffer(0));
    const auto colours = VegetationTest::ReadVertices(merged.vertexBufferBinding->getBuffer(1));
    ASSERT_EQ(18u, vertices.size());
    ASSERT_EQ(18u, colours.size());
    const Ogre::Vector3 centre = batch->getCenter();
    for (std::size_t entity = 0; entity < Placements().size(); ++entity)
        for (unsigned int v = 0; v < 6; ++v)
        {
            const SPlacement& placement = Placements()[entity];
            const std::vector<std::uint8_t>& vertex = vertices[entity * 6 + v];
            const Ogre::Vector3 local(float(v % 3), float(v / 3), 0);
            const Ogre::Vector3 expected = placement.orientation * (local * placement.scale) + placement.position - centre;
            SCOPED_TRACE(testing::Message() << "entity " << entity << " vertex " << v);
            EXPECT_TRUE(expected.positionEquals(VegetationTest::VectorAt(vertex, 0), 1e-4f));
            EXPECT_TRUE((placement.orientation * Ogre::Vector3::UNIT_Z).positionEquals(VegetationTest::VectorAt(vertex, 12), 1e-5f));
            float uv[2];
            std::memcpy(uv, &vertex[24], sizeof uv);
            EXPECT_FLOAT_EQ((v % 3) / 3.0f, uv[0]);
            EXPECT_FLOAT_EQ((v / 3) / 2.0f, uv[1]);
            std::uint32_t colour;
            std::memcpy(&colour, colours[entity * 6 + v].data(), sizeof colour);
            EXPECT_EQ(Packed(placement.colour), colour);
        }
    // Indices of each entity point at its own vertices.
    const std::vector<std::uint32_t> indices = VegetationTest::ReadIndices(Only().getIndexData()->indexBuffer);
    ASSERT_EQ(36u, indices.size());
    EXPECT_EQ((std::vector<std::uint32_t>{ 12, 13, 15, 13, 16, 15 }),
              std::vector<std::uint32_t>(indices.begin() + 24, indices.begin() + 30));
}

// A format with its own diffuse element keeps its alpha and has its colour
// bytes scaled by the entity's colour; no buffer is added.
TEST_F(BatchedGeometryGlTest, OwnDiffuseColoursAreModulated)
{
    const std::uint32_t diffuse = 0x80C0E0F0u;  // a 0x80, b 0xC0, g 0xE0, r 0xF0
    const Ogre::MeshPtr mesh = VegetationTest::MakeGridMesh("GlTinted", 2, 2, Ogre::HardwareIndexBuffer::IT_16BIT,
                                                            "BatchGlWhite", &diffuse);
    Build(mesh, { { Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                    Ogre::ColourValue::White },
                  { Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                    Ogre::ColourValue(0.5f, 1, 0.25f) } });
    const Ogre::VertexData& merged = *Only().getVertexData();
    ASSERT_EQ(1u, merged.vertexBufferBinding->getBufferCount());
    const auto vertices = VegetationTest::ReadVertices(merged.vertexBufferBinding->getBuffer(0));
    ASSERT_EQ(8u, vertices.size());
    for (std::size_t v = 0; v < 8; ++v)
    {
        std::uint32_t colour;
        std::memcpy(&colour, &vertices[v][32], sizeof colour);
        EXPECT_EQ(v < 4 ? diffuse : 0x8030E078u, colour) << v;
    }
}

// Ten grids of 7,000 vertices side by side: the last lies past index 65535
// and still draws where it was placed.
TEST_F(BatchedGeometryGlTest, SeventyThousandVerticesDrawThrough32BitIndices)
{
    const Ogre::MeshPtr mesh = VegetationTest::MakeGridMesh("GlLarge", 100, 70, Ogre::HardwareIndexBuffer::IT_16BIT,
                                                            "BatchGlWhite");
    std::vector<SPlacement> row;
    for (int i = 0; i < 10; ++i)
        row.push_back({ Ogre::Vector3(-50.0f + 10 * i, -3.5f, 0), Ogre::Quaternion::IDENTITY,
                        Ogre::Vector3(0.1f, 0.1f, 0.1f), Ogre::ColourValue::White });
    Build(mesh, row);
    ASSERT_EQ(70000u, Only().getVertexData()->vertexCount);
    ASSERT_EQ(Ogre::HardwareIndexBuffer::IT_32BIT, Only().getIndexData()->indexBuffer->getType());
    ASSERT_TRUE(RenderFrames(2));
    const Ogre::Image image = WindowContents();
    // Screen columns of the first, a middle and the last grid, at mid height.
    for (unsigned int x : { 30u, 160u, 290u })
        EXPECT_GT(image.getColourAt(x, 120, 0).r, 0.5f) << x;
    // Above and below the row stays black.
    EXPECT_LT(image.getColourAt(160, 20, 0).r, 0.5f);
    EXPECT_LT(image.getColourAt(160, 220, 0).r, 0.5f);
}

}  // namespace
