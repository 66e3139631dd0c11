#ifndef ASHGRAVE_CHARACTER_CHARACTERTEXTS_H
#define ASHGRAVE_CHARACTER_CHARACTERTEXTS_H

// The small texts every page of the character window, the doctrines window
// and the doctrine manuals' descriptions share: rank and doctrine-kind
// names, trigger fragments, one line per activation condition or
// requirement, and a doctrine's tooltip with its prerequisites. The lines
// are rich text in the GUI library's markup.

#include <string>

namespace Ashgrave
{

class CBaseUnit;

/// The unit whose requirements and conditions the doctrine texts colour:
/// the selected party member, else the scene's player; null without either.
CBaseUnit* DoctrineTextUnit();
/// The military rank's name: 1 "Private" .. 5 "Sergeant"; "Civil" for any other rank.
std::string MilitaryRankName(int rank);
/// The doctrine type's name: 1 "Passive", 2 "Trigger", 3 "Active"; "No type" otherwise.
std::string DoctrineKindName(int type);
/// The sentence fragment of a trigger condition (1 .. 4); "" otherwise.
std::string TriggerConditionText(int condition);
/// One line for an activation condition (its kind name and two values), in
/// the met or the unmet colour; "" for a kind the line does not show.
std::string ActivationConditionText(const std::string& kind, const std::string& first, const std::string& second,
                                    bool met);
/// One line for a requirement (its kind name, subject and value), in the met
/// or the unmet colour; "" for a kind the line does not show.
std::string RequirementText(const std::string& kind, const std::string& subject, const std::string& value, bool met);
/// The tooltip of a doctrine: its description and, when asked, its
/// prerequisites coloured by whether the selected member (else the scene's
/// player) meets them; "N/A" without a setting for it or for a doctrine it requires.
std::string DoctrineTooltipText(const std::string& name, bool withPrerequisites);

}

#endif
