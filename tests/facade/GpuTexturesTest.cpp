// The facade's texture and GPU program rows over Ogre's managers without a
// display: a texture manager whose textures hold no pixels, and the
// program managers with programs that are never compiled.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/NullTextureManager.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/ThrownException.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Runs facade texture and program calls and checks each outcome twice where it can, through the
// facade and through Ogre's own managers. Textures come from the fixture's null manager, low-level
// programs from its GpuProgramManager, and high-level ones from an Ogre singleton that outlives
// the fixture. The headless facade is declared first, so it is built before the managers and
// destroyed after them. Refused calls are judged by error code and source function, then by what
// is still registered.
class GpuTexturesTest : public ::testing::Test
{
protected:
    // GoogleTest calls this before the members are destroyed, so high-level programs go while the
    // low-level manager still exists. That manager is no member of the fixture, so without this a
    // "shade" left by one test would still be registered in the next.
    void TearDown() override
    {
        Ogre::HighLevelGpuProgramManager::getSingleton().removeAll();
    }

    TorvaneApi::CGraphicsAPIInterface& Facade() { return headless.facade; }

    TestSupport::CHeadlessFacade headless;
    // Held by pointer so that a test can destroy the manager early and see the facade run with
    // none.
    std::unique_ptr<TestSupport::CNullTextureManager> ownTextures = std::make_unique<TestSupport::CNullTextureManager>();
    // Bound to the object behind ownTextures, so it must not be used once that pointer is reset.
    TestSupport::CNullTextureManager& textures = *ownTextures;
    // Ogre's program managers are singletons: constructing this member is what makes a low-level
    // manager available to the facade.
    Ogre::GpuProgramManager programs;
};

// Ends in "::" so that an operation's name can be appended and the result compared with an
// exception's source function.
const char* const kFacade = "TorvaneApi::CGraphicsAPIInterface::";

// Only 1, 2 and 4 are mapped here; 3 has its own test below because creation fails for it. A value
// such as 5 is cast to the enum, creates "typed5", and must come out as TEX_TYPE_2D and not as an
// error.
TEST_F(GpuTexturesTest, TextureTypesOutsideTheKnownOnesBecomeTwoDimensional)
{
    const struct
    {
        int type;
        Ogre::TextureType expected;
    } cases[] = {{1, Ogre::TEX_TYPE_1D}, {2, Ogre::TEX_TYPE_2D}, {4, Ogre::TEX_TYPE_CUBE_MAP},
                 {0, Ogre::TEX_TYPE_2D}, {5, Ogre::TEX_TYPE_2D}, {7, Ogre::TEX_TYPE_2D},
                 {-1, Ogre::TEX_TYPE_2D}};
    for (const auto& c : cases)
    {
        // The textures all stay in one manager until the test ends, so each row needs a name of
        // its own.
        const std::string name = "typed" + std::to_string(c.type);
        Facade().TextureCreateManual(name, "General", TorvaneApi::TEXTURE_TYPE(c.type), 4, 4, 0,
                                     TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), Ogre::TU_DEFAULT);
        EXPECT_EQ(c.expected, textures.getByName(name, Ogre::RGN_AUTODETECT)->getTextureType()) << c.type;
    }
}

TEST_F(GpuTexturesTest, TextureTypeTheRenderSystemLacksIsCodeSixAndMakesNothing)
{
    // The headless render system has no 3-D textures: Ogre answers null.
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS,
              TestSupport::Thrown([&] {
                  Facade().TextureCreateManual("volume", "General", TorvaneApi::GTT_3D, 4, 4, 4, 0,
                                               TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), 0);
              }).GetErrorCode());
    // The null answer must not leave a half-made API object behind in the facade's list.
    EXPECT_TRUE(Facade().TextureGetAll().empty());
}

