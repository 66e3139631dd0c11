// The wrappers of the containers (scrollable pane, tab control): their
// property tables, the sizes of new windows, the pane's content area,
// scrolling and scroll bars, the tab control's tabs, positions and sizes,
// failures on what the control does not hold, and Clone.

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIContainers.h>
#include <TorvaneApi/GUIWindow.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using TorvaneApi::IGUIScrollablePane;
using TorvaneApi::IGUIScrollbar;
using TorvaneApi::IGUITabControl;
using TorvaneApi::IGUIWindow;

const char* const kFactoryRefusal = "Invalid GUI window class factory trying to get allocated to the system";

class ContainersTest : public TestSupport::CGuiSheetTest
{
protected:
    void SetUp() override
    {
        CGuiSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        pane = Add<IGUIScrollablePane>("TaharezLook/ScrollablePane", "Pane");
        tabs = Add<IGUITabControl>("TaharezLook/TabControl", "Tabs");
    }

    /// A new plain window (to become a tab or content) with that ID and text.
    IGUIWindow* Page(const std::string& name, unsigned int id)
    {
        IGUIWindow* page = facade->WindowAdd("DefaultWindow", name, "");
        page->SetID(id);
        page->SetText(name + " text");
        return page;
    }

    /// The three tabs "First" (ID 11), "Second" (12) and "Third" (13), added
    /// through the wrapper by wrapper and by name.
    void AddThreeTabs()
    {
        first = Page("First", 11);
        second = Page("Second", 12);
        third = Page("Third", 13);
        tabs->AddChildWindow(first);
        tabs->AddChildWindow("Second");
        tabs->AddChildWindow(third);
    }

    CEGUI::ScrollablePane& CeguiPane() const { return dynamic_cast<CEGUI::ScrollablePane&>(Cegui(pane)); }
    CEGUI::TabControl& CeguiTabs() const { return dynamic_cast<CEGUI::TabControl&>(Cegui(tabs)); }

    IGUIScrollablePane* pane = nullptr;
    IGUITabControl* tabs = nullptr;
    IGUIWindow* first = nullptr;
    IGUIWindow* second = nullptr;
    IGUIWindow* third = nullptr;
};

// Each class has the 23 common rows, then its own rows, then "Component";
// its own rows are linked and writable, without description.
TEST_F(ContainersTest, EachTableListsItsOwnRowsBeforeComponent)
{
    typedef COwnRow Own;
    const std::vector<std::string> flag = {"False", "True"};
    struct Table
    {
        IGUIWindow* window;
        std::vector<Own> own;
    } const tables[] = {
        {pane,
         {{"Vert_scorll", Core::CPT_BOOL, flag},
          {"Horz_scorll", Core::CPT_BOOL, flag},
          {"Auto_size", Core::CPT_BOOL, flag},
          {"Horz_step_size", Core::CPT_FLOAT, {}},
          {"Horz_overlap_size", Core::CPT_FLOAT, {}},
          {"Vert_step_size", Core::CPT_FLOAT, {}},
          {"Vert_overlap_size", Core::CPT_FLOAT, {}}}},
        {tabs, {{"Tab_position", Core::CPT_STRING, {"Top", "Bottom"}}}},
    };
    for (const Table& table : tables)
    {
        SCOPED_TRACE(table.window->GetName());
        ExpectOwnRows(table.window, table.own);
        EXPECT_EQ(table.window->GetPropertyValue("Component", nullptr), "False");
    }
}

