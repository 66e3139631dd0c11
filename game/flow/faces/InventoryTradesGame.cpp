// The game's own face of the trade: the party member's and the partner's
// own sale, purchase and buyback marks.

#include "game/world/inventory/InventoryTrades.h"

#include "game/world/inventory/UnitInventory.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

namespace Ashgrave
{

namespace
{

/// The game's own face: the units' own trade steps.
class CGameInventoryTrades : public IInventoryTrades
{
public:
    void CompleteSale(CTeammateUnit& unit) override { unit.CompleteSale(); }
    void CompletePurchase(CNPCUnit& partner, CTeammateUnit&) override { partner.CompletePurchase(); }
    void ClearBuybackFlags(CUnitInventory& inventory) override { inventory.ClearBuybackFlags(); }
};

}

template <>
IInventoryTrades& CFaceLookup<IInventoryTrades>::Own()
{
    static CGameInventoryTrades own;
    return own;
}

}
