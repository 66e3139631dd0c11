// The facade's textures, render textures, multiple render targets, GPU
// programs and compositors on a real GL application: what needs a render
// system to make, compile and draw.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Image.h"
#include "tests/support/ThrownException.h"
#include "graphics/objects/Viewport.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Makes resources through the facade and then looks for them in Ogre's own managers, so that a
// wrapper without a real resource behind it fails. The first fixture writes a small media folder
// and registers it as a resource group, which the tests load from and TearDown destroys after the
// facade is gone. The compositor fixture builds on it and adds one compositor to the same group.
// Removal is checked from both sides: the name must be unknown afterwards, and the count of side
// links must fall back.
const char* const kFacade = "TorvaneApi::CGraphicsAPIInterface::";
// Group for the tests' own media and for most resources they make, so that TearDown can drop them
// together. Render textures are the exception: they are looked up in the group "Custom".
const char* const kGroup = "GlResources";

// The smallest GLSL pair: position through, one colour out.
const char* const kVertexSource = "#version 120\nvoid main() { gl_Position = ftransform(); }\n";
const char* const kFragmentSource = "#version 120\nvoid main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }\n";

class ResourcesGlTest : public TestSupport::FacadeSceneTest
{
protected:
    // The base setup runs first because the folder and Ogre's managers used here come from it.
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        // A folder of the test's own media: a 2 x 2 PNG and a vertex program.
        const std::string media = folder + "/GlMedia";
        std::filesystem::create_directory(media);
        // One pixel is coloured; the tests read the image's size and not its other pixels.
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 2, 2);
        image.setColourAt(Ogre::ColourValue::Red, 0, 0, 0);
        image.save(media + "/dot.png");
        TestSupport::WriteFile(media + "/tiny.vert", kVertexSource);
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // Both files are written before this line, since adding a FileSystem location indexes the
        // files it finds there at that moment.
        groups.addResourceLocation(media, "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
    }

    // Takes things down in the reverse order of AfterSetup: facade, group, then the base, which
    // comes last because destroying the group still needs Ogre's manager.
    void TearDown() override
    {
        // The facade's resources go before their group.
        facade.reset();
        // The two checks let the cleanup run after a setup that stopped early, when there may be
        // no manager, or a manager without this group.
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kGroup))
                groups->destroyResourceGroup(kGroup);
        FacadeSceneTest::TearDown();
    }
};

TEST_F(ResourcesGlTest, TexturesLoadFromFilesAndAreMadeByHand)
{
    TorvaneApi::ITexture* dot = facade->TextureLoad("dot.png", kGroup, TorvaneApi::GTT_2D, 0, 1.0f, false);
    ASSERT_NE(nullptr, dot);
    Ogre::TexturePtr loaded = Ogre::TextureManager::getSingleton().getByName("dot.png", kGroup);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->isLoaded());
    EXPECT_EQ(2u, loaded->getWidth());
    EXPECT_EQ(dot, facade->TextureGet("dot.png"));

    // From an image of the facade's registry.
    TorvaneApi::IImage* picture = facade->ImageAdd("picture");
    // ImageAdd gives an image without pixels, so the Ogre image inside is filled directly. The
    // cast to a reference throws std::bad_cast if the object is not a CImage, which ends the test
    // instead of going on with null.
    dynamic_cast<TorvaneApi::CImage&>(*picture).GetOgreObject()->load("dot.png", kGroup);
    EXPECT_NE(nullptr, facade->TextureLoadImage("fromImage", kGroup, picture, TorvaneApi::GTT_2D, 0, 1.0f, false));
    EXPECT_EQ(2u, Ogre::TextureManager::getSingleton().getByName("fromImage", kGroup)->getHeight());

    TorvaneApi::ITexture* canvas = facade->TextureCreateManual(
        "canvas", kGroup, TorvaneApi::GTT_2D, 16, 8, 0, TorvaneApi::PIXEL_FORMAT(Ogre::PF_BYTE_RGBA), 0x100);
    // The sides differ on purpose: had width and height been swapped on the way, this would read
    // 16 instead of 8.
    EXPECT_EQ(8u, Ogre::TextureManager::getSingleton().getByName("canvas", kGroup)->getHeight());
    facade->TextureRemove(canvas);
    EXPECT_FALSE(facade->TextureExists("canvas"));

    // A file that is not there: code 6, and no texture is kept under its name.
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS,
              TestSupport::Thrown([&] {
                  facade->TextureLoad("absent.png", kGroup, TorvaneApi::GTT_2D, 0, 1.0f, false);
              }).GetErrorCode());
    EXPECT_FALSE(facade->TextureExists("absent.png"));
}

