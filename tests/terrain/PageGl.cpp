// Pages on a real GL window: the patches of a 129 x 129 terrain, drawn
// where the page is attached, and a deformed vertex in the GL buffer.

#include "tests/support/GraphicsScene.h"

#include "graphics/terrain/FlatTerrain.h"
#include "graphics/terrain/Page.h"
#include "graphics/terrain/Patch.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{

// Builds a hilly terrain page for a GL window and checks its patch links, the pixels it draws and
// the vertex data read back from its buffer. AfterSetup() makes the terrain, the page and an empty
// node; each test decides when the page hangs on that node. LitPixels() draws a frame before it
// counts, so a level read after it belongs to that frame. The page works on a raw pointer to the
// terrain, so it is released first.
class PageGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        ET::Array2D<float> heights(129, 129);
        for (unsigned int x = 0; x < 129; ++x)
            for (unsigned int z = 0; z < 129; ++z)
                heights.at(x, z) = 0.5f + 0.4f * std::sin(x * 0.3f) * std::cos(z * 0.2f);
        // The last argument scales heights: the stored 0.1 to 0.9 become 1 to 9 units, while
        // vertices lie one unit apart.
        terrain = std::make_unique<ET::FlatTerrain>(heights, Ogre::Vector2(1, 1), 10);
        page.reset(new ET::Page("P", terrain.get(), 33, 33, false, 5, 0.005f,
                                ET::VO_NORMALS | ET::VO_TEXCOORD2 | ET::VO_LODMORPH, 0.5f));
        Ogre::MaterialPtr white = Ogre::MaterialManager::getSingleton().create(
            "PageGlWhite", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        // Unlit white on black leaves no shades between, so half grey parts terrain from
        // background cleanly.
        white->getTechnique(0)->getPass(0)->setLightingEnabled(false);
        white->getTechnique(0)->getPass(0)->setCullingMode(Ogre::CULL_NONE);
        page->setMaterial(white);
        // The camera at the origin looks down -z at the terrain, stood up
        // to face it.
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        node = Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(-64, 64, -200),
                                                                 Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X));
    }

    void TearDown() override
    {
        // Members outlive TearDown(), so both are released by hand before the base class takes its
        // turn.
        page.reset();
        terrain.reset();
        GraphicsSceneTest::TearDown();
    }

    /// Pixels of a fresh frame brighter than half grey.
    int LitPixels()
    {
        Ogre::Image image;
        TestSupport::DrawAndReadBackBuffer(Window(), image);
        int count = 0;
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
                count += image.getColourAt(x, y, 0).r > 0.5f ? 1 : 0;
        return count;
    }

    std::unique_ptr<ET::FlatTerrain> terrain;
    std::unique_ptr<ET::Page> page;
    Ogre::SceneNode* node = nullptr;
};

TEST_F(PageGlTest, SixteenLinkedPatchesWithSwitchDistances)
{
    // (129 - 1) / (33 - 1) = 4 tiles a side, since adjacent tiles share a row of vertices.
    ASSERT_EQ(4u, page->getNumTilesX());
    ASSERT_EQ(4u, page->getNumTilesZ());
    for (unsigned int i = 0; i < 4; ++i)
        for (unsigned int j = 0; j < 4; ++j)
        {
            const ET::Patch& patch = *page->getPatch(i, j);
            EXPECT_EQ("P:" + std::to_string(i) + "_" + std::to_string(j), patch.getName());
            int links = 0;
            for (unsigned int direction = 0; direction < 4; ++direction)
                links += patch.getNeighbour(direction) != nullptr ? 1 : 0;
            // A side on the page's edge has no neighbour: corner (0, 3) has 2 links, edge (1, 0)
            // has 3 and inner (1, 2) has 4.
            EXPECT_EQ(4 - (i == 0 || i == 3 ? 1 : 0) - (j == 0 || j == 3 ? 1 : 0), links) << patch.getName();
            const std::vector<Ogre::Real>& distances = patch.getSwitchDistances();
            ASSERT_EQ(5u, distances.size());
            EXPECT_EQ(0, distances[0]);
            // Level 0 starts at distance 0; uneven ground must push level 1 further out.
            EXPECT_GT(distances[1], 0) << patch.getName();
            EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end())) << patch.getName();
        }
}

TEST_F(PageGlTest, AnAttachedPageRendersAndADetachedOneDoesNot)
{
    // The material ignores lighting, so this light changes no pixel; it is there to be counted by
    // getLights() below.
    Scene()->createLight("Sun")->setType(Ogre::Light::LT_DIRECTIONAL);
    EXPECT_EQ(0, LitPixels());
    node->attachObject(page.get());
    const int lit = LitPixels();
    EXPECT_GT(lit, 320 * 240 / 4);
    // The patches' lights come from the scene of the node they hang on.
    EXPECT_EQ(1u, page->getPatch(2, 1)->getLights().size());
    // Far away every patch draws a coarser level, stitched to its
    // neighbours: the terrain still covers the same ground.
    node->setPosition(-64, 64, -2000);
    // This call also draws the frame in which the patches choose the level read on the next line.
    EXPECT_GT(LitPixels(), 0);
    EXPECT_GT(page->getPatch(1, 1)->getCurrentLevel(), 0u);
    node->detachObject(page.get());
    EXPECT_EQ(0, LitPixels());
}

TEST_F(PageGlTest, ADeformedVertexReachesTheGlBuffer)
{
    node->attachObject(page.get());
    ASSERT_TRUE(RenderFrames());
    terrain->setHeight(40, 50, 0.9f);
    terrain->update();
    const ET::Patch& patch = *page->getPatch(1, 1);
    const Ogre::HardwareVertexBufferSharedPtr& buffer = patch.getVertexData()->vertexBufferBinding->getBuffer(0);
    float position[3];
    // Tile (1, 1) starts at vertex (32, 32), so (40, 50) is its local (8, 18), at index 8 + 18 *
    // 33 = 602. The position comes first in each vertex.
    buffer->readData((8 + 18 * 33) * buffer->getVertexSize(), sizeof(position), position);
    // 0.9 times the height scale 10 gives 9; x stays 40, because positions count from the page's
    // corner and not from the tile's.
    EXPECT_FLOAT_EQ(9, position[1]);
    EXPECT_FLOAT_EQ(40, position[0]);
    EXPECT_TRUE(RenderFrames());
}

}
