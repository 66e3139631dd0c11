// The API objects of textures, images, render textures, multiple render
// targets, fonts and compositors on a real GL application: pixels written
// and read back, images saved, render textures drawn into, TrueType glyphs
// made and compositor techniques that the hardware supports.

#include "tests/support/FacadeScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Compositor.h"
#include "graphics/objects/Font.h"
#include "graphics/objects/Texture.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace
{

using TestSupport::ExpectCoreException;
using TestSupport::Thrown;
using namespace TorvaneApi;

// Works on single resource objects through their facade interfaces: bytes go into textures and
// come back, images are changed and saved, targets are drawn and a font is loaded. The fixture
// puts an image of two colours and a font file into one resource group, and most tests load from
// it or make their resources in it. Expected bytes and colours follow from that image or from
// values the test wrote itself. Many tests then make calls that must fail and look again at the
// object, to show that a refused call changed nothing. TearDown drops the facade before the group
// its resources live in.
const char* const kTexGroup = "TexWrappersGl";

class TextureWrappersGlTest : public TestSupport::FacadeSceneTest
{
protected:
    // Prepares the media after the base setup, which provides the folder and Ogre. The files must
    // be in place before the location is added, because that is when Ogre indexes them.
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        media = folder + "/TexMedia";
        std::filesystem::create_directory(media);
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 4, 4);
        // Columns 0 and 1 become red, columns 2 and 3 blue. The rows are all alike, so a
        // left-right flip is visible and an up-down flip is not.
        for (unsigned int y = 0; y < 4; ++y)
            for (unsigned int x = 0; x < 4; ++x)
                image.setColourAt(x < 2 ? Ogre::ColourValue::Red : Ogre::ColourValue::Blue, x, y, 0);
        image.save(media + "/halves.png");
        // Copied into the group's folder so that the font can be found there by its bare file
        // name. Without the installed font this throws and the setup fails.
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", media + "/DejaVuSans.ttf");
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(media, "FileSystem", kTexGroup);
        groups.initialiseResourceGroup(kTexGroup);
    }

    void TearDown() override
    {
        // The facade's resources go before their group.
        facade.reset();
        // After a setup that failed early there may be no manager or no group, and then there is
        // nothing to destroy.
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kTexGroup))
                groups->destroyResourceGroup(kTexGroup);
        FacadeSceneTest::TearDown();
    }

    /// A 4 x 4 texture of four bytes a pixel.
    ITexture* SmallTexture(const std::string& name)
    {
        // TU_STATIC is needed by the callers that read the pixels back; the test below shows that
        // a TU_DEFAULT texture refuses this. The full surface takes 4 x 4 x 4 = 64 bytes.
        return facade->TextureCreateManual(name, kTexGroup, GTT_2D, 4, 4, 0, GPF_A8R8G8B8, Ogre::TU_STATIC);
    }

    // Folder behind kTexGroup, set in AfterSetup.
    std::string media;
};

