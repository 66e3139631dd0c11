// The equip-or-learn action of the selected inventory record: a weapon goes
// into a weapon slot and into the unit's hands (the slot's old weapon back
// into the item list), a doctrine manual is read, teaching its doctrine,
// and used up. The weapon reaches the hands through a pickup actor made for
// the moment, as a weapon picked up from the ground does.

#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/world/effects/EffectScene.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/things/items/Item.h"
#include "game/world/things/items/ItemActors.h"
#include "game/world/units/UnitScene.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector3.h>

#include <string>

namespace Ashgrave
{

namespace
{

/// The sounds of a doctrine learned and of one refused.
constexpr int kLearnedEffect = 113;
constexpr int kNotLearnedEffect = 114;
/// The HUD message kinds: a refusal, a refused equip, a doctrine result.
constexpr int kLearnRefusalMessage = 2;
constexpr int kRefusedEquipMessage = 11;
constexpr int kDoctrineMessage = 14;

void ShowEquipMessage(int kind, const std::string& text) { RpgGame().GetRpgWorld().ShowEventMessage(kind, text); }

/// The effect at the player's unit (nothing without a scene or a player).
void EffectAtPlayer(int effect)
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    if (player != nullptr)
        if (IEffectScene* effects = SceneFace<IEffectScene>())
            effects->SpawnEffect(effect, player->GetPosition(), nullptr, false, 0);
}

/// The unit reads the manual: a doctrine it knows or is not ready for stays unread.
void ReadDoctrineManual(CTeammateUnit& unit, CInventoryItem& manual)
{
    if (unit.RpgRecord.FindDoctrineByName(manual.templateName) != nullptr)
    {
        EffectAtPlayer(kNotLearnedEffect);
        ShowEquipMessage(kDoctrineMessage, "You have already learned the information contained within this doctrine");
    }
    else if (unit.RpgRecord.LearnDoctrine(manual.templateName, true) != nullptr)
    {
        const std::string line = unit.GetName() + " learned " + manual.name + " doctrine";
        EffectAtPlayer(kLearnedEffect);
        ShowEquipMessage(kDoctrineMessage, line);
        unit.Inventory.ClearItem(&manual);
    }
    else
    {
        ShowEquipMessage(kLearnRefusalMessage, "You aren't ready to learn this doctrine at this time.");
        EffectAtPlayer(kNotLearnedEffect);
    }
    InventoryWindow().RefreshInventoryWindow(unit);
}

/// The weapon record into weapon slot `slotNumber` and into the unit's hands.
void EquipWeaponRecord(CTeammateUnit& unit, CInventoryItem& record, int slotNumber)
{
    if (record.stats.durability == 0)
    {
        ShowEquipMessage(kRefusedEquipMessage, "You may not equip a broken weapon");
        return;
    }
    CInventoryItem* slot = unit.Inventory.GetWeaponSlot(slotNumber);
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (slot == nullptr || logic == nullptr)
        return;
    CItem* carrier = MakeItemActor(*logic, "Inventory_Item");
    if (carrier == nullptr)
        return;
    try
    {
        carrier->SetPropertyValue("Template", record.templateName);
    }
    catch (const Core::CCoreException&)
    {
        // A template the item refuses leaves it without a look; the weapon
        // in hand is made from the template's name all the same.
    }
    carrier->SetStats(record.stats);

    unit.Inventory.lastSelectedEquipSlot = slotNumber;
    const CInventoryItem taken(record);
    record.quantity = 0;
    unit.Inventory.ClearItem(&record);
    // The slot's old weapon goes back into the item list, into the record just freed at the latest.
    unit.EquipFromInventory(carrier, false);
    RemoveItemActor(carrier);
    *slot = taken;
    InventoryWindow().RefreshInventoryWindow(unit);
}

}

void CTeammateUnit::SelectEquipLearn(int weaponSlot)
{
    InventoryWindow().HideInventoryPopups(*this);
    const std::int32_t selected = Inventory.selectedSlot;
    if (selected < 0 || selected >= static_cast<std::int32_t>(Inventory.items.size()))
        return;
    CInventoryItem& record = Inventory.items[static_cast<std::size_t>(selected)];
    if (record.IsEmpty())
        return;
    if (record.type == kItemDoctrineManual)
        ReadDoctrineManual(*this, record);
    else if (record.type == kItemWeapon)
        EquipWeaponRecord(*this, record, weaponSlot);
}

}
