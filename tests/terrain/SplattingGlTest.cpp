// Splatting materials on a real GL application: passes planned for the
// shader level, every generated program compiled by the GL render system,
// programs shared by name, and painted coverage reaching the screen.

#include "tests/support/GraphicsScene.h"
#include "tests/terrain/SplattingFixtures.h"

#include "graphics/terrain/DynamicTexture.h"
#include "graphics/terrain/GlslShaderGenerator.h"
#include "graphics/terrain/SplattingManager.h"
#include "graphics/terrain/SplattingMaterial.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// What one planned pass binds.
struct SPlannedPass
{
    // Program names carry the pass's shape: S counts its maps, T its textures, and C in a fragment
    // name is the channel its first texture reads.
    std::string vertex;
    std::string fragment;
    // Texture names in unit order, coverage maps before splatting textures.
    std::vector<std::string> units;
};

// One material to set up and the passes expected of it, in drawing order.
struct SPlanCase
{
    const char* what;
    bool lowLevel;  ///< the render system claims no fragment program syntax
    unsigned int maps;
    unsigned int textures;
    bool morphing;
    bool secondUV;
    std::string estimate;  ///< printed split estimate, empty when none
    std::vector<SPlannedPass> passes;
};

// Keeps the textures that materials refer to by name, and lends them materials made for a high or
// a low shader level.
class SplattingGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void TearDown() override
    {
        // The textures are released before the base class's TearDown(), not with the members after
        // it.
        textures.clear();
        GraphicsSceneTest::TearDown();
    }

    /// A material made while the render system claims none of the
    /// fragment syntaxes a shader level asks for, when `low`.
    std::unique_ptr<ET::SplattingMaterial> Material(const std::string& name, bool low)
    {
        // These capabilities belong to the render system and are shared by everything in the
        // process, so each change is undone before returning.
        Ogre::RenderSystemCapabilities* caps = Ogre::Root::getSingleton().getRenderSystem()->getMutableCapabilities();
        std::vector<std::string> hidden;
        for (const char* profile : { "arbfp1", "ps_2_0", "ps_1_4", "fp20" })
            if (low && caps->isShaderProfileSupported(profile))
            {
                // Only profiles that were really claimed are noted, so that none is added
                // afterwards that the driver never offered.
                caps->removeShaderProfile(profile);
                hidden.push_back(profile);
            }
        // The material is constructed while the profiles are hidden; the tests then expect it to
        // keep the level found at that moment.
        auto material = std::make_unique<ET::SplattingMaterial>(name, "General", Ogre::PF_A8B8G8R8);
        for (const std::string& profile : hidden)
            caps->addShaderProfile(profile);
        return material;
    }

    /// Names "prefix0" .. of 4 x 4 textures of one colour each, made here.
    std::vector<std::string> Textures(const std::string& prefix, unsigned int count)
    {
        std::vector<std::string> names;
        for (unsigned int i = 0; i < count; ++i)
        {
            names.push_back(prefix + std::to_string(i));
            // Blue and yellow: no coverage mask has these colours.
            const Ogre::ColourValue colour = i % 2 == 0 ? Ogre::ColourValue(0, 0, 1, 1) : Ogre::ColourValue(1, 1, 0, 1);
            // The fixture holds the textures while callers get only the names. A prefix can be
            // used again once the list has been cleared.
            textures.push_back(std::make_unique<ET::DynamicTexture>(names.back(), "General", 4, 4, Ogre::PF_A8B8G8R8,
                                                                    Ogre::Vector2(1, 1), colour));
        }
        return names;
    }

    /// True when Ogre knows the program and compiled it without error.
    static bool Compiled(const std::string& name)
    {
        Ogre::HighLevelGpuProgramPtr program = Ogre::HighLevelGpuProgramManager::getSingleton().getByName(name);
        // An unknown name gives a null pointer, hence the first check. A program that was never
        // compiled reports no compile error either, so it has to be loaded as well.
        return program && program->getLanguage() == "glsl" && program->isLoaded() && !program->hasCompileError();
    }

    std::vector<std::unique_ptr<ET::DynamicTexture>> textures;
};

