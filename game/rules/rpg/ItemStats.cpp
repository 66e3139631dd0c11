#include "game/rules/rpg/ItemStats.h"

#include "game/base/GameLog.h"
#include "game/rules/rpg/RandomRange.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"

#include <Core/Log.h>
#include <Core/PropertiesCollection.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace Ashgrave
{

namespace
{

/// The enhancements' stat keys, in the block's order.
const char* const kItemEnhancementKeys[CItemStats::kEnhancements] = {
    "damage", "damagep", "asp",   "cth",  "cthp",     "ad",    "adp",       "crit",  "rangep", "price", "dc", "ikill",
    "ni",     "sap",     "rcp",   "srp",  "irel",     "defp",  "meleeexp",  "saexp", "riflesexp", "hwexp", "ir"};

/// The wear penalties' stat keys, in the block's order.
const char* const kItemPenaltyKeys[CItemStats::kBonuses] = {"damagepen", "damageppen", "asppen",
                                                             "cthpen",    "cthppen",    "adpen",
                                                             "adppen",    "critpen",    "rangeppen"};

/// The names "rarity" takes, by rarity number.
const char* const kItemRarityNames[] = {"common", "uncommon", "rare", "unique"};

/// One kind of wear penalty the draw may meet.
struct SItemPenaltyKind
{
    int penalty;      ///< the penalty's place among the nine
    int partner;      ///< the penalty it excludes, or -1
    bool rangedOnly;  ///< only for attack type 2
};

/// The draw's nine kinds, by the drawn number.
const SItemPenaltyKind kItemPenaltyKinds[CItemStats::kBonuses] = {
    {0, 1, false}, {1, 0, false}, {2, -1, false}, {3, 4, false}, {4, 3, false},
    {5, 6, true},  {6, 5, true},  {7, -1, false}, {8, -1, true}};

/// The attack type whose weapons take the ammunition and range penalties.
constexpr int kItemRangedAttackType = 2;

/// Draws past this many give up drawing blind and take one of the kinds
/// left: the same choice among them, in a bounded number of draws.
constexpr int kItemPenaltyDraws = 64;

bool ItemPenaltyAllowed(const CItemStats& stats, const SItemPenaltyKind& kind, int attackType)
{
    if (kind.rangedOnly && attackType != kItemRangedAttackType)
        return false;
    if (stats.bonuses[static_cast<std::size_t>(kind.penalty)] != 0.0f)
        return false;
    return kind.partner < 0 || stats.bonuses[static_cast<std::size_t>(kind.partner)] == 0.0f;
}

/// The value of penalty `penalty` (0 .. 8), drawn.
float ItemPenaltyValue(int penalty, int maxDamage)
{
    CRpgRandom& random = RpgGame().GetRandom();
    switch (penalty)
    {
    case 0:
        return static_cast<float>((random.Below(21) + 40) * maxDamage / 100);
    case 1:
        return static_cast<float>(random.Below(21) + 40);
    case 2:
        return static_cast<float>(random.Below(11) + 10);
    case 3:
        return static_cast<float>(random.Below(3) + 4);
    case 4:
    case 7:
        return static_cast<float>(random.Below(6) + 5);
    case 5:
        return RandomUnit() + 2.0f;
    case 6:
        return static_cast<float>(random.Below(21) + 50);
    default:
        return static_cast<float>(random.Below(6) + 10);
    }
}

/// A template row as a whole number; 0 without a template or the row.
int ItemTemplateInt(Core::CPropertiesCollection* itemTemplate, const char* name)
{
    if (itemTemplate == nullptr || itemTemplate->GetProperty(name) == nullptr)
        return 0;
    return itemTemplate->GetPropertyValueAsInt(name);
}

}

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
    std::vector<std::size_t> present;
    for (std::size_t index = 0; index < bonuses.size(); ++index)
        if (bonuses[index] > 0.0f)
            present.push_back(index);
    if (present.empty())
        return;
    const int chosen = RpgGame().GetRandom().Below(static_cast<int>(present.size()));
    bonuses[present[static_cast<std::size_t>(chosen)]] = 0.0f;
}

float* CItemStats::FindValue(const std::string& key)
{
    return const_cast<float*>(static_cast<const CItemStats&>(*this).FindValue(key));
}

const float* CItemStats::FindValue(const std::string& key) const
{
    for (std::size_t index = 0; index < enhancements.size(); ++index)
        if (key == kItemEnhancementKeys[index])
            return &enhancements[index];
    for (std::size_t index = 0; index < bonuses.size(); ++index)
        if (key == kItemPenaltyKeys[index])
            return &bonuses[index];
    return nullptr;
}

float CItemStats::GetValue(const std::string& key) const
{
    const float* value = FindValue(key);
    return value != nullptr ? *value : 0.0f;
}

float CItemStats::GetNetValue(const std::string& key) const { return GetValue(key) - GetValue(key + "pen"); }

bool RollRandomItemPenalty(CItemStats& stats, int attackType, int maxDamage)
{
    std::vector<int> open;
    for (int drawn = 0; drawn < CItemStats::kBonuses; ++drawn)
        if (ItemPenaltyAllowed(stats, kItemPenaltyKinds[drawn], attackType))
            open.push_back(drawn);
    if (open.empty())
        return false;
    CRpgRandom& random = RpgGame().GetRandom();
    int chosen = -1;
    for (int draw = 0; draw < kItemPenaltyDraws && chosen < 0; ++draw)
    {
        const int drawn = random.Below(CItemStats::kBonuses);
        if (ItemPenaltyAllowed(stats, kItemPenaltyKinds[drawn], attackType))
            chosen = drawn;
    }
    if (chosen < 0)
        chosen = open[static_cast<std::size_t>(random.Below(static_cast<int>(open.size())))];
    const int penalty = kItemPenaltyKinds[chosen].penalty;
    stats.bonuses[static_cast<std::size_t>(penalty)] = ItemPenaltyValue(penalty, maxDamage);
    return true;
}

bool SetItemStatByKey(CItemStats& stats, Core::CPropertiesCollection* itemTemplate, const std::string& key,
                      const std::string& value)
{
    if (key == "rarity")
    {
        for (int rarity = 0; rarity < 4; ++rarity)
            if (value == kItemRarityNames[rarity])
                stats.rarity = rarity;
    }
    else if (key == "dur")
        stats.durability = std::atoi(value.c_str());
    else if (key == "maxdur")
        stats.maxDurability = std::atoi(value.c_str());
    else if (float* stat = stats.FindValue(key))
    {
        const double number = std::atof(value.c_str());
        // "inf" or "1e50" would carry through every attack into the health it takes.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        {
            if (Core::ILog* log = GameLog())
                log->Write("The item stat \"" + key + "\" keeps its value: \"" + value +
                               "\" is not a finite number\n",
                           Core::LMT_WARNING);
            return false;
        }
        *stat = static_cast<float>(number);
    }
    else
        return false;

    // An item without a durability (-1) does not wear.
    if (stats.maxDurability <= 0)
        return true;
    const int attackType = ItemTemplateInt(itemTemplate, "Attack_type");
    const int maxDamage = ItemTemplateInt(itemTemplate, "Max_damage");
    const float maximum = static_cast<float>(stats.maxDurability);
    const float durability = static_cast<float>(stats.durability);
    if (maximum * 0.33f >= durability && stats.CountBonuses() <= 0)
        RollRandomItemPenalty(stats, attackType, maxDamage);
    if (maximum * 0.1f >= durability && stats.CountBonuses() <= 1)
        RollRandomItemPenalty(stats, attackType, maxDamage);
    return true;
}

}
