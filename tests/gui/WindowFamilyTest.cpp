// The window wrappers: coordinates, the property protocol, child windows,
// Clone, and the enumeration texts of their properties.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include "graphics/gui/resources/GUIResourceLinks.h"
#include "graphics/gui/widgets/GUIEnumerationTexts.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IGUIWindow;

// Each test starts from a root "Sheet" of type DefaultWindow holding one TaharezLook button,
// "Press", both made through the facade. The tests write through a wrapper and check the CEGUI
// window beneath it, or the other way round, so an error in the wrapper's conversion can't hide
// behind its matching getter. Property indexes are rows of a table that differs by window type:
// the button answers up to row 25 and the sheet up to row 23, so an index taken from one type
// can't be reused for another.
class WindowFamilyTest : public TestSupport::CGuiFacadeTest
{
protected:
    void SetUp() override
    {
        CGuiFacadeTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, and a skip does not
        // stop this one either, so both are checked before the facade is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        CEGUI::WindowManager::setDefaultResourceGroup("Custom");   // the tests' own layouts
        sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
        button = facade->WindowAdd("TaharezLook/Button", "Press", "");
        sheet->AddChildWindow(button);
        facade->SetRootSheet(sheet);
    }

    void TearDown() override
    {
        // The default group is static state in CEGUI's WindowManager and would otherwise carry
        // over into whatever test runs next in the same process.
        CEGUI::WindowManager::setDefaultResourceGroup("");
        CGuiFacadeTest::TearDown();
    }

    // Gives the CEGUI window under a wrapper, for setting or reading state without the wrapper's
    // own conversions. The result is dereferenced at once, so the wrapper must have a CEGUI window
    // behind it.
    CEGUI::Window& Cegui(IGUIWindow* wrapper) const { return *TorvaneApi::CeguiWindowOf(wrapper); }

    // Filled by SetUp for each test, since gtest builds a new fixture object every time. The tests
    // never delete either window.
    IGUIWindow* sheet = nullptr;
    IGUIWindow* button = nullptr;
};

TEST_F(WindowFamilyTest, CoordinatesReadByTheWrappersMode)
{
    // In absolute mode the scale is rounded by itself and then added to the offset; in relative
    // mode the two are added as they are. The row -0.5 and 3 tells this from rounding the sum:
    // -0.5 rounds to -1, giving 2, while the sum 2.5 would round to 3. In neither mode is the
    // scale multiplied by the parent's size.
    struct Case
    {
        float scale, offset;
        bool absolute;
        float expected;
    } const cases[] = {
        {0.5f, 10.0f, true, 11.0f},    // halves round away from zero
        {0.5f, 10.0f, false, 10.5f},
        {-0.5f, 3.0f, true, 2.0f},
        {0.49f, 7.0f, true, 7.0f},
        {1.5f, 0.0f, true, 2.0f},
        {0.25f, 40.0f, false, 40.25f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.scale << "," << c.offset << (c.absolute ? " absolute" : " relative"));
        // Set on the CEGUI window directly, so that scale and offset are both exactly the row's,
        // whatever mode the wrapper was left in by the row before.
        Cegui(button).setXPosition(CEGUI::UDim(c.scale, c.offset));
        button->SetAbsolute(c.absolute);
        EXPECT_FLOAT_EQ(button->GetXPosition(), c.expected);
        // The property row must give the same number as the getter, only as text.
        EXPECT_FLOAT_EQ(std::stof(button->GetPropertyValue(3, nullptr)), c.expected);   // "X"
    }
}

