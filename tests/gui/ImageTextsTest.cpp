// The old image texts ("set:X image:Y") reach CEGUI 0.8 as its image names
// ("X/Y"), in by-name writes of image properties and in the image tags of
// text markup; and a look the window cannot take fails with the engine's
// error, leaving the window with the look it had.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/gui/GuiText.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <Core/CoreException.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIListboxes.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Prismane::GuiText::ImageReference;
using Prismane::GuiText::MarkupImages;
using TorvaneApi::IGUIWindow;

TEST(ImageTexts, OldImageTextsBecomeCeguiImageNamesAndOtherTextsStay)
{
    struct Case
    {
        const char* text;
        const char* image;
    } const cases[] = {
        {"set:Dedaro_Title image:Background", "Dedaro_Title/Background"},
        {"  set: Dedaro_PlayerHUD   image:  MouseArror \t", "Dedaro_PlayerHUD/MouseArror"},
        {"set:A image:B", "A/B"},
        {"Dedaro_Title/Background", "Dedaro_Title/Background"},   // already CEGUI's
        {"", ""},
        {"set:Dedaro_Title", "set:Dedaro_Title"},
        {"set: image:Background", "set: image:Background"},
        {"set:Dedaro_Title image:", "set:Dedaro_Title image:"},
        {"set:A image:B extra", "set:A image:B extra"},
        {"image:B set:A", "image:B set:A"},
        {"Set:A Image:B", "Set:A Image:B"},
        {"the set:A image:B", "the set:A image:B"},
        {"set:Caf\xC3\xA9 image:B\xE9", "Caf\xC3\xA9/B\xE9"},   // UTF-8 and Latin-1 names
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ImageReference(c.text), c.image) << '"' << c.text << '"';
        // Straight to CEGUI, as a by-name write of an image property hands it.
        EXPECT_TRUE(Prismane::GuiText::ImageToCegui(c.text) == Prismane::GuiText::ToCegui(c.image)) << '"' << c.text << '"';
    }
    // A NUL in a name ends the text CEGUI gets, as ToCegui ends it.
    const std::string withNul("set:A\0B image:C", 15);
    EXPECT_TRUE(Prismane::GuiText::ImageToCegui(withNul) == Prismane::GuiText::ToCegui("A"));
}

// A thread keeps the image names it read last: a text asked again, after
// others of the same length, after more than are kept, or too long to keep,
// gets its own name.
TEST(ImageTexts, AnImageTextAskedAgainGetsItsOwnNameWhateverWasAskedBetween)
{
    const auto expectName = [](const std::string& text, const std::string& name) {
        EXPECT_TRUE(Prismane::GuiText::ImageToCegui(text) == Prismane::GuiText::ToCegui(name)) << '"' << text << '"';
    };
    for (int pass = 0; pass < 3; ++pass)
    {
        expectName("set:A image:B", "A/B");
        expectName("set:C image:D", "C/D");   // as long as the one before
        expectName("", "");
        expectName("A/B", "A/B");
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int text = 0; text < 20; ++text)
            expectName("set:S" + std::to_string(text) + " image:I", "S" + std::to_string(text) + "/I");
    const std::string longSet(200, 's');
    for (int pass = 0; pass < 2; ++pass)
        expectName("set:" + longSet + " image:I", longSet + "/I");
}

TEST(ImageTexts, MarkupImageTagsAreTranslatedAndTheRestOfTheTextStays)
{
    struct Case
    {
        const char* text;
        const char* markup;
    } const cases[] = {
        {"[image-size='w:64 h:64'][image='set:Dedaro_Inventory image:Doctrine'][font='Logbook-20Bold'] Name",
         "[image-size='w:64 h:64'][image='Dedaro_Inventory/Doctrine'][font='Logbook-20Bold'] Name"},
        {"[image='set:A image:B']x[image='set:C image:D']", "[image='A/B']x[image='C/D']"},
        {"[image='A/B'] kept", "[image='A/B'] kept"},
        {"set:A image:B outside a tag", "set:A image:B outside a tag"},
        {"[image='set:A image:B", "[image='set:A image:B"},   // an unclosed value stays as it is
        {"[image='']", "[image='']"},
        {"plain text", "plain text"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MarkupImages(c.text), c.markup) << '"' << c.text << '"';
        EXPECT_TRUE(Prismane::GuiText::MarkupToCegui(c.text) == Prismane::GuiText::ToCegui(c.markup)) << '"' << c.text << '"';
    }
}

