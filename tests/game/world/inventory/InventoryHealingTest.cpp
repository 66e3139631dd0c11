// Who is treated: a lantern battery used from the inventory, "PopupHeal"
// filled for the party on the sample layout, the member chosen in it, and
// the automatic healer picking the most wounded member.

#include "tests/game/world/inventory/PartyCareFixture.h"

#include "game/world/units/Lantern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CInventoryItem;
using Ashgrave::CLantern;
using Ashgrave::CTeammateUnit;
using PartyCareFixture::CPartyCareTest;

// Puts an item in a member's inventory with Give, points selectedSlot at it and calls
// UseSelectedConsumable. A battery acts at once on the user's own lantern, while a kit or water
// opens "PopupHeal", and HealPartyMember then treats the member chosen by index. HealPopupHeals is
// set when the popup opens and tells a kit from water. UpdateAutoHeal needs neither popup nor
// selection: it is driven by elapsed milliseconds through AutoHealTimer and takes its kit from the
// party.
class InventoryHealingTest : public CPartyCareTest
{
protected:
    void SetUp() override
    {
        CPartyCareTest::SetUp();
        kit = Consumable("Medkit", Ashgrave::kItemMedicalKit, 10, 10);
        water = Consumable("Water", Ashgrave::kItemWater, 10, 10);
    }

    // Both templates are set anew in SetUp before each test and are not freed here.
    Ashgrave::CRPGItemsTemplate* kit = nullptr;
    Ashgrave::CRPGItemsTemplate* water = nullptr;
};

TEST_F(InventoryHealingTest, ABatteryTradesPlacesWithTheLanternsAndAnEmptyOneIsThrownAway)
{
    Ashgrave::CRPGItemsTemplate* battery = Consumable("Battery", Ashgrave::kItemLanternBattery, 0, 0);
    // This reference stays bound to slot 4. The later Give calls refill the same record in place,
    // so the loop can read the outcome through it.
    CInventoryItem& record = Give(Bob(), 4, battery, Ashgrave::kItemLanternBattery, 0);
    Bob().Inventory.selectedSlot = 4;
    // For a battery this field is its charge in percent: 80 stands for a lantern level of 0.80.
    record.stats.enchantIndex = 80;
    Bob().UseSelectedConsumable();
    EXPECT_EQ(80, record.stats.enchantIndex) << "without a lantern nothing changes";
    EXPECT_TRUE(TakeMessages().empty());

    // The lantern is fitted only now, because the use above had to run without one.
    Bob().Lantern = Ashgrave::TOwnedPart<CLantern>(new CLantern(), [](CLantern* lantern) { delete lantern; });
    struct SCase
    {
        float lanternBattery;   ///< milliseconds left
        int itemPower;
        int itemPowerAfter;     ///< -1: the record is emptied
    };
    // The charges trade places: a lantern at half takes the 90 and leaves 50 in the record. At 0.9
    // % less than one whole percent would be left, so the record is emptied instead of keeping a
    // 0.
    const SCase cases[] = {{CLantern::kFullBattery, 100, 100}, {CLantern::kFullBattery * 0.5f, 90, 50},
                           {CLantern::kFullBattery * 0.009f, 80, -1}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.itemPower);
        Give(Bob(), 4, battery, Ashgrave::kItemLanternBattery, 0).stats.enchantIndex = test.itemPower;
        // Set for each row, since the row before left the lantern at its own battery's charge.
        Bob().Lantern->Battery = test.lanternBattery;
        // The result is dropped on purpose: only the calls made by the use below should be in the
        // next Take.
        kitNeighbours.Take();
        Bob().UseSelectedConsumable();
        EXPECT_FLOAT_EQ(static_cast<float>(test.itemPower) / 100.0f, Bob().Lantern->GetBatteryLevel());
        if (test.itemPowerAfter < 0)
        {
            EXPECT_TRUE(record.IsEmpty()) << "less than 1 % left";
        }
        else
        {
            EXPECT_EQ(test.itemPowerAfter, record.stats.enchantIndex);
        }
        EXPECT_EQ("hide popups, refresh", kitNeighbours.Take());
        // The whole list is compared, so each use gives exactly one message, also when the old
        // battery is thrown away.
        EXPECT_EQ(std::vector<std::string>{"message 1 Lantern batteries were replaced."}, TakeMessages());
    }
}

