/*
 * Puts an item's stats back to the unrolled state, counts the enhancements and bonuses present,
 * and can strike out one bonus at random.
 */
#include "game/rpg/ItemStats.h"

#include "game/rpg/RpgGame.h"
#include "game/rpg/RpgRandom.h"

#include <vector>

namespace Ashgrave
{

int CItemStats::Reset()
{
    rarity = kUnrolled;
    enhancements.fill(0.0f);
    enchantDamage = 0.0f;
    enchantIndex = -1;
    enchantSerum = 0.0f;
    durability = -1;
    maxDurability = -1;
    spareValue = 0;
    slotIndex = -1;
    bonuses.fill(0.0f);
    return -1;
}

int CItemStats::CountEnhancements() const
{
    // The serum paid for an enchantment counts as one more enhancement.
    int count = enchantSerum > 0.0f ? 1 : 0;
    for (float value : enhancements)
        if (value > 0.0f)
            ++count;
    return count;
}

int CItemStats::CountBonuses() const
{
    int count = 0;
    for (float value : bonuses)
        if (value > 0.0f)
            ++count;
    return count;
}

void CItemStats::RemoveRandomBonus()
{
    // The draw picks among present bonuses, not all slots: with values at 2, 5 and 7, a draw of 1
    // clears slot 5. Without bonuses it returns before asking for a number below 0.
    std::vector<std::size_t> present;
    for (std::size_t index = 0; index < bonuses.size(); ++index)
        if (bonuses[index] > 0.0f)
            present.push_back(index);
    if (present.empty())
        return;
    const int chosen = RpgGame().GetRandom().Below(static_cast<int>(present.size()));
    bonuses[present[static_cast<std::size_t>(chosen)]] = 0.0f;
}

}
