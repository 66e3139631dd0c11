#ifndef ASHGRAVE_INVENTORYSCREENGAME_H
#define ASHGRAVE_INVENTORYSCREENGAME_H

// What the inventory and trade screen asks of the party it shows: the party
// list and its selected member, that member's inventory operations, the
// trade partner (a trader or a locker, set by the NPC and dialog code for
// one visit) and the player's unit's serum deposits. The screen decides
// which control triggers which operation; prices, amounts, refusals and
// their messages are the operations' own.
//
// The game's own face reaches the party list, its trade partner and the
// selected member's popups and confirmations; the member operations not in
// the game yet are noted once per operation in the game's log. A test hands
// its own face with CHandedFace.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

/// An operation of the selected party member; the argument's meaning is given per row (0 when none).
enum class EMemberOp
{
    OpenItemPopup,          ///< the item menu of inventory slot (0 .. 14)
    OpenEquipmentPopup,     ///< the menu of weapon slot (1 .. 3)
    QuickSell,              ///< inventory slot (0 .. 14), or minus a weapon slot (-1 .. -3), sold or deposited at once
    ShowEquipWeaponPopup,   ///< the equip popup
    SelectEquipLearn,       ///< equip the selected item in weapon slot (1 .. 3), or learn its doctrine
    DropSelectedItem,       ///< the selected inventory item onto the ground
    UnequipSelectedWeapon,  ///< the last selected weapon slot's weapon back into the inventory
    DropActiveWeapon,       ///< the last selected weapon slot's weapon onto the ground
    ArmWeaponSlot,          ///< take up the last selected weapon slot's weapon (argument 0)
    TransferItemToMember,   ///< give the chosen item to party member (0 .. 5)
    UseHealItemOn,          ///< the selected health pack or stamina drink on party member (0 .. 5)
    ShowTransferPopup,      ///< the transfer popup: 1 for the equipped weapon, 0 for the selected item
    OpenSellPopup,          ///< sell or deposit one piece: 1 the last selected weapon slot's weapon, 0 the selected item
    ShowStackSplit,         ///< the stack split popup
    ShowHealPopup,          ///< the heal popup (a lantern battery is used at once)
    EnchantAmmo,            ///< 0 the last selected weapon slot, 1 the selected inventory item
    AddWeaponBonus,         ///< 0 the selected inventory item, 1 the last selected weapon slot
    RepairSelected,         ///< repair the selected item
    SellItem,               ///< sell (asking first) or deposit that many pieces
    SelectRepairItem,       ///< 0 or 1, as the repair popup's two buttons
    AskDestroyItem,         ///< asks before destroying the selected item
    ConfirmMultiItemEdit,   ///< the quantity typed in "MultiItemEdit"
    ReadLetterItem,         ///< reads the selected letter
    StartScrapSelection,    ///< waits for the item to scrap for a repair
    CancelScrapSelection,   ///< ends a pending repair-material choice
    ConfirmPendingAction,   ///< "ConfirmAction"'s yes
    CancelPendingAction,    ///< "ConfirmAction"'s no
    ShowLetter,             ///< the inventory's letter window "InvLetter"
    HideLetter,             ///< hides "InvLetter"
    CloseInventoryPopups,   ///< every popup of the inventory closed
    RefreshInventoryWindow, ///< the window shows the member's inventory anew
    FollowDrag,             ///< the dragged item's images follow the cursor
    PickForDrag             ///< the item under the cursor onto the mouse
};

/// An operation of the trade partner.
enum class EPartnerOp
{
    OpenTradeSlotPopup,   ///< the menu of trade slot (0 .. 19) or shop button (20 .. 28)
    QuickBuy,             ///< trade slot (0 .. 19) bought or taken without the quantity popup
    ShowBuyQuantityPopup, ///< the quantity popup, starting at the argument
    ConfirmBuyQuantity,   ///< the quantity typed in the popup
    BuyConsumable         ///< the consumable of the button (1159 .. 1167)
};

/// An operation of the player's unit.
enum class EPlayerOp
{
    OpenDepositSerumPopup,  ///< the serum popup: 0 deposit into the locker, 1 withdraw from it
    ConfirmDepositSerum,    ///< the typed serum moved, capped at what the source holds
    CloseInventoryPopups,   ///< every popup of the player's inventory closed
    RefreshInventoryWindow  ///< the window shows the player's inventory anew
};

/// The name of an operation, as the log speaks of it.
const char* MemberOpName(EMemberOp op);
const char* PartnerOpName(EPartnerOp op);
const char* PlayerOpName(EPlayerOp op);

/// The party and the trade partner as the inventory screen reaches them.
class IInventoryScreenGame
{
public:
    virtual ~IInventoryScreenGame() = default;

    // --- the party list ---------------------------------------------------------------

    /// The party list anew: the player's unit first, then every teammate of the scene.
    virtual void RebuildParty() = 0;
    /// Whether a party member is selected.
    virtual bool HasSelectedMember() = 0;
    /// Selects the next member; true when one is selected then.
    virtual bool SelectNextMember() = 0;
    /// Selects the previous member; true when one is selected then.
    virtual bool SelectPreviousMember() = 0;
    /// Selects the player's unit (by its name).
    virtual void SelectPlayerMember() = 0;
    /// Clears the per-item marks of every member.
    virtual void ClearInventoryMarks() = 0;

    // --- the selected member ----------------------------------------------------------

    /// Whether an item hangs on the mouse.
    virtual bool IsDragging() = 0;
    /// Whether the member waits for the item to scrap for a repair.
    virtual bool HasPendingScrapChoice() = 0;
    /// Clears the auto-equip box's guard (set while the window itself sets
    /// the box); true when it was set.
    virtual bool ConsumeAutoEquipGuard() = 0;
    /// Inverts whether picked-up weapons go straight into a free weapon slot.
    virtual void InvertAutoEquip() = 0;
    /// Ends a drag over a slot or the partner's panel; true when an item was dropped.
    virtual bool DropDragged() = 0;
    /// One operation of the member.
    virtual void MemberDo(EMemberOp op, int argument) = 0;

    // --- the trade partner ------------------------------------------------------------

    /// Whether a trader's or a locker's window is open.
    virtual bool HasTradePartner() = 0;
    /// Whether the partner is a locker (false for a trader or none).
    virtual bool IsLocker() = 0;
    /// The visit ends: no partner.
    virtual void ClearTradePartner() = 0;
    /// One operation of the partner.
    virtual void PartnerDo(EPartnerOp op, int argument) = 0;

    // --- the player's unit ------------------------------------------------------------

    /// One operation of the player's unit.
    virtual void PlayerDo(EPlayerOp op, int argument) = 0;
};

template <>
IInventoryScreenGame& CFaceLookup<IInventoryScreenGame>::Own();

/// The party the inventory screen reaches now.
inline IInventoryScreenGame& InventoryScreenGame() { return CFaceLookup<IInventoryScreenGame>::Get(); }

}

#endif
