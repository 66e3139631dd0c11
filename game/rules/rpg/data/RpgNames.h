#ifndef ASHGRAVE_RPGNAMES_H
#define ASHGRAVE_RPGNAMES_H

// The English names the templates and settings files give attributes,
// skills, doctrine requirements and activation conditions, attack types and
// weapon types, translated into the numbers the rules use. Each compares
// the whole name, letter case included: "Critical hit" is an attribute,
// "Critical Hit" is not.

#include <string>

namespace Ashgrave
{

/// The attribute number: 1 to 6 primary, 10 to 15 secondary; 0 for any other name.
int AttributeKindFromName(const std::string& name);
/// The skill number, 101 to 110; 100 for any other name.
int SkillKindFromName(const std::string& name);
/// The doctrine requirement kind, 1 to 11; 0 for any other name.
int RequirementKindFromName(const std::string& name);
/// The doctrine activation condition kind, 1 to 11 (4 unused); 0 for any other name.
int ActivationConditionKindFromName(const std::string& name);
/// The attack type: "Melee" 1, "Ranged" 2, "Area" 3; 0 for "Unarmed" and any other name.
int WeaponAttackTypeFromName(const std::string& name);
/// The weapon type number, which also picks the weapon class a unit makes; 0 for any other name.
int WeaponTypeFromName(const std::string& name);

}

#endif
