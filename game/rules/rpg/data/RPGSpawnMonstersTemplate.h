#ifndef ASHGRAVE_RPGSPAWNMONSTERSTEMPLATE_H
#define ASHGRAVE_RPGSPAWNMONSTERSTEMPLATE_H

#include "game/rules/rpg/data/SpawnerTemplate.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnMonstersTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An enemy-spawner template: the enemy templates a spawner makes enemies from.
class CRPGSpawnMonstersTemplate : public CSpawnerTemplate<TorvaneApi::IRPGSpawnMonstersTemplate>
{
public:
    CRPGSpawnMonstersTemplate();
    ~CRPGSpawnMonstersTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file ("Used_templates").
    static std::vector<SRecordListKey<CRPGSpawnMonstersTemplate>> ListKeys();

    /// The number of names in the list.
    int GetUsedTemplatesCount() override { return usedTemplates.Count(); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