// The own rows write the widget (a flag only on the exact "True", a number
// as atof reads it, a position "Bottom" only on the exact "Bottom") and read
// it back, by index and by name alike.
TEST_F(ContainersTest, OwnRowsWriteAndReadTheWidgetByIndexAndByName)
{
    CEGUI::ScrollablePane& widget = CeguiPane();
    CEGUI::TabControl& control = CeguiTabs();
    widget.setShowVertScrollbar(false);
    widget.setShowHorzScrollbar(false);
    struct Row
    {
        IGUIWindow* window;
        int index;
        const char* name;
        const char* text;
        const char* read;
        std::function<std::string()> cegui;   // the widget's state, as text
    };
    const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    const auto number = [](float value) { return std::to_string(value); };   // "%f", as the rows write
    const std::function<std::string()> vert = [&] { return flag(widget.isVertScrollbarAlwaysShown()); };
    const std::function<std::string()> horz = [&] { return flag(widget.isHorzScrollbarAlwaysShown()); };
    const std::function<std::string()> automatic = [&] { return flag(widget.isContentPaneAutoSized()); };
    const std::function<std::string()> bottom = [&] {
        return std::string(control.getTabPanePosition() == CEGUI::TabControl::Bottom ? "Bottom" : "Top");
    };
    const Row rows[] = {
        {pane, 23, "Vert_scorll", "True", "True", vert},
        {pane, 23, "Vert_scorll", "true", "False", vert},
        {pane, 24, "Horz_scorll", "True", "True", horz},
        {pane, 24, "Horz_scorll", "1", "False", horz},
        {pane, 25, "Auto_size", "true", "False", automatic},
        {pane, 25, "Auto_size", "True", "True", automatic},
        {pane, 26, "Horz_step_size", "0.25", "0.250000", [&] { return number(widget.getHorizontalStepSize()); }},
        {pane, 26, "Horz_step_size", "abc", "0.000000", [&] { return number(widget.getHorizontalStepSize()); }},
        {pane, 27, "Horz_overlap_size", "0.125", "0.125000", [&] { return number(widget.getHorizontalOverlapSize()); }},
        {pane, 28, "Vert_step_size", "2.5e-1", "0.250000", [&] { return number(widget.getVerticalStepSize()); }},
        {pane, 29, "Vert_overlap_size", "0.5xyz", "0.500000", [&] { return number(widget.getVerticalOverlapSize()); }},
        {tabs, 23, "Tab_position", "Bottom", "Bottom", bottom},
        {tabs, 23, "Tab_position", "bottom", "Top", bottom},
        {tabs, 23, "Tab_position", "Bottom", "Bottom", bottom},
        {tabs, 23, "Tab_position", "", "Top", bottom},
    };
    for (bool byName : {false, true})
        for (const Row& row : rows)
        {
            SCOPED_TRACE(testing::Message() << row.name << " \"" << row.text << "\"" << (byName ? " by name" : ""));
            if (byName)
                row.window->SetPropertyValue(row.name, row.text, nullptr);
            else
                row.window->SetPropertyValue(row.index, row.text, nullptr);
            EXPECT_EQ(row.window->GetPropertyValue(row.index, nullptr), row.read);
            EXPECT_EQ(row.window->GetPropertyValue(row.name, nullptr), row.read);
            EXPECT_EQ(row.cegui(), row.read);
        }

    // One scroll bar's flag leaves the other's alone.
    pane->SetPropertyValue("Vert_scorll", "False", nullptr);
    pane->SetPropertyValue("Horz_scorll", "True", nullptr);
    EXPECT_FALSE(pane->IsVertScrollbarAlwaysShown());
    pane->SetPropertyValue("Vert_scorll", "True", nullptr);
    EXPECT_TRUE(pane->IsHorzScrollbarAlwaysShown());
}

// WindowAdd gives a new pane and a new tab control 500 by 500 pixels within
// 10 by 10 and 1024 by 1024, whatever their names; windows CEGUI made keep
// their sizes when they are wrapped.
TEST_F(ContainersTest, NewWindowsAre500SquareAndWrappedOnesKeepTheirSizes)
{
    const char* const types[] = {"TaharezLook/ScrollablePane", "TaharezLook/TabControl"};
    int made = 0;
    for (const char* type : types)
    {
        SCOPED_TRACE(type);
        const std::string name = "Sized__auto_" + std::to_string(++made);
        IGUIWindow* added = facade->WindowAdd(type, name, "");
        EXPECT_EQ(Cegui(added).getSize(), CEGUI::USize(cegui_absdim(500), cegui_absdim(500)));
        EXPECT_EQ(Cegui(added).getMinSize(), CEGUI::USize(cegui_absdim(10), cegui_absdim(10)));
        EXPECT_EQ(Cegui(added).getMaxSize(), CEGUI::USize(cegui_absdim(1024), cegui_absdim(1024)));
        EXPECT_EQ(added->GetWidth(), 500.0f);
        EXPECT_EQ(added->GetHeight(), 500.0f);

        CEGUI::Window& raw = *Windows().createWindow(type, "Raw" + std::to_string(made));
        const CEGUI::USize size = raw.getSize();
        IGUIWindow* wrapped = Wrapped(&raw);
        EXPECT_EQ(typeid(*wrapped), typeid(*added));
        EXPECT_EQ(raw.getSize(), size);
        Windows().destroyWindow(&raw);
    }
}

