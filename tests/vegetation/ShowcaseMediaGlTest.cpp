// The sample's vegetation media on a real GL application: the showcase tree
// and its two materials load as the kit's batches and impostors expect
// them, the grass material and its density map load as a grass layer
// expects them, a hundred trees batched reach the screen, and a grass layer
// grown from the map covers less of it than the same layer without the map.

#include "tests/support/BuildTree.h"
#include "tests/support/GraphicsScene.h"
#include "tests/support/RenderTargetImage.h"

#include "graphics/vegetation/BatchedGeometry.h"
#include "graphics/vegetation/DensityMap.h"
#include "graphics/vegetation/GrassLayer.h"
#include "graphics/vegetation/GrassLoader.h"
#include "graphics/vegetation/GrassPage.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

const char* const kGroup = "SampleVegetationMedia";
const char* const kTree = "showcase_tree.mesh";
const char* const kDensityMap = "showcase_grass_density.png";

class ShowcaseMediaGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    /// The sample's plug-ins: its folders hold particle scripts too.
    void BeforeSetup(Prismane::CGraphicApplicationManager&) override
    {
        TestSupport::WriteFile(folder + "/Bin/main.cfg",
                  "[graphics_plugins]\nRenderSystem_GL\nPlugin_ParticleFX\nCodec_STBI\n[/graphics_plugins]\n");
    }

    void AfterSetup() override
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        for (const char* media : { "/Media/Materials", "/Media/Meshes", "/Media/Textures" })
            groups.addResourceLocation(TestSupport::SampleFolder() + media, "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        Camera()->setNearClipDistance(0.5f);
        Camera()->setFarClipDistance(1000);
        eye = Scene()->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(Camera());
    }

    void TearDown() override
    {
        batch.reset();
        loader.reset();
        geom.reset();
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kGroup))
                groups->destroyResourceGroup(kGroup);
        GraphicsSceneTest::TearDown();
    }

    /// The named material of the sample, loaded.
    static Ogre::MaterialPtr Material(const std::string& name)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name, kGroup);
        if (material)
            material->load();
        return material;
    }

    /// The texture of pass 0's first unit of a loaded material.
    static Ogre::TexturePtr TextureOf(const Ogre::MaterialPtr& material)
    {
        Ogre::TextureUnitState* unit = material->getTechnique(0)->getPass(0)->getTextureUnitState(0);
        return unit->_getTexturePtr();
    }

    /// Pixels of a fresh frame brighter than the black background.
    int LitPixels(bool (*counts)(const Ogre::ColourValue&))
    {
        Ogre::Image image;
        TestSupport::DrawAndReadBackBuffer(Window(), image);
        int count = 0;
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
                count += counts(image.getColourAt(x, y, 0)) ? 1 : 0;
        return count;
    }

    static bool Bright(const Ogre::ColourValue& colour) { return colour.r + colour.g + colour.b > 0.1f; }
    static bool Green(const Ogre::ColourValue& colour) { return colour.g > 0.1f && colour.g > colour.r; }

    Ogre::SceneNode* eye = nullptr;
    std::unique_ptr<Forests::BatchedGeometry> batch;
    std::unique_ptr<Forests::PagedGeometry> geom;
    std::unique_ptr<Forests::GrassLoader> loader;
};

TEST_F(ShowcaseMediaGlTest, TheTreeHasATrunkAndACrownOfItsTwoMaterials)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(kTree, kGroup);
    ASSERT_EQ(2u, mesh->getNumSubMeshes());
    const char* const materials[] = { "Showcase/TreeBark", "Showcase/TreeLeaves" };
    std::size_t triangles = 0;
    for (unsigned short index = 0; index < 2; ++index)
    {
        const Ogre::SubMesh* part = mesh->getSubMesh(index);
        EXPECT_EQ(materials[index], part->getMaterialName());
        // Batches merge per sub mesh: each part brings its own vertices.
        EXPECT_FALSE(part->useSharedVertices);
        EXPECT_EQ(Ogre::RenderOperation::OT_TRIANGLE_LIST, part->operationType);
        triangles += part->indexData->indexCount / 3;
        const Ogre::MaterialPtr material = Material(materials[index]);
        ASSERT_TRUE(material) << materials[index];
        const Ogre::TexturePtr texture = TextureOf(material);
        ASSERT_TRUE(texture) << materials[index];
        EXPECT_LE(texture->getWidth(), 128u) << materials[index];
        EXPECT_LE(texture->getHeight(), 128u) << materials[index];
    }
    EXPECT_GE(triangles, 200u);
    EXPECT_LE(triangles, 600u);
    // Standing on its base: the loaders place a tree's origin on the ground.
    const Ogre::AxisAlignedBox& bounds = mesh->getBounds();
    EXPECT_NEAR(0, bounds.getMinimum().y, 0.01f);
    EXPECT_GT(bounds.getMaximum().y, 5);
    EXPECT_LT(bounds.getMaximum().x, 5);
    // Leaves are cut out, not blended: batches and impostors need no sorting.
    const Ogre::Pass* leaves = Material("Showcase/TreeLeaves")->getTechnique(0)->getPass(0);
    EXPECT_EQ(Ogre::CMPF_GREATER, leaves->getAlphaRejectFunction());
    EXPECT_FALSE(leaves->isTransparent());
    EXPECT_TRUE(Ogre::PixelUtil::hasAlpha(TextureOf(Material("Showcase/TreeLeaves"))->getFormat()));
}

