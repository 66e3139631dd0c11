#ifndef PRISMANE_GUIITEMENTRY_H
#define PRISMANE_GUIITEMENTRY_H

// The wrapper of CEGUI item entries, the items of item lists and item list
// boxes. It sets no starting size: an entry's size is its list's business.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIItemLists.h>

namespace TorvaneApi
{

/// What the item entry adds to the window family.
struct CGUIItemEntryTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIItemEntry"

    /// "Selectable", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        FlagRow(rows, "Selectable", &IGUIItemEntry::IsSelectable, &IGUIItemEntry::SetSelectable);
    }
};

/// The wrapper of one of CEGUI's item entries.
class CGUIItemEntry : public CGUIWindowFamily<IGUIItemEntry, CGUIItemEntryTraits>
{
public:
    /// Wraps an item entry window for the facade.
    CGUIItemEntry(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    float GetItemPixelSizeX() override;
    float GetItemPixelSizeY() override;
    /// The holding list's linked wrapper when it is an item list's; else a
    /// new item list wrapper, which the list is linked to from then on.
    /// CEGUI's failures become E_INVALID_OPERATION.
    IGUIItemList* GetOwnerList() override;
    bool IsSelected() override;
    bool IsSelectable() override;
    void SetSelected(bool state) override;
    void Select() override;
    void Deselect() override;
    void SetSelectable(bool setting) override;
};

}

#endif