TEST_F(SplattingGlTest, PassesArePlannedForTheShaderLevelWithProgramsNamedAfterTheirShape)
{
    // A map's four channels weigh four textures. In the second row eight textures use up two maps,
    // and the ninth goes with the third map into a second pass. In the last row each pass binds
    // four units: one map and three textures, then two maps and two textures, because t3 still
    // needs the last channel of m0 while t4 needs the first of m1.
    const std::vector<SPlanCase> cases = {
        { "level 2: one map, three textures, one pass", false, 1, 3, true, false,
          "Estimate: Conservative 1 passes, Split 1 passes.\n",
          { { "ET/Programs/Vertex/SM20_S1T3M", "ET/Programs/Fragment/SM20_PF_A8B8G8R8_S1T3C0",
              { "m0", "t0", "t1", "t2" } } } },
        { "level 2: nine textures on three maps, two whole passes", false, 3, 9, false, true,
          "Estimate: Conservative 2 passes, Split 1 passes.\n",
          { { "ET/Programs/Vertex/SM20_S2T8P", "ET/Programs/Fragment/SM20_PF_A8B8G8R8_S2T8C0",
              { "m0", "m1", "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7" } },
            { "ET/Programs/Vertex/SM20_S1T1P", "ET/Programs/Fragment/SM20_PF_A8B8G8R8_S1T1C0", { "m2", "t8" } } } },
        { "level 0: split passes, the second binds the map again from channel 3", true, 2, 5, true, false, "",
          { { "ET/Programs/Vertex/SM11_S1T3M", "ET/Programs/Fragment/SM11_PF_A8B8G8R8_S1T3C0",
              { "m0", "t0", "t1", "t2" } },
            { "ET/Programs/Vertex/SM11_S2T2M", "ET/Programs/Fragment/SM11_PF_A8B8G8R8_S2T2C3",
              { "m0", "m1", "t3", "t4" } } } },
    };
    for (const SPlanCase& row : cases)
    {
        std::unique_ptr<ET::SplattingMaterial> material = Material("Splat/Planned", row.lowLevel);
        // The hidden profiles are back by now, so a level of 0 shows that the choice was made at
        // construction.
        EXPECT_EQ(row.lowLevel ? 0u : 2u, material->getShaderLevel()) << row.what;
        material->setMorphing(row.morphing);
        material->setMapsUseSecondUV(row.secondUV);
        // Two different values, so that the check of splatRepeatZ below cannot pass with the x
        // value.
        material->setSplatRepeat(5, 7);
        material->setMaps(Textures("m", row.maps));
        material->setTextures(Textures("t", row.textures));
        // The estimate is only printed, so standard output is captured around the build.
        testing::internal::CaptureStdout();
        material->createMaterial();
        const std::string output = testing::internal::GetCapturedStdout();
        // A row with an estimate must find that exact line; a row without one searches for the
        // bare word "Estimate:" and must not find it.
        EXPECT_EQ(!row.estimate.empty(), output.find(row.estimate.empty() ? "Estimate:" : row.estimate) !=
                                             std::string::npos)
            << row.what << "\n" << output;

        ASSERT_EQ(1u, material->getMaterial()->getNumTechniques()) << row.what;
        Ogre::Technique* technique = material->getMaterial()->getTechnique(0);
        // Stops the test on a mismatch, because the loop below uses the same index for both lists.
        ASSERT_EQ(row.passes.size(), technique->getNumPasses()) << row.what;
        for (std::size_t p = 0; p < row.passes.size(); ++p)
        {
            Ogre::Pass* pass = technique->getPass(p);
            const SPlannedPass& expected = row.passes[p];
            EXPECT_EQ(expected.vertex, pass->getVertexProgramName()) << row.what;
            EXPECT_EQ(expected.fragment, pass->getFragmentProgramName()) << row.what;
            EXPECT_TRUE(Compiled(expected.vertex) && Compiled(expected.fragment)) << row.what << " pass " << p;
            std::vector<std::string> units;
            for (unsigned short u = 0; u < pass->getNumTextureUnitStates(); ++u)
                units.push_back(pass->getTextureUnitState(u)->getTextureName());
            EXPECT_EQ(expected.units, units) << row.what << " pass " << p;
            // The first pass lays down its colour and each later one is added to it, so the
            // weighted textures sum up as if drawn in a single pass.
            EXPECT_EQ(p > 0, pass->getDestBlendFactor() == Ogre::SBF_ONE) << row.what << " pass " << p;
            EXPECT_FALSE(pass->getLightingEnabled()) << row.what;

            const Ogre::GpuProgramParametersSharedPtr parameters = pass->getVertexProgramParameters();
            const Ogre::GpuConstantDefinition* repeat = parameters->_findNamedConstantDefinition("splatRepeatZ");
            ASSERT_NE(nullptr, repeat) << row.what;
            // The definition gives the constant's place in the program's float buffer, where the
            // repeat set above must have arrived.
            EXPECT_EQ(7.0f, *parameters->getFloatPointer(repeat->physicalIndex)) << row.what;
            // The constant exists only in programs made for morphing; the lookup gives null for
            // the others.
            const bool morphs = parameters->_findNamedConstantDefinition("morphFactor") != nullptr;
            EXPECT_EQ(row.morphing, morphs) << row.what;
            if (morphs)
            {
                const Ogre::GpuProgramParameters::AutoConstantEntry* morph =
                    parameters->findAutoConstantEntry("morphFactor");
                ASSERT_NE(nullptr, morph) << row.what;
                // 77 is the custom number under which a terrain patch supplies its morph weight
                // while it is drawn.
                EXPECT_TRUE(morph->paramType == Ogre::GpuProgramParameters::ACT_CUSTOM && morph->data == 77)
                    << row.what;
            }
        }
        // Frees the names m0, t0 and so on, which the next row creates again.
        textures.clear();
    }
}