TEST_F(ResourcesGlTest, RenderTexturesAreFoundByNameAndGoWithTheirLinks)
{
    const std::size_t linksBefore = facade->GetSideLinks().GetSize();
    // A cube map is asked for, yet the check below expects a 2D texture. The unequal sides, 64 and
    // 32, matter for the mipmap count.
    TorvaneApi::IRenderTexture* target =
        facade->RenderTextureCreate("mirror", 64, 32, TorvaneApi::GTT_CUBE_MAP,
                                    TorvaneApi::PIXEL_FORMAT(Ogre::PF_BYTE_RGBA));
    ASSERT_NE(nullptr, target);
    EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("Custom"));
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName("mirror", "Custom");
    ASSERT_TRUE(texture);
    EXPECT_EQ(Ogre::TEX_TYPE_2D, texture->getTextureType());
    // Five levels below 64 x 32 are 32 x 16, 16 x 8, 8 x 4, 4 x 2 and 2 x 1, so the chain stops
    // one short of 1 x 1.
    EXPECT_EQ(5u, texture->getNumMipmaps());
    EXPECT_EQ(target, facade->RenderTextureGet("mirror"));
    // Gives up the test's own shared reference, so that it does not keep the texture alive through
    // the removal below.
    texture.reset();

    facade->TextureCreateManual("plain", kGroup, TorvaneApi::GTT_2D, 4, 4, 0,
                                TorvaneApi::PIXEL_FORMAT(Ogre::PF_BYTE_RGBA), 0);
    // "plain" exists but is no render texture and "nothing" does not exist at all; both must give
    // the same error.
    for (const char* name : {"plain", "nothing"})
        TestSupport::ExpectCoreException([&] { facade->RenderTextureGet(name); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND,
                                         "Render texture with the specified name not found",
                                         std::string(kFacade) + "RenderTextureGet");

    // Only render textures are removed as such: the plain texture stays.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { facade->RenderTextureRemove("plain"); }).GetErrorCode());
    EXPECT_TRUE(facade->TextureExists("plain"));
    facade->TextureRemove("plain");

    // The wrapper is still usable after the failed removal of another name. This is its last use
    // before it is removed itself.
    EXPECT_EQ("mirror", target->GetName());
    facade->RenderTextureRemove(target);
    EXPECT_FALSE(facade->TextureExists("mirror"));
    // "plain" was made and removed in between, so the count returns to the start only if both
    // textures gave up their links.
    EXPECT_EQ(linksBefore, facade->GetSideLinks().GetSize());
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { facade->RenderTextureGet("mirror"); }).GetErrorCode());
}

