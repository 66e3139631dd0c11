// A teammate's weapons and equipment: the weapon in hand held on the right
// hand by its kind, equipping from the inventory into the selected weapon
// slot, the active slot's record kept in step with the weapon, and the
// small inventory queries of the HUD, the trade and the quests.

#include "game/world/units/party/TeammateUnit.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/PartyItems.h"
#include "game/world/units/party/PartyPartners.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneMath/Quaternion.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>

namespace Ashgrave
{

namespace
{

/// The right-hand attachments by weapon kind.
struct STeammateHandRow
{
    int kinds[8];   ///< the weapon kinds of the row; 0 ends the list
    STeammateHandHold hold;
};
const STeammateHandRow kTeammateHandRows[] = {
    {{2, 18, 19, 20}, {{0.175f, -0.004f, -0.382f}, {-0.991f, -0.055f, -0.117f, 0.044f}}},   // bat, axe, pipe, plank
    {{3}, {{0.123f, -0.028f, -0.17f}, {0.992f, 0.055f, 0.118f, -0.0f}}},                    // knife
    {{5}, {{0.166f, -0.068f, -0.045f}, {0.227f, -0.751f, 0.218f, -0.58f}}},                 // pistol
    {{4, 6, 7, 8, 9, 13}, {{0.33f, -0.052f, -0.06f}, {0.428f, -0.524f, 0.53f, -0.512f}}},  // the other firearms
    {{12}, {{0.061f, -0.055f, 0.004f}, {0.214f, 0.018f, 0.026f, 0.976f}}},                 // bazooka
};
/// The goons' right-hand attachments (the main character's too): their
/// pistol shares the other firearms' row.
const STeammateHandRow kGoonHandRows[] = {
    {{2, 18, 19, 20}, {{0.171f, 0.191f, -0.277f}, {0.79f, -0.49f, -0.122f, -0.346f}}},
    {{3}, {{0.123f, -0.028f, -0.17f}, {0.992f, 0.055f, 0.118f, -0.0f}}},
    {{4, 5, 6, 7, 8, 9, 13}, {{0.261f, -0.039f, 0.008f}, {0.449f, -0.48f, 0.525f, -0.539f}}},
    {{12}, {{0.089f, -0.051f, -0.023f}, {0.017f, -0.116f, -0.057f, 0.991f}}},
};

constexpr int kTeammateEquipChangedEvent = 6;
constexpr float kActiveSlotAlpha = 1.0f;
constexpr float kIdleSlotAlpha = 0.35f;

/// A property's text, or "" when the collection lacks it.
std::string TeammateTextOf(Core::CPropertiesCollection& properties, const char* name)
{
    const Core::CCoreProperty* property = properties.GetProperty(name);
    return property != nullptr ? property->GetValue() : std::string();
}

/// The weapon of the slot back into the item list; it stays in the slot when the list has no room.
void ReturnSlotToItems(CUnitInventory& inventory, CInventoryItem& slot)
{
    if (inventory.AddItem(slot.itemTemplate, slot.stats, false))
        slot.MakeEmpty();
}

/// The count a filled record reports: its stack, at least one piece.
int TeammateCountOf(const CInventoryItem* item) { return item == nullptr ? 0 : std::max(1, item->quantity); }

}

bool TeammateHandHold(int weaponKind, STeammateHandHold& hold, EHandTable handTable)
{
    auto find = [&](const auto& rows) {
        for (const STeammateHandRow& row : rows)
            if (weaponKind != 0 &&
                std::find(std::begin(row.kinds), std::end(row.kinds), weaponKind) != std::end(row.kinds))
            {
                hold = row.hold;
                return true;
            }
        return false;
    };
    return handTable == EHandTable::Goon ? find(kGoonHandRows) : find(kTeammateHandRows);
}

void CTeammateUnit::AttachWeaponToHand() { AttachWeaponByTable(EHandTable::Teammate); }

void CTeammateUnit::AttachWeaponByTable(EHandTable handTable)
{
    STeammateHandHold hold;
    if (!CurrentWeapon || !TeammateHandHold(CurrentWeapon->kind, hold, handTable))
        return;
    const TorvaneMath::CVector3 place(hold.position[0], hold.position[1], hold.position[2]);
    const TorvaneMath::CQuaternion turn(hold.orientation[3], hold.orientation[0], hold.orientation[1],
                                        hold.orientation[2]);
    CurrentWeapon->AttachToBone(TeammateMesh(), "_R_Hand", place, turn);
}

void CTeammateUnit::EquipWeaponItem(TorvaneApi::IActor* item)
{
    CAIUnit::EquipWeaponItem(item);
    if (!CurrentWeapon)
        return;
    AttachWeaponToHand();
    // The weapon in hand is recorded in the first free weapon slot with the
    // template and stats it carries: what a carrier actor of the item would
    // hand on, without making one that could be refused.
    Inventory.AddItem(CurrentWeapon->rpgTemplate, CurrentWeapon->itemStats, true);
    ActiveWeaponSlot = 1;
}

void CTeammateUnit::EquipFromInventory(TorvaneApi::IActor* item, bool keepOld)
{
    if (item == nullptr)
        return;
    try
    {
        const std::string templateName = TeammateTextOf(*item, "Template");
        CRPGItemsTemplate* itemTemplate = RpgGame().GetTemplates().FindItemsTemplate(templateName);
        if (itemTemplate == nullptr)
            return;
        const int weaponType = std::atoi(TeammateTextOf(*itemTemplate, "Subtype").c_str());
        if (weaponType == 0)
            return;
        const int selected = Inventory.lastSelectedEquipSlot;
        CInventoryItem* slot = Inventory.GetWeaponSlot(selected);
        if (slot == nullptr)
            return;
        if (!keepOld && CurrentWeapon && !slot->IsEmpty())
            ReturnSlotToItems(Inventory, *slot);
        EquipSlotWeapon(item, *itemTemplate, weaponType, selected);
    }
    catch (const Core::CCoreException&)
    {
        // A refused step ends the equipping where it happened.
    }
}

void CTeammateUnit::EquipSlotWeapon(TorvaneApi::IActor* item, CRPGItemsTemplate& itemTemplate, int weaponType,
                                    int slot)
{
    DropWeapon(true);
    CreateWeapon(item, weaponType, TeammateTextOf(itemTemplate, "Name"), false, std::string());
    ActiveWeaponSlot = slot;
    AttachWeaponToHand();
    const CGameEvent changed(kTeammateEquipChangedEvent);
    RpgGame().DispatchGameEvent(&changed);
    RefreshWeaponSlotIcons();
}

void CTeammateUnit::SelectWeaponSlot(int slot)
{
    CInventoryItem* record = Inventory.GetWeaponSlot(slot);
    if (record == nullptr)
        return;
    Inventory.lastSelectedEquipSlot = slot;
    // The slot's record carries no item actor; the weapon is made straight
    // from its template, as equipping a picked-up item makes it.
    auto* itemTemplate = dynamic_cast<CRPGItemsTemplate*>(record->itemTemplate);
    const int weaponType =
        itemTemplate != nullptr ? std::atoi(TeammateTextOf(*itemTemplate, "Subtype").c_str()) : 0;
    try
    {
        if (weaponType != 0)
        {
            EquipSlotWeapon(nullptr, *itemTemplate, weaponType, slot);
            return;
        }
        // An empty slot, or one holding no weapon, leaves the fists in hand.
        DropWeapon(true);
        ActiveWeaponSlot = slot;
    }
    catch (const Core::CCoreException&)
    {
        // A refused step ends the selection where it happened.
    }
}

// --- the items the save records carry --------------------------------------------------------

int CTeammateUnit::CountItems(EAllyItemList list) { return CountAllyItems(Inventory, list); }

void CTeammateUnit::GetItem(EAllyItemList list, int index, SSavedItem& record)
{
    record = GetAllyItem(Inventory, list, index);
}

void CTeammateUnit::SetItem(EAllyItemList list, int index, const SSavedItem& record)
{
    SetAllyItem(Inventory, list, index, record);
}

void CTeammateUnit::ClearItem(EAllyItemList list, int index) { ClearAllyItem(Inventory, list, index); }

CInventoryItem* CTeammateUnit::GetActiveWeaponSlot() { return Inventory.GetWeaponSlot(ActiveWeaponSlot); }

void CTeammateUnit::SetActiveSlotItem(CItemStats stats)
{
    if (CInventoryItem* slot = GetActiveWeaponSlot())
        slot->stats = stats;
}

void CTeammateUnit::SetActiveSlotWear(int durability)
{
    if (CInventoryItem* slot = GetActiveWeaponSlot())
        slot->stats.durability = durability;
}

void CTeammateUnit::SetActiveSlotBonuses(CItemStats stats)
{
    if (CInventoryItem* slot = GetActiveWeaponSlot())
        slot->stats.bonuses = stats.bonuses;
}

CInventoryItem* CTeammateUnit::SyncActiveWeaponStats(CInventoryItem* slot)
{
    CInventoryItem* active = GetActiveWeaponSlot();
    if (slot != nullptr && slot == active && CurrentWeapon)
        CurrentWeapon->itemStats = slot->stats;
    return active;
}

void CTeammateUnit::RefreshWeaponSlotIcons()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    // The pictures lie over the slots' buttons; the slot whose weapon is in
    // hand stands out, the other two are dimmed.
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    for (int slot = 1; slot <= 3; ++slot)
        if (TorvaneApi::IGUIWindow* picture = Inventory.GetWeaponSlot(slot)->imageWindow)
        {
            picture->Show();
            picture->SetAlpha(slot == ActiveWeaponSlot ? kActiveSlotAlpha : kIdleSlotAlpha);
        }
}

