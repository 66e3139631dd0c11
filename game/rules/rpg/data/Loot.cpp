/*
 * Defines a loot record's two properties and turns the record into a template file's text entry
 * and back.
 */
#include "game/rules/rpg/data/Loot.h"

#include "game/rules/rpg/data/RecordFile.h"
#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

namespace
{

/// The longest entry a template file holds for one loot record.
constexpr std::size_t kLongestLootEntry = 127;

}

CLoot::CLoot() = default;
CLoot::~CLoot() = default;

const Core::CPropertyTable& CLoot::ClassProperties()
{
    static const Core::CPropertyTable table = RecordTable<CLoot>(
        "CLoot", ".\\Loot.cpp",
        {{"Spawn_item_template", Core::CPT_STRING, "None", "The name of the spawn item template"},
         {"Loot_chance", Core::CPT_INT, "0", "Loot chance(percent)"}});
    return table;
}

std::string CLoot::ToEntry()
{
    const std::string entry =
        GetPropertyValue("Spawn_item_template") + "," + std::to_string(GetPropertyValueAsInt("Loot_chance"));
    // The limit covers the whole entry with its comma: a chance of three digits leaves 123
    // characters for the name.
    return entry.size() > kLongestLootEntry ? std::string() : entry;
}

CLoot* CLoot::FromEntry(const std::string& entry)
{
    // The first comma ends the name, so a spawner name must not contain one.
    const std::size_t comma = entry.find(',');
    if (comma == std::string::npos)
        return nullptr;
    // The caller owns the new record; CLootList::AddEntry puts it into a unique_ptr.
    CLoot* loot = new CLoot;
    loot->SetPropertyValue("Spawn_item_template", entry.substr(0, comma));
    loot->SetPropertyValueAsInt("Loot_chance", RecordFiles::ReadDecimal(entry.substr(comma + 1)));
    return loot;
}

}