TEST_F(ResourcesGlTest, MultipleRenderTargetsAreFoundByNameAndRemoved)
{
    TorvaneApi::IMultiRenderTarget* target = facade->MultiRenderTargetCreate("gbuffer");
    ASSERT_NE(nullptr, target);
    EXPECT_EQ(target, facade->MultiRenderTargetGet("gbuffer"));

    // The window's name belongs to a real render target of another kind, so finding some target by
    // name is not enough.
    for (const std::string& name : {Window()->getName(), std::string("nothing")})
        TestSupport::ExpectCoreException([&] { facade->MultiRenderTargetGet(name); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND,
                                         "Multi render target with the specified name not found",
                                         std::string(kFacade) + "MultiRenderTargetGet");

    // Counted while the target exists, unlike in the render texture test, so the removal must
    // lower the number by exactly one.
    const std::size_t linksBefore = facade->GetSideLinks().GetSize();
    facade->MultiRenderTargetRemove(target);
    // Ogre is asked directly, and it answers null for a name it does not know.
    EXPECT_EQ(nullptr, Ogre::Root::getSingleton().getRenderSystem()->getRenderTarget("gbuffer"));
    EXPECT_EQ(linksBefore - 1, facade->GetSideLinks().GetSize());
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { facade->MultiRenderTargetGet("gbuffer"); }).GetErrorCode());
}

TEST_F(ResourcesGlTest, GpuProgramsCompileFromFilesAndFromText)
{
    // Each row makes one program. The text field has two meanings: with fromText false it is a
    // file name inside the group, otherwise it is the source itself.
    const struct
    {
        const char* name;
        bool fromText;
        const char* text;
        TorvaneApi::GPU_PROGRAM_TYPE type;
        Ogre::GpuProgramType expected;
    } cases[] = {{"fileVertex", false, "tiny.vert", TorvaneApi::GGPT_VERTEX_PROGRAM, Ogre::GPT_VERTEX_PROGRAM},
                 {"textVertex", true, kVertexSource, TorvaneApi::GGPT_VERTEX_PROGRAM, Ogre::GPT_VERTEX_PROGRAM},
                 {"textFragment", true, kFragmentSource, TorvaneApi::GGPT_FRAGMENT_PROGRAM,
                  Ogre::GPT_FRAGMENT_PROGRAM}};
    for (const auto& c : cases)
    {
        TorvaneApi::IGPUProgram* program =
            c.fromText ? facade->GpuProgramLoadFromString(c.name, kGroup, c.text, c.type, "glsl")
                       : facade->GpuProgramLoadFromFile(c.name, kGroup, c.text, c.type, "glsl");
        ASSERT_NE(nullptr, program) << c.name;
        Ogre::GpuProgramPtr made = Ogre::GpuProgramManager::getSingleton().getByName(c.name, kGroup);
        ASSERT_TRUE(made) << c.name;
        // The load calls must compile at once, so the program is already loaded here without a
        // load() from the test.
        EXPECT_TRUE(made->isLoaded()) << c.name;
        EXPECT_FALSE(made->hasCompileError()) << c.name;
        EXPECT_EQ(c.expected, made->getType()) << c.name;
        EXPECT_EQ(program, facade->GpuProgramGet(c.name, true)) << c.name;
        // GLSL is a high-level language, so the returned object has to offer the high-level
        // interface as well.
        EXPECT_NE(nullptr, dynamic_cast<TorvaneApi::IGPUHighLevelProgram*>(program)) << c.name;
    }

    // Made from text, compiled when it loads.
    facade->GpuProgramCreateFromString("lateFragment", kGroup, kFragmentSource, TorvaneApi::GGPT_FRAGMENT_PROGRAM,
                                       "glsl");
    Ogre::GpuProgramPtr late = Ogre::GpuProgramManager::getSingleton().getByName("lateFragment", kGroup);
    ASSERT_TRUE(late);
    // Creating must not load. Compile errors are therefore looked at after the explicit load
    // below, when there is a result to look at.
    EXPECT_FALSE(late->isLoaded());
    late->load();
    EXPECT_TRUE(late->isLoaded());
    EXPECT_FALSE(late->hasCompileError());

    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS,
              TestSupport::Thrown([&] {
                  facade->GpuProgramLoadFromFile("missing", kGroup, "absent.vert", TorvaneApi::GGPT_VERTEX_PROGRAM,
                                                 "glsl");
              }).GetErrorCode());
    // The failed load must not leave a program behind under the requested name, where it would
    // block a later attempt.
    EXPECT_FALSE(Ogre::HighLevelGpuProgramManager::getSingleton().resourceExists("missing", kGroup));
}

