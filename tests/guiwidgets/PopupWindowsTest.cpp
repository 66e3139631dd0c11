// The wrappers of title bars, tooltips and drag containers: the title bar's
// table and its "Drag" row, the table-less property protocol of tooltips and
// drag containers, their own operations, and Clone of each.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>
#include "graphics/gui/resources/GUIResourceLinks.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIResources.h>

#include <CEGUI/widgets/DragContainer.h>
#include <CEGUI/widgets/FrameWindow.h>
#include <CEGUI/widgets/Titlebar.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/Tooltip.h>

#include <functional>
#include <string>

namespace
{

using TorvaneApi::IGUIDragContainer;
using TorvaneApi::IGUITitlebar;
using TorvaneApi::IGUITooltip;
using TorvaneApi::IGUIWindow;

// Exercises title bars, tooltips and drag containers through their wrappers and compares the
// outcome with the CEGUI window underneath. The tests make their windows with Add on the base
// fixture's sheet, act on one side (wrapper or CEGUI), then read the other side through the Cegui
// overloads. Title bars answer from a fixed table of rows; tooltips and drag containers start with
// no rows and are run together from one small list of cases. Failures are compared by code,
// description and function name, so a renamed wrapper method breaks these tests too.
class PopupWindowsTest : public TestSupport::CGuiSheetTest
{
protected:
    using CGuiSheetTest::Cegui;
    // The inner cast to IGUIWindow selects the base fixture's overload; without it the call would
    // pick this function again and recurse without end. The outer static_cast is unchecked, so the
    // wrapper must stand for a CEGUI tooltip.
    static CEGUI::Tooltip& Cegui(IGUITooltip* tip)
    {
        return static_cast<CEGUI::Tooltip&>(Cegui(static_cast<IGUIWindow*>(tip)));
    }
    // Works as the tooltip overload does: up to IGUIWindow to reach the base overload, then an
    // unchecked cast down to the drag container.
    static CEGUI::DragContainer& Cegui(IGUIDragContainer* drag)
    {
        return static_cast<CEGUI::DragContainer&>(Cegui(static_cast<IGUIWindow*>(drag)));
    }

