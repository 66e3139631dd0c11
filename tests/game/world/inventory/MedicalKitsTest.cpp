// Medical kits and water on real party members: the amount a heal pours in,
// where the kit comes from, what is used up, the refusals and their
// messages, the doctrine chances, and a teammate healing itself below half
// health once per pause.

#include "tests/game/world/inventory/PartyCareFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CInventoryItem;
using Ashgrave::CTeammateUnit;
using PartyCareFixture::CPartyCareTest;

// Exercises UseMedicalKit, DrinkWater and AutoUseMedicalKit on real units. Each test sets health
// or stamina, fills inventory records through Give, calls the action, then checks the patient's
// ramp, the pieces left and the recorded messages. An action only starts a ramp; the points arrive
// later, as time is passed to UpdateHealthRegeneration and UpdateStaminaRegeneration. Messages
// pile up in the shared world until TakeMessages drains them, so setup noise has to be taken
// before the call being checked.
class MedicalKitsTest : public CPartyCareTest
{
protected:
    void SetUp() override
    {
        CPartyCareTest::SetUp();
        // The low and high ends of the range are equal, so the rolled amount is fixed and the
        // tests can expect exact numbers.
        kit = Consumable("Medkit", Ashgrave::kItemMedicalKit, 25, 25);
        water = Consumable("Water", Ashgrave::kItemWater, 39, 39);
    }
    /// Runs the member's heal and drink ramps for `milliseconds` in steps of one second.
    static void Pour(CTeammateUnit& member, int milliseconds)
    {
        // A part of a second counts as a whole step: 1500 would run two updates of 1000, so pass
        // multiples of 1000.
        for (int step = 0; step < milliseconds; step += 1000)
        {
            member.UpdateHealthRegeneration(1000);
            member.UpdateStaminaRegeneration(1000);
        }
    }

    Ashgrave::CRPGItemsTemplate* kit = nullptr;
    Ashgrave::CRPGItemsTemplate* water = nullptr;
};

TEST_F(MedicalKitsTest, AKitPoursTheRolledShareOfThePatientsHealthInAndUsesOnePiece)
{
    Bob().RpgRecord.GetSkill(Ashgrave::RPG_MEDICAL)->value = 5;
    SetBonus(Bob(), "Heal bonus(%)", 10.0f);
    SetAttribute(ann, Ashgrave::RPG_HEALTH, 50.0f, 200.0f);
    CInventoryItem& kits = Give(Bob(), 3, kit, Ashgrave::kItemMedicalKit, 3);

    ASSERT_TRUE(Bob().UseMedicalKit(&ann, false));
    EXPECT_EQ(66, ann.HealthRegenerationRate) << "25 + skill 5 = 30, +10 % = 33, of 200";
    EXPECT_EQ(2, kits.quantity);
    EXPECT_NE("old tooltip", kits.description) << "the stack's tooltip is rebuilt";
    EXPECT_TRUE(TakeMessages().empty());
    // This has to come before any time is poured, because the running ramp is what refuses the
    // second kit.
    EXPECT_FALSE(Bob().UseMedicalKit(&ann, false)) << "the patient is still healing";
    EXPECT_EQ(2, kits.quantity) << "a refused kit is kept";

    // The rate is the total of the whole ramp, not points per second: 50 + 66 = 116 after five
    // one-second steps.
    Pour(ann, 5000);
    EXPECT_FLOAT_EQ(116.0f, Health(ann)) << "66 points over five seconds";
    Pour(ann, 1000);
    EXPECT_FALSE(ann.HealthRegenerating);
    EXPECT_FLOAT_EQ(116.0f, Health(ann));

    // A null patient means the medic treats itself, and SetUp left Bob at 100 of 100.
    EXPECT_FALSE(Bob().UseMedicalKit(nullptr, false)) << "the medic itself is at full health";
    EXPECT_EQ(2, kits.quantity);
    EXPECT_TRUE(TakeMessages().empty()) << "a patient at full health gets no message";

    // Ann stands at 116 of 200 with her ramp over, so she can be treated again; setting the
    // quantity to 1 makes this use the last piece.
    kits.quantity = 1;
    ASSERT_TRUE(Bob().UseMedicalKit(&ann, false));
    EXPECT_TRUE(kits.IsEmpty()) << "the last kit leaves an empty record";
    EXPECT_EQ(0, Bob().Inventory.CountMedicalKits());
}

