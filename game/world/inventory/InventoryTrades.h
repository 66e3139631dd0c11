#ifndef ASHGRAVE_INVENTORYTRADES_H
#define ASHGRAVE_INVENTORYTRADES_H

// The trade with a partner as the confirmations and the party list reach
// it: a sale or a purchase stored while "ConfirmAction" asked, completed on
// the yes, and the buyback marks of a visit cleared when it ends. A test
// hands its own face with CHandedFace.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

class CNPCUnit;
class CTeammateUnit;
class CUnitInventory;

/// The trade of the party with its trade partner.
class IInventoryTrades
{
public:
    virtual ~IInventoryTrades() = default;
    /// The unit's stored sale to the trade partner completed.
    virtual void CompleteSale(CTeammateUnit& unit) = 0;
    /// The partner's stored sale to the buyer completed.
    virtual void CompletePurchase(CNPCUnit& partner, CTeammateUnit& buyer) = 0;
    /// The inventory's buyback marks cleared.
    virtual void ClearBuybackFlags(CUnitInventory& inventory) = 0;
};

template <>
IInventoryTrades& CFaceLookup<IInventoryTrades>::Own();

/// The trade the confirmations and the party list reach now.
inline IInventoryTrades& InventoryTrades() { return CFaceLookup<IInventoryTrades>::Get(); }

}

#endif
