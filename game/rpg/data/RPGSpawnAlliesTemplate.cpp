/*
 * Describes the ally-spawner record through a property table whose one row, "Name", starts as "New
 * spawn ally template".
 */
#include "rpg/data/RPGSpawnAlliesTemplate.h"

#include "rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGSpawnAlliesTemplate::CRPGSpawnAlliesTemplate() = default;
CRPGSpawnAlliesTemplate::~CRPGSpawnAlliesTemplate() = default;

const Core::CPropertyTable& CRPGSpawnAlliesTemplate::ClassProperties()
{
    // Initialised once, on the first call; a plain local would leave the returned reference
    // dangling.
    static const Core::CPropertyTable table = RecordTable<CRPGSpawnAlliesTemplate>(
        "CRPGSpawnAlliesTemplate", ".\\RPGSpawnAlliesTemplate.cpp", {{"Name", Core::CPT_STRING, "New spawn ally template", "The name of the template"}});
    return table;
}

std::vector<SRecordListKey<CRPGSpawnAlliesTemplate>> CRPGSpawnAlliesTemplate::ListKeys() { return {}; }

}
