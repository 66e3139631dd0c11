#include "game/flow/states/screens/InventoryScreenGame.h"

#include "game/base/GameLog.h"
#include "game/world/inventory/PartyList.h"
#include "game/flow/states/screens/PartyScreenGame.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <string>

namespace Ashgrave
{

namespace
{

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
static_assert(sizeof(kMemberOpNames) / sizeof(kMemberOpNames[0]) ==
                  static_cast<std::size_t>(EMemberOp::PickForDrag) + 1,
              "one name per member operation");

const char* const kPartnerOpNames[] = {"OpenTradeSlotPopup", "QuickBuy", "ShowBuyQuantityPopup",
                                       "ConfirmBuyQuantity", "BuyConsumable"};
static_assert(sizeof(kPartnerOpNames) / sizeof(kPartnerOpNames[0]) ==
                  static_cast<std::size_t>(EPartnerOp::BuyConsumable) + 1,
              "one name per partner operation");

const char* const kPlayerOpNames[] = {"OpenDepositSerumPopup", "ConfirmDepositSerum", "CloseInventoryPopups",
                                      "RefreshInventoryWindow"};
static_assert(sizeof(kPlayerOpNames) / sizeof(kPlayerOpNames[0]) ==
                  static_cast<std::size_t>(EPlayerOp::RefreshInventoryWindow) + 1,
              "one name per player operation");

/// Says once that the inventory screen does not have `part` yet.
void NoteInventoryScreenAbsent(const std::string& part)
{
    WriteGameLogOnce("Not in the game yet, so the inventory screen's steps of it do nothing: " + part,
                     Core::LMT_INFO);
}

/// The game's own face: the party list and its selected member's popups
/// and confirmations; the operations not in the game yet are noted once.
class CGameInventoryScreenGame : public TPartyScreenGame<IInventoryScreenGame>
{
public:
    void ClearInventoryMarks() override { GetPartyList().ClearBuybackFlags(); }

    bool IsDragging() override
    {
        const CTeammateUnit* member = SelectedPartyMember();
        return member != nullptr && member->Inventory.dragging;
    }
    bool HasPendingScrapChoice() override
    {
        const CTeammateUnit* member = SelectedPartyMember();
        return member != nullptr && member->ScrapMode;
    }
    bool ConsumeAutoEquipGuard() override
    {
        CTeammateUnit* member = SelectedPartyMember();
        if (member == nullptr || !member->Inventory.autoEquipSyncing)
            return false;
        member->Inventory.autoEquipSyncing = false;
        return true;
    }
    void InvertAutoEquip() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->Inventory.autoEquip = !member->Inventory.autoEquip;
    }
    bool DropDragged() override
    {
        CTeammateUnit* member = SelectedPartyMember();
        return member != nullptr && member->Inventory.DropItem();
    }
    void MemberDo(EMemberOp op, int argument) override
    {
        CTeammateUnit* member = SelectedPartyMember();
        if (member == nullptr)
            return;
        switch (op)
        {
        // repairs, weapon bonuses, ammunition and the scrap choice
        case EMemberOp::EnchantAmmo:
            member->EnhanceSelectedAmmo(argument != 0);
            break;
        case EMemberOp::AddWeaponBonus:
            member->AddBonusToSelectedWeapon(argument != 0);
            break;
        case EMemberOp::RepairSelected:
            member->FieldRepairScrapTarget();
            break;
        case EMemberOp::SelectRepairItem:
            member->SelectRepairItem(argument != 0);
            break;
        case EMemberOp::StartScrapSelection:
            member->StartScrapMode();
            break;
        case EMemberOp::CancelScrapSelection:
            member->EndScrapMode();
            break;
        case EMemberOp::OpenItemPopup:
            member->ShowItemPopup(argument);
            break;
        case EMemberOp::OpenEquipmentPopup:
            member->ShowWeaponSlotPopup(argument);
            break;
        case EMemberOp::ShowEquipWeaponPopup:
            member->ShowEquipWeaponPopup();
            break;
        case EMemberOp::ShowTransferPopup:
            member->ShowTransferPopup(argument != 0);
            break;
        case EMemberOp::AskDestroyItem:
            member->AskDestroySelectedItem();
            break;
        case EMemberOp::ConfirmPendingAction:
            member->ConfirmPendingAction();
            break;
        case EMemberOp::CancelPendingAction:
            member->CancelPendingAction();
            break;
        case EMemberOp::CloseInventoryPopups:
            // Cancelling the repair choice leaves no scrap target behind.
            if (!member->ScrapMode)
                member->ScrapTarget = nullptr;
            member->HideInventoryPopups();
            break;
        case EMemberOp::RefreshInventoryWindow:
            member->RefreshInventoryWindow();
            break;
        // the weapon slots, dropping and giving to another member
        case EMemberOp::DropSelectedItem:
            member->DropSelectedInventoryItem();
            break;
        case EMemberOp::UnequipSelectedWeapon:
            member->UnequipSelectedSlot();
            break;
        case EMemberOp::DropActiveWeapon:
            member->DropSelectedSlotWeapon();
            break;
        case EMemberOp::ArmWeaponSlot:
            member->ActivateEquippedWeapon(argument != 0);
            break;
        case EMemberOp::TransferItemToMember:
            member->TransferSelectedItem(argument);
            break;
        // selling and depositing
        case EMemberOp::QuickSell:
            member->QuickSell(argument);
            break;
        case EMemberOp::OpenSellPopup:
            member->StartSale(argument != 0, true);
            break;
        case EMemberOp::SellItem:
            member->SellSelectedItem(argument, true);
            break;
        case EMemberOp::ConfirmMultiItemEdit:
            member->SellTypedQuantity();
            break;
        case EMemberOp::ShowStackSplit:
            member->ConvertSelectedItemToSerum();
            break;
        // drag and drop, and letters
        case EMemberOp::FollowDrag:
            member->Inventory.MoveDraggedIcon();
            break;
        case EMemberOp::PickForDrag:
            member->Inventory.PickUpItem();
            break;
        case EMemberOp::ReadLetterItem:
            member->Inventory.ReadLetter();
            member->RefreshInventoryWindow();
            break;
        case EMemberOp::ShowLetter:
            member->Inventory.ReadLetter();
            break;
        case EMemberOp::HideLetter:
            member->Inventory.CloseLetter();
            break;
        // healing, drinking, lantern batteries, equipping and reading
        case EMemberOp::SelectEquipLearn:
            member->SelectEquipLearn(argument);
            break;
        case EMemberOp::UseHealItemOn:
            member->HealPartyMember(argument);
            break;
        case EMemberOp::ShowHealPopup:
            member->UseSelectedConsumable();
            break;
        default:
            NoteInventoryScreenAbsent(std::string("the member's ") + MemberOpName(op));
            break;
        }
    }

