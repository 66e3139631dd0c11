// Grass on a real GL application: every generated vertex program compiled
// by the GL render system, program and material names with their fade
// constants, materials shared by name, the refusal without a detail level,
// the wind constants of a frame, density and colour maps steering where
// grass grows and what colour it takes, and blades of each technique
// reaching the screen.

#include "tests/support/GraphicsScene.h"

#include "graphics/vegetation/ColorMap.h"
#include "graphics/vegetation/DensityMap.h"
#include "graphics/vegetation/GrassLayer.h"
#include "graphics/vegetation/GrassLoader.h"
#include "graphics/vegetation/GrassPage.h"
#include "graphics/vegetation/GrassProgram.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/VertexColour.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Tests that need blades call Grow(), which drives the loader by hand for one 100 x 100 page and
// keeps its description; the others only add layers and call frameUpdate(). Meshes() and
// TearDown() read what Grow() left in that description.
class GrassGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    // The camera and Ogre's managers must exist by now, because the geometry is built on the one
    // and the base material by the other. The layers of each test copy or use that material by
    // name.
    void AfterSetup() override
    {
        // RedPixels() counts on black ground, so a frame without blades gives 0.
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("GrassGl/Blade", "General");
        // Blades are turned at varying angles; with the default culling those showing their back
        // would be dropped from the frame.
        material->getTechnique(0)->getPass(0)->setCullingMode(Ogre::CULL_NONE);
        geom.reset(new Forests::PagedGeometry(Camera(), 100));
        loader.reset(new Forests::GrassLoader(geom.get()));
        geom->setPageLoader(loader.get());
    }

    // Gives back what the test grew while the render system is still up, and leaves the scene to
    // the base class last.
    void TearDown() override
    {
        // Null in tests that never call Grow(), and in the technique test, which resets the page
        // itself; there is then nothing to unload.
        if (page)
        {
            // The description must be the same object that Grow() loaded, since its userData leads
            // unloadPage() to the meshes.
            page->removeEntities();
            loader->unloadPage(description);
        }
        // From user to used: the page was initialised with the geometry and the loader was
        // constructed from it, so the geometry goes last.
        page.reset();
        loader.reset();
        geom.reset();
        for (const std::string& name : textures)
            Ogre::TextureManager::getSingleton().remove(name, "General");
        GraphicsSceneTest::TearDown();
    }

    /// A layer of the test's material.
    Forests::GrassLayer& Layer() { return *loader->addLayer("GrassGl/Blade"); }

    /// Grows the page over (0, 0) to (100, 100) with the loader.
    void Grow()
    {
        // The centre has to agree with the bounds, as vertices are stored relative to it: a blade
        // at world x 40 has x = -10 in the mesh.
        description.bounds = Forests::TBounds(0, 0, 100, 100);
        description.centerPoint = Ogre::Vector3(50, 0, 50);
        description.xIndex = description.zIndex = 0;
        // loadPage() leaves the mesh list here; until then Meshes() would dereference null.
        description.userData = nullptr;
        page.reset(new Forests::GrassPage);
        page->init(geom.get(), Ogre::Any());
        // loadPage() puts its entities into the page named here, so this comes first. It is set
        // back to null afterwards, so that the loader keeps no pointer to a page the test may
        // reset.
        loader->setGeometryPage(page.get());
        loader->loadPage(description);
        loader->setGeometryPage(nullptr);
    }

    /// The meshes of the grown page.
    const Forests::GrassLoader::TMeshList& Meshes() const
    {
        // Valid only between Grow() and unloadPage(). Layers that grew nothing have no entry, so
        // the index counts meshes and not layers.
        return *static_cast<const Forests::GrassLoader::TMeshList*>(description.userData);
    }

    /// The raw 32-bit words of a mesh's vertices.
    static std::vector<Ogre::uint32> Words(const Ogre::MeshPtr& mesh)
    {
        const Ogre::HardwareVertexBufferSharedPtr buffer =
            mesh->getSubMesh(0)->vertexData->vertexBufferBinding->getBuffer(0);
        // A vertex of a quad blade takes 24 bytes, thus 6 words: position in 0 to 2, colour in 3,
        // texture coordinates in 4 and 5.
        std::vector<Ogre::uint32> words(buffer->getSizeInBytes() / 4);
        buffer->readData(0, buffer->getSizeInBytes(), words.data());
        return words;
    }

    /// A 2 x 2 texture of one RGBA colour.
    void Texture(const std::string& name, std::vector<Ogre::uint8> rgba)
    {
        // Four texels of four bytes, 16 in all, packed without gaps as the PixelBox below expects;
        // rgba must therefore hold exactly four values.
        std::vector<Ogre::uint8> bytes;
        for (int i = 0; i < 4; ++i)
            bytes.insert(bytes.end(), rgba.begin(), rgba.end());
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            name, "General", Ogre::TEX_TYPE_2D, 2, 2, 0, Ogre::PF_BYTE_RGBA);
        texture->getBuffer()->blitFromMemory(Ogre::PixelBox(2, 2, 1, Ogre::PF_BYTE_RGBA, bytes.data()));
        // Remembered so that TearDown() can remove the texture by name after the loader and its
        // layers are gone.
        textures.push_back(name);
    }

    /// The `size` floats of a constant of pass 0 of technique 0; empty when it has none.
    static std::vector<float> Constant(const Ogre::MaterialPtr& material, const std::string& name, int size = 1)
    {
        const Ogre::GpuProgramParametersSharedPtr params =
            material->getTechnique(0)->getPass(0)->getVertexProgramParameters();
        // The lookup gives null for an unknown name instead of throwing, which lets a test assert
        // that a program lacks a constant.
        const Ogre::GpuConstantDefinition* definition = params->_findNamedConstantDefinition(name);
        if (definition == nullptr)
            return {};
        // The physical index points into the float constants, so this suits float uniforms only,
        // and size must not exceed what the constant holds.
        const float* values = params->getFloatPointer(definition->physicalIndex);
        return std::vector<float>(values, values + size);
    }

    /// True when Ogre holds the program as GLSL compiled without error.
    static bool Compiled(const std::string& name)
    {
        // An unknown name gives a null pointer and so false. The load state is asked as well,
        // because a program that was merely created has not been compiled yet.
        Ogre::HighLevelGpuProgramPtr program = Ogre::HighLevelGpuProgramManager::getSingleton().getByName(name);
        return program && program->getLanguage() == "glsl" && program->isLoaded() && !program->hasCompileError();
    }

    /// Pixels of a fresh frame whose red is above half.
    int RedPixels()
    {
        Ogre::Image image;
        // A new frame is drawn at each call, so changes of visibility made just before it are in
        // the count.
        TestSupport::DrawAndReadBackBuffer(Window(), image);
        int count = 0;
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
                count += image.getColourAt(x, y, 0).r > 0.5f ? 1 : 0;
        return count;
    }

    // Declared so that the implicit destruction, which runs in reverse, also takes page, loader
    // and geometry in that order.
    std::unique_ptr<Forests::PagedGeometry> geom;
    std::unique_ptr<Forests::GrassLoader> loader;
    std::unique_ptr<Forests::GrassPage> page;
    Forests::PageDescription description;
    std::vector<std::string> textures;
};

