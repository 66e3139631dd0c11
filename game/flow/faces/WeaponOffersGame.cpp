// The game's own face of the weapon offers: the party member's
// role-playing record prices and words them.

#include "game/world/inventory/WeaponOffers.h"

#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/party/TeammateUnit.h"

#include <string>

namespace Ashgrave
{

namespace
{

/// The game's own face: the member's role-playing record's offers.
class CGameWeaponOffers : public IWeaponOffers
{
public:
    void EnchantAmmoText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip,
                         TorvaneApi::IGUIWindow&) override
    {
        // The offer disables the enchant buttons itself when the player cannot pay.
        tooltip = unit.GetRpgRecord().GetEnchantAmmoText(&item);
    }
    bool WeaponBonusText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip) override
    {
        return unit.GetRpgRecord().GetWeaponBonusText(&item, tooltip);
    }
    bool RepairText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip) override
    {
        return unit.GetRpgRecord().GetRepairText(&item, tooltip);
    }
};

}

template <>
IWeaponOffers& CFaceLookup<IWeaponOffers>::Own()
{
    static CGameWeaponOffers own;
    return own;
}

}
