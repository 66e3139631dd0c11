// The eight settings files: read, checked and written back byte for byte;
// missing files, bad values, gaps, modifier entries, option ids, failed
// writes and a second load.

#include "tests/game/support/RpgDataFixture.h"

#include "game/rules/rpg/data/RecordFile.h"
#include "game/rules/rpg/data/RpgGameSettings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// Settings texts are built here as strings, put into the fixture's template folder and loaded into
// a CRpgGameSettings, whose records, log lines and saved bytes are then compared with what the
// text said. SettingsPairsOf lays changes over a record's own pairs, SettingsSectionText turns
// pairs into one section, and SettingsFileText strings numbered sections together. Files must be
// written before the load call that is to see them. Tests that add records or modifiers by hand do
// so before a load, to show which of them the load matches, replaces or leaves alone.
typedef std::map<std::string, std::string> SettingsPairs;

/// A section in the layout the settings files use: sorted keys, " = ", CR LF, closing line, empty line.
std::string SettingsSectionText(const std::string& name, const SettingsPairs& pairs)
{
    // The sorting comes from std::map, so the order in which a test lists its keys does not
    // matter: {"Id", "101"}, {"Base_experience", "7"} gives Base_experience first. An empty value
    // still gives the key with " = " and its trailing space, which the byte comparisons rely on.
    std::string text = "[" + name + "]\r\n";
    for (const auto& pair : pairs)
        text += pair.first + " = " + pair.second + "\r\n";
    return text + "[/" + name + "]\r\n\r\n";
}

/// The pairs of a record as it stands, with the file's list keys (empty) and the changes over them.
SettingsPairs SettingsPairsOf(Core::CBase* record, const std::vector<std::string>& listKeys,
                              const SettingsPairs& changes = {})
{
    // Three layers go into one map and a later one overwrites an earlier one: the record's present
    // values, then the empty list keys, then the changes.
    SettingsPairs pairs;
    for (const auto& pair : RecordFiles::RecordPairs(*record))
        pairs[pair.first] = pair.second;
    // The list keys must go in before the changes. The other way round, a changed "Modifiers"
    // value would be blanked again and the section would describe an empty list.
    for (const std::string& key : listKeys)
        pairs[key] = "";
    for (const auto& change : changes)
        pairs[change.first] = change.second;
    return pairs;
}

/// A whole file: the sections prefix0, prefix1... of a fresh container's
/// records, with changes for some of them (by position).
std::string SettingsFileText(const std::string& prefix, int count, const std::function<Core::CBase*(int)>& record,
                             const std::vector<std::string>& listKeys, const std::map<int, SettingsPairs>& changes)
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        // Changes are looked up by the zero-based section position, not by the record's id. Key 3
        // in the stats case changes section Stat3, which its check then finds as id 4.
        const auto change = changes.find(i);
        // A position without changes still gets a complete section with the record's own values,
        // since the text must hold every section the save will write.
        text += SettingsSectionText(prefix + std::to_string(i),
                                    SettingsPairsOf(record(i), listKeys, change == changes.end() ? SettingsPairs() : change->second));
    }
    return text;
}

// Google Test constructs a new fixture object for each test, so the container held here starts
// from its constructor's values every time. The folder, the template helpers and the log come from
// the base class.
class RpgSettingsFilesTest : public GameTests::CRpgDataTest
{
protected:
    /// The modifier entries of a record as "name,id,value" texts.
    template <class Record>
    static std::vector<std::string> Modifiers(Record* record)
    {
        // The list keeps the record's order and its duplicates, so comparing it checks both. The
        // function is static, which lets the check lambdas call it without capturing the test
        // object.
        std::vector<std::string> entries;
        for (int i = 0; i < record->GetModifierCount(); ++i)
        {
            // GetModifier hands its results back through these three variables. They are set anew
            // for each entry, so nothing from the previous entry can show up in the next one.
            int id = 0;
            std::string name;
            float value = 0.0f;
            record->GetModifier(static_cast<unsigned int>(i), id, name, value);
            // The cast drops any fraction, so 5.0 gives "5" and -2.0 gives "-2". Modifier values
            // in these tests are whole numbers, and a difference after the decimal point would not
            // be seen.
            entries.push_back(name + "," + std::to_string(id) + "," + std::to_string(static_cast<int>(value)));
        }
        return entries;
    }

    // No test loads a file into this container, so its values stay a valid base for the expected
    // texts.
    CRpgGameSettings fresh;  ///< a container as constructed, for the fixtures' default pairs
};

/// One settings file read, checked and written back.
struct SSettingsFileCase
{
    // The template's file name, used for writing, reading and removing it and as the trace label
    // when a case fails.
    const char* file;
    // Returns the whole file text. It serves both as the input and as the expected output, so it
    // has to be exactly in the form the writer produces.
    std::function<std::string(CRpgGameSettings&)> fixture;
    // Looks at the loaded container. An ASSERT inside returns from this lambda but does not stop
    // the loop that called it.
    std::function<void(CRpgGameSettings&)> check;
    // Saves the one file of this case and passes on the container's answer.
    std::function<bool(CRpgGameSettings&)> save;
};

