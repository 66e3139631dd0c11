#ifndef PRISMANE_GUIITEMLISTBOX_H
#define PRISMANE_GUIITEMLISTBOX_H

// The wrapper of CEGUI item list boxes. Its item-list operations are the
// item list's (GUIItemListOperations), but for the sort mode, which it
// hands through as CEGUI holds it, unmapped and unchecked.

#include "graphics/gui/widgets/GUIItemListOperations.h"
#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIItemLists.h>

#include <string>

namespace TorvaneApi
{

/// What the item list box adds to the window family.
struct CGUIItemListboxTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIItemListbox"

    /// "Multi_select", then the item list's "Auto_resize", "Sort" and
    /// "Sort_mode", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        FlagRow(rows, "Multi_select", &IGUIItemListbox::IsMultiSelectEnabled, &IGUIItemListbox::SetMultiSelectEnabled);
        ItemListOperations::AddListRows(rows);
    }
    /// 120 by 200, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// The wrapper of one of CEGUI's item list boxes. The operations that hand
/// out entries turn CEGUI's failures into E_ITEM_NOT_FOUND; the others let them pass.
class CGUIItemListbox : public CGUIWindowFamily<IGUIItemListbox, CGUIItemListboxTraits>
{
public:
    /// Wraps an item list box window for the facade.
    CGUIItemListbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    unsigned int GetSelectedCount() override;
    IGUIItemEntry* GetLastSelectedItem() override;
    IGUIItemEntry* GetFirstSelectedItem(unsigned int startIndex) override;
    IGUIItemEntry* GetNextSelectedItem() override;
    IGUIItemEntry* GetNextSelectedItemAfter(IGUIItemEntry* startItem) override;
    bool IsMultiSelectEnabled() override;
    bool IsItemSelected(unsigned int index) override;
    void SetMultiSelectEnabled(bool enabled) override;
    void ClearAllSelections() override;
    void SelectRange(unsigned int start, unsigned int end) override;
    void SelectAllItems() override;
    unsigned int GetItemCount() override;
    IGUIItemEntry* GetItemFromIndex(unsigned int index) override;
    unsigned int GetItemIndex(IGUIItemEntry* item) override;
    IGUIItemEntry* FindItemWithText(const std::string& text, IGUIItemEntry* startItem) override;
    bool IsItemInList(IGUIItemEntry* item) override;
    bool IsAutoResizeEnabled() override;
    bool IsSortEnabled() override;
    int GetSortMode() override;
    void ResetList() override;
    void AddItem(IGUIItemEntry* item) override;
    void InsertItem(IGUIItemEntry* item, IGUIItemEntry* position) override;
    void RemoveItem(IGUIItemEntry* item) override;
    void SetAutoResizeEnabled(bool enabled) override;
    void SizeToContent() override;
    TorvaneMath::CRectangle GetItemRenderArea() override;
    void SetSortEnabled(bool enabled) override;
    void SetSortMode(int mode) override;

private:
    /// The wrapper of the entry `find` gives (null for none); E_ITEM_NOT_FOUND naming `operation` when CEGUI fails.
    template <class Find>
    IGUIItemEntry* Entry(const char* operation, Find&& find);
};

}

#endif
