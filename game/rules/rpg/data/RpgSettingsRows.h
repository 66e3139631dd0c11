#ifndef ASHGRAVE_RPGSETTINGSROWS_H
#define ASHGRAVE_RPGSETTINGSROWS_H

// Scene settings and text dialogs declare runs of properties that differ
// only by a number in the name ("Option1" ... "Option5", "WD1" ... "WD10"):
// such a run is one call here instead of a row per property.

#include "game/rules/rpg/data/RecordRows.h"

#include <string>

namespace Ashgrave
{

/// Declares the properties prefix + n + suffix for n from 1 to `count`, in
/// that order, all of one type, default and description.
template <class T>
void DeclareNumberedRows(Core::CPropertyTableBuilder<T>& builder, const std::string& prefix, const std::string& suffix,
                         int count, Core::COREPROPERTY_TYPE type, const std::string& initial,
                         const std::string& description)
{
    for (int n = 1; n <= count; ++n)
        builder.Stored(prefix + std::to_string(n) + suffix, type, Core::CPropertyTable::WRITABLE, description, initial);
}

/// Declares the rows, in order.
template <class T>
void DeclareRows(Core::CPropertyTableBuilder<T>& builder, std::initializer_list<SRecordRow> rows)
{
    for (const SRecordRow& row : rows)
        builder.Stored(row.name, row.type, Core::CPropertyTable::WRITABLE, row.description, row.initial);
}

}

#endif
