// The serum services of a character's record: the ammunition enchantment
// (its price, roll bounds and damage rule), its offer and the buttons the
// offer disables, the weapon bonus and its offer, the repair's bounds,
// offer and outcome, what an improved record shows and hands the weapon in
// hand, the trainer's levels and ranks and the promotions waiting.

#include "tests/game/support/SerumServicesFixture.h"

#include "game/rules/rpg/RPGSkill.h"
#include "game/world/units/Weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

using Ashgrave::CInventoryItem;
using SerumServicesFixture::CSerumServicesTest;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Adds nothing to the shared fixture. The local name in the unnamed namespace is what the tests
// below are grouped under, and it keeps the type private to this translation unit.
class SerumServicesTest : public CSerumServicesTest
{
};

TEST_F(SerumServicesTest, TheEnchantedDamageFollowsTheSubtypeRule)
{
    // B = Survival / 3 + 3 + level / 5 = 9 / 3 + 3 + 5 / 5 = 7.
    Record().GetSkill(Ashgrave::RPG_SURVIVAL)->value = 9;
    // Level 5 makes the last term a whole 1. The division keeps its fraction at other levels: the
    // offer's test below runs at level 1 and counts 0.2 for it.
    Record().characterLevel = 5;
    // Each expected value is B = 7 over the subtype's divisor: 3 for subtypes 1 and 4, 2 for 2, 4
    // for 3, 3.2 for 8, 2.5 for 10, and none for 12 and 13, which get the full 7. Subtypes 5 and 0
    // have no rule and give 0.
    const struct
    {
        int subtype;
        float damage;
    } cases[] = {{1, 7.0f / 3.0f}, {4, 7.0f / 3.0f}, {2, 3.5f},  {3, 1.75f}, {8, 7.0f / 3.2f},
                 {10, 2.8f},       {12, 7.0f},       {13, 7.0f}, {5, 0.0f},  {0, 0.0f}};
    for (const auto& one : cases)
        EXPECT_FLOAT_EQ(one.damage, Record().GetEnchantDamage(one.subtype)) << one.subtype;
}