TEST_F(WindowFamilyTest, SettingOneCoordinateRewritesTheOtherInTheSameMode)
{
    // Writing X alone also rewrites Y, as the value it reads as in the current mode. From a scale
    // of 0.25 and an offset of 40, absolute mode gives round(0.25) + 40 = 40, stored as an offset;
    // relative mode gives 40.25, stored as a scale. The new X of 5 goes into the same part as Y.
    struct Case
    {
        bool absolute;
        CEGUI::UVector2 expected;
    } const cases[] = {
        {true, CEGUI::UVector2(CEGUI::UDim(0, 5), CEGUI::UDim(0, 40))},
        {false, CEGUI::UVector2(CEGUI::UDim(5, 0), CEGUI::UDim(40.25f, 0))},
    };
    for (const Case& c : cases)
    {
        // Both values are set again for each row, because the writes below change them and the
        // second row would otherwise start from the first one's result.
        Cegui(button).setPosition(CEGUI::UVector2(CEGUI::UDim(0, 0), CEGUI::UDim(0.25f, 40)));
        Cegui(button).setMaxSize(CEGUI::USize(CEGUI::UDim(0.5f, 3), CEGUI::UDim(0.75f, 9)));
        button->SetAbsolute(c.absolute);
        button->SetPropertyValue(3, "5", nullptr);   // "X"
        EXPECT_EQ(Cegui(button).getPosition(), c.expected);
        // The size limits behave differently from the position: writing one leaves the other with
        // both its parts, instead of folding them into one.
        button->SetPropertyValue("Max_width", "100", nullptr);
        EXPECT_EQ(Cegui(button).getMaxSize().d_height, CEGUI::UDim(0.75f, 9));   // untouched, scale and offset
    }
}

TEST_F(WindowFamilyTest, PropertiesByNameAskCeguiFirstAndByIndexTheTable)
{
    // By name CEGUI answers, its booleans written as callers compare them.
    EXPECT_EQ(button->GetPropertyValue("Visible", nullptr), "True");
    // A write by name takes the lower-case spelling too, while the read still answers with a
    // capital.
    button->SetPropertyValue("Visible", "false", nullptr);
    EXPECT_EQ(button->GetPropertyValue("Visible", nullptr), "False");
    // Made visible again so that the next write has something to change; on a window already
    // hidden the check after it would pass even if the write were lost.
    button->Show();

    // By index only the exact "True" is true.
    button->SetPropertyValue(13, "true", nullptr);   // "Visible"
    EXPECT_FALSE(Cegui(button).isVisible());
    EXPECT_EQ(button->GetPropertyValue(13, nullptr), "False");
    button->SetPropertyValue(13, "True", nullptr);
    EXPECT_EQ(button->GetPropertyValue(13, nullptr), "True");

    // The rows CEGUI does not know: the button's stored row after "ID", then
    // "Component" last, after the push button's "Image_set".
    button->SetPropertyValue("MouseButtonDownAutoRepeat", "True", nullptr);
    // Written by name and read by index, which shows that both ways reach the same stored value.
    EXPECT_EQ(button->GetPropertyValue(16, nullptr), "True");
    EXPECT_EQ(button->GetPropertyValue("Component", nullptr), "False");
    // The component row keeps whatever text it is given: "maybe" is neither refused nor turned
    // into a boolean.
    button->SetPropertyValue(25, "maybe", nullptr);
    EXPECT_EQ(button->GetPropertyValue("Component", nullptr), "maybe");
    EXPECT_EQ(sheet->GetPropertyValue(20, nullptr), "False");   // the sheet has no "LookNFeel": "Modal"
    EXPECT_EQ(sheet->GetPropertyValue(23, nullptr), "False");   // "Component"

    // Linked rows the wrapper does not write, and an empty font, change nothing.
    button->SetPropertyValue(0, "Renamed", nullptr);   // "Name"
    button->SetPropertyValue(17, "", nullptr);         // "Font"
    EXPECT_EQ(button->GetName(), "Press");
    EXPECT_EQ(button->GetPropertyValue(8, nullptr), "TaharezLook/Button");   // "Type"
    // An enumeration row turns its text into the enumeration's value and back, so the getter and
    // the row must agree.
    button->SetPropertyValue(19, "Bottom", nullptr);   // "Vert_alignment"
    EXPECT_EQ(button->GetVerticalAlignement(), TorvaneApi::GGVA_BOTTOM);
    EXPECT_EQ(button->GetPropertyValue(19, nullptr), "Bottom");
}