    // Fixes the error code and the last argument, which are the same for all callers here, so a
    // call gives only the description and the qualified function name.
    static void ExpectNotFound(const std::function<void()>& call, const std::string& description,
                               const std::string& function)
    {
        TestSupport::ExpectCoreException(call,
                                         Core::CCoreException::E_ITEM_NOT_FOUND,
                                         description, function, "GuiAPIInterface");
    }
};

// ---- title bar ----------------------------------------------------------------------------

TEST_F(PopupWindowsTest, TitlebarTableIsTheCommonRowsWithDragBeforeComponent)
{
    IGUITitlebar* bar = Add<IGUITitlebar>("TaharezLook/Titlebar", "Bar");
    ASSERT_NE(bar, nullptr);
    // Rows 0 to 22 are the common ones, 23 is "Drag" and 24 is "Component", which makes 25. The
    // count is asserted because the reads below go by index.
    ASSERT_EQ(bar->GetNumProperties(), 25);
    EXPECT_EQ(bar->GetProperty(22)->GetName(), "Mouse_pass_trough");
    const Core::CCoreProperty* drag = bar->GetProperty(23);
    EXPECT_EQ(drag->GetName(), "Drag");
    EXPECT_EQ(drag->GetType(), Core::CPT_BOOL);
    // Asserted before the options are read, since options 0 and 1 exist only if the count holds.
    ASSERT_EQ(drag->GetOptionsSize(), 2);
    EXPECT_EQ(drag->GetOption(0), "False");
    EXPECT_EQ(drag->GetOption(1), "True");
    // Linked and writable: a write to this row is meant to act on the widget, which the next test
    // follows through to CEGUI.
    EXPECT_TRUE(drag->GetLinked());
    EXPECT_FALSE(drag->GetReadonly());
    EXPECT_EQ(drag->GetDescription(), "");
    EXPECT_EQ(bar->GetProperty(24)->GetName(), "Component");
    EXPECT_EQ(bar->GetPropertyValue(24, nullptr), "False");

    // Index 25 is one past the last row. A failure by index has a bare description, while one by
    // name appends the name that was asked for.
    ExpectNotFound([&] { bar->GetPropertyValue(25, nullptr); }, "Property not found",
                   "TorvaneApi::CGUITitlebar::GetPropertyValue");
    ExpectNotFound([&] { bar->SetPropertyValue(25, "True", nullptr); }, "Property not found",
                   "TorvaneApi::CGUITitlebar::SetPropertyValue");
    // "Dragging" begins with the row name "Drag" but must not match it: names are compared whole.
    ExpectNotFound([&] { bar->SetPropertyValue("Dragging", "True", nullptr); }, "Property not found - Dragging",
                   "TorvaneApi::CGUITitlebar::SetPropertyValue");
}

// Runs six texts over two routes, index and name, so twelve writes. Any text other than the exact
// "True" switches dragging off and raises no error.
TEST_F(PopupWindowsTest, OnlyTheExactTrueEnablesDraggingByIndexAndByName)
{
    IGUITitlebar* bar = Add<IGUITitlebar>("TaharezLook/Titlebar", "Bar");
    ASSERT_NE(bar, nullptr);
    auto& cegui = static_cast<CEGUI::Titlebar&>(Cegui(bar));
    struct Case
    {
        const char* value;
        // The state expected in CEGUI after the write, whatever it was before.
        bool enabled;
    } const cases[] = {{"True", true}, {"true", false}, {"TRUE", false}, {"1", false}, {"", false}, {"False", false}};
    for (const Case& c : cases)
        for (bool byIndex : {true, false})
        {
            SCOPED_TRACE(testing::Message() << '"' << c.value << '"' << (byIndex ? " by index" : " by name"));
            // Starts from the opposite state, so a write that did nothing would be caught. For "1"
            // dragging is first switched on, and the write has to switch it off.
            cegui.setDraggingEnabled(!c.enabled);
            if (byIndex)
                bar->SetPropertyValue(23, c.value, nullptr);
            else
                bar->SetPropertyValue("Drag", c.value, nullptr);
            // The state is read from CEGUI and from the wrapper, then as text by index and by
            // name; the four answers must agree.
            EXPECT_EQ(cegui.isDraggingEnabled(), c.enabled);
            EXPECT_EQ(bar->IsDraggingEnabled(), c.enabled);
            // Reading gives the widget's state and not the text that was written: after "1" or
            // "TRUE" the row reads "False".
            const char* shown = c.enabled ? "True" : "False";
            EXPECT_EQ(bar->GetPropertyValue(23, nullptr), shown);
            EXPECT_EQ(bar->GetPropertyValue("Drag", nullptr), shown);
        }
    bar->SetDraggingEnabled(false);
    EXPECT_FALSE(cegui.isDraggingEnabled());
}

// An empty look is swallowed without an error when no collection is handed in. The test tries both
// routes, then a collection that has the row, one that lacks it, and finally a look with a name.
TEST_F(PopupWindowsTest, AnEmptyLookChangesNothingAndAnotherLookStillApplies)
{
    IGUITitlebar* bar = Add<IGUITitlebar>("TaharezLook/Titlebar", "Bar");
    ASSERT_NE(bar, nullptr);
    // Ties index 20 to the look row, so the writes by index below are known to hit it.
    ASSERT_EQ(bar->GetProperty(20)->GetName(), "LookNFeel");
    bar->SetPropertyValue(20, "", nullptr);
    EXPECT_EQ(Cegui(bar).getLookNFeel(), "TaharezLook/Titlebar");
    bar->SetPropertyValue("LookNFeel", "", nullptr);   // CEGUI would strip the look before refusing ""
    EXPECT_EQ(Cegui(bar).getLookNFeel(), "TaharezLook/Titlebar");
    EXPECT_EQ(bar->GetPropertyValue(20, nullptr), "TaharezLook/Titlebar");
    // Draws once with the look that survived both writes, so more than its name is put to use.
    RenderFrame();

    // With a handed-in collection the empty look lands in its row, never in CEGUI.
    Core::CPropertiesCollection bag("Bag");
    bag.AddProperty("LookNFeel")->SetValue("Old");
    bar->SetPropertyValue("LookNFeel", "", &bag);
    EXPECT_EQ(bag.GetProperty("LookNFeel")->GetValue(), "");
    EXPECT_EQ(Cegui(bar).getLookNFeel(), "TaharezLook/Titlebar");
    // A collection without the row has nowhere to store the text, so even an empty look fails
    // here, unlike the same call with no collection at all.
    Core::CPropertiesCollection empty("Empty");
    ExpectNotFound([&] { bar->SetPropertyValue("LookNFeel", "", &empty); }, "Property not found - LookNFeel",
                   "TorvaneApi::CGUITitlebar::SetPropertyValue");

    // Only the empty name is held back. A different look still reaches CEGUI, even one that
    // belongs to another type of widget.
    bar->SetPropertyValue("LookNFeel", "TaharezLook/Button", nullptr);
    EXPECT_EQ(Cegui(bar).getLookNFeel(), "TaharezLook/Button");
}

// Covers a window that the wrapper factory did not make: wrapping it may add a wrapper but must
// not touch its layout.
TEST_F(PopupWindowsTest, AFrameWindowsTitlebarIsWrappedOnceAndKeepsItsSizes)
{
    // The frame window comes from CEGUI: only its title bar meets the wrapper factory.
    CEGUI::Window* frame = CEGUI::WindowManager::getSingleton().createWindow("TaharezLook/FrameWindow", "Frame");
    Cegui(sheet).addChild(frame);
    // CEGUI creates the title bar as a part of the frame window, so it exists before any wrapper
    // asks for it.
    CEGUI::Window& bar = *static_cast<CEGUI::FrameWindow*>(frame)->getTitlebar();
    // An unusual minimum of 3 by 4 pixels, so that a class default applied during wrapping would
    // show as a difference.
    bar.setMinSize(CEGUI::USize(CEGUI::UDim(0, 3), CEGUI::UDim(0, 4)));
    // The layout is copied before Wrapped runs; taken afterwards, the comparisons would hold
    // whatever wrapping had changed.
    const CEGUI::USize size = bar.getSize(), minSize = bar.getMinSize(), maxSize = bar.getMaxSize();
    const CEGUI::UVector2 position = bar.getPosition();

    auto* wrapper = Wrapped<IGUITitlebar>(&bar);
    ASSERT_NE(wrapper, nullptr);
    // Looking the window up afterwards must give the same wrapper, not a second one for the same
    // title bar.
    EXPECT_EQ(TorvaneApi::FindWindowWrapper(&bar, facade.get()), wrapper);
    EXPECT_EQ(&Cegui(wrapper), &bar);
    EXPECT_EQ(bar.getSize(), size);
    EXPECT_EQ(bar.getMinSize(), minSize);
    EXPECT_EQ(bar.getMaxSize(), maxSize);
    EXPECT_EQ(bar.getPosition(), position);

    // The row acts on the wrapped part just as it does on a title bar made through Add.
    wrapper->SetPropertyValue("Drag", "False", nullptr);
    EXPECT_FALSE(static_cast<CEGUI::Titlebar&>(bar).isDraggingEnabled());
}

// ---- tooltip and drag container: no table of their own ---------------------------------------

struct TablelessClass
{
    // The type name handed to Add; a clone must report the same one from GetType.
    const char* type;
    // The class part of the function names in errors, also used to give the windows of each pass
    // names of their own.
    const char* className;
    const char* ceguiName;    ///< a property of the CEGUI window only this class has
    // Written as CEGUI prints it, because the tests compare the text itself after a round trip.
    const char* ceguiValue;
};
// The tests that loop over this list hold both classes to the same property protocol. Both values
// are exact in binary (0.75 and 12.5), so they come back as the same text.
const TablelessClass kTableless[] = {
    {"TaharezLook/Tooltip", "TorvaneApi::CGUITooltip", "HoverTime", "0.75"},
    {"DragContainer", "TorvaneApi::CGUIDragContainer", "DragThreshold", "12.5"},
};

// With a null collection a name is looked for in the CEGUI window. Indexes have no rows to refer
// to and fail.
TEST_F(PopupWindowsTest, WithoutACollectionOnlyTheCeguiWindowsPropertiesAnswer)
{
    for (const TablelessClass& c : kTableless)
    {
        SCOPED_TRACE(c.type);
        IGUIWindow* window = Add<IGUIWindow>(c.type, std::string("Window of ") + c.className);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetNumProperties(), 0);
        const std::string set = std::string(c.className) + "::SetPropertyValue";
        const std::string get = std::string(c.className) + "::GetPropertyValue";

        // Index 0 would be the first row of any table, and 23 is where the title bar keeps "Drag".
        // Neither exists for these classes.
        for (int index : {0, 23})
        {
            ExpectNotFound([&] { window->SetPropertyValue(index, "1", nullptr); }, "Property not found", set);
            ExpectNotFound([&] { window->GetPropertyValue(index, nullptr); }, "Property not found", get);
        }
        // The family's common row names are no rows here.
        for (const char* name : {"Transparency", "Component", "Drag"})
        {
            const std::string missing = std::string("Property not found - ") + name;
            ExpectNotFound([&] { window->SetPropertyValue(name, "1", nullptr); }, missing, set);
            ExpectNotFound([&] { window->GetPropertyValue(name, nullptr); }, missing, get);
        }

        window->SetPropertyValue("Alpha", "0.5", nullptr);
        EXPECT_FLOAT_EQ(Cegui(window).getAlpha(), 0.5f);
        // Compared as a number, so the exact way CEGUI prints it does not matter here.
        EXPECT_FLOAT_EQ(std::stof(window->GetPropertyValue("Alpha", nullptr)), 0.5f);
        window->SetPropertyValue(c.ceguiName, c.ceguiValue, nullptr);
        EXPECT_EQ(Cegui(window).getProperty(c.ceguiName), c.ceguiValue);
        EXPECT_EQ(window->GetPropertyValue(c.ceguiName, nullptr), c.ceguiValue);
        Cegui(window).setAlwaysOnTop(true);
        // CEGUI's booleans read as callers compare them.
        EXPECT_EQ(window->GetPropertyValue("AlwaysOnTop", nullptr), "True");
    }
}

