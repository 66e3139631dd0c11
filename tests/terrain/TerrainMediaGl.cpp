// The sample's terrain media on a real GL window: the terrain programs
// compile, link and take their constants, the heightmap, the ground
// textures and the brush load as the kit and the splatting expect them,
// and a morphing page of the heightmap draws with the programs.

#include "tests/support/BuildTree.h"
#include "tests/support/GraphicsScene.h"

#include "graphics/terrain/FlatTerrain.h"
#include "graphics/terrain/ImageArrays.h"
#include "graphics/terrain/Page.h"
#include "graphics/terrain/Patch.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreBitwise.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

// A resource group of the test's own: the media scripts and both test materials live in it, so
// TearDown drops them together by destroying the one group.
const char* const kGroup = "SampleTerrainMedia";

class TerrainMediaGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    /// The sample's plug-ins: its folders hold particle scripts too.
    void BeforeSetup(Prismane::CGraphicApplicationManager&) override
    {
        // Codec_STBI decodes the PNG and TGA images; without it Load and the texture units would
        // have no pixels to read.
        TestSupport::WriteFile(folder + "/Bin/main.cfg",
                  "[graphics_plugins]\nRenderSystem_GL\nPlugin_ParticleFX\nCodec_STBI\n[/graphics_plugins]\n");
    }

    void AfterSetup() override
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Materials", "FileSystem", kGroup);
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Textures", "FileSystem", kGroup);
        // Initialising parses the scripts found in the locations added so far, which declares the
        // terrain programs. A location added after this call would not have its scripts parsed by
        // it.
        groups.initialiseResourceGroup(kGroup);
    }

    void TearDown() override
    {
        // Both checks matter when setup stopped early: the manager may not exist, or the group may
        // not have been made yet.
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kGroup))
                groups->destroyResourceGroup(kGroup);
        GraphicsSceneTest::TearDown();
    }

    static Ogre::Image Load(const std::string& name)
    {
        Ogre::Image image;
        image.load(name, kGroup);
        return image;
    }
};

TEST_F(TerrainMediaGlTest, TheTerrainProgramsCompileAndTakeTheirConstants)
{
    Ogre::GpuProgramManager& programs = Ogre::GpuProgramManager::getSingleton();
    for (const char* name : { "ET/Programs/VSLodMorph2", "ET/Programs/PSColour" })
    {
        Ogre::GpuProgramPtr program = programs.getByName(name, kGroup);
        ASSERT_TRUE(program) << name;
        // A declared program is compiled when it is loaded. Ogre records a compile error on the
        // program instead of throwing, so the flag has to be read afterwards.
        program->load();
        EXPECT_FALSE(program->hasCompileError()) << name;
        EXPECT_TRUE(program->isSupported()) << name;
    }
    const Ogre::GpuProgramParametersSharedPtr vertex =
        programs.getByName("ET/Programs/VSLodMorph2", kGroup)->getDefaultParameters();
    const Ogre::GpuProgramParameters::AutoConstantEntry* morph = vertex->findAutoConstantEntry("morphFactor");
    ASSERT_NE(nullptr, morph);
    EXPECT_EQ(Ogre::GpuProgramParameters::ACT_CUSTOM, morph->paramType);
    // For a custom constant, data holds the index under which Ogre asks the renderable for the
    // value. It has to equal the patch's index, or the shader would morph by a value the patch
    // never supplied.
    EXPECT_EQ(std::size_t(ET::Patch::kMorphFactorParameter), morph->data);
    ASSERT_NE(nullptr, vertex->findAutoConstantEntry("worldViewProj"));

    // Drawn together, the pair links: a quad with both programs renders.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("TerrainMediaColour", kGroup);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setVertexProgram("ET/Programs/VSLodMorph2");
    pass->setFragmentProgram("ET/Programs/PSColour");
    pass->createTextureUnitState("terrain_grass.png");
    pass->createTextureUnitState("terrain_dirt.png");
    pass->setCullingMode(Ogre::CULL_NONE);
    Ogre::ManualObject* quad = Scene()->createManualObject("TerrainMediaQuad");
    quad->begin(material->getName(), Ogre::RenderOperation::OT_TRIANGLE_STRIP, kGroup);
    for (const Ogre::Vector2& corner : { Ogre::Vector2(-1, -1), Ogre::Vector2(1, -1), Ogre::Vector2(-1, 1),
                                         Ogre::Vector2(1, 1) })
    {
        // The corners run from -1 to 1, so the quad is 100 units wide and sits 100 units along the
        // negative Z axis. Corner (-1, 1) becomes position (-50, 50) and texture coordinate (0,
        // 1).
        quad->position(corner.x * 50, corner.y * 50, -100);
        quad->textureCoord((corner + 1) * 0.5f);
    }
    quad->end();
    Scene()->getRootSceneNode()->attachObject(quad);
    ASSERT_TRUE(RenderFrames(2)) << log.Text();
    // Grass times dirt: a dull colour, not the black of an unlinked pass.
    const Ogre::ColourValue centre = Pixel(160, 120);
    EXPECT_GT(centre.r + centre.g + centre.b, 0.05f);
    EXPECT_FALSE(material->getTechnique(0)->getPass(0)->getVertexProgram()->hasCompileError());
}