TEST_F(SerumServicesTest, AnEnchantmentPaysByLevelAndRollsWithinFiveAndNinetyFive)
{
    struct SCase
    {
        int level;
        int luck;          ///< pushes the chance past a bound
        int subtype;
        bool success;      ///< the draw falls below the bounded chance
        float cost;
        const char* chance; ///< as the notice shows it
    };
    // The price is level / 3 + 2, so level 1 pays 2.33 and level 9 pays 5; the 10 serum of each
    // case covers both. A luck of 1000 or -1000 outweighs the other terms of the chance, which
    // leaves exactly the bounds 95 and 5 to be shown.
    const SCase cases[] = {
        {1, 1000, 2, true, 1.0f / 3.0f + 2.0f, "95.00%"},
        {9, 1000, 2, true, 5.0f, "95.00%"},
        {1, -1000, 2, false, 1.0f / 3.0f + 2.0f, "5.00%"},
        // A subtype without a damage rule still costs and can succeed, unannounced.
        {1, 1000, 5, true, 1.0f / 3.0f + 2.0f, "95.00%"},
    };
    for (const SCase& one : cases)
    {
        const std::string what = "level " + std::to_string(one.level) + " subtype " + std::to_string(one.subtype);
        CInventoryItem& item = Weapon(2);
        // A mark from an earlier enchantment: a success has to overwrite it, a failure has to
        // leave it alone.
        item.stats.enchantDamage = 1.5f;
        itemTemplate.SetPropertyValue("Subtype", std::to_string(one.subtype));
        Record().characterLevel = one.level;
        Record().serum = 10.0f;
        SetLuck(one.luck);
        // The draw just inside the bound: 94 passes a chance of 95, 5 fails one of 5.
        SeedNextDraw(100, [&](int draw) { return draw == (one.success ? 94 : 5); });
        world.notices.clear();
        world.announced.clear();
        world.calls.clear();
        // The experience the service grants recomputes the skills: the rule is read before.
        Record().GetSkill(Ashgrave::RPG_SURVIVAL)->value = 9;
        // With Survival 9 at level 1, B = 3 + 3 + 0.2 = 6.2, so subtype 2 gives 3.1; at level 9, B
        // = 7.8 gives 3.9.
        const float damage = Record().GetEnchantDamage(one.subtype);

        // The seed fixes the next draw only. Anything that draws between the seeding above and
        // this call would use it up, and the outcome would no longer match the case.
        Record().EnchantAmmo(&item);

        // The price is taken whether the roll succeeds or fails: 7.67 is left at level 1 and 5 at
        // level 9.
        EXPECT_FLOAT_EQ(10.0f - one.cost, Record().serum) << what;
        // Stops the test here when there is no notice, since the next line reads the first entry.
        ASSERT_EQ(1u, world.notices.size()) << what;
        EXPECT_TRUE(Contains(world.notices[0], "Chance: " + std::string(one.chance))) << world.notices[0];
        if (one.success)
        {
            EXPECT_FLOAT_EQ(damage, item.stats.enchantDamage) << what;
            EXPECT_FLOAT_EQ(one.cost, item.stats.enchantSerum) << what;
            // Counted rather than compared with the whole list, so other calls recorded on the way
            // do not matter; a success makes this one exactly once, a failure makes none.
            EXPECT_EQ(1, std::count(world.calls.begin(), world.calls.end(), "quests 10")) << what;
            char shown[64];
            std::snprintf(shown, sizeof(shown), "1 Enhance ammo with serum: Ammo damage: %4.2f",
                          static_cast<double>(damage));
            // Subtype 5 succeeds with a damage of 0: the item takes the 0 and the cost like any
            // success, but nothing is announced.
            if (damage > 0.0f)
                EXPECT_EQ(std::vector<std::string>{shown}, world.announced) << what;
            else
                EXPECT_TRUE(world.announced.empty()) << what;
        }
        else
        {
            EXPECT_FLOAT_EQ(1.5f, item.stats.enchantDamage) << what;
            EXPECT_EQ(std::vector<std::string>{"2 Your attempt to enhance ammo with serum failed"}, world.announced);
            // The logged wording differs from the announced one by its closing period and space.
            // This list is not cleared between cases, so only its last entry belongs to this
            // attempt.
            EXPECT_EQ("Your attempt to enhance ammo with serum failed. ", world.loggedNotices.back());
            EXPECT_EQ(0, std::count(world.calls.begin(), world.calls.end(), "quests 10")) << what;
        }
    }
}

TEST_F(SerumServicesTest, AnEnchantmentTheRecordCannotPayOrPlaceDoesNothing)
{
    CInventoryItem& item = Weapon(2);
    Record().serum = 2.0f;   // a level-1 enchantment costs 2.33
    // The shortfall is found before anything is paid or rolled, so the purse keeps its 2 and no
    // chance is shown.
    Record().EnchantAmmo(&item);
    EXPECT_FLOAT_EQ(2.0f, Record().serum);
    EXPECT_TRUE(world.notices.empty());

    // Paid, but the difficulty played has no settings: no roll, the serum is gone.
    Record().serum = 10.0f;
    difficulty.difficulty = "Unknown";
    Record().EnchantAmmo(&item);
    EXPECT_FLOAT_EQ(10.0f - (1.0f / 3.0f + 2.0f), Record().serum);
    EXPECT_TRUE(world.notices.empty());

    // Without a player there is no purse.
    difficulty.difficulty = "Normal";
    world.player = nullptr;
    Record().EnchantAmmo(&item);
    // The player is still missing here, so this call covers a null item and an absent player
    // together.
    Record().EnchantAmmo(nullptr);
    // Still the 7.67 left by the paid attempt above: neither of the last two calls took anything.
    EXPECT_FLOAT_EQ(10.0f - (1.0f / 3.0f + 2.0f), Record().serum);
}

