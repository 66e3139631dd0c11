#ifndef ASHGRAVE_RPGNAMES_H
#define ASHGRAVE_RPGNAMES_H

// The English names the rule files use for attributes and skills, turned
// into the numbers the rules compare. Names match whole and with their case.

#include <string>

namespace Ashgrave
{

/// The attribute number of a name: "Strength" 1 ... "Intelligence" 6,
/// "Health" 10 ... "Encumbrance" 15; 0 for any other name.
int AttributeKindFromName(const std::string& name);
/// The skill number of a name: "Melee" 101 ... "Survival" 110; 100 for any other name.
int SkillKindFromName(const std::string& name);

}

#endif
