/*
 * Stands in for the party, the trade partner and the player's unit behind the inventory screen.
 * Questions are answered with false, and requested operations change nothing but leave a line in
 * the game log. Three tables turn the operation enums into the names used in those lines. Callers
 * get the one shared object through CFaceLookup's Own().
 */
#include "game/states/screens/InventoryScreenGame.h"

#include "game/GameLog.h"

#include <string>

namespace Ashgrave
{

namespace
{

// Indexed by the value of EMemberOp, so the order must follow the enum: 33 names, with PickForDrag
// at 32.
const char* const kMemberOpNames[] = {
    "OpenInventoryItemPopup", "OpenEquipmentPopup",    "QuickSell",
    "ShowEquipWeaponPopup",   "SelectEquipLearn",      "DropSelectedInventoryItem",
    "UnequipSelectedWeapon",  "DropActiveWeapon",      "ArmWeaponSlot",
    "TransferItemToMember",   "UseHealItemOn",         "ShowTransferPopup",
    "OpenSellPopup",          "ShowStackSplit",        "ShowHealPopup",
    "EnchantAmmo",            "AddWeaponBonus",        "RepairSelected",
    "SellItem",               "SelectRepairItem",      "AskDestroyItem",
    "ConfirmMultiItemEdit",   "ReadLetterItem",        "StartScrapSelection",
    "CancelScrapSelection",   "ConfirmPendingAction",  "CancelPendingAction",
    "ShowLetter",             "HideLetter",            "CloseInventoryPopups",
    "RefreshInventoryWindow", "FollowDrag",            "PickForDrag",
};
// Guards the length of the table, not its order; a new last operation must replace PickForDrag
// here.
static_assert(sizeof(kMemberOpNames) / sizeof(kMemberOpNames[0]) ==
                  static_cast<std::size_t>(EMemberOp::PickForDrag) + 1,
              "one name per member operation");

// Same rule for EPartnerOp: OpenTradeSlotPopup is index 0 and BuyConsumable index 4.
const char* const kPartnerOpNames[] = {"OpenTradeSlotPopup", "QuickBuy", "ShowBuyQuantityPopup",
                                       "ConfirmBuyQuantity", "BuyConsumable"};
static_assert(sizeof(kPartnerOpNames) / sizeof(kPartnerOpNames[0]) ==
                  static_cast<std::size_t>(EPartnerOp::BuyConsumable) + 1,
              "one name per partner operation");

// The last two names also occur among the member operations, but EPlayerOp numbers them
// separately: CloseInventoryPopups is 2 here and 29 there. The log line's prefix tells the two
// apart.
const char* const kPlayerOpNames[] = {"OpenDepositSerumPopup", "ConfirmDepositSerum", "CloseInventoryPopups",
                                      "RefreshInventoryWindow"};
static_assert(sizeof(kPlayerOpNames) / sizeof(kPlayerOpNames[0]) ==
                  static_cast<std::size_t>(EPlayerOp::RefreshInventoryWindow) + 1,
              "one name per player operation");

/// Says once that the inventory screen does not have `part` yet.
void NoteInventoryScreenAbsent(const std::string& part)
{
    // The part's name is built into the text, so different parts give different lines.
    WriteGameLogOnce("Not in the game yet, so the inventory screen's steps of it do nothing: " + part,
                     Core::LMT_INFO);
}

/// The game's own face: no party list, no partner; each operation noted once.
class CGameInventoryScreenGame : public IInventoryScreenGame
{
public:
    void RebuildParty() override { NoteInventoryScreenAbsent("the party list, whose selected member the screen shows"); }
    // The selection methods below all go through this one, so they share its log text and its
    // answer of false.
    bool HasSelectedMember() override
    {
        NoteInventoryScreenAbsent("the party list, whose selected member the screen shows");
        return false;
    }
    bool SelectNextMember() override { return HasSelectedMember(); }
    bool SelectPreviousMember() override { return HasSelectedMember(); }
    // Called for its log line alone; the answer is dropped because there is no member to select.
    void SelectPlayerMember() override { HasSelectedMember(); }
    void ClearInventoryMarks() override { NoteInventoryScreenAbsent("the party list's per-item marks"); }

    // The plain questions about dragging, scrap and the auto-equip guard answer false without a
    // log line.
    bool IsDragging() override { return false; }
    bool HasPendingScrapChoice() override { return false; }
    bool ConsumeAutoEquipGuard() override { return false; }
    void InvertAutoEquip() override { NoteInventoryScreenAbsent("the member's auto-equip box"); }
    bool DropDragged() override { return false; }
    // The number that comes with the operation is ignored. EMemberOp::SellItem, for example, is
    // logged as "the member's SellItem".
    void MemberDo(EMemberOp op, int) override { NoteInventoryScreenAbsent(std::string("the member's ") + MemberOpName(op)); }

    bool HasTradePartner() override
    {
        NoteInventoryScreenAbsent("the trade partner, a trader or a locker");
        return false;
    }
    bool IsLocker() override { return false; }
    // CDialogScreen asks for this when a dialog ends. No partner is held here, so only the note is
    // made, in the same words as in HasTradePartner.
    void ClearTradePartner() override { NoteInventoryScreenAbsent("the trade partner, a trader or a locker"); }
    void PartnerDo(EPartnerOp op, int) override
    {
        NoteInventoryScreenAbsent(std::string("the trade partner's ") + PartnerOpName(op));
    }

    void PlayerDo(EPlayerOp op, int) override
    {
        NoteInventoryScreenAbsent(std::string("the player's unit's ") + PlayerOpName(op));
    }
};

}

// This and the two look-ups below do not check the range: the value must be a named operation of
// its enum.
const char* MemberOpName(EMemberOp op) { return kMemberOpNames[static_cast<std::size_t>(op)]; }

const char* PartnerOpName(EPartnerOp op) { return kPartnerOpNames[static_cast<std::size_t>(op)]; }

const char* PlayerOpName(EPlayerOp op) { return kPlayerOpNames[static_cast<std::size_t>(op)]; }

template <>
IInventoryScreenGame& CFaceLookup<IInventoryScreenGame>::Own()
{
    // One object for the whole run, created when first asked for.
    static CGameInventoryScreenGame own;
    return own;
}

}
