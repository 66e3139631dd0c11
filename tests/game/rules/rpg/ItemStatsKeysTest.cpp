// An item's stats by their keys, as item texts and the console set them,
// and the wear penalties a worn item collects: where each key lands, the
// durability thresholds, the kinds an attack type may take, their values,
// and a block that has every penalty it may take.

#include "game/rules/rpg/ItemStats.h"

#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ItemStatsKeysTests
{

using Ashgrave::CItemStats;

/// The enhancement keys in the block's order, and the penalties'.
const std::vector<std::string> kEnhancementKeysInOrder = {
    "damage", "damagep", "asp", "cth",  "cthp",     "ad",    "adp",       "crit",  "rangep", "price", "dc", "ikill",
    "ni",     "sap",     "rcp", "srp",  "irel",     "defp",  "meleeexp",  "saexp", "riflesexp", "hwexp", "ir"};
// The position matters: the key at index i is expected to land in stats.bonuses[i], so this list
// and the block's array must be reordered together.
const std::vector<std::string> kPenaltyKeysInOrder = {"damagepen", "damageppen", "asppen", "cthpen",   "cthppen",
                                                      "adpen",     "adppen",     "critpen", "rangeppen"};

// Exercises SetItemStatByKey, the entry by which a text value reaches an item's block, and
// RollRandomItemPenalty, which puts one wear penalty into it. Setting "dur" joins the two: given a
// weapon template, it can add penalties depending on the durability reached. Random draws come
// from game.random, which the tests reseed, and refused values are seen through the log that
// handedLog passes on. The log is declared before handedLog, which is given its address.
class ItemStatsKeysTest : public ::testing::Test
{
protected:
    /// An item template of that attack type and maximum damage.
    Ashgrave::CRPGItemsTemplate& Weapon(int attackType, int maxDamage)
    {
        // There is one template per test and each call overwrites it, so a reference from an
        // earlier call sees the new values too.
        weapon.SetPropertyValueAsInt("Attack_type", attackType);
        weapon.SetPropertyValueAsInt("Max_damage", maxDamage);
        return weapon;
    }

    /// The penalty keys whose values are above 0.
    static std::set<std::string> Penalties(const CItemStats& stats)
    {
        std::set<std::string> present;
        // A penalty that was rolled with a value of 0 does not show up in this set.
        for (const std::string& key : kPenaltyKeysInOrder)
            if (stats.GetValue(key) > 0.0f)
                present.insert(key);
        return present;
    }

    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    Ashgrave::CRPGItemsTemplate weapon;
};

// Writes a different number under each enhancement key, so two keys that share or swap a slot are
// noticed, then tries the keys that are not plain float stats.
TEST_F(ItemStatsKeysTest, EveryKeySetsItsOwnValue)
{
    CItemStats stats;
    for (std::size_t index = 0; index < kEnhancementKeysInOrder.size(); ++index)
    {
        // Comparing addresses shows which slot the key names, which equal values could not.
        EXPECT_EQ(&stats.enhancements[index], stats.FindValue(kEnhancementKeysInOrder[index])) << index;
        EXPECT_TRUE(Ashgrave::SetItemStatByKey(stats, nullptr, kEnhancementKeysInOrder[index],
                                               std::to_string(index + 1) + ".5"));
    }
    for (std::size_t index = 0; index < kPenaltyKeysInOrder.size(); ++index)
    {
        EXPECT_EQ(&stats.bonuses[index], stats.FindValue(kPenaltyKeysInOrder[index])) << index;
        EXPECT_TRUE(Ashgrave::SetItemStatByKey(stats, nullptr, kPenaltyKeysInOrder[index], "0.25"));
    }
    // Read back after the penalties were written, so a penalty key that spills into an enhancement
    // fails here. "cth" has index 3 and thus holds 4.5, which less its penalty of 0.25 gives the
    // 4.25 below.
    for (std::size_t index = 0; index < kEnhancementKeysInOrder.size(); ++index)
        EXPECT_FLOAT_EQ(static_cast<float>(index + 1) + 0.5f, stats.enhancements[index]) << index;
    for (float penalty : stats.bonuses)
        EXPECT_FLOAT_EQ(0.25f, penalty);
    // A bonus is taken less the penalty of its stem; the keys past the ninth have none.
    EXPECT_FLOAT_EQ(4.25f, stats.GetNetValue("cth"));
    // "ikill" has index 11 and was given "12.5"; it comes back whole.
    EXPECT_FLOAT_EQ(12.5f, stats.GetNetValue("ikill"));

    struct SWholeKeyRow
    {
        const char* key;
        const char* text;
        int rarity;
        int durability;
        int maxDurability;
        // Tells whether the key was recognised, not whether the value changed: "epic" under
        // "rarity" returns true and leaves the rarity at its starting 10.
        bool taken;
    };
    // The -1 and 10 are what a new block starts with, so they mean "untouched". Durabilities are
    // whole numbers, and "12.9" is cut to 12, not rounded.
    const SWholeKeyRow rows[] = {
        {"rarity", "rare", 2, -1, -1, true},     {"rarity", "unique", 3, -1, -1, true},
        {"rarity", "Rare", 10, -1, -1, true},    // names compare exactly: the rarity stays
        {"rarity", "epic", 10, -1, -1, true},    {"dur", "12.9", 10, 12, -1, true},
        {"maxdur", "80", 10, -1, 80, true},      {"Damage", "5", 10, -1, -1, false},
        {"speed", "5", 10, -1, -1, false}};
    for (const SWholeKeyRow& row : rows)
    {
        CItemStats whole;
        EXPECT_EQ(row.taken, Ashgrave::SetItemStatByKey(whole, nullptr, row.key, row.text)) << row.key << row.text;
        EXPECT_EQ(row.rarity, whole.rarity) << row.key << " " << row.text;
        EXPECT_EQ(row.durability, whole.durability) << row.key << " " << row.text;
        EXPECT_EQ(row.maxDurability, whole.maxDurability) << row.key << " " << row.text;
        // A refused key must not fall through to a similar one: "Damage" with a capital leaves
        // "damage" at 0.
        EXPECT_EQ(0.0f, whole.GetValue("damage"));
    }
}

// "1e50" is an ordinary number for a double but lies beyond the largest float, so the check has to
// be made against the range of the float that stores it.
TEST_F(ItemStatsKeysTest, ANumberNoFloatHoldsIsRefusedWithOneLineAndTheStatKept)
{
    CItemStats stats;
    // Starting from 4 tells a kept stat from one that was reset to 0.
    ASSERT_TRUE(Ashgrave::SetItemStatByKey(stats, nullptr, "damage", "4"));
    for (const char* text : {"inf", "nan", "1e50"})
    {
        log.Clear();
        EXPECT_FALSE(Ashgrave::SetItemStatByKey(stats, nullptr, "damage", text)) << text;
        EXPECT_FLOAT_EQ(4.0f, stats.GetValue("damage")) << text;
        // Stops the test unless there is exactly one line, since the next check reads the first
        // one.
        ASSERT_EQ(1u, log.Lines().size()) << text;
        EXPECT_NE(std::string::npos, log.Lines()[0].first.find("damage")) << text;
    }
    // Text that is no number at all reads as 0, as atof reads it.
    EXPECT_TRUE(Ashgrave::SetItemStatByKey(stats, nullptr, "damage", "lots"));
    EXPECT_FLOAT_EQ(0.0f, stats.GetValue("damage"));
}

// Both limits include their own value: of 100, a durability of 33 brings the first penalty while
// 34 does not, and 10 brings the second while 11 does not.
TEST_F(ItemStatsKeysTest, AWornItemCollectsPenaltiesAtAThirdAndAtATenthOfItsDurability)
{
    struct SWearRow
    {
        int maxDurability;
        int durability;
        int penaltiesBefore;
        int penaltiesAfter;
    };
    // The limits set how many penalties the item should have, not how many to add. A drop straight
    // to 10 gives two at once, an item with one gets one more, and an item that already has two
    // gets none.
    const SWearRow rows[] = {
        {100, 33, 0, 1}, {100, 34, 0, 0}, {100, 33, 1, 1}, {100, 10, 1, 2}, {100, 10, 0, 2},
        {100, 11, 1, 1}, {100, 10, 2, 2}, {100, 0, 0, 2},
        {-1, -1, 0, 0},   // an item without a durability does not wear
    };
    for (const SWearRow& row : rows)
        for (std::uint32_t seed = 1; seed <= 20; ++seed)
        {
            // The kind of penalty depends on the draw but their number must not, so each row is
            // tried with twenty seeds.
            game.random.Seed(seed);
            CItemStats stats;
            // The maximum has to be in place before "dur" is set, because that call compares the
            // two.
            stats.maxDurability = row.maxDurability;
            // Holds as many keys as the largest penaltiesBefore, 2. Neither key belongs to an
            // excluding pair, so they shut out no other kind.
            const char* const given[] = {"asppen", "critpen"};
            for (int index = 0; index < row.penaltiesBefore; ++index)
                *stats.FindValue(given[index]) = 12.0f;
            // The maximum damage of 20 matters: a flat damage penalty is then 40 to 60 % of it, 8
            // to 12, and gets counted. With 0 it would be 0 and go uncounted.
            ASSERT_TRUE(Ashgrave::SetItemStatByKey(stats, &Weapon(2, 20), "dur", std::to_string(row.durability)));
            EXPECT_EQ(row.penaltiesAfter, stats.CountBonuses())
                << row.maxDurability << " " << row.durability << " with " << row.penaltiesBefore << ", seed " << seed;
        }
}

// Rolls single penalties into empty blocks, checks each value against its range, and gathers the
// kinds to compare them with what the attack type may take.
TEST_F(ItemStatsKeysTest, PenaltiesKeepToTheirKindsAndRanges)
{
    struct SRangeRow
    {
        const char* key;
        float low;
        float high;
    };
    // Maximum damage 50: "damagepen" is 40 .. 60 % of it.
    const SRangeRow ranges[] = {{"damagepen", 20.0f, 30.0f}, {"damageppen", 40.0f, 60.0f}, {"asppen", 10.0f, 20.0f},
                                {"cthpen", 4.0f, 6.0f},     {"cthppen", 5.0f, 10.0f},     {"adpen", 2.0f, 3.0f},
                                {"adppen", 50.0f, 70.0f},   {"critpen", 5.0f, 10.0f},     {"rangeppen", 10.0f, 15.0f}};
    for (int attackType : {1, 2})
    {
        std::set<std::string> seen;
        game.random.Seed(7u + static_cast<std::uint32_t>(attackType));
        for (int roll = 0; roll < 400; ++roll)
        {
            CItemStats stats;
            ASSERT_TRUE(Ashgrave::RollRandomItemPenalty(stats, attackType, 50));
            const std::set<std::string> present = Penalties(stats);
            // Has to stop the test on an empty set, as the next line reads its first element.
            ASSERT_EQ(1u, present.size());
            const std::string key = *present.begin();
            seen.insert(key);
            for (const SRangeRow& range : ranges)
                if (key == range.key)
                {
                    EXPECT_LE(range.low, stats.GetValue(key)) << key;
                    EXPECT_GE(range.high, stats.GetValue(key)) << key;
                }
        }
        // Melee lacks "adpen", "adppen" and "rangeppen", which leaves six of the nine kinds.
        const std::set<std::string> melee = {"damagepen", "damageppen", "asppen", "cthpen", "cthppen", "critpen"};
        const std::set<std::string> ranged(kPenaltyKeysInOrder.begin(), kPenaltyKeysInOrder.end());
        EXPECT_EQ(attackType == 2 ? ranged : melee, seen) << "attack type " << attackType;
    }

    // Without a maximum damage the flat damage penalty is 0 and the block still takes a roll.
    bool flatSeen = false;
    // Tries seeds until the flat penalty is the one drawn. It shows itself as a successful roll
    // after which no penalty is counted, because a percentage of 0 is 0.
    for (std::uint32_t seed = 1; seed <= 200 && !flatSeen; ++seed)
    {
        game.random.Seed(seed);
        CItemStats stats;
        stats.bonuses.fill(0.0f);
        ASSERT_TRUE(Ashgrave::RollRandomItemPenalty(stats, 1, 0));
        flatSeen = stats.CountBonuses() == 0;
    }
    EXPECT_TRUE(flatSeen);
}

// Fills one block until the roll reports that nothing more fits, then checks that the failed roll
// left both the block and the random source as they were.
TEST_F(ItemStatsKeysTest, APairsTwoPenaltiesExcludeEachOtherAndAFullBlockDrawsNothing)
{
    for (int attackType : {1, 2})
    {
        game.random.Seed(3);
        CItemStats stats;
        // Counts the successful rolls. Attack type 2 has three pairs and three single kinds, so 6;
        // type 1 has two pairs plus "asppen" and "critpen", so 4. The limit of 10 in the loop ends
        // the test if the block never reports itself full.
        int rolls = 0;
        while (Ashgrave::RollRandomItemPenalty(stats, attackType, 50))
            ASSERT_LT(++rolls, 10) << "attack type " << attackType;
        // One of each pair, and every single penalty the attack type allows.
        EXPECT_EQ(attackType == 2 ? 6 : 4, rolls) << "attack type " << attackType;
        for (const auto& pair : {std::make_pair("damagepen", "damageppen"), std::make_pair("cthpen", "cthppen"),
                                 std::make_pair("adpen", "adppen")})
            EXPECT_FALSE(stats.GetValue(pair.first) > 0.0f && stats.GetValue(pair.second) > 0.0f) << pair.first;
        // The full block draws nothing: the next draw of the source is as before.
        const CItemStats full = stats;
        // Copied before the refused roll. If that roll took a number, the two sources would be out
        // of step and their next draws would differ.
        Ashgrave::CRpgRandom probe = game.random;
        EXPECT_FALSE(Ashgrave::RollRandomItemPenalty(stats, attackType, 50));
        EXPECT_EQ(probe.Below(1000), game.random.Below(1000));
        EXPECT_TRUE(full.bonuses == stats.bonuses);
    }
}

}
