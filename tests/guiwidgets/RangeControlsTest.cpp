// The wrappers of the range controls (progress bar, scroll bar, slider,
// spinner) and of the thumb inside scroll bars and sliders: their property
// tables, the limits CEGUI applies to what they hand over, the wrappers of
// their parts, Clone, failures and the sizes of new windows.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using TorvaneApi::IGUIProgressBar;
using TorvaneApi::IGUIPushButton;
using TorvaneApi::IGUIScrollbar;
using TorvaneApi::IGUISlider;
using TorvaneApi::IGUISpinner;
using TorvaneApi::IGUIThumb;
using TorvaneApi::IGUIWindow;

// Checks progress bars, scroll bars, sliders, spinners and thumbs by writing through one route
// (row index, row name, wrapper method or CEGUI itself) and reading through another. SetUp makes
// one window of each kind for each test, so tests can change them freely. The number rows of the
// tables sit between the common rows and "Component", which is why indexes from 23 upwards mean
// something different in each class. Where a value has limits, CEGUI applies them and the tests
// expect the limited value back.
class RangeControlsTest : public TestSupport::CGuiSheetTest
{
protected:
    // The base fixture goes first, because Add needs the sheet and facade that it provides.
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        // A fatal failure or a skip inside the base SetUp only ends that function. Without this
        // return the windows would be added to a scene that was not set up.
        if (HasFatalFailure() || IsSkipped())
            return;
        progress = Add<IGUIProgressBar>("TaharezLook/ProgressBar", "Loading");
        scrollbar = Add<IGUIScrollbar>("TaharezLook/VerticalScrollbar", "Scroll");
        slider = Add<IGUISlider>("TaharezLook/Slider", "Volume");
        spinner = Add<IGUISpinner>("TaharezLook/Spinner", "Count");
        // A thumb standing directly on the sheet, not part of any slider, so its flags and ranges
        // can be changed without a parent reacting.
        knob = Add<IGUIThumb>("TaharezLook/SliderThumb", "Knob");
    }

    /// A window CEGUI made of `type` (not WindowAdd), on the sheet.
    CEGUI::Window& Raw(const char* type, const char* name) const
    {
        CEGUI::Window* window = Windows().createWindow(type, name);
        // Attached to the sheet, so the window goes away with the sheet and a test need not
        // destroy it.
        Cegui(sheet).addChild(window);
        return *window;
    }

    using CGuiSheetTest::Cegui;
    // Gives the CEGUI window as its own class. The plain call inside resolves to the base
    // overload, since C cannot be deduced from the argument; a window of another class makes
    // dynamic_cast throw std::bad_cast.
    template <class C>
    static C& Cegui(IGUIWindow* wrapper)
    {
        return dynamic_cast<C&>(Cegui(wrapper));
    }

    // The five wrappers are made anew by SetUp for each test, and nothing in this class deletes
    // them.
    IGUIProgressBar* progress = nullptr;
    IGUIScrollbar* scrollbar = nullptr;
    IGUISlider* slider = nullptr;
    IGUISpinner* spinner = nullptr;
    IGUIThumb* knob = nullptr;
};

// Every class has the 23 common rows from "Name" to "Mouse_pass_trough",
// then its own number rows, then "Component" last; the thumb has none.
TEST_F(RangeControlsTest, EachTableListsItsOwnNumberRowsBeforeComponent)
{
    struct Table
    {
        const char* what;
        IGUIWindow* window;
        // The class's own rows in table order; the position in this list gives the index, counted
        // from 23.
        std::vector<std::string> own;
    } const tables[] = {
        {"progress bar", progress, {"Step_size", "Progress"}},
        {"scroll bar", scrollbar, {"Document_size", "Page_size", "Step_size", "Overlap_size"}},
        {"slider", slider, {"Max_value", "Step", "Current_value"}},
        {"spinner", spinner, {"Step", "Min_value", "Max_value", "Current_value"}},
        {"thumb", knob, {}},
    };
    for (const Table& table : tables)
    {
        SCOPED_TRACE(table.what);
        // 24 stands for the 23 common rows plus "Component". The scroll bar with four rows of its
        // own comes to 28, the slider to 27 and the thumb to 24.
        const int rows = 24 + static_cast<int>(table.own.size());
        // Asserted, because the reads below use indexes that exist only with this count.
        ASSERT_EQ(table.window->GetNumProperties(), rows);
        EXPECT_EQ(table.window->GetProperty(0)->GetName(), "Name");
        EXPECT_EQ(table.window->GetProperty(20)->GetName(), "LookNFeel");
        EXPECT_EQ(table.window->GetProperty(22)->GetName(), "Mouse_pass_trough");
        for (size_t i = 0; i < table.own.size(); ++i)
        {
            // Own row i sits at 23 + i, so the slider's "Current_value", the third, is at 25.
            const Core::CCoreProperty* row = table.window->GetProperty(23 + static_cast<int>(i));
            EXPECT_EQ(row->GetName(), table.own[i]);
            EXPECT_EQ(row->GetType(), Core::CPT_FLOAT) << table.own[i];
            EXPECT_TRUE(row->GetLinked()) << table.own[i];
            EXPECT_FALSE(row->GetReadonly()) << table.own[i];
            EXPECT_EQ(row->GetDescription(), "") << table.own[i];
            EXPECT_EQ(row->GetOptionsSize(), 0) << table.own[i];
        }
        // Always the last row, wherever the class's own rows push it: 25 for the progress bar, 23
        // for the thumb.
        EXPECT_EQ(table.window->GetProperty(rows - 1)->GetName(), "Component");
        EXPECT_EQ(table.window->GetPropertyValue(rows - 1, nullptr), "False");
        // Asking for a row object by an unknown name gives null, while asking for its value
        // throws.
        EXPECT_EQ(table.window->GetProperty("MouseButtonDownAutoRepeat"), nullptr);
    }
}

