#include "game/rules/rpg/ItemRolls.h"

#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/RandomRange.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"

#include <cstddef>
#include <vector>

namespace Ashgrave
{

namespace
{

/// The kinds of enhancement a draw may meet, numbered as drawn.
constexpr int kBonusKinds = 24;
/// The kind that stands for no enhancement.
constexpr int kNoBonusKind = 9;
/// Draws past this many give up drawing blind and take one of the kinds
/// left: the same choice among them, in a bounded number of draws.
constexpr int kBonusDraws = 64;

/// A whole-number range of one tier.
struct SBonusRange
{
    int low;
    int high;
};

/// The ranges of each kind by tier 1, 2, 3; a kind a tier may not take has {0, 0} there.
const SBonusRange kBonusRanges[kBonusKinds][3] = {
    {{20, 40}, {40, 60}, {60, 80}},    // damage: percent of the base value
    {{20, 40}, {40, 60}, {60, 80}},    // damagep
    {{5, 10}, {10, 20}, {20, 30}},     // asp
    {{1, 3}, {4, 6}, {7, 10}},         // cth
    {{1, 5}, {5, 10}, {10, 15}},       // cthp
    {{1, 1}, {2, 2}, {3, 3}},          // ad: the tier plus a fraction
    {{30, 50}, {50, 70}, {70, 100}},   // adp
    {{1, 5}, {5, 10}, {10, 15}},       // crit
    {{5, 10}, {10, 15}, {15, 20}},     // rangep
    {{0, 0}, {0, 0}, {0, 0}},          // none
    {{50, 80}, {50, 80}, {50, 80}},    // price
    {{20, 50}, {50, 80}, {80, 100}},   // dc
    {{0, 0}, {1, 2}, {3, 4}},          // ikill
    {{50, 60}, {60, 80}, {80, 90}},    // ni
    {{0, 0}, {1, 1}, {2, 2}},          // sap
    {{1, 5}, {5, 10}, {10, 20}},       // rcp
    {{0, 0}, {1, 1}, {2, 2}},          // srp
    {{1, 5}, {5, 10}, {10, 20}},       // irel
    {{1, 10}, {10, 20}, {20, 30}},     // defp
    {{1, 3}, {4, 6}, {7, 10}},         // meleeexp
    {{1, 3}, {4, 6}, {7, 10}},         // saexp
    {{1, 3}, {4, 6}, {7, 10}},         // riflesexp
    {{1, 3}, {4, 6}, {7, 10}},         // hwexp
    {{1, 10}, {10, 20}, {20, 30}},     // ir
};

constexpr int kBonusMeleeAttack = 1;
constexpr int kBonusRangedAttack = 2;

/// The block's enhancement a kind sets (the kinds skip one number: none).
int BonusField(int kind) { return kind < kNoBonusKind ? kind : kind - 1; }

/// The flat/percentage partner of a kind's enhancement, or -1.
int BonusPartner(int kind)
{
    switch (kind)
    {
    case 0: return BonusField(1);
    case 1: return BonusField(0);
    case 3: return BonusField(4);
    case 4: return BonusField(3);
    case 5: return BonusField(6);
    case 6: return BonusField(5);
    default: return -1;
    }
}

/// Whether a weapon of that tier, attack type and subtype may take the kind at all.
bool BonusApplies(int kind, int tier, int attackType, int subtype)
{
    switch (kind)
    {
    case 5:
    case 6:
    case 8:
    case 17:
        return attackType == kBonusRangedAttack;
    case kNoBonusKind:
        return false;
    case 12:
        return tier >= 2 && subtype != 3 && subtype != 4;
    case 13:
        return subtype == 1 || subtype == 2 || subtype == 13;
    case 14:
        return tier >= 2 && subtype == 8;
    case 15:
        return subtype == 2;
    case 16:
        return tier >= 2 && subtype == 13;
    case 18:
    case 19:
        return attackType == kBonusMeleeAttack;
    case 20:
        return subtype == 1 || subtype == 3;
    case 21:
        return subtype == 2 || subtype == 8 || subtype == 13;
    case 22:
        return subtype == 10 || subtype == 4;
    default:
        return true;
    }
}

/// Whether the kind may be placed on the block now: it applies and neither it nor its partner is set.
bool BonusOpen(const CItemStats& stats, int kind, int tier, int attackType, int subtype)
{
    if (!BonusApplies(kind, tier, attackType, subtype))
        return false;
    if (stats.enhancements[static_cast<std::size_t>(BonusField(kind))] != 0.0f)
        return false;
    const int partner = BonusPartner(kind);
    return partner < 0 || stats.enhancements[static_cast<std::size_t>(partner)] == 0.0f;
}

/// The ammunition factor of a weapon subtype; 0 for a subtype without ammunition damage.
float BonusAmmunitionFactor(int subtype)
{
    switch (subtype)
    {
    case 1:
    case 4: return 1.0f;
    case 2: return 1.5f;
    case 3: return 0.75f;
    case 8: return 0.9375f;
    case 10: return 1.2f;
    case 12:
    case 13: return 3.0f;
    default: return 0.0f;
    }
}

/// Draws the kind's value for the tier and sets it on the block.
void PlaceItemBonus(CItemStats& stats, int kind, int tier, int baseValue, int subtype)
{
    CRpgRandom& random = RpgGame().GetRandom();
    const SBonusRange& range = kBonusRanges[kind][tier - 1];
    float value = 0.0f;
    if (kind == 0)
        value = static_cast<float>(baseValue * random.Between(range.low, range.high) / 100);
    else if (kind == 5)
        value = RandomUnit() + static_cast<float>(tier);
    else
        value = static_cast<float>(random.Between(range.low, range.high));
    stats.enhancements[static_cast<std::size_t>(BonusField(kind))] = value;
    if ((kind == 5 || kind == 6) && stats.enchantDamage == 0.0f)
        stats.enchantDamage = BonusAmmunitionFactor(subtype);
}

}

int RollItemRarity()
{
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    if (player == nullptr)
        return 0;
    const int step = player->GetRpgRecord().characterLevel / 5;
    CRpgRandom& random = RpgGame().GetRandom();
    if (random.Below(150) < step + 1)
        return 3;
    if (random.Below(100) < step + 3)
        return 2;
    if (random.Below(100) < step + 10)
        return 1;
    return 0;
}

int RollItemRarityUpTo(int maxRarity, int startRarity)
{
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    if (player == nullptr)
        return startRarity;
    const int step = player->GetRpgRecord().characterLevel / 5;
    CRpgRandom& random = RpgGame().GetRandom();
    struct SStep
    {
        int rarity;
        int range;
        int bonus;
    };
    const SStep steps[] = {{3, 150, 1}, {2, 100, 3}, {1, 100, 10}};
    int rarity = startRarity;
    for (const SStep& tried : steps)
        if (maxRarity >= tried.rarity && rarity < tried.rarity && random.Below(tried.range) < step + tried.bonus)
            rarity = tried.rarity;
    return rarity;
}

void GenerateRandomItemBonuses(CItemStats& stats, int tier, int attackType, int baseValue, int count, int subtype)
{
    if (tier < 1 || tier > 3)
        return;
    CRpgRandom& random = RpgGame().GetRandom();
    if (count == 0)
        count = random.Below(2) + tier;
    for (int placed = 0; placed < count; ++placed)
    {
        int kind = -1;
        for (int draw = 0; draw < kBonusDraws && kind < 0; ++draw)
        {
            const int drawn = random.Below(kBonusKinds);
            if (BonusOpen(stats, drawn, tier, attackType, subtype))
                kind = drawn;
        }
        if (kind < 0)
        {
            std::vector<int> open;
            for (int candidate = 0; candidate < kBonusKinds; ++candidate)
                if (BonusOpen(stats, candidate, tier, attackType, subtype))
                    open.push_back(candidate);
            // A count beyond what the weapon may take ends with every kind it may.
            if (open.empty())
                return;
            kind = open[static_cast<std::size_t>(random.Below(static_cast<int>(open.size())))];
        }
        PlaceItemBonus(stats, kind, tier, baseValue, subtype);
    }
}

}
