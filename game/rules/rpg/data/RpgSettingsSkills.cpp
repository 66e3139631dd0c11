/*
 * Declares a skill's Name, Id and Base_experience. Id starts at 100 here, while stats and game
 * actions start theirs at 0. The skill's modifiers come from the inherited list and are not
 * properties.
 */
#include "game/rules/rpg/data/RpgSettingsSkills.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRpgSettingsSkills::CRpgSettingsSkills() = default;
CRpgSettingsSkills::~CRpgSettingsSkills() = default;

const Core::CPropertyTable& CRpgSettingsSkills::ClassProperties()
{
    static const Core::CPropertyTable table = RecordTable<CRpgSettingsSkills>(
        "CRpgSettingsSkills", ".\\RpgSettingsSkills.cpp",
        {{"Name", Core::CPT_STRING, "", "The name of the skill"},
         {"Id", Core::CPT_INT, "100", "The id of the skill"},
         {"Base_experience", Core::CPT_INT, "100",
          "The ammount of skill experience that will be used in a formula to reach next skill level"}});
    return table;
}

}
