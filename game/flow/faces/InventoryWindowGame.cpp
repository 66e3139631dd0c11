// The game's own face of the inventory window: the party member's own
// popups, window and item descriptions.

#include "game/world/inventory/InventoryWindow.h"

#include "game/world/inventory/UnitInventory.h"
#include "game/world/units/party/TeammateUnit.h"

namespace Ashgrave
{

namespace
{

/// The game's own face: the member's own window steps.
class CGameInventoryWindow : public IInventoryWindow
{
public:
    void HideInventoryPopups(CTeammateUnit& unit) override { unit.HideInventoryPopups(); }
    void RefreshInventoryWindow(CTeammateUnit& unit) override { unit.RefreshInventoryWindow(); }
    void RebuildDescription(CTeammateUnit& unit, CInventoryItem& item) override
    {
        unit.Inventory.DescribeItem(&item, false, false);
    }
};

}

template <>
IInventoryWindow& CFaceLookup<IInventoryWindow>::Own()
{
    static CGameInventoryWindow own;
    return own;
}

}