TEST_F(SerumServicesTest, TheWeaponInHandIsEnchantedIntoTheActiveSlot)
{
    Ashgrave::CInventoryItem& slot = unit->Inventory.weaponSlots[0];
    slot.itemTemplate = &itemTemplate;
    // The active slot is counted from 1, so 1 stands for weaponSlots[0].
    unit->ActiveWeaponSlot = 1;
    Ashgrave::CWeapon weapon;
    weapon.rpgTemplate = &itemTemplate;
    itemTemplate.SetPropertyValue("Subtype", "12");
    Record().serum = 10.0f;
    SetLuck(1000);
    // The luck of 1000 pushes the chance to its bound of 95, so each draw from 0 to 94 is a
    // success.
    SeedNextDraw(100, [](int draw) { return draw < 95; });

    Record().EnchantCurrentWeaponAmmo(&weapon);

    // No skill is overridden in this test, so the rule can be read after the call. The test that
    // forces Survival to 9 must read it beforehand, because the granted experience recomputes the
    // skills.
    const float damage = Record().GetEnchantDamage(12);
    // One successful roll writes the same damage to the weapon object and to the slot's record;
    // the price is checked on the record.
    EXPECT_FLOAT_EQ(damage, weapon.itemStats.enchantDamage);
    EXPECT_FLOAT_EQ(damage, slot.stats.enchantDamage);
    EXPECT_FLOAT_EQ(1.0f / 3.0f + 2.0f, slot.stats.enchantSerum);
}

TEST_F(SerumServicesTest, TheEnchantOfferDisablesBothButtonsOnlyWhenThePlayerCannotPay)
{
    CInventoryItem& item = Weapon(2);
    item.stats.enchantDamage = 1.0f;
    itemTemplate.SetPropertyValue("Subtype", "12");
    Record().GetSkill(Ashgrave::RPG_SURVIVAL)->value = 90;
    Record().GetPrimaryAttribute(Ashgrave::RPG_INTELLIGENCE)->value = 10;
    SetLuck(100);
    for (float serum : {10.0f, 1.0f})
    {
        // Both buttons start enabled, so a disabled one afterwards can only be the work of the
        // call below.
        W("EPWEnchantAmmo").disabled = false;
        W("PWEnchantAmmo").disabled = false;
        Record().serum = serum;
        // Asking for the text has a side effect: the same call decides whether the two buttons are
        // disabled, so the text and the buttons have to agree.
        const std::string text = Record().GetEnchantAmmoText(&item);
        // The level-1 price is 2.333, so 2.34 lies just above it and splits the two purses, 10 and
        // 1, without comparing against a rounded value.
        const bool shortOfSerum = serum < 2.34f;
        EXPECT_EQ(shortOfSerum, W("EPWEnchantAmmo").disabled) << serum;
        EXPECT_EQ(shortOfSerum, W("PWEnchantAmmo").disabled) << serum;
        EXPECT_EQ(shortOfSerum, Contains(text, "(Not enough serum to complete action)")) << text;
        // The offer's own chance, unbounded: 50 + 90 + 10 * 0.5.
        EXPECT_TRUE(Contains(text, "Chance of success: [font='Journal-16Bold'][colour='FF004080']145.00%")) << text;
        EXPECT_TRUE(Contains(text, "Serum cost: [font='Journal-16Bold'][colour='FF004080']2.33")) << text;
        // B = 90 / 3 + 3 + 1 / 5 = 33.2, a gain of 32.2 over the damage the item has.
        EXPECT_TRUE(Contains(text, "Gain [font='Journal-16Bold'][colour='FFFF0000']32.20[font='Journal-16']")) << text;
    }
    difficulty.difficulty = "Unknown";
    EXPECT_EQ("N/A", Record().GetEnchantAmmoText(&item));
    // The unknown difficulty is still set, so this shows that a null item is accepted here, not
    // that null alone leads to this text.
    EXPECT_EQ("N/A", Record().GetEnchantAmmoText(nullptr));
}