TEST_F(WindowFamilyTest, MissingPropertiesFailWithCode5)
{
    // The calls are kept as functions so that building the table throws nothing. A failure by name
    // quotes the name in its description, one by index does not, and the function text carries the
    // wrapper's own class, so the same call reports CGUIPushButton on the button and CGUISheet on
    // the sheet. Indexes 26 and 24 are the first past each table's last row.
    struct Case
    {
        const char* what;
        std::function<void()> call;
        const char* description;
        const char* function;
    } const cases[] = {
        {"set by name", [&] { button->SetPropertyValue("Nope", "1", nullptr); }, "Property not found - Nope",
         "TorvaneApi::CGUIPushButton::SetPropertyValue"},
        {"get by name", [&] { sheet->GetPropertyValue("LookNFeel2", nullptr); }, "Property not found - LookNFeel2",
         "TorvaneApi::CGUISheet::GetPropertyValue"},
        {"set by index", [&] { button->SetPropertyValue(26, "1", nullptr); }, "Property not found",
         "TorvaneApi::CGUIPushButton::SetPropertyValue"},
        {"get by index", [&] { sheet->GetPropertyValue(24, nullptr); }, "Property not found",
         "TorvaneApi::CGUISheet::GetPropertyValue"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(failure.GetDescription(), c.description);
        EXPECT_EQ(failure.GetSourceFunction(), c.function);
    }
}

TEST_F(WindowFamilyTest, ByNameRowsCeguiLacksCostCeguiNoException)
{
    // CEGUI logs every exception it builds: the wrapper asks it whether it
    // knows a name before reading or writing, so the rows only the wrapper
    // has (and names nobody has) reach the table without one.
    const auto ceguiMisses = [&] {
        // Each log line adds 0 or 1, the result of the comparison, so a line counts once however
        // often it holds the text.
        size_t count = 0;
        for (const std::string& line : log.Texts())
            count += line.find("CEGUI::UnknownObjectException in function") != std::string::npos;
        return count;
    };
    // Counted first because the log may already hold such lines from the setup; only the growth
    // matters.
    const size_t before = ceguiMisses();
    EXPECT_EQ(button->GetPropertyValue("Component", nullptr), "False");
    button->SetPropertyValue("Component", "True", nullptr);
    EXPECT_EQ(button->GetPropertyValue("Component", nullptr), "True");
    // A name with an underscore that the wrapper's table answers, in the table's own number
    // format.
    EXPECT_EQ(sheet->GetPropertyValue("Max_width", nullptr), "1024.000000");
    EXPECT_EQ(TestSupport::Thrown([&] { button->GetPropertyValue("Nope", nullptr); }).GetErrorCode(),
              Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(ceguiMisses(), before);

    // The log does see them: CEGUI asked for the row itself builds one.
    EXPECT_THROW(Cegui(button).getProperty("Component"), CEGUI::UnknownObjectException);
    // This also proves the counter works: had its search text never matched, the equality above
    // would hold whatever the wrapper did.
    EXPECT_EQ(ceguiMisses(), before + 1);
}

TEST_F(WindowFamilyTest, TheSheetsBackgroundRowFollowsCeguiWhereTheWindowHasOne)
{
    sheet->SetPropertyValue("Background", "True", nullptr);   // a plain window has no background: ignored
    EXPECT_EQ(sheet->GetPropertyValue("Background", nullptr), "");
    IGUIWindow* text = facade->WindowAdd("TaharezLook/StaticText", "Label", "");
    // By index the value reaches CEGUI's BackgroundEnabled and comes back in CEGUI's own spelling,
    // "false" in lower case, unlike "Visible" read by name, which gives "False".
    text->SetPropertyValue(22, "False", nullptr);
    EXPECT_EQ(Cegui(text).getProperty("BackgroundEnabled"), "false");
    EXPECT_EQ(text->GetPropertyValue(22, nullptr), "false");
}

// CEGUI 0.8 reads any text format it does not know as left or top aligned,
// 0.7's names too: text meant centred would draw from the left.
TEST_F(WindowFamilyTest, TextFormatsByTheirOldNamesReachCeguiAsItsOwn)
{
    IGUIWindow* text = facade->WindowAdd("TaharezLook/StaticText", "Label", "");
    // The held text is what both CEGUI and the wrapper must answer after the write; the wrapper
    // does not turn it back into the old name that was written.
    struct Case
    {
        IGUIWindow* window;
        const char* property;
        const char* written;
        const char* held;
    } const cases[] = {
        {text, "HorzFormatting", "HorzCentred", "CentreAligned"},
        {text, "HorzFormatting", "HorzJustified", "Justified"},
        {text, "HorzFormatting", "WordWrapCentred", "WordWrapCentreAligned"},
        {text, "VertFormatting", "VertCentred", "CentreAligned"},
        // the names both releases share, and 0.8's own, pass as they are
        {text, "HorzFormatting", "RightAligned", "RightAligned"},
        {text, "HorzFormatting", "WordWrapJustified", "WordWrapJustified"},
        {text, "HorzFormatting", "WordWrapCentreAligned", "WordWrapCentreAligned"},
        {text, "VertFormatting", "BottomAligned", "BottomAligned"},
        {text, "VertFormatting", "CentreAligned", "CentreAligned"},
        // a format a look defines for its own text reads the same names
        {button, "HorzLabelFormatting", "WordWrapCentred", "WordWrapCentreAligned"},
        {button, "VertLabelFormatting", "TopAligned", "TopAligned"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.property) + " " + c.written);
        // From a format other than the one expected, so that a write that is lost shows.
        const bool vertical = std::string(c.property).rfind("Vert", 0) == 0;
        const std::string held = c.held;
        // Horizontal rows start from LeftAligned, which none of them expects. Vertical rows start
        // from TopAligned, except the one that expects TopAligned, which starts from
        // BottomAligned. A new row expecting LeftAligned would need another start, or it would
        // pass without any write.
        Cegui(c.window).setProperty(c.property, vertical ? (held == "TopAligned" ? "BottomAligned" : "TopAligned")
                                                         : "LeftAligned");
        c.window->SetPropertyValue(c.property, c.written, nullptr);
        EXPECT_EQ(Cegui(c.window).getProperty(c.property), c.held);
        EXPECT_EQ(c.window->GetPropertyValue(c.property, nullptr), c.held);
    }
    // Translating an old name is silent; only a name that can't be translated is logged, as the
    // next test shows.
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());
}

