// The list box item class. An item is no window: it binds its own text,
// ID, state and selection look, and the by-name property accessors every
// engine object offers, nothing of the window's.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/gui/GuiListParts.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::CColourValue;
using TorvaneApi::IGUIListboxItem;

typedef void (IGUIListboxItem::*ItemColourForAll)(const CColourValue&);
typedef void (IGUIListboxItem::*ItemColourPerCorner)(const CColourValue&, const CColourValue&, const CColourValue&,
                                                     const CColourValue&);
typedef void (IGUIListboxItem::*ItemBrushByName)(const std::string&, const std::string&);
typedef void (IGUIListboxItem::*ItemBrushByImage)(TorvaneApi::IGUIImage*);

/// The item's text, ID, state, owner and selection look as they stand.
void DefListboxItemQueryEntries(class_<IGUIListboxItem>& bound)
{
    bound.def("GetText", &IGUIListboxItem::GetText)
        .def("GetTooltipText", &IGUIListboxItem::GetTooltipText)
        .def("GetID", &IGUIListboxItem::GetID)
        .def("IsSelected", &IGUIListboxItem::IsSelected)
        .def("IsDisabled", &IGUIListboxItem::IsDisabled)
        .def("IsAutoDeleted", &IGUIListboxItem::IsAutoDeleted)
        .def("GetOwnerWindow", &IGUIListboxItem::GetOwnerWindow)
        .def("GetSelectionColours", &IGUIListboxItem::GetSelectionColours)
        .def("GetSelectionBrushImage", &IGUIListboxItem::GetSelectionBrushImage);
}

/// The setters, the selection look by one colour or four, by image set and
/// image name or by image.
void DefListboxItemSetterEntries(class_<IGUIListboxItem>& bound)
{
    bound.def("SetText", &IGUIListboxItem::SetText)
        .def("SetTooltipText", &IGUIListboxItem::SetTooltipText)
        .def("SetID", &IGUIListboxItem::SetID)
        .def("SetSelected", &IGUIListboxItem::SetSelected)
        .def("SetDisabled", &IGUIListboxItem::SetDisabled)
        .def("SetAutoDeleted", &IGUIListboxItem::SetAutoDeleted)
        .def("SetSelectionColours", static_cast<ItemColourForAll>(&IGUIListboxItem::SetSelectionColours))
        .def("SetSelectionColours", static_cast<ItemColourPerCorner>(&IGUIListboxItem::SetSelectionColours))
        .def("SetSelectionBrushImage", static_cast<ItemBrushByName>(&IGUIListboxItem::SetSelectionBrushImage))
        .def("SetSelectionBrushImage", static_cast<ItemBrushByImage>(&IGUIListboxItem::SetSelectionBrushImage));
}

}

void BindGuiListboxItemClass(lua_State* state)
{
    class_<IGUIListboxItem> bound("IGUIListboxItem");
    DefListboxItemQueryEntries(bound);
    DefListboxItemSetterEntries(bound);
    DefPropertyValueEntries(bound);
    luabind::module(state)[bound];
}

}