TEST_F(SplattingGlTest, TheFragmentProgramWeighsEachTextureByItsChannel)
{
    // The arguments are format, maps, textures, first channel and shader level. This is the shape
    // S1T3C0 of the plans above, here checked as text.
    const std::string level2 = ET::GlslShaderGenerator::fragmentSource(Ogre::PF_A8B8G8R8, 1, 3, 0, 2);
    EXPECT_NE(std::string::npos, level2.find("  vec4 cov0 = texture2D(map0, uv0).rgba;\n")) << level2;
    // At level 2 the textures share one coordinate set, and texture i is weighed by channel i of
    // the map.
    EXPECT_NE(std::string::npos, level2.find("  gl_FragColor = texture2D(tex0, uv1) * cov0.x\n"
                                             "        + texture2D(tex1, uv1) * cov0.y\n"
                                             "        + texture2D(tex2, uv1) * cov0.z\n"
                                             "  ;\n"))
        << level2;
    // The split pass S2T2C3: its first texture reads channel 3, the w of map 0, and the next reads
    // channel 4, the x of map 1. At level 0 each texture has its own coordinate set, numbered
    // after those of the two maps.
    const std::string level0 = ET::GlslShaderGenerator::fragmentSource(Ogre::PF_A8B8G8R8, 2, 2, 3, 0);
    EXPECT_NE(std::string::npos, level0.find("  gl_FragColor = texture2D(tex0, uv2) * cov0.w\n"
                                             "        + texture2D(tex1, uv3) * cov1.x\n"))
        << level0;
    // Formats of fewer components read only what they store.
    EXPECT_NE(std::string::npos, ET::GlslShaderGenerator::fragmentSource(Ogre::PF_R8G8B8, 1, 1, 0, 2)
                                     .find("vec3 cov0 = texture2D(map0, uv0).rgb;"));
    // This format holds luminance and alpha, which a shader finds in r and a, so the second weight
    // comes from a and not from g.
    EXPECT_NE(std::string::npos, ET::GlslShaderGenerator::fragmentSource(Ogre::PF_BYTE_LA, 1, 1, 0, 2)
                                     .find("vec2 cov0 = texture2D(map0, uv0).ra;"));
}

