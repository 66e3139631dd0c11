#ifndef ASHGRAVE_RPGSETTINGSMODIFIERLIST_H
#define ASHGRAVE_RPGSETTINGSMODIFIERLIST_H

#include "game/rules/rpg/data/SkillModifierStat.h"

#include <memory>
#include <string>
#include <vector>

namespace Ashgrave
{

/// The modifier list of a skill, stat or game action: owned entries in the
/// order added; equal entries are kept apart.
class CRpgSettingsModifierList
{
public:
    /// Destroys every entry.
    void Clear() { entries.clear(); }
    /// Appends an entry; its "Stat_name", "Stat_id" and "Modifier_value" are set in that order.
    void Add(int statId, const std::string& statName, int value);
    /// The number of entries.
    int Count() const { return static_cast<int>(entries.size()); }
    /// The entry at that position; 0, the empty name and 0 at or past the count.
    void Get(unsigned int index, int& statId, std::string& statName, float& value) const;

private:
    std::vector<std::unique_ptr<CSkillModifier_Stat>> entries;  ///< in the order added
};

}

#endif
