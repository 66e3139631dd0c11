// The rolls that make a new weapon item special: its rarity by the
// player's level and the random enhancements of its rarity, over the
// rules' seeded random source.

#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/rules/rpg/ItemRolls.h"
#include "game/rules/rpg/ItemStats.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CItemStats;

// Checks two free functions of the item rules, RollItemRarity and GenerateRandomItemBonuses, by
// calling them many times and comparing the outcomes with tables. Neither takes a random source as
// an argument: they reach the one in the handed game, and RollItemRarity finds the player's unit
// through the fake world. Tests steer them through that shared state, setting world.player and its
// level, and reading game.random ahead. The world is declared before the game because the game is
// built on a reference to it.
class ItemRollsTest : public ::testing::Test
{
protected:
    // A fixed seed makes the sampled shares and the sets of kinds met the same on each run, so a
    // tolerance that holds once keeps holding.
    void SetUp() override { game.random.Seed(20261229u); }

    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    GameTests::CBoundUnit player;
};

TEST_F(ItemRollsTest, TheRarityGrowsWithThePlayersLevelAndIsCommonWithoutAPlayer)
{
    // The world has no player yet. Fifty rolls are enough to notice a wrong fallback: with the
    // level 1 shares, fifty commons in a row have less than one chance in a thousand.
    for (int roll = 0; roll < 50; ++roll)
        EXPECT_EQ(0, Ashgrave::RollItemRarity()) << "no player's unit";

    world.player = &player;
    struct SRow
    {
        int level;
        // The shares follow from the draws being made in turn. At level 25, L/5 is 5: unique 6/150
        // = 0.04, rare 0.96 * 8/100 = 0.0768, uncommon 0.96 * 0.92 * 15/100 = 0.1325, and common
        // is the remaining 0.7507. L/5 is a whole-number division, so level 1 adds 0.
        std::array<double, 4> shares;   // of rarity 0, 1, 2, 3
    };
    // Unique with L/5 + 1 in 150, else rare with L/5 + 3 in 100, else uncommon with L/5 + 10 in 100.
    const SRow rows[] = {
        {1, {0.8672, 0.0964, 0.0298, 0.0067}},
        {25, {0.7507, 0.1325, 0.0768, 0.0400}},
        {50, {0.6450, 0.1612, 0.1205, 0.0733}},
    };
    const int rolls = 20000;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE("level " + std::to_string(row.level));
        player.RpgRecord.characterLevel = row.level;
        std::array<int, 4> counts{};
        for (int roll = 0; roll < rolls; ++roll)
        {
            const int rarity = Ashgrave::RollItemRarity();
            // These two stop the test rather than just record a failure, because the value becomes
            // an index into the four counts right after.
            ASSERT_GE(rarity, 0);
            ASSERT_LE(rarity, 3);
            ++counts[static_cast<std::size_t>(rarity)];
        }
        // With 20000 rolls the widest standard deviation of a share here is about 0.0034, so 0.012
        // leaves more than three of them on either side.
        for (std::size_t rarity = 0; rarity < 4; ++rarity)
            EXPECT_NEAR(row.shares[rarity], static_cast<double>(counts[rarity]) / rolls, 0.012) << "rarity " << rarity;
    }

    // The unique chance exactly: the first draw of 150 decides it, below L/5 + 1.
    player.RpgRecord.characterLevel = 50;
    std::set<int> uniqueDraws;
    std::set<int> draws;
    for (int roll = 0; roll < 3000; ++roll)
    {
        // The copy draws the number the real source is about to give, without advancing it, so the
        // roll below starts from the same draw.
        Ashgrave::CRpgRandom ahead = game.random;
        const int draw = ahead.Below(150);
        draws.insert(draw);
        if (Ashgrave::RollItemRarity() == 3)
            uniqueDraws.insert(draw);
    }
    // All 150 values must have come up, or the set of unique draws below could miss one merely
    // because it was not drawn. At level 50 the limit is 50/5 + 1 = 11, hence 0 to 10.
    EXPECT_EQ(150u, draws.size());
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), uniqueDraws);
}

/// The stat keys of the enhancements, in the block's order.
const char* const kBonusKeysInOrder[CItemStats::kEnhancements] = {
    "damage", "damagep", "asp", "cth", "cthp", "ad", "adp", "crit", "rangep", "price", "dc", "ikill",
    "ni", "sap", "rcp", "srp", "irel", "defp", "meleeexp", "saexp", "riflesexp", "hwexp", "ir"};

/// Each enhancement's range by tier 1, 2, 3 ("damage" in percent of the base value; "ad" from the tier up to below the next).
const int kBonusRangesByTier[CItemStats::kEnhancements][3][2] = {
    {{20, 40}, {40, 60}, {60, 80}}, {{20, 40}, {40, 60}, {60, 80}}, {{5, 10}, {10, 20}, {20, 30}},
    {{1, 3}, {4, 6}, {7, 10}},      {{1, 5}, {5, 10}, {10, 15}},    {{1, 2}, {2, 3}, {3, 4}},
    {{30, 50}, {50, 70}, {70, 100}}, {{1, 5}, {5, 10}, {10, 15}},   {{5, 10}, {10, 15}, {15, 20}},
    {{50, 80}, {50, 80}, {50, 80}}, {{20, 50}, {50, 80}, {80, 100}}, {{0, 0}, {1, 2}, {3, 4}},
    {{50, 60}, {60, 80}, {80, 90}}, {{0, 0}, {1, 1}, {2, 2}},       {{1, 5}, {5, 10}, {10, 20}},
    {{0, 0}, {1, 1}, {2, 2}},       {{1, 5}, {5, 10}, {10, 20}},    {{1, 10}, {10, 20}, {20, 30}},
    {{1, 3}, {4, 6}, {7, 10}},      {{1, 3}, {4, 6}, {7, 10}},      {{1, 3}, {4, 6}, {7, 10}},
    {{1, 3}, {4, 6}, {7, 10}},      {{1, 10}, {10, 20}, {20, 30}}};