TEST_F(SerumServicesTest, AWeaponBonusIsPricedByRankAndRefusedPastFourEnhancements)
{
    struct SCase
    {
        int rank;
        int enhancements;   ///< present before
        float serum;
        // When false the bonus is given free: the purse is neither checked nor charged, as in the
        // fourth case.
        bool withCost;
        bool added;
        const char* offer;
        float serumAfter;
    };
    // Rank 0 pays 10, rank 2 pays 20 and rank 3 pays 30. A purse of exactly the price is enough
    // (20 - 20 = 0), one short of it is not (29 against 30). With four enhancements present the
    // item is refused however much serum there is.
    const SCase cases[] = {
        {0, 0, 15.0f, true, true, "Add weapon bonus for 10.00 serum", 5.0f},
        {2, 1, 20.0f, true, true, "Add weapon bonus for 20.00 serum", 0.0f},
        {3, 0, 29.0f, true, false, "You cannot afford to add \nweapon bonus for 30.00 serum", 29.0f},
        {3, 0, 29.0f, false, true, "You cannot afford to add \nweapon bonus for 30.00 serum", 29.0f},
        {1, 4, 50.0f, true, false, "The weapon has reach the \nmaximum number of enhancements", 50.0f},
    };
    for (const SCase& one : cases)
    {
        const std::string what = "rank " + std::to_string(one.rank) + " with " + std::to_string(one.enhancements);
        CInventoryItem& item = Weapon(4, one.rank);
        // Fills the first places of the array; the count below then starts from this number, and
        // an added bonus must raise it by exactly one.
        for (int index = 0; index < one.enhancements; ++index)
            item.stats.enhancements[static_cast<std::size_t>(index)] = 1.0f;
        Record().serum = one.serum;
        std::string offer;
        // The offer answers for a paid bonus only. In the fourth case the bonus is added free, yet
        // the offer is still refused because 29 does not cover 30.
        EXPECT_EQ(one.added && one.withCost, Record().GetWeaponBonusText(&item, offer)) << what;
        EXPECT_EQ(one.offer, offer) << what;

        EXPECT_EQ(one.added, Record().AddWeaponBonus(&item, one.withCost)) << what;
        EXPECT_FLOAT_EQ(one.serumAfter, Record().serum) << what;
        EXPECT_EQ(one.enhancements + (one.added ? 1 : 0), item.stats.CountEnhancements()) << what;
        if (one.added)
        {
            // A common item becomes rank 1 and shows its badge.
            const int rank = one.rank == 0 ? 1 : one.rank;
            EXPECT_EQ(rank, item.stats.rarity) << what;
            EXPECT_EQ(Ashgrave::CUnitRpgManager::ItemRankIcon(rank), item.rankImage) << what;
        }
    }
    // An old text must be replaced even when there is no item to describe.
    std::string offer = "old";
    EXPECT_FALSE(Record().GetWeaponBonusText(nullptr, offer));
    EXPECT_EQ("N/A", offer);
}

