#include "game/rules/rpg/data/LootList.h"

#include "game/rules/rpg/data/RecordFile.h"

namespace Ashgrave
{

void CLootList::Add(const std::string& spawnerName, int chance)
{
    auto loot = std::make_unique<CLoot>();
    loot->SetPropertyValue("Spawn_item_template", spawnerName);
    loot->SetPropertyValueAsInt("Loot_chance", chance);
    records.push_back(std::move(loot));
}

void CLootList::Get(unsigned int index, std::string& spawnerName, int& chance) const
{
    // Handed to any module through the game API: an index past the end
    // reads an empty record rather than outside the list.
    if (index >= records.size())
    {
        spawnerName.clear();
        chance = 0;
        return;
    }
    spawnerName = records[index]->GetPropertyValue("Spawn_item_template");
    chance = records[index]->GetPropertyValueAsInt("Loot_chance");
}

void CLootList::AddEntry(const std::string& entry)
{
    if (CLoot* loot = CLoot::FromEntry(entry))
        records.emplace_back(loot);
}

std::vector<std::string> CLootList::Entries(const std::string& templateName, const char* key) const
{
    std::vector<std::string> entries;
    for (const auto& loot : records)
    {
        // A record always writes its comma, so an empty entry is one the
        // record refused as too long.
        std::string entry = loot->ToEntry();
        if (entry.empty())
            WarnEntryLeftOut(templateName, key);
        else
            entries.push_back(std::move(entry));
    }
    return entries;
}

void WarnEntryLeftOut(const std::string& templateName, const char* key)
{
    RecordFiles::LogWarning("Template \"" + templateName + "\": an entry of \"" + key +
                            "\" is longer than 127 characters and is left out of the file");
}

}