TEST_F(MedicalKitsTest, TheDoctrineChancesKeepTheKitHealFullyOrHealAtOnce)
{
    struct SCase
    {
        const char* bonus;
        int amount;          ///< the heal started on a patient with 200 maximum health
        int kitsLeft;        ///< of 3
        const char* message; ///< "" none
        int rampMilliseconds;
    };
    // Each bonus is given as 100 percent, which turns the chance into a certainty. With skill 0
    // the plain heal is 25 % of 200 = 50, while the full heal starts a ramp of the whole maximum,
    // 200, although the patient already has 10.
    const SCase cases[] = {
        {"Heal without using health pack(%)", 50, 3,
         "message 3 You were able to heal your patient without using a medical kit", 5000},
        {"Full heal(%)", 200, 2, "message 3 Your patient has been fully healed", 5000},
        {"Instant heal(%)", 50, 2, "message 3 Instant heal", 1000},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.bonus);
        // New units for each row, so that neither a bonus nor a running heal carries over into the
        // next one.
        CTeammateUnit medic("Medic", nullptr, "TeammateUnit", nullptr);
        CTeammateUnit patient("Patient", nullptr, "TeammateUnit", nullptr);
        medic.RpgRecord.GetSkill(Ashgrave::RPG_MEDICAL)->value = 0;
        SetAttribute(patient, Ashgrave::RPG_HEALTH, 10.0f, 200.0f);
        // The instant heal is the patient's own chance, the others the medic's.
        SetBonus(std::string(test.bonus) == "Instant heal(%)" ? patient : medic, test.bonus, 100.0f);
        CInventoryItem& kits = Give(medic, 0, kit, Ashgrave::kItemMedicalKit, 3);
        TakeMessages();

        ASSERT_TRUE(medic.UseMedicalKit(&patient, false));
        EXPECT_EQ(test.amount, patient.HealthRegenerationRate) << "25 of 200";
        EXPECT_EQ(test.kitsLeft, kits.quantity);
        EXPECT_EQ(std::vector<std::string>{test.message}, TakeMessages());
        // Brackets the end of the ramp: 4900 ms is short of 5000 and 5100 is past it, or 900 and
        // 1100 around the instant heal's 1000. The zero-length updates give the unit one more pass
        // without moving time, so the checks do not depend on which pass notices the end.
        patient.UpdateHealthRegeneration(test.rampMilliseconds - 100);
        patient.UpdateHealthRegeneration(0);
        EXPECT_TRUE(patient.HealthRegenerating) << "not before its ramp is through";
        patient.UpdateHealthRegeneration(200);
        patient.UpdateHealthRegeneration(0);
        EXPECT_FALSE(patient.HealthRegenerating);
    }
}

TEST_F(MedicalKitsTest, AMedicWithoutAKitOfItsOwnTakesOneFromTheParty)
{
    SetAttribute(ann, Ashgrave::RPG_HEALTH, 10.0f, 100.0f);
    struct SCase
    {
        const char* what;
        CTeammateUnit* medic;
        int ownKits;          ///< -1: no kit record; 0: a used-up one
        int heroKits;         ///< the player's kits; 0: none
        bool search;
        bool healed;
        int heroKitsAfter;
        bool ownRecordEmptied;
        std::vector<std::string> messages;
    };
    // A missing record and a used-up one take different paths. Without a record the party is
    // searched even when `search` is false. A record with quantity 0 is cleared first, and then
    // only `search` lets the medic go on to another member's kits. When that ends the attempt, the
    // player's unit is told and the teammate is not.
    const std::vector<SCase> cases = {
        {"none of its own: the party's", unit.get(), -1, 2, false, true, 1, false, {}},
        {"none of its own, searching", unit.get(), -1, 2, true, true, 1, false, {}},
        {"none anywhere", unit.get(), -1, 0, true, false, 0, false,
         {"message 2 You do not have any medical kits available"}},
        {"its own used up: cleared", unit.get(), 0, 2, false, false, 2, true, {}},
        {"the player's own used up: cleared, and told", &hero, 0, 0, false, false, 0, true,
         {"message 2 You do not have any medical kits available"}},
        {"its own used up, searching: a member's", unit.get(), 0, 2, true, true, 1, false, {}},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        // Clears what the previous row left behind. Ann's ramp is switched off as well, since a
        // patient who is still healing would be refused whatever the kits are.
        for (CTeammateUnit* member : {&hero, unit.get()})
            member->Inventory.items[0].MakeEmpty();
        ann.HealthRegenerating = false;
        CInventoryItem* own = nullptr;
        if (test.ownKits >= 0)
            own = &Give(*test.medic, 0, kit, Ashgrave::kItemMedicalKit, test.ownKits);
        // When the hero is the medic, record 0 holds its own kits, so the party's stock moves to
        // record 1 and the two do not overwrite each other.
        CInventoryItem& heroKits = hero.Inventory.items[test.medic == &hero ? 1 : 0];
        if (test.heroKits > 0)
            Give(hero, test.medic == &hero ? 1 : 0, kit, Ashgrave::kItemMedicalKit, test.heroKits);
        TakeMessages();

        EXPECT_EQ(test.healed, test.medic->UseMedicalKit(&ann, test.search));
        EXPECT_EQ(test.healed, ann.HealthRegenerating);
        EXPECT_EQ(test.heroKitsAfter, heroKits.IsEmpty() ? 0 : heroKits.quantity);
        if (own != nullptr)
        {
            EXPECT_EQ(test.ownRecordEmptied, own->IsEmpty());
        }
        EXPECT_EQ(test.messages, TakeMessages());
        // The reset at the top of the loop empties only record 0, so the stock in record 1 has to
        // be cleared here.
        heroKits.MakeEmpty();
    }
}