// Shows the order of lookup by name, first the CEGUI window and then the collection handed in,
// while an index goes straight to the collection.
TEST_F(PopupWindowsTest, AHandedInCollectionAnswersWhatCeguiDoesNotKnow)
{
    for (const TablelessClass& c : kTableless)
    {
        SCOPED_TRACE(c.type);
        IGUIWindow* window = Add<IGUIWindow>(c.type, std::string("Window of ") + c.className);
        ASSERT_NE(window, nullptr);
        // The order of adding fixes the indexes used below: "Colour" is 0, "Shape" is 1 and
        // "Alpha" is 2.
        Core::CPropertiesCollection bag("Bag");
        bag.AddProperty("Colour")->SetValue("Red");
        // A linked row with no field behind it: writes leave it alone.
        bag.DeclareProperty("Shape", Core::CPT_STRING, false, true, "")->SetValue("Round");
        // Shares its name with a CEGUI property and holds a text that is no number, so any mix-up
        // between row and window would be plain to see.
        bag.AddProperty("Alpha")->SetValue("stored");

        EXPECT_EQ(window->GetPropertyValue("Colour", &bag), "Red");
        window->SetPropertyValue("Colour", "Green", &bag);
        EXPECT_EQ(bag.GetProperty("Colour")->GetValue(), "Green");
        EXPECT_EQ(window->GetPropertyValue(0, &bag), "Green");
        window->SetPropertyValue(0, "Blue", &bag);
        EXPECT_EQ(window->GetPropertyValue("Colour", &bag), "Blue");

        // Both routes leave the linked row as it was, and neither reports an error.
        window->SetPropertyValue("Shape", "Square", &bag);
        window->SetPropertyValue(1, "Square", &bag);
        EXPECT_EQ(bag.GetProperty("Shape")->GetValue(), "Round");

        // A name CEGUI knows goes to the window, not the collection.
        window->SetPropertyValue("Alpha", "0.25", &bag);
        EXPECT_FLOAT_EQ(Cegui(window).getAlpha(), 0.25f);
        EXPECT_EQ(bag.GetProperty("Alpha")->GetValue(), "stored");

        // The collection has three rows, so index 3 is the first one missing.
        ExpectNotFound([&] { window->SetPropertyValue(3, "x", &bag); }, "Property not found",
                       std::string(c.className) + "::SetPropertyValue");
        // Known neither to CEGUI nor to the collection. The description names the property, as it
        // does when no collection is given.
        const Core::CCoreException missing = TestSupport::Thrown([&] { window->GetPropertyValue("Size2", &bag); });
        EXPECT_EQ(missing.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(missing.GetDescription(), "Property not found - Size2");
    }
}

// Clone has to produce a registered window of the same kind, or throw and leave nothing registered
// under the new name.
TEST_F(PopupWindowsTest, CloneMakesAWindowOfTheTypeAndLeavesNoneBehindWhenItFails)
{
    for (const TablelessClass& c : kTableless)
    {
        SCOPED_TRACE(c.type);
        IGUIWindow* original = Add<IGUIWindow>(c.type, std::string("Original of ") + c.className);
        ASSERT_NE(original, nullptr);
        // Adds a row to the window's own collection, which starts empty. Clone must carry it over,
        // and the copy then answers "Colour" with no collection handed in.
        original->AddProperty("Colour")->SetValue("Red");
        const std::string name = std::string("Copy of ") + c.className;
        auto* copy = dynamic_cast<IGUIWindow*>(original->Clone(name, nullptr));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->GetName(), name);
        EXPECT_EQ(copy->GetType(), c.type);
        EXPECT_EQ(facade->WindowGet(name), copy);
        // Compares what each window can be cast to. In the tooltip pass both sides are true here
        // and both false in the next check; for the drag container it is the other way round.
        EXPECT_EQ(dynamic_cast<IGUITooltip*>(copy) != nullptr, dynamic_cast<IGUITooltip*>(original) != nullptr);
        EXPECT_EQ(dynamic_cast<IGUIDragContainer*>(copy) != nullptr,
                  dynamic_cast<IGUIDragContainer*>(original) != nullptr);
        EXPECT_EQ(copy->GetPropertyValue("Colour", nullptr), "Red");
    }

    // A title bar that lost its "Component" row cannot reset it in the copy:
    // the window made for the copy goes with the failure.
    IGUITitlebar* bar = Add<IGUITitlebar>("TaharezLook/Titlebar", "Bar");
    ASSERT_NE(bar, nullptr);
    // Takes away a row that Clone writes to, so the failure comes after the copy's window has been
    // made.
    bar->RemoveProperty("Component");
    const Core::CCoreException failure = TestSupport::Thrown([&] { bar->Clone("Bar copy", nullptr); });
    EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(failure.GetDescription(), "Property not found - Component");
    EXPECT_FALSE(facade->IsWindowPresent("Bar copy"));
    IGUIWindow* again = facade->WindowAdd("TaharezLook/Titlebar", "Bar copy", "");   // the name is free again
    EXPECT_NE(again, nullptr);
}

