#include "game/rules/rpg/data/NameList.h"

#include <algorithm>

namespace Ashgrave
{

std::string CNameList::Get(unsigned int index) const
{
    // The game API hands the list to any module, so an index past the end
    // answers an empty name instead of reading outside the list.
    return index < names.size() ? names[index] : std::string();
}

bool CNameList::Has(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }

bool CNameList::Add(const std::string& name)
{
    if (Has(name))
        return false;
    names.push_back(name);
    return true;
}

bool CNameList::Remove(const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return false;
    names.erase(found);
    return true;
}

}