// The rectangles cross edge for edge; CEGUI keeps a set area only while it
// does not size the content pane to the children itself.
TEST_F(ContainersTest, ContentAreaIsSetWhileNotAutoSizedAndFollowsTheChildrenOtherwise)
{
    pane->SetContentPaneAutoSized(false);
    pane->SetContentPaneArea(TorvaneMath::CRectangle(1, 2, 3, 4));
    EXPECT_EQ(CeguiPane().getContentPaneArea(), CEGUI::Rectf(1, 2, 3, 4));
    EXPECT_EQ(pane->GetContentPaneArea(), TorvaneMath::CRectangle(1, 2, 3, 4));
    const CEGUI::Rectf view = CeguiPane().getViewableArea();
    EXPECT_EQ(pane->GetViewableArea(), TorvaneMath::CRectangle(view.left(), view.top(), view.right(), view.bottom()));
    EXPECT_GT(view.getWidth(), 400.0f);   // the 500-pixel pane less its frame and bars

    // A child far outside the area changes nothing while auto-sizing is off ...
    IGUIWindow* big = Page("Big", 1);
    big->SetPosition(0, 0);
    big->SetSize(800, 900);
    pane->AddChildWindow(big);
    EXPECT_EQ(pane->GetContentPaneArea(), TorvaneMath::CRectangle(1, 2, 3, 4));

    // ... and is the content once it is on, where a set area no longer counts.
    pane->SetPropertyValue("Auto_size", "True", nullptr);
    EXPECT_TRUE(pane->IsContentPaneAutoSized());
    const TorvaneMath::CRectangle fitted = pane->GetContentPaneArea();
    EXPECT_EQ(fitted, TorvaneMath::CRectangle(0, 0, 800, 900));
    pane->SetContentPaneArea(TorvaneMath::CRectangle(1, 2, 3, 4));
    EXPECT_EQ(pane->GetContentPaneArea(), fitted);
}

// A position is the fraction of the way from the start (0) to the end of
// the content in view (1); CEGUI keeps it within those, and the bar counts
// the same way in pixels of the content that does not fit.
TEST_F(ContainersTest, ScrollPositionsStayWithinTheContentInBothDirections)
{
    pane->SetContentPaneAutoSized(false);
    pane->SetContentPaneArea(TorvaneMath::CRectangle(0, 0, 2000, 4000));
    const TorvaneMath::CRectangle view = pane->GetViewableArea();
    struct Direction
    {
        const char* what;
        std::function<void(float)> set;
        std::function<float()> get;
        IGUIScrollbar* bar;
        float hidden;   // the content out of view
    } const directions[] = {
        {"horizontal", [&](float p) { pane->SetHorizontalScrollPosition(p); },
         [&] { return pane->GetHorizontalScrollPosition(); }, pane->GetHorzScrollbar(),
         2000.0f - (view.right - view.left)},
        {"vertical", [&](float p) { pane->SetVerticalScrollPosition(p); },
         [&] { return pane->GetVerticalScrollPosition(); }, pane->GetVertScrollbar(),
         4000.0f - (view.bottom - view.top)},
    };
    for (const Direction& d : directions)
    {
        SCOPED_TRACE(d.what);
        ASSERT_GT(d.hidden, 1000.0f);
        d.set(0.25f);
        EXPECT_FLOAT_EQ(d.get(), 0.25f);
        EXPECT_FLOAT_EQ(d.bar->GetScrollPosition(), 0.25f * d.hidden);
        d.set(1.0f);
        EXPECT_FLOAT_EQ(d.bar->GetScrollPosition(), d.hidden);
        d.set(1.5f);
        EXPECT_EQ(d.get(), 1.0f);
        d.set(-0.5f);
        EXPECT_EQ(d.get(), 0.0f);
        EXPECT_EQ(d.bar->GetScrollPosition(), 0.0f);
    }
    // Scrolling one way leaves the other alone.
    pane->SetHorizontalScrollPosition(0.5f);
    pane->SetVerticalScrollPosition(0.1f);
    EXPECT_FLOAT_EQ(pane->GetHorizontalScrollPosition(), 0.5f);

    // Content that fits leaves nothing to scroll.
    pane->SetContentPaneArea(TorvaneMath::CRectangle(0, 0, 10, 10));
    pane->SetVerticalScrollPosition(0.5f);
    EXPECT_EQ(pane->GetVertScrollbar()->GetScrollPosition(), 0.0f);
}