// ---- tooltip ------------------------------------------------------------------------------

TEST_F(PopupWindowsTest, TheTooltipsTargetComesBackAsItsWrapperAndNullClearsIt)
{
    IGUITooltip* tip = Add<IGUITooltip>("TaharezLook/Tooltip", "Tip");
    ASSERT_NE(tip, nullptr);
    // With no target the wrapper returns null instead of trying to wrap nothing.
    EXPECT_EQ(tip->GetTargetWindow(), nullptr);

    IGUIWindow* button = Add<IGUIWindow>("TaharezLook/Button", "Target");
    tip->SetTargetWindow(button);
    EXPECT_EQ(Cegui(tip).getTargetWindow(), &Cegui(button));
    EXPECT_EQ(tip->GetTargetWindow(), button);

    // A window no wrapper has seen yet gets one, the same on every call.
    CEGUI::Window* unseen = CEGUI::WindowManager::getSingleton().createWindow("TaharezLook/Button", "Unseen");
    Cegui(sheet).addChild(unseen);
    // Set on CEGUI directly, so the wrapper has not been told of this target and has to look it up
    // when asked.
    Cegui(tip).setTargetWindow(unseen);
    IGUIWindow* wrapped = tip->GetTargetWindow();
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(&Cegui(wrapped), unseen);
    EXPECT_EQ(tip->GetTargetWindow(), wrapped);

    tip->SetTargetWindow(nullptr);
    EXPECT_EQ(Cegui(tip).getTargetWindow(), nullptr);
    EXPECT_EQ(tip->GetTargetWindow(), nullptr);
}

