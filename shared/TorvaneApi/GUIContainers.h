#ifndef TORVANEAPI_GUICONTAINERS_H
#define TORVANEAPI_GUICONTAINERS_H

// The API objects of the GUI's containers: scrollable panes and tab controls.
// Each interface adds its own operations after those of the window. Every
// setting lives in the GUI library's widget: the wrappers read and write it
// there on each call, and hand values through as the widget takes them.

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace TorvaneApi
{

class IGUIScrollbar;

/// A pane whose content area can be larger than the pane and scrolls under
/// a vertical and a horizontal scroll bar.
class IGUIScrollablePane : public IGUIWindow
{
public:
    /// Whether the vertical scroll bar shows even when nothing needs scrolling.
    virtual bool IsVertScrollbarAlwaysShown() = 0;
    /// Forces the vertical scroll bar to show, or lets it show only when needed.
    virtual void SetShowVertScrollbar(bool show) = 0;
    /// Whether the horizontal scroll bar shows even when nothing needs scrolling.
    virtual bool IsHorzScrollbarAlwaysShown() = 0;
    /// Forces the horizontal scroll bar to show, or lets it show only when needed.
    virtual void SetShowHorzScrollbar(bool show) = 0;
    /// Whether the content area follows the extent of the pane's children.
    virtual bool IsContentPaneAutoSized() = 0;
    /// Lets the content area follow the children, or keeps the area set.
    virtual void SetContentPaneAutoSized(bool setting) = 0;
    /// The content area, in pixels.
    virtual TorvaneMath::CRectangle GetContentPaneArea() = 0;
    /// Sets the content area, in pixels (used while auto-sizing is off).
    virtual void SetContentPaneArea(const TorvaneMath::CRectangle& area) = 0;
    /// The distance a horizontal step scrolls, as a fraction of the view.
    virtual float GetHorizontalStepSize() = 0;
    /// Sets the horizontal step.
    virtual void SetHorizontalStepSize(float step) = 0;
    /// The part of the view a horizontal page step keeps, as a fraction of the view.
    virtual float GetHorizontalOverlapSize() = 0;
    /// Sets the horizontal overlap.
    virtual void SetHorizontalOverlapSize(float overlap) = 0;
    /// The horizontal scroll position: 0 at the start, 1 with the content's end in view.
    virtual float GetHorizontalScrollPosition() = 0;
    /// Scrolls horizontally (the GUI library keeps the position within 0 and 1).
    virtual void SetHorizontalScrollPosition(float position) = 0;
    /// The distance a vertical step scrolls, as a fraction of the view.
    virtual float GetVerticalStepSize() = 0;
    /// Sets the vertical step (no script reaches it).
    virtual void SetVerticalStepSize(float step) = 0;
    /// The part of the view a vertical page step keeps, as a fraction of the view.
    virtual float GetVerticalOverlapSize() = 0;
    /// Sets the vertical overlap.
    virtual void SetVerticalOverlapSize(float overlap) = 0;
    /// The vertical scroll position: 0 at the top, 1 with the content's end in view.
    virtual float GetVerticalScrollPosition() = 0;
    /// Scrolls vertically (the GUI library keeps the position within 0 and 1).
    virtual void SetVerticalScrollPosition(float position) = 0;
    /// The area the content shows through, in pixels.
    virtual TorvaneMath::CRectangle GetViewableArea() = 0;
    /// The vertical scroll bar's wrapper (the same one on every call), or null.
    virtual IGUIScrollbar* GetVertScrollbar() = 0;
    /// The horizontal scroll bar's wrapper (the same one on every call), or null.
    virtual IGUIScrollbar* GetHorzScrollbar() = 0;
};

/// A control of tabbed pages: each child window is the content of one tab,
/// and a row of tab buttons above or below selects the one shown.
class IGUITabControl : public IGUIWindow
{
public:
    /// The number of tabs.
    virtual unsigned int GetTabCount() = 0;
    /// Where the tab buttons are (no script reaches it).
    virtual GUI_TABPANEPOSITION GetTabPanePosition() = 0;
    /// Puts the tab buttons on top or at the bottom; other values change nothing.
    virtual void SetTabPanePosition(GUI_TABPANEPOSITION position) = 0;
    /// Selects the tab whose content window has that ID.
    virtual void SetSelectedTab(unsigned int id) = 0;
    /// Selects the tab whose content window has that name.
    virtual void SetSelectedTab(const std::string& name) = 0;
    /// Selects the tab at that place in the tab order.
    virtual void SetSelectedTabAtIndex(unsigned int index) = 0;
    /// Scrolls the tab buttons until the button of the tab with that ID shows.
    virtual void MakeTabVisible(unsigned int id) = 0;
    /// Scrolls the tab buttons until the button of the named tab shows.
    virtual void MakeTabVisible(const std::string& name) = 0;
    /// Scrolls the tab buttons until the button at that place shows.
    virtual void MakeTabVisibleAtIndex(unsigned int index) = 0;
    /// The content window of the tab at that place.
    virtual IGUIWindow* GetTabContentsAtIndex(unsigned int index) = 0;
    /// The content window of the tab with that ID.
    virtual IGUIWindow* GetTabContents(unsigned int id) = 0;
    /// The content window of the named tab.
    virtual IGUIWindow* GetTabContents(const std::string& name) = 0;
    /// Whether the window is the content of the selected tab.
    virtual bool IsTabContentsSelected(IGUIWindow* window) = 0;
    /// The place of the selected tab in the tab order.
    virtual unsigned int GetSelectedTabIndex() = 0;
    /// The height of the tab buttons, in pixels.
    virtual float GetTabHeight() = 0;
    /// The space on either side of a tab button's text, in pixels.
    virtual float GetTabTextPxadding() = 0;
};

}

#endif