TEST_F(ShowcaseMediaGlTest, TheGrassMaterialAndDensityMapHaveTheShapesALayerExpects)
{
    const Ogre::MaterialPtr grass = Material("Showcase/Grass");
    ASSERT_TRUE(grass);
    const Ogre::Pass* pass = grass->getTechnique(0)->getPass(0);
    EXPECT_EQ(Ogre::CMPF_GREATER, pass->getAlphaRejectFunction());
    EXPECT_FALSE(pass->isTransparent());
    const Ogre::TexturePtr blade = TextureOf(grass);
    ASSERT_TRUE(blade);
    EXPECT_LE(blade->getWidth(), 128u);
    EXPECT_TRUE(Ogre::PixelUtil::hasAlpha(blade->getFormat()));

    Ogre::Image density;
    density.load(kDensityMap, kGroup);
    EXPECT_EQ(128u, density.getWidth());
    EXPECT_EQ(128u, density.getHeight());
    EXPECT_EQ(Ogre::PF_L8, density.getFormat());
    // Patches: much of the ground bare, much of it fully grown.
    int bare = 0, full = 0;
    for (unsigned int z = 0; z < 128; ++z)
        for (unsigned int x = 0; x < 128; ++x)
        {
            const float value = density.getColourAt(x, z, 0).r;
            bare += value < 0.05f ? 1 : 0;
            full += value > 0.95f ? 1 : 0;
        }
    EXPECT_GT(bare, 128 * 128 / 5);
    EXPECT_GT(full, 128 * 128 / 5);
}

TEST_F(ShowcaseMediaGlTest, AHundredBatchedTreesDraw)
{
    Scene()->setAmbientLight(Ogre::ColourValue::White);
    Ogre::Entity* tree = Scene()->createEntity("ShowcaseTree", kTree, kGroup);
    batch = std::make_unique<Forests::BatchedGeometry>(Scene(), Scene()->getRootSceneNode());
    for (int i = 0; i < 100; ++i)
        batch->addEntity(tree, Ogre::Vector3(float(i % 10) * 8, 0, float(i / 10) * 8),
                         Ogre::Quaternion(Ogre::Degree(float(i * 37)), Ogre::Vector3::UNIT_Y),
                         Ogre::Vector3(1 + (i % 3) * 0.1f));
    batch->build();
    // Bark and leaves merge into one sub-batch each.
    EXPECT_EQ(2u, batch->getSubBatches().size());
    eye->setPosition(36, 20, 120);
    eye->lookAt(Ogre::Vector3(36, 3, 36), Ogre::Node::TS_WORLD);
    ASSERT_TRUE(RenderFrames(2)) << log.Text();
    EXPECT_GT(LitPixels(&Bright), 320 * 240 / 10);
    batch->setVisible(false);
    EXPECT_EQ(0, LitPixels(&Bright));
    batch.reset();
    Scene()->destroyEntity(tree);
}

TEST_F(ShowcaseMediaGlTest, AGrassLayerGrowsInThePatchesOfTheDensityMap)
{
    // The layer's program colours blades by the scene's ambient light.
    Scene()->setAmbientLight(Ogre::ColourValue::White);
    // The layer reads its map through the default group; the texture made
    // in the sample's group is the one it finds there.
    Ogre::TextureManager::getSingleton().load(kDensityMap, kGroup);
    geom = std::make_unique<Forests::PagedGeometry>(Camera(), 25);
    geom->addDetailLevel<Forests::GrassPage>(80);
    loader = std::make_unique<Forests::GrassLoader>(geom.get());
    geom->setPageLoader(loader.get());
    Forests::GrassLayer* layer = loader->addLayer("Showcase/Grass");
    layer->setDensity(2);
    layer->setMinimumSize(0.5f, 0.5f);
    layer->setMaximumSize(0.8f, 0.8f);
    layer->setMapBounds(Forests::TBounds(0, 0, 100, 100));
    layer->setDensityMap(kDensityMap);
    ASSERT_NE(nullptr, layer->getDensityMap());
    eye->setPosition(50, 3, 50);
    eye->lookAt(Ogre::Vector3(50, 0, 20), Ogre::Node::TS_WORLD);
    const auto grow = [this] {
        for (int frame = 0; frame < 3; ++frame)
        {
            geom->update();
            if (!RenderFrames(1))
                return -1;
        }
        return LitPixels(&Green);
    };
    const int patches = grow();
    EXPECT_GT(patches, 320 * 240 / 50) << log.Text();
    // Without the map the same layer covers the bare ground between them.
    layer->setDensityMap("");
    geom->reloadGeometry();
    const int everywhere = grow();
    EXPECT_GT(everywhere, patches * 3 / 2);
    geom->setVisible(false);
    geom->update();
    EXPECT_EQ(0, LitPixels(&Green));
}

}
