// The game's own face of the party list's lookups on a member: the
// member's own inventory and doctrine bonuses.

#include "game/world/inventory/PartyMemberLookups.h"

#include "game/rules/rpg/Doctrine.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/world/units/BaseUnit.h"

#include <string>

namespace Ashgrave
{

namespace
{

/// The game's own face: the member's own inventory and record.
class CGamePartyMemberLookups : public IPartyMemberLookups
{
public:
    CInventoryItem* FindMedicalKit(CUnitInventory& inventory) override { return inventory.FindMedicalKit(); }
    float GetPartyBonus(CBaseUnit& unit, int code) override
    {
        // A party bonus is the member's doctrine bonus of the effect kind of that number.
        const std::string effect = DoctrineEffectNameOfKind(code);
        return effect.empty() ? 0.0f : unit.RpgRecord.doctrineBonuses.Get(effect);
    }
};

}

template <>
IPartyMemberLookups& CFaceLookup<IPartyMemberLookups>::Own()
{
    static CGamePartyMemberLookups own;
    return own;
}

}