// A class row reads the text as atof does ("abc" is 0) into the widget, by
// index and by name alike, and reads the widget back as "%f".
TEST_F(RangeControlsTest, ClassRowsWriteAndReadTheWidgetByIndexAndByName)
{
    struct Row
    {
        IGUIWindow* window;
        // Index and name have to address the same row; the first loop writes by one and reads by
        // both.
        int index;
        const char* name;
        // The texts cover plain numbers, an exponent ("2.5e1" is 25) and trailing letters
        // ("2.5xyz" is 2.5).
        const char* text;
        float number;
        // The text expected on reading, with six decimals whatever form was written.
        const char* read;
        // Reads the wrapper's getter, so a row that merely stored its text would not pass.
        std::function<float()> widget;
    } const rows[] = {
        {progress, 23, "Step_size", "0.25", 0.25f, "0.250000", [&] { return progress->GetStep(); }},
        {progress, 24, "Progress", "0.5", 0.5f, "0.500000", [&] { return progress->GetProgress(); }},
        {scrollbar, 23, "Document_size", "250", 250.0f, "250.000000", [&] { return scrollbar->GetDocumentSize(); }},
        {scrollbar, 24, "Page_size", "0.5", 0.5f, "0.500000", [&] { return scrollbar->GetPageSize(); }},
        {scrollbar, 25, "Step_size", "2.5", 2.5f, "2.500000", [&] { return scrollbar->GetStepSize(); }},
        {scrollbar, 26, "Overlap_size", "3", 3.0f, "3.000000", [&] { return scrollbar->GetOverlapSize(); }},
        {slider, 23, "Max_value", "200", 200.0f, "200.000000", [&] { return slider->GetMaxValue(); }},
        {slider, 24, "Step", "2.5", 2.5f, "2.500000", [&] { return slider->GetClickStep(); }},
        {slider, 25, "Current_value", "2.5e1", 25.0f, "25.000000", [&] { return slider->GetCurrentValue(); }},
        {spinner, 23, "Step", "2.5", 2.5f, "2.500000", [&] { return spinner->GetStepSize(); }},
        {spinner, 24, "Min_value", "-10", -10.0f, "-10.000000", [&] { return spinner->GetMinimumValue(); }},
        {spinner, 25, "Max_value", "10", 10.0f, "10.000000", [&] { return spinner->GetMaximumValue(); }},
        {spinner, 26, "Current_value", "2.5xyz", 2.5f, "2.500000", [&] { return spinner->GetCurrentValue(); }},
    };
    // The order of the table matters, because limits come before the values they hold: the
    // slider's maximum is 200 before its value becomes 25, and the spinner's limits are -10 and 10
    // before its value becomes 2.5.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.window->GetName() + " " + row.name);
        row.window->SetPropertyValue(row.index, row.text, nullptr);
        EXPECT_FLOAT_EQ(row.widget(), row.number);
        EXPECT_EQ(row.window->GetPropertyValue(row.index, nullptr), row.read);
        EXPECT_EQ(row.window->GetPropertyValue(row.name, nullptr), row.read);
    }
    // A separate pass, since zeroing a maximum in the first loop would pull later values down to
    // 0. It writes by name and reads by index, the reverse of the first pass.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.window->GetName() + " " + row.name);
        row.window->SetPropertyValue(row.name, "abc", nullptr);
        EXPECT_EQ(row.widget(), 0.0f);
        EXPECT_EQ(row.window->GetPropertyValue(row.index, nullptr), "0.000000");
    }
}

// By name CEGUI's own properties answer before the table: the quantities
// without a row (scroll position, text input mode, the thumb's settings)
// are reachable so, under CEGUI's names.
TEST_F(RangeControlsTest, ByNameCeguisOwnPropertiesAnswerFirst)
{
    // The position is held within the document less the page, so the document must be long enough
    // before 40 can be set.
    scrollbar->SetDocumentSize(100.0f);
    scrollbar->SetPropertyValue("ScrollPosition", "40", nullptr);
    EXPECT_FLOAT_EQ(scrollbar->GetScrollPosition(), 40.0f);
    EXPECT_FLOAT_EQ(std::stof(scrollbar->GetPropertyValue("ScrollPosition", nullptr)), 40.0f);

    // Written as CEGUI's word for the mode and read back through the wrapper as the matching
    // number.
    spinner->SetPropertyValue("TextInputMode", "Hexadecimal", nullptr);
    EXPECT_EQ(spinner->GetTextInputMode(), static_cast<unsigned int>(TorvaneApi::GGTIM_HEXADECIMAL));
    // CEGUI's own spelling, without the underscore of the table row "Current_value"; both lead to
    // the same quantity.
    spinner->SetPropertyValue("CurrentValue", "7", nullptr);
    EXPECT_FLOAT_EQ(spinner->GetCurrentValue(), 7.0f);

    knob->SetPropertyValue("VertFree", "false", nullptr);
    EXPECT_FALSE(knob->IsVertFree());
    EXPECT_EQ(knob->GetPropertyValue("VertFree", nullptr), "False");   // CEGUI's boolean, as callers compare it

    // "Visible" is CEGUI's too: a by-name write reaches the window even though the table has the row.
    slider->SetPropertyValue("Visible", "false", nullptr);
    EXPECT_FALSE(Cegui(slider).isVisible());
    // Row 13 is read by index after a write by name and shows the window's new state, in the
    // spelling with a capital letter.
    EXPECT_EQ(slider->GetPropertyValue(13, nullptr), "False");
}

