#include "graphics/gui/widgets/GUICombobox.h"

#include "graphics/gui/widgets/GUIEditbox.h"

#include "graphics/gui/widgets/GUIListboxItem.h"
#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIListboxes.h>

#include <CEGUI/widgets/ComboDropList.h>
#include <CEGUI/widgets/Combobox.h>
#include <CEGUI/widgets/Editbox.h>
#include <CEGUI/widgets/PushButton.h>

#include <memory>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUICombobox, CGUIComboboxTraits>;

const char* const CGUIComboboxTraits::kClassName = "TorvaneApi::CGUICombobox";

namespace
{
Prismane::CHeldGuiObject<CEGUI::Combobox> Box(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::Combobox>();
}

// An edit box judges a text with its validator in getStringMatchState,
// which CEGUI keeps protected; naming it through a subclass gives a pointer
// to the edit box's own member, callable on any edit box.
struct EditboxMatching : CEGUI::Editbox
{
    using CEGUI::Editbox::getStringMatchState;
};
}

void CGUIComboboxTraits::Prepare(CEGUI::Window& window)
{
    CEGUI::Combobox& box = static_cast<CEGUI::Combobox&>(window);
    box.getEditbox()->setInheritsTooltipText(true);
    box.getDropList()->setInheritsTooltipText(true);
    box.getPushButton()->setInheritsTooltipText(true);
}

void CGUIComboboxTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 120.0f, 200.0f); }

std::string CGUIComboboxTraits::MaxLengthText(IGUICombobox& box)
{
    return Prismane::GuiText::IntText(static_cast<int>(box.GetMaxTextLength()));
}

void CGUIComboboxTraits::SetMaxLengthText(IGUICombobox& box, const std::string& value)
{
    box.SetMaxLength(static_cast<unsigned int>(Prismane::GuiText::ToInt(value)));
}

CGUICombobox::CGUICombobox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

// Items are handed out through their links: every call for one item gives
// the one wrapper.
template <class Find>
IGUIListboxItem* CGUICombobox::ItemAs(const char* operation, Find&& find) const
{
    return Guarded(Core::E_ITEM_NOT_FOUND, operation,
                   [&] { return FindListboxItemWrapper(find(), facade, Function(operation)); });
}

template <class Place>
IGUIListboxItem* CGUICombobox::NewItem(const std::string& text, int id, Place&& place)
{
    const auto boxHeld = Box(Live());
    CEGUI::Combobox& box = *boxHeld;
    // The list owns the item once placed; a refused place (a position item
    // in no list, or in another) leaves the list as it was and the item to go.
    std::unique_ptr<CGUIListboxTextItem> item(NewListboxItem(text, static_cast<unsigned int>(id), facade));
    place(box, item.get());
    return dynamic_cast<IGUIListboxItem*>(item.release()->GetLink());
}

bool CGUICombobox::GetSingleClickEnabled() { return Box(Live())->getSingleClickEnabled(); }
bool CGUICombobox::IsDropDownListVisible() { return Box(Live())->isDropDownListVisible(); }

// The parts are the factory's wrappers of the part windows, linked to them.
IGUIEditbox* CGUICombobox::GetEditbox()
{
    return WrapAs<IGUIEditbox>("GetEditbox", [this]() -> CEGUI::Window* { return Box(Live())->getEditbox(); });
}

IGUIPushButton* CGUICombobox::GetPushButton()
{
    return WrapAs<IGUIPushButton>("GetPushButton", [this]() -> CEGUI::Window* { return Box(Live())->getPushButton(); });
}

IGUIDroplist* CGUICombobox::GetDropDownList()
{
    return WrapAs<IGUIDroplist>("GetDropDownList", [this]() -> CEGUI::Window* { return Box(Live())->getDropList(); });
}

bool CGUICombobox::HasInputFocus() { return Box(Live())->hasInputFocus(); }
bool CGUICombobox::IsReadOnly() { return Box(Live())->isReadOnly(); }
// CEGUI's combo box answers the validity events of its edit box in a way
// the edit box takes for a refusal, so the match state it keeps never
// leaves its first value; the text is judged here against the pattern
// instead, as the edit box would judge it.
bool CGUICombobox::IsTextValid()
{
    const CEGUI::Editbox& edit = *Box(Live())->getEditbox();
    return (edit.*&EditboxMatching::getStringMatchState)(edit.getText()) == CEGUI::RegexMatcher::MS_VALID;
}

std::string CGUICombobox::GetValidationString()
{
    return WindowFamilyDetail::Text(Box(Live())->getValidationString());
}

unsigned int CGUICombobox::GetCaratIndex() { return static_cast<unsigned int>(Box(Live())->getCaretIndex()); }

unsigned int CGUICombobox::GetSelectionStartIndex()
{
    return static_cast<unsigned int>(Box(Live())->getSelectionStartIndex());
}

