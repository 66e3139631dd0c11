// Dragging items with the mouse in the inventory window: from the item
// list, a weapon slot or the trade partner's list onto another slot, the
// trade list or a party member's button. A locker lets items move freely
// between the party and itself; at a trader a drop only opens the sale or
// the purchase, whose popups carry on from there.

#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/base/EngineApis.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/base/input/InputEventCopy.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector2.h>

#include <cstddef>
#include <string>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

/// The slot kinds of GetSlotFromWindowId.
constexpr int kItemListSlot = 0;
constexpr int kWeaponSlotKind = 1;
constexpr int kTradeListSlot = 2;
constexpr int kPlayerButton = 3;
constexpr int kMemberButton = 4;

/// The window ID of the player's own button on the HUD.
constexpr unsigned int kPlayerButtonId = 3000;
/// The highest index of the item and trade lists together.
constexpr int kLastListIndex = 19;

/// The HUD message kind and text of a broken weapon put into a weapon slot.
constexpr int kBrokenWeaponMessage = 11;
const char* const kBrokenWeaponText = "You may not equip a broken weapon";

const char* const kEnhancedAmmoMark = "set:Dedaro_PlayerHUD image:EnhanceAmmo";

/// The window of that name, or null when the loaded layouts lack it.
IGUIWindow* DragWindowNamed(IGUIInterface& gui, const char* name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

/// The index and kind of the enabled slot under the mouse: the item panel's
/// child there, else the trade panel's, and for a drop else the sheet's
/// (where the HUD's party buttons lie while the inventory is open). -1
/// when there is none, it is disabled or the GUI fails.
int SlotUnderMouse(bool forDrop, int& kind)
{
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return -1;
    unsigned int windowId = 0;
    try
    {
        TorvaneApi::CHeldContext<IGUIInterface> held(gui);
        const TorvaneMath::CVector2 at = CursorAtHandledEvent(*gui);
        IGUIWindow* slot = nullptr;
        for (const char* panel : {"InventoryWindow", "NPCTradeWindow", "Inventory"})
        {
            if (!forDrop && std::string(panel) == "Inventory")
                break;
            IGUIWindow* window = DragWindowNamed(*gui, panel);
            slot = window != nullptr ? window->GetTargetChildAtPosition(at.x, at.y) : nullptr;
            if (slot != nullptr)
                break;
        }
        if (slot == nullptr || slot->GetPropertyValue("Disabled") != "False")
            return -1;
        windowId = slot->GetID();
    }
    catch (const Core::CCoreException&)
    {
        // A window the GUI cannot answer for takes no part in the drag.
        return -1;
    }
    return CUnitInventory::GetSlotFromWindowId(windowId, kind);
}

/// The drag ends without a change: its icon hidden, no source. False, the
/// result of a drop that changed nothing.
bool CancelDrag(CUnitInventory& inventory)
{
    inventory.dragging = false;
    inventory.dragItem.ShowSlotWindows(false);
    inventory.dragSourceItem = nullptr;
    return false;
}

/// The drag ends after items changed places: true, so that the window is redrawn.
bool EndDrag(CUnitInventory& inventory)
{
    CancelDrag(inventory);
    return true;
}

/// The dragged item goes into `target` and the target's former item into
/// the record the drag started from.
void SwapWithDragged(CUnitInventory& inventory, CInventoryItem& target)
{
    inventory.SwapItemContents(inventory.dragItem, target);
    *inventory.dragSourceItem = inventory.dragItem;
}

/// Whether a weapon may be put into the record: it is empty or holds a weapon.
bool TakesWeapon(const CInventoryItem& target) { return target.IsEmpty() || target.type == kItemWeapon; }

/// The image window shows the image, when there is one.
void ShowImage(IGUIWindow* window, const std::string& image)
{
    if (window != nullptr)
        window->SetPropertyValue("Image", image);
}

}

