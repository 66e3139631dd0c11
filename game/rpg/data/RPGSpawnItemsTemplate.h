#ifndef ASHGRAVE_RPGSPAWNITEMSTEMPLATE_H
#define ASHGRAVE_RPGSPAWNITEMSTEMPLATE_H

#include "game/rpg/data/NameList.h"
#include "game/rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnItemsTemplate.h>

#include <string>
#include <vector>

namespace Ashgrave
{

/// An item-spawner template: how many items a spawner makes and how, and
/// the names of the item templates it draws them from ("Used_templates" of
/// "SpawnItems.template").
class CRPGSpawnItemsTemplate : public TorvaneApi::IRPGSpawnItemsTemplate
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

    /// Empties the list of item template names.
    void ClearUsedTemplates() override { usedTemplates.Clear(); }
    /// The number of names in the list.
    int GetUsedTemplatesCount() override { return usedTemplates.Count(); }
    /// A copy of the name at that index; the empty text at or past the count.
    std::string GetUsedTemplate(unsigned int index) override { return usedTemplates.Get(index); }
    /// Appends the name unless the list holds it already (then false).
    bool AddUsedTemplate(std::string name) override { return usedTemplates.Add(name); }
    /// Removes the first equal name; false when there is none.
    bool RemoveUsedTemplate(std::string name) override { return usedTemplates.Remove(name); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    CNameList usedTemplates; ///< item template names, each at most once
};

}

#endif