// Separates two kinds of state: hover and display times are kept by CEGUI, the fade time by each
// wrapper for itself.
TEST_F(PopupWindowsTest, HoverAndDisplayTimesAreCeguisAndTheFadeTimeTheWrappers)
{
    IGUITooltip* tip = Add<IGUITooltip>("TaharezLook/Tooltip", "Tip");
    IGUITooltip* other = Add<IGUITooltip>("TaharezLook/Tooltip", "Other tip");
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(other, nullptr);

    tip->SetHoverTime(0.5f);
    tip->SetDisplayTime(2.5f);
    EXPECT_FLOAT_EQ(Cegui(tip).getHoverTime(), 0.5f);
    EXPECT_FLOAT_EQ(Cegui(tip).getDisplayTime(), 2.5f);
    EXPECT_FLOAT_EQ(tip->GetHoverTime(), 0.5f);
    EXPECT_FLOAT_EQ(tip->GetDisplayTime(), 2.5f);
    // A change made behind the wrapper's back is seen at once, so the wrapper cannot be answering
    // from a copy of its own.
    Cegui(tip).setHoverTime(0.125f);
    EXPECT_FLOAT_EQ(tip->GetHoverTime(), 0.125f);

    // The starting fade time is read, not assumed; the check is only that it stays the same while
    // the first tooltip's changes.
    const float otherFade = other->GetFadeTime();
    tip->SetFadeTime(1.75f);
    EXPECT_FLOAT_EQ(tip->GetFadeTime(), 1.75f);
    EXPECT_FLOAT_EQ(other->GetFadeTime(), otherFade);
    EXPECT_FLOAT_EQ(tip->GetHoverTime(), 0.125f);
    EXPECT_FLOAT_EQ(tip->GetDisplayTime(), 2.5f);
    EXPECT_EQ(tip->GetPropertyValue("HoverTime", nullptr), "0.125");
}