TEST_F(GrassGlTest, EveryGeneratedProgramCompiles)
{
    Ogre::MaterialPtr base = Ogre::MaterialManager::getSingleton().getByName("GrassGl/Blade");
    // Three techniques, three fades and four flag pairs make 36 programs.
    for (int technique = 0; technique < 3; ++technique)
        for (int fade = 0; fade < 3; ++fade)
            for (int flags = 0; flags < 4; ++flags)
            {
                // Bit 0 of flags switches animation and bit 1 blending, so flags = 3 asks for
                // both.
                const Forests::GrassProgramSettings settings = { (flags & 1) != 0, (flags & 2) != 0, technique, fade,
                                                                 1.5f, 80 };
                const Ogre::MaterialPtr material = Forests::GrassProgram::material(base, settings);
                const std::string name = Forests::GrassProgram::name(settings);
                // A failure prints the generated source, without which the name alone would say
                // little about the GLSL error.
                EXPECT_TRUE(Compiled(name)) << name << "\n" << Forests::GrassProgram::source(settings);
                EXPECT_EQ("GrassGl/Blade_" + name, material->getName());
                EXPECT_EQ(name, material->getTechnique(0)->getPass(0)->getVertexProgramName());
                EXPECT_FALSE(material->getTechnique(0)->getPass(0)->getLightingEnabled());
            }
}

