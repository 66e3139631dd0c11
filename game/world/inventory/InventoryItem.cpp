/*
 * Copies, shows and empties inventory records, keeping a record's contents apart from the GUI
 * windows that display it, so contents can move between slots while each slot keeps its own
 * windows.
 */
#include "game/world/inventory/InventoryItem.h"

#include "game/base/EngineApis.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// Holds the GUI's context while a record touches its windows.
class CInventoryGuiHold
{
public:
    CInventoryGuiHold() : held(EngineApis().GetGUI()) {}

private:
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held;
};

}

CInventoryItem::CInventoryItem() = default;

// The window pointers, enhancementImage and selectionImage keep the target's values. PickUpItem
// relies on this: after dragItem = *source the drag icon still has its own windows, and
// enhancementImage is set anew from the stats.
CInventoryItem& CInventoryItem::operator=(const CInventoryItem& other)
{
    if (this == &other)
        return *this;
    templateName = other.templateName;
    type = other.type;
    subtype = other.subtype;
    weight = other.weight;
    name = other.name;
    description = other.description;
    itemTemplate = other.itemTemplate;
    stats = other.stats;
    image = other.image;
    rankImage = other.rankImage;
    quantity = other.quantity;
    return *this;
}

void CInventoryItem::ShowSlotWindows(bool show)
{
    TorvaneApi::IGUIWindow* const windows[] = {slotWindow, imageWindow, rankWindow, enhancementWindow};
    bool any = false;
    for (TorvaneApi::IGUIWindow* window : windows)
        any = any || window != nullptr;
    // A record without windows returns before the GUI's context is held.
    if (!any)
        return;
    const CInventoryGuiHold hold;
    for (TorvaneApi::IGUIWindow* window : windows)
    {
        if (window == nullptr)
            continue;
        if (show)
            window->Show();
        else
            window->Hide();
    }
}

void CInventoryItem::MakeEmpty()
{
    itemTemplate = nullptr;
    name.clear();
    description = kEmptyDescription;
    weight = 0.0f;
    quantity = 0;
    image = kNoPicture;
    rankImage = kNoImage;
    enhancementImage = kNoImage;
    selectionImage = kNoImage;
    type = 0;
    subtype = 0;
    // Only the slot's text reaches the GUI here; the image fields change in the record alone, and
    // the window pointers stay for the next contents.
    if (slotWindow != nullptr)
    {
        const CInventoryGuiHold hold;
        slotWindow->SetText(std::string());
    }
    stats.Reset();
}

}
