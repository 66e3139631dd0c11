/*
 * Describes the item-spawner record as data: one shared table of number and text properties, and
 * one list key for the item template names.
 */
#include "game/rules/rpg/data/RPGSpawnItemsTemplate.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGSpawnItemsTemplate::CRPGSpawnItemsTemplate() = default;
CRPGSpawnItemsTemplate::~CRPGSpawnItemsTemplate() = default;

// The default "Name" is the item template's own default text, as the editor
// has always shown it.
const Core::CPropertyTable& CRPGSpawnItemsTemplate::ClassProperties()
{
    // Built on the first call and kept until the program ends, because GetClassPropertyTable hands
    // out its address. Row order is also index order, so a row inserted in the middle shifts those
    // after it: one put before "Use_all" would move that from eighth to ninth place.
    static const Core::CPropertyTable table = RecordTable<CRPGSpawnItemsTemplate>(
        "CRPGSpawnItemsTemplate", ".\\RPGSpawnItemsTemplate.cpp",
        {{"Name", Core::CPT_STRING, "New item template", "The name of the ItemSpawner template"},
         {"Id", Core::CPT_INT, "0", "The Id of the ItemSpawner template"},
         {"Nr_items", Core::CPT_INT, "0", "The number of the items to be spawn"},
         {"Description", Core::CPT_STRING, "New ItemSpawner template description",
          "The description of the ItemSpawner template"},
         {"Related_quest", Core::CPT_STRING, "", "The related quest to this spawner"},
         {"Use_only_one_type", Core::CPT_INT, "1", "Use only one template type to generate item actors"},
         {"Use_as_loot", Core::CPT_INT, "1", "Use item as loot"},
         {"Use_all", Core::CPT_INT, "0", "Use all items templates"},
         {"No_duplicates", Core::CPT_INT, "0", "Generates duplicates?"}});
    return table;
}

std::vector<SRecordListKey<CRPGSpawnItemsTemplate>> CRPGSpawnItemsTemplate::ListKeys()
{
    return {UsedTemplatesKey<CRPGSpawnItemsTemplate>()};
}

}
