/*
 * Describes the enemy template record through a property table whose one row, "Name", starts as
 * "New monster template".
 */
#include "rpg/data/RPGMonstersTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGMonstersTemplate::CRPGMonstersTemplate() = default;
CRPGMonstersTemplate::~CRPGMonstersTemplate() = default;

const Core::CPropertyTable& CRPGMonstersTemplate::ClassProperties()
{
    // Must stay static, because GetClassPropertyTable hands out its address after this call has
    // ended.
    static const Core::CPropertyTable table = RecordTable<CRPGMonstersTemplate>(
        "CRPGMonstersTemplate", ".\\RPGMonstersTemplate.cpp", {{"Name", Core::CPT_STRING, "New monster template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGMonstersTemplate>> CRPGMonstersTemplate::ListKeys() { return {}; }

}
