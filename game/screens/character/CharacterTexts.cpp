// The shared texts of the character window and the doctrines window.

#include "game/screens/character/CharacterTexts.h"

#include "game/base/CurrentScene.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/DoctrineEntry.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgNames.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

namespace Ashgrave
{

namespace
{

// Turns rank numbers, condition kinds and requirement kinds into rich text and joins them into a
// doctrine's tooltip. DoctrineTooltipText takes the summary from DescribeDoctrine, which itself
// comes back here for the trigger and activation lines, and then adds one RequirementText line per
// prerequisite. Whether a prerequisite is met is decided against the unit from DoctrineTextUnit;
// the line builders only receive the answer as a flag and pick the colour from it.
const char* const kMetColour = "[colour='FF004080']";
const char* const kUnmetColour = "[colour='FFFF0000']";
const char* const kValueFont = "[font='Journal-16Bold']";
// Sets both colour and font again, because a markup setting stays in force until another replaces
// it; without this the rest of the line would keep the look of the value.
const char* const kNormal = "[colour='FF000000'][font='Journal-16']";
const char* const kLineIndent = "        ";
// Serves as the heading and as the mark of an empty list: DoctrineTooltipText compares the
// finished text with it to decide whether to add "None".
const char* const kNoPrerequisites = "Prerequisites:\n";

// Returns a std::string so that callers can join it to kValueFont with +, which two plain char
// pointers do not allow.
std::string Colour(bool met) { return met ? kMetColour : kUnmetColour; }

/// A value in the value font, back to normal after it.
std::string Value(bool met, const std::string& value) { return Colour(met) + kValueFont + value + kNormal; }

/// The number a "Skill rank" value starts with; 0 without leading digits.
/// Any number above the highest rank names no rank, so reading stops there
/// instead of overflowing on a long text.
int LeadingRank(const std::string& text)
{
    int number = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            break;
        // "12" reads as 1, then 12, and returns 5; "3b" stops at the letter and gives 3. The
        // largest value reached before the check is 4 * 10 + 9 = 49.
        number = number * 10 + (c - '0');
        if (number > 4)
            return 5;
    }
    return number;
}

TorvaneApi::IRpgSettingsDoctrine* DoctrineSetting(const std::string& name)
{
    return RpgGame().GetTemplates().GetGameSettings().FindDoctrine(name);
}

}

CBaseUnit* DoctrineTextUnit()
{
    if (CBaseUnit* selected = GetPartyList().GetSelected())
        return selected;
    IUnitScene* scene = CurrentScene().GetUnitScene();
    return scene != nullptr ? scene->GetPlayerUnit() : nullptr;
}

std::string MilitaryRankName(int rank)
{
    switch (rank)
    {
    case 1: return "Private";
    case 2: return "Private First Class";
    case 3: return "Lance Corporal";
    case 4: return "Corporal";
    case 5: return "Sergeant";
    default: return "Civil";
    }
}

std::string DoctrineKindName(int type)
{
    switch (type)
    {
    case 1: return "Passive";
    case 2: return "Trigger";
    case 3: return "Active";
    default: return "No type";
    }
}

std::string TriggerConditionText(int condition)
{
    switch (condition)
    {
    // Each fragment has to read on from "Every time" and into "you have a ... chance", the words
    // AppendDoctrineFacts puts around it.
    case 1: return "you attack an enemy";
    case 2: return "you hit an enemy";
    case 3: return "you get hit";
    case 4: return "you kill an elite monster";
    default: return std::string();
    }
}

std::string ActivationConditionText(const std::string& kind, const std::string& first, const std::string& second,
                                    bool met)
{
    // Kinds 1, 2, 6 and 7 show the second value as a percentage, 3 and 5 show the first, and 8 to
    // 11 show fixed words. Kind 1 with "50" as second value reads "Health is higher than 50%". The
    // numbers must stay in step with ActivationConditionKindFromName.
    switch (ActivationConditionKindFromName(kind))
    {
    case 1: return "Health is higher than " + Value(met, second + "%");
    case 2: return "Health is lower than " + Value(met, second + "%");
    case 3: return "Weapon attack type is " + Value(met, first);
    case 5: return "Weapon type is " + Value(met, first);
    case 6: return "Stamina is higher than " + Value(met, second + "%");
    case 7: return "Stamina is lower than " + Value(met, second + "%");
    case 8: return "Teammates mode is " + Value(met, "Attack");
    case 9: return "Teammates mode is " + Value(met, "Hold");
    case 10: return "Teammates mode is " + Value(met, "Regroup");
    case 11: return Value(met, "Fight alone");
    default: return std::string();
    }
}

std::string RequirementText(const std::string& kind, const std::string& subject, const std::string& value, bool met)
{
    switch (RequirementKindFromName(kind))
    {
    case 1: return subject + " (base level) is at least " + Value(met, value);
    case 3: return subject + " is at least " + Value(met, value);
    case 5: return subject + " (base level) is at least " + Value(met, value);
    case 7: return "Player level is at least " + Value(met, value);
    case 9:
        // Gives the same markup as Value followed by plain text, but spells out the reset, so a
        // change to kNormal has to be repeated here.
        return "Have at least " + Colour(met) + kValueFont + value + "[colour='FF000000'][font='Journal-16'] research points";
    case 10: return "Doctrine: " + Value(met, subject);
    // The value is text, so LeadingRank first reduces it to a number from 0 to 5, which
    // DoctrineRankName then names.
    case 11: return subject + " rank is " + Value(met, CUnitRpgManager::DoctrineRankName(LeadingRank(value)));
    default: return std::string();
    }
}

std::string DoctrineTooltipText(const std::string& name, bool withPrerequisites)
{
    TorvaneApi::IRpgSettingsDoctrine* setting = DoctrineSetting(name);
    // Tested before DescribeDoctrine is called, since that returns an empty string for an unknown
    // name and the tooltip would lose its "N/A".
    if (setting == nullptr)
        return "N/A";
    const std::string description = CharacterGUI().DescribeDoctrine(name);
    std::string prerequisites = kNoPrerequisites;
    for (int index = 0; index < setting->GetPrerequisiteCount(); ++index)
    {
        const CDoctrineEntry entry = SplitDoctrineEntry(setting->GetPrerequisite(static_cast<unsigned int>(index)));
        if (entry.kind.empty() || entry.kind == " ")
            continue;
        // A required doctrine is shown by its alias, but the member's
        // doctrines are found by their setting's name.
        std::string shown = entry.target;
        if (entry.kind == "Doctrine")
        {
            TorvaneApi::IRpgSettingsDoctrine* required = DoctrineSetting(entry.target);
            // Ends the whole tooltip, not just this line, and does so even when withPrerequisites
            // is false, because the list is built before that flag is read.
            if (required == nullptr)
                return "N/A";
            const std::string alias = required->GetPropertyValue("Alias");
            if (!alias.empty())
                shown = alias;
        }
        CBaseUnit* unit = DoctrineTextUnit();
        // The check gets entry.target, not the alias in shown. Without a unit every prerequisite
        // counts as unmet.
        const bool met = unit != nullptr && unit->CheckRequirement(entry.kind, entry.target, entry.value);
        prerequisites += kLineIndent + RequirementText(entry.kind, shown, entry.value, met) + "\n";
    }
    // Compares the contents, so the text is still equal only when there were no entries or all of
    // them were blank.
    if (prerequisites == kNoPrerequisites)
        prerequisites += std::string(kLineIndent) + "None";
    return withPrerequisites ? description + "\n" + prerequisites : description;
}

}