// Steps and overlaps are fractions of the view: the bars step by that part of it.
TEST_F(ContainersTest, StepAndOverlapSizesReachTheScrollBarsAsPartsOfTheView)
{
    pane->SetContentPaneAutoSized(false);
    pane->SetContentPaneArea(TorvaneMath::CRectangle(0, 0, 2000, 4000));
    const TorvaneMath::CRectangle view = pane->GetViewableArea();
    pane->SetHorizontalStepSize(0.25f);
    pane->SetHorizontalOverlapSize(0.125f);
    pane->SetPropertyValue("Vert_step_size", "0.5", nullptr);
    pane->SetVerticalOverlapSize(0.0625f);
    EXPECT_EQ(pane->GetHorizontalStepSize(), 0.25f);
    EXPECT_EQ(pane->GetHorizontalOverlapSize(), 0.125f);
    EXPECT_EQ(pane->GetVerticalStepSize(), 0.5f);
    EXPECT_EQ(pane->GetVerticalOverlapSize(), 0.0625f);
    EXPECT_FLOAT_EQ(pane->GetHorzScrollbar()->GetStepSize(), 0.25f * (view.right - view.left));
    EXPECT_FLOAT_EQ(pane->GetHorzScrollbar()->GetOverlapSize(), 0.125f * (view.right - view.left));
    EXPECT_FLOAT_EQ(pane->GetVertScrollbar()->GetStepSize(), 0.5f * (view.bottom - view.top));
    EXPECT_FLOAT_EQ(pane->GetVertScrollbar()->GetOverlapSize(), 0.0625f * (view.bottom - view.top));
}

// The bars are scroll bar wrappers, one per bar, the same however they are reached.
TEST_F(ContainersTest, ScrollBarsComeBackAsTheOneScrollBarWrapperOfEachBar)
{
    IGUIScrollbar* vertical = pane->GetVertScrollbar();
    IGUIScrollbar* horizontal = pane->GetHorzScrollbar();
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_NE(vertical, horizontal);
    EXPECT_EQ(pane->GetVertScrollbar(), vertical);
    EXPECT_EQ(pane->GetHorzScrollbar(), horizontal);
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(vertical), CeguiPane().getVertScrollbar());
    EXPECT_EQ(TorvaneApi::CeguiWindowOf(horizontal), CeguiPane().getHorzScrollbar());
    EXPECT_EQ(pane->GetChild(CeguiPane().getVertScrollbar()->getName().c_str()), vertical);

    // Forcing a bar shows it, though nothing needs scrolling.
    pane->SetContentPaneAutoSized(false);
    pane->SetContentPaneArea(TorvaneMath::CRectangle(0, 0, 10, 10));
    pane->SetShowVertScrollbar(false);
    EXPECT_FALSE(vertical->IsVisible());
    pane->SetPropertyValue(23, "True", nullptr);   // "Vert_scorll"
    EXPECT_TRUE(vertical->IsVisible());
    EXPECT_FALSE(horizontal->IsVisible());
}

// The content pane is a CEGUI scrolled container, which no wrapper class
// stands for: reaching it fails with the factory's refusal, and the pane
// and its content keep working.
TEST_F(ContainersTest, ReachingTheContentPaneFailsWithTheFactorysRefusal)
{
    IGUIWindow* content = Page("Content", 5);
    pane->AddChildWindow(content);
    const std::string container = CeguiPane().getContentPane()->getName().c_str();
    const std::function<void()> calls[] = {
        [&] { pane->GetChild(container); },
        [&] { content->GetParent(); },
        [&] { Wrapped(const_cast<CEGUI::ScrolledContainer*>(CeguiPane().getContentPane())); },
    };
    for (const std::function<void()>& call : calls)
        TestSupport::ExpectCoreException(call,
                                         Core::CCoreException::E_ITEM_NOT_FOUND,
                                         kFactoryRefusal, "TorvaneApi::AllocWindowClass",
                                         "GuiAPIInterface");
    EXPECT_TRUE(pane->IsChildRecursive(5));
    EXPECT_EQ(pane->GetChildRecursive(5), content);
    pane->SetVerticalScrollPosition(0.0f);
    EXPECT_NE(pane->GetVertScrollbar(), nullptr);
}

