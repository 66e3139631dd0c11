/*
 * Ties each bonus sum's index to the effect name it adds up, and searches that table in both
 * directions. The position of a name is the index of its sum, so "Scraps cost", the eighteenth
 * name, is index 17. Moving a name therefore changes which sum its index means.
 */
#include "game/rules/rpg/DoctrineBonuses.h"

namespace Ashgrave
{

namespace
{

/// The effect each sum adds up, in the order of the sums.
const char* const kBonusNames[CDoctrineBonuses::kCount] = {
    "Increase damage(%)", "Increase attack speed(%)", "Increase attack rating(%)", "Critical damage(%)",
    "Increase walk/run speed(%)", "Increase weapon range(%)", "Decrease stamina consumption(%)",
    "Decrease stamina consumption when run(%)", "Stamina regeneration(%)", "Health regeneration(%)",
    "Instant kill(%)", "Heal bonus(%)", "Heal without using health pack(%)", "Full heal(%)", "Instant heal(%)",
    "Durability consumption(%)", "Better repair(%)", "Scraps cost", "Full repair(%)", "Add bonus at repair(%)",
    "Better max durability(%)", "Increase explosives damage(%)", "Flares duration(%)",
    "Explosion fire over time chance(%)", "Flamethrower fire duration(%)", "Reload time(%)",
    "Additional melee targets", "Additional shotgun projectiles", "Rifle pierce chance", "Snipe rifle pierce",
    "Minigun spread", "Instant reload", "Increase critical hit for explosives(%)", "Decrease scavenge time(%)",
    "Increase scavenge loot chance(%)", "Increase scavenge loot", "Increase blood serum amount(%)",
    "Increase monster loot chance(%)", "Increase enhance ammo chance(%)", "Lantern light distance",
    "Lantern light spread", "Battery consumption", "Trade discount", "Doctrines trigger chance(%)",
    "Mines trigger time(%)", "Explosives range(%)", "Ignore monsters resistances(%)"};

}

float CDoctrineBonuses::Get(const std::string& name) const
{
    // IndexOf's -1 has to be caught here, because the overload that takes an index does no range
    // check.
    const int index = IndexOf(name);
    return index < 0 ? 0.0f : Get(index);
}

const char* CDoctrineBonuses::Name(int index)
{
    // An index out of range gives an empty name instead of reading past the table.
    return index >= 0 && index < kCount ? kBonusNames[index] : "";
}

int CDoctrineBonuses::IndexOf(const std::string& name)
{
    // The comparison is case-sensitive and needs the "(%)" suffix where the table has one.
    for (int index = 0; index < kCount; ++index)
        if (name == kBonusNames[index])
            return index;
    return -1;
}

}
