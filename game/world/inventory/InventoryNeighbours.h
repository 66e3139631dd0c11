#ifndef ASHGRAVE_INVENTORYNEIGHBOURS_H
#define ASHGRAVE_INVENTORYNEIGHBOURS_H

// What the confirmation of pending actions and the item popups ask of the
// inventory operations built beside them: hiding the popups and rebuilding
// the window, the sale and the purchase, scrapping a weapon for parts,
// rebuilding a record's description, the repair, weapon-bonus and
// ammunition offers, the medical kits, buyback marks and party bonuses the
// party list asks its members for, the character window's doctrine learning and the
// scene's goons and the flow states. Operations the game does not have yet
// are noted once in the game's log by the game's own face; a test hands its
// own face with CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

class CBaseUnit;
class CInventoryItem;
class CNPCUnit;
class CUnitInventory;
class CTeammateUnit;

/// The neighbouring operations of the pending actions and the popups.
class IInventoryNeighbours
{
public:
    virtual ~IInventoryNeighbours() = default;

    // --- the inventory window ---------------------------------------------------------

    /// Every popup of the inventory window hidden, "ConfirmAction" included.
    virtual void HideInventoryPopups(CTeammateUnit& unit) = 0;
    /// The inventory window shows the unit's inventory anew.
    virtual void RefreshInventoryWindow(CTeammateUnit& unit) = 0;

    // --- what the confirmations carry out ---------------------------------------------

    /// The unit's stored sale to the trade partner completed.
    virtual void CompleteSale(CTeammateUnit& unit) = 0;
    /// The partner's stored sale to the buyer completed.
    virtual void CompletePurchase(CNPCUnit& partner, CTeammateUnit& buyer) = 0;
    /// The owner gets the weapon parts the weapon yields (and the experience of scrapping).
    virtual void ScrapForParts(CTeammateUnit& unit, CInventoryItem& item) = 0;
    /// The record of the unit's own items described anew by its kind.
    virtual void RebuildDescription(CTeammateUnit& unit, CInventoryItem& item) = 0;
    /// The scrap-for-parts repair's confirmation.
    virtual void ConfirmScrap(CTeammateUnit& unit) = 0;
    /// The scrap-for-parts repair's choice ended.
    virtual void EndScrapMode(CTeammateUnit& unit) = 0;
    /// The character window learns the stored doctrine.
    virtual void LearnPendingDoctrine() = 0;
    /// The character window upgrades the stored doctrine.
    virtual void UpgradePendingDoctrine() = 0;
    /// The goons become the party's enemies (true) or stay friends, when a scene is there.
    virtual void SetGoonsAreEnemies(bool hostile) = 0;
    /// The game flow moves to the state of that name.
    virtual void MoveToState(const std::string& state) = 0;

    // --- what the party list asks of its members' inventories and bonuses --------------

    /// The inventory's first medical-kit record, or null.
    virtual CInventoryItem* FindMedicalKit(CUnitInventory& inventory) = 0;
    /// The inventory's buyback marks cleared.
    virtual void ClearBuybackFlags(CUnitInventory& inventory) = 0;
    /// The unit's party bonus of that code (50, 51, 52, 70, 71); 0 for another code.
    virtual float GetPartyBonus(CBaseUnit& unit, int code) = 0;

    // --- the offers the weapon popups show ----------------------------------------------

    /// The ammunition enhancement offer for the weapon into `tooltip`; the
    /// button is disabled when the player cannot pay.
    virtual void EnchantAmmoText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip,
                                 TorvaneApi::IGUIWindow& button) = 0;
    /// The weapon bonus offer into `tooltip`; true when it can be taken.
    virtual bool WeaponBonusText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip) = 0;
    /// The repair with the party's own weapon parts into `tooltip`; true when it can be done.
    virtual bool RepairText(CTeammateUnit& unit, CInventoryItem& item, std::string& tooltip) = 0;
};

template <>
IInventoryNeighbours& CFaceLookup<IInventoryNeighbours>::Own();

/// The neighbouring operations the pending actions and popups reach now.
inline IInventoryNeighbours& InventoryNeighbours() { return CFaceLookup<IInventoryNeighbours>::Get(); }

/// Opens "ConfirmAction" centred in the render area with `line` centred in
/// its "ActionText"; a missing window ends the asking early (the stored
/// action stays).
void ShowConfirmAction(const std::string& line);

}

#endif