// A bar CEGUI cannot give (its window is gone) fails with code 5 and CEGUI's message.
TEST_F(ContainersTest, ABarCeguiCannotGiveFailsWithCode5)
{
    auto* broken = Add<IGUIScrollablePane>("TaharezLook/ScrollablePane", "Broken");
    CEGUI::ScrollablePane& widget = dynamic_cast<CEGUI::ScrollablePane&>(Cegui(broken));
    Windows().destroyWindow(widget.getVertScrollbar());
    Windows().cleanDeadPool();
    const Core::CCoreException failure = TestSupport::Thrown([&] { broken->GetVertScrollbar(); });
    EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIScrollablePane::GetVertScrollbar");
    EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
    EXPECT_NE(failure.GetDescription().find("__auto_vscrollbar__"), std::string::npos) << failure.GetDescription();
    EXPECT_NE(broken->GetHorzScrollbar(), nullptr);
}

// Windows added to the control become its tabs, in order; the three ways
// of naming a tab (name, ID, index) select it and give its content.
TEST_F(ContainersTest, TabsAreAddedSelectedAndFoundByNameIdAndIndex)
{
    AddThreeTabs();
    ASSERT_EQ(tabs->GetTabCount(), 3u);
    EXPECT_EQ(CeguiTabs().getTabCount(), 3u);
    IGUIWindow* const pages[] = {first, second, third};
    for (unsigned int index = 0; index < 3; ++index)
    {
        SCOPED_TRACE(index);
        IGUIWindow* page = pages[index];
        EXPECT_EQ(tabs->GetTabContentsAtIndex(index), page);
        EXPECT_EQ(tabs->GetTabContents(page->GetName()), page);
        EXPECT_EQ(tabs->GetTabContents(page->GetID()), page);
    }

    struct Selection
    {
        const char* what;
        std::function<void()> select;
        unsigned int index;
    } const selections[] = {
        {"by name", [&] { tabs->SetSelectedTab("Third"); }, 2},
        {"by ID", [&] { tabs->SetSelectedTab(12u); }, 1},
        {"by index", [&] { tabs->SetSelectedTabAtIndex(0); }, 0},
        {"by index again", [&] { tabs->SetSelectedTabAtIndex(2); }, 2},
    };
    for (const Selection& s : selections)
    {
        SCOPED_TRACE(s.what);
        s.select();
        EXPECT_EQ(tabs->GetSelectedTabIndex(), s.index);
        EXPECT_EQ(CeguiTabs().getSelectedTabIndex(), s.index);
        for (unsigned int index = 0; index < 3; ++index)
            EXPECT_EQ(tabs->IsTabContentsSelected(pages[index]), index == s.index) << index;
    }

    // Showing a tab's button selects nothing.
    tabs->MakeTabVisible("First");
    tabs->MakeTabVisible(12u);
    tabs->MakeTabVisibleAtIndex(0);
    EXPECT_EQ(tabs->GetSelectedTabIndex(), 2u);
}

// Removing a child by name or by wrapper removes its tab; the others keep
// their order. By ID CEGUI looks among the control's own parts only, where
// no tab is: the tab stays.
TEST_F(ContainersTest, TabsAreRemovedByNameAndWrapperButNotById)
{
    IGUIWindow* fourth = Page("Fourth", 14);
    AddThreeTabs();
    tabs->AddChildWindow(fourth);
    tabs->RemoveChildWindow("Second");
    EXPECT_EQ(tabs->GetTabCount(), 3u);
    EXPECT_EQ(tabs->GetTabContentsAtIndex(1), third);
    tabs->RemoveChildWindow(fourth);
    ASSERT_EQ(tabs->GetTabCount(), 2u);
    EXPECT_EQ(tabs->GetTabContentsAtIndex(0), first);
    EXPECT_EQ(tabs->GetTabContentsAtIndex(1), third);
    EXPECT_FALSE(tabs->IsChildRecursive(12));
    tabs->RemoveChildWindow(11u);
    EXPECT_EQ(tabs->GetTabCount(), 2u);
    EXPECT_EQ(tabs->GetTabContents(11u), first);

    // A removed window is whole and can be a tab again.
    tabs->AddChildWindow(second);
    EXPECT_EQ(tabs->GetTabCount(), 3u);
    EXPECT_EQ(tabs->GetTabContentsAtIndex(2), second);
    EXPECT_EQ(second->GetText(), "Second text");
}

