// The tab control: its tabs, found by the name or window ID of their
// contents window or by their position. The name and ID forms share a Lua
// name, and the Lua type of the argument picks one: a string (even one of
// digits) is a name, a number an ID. Positions go only by the "AtIndex"
// names. The pane position is written only.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiControlClass.h"
#include "scripting/bindings/gui/GuiControlParts.h"

#include <TorvaneApi/GUIContainers.h>

#include <string>

namespace Quillex
{

namespace
{

using TorvaneApi::IGUITabControl;
using TorvaneApi::IGUIWindow;

typedef void (IGUITabControl::*TabByName)(const std::string&);
typedef void (IGUITabControl::*TabById)(unsigned int);
typedef IGUIWindow* (IGUITabControl::*ContentsByName)(const std::string&);
typedef IGUIWindow* (IGUITabControl::*ContentsById)(unsigned int);

/// The tab count, the pane position, and selecting and showing a tab.
void DefTabControlSelection(luabind::class_<IGUITabControl>& bound)
{
    bound.def("GetTabCount", &IGUITabControl::GetTabCount)
        .def("SetTabPanePosition", &IGUITabControl::SetTabPanePosition)
        .def("SetSelectedTab", static_cast<TabByName>(&IGUITabControl::SetSelectedTab))
        .def("SetSelectedTab", static_cast<TabById>(&IGUITabControl::SetSelectedTab))
        .def("SetSelectedTabAtIndex", &IGUITabControl::SetSelectedTabAtIndex)
        .def("MakeTabVisible", static_cast<TabByName>(&IGUITabControl::MakeTabVisible))
        .def("MakeTabVisible", static_cast<TabById>(&IGUITabControl::MakeTabVisible))
        .def("MakeTabVisibleAtIndex", &IGUITabControl::MakeTabVisibleAtIndex);
}

/// The tabs' contents windows, the selected tab and the tab sizes.
void DefTabControlContents(luabind::class_<IGUITabControl>& bound)
{
    bound.def("GetTabContentsAtIndex", &IGUITabControl::GetTabContentsAtIndex)
        .def("GetTabContents", static_cast<ContentsByName>(&IGUITabControl::GetTabContents))
        .def("GetTabContents", static_cast<ContentsById>(&IGUITabControl::GetTabContents))
        .def("IsTabContentsSelected", &IGUITabControl::IsTabContentsSelected)
        .def("GetSelectedTabIndex", &IGUITabControl::GetSelectedTabIndex)
        .def("GetTabHeight", &IGUITabControl::GetTabHeight)
        .def("GetTabTextPxadding", &IGUITabControl::GetTabTextPxadding);
}

/// The control's own entries, in the order scripts list them.
void DefTabControlEntries(luabind::class_<IGUITabControl>& bound)
{
    DefTabControlSelection(bound);
    DefTabControlContents(bound);
}

}

void BindGuiTabControlClass(lua_State* state)
{
    BindControlClass(state, "IGUITabControl", &DefTabControlEntries);
}

}
