// A party member's three weapon slots: making one the slot whose weapon the
// unit holds, cycling through them, taking a slot's weapon back into the
// item list or dropping it on the ground, and the start equipment of a new
// unit. The weapon in hand is always made from a slot's record through a
// short-lived carrier actor, so arming from a slot and arming from a picked
// up item are one operation (EquipFromInventory).

#include "game/world/units/party/TeammateUnit.h"

#include "game/base/EngineApis.h"
#include "game/world/views/CharacterView.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/world/inventory/InventoryItemActors.h"
#include "game/world/inventory/InventoryTemplates.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/ItemRolls.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/Weapon.h"
#include "game/world/things/items/Item.h"
#include "game/world/things/items/ItemActors.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdint>

namespace Ashgrave
{

namespace
{

constexpr int kSlotsEquipmentChangedEvent = 6;

/// Hides the weapon slot's popup, whose buttons lead here.
void SlotsHideWeaponPopup()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    if (gui->IsWindowPresent("EqPopupWeapon"))
        if (TorvaneApi::IGUIWindow* popup = gui->WindowGet("EqPopupWeapon"))
            popup->Hide();
}

void SlotsRefreshWeaponPanel()
{
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDPlayerPanel* panel = hud.GetPlayerPanel())
            panel->RefreshWeaponPanel();
    });
}

void SlotsRefreshCharacterWindow() { CharacterView().Refresh(); }

void SlotsRaiseEquipmentChanged()
{
    const CGameEvent changed(kSlotsEquipmentChangedEvent);
    RpgGame().DispatchGameEvent(&changed);
}

}

bool CTeammateUnit::ActivateWeaponSlot(int slot)
{
    CInventoryItem* record = Inventory.GetWeaponSlot(slot);
    if (record == nullptr)
        return false;
    if (record->IsEmpty())
    {
        DropWeapon(true);
        Inventory.lastSelectedEquipSlot = slot;
        ActiveWeaponSlot = slot;
        RefreshInventoryWindow();
        SlotsRefreshWeaponPanel();
        SlotsRefreshCharacterWindow();
        RefreshWeaponSlotIcons();
        return true;
    }
    // The weapon put away keeps its magazine: the rounds go into its slot's stats.
    CInventoryItem* previous = Inventory.GetWeaponSlot(Inventory.lastSelectedEquipSlot);
    if (previous != nullptr && CurrentWeapon)
        previous->stats.slotIndex = CurrentWeapon->ammoCount;
    CItem* carrier = MakeCarrierItem("Inventory_Item", *record);
    if (carrier == nullptr)
        return false;
    Inventory.lastSelectedEquipSlot = slot;
    // The record stays in its slot: the weapon in hand is only made from it.
    EquipFromInventory(carrier, true);
    RemoveItemActor(carrier);
    RefreshInventoryWindow();
    SlotsRefreshCharacterWindow();
    SlotsRaiseEquipmentChanged();
    SlotsRefreshWeaponPanel();
    return true;
}

void CTeammateUnit::ActivateEquippedWeapon(bool first)
{
    auto filled = [this](int slot) {
        const CInventoryItem* record = Inventory.GetWeaponSlot(slot);
        return record != nullptr && !record->IsEmpty();
    };
    if (!filled(1) && !filled(2) && !filled(3))
    {
        DropWeapon(true);
        RefreshInventoryWindow();
        SlotsRefreshWeaponPanel();
        return;
    }
    if (first)
    {
        for (int slot : {1, 2})
            if (filled(slot) && ActivateWeaponSlot(slot))
                return;
        if (filled(3))
            ActivateWeaponSlot(3);
    }
    else
    {
        const int selected = Inventory.lastSelectedEquipSlot;
        if (selected < 0 || selected > 3)
            return;
        ActivateWeaponSlot(selected);
        SlotsHideWeaponPopup();
    }
    SlotsRaiseEquipmentChanged();
}

void CTeammateUnit::CycleWeaponSlot()
{
    const int selected = Inventory.lastSelectedEquipSlot;
    ActivateWeaponSlot(selected >= 1 && selected < 3 ? selected + 1 : 1);
}

void CTeammateUnit::UnequipSelectedSlot()
{
    SlotsHideWeaponPopup();
    const int slot = Inventory.lastSelectedEquipSlot;
    CInventoryItem* record = Inventory.GetWeaponSlot(slot);
    if (record == nullptr)
        return;
    if (!record->IsEmpty())
    {
        CItem* carrier = MakeCarrierItem("Equipped_Item", *record);
        if (carrier == nullptr)
            return;
        if (Inventory.AddItem(carrier, false))
            Inventory.ClearItem(record);
        RemoveItemActor(carrier);
    }
    if (slot == ActiveWeaponSlot)
    {
        // With a full list the weapon is still in its slot and is taken up again.
        DropWeapon(true);
        ActivateEquippedWeapon(true);
    }
    RefreshInventoryWindow();
}

void CTeammateUnit::DropSelectedSlotWeapon()
{
    SlotsHideWeaponPopup();
    const int slot = Inventory.lastSelectedEquipSlot;
    CInventoryItem* record = Inventory.GetWeaponSlot(slot);
    if (record == nullptr || record->IsEmpty())
        return;
    if (!DropPieceAtFeet(this, "DropWeapon_", record->templateName, record->stats))
        return;
    record->MakeEmpty();
    if (slot == ActiveWeaponSlot)
    {
        DropWeapon(true);
        ActivateEquippedWeapon(true);
    }
    RefreshInventoryWindow();
}

void CTeammateUnit::UnequipActiveSlot()
{
    if (ActiveWeaponSlot >= 1 && ActiveWeaponSlot <= 3)
        Inventory.lastSelectedEquipSlot = ActiveWeaponSlot;
    UnequipSelectedSlot();
}

void CTeammateUnit::DropActiveSlotWeapon()
{
    if (ActiveWeaponSlot >= 1 && ActiveWeaponSlot <= 3)
        Inventory.lastSelectedEquipSlot = ActiveWeaponSlot;
    DropSelectedSlotWeapon();
}

void CTeammateUnit::GiveStartItem(const std::string& templateName)
{
    CRPGItemsTemplate* itemTemplate = RpgGame().GetTemplates().FindItemsTemplate(templateName);
    if (itemTemplate == nullptr)
        return;
    CItemStats stats;
    // A start item is never rolled: a template still asking for a roll gives a common one.
    stats.rarity = TemplateInt(itemTemplate, "Rarity");
    if (stats.rarity == CItemStats::kUnrolled)
        stats.rarity = 0;
    if (stats.rarity != 0)
        GenerateRandomItemBonuses(stats, stats.rarity, TemplateInt(itemTemplate, "Attack_type"),
                                  TemplateInt(itemTemplate, "Max_damage"), 0, TemplateInt(itemTemplate, "Subtype"));
    CItem* carrier = MakeCarrierItem("StartTeammate_Item", templateName, stats);
    if (carrier == nullptr)
        return;
    PickUpItemActor(carrier, true);
    ActivateEquippedWeapon(true);
    RemoveItemActor(carrier);
}

}
