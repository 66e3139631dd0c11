/*
 * Defines what an ally-spawner template stores: a table of single-valued properties with their
 * defaults, and one list key for the names of the ally templates it draws from. Both come from
 * static functions, so the layout is available without an instance, and instances reach the same
 * table through GetClassPropertyTable.
 */
#include "game/rules/rpg/data/RPGSpawnAlliesTemplate.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGSpawnAlliesTemplate::CRPGSpawnAlliesTemplate() = default;
CRPGSpawnAlliesTemplate::~CRPGSpawnAlliesTemplate() = default;

// Both scale bounds start at 100, so a template left at its defaults can only draw 100 percent and
// its teammates stay unscaled.
const Core::CPropertyTable& CRPGSpawnAlliesTemplate::ClassProperties()
{
    // The default name is the ally template's own, as the editor has always
    // made it. A teammate is scaled by a percentage drawn between the bounds.
    static const Core::CPropertyTable table = RecordTable<CRPGSpawnAlliesTemplate>(
        "CRPGSpawnAlliesTemplate", ".\\RPGSpawnAlliesTemplate.cpp",
        {{"Name", Core::CPT_STRING, "New ally template", "The name of the TeammateSpawner template"},
         {"Id", Core::CPT_INT, "0", "The Id of the TeammateSpawner template"},
         {"Nr_allies", Core::CPT_INT, "0", "The number of the allies to be spawn"},
         {"Description", Core::CPT_STRING, "New TeammateSpawner template description",
          "The description of the TeammateSpawner template"},
         {"Use_only_one_type", Core::CPT_INT, "1", "Use only one template type to generate ally actors"},
         {"Scale_teammates_max", Core::CPT_INT, "100",
          "The maximum value that we use to generate a random number to scale the teammates"},
         {"Scale_teammates_min", Core::CPT_INT, "100",
          "The min value that we use to generate a random number to scale the teammates"}});
    return table;
}

std::vector<SRecordListKey<CRPGSpawnAlliesTemplate>> CRPGSpawnAlliesTemplate::ListKeys()
{
    return {UsedTemplatesKey<CRPGSpawnAlliesTemplate>()};
}

}
