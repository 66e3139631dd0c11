/*
 * Describes the NPC-spawner record through a property table whose one row, "Name", starts as "New
 * spawn NPC template"; the used template names are held apart from it.
 */
#include "rpg/data/RPGSpawnNPCTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGSpawnNPCTemplate::CRPGSpawnNPCTemplate() = default;
CRPGSpawnNPCTemplate::~CRPGSpawnNPCTemplate() = default;

const Core::CPropertyTable& CRPGSpawnNPCTemplate::ClassProperties()
{
    // Shared by all instances and kept after the call, as the returned reference requires.
    static const Core::CPropertyTable table = RecordTable<CRPGSpawnNPCTemplate>(
        "CRPGSpawnNPCTemplate", ".\\RPGSpawnNPCTemplate.cpp", {{"Name", Core::CPT_STRING, "New spawn NPC template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGSpawnNPCTemplate>> CRPGSpawnNPCTemplate::ListKeys() { return {}; }

}
