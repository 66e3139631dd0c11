/*
 * Declares the enemies record's three integer properties, each starting at 0, in one table that
 * every instance shares. GetClassPropertyTable returns this same table, so the row order here is
 * the index order callers see through any instance.
 */
#include "game/rules/rpg/data/RpgSettingsEnemies.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRpgSettingsEnemies::CRpgSettingsEnemies() = default;
CRpgSettingsEnemies::~CRpgSettingsEnemies() = default;

const Core::CPropertyTable& CRpgSettingsEnemies::ClassProperties()
{
    static const Core::CPropertyTable table = RecordTable<CRpgSettingsEnemies>(
        "CRpgSettingsEnemies", ".\\RpgSettingsEnemies.cpp",
        {{"Primary_attributes_improvements", Core::CPT_INT, "0", "The improvements of primary attributes by enemy level"},
         {"Secondary_attributes_improvements", Core::CPT_INT, "0",
          "The improvements of secondary attributes by enemy level"},
         {"Skills_improvements", Core::CPT_INT, "0", "The improvements of skills by enemy level"}});
    return table;
}

}