// Reading alone could hide a value that is dropped and writing alone one that is misread, so each
// case checks the loaded values first and then compares the saved bytes with the text it started
// from.
TEST_F(RpgSettingsFilesTest, EachFileInTheWritersFormReadsAndWritesBackTheSameBytes)
{
    const std::vector<SSettingsFileCase> cases = {
        {"RpgSettingsEnemies.template",
         [](CRpgGameSettings&) {
             // All three keys of the enemies record are spelled out, so this text needs no default
             // pairs from a container.
             return SettingsSectionText("Template0", {{"Primary_attributes_improvements", "2"},
                                                      {"Secondary_attributes_improvements", "1"},
                                                      {"Skills_improvements", "3"}});
         },
         [](CRpgGameSettings& s) { EXPECT_EQ(3, s.GetEnemiesSettings()->GetPropertyValueAsInt("Skills_improvements")); },
         [](CRpgGameSettings& s) { return s.SaveEnemies(); }},
        {"DifficultyLevel.template",
         [](CRpgGameSettings& f) {
             // Positions 1 and 3 are changed, and the check finds them again by the names Normal
             // and Impossible that the default pairs supply.
             return SettingsFileText("Difficulty_level_", 4, [&f](int i) { return f.GetDifficultyLevel(i); }, {},
                                     {{1, {{"Global_luck", "120"}}}, {3, {{"Item_price", "25"}}}});
         },
         [](CRpgGameSettings& s) {
             EXPECT_EQ(120, s.FindDifficultyLevel("Normal")->GetPropertyValueAsInt("Global_luck"));
             EXPECT_EQ(25, s.FindDifficultyLevel("Impossible")->GetPropertyValueAsInt("Item_price"));
             EXPECT_EQ(4, s.GetDifficultyLevelCount());
         },
         [](CRpgGameSettings& s) { return s.SaveDifficultyLevels(); }},
        {"SettingsScene.template",
         [](CRpgGameSettings&) {
             // Scenes are added by the loading itself, so the default pairs come from a
             // free-standing record. It serves both sections, because the changes go into the
             // returned map and not into the record.
             CRpgSettingsScene scene;
             return SettingsSectionText("Setting_scene_0",
                                        SettingsPairsOf(&scene, {"Subways"},
                                                        {{"Scene_name", "start.scs"},
                                                         {"Exp_modif", "150"},
                                                         {"Subways", "intro2.scs,Start,Intro;dovo_1.scs,Start,Depot;"}})) +
                    SettingsSectionText("Setting_scene_1",
                                        SettingsPairsOf(&scene, {"Subways"}, {{"Scene_name", "dovo_1.scs"}}));
         },
         [](CRpgGameSettings& s) {
             ASSERT_EQ(2, s.GetSceneSettingsCount());
             TorvaneApi::IRpgSettingsScene* start = s.FindSceneSettings("start.scs");
             ASSERT_NE(nullptr, start);
             EXPECT_EQ(150, start->GetPropertyValueAsInt("Exp_modif"));
             ASSERT_EQ(2, start->GetSubwayCount());
             // Subways are counted from zero, and an entry comes back without its closing
             // semicolon: index 1 is the second part of
             // "intro2.scs,Start,Intro;dovo_1.scs,Start,Depot;".
             EXPECT_EQ("dovo_1.scs,Start,Depot", start->GetSubway(1));
             EXPECT_EQ(0, s.FindSceneSettings("dovo_1.scs")->GetSubwayCount());
         },
         [](CRpgGameSettings& s) { return s.SaveSceneSettings(); }},
        {"SettingsSkills.template",
         [](CRpgGameSettings& f) {
             // Section Skill0 is the skill with id 101. The file gives a modifier as name and
             // value without a number, so "Strength,5" must come back from the container as
             // "Strength,1,5" and be saved as "Strength,5;" again.
             return SettingsFileText("Skill", 10, [&f](int i) { return f.GetSkill(i); }, {"Modifiers"},
                                     {{0, {{"Base_experience", "120"}, {"Modifiers", "Strength,5;Agility,-2;"}}}});
         },
         [](CRpgGameSettings& s) {
             EXPECT_EQ(120, s.FindSkill(101)->GetPropertyValueAsInt("Base_experience"));
             EXPECT_EQ((std::vector<std::string>{"Strength,1,5", "Agility,3,-2"}), Modifiers(s.FindSkill(101)));
         },
         [](CRpgGameSettings& s) { return s.SaveSkills(); }},
        {"SettingsStats.template",
         [](CRpgGameSettings& f) {
             // The change at position 3 belongs to the stat with id 4. "Critical hit" holds a
             // space, so an entry may be split at commas and semicolons but not at blanks.
             return SettingsFileText("Stat", 12, [&f](int i) { return f.GetStat(i); }, {"Modifiers"},
                                     {{3, {{"Bonus_points", "2"}, {"Modifiers", "Agility,1;Critical hit,4;"}}}});
         },
         [](CRpgGameSettings& s) {
             EXPECT_EQ(2, s.FindStat(4)->GetPropertyValueAsInt("Bonus_points"));
             EXPECT_EQ((std::vector<std::string>{"Agility,3,1", "Critical hit,12,4"}), Modifiers(s.FindStat(4)));
         },
         [](CRpgGameSettings& s) { return s.SaveStats(); }},
        {"GameActions.template",
         [](CRpgGameSettings& f) {
             // Game actions keep their modifier list under the key "Experience", yet it is read
             // through the same calls as the skills' and stats' "Modifiers". Its entries may name
             // stats and skills alike: Charisma gets 5 and Leadership 109.
             return SettingsFileText("GameAction", 55, [&f](int i) { return f.GetGameAction(i); }, {"Experience"},
                                     {{0, {{"Experience", "Charisma,10;Leadership,20;"}}}});
         },
         [](CRpgGameSettings& s) {
             EXPECT_EQ((std::vector<std::string>{"Charisma,5,10", "Leadership,109,20"}), Modifiers(s.FindGameAction(1)));
             EXPECT_EQ(0, s.FindGameAction(47)->GetModifierCount());
         },
         [](CRpgGameSettings& s) { return s.SaveGameActions(); }},
        {"Doctrines.template",
         [](CRpgGameSettings&) {
             CRpgSettingsDoctrine doctrine;
             // These three keys hold lists, so they are added as empty values first. Doctrine1
             // changes just "Conditions", and its "Effects" and "Prerequisites" therefore stand in
             // the text as empty keys.
             const std::vector<std::string> lists = {"Conditions", "Effects", "Prerequisites"};
             return SettingsSectionText("Doctrine0",
                                        SettingsPairsOf(&doctrine, lists,
                                                        {{"Name", "Iron skin I"},
                                                         {"Alias", "Iron skin"},
                                                         {"Trade_value", "2.5"},
                                                         {"Effects", "Add,Armor,5;Add,Health,10;"},
                                                         {"Prerequisites", "Character level higher (equal),None,3;"}})) +
                    SettingsSectionText("Doctrine1", SettingsPairsOf(&doctrine, lists,
                                                                     {{"Name", "Iron skin II"},
                                                                      {"Alias", "Iron skin"},
                                                                      {"Doctrine_level", "2"},
                                                                      {"Conditions", "Fight alone,None,0;"}}));
         },
         [](CRpgGameSettings& s) {
             ASSERT_EQ(2, s.GetDoctrineCount());
             // Both doctrines share the alias "Iron skin", so the level decides: 2 picks the
             // second one. The lower-case spelling shows that the alias is matched without regard
             // to case.
             TorvaneApi::IRpgSettingsDoctrine* second = s.FindDoctrineByAlias("iron skin", 2);
             ASSERT_NE(nullptr, second);
             EXPECT_EQ(s.GetDoctrine(1), second);
             EXPECT_EQ(1, second->GetConditionCount());
             EXPECT_EQ("Add,Health,10", s.GetDoctrine(0)->GetEffect(1));
             // The byte comparison adds to this that 2.5 is written back as "2.5", without padding
             // zeros.
             EXPECT_FLOAT_EQ(2.5f, s.GetDoctrine(0)->GetPropertyValueAsFloat("Trade_value"));
         },
         [](CRpgGameSettings& s) { return s.SaveDoctrines(); }},
        {"TextDialogs.template",
         [](CRpgGameSettings&) {
             // "Trader hello" offers an option that leads to "Trader goods", so the second section
             // must be in the same file, or the first dialog would be refused at reading.
             CRpgSettingsTextDialog dialog;
             return SettingsSectionText("TextDialog0", SettingsPairsOf(&dialog, {},
                                                                       {{"Name", "Trader hello"},
                                                                        {"Main_text", "Looking to buy, stranger?"},
                                                                        {"Option1", "Show me."},
                                                                        {"Option1_id", "21"},
                                                                        {"Option1_next", "Trader goods"},
                                                                        {"Option2_id", "22"}})) +
                    SettingsSectionText("TextDialog1", SettingsPairsOf(&dialog, {},
                                                                       {{"Name", "Trader goods"},
                                                                        {"Option1_id", "23"},
                                                                        {"Visible2", "0"}}));
         },
         [](CRpgGameSettings& s) {
             ASSERT_EQ(2, s.GetTextDialogCount());
             EXPECT_EQ("Trader goods", s.FindTextDialog("trader hello")->GetPropertyValue("Option1_next"));
             EXPECT_EQ(0, s.GetTextDialog(1)->GetPropertyValueAsInt("Visible2"));
             // Each record takes five ids when it is created, then its section's
             // ids lift the counter: 1-5, up to 22, then 23-27.
             EXPECT_EQ(27, s.GetOptionIdCounter());
         },
         [](CRpgGameSettings& s) { return s.SaveTextDialogs(); }},
    };
    for (const SSettingsFileCase& each : cases)
    {
        SCOPED_TRACE(each.file);
        // The expected text is taken from the untouched container, not from the one that is loaded
        // below, so a loading error cannot slip into both sides of the comparison.
        const std::string fixture = each.fixture(fresh);
        WriteTemplate(each.file, fixture);
        // A new container for each case keeps records and option ids of the previous case out.
        // LoadAll finds this case's file alone, and the other seven kinds stay at their defaults.
        CRpgGameSettings settings;
        settings.LoadAll();
        each.check(settings);
        // The input is removed before the save. If it stayed, a save that answered true without
        // writing anything would still pass, because the comparison would read the input again.
        std::filesystem::remove(Template(each.file));
        ASSERT_TRUE(each.save(settings));
        EXPECT_EQ(fixture, ReadTemplate(each.file));
        // Clears the folder for the next case, whose LoadAll would otherwise read this file too.
        std::filesystem::remove(Template(each.file));
    }
}