// Covers the route by index for the five classes; the route by name is tested separately below.
TEST_F(RangeControlsTest, AnEmptyLookNFeelChangesNothingAndANameReachesCegui)
{
    for (IGUIWindow* window : std::vector<IGUIWindow*>{progress, scrollbar, slider, spinner, knob})
    {
        SCOPED_TRACE(window->GetName());
        const std::string look = window->GetLookAndFeel();
        // Guards the comparison: if the look were empty to begin with, "unchanged" would prove
        // nothing.
        ASSERT_FALSE(look.empty());
        window->SetPropertyValue(20, "", nullptr);   // "LookNFeel"
        EXPECT_EQ(window->GetLookAndFeel(), look);
        EXPECT_EQ(window->GetPropertyValue(20, nullptr), look);
    }
    // A name that is not empty goes through, so it is only the empty text that is held back.
    progress->SetPropertyValue(20, "TaharezLook/AltProgressBar", nullptr);
    EXPECT_EQ(Cegui(progress).getLookNFeel(), "TaharezLook/AltProgressBar");
}

// By name CEGUI's own "LookNFeel" answers first, and CEGUI 0.8 takes the
// old look off, and the parts it made with it, before it refuses an empty
// name: the family keeps an empty look away from CEGUI.
TEST_F(RangeControlsTest, AnEmptyLookNFeelByNameChangesNothing)
{
    for (IGUIWindow* window : std::vector<IGUIWindow*>{progress, scrollbar, slider, spinner, knob})
    {
        SCOPED_TRACE(window->GetName());
        const std::string look = window->GetLookAndFeel();
        // The look's name alone would not show that the parts had been taken off, so the number of
        // child windows is compared as well.
        const size_t parts = Cegui(window).getChildCount();
        window->SetPropertyValue("LookNFeel", "", nullptr);
        EXPECT_EQ(window->GetLookAndFeel(), look);
        EXPECT_EQ(Cegui(window).getChildCount(), parts);
    }
}

// Follows one progress bar through steps and adjustments, counting how often CEGUI reports that it
// is done. The checks build on each other, so their order matters.
TEST_F(RangeControlsTest, ProgressStepsAndAdjustsWithinCeguisLimits)
{
    int done = 0;
    Cegui(progress).subscribeEvent(CEGUI::ProgressBar::EventProgressDone,
                                   CEGUI::Event::Subscriber([&done](const CEGUI::EventArgs&) {
                                       // Counts the notices; returning true tells CEGUI that the
                                       // event was handled.
                                       ++done;
                                       return true;
                                   }));
    // Starts from a known 0, so the sums below can be compared exactly instead of within a
    // tolerance.
    progress->SetProgress(0.0f);
    progress->SetPropertyValue("Step_size", "0.1", nullptr);
    progress->Step();
    // Exact equality works here because 0 plus the step is the step itself, so "0.1" must have
    // arrived as the nearest float.
    EXPECT_EQ(progress->GetProgress(), 0.1f);
    progress->Step();
    EXPECT_EQ(progress->GetProgress(), 0.1f + 0.1f);   // summed in single precision
    EXPECT_EQ(progress->GetPropertyValue("Progress", nullptr), "0.200000");

    progress->SetStepSize(0.3f);   // the step alone moves nothing
    EXPECT_EQ(progress->GetProgress(), 0.1f + 0.1f);
    EXPECT_EQ(progress->GetStep(), 0.3f);

    progress->SetProgress(0.5f);
    progress->AdjustProgress(-0.25f);
    // 0.5, 0.25 and their difference are exact in binary, so no tolerance is needed.
    EXPECT_EQ(progress->GetProgress(), 0.25f);
    // Neither the steps nor the adjustments so far have reached 1, so no notice may have been
    // sent.
    EXPECT_EQ(done, 0);

    // CEGUI keeps the progress within 0 to 1 and tells when it reaches 1.
    progress->AdjustProgress(2.0f);
    // 0.25 plus 2 would be 2.25; CEGUI cuts it to 1, and arriving there sends the one notice.
    EXPECT_EQ(progress->GetProgress(), 1.0f);
    EXPECT_EQ(done, 1);
    progress->Step();   // already done: no second notice
    EXPECT_EQ(done, 1);
    progress->AdjustProgress(-5.0f);
    // 1 less 5 would be -4, which is raised to 0.
    EXPECT_EQ(progress->GetProgress(), 0.0f);

    // Text that is no number reads as 0, so the following Step leaves the progress at 0.4 without
    // an error.
    progress->SetPropertyValue(23, "abc", nullptr);   // "Step_size": step 0
    progress->SetProgress(0.4f);
    progress->Step();
    EXPECT_EQ(progress->GetProgress(), 0.4f);
}

