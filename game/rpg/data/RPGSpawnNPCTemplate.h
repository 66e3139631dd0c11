#ifndef ASHGRAVE_RPGSPAWNNPCTEMPLATE_H
#define ASHGRAVE_RPGSPAWNNPCTEMPLATE_H

#include "game/rpg/data/NameList.h"
#include "game/rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnNPCTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An NPC-spawner template: the NPC templates a spawner makes NPCs from.
class CRPGSpawnNPCTemplate : public TorvaneApi::IRPGSpawnNPCTemplate
{
public:
    CRPGSpawnNPCTemplate();
    ~CRPGSpawnNPCTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file ("Used_templates").
    static std::vector<SRecordListKey<CRPGSpawnNPCTemplate>> ListKeys();

    /// Empties the list of NPC template names.
    void ClearUsedTemplates() override { usedTemplates.Clear(); }
    /// The number of names in the list.
    int GetUsedTemplateCount() override { return usedTemplates.Count(); }
    /// A copy of the name at the index; the empty text at or past the count.
    std::string GetUsedTemplate(unsigned int index) override { return usedTemplates.Get(index); }
    /// Appends the name unless the list holds an equal one; true when appended.
    bool AddUsedTemplate(std::string name) override { return usedTemplates.Add(name); }
    /// Removes the first equal name; false when the list holds none.
    bool RemoveUsedTemplate(std::string name) override { return usedTemplates.Remove(name); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    CNameList usedTemplates;
};

}

#endif
