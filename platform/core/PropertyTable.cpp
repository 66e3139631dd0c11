#include <Core/PropertyTable.h>

#include <algorithm>
#include <stdexcept>

namespace Core
{

CPropertyTable::CPropertyTable(const CPropertyTable& other)
    : rows(other.rows),
      rowsByName(other.rowsByName),
      storedCount(other.storedCount),
      className(other.className),
      sourceFile(other.sourceFile)
{
    collections.reserve(other.collections.size());
    for (const auto& entry : other.collections)
        collections.emplace_back(entry.first, std::make_unique<CPropertyTable>(*entry.second));
}

int CPropertyTable::FindRow(const std::string& name) const
{
    return rowsByName.Find(name, [this](int row) -> const std::string& { return rows[static_cast<size_t>(row)].prototype.name; });
}

CPropertyTable::CRow& CPropertyTable::AppendRow(const std::string& name)
{
    rows.emplace_back(name);
    CRow& row = rows.back();
    row.prototype.SetIndex(static_cast<int>(rows.size()) - 1);
    return row;
}

CPropertyTable::CRow& CPropertyTable::FindOwnRow(const std::string& name)
{
    for (CRow& row : rows)
        if (row.prototype.GetName() == name)
            return row;
    // A declaration naming a row nobody declared is a programming error in
    // the class, found the first time the table is built.
    throw std::logic_error("property table of " + std::string(className) + " has no row \"" + name + "\"");
}

CPropertyTable& CPropertyTable::SubTable(const std::string& name)
{
    auto place = std::lower_bound(collections.begin(), collections.end(), name,
                                  [](const auto& entry, const std::string& key) { return entry.first < key; });
    if (place == collections.end() || place->first != name)
    {
        place = collections.emplace(place, name, std::make_unique<CPropertyTable>());
        place->second->className = className;
        place->second->sourceFile = sourceFile;
    }
    return *place->second;
}

void CPropertyTable::BuildIndex()
{
    rowsByName.Clear();
    for (size_t i = 0; i < rows.size(); ++i)   // the first of a name answers
        rowsByName.Add(rows[i].prototype.name, static_cast<int>(i),
                       [this](int row) -> const std::string& { return rows[static_cast<size_t>(row)].prototype.name; });
    for (auto& entry : collections)
        entry.second->BuildIndex();
}

}