TEST_F(ContainersTest, TabPanePositionTakesTopAndBottomOnly)
{
    tabs->SetTabPanePosition(TorvaneApi::GGTPP_BOTTOM);
    EXPECT_EQ(tabs->GetTabPanePosition(), TorvaneApi::GGTPP_BOTTOM);
    EXPECT_EQ(CeguiTabs().getTabPanePosition(), CEGUI::TabControl::Bottom);
    tabs->SetTabPanePosition(static_cast<TorvaneApi::GUI_TABPANEPOSITION>(2));
    EXPECT_EQ(tabs->GetTabPanePosition(), TorvaneApi::GGTPP_BOTTOM);
    EXPECT_EQ(tabs->GetPropertyValue("Tab_position", nullptr), "Bottom");
    tabs->SetTabPanePosition(TorvaneApi::GGTPP_TOP);
    EXPECT_EQ(CeguiTabs().getTabPanePosition(), CEGUI::TabControl::Top);
    EXPECT_EQ(tabs->GetPropertyValue(23, nullptr), "Top");
}

// Height and padding are CEGUI's two dimensions, in pixels whatever the
// Absolute flag: the scale of a base of 1, rounded, plus the offset.
TEST_F(ContainersTest, TabHeightAndTextPaddingAreTheirOwnPixelSizes)
{
    EXPECT_EQ(tabs->GetTabTextPxadding(), 6.0f);   // TaharezLook's padding
    struct Size
    {
        CEGUI::UDim height, padding;
        float heightPixels, paddingPixels;
    } const sizes[] = {
        {cegui_absdim(24), cegui_absdim(6), 24, 6},
        {CEGUI::UDim(0.4f, 10), CEGUI::UDim(0.6f, 3), 10, 4},
        {CEGUI::UDim(0, 32.5f), CEGUI::UDim(0, 0), 32.5f, 0},
    };
    for (bool absolute : {true, false})
        for (const Size& size : sizes)
        {
            SCOPED_TRACE(testing::Message() << size.heightPixels << (absolute ? " absolute" : " relative"));
            tabs->SetAbsolute(absolute);
            CeguiTabs().setTabHeight(size.height);
            CeguiTabs().setTabTextPadding(size.padding);
            EXPECT_EQ(tabs->GetTabHeight(), size.heightPixels);
            EXPECT_EQ(tabs->GetTabTextPxadding(), size.paddingPixels);
        }
}