TEST_F(GrassGlTest, TheFirstFrameMakesTheProgramAndMaterialOfTheLayersSettings)
{
    // The far distance of the detail level enters both the program name and its fade range, so it
    // has to exist before frameUpdate().
    geom->addDetailLevel<Forests::GrassPage>(100);
    Forests::GrassLayer& layer = Layer();
    loader->frameUpdate();
    EXPECT_FALSE(layer.getShaderNeedsUpdate());
    // The parts are technique 0, fade 0 and distance 100. A pure alpha fade does not use the
    // height, so none appears.
    EXPECT_EQ("GrassGl/Blade_GrassVS_0_0_100_vp", layer.getMaterial()->getName());
    ASSERT_EQ(1u, Constant(layer.getMaterial(), "fadeRange").size());
    // The range is the distance times about 0.816497, here 100 x 0.816497 = 81.6497.
    EXPECT_NEAR(81.6497f, Constant(layer.getMaterial(), "fadeRange")[0], 1e-3f);
    EXPECT_TRUE(Constant(layer.getMaterial(), "grassHeight").empty());

    // A second layer of the same settings shares the material.
    Forests::GrassLayer& twin = Layer();
    loader->frameUpdate();
    EXPECT_EQ(layer.getMaterial(), twin.getMaterial());

    // Growing fades take the height: a new program, and a copy of the copy.
    twin.setFadeTechnique(Forests::FADETECH_GROW);
    twin.setMaximumSize(1, 2);
    loader->frameUpdate();
    // The copy is named after the layer's current material, not after the base, so a second change
    // appends a second program name.
    EXPECT_EQ("GrassGl/Blade_GrassVS_0_0_100_vp_GrassVS_0_1_2_100_vp", twin.getMaterial()->getName());
    // The constant lies a twentieth above the maximum height: 2 x 1.05 = 2.1. The name carries the
    // plain 2.
    EXPECT_FLOAT_EQ(2.1f, Constant(twin.getMaterial(), "grassHeight").at(0));
    // The twin's change must not reach the first layer, although both held the same material a
    // moment ago.
    EXPECT_EQ("GrassGl/Blade_GrassVS_0_0_100_vp", layer.getMaterial()->getName());
    EXPECT_TRUE(Compiled("GrassVS_0_1_2_100_vp"));
}

TEST_F(GrassGlTest, AProgramBeforeAnyDetailLevelIsRefusedUntilOneExists)
{
    Forests::GrassLayer& layer = Layer();
    // The refusal leaves flag and material as they were, so the next frameUpdate() tries again and
    // succeeds once a distance is known.
    EXPECT_THROW(loader->frameUpdate(), Ogre::InvalidStateException);
    EXPECT_TRUE(layer.getShaderNeedsUpdate());
    EXPECT_EQ("GrassGl/Blade", layer.getMaterial()->getName());
    geom->addDetailLevel<Forests::GrassPage>(50);
    loader->frameUpdate();
    EXPECT_EQ("GrassGl/Blade_GrassVS_0_0_50_vp", layer.getMaterial()->getName());
}

TEST_F(GrassGlTest, AnAnimatedLayerGetsItsWindEveryFrame)
{
    geom->addDetailLevel<Forests::GrassPage>(100);
    Forests::GrassLayer& layer = Layer();
    layer.setAnimationEnabled(true);
    layer.setSwayLength(0.5f);
    layer.setSwayDistribution(3);
    loader->setWindDirection(Ogre::Vector3(0, 0, 2));
    loader->frameUpdate();
    EXPECT_EQ("GrassGl/Blade_GrassVS_anim_0_0_100_vp", layer.getMaterial()->getName());
    // The expected z of 1 equals the wind's 2 times the sway length 0.5; the fourth component
    // stays 0.
    EXPECT_EQ((std::vector<float>{ 0, 0, 1, 0 }), Constant(layer.getMaterial(), "direction", 4));
    EXPECT_EQ(3.0f, Constant(layer.getMaterial(), "frequency").at(0));
    // Compared exactly, as the wave count itself is handed over, in radians.
    EXPECT_EQ(layer.getWaveCount(), Constant(layer.getMaterial(), "time").at(0));
}