TEST_F(RpgSettingsFilesTest, AFreshSkillsFileHoldsTenSectionsWithFourKeysEach)
{
    // The expected text is written out by hand here, so a mistake shared by the section helpers
    // and the writer would still be noticed.
    ASSERT_TRUE(fresh.SaveSkills());
    const std::string file = ReadTemplate("SettingsSkills.template");
    // Position 0 means that nothing may stand before the first section. The text runs on into
    // "[Skill1]", which also fixes the closing line and the empty line between two sections.
    EXPECT_EQ(0u, file.find("[Skill0]\r\nBase_experience = 100\r\nId = 101\r\nModifiers = \r\nName = Melee\r\n[/Skill0]\r\n\r\n"
                            "[Skill1]\r\n"));
    EXPECT_NE(std::string::npos, file.find("[Skill9]\r\nBase_experience = 100\r\nId = 110\r\nModifiers = \r\nName = Survival\r\n"));
    // Sections are numbered from zero, so ten skills end at Skill9.
    EXPECT_EQ(std::string::npos, file.find("[Skill10]"));
}

TEST_F(RpgSettingsFilesTest, MissingFilesLeaveTheDefaultsAndSaySoOncePerFile)
{
    CRpgGameSettings settings;
    // Missing files do not count as a failure: the load answers true although the folder holds
    // none of the eight.
    EXPECT_TRUE(settings.LoadAll());
    EXPECT_EQ(4, settings.GetDifficultyLevelCount());
    EXPECT_EQ(10, settings.GetSkillCount());
    EXPECT_EQ(0, settings.GetDoctrineCount());
    EXPECT_EQ(75, settings.FindDifficultyLevel("Hard")->GetPropertyValueAsInt("Global_luck"));
    // Exactly one message per file is asked for, so both a silent skip and a repeated message
    // would fail.
    for (const char* file : {"RpgSettingsEnemies.template", "SettingsScene.template", "DifficultyLevel.template",
                             "SettingsSkills.template", "SettingsStats.template", "GameActions.template",
                             "Doctrines.template", "TextDialogs.template"})
        EXPECT_EQ(1, log.Count(std::string(file) + " not found")) << file;
}

