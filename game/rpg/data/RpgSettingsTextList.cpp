/*
 * Keeps a list of unique texts: Add refuses a duplicate through Has, a linear search, so adding
 * slows down as the list grows.
 */
#include "rpg/data/RpgSettingsTextList.h"

#include <algorithm>

namespace Ashgrave
{

std::string CRpgSettingsTextList::Get(unsigned int index) const
{
    return index < entries.size() ? entries[index] : std::string();
}

bool CRpgSettingsTextList::Has(const std::string& text) const
{
    return std::find(entries.begin(), entries.end(), text) != entries.end();
}

bool CRpgSettingsTextList::Add(const std::string& text)
{
    if (Has(text))
        return false;
    entries.push_back(text);
    return true;
}

}
