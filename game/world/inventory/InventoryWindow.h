#ifndef ASHGRAVE_INVENTORYWINDOW_H
#define ASHGRAVE_INVENTORYWINDOW_H

// The inventory window as the inventory's own operations keep it in step:
// its popups hidden, its slots drawn anew from the member's inventory, and
// an item's description (its tooltip) rebuilt after its record changed. A
// test hands its own face with CHandedFace to see which steps an operation
// takes.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

class CInventoryItem;
class CTeammateUnit;

/// The inventory window of a party member.
class IInventoryWindow
{
public:
    virtual ~IInventoryWindow() = default;
    /// Every popup of the inventory window hidden, "ConfirmAction" included.
    virtual void HideInventoryPopups(CTeammateUnit& unit) = 0;
    /// The inventory window shows the unit's inventory anew.
    virtual void RefreshInventoryWindow(CTeammateUnit& unit) = 0;
    /// The record of the unit's own items described anew by its kind.
    virtual void RebuildDescription(CTeammateUnit& unit, CInventoryItem& item) = 0;
};

template <>
IInventoryWindow& CFaceLookup<IInventoryWindow>::Own();

/// The inventory window the operations keep in step now.
inline IInventoryWindow& InventoryWindow() { return CFaceLookup<IInventoryWindow>::Get(); }

}

#endif
