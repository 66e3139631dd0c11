/*
 * Declares the property table of a difficulty level: a name followed by ten integer percentages.
 * The class keeps no fields of its own for them; the values are reached through the property names
 * given here, and GetClassPropertyTable hands the same table to every instance.
 */
#include "game/rules/rpg/data/DifficultyLevel.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CDifficultyLevel::CDifficultyLevel() = default;
CDifficultyLevel::~CDifficultyLevel() = default;

const Core::CPropertyTable& CDifficultyLevel::ClassProperties()
{
    // Built once, on the first call, and shared from then on, so the returned reference stays
    // valid until the program ends. The row order sets the file and index order, so moving or
    // inserting a row shifts the indexes after it. Each percentage starts at 100, which leaves a
    // figure unscaled.
    static const Core::CPropertyTable table = RecordTable<CDifficultyLevel>(
        "CDifficultyLevel", ".\\DifficultyLevel.cpp",
        {{"Name", Core::CPT_STRING, "", "The name of the difficulty level"},
         {"Item_damage", Core::CPT_INT, "100", "The item damage modification by this difficulty level (percent)"},
         {"Item_armor", Core::CPT_INT, "100", "The item armor modification by this difficulty level (percent)"},
         {"Item_price", Core::CPT_INT, "100", "The item price modification by this difficulty level (percent)"},
         {"Enemies_stats", Core::CPT_INT, "100", "The enemies stats modification by this difficulty level (percent)"},
         {"Enemies_info", Core::CPT_INT, "100",
          "The enemies info stats modification by this difficulty level (percent)"},
         {"Enemies_skills", Core::CPT_INT, "100", "The enemies skills modification by this difficulty level (percent)"},
         {"Quests_reward", Core::CPT_INT, "100", "The quests reward modification by this difficulty level (percent)"},
         {"Quests_time", Core::CPT_INT, "100", "The quest time modification by this difficulty level (percent)"},
         {"StatsSkills_incrementValue", Core::CPT_INT, "100",
          "The stats/skills increment value modification by this difficulty level (percent)"},
         {"Global_luck", Core::CPT_INT, "100", "The global luck modification by this difficulty level (percent)"}});
    return table;
}

}
