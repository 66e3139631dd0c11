#ifndef ASHGRAVE_RPG_ITEMSTATS_H
#define ASHGRAVE_RPG_ITEMSTATS_H

// The stats block every item carries and hands on by value: to its
// inventory entry, to a weapon slot and to the weapon in the hands. It holds
// the rarity, the weapon enhancements, the serum enchantment, durability and
// the random bonuses rolled when the item was made; a value above 0 counts as
// present.

#include <array>

namespace Ashgrave
{

/// An item's stats, copied by value.
class CItemStats
{
public:
    static constexpr int kEnhancements = 23; ///< enhancement values
    static constexpr int kBonuses = 9;       ///< random bonus values
    static constexpr int kUnrolled = 10;     ///< the rarity of an item still to be rolled

    /// The defaults of a new item.
    CItemStats() { Reset(); }

    /// Back to the defaults; -1.
    int Reset();
    /// How many of the enhancement values and the paid serum are above 0.
    int CountEnhancements() const;
    /// How many bonus values are above 0.
    int CountBonuses() const;
    /// Clears one present bonus value, drawn from the role-playing random source.
    void RemoveRandomBonus();

    int rarity = kUnrolled;                      ///< 0 common .. 3 unique; 10 still to be rolled
    std::array<float, kEnhancements> enhancements; ///< the weapon enhancements
    float enchantDamage = 0.0f;                  ///< ammunition damage of a serum enchantment
    int enchantIndex = -1;                       ///< read and written by the item rules
    float enchantSerum = 0.0f;                   ///< serum paid for the enchantment
    int durability = -1;                         ///< -1: not worn
    int maxDurability = -1;                      ///< -1: not worn
    int spareValue = 0;                          ///< read and written by the item rules
    int slotIndex = -1;                          ///< read and written by the item rules
    std::array<float, kBonuses> bonuses;         ///< the random item bonuses
};

}

#endif