TEST_F(WindowFamilyTest, AnUnknownTextFormatIsLoggedAndTheWindowKeepsItsFormat)
{
    IGUIWindow* text = facade->WindowAdd("TaharezLook/StaticText", "Label", "");
    // Both formats are first moved away from left and top, so that an unknown name falling back to
    // CEGUI's left or top alignment would be seen.
    text->SetPropertyValue("HorzFormatting", "WordWrapCentred", nullptr);
    text->SetPropertyValue("VertFormatting", "VertCentred", nullptr);
    text->SetPropertyValue("HorzFormatting", "Middle", nullptr);
    text->SetPropertyValue("VertFormatting", "VertTop", nullptr);
    EXPECT_EQ(Cegui(text).getProperty("HorzFormatting"), "WordWrapCentreAligned");
    EXPECT_EQ(Cegui(text).getProperty("VertFormatting"), "CentreAligned");
    // Each refused write logs one line, in the order of the writes, and throws nothing. The
    // message quotes the format as CEGUI holds it, "CentreAligned", not the "VertCentred" that was
    // written.
    EXPECT_EQ(CeguiTroubles(),
              (std::vector<std::string>{
                  "CEGUI: The window 'Label' has no text format \"Middle\" for HorzFormatting: it keeps "
                  "\"WordWrapCentreAligned\"\n",
                  "CEGUI: The window 'Label' has no text format \"VertTop\" for VertFormatting: it keeps "
                  "\"CentreAligned\"\n"}));
}

