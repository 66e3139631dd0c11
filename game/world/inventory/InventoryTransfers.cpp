// Items leaving or reaching a party member's item list: one piece dropped
// on the ground, one piece given to another party member, a pickup taken
// into the inventory, an item given by name (a quest's reward), the room
// questions the pickups and trades ask, and the sorting of the list. A
// record moves between units by a carrier actor, so the receiver places it
// by the same rules as anything it picks up; an item given by name is
// placed by them too.

#include "game/world/units/party/TeammateUnit.h"

#include "game/base/EngineApis.h"
#include "game/world/inventory/InventoryItemActors.h"
#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/things/items/Item.h"
#include "game/world/things/items/ItemActors.h"

#include <Core/CoreException.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/Logic.h>

#include <cstddef>

namespace Ashgrave
{

namespace
{

/// The kinds that can lie on the ground as a pickup of their own; the
/// others (ammunition, points and the like) exist only inside a unit.
bool TransferKindCanLieOnGround(int type)
{
    switch (type)
    {
    case 1: case 4: case 5: case 7: case 9: case 10: case 11: case 12: case 13:
        return true;
    default:
        return false;
    }
}

/// The selected record of the item list, or null.
CInventoryItem* TransferSelectedRecord(CUnitInventory& inventory)
{
    const int index = inventory.selectedSlot;
    if (index < 0 || static_cast<std::size_t>(index) >= inventory.items.size())
        return nullptr;
    return &inventory.items[static_cast<std::size_t>(index)];
}

}

CItem* MakeCarrierItem(const std::string& name, const std::string& templateName, const CItemStats& stats)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return nullptr;
    CItem* carrier = MakeItemActor(*logic, name);
    if (carrier == nullptr)
        return nullptr;
    try
    {
        carrier->SetPropertyValue("Template", templateName);
    }
    catch (const Core::CCoreException&)
    {
        RemoveItemActor(carrier);
        return nullptr;
    }
    // After the template, which rolls what a block leaves unset: the record's own stats win.
    carrier->SetStats(stats);
    return carrier;
}

CItem* MakeCarrierItem(const std::string& name, const CInventoryItem& record)
{
    return MakeCarrierItem(name, record.templateName, record.stats);
}

void CTeammateUnit::DropSelectedInventoryItem()
{
    HideInventoryPopups();
    CInventoryItem* record = TransferSelectedRecord(Inventory);
    if (record == nullptr || record->IsEmpty() || !TransferKindCanLieOnGround(record->type))
        return;
    if (!DropPieceAtFeet(this, "DropItem_", record->templateName, record->stats))
        return;
    switch (record->type)
    {
    case kItemMedicalKit:
    case kItemWater:
        --record->quantity;
        record->BuildConsumableDescription(false);
        break;
    case 4:
    case 10:
    case kItemWeaponParts:
        // Only a stack gives up a single piece; a lone item goes whole.
        if (TemplateInt(record->itemTemplate, "Stackable") == 1)
        {
            --record->quantity;
            record->BuildGenericDescription(false);
        }
        break;
    default:
        break;
    }
    Inventory.ClearItem(record);
    RefreshInventoryWindow();
}

void CTeammateUnit::TransferSelectedItem(int partyIndex)
{
    HideInventoryPopups();
    if (partyIndex < 0)
        return;
    auto* target = dynamic_cast<CTeammateUnit*>(GetPartyList().GetMember(static_cast<unsigned int>(partyIndex)));
    if (target == nullptr || target == this)
        return;
    const bool fromWeaponSlot = TransferFromEquipment;
    const int slot = Inventory.lastSelectedEquipSlot;
    CInventoryItem* source = fromWeaponSlot ? Inventory.GetWeaponSlot(slot) : TransferSelectedRecord(Inventory);
    if (source == nullptr)
        return;
    TransferFromEquipment = false;
    if (source->IsEmpty())
        return;
    CItem* carrier = MakeCarrierItem("Inventory_Item", *source);
    if (carrier == nullptr)
        return;
    const bool taken = target->PickUpItemActor(carrier, false);
    RemoveItemActor(carrier);
    if (taken)
    {
        switch (source->type)
        {
        case kItemMedicalKit:
        case kItemWater:
            --source->quantity;
            source->BuildConsumableDescription(false);
            break;
        case 4:
        case 10:
        case kItemWeaponParts:
            if (source->quantity != 0)
                --source->quantity;
            break;
        default:
            break;
        }
        Inventory.ClearItem(source);
        if (fromWeaponSlot && slot == ActiveWeaponSlot)
        {
            DropWeapon(true);
            ActivateEquippedWeapon(true);
        }
    }
    RefreshInventoryWindow();
}