int CUnitInventory::GetSlotFromWindowId(unsigned int windowId, int& kind)
{
    if (windowId == kPlayerButtonId)
    {
        kind = kPlayerButton;
        auto* player = dynamic_cast<CBaseUnit*>(RpgGame().GetRpgWorld().GetPlayerUnit());
        return player != nullptr ? GetPartyList().IndexOfMember(player->GetName()) : -1;
    }
    int memberIndex = -1;
    WithPlayerHUDView([&](IPlayerHUDView& hud) { memberIndex = hud.GetPartyPanel().GetPartyIndexBySelectButton(windowId); });
    if (memberIndex >= 0)
    {
        kind = kMemberButton;
        return memberIndex;
    }
    const int id = static_cast<int>(windowId);
    if (id >= 500 && id <= 509)
    {
        kind = kItemListSlot;
        return id - 500;
    }
    if (id >= 1182 && id <= 1186)
    {
        kind = kItemListSlot;
        return 10 + id - 1182;
    }
    if (id >= 520 && id <= 522)
    {
        kind = kWeaponSlotKind;
        return id - 519;
    }
    // The trade list's first ten slots run down from 580.
    if (id >= 571 && id <= 580)
    {
        kind = kTradeListSlot;
        return 580 - id;
    }
    if (id >= 1000 && id <= 1009)
    {
        kind = kTradeListSlot;
        return 10 + id - 1000;
    }
    return -1;
}

bool CUnitInventory::PickUpItem()
{
    auto* owner = dynamic_cast<CTeammateUnit*>(ownerUnit);
    if (dragging || owner == nullptr || owner->ScrapMode)
        return false;
    int kind = -1;
    const int index = SlotUnderMouse(false, kind);
    if (index < 0 || index > kLastListIndex)
        return CancelDrag(*this);

    CInventoryItem* source = nullptr;
    const auto at = static_cast<std::size_t>(index);
    switch (kind)
    {
    case kItemListSlot:
        if (at < items.size() && !items[at].IsEmpty())
        {
            source = &items[at];
            dragSourceSlot = index;
        }
        break;
    case kWeaponSlotKind:
    {
        CInventoryItem* slot = GetWeaponSlot(index);
        if (slot != nullptr && !slot->IsEmpty())
        {
            source = slot;
            lastSelectedEquipSlot = index;
        }
        break;
    }
    case kTradeListSlot:
    {
        CNPCUnit* partner = GetPartyList().tradePartner;
        if (partner != nullptr && at < partner->Inventory.tradeItems.size() &&
            !partner->Inventory.tradeItems[at].IsEmpty())
        {
            source = &partner->Inventory.tradeItems[at];
            partner->Inventory.dragSourceSlot = index;
        }
        break;
    }
    default:
        break;
    }
    if (source == nullptr)
        return CancelDrag(*this);

    dragging = true;
    dragItem = *source;
    dragSourceItem = source;
    dragSourceKind = kind;
    dragItem.enhancementImage = dragItem.stats.enchantDamage != 0.0f ? kEnhancedAmmoMark : CInventoryItem::kNoImage;
    TorvaneApi::CHeldContext<IGUIInterface> held(EngineApis().GetGUI());
    ShowImage(dragItem.imageWindow, dragItem.image);
    ShowImage(dragItem.rankWindow, dragItem.rankImage);
    ShowImage(dragItem.enhancementWindow, dragItem.enhancementImage);
    // The icon shows from the first mouse move on, where it follows the mouse.
    return true;
}

void CUnitInventory::MoveDraggedIcon()
{
    IGUIInterface* gui = EngineApis().GetGUI();
    if (dragItem.slotWindow == nullptr || gui == nullptr)
        return;
    {
        TorvaneApi::CHeldContext<IGUIInterface> held(gui);
        const TorvaneMath::CVector2 at = CursorAtHandledEvent(*gui);
        const float width = dragItem.slotWindow->GetWidth();
        const float height = dragItem.slotWindow->GetHeight();
        const float x = at.x - 0.5f * width;
        const float y = at.y - 0.5f * height;
        if (dragItem.imageWindow != nullptr)
            dragItem.imageWindow->SetPosition(x, y);
        if (dragItem.rankWindow != nullptr)
            dragItem.rankWindow->SetPosition(x + width - 35.0f, y + height - 55.0f);
        if (dragItem.enhancementWindow != nullptr)
            dragItem.enhancementWindow->SetPosition(x + 10.0f, y + 10.0f);
    }
    dragItem.ShowSlotWindows(true);
}

