#include "game/rules/rpg/ItemStats.h"

#include <cmath>

namespace Ashgrave
{

namespace
{

/// How one bonus is priced for one rarity: below the first threshold the
/// first step, from it below the second the second step, from the second
/// on the third (with one threshold: two steps; with none: one step
/// whenever the bonus is there; thresholds -1: not priced).
struct SPriceSteps
{
    int thresholds;   ///< 0, 1 or 2; -1 when the bonus is not priced
    float limit[2];   ///< the thresholds
    float step[3];    ///< the steps
};

/// One priced bonus: the block's value by its number (2 .. 24 the
/// enhancements, in their order) and its steps for rarity 1, 2 and 3.
struct SPricedBonus
{
    int value;
    SPriceSteps byRarity[3];
};

constexpr SPriceSteps kNotPriced = {-1, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};

constexpr SPriceSteps One(float step) { return {0, {0.0f, 0.0f}, {step, 0.0f, 0.0f}}; }

constexpr SPriceSteps Two(float limit, float below, float above) { return {1, {limit, 0.0f}, {below, above, 0.0f}}; }

constexpr SPriceSteps Three(float first, float second, float low, float middle, float high)
{
    return {2, {first, second}, {low, middle, high}};
}

/// In the order the bonuses are priced; value 16 is priced twice, the
/// second time with the thresholds of value 19.
const SPricedBonus kPricedBonuses[] = {
    {2, {One(3.0f), One(5.0f), One(8.0f)}},
    {3, {Three(27, 33, 2, 3, 4), Three(47, 53, 4, 5, 6), Three(67, 73, 7, 8, 9)}},
    {4, {Three(7, 9, 1, 2, 3), Three(13, 17, 3, 4, 5), Three(23, 27, 6, 7, 8)}},
    {5, {Three(2, 3, 1.5f, 2.5f, 3.5f), Three(7, 9, 3.5f, 4.5f, 5.5f), Three(12, 14, 6.5f, 7.5f, 8.5f)}},
    {6, {Three(2, 4, 2.5f, 4, 5.5f), Three(5, 6, 4.5f, 6, 7.5f), Three(8, 10, 7.5f, 9, 10.5f)}},
    {7, {Three(1.33f, 1.66f, 2.5f, 3, 3.5f), Three(2.33f, 2.66f, 4.5f, 5, 5.5f), Three(3.33f, 3.66f, 7.5f, 8, 8.5f)}},
    {8, {Three(37, 43, 2, 3.5f, 5), Three(57, 63, 4, 5.5f, 7), Three(80, 90, 7, 8.5f, 10)}},
    {9, {Three(2, 4, 2.5f, 5, 6.5f), Three(7, 9, 4.5f, 7, 8.5f), Three(12, 14, 7.5f, 10, 11.5f)}},
    {10, {Three(7, 9, 1.5f, 3, 4.5f), Three(12, 14, 3.5f, 5, 6.5f), Three(17, 19, 6.5f, 8, 9.5f)}},
    {12, {Three(30, 40, 5, 9, 13), Three(60, 70, 9, 13, 17), Three(87, 94, 13, 18, 23)}},
    {13, {kNotPriced, Two(2, 15, 20), Two(4, 20, 25)}},
    {15, {kNotPriced, One(17.0f), One(25.0f)}},
    {16, {Two(4, 9, 12), Two(8, 13, 16), Two(15, 20, 25)}},
    {17, {kNotPriced, One(17.0f), One(25.0f)}},
    {18, {Two(4, 9, 12), Two(8, 13, 16), Two(15, 20, 25)}},
    {19, {Two(5, 9, 12), Two(15, 13, 16), Two(25, 20, 25)}},
    {20, {One(10.0f), One(14.0f), One(20.0f)}},
    {21, {One(10.0f), One(14.0f), One(20.0f)}},
    {22, {One(10.0f), One(14.0f), One(20.0f)}},
    {23, {One(10.0f), One(14.0f), One(20.0f)}},
    {14, {Two(55, 8, 13), Three(67, 74, 12, 16, 20), Two(86, 20, 25)}},
    {16, {Two(5, 9, 12), Two(15, 13, 16), Two(25, 20, 25)}},
};

/// The block's value 11, the percentage value modifier ("price").
constexpr int kPercentModifier = 11;

/// The step a bonus of that amount adds; 0 when it is not there or not priced.
float StepFor(const SPriceSteps& steps, float amount)
{
    if (steps.thresholds < 0 || !(amount > 0.0f))
        return 0.0f;
    int reached = 0;
    while (reached < steps.thresholds && amount >= steps.limit[reached])
        ++reached;
    return steps.step[reached];
}

/// A modifier as it counts: 0 when it is no finite number.
float Modifier(float value) { return std::isfinite(value) ? value : 0.0f; }

}

float CItemStats::ComputeTradeValue(const CItemStats& stats, int rarity, float base)
{
    float value = base;
    if (rarity >= 1 && rarity <= 3)
        for (const SPricedBonus& bonus : kPricedBonuses)
        {
            // Values 2 .. 24 are the enhancements in their order.
            const float amount = stats.enhancements[static_cast<std::size_t>(bonus.value - 2)];
            value += StepFor(bonus.byRarity[rarity - 1], amount);
        }
    const float percent = Modifier(stats.enhancements[kPercentModifier - 2]);
    // The flat modifier is the serum paid for the block's enchantment.
    const float flat = Modifier(stats.enchantSerum);
    return value + value * percent / 100.0f + flat;
}

}