// With a document of 100 and a page of 10 the position may run from 0 to 90. The steps at the end
// start from the 0 left by the negative write.
TEST_F(RangeControlsTest, ScrollPositionStaysWithinDocumentLessPage)
{
    scrollbar->SetDocumentSize(100.0f);
    scrollbar->SetPageSize(10.0f);
    scrollbar->SetStepSize(5.0f);
    scrollbar->SetOverlapSize(2.0f);
    EXPECT_EQ(scrollbar->GetOverlapSize(), 2.0f);

    // 95 lies past the end and is brought back to 100 - 10 = 90.
    scrollbar->SetScrollPosition(95.0f);
    EXPECT_EQ(scrollbar->GetScrollPosition(), 90.0f);
    scrollbar->SetScrollPosition(-5.0f);
    EXPECT_EQ(scrollbar->GetScrollPosition(), 0.0f);

    // The step the row writes is the one CEGUI scrolls by.
    Cegui<CEGUI::Scrollbar>(scrollbar).scrollForwardsByStep();
    EXPECT_EQ(scrollbar->GetScrollPosition(), 5.0f);
    // The same step written through the row: the position goes from 5 to 7.5, so the row and
    // SetStepSize share one setting.
    scrollbar->SetPropertyValue("Step_size", "2.5", nullptr);
    Cegui<CEGUI::Scrollbar>(scrollbar).scrollForwardsByStep();
    EXPECT_EQ(scrollbar->GetScrollPosition(), 7.5f);
}

// The slider has a maximum only, its lower end being fixed at 0. Values outside are moved to the
// nearer end, not refused.
TEST_F(RangeControlsTest, SliderValueStaysWithinZeroAndItsMaximum)
{
    slider->SetMaxValue(50.0f);
    // 80 is above the maximum of 50 and becomes 50; the -3 below becomes 0 in the same way.
    slider->SetCurrentValue(80.0f);
    EXPECT_EQ(slider->GetCurrentValue(), 50.0f);
    slider->SetCurrentValue(-3.0f);
    EXPECT_EQ(slider->GetCurrentValue(), 0.0f);

    slider->SetCurrentValue(20.0f);
    slider->SetClickStep(5.0f);   // stored only
    EXPECT_EQ(slider->GetClickStep(), 5.0f);
    EXPECT_EQ(slider->GetCurrentValue(), 20.0f);

    // Reading the row gives the value the widget accepted: 60 is written, 50 is read.
    slider->SetPropertyValue("Current_value", "60", nullptr);
    EXPECT_EQ(slider->GetPropertyValue("Current_value", nullptr), "50.000000");
    slider->SetPropertyValue(23, "10", nullptr);   // "Max_value" below the value
    // Lowering the maximum moves the value as well: it stood at 50 and follows down to the new
    // limit of 10.
    EXPECT_EQ(slider->GetCurrentValue(), 10.0f);
}

// The spinner keeps doubles: its rows pass atof's double, its operations a float widened.
TEST_F(RangeControlsTest, SpinnerRowsPassDoublesAndOperationsWidenedFloats)
{
    CEGUI::Spinner& widget = Cegui<CEGUI::Spinner>(spinner);
    struct Quantity
    {
        const char* row;
        const char* text;
        // Chosen so that no float holds it exactly; a value such as 0.5 could not tell the two
        // routes apart.
        double number;
        const char* read;
        // The wrapper's operation, which takes a float and so loses precision before CEGUI sees
        // the number.
        std::function<void(float)> set;
        std::function<float()> get;
        // Reads the double straight from CEGUI, since the wrapper's getter returns a float and
        // would hide the difference.
        std::function<double()> cegui;
    } const quantities[] = {
        {"Max_value", "0.7", 0.7, "0.700000", [&](float v) { spinner->SetMaximumValue(v); },
         [&] { return spinner->GetMaximumValue(); }, [&] { return widget.getMaximumValue(); }},
        {"Min_value", "-0.1", -0.1, "-0.100000", [&](float v) { spinner->SetMinimumValue(v); },
         [&] { return spinner->GetMinimumValue(); }, [&] { return widget.getMinimumValue(); }},
        {"Step", "0.3", 0.3, "0.300000", [&](float v) { spinner->SetStepSize(v); },
         [&] { return spinner->GetStepSize(); }, [&] { return widget.getStepSize(); }},
        {"Current_value", "0.1", 0.1, "0.100000", [&](float v) { spinner->SetCurrentValue(v); },
         [&] { return spinner->GetCurrentValue(); }, [&] { return widget.getCurrentValue(); }},
    };
    // The limits come first in the table, so that 0.1 lies between -0.1 and 0.7 when the current
    // value is written.
    for (const Quantity& q : quantities)
    {
        SCOPED_TRACE(q.row);
        spinner->SetPropertyValue(q.row, q.text, nullptr);
        // Compared without tolerance: the row must hand over the same double that the literal
        // gives, with no float in between.
        EXPECT_EQ(q.cegui(), q.number);
        EXPECT_EQ(q.get(), static_cast<float>(q.number));
        EXPECT_EQ(spinner->GetPropertyValue(q.row, nullptr), q.read);
        q.set(static_cast<float>(q.number));
        // After the operation CEGUI holds the float nearest to the number, widened. For 0.7 that
        // is close to but not equal to the double 0.7, which the last check confirms.
        EXPECT_EQ(q.cegui(), static_cast<double>(static_cast<float>(q.number)));
        EXPECT_NE(q.cegui(), q.number);
    }

    // CEGUI keeps the value within the limits.
    spinner->SetMinimumValue(-10.0f);
    spinner->SetMaximumValue(10.0f);
    // 25 is above the upper limit and ends at 10; the write through the row below sends -25, which
    // ends at -10.
    spinner->SetCurrentValue(25.0f);
    EXPECT_EQ(spinner->GetCurrentValue(), 10.0f);
    spinner->SetPropertyValue(26, "-25", nullptr);   // "Current_value"
    EXPECT_EQ(spinner->GetCurrentValue(), -10.0f);
}