// Rolls each weapon 400 times into fresh blocks and checks each placed enhancement against the
// weapon's allowed kinds and its tier's range. The kinds met are gathered over the rolls, so a
// kind that can no longer come up fails as well as one that should not.
TEST_F(ItemRollsTest, BonusesTakeOnlyTheKindsTheWeaponMayHaveWithinTheirTiersRangeAndOneOfEachPair)
{
    struct SRow
    {
        const char* what;
        // A count of 0 lets the rules draw the number from the tier: 1 to 2, 2 to 3 or 3 to 4 in
        // the rows below.
        int tier, attackType, subtype, count;
        int fewest, most;                  // enhancements placed
        std::set<std::string> allowed;     // every one is met over the rolls
        float factor;                      // the ammunition factor with "ad" or "adp"
    };
    const std::set<std::string> always = {"damage", "damagep", "asp", "cth", "cthp", "crit", "price", "dc", "ir"};
    // The set is taken by value, so merging the common kinds into it leaves `always` as it was.
    auto with = [&always](std::set<std::string> more) {
        more.insert(always.begin(), always.end());
        return more;
    };
    // The 13 of the shotgun row comes from its 16 allowed kinds: three pairs give one each instead
    // of two, so a request for 40 ends at 16 - 3 = 13.
    const SRow rows[] = {
        {"uncommon melee, drawn count", 1, 1, 20, 0, 1, 2, with({"defp", "meleeexp"}), 0.0f},
        {"unique rifle, four", 3, 2, 2, 4, 4, 4,
         with({"ad", "adp", "rangep", "irel", "ikill", "ni", "rcp", "riflesexp"}), 1.5f},
        {"rare shotgun, more than it may take", 2, 2, 8, 40, 13, 13,
         with({"ad", "adp", "rangep", "irel", "ikill", "sap", "riflesexp"}), 0.9375f},
        {"rare submachine gun, drawn count", 2, 2, 3, 0, 2, 3, with({"ad", "adp", "rangep", "irel", "saexp"}), 0.75f},
        {"unique flamer, drawn count", 3, 2, 10, 0, 3, 4, with({"ad", "adp", "rangep", "irel", "ikill", "hwexp"}), 1.2f},
        {"no tier", 0, 2, 2, 3, 0, 0, {}, 0.0f},
        {"past the last tier", 4, 2, 2, 3, 0, 0, {}, 0.0f},
    };
    // With a base of 100 a percentage of the base equals the value itself: tier 2 "damage" must
    // lie in 40 .. 60.
    const int base = 100;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::set<std::string> met;
        for (int roll = 0; roll < 400; ++roll)
        {
            CItemStats stats;
            Ashgrave::GenerateRandomItemBonuses(stats, row.tier, row.attackType, base, row.count, row.subtype);
            int placed = 0;
            for (int field = 0; field < CItemStats::kEnhancements; ++field)
            {
                const float value = stats.enhancements[static_cast<std::size_t>(field)];
                // A value of 0 marks an enhancement that was not placed. The {0, 0} ranges do not
                // blur this, as the tier 1 row allows none of their kinds.
                if (value == 0.0f)
                    continue;
                ++placed;
                const std::string key = kBonusKeysInOrder[field];
                met.insert(key);
                // This must stay ahead of the range lookup. In the rows of tier 0 and 4 nothing is
                // allowed, so a placed value ends the test here before tier - 1 indexes outside
                // the three ranges.
                ASSERT_EQ(1u, row.allowed.count(key)) << key << " may not come to this weapon";
                const int* range = kBonusRangesByTier[field][row.tier - 1];
                const float scale = key == "damage" ? base / 100.0f : 1.0f;
                EXPECT_GE(value, range[0] * scale) << key;
                // The upper end is open for "ad": at tier 3 a value of 3.9 passes and 4.0 fails.
                if (key == "ad")
                {
                    EXPECT_LT(value, static_cast<float>(range[1])) << key;
                }
                else
                {
                    EXPECT_LE(value, range[1] * scale) << key;
                }
            }
            EXPECT_GE(placed, row.fewest);
            EXPECT_LE(placed, row.most);
            for (const auto& pair : {std::make_pair("damage", "damagep"), std::make_pair("cth", "cthp"),
                                     std::make_pair("ad", "adp")})
                EXPECT_FALSE(stats.GetValue(pair.first) != 0.0f && stats.GetValue(pair.second) != 0.0f)
                    << pair.first << " and " << pair.second;
            // Either ammunition kind brings the row's factor into enchantDamage; without one it
            // must stay 0, even on a weapon that could have had it.
            const bool ammunition = stats.GetValue("ad") != 0.0f || stats.GetValue("adp") != 0.0f;
            EXPECT_EQ(ammunition ? row.factor : 0.0f, stats.enchantDamage);
            // CountBonuses counts the `bonuses` array, which holds the wear penalties and not the
            // enhancements placed here.
            EXPECT_EQ(0, stats.CountBonuses()) << "no wear penalty";
            EXPECT_EQ(CItemStats::kUnrolled, stats.rarity);
        }
        EXPECT_EQ(row.allowed, met) << "every kind the weapon may take comes up";
    }
}

}
