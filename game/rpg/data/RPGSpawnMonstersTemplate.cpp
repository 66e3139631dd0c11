/*
 * Describes the enemy-spawner record through a property table whose one row, "Name", starts as
 * "New spawn monster template".
 */
#include "rpg/data/RPGSpawnMonstersTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGSpawnMonstersTemplate::CRPGSpawnMonstersTemplate() = default;
CRPGSpawnMonstersTemplate::~CRPGSpawnMonstersTemplate() = default;

const Core::CPropertyTable& CRPGSpawnMonstersTemplate::ClassProperties()
{
    // The first call builds the table and the others reuse it, so all enemy spawners share one
    // address.
    static const Core::CPropertyTable table = RecordTable<CRPGSpawnMonstersTemplate>(
        "CRPGSpawnMonstersTemplate", ".\\RPGSpawnMonstersTemplate.cpp", {{"Name", Core::CPT_STRING, "New spawn monster template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGSpawnMonstersTemplate>> CRPGSpawnMonstersTemplate::ListKeys() { return {}; }

}
