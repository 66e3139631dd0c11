#ifndef ASHGRAVE_INVENTORYSCREENGAME_H
#define ASHGRAVE_INVENTORYSCREENGAME_H

// What the inventory and trade screen asks of the party it shows: the party
// list and its selected member, that member's inventory operations, the
// trade partner (a trader or a locker, set by the NPC and dialog code for
// one visit) and the player's unit's serum deposits. The screen decides
// which control triggers which operation; prices, amounts, refusals and
// their messages are the operations' own.
//
// Each operation is one member, named for what it does. The game's own face
// reaches the party list, its trade partner and the selected member's
// popups and confirmations; an operation of the player's unit that finds no
// unit to carry it out is noted once in the game's log. A test hands its
// own face with CHandedFace.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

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

    // popups of the item list and the weapon slots
    /// The item menu of inventory slot `slot` (0 .. 14), which becomes the selected one.
    virtual void OpenInventoryItemPopup(int slot) = 0;
    /// The menu of weapon slot `weaponSlot` (1 .. 3).
    virtual void OpenEquipmentPopup(int weaponSlot) = 0;
    /// The popup that equips the selected weapon.
    virtual void ShowEquipWeaponPopup() = 0;
    /// The popup that gives the selected item (`equippedWeapon`: the last
    /// selected weapon slot's weapon) to another party member.
    virtual void ShowTransferPopup(bool equippedWeapon) = 0;
    /// The selected consumable used: a lantern battery at once, a health
    /// pack or a stamina drink opens the heal popup to choose the member.
    virtual void UseSelectedConsumable() = 0;
    /// Asks before destroying the selected item.
    virtual void AskDestroyItem() = 0;
    /// "ConfirmAction"'s yes: the stored action carried out.
    virtual void ConfirmPendingAction() = 0;
    /// "ConfirmAction"'s no: the stored action dropped.
    virtual void CancelPendingAction() = 0;
    /// Every popup of the inventory closed (a repair choice left behind
    /// forgets its target).
    virtual void CloseInventoryPopups() = 0;
    /// The window shows the member's inventory anew.
    virtual void RefreshInventoryWindow() = 0;

    // the weapon slots, dropping and giving to another member
    /// Equips the selected item in weapon slot `weaponSlot` (1 .. 3), or learns its doctrine.
    virtual void SelectEquipLearn(int weaponSlot) = 0;
    /// Drops the selected inventory item onto the ground.
    virtual void DropSelectedItem() = 0;
    /// Moves the last selected weapon slot's weapon back into the inventory.
    virtual void UnequipSelectedWeapon() = 0;
    /// Drops the last selected weapon slot's weapon onto the ground.
    virtual void DropSelectedWeapon() = 0;
    /// Takes up the last selected weapon slot's weapon.
    virtual void ArmSelectedWeapon() = 0;
    /// Gives the chosen item to party member `member` (0 .. 5).
    virtual void TransferItemToMember(int member) = 0;
    /// The selected health pack or stamina drink on party member `member` (0 .. 5).
    virtual void UseHealItemOn(int member) = 0;

    // selling and depositing
    /// Sells or deposits one piece at once: inventory slot `slot` (0 .. 14),
    /// or minus a weapon slot (-1 .. -3).
    virtual void QuickSell(int slot) = 0;
    /// Sells or deposits one piece, asking the count first: the selected item,
    /// or (`equippedWeapon`) the last selected weapon slot's weapon.
    virtual void OpenSellPopup(bool equippedWeapon) = 0;
    /// Sells (asking first) or deposits `pieces` pieces of the selected item.
    virtual void SellItem(int pieces) = 0;
    /// Sells the quantity typed in "MultiItemEdit".
    virtual void SellTypedQuantity() = 0;
    /// Turns (one piece of) the selected item into serum for the party.
    virtual void ConvertSelectedItemToSerum() = 0;

    // repairs, weapon bonuses, ammunition and the scrap choice
    /// Enchants the ammunition of the selected inventory item (`fromItemList`)
    /// or of the last selected weapon slot's weapon.
    virtual void EnchantAmmo(bool fromItemList) = 0;
    /// A paid weapon bonus on the selected inventory item, or (`fromWeaponSlot`)
    /// on the last selected weapon slot's weapon.
    virtual void AddWeaponBonus(bool fromWeaponSlot) = 0;
    /// Repairs the selected inventory item, or (`fromWeaponSlot`) the last
    /// selected weapon slot's weapon: the repair popup's two buttons.
    virtual void SelectRepairItem(bool fromWeaponSlot) = 0;
    /// The field repair, without parts, of the item the scrap choice is for.
    virtual void FieldRepairScrapTarget() = 0;
    /// Waits for the item to scrap for a repair.
    virtual void StartScrapSelection() = 0;
    /// Ends a pending repair-material choice.
    virtual void CancelScrapSelection() = 0;

    // drag and drop, and letters
    /// The dragged item's images follow the cursor.
    virtual void FollowDrag() = 0;
    /// The item under the cursor onto the mouse.
    virtual void PickForDrag() = 0;
    /// Reads the selected letter and shows the inventory anew.
    virtual void ReadLetterItem() = 0;
    /// The inventory's letter window "InvLetter" with the selected letter.
    virtual void ShowLetter() = 0;
    /// Hides "InvLetter".
    virtual void HideLetter() = 0;

    // --- the trade partner ------------------------------------------------------------

    /// Whether a trader's or a locker's window is open.
    virtual bool HasTradePartner() = 0;
    /// Whether the partner is a locker (false for a trader or none).
    virtual bool IsLocker() = 0;
    /// The visit ends: no partner.
    virtual void ClearTradePartner() = 0;
    /// The menu of trade slot `slot` (0 .. 19) or of shop offer `slot` (20 .. 28).
    virtual void OpenTradeSlotPopup(int slot) = 0;
    /// Buys or takes one piece of trade slot `slot` (0 .. 19) without the quantity popup.
    virtual void QuickBuy(int slot) = 0;
    /// Buys from the selected trade slot; a stack, with `ask`, opens the quantity popup first.
    virtual void ShowBuyQuantityPopup(bool ask) = 0;
    /// Buys the quantity typed in the popup.
    virtual void ConfirmBuyQuantity() = 0;
    /// Buys one pack of the consumable of shop button `button` (1159 .. 1167).
    virtual void BuyConsumable(int button) = 0;

    // --- the player's unit ------------------------------------------------------------

    /// The serum popup: deposit into the locker, or (`withdraw`) withdraw from it.
    virtual void OpenDepositSerumPopup(bool withdraw) = 0;
    /// The typed serum moved, capped at what the source holds.
    virtual void ConfirmDepositSerum() = 0;
    /// Every popup of the player's inventory closed.
    virtual void ClosePlayerInventoryPopups() = 0;
    /// The window shows the player's inventory anew.
    virtual void RefreshPlayerInventoryWindow() = 0;
};

template <>
IInventoryScreenGame& CFaceLookup<IInventoryScreenGame>::Own();

/// The party the inventory screen reaches now.
inline IInventoryScreenGame& InventoryScreenGame() { return CFaceLookup<IInventoryScreenGame>::Get(); }

}

#endif