TEST_F(SerumServicesTest, TheRepairOfferShowsTheBoundsAndNeedsTheParts)
{
    Record().GetSkill(Ashgrave::RPG_MECHANICAL)->value = 0;
    CInventoryItem& parts = Parts(0, 3);
    struct SCase
    {
        int durability;
        int partsOwned;
        bool possible;
        const char* after;    ///< the durability after repair as shown
        const char* colour;   ///< of the parts needed
    };
    // M = 20, K = 0: H = 12; the shown low bound 3 is raised to D + 1, then cut to H.
    // A rank-1 weapon of subtype 7 needs 3 + 2 parts.
    const SCase cases[] = {
        {10, 5, true, "11 - 12", "FF004080"},
        {19, 6, true, "[colour='FFFF0000']12[font=", "FF004080"},
        {10, 4, false, "11 - 12", "FFFF0000"},
    };
    // With D = 10 the low bound becomes 11 and the high one 12. With D = 19 the low bound 20 is
    // cut to 12, so a single number is shown, in red because the repair would lower the
    // durability. Five parts are enough for the need of 5; with four the needed count turns red
    // while the owned count keeps its colour.
    for (const SCase& one : cases)
    {
        const CInventoryItem& item = Weapon(3, 1, one.durability);
        parts.quantity = one.partsOwned;
        std::string offer;
        EXPECT_EQ(one.possible, Record().GetRepairText(&item, offer)) << one.durability;
        EXPECT_TRUE(Contains(offer, one.after)) << offer;
        EXPECT_TRUE(Contains(offer, "Scraps needed: [font='Journal-16Bold'][colour='" + std::string(one.colour) +
                                        "']5[font=")) << offer;
        EXPECT_TRUE(Contains(offer, "Scraps owned: [font='Journal-16Bold'][colour='FF004080']" +
                                        std::to_string(one.partsOwned))) << offer;
    }
    // Nothing to repair: an undamaged or unworn weapon.
    for (int maximum : {10, 0})
    {
        std::string offer;
        // Durability 10 of 10 leaves nothing to restore, and a maximum of 0 gives no durability to
        // measure against.
        EXPECT_FALSE(Record().GetRepairText(&Weapon(3, 1, 10, maximum), offer));
        EXPECT_EQ("N/A", offer);
    }
}

TEST_F(SerumServicesTest, ARepairRollsWithinItsBoundsAndClearsBonusesByTheRating)
{
    struct SCase
    {
        int durability;
        bool full;
        int low, high;   ///< the rating's range
        int bonuses;     ///< present before
    };
    const SCase cases[] = {
        {10, true, 11, 12, 2},   // both above a third of 20: two bonuses go
        {19, true, 12, 12, 3},   // a full repair can lower the durability
        {10, false, 2, 6, 1},    // a field repair's roll above 1, each above 2 = 20 * 0.1
    };
    for (const SCase& one : cases)
    {
        // For a full repair the six passes only sample different seeds, each of which must stay in
        // the range. For a field repair each pass pins one roll of six; roll 0 is left to the next
        // test.
        for (int draw = 0; draw < 6; ++draw)
        {
            CInventoryItem& item = Weapon(3, 1, one.durability);
            for (int index = 0; index < one.bonuses; ++index)
                item.stats.bonuses[static_cast<std::size_t>(index)] = 1.0f;
            game.random.Seed(static_cast<unsigned>(draw + 1));
            // Every field roll above the lowest, which breaks the weapon instead.
            if (!one.full && draw == 0)
                continue;
            // Replaces the plain seed set above with one whose next draw is this very roll, so
            // rolls 1 to 5 are each tried once.
            if (!one.full)
                SeedNextDraw(6, [draw](int roll) { return roll == draw; });
            world.announced.clear();
            // The experience of a repair recomputes the skills: Mechanical 0 again.
            Record().GetSkill(Ashgrave::RPG_MECHANICAL)->value = 0;
            Record().RepairWeapon(&item, one.full);
            const int rating = item.stats.durability;
            EXPECT_LE(one.low, rating) << one.durability;
            EXPECT_GE(one.high, rating) << one.durability;
            // The thresholds are 20 * 0.1 = 2 and 20 * 0.33 = 6.6, both strict. A rating of 2
            // clears nothing, 3 to 6 clears one bonus, and 11 or 12 clears two, so three bonuses
            // before a rating of 12 leave one.
            const int cleared = (rating > 2 ? 1 : 0) + (rating > 6.6 ? 1 : 0);
            EXPECT_EQ(std::max(0, one.bonuses - cleared), item.stats.CountBonuses()) << rating;
            EXPECT_EQ(std::vector<std::string>{"4 You successfully repaired the item. Durability rating: " +
                                               std::to_string(rating)},
                      world.announced);
        }
    }
}

