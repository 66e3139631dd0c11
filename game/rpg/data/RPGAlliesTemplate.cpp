/*
 * Describes the ally template record through a property table with one text row, "Name", which
 * starts as "New ally template".
 */
#include "rpg/data/RPGAlliesTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGAlliesTemplate::CRPGAlliesTemplate() = default;
CRPGAlliesTemplate::~CRPGAlliesTemplate() = default;

const Core::CPropertyTable& CRPGAlliesTemplate::ClassProperties()
{
    // Built on the first call and shared afterwards, so the returned reference outlives the call.
    static const Core::CPropertyTable table = RecordTable<CRPGAlliesTemplate>(
        "CRPGAlliesTemplate", ".\\RPGAlliesTemplate.cpp", {{"Name", Core::CPT_STRING, "New ally template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGAlliesTemplate>> CRPGAlliesTemplate::ListKeys() { return {}; }

}
