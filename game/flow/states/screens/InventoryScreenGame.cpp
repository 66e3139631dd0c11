/*
 * Passes each request of the inventory screen on to the object that holds the state: the selected
 * party member, the trade partner in the party list, or the player's unit reached through the unit
 * scene. These objects are looked up again on every call, so a new selection or partner counts
 * from the next request on. Without a member or partner, a request does nothing and a question is
 * answered with false, while a request to a missing player's unit leaves a log note. Operations
 * often come in pairs, such as a popup and its confirmation, and what links them is kept in the
 * units, not here.
 */
#include "game/flow/states/screens/InventoryScreenGame.h"

#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/inventory/PartyList.h"
#include "game/flow/states/screens/PartyScreenGame.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <string>

namespace Ashgrave
{

namespace
{

/// Says once that the inventory screen does not have `part` yet.
void NoteInventoryScreenAbsent(const std::string& part)
{
    // Callers put their operation's name into `part`, so the notes of different operations differ
    // in their text.
    WriteGameLogOnce("Not in the game yet, so the inventory screen's steps of it do nothing: " + part,
                     Core::LMT_INFO);
}

/// The game's own face: the party list, its selected member's and its
/// trade partner's operations and the player's unit's serum deposits.
class CGameInventoryScreenGame : public TPartyScreenGame<IInventoryScreenGame>
{
public:
    // The marks are the buyback flags. The list itself is asked, so this works with no member
    // selected too.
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
    // Reading the guard also resets it. If the window has just set the box, the first call returns
    // true and the next one false, so the player's own click after that is not mistaken for the
    // window's.
    bool ConsumeAutoEquipGuard() override
    {
        CTeammateUnit* member = SelectedPartyMember();
        if (member == nullptr || !member->Inventory.autoEquipSyncing)
            return false;
        // Without this reset every later call would return true, and the player's clicks on the
        // box would keep looking like the window's own.
        member->Inventory.autoEquipSyncing = false;
        return true;
    }
    void InvertAutoEquip() override
    {
        // The flag is flipped, not copied from the box, so one call too many leaves the two
        // showing opposite states. That is why the guard has to be asked first.
        if (CTeammateUnit* member = SelectedPartyMember())
            member->Inventory.autoEquip = !member->Inventory.autoEquip;
    }
    bool DropDragged() override
    {
        CTeammateUnit* member = SelectedPartyMember();
        // The member test comes first, so DropItem runs only with a member, and its own result
        // tells whether something was dropped.
        return member != nullptr && member->Inventory.DropItem();
    }