// The facade translates usage bits before passing them to Ogre. 0x100 beside the static write-only
// bits must turn into TU_AUTOMIPMAP with those bits kept, while values already in Ogre's terms
// pass through unchanged.
TEST_F(GpuTexturesTest, OlderUsageBitsAreReadAsOgres)
{
    const struct
    {
        int usage;
        int expected;
    } cases[] = {{0x200, Ogre::TU_RENDERTARGET},
                 {0x100 | Ogre::TU_STATIC_WRITE_ONLY, Ogre::TU_AUTOMIPMAP | Ogre::TU_STATIC_WRITE_ONLY},
                 {Ogre::TU_DYNAMIC_WRITE_ONLY, Ogre::TU_DYNAMIC_WRITE_ONLY},
                 {Ogre::TU_RENDERTARGET, Ogre::TU_RENDERTARGET}};
    int index = 0;
    for (const auto& c : cases)
    {
        const std::string name = "used" + std::to_string(index++);
        // This overload takes a depth, here 1, ahead of the mipmap count; the shorter one used
        // above has no depth argument.
        Facade().TextureCreateManual(name, "General", TorvaneApi::GTT_2D, 4, 4, 1, 0,
                                     TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), c.usage);
        EXPECT_EQ(c.expected, textures.getByName(name, Ogre::RGN_AUTODETECT)->getUsage()) << std::hex << c.usage;
    }
}

TEST_F(GpuTexturesTest, TextureGetFindsOneObjectAndNamesAMissingTexture)
{
    TorvaneApi::ITexture* made = Facade().TextureCreateManual("rock", "General", TorvaneApi::GTT_2D, 4, 4, 0,
                                                              TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), 0);
    // Compares pointers: looking a texture up must give back the API object made at creation,
    // since callers may hold on to it and compare it.
    EXPECT_EQ(made, Facade().TextureGet("rock"));
    EXPECT_EQ(std::vector<TorvaneApi::ITexture*>{made}, Facade().TextureGetAll());

    TestSupport::ExpectCoreException([&] { Facade().TextureGet("nope"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Texture nope cannot be found!",
                                     std::string(kFacade) + "TextureGet");
}

// The second request asks for 8 x 8 on purpose, so that the size tells which of the two calls
// shaped the surviving texture.
TEST_F(GpuTexturesTest, TakenTextureNameIsCodeSixAndKeepsTheFirst)
{
    TorvaneApi::ITexture* first = Facade().TextureCreateManual("rock", "General", TorvaneApi::GTT_2D, 4, 4, 0,
                                                               TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), 0);
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS,
              TestSupport::Thrown([&] {
                  Facade().TextureCreateManual("rock", "General", TorvaneApi::GTT_2D, 8, 8, 0,
                                               TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), 0);
              }).GetErrorCode());
    EXPECT_EQ(std::vector<TorvaneApi::ITexture*>{first}, Facade().TextureGetAll());
    // Still 4 and not 8: the refused call neither replaced nor resized the first texture.
    EXPECT_EQ(4u, textures.getByName("rock", Ogre::RGN_AUTODETECT)->getWidth());
}

TEST_F(GpuTexturesTest, TextureExistsAnswersFalseForAnythingItCannotFind)
{
    Facade().TextureCreateManual("rock", "General", TorvaneApi::GTT_2D, 4, 4, 0,
                                 TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), 0);
    EXPECT_TRUE(Facade().TextureExists("rock"));
    EXPECT_FALSE(Facade().TextureExists("nope"));
    // The cast selects the overload taking an object; a null object must be answered with false,
    // not dereferenced.
    EXPECT_FALSE(Facade().TextureExists(static_cast<TorvaneApi::ITexture*>(nullptr)));
}

// The facade has to notice that the singleton is absent before asking it anything. After the reset
// the test touches only the facade, because the textures reference no longer points to a live
// object.
TEST_F(GpuTexturesTest, TextureExistsBeforeAnyTextureManagerIsFalse)
{
    // A facade whose graphics have no render system yet: no texture manager.
    ownTextures.reset();
    EXPECT_FALSE(Facade().TextureExists("rock"));
}

TEST_F(GpuTexturesTest, TextureRemoveReleasesItsApiObjects)
{
    Facade().TextureCreateManual("rock", "General", TorvaneApi::GTT_2D, 4, 4, 0,
                                 TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8), 0);
    // This shared pointer keeps the Ogre texture alive past the removal, so the release counted
    // below comes from TextureRemove and not from the texture's destruction.
    Ogre::TexturePtr texture = textures.getByName("rock", Ogre::RGN_AUTODETECT);
    TestSupport::CReleaseProbe probe;
    Facade().GetSideLinks().SetLink(texture.get(), &probe, texture);

    Facade().TextureRemove("rock");
    // Exactly one: zero would leak the linked object and two would release it twice.
    EXPECT_EQ(1, probe.releases);
    EXPECT_FALSE(Facade().TextureExists("rock"));
}

