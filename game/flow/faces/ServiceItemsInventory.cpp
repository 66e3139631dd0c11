// The game's own items of the serum services: the inventory's records, and
// the party members who hold them with their repair skills, weapon parts,
// item descriptions and active weapon slot.

#include "game/rules/rpg/ServiceItems.h"

#include "game/world/inventory/InventoryItem.h"
#include "game/world/units/party/TeammateUnit.h"

namespace Ashgrave
{

namespace
{
namespace ServiceItemsInventoryParts
{

/// The unit as a party member, or null.
CTeammateUnit* PartyMember(IRpgUnit& unit) { return dynamic_cast<CTeammateUnit*>(&unit); }

/// The serum services' items over the inventory's records.
class CInventoryServiceItems : public IServiceItems
{
public:
    TorvaneApi::IRPGItemsTemplate* GetTemplate(const CInventoryItem& item) override { return item.itemTemplate; }
    CItemStats& GetStats(CInventoryItem& item) override { return item.stats; }
    const CItemStats& GetStats(const CInventoryItem& item) override { return item.stats; }
    void SetRankImage(CInventoryItem& item, const std::string& image) override { item.rankImage = image; }

    bool GetRepairer(IRpgUnit& unit, SServiceRepairer& repairer) override
    {
        const CTeammateUnit* member = PartyMember(unit);
        if (member == nullptr)
            return false;
        repairer.ceilingBonus = member->RepairCeilingBonus;
        repairer.bonus = member->RepairBonus;
        repairer.improvementChance = member->RepairImprovementChance;
        repairer.fullRepairChance = member->FullRepairChance;
        return true;
    }
    int CountWeaponParts(IRpgUnit& unit) override
    {
        const CTeammateUnit* member = PartyMember(unit);
        return member != nullptr ? member->Inventory.CountWeaponParts() : 0;
    }
    int GetRepairPartCost(IRpgUnit& unit, const CInventoryItem& item) override
    {
        const CTeammateUnit* member = PartyMember(unit);
        return member != nullptr ? member->Inventory.GetRepairPartCost(&item) : 0;
    }
    void ShowItemChange(IRpgUnit& unit, CInventoryItem& item) override
    {
        if (CTeammateUnit* member = PartyMember(unit))
        {
            member->Inventory.DescribeItem(&item, false, false);
            member->SyncActiveWeaponStats(&item);
        }
    }
    void SetActiveSlotStats(IRpgUnit& unit, const CItemStats& stats) override
    {
        if (CTeammateUnit* member = PartyMember(unit))
            member->SetActiveSlotItem(stats);
    }
};

}
}

template <>
IServiceItems& CFaceLookup<IServiceItems>::Own()
{
    static ServiceItemsInventoryParts::CInventoryServiceItems own;
    return own;
}

}
