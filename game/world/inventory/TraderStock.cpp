// A trader's stock: filled from its template's stock entries, each stocked
// by its chance with a rarity no higher than the trader deals in, and handed
// over piece by piece to the party member the player selected. Every item
// reaches an inventory the way a picked-up one does: on a pickup actor made
// for the moment and removed again.

#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/TraderSupplies.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/base/EngineApis.h"
#include "game/rules/rpg/ItemRolls.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/things/items/Item.h"
#include "game/world/things/items/ItemActors.h"

#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <cstdlib>
#include <string>

namespace Ashgrave
{

namespace
{

/// The kinds whose stackable records lose a piece with each hand-over.
bool IsCountedStockKind(std::int32_t type) { return type == 4 || type == 10 || type == kItemWeaponParts; }

bool IsStockConsumable(std::int32_t type) { return type == kItemMedicalKit || type == kItemWater; }

/// A pickup actor carrying the template and a copy of the stats; null when
/// the logic module is absent or refuses it.
CItem* MakeTradeCarrier(const std::string& name, TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    CItem* carrier = logic != nullptr ? MakeItemActor(*logic, name) : nullptr;
    if (carrier == nullptr)
        return nullptr;
    carrier->SetTemplateRecord(itemTemplate);
    carrier->SetStats(stats);
    return carrier;
}

}

void CNPCUnit::GenerateTradeStock()
{
    if (Template == nullptr)
        return;
    Inventory.ClearTradeStock(false);
    const int maxRarity = Template->GetPropertyValueAsInt("Max_rarity");
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    const int entries = Template->GetTradeItemCount();
    for (int index = 0; index < entries; ++index)
    {
        std::string name;
        int chance = 0;
        Template->GetTradeItem(static_cast<unsigned int>(index), name, chance);
        TorvaneApi::IRPGItemsTemplate* found = templates.FindItemsTemplate(name);
        const bool manual = found == nullptr;
        if (manual)
            found = templates.GetGameSettings().FindDoctrine(name);
        // An entry of no item and no doctrine is a broken list: what follows it is not trusted.
        if (found == nullptr)
            break;
        if (std::rand() % 100 > chance)
            continue;

        CItemStats stats;
        if (!manual)
        {
            stats.rarity = TemplateInt(found, "Rarity");
            if (stats.rarity == CItemStats::kUnrolled)
                stats.rarity = RollItemRarityUpTo(maxRarity, 0);
            const int attackType = TemplateInt(found, "Attack_type");
            if (stats.rarity != 0)
                GenerateRandomItemBonuses(stats, stats.rarity, attackType, TemplateInt(found, "Max_damage"), 0,
                                          TemplateInt(found, "Subtype"));
        }
        // A battery on sale is full.
        stats.enchantIndex = 100;
        CItem* carrier = MakeTradeCarrier("NPCTrade_Item", found, stats);
        if (carrier == nullptr)
            continue;
        AddTradeItem(carrier);
        RemoveItemActor(carrier);
    }
}

void CNPCUnit::GiveItemsToSelected(CInventoryItem* item, int count)
{
    CTeammateUnit* member = TradeSelectedMember();
    if (member == nullptr || TradePlayerUnit() == nullptr || item == nullptr)
        return;
    member->HideInventoryPopups();
    if (!CanTakeTradeItem(*member, item->itemTemplate))
    {
        ShowTradeRefusal("Your inventory is full.");
        return;
    }
    const bool locker = Locker != 0;
    for (int given = 0; given < count && !item->IsEmpty(); ++given)
    {
        const bool consumable = IsStockConsumable(item->type);
        if (consumable)
        {
            // A trader's consumables never run out; a locker holds only what was put in.
            if (locker)
                --item->quantity;
            Inventory.DescribeItem(item, !locker, false);
        }
        else if (IsCountedStockKind(item->type))
        {
            if (TemplateInt(item->itemTemplate, "Stackable") == 1)
                --item->quantity;
            Inventory.DescribeItem(item, !locker, false);
        }
        CItem* carrier = MakeTradeCarrier("Trade_Item", item->itemTemplate, item->stats);
        if (carrier == nullptr)
            return;
        member->PickUpItemActor(carrier, false);
        RemoveItemActor(carrier);
        if (!consumable || locker)
            Inventory.ClearItem(item);
    }
    member->RefreshInventoryWindow();
}

}
