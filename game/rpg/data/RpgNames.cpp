/*
 * Turns rule-file names into numbers by searching two constant tables from the top. Attributes use
 * 1 to 15 and skills 101 to 110, so the two kinds never share a number.
 */
#include "rpg/data/RpgNames.h"

#include <utility>

namespace Ashgrave
{

namespace
{

typedef std::pair<const char*, int> RpgNameNumber;

const RpgNameNumber kRpgAttributeNames[] = {{"Strength", 1},      {"Endurance", 2},     {"Agility", 3},
                                      {"Accuracy", 4},      {"Charisma", 5},      {"Intelligence", 6},
                                      {"Health", 10},       {"Stamina", 11},      {"Critical hit", 12},
                                      {"Defense", 13},      {"Armor", 14},        {"Encumbrance", 15}};

const RpgNameNumber kRpgSkillNames[] = {{"Melee", 101},      {"Unarmed", 102},       {"Small arms", 103},
                                  {"Rifles", 104},     {"Heavy weapons", 105}, {"Medical", 106},
                                  {"Explosives", 107}, {"Mechanical", 108},    {"Leadership", 109},
                                  {"Survival", 110}};

// N is deduced from the array, so a new row needs no count changed. The comparison is by content
// and case: "Melee" gives 101, while "melee" falls through to otherwise.
template <std::size_t N>
int RpgNumberOfName(const RpgNameNumber (&table)[N], const std::string& name, int otherwise)
{
    for (const RpgNameNumber& row : table)
        if (name == row.first)
            return row.second;
    return otherwise;
}

}

int AttributeKindFromName(const std::string& name) { return RpgNumberOfName(kRpgAttributeNames, name, 0); }

// The fallback 100 is not in the table, so an unknown name stays distinct from every listed skill.
int SkillKindFromName(const std::string& name) { return RpgNumberOfName(kRpgSkillNames, name, 100); }

}
