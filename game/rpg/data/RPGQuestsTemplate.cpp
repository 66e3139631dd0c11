/*
 * Describes the quest template record through a property table whose one row, "Name", starts as
 * "New quest template".
 */
#include "rpg/data/RPGQuestsTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGQuestsTemplate::CRPGQuestsTemplate() = default;
CRPGQuestsTemplate::~CRPGQuestsTemplate() = default;

const Core::CPropertyTable& CRPGQuestsTemplate::ClassProperties()
{
    // Created on first use and then shared by all quest templates, which reach it through
    // GetClassPropertyTable.
    static const Core::CPropertyTable table = RecordTable<CRPGQuestsTemplate>(
        "CRPGQuestsTemplate", ".\\RPGQuestsTemplate.cpp", {{"Name", Core::CPT_STRING, "New quest template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGQuestsTemplate>> CRPGQuestsTemplate::ListKeys() { return {}; }

}
