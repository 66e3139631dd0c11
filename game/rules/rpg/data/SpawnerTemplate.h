#ifndef ASHGRAVE_SPAWNERTEMPLATE_H
#define ASHGRAVE_SPAWNERTEMPLATE_H

// What every spawner template shares: the names of the templates its spawner
// makes allies, enemies, NPCs or items from ("Used_templates" of its template
// file), behind the list operations the spawner template interfaces share.
// The count has a different name in different interfaces, so each template
// declares its own.

#include "game/rules/rpg/data/NameList.h"
#include "game/rules/rpg/data/RecordFile.h"

#include <string>

namespace Ashgrave
{

/// A spawner template over its interface, holding the used template names.
template <class Interface>
class CSpawnerTemplate : public Interface
{
public:
    /// Empties the list of template names.
    void ClearUsedTemplates() override { usedTemplates.Clear(); }
    /// A copy of the name at the index; the empty text at or past the count.
    std::string GetUsedTemplate(unsigned int index) override { return usedTemplates.Get(index); }
    /// Appends the name unless the list holds an equal one; true when appended.
    bool AddUsedTemplate(std::string name) override { return usedTemplates.Add(name); }
    /// Removes the first equal name; false when the list holds none.
    bool RemoveUsedTemplate(std::string name) override { return usedTemplates.Remove(name); }

protected:
    /// The template file's list key of the names, "Used_templates", for the
    /// template class `Record`.
    template <class Record>
    static SRecordListKey<Record> UsedTemplatesKey()
    {
        return NameListKey<Record>("Used_templates", &CSpawnerTemplate::usedTemplates);
    }

    /// The template names, each at most once, in the order they were added.
    CNameList usedTemplates;
};

}

#endif