// The size is that of the current text, so a text has to be set before anything is measured.
TEST_F(PopupWindowsTest, TheTextSizeIsCeguisWidthAndHeight)
{
    IGUITooltip* tip = Add<IGUITooltip>("TaharezLook/Tooltip", "Tip");
    ASSERT_NE(tip, nullptr);
    tip->SetText("A short tip");
    const float shortWidth = tip->GetTextSizeX();
    EXPECT_FLOAT_EQ(shortWidth, Cegui(tip).getTextSize().d_width);
    EXPECT_FLOAT_EQ(tip->GetTextSizeY(), Cegui(tip).getTextSize().d_height);
    // One short line is wider than it is tall, which would catch the two axes being swapped.
    EXPECT_GT(tip->GetTextSizeX(), tip->GetTextSizeY());
    EXPECT_GT(tip->GetTextSizeY(), 0.0f);

    tip->SetText("A much longer tip than the first one");
    EXPECT_GT(tip->GetTextSizeX(), shortWidth);
    // These three calls have no result to compare; they only have to return without throwing.
    tip->SizeSelf();
    tip->PositionSelf();
    tip->ResetTimer();
}

// Goes through the states of the default tooltip in order: none, one CEGUI makes from a type name,
// one handed over as a wrapper, and none again.
TEST_F(PopupWindowsTest, TheDefaultTooltipIsOneWrapperOrNullWithoutOne)
{
    EXPECT_EQ(facade->GetDefaultTooltip(), nullptr);

    // CEGUI makes the tooltip from this type name when it is first asked for, which is why the
    // facade has something to wrap on the next line.
    Context().setDefaultTooltipType("TaharezLook/Tooltip");
    IGUITooltip* tip = facade->GetDefaultTooltip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(facade->GetDefaultTooltip(), tip);
    EXPECT_EQ(&Cegui(tip), Context().getDefaultTooltipObject());

    IGUITooltip* own = Add<IGUITooltip>("TaharezLook/Tooltip", "Own tip");
    facade->SetDefaultTooltip(own);
    EXPECT_EQ(facade->GetDefaultTooltip(), own);
    // Without a tooltip type CEGUI has no tooltip to fall back on.
    facade->SetDefaultTooltip(std::string());
    // The type name has to be cleared first, or CEGUI would make a new tooltip from it when asked.
    // The cast picks the overload that takes a wrapper.
    facade->SetDefaultTooltip(static_cast<IGUITooltip*>(nullptr));
    EXPECT_EQ(Context().getDefaultTooltipObject(), nullptr);
    EXPECT_EQ(facade->GetDefaultTooltip(), nullptr);
}

