// The wrappers of the text entry windows (one-line and multi-line edit
// boxes): their own property rows, validation, masking, length limit, caret
// and selection, word wrapping, the scroll bars' wrappers, the selection
// brush, the sizes of new windows, failures and Clone.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace
{

using TorvaneApi::IGUIEditbox;
using TorvaneApi::IGUIMultilineEditbox;
using TorvaneApi::IGUIScrollbar;
using TorvaneApi::IGUIWindow;

class TextEntryTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        box = Add<IGUIEditbox>("TaharezLook/Editbox", "Entry");
        memo = Add<IGUIMultilineEditbox>("TaharezLook/MultiLineEditbox", "Notes");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(memo, nullptr);
    }

    CEGUI::Editbox& CeguiBox() const { return dynamic_cast<CEGUI::Editbox&>(Cegui(box)); }
    CEGUI::MultiLineEditbox& CeguiMemo() const { return dynamic_cast<CEGUI::MultiLineEditbox&>(Cegui(memo)); }

    IGUIEditbox* box = nullptr;
    IGUIMultilineEditbox* memo = nullptr;
};

// ---- the property tables ------------------------------------------------------------------

// Each class's own rows follow "Mouse_pass_trough" and precede "Component";
// a flag row is set only by exactly "True", by name and by index alike, and
// reads "True" or "False" (not CEGUI's lower-case booleans).
TEST_F(TextEntryTest, OwnFlagRowsSitBeforeComponentAndTakeOnlyExactlyTrue)
{
    ASSERT_EQ(box->GetNumProperties(), 27);
    ASSERT_EQ(memo->GetNumProperties(), 26);
    for (IGUIWindow* window : std::vector<IGUIWindow*>{box, memo})
    {
        const int last = window->GetNumProperties() - 1;
        EXPECT_EQ(window->GetProperty(22)->GetName(), "Mouse_pass_trough");
        EXPECT_EQ(window->GetProperty(last)->GetName(), "Component");
        EXPECT_EQ(window->GetPropertyValue(last, nullptr), "False");
    }

    struct Row
    {
        IGUIWindow* window;
        int index;
        const char* name;
        std::function<bool()> widget;   // CEGUI's own setting
    } const rows[] = {
        {box, 23, "Readonly", [&] { return CeguiBox().isReadOnly(); }},
        {box, 24, "Text_masked", [&] { return CeguiBox().isTextMasked(); }},
        {memo, 23, "Readonly", [&] { return CeguiMemo().isReadOnly(); }},
        {memo, 24, "Word_wrapped", [&] { return CeguiMemo().isWordWrapped(); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.window->GetName() + " " + row.name);
        const Core::CCoreProperty* property = row.window->GetProperty(row.index);
        EXPECT_EQ(property->GetName(), row.name);
        EXPECT_EQ(property->GetType(), Core::CPT_BOOL);
        ASSERT_EQ(property->GetOptionsSize(), 2);
        EXPECT_EQ(property->GetOption(0), "False");
        EXPECT_EQ(property->GetOption(1), "True");
        EXPECT_TRUE(property->GetLinked());
        EXPECT_FALSE(property->GetReadonly());
        EXPECT_EQ(property->GetDescription(), "");

        row.window->SetPropertyValue(row.index, "True", nullptr);
        EXPECT_TRUE(row.widget());
        EXPECT_EQ(row.window->GetPropertyValue(row.name, nullptr), "True");
        row.window->SetPropertyValue(row.name, "true", nullptr);
        EXPECT_FALSE(row.widget());
        EXPECT_EQ(row.window->GetPropertyValue(row.index, nullptr), "False");
        row.window->SetPropertyValue(row.name, "True", nullptr);
        EXPECT_TRUE(row.widget());
        row.window->SetPropertyValue(row.index, "1", nullptr);
        EXPECT_FALSE(row.widget());
    }

    // The operations and the rows read and write the same settings.
    box->SetReadOnly(true);
    EXPECT_TRUE(box->IsReadOnly());
    EXPECT_EQ(box->GetPropertyValue("Readonly", nullptr), "True");
    memo->SetWordWrapping(true);
    EXPECT_TRUE(memo->IsWordWrapped());
    EXPECT_EQ(memo->GetPropertyValue(24, nullptr), "True");
    memo->SetPropertyValue("Readonly", "True", nullptr);
    EXPECT_TRUE(memo->IsReadOnly());

    const Core::CCoreProperty* validation = box->GetProperty(25);
    EXPECT_EQ(validation->GetName(), "Validation_string");
    EXPECT_EQ(validation->GetType(), Core::CPT_STRING);
    EXPECT_EQ(validation->GetOptionsSize(), 0);
    EXPECT_TRUE(validation->GetLinked());
    EXPECT_FALSE(validation->GetReadonly());
    EXPECT_EQ(validation->GetDescription(), "");
}

TEST_F(TextEntryTest, MissingRowsFailUnderTheClassesNames)
{
    struct Case
    {
        std::function<void()> call;
        const char* description;
        const char* function;
    } const cases[] = {
        {[&] { box->GetPropertyValue(27, nullptr); }, "Property not found", "TorvaneApi::CGUIEditbox::GetPropertyValue"},
        {[&] { box->SetPropertyValue("Word_wrapped", "True", nullptr); }, "Property not found - Word_wrapped",
         "TorvaneApi::CGUIEditbox::SetPropertyValue"},
        {[&] { memo->SetPropertyValue(26, "True", nullptr); }, "Property not found",
         "TorvaneApi::CGUIMultilineEditbox::SetPropertyValue"},
        {[&] { memo->GetPropertyValue("Text_masked", nullptr); }, "Property not found - Text_masked",
         "TorvaneApi::CGUIMultilineEditbox::GetPropertyValue"},
    };
    for (const Case& c : cases)
        TestSupport::ExpectCoreException(c.call, Core::CCoreException::E_ITEM_NOT_FOUND, c.description, c.function);
}

// ---- the one-line edit box ----------------------------------------------------------------

// The validation string decides whether the whole text is valid. CEGUI 0.8
// judges the text when the pattern changes (or the user types) and keeps a
// new verdict only when a subscriber of its validity event accepts it, as
// an application that listens to that event does. A pattern CEGUI refuses
// fails with CEGUI's exception whichever way it comes, and the box keeps the
// pattern it had, shown and applied.
TEST_F(TextEntryTest, ValidationStringJudgesTheTextAndARefusedOneChangesNothing)
{
    CeguiBox().subscribeEvent(CEGUI::Editbox::EventTextValidityChanged,
                              CEGUI::Event::Subscriber([](const CEGUI::EventArgs&) { return true; }));
    box->SetText("12a");
    box->SetValidationString("[0-9]{1,3}");
    EXPECT_EQ(box->GetValidationString(), "[0-9]{1,3}");
    EXPECT_EQ(box->GetPropertyValue("Validation_string", nullptr), "[0-9]{1,3}");
    EXPECT_EQ(CeguiBox().getValidationString(), "[0-9]{1,3}");
    EXPECT_FALSE(box->IsTextValid());

    box->SetText("-");
    box->SetPropertyValue(25, "-?[0-9]+", nullptr);
    EXPECT_EQ(CeguiBox().getTextMatchState(), CEGUI::RegexMatcher::MS_PARTIAL);
    EXPECT_FALSE(box->IsTextValid());   // only a whole match is valid

    box->SetText("123");
    box->SetPropertyValue("Validation_string", "[0-9]+", nullptr);
    EXPECT_EQ(box->GetPropertyValue(25, nullptr), "[0-9]+");
    EXPECT_TRUE(box->IsTextValid());

    box->SetText("12x");
    const std::vector<std::function<void()>> refusals = {
        [&] { box->SetValidationString("[0-9"); },
        [&] { box->SetPropertyValue("Validation_string", "(ab", nullptr); },
        [&] { box->SetPropertyValue(25, "*x", nullptr); },
    };
    for (size_t i = 0; i < refusals.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_THROW(refusals[i](), CEGUI::InvalidRequestException);
        EXPECT_EQ(box->GetValidationString(), "[0-9]+");
        EXPECT_EQ(CeguiBox().getValidationString(), "[0-9]+");
        EXPECT_EQ(box->GetPropertyValue(25, nullptr), "[0-9]+");
        EXPECT_EQ(box->GetText(), "12x");
    }
    // The kept pattern is the one applied: it judges the text anew.
    EXPECT_FALSE(box->IsTextValid());
    box->SetValidationString("[0-9a-z]+");
    EXPECT_TRUE(box->IsTextValid());
}

TEST_F(TextEntryTest, MaskedTextShowsTheMaskCodePointAndKeepsItsText)
{
    box->SetText("secret");
    box->SetTextMasked(true);
    box->SetMaskCodePoint('*');
    EXPECT_TRUE(box->IsTextMasked());
    EXPECT_EQ(box->GetPropertyValue("Text_masked", nullptr), "True");
    EXPECT_EQ(box->GetMaskCodePoint(), static_cast<unsigned int>('*'));
    EXPECT_EQ(CeguiBox().getMaskCodePoint(), static_cast<CEGUI::utf32>('*'));
    EXPECT_EQ(box->GetText(), "secret");

    box->SetMaskCodePoint(0x2022);   // beyond ASCII: a bullet
    EXPECT_EQ(CeguiBox().getMaskCodePoint(), 0x2022u);
    EXPECT_EQ(box->GetMaskCodePoint(), 0x2022u);
    box->SetTextMasked(false);
    EXPECT_FALSE(CeguiBox().isTextMasked());
}

TEST_F(TextEntryTest, MaxTextLengthReachesCegui)
{
    box->SetMaxTextLength(5);
    EXPECT_EQ(box->GetMaxTextLength(), 5u);
    EXPECT_EQ(CeguiBox().getMaxTextLength(), 5u);
    memo->SetMaxTextLength(40);
    EXPECT_EQ(memo->GetMaxTextLength(), 40u);
    EXPECT_EQ(CeguiMemo().getMaxTextLength(), 40u);
    // What happens to a longer text is CEGUI's affair: the wrapper shows what CEGUI keeps.
    box->SetText("Hello world");
    EXPECT_EQ(box->GetText(), CeguiBox().getText().c_str());
}

// Indices are characters of the text, not bytes of its UTF-8 form.
TEST_F(TextEntryTest, EditboxCaretAndSelectionCountCharacters)
{
    box->SetText("Gr\xc3\xbc\xc3\x9f Gott!");   // "Grüß Gott!": 10 characters, 12 bytes
    box->SetCaratIndex(4);
    EXPECT_EQ(box->GetCaratIndex(), 4u);
    EXPECT_EQ(CeguiBox().getCaretIndex(), 4u);

    box->SetSelection(3, 8);
    EXPECT_EQ(box->GetSelectionStartIndex(), 3u);
    EXPECT_EQ(box->GetSelectionEndIndex(), 8u);
    EXPECT_EQ(box->GetSelectionLength(), 5u);
    EXPECT_EQ(CeguiBox().getSelectionStartIndex(), 3u);

    // Past the text CEGUI stops at its end.
    box->SetCaratIndex(99);
    EXPECT_EQ(box->GetCaratIndex(), 10u);

    EXPECT_FALSE(box->HasInputFocus());
    box->Activate();
    EXPECT_TRUE(box->HasInputFocus());
    EXPECT_EQ(box->HasInputFocus(), CeguiBox().hasInputFocus());
}

// ---- the multi-line edit box --------------------------------------------------------------

TEST_F(TextEntryTest, MultilineCaretSelectionAndLines)
{
    memo->SetText("one two\nthree four\nfive");
    memo->SetSelection(3, 8);
    EXPECT_EQ(memo->GetSelectionStartIndex(), 3u);
    EXPECT_EQ(memo->GetSelectionEndIndex(), 8u);
    EXPECT_EQ(memo->GetSelectionLength(), 5u);
    memo->SetCaratIndex(12);
    EXPECT_EQ(memo->GetCaratIndex(), 12u);
    EXPECT_EQ(CeguiMemo().getCaretIndex(), 12u);

    EXPECT_EQ(memo->GetLineNumberFromIndex(2), 0u);
    EXPECT_EQ(memo->GetLineNumberFromIndex(10), 1u);
    EXPECT_EQ(memo->GetLineNumberFromIndex(20), 2u);

    const CEGUI::Rectf area = CeguiMemo().getTextRenderArea();
    const TorvaneMath::CRectangle rect = memo->GetTextRenderArea();
    EXPECT_EQ(rect.left, area.left());
    EXPECT_EQ(rect.top, area.top());
    EXPECT_EQ(rect.right, area.right());
    EXPECT_EQ(rect.bottom, area.bottom());
    EXPECT_GT(rect.right, rect.left);

    EXPECT_FALSE(memo->HasInputFocus());
    memo->Activate();
    EXPECT_TRUE(memo->HasInputFocus());
}

// The scroll bars come back as one wrapper each, whichever way they are
// reached first, and the wrappers act on the box's own bars.
TEST_F(TextEntryTest, ScrollbarsComeBackAsTheSameWrapperEachTime)
{
    IGUIScrollbar* vertical = memo->GetVertScrollbar();
    IGUIScrollbar* horizontal = memo->GetHorzScrollbar();
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_NE(static_cast<IGUIWindow*>(vertical), static_cast<IGUIWindow*>(horizontal));
    EXPECT_EQ(memo->GetVertScrollbar(), vertical);
    EXPECT_EQ(memo->GetHorzScrollbar(), horizontal);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(vertical), CeguiMemo().getVertScrollbar());
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(horizontal), CeguiMemo().getHorzScrollbar());
    EXPECT_EQ(memo->GetChild(CeguiMemo().getVertScrollbar()->getName().c_str()), vertical);

    // Reached through navigation first, then through the box.
    auto* other = Add<IGUIMultilineEditbox>("TaharezLook/MultiLineEditbox", "Other");
    CEGUI::MultiLineEditbox& otherBox = dynamic_cast<CEGUI::MultiLineEditbox&>(Cegui(other));
    IGUIWindow* viaChild = other->GetChild(otherBox.getHorzScrollbar()->getName().c_str());
    EXPECT_EQ(other->GetHorzScrollbar(), viaChild);

    // A long text scrolled to its caret moves the box's own vertical bar.
    std::string text;
    for (int line = 0; line < 60; ++line)
        text += "line " + std::to_string(line) + "\n";
    memo->SetText(text);
    EXPECT_GT(vertical->GetDocumentSize(), vertical->GetPageSize());
    memo->SetCaratIndex(static_cast<unsigned int>(text.size()));
    memo->EnsureCaratIsVisible();
    EXPECT_GT(vertical->GetScrollPosition(), 0.0f);
    EXPECT_EQ(vertical->GetScrollPosition(), CeguiMemo().getVertScrollbar()->getScrollPosition());
}