TEST_F(RpgSettingsFilesTest, SectionsAreMatchedByTheirKeyAndOnlySomeFilesAddRecords)
{
    // The section numbers deliberately disagree with the container's order: section 0 names
    // Normal, which is at position 1. "Nightmare" is unknown and section 2 has no name, so both
    // are passed over and the count stays 4.
    WriteTemplate("DifficultyLevel.template",
                  SettingsSectionText("Difficulty_level_0", {{"Name", "Normal"}, {"Global_luck", "120"}}) +
                      SettingsSectionText("Difficulty_level_1", {{"Name", "Nightmare"}, {"Global_luck", "1"}}) +
                      SettingsSectionText("Difficulty_level_2", {{"Global_luck", "2"}}));
    // Skills are matched by "Id". 999 belongs to no skill and Skill1 gives no id, so 7 and 8 go
    // nowhere, while Skill2 reaches the skill with id 104 despite its section number.
    WriteTemplate("SettingsSkills.template", SettingsSectionText("Skill0", {{"Id", "999"}, {"Base_experience", "7"}}) +
                                                 SettingsSectionText("Skill1", {{"Base_experience", "8"}}) +
                                                 SettingsSectionText("Skill2", {{"Id", "104"}, {"Base_experience", "9"}}));
    WriteTemplate("Doctrines.template", SettingsSectionText("Doctrine0", {{"Name", "IRON SKIN"}, {"DocId", "4"}}) +
                                            SettingsSectionText("Doctrine1", {{"Name", "Quick hands"}}) +
                                            SettingsSectionText("Doctrine2", {{"DocId", "6"}}));
    CRpgGameSettings settings;
    // This doctrine exists before the load, so the section "IRON SKIN" has to find it without
    // regard to case. Otherwise a fourth doctrine would appear and the pointer comparison below
    // would fail.
    TorvaneApi::IRpgSettingsDoctrine* iron = settings.GetOrCreateDoctrine("Iron skin");
    settings.LoadAll();

    EXPECT_EQ(4, settings.GetDifficultyLevelCount());
    // 150 is the value position 0 had from the start. Had sections been matched by number, it
    // would be 120 here.
    EXPECT_EQ(150, settings.GetDifficultyLevel(0)->GetPropertyValueAsInt("Global_luck"));
    EXPECT_EQ(120, settings.GetDifficultyLevel(1)->GetPropertyValueAsInt("Global_luck"));
    ASSERT_TRUE(settings.SaveDifficultyLevels());
    const std::string levels = ReadTemplate("DifficultyLevel.template");
    // The saved order is the container's own, Easy, Normal, Hard, Impossible, and not that of the
    // file read, which named Normal first.
    EXPECT_LT(levels.find("Name = Easy"), levels.find("Name = Normal"));
    EXPECT_LT(levels.find("Name = Hard"), levels.find("[Difficulty_level_3]"));
    EXPECT_LT(levels.find("[Difficulty_level_3]"), levels.find("Name = Impossible"));
    EXPECT_EQ(std::string::npos, levels.find("Nightmare"));

    EXPECT_EQ(10, settings.GetSkillCount());
    EXPECT_EQ(nullptr, settings.FindSkill(999));
    EXPECT_EQ(9, settings.FindSkill(104)->GetPropertyValueAsInt("Base_experience"));
    // Still the default, so the sections without a usable id did not fall back to the first skill.
    EXPECT_EQ(100, settings.FindSkill(101)->GetPropertyValueAsInt("Base_experience"));

    // A section without "Name" names the doctrine whose name is empty.
    ASSERT_EQ(3, settings.GetDoctrineCount());
    EXPECT_EQ(iron, settings.GetDoctrine(0));
    EXPECT_EQ(4, iron->GetPropertyValueAsInt("DocId"));
    EXPECT_EQ("Quick hands", settings.GetDoctrine(1)->GetPropertyValue("Name"));
    EXPECT_EQ("", settings.GetDoctrine(2)->GetPropertyValue("Name"));
    EXPECT_EQ(6, settings.GetDoctrine(2)->GetPropertyValueAsInt("DocId"));
}

