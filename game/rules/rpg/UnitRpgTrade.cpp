/*
 * Prices trades and looks up weapon skill bonuses and rank labels. The price follows Intelligence,
 * Charisma and the summed doctrine bonuses, while the weapon bonus and both rank lookups search
 * the constant tables below. Nothing here changes the record, so the results follow its current
 * values.
 */
#include "game/rules/rpg/UnitRpgManager.h"

#include <algorithm>

namespace Ashgrave
{

namespace
{

/// The skill that governs a group of weapon types.
struct STradeWeaponSkill
{
    int skill;
    int types[5];
    // The places of types that a row leaves out are filled with 0, which is also the unarmed type,
    // so only the first count places may be compared.
    int count;
};

const STradeWeaponSkill kTradeWeaponSkills[] = {{RPG_UNARMED, {0}, 1},
                                      {RPG_SMALL_ARMS, {1, 3}, 2},
                                      {RPG_RIFLES, {2, 8, 13}, 3},
                                      {RPG_HEAVY_WEAPONS, {4, 10, 12}, 3},
                                      {RPG_MELEE, {6, 7, 24, 25, 26}, 5}};

/// The rank names and images, by rank 0 .. 4.
struct STradeRankLook
{
    const char* doctrineName;
    const char* itemIcon;
};

const char* const kTradeEmptyRankIcon = "set:TaharezLook image:Empty";
const STradeRankLook kTradeRankLooks[] = {{"No rank", kTradeEmptyRankIcon},
                                {"Basic", "set:Dedaro_Inventory_Icons image:ItemRank2"},
                                {"Intermediate", "set:Dedaro_Inventory_Icons image:ItemRank3"},
                                {"Advanced", "set:Dedaro_Inventory_Icons image:ItemRank4"},
                                {"Legacy", kTradeEmptyRankIcon}};

const STradeRankLook& TradeRankLookOf(int rank)
{
    const int count = static_cast<int>(sizeof(kTradeRankLooks) / sizeof(kTradeRankLooks[0]));
    // A rank outside 0 .. 4, such as -1 or 5, gets the look of rank 0.
    return rank >= 0 && rank < count ? kTradeRankLooks[rank] : kTradeRankLooks[0];
}

}

float CUnitRpgManager::GetTradePrice(float price, bool selling)
{
    // The steps round to float where the rule says so, so that the same
    // price always comes out to the same cent.
    const int intelligence = GetPrimaryAttribute(RPG_INTELLIGENCE)->value;
    const int charisma = GetPrimaryAttribute(RPG_CHARISMA)->value;
    // The halving is an integer division: Intelligence 7 and Charisma 5 give 3 + 5 = 8.
    const double skill = intelligence / 2 + charisma;
    const double discount = doctrineBonuses.Get("Trade discount");
    const double paid = price;
    if (selling)
    {
        // Half the price plus skill percent of that half: price 100 and skill 8 give 54, and a
        // discount of 10 raises it to 59.4. The cap keeps the sum from exceeding the price.
        const float received = static_cast<float>(paid * 0.5 + skill * paid * 0.5 * 0.01);
        const float withDiscount = static_cast<float>(received + discount * received / 100.0);
        return std::min(withDiscount, price);
    }
    // Buying starts at double the price: price 100 and skill 8 give 192, and a discount of 10
    // lowers it to 172.8. The result never falls below the price.
    const float cost = static_cast<float>(2.0 * paid - skill * paid * 0.01);
    const float withDiscount = static_cast<float>(cost - cost * discount / 100.0);
    return std::max(withDiscount, price);
}

float CUnitRpgManager::GetWeaponSkillBonus(int weaponType)
{
    for (const STradeWeaponSkill& entry : kTradeWeaponSkills)
        for (int index = 0; index < entry.count; ++index)
            if (entry.types[index] == weaponType)
                return static_cast<float>(GetSkill(entry.skill)->level) / 2.0f;
    // A type in no row, such as 5, has no governing skill and earns no bonus.
    return 0.0f;
}

std::string CUnitRpgManager::DoctrineRankName(int rank) { return TradeRankLookOf(rank).doctrineName; }

std::string CUnitRpgManager::ItemRankIcon(int rank) { return TradeRankLookOf(rank).itemIcon; }

}
