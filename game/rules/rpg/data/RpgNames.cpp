/*
 * Turns the English names found in rule texts into numbers by exact lookup. Each public function
 * owns one constant table, built on its first call and kept for the rest of the run, and passes it
 * to NumberOf with the number to give for an unlisted name. The tables stay separate because a
 * word can mean different numbers: "Unarmed" is 102 as a skill, 0 as an attack type and 21 as a
 * weapon type.
 */
#include "game/rules/rpg/data/RpgNames.h"

#include <map>

namespace Ashgrave
{

namespace
{

using NameTable = std::map<std::string, int>;

/// The number of the name in the table, or `otherwise`.
int NumberOf(const NameTable& table, const std::string& name, int otherwise)
{
    // find leaves the table as it is on a miss, where operator[] would need a table it can write
    // to and would insert the name with 0.
    const auto found = table.find(name);
    return found != table.end() ? found->second : otherwise;
}

}

int AttributeKindFromName(const std::string& name)
{
    // The initializer may not hold a name twice to any effect: the map keeps one entry per key and
    // drops the other silently.
    static const NameTable table = {{"Strength", 1},      {"Endurance", 2},    {"Agility", 3},     {"Accuracy", 4},
                                    {"Charisma", 5},      {"Intelligence", 6}, {"Health", 10},     {"Stamina", 11},
                                    {"Critical hit", 12}, {"Defense", 13},     {"Armor", 14},      {"Encumbrance", 15}};
    return NumberOf(table, name, 0);
}

int SkillKindFromName(const std::string& name)
{
    static const NameTable table = {{"Melee", 101},         {"Unarmed", 102},    {"Small arms", 103}, {"Rifles", 104},
                                    {"Heavy weapons", 105}, {"Medical", 106},    {"Explosives", 107},
                                    {"Mechanical", 108},    {"Leadership", 109}, {"Survival", 110}};
    // The fallback is 100 rather than 0, just below the first skill, so "Melee" gives 101 and an
    // empty name gives 100. The "Related_skill" property of a doctrine has the same 100 as its
    // default.
    return NumberOf(table, name, 100);
}

int RequirementKindFromName(const std::string& name)
{
    static const NameTable table = {{"Primary attribute higher (equal)", 1},
                                    {"Primary attribute lower", 2},
                                    {"Secondary attribute higher (equal)", 3},
                                    {"Secondary attribute lower", 4},
                                    {"Skill higher (equal)", 5},
                                    {"Skill lower", 6},
                                    {"Character level higher (equal)", 7},
                                    {"Character level lower", 8},
                                    {"Bonus points", 9},
                                    {"Doctrine", 10},
                                    {"Skill rank", 11}};
    return NumberOf(table, name, 0);
}

// An unlisted spelling is not reported, it just yields 0: "Health higher(equal) %" gives 1, but
// "Health higher (equal) %" gives 0.
int ActivationConditionKindFromName(const std::string& name)
{
    // No blank before the parenthesis here, unlike the requirement names.
    static const NameTable table = {{"Health higher(equal) %", 1},
                                    {"Health lower %", 2},
                                    {"Weapon attack type", 3},
                                    {"Weapon type", 5},
                                    {"Stamina higher(equal) %", 6},
                                    {"Stamina lower %", 7},
                                    {"Teammates command Attack", 8},
                                    {"Teammates command Hold", 9},
                                    {"Teammates command Regroup", 10},
                                    {"Fight alone", 11}};
    return NumberOf(table, name, 0);
}

int WeaponAttackTypeFromName(const std::string& name)
{
    static const NameTable table = {{"Unarmed", 0}, {"Melee", 1}, {"Ranged", 2}, {"Area", 3}};
    // Since "Unarmed" is 0 too, a caller can't tell it from a misspelt name by the result;
    // "ranged" gives 0, "Ranged" gives 2.
    return NumberOf(table, name, 0);
}

int WeaponTypeFromName(const std::string& name)
{
    // 20, 22 and 27 are creature and vehicle weapons that no file names;
    // 23 and 28 are not used.
    static const NameTable table = {
        {"Pistol", 1},          {"Rifle", 2},           {"Submachine gun", 3},      {"Heavy machine gun", 4},
        {"Grenade", 5},         {"Knife", 6},           {"Baseball bat", 7},        {"Shotgun", 8},
        {"Flare", 9},           {"Flame thrower", 10},  {"Mine planter", 11},       {"Bazooka", 12},
        {"Snipe rifle", 13},    {"Pistol bullets", 14}, {"Rifle bullets", 15},      {"Machine gun bullets", 16},
        {"Shotgun shells", 17}, {"Fuel", 18},           {"Bazooka projectile", 19}, {"Unarmed", 21},
        {"Axe", 24},            {"Plank", 25},          {"Pipe", 26},               {"Combat knife", 29},
        {"Bamboo Rod", 30},     {"Katana", 31}};
    // Here 0 does mean an unlisted name, as no entry holds it and "Unarmed" has 21.
    return NumberOf(table, name, 0);
}

}
