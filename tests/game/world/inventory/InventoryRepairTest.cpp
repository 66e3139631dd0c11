// The inventory's weapon services: the repair with the party's weapon
// parts or by a trader, which record each button works on, and the scrap
// choice that scraps one weapon to repair another, confirmed or cancelled.

#include "tests/game/support/SerumServicesFixture.h"

#include "game/world/inventory/PartyList.h"
#include "game/world/units/party/NPCUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

using Ashgrave::CInventoryItem;

/// The recording neighbours, with the scrap choice's confirmation and end carried out.
class CScrapNeighbours : public InventoryActionsFixture::CRecordingNeighbours
{
public:
    void ConfirmScrap(Ashgrave::CTeammateUnit& unit) override
    {
        calls.push_back("confirm scrap");
        unit.ConfirmScrap();
    }
    void EndScrapMode(Ashgrave::CTeammateUnit& unit) override
    {
        calls.push_back("end scrap");
        unit.EndScrapMode();
    }
};

class InventoryRepairTest : public SerumServicesFixture::CSerumServicesTest
{
protected:
    void SetUp() override
    {
        CSerumServicesTest::SetUp();
        Record().GetSkill(Ashgrave::RPG_MECHANICAL)->value = 0;
    }
    void TearDown() override
    {
        Ashgrave::GetPartyList().tradePartner = nullptr;
        CSerumServicesTest::TearDown();
    }
    /// How many of the world's calls are exactly `call`.
    int Calls(const std::string& call)
    {
        return static_cast<int>(std::count(world.calls.begin(), world.calls.end(), call));
    }

    CScrapNeighbours scrapNeighbours;
};

TEST_F(InventoryRepairTest, ThePartyRepairsWithItsPartsAtNoPartnerOrALocker)
{
    Ashgrave::CNPCUnit locker("Locker", nullptr, "NPCUnit", nullptr);
    locker.Locker = 1;
    // A common weapon of subtype 7 costs 3 parts.
    for (Ashgrave::CNPCUnit* partner : {static_cast<Ashgrave::CNPCUnit*>(nullptr), &locker})
        for (int owned : {3, 2})
        {
            const std::string what = (partner ? "locker, " : "no partner, ") + std::to_string(owned) + " parts";
            Ashgrave::GetPartyList().tradePartner = partner;
            CInventoryItem& parts = Parts(0, owned);
            CInventoryItem& weapon = Weapon(2, 0, 10);
            Record().serum = 50.0f;
            world.calls.clear();
            neighbours.Take();

            unit->RepairItem(weapon);

            if (owned == 3)
            {
                EXPECT_TRUE(parts.IsEmpty()) << what;
                EXPECT_EQ(0, unit->Inventory.CountWeaponParts()) << what;
                EXPECT_LE(11, weapon.stats.durability) << what;
                EXPECT_GE(12, weapon.stats.durability) << what;
                EXPECT_EQ("refresh", neighbours.Take()) << what;
            }
            else
            {
                EXPECT_EQ(2, parts.quantity) << what;
                EXPECT_EQ(10, weapon.stats.durability) << what;
                EXPECT_EQ(1, Calls("message 2 You don't have enough scraps to repair this weapon.")) << what;
            }
            EXPECT_FLOAT_EQ(50.0f, Record().serum) << what;
        }
}

// Short of parts, the repair popup offers the two repairs that need none: a
// field repair, and a repair with another weapon of the kind when there is one.
TEST_F(InventoryRepairTest, ShortOfPartsThePopupOffersAFieldRepairOrAnotherWeaponOfTheKind)
{
    Parts(0, 2);
    CInventoryItem& weapon = Weapon(2, 0, 10);
    W("PopupRepair").visible = false;

    unit->RepairItem(weapon);
    EXPECT_EQ(&weapon, unit->ScrapTarget);
    EXPECT_TRUE(W("PopupRepair").visible);
    EXPECT_TRUE(W("PRWItem").disabled) << "no other weapon of its kind to scrap";

    Weapon(5, 0, 20, 20);
    unit->RepairItem(weapon);
    EXPECT_FALSE(W("PRWItem").disabled);

    neighbours.Take();
    unit->FieldRepairScrapTarget();
    EXPECT_EQ(nullptr, unit->ScrapTarget) << "the field repair uses the target up";
    EXPECT_EQ("hide popups, refresh", neighbours.Take());
    EXPECT_EQ(2, unit->Inventory.CountWeaponParts());
}

