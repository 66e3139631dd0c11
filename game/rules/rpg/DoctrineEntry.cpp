/*
 * Cuts a list entry at its first two commas, leaving spaces as they are and reporting how far the
 * cut got.
 */
#include "game/rules/rpg/DoctrineEntry.h"

namespace Ashgrave
{

CDoctrineEntry SplitDoctrineEntry(const std::string& entry)
{
    CDoctrineEntry fields;
    const std::size_t first = entry.find(',');
    if (first == std::string::npos)
        return fields;
    fields.commas = 1;
    fields.kind = entry.substr(0, first);
    const std::size_t second = entry.find(',', first + 1);
    if (second == std::string::npos)
        return fields;
    fields.commas = 2;
    fields.target = entry.substr(first + 1, second - first - 1);
    // "A,B,C,D" gives the value "C,D".
    fields.value = entry.substr(second + 1);
    return fields;
}

}