    // popups of the item list and the weapon slots
    void OpenInventoryItemPopup(int slot) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ShowItemPopup(slot);
    }
    void OpenEquipmentPopup(int weaponSlot) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ShowWeaponSlotPopup(weaponSlot);
    }
    void ShowEquipWeaponPopup() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ShowEquipWeaponPopup();
    }
    void ShowTransferPopup(bool equippedWeapon) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ShowTransferPopup(equippedWeapon);
    }
    void UseSelectedConsumable() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->UseSelectedConsumable();
    }
    void AskDestroyItem() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->AskDestroySelectedItem();
    }
    void ConfirmPendingAction() override
    {
        // The member is looked up anew here, not remembered from the question. The selection
        // therefore has to stay the same between asking and answering, or the answer reaches
        // another member.
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ConfirmPendingAction();
    }
    void CancelPendingAction() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->CancelPendingAction();
    }
    // During a pending scrap choice (ScrapMode true) the popups close but ScrapTarget stays,
    // because the choice still needs the item it is for. With ScrapMode false the target is set to
    // null before the popups are hidden.
    void CloseInventoryPopups() override
    {
        CTeammateUnit* member = SelectedPartyMember();
        if (member == nullptr)
            return;
        // Cancelling the repair choice leaves no scrap target behind.
        if (!member->ScrapMode)
            member->ScrapTarget = nullptr;
        member->HideInventoryPopups();
    }
    void RefreshInventoryWindow() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->RefreshInventoryWindow();
    }

    // the weapon slots, dropping and giving to another member
    void SelectEquipLearn(int weaponSlot) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->SelectEquipLearn(weaponSlot);
    }
    void DropSelectedItem() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->DropSelectedInventoryItem();
    }
    void UnequipSelectedWeapon() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->UnequipSelectedSlot();
    }
    void DropSelectedWeapon() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->DropSelectedSlotWeapon();
    }
    void ArmSelectedWeapon() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ActivateEquippedWeapon(false);
    }
    void TransferItemToMember(int partyMember) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->TransferSelectedItem(partyMember);
    }
    void UseHealItemOn(int partyMember) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->HealPartyMember(partyMember);
    }

    // selling and depositing
    void QuickSell(int slot) override
    {
        // The sign carries the kind of slot and is passed on unchanged: 4 is inventory slot 4, -2
        // is weapon slot 2. Zero is the first inventory slot, which cannot clash because weapon
        // slots count from 1.
        if (CTeammateUnit* member = SelectedPartyMember())
            member->QuickSell(slot);
    }
    void OpenSellPopup(bool equippedWeapon) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->StartSale(equippedWeapon, true);
    }
    void SellItem(int pieces) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->SellSelectedItem(pieces, true);
    }
    void SellTypedQuantity() override
    {
        // No count is passed here; the member's operation gets the typed quantity itself.
        if (CTeammateUnit* member = SelectedPartyMember())
            member->SellTypedQuantity();
    }
    void ConvertSelectedItemToSerum() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ConvertSelectedItemToSerum();
    }

    // repairs, weapon bonuses, ammunition and the scrap choice
    void EnchantAmmo(bool fromItemList) override
    {
        // Here true means the inventory item. The bonus and repair operations below take the
        // opposite flag, where true means the weapon slot, so the arguments must not be swapped
        // between them.
        if (CTeammateUnit* member = SelectedPartyMember())
            member->EnhanceSelectedAmmo(fromItemList);
    }
    void AddWeaponBonus(bool fromWeaponSlot) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->AddBonusToSelectedWeapon(fromWeaponSlot);
    }
    void SelectRepairItem(bool fromWeaponSlot) override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->SelectRepairItem(fromWeaponSlot);
    }
    void FieldRepairScrapTarget() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->FieldRepairScrapTarget();
    }
    void StartScrapSelection() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->StartScrapMode();
    }
    void CancelScrapSelection() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->EndScrapMode();
    }

    // drag and drop, and letters
    void FollowDrag() override
    {
        // Whether a drag is under way is not tested here; IsDragging answers that separately.
        if (CTeammateUnit* member = SelectedPartyMember())
            member->Inventory.MoveDraggedIcon();
    }
    void PickForDrag() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->Inventory.PickUpItem();
    }
    void ReadLetterItem() override
    {
        CTeammateUnit* member = SelectedPartyMember();
        if (member == nullptr)
            return;
        // The letter is read first, so the refresh shows the inventory as reading has left it.
        // ShowLetter makes the same call without the refresh.
        member->Inventory.ReadLetter();
        member->RefreshInventoryWindow();
    }
    void ShowLetter() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->Inventory.ReadLetter();
    }
    void HideLetter() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->Inventory.CloseLetter();
    }

    bool HasTradePartner() override { return GetPartyList().tradePartner != nullptr; }
    bool IsLocker() override
    {
        const CNPCUnit* partner = GetPartyList().tradePartner;
        return partner != nullptr && partner->Locker != 0;
    }
    // Only the pointer is cleared; the unit itself is not destroyed. From here on the partner
    // operations do nothing until a new partner is set.
    void ClearTradePartner() override { GetPartyList().tradePartner = nullptr; }
    void OpenTradeSlotPopup(int slot) override
    {
        // One number covers both ranges, so 19 is the last trade slot and 20 the first shop offer;
        // the partner tells them apart.
        if (CNPCUnit* partner = GetPartyList().tradePartner)
            partner->ShowTradeItemPopup(slot);
    }
    void QuickBuy(int slot) override
    {
        if (CNPCUnit* partner = GetPartyList().tradePartner)
            partner->QuickBuy(slot);
    }
    void ShowBuyQuantityPopup(bool ask) override
    {
        if (CNPCUnit* partner = GetPartyList().tradePartner)
            partner->ShowBuyQuantityPopup(ask);
    }
    void ConfirmBuyQuantity() override
    {
        if (CNPCUnit* partner = GetPartyList().tradePartner)
            partner->ConfirmBuyQuantity();
    }
    void BuyConsumable(int button) override
    {
        // The button's widget number goes through as it is, so matching it to a consumable is the
        // partner's work.
        if (CNPCUnit* partner = GetPartyList().tradePartner)
            partner->BuySupplyDirect(button);
    }

    // the player's unit; an operation without a unit to carry it out is noted once
    void OpenDepositSerumPopup(bool withdraw) override
    {
        // This needs the player's unit to be a main character; a unit of another type counts as
        // missing and is noted as well.
        CMainCharacterUnit* mainCharacter = PlayerMainCharacter();
        if (mainCharacter == nullptr)
        {
            NoteInventoryScreenAbsent("the player's unit's OpenDepositSerumPopup");
            return;
        }
        // The direction is set before the popup is shown. ConfirmDepositSerum passes no direction,
        // so this field is the only place where this class states it.
        mainCharacter->SerumWithdrawMode = withdraw;
        mainCharacter->ShowSerumTransferPopup();
    }
    void ConfirmDepositSerum() override
    {
        CMainCharacterUnit* mainCharacter = PlayerMainCharacter();
        if (mainCharacter != nullptr)
            mainCharacter->ConfirmSerumTransfer();
        else
            NoteInventoryScreenAbsent("the player's unit's ConfirmDepositSerum");
    }
    void ClosePlayerInventoryPopups() override
    {
        // This reaches the player's unit whoever is selected, and unlike CloseInventoryPopups it
        // leaves ScrapTarget alone.
        CTeammateUnit* player = PlayerTeammate();
        if (player != nullptr)
            player->HideInventoryPopups();
        else
            NoteInventoryScreenAbsent("the player's unit's CloseInventoryPopups");
    }
    void RefreshPlayerInventoryWindow() override
    {
        CTeammateUnit* player = PlayerTeammate();
        if (player != nullptr)
            player->RefreshInventoryWindow();
        else
            NoteInventoryScreenAbsent("the player's unit's RefreshInventoryWindow");
    }

private:
    /// The player's unit as a party unit, or null (no scene, no player's unit).
    static CTeammateUnit* PlayerTeammate()
    {
        IUnitScene* scene = SceneFace<IUnitScene>();
        // A dynamic_cast of null gives null, so no scene, no player's unit and a unit of another
        // type all end in the same null result for the callers to test.
        return dynamic_cast<CTeammateUnit*>(scene != nullptr ? scene->GetPlayerUnit() : nullptr);
    }
    /// The player's unit as the main character, or null.
    static CMainCharacterUnit* PlayerMainCharacter() { return dynamic_cast<CMainCharacterUnit*>(PlayerTeammate()); }
};

}

template <>
IInventoryScreenGame& CFaceLookup<IInventoryScreenGame>::Own()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and every caller shares one object.
    static CGameInventoryScreenGame own;
    return own;
}

}
