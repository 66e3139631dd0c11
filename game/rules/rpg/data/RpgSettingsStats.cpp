/*
 * Declares a stat's four own properties; its modifiers are held by the inherited list instead.
 */
#include "game/rules/rpg/data/RpgSettingsStats.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRpgSettingsStats::CRpgSettingsStats() = default;
CRpgSettingsStats::~CRpgSettingsStats() = default;

const Core::CPropertyTable& CRpgSettingsStats::ClassProperties()
{
    // Built on the first call and kept until the program ends, so the address
    // GetClassPropertyTable returns stays valid for every record.
    static const Core::CPropertyTable table = RecordTable<CRpgSettingsStats>(
        "CRpgSettingsStats", ".\\RpgSettingsStats.cpp",
        {{"Name", Core::CPT_STRING, "", "The name of the stat"},
         {"Id", Core::CPT_INT, "0", "The id of the stat"},
         {"Base_experience", Core::CPT_INT, "100",
          "The ammount of stat experience that will be used in a formula to reach next stat level"},
         {"Bonus_points", Core::CPT_INT, "0",
          "The ammount of points which increment the research points for this attribute when complete a bonus level"}});
    return table;
}

}
