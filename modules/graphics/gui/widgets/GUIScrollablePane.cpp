/*
 * Turns the scrollable pane operations into calls on the live CEGUI pane, with no copy of its
 * settings kept here. Numbers on their way in pass CheckFinite before CEGUI sees them, and areas
 * on their way out are converted to the API's own rectangle type. The two scroll bars are windows
 * themselves, so they leave through WrapAs as wrappers and not as CEGUI pointers.
 */
#include "graphics/gui/widgets/GUIScrollablePane.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <Core/ValueGuard.h>

#include <CEGUI/widgets/ScrollablePane.h>
#include <CEGUI/widgets/Scrollbar.h>

namespace TorvaneApi
{

// Scripts hand their numbers straight on: CEGUI takes only finite ones.
using Core::ValueGuard::CheckFinite;

// The family's member definitions come from the .inl, so this instantiation gives them one home
// for this pair of interface and traits. The traits must be a complete type at this point.
template class CGUIWindowFamily<IGUIScrollablePane, CGUIScrollablePaneTraits>;

const char* const CGUIScrollablePaneTraits::kClassName = "TorvaneApi::CGUIScrollablePane";

namespace
{
// Takes over the handle that Live() returns and narrows it to the pane type. The result is a
// temporary that lasts to the end of the caller's full expression, so it outlives the CEGUI call
// made through it.
Prismane::CHeldGuiObject<CEGUI::ScrollablePane> Pane(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::ScrollablePane>();
}
}

void CGUIScrollablePaneTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 500.0f, 500.0f); }

CGUIScrollablePane::CGUIScrollablePane(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

bool CGUIScrollablePane::IsVertScrollbarAlwaysShown() { return Pane(Live())->isVertScrollbarAlwaysShown(); }
// False does not hide the bar for good: CEGUI then shows it only while the content is larger than
// the view.
void CGUIScrollablePane::SetShowVertScrollbar(bool show) { Pane(Live())->setShowVertScrollbar(show); }
bool CGUIScrollablePane::IsHorzScrollbarAlwaysShown() { return Pane(Live())->isHorzScrollbarAlwaysShown(); }
void CGUIScrollablePane::SetShowHorzScrollbar(bool show) { Pane(Live())->setShowHorzScrollbar(show); }
bool CGUIScrollablePane::IsContentPaneAutoSized() { return Pane(Live())->isContentPaneAutoSized(); }
void CGUIScrollablePane::SetContentPaneAutoSized(bool setting) { Pane(Live())->setContentPaneAutoSized(setting); }

TorvaneMath::CRectangle CGUIScrollablePane::GetContentPaneArea()
{
    return WindowFamilyDetail::Rectangle(Pane(Live())->getContentPaneArea());
}

// CEGUI ignores a new area while the content pane is auto-sized, so SetContentPaneAutoSized(false)
// has to come first.
void CGUIScrollablePane::SetContentPaneArea(const TorvaneMath::CRectangle& area)
{
    // All four edges are checked before the pane is touched, so a rejected one leaves the old area
    // whole.
    for (const float edge : {area.left, area.top, area.right, area.bottom})
        CheckFinite(edge, LazyFunction("SetContentPaneArea"));
    // Rectf takes edges, not a size: 10, 20, 110, 70 is an area 100 wide and 50 high.
    Pane(Live())->setContentPaneArea(CEGUI::Rectf(area.left, area.top, area.right, area.bottom));
}

float CGUIScrollablePane::GetHorizontalStepSize() { return Pane(Live())->getHorizontalStepSize(); }
// Step and overlap are fractions of the viewable area, not pixels: a step of 0.1 on a view 400
// wide scrolls by 40.
void CGUIScrollablePane::SetHorizontalStepSize(float step)
{
    Pane(Live())->setHorizontalStepSize(CheckFinite(step, LazyFunction("SetHorizontalStepSize")));
}
float CGUIScrollablePane::GetHorizontalOverlapSize() { return Pane(Live())->getHorizontalOverlapSize(); }
void CGUIScrollablePane::SetHorizontalOverlapSize(float overlap)
{
    Pane(Live())->setHorizontalOverlapSize(CheckFinite(overlap, LazyFunction("SetHorizontalOverlapSize")));
}
float CGUIScrollablePane::GetHorizontalScrollPosition() { return Pane(Live())->getHorizontalScrollPosition(); }
// The position is a fraction of the scroll range too, unlike CGUIScrollbar::SetScrollPosition,
// which takes document units.
void CGUIScrollablePane::SetHorizontalScrollPosition(float position)
{
    Pane(Live())->setHorizontalScrollPosition(CheckFinite(position, LazyFunction("SetHorizontalScrollPosition")));
}
float CGUIScrollablePane::GetVerticalStepSize() { return Pane(Live())->getVerticalStepSize(); }
void CGUIScrollablePane::SetVerticalStepSize(float step)
{
    Pane(Live())->setVerticalStepSize(CheckFinite(step, LazyFunction("SetVerticalStepSize")));
}
float CGUIScrollablePane::GetVerticalOverlapSize() { return Pane(Live())->getVerticalOverlapSize(); }
void CGUIScrollablePane::SetVerticalOverlapSize(float overlap)
{
    Pane(Live())->setVerticalOverlapSize(CheckFinite(overlap, LazyFunction("SetVerticalOverlapSize")));
}
float CGUIScrollablePane::GetVerticalScrollPosition() { return Pane(Live())->getVerticalScrollPosition(); }
void CGUIScrollablePane::SetVerticalScrollPosition(float position)
{
    Pane(Live())->setVerticalScrollPosition(CheckFinite(position, LazyFunction("SetVerticalScrollPosition")));
}

TorvaneMath::CRectangle CGUIScrollablePane::GetViewableArea()
{
    return WindowFamilyDetail::Rectangle(Pane(Live())->getViewableArea());
}

// The scroll bars are the factory's scroll bar wrappers, linked to their
// windows: every call for one bar gives the one wrapper.
IGUIScrollbar* CGUIScrollablePane::GetVertScrollbar()
{
    return WrapAs<IGUIScrollbar>("GetVertScrollbar",
                                 [this]() -> CEGUI::Window* { return Pane(Live())->getVertScrollbar(); });
}

IGUIScrollbar* CGUIScrollablePane::GetHorzScrollbar()
{
    return WrapAs<IGUIScrollbar>("GetHorzScrollbar",
                                 [this]() -> CEGUI::Window* { return Pane(Live())->getHorzScrollbar(); });
}

}