TEST_F(RpgSettingsFilesTest, AValueThatIsNoNumberIsRefusedWithAWarning)
{
    // A refused number leaves the value the record had, here 75, and the warning names the file,
    // section, key, refused text and kept value.
    WriteTemplate("DifficultyLevel.template",
                  SettingsSectionText("Difficulty_level_0", {{"Name", "Hard"}, {"Global_luck", "lots"}}));
    // An id that is no number cannot pick a skill, so the 7 that follows must not reach any of the
    // ten.
    WriteTemplate("SettingsSkills.template", SettingsSectionText("Skill0", {{"Id", "many"}, {"Base_experience", "7"}}));
    WriteTemplate("SettingsStats.template",
                  SettingsSectionText("Stat0", {{"Id", "1"}, {"Modifiers", "Agility,x;Accuracy,  4;"}}));
    CRpgGameSettings settings;
    settings.LoadAll();
    EXPECT_EQ(75, settings.FindDifficultyLevel("Hard")->GetPropertyValueAsInt("Global_luck"));
    EXPECT_TRUE(log.Contains("DifficultyLevel.template, section Difficulty_level_0, key \"Global_luck\": \"lots\" is "
                             "no whole number; it is refused and \"75\" is kept"))
        << log.Text();
    for (int i = 0; i < settings.GetSkillCount(); ++i)
        EXPECT_EQ(100, settings.GetSkill(i)->GetPropertyValueAsInt("Base_experience"));
    // Modifier entries are treated more leniently than plain keys: "Agility,x" stays in the list
    // with the value 0, and the blanks before the 4 are skipped.
    EXPECT_EQ((std::vector<std::string>{"Agility,3,0", "Accuracy,4,4"}), Modifiers(settings.FindStat(1)));
}

TEST_F(RpgSettingsFilesTest, ReadingStopsAtTheFirstMissingSectionNumber)
{
    // Skill2 is missing, so Skill3 is not reached although it is well formed. The skill with id
    // 103 keeps its 100, and the log counts two records.
    WriteTemplate("SettingsSkills.template", SettingsSectionText("Skill0", {{"Id", "101"}, {"Base_experience", "1"}}) +
                                                 SettingsSectionText("Skill1", {{"Id", "102"}, {"Base_experience", "2"}}) +
                                                 SettingsSectionText("Skill3", {{"Id", "103"}, {"Base_experience", "3"}}));
    // A section that is there but holds no keys ends the reading just as a missing one does:
    // Setting_scene_2 is not added and the count is 1.
    WriteTemplate("SettingsScene.template", SettingsSectionText("Setting_scene_0", {{"Scene_name", "start.scs"}}) +
                                                SettingsSectionText("Setting_scene_1", {}) +
                                                SettingsSectionText("Setting_scene_2", {{"Scene_name", "intro2.scs"}}));
    CRpgGameSettings settings;
    settings.LoadAll();
    EXPECT_EQ(2, settings.FindSkill(102)->GetPropertyValueAsInt("Base_experience"));
    EXPECT_EQ(100, settings.FindSkill(103)->GetPropertyValueAsInt("Base_experience"));
    EXPECT_EQ(1, settings.GetSceneSettingsCount());
    EXPECT_TRUE(log.Contains("SettingsSkills.template: 2 records read"));
}

