// The item popups: which popup a record's kind opens, the sell buttons by
// the trade partner, the weapon popup's offers, the quest popup's destroy
// button, the empty weapon slot and the transfer entries.

#include "tests/game/support/InventoryActionsFixture.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/world/units/party/NPCUnit.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using InventoryActionsFixture::CInventoryActionsTest;

// Fills an inventory slot with a record of some kind, opens it with ShowItemPopup and reads the
// recorded windows back by name. The kind picks the popup, while the trade partner in the shared
// party list, set before the call, decides how its sell, repair and bonus buttons look. ShownPopup
// and HideAll both walk this list, so a popup missing from it would go unnoticed.
// ShowTransferPopup is checked separately, against the order of the party.
const char* const kPopups[] = {"PopupWeapon", "PopupDoctrine", "PopupHealthPack", "PopupLetter", "PopupQuest"};

class InventoryPopupsTest : public CInventoryActionsTest
{
protected:
    /// The one popup shown, "" for none, "several" for more.
    std::string ShownPopup()
    {
        // The first visible popup puts its name here, and a further one turns it into "several",
        // which then stays.
        std::string shown;
        for (const char* name : kPopups)
            if (W(name).visible)
                shown = shown.empty() ? name : "several";
        return shown;
    }
    void HideAll()
    {
        for (const char* name : kPopups)
            W(name).visible = false;
    }
};

TEST_F(InventoryPopupsTest, EachKindOpensItsPopupAndSellsOnlyAtAPartner)
{
    struct SCase
    {
        int type;
        const char* popup;
        const char* sell;   ///< the popup's sell button; null: none
    };
    // Kinds 2 and 6 have no popup, but opening them still selects the slot.
    const SCase cases[] = {
        {1, "PopupWeapon", "PWSell"},     {5, "PopupDoctrine", "PDSell"}, {7, "PopupHealthPack", "PHSell"},
        {9, "PopupHealthPack", "PHSell"}, {11, "PopupHealthPack", "PHSell"}, {12, "PopupLetter", "PLSell"},
        {4, "PopupQuest", "PQSell"},      {10, "PopupQuest", "PQSell"},   {13, "PopupQuest", "PQSell"},
        {2, "", nullptr},                 {6, "", nullptr},
    };
    // The two partners differ in the Locker flag alone, which turns the button's text from "Sell"
    // to "Deposit".
    Ashgrave::CNPCUnit locker("Locker", nullptr, "NPCUnit", nullptr);
    locker.Locker = 1;
    Ashgrave::CNPCUnit trader("Trader", nullptr, "NPCUnit", nullptr);
    for (const SCase& one : cases)
    {
        Fill(3, one.type);
        Ashgrave::CNPCUnit* partners[] = {nullptr, &locker, &trader};
        for (Ashgrave::CNPCUnit* partner : partners)
        {
            // Set before the popup opens, because opening it is what writes the sell button's
            // state.
            Ashgrave::GetPartyList().tradePartner = partner;
            // Without this a popup left from an earlier pass would be counted too, and kinds 2 and
            // 6 could not be seen to open nothing.
            HideAll();
            unit->ShowItemPopup(3);
            EXPECT_EQ(one.popup, ShownPopup()) << one.type;
            EXPECT_EQ(3, unit->Inventory.selectedSlot);
            // There is no button name to look up for these kinds.
            if (one.sell == nullptr)
                continue;
            const MenuFakes::CWindowRecord& sell = W(one.sell);
            const std::string what = std::to_string(one.type) + (partner ? " at " + partner->GetName() : "");
            EXPECT_EQ(partner == nullptr, sell.disabled) << what;
            if (partner == nullptr)
                EXPECT_EQ(one.type == 1 ? "N/A" : "Not available", sell.tooltip) << what;
            else
                EXPECT_EQ(partner == &locker ? "Deposit" : "Sell", sell.text) << what;
        }
    }

    // An empty record or an index out of the list opens nothing, but selects.
    HideAll();
    // Only slot 3 was filled above, so slot 0 is an empty record.
    unit->ShowItemPopup(0);
    unit->ShowItemPopup(20);
    EXPECT_EQ("", ShownPopup());
    // The selected slot can therefore lie outside the list, and code that indexes with it has to
    // check the range first.
    EXPECT_EQ(20, unit->Inventory.selectedSlot);
}