bool CTeammateUnit::PickUpItemActor(TorvaneApi::IActor* item, bool toWeaponSlot)
{
    auto* pickup = dynamic_cast<CItem*>(item);
    if (pickup == nullptr)
        return false;
    return TakeItem(pickup->GetTemplateRecord(), pickup->Stats, toWeaponSlot);
}

bool CTeammateUnit::ReceiveItem(const std::string& name, int quality)
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    TorvaneApi::IRPGItemsTemplate* itemTemplate = templates.FindItemsTemplate(name);
    if (itemTemplate == nullptr)
        itemTemplate = templates.GetGameSettings().FindDoctrine(name);
    if (itemTemplate == nullptr)
        return false;
    const CItemStats stats = CUnitInventory::MakePieceStats(itemTemplate, quality);
    if (TakeItem(itemTemplate, stats, false))
        return true;
    // A full inventory leaves the piece at the unit's feet, as pieces made by
    // name are left: what the unit was given is never lost.
    return DropPieceAtFeet(this, "DropItem_", name, stats);
}

bool CTeammateUnit::TakeItem(TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats, bool toWeaponSlot)
{
    auto firstEmptySlot = [this]() {
        for (int slot = 1; slot <= 3; ++slot)
            if (Inventory.GetWeaponSlot(slot)->IsEmpty())
                return slot;
        return 0;
    };
    if (!toWeaponSlot && Inventory.autoEquip)
    {
        if (itemTemplate == nullptr)
            return false;
        if (TemplateInt(itemTemplate, "Type") == kItemWeapon && firstEmptySlot() != 0)
            toWeaponSlot = true;
    }
    const int slot = toWeaponSlot ? firstEmptySlot() : 0;
    // Whatever the unit picks up weighs on it.
    const bool counted = Inventory.countWeight;
    Inventory.countWeight = true;
    const bool taken = Inventory.AddItem(itemTemplate, stats, toWeaponSlot);
    Inventory.countWeight = counted;
    // Only a weapon fills the free slot; anything else went to the item list.
    const bool intoSlot = taken && slot != 0 && !Inventory.GetWeaponSlot(slot)->IsEmpty();
    // The player's own unit keeps the weapon in hand unless the first slot was free.
    const std::string unitType = GetTypeName();
    if (intoSlot && (unitType == "TeammateUnit" || (unitType == "MainCharacterUnit" && slot == 1)))
        ActivateWeaponSlot(slot);
    return taken;
}

bool CTeammateUnit::HasRoomForItem(CRPGItemsTemplate* itemTemplate)
{
    if (itemTemplate == nullptr)
        return false;
    if (HasEmptyItemRecord())
        return true;
    if (TemplateInt(itemTemplate, "Stackable") == 0)
        return false;
    const TorvaneApi::IRPGItemsTemplate* wanted = itemTemplate;
    for (const CInventoryItem& record : Inventory.items)
        if (record.itemTemplate == wanted)
            return true;
    return false;
}

bool CTeammateUnit::HasEmptyItemRecord() const
{
    for (const CInventoryItem& record : Inventory.items)
        if (record.IsEmpty())
            return true;
    return false;
}

void CTeammateUnit::SortInventory()
{
    // While scrapping, the window's slots are the choice being made: they keep their order.
    if (ScrapMode)
        return;
    Inventory.SortItems();
    RefreshInventoryWindow();
}

}
