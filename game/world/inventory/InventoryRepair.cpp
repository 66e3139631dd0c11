// The weapon services of the inventory's popups: the repair (with the
// party's own weapon parts, or by a trader for serum), the paid weapon
// bonus, the ammunition enchantment and the scrap choice, in which another
// weapon of the same kind is scrapped to repair a target. The rules and
// their announcements are the role-playing record's; this side picks the
// record and keeps the window in step.

#include "game/base/EngineApis.h"
#include "game/world/inventory/ConfirmAction.h"
#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/PopupInput.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Ashgrave
{

namespace
{

constexpr std::int32_t kRepairPendingScrap = 4;    ///< the pending action of a scrap for a repair
constexpr int kRepairRefusal = 2;
constexpr int kRepairDone = 4;

const char* const kRepairScrapPrompt = "Select item to scrap for parts (Escape to cancel)";
const char* const kRepairScrapChoice = "set:Dedaro_Windows image:RedSelection";
const char* const kRepairScrapTargetMark = "set:Dedaro_Windows image:GreenSelection";

/// The list record of the inventory's selection, or null outside 0 .. 14.
CInventoryItem* RepairListRecord(CUnitInventory& inventory)
{
    const std::int32_t slot = inventory.selectedSlot;
    if (slot < 0 || slot >= static_cast<std::int32_t>(inventory.items.size()))
        return nullptr;
    return &inventory.items[static_cast<std::size_t>(slot)];
}

/// The record the selection of `fromWeaponSlot` names: the last selected
/// weapon slot (1 .. 3) or the selected list record; null when out of range.
CInventoryItem* RepairSelectedRecord(CUnitInventory& inventory, bool fromWeaponSlot)
{
    return fromWeaponSlot ? inventory.GetWeaponSlot(inventory.lastSelectedEquipSlot) : RepairListRecord(inventory);
}

/// Runs `step` on every list record and weapon slot.
void RepairForEachRecord(CUnitInventory& inventory, const std::function<void(CInventoryItem&)>& step)
{
    for (CInventoryItem& item : inventory.items)
        step(item);
    for (CInventoryItem& slot : inventory.weaponSlots)
        step(slot);
}

/// A record's button made clickable or not, and its selection frame's image.
void RepairMarkRecord(CInventoryItem& item, bool choosable, const std::string& frame)
{
    if (item.slotWindow != nullptr)
    {
        if (choosable)
            item.slotWindow->Enable();
        else
            item.slotWindow->Disable();
        item.slotWindow->SetAlpha(choosable ? 1.0f : 0.2f);
    }
    if (item.selectionWindow != nullptr)
        item.selectionWindow->SetPropertyValue("Image", frame);
}

/// "InvName" shows `text`, centred on x 300: the label stands centred there
/// and centres its text, so it stays within the window whatever the text.
void RepairShowTitle(TorvaneApi::IGUIInterface& gui, const std::string& text)
{
    if (!gui.IsWindowPresent("InvName"))
        return;
    TorvaneApi::IGUIWindow* title = gui.WindowGet("InvName");
    title->SetText(text);
    title->SetPropertyValue("HorzFormatting", "HorzCentred");
    title->SetPosition(300.0f - title->GetWidth() * 0.5f, title->GetYPosition());
}

/// A HUD message of `kind`.
void ShowRepairMessage(int kind, const std::string& text) { RpgGame().GetRpgWorld().ShowEventMessage(kind, text); }

/// Whether `item` may be scrapped to repair `target`: another filled record of its kind and subtype.
bool IsRepairScrapChoice(const CInventoryItem& item, const CInventoryItem& target)
{
    return &item != &target && !item.IsEmpty() && item.type == target.type && item.subtype == target.subtype;
}

/// Whether the inventory holds a record that could be scrapped to repair `target`.
bool HasRepairScrapChoice(CUnitInventory& inventory, const CInventoryItem& target)
{
    bool found = false;
    RepairForEachRecord(inventory, [&](CInventoryItem& item) { found = found || IsRepairScrapChoice(item, target); });
    return found;
}

}

void CTeammateUnit::OfferRepairChoice(CInventoryItem& item)
{
    ScrapTarget = &item;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    if (!gui->IsWindowPresent("PopupRepair"))
        return;
    if (gui->IsWindowPresent("PRWItem"))
    {
        TorvaneApi::IGUIWindow* withItem = gui->WindowGet("PRWItem");
        if (HasRepairScrapChoice(Inventory, item))
            withItem->Enable();
        else
            withItem->Disable();
    }
    TorvaneApi::IGUIWindow* popup = gui->WindowGet("PopupRepair");
    ShowPopupAtCursor(*gui, *popup);
}

void CTeammateUnit::SelectRepairItem(bool fromWeaponSlot)
{
    InventoryWindow().HideInventoryPopups(*this);
    if (CInventoryItem* item = RepairSelectedRecord(Inventory, fromWeaponSlot))
        RepairItem(*item);
}

void CTeammateUnit::RepairItem(CInventoryItem& item)
{
    if (item.IsEmpty())
        return;
    CNPCUnit* partner = GetPartyList().tradePartner;
    if (partner == nullptr || partner->Locker != 0)
    {
        const int cost = Inventory.GetRepairPartCost(&item);
        if (Inventory.CountWeaponParts() < cost)
        {
            // Without the parts the weapon can still be patched up in the
            // field, or repaired with another weapon of its kind.
            ShowRepairMessage(kRepairRefusal, "You don't have enough scraps to repair this weapon.");
            OfferRepairChoice(item);
            return;
        }
        Inventory.RemoveItemsByName("WeaponParts", cost);
        RpgRecord.RepairWeapon(&item, true);
        InventoryWindow().RefreshInventoryWindow(*this);
        return;
    }

    // A price below 0 would pay the party for the repair.
    const float price = std::max(0.0f, GetItemTradeValue(item));
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    if (player == nullptr || price > player->GetRpgRecord().serum)
    {
        ShowRepairMessage(kRepairRefusal, "You cannot afford to repair this weapon.");
        return;
    }
    player->GetRpgRecord().SpendSerum(price);
    partner->GetRpgRecord().serum += price;
    item.stats.durability = item.stats.maxDurability;
    if (item.stats.maxDurability > 0)
        for (int removed = 0; removed < 2 && item.stats.CountBonuses() > 0; ++removed)
            item.stats.RemoveRandomBonus();
    ShowRepairMessage(kRepairDone, "Your weapon was repaired.");
    InventoryWindow().RefreshInventoryWindow(*this);
}

void CTeammateUnit::AddBonusToSelectedWeapon(bool fromWeaponSlot)
{
    InventoryWindow().HideInventoryPopups(*this);
    CInventoryItem* item = RepairSelectedRecord(Inventory, fromWeaponSlot);
    if (item == nullptr)
        return;
    RpgRecord.AddWeaponBonus(item, true);
    InventoryWindow().RefreshInventoryWindow(*this);
}

void CTeammateUnit::EnhanceSelectedAmmo(bool fromItemList)
{
    InventoryWindow().HideInventoryPopups(*this);
    CInventoryItem* item = RepairSelectedRecord(Inventory, !fromItemList);
    if (item == nullptr || item->IsEmpty())
        return;
    RpgRecord.EnchantAmmo(item);
    InventoryWindow().RefreshInventoryWindow(*this);
}

void CTeammateUnit::StartScrapMode()
{
    CInventoryItem* target = ScrapTarget;
    if (target == nullptr)
        return;
    InventoryWindow().HideInventoryPopups(*this);
    ScrapMode = true;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    RepairShowTitle(*gui, kRepairScrapPrompt);
    RepairForEachRecord(Inventory, [target](CInventoryItem& item) {
        const bool choosable = IsRepairScrapChoice(item, *target);
        RepairMarkRecord(item, choosable, choosable ? kRepairScrapChoice : CInventoryItem::kNoImage);
    });
    if (target->selectionWindow != nullptr)
        target->selectionWindow->SetPropertyValue("Image", kRepairScrapTargetMark);
}

bool CTeammateUnit::OfferScrapRecord(CInventoryItem& item, int weaponSlot)
{
    if (!ScrapMode)
        return false;
    // The other records are disabled while the choice runs: a click that
    // reaches one anyway is taken and does nothing.
    if (ScrapTarget == nullptr || !IsRepairScrapChoice(item, *ScrapTarget))
        return true;
    Inventory.pending.code = kRepairPendingScrap;
    Inventory.pending.item = &item;
    Inventory.pending.value = weaponSlot;
    ShowConfirmAction("Repair using this item");
    return true;
}

void CTeammateUnit::ConfirmScrap()
{
    CInventoryItem* scrapped = Inventory.pending.item;
    CInventoryItem* target = ScrapTarget;
    if (scrapped != nullptr && scrapped != target)
    {
        if (Inventory.pending.value == 0)
            DestroyPendingItem();
        else if (!scrapped->IsEmpty() && scrapped->type == kItemWeapon)
        {
            int number = 0;
            for (std::size_t index = 0; index < Inventory.weaponSlots.size(); ++index)
                if (&Inventory.weaponSlots[index] == scrapped)
                    number = static_cast<int>(index) + 1;
            scrapped->MakeEmpty();
            if (number != 0 && number == ActiveWeaponSlot)
            {
                // The weapon in hand went with its slot: the first slot still
                // holding one takes over, else the fists.
                int next = number;
                for (std::size_t index = 0; index < Inventory.weaponSlots.size(); ++index)
                    if (!Inventory.weaponSlots[index].IsEmpty())
                    {
                        next = static_cast<int>(index) + 1;
                        break;
                    }
                SelectWeaponSlot(next);
            }
        }
        if (target != nullptr)
            RpgRecord.RepairWeapon(target, true);
    }
    EndScrapMode();
}

void CTeammateUnit::EndScrapMode()
{
    if (!ScrapMode)
        return;
    if (TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI())
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        RepairShowTitle(*gui, GetUnitName());
        RepairForEachRecord(Inventory, [](CInventoryItem& item) { RepairMarkRecord(item, true, item.selectionImage); });
    }
    RefreshWeaponSlotIcons();
    ScrapMode = false;
    ScrapTarget = nullptr;
    InventoryWindow().RefreshInventoryWindow(*this);
}

void CTeammateUnit::FieldRepairScrapTarget()
{
    if (ScrapTarget == nullptr)
        return;
    RpgRecord.RepairWeapon(ScrapTarget, false);
    if (!ScrapMode)
        ScrapTarget = nullptr;
    InventoryWindow().HideInventoryPopups(*this);
    InventoryWindow().RefreshInventoryWindow(*this);
}

}
