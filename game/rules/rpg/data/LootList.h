#ifndef ASHGRAVE_LOOTLIST_H
#define ASHGRAVE_LOOTLIST_H

// The loot of an enemy template and the trade stock of an NPC template: an
// ordered list of loot records the template owns. Equal records may stand
// more than once; nothing is checked on adding.

#include "game/rules/rpg/data/Loot.h"

#include <memory>
#include <string>
#include <vector>

namespace Ashgrave
{

/// Loot records in the order they were added, owned by the list.
class CLootList
{
public:
    /// Deletes every record.
    void Clear() { records.clear(); }
    /// Appends a new record of the item-spawner template's name and the chance.
    void Add(const std::string& spawnerName, int chance);
    /// The number of records.
    int Count() const { return static_cast<int>(records.size()); }
    /// The record's name and chance; the empty text and 0 at or past the count.
    void Get(unsigned int index, std::string& spawnerName, int& chance) const;
    /// Appends the record of a file's entry ("<spawner>,<chance>"); an entry
    /// without a comma adds nothing.
    void AddEntry(const std::string& entry);
    /// The records as the template file writes them. An entry longer than
    /// the file allows is left out with a Warning naming the template and
    /// the key; the others stay.
    std::vector<std::string> Entries(const std::string& templateName, const char* key) const;

private:
    std::vector<std::unique_ptr<CLoot>> records;
};

/// The Warning for a list entry of a template that is too long for its file
/// and so is left out of it.
void WarnEntryLeftOut(const std::string& templateName, const char* key);

}

#endif