TEST_F(SplattingGlTest, ARebuildReusesItsProgramsAndAListChangeRebuildsAllPasses)
{
    std::unique_ptr<ET::SplattingMaterial> material = Material("Splat/Rebuilt", false);
    material->setMaps(Textures("m", 1));
    material->setTextures(Textures("t", 2));
    testing::internal::CaptureStdout();
    material->createMaterial();
    const Ogre::Pass* first = material->getMaterial()->getTechnique(0)->getPass(0);
    // Only the address is kept, to be compared after the rebuild. The name is copied as a string,
    // because the rebuild may replace the pass it came from.
    const Ogre::GpuProgram* program = first->getFragmentProgram().get();
    const std::string firstName = first->getFragmentProgramName();
    material->createMaterial();
    const std::string output = testing::internal::GetCapturedStdout();
    // Equal first and last positions mean that the message was printed at most once over both
    // builds.
    EXPECT_EQ(output.find("Generated fragment shader "), output.rfind("Generated fragment shader ")) << output;
    EXPECT_EQ(firstName, material->getMaterial()->getTechnique(0)->getPass(0)->getFragmentProgramName());
    // The same object, not merely one of the same name.
    EXPECT_EQ(program, material->getMaterial()->getTechnique(0)->getPass(0)->getFragmentProgram().get());

    testing::internal::CaptureStdout();
    material->texturesChanged(Textures("u", 3));
    const std::string changed = testing::internal::GetCapturedStdout();
    // Position 0 means that the output begins with this text: the new list first, then the maps,
    // which were kept, and the textures now in use.
    EXPECT_EQ(0u, changed.find("New splatting textures:\nu0\nu1\nu2\n"
                               "Creating material with maps:\n  m0\nand splatting textures:\n  u0\n  u1\n  u2\n"))
        << changed;
    // The rebuild replaces the old pass instead of adding another to it.
    ASSERT_EQ(1u, material->getMaterial()->getTechnique(0)->getNumPasses());
    // Three textures need another program than the two before, so the name changes with the list.
    EXPECT_EQ("ET/Programs/Fragment/SM20_PF_A8B8G8R8_S1T3C0",
              material->getMaterial()->getTechnique(0)->getPass(0)->getFragmentProgramName());

    // Without textures only what a base material gives is left.
    material->setBaseMaterial("BaseWhite");
    testing::internal::CaptureStdout();
    material->texturesChanged({});
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(1u, material->getMaterial()->getNumTechniques());
    // The remaining pass is the base material's, which has no generated program.
    EXPECT_FALSE(material->getMaterial()->getTechnique(0)->getPass(0)->hasFragmentProgram());
}

TEST_F(SplattingGlTest, PaintedCoverageIsUploadedAndDrawnThroughTheGeneratedPrograms)
{
    std::vector<std::string> ground = Textures("g", 2);  // blue, yellow
    // The first ground texture covers the whole 8 x 8 map from the start, so the plane is blue
    // before anything is painted.
    ET::SplattingManager splatting("Coverage", "General", 8, 8, Ogre::PF_A8B8G8R8, Ogre::Vector2(1, 1), ground[0]);
    ET::SplattingMaterial material("Splat/Drawn", "General", Ogre::PF_A8B8G8R8);
    testing::internal::CaptureStdout();
    // The test does not build the material itself: joining the manager as a listener is what gives
    // it its maps and textures.
    splatting.addListener(&material);

    // The plane's front looks along its own +z. A camera looks along its -z, so giving the plane's
    // node the camera's orientation turns that front towards the viewer.
    Ogre::MeshManager::getSingleton().createPlane("SplatPlane", "General", Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 40,
                                                  40, 1, 1, true, 1, 1, 1, Ogre::Vector3::UNIT_Y);
    Ogre::Entity* plane = Scene()->createEntity("SplatPlane");
    plane->setMaterial(material.getMaterial());
    // Square to the camera and filling its view.
    Ogre::SceneNode* node = Scene()->getRootSceneNode()->createChildSceneNode(
        Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 20.0f, Camera()->getDerivedOrientation());
    node->attachObject(plane);
    ASSERT_TRUE(RenderFrames());
    // The middle of the window, well inside the plane.
    const Ogre::ColourValue before = Pixel(160, 120);
    EXPECT_TRUE(before.b > 0.9f && before.r < 0.1f && before.g < 0.1f) << before;

    // Cover everything with the second texture: the map's texels reach the
    // GL texture, and the plane turns yellow.
    splatting.paint(3.5f, 3.5f, SplattingFixtures::CFlatBrush(10, 1), ground[1], 1);
    splatting.update();
    testing::internal::GetCapturedStdout();
    const Ogre::TexturePtr& map = splatting.getImpl()->getMaps()[0]->getTexture();
    Ogre::Image read;
    // Reads the pixels back from the GL texture, so a change that stayed in memory would not show.
    map->convertToImage(read);
    // The brush of side 10 around (3.5, 3.5) spans -1.5 to 8.5 and so covers all texels from 0 to
    // 7. Green weighs the second texture; painting it fully must also take the first one's weight,
    // red, down to 0.
    EXPECT_TRUE(read.getColourAt(5, 2, 0).g > 0.99f && read.getColourAt(5, 2, 0).r < 0.01f);
    ASSERT_TRUE(RenderFrames());
    const Ogre::ColourValue after = Pixel(160, 120);
    EXPECT_TRUE(after.r > 0.9f && after.g > 0.9f && after.b < 0.1f) << after;
    // The entity still uses the material, so both scene objects go before the material and the
    // manager leave scope.
    Scene()->destroySceneNode(node);
    Scene()->destroyEntity(plane);
}

}