// Both spellings lay the box out again: the bars' documents are set from the text once more.
TEST_F(TextEntryTest, InitialiseComponentsAndInitializeComponentsDoTheSame)
{
    memo->SetText("one\ntwo\nthree");
    IGUIScrollbar* vertical = memo->GetVertScrollbar();
    const float document = vertical->GetDocumentSize();
    const std::vector<std::function<void()>> spellings = {[&] { memo->InitialiseComponents(); },
                                                          [&] { memo->InitializeComponents(); }};
    for (size_t i = 0; i < spellings.size(); ++i)
    {
        SCOPED_TRACE(i);
        vertical->SetDocumentSize(document + 12345.0f);
        spellings[i]();
        EXPECT_EQ(vertical->GetDocumentSize(), document);
    }
}

TEST_F(TextEntryTest, SelectionBrushImageComesBackAsItsOneWrapper)
{
    TorvaneApi::IGUIImageSet* set = facade->ImageSetGet("TaharezLook");
    ASSERT_NE(set, nullptr);
    TorvaneApi::IGUIImage* target = set->GetImage("MouseTarget");
    ASSERT_NE(target, nullptr);
    memo->SetSelectionBrushImage(target);
    EXPECT_EQ(CeguiMemo().getSelectionBrushImage(), &CEGUI::ImageManager::getSingleton().get("TaharezLook/MouseTarget"));
    EXPECT_EQ(memo->GetSelectionBrushImage(), target);
    EXPECT_EQ(memo->GetSelectionBrushImage(), target);

    // An image the box got from CEGUI (its look's brush) gets one wrapper too.
    CeguiMemo().setSelectionBrushImage(&CEGUI::ImageManager::getSingleton().get("TaharezLook/MouseArrow"));
    TorvaneApi::IGUIImage* arrow = memo->GetSelectionBrushImage();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow, set->GetImage("MouseArrow"));
    EXPECT_EQ(memo->GetSelectionBrushImage(), arrow);
}