bool CUnitInventory::DropItem()
{
    if (!dragging)
        return false;
    auto* owner = dynamic_cast<CTeammateUnit*>(ownerUnit);
    int kind = -1;
    const int index = SlotUnderMouse(true, kind);
    if (owner == nullptr || index < 0 || dragSourceItem == nullptr)
        return CancelDrag(*this);
    CNPCUnit* partner = GetPartyList().tradePartner;
    const bool fromWeaponSlot = dragSourceKind == kWeaponSlotKind;
    const bool fromTradeList = dragSourceKind == kTradeListSlot;

    if (kind == kPlayerButton || kind == kMemberButton)
    {
        // Goods of the partner go to the party only through a purchase or the locker's lists.
        if (fromTradeList)
            return CancelDrag(*this);
        selectedSlot = dragSourceSlot;
        owner->TransferFromEquipment = fromWeaponSlot;
        owner->TransferSelectedItem(index);
        return EndDrag(*this);
    }
    if (index > kLastListIndex)
        return CancelDrag(*this);
    const auto at = static_cast<std::size_t>(index);

    switch (kind)
    {
    case kItemListSlot:
    {
        if (at >= items.size())
            return CancelDrag(*this);
        CInventoryItem& target = items[at];
        if (fromTradeList)
        {
            if (partner == nullptr)
                return CancelDrag(*this);
            partner->Inventory.selectedSlot = partner->Inventory.dragSourceSlot;
            if (partner->Locker == 0)
            {
                // A trader's goods are bought, never just taken.
                partner->ShowBuyQuantityPopup(true);
                return CancelDrag(*this);
            }
        }
        if ((fromWeaponSlot && !TakesWeapon(target)) || &target == dragSourceItem)
            return CancelDrag(*this);
        SwapWithDragged(*this, target);
        owner->ActivateWeaponSlot(owner->ActiveWeaponSlot);
        return EndDrag(*this);
    }
    case kTradeListSlot:
    {
        selectedSlot = dragSourceSlot;
        if (partner == nullptr || at >= partner->Inventory.tradeItems.size())
            return CancelDrag(*this);
        CInventoryItem& target = partner->Inventory.tradeItems[at];
        if (partner->Locker == 0)
        {
            // At a trader the sale's popup carries on; the trader's own goods stay.
            if (fromWeaponSlot)
                owner->StartSale(true, true);
            else if (!fromTradeList)
                owner->StartSale(false, true);
            return CancelDrag(*this);
        }
        if ((fromWeaponSlot && !TakesWeapon(target)) || &target == dragSourceItem)
            return CancelDrag(*this);
        if (fromWeaponSlot)
        {
            owner->StartSale(true, true);
            owner->ActivateWeaponSlot(owner->ActiveWeaponSlot);
            return CancelDrag(*this);
        }
        if (!fromTradeList)
        {
            owner->StartSale(false, true);
            return CancelDrag(*this);
        }
        SwapWithDragged(*this, target);
        return EndDrag(*this);
    }
    case kWeaponSlotKind:
    {
        CInventoryItem* target = GetWeaponSlot(index);
        if (target == nullptr)
            return CancelDrag(*this);
        selectedSlot = dragSourceSlot;
        if (fromTradeList)
        {
            if (partner == nullptr)
                return CancelDrag(*this);
            partner->Inventory.selectedSlot = partner->Inventory.dragSourceSlot;
            if (partner->Locker == 0)
                return CancelDrag(*this);
        }
        if (dragItem.type != kItemWeapon)
            return CancelDrag(*this);
        if (dragItem.stats.durability == 0)
        {
            RpgGame().GetRpgWorld().ShowEventMessage(kBrokenWeaponMessage, kBrokenWeaponText);
            return CancelDrag(*this);
        }
        if (target == dragSourceItem)
            return CancelDrag(*this);
        SwapWithDragged(*this, *target);
        owner->ActivateWeaponSlot(owner->ActiveWeaponSlot);
        return EndDrag(*this);
    }
    default:
        return CancelDrag(*this);
    }
}

}