// Adds a compositor to the resource fixture. It lives in the same group, so the inherited TearDown
// needs no extra step for it.
class CompositorGlTest : public ResourcesGlTest
{
protected:
    void AfterSetup() override
    {
        ResourcesGlTest::AfterSetup();
        // A compositor that passes the scene through unchanged.
        Ogre::CompositorPtr compositor = Ogre::CompositorManager::getSingleton().create("PassThrough", kGroup);
        // The output pass starts from the previous image and adds no pass of its own, which makes
        // the result equal to the input.
        compositor->createTechnique()->getOutputTargetPass()->setInputMode(Ogre::CompositionTargetPass::IM_PREVIOUS);
    }

    // Counts the compositors on the main window's first viewport. The chain's existence is asked
    // first because getCompositorChain makes a chain where there is none, and a mere count would
    // then change what CompositorHasChain reports. The result is 0 both for no chain and for an
    // empty one.
    std::size_t ChainLength() const
    {
        Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
        Ogre::Viewport* viewport = Window()->getViewport(0);
        if (!compositors.hasCompositorChain(viewport))
            return 0;
        return compositors.getCompositorChain(viewport)->getCompositorInstances().size();
    }
};

TEST_F(CompositorGlTest, ChainsOnAViewportAreBuiltSwitchedAndRemoved)
{
    // A wrapper built on the stack with an empty facade reference, so these calls must work from
    // the viewport alone, without the facade having handed it out.
    TorvaneApi::CViewport viewport(Window()->getViewport(0), TorvaneApi::FacadeRef());
    facade->CompositorAdd(&viewport, "PassThrough", -1);
    EXPECT_TRUE(facade->CompositorHasChain(&viewport));
    EXPECT_EQ(1u, ChainLength());

    // Adding does not switch a compositor on; without this call the frames below would be drawn
    // without it.
    facade->CompositorEnable(&viewport, "PassThrough", true);
    EXPECT_TRUE(Ogre::CompositorManager::getSingleton().getCompositorChain(Window()->getViewport(0))
                    ->getCompositor("PassThrough")->getEnabled());
    EXPECT_TRUE(RenderFrames(2));

    // An unknown compositor: code 6, and the chain stays as it was.
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS,
              TestSupport::Thrown([&] { facade->CompositorAdd(&viewport, "Nothing", -1); }).GetErrorCode());
    EXPECT_EQ(1u, ChainLength());

    facade->CompositorRemove(&viewport, "PassThrough");
    EXPECT_EQ(0u, ChainLength());
    // An empty chain and no chain both count as 0, so the removal of the chain itself is checked
    // through CompositorHasChain.
    facade->CompositorRemoveChain(&viewport);
    EXPECT_FALSE(facade->CompositorHasChain(&viewport));

    // Listing wraps each compositor once.
    auto listed = [&] {
        for (TorvaneApi::ICompositor* compositor : facade->CompositorGetAll())
            if (compositor->GetName() == "PassThrough")
                return compositor;
        // The cast gives both return statements one type, which the lambda's deduced return type
        // requires.
        return static_cast<TorvaneApi::ICompositor*>(nullptr);
    };
    TorvaneApi::ICompositor* first = listed();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, listed());
}

TEST_F(CompositorGlTest, NullViewportMeansTheOneTheMainCameraWasRenderedToLast)
{
    // The frame has to come first: until the main camera has been rendered, there is no last
    // viewport for null to stand for.
    ASSERT_TRUE(RenderFrames(1));
    facade->CompositorAdd(nullptr, "PassThrough", 0);
    EXPECT_EQ(1u, ChainLength());
    EXPECT_TRUE(RenderFrames(1));
}

}
