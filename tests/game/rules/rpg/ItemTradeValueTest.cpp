// The item trade value (a base grown by a step per bonus, by rarity and
// bonus size, then by the block's value modifiers) and serum payments.

#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/UnitRpgManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace
{

using Ashgrave::CItemStats;

/// The block's value of that number (1 .. 40 in the block's declared
/// order): 2 .. 24 are the enhancements, 27 the enchantment's serum.
float& BlockValue(CItemStats& stats, int number)
{
    // The serum is a member of its own and not part of the enhancements array.
    if (number == 27)
        return stats.enchantSerum;
    // Number 2 is index 0 and number 24 is index 22, so 11 reaches index 9, "price". A number
    // outside that span makes at() throw instead of touching other memory.
    return stats.enhancements.at(static_cast<std::size_t>(number - 2));
}

// Each row prices one block. The row with all parts shows the order: the steps lift 10 to 66, the
// 10 % modifier makes 72.6 of it, and the flat 2.4 gives 75. Adding the flat part before the
// percentage would give 75.24.
TEST(ItemTradeValueTest, TheBaseGrowsByAStepPerBonusByRarityAndSizeThenByTheModifiers)
{
    // Used for both modifiers in the last row, where the result must still be 7 plus a step of 3,
    // not a NaN that spreads into the price.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct SRow
    {
        const char* what;
        int rarity;
        // Values left out stay at the 0 of a new block.
        std::map<int, float> values; // block value number -> amount
        float base;
        float expected;
    };
    const std::vector<SRow> rows = {
        {"no bonus, no modifier", 2, {}, 40.0f, 40.0f},
        {"bonuses of 0 or below add nothing", 3, {{2, 0.0f}, {3, -5.0f}, {20, -1.0f}}, 40.0f, 40.0f},
        {"common: only the modifiers", 0, {{3, 60.0f}, {11, 50.0f}, {27, 5.0f}}, 100.0f, 155.0f},
        {"still to be rolled: only the modifiers", 10, {{2, 1.0f}, {27, 5.0f}}, 100.0f, 105.0f},
        {"a single step", 1, {{2, 0.5f}}, 10.0f, 13.0f},
        {"rare, below the first threshold", 2, {{3, 46.9f}}, 10.0f, 14.0f},
        {"rare, just below the second threshold", 2, {{3, 52.9f}}, 10.0f, 15.0f},
        {"rare, exactly the second threshold", 2, {{3, 53.0f}}, 10.0f, 16.0f},
        {"unique, a fractional threshold", 3, {{7, 3.66f}}, 10.0f, 18.5f},
        {"uncommon value 16 is priced twice", 1, {{16, 4.5f}}, 10.0f, 31.0f},
        {"rare value 16 below both thresholds", 2, {{16, 7.0f}}, 10.0f, 36.0f},
        {"uncommon value 13 is not priced", 1, {{13, 5.0f}, {15, 5.0f}, {17, 5.0f}}, 10.0f, 10.0f},
        {"rare value 13 by its one threshold", 2, {{13, 1.0f}}, 10.0f, 25.0f},
        {"rare value 13 at its threshold", 2, {{13, 2.0f}}, 10.0f, 30.0f},
        {"unique values 20 to 23", 3, {{20, 1.0f}, {21, 1.0f}, {22, 1.0f}, {23, 1.0f}}, 0.0f, 80.0f},
        {"rare value 14 at the top", 2, {{14, 74.0f}}, 0.0f, 20.0f},
        {"value 24 is not priced", 3, {{24, 50.0f}}, 10.0f, 10.0f},
        {"steps, then the percentage, then the flat modifier", 3,
         {{2, 1.0f}, {12, 94.0f}, {14, 86.0f}, {11, 10.0f}, {27, 2.4f}}, 10.0f, 75.0f},
        {"a percentage of 50 raises by half", 1, {{4, 9.0f}, {11, 50.0f}}, 7.0f, 15.0f},
        {"modifiers that are no number count as 0", 1, {{2, 1.0f}, {11, nan}, {27, nan}}, 7.0f, 10.0f},
    };
    for (const SRow& row : rows)
    {
        // The block keeps the rarity it starts with; the one that decides the steps is the
        // argument. That is why the common row ignores its value 3 and yields 100 * 1.5 + 5 = 155.
        CItemStats stats;
        for (const auto& [number, amount] : row.values)
            BlockValue(stats, number) = amount;
        EXPECT_FLOAT_EQ(row.expected, CItemStats::ComputeTradeValue(stats, row.rarity, row.base)) << row.what;
    }
}

// An amount that is not finite must leave the serum alone. Infinity is the telling case, since a
// plain comparison would treat it as a payment larger than the stock and take everything.
TEST(ItemTradeValueTest, SpendingSerumTakesWhatIsThereAndNeverGoesBelowNothing)
{
    struct SRow
    {
        float serum;
        float amount;
        float left;
    };
    const SRow rows[] = {{100.0f, 30.0f, 70.0f},
                         {100.0f, 100.0f, 0.0f},
                         {20.0f, 50.0f, 0.0f}, // not enough: all of it goes, no debt
                         {20.0f, 0.0f, 20.0f},
                         {20.0f, std::numeric_limits<float>::quiet_NaN(), 20.0f},
                         {20.0f, std::numeric_limits<float>::infinity(), 20.0f}};
    for (const SRow& row : rows)
    {
        Ashgrave::CUnitRpgManager record;
        record.serum = row.serum;
        record.SpendSerum(row.amount);
        EXPECT_FLOAT_EQ(row.left, record.serum) << row.serum << " - " << row.amount;
    }
}

}