TEST_F(SerumServicesTest, AFieldRepairAtItsLowestBreaksTheWeaponAndTheUnitsChancesApply)
{
    Record().GetSkill(Ashgrave::RPG_MECHANICAL)->value = 0;
    CInventoryItem& broken = Weapon(3, 1, 10);
    SeedNextDraw(6, [](int roll) { return roll == 0; });
    Record().RepairWeapon(&broken, false);
    EXPECT_EQ(0, broken.stats.durability);
    EXPECT_EQ(std::vector<std::string>{"2 You weren't able to repair this item. Durability rating: 0"},
              world.announced);

    // Sure chances: a bonus during the repair and a full repair.
    unit->RepairImprovementChance = 100.0f;
    unit->FullRepairChance = 100.0f;
    world.announced.clear();
    CInventoryItem& improved = Weapon(3, 1, 10);
    Record().GetSkill(Ashgrave::RPG_MECHANICAL)->value = 0;
    Record().RepairWeapon(&improved, true);
    // A full repair by chance goes to the maximum of 20, past the ceiling of 12 that binds the
    // ordinary roll at Mechanical 0.
    EXPECT_EQ(20, improved.stats.durability);
    EXPECT_EQ(1, improved.stats.CountEnhancements());
    // The order is part of the check: the improvement is announced first, then the full repair,
    // then the result.
    EXPECT_EQ((std::vector<std::string>{"4 Weapon improved during repair.", "4 Full repair!",
                                        "4 You successfully repaired the item. Durability rating: 20"}),
              world.announced);

    // The unit's repair bonus lifts the roll, never past the ceiling.
    unit->RepairImprovementChance = 0.0f;
    // Has to go back to 0, or the weapon would reach 20 again and the ceiling of 12 would not be
    // seen.
    unit->FullRepairChance = 0.0f;
    unit->RepairBonus = 500.0f;
    CInventoryItem& lifted = Weapon(3, 1, 10);
    Record().GetSkill(Ashgrave::RPG_MECHANICAL)->value = 0;
    Record().RepairWeapon(&lifted, true);
    EXPECT_EQ(12, lifted.stats.durability);
}

TEST_F(SerumServicesTest, AnImprovedRecordIsDescribedAnewAndAsTheActiveSlotGoesToTheWeaponInHand)
{
    unit->CurrentWeapon = std::make_unique<Ashgrave::CWeapon>();
    unit->ActiveWeaponSlot = 1;
    CInventoryItem& slot = unit->Inventory.weaponSlots[0];
    // A copy goes into the slot. From here on the slot is its own record, told from the others by
    // its address and not by its contents.
    slot = Weapon(2);
    CInventoryItem& other = Weapon(3);
    itemTemplate.SetPropertyValue("Subtype", "12");
    Record().serum = 10.0f;
    SetLuck(1000);

    // The order matters: the record outside the active slot goes first, while the held weapon
    // still has its default stats. After the active slot's pass the weapon carries values, and the
    // comparison with untouched stats would fail.
    for (CInventoryItem* record : {&other, &slot})
    {
        const bool active = record == &slot;
        record->description = "Stale";
        Record().GetSkill(Ashgrave::RPG_MECHANICAL)->value = 0;
        Record().RepairWeapon(record, true);
        EXPECT_NE("Stale", record->description) << active;
        SeedNextDraw(100, [](int draw) { return draw < 95; });
        Record().EnchantAmmo(record);
        // Makes sure the enchantment took; a damage of 0 would equal the default stats and prove
        // nothing below.
        ASSERT_LT(0.0f, record->stats.enchantDamage) << active;
        const Ashgrave::CItemStats& held = unit->CurrentWeapon->itemStats;
        const Ashgrave::CItemStats untouched;
        EXPECT_EQ(active ? record->stats.durability : untouched.durability, held.durability) << active;
        EXPECT_FLOAT_EQ(active ? record->stats.enchantDamage : untouched.enchantDamage, held.enchantDamage) << active;
    }
}