TEST_F(InventoryRepairTest, ATraderRepairsForTheWholePriceAndTakesUpToTwoMaluses)
{
    Ashgrave::CNPCUnit trader("Trader", nullptr, "NPCUnit", nullptr);
    trader.CanRepair = 1;
    Ashgrave::GetPartyList().tradePartner = &trader;
    itemTemplate.SetPropertyValue("Trade_value", "100");
    for (int maluses : {3, 1, 0})
    {
        CInventoryItem& weapon = Weapon(2, 0, 10);
        for (int index = 0; index < maluses; ++index)
            weapon.stats.bonuses[static_cast<std::size_t>(index)] = 1.0f;
        const float price = unit->GetItemTradeValue(weapon);
        ASSERT_GT(price, 0.0f);
        const auto enhancements = weapon.stats.enhancements;
        Record().serum = price;
        trader.GetRpgRecord().serum = 5.0f;
        world.calls.clear();

        unit->RepairItem(weapon);

        EXPECT_FLOAT_EQ(0.0f, Record().serum) << maluses;
        EXPECT_FLOAT_EQ(5.0f + price, trader.GetRpgRecord().serum) << maluses;
        EXPECT_EQ(20, weapon.stats.durability) << maluses;
        EXPECT_EQ(maluses > 2 ? maluses - 2 : 0, weapon.stats.CountBonuses()) << maluses;
        EXPECT_EQ(enhancements, weapon.stats.enhancements) << maluses;
        EXPECT_EQ(1, Calls("message 4 Your weapon was repaired.")) << maluses;
    }

    // A cent short: nothing is paid or repaired.
    CInventoryItem& weapon = Weapon(2, 0, 10);
    const float price = unit->GetItemTradeValue(weapon);
    Record().serum = price - 0.01f;
    world.calls.clear();
    unit->RepairItem(weapon);
    EXPECT_FLOAT_EQ(price - 0.01f, Record().serum);
    EXPECT_EQ(10, weapon.stats.durability);
    EXPECT_EQ(1, Calls("message 2 You cannot afford to repair this weapon."));
}

TEST_F(InventoryRepairTest, EachButtonWorksOnTheRecordItsFlagNames)
{
    CInventoryItem& listed = Weapon(2, 0, 10);
    CInventoryItem& slotted = unit->Inventory.weaponSlots[0];
    slotted = listed;
    unit->Inventory.selectedSlot = 2;
    unit->Inventory.lastSelectedEquipSlot = 1;
    Parts(0, 20);
    SetLuck(1000);
    Record().serum = 100.0f;
    itemTemplate.SetPropertyValue("Subtype", "12");

    // The enchant button's flag means the list.
    SeedNextDraw(100, [](int draw) { return draw < 95; });
    unit->EnhanceSelectedAmmo(true);
    EXPECT_GT(listed.stats.enchantDamage, 0.0f);
    EXPECT_EQ(0.0f, slotted.stats.enchantDamage);

    // The repair button's flag means the weapon slot.
    unit->SelectRepairItem(true);
    EXPECT_EQ(10, listed.stats.durability);
    EXPECT_LE(11, slotted.stats.durability);

    // The bonus button's flag means the weapon slot too.
    unit->AddBonusToSelectedWeapon(false);
    EXPECT_EQ(2, listed.stats.CountEnhancements());   // the bonus and the enchantment
    EXPECT_EQ(0, slotted.stats.CountEnhancements());

    // A selection out of range does nothing.
    unit->Inventory.selectedSlot = 15;
    unit->Inventory.lastSelectedEquipSlot = 4;
    const float serum = Record().serum;
    unit->EnhanceSelectedAmmo(true);
    unit->SelectRepairItem(true);
    unit->AddBonusToSelectedWeapon(true);
    EXPECT_FLOAT_EQ(serum, Record().serum);
}

