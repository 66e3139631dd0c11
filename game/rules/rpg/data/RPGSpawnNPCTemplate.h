#ifndef ASHGRAVE_RPGSPAWNNPCTEMPLATE_H
#define ASHGRAVE_RPGSPAWNNPCTEMPLATE_H

#include "game/rules/rpg/data/SpawnerTemplate.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnNPCTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An NPC-spawner template: the NPC templates a spawner makes NPCs from.
class CRPGSpawnNPCTemplate : public CSpawnerTemplate<TorvaneApi::IRPGSpawnNPCTemplate>
{
public:
    CRPGSpawnNPCTemplate();
    ~CRPGSpawnNPCTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file ("Used_templates").
    static std::vector<SRecordListKey<CRPGSpawnNPCTemplate>> ListKeys();

    /// The number of names in the list.
    int GetUsedTemplateCount() override { return usedTemplates.Count(); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