// Fixes which number stands for which CEGUI mode, and that a number outside the list is ignored
// without an error.
TEST_F(RangeControlsTest, SpinnerTextInputModesRoundTripAndOthersChangeNothing)
{
    // The position in this array is the number the wrapper uses: 0 floating point, 1 integer, 2
    // hexadecimal, 3 octal.
    const CEGUI::Spinner::TextInputMode modes[] = {CEGUI::Spinner::FloatingPoint, CEGUI::Spinner::Integer,
                                                   CEGUI::Spinner::Hexadecimal, CEGUI::Spinner::Octal};
    // Out of order on purpose, with each mode differing from the one before, so that a write which
    // was ignored would be noticed.
    for (unsigned int mode : {2u, 0u, 3u, 1u})
    {
        spinner->SetTextInputMode(mode);
        EXPECT_EQ(Cegui<CEGUI::Spinner>(spinner).getTextInputMode(), modes[mode]) << mode;
        EXPECT_EQ(spinner->GetTextInputMode(), mode);
    }
    // Starts from the last mode, so falling back to the first or clearing the mode to 0 would show
    // up.
    spinner->SetTextInputMode(TorvaneApi::GGTIM_OCTAL);
    // 4 is the first number past the list and UINT_MAX the largest possible, which would turn into
    // -1 if it were treated as a signed index.
    for (unsigned int other : {4u, UINT_MAX})
    {
        spinner->SetTextInputMode(other);
        EXPECT_EQ(spinner->GetTextInputMode(), static_cast<unsigned int>(TorvaneApi::GGTIM_OCTAL)) << other;
    }
}

// The parts' wrappers are the factory's wrappers of the part windows: one
// per window, whichever way it is reached first.
TEST_F(RangeControlsTest, PartsComeBackAsTheOneWrapperOfTheirWindow)
{
    CEGUI::Scrollbar& bar = Cegui<CEGUI::Scrollbar>(scrollbar);
    IGUIPushButton* increase = scrollbar->GetIncreaseButton();
    IGUIPushButton* decrease = scrollbar->GetDecreaseButton();
    ASSERT_NE(increase, nullptr);
    ASSERT_NE(decrease, nullptr);
    EXPECT_NE(static_cast<IGUIWindow*>(increase), static_cast<IGUIWindow*>(decrease));
    EXPECT_EQ(scrollbar->GetIncreaseButton(), increase);
    EXPECT_EQ(scrollbar->GetDecreaseButton(), decrease);
    // Checks the link from wrapper to window for one button; the next line checks it from window
    // to wrapper for the other.
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(increase), bar.getIncreaseButton());
    EXPECT_EQ(Wrapped(bar.getDecreaseButton()), decrease);

    // Scroll bar: GetThumb first, then child navigation.
    IGUIThumb* barThumb = scrollbar->GetThumb();
    ASSERT_NE(barThumb, nullptr);
    EXPECT_EQ(scrollbar->GetThumb(), barThumb);
    // The part's name is taken from CEGUI, so the test does not depend on how CEGUI names its
    // parts.
    EXPECT_EQ(scrollbar->GetChild(bar.getThumb()->getName().c_str()), barThumb);

    // Slider: child navigation first, then GetThumb.
    CEGUI::Slider& ceguiSlider = Cegui<CEGUI::Slider>(slider);
    // Here the thumb is wrapped through the general child lookup first; GetThumb must then find
    // that wrapper and not make another.
    IGUIWindow* viaChild = slider->GetChild(ceguiSlider.getThumb()->getName().c_str());
    IGUIThumb* sliderThumb = slider->GetThumb();
    EXPECT_EQ(sliderThumb, viaChild);
    EXPECT_EQ(slider->GetThumb(), sliderThumb);

    // The thumb's wrapper reports the CEGUI thumb's own settings (a vertical slider's knob).
    EXPECT_TRUE(sliderThumb->IsVertFree());
    EXPECT_FALSE(sliderThumb->IsHorzFree());
    // CEGUI's range is converted to the wrapper's type for the comparison, so both ends are
    // checked together.
    EXPECT_EQ(sliderThumb->GetVertRange(), TorvaneApi::GUIRange(ceguiSlider.getThumb()->getVertRange()));
}

// Wrapping a slider, however it is reached, lets its thumb show the slider's tooltip text.
TEST_F(RangeControlsTest, TheSlidersThumbInheritsTheSlidersTooltipText)
{
    // Created by CEGUI directly, so the wrapper comes into being in Wrapped and not through
    // WindowAdd.
    CEGUI::Slider& raw = dynamic_cast<CEGUI::Slider&>(Raw("TaharezLook/Slider", "RawSlider"));
    // Switched off beforehand, so the setting found after wrapping can only have come from the
    // wrapping itself.
    raw.getThumb()->setInheritsTooltipText(false);
    auto* wrapped = dynamic_cast<IGUISlider*>(Wrapped(&raw));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_TRUE(wrapped->GetThumb()->InheritsTooltipText());
    wrapped->SetPropertyValue("Tooltip_text", "Loudness", nullptr);
    EXPECT_EQ(raw.getThumb()->getTooltipTextIncludingInheritance(), "Loudness");   // what the thumb shows
    // The thumb's wrapper gives the inherited text too, both from its getter and from its row,
    // though the thumb has no text of its own.
    EXPECT_EQ(wrapped->GetThumb()->GetTooltipText(), "Loudness");
    EXPECT_EQ(wrapped->GetThumb()->GetPropertyValue(17, nullptr), "Loudness");   // "Tooltip_text"

    // The second way to a slider: the fixture's one was made through WindowAdd and must behave the
    // same.
    CEGUI::Window& thumb = *Cegui<CEGUI::Slider>(slider).getThumb();
    slider->SetTooltipText("Volume");
    EXPECT_EQ(thumb.getTooltipTextIncludingInheritance(), "Volume");
    slider->GetThumb()->SetTooltipText("Knob");   // its own text wins
    EXPECT_EQ(thumb.getTooltipTextIncludingInheritance(), "Knob");
}

