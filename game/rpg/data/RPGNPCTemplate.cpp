/*
 * Describes the NPC template record through a property table whose one row, "Name", starts as "New
 * NPC template".
 */
#include "rpg/data/RPGNPCTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGNPCTemplate::CRPGNPCTemplate() = default;
CRPGNPCTemplate::~CRPGNPCTemplate() = default;

const Core::CPropertyTable& CRPGNPCTemplate::ClassProperties()
{
    // Static, so the pointer GetClassPropertyTable takes from here stays good between calls.
    static const Core::CPropertyTable table = RecordTable<CRPGNPCTemplate>(
        "CRPGNPCTemplate", ".\\RPGNPCTemplate.cpp", {{"Name", Core::CPT_STRING, "New NPC template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGNPCTemplate>> CRPGNPCTemplate::ListKeys() { return {}; }

}