// A box that lost a scroll bar cannot give it: code 5 with CEGUI's message.
TEST_F(TextEntryTest, AScrollbarTheBoxLostFailsWithCode5)
{
    Windows().destroyWindow(CeguiMemo().getVertScrollbar());
    Windows().destroyWindow(CeguiMemo().getHorzScrollbar());
    Windows().cleanDeadPool();
    for (const auto& c : std::vector<std::pair<std::function<void()>, const char*>>{
             {[&] { memo->GetVertScrollbar(); }, "TorvaneApi::CGUIMultilineEditbox::GetVertScrollbar"},
             {[&] { memo->GetHorzScrollbar(); }, "TorvaneApi::CGUIMultilineEditbox::GetHorzScrollbar"}})
    {
        SCOPED_TRACE(c.second);
        const Core::CCoreException failure = TestSupport::Thrown(c.first);
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(failure.GetSourceFunction(), c.second);
        EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
        EXPECT_NE(failure.GetDescription().find("__auto_"), std::string::npos) << failure.GetDescription();
    }
}

// ---- sizes and copies ---------------------------------------------------------------------

// WindowAdd sizes a new edit box 120 by 32 unless it is a part ("_auto_"),
// which keeps CEGUI's size; a multi-line box is 320 by 200 whatever its
// name. Both get the limits 10 by 10 to 1024 by 1024. A window CEGUI made
// keeps its sizes when it is wrapped.
TEST_F(TextEntryTest, NewWindowsGetTheirClassSizes)
{
    struct Kind
    {
        const char* type;
        const char* name;
        float width, height;   // 0: CEGUI's own size
    } const kinds[] = {
        {"TaharezLook/Editbox", "Sized", 120, 32},
        {"TaharezLook/Editbox", "Sized__auto_edit", 0, 0},
        {"TaharezLook/MultiLineEditbox", "SizedMemo", 320, 200},
        {"TaharezLook/MultiLineEditbox", "SizedMemo__auto_", 320, 200},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        IGUIWindow* added = facade->WindowAdd(kind.type, kind.name, "");
        CEGUI::Window& raw = *Windows().createWindow(kind.type, std::string("Raw") + kind.name);
        const CEGUI::USize ceguiSize = raw.getSize(), ceguiMax = raw.getMaxSize();
        if (kind.width > 0)
        {
            EXPECT_EQ(Cegui(added).getSize(), CEGUI::USize(cegui_absdim(kind.width), cegui_absdim(kind.height)));
            EXPECT_EQ(added->GetWidth(), kind.width);
            EXPECT_EQ(added->GetHeight(), kind.height);
        }
        else
            EXPECT_EQ(Cegui(added).getSize(), ceguiSize);
        EXPECT_EQ(Cegui(added).getMinSize(), CEGUI::USize(cegui_absdim(10), cegui_absdim(10)));
        EXPECT_EQ(Cegui(added).getMaxSize(), CEGUI::USize(cegui_absdim(1024), cegui_absdim(1024)));

        IGUIWindow* wrapped = Wrapped(&raw);
        EXPECT_EQ(typeid(*wrapped), typeid(*added));
        EXPECT_EQ(raw.getSize(), ceguiSize);
        EXPECT_EQ(raw.getMaxSize(), ceguiMax);
        Windows().destroyWindow(&raw);
    }
}