TEST_F(GpuTexturesTest, PreferredIntegerBitDepthReadsWhatWasSet)
{
    // The float depth gets a different value first, so a getter that read the wrong setting would
    // return 32 instead of 16.
    textures.setPreferredFloatBitDepth(32);
    Facade().TextureSetPreferredIntegerBitDepth(16, false);
    EXPECT_EQ(16, Facade().TextureGetPreferredIntegerBitDepth());
}

// A missing program is reported with E_ALREADY_EXISTS, whereas a missing texture gives
// E_ITEM_NOT_FOUND, so callers cannot handle both by one code.
TEST_F(GpuTexturesTest, GpuProgramGetOfAMissingProgramIsCodeSix)
{
    TestSupport::ExpectCoreException([&] { Facade().GpuProgramGet("nope", true); },
                                     Core::CCoreException::E_ALREADY_EXISTS,
                                     "There is no shader with the specified name",
                                     std::string(kFacade) + "GpuProgramGet");
    EXPECT_NO_THROW(Facade().GpuProgramPushSyntaxCode("arbvp1"));
}

// One program of each kind is registered: "shade" straight through Ogre's high-level manager and
// "plain" through the facade. The difference between them shows in listing, in the wrapper's type
// and in removal.
TEST_F(GpuTexturesTest, HighLevelProgramsAreListedWrappedByKindAndRemovedByTheirManager)
{
    Ogre::HighLevelGpuProgramManager& highLevel = Ogre::HighLevelGpuProgramManager::getSingleton();
    highLevel.createProgram("shade", "General", "glsl", Ogre::GPT_FRAGMENT_PROGRAM);
    Facade().GpuProgramCreateFromString("plain", "General", "!!ARBvp1.0\nEND\n", TorvaneApi::GGPT_VERTEX_PROGRAM,
                                        "arbvp1");

    std::vector<TorvaneApi::IGPUProgram*> all = Facade().GpuProgramGetAll();
    // Stops the test here if the list is empty, since all[0] is used from now on. The count is one
    // because "plain" is not listed, although it can be fetched by name.
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ("shade", all[0]->GetName());
    EXPECT_NE(nullptr, dynamic_cast<TorvaneApi::IGPUHighLevelProgram*>(all[0]));
    EXPECT_EQ(all[0], Facade().GpuProgramGet("shade", true));
    EXPECT_EQ(nullptr, dynamic_cast<TorvaneApi::IGPUHighLevelProgram*>(Facade().GpuProgramGet("plain", false)));

    // By name only the low-level manager is asked: the high-level program stays.
    Facade().GpuProgramRemove("shade");
    EXPECT_TRUE(highLevel.resourceExists("shade", Ogre::RGN_AUTODETECT));
    // Removal by object, unlike removal by name, reaches the high-level manager that holds the
    // program.
    Facade().GpuProgramRemove(all[0]);
    EXPECT_FALSE(highLevel.resourceExists("shade", Ogre::RGN_AUTODETECT));
    EXPECT_TRUE(Facade().GpuProgramResourceExists("plain"));
}

// With a null viewport the facade falls back on the main camera, so a camera that has no viewport
// must end in a clear error and not in a null access.
TEST_F(GpuTexturesTest, CompositorAddToTheMainCameraBeforeItWasDrawnIsCodeSix)
{
    // A main camera that no viewport shows yet.
    Ogre::Camera* main = headless.ogre.Scene()->createCamera("MainCamera");
    ASSERT_EQ(nullptr, main->getViewport());
    TestSupport::ExpectCoreException([&] { Facade().CompositorAdd(nullptr, "Anything", 0); },
                                     Core::CCoreException::E_ALREADY_EXISTS,
                                     "The main camera has not been rendered to a viewport yet",
                                     std::string(kFacade) + "CompositorAdd");
    headless.ogre.Scene()->destroyCamera(main);
}

}

