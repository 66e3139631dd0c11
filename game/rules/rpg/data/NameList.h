#ifndef ASHGRAVE_NAMELIST_H
#define ASHGRAVE_NAMELIST_H

// An ordered list of texts that holds each text at most once: the template
// names of a spawner template, the conditions and events of a quest. Texts
// are compared byte for byte, so letter case and blanks count.

#include "game/rules/rpg/data/RecordFile.h"

#include <string>
#include <vector>

namespace Ashgrave
{

/// Texts in the order they were added, no two equal.
class CNameList
{
public:
    /// Removes every text.
    void Clear() { names.clear(); }
    /// The number of texts.
    int Count() const { return static_cast<int>(names.size()); }
    /// A copy of the text at the index; the empty text at or past the count.
    std::string Get(unsigned int index) const;
    /// True when a text equal to the name is in the list.
    bool Has(const std::string& name) const;
    /// Appends the name unless an equal text is there; true when appended.
    bool Add(const std::string& name);
    /// Removes the first text equal to the name; false when there is none.
    bool Remove(const std::string& name);
    /// Every text, in list order.
    const std::vector<std::string>& Entries() const { return names; }

private:
    std::vector<std::string> names;
};

/// A record file's list key whose entries are a name list of the record: the
/// load adds each entry (a name already held is not added again), the save
/// writes the names in list order.
template <class Record>
SRecordListKey<Record> NameListKey(const char* key, CNameList Record::*list)
{
    return {key, [list](Record& record, const std::string& entry) { (record.*list).Add(entry); },
            [list](Record& record) { return (record.*list).Entries(); }};
}

}

#endif