TEST_F(RpgSettingsFilesTest, ModifierEntriesTakeTheirNumberFromTheName)
{
    // The last entry of Skill0 has no closing semicolon and is dropped, which leaves Strength
    // alone. In Skill1 the empty entry between the two semicolons and "Agility" without a value
    // are skipped, and "Agility,-2;" after them is still read.
    WriteTemplate("SettingsSkills.template",
                  SettingsSectionText("Skill0", {{"Id", "101"}, {"Modifiers", "Strength,5;Agility,3"}}) +
                      SettingsSectionText("Skill1", {{"Id", "102"}, {"Modifiers", "Strength,5;;Agility;Agility,-2;"}}));
    WriteTemplate("GameActions.template",
                  SettingsSectionText("GameAction0", {{"Id", "14"}, {"Experience", "Medical,6;Strength,2;Nobody,1;Melee,3,9;"}}));
    CRpgGameSettings settings;
    settings.LoadAll();
    EXPECT_EQ((std::vector<std::string>{"Strength,1,5"}), Modifiers(settings.FindSkill(101)));
    EXPECT_EQ((std::vector<std::string>{"Strength,1,5", "Agility,3,-2"}), Modifiers(settings.FindSkill(102)));
    // The order is the file's, with stats and skills mixed. A name that is neither, such as
    // "Nobody", keeps its entry with the number 100, and a third part is ignored, so "Melee,3,9"
    // has the value 3.
    EXPECT_EQ((std::vector<std::string>{"Medical,106,6", "Strength,1,2", "Nobody,100,1", "Melee,101,3"}),
              Modifiers(settings.FindGameAction(14)));
}

TEST_F(RpgSettingsFilesTest, TheFilesOptionIdsRaiseTheCounter)
{
    // The ids cover the cases that must not move the counter: 3 and 9 lie below it, -7 is
    // negative, and Option6_id is no key of a dialog with five options, so its 99 has no effect.
    WriteTemplate("TextDialogs.template",
                  SettingsSectionText("TextDialog0", {{"Name", "Known"}, {"Option1_id", "3"}, {"Option3_id", "40"},
                                                      {"Option5_id", "-7"}}) +
                      SettingsSectionText("TextDialog1", {{"Name", "Later"}, {"Option2_id", "9"}, {"Option6_id", "99"}}));
    CRpgGameSettings settings;
    settings.GetOrCreateTextDialog("First");
    settings.GetOrCreateTextDialog("Second");
    settings.GetOrCreateTextDialog("known");
    // Three dialogs with five ids each make 15, and "known" holds 11 to 15. It is created in lower
    // case so that the section "Known" has to match it without regard to case.
    ASSERT_EQ(15, settings.GetOptionIdCounter());
    settings.LoadTextDialogs();
    // "Known" existed: its section lifts the counter from 15 to 40; "Later"
    // is then created with 41 to 45 before its own ids are read.
    EXPECT_EQ(45, settings.GetOptionIdCounter());
    EXPECT_EQ(40, settings.FindTextDialog("Known")->GetPropertyValueAsInt("Option3_id"));
    // The section of "Later" gives no Option5_id, so the id handed out at creation stays. Its
    // Option2_id is given and replaces 42 with 9.
    EXPECT_EQ(45, settings.FindTextDialog("Later")->GetPropertyValueAsInt("Option5_id"));
    EXPECT_EQ(9, settings.FindTextDialog("Later")->GetPropertyValueAsInt("Option2_id"));
    EXPECT_EQ(4, settings.GetTextDialogCount());
    // The next dialog continues after the highest id handed out, so its first option gets 46.
    EXPECT_EQ(46, settings.GetOrCreateTextDialog("Fresh")->GetPropertyValueAsInt("Option1_id"));
}

