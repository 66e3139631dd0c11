// The GUI's resources through the facade: image sets (from a definition
// file, over a texture, from an image file), their images and rows,
// textures, fonts, the cursor image, the default tooltip and schemes.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include "graphics/gui/resources/GUIResourceLinks.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIResources.h>

#include <functional>

namespace
{

using TorvaneApi::IGUIFont;
using TorvaneApi::IGUIImage;
using TorvaneApi::IGUIImageSet;
using TorvaneApi::IGUITexture;

// Drives the GUI facade's resource calls against a live CEGUI and checks each result twice where
// it can: through the facade's wrappers, and in CEGUI's own managers. Most tests turn on wrapper
// identity. Asking again for a resource gives the same pointer, loading a name already loaded
// gives a new wrapper that lookups then return, and destroying the resource drops the link. The
// failure tests run a lambda that must throw and then compare error code, source function and
// message. They rely on the TaharezLook scheme and the DejaVuSans-12 font being loaded before the
// test body starts.
class ResourcesTest : public TestSupport::CGuiFacadeTest
{
protected:
    /// The failure `body` throws; fails the test when it throws none.
    static Core::CCoreException FailureOf(const std::function<void()>& body)
    {
        // Catches the engine's exception type alone; anything else thrown by the body leaves this
        // function and fails the test by itself.
        try
        {
            body();
        }
        catch (const Core::CCoreException& failure)
        {
            // Returned by value, so the caller can read the failure after the exception object is
            // gone.
            return failure;
        }
        // ADD_FAILURE records the failure and carries on. FAIL and the ASSERT macros return
        // without a value, so they cannot be used in a function that returns one.
        ADD_FAILURE() << "no failure";
        // A placeholder with code 0 and empty texts, so the caller's own comparisons still run and
        // report as well.
        return Core::CCoreException(0, "", "", "", 0);
    }

