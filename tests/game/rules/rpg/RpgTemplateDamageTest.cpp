// Damaged template files: each kind of damage gives one line naming the
// file, the place, the value and what the game does instead, and the load
// goes on with the other files.

#include "tests/game/support/RpgDataFixture.h"
#include "tests/support/BuildTree.h"

#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <Core/INIReader.h>
#include <Core/Log.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// Loads damaged template files and checks the log lines and the values that result. The main test
// goes through a table: for each row it empties the folder, puts one damaged file there, runs a
// full load with a new manager and counts the expected line. It also counts the "not found" line
// of SpawnNPC.template, which no row supplies, as the sign that the load went on. The other tests
// read back the values kept after a refusal and load the sample files, which must give no warning.
class RpgTemplateDamageTest : public GameTests::CRpgDataTest
{
};

/// A section of a template file from its pair lines.
std::string Section(const std::string& name, const std::string& lines)
{
    // Every pair in `lines` must bring its own line feed, or the closing tag would join the last
    // pair. A section with one pair takes three lines, and the line numbers expected in the
    // messages rest on that.
    return "[" + name + "]\n" + lines + "[/" + name + "]\n";
}

TEST_F(RpgTemplateDamageTest, EachDamageGivesOneLineAndTheLoadGoesOn)
{
    struct SRow
    {
        const char* damage;
        const char* file;
        std::function<void(const std::string& path)> make; ///< puts the damaged file at `path`
        // Part of the line is enough for a match; the first row, for one, stops at the quote that
        // opens the path.
        std::string line;                                   ///< the one line it gives
    };
    // The contents are captured by value, because the callable runs long after the text passed in
    // here is gone.
    auto text = [](const std::string& contents) {
        return [contents](const std::string& path) { TestSupport::WriteFile(path, contents); };
    };
    const std::string knife = "Name = Knife\n";
    std::string manySections;
    for (int i = 0; i <= Core::CINIReader::kMostSections; ++i)
        manySections += Section("Difficulty_level_" + std::to_string(i), "Name = L" + std::to_string(i) + "\n");
    const std::vector<SRow> rows = {
        {"missing", "Items.template", [](const std::string&) {}, "- Items.template not found (Cannot open the file '"},
        {"a folder", "Quests.template", [](const std::string& path) { std::filesystem::create_directory(path); },
         "Quests.template is not read (Cannot open the file '" + place.folder +
             "/../Common/Templates/Quests.template': it is a folder): its records keep their defaults"},
        {"a FIFO", "NPC.template", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
         "NPC.template is not read (Cannot open the file '" + place.folder +
             "/../Common/Templates/NPC.template': not a regular file): its records keep their defaults"},
        {"half cut", "Items.template", text(Section("Template0", knife) + "[Template1]\nName = Axe\nRan"),
         "Items.template' line 6 \"Ran\": not a comment, a section header or key = value; it is skipped"},
        {"random bytes", "SpawnItems.template", text("\x9f\x03\xff[\xfe\n\x01\x02junk\n"),
         "SpawnItems.template' line 1 \"???[?\": a line outside any section; it is skipped (1 more such line too)"},
        {"an unclosed section", "Enemies.template", text("[Template0\nName = Goblin\n"),
         "Enemies.template' line 1 \"[Template0\": a section header without its \"]\"; it is skipped"},
        {"too many sections", "DifficultyLevel.template", text(manySections),
         "DifficultyLevel.template' holds more than 10000 sections; those from line 30001 on are not read"},
        {"NaN", "Items.template", text(Section("Template0", knife + "Range = nan\n")),
         "Items.template, section Template0, key \"Range\": \"nan\" is no finite number in range; it is refused and "
         "\"5\" is kept"},
        {"1e308 for a count", "SpawnEnemies.template", text(Section("Template0", "Name = Pack\nNr_enemies = 1e308\n")),
         "SpawnEnemies.template, section Template0, key \"Nr_enemies\": \"1e308\" is no whole number; it is refused "
         "and \"1\" is kept"},
        {"-1 for a count", "SpawnItems.template", text(Section("Template0", "Name = Crate\nNr_items = -1\n")),
         "SpawnItems.template, section Template0, key \"Nr_items\": \"-1\" is below 0 for a count; it is refused and "
         "\"0\" is kept"},
        {"abc for a number", "Items.template", text(Section("Template0", knife + "Id = abc\n")),
         "Items.template, section Template0, key \"Id\": \"abc\" is no whole number; it is refused and \"0\" is kept"},
        {"past the int range", "Items.template", text(Section("Template0", knife + "Id = 99999999999\n")),
         "Items.template, section Template0, key \"Id\": \"99999999999\" is out of range; it is refused and \"0\" is "
         "kept"},
        {"a missing field", "SettingsSkills.template", text(Section("Skill0", "Id = 101\nName = Melee\n")),
         "SettingsSkills.template, section Skill0: no value for the key \"Base_experience\" (\"100\"); it keeps the "
         "value shown"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.damage);
        // The counts below are exact, so lines logged for an earlier row must not be counted
        // again.
        log.Clear();
        // Deleting the whole folder also clears away a directory or FIFO left by an earlier row,
        // which could not simply be written over as a file.
        std::filesystem::remove_all(templates);
        std::filesystem::create_directories(templates);
        row.make(Template(row.file));
        CRPGTemplateManager manager;
        manager.LoadTemplates();
        // Exactly one is asked for, so a message that is missing fails the row and so does one
        // given twice.
        EXPECT_EQ(1, log.Count(row.line)) << log.Text();
        // The files after the damaged one are still read.
        EXPECT_EQ(1, log.Count("SpawnNPC.template not found")) << log.Text();
    }
}

// A count refused keeps its default: "1e308" is not read as 1, nor "-1" as -1.
TEST_F(RpgTemplateDamageTest, ARefusedCountKeepsItsDefault)
{
    // The valid Id comes after the two refused values. It has to arrive as 7, which shows that
    // refusing a key does not drop the rest of its section.
    WriteTemplate("SpawnEnemies.template",
                  Section("Template0", "Name = Pack\nNr_enemies = 1e308\nMax_nr_enemies = -1\nId = 7\n"));
    CRPGTemplateManager manager;
    manager.LoadSpawnMonstersTemplates();
    ASSERT_EQ(1, manager.GetSpawnMonstersTemplateCount());
    CRPGSpawnMonstersTemplate* pack = manager.GetSpawnMonstersTemplate(0);
    EXPECT_EQ(1, pack->GetPropertyValueAsInt("Nr_enemies"));
    EXPECT_EQ(5, pack->GetPropertyValueAsInt("Max_nr_enemies"));
    EXPECT_EQ(7, pack->GetPropertyValueAsInt("Id"));
}

// The sample's seventeen files are whole: they load without a Warning.
TEST_F(RpgTemplateDamageTest, TheSampleFilesLoadWithoutAWarning)
{
    // The load works on a copy in the test's own folder, so the sample files themselves stay
    // untouched.
    std::filesystem::copy(TestSupport::SampleFolder() + "/Common/Templates", templates,
                          std::filesystem::copy_options::recursive);
    CRPGTemplateManager manager;
    manager.LoadTemplates();
    // There is one such line for each file read. Without this count the loop below would also pass
    // if files had been skipped without a warning.
    EXPECT_EQ(17, log.Count(" records read")) << log.Text();
    for (const auto& line : log.Lines())
        EXPECT_NE(Core::LMT_WARNING, line.second) << line.first;
}

}
