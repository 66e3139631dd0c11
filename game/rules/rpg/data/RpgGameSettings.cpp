/*
 * Keeps the game's rule settings as lists of property records, fills them with built-in defaults
 * and reads, saves, searches and edits them. Each file has a rules table that RecordFiles::Load
 * and Save walk, and each load passes a lookup that picks the record for a section. Difficulty
 * levels, skills, stats and game actions are only updated by a load, so their defaults must exist
 * first; scene settings, doctrines and text dialogs are created on demand. The loads share one
 * reader, the saves one writer, and new dialog options draw ids from one counter. The lists own
 * the records, and callers get borrowed pointers.
 */
#include "game/rules/rpg/data/RpgGameSettings.h"

#include "game/rules/rpg/data/RecordFile.h"
#include "game/rules/rpg/data/RpgNames.h"
#include "game/base/ProjectPlace.h"
#include "game/base/text/Utf8Text.h"

#include <Core/PropertyText.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Ashgrave
{

namespace
{

// A default record's "Name" and "Id". The id is what ties a file section to the record, so
// changing one here makes sections written with the old id miss it.
typedef std::pair<const char*, int> SettingsNameId;

/// The difficulty levels: name, then Item_damage ... Global_luck in declaration order.
struct SDifficultyDefaults
{
    const char* name;
    // Entry i belongs to the key at position i of kDifficultyPercentKeys, so both must be
    // reordered together.
    int percent[10];
};

// The property names in the column order of the percent rows: for "Hard", position 3 sets
// Enemies_stats to 150 and position 9 sets Global_luck to 75.
const char* const kDifficultyPercentKeys[10] = {"Item_damage",   "Item_armor",     "Item_price",
                                                "Enemies_stats", "Enemies_info",   "Enemies_skills",
                                                "Quests_reward", "Quests_time",    "StatsSkills_incrementValue",
                                                "Global_luck"};

// The levels the game knows. A section of the difficulty file whose name matches none of them is
// skipped, so a new level has to be added here.
const SDifficultyDefaults kDifficultyDefaults[] = {
    {"Easy", {150, 150, 150, 50, 50, 50, 150, 150, 150, 150}},
    {"Normal", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {"Hard", {50, 50, 50, 150, 150, 150, 50, 50, 50, 75}},
    {"Impossible", {30, 30, 30, 200, 200, 200, 30, 30, 30, 50}}};

// Skill ids start at 101, clear of the stat ids below, which end at 15.
const SettingsNameId kDefaultSkills[] = {
    {"Melee", 101},      {"Hand_to_hand", 102}, {"Small_arms", 103}, {"Rifles", 104},     {"Heavy_weapons", 105},
    {"Medical", 106},    {"Explosives", 107},   {"Mechanical", 108}, {"Leadership", 109}, {"Survival", 110}};

const SettingsNameId kDefaultStats[] = {
    {"Strength", 1}, {"Endurance", 2}, {"Agility", 3},       {"Accuracy", 4}, {"Charisma", 5}, {"Intelligence", 6},
    {"Health", 10},  {"Stamina", 11},  {"Critical_hit", 12}, {"Defense", 13}, {"Armor", 14},   {"Encumbrance", 15}};

// The row order is the order of GetGameAction and of the saved sections, while the id is what
// FindGameAction and a load go by. "Give_teammate_command" sits at index 1, is saved as section
// GameAction1 and still has id 47. Each id must stay unique, since a search by id stops at the
// first match.
const SettingsNameId kDefaultGameActions[] = {
    {"Resolve quest", 1},
    {"Give_teammate_command", 47},
    {"Unarmed_hit", 32},
    {"Unarmed_miss", 33},
    {"Baseball_bat_hit", 2},
    {"Baseball_bat_miss", 3},
    {"Knife_hit", 4},
    {"Knife_miss", 5},
    {"Pistol_hit", 6},
    {"Pistol_miss", 7},
    {"Rifle_hit", 8},
    {"Rifle_miss", 9},
    {"AutoRifle_hit", 48},
    {"AutoRifle_miss", 49},
    {"HeavyMachine_hit", 51},
    {"HeavyMachine_miss", 52},
    {"Shotgun_hit", 10},
    {"Shotgun_miss", 11},
    {"Minigun_hit", 12},
    {"Minigun_miss", 13},
    {"Kill_enemy", 14},
    {"Level_up", 15},
    {"Grenade_hit", 16},
    {"Grenade_miss", 17},
    {"Mine_hit", 18},
    {"Mine_miss", 19},
    {"Barrel_hit", 54},
    {"Barrel_miss", 55},
    {"Flame_thrower_hit", 20},
    {"Flame_thrower_miss", 21},
    {"Bazooka_hit", 22},
    {"Bazooka_miss", 23},
    {"Snipe_rifle_hit", 24},
    {"Snipe_rifle_miss", 25},
    {"Blood_serum_success", 26},
    {"Blood_serum_failure", 27},
    {"Enchant_ammo_success", 28},
    {"Enchant_ammo_failure", 29},
    {"Repair_weapon_success", 45},
    {"Repair_weapon_failure", 46},
    {"Break_weapon_parts", 53},
    {"Heal_using_serum", 30},
    {"Running", 31},
    {"Carry_object", 50},
    {"Trade_made", 34},
    {"Learn_doctrine", 35},
    {"Teammate_levelup", 36},
    {"Teammate_attribute_levelup", 37},
    {"Axe_hit", 38},
    {"Axe_miss", 39},
    {"Plank_hit", 40},
    {"Plank_miss", 41},
    {"Pipe_hit", 42},
    {"Pipe_miss", 43},
    {"Scavenge", 44}};

// How many numbered option groups ("Option1", "Option1_next", "Option1_id" and so on) the dialog
// code goes through.
const int kTextDialogOptions = 5;
/// The next dialog that ends the talk.
const char* const kEndOfTalk = "None";

/// The list-valued keys of every settings file: a modifier list (stat name
/// and value) or a text list. Everything else is a property.
template <class Record>
SRecordListKey<Record> SettingsModifierKey(const char* key, bool skillWhenNoAttribute)
{
    // Turns one entry into a modifier: "Strength,5" splits at the first comma into the name
    // "Strength" and the value 5. An entry without a comma is dropped without a warning.
    auto add = [skillWhenNoAttribute](Record& record, const std::string& entry) {
        const std::size_t comma = entry.find(',');
        if (comma == std::string::npos)
            return;
        const std::string name = entry.substr(0, comma);
        int stat = AttributeKindFromName(name);
        // A kind of 0 counts as "no attribute". When the skill lookup is not asked for, the
        // modifier is still added, with kind 0 and its name.
        if (stat == 0 && skillWhenNoAttribute)
            stat = SkillKindFromName(name);
        record.AddModifier(stat, name, RecordFiles::ReadDecimal(entry.substr(comma + 1)));
    };
    auto entries = [](Record& record) {
        std::vector<std::string> texts;
        for (int i = 0; i < record.GetModifierCount(); ++i)
        {
            int stat = 0;
            std::string name;
            float value = 0.0f;
            record.GetModifier(static_cast<unsigned int>(i), stat, name, value);
            // The value comes back as a float and is cut to a whole number, 2.5 becoming "2",
            // because ReadDecimal on the next load reads whole numbers only.
            texts.push_back(name + "," + Core::PropertyText::FromNumber(static_cast<int>(value)));
        }
        return texts;
    };
    return {key, add, entries};
}

// Builds a text-list key from three member functions of the record class, so classes whose lists
// have differently named methods can share this code. The entry text is passed on unchanged.
template <class Record>
SRecordListKey<Record> SettingsTextKey(const char* key, bool (Record::*add)(std::string),
                                       int (Record::*count)() const, std::string (Record::*get)(unsigned int) const)
{
    // The bool that the add method answers is not used, so an entry it turns down leaves no trace
    // in the log.
    return {key, [add](Record& record, const std::string& entry) { (record.*add)(entry); },
            [count, get](Record& record) {
                std::vector<std::string> texts;
                for (int i = 0; i < (record.*count)(); ++i)
                    texts.push_back((record.*get)(static_cast<unsigned int>(i)));
                return texts;
            }};
}

// Like the other tables below, this one is a local static: it is built on the first call and the
// same object is returned afterwards. With no list keys, every key of a section is taken as a
// property.
const SRecordFileRules<CRpgSettingsEnemies>& EnemiesFile()
{
    static const SRecordFileRules<CRpgSettingsEnemies> rules = {"RpgSettingsEnemies.template", "Template", {}};
    return rules;
}

const SRecordFileRules<CRpgSettingsScene>& SceneSettingsFile()
{
    static const SRecordFileRules<CRpgSettingsScene> rules = {
        "SettingsScene.template",
        "Setting_scene_",
        {SettingsTextKey<CRpgSettingsScene>("Subways", &CRpgSettingsScene::AddSubway, &CRpgSettingsScene::GetSubwayCount,
                                            &CRpgSettingsScene::GetSubway)}};
    return rules;
}

const SRecordFileRules<CDifficultyLevel>& DifficultyLevelsFile()
{
    static const SRecordFileRules<CDifficultyLevel> rules = {"DifficultyLevel.template", "Difficulty_level_", {}};
    return rules;
}

const SRecordFileRules<CRpgSettingsSkills>& SkillsFile()
{
    // The false keeps modifier names to attributes; a skill name here is stored with kind 0.
    static const SRecordFileRules<CRpgSettingsSkills> rules = {
        "SettingsSkills.template", "Skill", {SettingsModifierKey<CRpgSettingsSkills>("Modifiers", false)}};
    return rules;
}

const SRecordFileRules<CRpgSettingsStats>& StatsFile()
{
    static const SRecordFileRules<CRpgSettingsStats> rules = {
        "SettingsStats.template", "Stat", {SettingsModifierKey<CRpgSettingsStats>("Modifiers", false)}};
    return rules;
}

// Experience goes to attributes and to skills, so a name that is no
// attribute is taken as a skill.
const SRecordFileRules<CRpgSettingsGameActions>& GameActionsFile()
{
    static const SRecordFileRules<CRpgSettingsGameActions> rules = {
        "GameActions.template", "GameAction", {SettingsModifierKey<CRpgSettingsGameActions>("Experience", true)}};
    return rules;
}

// Each of the three lists needs its own key entry; a list key left out of this table would be
// treated as a property on load and would not be written on save.
const SRecordFileRules<CRpgSettingsDoctrine>& DoctrinesFile()
{
    typedef CRpgSettingsDoctrine D;
    static const SRecordFileRules<D> rules = {
        "Doctrines.template",
        "Doctrine",
        {SettingsTextKey<D>("Effects", &D::AddEffect, &D::GetEffectCount, &D::GetEffect),
         SettingsTextKey<D>("Prerequisites", &D::AddPrerequisite, &D::GetPrerequisiteCount, &D::GetPrerequisite),
         SettingsTextKey<D>("Conditions", &D::AddCondition, &D::GetConditionCount, &D::GetCondition)}};
    return rules;
}

const SRecordFileRules<CRpgSettingsTextDialog>& TextDialogsFile()
{
    static const SRecordFileRules<CRpgSettingsTextDialog> rules = {"TextDialogs.template", "TextDialog", {}};
    return rules;
}

/// The text with the letters A to Z lowered; other bytes stay.
std::string SettingsLowered(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Ignores case for the letters A to Z only: "Iron Will" equals "IRON WILL", while accented letters
// must match byte for byte. Doctrine and dialog names and doctrine aliases are compared this way.
bool SettingsSameLetters(const std::string& a, const std::string& b) { return SettingsLowered(a) == SettingsLowered(b); }

// An index past the end gives null, so a caller can walk a list from 0 until it gets null.
template <class Record>
Record* SettingsAt(const std::vector<std::unique_ptr<Record>>& list, unsigned int index)
{
    return index < list.size() ? list[index].get() : nullptr;
}

// Walks the list from the front, so among several matching records the earliest one wins. Null
// when none matches.
template <class Record, class Match>
Record* SettingsFirst(const std::vector<std::unique_ptr<Record>>& list, Match match)
{
    for (const std::unique_ptr<Record>& record : list)
        if (match(*record))
            return record.get();
    return nullptr;
}

template <class Record>
Record* SettingsWithId(const std::vector<std::unique_ptr<Record>>& list, int id)
{
    return SettingsFirst(list, [id](Record& record) { return record.GetPropertyValueAsInt("Id") == id; });
}

// Plain pointers for Save, in list order, which decides the section numbers. They stay owned by
// the list and are good only until a record is removed.
template <class Record>
std::vector<Record*> SettingsRecords(const std::vector<std::unique_ptr<Record>>& list)
{
    std::vector<Record*> records;
    for (const std::unique_ptr<Record>& record : list)
        records.push_back(record.get());
    return records;
}

/// Takes the first record whose "Name" is exactly `name` out of the list; false when none.
template <class Record>
bool SettingsRemoveNamed(std::vector<std::unique_ptr<Record>>& list, const std::string& name)
{
    // Case counts here, unlike in the searches for doctrines and dialogs, so a removal needs the
    // name as it is stored.
    const auto found = std::find_if(list.begin(), list.end(), [&name](const std::unique_ptr<Record>& record) {
        return record->GetPropertyValue("Name") == name;
    });
    if (found == list.end())
        return false;
    // Erasing destroys the record, and pointers to it handed out earlier become invalid.
    list.erase(found);
    return true;
}

/// A new record of the list's class with its key property set, appended.
template <class Record>
Record* SettingsAppend(std::vector<std::unique_ptr<Record>>& list, const char* key, const std::string& value)
{
    // The record lives on the heap, so its address stays the same when the vector grows, and
    // pointers to earlier records survive an append.
    list.push_back(std::make_unique<Record>());
    // The key property is set before anyone sees the record, so the next search by that key finds
    // it instead of adding a second one.
    list.back()->SetPropertyValue(key, value);
    return list.back().get();
}

// The array is taken by reference so that its length N comes from the table itself; adding a row
// needs no other change.
template <class Record, std::size_t N>
void SettingsAppendDefaults(std::vector<std::unique_ptr<Record>>& list, const SettingsNameId (&rows)[N])
{
    for (const SettingsNameId& row : rows)
        SettingsAppend(list, "Name", row.first)->SetPropertyValueAsInt("Id", row.second);
}

/// The record a section of an "Id"-keyed file names, with the modifier list
/// the section holds emptied first: a load must not add the file's entries
/// to the same entries from an earlier load.
template <class Record>
Record* SettingsSectionById(const std::vector<std::unique_ptr<Record>>& list, Core::CINIReader& read,
                            const char* listKey)
{
    // Text without digits reads as 0, and the default ids start at 1, so such a section finds no
    // default record; the null answer makes Load skip it.
    Record* record = SettingsWithId(list, RecordFiles::ReadDecimal(read._GetIniValue("Id")));
    // The list is emptied only when the section has the key, so a section without it leaves the
    // present modifiers alone. When two sections carry the same id, the later list replaces the
    // earlier one.
    if (record != nullptr && read.iniPairs.count(listKey) != 0)
        record->ClearModifiers();
    return record;
}

}

// The defaults go in before any load can run, since several loads only change records that are
// already there.
CRpgGameSettings::CRpgGameSettings() { AddDefaultRecords(); }

// Empties the lists in this fixed order, whatever order the class declares them in. Pointers
// obtained from the Get and Find methods end with them.
CRpgGameSettings::~CRpgGameSettings()
{
    sceneSettings.clear();
    difficultyLevels.clear();
    skills.clear();
    stats.clear();
    gameActions.clear();
    doctrines.clear();
    textDialogs.clear();
}

// Appends without looking for existing records, so a second call would double every default.
// Enemies, scenes, doctrines and dialogs get nothing here.
void CRpgGameSettings::AddDefaultRecords()
{
    for (const SDifficultyDefaults& row : kDifficultyDefaults)
    {
        CDifficultyLevel* level = SettingsAppend(difficultyLevels, "Name", row.name);
        for (int i = 0; i < 10; ++i)
            level->SetPropertyValueAsInt(kDifficultyPercentKeys[i], row.percent[i]);
    }
    SettingsAppendDefaults(skills, kDefaultSkills);
    SettingsAppendDefaults(stats, kDefaultStats);
    SettingsAppendDefaults(gameActions, kDefaultGameActions);
}

// Reads every settings file in turn. The answer is true even when files are missing or refused:
// each Load reports that in the game log and leaves its records as they were, so one bad file does
// not stop the others.
bool CRpgGameSettings::LoadAll()
{
    LoadEnemies();
    LoadSceneSettings();
    LoadDifficultyLevels();
    LoadSkills();
    LoadStats();
    LoadGameActions();
    LoadDoctrines();
    LoadTextDialogs();
    return true;
}

void CRpgGameSettings::LoadEnemies()
{
    // One record: a key of a later section overrides the same key of an earlier one.
    RecordFiles::Load<CRpgSettingsEnemies>(reader, EnemiesFile(), [this](Core::CINIReader&) { return &enemiesRecord; });
}

bool CRpgGameSettings::LoadSceneSettings()
{
    // A scene without a record gets one here; Load then fills in the section's other keys.
    RecordFiles::Load<CRpgSettingsScene>(reader, SceneSettingsFile(), [this](Core::CINIReader& read) {
        return SceneSettingsOrNew(read._GetIniValue("Scene_name"));
    });
    return true;
}

// The lookup gives null for a name that is not among the levels, so the file can tune the built-in
// levels but not add to them. The name must match in case too.
bool CRpgGameSettings::LoadDifficultyLevels()
{
    RecordFiles::Load<CDifficultyLevel>(reader, DifficultyLevelsFile(), [this](Core::CINIReader& read) {
        return DifficultyLevelNamed(read._GetIniValue("Name"));
    });
    return true;
}

bool CRpgGameSettings::LoadSkills()
{
    RecordFiles::Load<CRpgSettingsSkills>(reader, SkillsFile(), [this](Core::CINIReader& read) {
        return SettingsSectionById(skills, read, "Modifiers");
    });
    return true;
}

bool CRpgGameSettings::LoadStats()
{
    RecordFiles::Load<CRpgSettingsStats>(reader, StatsFile(), [this](Core::CINIReader& read) {
        return SettingsSectionById(stats, read, "Modifiers");
    });
    return true;
}

bool CRpgGameSettings::LoadGameActions()
{
    RecordFiles::Load<CRpgSettingsGameActions>(reader, GameActionsFile(), [this](Core::CINIReader& read) {
        // The key must be the list key that GameActionsFile declares; with another name the old
        // entries would not be cleared and would pile up on each load.
        return SettingsSectionById(gameActions, read, "Experience");
    });
    return true;
}

// Doctrines are matched without regard to case, so two sections named "Scout" and "SCOUT" fill one
// record.
bool CRpgGameSettings::LoadDoctrines()
{
    RecordFiles::Load<CRpgSettingsDoctrine>(reader, DoctrinesFile(), [this](Core::CINIReader& read) {
        return DoctrineOrNew(read._GetIniValue("Name"));
    });
    return true;
}

bool CRpgGameSettings::LoadTextDialogs()
{
    RecordFiles::Load<CRpgSettingsTextDialog>(reader, TextDialogsFile(), [this](Core::CINIReader& read) {
        // A new dialog takes its five ids first; the file's ids then raise
        // the counter, so no id handed out later repeats one of the file's.
        CRpgSettingsTextDialog* dialog = TextDialogOrNew(read._GetIniValue("Name"));
        // With the counter at 5, a new dialog takes ids 6 to 10. If its section holds Option3_id
        // 40, the counter rises to 40 and the next new dialog starts at 41. Load writes the file's
        // own ids into the record after this lookup returns.
        for (int n = 1; n <= kTextDialogOptions; ++n)
        {
            const std::string key = "Option" + std::to_string(n) + "_id";
            if (read.iniPairs.count(key) != 0)
                optionIdCounter = std::max(optionIdCounter, RecordFiles::ReadDecimal(read._GetIniValue(key)));
        }
        return dialog;
    });
    // The links can be checked only once the whole file is in, because an option may lead to a
    // dialog from a later section.
    RefuseBrokenTextDialogs();
    return true;
}

// Answers why a dialog cannot be used, or the empty text when it can. The first fault found is the
// one reported. The answer depends on the other dialogs in the list at that moment, so it may
// change after one is removed.
std::string CRpgGameSettings::TextDialogRefusal(CRpgSettingsTextDialog& dialog)
{
    const std::string name = dialog.GetPropertyValue("Name");
    std::vector<std::string> texts = {"Name", "Main_text"};
    for (int n = 1; n <= kTextDialogOptions; ++n)
    {
        texts.push_back("Option" + std::to_string(n));
        texts.push_back("Option" + std::to_string(n) + "_next");
    }
    // Encoding is tested before the links, so that a next name quoted in a later message is
    // already known to be UTF-8.
    for (const std::string& key : texts)
        if (!IsUtf8(dialog.GetPropertyValue(key)))
            return "its " + key + " is not UTF-8";
    for (int n = 1; n <= kTextDialogOptions; ++n)
    {
        const std::string option = "Option" + std::to_string(n);
        // An option without a text is not offered (a board line gets its
        // text and its next dialog when it is); "None" ends the talk.
        if (dialog.GetPropertyValue(option).empty())
            continue;
        const std::string next = dialog.GetPropertyValue(option + "_next");
        // This comparison is exact: "none" in small letters is looked up as the name of a dialog.
        if (next == kEndOfTalk)
            continue;
        if (next.empty())
            return "its " + option + "_next is empty (\"" + kEndOfTalk + "\" ends the talk)";
        // Without this test a dialog that leads to itself would pass, as the search below would
        // find that very dialog.
        if (SettingsSameLetters(next, name))
            return "its " + option + "_next points at the dialog itself";
        if (TextDialogNamed(next) == nullptr)
            return "its " + option + "_next names the dialog ' " + next + " ', which the file does not hold";
    }
    return std::string();
}

// Repeats the check until a full pass removes nothing. Say A leads to B and B to a dialog that
// does not exist: the first pass accepts A, since B is still there, and removes B; the second
// finds A's link broken and removes A; the last pass finds nothing more. Each repeat follows a
// removal, so the loop must end.
void CRpgGameSettings::RefuseBrokenTextDialogs()
{
    // Inside the editor the list is what a save writes back: a refused
    // dialog is named there but kept, so that the author loses nothing.
    const bool editing = ProjectPlace().IsEditorMode();
    // A refused dialog takes the ones that lead to it along: their next
    // line then points nowhere.
    for (bool refused = true; refused;)
    {
        refused = false;
        for (std::size_t index = 0; index < textDialogs.size(); ++index)
        {
            const std::string why = TextDialogRefusal(*textDialogs[index]);
            if (why.empty())
                continue;
            // A name that is not UTF-8 is replaced in the log line, so its raw bytes do not reach
            // the log.
            const std::string name = textDialogs[index]->GetPropertyValue("Name");
            RecordFiles::LogWarning(std::string(TextDialogsFile().fileName) + ": the dialog ' " +
                                    (IsUtf8(name) ? name : std::string("(not UTF-8)")) + " ' is refused: " + why);
            // In the editor nothing is erased, so one pass names each faulty dialog once and the
            // loop ends. Dialogs that merely lead to a faulty one are not named there.
            if (editing)
                continue;
            textDialogs.erase(textDialogs.begin() + static_cast<std::ptrdiff_t>(index));
            refused = true;
            // The scan starts over after an erase: the indexes have shifted, and dialogs already
            // accepted may have led to the one just removed.
            break;
        }
    }
}

// The single record always becomes section 0, even if it was filled from several sections.
bool CRpgGameSettings::SaveEnemies()
{
    return RecordFiles::Save<CRpgSettingsEnemies>(writer, EnemiesFile(), {&enemiesRecord});
}

// As in the saves below, the section numbers follow the list order, so removing a record from the
// middle moves the later ones down by one in the file.
bool CRpgGameSettings::SaveDifficultyLevels()
{
    return RecordFiles::Save(writer, DifficultyLevelsFile(), SettingsRecords(difficultyLevels));
}

bool CRpgGameSettings::SaveSceneSettings()
{
    return RecordFiles::Save(writer, SceneSettingsFile(), SettingsRecords(sceneSettings));
}

bool CRpgGameSettings::SaveSkills() { return RecordFiles::Save(writer, SkillsFile(), SettingsRecords(skills)); }

bool CRpgGameSettings::SaveStats() { return RecordFiles::Save(writer, StatsFile(), SettingsRecords(stats)); }

bool CRpgGameSettings::SaveGameActions()
{
    return RecordFiles::Save(writer, GameActionsFile(), SettingsRecords(gameActions));
}

bool CRpgGameSettings::SaveDoctrines() { return RecordFiles::Save(writer, DoctrinesFile(), SettingsRecords(doctrines)); }

bool CRpgGameSettings::SaveTextDialogs()
{
    return RecordFiles::Save(writer, TextDialogsFile(), SettingsRecords(textDialogs));
}

TorvaneApi::IDifficultyLevel* CRpgGameSettings::GetDifficultyLevel(unsigned int index)
{
    return SettingsAt(difficultyLevels, index);
}

// The name must match exactly, unlike in FindDoctrine and FindTextDialog.
TorvaneApi::IDifficultyLevel* CRpgGameSettings::FindDifficultyLevel(std::string name)
{
    return DifficultyLevelNamed(name);
}

TorvaneApi::IRpgSettingsScene* CRpgGameSettings::GetSceneSettings(unsigned int index)
{
    return SettingsAt(sceneSettings, index);
}

TorvaneApi::IRpgSettingsScene* CRpgGameSettings::FindSceneSettings(std::string sceneName)
{
    return SceneSettingsOf(sceneName);
}

// Creates the record in memory only; it reaches the file with the next SaveSceneSettings.
TorvaneApi::IRpgSettingsScene* CRpgGameSettings::GetOrCreateSceneSettings(std::string sceneName)
{
    return SceneSettingsOrNew(sceneName);
}

TorvaneApi::IRpgSettingsSkills* CRpgGameSettings::FindSkill(int id) { return SettingsWithId(skills, id); }

TorvaneApi::IRpgSettingsSkills* CRpgGameSettings::GetSkill(unsigned int index) { return SettingsAt(skills, index); }

TorvaneApi::IRpgSettingsStats* CRpgGameSettings::FindStat(int id) { return SettingsWithId(stats, id); }

TorvaneApi::IRpgSettingsStats* CRpgGameSettings::GetStat(unsigned int index) { return SettingsAt(stats, index); }

TorvaneApi::IRpgSettingsGameActions* CRpgGameSettings::FindGameAction(int id) { return SettingsWithId(gameActions, id); }

TorvaneApi::IRpgSettingsGameActions* CRpgGameSettings::GetGameAction(unsigned int index)
{
    return SettingsAt(gameActions, index);
}

TorvaneApi::IRpgSettingsDoctrine* CRpgGameSettings::GetDoctrine(unsigned int index)
{
    return SettingsAt(doctrines, index);
}

TorvaneApi::IRpgSettingsDoctrine* CRpgGameSettings::FindDoctrine(std::string name) { return DoctrineNamed(name); }

// Doctrines may share an alias and differ in level, so both must match: the same alias with level
// 1 and with level 2 picks different records.
TorvaneApi::IRpgSettingsDoctrine* CRpgGameSettings::FindDoctrineByAlias(std::string alias, int level)
{
    return SettingsFirst(doctrines, [&alias, level](CRpgSettingsDoctrine& doctrine) {
        return SettingsSameLetters(doctrine.GetPropertyValue("Alias"), alias) &&
               doctrine.GetPropertyValueAsInt("Doctrine_level") == level;
    });
}

TorvaneApi::IRpgSettingsDoctrine* CRpgGameSettings::GetOrCreateDoctrine(std::string name) { return DoctrineOrNew(name); }

// False means that no doctrine had this exact name, and the file is then left alone. True tells
// that the record left the list; whether the save worked shows in the log, not in the answer.
bool CRpgGameSettings::RemoveDoctrine(std::string name)
{
    if (!SettingsRemoveNamed(doctrines, name))
        return false;
    SaveDoctrines();
    return true;
}

TorvaneApi::IRpgSettingsTextDialog* CRpgGameSettings::GetTextDialog(unsigned int index)
{
    return SettingsAt(textDialogs, index);
}

TorvaneApi::IRpgSettingsTextDialog* CRpgGameSettings::FindTextDialog(std::string name) { return TextDialogNamed(name); }

TorvaneApi::IRpgSettingsTextDialog* CRpgGameSettings::GetOrCreateTextDialog(std::string name)
{
    return TextDialogOrNew(name);
}

bool CRpgGameSettings::RemoveTextDialog(std::string name)
{
    if (!SettingsRemoveNamed(textDialogs, name))
        return false;
    // Links are cut before the save, so the written file does not send players to the dialog just
    // removed. The name is the method's own copy and stays valid although the record that held it
    // is gone.
    UnlinkTextDialog(name);
    SaveTextDialogs();
    return true;
}

CDifficultyLevel* CRpgGameSettings::DifficultyLevelNamed(const std::string& name)
{
    return SettingsFirst(difficultyLevels,
                         [&name](CDifficultyLevel& level) { return level.GetPropertyValue("Name") == name; });
}

CRpgSettingsScene* CRpgGameSettings::SceneSettingsOf(const std::string& sceneName)
{
    return SettingsFirst(sceneSettings,
                         [&sceneName](CRpgSettingsScene& scene) { return scene.GetPropertyValue("Scene_name") == sceneName; });
}

// Finds or appends, so repeated calls with one scene name give the same record.
CRpgSettingsScene* CRpgGameSettings::SceneSettingsOrNew(const std::string& sceneName)
{
    CRpgSettingsScene* scene = SceneSettingsOf(sceneName);
    return scene != nullptr ? scene : SettingsAppend(sceneSettings, "Scene_name", sceneName);
}

CRpgSettingsDoctrine* CRpgGameSettings::DoctrineNamed(const std::string& name)
{
    return SettingsFirst(doctrines, [&name](CRpgSettingsDoctrine& doctrine) {
        return SettingsSameLetters(doctrine.GetPropertyValue("Name"), name);
    });
}

// A name that differs only in case returns the existing doctrine with its stored spelling; only an
// unknown name adds a record.
CRpgSettingsDoctrine* CRpgGameSettings::DoctrineOrNew(const std::string& name)
{
    CRpgSettingsDoctrine* doctrine = DoctrineNamed(name);
    return doctrine != nullptr ? doctrine : SettingsAppend(doctrines, "Name", name);
}

CRpgSettingsTextDialog* CRpgGameSettings::TextDialogNamed(const std::string& name)
{
    return SettingsFirst(textDialogs, [&name](CRpgSettingsTextDialog& dialog) {
        return SettingsSameLetters(dialog.GetPropertyValue("Name"), name);
    });
}

CRpgSettingsTextDialog* CRpgGameSettings::TextDialogOrNew(const std::string& name)
{
    if (CRpgSettingsTextDialog* dialog = TextDialogNamed(name))
        return dialog;
    // Only a new dialog draws from the id counter, five ids in a row; an existing one returned
    // above keeps the ids it has.
    CRpgSettingsTextDialog* dialog = SettingsAppend(textDialogs, "Name", name);
    for (int n = 1; n <= kTextDialogOptions; ++n)
        dialog->SetPropertyValueAsInt("Option" + std::to_string(n) + "_id", NextOptionId());
    return dialog;
}

void CRpgGameSettings::UnlinkTextDialog(const std::string& name)
{
    for (const std::unique_ptr<CRpgSettingsTextDialog>& dialog : textDialogs)
        for (int n = 1; n <= kTextDialogOptions; ++n)
        {
            const std::string key = "Option" + std::to_string(n) + "_next";
            // Options that led to the removed dialog now end the talk, since TextDialogRefusal
            // accepts "None" but refuses a link to a name the list lacks.
            if (dialog->GetPropertyValue(key) == name)
                dialog->SetPropertyValue(key, "None");
        }
}

// Raises the counter first and then hands it out, so the counter always holds the highest id given
// or read so far. At INT_MAX it stays put and repeats that id, because going one further would
// overflow a signed int.
int CRpgGameSettings::NextOptionId()
{
    if (optionIdCounter < INT_MAX)
        ++optionIdCounter;
    return optionIdCounter;
}

}
