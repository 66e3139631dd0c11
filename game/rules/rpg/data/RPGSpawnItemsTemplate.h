#ifndef ASHGRAVE_RPGSPAWNITEMSTEMPLATE_H
#define ASHGRAVE_RPGSPAWNITEMSTEMPLATE_H

#include "game/rules/rpg/data/SpawnerTemplate.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnItemsTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An item-spawner template: how many items a spawner makes and how, and
/// the names of the item templates it draws them from ("Used_templates" of
/// "SpawnItems.template").
class CRPGSpawnItemsTemplate : public CSpawnerTemplate<TorvaneApi::IRPGSpawnItemsTemplate>
{
public:
    /// A template with every property at its default and no names.
    CRPGSpawnItemsTemplate();
    /// Releases the names and the properties.
    ~CRPGSpawnItemsTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file: "Used_templates".
    static std::vector<SRecordListKey<CRPGSpawnItemsTemplate>> ListKeys();

    /// The number of names in the list.
    int GetUsedTemplatesCount() override { return usedTemplates.Count(); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
