/*
 * Keeps each modifier as an object with named properties: Add writes three of them and Get reads
 * the same three back.
 */
#include "game/rules/rpg/data/RpgSettingsModifierList.h"

namespace Ashgrave
{

void CRpgSettingsModifierList::Add(int statId, const std::string& statName, int value)
{
    auto entry = std::make_unique<CSkillModifier_Stat>();
    entry->SetPropertyValue("Stat_name", statName);
    entry->SetPropertyValueAsInt("Stat_id", statId);
    entry->SetPropertyValueAsInt("Modifier_value", value);
    entries.push_back(std::move(entry));
}

void CRpgSettingsModifierList::Get(unsigned int index, int& statId, std::string& statName, float& value) const
{
    // The outputs are overwritten here too, so no stale caller value survives a bad index.
    if (index >= entries.size())
    {
        statId = 0;
        statName.clear();
        value = 0.0f;
        return;
    }
    CSkillModifier_Stat& entry = *entries[index];
    statId = entry.GetPropertyValueAsInt("Stat_id");
    statName = entry.GetPropertyValue("Stat_name");
    // Stored as an integer: 15 comes back as 15.0f.
    value = static_cast<float>(entry.GetPropertyValueAsInt("Modifier_value"));
}

}
