/*
 * Supplies a game action's own properties, a text Name and an integer Id starting at 0. Its
 * experience entries are kept in the inherited modifier list and have no row here.
 */
#include "game/rules/rpg/data/RpgSettingsGameActions.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRpgSettingsGameActions::CRpgSettingsGameActions() = default;
CRpgSettingsGameActions::~CRpgSettingsGameActions() = default;

const Core::CPropertyTable& CRpgSettingsGameActions::ClassProperties()
{
    static const Core::CPropertyTable table = RecordTable<CRpgSettingsGameActions>(
        "CRpgSettingsGameActions", ".\\RpgSettingsGameActions.cpp",
        {{"Name", Core::CPT_STRING, "", "The name of this game action"},
         {"Id", Core::CPT_INT, "0", "The id of this game action"}});
    return table;
}

}
