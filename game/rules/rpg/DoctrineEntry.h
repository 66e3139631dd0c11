#ifndef ASHGRAVE_RPG_DOCTRINEENTRY_H
#define ASHGRAVE_RPG_DOCTRINEENTRY_H

// One entry of a doctrine setting's "Effects", "Conditions" or
// "Prerequisites" list, cut into its three fields. Every list uses the same
// cut: the first field runs to the first comma, the second to the second
// comma, the third is the rest (commas included). An entry with a single
// comma has only its first field; the other two stay empty.

#include <string>

namespace Ashgrave
{

/// The three fields of a doctrine list entry.
struct CDoctrineEntry
{
    int commas = 0;     ///< how many of the two separating commas were found (0 .. 2)
    std::string kind;   ///< the first field (empty without a comma)
    std::string target; ///< the second field (empty with fewer than two commas)
    std::string value;  ///< the third field (empty with fewer than two commas)
};

/// Cuts an entry into its fields.
CDoctrineEntry SplitDoctrineEntry(const std::string& entry);

}

#endif