unsigned int CGUICombobox::GetSelectionEndIndex()
{
    return static_cast<unsigned int>(Box(Live())->getSelectionEndIndex());
}

unsigned int CGUICombobox::GetSelectionLength() { return static_cast<unsigned int>(Box(Live())->getSelectionLength()); }
unsigned int CGUICombobox::GetMaxTextLength() { return static_cast<unsigned int>(Box(Live())->getMaxTextLength()); }
unsigned int CGUICombobox::GetItemCount() { return static_cast<unsigned int>(Box(Live())->getItemCount()); }

IGUIListboxItem* CGUICombobox::GetItem(unsigned int index)
{
    return ItemAs("GetItem", [&] { return Box(Live())->getListboxItemFromIndex(index); });
}

IGUIListboxItem* CGUICombobox::GetSelectedItem()
{
    return ItemAs("GetSelectedItem", [&] { return Box(Live())->getSelectedItem(); });
}

unsigned int CGUICombobox::GetItemIndex(IGUIListboxItem* item)
{
    return static_cast<unsigned int>(Box(Live())->getItemIndex(CeguiItemOf(item)));
}

bool CGUICombobox::IsSortedEnabled() { return Box(Live())->isSortEnabled(); }
bool CGUICombobox::IsItemSelected(unsigned int index) { return Box(Live())->isItemSelected(index); }

IGUIListboxItem* CGUICombobox::FindItemWithText(const std::string& text, IGUIListboxItem* start)
{
    return ItemAs("FindItemWithText", [&] {
        return Box(Live())->findItemWithText(WindowFamilyDetail::Text(text), CeguiItemOf(start));
    });
}

bool CGUICombobox::IsItemInList(IGUIListboxItem* item) { return Box(Live())->isListboxItemInList(CeguiItemOf(item)); }
bool CGUICombobox::IsVertScrollbarAlwaysShown() { return Box(Live())->isVertScrollbarAlwaysShown(); }
bool CGUICombobox::IsHorzScrollbarAlwaysShown() { return Box(Live())->isHorzScrollbarAlwaysShown(); }
void CGUICombobox::ShowDropList() { Box(Live())->showDropList(); }
void CGUICombobox::HideDropList() { Box(Live())->hideDropList(); }
void CGUICombobox::SetSingleClickEnabled(bool setting) { Box(Live())->setSingleClickEnabled(setting); }
void CGUICombobox::SetReadOnly(bool setting) { Box(Live())->setReadOnly(setting); }

void CGUICombobox::SetValidationString(const std::string& pattern)
{
    SetValidationKeepingTheOld(*Box(Live()), WindowFamilyDetail::Text(pattern));
}

void CGUICombobox::SetCaratIndex(unsigned int index) { Box(Live())->setCaretIndex(index); }
void CGUICombobox::SetSelection(unsigned int start, unsigned int end) { Box(Live())->setSelection(start, end); }
void CGUICombobox::SetMaxLength(unsigned int length) { Box(Live())->setMaxTextLength(length); }
void CGUICombobox::ActivateEditBox() { Box(Live())->activateEditbox(); }
void CGUICombobox::ResetList() { Box(Live())->resetList(); }

// New items keep CEGUI's selection colours (the list box's own AddItem
// gives its items the engine's).
IGUIListboxItem* CGUICombobox::AddItem(const std::string& text, int id)
{
    return NewItem(text, id, [](CEGUI::Combobox& box, CEGUI::ListboxItem* item) { box.addItem(item); });
}

IGUIListboxItem* CGUICombobox::InsertItem(const std::string& text, int id, IGUIListboxItem* position)
{
    const CEGUI::ListboxItem* after = CeguiItemOf(position);
    return NewItem(text, id, [after](CEGUI::Combobox& box, CEGUI::ListboxItem* item) { box.insertItem(item, after); });
}

void CGUICombobox::RemoveItem(IGUIListboxItem* item) { Box(Live())->removeItem(CeguiItemOf(item)); }
void CGUICombobox::ClearAllSelections() { Box(Live())->clearAllSelections(); }
void CGUICombobox::SetSortingEnabled(bool setting) { Box(Live())->setSortingEnabled(setting); }
void CGUICombobox::SetShowVertScrollbar(bool setting) { Box(Live())->setShowVertScrollbar(setting); }
void CGUICombobox::SetShowHorzScrollbar(bool setting) { Box(Live())->setShowHorzScrollbar(setting); }
void CGUICombobox::SetItemSelectState(unsigned int index, bool state) { Box(Live())->setItemSelectState(index, state); }

void CGUICombobox::SetItemSelectState(IGUIListboxItem* item, bool state)
{
    Box(Live())->setItemSelectState(CeguiItemOf(item), state);
}

void CGUICombobox::UpdateListItemData() { Box(Live())->handleUpdatedListItemData(); }

}