TEST_F(TerrainMediaGlTest, TheImagesHaveTheShapesTheTerrainExpects)
{
    const Ogre::Image heights = Load("terrain_heightmap.png");
    // Pages cut the map into tiles of 33 vertices that share their edge vertices, so a side needs
    // a multiple of 32 plus one: 129 is 4 x 32 + 1.
    EXPECT_EQ(129u, heights.getWidth());
    EXPECT_EQ(129u, heights.getHeight());
    EXPECT_EQ(Ogre::PF_L8, heights.getFormat());
    // Hills, not a plain: the heights span most of the range.
    float low = 1, high = 0;
    for (unsigned int z = 0; z < 129; ++z)
        for (unsigned int x = 0; x < 129; ++x)
        {
            const float value = heights.getColourAt(x, z, 0).r;
            low = std::min(low, value);
            high = std::max(high, value);
        }
    // Colours read as 0 to 1, so the highest and the lowest pixel must lie more than 153 of the
    // 255 grey steps apart.
    EXPECT_GT(high - low, 0.6f);

    for (const char* name : { "terrain_grass.png", "terrain_rock.png", "terrain_dirt.png" })
    {
        const Ogre::Image ground = Load(name);
        EXPECT_LE(ground.getWidth(), 256u) << name;
        EXPECT_EQ(ground.getWidth(), ground.getHeight()) << name;
        EXPECT_TRUE(Ogre::Bitwise::isPO2(ground.getWidth())) << name;
    }

    // The brush: opaque in the middle, clear at its corners.
    const Ogre::Image brush = Load("Brush_Round_simple.tga");
    EXPECT_EQ(64u, brush.getWidth());
    EXPECT_TRUE(Ogre::PixelUtil::hasAlpha(brush.getFormat()));
    EXPECT_GT(brush.getColourAt(32, 32, 0).a, 0.95f);
    EXPECT_GT(brush.getColourAt(32, 32, 0).r, 0.95f);
    EXPECT_EQ(0, brush.getColourAt(0, 0, 0).a);
    EXPECT_EQ(0, brush.getColourAt(63, 63, 0).r);
}

TEST_F(TerrainMediaGlTest, AMorphingPageOfTheHeightmapDrawsWithTheTerrainPrograms)
{
    // The page keeps working on this terrain through a plain pointer. Declared first, the terrain
    // is destroyed last, also when an ASSERT leaves the test early.
    const std::unique_ptr<ET::FlatTerrain> terrain = std::make_unique<ET::FlatTerrain>(
        ET::loadRealArrayFromImage(Load("terrain_heightmap.png")), Ogre::Vector2(1, 1), 20);
    // The terrains manager's vertex options, with levels enough to morph:
    // the second stream meets the program's blend weights.
    std::unique_ptr<ET::Page> page(new ET::Page("MediaPage", terrain.get(), 33, 33, false, 5, 0.005f, 25, 0.5f));
    ASSERT_NE(0u, page->getPatch(0, 0)->getVertexOptions() & ET::VO_LODMORPH);
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("TerrainMediaPage", kGroup);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setVertexProgram("ET/Programs/VSLodMorph2");
    pass->setFragmentProgram("ET/Programs/PSColour");
    pass->createTextureUnitState("terrain_grass.png");
    pass->createTextureUnitState("terrain_rock.png");
    pass->setCullingMode(Ogre::CULL_NONE);
    page->setMaterial(material);
    // Seen from far above, the patches draw coarse levels and morph.
    Ogre::SceneNode* node = Scene()->getRootSceneNode()->createChildSceneNode(
        Ogre::Vector3(-64, 64, -600), Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X));
    node->attachObject(page.get());
    ASSERT_TRUE(RenderFrames(2)) << log.Text();
    // Level 0 is the full mesh, so a higher one shows that distance has picked a coarser level and
    // the morphing path was really used.
    EXPECT_GT(page->getPatch(1, 1)->getCurrentLevel(), 0u);
    EXPECT_FALSE(material->getTechnique(0)->getPass(0)->getVertexProgram()->hasCompileError());
    const Ogre::ColourValue centre = Pixel(160, 120);
    EXPECT_GT(centre.r + centre.g + centre.b, 0.05f);
    // The test owns the page, not the scene manager. It leaves the node before it is deleted, so
    // that the node is not left holding a dead object.
    node->detachObject(page.get());
    page.reset();
}

}
