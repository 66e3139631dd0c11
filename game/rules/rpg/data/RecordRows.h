#ifndef ASHGRAVE_RECORDROWS_H
#define ASHGRAVE_RECORDROWS_H

// The properties of the game's rule records (templates, settings records):
// every property is a plain stored text with a type, a description and a
// default, declared once per class as a table of rows:
//
//   const Core::CPropertyTable& CRPGItemsTemplate::ClassProperties()
//   {
//       static const Core::CPropertyTable table = RecordTable<CRPGItemsTemplate>(
//           "CRPGItemsTemplate", ".\\RPGItemsTemplate.cpp",
//           {{"Name", Core::CPT_STRING, "New item template", "The name of the item template"},
//            {"Id", Core::CPT_INT, "0", "The Id of the item template"}});
//       return table;
//   }
//
// The defaults are the texts the records start with, as the record files
// hold them (an int 0 is "0", a float 0.5 is "0.5").

#include <Core/Base.h>
#include <Core/PropertyTable.h>

#include <initializer_list>
#include <vector>

namespace Ashgrave
{

/// One property of a record class: its name, type, default text and description.
struct SRecordRow
{
    const char* name;
    Core::COREPROPERTY_TYPE type;
    const char* initial;
    const char* description;
};

/// The table of a record class whose properties are the rows, in order,
/// after those of Core::CBase (rows built from shared pieces).
template <class T>
Core::CPropertyTable RecordTable(const char* className, const char* sourceFile, const std::vector<SRecordRow>& rows)
{
    Core::CPropertyTableBuilder<T> builder(className, sourceFile, &Core::CBase::ClassProperties());
    for (const SRecordRow& row : rows)
        builder.Stored(row.name, row.type, Core::CPropertyTable::WRITABLE, row.description, row.initial);
    return builder.Build();
}

/// The same from rows written in place.
template <class T>
Core::CPropertyTable RecordTable(const char* className, const char* sourceFile, std::initializer_list<SRecordRow> rows)
{
    return RecordTable<T>(className, sourceFile, std::vector<SRecordRow>(rows));
}

}

#endif
