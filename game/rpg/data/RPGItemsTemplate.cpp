/*
 * Describes the item template record through a property table whose one row, "Name", starts as
 * "New item template".
 */
#include "rpg/data/RPGItemsTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGItemsTemplate::CRPGItemsTemplate() = default;
CRPGItemsTemplate::~CRPGItemsTemplate() = default;

const Core::CPropertyTable& CRPGItemsTemplate::ClassProperties()
{
    // One table serves all instances: the static is initialised once, and later calls return the
    // same object.
    static const Core::CPropertyTable table = RecordTable<CRPGItemsTemplate>(
        "CRPGItemsTemplate", ".\\RPGItemsTemplate.cpp", {{"Name", Core::CPT_STRING, "New item template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGItemsTemplate>> CRPGItemsTemplate::ListKeys() { return {}; }

}
