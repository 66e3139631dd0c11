#ifndef ASHGRAVE_RPG_ITEMROLLS_H
#define ASHGRAVE_RPG_ITEMROLLS_H

// The rolls that make a weapon item special when it is made: its rarity,
// which grows with the player's level, and the random enhancements its
// rarity gives. The pickup items, the dropped and carried weapons and the
// quest rewards all roll through these, drawing from the role-playing
// random source.

namespace Ashgrave
{

class CItemStats;

/// A rarity for a new item, from the player's unit's character level L
/// (L/5 in whole numbers): 3 (unique) with L/5 + 1 in 150, else 2 (rare)
/// with L/5 + 3 in 100, else 1 (uncommon) with L/5 + 10 in 100, else 0;
/// each chance is a draw of its own, taken only when the ones before fail.
/// 0 without a player's unit.
int RollItemRarity();

/// As RollItemRarity, for a trader that offers nothing above `maxRarity`:
/// from `startRarity`, each of the steps 3, 2 and 1 is drawn only while
/// `maxRarity` reaches it and the rarity so far is below it.
int RollItemRarityUpTo(int maxRarity, int startRarity);

/// Gives the block `count` random enhancements of the tier (1 uncommon,
/// 2 rare, 3 unique; another tier gives none); a count of 0 becomes a draw
/// of tier or tier + 1. Each enhancement is a drawn kind the weapon may
/// take (some only for attack type 2 or 1, some by subtype or from tier 2)
/// whose value, and that of its flat/percentage partner, is still 0; its
/// value is drawn from the tier's range, the flat damage as a share of
/// `baseValue`. The ammunition damage enhancements also set the subtype's
/// ammunition factor (the block's enchantment damage) while it is 0. Stops
/// early when no kind is left to take, so any count ends.
void GenerateRandomItemBonuses(CItemStats& stats, int tier, int attackType, int baseValue, int count, int subtype);

}

#endif
