#ifndef ASHGRAVE_GUI_MENUS_INVENTORYTRADECONTROLS_H
#define ASHGRAVE_GUI_MENUS_INVENTORYTRADECONTROLS_H

// The slot buttons of the inventory screen and its trade window, by row:
// the menu builder dresses and subscribes them under these names, and the
// inventory records bind to the same windows by the same names.

#include <string>

namespace Ashgrave
{

namespace InventorySlotButtons
{

/// Rows of the party member's item list.
constexpr int kItemRows = 15;
/// Rows of the trader's item list.
constexpr int kTradeRows = 20;
/// Equipment slots, numbered 1 to kEquipSlots.
constexpr int kEquipSlots = 3;
/// The button the dragged item's pictures belong to.
constexpr const char* kDragButton = "InvBtnDragDrop";

/// The party member's item button of that row (0 first): "InvBtn1" ...
std::string ItemButton(int row);
/// The trader's item button of that row (0 first): "NpcTradeBtn1" ...
std::string TradeButton(int row);
/// The equipment slot's button (slot 1 to 3): "EqpBtn1" ...
std::string EquipButton(int slot);

}

}

#endif
