#ifndef ASHGRAVE_RPGSETTINGSTEXTLIST_H
#define ASHGRAVE_RPGSETTINGSTEXTLIST_H

#include <string>
#include <vector>

namespace Ashgrave
{

/// A text list of a settings record (doctrine effects, scene subways): the
/// entries in the order added, never two equal texts (letter case counts).
class CRpgSettingsTextList
{
public:
    /// Removes every entry.
    void Clear() { entries.clear(); }
    /// The number of entries.
    int Count() const { return static_cast<int>(entries.size()); }
    /// The entry at that position; the empty text at or past the count.
    std::string Get(unsigned int index) const;
    /// True when an entry equals the text exactly.
    bool Has(const std::string& text) const;
    /// Appends the text unless it is there already; true when appended.
    bool Add(const std::string& text);
    /// Every entry, in order.
    const std::vector<std::string>& Entries() const { return entries; }

private:
    std::vector<std::string> entries;  ///< in the order added
};

}

#endif
