// The combo box class: the window's entries, then its edit part, its
// drop-down list's items, and the actions and settings of both. Its names
// are its own where the list box names like operations otherwise, and it
// binds no item selection, multi-selection or scrolling to an item.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiBaseKinds.h"
#include "scripting/bindings/gui/GuiWindowBlock.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIListboxes.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGUICombobox;

/// The edit box, the button and the list the combo box is made of, and the
/// state of its text.
void DefComboboxPartEntries(class_<IGUICombobox>& bound)
{
    bound.def("GetSingleClickEnabled", &IGUICombobox::GetSingleClickEnabled)
        .def("IsDropDownListVisible", &IGUICombobox::IsDropDownListVisible)
        .def("GetEditbox", &IGUICombobox::GetEditbox)
        .def("GetPushButton", &IGUICombobox::GetPushButton)
        .def("GetDropDownList", &IGUICombobox::GetDropDownList)
        .def("HasInputFocus", &IGUICombobox::HasInputFocus)
        .def("IsReadOnly", &IGUICombobox::IsReadOnly)
        .def("IsTextValid", &IGUICombobox::IsTextValid)
        .def("GetValidationString", &IGUICombobox::GetValidationString)
        .def("GetCaratIndex", &IGUICombobox::GetCaratIndex)
        .def("GetSelectionStartIndex", &IGUICombobox::GetSelectionStartIndex)
        .def("GetSelectionEndIndex", &IGUICombobox::GetSelectionEndIndex)
        .def("GetSelectionLength", &IGUICombobox::GetSelectionLength)
        .def("GetMaxTextLength", &IGUICombobox::GetMaxTextLength);
}

/// The queries of the drop-down list's items.
void DefComboboxItemEntries(class_<IGUICombobox>& bound)
{
    bound.def("GetItemCount", &IGUICombobox::GetItemCount)
        .def("GetItem", &IGUICombobox::GetItem)
        .def("GetSelectedItem", &IGUICombobox::GetSelectedItem)
        .def("GetItemIndex", &IGUICombobox::GetItemIndex)
        .def("IsSortedEnabled", &IGUICombobox::IsSortedEnabled)
        .def("IsItemSelected", &IGUICombobox::IsItemSelected)
        .def("FindItemWithText", &IGUICombobox::FindItemWithText)
        .def("IsItemInList", &IGUICombobox::IsItemInList)
        .def("IsVertScrollbarAlwaysShown", &IGUICombobox::IsVertScrollbarAlwaysShown)
        .def("IsHorzScrollbarAlwaysShown", &IGUICombobox::IsHorzScrollbarAlwaysShown);
}

/// Opening and closing the list, editing settings and changing the items.
void DefComboboxActionEntries(class_<IGUICombobox>& bound)
{
    bound.def("ShowDropList", &IGUICombobox::ShowDropList)
        .def("HideDropList", &IGUICombobox::HideDropList)
        .def("SetSingleClickEnabled", &IGUICombobox::SetSingleClickEnabled)
        .def("SetReadOnly", &IGUICombobox::SetReadOnly)
        .def("SetValidationString", &IGUICombobox::SetValidationString)
        .def("SetCaratIndex", &IGUICombobox::SetCaratIndex)
        .def("SetSelection", &IGUICombobox::SetSelection)
        .def("SetMaxLength", &IGUICombobox::SetMaxLength)
        .def("ActivateEditBox", &IGUICombobox::ActivateEditBox)
        .def("ResetList", &IGUICombobox::ResetList)
        .def("AddItem", &IGUICombobox::AddItem)
        .def("InsertItem", &IGUICombobox::InsertItem)
        .def("RemoveItem", &IGUICombobox::RemoveItem)
        .def("ClearAllSelections", &IGUICombobox::ClearAllSelections)
        .def("SetSortingEnabled", &IGUICombobox::SetSortingEnabled)
        .def("SetShowVertScrollbar", &IGUICombobox::SetShowVertScrollbar)
        .def("SetShowHorzScrollbar", &IGUICombobox::SetShowHorzScrollbar)
        .def("UpdateListItemData", &IGUICombobox::UpdateListItemData);
}

}

void BindGuiComboboxClass(lua_State* state)
{
    class_<IGUICombobox> bound("IGUICombobox");
    DefWindowBlock(bound);
    DefComboboxPartEntries(bound);
    DefComboboxItemEntries(bound);
    DefComboboxActionEntries(bound);
    luabind::module(state)[bound];
}

}
