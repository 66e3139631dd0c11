/*
 * Decides which list entries count as whole records and which of those may be saved; RulesOf
 * applies both checks.
 */
#include "game/rules/rpg/data/TemplateList.h"

namespace Ashgrave
{

namespace TemplateFiles
{

bool IsRecordEntryKey(const std::string& key) { return key == "Loot" || key == "TradeItems" || key == "Rewards"; }

bool KeepRecordEntry(const std::string& entry, const std::string& file, const std::string& templateName,
                     const std::string& key)
{
    // The limit is inclusive and counts bytes: 127 passes, 128 does not.
    if (!entry.empty() && entry.size() <= kLongestRecordEntry)
        return true;
    RecordFiles::LogWarning(file + ", template \"" + templateName + "\", key \"" + key + "\": an entry longer than " +
                            std::to_string(kLongestRecordEntry) + " characters is not saved; the other entries are");
    return false;
}

}

}