TEST_F(SerumServicesTest, TrainingBuysLevelsAndRanksWithTheRecordsSerum)
{
    Ashgrave::CRPGSkill& melee = *Record().GetSkill(Ashgrave::RPG_MELEE);
    melee.SetLevel(3);
    melee.step = 100.0f;
    Record().serum = 6.0f;   // the level costs 3 * 100 / 50 = 6
    Record().TrainSkill(Ashgrave::RPG_MELEE);
    EXPECT_EQ(4, melee.level);
    EXPECT_FLOAT_EQ(0.0f, Record().serum);
    Record().TrainSkill(Ashgrave::RPG_MELEE);
    EXPECT_EQ(4, melee.level);
    // The one entry is the refusal: the level bought before it was not announced.
    EXPECT_EQ(std::vector<std::string>{"2 You do not have enough serum to increase skill"}, world.announced);

    struct SCase
    {
        int rank;
        int wanted;
        float serum;
        int rankAfter;
        float serumAfter;
        const char* announced;
    };
    // Rank 2 costs 20 and rank 3 costs 100 (150 - 100 = 50). Ranks are bought one at a time, so
    // going from 1 to 3 is refused without payment, and asking for the rank already held takes
    // nothing either.
    const SCase cases[] = {
        {1, 2, 20.0f, 2, 0.0f, "1 You skill rank is now Intermediate"},
        {2, 3, 150.0f, 3, 50.0f, "1 You skill rank is now Advanced"},
        {1, 3, 150.0f, 1, 150.0f, "2 You skill rank needs to be Intermediate before upgrade it to Advanced"},
        {3, 3, 150.0f, 3, 150.0f, "1 You skill rank is already Advanced"},
        {1, 2, 19.0f, 1, 19.0f, "2 You do not have enough serum to increase skill rank"},
    };
    for (const SCase& one : cases)
    {
        melee.rank = one.rank;
        Record().serum = one.serum;
        world.announced.clear();
        Record().TrainSkillRank(Ashgrave::RPG_MELEE, one.wanted);
        EXPECT_EQ(one.rankAfter, melee.rank) << one.announced;
        EXPECT_FLOAT_EQ(one.serumAfter, Record().serum) << one.announced;
        EXPECT_EQ(std::vector<std::string>{one.announced}, world.announced);
    }
}

TEST_F(SerumServicesTest, PendingPromotionsCountWhileTheScenesMaxRankAllows)
{
    scene.name = "field.scs";
    game.templates.GetGameSettings().GetOrCreateSceneSettings("field.scs")->SetPropertyValue("Max_rank", "3");
    // The count is earned less taken, never below 0: 3 - 1 = 2, while 0 - 1 still gives 0. The
    // last case has two waiting, but index 3 has reached the scene's maximum of 3, so none is
    // offered.
    const struct
    {
        int earned, taken, index;
        int pending;
    } cases[] = {{3, 1, 2, 2}, {1, 1, 0, 0}, {0, 1, 0, 0}, {2, 0, 3, 0}};
    for (const auto& one : cases)
    {
        Record().rank.promotionsEarned = one.earned;
        Record().rank.promotionsTaken = one.taken;
        Record().rank.index = one.index;
        EXPECT_EQ(one.pending, Record().GetPendingPromotions()) << one.earned << " " << one.index;
    }
    // The last case left two promotions earned and none taken, and index 0 is below any limit used
    // here; the 0 expected next therefore comes from the scene having no settings.
    Record().rank.index = 0;
    scene.name = "elsewhere.scs";
    EXPECT_EQ(0, Record().GetPendingPromotions());
}

}