    // Asks CEGUI directly, by the full "set/image" name, so a stale facade link cannot hide
    // whether the image still exists.
    static bool ImageDefined(const std::string& name) { return CEGUI::ImageManager::getSingleton().isDefined(name); }
};

TEST_F(ResourcesTest, AnImageSetFromItsFileHoldsItsImagesAndIsFoundAgain)
{
    // The set is known by the name inside the definition, here the file name without its
    // extension; the lookups below use that name.
    IGUIImageSet* added = facade->ImageSetAdd("TestButtons.imageset", "Custom");
    EXPECT_EQ(added->GetName(), "TestButtons");
    EXPECT_EQ(added->GetImageCount(), 5);
    EXPECT_TRUE(added->IsImageDefined("ButtonHover"));
    EXPECT_FALSE(added->IsImageDefined("MouseArrow"));
    EXPECT_EQ(facade->ImageSetGet("TestButtons"), added);
    EXPECT_EQ(facade->ImageSetGet("TestButtons"), added);

    IGUIImage* normal = added->GetImage("ButtonNormal");
    EXPECT_EQ(added->GetImage("ButtonNormal"), normal);
    EXPECT_EQ(normal->GetImagesetName(), "TestButtons");
    // Property values are text with six decimals, so 2 reads as "2.000000" and the comparison is
    // on the exact string.
    EXPECT_EQ(normal->GetPropertyValue("Left"), "2.000000");
    EXPECT_EQ(normal->GetPropertyValue("Top"), "2.000000");
    // The overload taking a number picks the property by position; here index 2 answers 32.
    EXPECT_EQ(normal->GetPropertyValue(2), "32.000000");
    EXPECT_EQ(normal->GetPropertyValue("Height"), "16.000000");
    ASSERT_NE(added->GetTexture(), nullptr);
    EXPECT_EQ(added->GetTexture(), added->GetTexture());

    // Removing an image takes it out of CEGUI too, not just out of the wrapper: the count falls
    // from 5 to 4.
    added->RemoveImage("ButtonPushed");
    EXPECT_EQ(added->GetImageCount(), 4);
    EXPECT_FALSE(ImageDefined("TestButtons/ButtonPushed"));

    // A name already loaded loads nothing and gives a new wrapper, found from then on.
    IGUIImageSet* again = facade->ImageSetAdd("TestButtons.imageset", "Custom");
    EXPECT_NE(again, added);
    // Still 4: the second add did not read the file again, or ButtonPushed would be back and the
    // count would be 5.
    EXPECT_EQ(again->GetImageCount(), 4);
    EXPECT_EQ(facade->ImageSetGet("TestButtons"), again);

    // Removing through the newer wrapper destroys the images and the texture of the set, so
    // neither wrapper is used after this.
    facade->ImageSetRemove(again);
    EXPECT_FALSE(ImageDefined("TestButtons/ButtonNormal"));
    EXPECT_FALSE(System().getRenderer()->isTextureDefined("TestButtons"));
    EXPECT_EQ(FailureOf([&] { facade->ImageSetGet("TestButtons"); }).GetErrorCode(),
              Core::CCoreException::E_ITEM_NOT_FOUND);
    // An image of another set, to show the removal is limited to the named one.
    EXPECT_TRUE(ImageDefined("TaharezLook/MouseArrow"));
}

TEST_F(ResourcesTest, ImagesAddedOverATextureReadAndMoveTheirArea)
{
    // One size gives a square texture, 64 by 64.
    IGUITexture* texture = facade->TextureAdd(64.0f);
    EXPECT_EQ(texture->GetWidth(), 64.0f) << texture->GetOriginalWidth();
    EXPECT_EQ(texture->GetHeight(), 64.0f);
    IGUIImageSet* icons = facade->ImageSetAdd("Icons", texture);
    EXPECT_EQ(icons->GetTexture(), texture);
    EXPECT_EQ(icons->GetImageCount(), 0);
    EXPECT_EQ(facade->ImageSetGet("Icons"), icons);

    IGUIImage* icon = icons->AddImage("Icon", 0.0f, 0.0f, 32.0f, 16.0f, 0.0f, 0.0f);
    EXPECT_EQ(icons->GetImage("Icon"), icon);
    EXPECT_EQ(icon->GetName(), "Icons/Icon");
    EXPECT_EQ(icon->GetPropertyValue("Width"), "32.000000");
    EXPECT_EQ(icon->GetPropertyValue("Height"), "16.000000");

    // Moving an edge leaves the opposite edge in place: the area ran from 0 to 32, so with Left at
    // 10 the width becomes 32 - 10 = 22.
    icon->SetPropertyValue("Left", "10");
    EXPECT_EQ(icon->GetPropertyValue("Left"), "10.000000");
    EXPECT_EQ(icon->GetPropertyValue("Width"), "22.000000");
    // Setting the width moves the right edge and keeps the left one: 10 + 5 = 15.
    icon->SetPropertyValue("Width", "5");
    EXPECT_EQ(icon->GetSourceTextureArea().right, 15.0f);
    // Text that is not a number raises no failure, and the top edge still reads 0.
    icon->SetPropertyValue("Top", "abc");
    EXPECT_EQ(icon->GetSourceTextureArea().top, 0.0f);
    EXPECT_EQ(icons->GetImage("Icon"), icon);

    // A destroyed image's link goes with it: a new image of the name gets a new wrapper.
    icons->RemoveAllImages();
    EXPECT_EQ(icons->GetImageCount(), 0);
    EXPECT_NE(icons->AddImage("Icon", 1.0f, 1.0f, 2.0f, 2.0f, 0.0f, 0.0f), icon);

    // Removal by name this time. The texture came from the caller, so it must outlive the set,
    // unlike the one loaded with TestButtons.
    facade->ImageSetRemove("Icons");
    EXPECT_FALSE(ImageDefined("Icons/Icon"));
    EXPECT_EQ(texture->GetWidth(), 64.0f) << "the set does not own the texture it was made over";
}

TEST_F(ResourcesTest, AnImageSetFromAnImageFileIsOneImageOverTheWholeFile)
{
    IGUIImageSet* whole = facade->ImageSetAdd("Whole", "TaharezLook.png", "");
    EXPECT_EQ(whole->GetImageCount(), 1);
    // A set made from a picture holds a single image with this fixed name, as wide as the file
    // itself.
    IGUIImage* image = whole->GetImage("full_image");
    EXPECT_EQ(image->GetWidth(), whole->GetTexture()->GetOriginalWidth());

    // The file name is not looked at because the set name is already loaded. With a new name, a
    // missing picture fails, as the NoPicture case in the next test shows.
    IGUIImageSet* again = facade->ImageSetAdd("Whole", "NotLoaded.png", "");
    EXPECT_NE(again, whole);
    EXPECT_EQ(again->GetImageCount(), 1);
    EXPECT_EQ(facade->ImageSetGet("Whole"), again);

    facade->ImageSetRemoveAll();
    EXPECT_EQ(FailureOf([&] { facade->ImageSetGet("Whole"); }).GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    // The texture made for the picture carries the image's full name, and goes with the set.
    EXPECT_FALSE(System().getRenderer()->isTextureDefined("Whole/full_image"));
}

TEST_F(ResourcesTest, FailedImageSetOperationsCarryCeguisMessageAndLeaveNothing)
{
    // One failing call, with the function its failure must name and a fragment its message must
    // contain.
    struct Case
    {
        const char* what;
        std::function<void()> body;
        const char* function;
        const char* inMessage;
    };
    // The umlaut is written as its UTF-8 bytes C3 BC, and must come back unchanged in the message.
    // The following n is not a hex digit, so it ends the escape.
    const Case cases[] = {
        {"unknown set", [&] { facade->ImageSetGet("Gr\xC3\xBCn"); }, "TorvaneApi::CGUIAPIInterface::ImageSetGet",
         "Gr\xC3\xBCn"},
        {"missing file", [&] { facade->ImageSetAdd("Missing.imageset", "Custom"); },
         "TorvaneApi::CGUIAPIInterface::ImageSetAdd", "Missing.imageset"},
        {"0.7 file", [&] { facade->ImageSetAdd("OldFormat.imageset", "Custom"); },
         "TorvaneApi::CGUIAPIInterface::ImageSetAdd", "version"},
        {"missing image file", [&] { facade->ImageSetAdd("NoPicture", "Missing.png", ""); },
         "TorvaneApi::CGUIAPIInterface::ImageSetAdd", "Missing.png"},
    };
    // Counted before the failing calls and compared after them, so an image left behind by a
    // half-finished load shows up.
    const unsigned int images = CEGUI::ImageManager::getSingleton().getImageCount();
    for (const Case& c : cases)
    {
        const Core::CCoreException failure = FailureOf(c.body);
        // One code covers an unknown name, a missing file and a rejected version; the function and
        // message tell them apart.
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND) << c.what;
        EXPECT_EQ(failure.GetSourceFunction(), c.function) << c.what;
        EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface") << c.what;
        EXPECT_NE(failure.GetDescription().find(c.inMessage), std::string::npos)
            << c.what << ": " << failure.GetDescription();
    }
    EXPECT_EQ(CEGUI::ImageManager::getSingleton().getImageCount(), images);
    // The failed loads must not leave a link under the set's name either.
    EXPECT_EQ(FailureOf([&] { facade->ImageSetGet("OldFormat"); }).GetErrorCode(),
              Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(FailureOf([&] { facade->ImageSetGet("NoPicture"); }).GetErrorCode(),
              Core::CCoreException::E_ITEM_NOT_FOUND);
}

TEST_F(ResourcesTest, TexturesAreNamedUniquelyAndRemoved)
{
    // No name is passed, so two calls in a row must not collide.
    IGUITexture* first = facade->TextureAdd();
    IGUITexture* second = facade->TextureAdd();
    EXPECT_NE(first, second);
    IGUITexture* loaded = facade->TextureAdd("TaharezLook.png", "");
    EXPECT_GT(loaded->GetOriginalWidth(), 0.0f);

    // This texture answers no property: the lookup by name puts the name in the message, the
    // lookup by number does not.
    const Core::CCoreException byName = FailureOf([&] { first->GetPropertyValue("Left"); });
    EXPECT_EQ(byName.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(byName.GetDescription(), "Property not found - Left");
    EXPECT_EQ(byName.GetSourceFunction(), "TorvaneApi::CGUITexture::GetPropertyValue");
    EXPECT_EQ(FailureOf([&] { first->GetPropertyValue(0); }).GetDescription(), "Property not found");

    // Copied before the removal, since the wrapper must not be used to ask for the name
    // afterwards.
    const CEGUI::String name = TorvaneApi::CeguiTextureOf(loaded)->getName();
    facade->TextureRemove(loaded);
    EXPECT_FALSE(System().getRenderer()->isTextureDefined(name));
    // A missing file reaches the caller as the engine's failure of the
    // operation, with CEGUI's message.
    {
        const Core::CCoreException failure = TestSupport::Thrown([&] { facade->TextureAdd("Missing.png", ""); });
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
        EXPECT_NE(failure.GetDescription().find("Missing.png"), std::string::npos) << failure.GetDescription();
        EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIAPIInterface::TextureAdd");
    }

    facade->TextureRemoveAll();
    EXPECT_FALSE(System().getRenderer()->isTextureDefined("TaharezLook"));
    // Clearing all textures reaches the scheme's own texture too. Its image set can still be
    // found, but now has none.
    EXPECT_EQ(facade->ImageSetGet("TaharezLook")->GetTexture(), nullptr);
}

TEST_F(ResourcesTest, FontsAreFoundAgainAndForgottenWhenDestroyed)
{
    IGUIFont* standard = facade->GetDefaultFont();
    EXPECT_EQ(facade->GetDefaultFont(), standard);
    EXPECT_EQ(facade->GetFont("DejaVuSans-12"), standard);
    // Leaving out the start index means starting at character 0.
    EXPECT_EQ(standard->GetCharAtPixel("Hello", 20.0f, 1.0f), standard->GetCharAtPixel("Hello", 0, 20.0f, 1.0f));
    EXPECT_GT(standard->GetTextExtent("Hello", 1.0f), 0.0f);

    // By name the CEGUI font's own properties answer first.
    standard->SetPropertyValue("NativeRes", "w:1024 h:768");
    EXPECT_EQ(CEGUI::FontManager::getSingleton().get("DejaVuSans-12").getNativeResolution().d_width, 1024.0f);
    EXPECT_EQ(standard->GetPropertyValue("NativeRes"), "w:1024 h:768");
    // A name the CEGUI font does not know ends in the engine's own failure, which names the
    // property.
    const Core::CCoreException unknown = FailureOf([&] { standard->SetPropertyValue("Bogus", "1"); });
    EXPECT_EQ(unknown.GetDescription(), "Property not found - Bogus");
    EXPECT_EQ(unknown.GetSourceFunction(), "TorvaneApi::CGUIFont::SetPropertyValue");
    EXPECT_EQ(FailureOf([&] { standard->GetPropertyValue(0); }).GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);

    // Loading a font already loaded gives a new wrapper of it, found from then on.
    IGUIFont* again = facade->CreateFont("DejaVuSans-12.font");
    EXPECT_NE(again, standard);
    EXPECT_EQ(facade->GetFont("DejaVuSans-12"), again);

    // A destroyed font's link goes with it.
    facade->SetDefaultFont(static_cast<IGUIFont*>(nullptr));
    // The default font was cleared first, so the context does not keep pointing at the font
    // destroyed here.
    facade->DestroyFont("DejaVuSans-12");
    EXPECT_FALSE(CEGUI::FontManager::getSingleton().isDefined("DejaVuSans-12"));
    IGUIFont* reloaded = facade->CreateFont("DejaVuSans-12.font");
    EXPECT_NE(reloaded, again);
    EXPECT_EQ(facade->GetFont("DejaVuSans-12"), reloaded);
    facade->SetDefaultFont("DejaVuSans-12");
    EXPECT_EQ(facade->GetDefaultFont(), reloaded);

    {
        const Core::CCoreException failure = TestSupport::Thrown([&] { facade->CreateFont("Missing.font"); });
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_NE(failure.GetDescription().find("Missing.font"), std::string::npos) << failure.GetDescription();
        // Compared exactly, with the trailing A: windows.h defines CreateFont as a macro that
        // expands to CreateFontA in a non-Unicode build.
        EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIAPIInterface::CreateFontA");
    }
}

TEST_F(ResourcesTest, TheCursorImageAndTheDefaultTooltip)
{
    IGUIImage* arrow = facade->GetDefaultMouseCursor();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(facade->GetDefaultMouseCursor(), arrow);
    EXPECT_EQ(arrow->GetName(), "TaharezLook/MouseArrow");
    EXPECT_EQ(arrow->GetImagesetName(), "TaharezLook");

    // An image reached through its set and the same image read back as the cursor share one
    // wrapper.
    IGUIImage* other = facade->ImageSetGet("TaharezLook")->GetImage("MouseTarget");
    facade->SetDefaultMouseCursor(other);
    EXPECT_EQ(facade->GetDefaultMouseCursor(), other);

    // Null until a tooltip type is set. The type is set on CEGUI's context directly, and the
    // facade then wraps the object the context made.
    EXPECT_EQ(facade->GetDefaultTooltip(), nullptr);
    Context().setDefaultTooltipType("TaharezLook/Tooltip");
    TorvaneApi::IGUITooltip* tooltip = facade->GetDefaultTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(facade->GetDefaultTooltip(), tooltip);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(tooltip), Context().getDefaultTooltipObject());
}

TEST_F(ResourcesTest, SchemesAreFoundUnloadedAndLoadedAgain)
{
    EXPECT_TRUE(facade->IsSchemePresent("TaharezLook"));
    TorvaneApi::IGUIScheme* scheme = facade->GetScheme("TaharezLook");
    EXPECT_EQ(facade->GetScheme("TaharezLook"), scheme);
    EXPECT_EQ(scheme->GetName(), "TaharezLook");
    EXPECT_TRUE(scheme->ResourcesLoaded());
    TorvaneApi::IGUIScheme* again = facade->LoadScheme("TaharezLook.scheme", "");
    EXPECT_NE(again, scheme);
    EXPECT_EQ(facade->GetScheme("TaharezLook"), again);

    // Unloading an unknown scheme does nothing; an exception here would fail the test.
    facade->UnloadScheme("NoSuchScheme");
    facade->UnloadScheme("TaharezLook");
    EXPECT_FALSE(facade->IsSchemePresent("TaharezLook"));
    TorvaneApi::IGUIScheme* reloaded = facade->LoadScheme("TaharezLook.scheme", "");
    EXPECT_TRUE(facade->IsSchemePresent("TaharezLook"));
    EXPECT_EQ(facade->GetScheme("TaharezLook"), reloaded);
    facade->UnloadAllSchemes();
    EXPECT_FALSE(facade->IsSchemePresent("TaharezLook"));
    {
        const Core::CCoreException failure = TestSupport::Thrown([&] { facade->LoadScheme("Missing.scheme", ""); });
        // Schemes and textures report a missing file as an invalid operation, while fonts and
        // image sets report an item not found.
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
        EXPECT_NE(failure.GetDescription().find("Missing.scheme"), std::string::npos) << failure.GetDescription();
        EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIAPIInterface::LoadScheme");
    }
}

}