float CTeammateUnit::GetItemTradeValue(const CInventoryItem& item)
{
    if (item.itemTemplate == nullptr)
        return 0.0f;
    // A record whose stats know no maximum durability is not worn: nothing
    // to repair (and nothing to divide by).
    if (item.stats.maxDurability <= 0)
        return 0.0f;
    float value = static_cast<float>(std::atof(TeammateTextOf(*item.itemTemplate, "Trade_value").c_str()));
    if (item.type == kItemWeapon)
        value = PartyPartners().ComputeWeaponTradeValue(item.stats, value);
    value = RpgRecord.GetTradePrice(value, false);
    const float lost =
        (100.0f - static_cast<float>(item.stats.durability) * 100.0f / static_cast<float>(item.stats.maxDurability)) /
        100.0f;
    return value * lost;
}

int CTeammateUnit::HasInventoryItem(const std::string& templateName)
{
    return TeammateCountOf(Inventory.FindItemByTemplateName(templateName));
}

void CTeammateUnit::RemoveInventoryItems(const std::string& templateName, int count)
{
    Inventory.RemoveItemsByName(templateName, count);
}

void CTeammateUnit::AddItemByTemplate(const std::string& templateName, int count)
{
    Inventory.AddItemsByTemplate(templateName, count);
}

bool CTeammateUnit::AddItemsByTemplate(const std::string& templateName, int count)
{
    return Inventory.AddItemsByTemplate(templateName, count) > 0;
}

int CTeammateUnit::RemoveItemsByTemplate(const std::string& templateName, int count)
{
    return Inventory.RemoveItemsByName(templateName, count);
}

int CTeammateUnit::GetMedicalKitCount() { return TeammateCountOf(Inventory.FindItemByKind(kItemMedicalKit)); }

int CTeammateUnit::GetWaterCount() { return TeammateCountOf(Inventory.FindItemByKind(kItemWater)); }

}