    bool HasTradePartner() override { return GetPartyList().tradePartner != nullptr; }
    bool IsLocker() override
    {
        const CNPCUnit* partner = GetPartyList().tradePartner;
        return partner != nullptr && partner->Locker != 0;
    }
    void ClearTradePartner() override { GetPartyList().tradePartner = nullptr; }
    void PartnerDo(EPartnerOp op, int argument) override
    {
        CNPCUnit* partner = GetPartyList().tradePartner;
        if (partner == nullptr)
            return;
        switch (op)
        {
        case EPartnerOp::OpenTradeSlotPopup:
            partner->ShowTradeItemPopup(argument);
            break;
        case EPartnerOp::QuickBuy:
            partner->QuickBuy(argument);
            break;
        case EPartnerOp::ShowBuyQuantityPopup:
            partner->ShowBuyQuantityPopup(argument != 0);
            break;
        case EPartnerOp::ConfirmBuyQuantity:
            partner->ConfirmBuyQuantity();
            break;
        case EPartnerOp::BuyConsumable:
            partner->BuySupplyDirect(argument);
            break;
        }
    }

    void PlayerDo(EPlayerOp op, int argument) override
    {
        CActorScene* scene = dynamic_cast<CActorScene*>(CurrentScene().GetCurrentScene());
        auto* player = dynamic_cast<CTeammateUnit*>(scene != nullptr ? scene->GetPlayerBaseUnit() : nullptr);
        auto* mainCharacter = dynamic_cast<CMainCharacterUnit*>(player);
        if (player != nullptr && op == EPlayerOp::CloseInventoryPopups)
            player->HideInventoryPopups();
        else if (player != nullptr && op == EPlayerOp::RefreshInventoryWindow)
            player->RefreshInventoryWindow();
        // the serum kept at a locker
        else if (mainCharacter != nullptr && op == EPlayerOp::OpenDepositSerumPopup)
        {
            mainCharacter->SerumWithdrawMode = argument != 0;
            mainCharacter->ShowSerumTransferPopup();
        }
        else if (mainCharacter != nullptr && op == EPlayerOp::ConfirmDepositSerum)
            mainCharacter->ConfirmSerumTransfer();
        else
            NoteInventoryScreenAbsent(std::string("the player's unit's ") + PlayerOpName(op));
    }
};

}

const char* MemberOpName(EMemberOp op) { return kMemberOpNames[static_cast<std::size_t>(op)]; }

const char* PartnerOpName(EPartnerOp op) { return kPartnerOpNames[static_cast<std::size_t>(op)]; }

const char* PlayerOpName(EPlayerOp op) { return kPlayerOpNames[static_cast<std::size_t>(op)]; }

template <>
IInventoryScreenGame& CFaceLookup<IInventoryScreenGame>::Own()
{
    static CGameInventoryScreenGame own;
    return own;
}

}