TEST_F(InventoryRepairTest, TheScrapChoiceScrapsTheChosenWeaponOrEndsOnCancel)
{
    InventoryActionsFixture::CHandedNeighbours scrapping{scrapNeighbours};
    // Frames of our own, to read the images the choice gives them.
    unit->Inventory.items[3].selectionWindow = gui.Make("TaharezLook/StaticImage", "TargetFrame");
    unit->Inventory.items[5].selectionWindow = gui.Make("TaharezLook/StaticImage", "ChoiceFrame");
    for (bool confirmed : {true, false})
    {
        CInventoryItem& target = Weapon(3, 0, 10);
        CInventoryItem& choice = Weapon(5, 0, 20, 20);
        CInventoryItem& other = Weapon(6, 0, 20, 20);
        other.subtype = 2;
        unit->ScrapTarget = &target;

        unit->StartScrapMode();
        ASSERT_TRUE(unit->ScrapMode);
        EXPECT_EQ("Select item to scrap for parts (Escape to cancel)", W("InvName").text);
        EXPECT_TRUE(W("InvBtn4").disabled);
        EXPECT_FLOAT_EQ(0.2f, W("InvBtn4").alpha);
        EXPECT_EQ("set:Dedaro_Windows image:GreenSelection", W("TargetFrame").properties["Image"]);
        EXPECT_FALSE(W("InvBtn6").disabled);
        EXPECT_EQ("set:Dedaro_Windows image:RedSelection", W("ChoiceFrame").properties["Image"]);
        EXPECT_TRUE(W("InvBtn7").disabled);
        EXPECT_TRUE(W("InvBtn1").disabled);

        // Only a weapon of the target's kind is taken; the target itself is not.
        unit->ShowItemPopup(6);
        unit->ShowItemPopup(3);
        EXPECT_EQ(0, unit->Inventory.pending.code);
        unit->ShowItemPopup(5);
        EXPECT_EQ(4, unit->Inventory.pending.code);
        EXPECT_EQ(&choice, unit->Inventory.pending.item);
        EXPECT_EQ("Repair using this item", W("ActionText").text);
        scrapNeighbours.Take();

        if (confirmed)
            unit->ConfirmPendingAction();
        else
            unit->CancelPendingAction();

        EXPECT_FALSE(unit->ScrapMode);
        EXPECT_EQ(nullptr, unit->ScrapTarget);
        EXPECT_EQ(0, unit->Inventory.pending.code);
        EXPECT_EQ(confirmed, choice.IsEmpty()) << confirmed;
        EXPECT_EQ(confirmed ? 11 : 10, std::min(target.stats.durability, 11)) << confirmed;
        const std::string calls = scrapNeighbours.Take();
        EXPECT_EQ(confirmed, (", " + calls + ",").find(", scrap,") != std::string::npos) << calls;
        EXPECT_EQ(unit->GetUnitName(), W("InvName").text);
        EXPECT_EQ("set:TaharezLook image:Empty", W("ChoiceFrame").properties["Image"]);
        for (const char* button : {"InvBtn1", "InvBtn4", "InvBtn6", "InvBtn7"})
        {
            EXPECT_FALSE(W(button).disabled) << button;
            EXPECT_FLOAT_EQ(1.0f, W(button).alpha) << button;
        }
    }

    // A weapon slot's weapon is scrapped straight from its slot.
    CInventoryItem& target = Weapon(3, 0, 10);
    CInventoryItem& slot = unit->Inventory.weaponSlots[1];
    slot = Weapon(5, 0, 20, 20);
    unit->Inventory.items[5].MakeEmpty();
    unit->ScrapTarget = &target;
    unit->StartScrapMode();
    EXPECT_TRUE(unit->OfferScrapRecord(slot, 1));
    unit->ConfirmPendingAction();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_LE(11, target.stats.durability);

    // Without a target there is no choice to make.
    unit->StartScrapMode();
    EXPECT_FALSE(unit->ScrapMode);
}

}