// Tabs the control does not have: finding their content fails with code 5
// and CEGUI's message; selecting or showing them is CEGUI's own refusal.
// Either way the control stays as it was.
TEST_F(ContainersTest, UnknownTabsFailAndLeaveTheControlAsItWas)
{
    AddThreeTabs();
    tabs->SetSelectedTab("Second");
    IGUIWindow* stranger = Add<IGUIWindow>("DefaultWindow", "Stranger");
    struct Found
    {
        const char* what;
        std::function<void()> call;
        const char* function;
    } const founds[] = {
        {"content by name", [&] { tabs->GetTabContents("Nobody"); }, "TorvaneApi::CGUITabControl::GetTabContents"},
        {"content of a stranger", [&] { tabs->GetTabContents("Stranger"); },
         "TorvaneApi::CGUITabControl::GetTabContents"},
        {"content by ID", [&] { tabs->GetTabContents(99u); }, "TorvaneApi::CGUITabControl::GetTabContents"},
        {"content at index 3", [&] { tabs->GetTabContentsAtIndex(3); },
         "TorvaneApi::CGUITabControl::GetTabContentsAtIndex"},
    };
    for (const Found& f : founds)
    {
        SCOPED_TRACE(f.what);
        const Core::CCoreException failure = TestSupport::Thrown(f.call);
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(failure.GetSourceFunction(), f.function);
        EXPECT_EQ(failure.GetSourceFile(), "GuiAPIInterface");
        EXPECT_FALSE(failure.GetDescription().empty());
    }

    struct Refused
    {
        const char* what;
        std::function<void()> call;
    } const refusals[] = {
        {"select by name", [&] { tabs->SetSelectedTab("Nobody"); }},
        {"select a stranger", [&] { tabs->SetSelectedTab("Stranger"); }},
        {"select by ID", [&] { tabs->SetSelectedTab(99u); }},
        {"select at index 3", [&] { tabs->SetSelectedTabAtIndex(3); }},
        {"show by name", [&] { tabs->MakeTabVisible("Nobody"); }},
        {"show by ID", [&] { tabs->MakeTabVisible(99u); }},
        {"show at index 3", [&] { tabs->MakeTabVisibleAtIndex(3); }},
        {"is a stranger selected", [&] { tabs->IsTabContentsSelected(stranger); }},
        {"is nothing selected", [&] { tabs->IsTabContentsSelected(nullptr); }},
    };
    for (const Refused& r : refusals)
    {
        SCOPED_TRACE(r.what);
        EXPECT_THROW(r.call(), CEGUI::Exception);
        EXPECT_EQ(tabs->GetSelectedTabIndex(), 1u);
        EXPECT_EQ(tabs->GetTabCount(), 3u);
    }
    // The same message, converted or not.
    std::string ceguiMessage;
    try
    {
        tabs->SetSelectedTab("Nobody");
    }
    catch (const CEGUI::Exception& failure)
    {
        ceguiMessage = failure.getMessage().c_str();
    }
    EXPECT_EQ(TestSupport::Thrown([&] { tabs->GetTabContents("Nobody"); }).GetDescription(), ceguiMessage);
    EXPECT_EQ(tabs->GetTabContentsAtIndex(1), second);
}

TEST_F(ContainersTest, MissingRowsFailUnderTheClassesNames)
{
    struct Case
    {
        std::function<void()> call;
        const char* description;
        const char* function;
    } const cases[] = {
        {[&] { pane->GetPropertyValue("Vert_scroll", nullptr); }, "Property not found - Vert_scroll",
         "TorvaneApi::CGUIScrollablePane::GetPropertyValue"},
        {[&] { pane->SetPropertyValue(31, "1", nullptr); }, "Property not found",
         "TorvaneApi::CGUIScrollablePane::SetPropertyValue"},
        {[&] { tabs->SetPropertyValue("Tab_height", "1", nullptr); }, "Property not found - Tab_height",
         "TorvaneApi::CGUITabControl::SetPropertyValue"},
        {[&] { tabs->GetPropertyValue(25, nullptr); }, "Property not found",
         "TorvaneApi::CGUITabControl::GetPropertyValue"},
    };
    for (const Case& c : cases)
        TestSupport::ExpectCoreException(c.call, Core::CCoreException::E_ITEM_NOT_FOUND, c.description, c.function);
}

// A copy is a new window of the same class with the same table and its own
// widget; its "Component" starts "False".
TEST_F(ContainersTest, CloneMakesAWindowOfTheSameClassWithItsOwnWidget)
{
    struct Kind
    {
        IGUIWindow* original;
        int row;
        const char* text;
    } const kinds[] = {
        {pane, 26, "0.25"},     // "Horz_step_size"
        {tabs, 23, "Bottom"},   // "Tab_position"
    };
    for (const Kind& kind : kinds)
    {
        IGUIWindow* original = kind.original;
        SCOPED_TRACE(original->GetName());
        const std::string before = original->GetPropertyValue(kind.row, nullptr);
        IGUIWindow* copy = CheckedClone(original);
        ASSERT_NE(copy, nullptr);

        copy->SetPropertyValue(kind.row, kind.text, nullptr);
        EXPECT_NE(copy->GetPropertyValue(kind.row, nullptr), before);
        EXPECT_EQ(original->GetPropertyValue(kind.row, nullptr), before);
    }
    EXPECT_EQ(dynamic_cast<IGUIScrollablePane*>(facade->WindowGet("PaneCopy"))->GetHorizontalStepSize(), 0.25f);
    EXPECT_EQ(dynamic_cast<IGUITabControl*>(facade->WindowGet("TabsCopy"))->GetTabPanePosition(),
              TorvaneApi::GGTPP_BOTTOM);
}

}