namespace
{

// Each row names the operation that must appear as the exception's source. Sides of 16385 are one
// past the limit. The 1024-cubed volume has 2^30 texels, four times the 16384 x 16384 image
// accepted in the next test, so it fails although no side exceeds 16384. TextureLoad's 16 mipmaps
// are one more than the 15 accepted there for a 16384-wide texture.
TEST_F(GpuTexturesTest, BadTextureSizesAreRefusedNamingTheOperationAndMakeNothing)
{
    using TorvaneApi::GTT_2D;
    using TorvaneApi::GTT_3D;
    using TorvaneApi::GTT_CUBE_MAP;
    const auto format = TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8);
    TorvaneApi::CGraphicsAPIInterface& f = Facade();
    const struct
    {
        const char* operation;
        // Stored as a callable so that nothing runs while the table is built; each call is made
        // inside Thrown, which catches its exception.
        std::function<void()> call;
    } cases[] = {
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_2D, 0, 4, 0, format, 0); }},
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_2D, 16385, 4, 0, format, 0); }},
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_2D, 4, 0xFFFFFFFFu, 0, format, 0); }},
        // Mip levels past a 1x1 image, and a negative count that is no marker.
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_2D, 4, 4, 4, format, 0); }},
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_2D, 4, 4, -2, format, 0); }},
        // Six faces of 16384 x 16384 are past the texel bound.
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_CUBE_MAP, 16384, 16384, 0, format, 0); }},
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_3D, 16384, 16384, 16384, 0, format, 0); }},
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_3D, 1024, 1024, 1024, 0, format, 0); }},
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_3D, 4, 4, 0, 0, format, 0); }},
        {"TextureCreateManual", [&] { f.TextureCreateManual("t", "General", GTT_2D, 4, 4, 1, 1000, format, 0); }},
        {"RenderTextureCreate", [&] { f.RenderTextureCreate("t", 0, 64, GTT_2D, format); }},
        {"RenderTextureCreate", [&] { f.RenderTextureCreate("t", 64, 1u << 20, GTT_2D, format); }},
        {"RenderWindowAdd", [&] { f.RenderWindowAdd("w", 100000, 600, false, 0, ""); }},
        {"TextureLoad", [&] { f.TextureLoad("t.png", "General", GTT_2D, 16, 1.0f, false); }},
        {"TextureLoad", [&] { f.TextureLoad("t.png", "General", GTT_2D, 0, std::nanf(""), false); }},
        {"TextureLoad", [&] { f.TextureLoad("t.png", "General", GTT_2D, 0, 0.0f, false); }},
        {"TextureSetDefaultMipmapsNum", [&] { f.TextureSetDefaultMipmapsNum(1000000); }},
    };
    for (const auto& c : cases)
    {
        const Core::CCoreException e = TestSupport::Thrown(c.call);
        EXPECT_EQ(e.GetErrorCode(), Core::E_INVALID_OPERATION) << c.operation;
        EXPECT_EQ(e.GetSourceFunction(), std::string(kFacade) + c.operation);
    }
    EXPECT_TRUE(Facade().TextureGetAll().empty());
    // Ogre starts with MIP_UNLIMITED, so this shows that the refused default of 1000000 was never
    // stored.
    EXPECT_EQ(textures.getDefaultNumMipmaps(), Ogre::MIP_UNLIMITED);
}

// The counterpart of the refusals above. A full chain has log2 of the longer side plus one levels:
// 1 for 1 x 1, and 14 + 1 = 15 for 16384 x 1. MIP_DEFAULT and MIP_UNLIMITED are markers, so they
// must pass even though neither would be a valid count for a 4 x 4 image.
TEST_F(GpuTexturesTest, TextureSizesAtTheBoundsAndMipMarkersAreTaken)
{
    const auto format = TorvaneApi::PIXEL_FORMAT(Ogre::PF_R8G8B8A8);
    const struct
    {
        unsigned int width, height;
        int mipmaps;
    } cases[] = {{1, 1, 1}, {16384, 1, 15}, {16384, 16384, 0}, {4, 4, Ogre::MIP_DEFAULT}, {4, 4, Ogre::MIP_UNLIMITED}};
    int index = 0;
    for (const auto& c : cases)
        EXPECT_NO_THROW(Facade().TextureCreateManual("sized" + std::to_string(index++), "General", TorvaneApi::GTT_2D,
                                                     c.width, c.height, c.mipmaps, format, 0))
            << c.width << "x" << c.height << " " << c.mipmaps;
    // One texture for each row, which confirms that the calls really created something and did not
    // just return quietly.
    EXPECT_EQ(Facade().TextureGetAll().size(), 5u);
}

}
