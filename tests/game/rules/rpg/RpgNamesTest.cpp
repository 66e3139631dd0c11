// The names the rule files give attributes, skills, doctrine requirements
// and activation conditions, attack types and weapon types, and their numbers.

#include "game/rules/rpg/data/RpgNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// Checks the functions that turn names from the rule files into numbers, one row for each name. A
// row carries the function itself, so a single loop can run the attribute, skill, requirement,
// condition, attack type and weapon type names through their own translators. Known names stand
// beside near misses, which must come out as the number for an unknown name: 100 for skills and 0
// for the others.
struct SNameCase
{
    int (*translate)(const std::string&);
    // Used only in the failure text, to tell apart names that occur in several tables, such as
    // "Melee" and "Unarmed".
    const char* table;
    const char* name;
    int number;
};

// A name must match in full, with its case and spaces: "Strength " with a trailing space gives 0,
// as does "pistol". The accepted spellings are not uniform and must be kept as they are:
// requirements are written "higher (equal)" but conditions "higher(equal)", "Snipe rifle" is 13
// while "Sniper rifle" is unknown, and "Bamboo Rod" needs its capital R.
TEST(RpgNamesTest, NamesTranslateWholeAndCaseSensitively)
{
    // The same word can mean different things by table: "Unarmed" is skill 102 and weapon type 21
    // but no attack type. The 100 for an unknown skill lies just below the first skill, Melee at
    // 101, so it cannot be taken for a real one.
    const std::vector<SNameCase> cases = {
        {AttributeKindFromName, "attribute", "Strength", 1},
        {AttributeKindFromName, "attribute", "Intelligence", 6},
        {AttributeKindFromName, "attribute", "Health", 10},
        {AttributeKindFromName, "attribute", "Critical hit", 12},
        {AttributeKindFromName, "attribute", "Critical Hit", 0},
        {AttributeKindFromName, "attribute", "Defense", 13},
        {AttributeKindFromName, "attribute", "Defence", 0},
        {AttributeKindFromName, "attribute", "Encumbrance", 15},
        {AttributeKindFromName, "attribute", "Strength ", 0},
        {AttributeKindFromName, "attribute", "", 0},
        {SkillKindFromName, "skill", "Melee", 101},
        {SkillKindFromName, "skill", "Unarmed", 102},
        {SkillKindFromName, "skill", "Small arms", 103},
        {SkillKindFromName, "skill", "Heavy weapons", 105},
        {SkillKindFromName, "skill", "Leadership", 109},
        {SkillKindFromName, "skill", "Survival", 110},
        {SkillKindFromName, "skill", "Small Arms", 100},
        {SkillKindFromName, "skill", "Melee_combat", 100},
        {SkillKindFromName, "skill", "", 100},
        {RequirementKindFromName, "requirement", "Primary attribute higher (equal)", 1},
        {RequirementKindFromName, "requirement", "Skill lower", 6},
        {RequirementKindFromName, "requirement", "Doctrine", 10},
        {RequirementKindFromName, "requirement", "Skill rank", 11},
        {RequirementKindFromName, "requirement", "Primary attribute higher(equal)", 0},
        {RequirementKindFromName, "requirement", "skill rank", 0},
        {ActivationConditionKindFromName, "condition", "Health higher(equal) %", 1},
        {ActivationConditionKindFromName, "condition", "Health higher (equal) %", 0},
        {ActivationConditionKindFromName, "condition", "Weapon attack type", 3},
        {ActivationConditionKindFromName, "condition", "Weapon type", 5},
        {ActivationConditionKindFromName, "condition", "Teammates command Regroup", 10},
        {ActivationConditionKindFromName, "condition", "Fight alone", 11},
        {ActivationConditionKindFromName, "condition", "Fight Alone", 0},
        {WeaponAttackTypeFromName, "attack type", "Melee", 1},
        {WeaponAttackTypeFromName, "attack type", "Ranged", 2},
        {WeaponAttackTypeFromName, "attack type", "Area", 3},
        {WeaponAttackTypeFromName, "attack type", "Unarmed", 0},
        {WeaponAttackTypeFromName, "attack type", "ranged", 0},
        {WeaponTypeFromName, "weapon type", "Pistol", 1},
        {WeaponTypeFromName, "weapon type", "Heavy machine gun", 4},
        {WeaponTypeFromName, "weapon type", "Baseball bat", 7},
        {WeaponTypeFromName, "weapon type", "Mine planter", 11},
        {WeaponTypeFromName, "weapon type", "Machine gun bullets", 16},
        {WeaponTypeFromName, "weapon type", "Snipe rifle", 13},
        {WeaponTypeFromName, "weapon type", "Sniper rifle", 0},
        {WeaponTypeFromName, "weapon type", "Bazooka projectile", 19},
        {WeaponTypeFromName, "weapon type", "Unarmed", 21},
        {WeaponTypeFromName, "weapon type", "Axe", 24},
        {WeaponTypeFromName, "weapon type", "Combat knife", 29},
        {WeaponTypeFromName, "weapon type", "Bamboo Rod", 30},
        {WeaponTypeFromName, "weapon type", "Bamboo rod", 0},
        {WeaponTypeFromName, "weapon type", "Katana", 31},
        {WeaponTypeFromName, "weapon type", "pistol", 0},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong name.
    for (const SNameCase& each : cases)
        EXPECT_EQ(each.number, each.translate(each.name)) << each.table << " \"" << each.name << "\"";
}

}