TEST_F(MedicalKitsTest, WaterRefreshesTheDrinkerFromTheMedicsOwnWaterOnly)
{
    Bob().RpgRecord.GetSkill(Ashgrave::RPG_MEDICAL)->value = 1;
    // The infection is the medic's, not the drinker's, and still cuts what Ann receives below.
    Bob().Infected = true;
    Bob().Infection = 60.0f;
    SetAttribute(ann, Ashgrave::RPG_STAMINA, 10.0f, 50.0f);
    EXPECT_FALSE(Bob().DrinkWater(nullptr)) << "the medic itself is rested";
    EXPECT_TRUE(TakeMessages().empty());

    Give(hero, 0, water, Ashgrave::kItemWater, 4);
    EXPECT_FALSE(Bob().DrinkWater(&ann)) << "the party's water is not searched";
    EXPECT_EQ(std::vector<std::string>{"message 2 You don't have any water to drink"}, TakeMessages());
    // A record with no pieces left counts as no water: the refusal and its message are the same as
    // with no record at all.
    CInventoryItem& used = Give(Bob(), 1, water, Ashgrave::kItemWater, 0);
    EXPECT_FALSE(Bob().DrinkWater(&ann));
    EXPECT_TRUE(used.IsEmpty()) << "used-up water is cleared";
    EXPECT_EQ(std::vector<std::string>{"message 2 You don't have any water to drink"}, TakeMessages());

    CInventoryItem& bottles = Give(Bob(), 2, water, Ashgrave::kItemWater, 2);
    // Drops the calls recorded by the refusals above, so the next Take shows only what this drink
    // caused.
    kitNeighbours.Take();
    ASSERT_TRUE(Bob().DrinkWater(&ann));
    EXPECT_EQ(8, ann.StaminaRegenerationRate) << "39 + skill 1 = 40, less the 60 % infection = 16, of 50";
    EXPECT_EQ(1, bottles.quantity);
    EXPECT_EQ("hide popups, refresh", kitNeighbours.Take());
    EXPECT_FALSE(Bob().DrinkWater(&ann)) << "still drinking";
    EXPECT_EQ(1, bottles.quantity);
    EXPECT_EQ("hide popups, refresh", kitNeighbours.Take()) << "the window is rebuilt after a refusal too";
    Pour(ann, 5000);
    EXPECT_FLOAT_EQ(18.0f, ann.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_STAMINA)->current);
}

TEST_F(MedicalKitsTest, ATeammateBelowHalfHealthUsesAKitOnItselfOncePerSecond)
{
    CInventoryItem& kits = Give(Bob(), 0, kit, Ashgrave::kItemMedicalKit, 3);
    SetAttribute(Bob(), Ashgrave::RPG_HEALTH, 50.0f, 100.0f);
    // The comparison is strict: 50 of 100 uses nothing, 49 of 100 uses a kit.
    Bob().AutoUseMedicalKit(16);
    EXPECT_EQ(3, kits.quantity) << "exactly half is not below half";
    EXPECT_FALSE(Bob().SelfHealCooling);

    SetAttribute(Bob(), Ashgrave::RPG_HEALTH, 49.0f, 100.0f);
    Bob().AutoUseMedicalKit(16);
    EXPECT_EQ(2, kits.quantity);
    EXPECT_TRUE(Bob().HealthRegenerating);
    EXPECT_TRUE(Bob().SelfHealCooling);

    // The heal is over at once here; the pause still holds the next kit back.
    Bob().HealthRegenerating = false;
    // The pause runs on the time given to UpdateHealthRegeneration: 900 ms leaves it on, and 200
    // more makes 1100, past the second. Bob is still below half health because his heal was cut
    // short, so the next call uses another kit.
    Bob().UpdateHealthRegeneration(900);
    Bob().AutoUseMedicalKit(16);
    EXPECT_EQ(2, kits.quantity) << "not again within the second";
    Bob().UpdateHealthRegeneration(200);
    Bob().UpdateHealthRegeneration(0);
    EXPECT_FALSE(Bob().SelfHealCooling);
    Bob().AutoUseMedicalKit(16);
    EXPECT_EQ(1, kits.quantity);
}

}