TEST_F(TextureWrappersGlTest, PixelsWrittenToATextureAreReadBackAndLengthsAreChecked)
{
    ITexture* texture = SmallTexture("pixels");
    std::vector<std::uint8_t> written(64);
    // Gives 100 to 163, which fits a byte without wrapping. No value occurs twice, so bytes that
    // were moved or swapped would show in the comparison.
    std::iota(written.begin(), written.end(), std::uint8_t(100));
    texture->WritePixelData(written.data(), written.size());
    std::vector<std::uint8_t> read(64, 0);
    texture->ReadPixelData(read.data(), read.size(), 0, 0);
    EXPECT_EQ(written, read);

    // Part of the surface: only that much is read.
    std::vector<std::uint8_t> head(8, 0);
    // Four bytes are one pixel. The buffer is twice as long, so its untouched zeros prove that the
    // read stopped at the given length.
    texture->ReadPixelData(head.data(), 4, 0, 0);
    EXPECT_EQ(std::vector<std::uint8_t>({100, 101, 102, 103, 0, 0, 0, 0}), head);

    // One byte more than the 64 of the surface, the smallest length that has to be refused.
    std::vector<std::uint8_t> large(65, 7);
    // Each row names a call, the error code and the method that must report it. The last two
    // arguments of ReadPixelData are face and mipmap, and this texture has just index 0 of each.
    TestSupport::ExpectFailures(
        {
            {"write past the box", [&] { texture->WritePixelData(large.data(), large.size()); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTexture::WritePixelData"},
            {"read past the box", [&] { texture->ReadPixelData(large.data(), large.size(), 0, 0); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTexture::ReadPixelData"},
            {"second face", [&] { texture->ReadPixelData(read.data(), 4, 1, 0); },
             Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CTexture::ReadPixelData"},
            {"mipmap past the last", [&] { texture->ReadPixelData(read.data(), 4, 0, 1); },
             Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CTexture::ReadPixelData"},
        },
        "");
    // The refused read must not have touched the buffer: all 65 bytes are still 7.
    EXPECT_EQ(std::vector<std::uint8_t>(65, 7), large);
    // A write-only texture has nothing to read back.
    ITexture* writeOnly = facade->TextureCreateManual("writeOnly", kTexGroup, GTT_2D, 4, 4, 0, GPF_A8R8G8B8,
                                                      Ogre::TU_DEFAULT);
    // Writing to this texture works, so the failure below comes from reading alone.
    writeOnly->WritePixelData(written.data(), written.size());
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              Thrown([&] { writeOnly->ReadPixelData(read.data(), 4, 0, 0); }).GetErrorCode());
    // Read once more after all the refused calls: the failed write of 65 bytes must not have
    // changed the 64 in the texture.
    texture->ReadPixelData(read.data(), read.size(), 0, 0);
    EXPECT_EQ(written, read);
}

TEST_F(TextureWrappersGlTest, ImagesBlitIntoTexturesAndTexturesCopyIntoOthersThatStayRegistered)
{
    IImage* halves = facade->ImageAdd("halves");
    halves->Load("halves.png", kTexGroup);
    ASSERT_EQ(4u, halves->GetWidth());
    ITexture* target = SmallTexture("blitted");
    target->BlitFromImage(halves, 0, 0, 0, 0);
    // The image and the texture have one face and one level each, so an index of 1 is already past
    // the end.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              Thrown([&] { target->BlitFromImage(halves, 0, 0, 1, 0); }).GetErrorCode());

    ITexture* copy = SmallTexture("copy");
    // Both textures have the same size and format, so the copy can be compared byte for byte.
    target->CopyToTexture(copy);
    EXPECT_TRUE(facade->TextureExists("blitted"));
    EXPECT_TRUE(facade->TextureExists("copy"));
    std::vector<std::uint8_t> fromTarget(64), fromCopy(64);
    target->ReadPixelData(fromTarget.data(), 64, 0, 0);
    copy->ReadPixelData(fromCopy.data(), 64, 0, 0);
    // Equality alone would also hold for two blank textures; the colour checks below rule that
    // out.
    EXPECT_EQ(fromTarget, fromCopy);
    // A8R8G8B8 in memory is B, G, R, A: the left half red, the right blue.
    EXPECT_EQ(std::vector<std::uint8_t>({0, 0, 255, 255}),
              std::vector<std::uint8_t>(fromCopy.begin(), fromCopy.begin() + 4));
    // Bytes 12 to 15 are the fourth pixel of the first row, x = 3, which lies in the blue half.
    EXPECT_EQ(std::vector<std::uint8_t>({255, 0, 0, 255}),
              std::vector<std::uint8_t>(fromCopy.begin() + 12, fromCopy.begin() + 16));
}

TEST_F(TextureWrappersGlTest, ImagesResizeFlipAndSaveAsPng)
{
    IImage* image = facade->ImageAdd("photo");
    image->Load("halves.png", kTexGroup);
    image->FlipAroundY();
    // The left edge was red in the file, so blue here shows that the flip swapped left and right.
    EXPECT_FLOAT_EQ(1.0f, image->GetColourAt(0, 0, 0).b);
    // The nearest filter copies pixels without mixing them, so the colours stay pure and can still
    // be checked for exactly 1 afterwards. Width grows and height shrinks, which tells the two
    // arguments apart.
    image->Resize(8, 2, GIF_FILTER_NEAREST);
    EXPECT_EQ(8u, image->GetWidth());
    EXPECT_EQ(2u, image->GetHeight());
    // Four channels of 8 bits each.
    EXPECT_EQ(32u, image->GetBPP());
    EXPECT_TRUE(image->GetHasAlpha());

    const std::string saved = folder + "/saved.png";
    image->Save(saved);
    ASSERT_TRUE(std::filesystem::exists(saved));
    Ogre::Image reloaded;
    std::ifstream file(saved, std::ios::binary);
    // The false keeps Ogre from deleting the file stream, which lives on the stack. It is declared
    // before the data stream and so outlives it. Loading from a stream is used because the saved
    // file lies outside the resource group's folder.
    Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&file, false));
    reloaded.load(stream, "png");
    EXPECT_EQ(8u, reloaded.getWidth());
    EXPECT_EQ(2u, reloaded.getHeight());
    EXPECT_FLOAT_EQ(1.0f, reloaded.getColourAt(0, 0, 0).b);
    // The opposite corner of the 8 x 2 image: after the flip the right half is red.
    EXPECT_FLOAT_EQ(1.0f, reloaded.getColourAt(7, 1, 0).r);
}

TEST_F(TextureWrappersGlTest, ARenderTextureViewportRendersItsClearedColour)
{
    IRenderTexture* target = facade->RenderTextureCreate("canvas", 16, 16, GTT_2D, GPF_A8R8G8B8);
    ASSERT_NE(nullptr, target);
    ICamera* camera = facade->CameraAdd("canvasCamera");
    IViewport* viewport = target->AddViewport(camera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_NE(nullptr, viewport);
    EXPECT_EQ(viewport, target->GetViewport(0));
    // Asked a second time to show that the same viewport object is returned again and not a new
    // one.
    EXPECT_EQ(viewport, target->GetViewport(0));
    viewport->SetBackgroundColour(CColourValue(0.0f, 1.0f, 0.0f, 1.0f));
    viewport->SetClearEveryFrame(true);
    target->Update();
    target->Update();

    // 16 x 16 pixels of four bytes, 1024 in all.
    std::vector<std::uint8_t> pixels(16 * 16 * 4);
    // Reads through the texture of the same name, which shares its surface with the render target.
    // The first three bytes are blue, green and red, so pure green is 0, 255, 0; the alpha byte is
    // not compared.
    facade->TextureGet("canvas")->ReadPixelData(pixels.data(), pixels.size(), 0, 0);
    EXPECT_EQ(std::vector<std::uint8_t>({0, 255, 0}), std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 3));
    const std::string saved = folder + "/canvas.png";
    target->WriteContentsToFile(saved);
    EXPECT_TRUE(std::filesystem::exists(saved));

    unsigned int width = 0, height = 0, depth = 0;
    target->GetMetrics(width, height, depth);
    EXPECT_EQ(16u, width);
    EXPECT_EQ(16u, height);
    // Starting at -1 makes a value that GetStatistics failed to write differ from the rates asked
    // for one by one below.
    float last = -1, average = -1, best = -1, worst = -1;
    target->GetStatistics(last, average, best, worst);
    EXPECT_EQ(target->GetLastFPS(), last);
    EXPECT_EQ(target->GetAverageFPS(), average);
    EXPECT_EQ(target->GetBestFPS(), best);
    EXPECT_EQ(target->GetWorstFPS(), worst);

    // The viewport made above sets the limits here: z-order 0 is taken, and index 1 is the first
    // one past the end. Positions and sizes are fractions of the target, so a width of 2 reaches
    // beyond it.
    TestSupport::ExpectFailures(
        {
            {"no camera", [&] { target->AddViewport(nullptr, 1, 0, 0, 1, 1); }, Core::CCoreException::E_INVALID_POINTER,
             "No camera given",
             "TorvaneApi::CRenderTexture::AddViewport"},
            {"a taken z-order", [&] { target->AddViewport(camera, 0, 0, 0, 1, 1); },
             Core::CCoreException::E_ALREADY_EXISTS, nullptr,
             "TorvaneApi::CRenderTexture::AddViewport"},
            {"a size past the target", [&] { target->AddViewport(camera, 2, 0, 0, 2, 1); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CRenderTexture::AddViewport"},
            {"an index past the last", [&] { target->GetViewport(1); }, Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CRenderTexture::GetViewport"},
            {"no camera removed", [&] { target->NotifyCameraRemoved(nullptr); },
             Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CRenderTexture::NotifyCameraRemoved"},
            {"no attribute place", [&] { target->GetCustomAttribute("FBO", nullptr); },
             Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CRenderTexture::GetCustomAttribute"},
        },
        "");
    // None of the three refused AddViewport calls may leave a viewport behind, so the count is
    // still the one from above.
    EXPECT_EQ(1, target->GetNumViewports());

    // The rows are shown only: writing one changes neither the target nor the text.
    const unsigned char priority = target->GetPriority();
    const std::string shown = target->GetPropertyValue("Priority");
    target->SetPropertyValue("Priority", "7");
    EXPECT_EQ(priority, target->GetPriority());
    EXPECT_EQ(shown, target->GetPropertyValue("Priority"));
    // The setter does change the target, while the text in the row stays what it was. Code that
    // needs the current priority has to use GetPriority.
    target->SetPriority(3);
    EXPECT_EQ(3, target->GetPriority());
    EXPECT_EQ(shown, target->GetPropertyValue("Priority"));
    // The row sits in the "Size" collection, so the plain lookup fails and the one that is given
    // the collection succeeds.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              Thrown([&] { target->GetPropertyValue("Width"); }).GetErrorCode());
    EXPECT_NO_THROW(target->GetPropertyValue("Width", target->GetCollection("Size")));

    target->RemoveViewport(0);
    EXPECT_EQ(0, target->GetNumViewports());
    facade->RenderTextureRemove(target);
}

TEST_F(TextureWrappersGlTest, AMultipleRenderTargetBindsRenderTexturesAndWorksOnItsOwnTarget)
{
    // The unequal sides show below whether the target took over width and height the right way
    // round.
    IRenderTexture* surface = facade->RenderTextureCreate("albedo", 32, 16, GTT_2D, GPF_A8R8G8B8);
    IMultiRenderTarget* target = facade->MultiRenderTargetCreate("gbuffer");
    ASSERT_NE(nullptr, target);
    target->BindSurface(0, surface);
    // The target has no size given at creation; it takes 32 x 16 from the surface just bound to
    // attachment 0.
    EXPECT_EQ(32u, target->GetWidth());
    EXPECT_EQ(16u, target->GetHeight());
    EXPECT_EQ("gbuffer", target->GetName());
    target->SetAutoUpdated(false);
    EXPECT_FALSE(target->IsAutoUpdated());
    // Switching off automatic updates must affect the multiple render target alone and not the
    // surface bound to it.
    EXPECT_TRUE(surface->IsAutoUpdated());

    TestSupport::ExpectFailures(
        {
            {"no surface", [&] { target->BindSurface(1, nullptr); }, Core::CCoreException::E_INVALID_POINTER, nullptr,
             "TorvaneApi::CMultiRenderTarget::BindSurface"},
            {"an attachment past the last", [&] { target->BindSurface(99, surface); },
             Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CMultiRenderTarget::BindSurface"},
            {"unbinding past the last", [&] { target->UnbindSurface(99); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             nullptr,
             "TorvaneApi::CMultiRenderTarget::UnbindSurface"},
            {"no camera", [&] { target->AddViewport(nullptr, 0, 0, 0, 1, 1); }, Core::CCoreException::E_INVALID_POINTER,
             nullptr,
             "TorvaneApi::CMultiRenderTarget::AddViewport"},
            {"no viewport", [&] { target->GetViewport(0); }, Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
             "TorvaneApi::CMultiRenderTarget::GetViewport"},
        },
        "");
    ExpectCoreException([&] { target->GetPropertyValue("Nothing"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CMultiRenderTarget::GetPropertyValue");
    // The renderer sizes the target by attachment 0: it is bound first and stays.
    IRenderTexture* normals = facade->RenderTextureCreate("normals", 32, 16, GTT_2D, GPF_A8R8G8B8);
    ExpectCoreException([&] { target->UnbindSurface(0); }, Core::CCoreException::E_INVALID_OPERATION,
                        "Surfaces bind from attachment 0 up, and attachment 0 stays bound",
                        "TorvaneApi::CMultiRenderTarget::UnbindSurface");
    target->BindSurface(1, normals);
    target->UnbindSurface(1);
    // The size still comes from attachment 0, so binding and unbinding attachment 1 leaves it
    // alone.
    EXPECT_EQ(32u, target->GetWidth());
    // A removed render texture leaves the targets it was bound to; the first surface cannot go first.
    target->BindSurface(1, normals);
    // The texture is removed while it is bound. The pointer normals is not used again until it is
    // assigned anew below.
    facade->RenderTextureRemove(normals);
    // Ogre's own target is asked, since it must have let go of the surface too. The cast is needed
    // because the lookup returns the base type.
    auto* gbuffer = dynamic_cast<Ogre::MultiRenderTarget*>(
        Ogre::Root::getSingleton().getRenderSystem()->getRenderTarget("gbuffer"));
    ASSERT_NE(nullptr, gbuffer);
    EXPECT_EQ(nullptr, gbuffer->getBoundSurface(1));
    // This surface is at attachment 0, which has to stay bound, so its removal is refused for as
    // long as the target exists.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              Thrown([&] { facade->RenderTextureRemove(surface); }).GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, Thrown([&] { facade->TextureRemoveAll(); }).GetErrorCode());
    // The refused bulk removal must leave the bound texture in place.
    EXPECT_TRUE(facade->TextureExists("albedo"));
    // The name is free again after the removal, so a new texture can take it.
    normals = facade->RenderTextureCreate("normals", 32, 16, GTT_2D, GPF_A8R8G8B8);
    // Must come before the surfaces are removed: with the target gone nothing holds "albedo" at
    // attachment 0, and its removal at the end goes through.
    facade->MultiRenderTargetRemove(target);
    IMultiRenderTarget* empty = facade->MultiRenderTargetCreate("empty");
    // Nothing is bound to attachment 0 of this target yet, so starting at 1 is refused.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              Thrown([&] { empty->BindSurface(1, normals); }).GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, Thrown([&] { empty->UnbindSurface(1); }).GetErrorCode());
    facade->MultiRenderTargetRemove(empty);
    facade->RenderTextureRemove(normals);
    facade->RenderTextureRemove(surface);
}

TEST_F(TextureWrappersGlTest, ADejaVuFontMakesGlyphsAndOneMaterialWrapper)
{
    // The font is made in Ogre without any settings; the facade then finds it by name, and the
    // test fills it in through the wrapper.
    Ogre::FontPtr made = Ogre::FontManager::getSingleton().create("DejaVu", kTexGroup);
    IFont* font = facade->FontGet("DejaVu");
    font->SetType(GFT_TRUTYPE);
    font->SetSource("DejaVuSans.ttf");
    // Size and resolution together set the height of the glyphs: 16 points at 96 dots per inch are
    // 16 x 96 / 72, about 21 pixels. Like type and source they must be set before Load, which
    // draws the glyphs.
    font->SetTrueTypeSize(16.0f);
    font->SetTrueTypeResolution(96);
    // The material is made while the font loads, so there is none to wrap before that.
    EXPECT_EQ(nullptr, font->GetMaterial());
    font->Load();
    ASSERT_TRUE(font->IsLoaded());

    float left = 0, top = 0, right = 0, bottom = 0;
    // All four values start at 0, so the strict comparisons below would fail if nothing had been
    // written.
    font->GetGlyphTexCoords('A', left, top, right, bottom);
    EXPECT_LT(left, right);
    EXPECT_LT(top, bottom);
    EXPECT_GT(font->GetGlyphAspectRatio('A'), 0.0f);

    IMaterial* material = font->GetMaterial();
    ASSERT_NE(nullptr, material);
    EXPECT_EQ(material, font->GetMaterial());
    // The wrapper is shared with the material registry: looking it up by the Ogre material's name
    // gives the same object.
    EXPECT_EQ(material, facade->MaterialGet(made->getMaterial()->getName()));
}

TEST_F(TextureWrappersGlTest, CompositorTechniquesAreCountedRemovedAndChainedOnAViewport)
{
    Ogre::CompositorPtr made = Ogre::CompositorManager::getSingleton().create("Twice", kTexGroup);
    // Two alike techniques that pass the scene through unchanged, simple enough for the hardware
    // to support both, which gives the count of 2 expected below.
    for (int i = 0; i < 2; ++i)
        made->createTechnique()->getOutputTargetPass()->setInputMode(Ogre::CompositionTargetPass::IM_PREVIOUS);
    ICompositor* compositor = nullptr;
    // Searches the facade's list by name. The pointer stays null if the compositor is not listed,
    // and the assertion after the loop stops the test then.
    for (ICompositor* listed : facade->CompositorGetAll())
        if (listed->GetName() == "Twice")
            compositor = listed;
    ASSERT_NE(nullptr, compositor);

    EXPECT_EQ("False", compositor->GetPropertyValue("Loaded"));
    // Which techniques the hardware supports is worked out on loading, so the count is read after
    // this call.
    compositor->Load();
    EXPECT_EQ("True", compositor->GetPropertyValue("Loaded"));
    EXPECT_EQ("2", compositor->GetPropertyValue("Supported_techniques_number"));
    compositor->SetPropertyValue("Supported_techniques_number", "5");
    // The row is for display: writing 5 throws nothing and changes nothing.
    EXPECT_EQ("2", compositor->GetPropertyValue("Supported_techniques_number"));

    IViewport* viewport = facade->ViewportObject(Window()->getViewport(0));
    facade->CompositorAdd(viewport, "Twice", -1);
    facade->CompositorEnable(viewport, "Twice", true);
    EXPECT_TRUE(RenderFrames(2));
    // Taken off the viewport before the techniques are removed below, as a compositor in a chain
    // draws with one of them.
    facade->CompositorRemove(viewport, "Twice");

    // With two techniques the valid indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, Thrown([&] { compositor->RemoveTechnique(2); }).GetErrorCode());
    compositor->RemoveTechnique(1);
    EXPECT_EQ(1u, compositor->GetNumTechniques());
    compositor->RemoveAllTechniques();
    // The row follows the real number of techniques, even though it ignored the value written to
    // it above.
    EXPECT_EQ("0", compositor->GetPropertyValue("Supported_techniques_number"));
    // On an empty list even index 0 is out of range.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, Thrown([&] { compositor->RemoveTechnique(0); }).GetErrorCode());
}

}