TEST_F(GrassGlTest, MapsDecideWhereGrassGrowsAndItsColour)
{
    Texture("GrassGl/None.png", { 0, 0, 0, 255 });
    Texture("GrassGl/Full.png", { 255, 255, 255, 255 });
    Texture("GrassGl/Green.png", { 0, 200, 0, 255 });
    Forests::GrassLayer& none = Layer();
    none.setDensity(0.01f);
    none.setMapBounds(Forests::TBounds(0, 0, 100, 100));
    none.setDensityMap("GrassGl/None.png", Forests::CHANNEL_RED);
    Forests::GrassLayer& full = Layer();
    full.setDensity(0.01f);
    full.setMapBounds(Forests::TBounds(0, 0, 100, 100));
    full.setDensityMap("GrassGl/Full.png", Forests::CHANNEL_RED);
    full.setDensityMapFilter(Forests::MAPFILTER_NONE);
    EXPECT_EQ(Forests::MAPFILTER_NONE, full.getDensityMap()->getFilter());
    Forests::GrassLayer& coloured = Layer();
    coloured.setDensity(0.01f);
    // This map covers x from 0 to 40 only, leaving the rest of the page without a colour and so
    // without blades.
    coloured.setMapBounds(Forests::TBounds(0, 0, 40, 100));
    coloured.setColorMap("GrassGl/Green.png");
    coloured.setColorMapFilter(Forests::MAPFILTER_NONE);
    Grow();

    // Density 0 drops every candidate; density 1 keeps all 99.
    ASSERT_EQ(2u, Meshes().size());
    // The layer without density made no mesh, so index 0 is the full layer and index 1 the
    // coloured one.
    EXPECT_EQ(99u * 4, Meshes()[0]->getSubMesh(0)->vertexData->vertexCount);
    // The colour map keeps only blades over it, coloured by it.
    const std::vector<Ogre::uint32> words = Words(Meshes()[1]);
    ASSERT_FALSE(words.empty());
    EXPECT_LT(words.size(), 99u * 4 * 6);
    // Packed for the vertex colour type in use, since the order of the channels in the word
    // depends on it.
    const Ogre::uint32 green = Forests::packVertexColour(Ogre::ColourValue(0, 200 / 255.0f, 0), Forests::vertexColourType());
    for (std::size_t vertex = 0; vertex < words.size(); vertex += 6)
    {
        // The words are raw bits, so the position is copied back into a float; adding 50 turns it
        // from page-relative into world x.
        float x;
        std::memcpy(&x, &words[vertex], sizeof x);
        EXPECT_LE(x + 50, 40.6f);  // a blade's end reaches half its width past its root
        EXPECT_EQ(green, words[vertex + 3]);
    }
    none.setDensityMap("");
    EXPECT_EQ(nullptr, none.getDensityMap());
}

TEST_F(GrassGlTest, BladesOfEveryTechniqueReachTheScreenInTheAmbientColour)
{
    geom->addDetailLevel<Forests::GrassPage>(200);
    Scene()->setAmbientLight(Ogre::ColourValue(1, 0, 0));
    Ogre::SceneNode* eye = Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(50, 1, 90));
    // One unit above the ground and inside the page, looking along -z over 90 units of it.
    eye->attachObject(Camera());
    eye->lookAt(Ogre::Vector3(50, 1, 0), Ogre::Node::TS_WORLD);
    for (int technique = 0; technique < 3; ++technique)
    {
        Forests::GrassLayer& layer = Layer();
        // 0.05 x 10000 gives about 500 blades, plenty for the pixel threshold.
        layer.setDensity(0.05f);
        layer.setRenderTechnique(technique);
        loader->frameUpdate();
        Grow();
        EXPECT_GT(RedPixels(), 500) << technique;
        // Hiding the page must bring the count to 0, which shows that the red came from its blades
        // and nothing else.
        page->setVisible(false);
        EXPECT_EQ(0, RedPixels()) << technique;
        page->removeEntities();
        loader->unloadPage(description);
        page.reset();
        // A new loader starts without layers, so each round shows one technique alone. The page is
        // null by now, so TearDown() does not unload it twice.
        loader.reset(new Forests::GrassLoader(geom.get()));
    }
}

}