// The thumb's flags and ranges live in CEGUI and in no row of its table.
TEST_F(RangeControlsTest, ThumbFlagsAndRangesReachCeguiButNoRow)
{
    // The text of the knob's 24 rows before any change; the loop further down expects the same
    // texts after the ranges and flags were set.
    std::vector<std::string> before;
    for (int index = 0; index < 24; ++index)
        before.push_back(knob->GetPropertyValue(index, nullptr));
    const CEGUI::Thumb& thumb = Cegui<CEGUI::Thumb>(knob);

    // Ranges around the knob's place, which CEGUI would otherwise move into them.
    knob->SetVertRange(0.0f, 80.0f);
    EXPECT_EQ(knob->GetVertRange(), TorvaneApi::GUIRange(0.0f, 80.0f));
    knob->SetHorzRange(0.0f, 60.0f);
    EXPECT_EQ(knob->GetHorzRange(), TorvaneApi::GUIRange(0.0f, 60.0f));

    // Pairs each flag's setter with the wrapper's getter and CEGUI's, so one loop can check all
    // three flags on both sides.
    struct Flag
    {
        const char* what;
        std::function<void(bool)> set;
        std::function<bool()> get;
        std::function<bool()> cegui;
    } const flags[] = {
        {"hot tracked", [&](bool v) { knob->SetHotTracked(v); }, [&] { return knob->IsHotTracked(); },
         [&] { return thumb.isHotTracked(); }},
        {"vert free", [&](bool v) { knob->SetVertFree(v); }, [&] { return knob->IsVertFree(); },
         [&] { return thumb.isVertFree(); }},
        {"horz free", [&](bool v) { knob->SetHorzFree(v); }, [&] { return knob->IsHorzFree(); },
         [&] { return thumb.isHorzFree(); }},
    };
    // Both values are written to each flag, so at least one write changes it whatever it was at
    // first. All three flags end up off.
    for (const Flag& flag : flags)
        for (bool value : {true, false})
        {
            SCOPED_TRACE(testing::Message() << flag.what << " " << value);
            flag.set(value);
            EXPECT_EQ(flag.get(), value);
            EXPECT_EQ(flag.cegui(), value);
        }
    // With the flags off after the loop, switching on vertical movement alone shows whether the
    // horizontal flag follows it.
    knob->SetVertFree(true);
    EXPECT_FALSE(knob->IsHorzFree());   // one flag does not touch the other
    EXPECT_FALSE(knob->IsPushed());

    // Any row that changed, be it position, size or text, is reported with its index.
    for (int index = 0; index < 24; ++index)
        EXPECT_EQ(knob->GetPropertyValue(index, nullptr), before[static_cast<size_t>(index)]) << index;

    // Ends in the wrong order reach CEGUI as given: the knob ends where a
    // thumb CEGUI is handed the same ends directly ends.
    CEGUI::Thumb& reference = *Cegui<CEGUI::Slider>(slider).getThumb();
    // The slider's own thumb serves as the measure. The check is that both thumbs treat reversed
    // ends alike, not that they give any particular range.
    reference.setHorzRange(80.0f, 0.0f);
    knob->SetHorzRange(80.0f, 0.0f);
    EXPECT_EQ(knob->GetHorzRange(), TorvaneApi::GUIRange(reference.getHorzRange()));
}

// A copy is a new window of the same class with the same table, whose
// linked rows act on its own widget; its "Component" starts "False".
TEST_F(RangeControlsTest, CloneMakesAWindowOfTheSameClassWhoseRowsActOnItsOwnWidget)
{
    // One row per class that can be written without upsetting the others, with the text to write
    // and the text expected back.
    struct Kind
    {
        IGUIWindow* original;
        int row;
        const char* text;
        const char* read;
    } const kinds[] = {
        {progress, 24, "0.5", "0.500000"},      // "Progress"
        {scrollbar, 23, "250", "250.000000"},   // "Document_size"
        {slider, 23, "200", "200.000000"},      // "Max_value"
        {spinner, 25, "100", "100.000000"},     // "Max_value"
        {knob, 17, "Drag me", "Drag me"},       // "Tooltip_text"
    };
    for (const Kind& kind : kinds)
    {
        IGUIWindow* original = kind.original;
        SCOPED_TRACE(original->GetName());
        // Remembered so that the original can be checked after the copy is written; a copy whose
        // rows still acted on the original's widget would change it.
        const std::string before = original->GetPropertyValue(kind.row, nullptr);
        IGUIWindow* copy = CheckedClone(original);
        ASSERT_NE(copy, nullptr);

        copy->SetPropertyValue(kind.row, kind.text, nullptr);
        EXPECT_EQ(copy->GetPropertyValue(kind.row, nullptr), kind.read);
        EXPECT_EQ(original->GetPropertyValue(kind.row, nullptr), before);
    }
    // Reads the widget's number instead of a row's text: row 25 of the spinner copy was set to 100
    // in the loop. The copy is fetched by name, "Count" with "Copy" added.
    EXPECT_EQ(dynamic_cast<IGUISpinner*>(facade->WindowGet("CountCopy"))->GetMaximumValue(), 100.0f);
}

