// Trade prices by Intelligence, Charisma and the trade discount, the weapon
// skill bonus, the rank names and images, and the item stats' counting and
// bonus removal with the seeded random source.

#include "tests/game/support/RpgFakes.h"

#include "game/rules/rpg/DoctrineBonuses.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/Weapon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace RpgTradeTests
{

using Ashgrave::CUnitRpgManager;

TEST(RpgTradeTest, PricesFollowTheTradeSkillAndNeverCrossThePrice)
{
    struct STradeCase
    {
        float price;
        int intelligence;
        int charisma;
        float discount;
        float selling;
        float buying;
    };
    // With no skill and no discount an item sells for half its price and is bought for double, as
    // 80 giving 40 and 160 shows. The discount then works on the result in both directions: 10
    // turns 55 into 60.5, a tenth more, and 190 into 171, a tenth less.
    const STradeCase cases[] = {{100.0f, 10, 5, 0.0f, 55.0f, 190.0f},
                                {100.0f, 11, 5, 0.0f, 55.0f, 190.0f},    // Intelligence counts by halves
                                {0.0f, 10, 5, 0.0f, 0.0f, 0.0f},
                                {100.0f, 10, 5, 10.0f, 60.5f, 171.0f},
                                {100.0f, 100, 200, 0.0f, 100.0f, 100.0f}, // capped at the price both ways
                                {80.0f, 0, 0, 0.0f, 40.0f, 160.0f}};
    const int discount = Ashgrave::CDoctrineBonuses::IndexOf("Trade discount");
    // The bonus is looked up by its name, and a negative index must not go on into Add below.
    ASSERT_GE(discount, 0);
    for (const STradeCase& one : cases)
    {
        // Each row gets a new record, so no level or discount carries over from the row before.
        CUnitRpgManager record;
        record.SetBaseLevel(Ashgrave::RPG_INTELLIGENCE, one.intelligence);
        record.SetBaseLevel(Ashgrave::RPG_CHARISMA, one.charisma);
        record.doctrineBonuses.Add(discount, one.discount);
        EXPECT_FLOAT_EQ(one.selling, record.GetTradePrice(one.price, true)) << one.price << " " << one.intelligence;
        EXPECT_FLOAT_EQ(one.buying, record.GetTradePrice(one.price, false)) << one.price << " " << one.intelligence;
    }
}

TEST(RpgTradeTest, AWeaponTypeGetsHalfTheLevelOfItsSkill)
{
    CUnitRpgManager record;
    record.SetSkillLevel(Ashgrave::RPG_UNARMED, 2);
    record.SetSkillLevel(Ashgrave::RPG_SMALL_ARMS, 3);
    record.SetSkillLevel(Ashgrave::RPG_RIFLES, 9);
    record.SetSkillLevel(Ashgrave::RPG_HEAVY_WEAPONS, 4);
    record.SetSkillLevel(Ashgrave::RPG_MELEE, 7);
    // Pairs of weapon type and expected bonus. The five skills have different levels, so the bonus
    // tells which skill a type uses: 4.5 can only be half of the rifles' 9. Halves are not
    // rounded. Types 5, 9, 21 and -1 belong to none of these skills and get 0.
    const std::pair<int, float> cases[] = {{0, 1.0f},  {1, 1.5f},  {3, 1.5f},  {2, 4.5f},  {8, 4.5f},
                                           {13, 4.5f}, {4, 2.0f},  {10, 2.0f}, {12, 2.0f}, {6, 3.5f},
                                           {7, 3.5f},  {24, 3.5f}, {25, 3.5f}, {26, 3.5f}, {5, 0.0f},
                                           {9, 0.0f},  {21, 0.0f}, {-1, 0.0f}};
    for (const auto& one : cases)
        EXPECT_FLOAT_EQ(one.second, record.GetWeaponSkillBonus(one.first)) << one.first;
    // Had the bonus been taken from the value, 20 would have given 10 here.
    record.GetSkill(Ashgrave::RPG_RIFLES)->value = 20;
    EXPECT_FLOAT_EQ(4.5f, record.GetWeaponSkillBonus(13)) << "the level counts, not the value";
}

TEST(RpgTradeTest, RanksHaveTheirNamesAndImages)
{
    const char* const names[] = {"No rank", "Basic", "Intermediate", "Advanced", "Legacy", "No rank", "No rank"};
    const char* const icons[] = {"set:TaharezLook image:Empty", "set:Dedaro_Inventory_Icons image:ItemRank2",
                                 "set:Dedaro_Inventory_Icons image:ItemRank3",
                                 "set:Dedaro_Inventory_Icons image:ItemRank4", "set:TaharezLook image:Empty",
                                 "set:TaharezLook image:Empty", "set:TaharezLook image:Empty"};
    // The three arrays run in parallel. Ranks 5 and -1 lie outside the range 0 to 4 and are
    // treated as no rank. Rank 4 has a name of its own but shows the empty image.
    const int ranks[] = {0, 1, 2, 3, 4, 5, -1};
    for (int index = 0; index < 7; ++index)
    {
        EXPECT_EQ(names[index], CUnitRpgManager::DoctrineRankName(ranks[index])) << ranks[index];
        EXPECT_EQ(icons[index], CUnitRpgManager::ItemRankIcon(ranks[index])) << ranks[index];
    }
}

TEST(RpgItemStatsTest, CountsThePresentValuesAndResetsToTheDefaults)
{
    Ashgrave::CItemStats stats;
    EXPECT_EQ(10, stats.rarity);
    EXPECT_EQ(0, stats.CountEnhancements());
    EXPECT_EQ(0, stats.CountBonuses());
    stats.enhancements[0] = 1.0f;
    stats.enhancements[22] = 0.5f;
    stats.enhancements[5] = -2.0f;
    stats.enchantDamage = 9.0f;
    stats.enchantSerum = 3.0f;
    stats.bonuses[0] = 12.0f;
    stats.bonuses[8] = 12.0f;
    // The three are slots 0 and 22 and the serum. Slot 5 holds -2, and a value counts as present
    // only when it is above zero.
    EXPECT_EQ(3, stats.CountEnhancements()) << "the paid serum counts, the enchantment damage does not";
    EXPECT_EQ(2, stats.CountBonuses());
    stats.durability = 4;
    // Reset returns -1 and puts back the defaults, which are not all zero: durability and the
    // indexes go to -1, and rarity goes to 10.
    EXPECT_EQ(-1, stats.Reset());
    EXPECT_EQ(0, stats.CountEnhancements());
    EXPECT_EQ(0, stats.CountBonuses());
    EXPECT_EQ(-1, stats.durability);
    EXPECT_EQ(-1, stats.maxDurability);
    EXPECT_EQ(-1, stats.enchantIndex);
    EXPECT_EQ(-1, stats.slotIndex);
    EXPECT_EQ(10, stats.rarity);
}

TEST(RpgItemStatsTest, RemoveRandomBonusClearsExactlyOneOfThePresentOnes)
{
    // RemoveRandomBonus is given no random source, yet seeding the one in this game decides its
    // choice, so the game has to exist while the stats are used.
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    std::set<int> cleared;
    for (std::uint32_t seed = 1; seed <= 40; ++seed)
    {
        game.GetRandom().Seed(seed);
        Ashgrave::CItemStats stats;
        stats.bonuses[0] = 12.0f;
        stats.bonuses[8] = 12.0f;
        stats.RemoveRandomBonus();
        ASSERT_EQ(1, stats.CountBonuses()) << seed;
        // The bonus still above zero is the one that stayed, so the other index is recorded as
        // cleared.
        cleared.insert(stats.bonuses[0] > 0.0f ? 8 : 0);
        // The first removal has drawn from the source, so it is seeded again to make the second
        // draw start from the same state.
        game.GetRandom().Seed(seed);
        Ashgrave::CItemStats again;
        again.bonuses[0] = 12.0f;
        again.bonuses[8] = 12.0f;
        again.RemoveRandomBonus();
        EXPECT_EQ(stats.bonuses, again.bonuses) << "the same seed clears the same bonus";
    }
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((std::set<int>{0, 8}), cleared) << "either may go";
    Ashgrave::CItemStats none;
    // A negative bonus does not count as present, so there is nothing to choose from and the call
    // leaves the value alone.
    none.bonuses[3] = -1.0f;
    none.RemoveRandomBonus();
    EXPECT_FLOAT_EQ(-1.0f, none.bonuses[3]);
}

TEST(RpgWeaponTest, AWeaponHasAmmunitionWhileItsCountIsAboveZero)
{
    Ashgrave::CWeapon weapon;
    EXPECT_FALSE(weapon.HasAmmo());
    EXPECT_EQ(nullptr, weapon.rpgTemplate);
    EXPECT_EQ(10, weapon.itemStats.rarity);
    weapon.ammoCount = 1;
    EXPECT_TRUE(weapon.HasAmmo());
    // A negative count means no ammunition, just as zero does, so the check cannot be a mere test
    // for non-zero.
    weapon.ammoCount = -1;
    EXPECT_FALSE(weapon.HasAmmo());
}

}
