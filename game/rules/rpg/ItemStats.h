#ifndef ASHGRAVE_RPG_ITEMSTATS_H
#define ASHGRAVE_RPG_ITEMSTATS_H

// The stats block every item carries and hands on by value: to its
// inventory entry, to a weapon slot and to the weapon in the hands. It holds
// the rarity, the weapon enhancements, the serum enchantment, durability and
// the random bonuses rolled when the item was made; a value above 0 counts as
// present.
//
// Item texts and the console name each value by a stat key: the
// enhancements in their order "damage", "damagep", "asp", "cth", "cthp",
// "ad", "adp", "crit", "rangep", "price", "dc", "ikill", "ni", "sap", "rcp",
// "srp", "irel", "defp", "meleeexp", "saexp", "riflesexp", "hwexp", "ir";
// the random bonuses are the wear penalties of the first nine, each named
// by its enhancement's key followed by "pen" ("damagepen" .. "rangeppen").

#include <array>
#include <string>

namespace Core
{
class CPropertiesCollection;
}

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
    /// The enhancement or wear penalty a stat key names; null for any other key
    /// ("rarity", "dur" and "maxdur" are whole numbers of their own).
    float* FindValue(const std::string& key);
    /// As FindValue, to read.
    const float* FindValue(const std::string& key) const;
    /// The value a stat key names; 0 for a key of no enhancement or penalty.
    float GetValue(const std::string& key) const;
    /// An enhancement less its wear penalty, by the enhancement's key
    /// ("cth": "cth" - "cthpen"); the enhancements past the ninth have no penalty.
    float GetNetValue(const std::string& key) const;
    /// The trade value of an item of that block and rarity whose template
    /// trades at `base`: the base grows by a step for each bonus the block
    /// carries (uncommon, rare and unique items only; the step by the
    /// rarity and by how large the bonus is), then by the block's
    /// percentage ("price") and flat (the enchantment's serum) value
    /// modifiers. Changes nothing; a modifier that is no finite number
    /// counts as 0.
    static float ComputeTradeValue(const CItemStats& stats, int rarity, float base);

    int rarity = kUnrolled;                      ///< 0 common .. 3 unique; 10 still to be rolled
    std::array<float, kEnhancements> enhancements; ///< the weapon enhancements
    float enchantDamage = 0.0f;                  ///< ammunition damage of a serum enchantment
    int enchantIndex = -1;                       ///< a battery's power in percent, a parts item's count; -1 unrolled
    float enchantSerum = 0.0f;                   ///< serum paid for the enchantment
    int durability = -1;                         ///< -1: not worn
    int maxDurability = -1;                      ///< -1: not worn
    int spareValue = 0;                          ///< non-zero: crossed with the trade partner in this trade (buyback)
    int slotIndex = -1;                          ///< read and written by the item rules
    std::array<float, kBonuses> bonuses;         ///< the random item bonuses
};

/// Gives the block one random wear penalty it does not have yet: a draw of
/// nine kinds is repeated until it meets a kind the block may take (the
/// ammunition and range penalties only for attack type 2, the flat and
/// percentage penalties of one pair never both). "damagepen" is 40 .. 60 %
/// of `maxDamage`. The draws are bounded: false, and nothing drawn, when
/// the block holds every penalty its attack type allows.
bool RollRandomItemPenalty(CItemStats& stats, int attackType, int maxDamage);

/// Sets one stat of an item's block from its key and a text value (atoi for
/// "dur" and "maxdur", atof for the others; "rarity" takes "common",
/// "uncommon", "rare" and "unique", another text leaves it). An item worn
/// to a third of its maximum durability without penalties then gets one,
/// worn to a tenth with at most one a further one, rolled with the
/// template's "Attack_type" and "Max_damage" (0 without a template). The
/// caller hands the block on to where the item is held. False, and nothing
/// changed, for a key of no stat or a value that is not a finite number.
bool SetItemStatByKey(CItemStats& stats, Core::CPropertiesCollection* itemTemplate, const std::string& key,
                      const std::string& value);

}

#endif