// ---- drag container -----------------------------------------------------------------------

TEST_F(PopupWindowsTest, DraggingThresholdAndAlphaGoToCegui)
{
    IGUIDragContainer* drag = Add<IGUIDragContainer>("DragContainer", "Drag");
    ASSERT_NE(drag, nullptr);
    CEGUI::DragContainer& cegui = Cegui(drag);
    // Off comes first because CEGUI starts drag containers enabled, so both writes change
    // something.
    for (bool enabled : {false, true})
    {
        drag->SetDraggingEnabled(enabled);
        EXPECT_EQ(cegui.isDraggingEnabled(), enabled);
        EXPECT_EQ(drag->IsDraggingEnabled(), enabled);
    }
    drag->SetPixelDragThreshold(12.5f);
    EXPECT_FLOAT_EQ(cegui.getPixelDragThreshold(), 12.5f);
    EXPECT_FLOAT_EQ(drag->GetPixelDragThreshold(), 12.5f);
    drag->SetDragAlpha(0.3f);
    EXPECT_FLOAT_EQ(cegui.getDragAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(drag->GetDragAlpha(), 0.3f);
    // No mouse input has been sent, so nothing is being dragged and there is no window to drop on.
    EXPECT_FALSE(drag->IsBeingDragged());
    EXPECT_EQ(drag->GetCurrentDropTarget(), nullptr);
}

// Sets the cursor by a pair of names and by wrapper, and expects one wrapper per image however it
// is reached.
TEST_F(PopupWindowsTest, TheDragCursorIsSetByNamesOrWrapperAndComesBackAsItsWrapper)
{
    IGUIDragContainer* drag = Add<IGUIDragContainer>("DragContainer", "Drag");
    ASSERT_NE(drag, nullptr);
    TorvaneApi::IGUIImageSet* set = facade->ImageSetGet("TaharezLook");
    ASSERT_NE(set, nullptr);

    drag->SetDragCursorImage("TaharezLook", "MouseArrow");
    ASSERT_NE(Cegui(drag).getDragCursorImage(), nullptr);
    // The two names are joined with a slash to form CEGUI's image name.
    EXPECT_EQ(Cegui(drag).getDragCursorImage()->getName(), "TaharezLook/MouseArrow");
    TorvaneApi::IGUIImage* arrow = drag->GetDragCursorImage();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(drag->GetDragCursorImage(), arrow);
    // The cursor and the image set must lead to the same wrapper, so callers may compare images by
    // pointer.
    EXPECT_EQ(set->GetImage("MouseArrow"), arrow);

    TorvaneApi::IGUIImage* target = set->GetImage("MouseTarget");
    drag->SetDragCursorImage(target);
    EXPECT_EQ(Cegui(drag).getDragCursorImage(), TorvaneApi::CeguiImageOf(target));
    EXPECT_EQ(drag->GetDragCursorImage(), target);

    // CEGUI's refusal of an unknown image reaches the caller; the cursor stays.
    EXPECT_THROW(drag->SetDragCursorImage("TaharezLook", "NoSuchImage"), CEGUI::UnknownObjectException);
    EXPECT_THROW(drag->SetDragCursorImage("NoSuchSet", "MouseArrow"), CEGUI::UnknownObjectException);
    // Still the image set by wrapper above: neither refused call has cleared or replaced it.
    EXPECT_EQ(drag->GetDragCursorImage(), target);
}

}