TEST_F(WindowFamilyTest, ChildNavigationWrapsOnceAndChecksItsArguments)
{
    // The layout is found without naming a group because SetUp made "Custom" the default one.
    IGUIWindow* panel = facade->LoadWindowLayout("WindowsPanel.layout", false);
    sheet->AddChildWindow(panel);
    IGUIWindow* ok = panel->GetChild("Ok");
    // Asking twice must give the same pointer: a window found by name, by index or as a parent has
    // one wrapper, so callers may compare pointers.
    EXPECT_EQ(panel->GetChild("Ok"), ok);
    EXPECT_EQ(panel->GetChildAtIndex(0), ok);
    EXPECT_EQ(ok->GetParent(), panel);
    // The root has no parent, which is answered with null rather than an exception.
    EXPECT_EQ(sheet->GetParent(), nullptr);
    EXPECT_EQ(panel->GetChildCount(), 1u);
    // The question is whether the argument is an ancestor of the window asked. The sheet is two
    // levels above "Ok", so more than the direct parent is looked at.
    EXPECT_TRUE(ok->IsAncestor(sheet));
    EXPECT_TRUE(sheet->IsChild(panel));

    // With one child, index 0 is the only valid one, and -1 and 1 lie just outside on either side.
    // The unsigned 77u picks the overload that looks up an id. Adding by an unknown name reports
    // E_ALREADY_EXISTS, where the other rows report E_ITEM_NOT_FOUND.
    struct Case
    {
        const char* what;
        std::function<void()> call;
        int code;
        const char* function;
    } const cases[] = {
        {"child index -1", [&] { panel->GetChildAtIndex(-1); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CGUISheet::GetChildAtIndex"},
        {"child index past the end", [&] { panel->GetChildAtIndex(1); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CGUISheet::GetChildAtIndex"},
        {"child name", [&] { panel->GetChild("Nobody"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CGUISheet::GetChild"},
        {"child id", [&] { panel->GetChild(77u); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CGUISheet::GetChild"},
        {"add by unknown name", [&] { panel->AddChildWindow("Nobody"); }, Core::CCoreException::E_ALREADY_EXISTS,
         "TorvaneApi::CGUISheet::AddChildWindow"},
        {"remove by unknown name", [&] { button->RemoveChildWindow("Nobody"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CGUIPushButton::RemoveChildWindow"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(failure.GetErrorCode(), c.code);
        EXPECT_EQ(failure.GetSourceFunction(), c.function);
        // The wording of the description is left open here; only its presence is required.
        EXPECT_FALSE(failure.GetDescription().empty());
    }
}

TEST_F(WindowFamilyTest, IsDisabledHonoursItsLocalOnlyFlag)
{
    sheet->Disable();
    // With true the window answers for its own state alone; with false a disabled parent counts as
    // well. Only the sheet was disabled, so the two answers differ.
    EXPECT_FALSE(button->IsDisabled(true));
    EXPECT_TRUE(button->IsDisabled(false));
    EXPECT_EQ(sheet->GetPropertyValue(12, nullptr), "True");   // "Disabled"
    button->SetAlwaysOnTop(true);
    sheet->Enable();
    // Enabling the sheet is enough, since the button's own state was never changed.
    EXPECT_FALSE(button->IsDisabled(false));
}

TEST_F(WindowFamilyTest, CloneCopiesThePropertiesIntoANewWindowWithoutItsComponent)
{
    // These three values tell apart what a copy takes: the repeat setting and the owner flags are
    // copied, while "Component" starts again as "False".
    button->SetPropertyValue("Component", "True", nullptr);
    button->SetPropertyValue("MouseButtonDownAutoRepeat", "True", nullptr);
    button->SetOwnerFlags(3);
    auto* copy = dynamic_cast<IGUIWindow*>(button->Clone("Copy", nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, button);
    // The copy is registered under its new name, and the facade hands out the very wrapper that
    // Clone returned.
    EXPECT_EQ(facade->WindowGet("Copy"), copy);
    EXPECT_EQ(copy->GetType(), "TaharezLook/Button");
    // The copy is not placed beside the original: the button sits in the sheet, but whoever clones
    // it must add the copy to a parent.
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetPropertyValue("Component", nullptr), "False");
    EXPECT_EQ(copy->GetPropertyValue("MouseButtonDownAutoRepeat", nullptr), "True");
    EXPECT_EQ(copy->GetOwnerFlags(), 3u);
    EXPECT_EQ(button->GetPropertyValue("Component", nullptr), "True");
    EXPECT_EQ(TestSupport::Thrown([&] { button->Clone("Copy", nullptr); }).GetErrorCode(),
              Core::CCoreException::E_INVALID_OPERATION);   // name taken
}

TEST_F(WindowFamilyTest, CloneDestroysTheNewWindowWhenCopyingIntoItFails)
{
    // A window type whose look gives CEGUI a "Component" of its own that
    // fires an event when written: Clone's reset of the copy's "Component"
    // then reaches CEGUI, and a subscriber to the event fails it.
    CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromString(
        "<Falagard version=\"7\"><WidgetLook name=\"Probe/Sheet\">"
        "<PropertyDefinition name=\"Component\" initialValue=\"False\" fireEvent=\"ComponentWritten\" />"
        "</WidgetLook></Falagard>");
    // Makes the look usable as a window type: a DefaultWindow drawn with the look parsed above,
    // which WindowAdd can then create by name.
    CEGUI::WindowFactoryManager::getSingleton().addFalagardWindowMapping("Probe/Sheet", "DefaultWindow",
                                                                         "Probe/Sheet", "Core/Default");
    IGUIWindow* original = facade->WindowAdd("Probe/Sheet", "Original", "");
    // Counts the windows CEGUI itself holds, so one left behind by a failed copy shows even when
    // the facade no longer knows its name.
    const auto windows = [] {
        size_t count = 0;
        for (auto all = CEGUI::WindowManager::getSingleton().getIterator(); !all.isAtEnd(); ++all)
            ++count;
        return count;
    };
    const size_t before = windows();
    // Captured by reference below, so that changing it later lets copies through without
    // subscribing again. It is declared before the connection and so outlives it: the handler
    // can't run after the flag is gone.
    bool refusing = true;
    // CEGUI fires a look's property events in the look's own namespace.
    CEGUI::Event::ScopedConnection refusal = CEGUI::GlobalEventSet::getSingleton().subscribeEvent(
        "Probe/Sheet/ComponentWritten", CEGUI::Event::Subscriber([&](const CEGUI::EventArgs&) -> bool {
            if (refusing)
                throw Core::CCoreException(9, "The copy refuses", "Probe", "Probe", 0);
            return true;
        }));

    const Core::CCoreException failure = TestSupport::Thrown([&] { original->Clone("Copy", nullptr); });
    // The subscriber's own exception reaches the caller; destroying the half-made copy must not
    // replace it with another.
    EXPECT_EQ(failure.GetDescription(), "The copy refuses");
    EXPECT_FALSE(facade->IsWindowPresent("Copy"));
    EXPECT_EQ(windows(), before);

    // The name is free again: a copy that can be made takes it.
    refusing = false;
    auto* copy = dynamic_cast<IGUIWindow*>(original->Clone("Copy", nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(facade->WindowGet("Copy"), copy);
    EXPECT_EQ(copy->GetType(), "Probe/Sheet");
    // Exactly one window more than before: the failed attempt left nothing and the good one made a
    // single window.
    EXPECT_EQ(windows(), before + 1);
}

TEST_F(WindowFamilyTest, FontsAndCursorsComeBackAsTheirOneWrapper)
{
    // Without fonts or cursors of its own the window draws with the defaults.
    TorvaneApi::IGUIFont* font = button->GetFont(true);
    ASSERT_NE(font, nullptr);
    // The wrapper falls back to the default font whatever the flag says, so this call does not
    // tell whether the window has a font of its own.
    EXPECT_EQ(button->GetFont(false), font);
    EXPECT_EQ(button->GetPropertyValue(17, nullptr), "DejaVuSans-12");   // "Font"
    button->SetFont(font);
    // CEGUI's getFont(false), unlike the wrapper's, gives null for a window without its own font,
    // so this shows that SetFont stored the font on the window.
    EXPECT_EQ(Cegui(button).getFont(false), TorvaneApi::CeguiFontOf(font));
    button->SetPropertyValue(17, "", nullptr);   // an empty name keeps the font
    EXPECT_EQ(Cegui(button).getFont(false), TorvaneApi::CeguiFontOf(font));
    TorvaneApi::IGUIImage* cursor = button->GetMouseCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(button->GetMouseCursor(), cursor);
}

TEST_F(WindowFamilyTest, RenameShowsInTheNameAndTheRegistry)
{
    button->Rename("Cancel");
    EXPECT_EQ(button->GetName(), "Cancel");
    EXPECT_EQ(button->GetPropertyValue(0, nullptr), "Cancel");
    EXPECT_EQ(facade->WindowGet("Cancel"), button);
    // The old name must be released as well, or no other window could be made under it.
    EXPECT_FALSE(facade->IsWindowPresent("Press"));
}

TEST(GuiEnumerationTexts, TextsAndValuesTurnIntoEachOtherWithFallbacks)
{
    using namespace TorvaneApi;
    // A text's place in its list is the enumeration value it stands for, and the fallback is one
    // of those values. Reordering a list therefore changes what the test demands. For the
    // alignments the fallback is 1, "Center"; for the other pairs it is the first entry, 0.
    struct Pair
    {
        const char* name;
        int (*value)(const std::string&);
        std::string (*text)(int);
        std::vector<std::string> texts;
        int fallback;
    } const pairs[] = {
        {"horizontal", GetHorizontalAlignmentFromString, GetStringFromHorizontalAlignment, {"Left", "Center", "Right"}, 1},
        {"vertical", GetVerticalAlignmentFromString, GetStringFromVerticalAlignment, {"Top", "Center", "Bottom"}, 1},
        {"sort mode", GetItemListSortModeFromString, GetStringFromItemListSortMode,
         {"Ascending", "Descending", "UserDefined"}, 0},
        {"sort direction", GetSortDirectionFromString, GetStringFromSortDirection, {"Ascending", "Descending", "None"}, 0},
        {"selection", GetSelectionModeFromString, GetStringFromSelectionMode,
         {"RowSingle", "RowMultiple", "CellSingle", "CellMultiple", "NominatedColumnSimple", "NominatedColumnMultiple",
          "ColumnSingle", "ColumnMultiple", "NominatedSowSingle", "NominatedRowMultiple"},
         0},
        {"tab pane", GetTabPanePositionFromString, GetStringFromTabPanePosition, {"Top", "Bottom"}, 0},
    };
    for (const Pair& pair : pairs)
    {
        SCOPED_TRACE(pair.name);
        for (size_t value = 0; value < pair.texts.size(); ++value)
        {
            EXPECT_EQ(pair.value(pair.texts[value]), static_cast<int>(value));
            EXPECT_EQ(pair.text(static_cast<int>(value)), pair.texts[value]);
        }
        // None of these is in any of the lists. Matching is exact and minds the case, so "center"
        // gives the fallback because it is unknown, not because it resembles "Center".
        for (const char* other : {"", "center", "LEFT", "top", "NominatedRowSingle", "Unknown"})
            EXPECT_EQ(pair.value(other), pair.fallback) << other;
        // The values just outside the list on both sides give the fallback's text: for the
        // vertical alignment, with three texts, both -1 and 3 become "Center".
        EXPECT_EQ(pair.text(-1), pair.texts[static_cast<size_t>(pair.fallback)]);
        EXPECT_EQ(pair.text(static_cast<int>(pair.texts.size())), pair.texts[static_cast<size_t>(pair.fallback)]);
    }
}

}