TEST_F(InventoryPopupsTest, TheQuestPopupDisablesDestroyForKinds10And13Only)
{
    for (int type : {4, 10, 13})
    {
        // Cleared for each kind, so a disabled button can come only from the call below and not
        // from the kind before.
        W("PQDestroy").disabled = false;
        Fill(0, type);
        unit->ShowItemPopup(0);
        EXPECT_EQ(type != 4, W("PQDestroy").disabled) << type;
    }
}

TEST_F(InventoryPopupsTest, AMeleeWeaponCannotBeEnchantedAndWithoutAPartnerRepairsWithParts)
{
    // Attack type 1 is melee. It is set on the template, not on the record, and read when the
    // popup opens.
    itemTemplate.SetPropertyValue("Attack_type", "1");
    Fill(0, 1);
    neighbours.repairPossible = true;
    unit->ShowItemPopup(0);
    EXPECT_TRUE(W("PWEnchantAmmo").disabled);
    EXPECT_EQ("Not available for melee weapons", W("PWEnchantAmmo").tooltip);
    EXPECT_FALSE(W("PWRepair").disabled);
    EXPECT_EQ("Repair with parts", W("PWRepair").tooltip);
    // The bonus stays closed here, where no trade partner has been set.
    EXPECT_TRUE(W("PWAddBonus").disabled);

    // The record in slot 0 is not refilled: opening it again is enough to pick up the changed
    // template.
    itemTemplate.SetPropertyValue("Attack_type", "2");
    unit->ShowItemPopup(0);
    EXPECT_FALSE(W("PWEnchantAmmo").disabled);
    EXPECT_EQ("Enchant offer", W("PWEnchantAmmo").tooltip);
}

TEST_F(InventoryPopupsTest, AtARepairingTraderAWholeWeaponNeedsNoRepairAndTheBonusFollowsItsOffer)
{
    Ashgrave::CNPCUnit trader("Trader", nullptr, "NPCUnit", nullptr);
    trader.CanRepair = 1;
    trader.AddBonus = 1;
    Ashgrave::GetPartyList().tradePartner = &trader;
    Fill(0, 1);
    // The bonus needs both this answer and the trader's AddBonus flag. The second half clears only
    // the flag, and the button closes.
    neighbours.bonusPossible = true;
    unit->ShowItemPopup(0);
    EXPECT_TRUE(W("PWRepair").disabled);
    // Only this phrase and the price of 0.00 are looked for, so the rest of the tooltip may change
    // freely.
    EXPECT_NE(std::string::npos, W("PWRepair").tooltip.find("(Your weapon is already in good shape)"));
    EXPECT_NE(std::string::npos, W("PWRepair").tooltip.find("0.00"));
    EXPECT_FALSE(W("PWAddBonus").disabled);
    EXPECT_EQ("Bonus offer", W("PWAddBonus").tooltip);

    trader.AddBonus = 0;
    unit->ShowItemPopup(0);
    EXPECT_TRUE(W("PWAddBonus").disabled);
    EXPECT_EQ("N/A", W("PWAddBonus").tooltip);
}

TEST_F(InventoryPopupsTest, TransferEntriesNameTheOtherMembersAndDisableTheRest)
{
    GameTests::CBoundUnit player("MainCharacterUnit", "Player");
    GameTests::CBoundUnit other("TeammateUnit", "Other");
    // The order given here is the order of the entries: Player is PTFM1, the unit itself PTFM2 and
    // Other PTFM3.
    Ashgrave::GetPartyList().RebuildFrom(&player, {unit.get(), &other});
    unit->ShowTransferPopup(true);
    EXPECT_TRUE(unit->TransferFromEquipment);
    EXPECT_TRUE(W("PopupTransfer").visible);
    EXPECT_FALSE(W("PTFM1").disabled);
    EXPECT_EQ("Player", W("PTFM1").text);
    // A result of 0 from rfind means the tooltip starts with this text. The health figures behind
    // it are left open.
    EXPECT_EQ(0u, W("PTFM1").tooltip.rfind("Transfer item to  Player (Lvl: 1, HP: ", 0)) << W("PTFM1").tooltip;
    // The unit keeps its entry, disabled, rather than being skipped, so an entry's number matches
    // the place in the party.
    EXPECT_TRUE(W("PTFM2").disabled) << "the unit itself";
    EXPECT_FALSE(W("PTFM3").disabled);
    for (const char* name : {"PTFM4", "PTFM5", "PTFM6"})
    {
        EXPECT_TRUE(W(name).disabled) << name;
        EXPECT_EQ("N/A", W(name).text) << name;
    }
}

}
