/*
 * Gives the NPC-spawner record its property table and its one list key, the names of the NPC
 * templates to draw from.
 */
#include "game/rules/rpg/data/RPGSpawnNPCTemplate.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGSpawnNPCTemplate::CRPGSpawnNPCTemplate() = default;
CRPGSpawnNPCTemplate::~CRPGSpawnNPCTemplate() = default;

const Core::CPropertyTable& CRPGSpawnNPCTemplate::ClassProperties()
{
    // "Nr_NPCs" starts at 0, so a template made with its defaults asks for no NPCs until the
    // number is set. The table is initialised once, on the first call.
    static const Core::CPropertyTable table = RecordTable<CRPGSpawnNPCTemplate>(
        "CRPGSpawnNPCTemplate", ".\\RPGSpawnNPCTemplate.cpp",
        {{"Name", Core::CPT_STRING, "New NPC spawner template", "The name of the NPCSpawner template"},
         {"Id", Core::CPT_INT, "0", "The Id of the NPCSpawner template"},
         {"Nr_NPCs", Core::CPT_INT, "0", "The number of the NPCs to be spawn"},
         {"Description", Core::CPT_STRING, "New NPCSpawner template description",
          "The description of the NPCSpawner template"},
         {"Use_only_one_type", Core::CPT_INT, "1", "Use only one template type to generate NPC actors"}});
    return table;
}

std::vector<SRecordListKey<CRPGSpawnNPCTemplate>> CRPGSpawnNPCTemplate::ListKeys()
{
    return {UsedTemplatesKey<CRPGSpawnNPCTemplate>()};
}

}