// A dialog the talk could not follow is refused at reading with its name:
// a text that is not UTF-8, an offered option whose next dialog is empty,
// the dialog itself or none of the file's; the ones that lead to a refused
// dialog go with it, and the rest stay. Inside the editor they are only named.
TEST_F(RpgSettingsFilesTest, ADialogWhoseNextLinePointsNowhereOrAtItselfIsRefusedWithItsName)
{
    // Each section also carries an Option2 with an empty text and a next dialog that does not
    // exist. Such an option is not offered, so it must not cause a refusal; Greeting and Farewell
    // would be lost if it did.
    const auto dialog = [](int section, const std::string& name, const std::string& option, const std::string& next) {
        return SettingsSectionText("TextDialog" + std::to_string(section),
                                   {{"Name", name}, {"Main_text", "Hello."}, {"Option1", option}, {"Option1_next", next},
                                    {"Option2", ""}, {"Option2_next", "Nowhere"}});
    };
    // "loop" differs from "Loop" in case and still counts as the dialog itself. The byte E9 opens
    // a three-byte sequence in UTF-8 but nothing follows it, so that text is invalid. "To lost"
    // names a dialog that is in the file but is itself refused.
    const std::string text = dialog(0, "Greeting", "Bye.", "Farewell") + dialog(1, "Farewell", "Go.", "None") +
                             dialog(2, "Loop", "Again.", "loop") + dialog(3, "Lost", "On.", "Nowhere") +
                             dialog(4, "Blank", "On.", "") + dialog(5, "Bytes", "Caf\xE9", "None") +
                             dialog(6, "To lost", "On.", "Lost");
    // "To lost" gets the same reason as "Lost": once "Lost" has been refused, the file no longer
    // counts as holding it.
    const std::pair<const char*, const char*> refused[] = {
        {"Loop", "its Option1_next points at the dialog itself"},
        {"Lost", "its Option1_next names the dialog ' Nowhere ', which the file does not hold"},
        {"Blank", "its Option1_next is empty (\"None\" ends the talk)"},
        {"Bytes", "its Option1 is not UTF-8"},
        {"To lost", "its Option1_next names the dialog ' Lost ', which the file does not hold"},
    };
    for (const bool editor : {false, true})
    {
        SCOPED_TRACE(editor ? "inside the editor" : "in the game");
        place.editor = editor;
        // The editor reads the templates of its own project folder.
        const std::string dialogFolder =
            editor ? folder + "/Bin/Projects/Ashgrave/Common/Templates" : std::filesystem::path(Template("x")).parent_path().string();
        std::filesystem::create_directories(dialogFolder);
        TestSupport::WriteFile(dialogFolder + "/TextDialogs.template", text);
        // Both rounds write to the same log, so without clearing it the editor round would also
        // count the messages of the first one.
        log.Clear();
        CRpgGameSettings settings;
        settings.LoadTextDialogs();
        // Inside the editor nothing goes, so nothing is taken along either.
        for (const auto& [name, why] : refused)
            EXPECT_EQ(editor && std::string(name) == "To lost" ? 0 : 1,
                      log.Count(std::string("TextDialogs.template: the dialog ' ") + name + " ' is refused: " + why))
                << log.Text();
        EXPECT_NE(nullptr, settings.FindTextDialog("Greeting"));
        EXPECT_NE(nullptr, settings.FindTextDialog("Farewell"));
        // All seven stay in the editor. In the game the five refused ones go, leaving Greeting and
        // Farewell.
        EXPECT_EQ(editor ? 7 : 2, settings.GetTextDialogCount());
    }
}

TEST_F(RpgSettingsFilesTest, TheEnemiesFileIsOneRecordWhateverItsSections)
{
    // Both sections are read into the same record one after the other. Skills_improvements ends at
    // 5 from the later section, and the 4 from Template0 stays because Template1 does not mention
    // that key.
    WriteTemplate("RpgSettingsEnemies.template",
                  SettingsSectionText("Template0", {{"Skills_improvements", "2"}, {"Primary_attributes_improvements", "4"}}) +
                      SettingsSectionText("Template1", {{"Skills_improvements", "5"}}));
    CRpgGameSettings settings;
    settings.LoadAll();
    EXPECT_EQ(5, settings.GetEnemiesSettings()->GetPropertyValueAsInt("Skills_improvements"));
    EXPECT_EQ(4, settings.GetEnemiesSettings()->GetPropertyValueAsInt("Primary_attributes_improvements"));
    ASSERT_TRUE(settings.SaveEnemies());
    // The save writes a single Template0 section, whatever number of sections was read, and
    // includes the key that neither section gave, with its 0.
    EXPECT_EQ(SettingsSectionText("Template0", {{"Primary_attributes_improvements", "4"},
                                                {"Secondary_attributes_improvements", "0"},
                                                {"Skills_improvements", "5"}}),
              ReadTemplate("RpgSettingsEnemies.template"));
}