// A copy is a new window of the same class; its own rows keep no copy of
// the original's settings (they live in the widgets), so they read and
// write the copy's new widget. "Component" starts "False".
TEST_F(TextEntryTest, CloneMakesAWindowOfTheSameClassWhoseRowsActOnItsOwnWidget)
{
    box->SetReadOnly(true);
    box->SetValidationString("[0-9]*");
    memo->SetWordWrapping(false);   // a new TaharezLook box wraps
    memo->SetReadOnly(true);
    const CEGUI::String freshPattern = dynamic_cast<CEGUI::Editbox&>(*Windows().createWindow("TaharezLook/Editbox"))
                                           .getValidationString();
    struct Kind
    {
        IGUIWindow* original;
        std::vector<std::pair<int, std::string>> fresh;   // row index, the copy's text
    } const kinds[] = {
        {box, {{23, "False"}, {24, "False"}, {25, freshPattern.c_str()}}},
        {memo, {{23, "False"}, {24, "True"}}},
    };
    for (const Kind& kind : kinds)
    {
        IGUIWindow* original = kind.original;
        SCOPED_TRACE(original->GetName());
        IGUIWindow* copy = CheckedClone(original);
        ASSERT_NE(copy, nullptr);
        for (const auto& row : kind.fresh)
            EXPECT_EQ(copy->GetPropertyValue(row.first, nullptr), row.second) << row.first;

        const std::string flag = original->GetPropertyValue(24, nullptr);
        copy->SetPropertyValue(24, flag == "True" ? "False" : "True", nullptr);
        EXPECT_NE(copy->GetPropertyValue(24, nullptr), flag);
        EXPECT_EQ(original->GetPropertyValue(24, nullptr), flag);
        copy->SetPropertyValue(23, "True", nullptr);
        original->SetPropertyValue(23, "False", nullptr);
        EXPECT_EQ(copy->GetPropertyValue(23, nullptr), "True");
    }
    // The flags written on the copies (row 24) reached the copies' widgets only.
    EXPECT_TRUE(dynamic_cast<CEGUI::Editbox&>(Cegui(facade->WindowGet("EntryCopy"))).isTextMasked());
    EXPECT_FALSE(CeguiBox().isTextMasked());
    EXPECT_TRUE(dynamic_cast<CEGUI::MultiLineEditbox&>(Cegui(facade->WindowGet("NotesCopy"))).isWordWrapped());
    EXPECT_FALSE(CeguiMemo().isWordWrapped());
}

}
