#ifndef ASHGRAVE_RPGSPAWNALLIESTEMPLATE_H
#define ASHGRAVE_RPGSPAWNALLIESTEMPLATE_H

#include "game/rules/rpg/data/SpawnerTemplate.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnAlliesTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An ally-spawner template: the ally templates a spawner makes allies from.
class CRPGSpawnAlliesTemplate : public CSpawnerTemplate<TorvaneApi::IRPGSpawnAlliesTemplate>
{
public:
    CRPGSpawnAlliesTemplate();
    ~CRPGSpawnAlliesTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file ("Used_templates").
    static std::vector<SRecordListKey<CRPGSpawnAlliesTemplate>> ListKeys();

    /// The number of names in the list.
    int GetUsedTemplateCount() override { return usedTemplates.Count(); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