TEST_F(RpgSettingsFilesTest, ASecondLoadLeavesEveryListAsOneLoadDid)
{
    // The same entry stands twice on purpose. Duplicates inside one file are kept, so two are
    // expected after both loads: four would mean the second load appended, one that equal entries
    // were merged.
    WriteTemplate("SettingsSkills.template",
                  SettingsSectionText("Skill0", {{"Id", "101"}, {"Modifiers", "Strength,5;Strength,5;"}}));
    WriteTemplate("SettingsStats.template", SettingsSectionText("Stat0", {{"Id", "2"}, {"Modifiers", "Health,10;"}}));
    WriteTemplate("GameActions.template", SettingsSectionText("GameAction0", {{"Id", "15"}, {"Experience", "Melee,3;"}}));
    WriteTemplate("Doctrines.template", SettingsSectionText("Doctrine0", {{"Name", "Alpha"}, {"Effects", "Add,Armor,1;"}}));
    WriteTemplate("SettingsScene.template",
                  SettingsSectionText("Setting_scene_0", {{"Scene_name", "start.scs"}, {"Subways", "a,b,c;"}}));
    CRpgGameSettings settings;
    settings.LoadAll();
    settings.FindStat(3)->AddModifier(3, "Agility", 1);  // no section names this stat: kept
    settings.LoadAll();
    EXPECT_EQ((std::vector<std::string>{"Strength,1,5", "Strength,1,5"}), Modifiers(settings.FindSkill(101)));
    EXPECT_EQ((std::vector<std::string>{"Health,10,10"}), Modifiers(settings.FindStat(2)));
    EXPECT_EQ((std::vector<std::string>{"Agility,3,1"}), Modifiers(settings.FindStat(3)));
    EXPECT_EQ((std::vector<std::string>{"Melee,101,3"}), Modifiers(settings.FindGameAction(15)));
    // Doctrines and scenes are added by loading, so here the second load has to find the existing
    // record by name and replace its list. The doctrine count at the end shows that no second
    // "Alpha" was made.
    EXPECT_EQ(1, settings.FindDoctrine("Alpha")->GetEffectCount());
    EXPECT_EQ(1, settings.FindSceneSettings("start.scs")->GetSubwayCount());
    EXPECT_EQ(1, settings.GetDoctrineCount());
}

/// A way for a settings save to fail.
struct SSettingsSaveFault
{
    // Trace label that tells which fault a failure belongs to.
    const char* what;
    bool needsPermissions;  ///< the super-user writes anyway
    // Brings the fault about after a good save has been made. It gets the container as well, since
    // a fault may lie in a record instead of on the disk.
    std::function<void(GameTests::CRpgDataTest&, CRpgGameSettings&)> make;
    // Takes back what was done to the disk, so that the old file can be read and the next fault
    // starts from a usable folder.
    std::function<void(GameTests::CRpgDataTest&)> undo;
};

TEST_F(RpgSettingsFilesTest, ASaveThatCannotWriteAnswersFalseAndKeepsTheOldFile)
{
    namespace fs = std::filesystem;
    // The lambdas below capture these paths by value, so they need no access to the fixture's
    // members.
    const std::string bin = folder + "/Bin";
    const std::string templatesFolder = templates;
    const std::vector<SSettingsSaveFault> faults = {
        {"a read-only folder", true,
         [templatesFolder](GameTests::CRpgDataTest&, CRpgGameSettings&) {
             // Without the write permission no new file can be created in the folder, though files
             // in it can still be read. The old file's own permissions are unchanged, so a save
             // that simply overwrote it in place would succeed here.
             fs::permissions(templatesFolder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [templatesFolder](GameTests::CRpgDataTest&) { fs::permissions(templatesFolder, fs::perms::owner_all); }},
        {"a project folder that is a file", false,
         [bin](GameTests::CRpgDataTest&, CRpgGameSettings&) {
             // A directory cannot be overwritten by a file of the same name, so the whole tree has
             // to go first.
             fs::remove_all(bin);
             TestSupport::WriteFile(bin, "in the way");
         },
         [bin](GameTests::CRpgDataTest&) {
             fs::remove(bin);
             fs::create_directories(bin);
         }},
        {"a text holding a line break", false,
         [](GameTests::CRpgDataTest&, CRpgGameSettings& settings) {
             // Written as it stands, this name would put a line "Id = 1" into the section, and the
             // next load would read it as a key. The save has to refuse the file as a whole,
             // including the valid change to skill 101.
             settings.FindSkill(103)->SetPropertyValue("Name", "Small\r\nId = 1");
         },
         [](GameTests::CRpgDataTest&) {}},
    };
    for (const SSettingsSaveFault& fault : faults)
    {
        SCOPED_TRACE(fault.what);
        // Just this fault is passed over for the super-user; the other two still run.
        if (fault.needsPermissions && ::geteuid() == 0)
            continue;
        CRpgGameSettings settings;
        // A good save comes first, so that there is an old file to keep.
        ASSERT_TRUE(settings.SaveSkills());
        const std::string before = ReadTemplate("SettingsSkills.template");
        // This change makes the new content differ from the old. Without it, a file that had been
        // rewritten after all would look the same as one left alone.
        settings.FindSkill(101)->SetPropertyValueAsInt("Base_experience", 555);
        fault.make(*this, settings);
        EXPECT_FALSE(settings.SaveSkills());
        // The fault has to be undone before the file is read and the folder is listed.
        fault.undo(*this);
        EXPECT_EQ(before, ReadTemplate("SettingsSkills.template"));
        // No half-written temporary is left beside it.
        EXPECT_EQ(1, std::distance(fs::directory_iterator(templates), fs::directory_iterator()));
    }
}

}