TEST(ImageTexts, MarkupFontTagsTheGuiLacksGoAndTheRestOfTheTextStays)
{
    const auto known = [](const std::string& name) { return name == "Have"; };
    struct Case
    {
        const char* text;
        const char* kept;
    } const cases[] = {
        {"[font='Have']a[font='Lack']b", "[font='Have']ab"},
        {"[font='Lack'][colour='FF000000']x[image='A/B']", "[colour='FF000000']x[image='A/B']"},
        {"[font='Lack'", "[font='Lack'"},   // an unclosed tag stays as it is
        {"no tags", "no tags"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Prismane::GuiText::MarkupWithoutUnknownFonts(c.text, known), c.kept) << '"' << c.text << '"';
}

TEST(ImageTexts, ACeguiTextIsAnAsciiTextOnlyWhenEveryCharacterAndTheLengthMatch)
{
    struct Case
    {
        CEGUI::String text;
        const char* ascii;
        bool same;
    } const cases[] = {
        {"Image", "Image", true},
        {"", "", true},
        {"Images", "Image", false},   // longer
        {"Imag", "Image", false},     // a prefix
        {"image", "Image", false},    // case counts
        {"HorizontalTextFormatting", "VerticalTextFormatting", false},
        {CEGUI::String(1, static_cast<CEGUI::utf32>(0x1E9)), "\xE9", false},   // beyond one byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(Prismane::GuiText::IsAsciiText(c.text, c.ascii), c.same) << '"' << c.ascii << '"';
}

class ImageTextsWindowTest : public TestSupport::CGuiSheetTest
{
protected:
    /// The GUI log's warnings that name the font `name` as one the GUI lacks.
    int MissingFontWarnings(const std::string& name) const
    {
        int found = 0;
        for (const std::string& line : CeguiTroubles())
            found += line.find("names the font '" + name + "', which the GUI does not have") != std::string::npos;
        return found;
    }
};

// A bar's tooltip names fonts the GUI has every frame: it reaches CEGUI whole,
// and a font the GUI lacks is dropped with one warning, whatever fonts stand
// around it.
TEST_F(ImageTextsWindowTest, KnownMarkupFontsStayWholeAndALackingOneGoesWithOneWarning)
{
    IGUIWindow* label = Add<IGUIWindow>("TaharezLook/StaticText", "Label");
    const std::string known = "Health: [font='DejaVuSans-12'][colour='FF004080']40 / 100[font='DejaVuSans-12']";
    label->SetTooltipText(known);
    EXPECT_EQ(Cegui(label).getTooltipText(), known);
    label->SetText(known + "[font='DejaVuSans-12'");   // an unclosed tag stays
    EXPECT_EQ(Cegui(label).getText(), known + "[font='DejaVuSans-12'");
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());

    label->SetTooltipText("[font='DejaVuSans-12']a[font='NoSuchFont']b[font='DejaVuSans-12']c");
    EXPECT_EQ(Cegui(label).getTooltipText(), "[font='DejaVuSans-12']ab[font='DejaVuSans-12']c");
    EXPECT_EQ(MissingFontWarnings("NoSuchFont"), 1);
    // Known fonts and an image tag: the image's old name is still translated.
    label->SetText("[font='DejaVuSans-12'][image='set:TaharezLook image:MouseArrow']");
    EXPECT_EQ(Cegui(label).getText(), "[font='DejaVuSans-12'][image='TaharezLook/MouseArrow']");
    EXPECT_EQ(MissingFontWarnings("NoSuchFont"), 1);
    RenderFrame();
}

// CEGUI looks a markup font up only when it draws: a tooltip naming a font
// it lacks would stop the rendering the first time it shows.
TEST_F(ImageTextsWindowTest, AMarkupFontTheGuiLacksIsDroppedAndTheWindowStillDraws)
{
    IGUIWindow* label = Add<IGUIWindow>("TaharezLook/StaticText", "Label");
    label->SetText("[font='NoSuchFont']Hello");
    EXPECT_EQ(Cegui(label).getText(), "Hello");
    label->SetTooltipText("[font='NoSuchFont']Tip");
    EXPECT_EQ(Cegui(label).getTooltipText(), "Tip");
    RenderFrame();
}

TEST_F(ImageTextsWindowTest, WindowsHandCeguiItsImageNames)
{
    IGUIWindow* picture = Add<IGUIWindow>("TaharezLook/StaticImage", "Picture");
    picture->SetPropertyValue("Image", "set:TaharezLook image:MouseArrow", nullptr);
    EXPECT_EQ(Cegui(picture).getProperty("Image"), "TaharezLook/MouseArrow");
    EXPECT_EQ(picture->GetPropertyValue("Image", nullptr), "TaharezLook/MouseArrow");
    // A text property keeps a text that only looks like an image's.
    picture->SetPropertyValue("Text", "set:TaharezLook image:MouseArrow", nullptr);
    EXPECT_EQ(Cegui(picture).getText(), "set:TaharezLook image:MouseArrow");

    IGUIWindow* label = Add<IGUIWindow>("TaharezLook/StaticText", "Label");
    label->SetText("[image='set:TaharezLook image:MouseArrow'] set:A image:B");
    EXPECT_EQ(Cegui(label).getText(), "[image='TaharezLook/MouseArrow'] set:A image:B");
    label->SetTooltipText("[image='set:TaharezLook image:MouseTarget']");
    EXPECT_EQ(Cegui(label).getTooltipText(), "[image='TaharezLook/MouseTarget']");
    label->SetPropertyValue("Text", "[image='set:TaharezLook image:MouseArrow']", nullptr);
    EXPECT_EQ(Cegui(label).getText(), "[image='TaharezLook/MouseArrow']");

    auto* list = Add<TorvaneApi::IGUIListbox>("TaharezLook/Listbox", "List");
    ASSERT_NE(list, nullptr);
    TorvaneApi::IGUIListboxItem* item = list->AddItem("[image='set:TaharezLook image:MouseArrow'] first", 1);
    EXPECT_EQ(item->GetText(), "[image='TaharezLook/MouseArrow'] first");
    item->SetText("[image='set:TaharezLook image:MouseTarget']");
    EXPECT_EQ(item->GetText(), "[image='TaharezLook/MouseTarget']");
    item->SetTooltipText("[image='set:TaharezLook image:MouseArrow']");
    EXPECT_EQ(item->GetTooltipText(), "[image='TaharezLook/MouseArrow']");
    RenderFrame();
}

TEST_F(ImageTextsWindowTest, ALookTheWindowCannotTakeFailsWithTheEnginesErrorAndChangesNothing)
{
    auto* frame = Add<TorvaneApi::IGUIFrameWindow>("TaharezLook/FrameWindow", "Frame");
    ASSERT_NE(frame, nullptr);
    IGUIWindow* button = Add<IGUIWindow>("TaharezLook/Button", "Button");
    struct Case
    {
        const char* what;
        std::function<void()> call;
        int code;
        std::string text;
        const char* function;
    } const cases[] = {
        {"an unknown look", [&] { button->SetLookAndFeel("Bogus/Look"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "The look \"Bogus/Look\" is not loaded: no scheme or looknfeel file defines it",
         "TorvaneApi::CGUIPushButton::SetLookAndFeel"},
        {"an unknown look by name", [&] { button->SetPropertyValue("LookNFeel", "Bogus/Look", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND,
         "The look \"Bogus/Look\" is not loaded: no scheme or looknfeel file defines it",
         "TorvaneApi::CGUIPushButton::SetPropertyValue"},
        // A button's look gives a frame window no title bar, which its class needs.
        {"a look of another class", [&] { frame->SetLookAndFeel("TaharezLook/Button"); },
         Core::CCoreException::E_INVALID_OPERATION,
         "The look \"TaharezLook/Button\" does not suit the window \"Frame\" of type \"TaharezLook/FrameWindow\": ",
         "TorvaneApi::CGUIFrameWindow::SetLookAndFeel"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(failure.GetErrorCode(), c.code);
        EXPECT_EQ(failure.GetDescription().substr(0, c.text.size()), c.text);
        EXPECT_EQ(failure.GetSourceFunction(), c.function);
    }
    EXPECT_EQ(button->GetLookAndFeel(), "TaharezLook/Button");
    EXPECT_EQ(frame->GetLookAndFeel(), "TaharezLook/FrameWindow");
    EXPECT_NE(frame->GetTitlebar(), nullptr);
    RenderFrame();   // both still draw with their looks
}

}
