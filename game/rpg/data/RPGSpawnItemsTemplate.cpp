/*
 * Describes the item-spawner record through a property table whose one row, "Name", starts as "New
 * spawn item template"; the used template names live outside that table, in a separate list.
 */
#include "rpg/data/RPGSpawnItemsTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGSpawnItemsTemplate::CRPGSpawnItemsTemplate() = default;
CRPGSpawnItemsTemplate::~CRPGSpawnItemsTemplate() = default;

const Core::CPropertyTable& CRPGSpawnItemsTemplate::ClassProperties()
{
    // Static because its address leaves the function through GetClassPropertyTable.
    static const Core::CPropertyTable table = RecordTable<CRPGSpawnItemsTemplate>(
        "CRPGSpawnItemsTemplate", ".\\RPGSpawnItemsTemplate.cpp", {{"Name", Core::CPT_STRING, "New spawn item template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGSpawnItemsTemplate>> CRPGSpawnItemsTemplate::ListKeys() { return {}; }

}
