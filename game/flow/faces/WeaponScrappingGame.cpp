// The game's own face of the weapons' scrapping: the party member's own
// inventory and scrap choice.

#include "game/world/inventory/WeaponScrapping.h"

#include "game/world/inventory/UnitInventory.h"
#include "game/world/units/party/TeammateUnit.h"

namespace Ashgrave
{

namespace
{

/// The game's own face: the member's own scrapping steps.
class CGameWeaponScrapping : public IWeaponScrapping
{
public:
    void ScrapForParts(CTeammateUnit& unit, CInventoryItem& item) override { unit.Inventory.ScrapForParts(&item); }
    void ConfirmScrap(CTeammateUnit& unit) override { unit.ConfirmScrap(); }
    void EndScrapMode(CTeammateUnit& unit) override { unit.EndScrapMode(); }
};

}

template <>
IWeaponScrapping& CFaceLookup<IWeaponScrapping>::Own()
{
    static CGameWeaponScrapping own;
    return own;
}

}
