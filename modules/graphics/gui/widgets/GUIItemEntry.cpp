/*
 * Each call on the wrapper fetches the held window through Live(), views it as a CEGUI::ItemEntry
 * and passes it to the shared ItemListOperations. The wrapper keeps no copy of the entry's state,
 * so selection and size are read from CEGUI on every call. Only the owner list lookup runs under
 * Guarded, as it alone turns CEGUI's failures into an error of its own.
 */
#include "graphics/gui/widgets/GUIItemEntry.h"

#include "graphics/gui/widgets/GUIItemListOperations.h"
#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/ItemEntry.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIItemEntry, CGUIItemEntryTraits>;

const char* const CGUIItemEntryTraits::kClassName = "TorvaneApi::CGUIItemEntry";

namespace
{
// The result is a temporary that lasts to the end of the calling statement, so use the
// dereferenced entry within that statement and don't store it.
Prismane::CHeldGuiObject<CEGUI::ItemEntry> Entry(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::ItemEntry>();
}
}

CGUIItemEntry::CGUIItemEntry(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

float CGUIItemEntry::GetItemPixelSizeX() { return ItemListOperations::GetItemPixelSizeX(*Entry(Live())); }
float CGUIItemEntry::GetItemPixelSizeY() { return ItemListOperations::GetItemPixelSizeY(*Entry(Live())); }

IGUIItemList* CGUIItemEntry::GetOwnerList()
{
    // An entry that no list owns gives null, because WrapList passes null through.
    return Guarded(Core::E_INVALID_OPERATION, "GetOwnerList",
                   [this] { return ItemListOperations::WrapList(Entry(Live())->getOwnerList(), facade); });
}

bool CGUIItemEntry::IsSelected() { return ItemListOperations::IsSelected(*Entry(Live())); }
bool CGUIItemEntry::IsSelectable() { return ItemListOperations::IsSelectable(*Entry(Live())); }
void CGUIItemEntry::SetSelected(bool state) { ItemListOperations::SetSelected(*Entry(Live()), state); }
void CGUIItemEntry::Select() { ItemListOperations::SetSelected(*Entry(Live()), true); }
void CGUIItemEntry::Deselect() { ItemListOperations::SetSelected(*Entry(Live()), false); }
void CGUIItemEntry::SetSelectable(bool setting) { ItemListOperations::SetSelectable(*Entry(Live()), setting); }

}