// Each entry gives a label, a call and the expected code, description and function, with nullptr
// where no description is listed. The indexes used are the first past each table: 26, 28, 27, 28
// and 24, and -1 before the start. An unknown child gives E_ALREADY_EXISTS when added and
// E_ITEM_NOT_FOUND when removed.
TEST_F(RangeControlsTest, MissingRowsAndChildrenFailUnderTheClassesNames)
{
    TestSupport::ExpectFailures({
        {"progress get by name", [&] { progress->GetPropertyValue("Nope", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found - Nope",
         "TorvaneApi::CGUIProgressBar::GetPropertyValue"},
        {"progress set past the end", [&] { progress->SetPropertyValue(26, "1", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
         "TorvaneApi::CGUIProgressBar::SetPropertyValue"},
        {"scroll position has no row", [&] { scrollbar->SetPropertyValue("Scroll_position", "1", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND,
         "Property not found - Scroll_position", "TorvaneApi::CGUIScrollbar::SetPropertyValue"},
        {"scroll bar get past the end", [&] { scrollbar->GetPropertyValue(28, nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
         "TorvaneApi::CGUIScrollbar::GetPropertyValue"},
        {"slider has no minimum", [&] { slider->GetPropertyValue("Min_value", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND,
         "Property not found - Min_value", "TorvaneApi::CGUISlider::GetPropertyValue"},
        {"slider set past the end", [&] { slider->SetPropertyValue(27, "1", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
         "TorvaneApi::CGUISlider::SetPropertyValue"},
        {"text input mode has no row", [&] { spinner->SetPropertyValue("Text_input_mode", "1", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND,
         "Property not found - Text_input_mode", "TorvaneApi::CGUISpinner::SetPropertyValue"},
        {"spinner get past the end", [&] { spinner->GetPropertyValue(28, nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
         "TorvaneApi::CGUISpinner::GetPropertyValue"},
        {"spinner set before the start", [&] { spinner->SetPropertyValue(-1, "1", nullptr); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
         "TorvaneApi::CGUISpinner::SetPropertyValue"},
        {"thumb get 24", [&] { knob->GetPropertyValue(24, nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "Property not found",
         "TorvaneApi::CGUIThumb::GetPropertyValue"},
        {"thumb set 24", [&] { knob->SetPropertyValue(24, "1", nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "Property not found",
         "TorvaneApi::CGUIThumb::SetPropertyValue"},
        {"thumb has no step", [&] { knob->GetPropertyValue("Step", nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "Property not found - Step",
         "TorvaneApi::CGUIThumb::GetPropertyValue"},
        {"scroll bar adds an unknown child", [&] { scrollbar->AddChildWindow("Nobody"); },
         Core::CCoreException::E_ALREADY_EXISTS, nullptr,
         "TorvaneApi::CGUIScrollbar::AddChildWindow"},
        {"slider removes an unknown child", [&] { slider->RemoveChildWindow("Nobody"); },
         Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
         "TorvaneApi::CGUISlider::RemoveChildWindow"},
        {"spinner adds an unknown child", [&] { spinner->AddChildWindow("Nobody"); },
         Core::CCoreException::E_ALREADY_EXISTS, nullptr,
         "TorvaneApi::CGUISpinner::AddChildWindow"},
        {"thumb removes an unknown child", [&] { knob->RemoveChildWindow("Nobody"); },
         Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
         "TorvaneApi::CGUIThumb::RemoveChildWindow"},
        {"progress removes an unknown child", [&] { progress->RemoveChildWindow("Nobody"); },
         Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
         "TorvaneApi::CGUIProgressBar::RemoveChildWindow"},
    }, "GuiAPIInterface");
}

// A part CEGUI cannot give (its window is gone) fails with code 5 and CEGUI's message.
TEST_F(RangeControlsTest, APartCeguiCannotGiveFailsWithCode5)
{
    // Windows made for this test alone, because their parts are destroyed below.
    auto* bar = Add<IGUIScrollbar>("TaharezLook/HorizontalScrollbar", "Broken bar");
    auto* knobless = Add<IGUISlider>("TaharezLook/Slider", "Broken slider");
    CEGUI::Scrollbar& ceguiBar = Cegui<CEGUI::Scrollbar>(bar);
    // Destroys the parts without going through the scroll bar, which therefore still exists and
    // looks for them when asked.
    Windows().destroyWindow(ceguiBar.getIncreaseButton());
    Windows().destroyWindow(ceguiBar.getThumb());
    Windows().destroyWindow(Cegui<CEGUI::Slider>(knobless).getThumb());
    // destroyWindow only moves a window to CEGUI's dead pool; this deletes the three parts for
    // good before the getters are called.
    Windows().cleanDeadPool();

    struct Case
    {
        std::function<void()> call;
        // The function name expected in the error: the getter that was called, not the CEGUI
        // function that failed inside it.
        const char* function;
    } const cases[] = {
        {[&] { bar->GetIncreaseButton(); }, "TorvaneApi::CGUIScrollbar::GetIncreaseButton"},
        {[&] { bar->GetThumb(); }, "TorvaneApi::CGUIScrollbar::GetThumb"},
        {[&] { knobless->GetThumb(); }, "TorvaneApi::CGUISlider::GetThumb"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.function);
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(failure.GetSourceFunction(), c.function);
        // CEGUI gives the parts it makes names containing "__auto_", so finding that text shows
        // that its message was passed on with the name of the lost part.
        EXPECT_NE(failure.GetDescription().find("__auto_"), std::string::npos) << failure.GetDescription();
    }
    EXPECT_NE(bar->GetDecreaseButton(), nullptr);   // the part still there still comes back
}

// WindowAdd gives a new window its class's sizes (whatever its name); a
// window CEGUI made keeps its sizes when it is wrapped.
TEST_F(RangeControlsTest, OnlyWindowsWindowAddMadeGetTheClassSizes)
{
    struct Kind
    {
        const char* type;
        float width, height;   // 0: none of its own
    } const kinds[] = {
        {"TaharezLook/Slider", 24, 100},
        {"TaharezLook/Spinner", 50, 100},
        {"TaharezLook/ProgressBar", 320, 32},
        {"TaharezLook/HorizontalScrollbar", 0, 0},
    };
    // Numbers the windows, so that each pass has names of its own.
    int made = 0;
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.type);
        // Contains the mark CEGUI puts in the names of its parts; the class sizes must be applied
        // to such a window all the same.
        const std::string name = "Sized__auto_" + std::to_string(++made);
        IGUIWindow* added = facade->WindowAdd(kind.type, name, "");
        // Made by CEGUI and never attached to the sheet, so the loop has to destroy it itself at
        // the end.
        CEGUI::Window& raw = *Windows().createWindow(kind.type, "Raw" + std::to_string(made));
        // Taken before wrapping. They serve twice: as what an added window without class sizes
        // should have, and as what the raw window must still have afterwards.
        const CEGUI::USize ceguiSize = raw.getSize(), ceguiMin = raw.getMinSize(), ceguiMax = raw.getMaxSize();
        if (kind.width > 0)
        {
            // Sizes are absolute pixels with no relative part, so a slider is 24 by 100 whatever
            // the size of its parent.
            EXPECT_EQ(Cegui(added).getSize(), CEGUI::USize(cegui_absdim(kind.width), cegui_absdim(kind.height)));
            // The three kinds with sizes of their own share the same limits, 10 by 10 at least and
            // 1024 by 1024 at most.
            EXPECT_EQ(Cegui(added).getMinSize(), CEGUI::USize(cegui_absdim(10), cegui_absdim(10)));
            EXPECT_EQ(Cegui(added).getMaxSize(), CEGUI::USize(cegui_absdim(1024), cegui_absdim(1024)));
            EXPECT_EQ(added->GetWidth(), kind.width);
            EXPECT_EQ(added->GetHeight(), kind.height);
        }
        else
        {
            // The scroll bar has no class sizes, so WindowAdd leaves it as CEGUI made it.
            EXPECT_EQ(Cegui(added).getSize(), ceguiSize);
            EXPECT_EQ(Cegui(added).getMaxSize(), ceguiMax);
        }

        IGUIWindow* wrapped = Wrapped(&raw);
        // Dereferencing makes typeid compare the actual classes, so both ways of getting a wrapper
        // must choose the same one for a type.
        EXPECT_EQ(typeid(*wrapped), typeid(*added));
        EXPECT_EQ(raw.getSize(), ceguiSize);
        EXPECT_EQ(raw.getMinSize(), ceguiMin);
        EXPECT_EQ(raw.getMaxSize(), ceguiMax);
        Windows().destroyWindow(&raw);
    }
}


// A number CEGUI would spread through the layout (NaN, an infinity) is
// refused by the row, which keeps its value.
TEST_F(RangeControlsTest, NumberRowsRefuseNumbersThatAreNotFinite)
{
    // Gives the rows finite values to fall back on. The maximum goes first, since a value of 40
    // needs a limit at least that high.
    slider->SetPropertyValue("Max_value", "100", nullptr);
    slider->SetPropertyValue("Current_value", "40", nullptr);
    spinner->SetPropertyValue("Step", "2", nullptr);
    progress->SetPropertyValue("Step_size", "0.25", nullptr);
    struct SRow
    {
        IGUIWindow* window;
        const char* row;
    } const rows[] = {{slider, "Current_value"}, {slider, "Max_value"}, {spinner, "Step"}, {progress, "Step_size"}};
    // Four rows with three texts each. "1e400" looks like an ordinary number but is too large for
    // a double, so checking for the words "nan" and "inf" alone would not stop it.
    for (const SRow& r : rows)
        for (const char* text : {"nan", "-inf", "1e400"})
        {
            SCOPED_TRACE(std::string(r.row) + " " + text);
            // Read again for each text, so every refusal is measured against the value directly
            // before it.
            const std::string before = r.window->GetPropertyValue(r.row, nullptr);
            try
            {
                r.window->SetPropertyValue(r.row, text, nullptr);
                // Reached only if the row took the text. It records a failure without ending the
                // test, so the value is still compared and the remaining texts still run.
                ADD_FAILURE() << "taken";
            }
            catch (const Core::CCoreException& e)
            {
                // Only this exception type is caught; anything else thrown leaves the loop and
                // fails the test.
                EXPECT_EQ(e.GetErrorCode(), Core::E_INVALID_OPERATION);
            }
            // The refusal must come before the widget is touched, so the row still reads exactly
            // as it did.
            EXPECT_EQ(before, r.window->GetPropertyValue(r.row, nullptr));
        }
}

}
