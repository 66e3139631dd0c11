#include "graphics/gui/widgets/GUITabControl.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/Exceptions.h>
#include <CEGUI/PropertyHelper.h>
#include <CEGUI/widgets/TabControl.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUITabControl, CGUITabControlTraits>;

const char* const CGUITabControlTraits::kClassName = "TorvaneApi::CGUITabControl";

namespace
{

Prismane::CHeldGuiObject<CEGUI::TabControl> Tabs(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::TabControl>();
}

/// The control, once `index` is one of its tabs. CEGUI 0.8 reads its tab
/// list at an index without a check: a place past the end is refused here
/// as CEGUI refuses a name or ID it does not know, by its own exception.
CEGUI::TabControl& TabsHaving(CEGUI::Window* window, unsigned int index)
{
    CEGUI::TabControl& tabs = *static_cast<CEGUI::TabControl*>(window);
    if (index >= tabs.getTabCount())
        throw CEGUI::InvalidRequestException("The tab index " + CEGUI::PropertyHelper<CEGUI::uint>::toString(index) +
                                             " is out of range for this tab control");
    return tabs;
}

}

void CGUITabControlTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 500.0f, 500.0f); }

std::string CGUITabControlTraits::PositionText(IGUITabControl& tabs)
{
    return GetStringFromTabPanePosition(tabs.GetTabPanePosition());
}

void CGUITabControlTraits::SetPosition(IGUITabControl& tabs, const std::string& value)
{
    tabs.SetTabPanePosition(static_cast<GUI_TABPANEPOSITION>(GetTabPanePositionFromString(value)));
}

CGUITabControl::CGUITabControl(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

unsigned int CGUITabControl::GetTabCount() { return static_cast<unsigned int>(Tabs(Live())->getTabCount()); }

GUI_TABPANEPOSITION CGUITabControl::GetTabPanePosition()
{
    return Tabs(Live())->getTabPanePosition() == CEGUI::TabControl::Bottom ? GGTPP_BOTTOM : GGTPP_TOP;
}

void CGUITabControl::SetTabPanePosition(GUI_TABPANEPOSITION position)
{
    if (position == GGTPP_TOP)
        Tabs(Live())->setTabPanePosition(CEGUI::TabControl::Top);
    else if (position == GGTPP_BOTTOM)
        Tabs(Live())->setTabPanePosition(CEGUI::TabControl::Bottom);
}

// Selecting and showing a tab the control lacks is CEGUI's to refuse: its
// exception reaches the caller as it is.
void CGUITabControl::SetSelectedTab(unsigned int id) { Tabs(Live())->setSelectedTab(id); }
void CGUITabControl::SetSelectedTab(const std::string& name)
{
    Tabs(Live())->setSelectedTab(WindowFamilyDetail::Text(name));
}
void CGUITabControl::SetSelectedTabAtIndex(unsigned int index)
{
    TabsHaving(Live().Get(), index).setSelectedTabAtIndex(index);
}
void CGUITabControl::MakeTabVisible(unsigned int id) { Tabs(Live())->makeTabVisible(id); }
void CGUITabControl::MakeTabVisible(const std::string& name)
{
    Tabs(Live())->makeTabVisible(WindowFamilyDetail::Text(name));
}
void CGUITabControl::MakeTabVisibleAtIndex(unsigned int index)
{
    TabsHaving(Live().Get(), index).makeTabVisibleAtIndex(index);
}

IGUIWindow* CGUITabControl::GetTabContentsAtIndex(unsigned int index)
{
    return WrapAs<IGUIWindow>("GetTabContentsAtIndex", [&]() -> CEGUI::Window* {
        return TabsHaving(Live().Get(), index).getTabContentsAtIndex(index);
    });
}

IGUIWindow* CGUITabControl::GetTabContents(unsigned int id)
{
    return WrapAs<IGUIWindow>("GetTabContents", [&]() -> CEGUI::Window* { return Tabs(Live())->getTabContents(id); });
}

IGUIWindow* CGUITabControl::GetTabContents(const std::string& name)
{
    return WrapAs<IGUIWindow>("GetTabContents", [&]() -> CEGUI::Window* {
        return Tabs(Live())->getTabContents(WindowFamilyDetail::Text(name));
    });
}

bool CGUITabControl::IsTabContentsSelected(IGUIWindow* contents)
{
    return Tabs(Live())->isTabContentsSelected(CeguiWindowOf(contents));
}

unsigned int CGUITabControl::GetSelectedTabIndex()
{
    return static_cast<unsigned int>(Tabs(Live())->getSelectedTabIndex());
}

// Both dimensions count in pixels whatever the wrapper's Absolute flag: the
// scale taken of a base of 1 (rounded to a pixel) plus the offset.
float CGUITabControl::GetTabHeight() { return FromUDim(Tabs(Live())->getTabHeight(), true); }
float CGUITabControl::GetTabTextPxadding() { return FromUDim(Tabs(Live())->getTabTextPadding(), true); }

}