TEST_F(InventoryHealingTest, ThePopupOffersEachMemberTheUnitItselfIncludedAndTheRestReadNA)
{
    // The party is the hero and Bob only, in that order. They fill entries 1 and 2, and entries 3
    // to 6 have no member.
    Ashgrave::GetPartyList().RebuildFrom(&hero, {unit.get()});
    // Health and stamina differ in both value and maximum, so a tooltip built from the wrong
    // attribute cannot pass.
    SetAttribute(Bob(), Ashgrave::RPG_HEALTH, 40.0f, 100.0f);
    SetAttribute(Bob(), Ashgrave::RPG_STAMINA, 12.5f, 50.0f);
    Bob().RpgRecord.characterLevel = 3;
    struct SCase
    {
        int type;
        bool heals;
        const char* bobTooltip;
    };
    const SCase cases[] = {{Ashgrave::kItemMedicalKit, true, "Heal  Bob (Lvl: 3, HP: 40.00/100.00)"},
                           {Ashgrave::kItemWater, false, "Refresh  Bob (Lvl: 3, ST: 12.50/50.00)"}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.bobTooltip);
        Give(Bob(), 0, test.heals ? kit : water, test.type, 2);
        Bob().Inventory.selectedSlot = 0;
        W("PopupHeal").visible = false;
        // Starts as the opposite of what is expected, so only the call below can make the check
        // after it hold.
        Bob().HealPopupHeals = !test.heals;
        Bob().UseSelectedConsumable();
        EXPECT_EQ(test.heals, Bob().HealPopupHeals);
        EXPECT_TRUE(W("PopupHeal").visible);
        EXPECT_EQ("on Hero", W("PHFM1").text);
        EXPECT_EQ("on Bob", W("PHFM2").text);
        EXPECT_FALSE(W("PHFM2").disabled) << "the unit using the item is offered too";
        EXPECT_EQ(test.bobTooltip, W("PHFM2").tooltip);
        for (const char* entry : {"PHFM3", "PHFM4", "PHFM5", "PHFM6"})
        {
            EXPECT_EQ("N/A", W(entry).text) << entry;
            EXPECT_EQ("N/A", W(entry).tooltip) << entry;
            EXPECT_TRUE(W(entry).disabled) << entry;
        }
    }
}

TEST_F(InventoryHealingTest, TheChosenMemberGetsWhatThePopupWasOpenedForWhateverShowsNow)
{
    // Both attributes are equally low, so what starts to regenerate depends on the item used and
    // not on what ann needs more.
    SetAttribute(ann, Ashgrave::RPG_HEALTH, 20.0f, 100.0f);
    SetAttribute(ann, Ashgrave::RPG_STAMINA, 20.0f, 100.0f);
    CInventoryItem& kits = Give(Bob(), 0, kit, Ashgrave::kItemMedicalKit, 2);
    CInventoryItem& bottles = Give(Bob(), 1, water, Ashgrave::kItemWater, 2);
    Bob().Inventory.selectedSlot = 1;
    Bob().UseSelectedConsumable();
    // The choice must not depend on the popup still being visible.
    W("PopupHeal").visible = false;
    // Members are counted from zero, so 2 is ann. The 3 and -1 used at the end fall outside the
    // party and must cost no kit.
    Bob().HealPartyMember(2);
    EXPECT_EQ(1, bottles.quantity) << "water was used last";
    EXPECT_TRUE(ann.StaminaRegenerating);
    EXPECT_FALSE(ann.HealthRegenerating);

    Bob().Inventory.selectedSlot = 0;
    Bob().UseSelectedConsumable();
    Bob().HealPartyMember(2);
    EXPECT_EQ(1, kits.quantity);
    EXPECT_TRUE(ann.HealthRegenerating);
    Bob().HealPartyMember(3);
    Bob().HealPartyMember(-1);
    EXPECT_EQ(1, kits.quantity) << "no member there";
}

TEST_F(InventoryHealingTest, TheAutomaticHealerTreatsTheMostWoundedBelowAThirdWithAnyMembersKit)
{
    Bob().AutoHeal = true;
    struct SCase
    {
        const char* what;
        float heroHealth, annHealth;
        bool annHealing;
        CTeammateUnit* patient;   ///< null: nobody
    };
    // The limit is a third of the maximum: 40 of 100 is above it, 30 and 20 are below. In the last
    // row ann is lower but already regenerating, so the hero at 30 is treated.
    const SCase cases[] = {
        {"40 % is not wounded enough", 100.0f, 40.0f, false, nullptr},
        {"the lower of 30 % and 20 %", 30.0f, 20.0f, false, &ann},
        {"one being healed is skipped", 30.0f, 20.0f, true, &hero},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        // The kits lie with the hero while Bob does the healing. The stack is refilled to 3 for
        // each row, so one treatment leaves 2.
        CInventoryItem& kits = Give(hero, 0, kit, Ashgrave::kItemMedicalKit, 3);
        SetAttribute(hero, Ashgrave::RPG_HEALTH, test.heroHealth, 100.0f);
        SetAttribute(ann, Ashgrave::RPG_HEALTH, test.annHealth, 100.0f);
        hero.HealthRegenerating = false;
        ann.HealthRegenerating = test.annHealing;
        // A finished timer lets the very next update look for a patient.
        Bob().AutoHealTimer.done = true;

        Bob().UpdateAutoHeal(16);
        EXPECT_EQ(test.patient == &hero, hero.HealthRegenerating);
        EXPECT_EQ(test.patient == &ann || test.annHealing, ann.HealthRegenerating);
        EXPECT_EQ(test.patient != nullptr ? 2 : 3, kits.quantity) << "the healer carries no kit of its own";
        // The timer looks again after ten seconds after a treatment, else after one.
        Bob().UpdateAutoHeal(1100);
        // 1100 ms outlasts the wait of one second but not the one of ten.
        EXPECT_EQ(test.patient == nullptr, Bob().AutoHealTimer.done);
        if (test.patient != nullptr)
        {
            // Together with the 1100 ms before, this makes 10100 ms, just past the ten seconds.
            Bob().UpdateAutoHeal(9000);
            EXPECT_TRUE(Bob().AutoHealTimer.done);
        }
    }
}

}
