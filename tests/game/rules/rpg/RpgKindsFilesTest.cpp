// The list-valued keys of the enemy, quest, NPC and spawner template files
// as the one reader and writer walk them: entries decoded on load, encoded
// on save, entries too long for the file left out with a Warning.

#include "tests/game/support/RpgDataFixture.h"

#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGSpawnAlliesTemplate.h"
#include "game/rules/rpg/data/RPGSpawnMonstersTemplate.h"
#include "game/rules/rpg/data/RPGSpawnNPCTemplate.h"
#include "game/rules/rpg/data/RecordFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// Runs template files through the shared reader and writer with each class's own list keys. Load
// builds records from a file, Save writes them and Reload chains the two. The helpers are public
// because the save functions in the table below call Save through a plain reference to this class,
// which protected access would refuse even inside a test.
class RpgKindsFilesTest : public GameTests::CRpgDataTest
{
public:
    /// The file's templates read with the class's list keys, one per section.
    template <class T>
    std::vector<std::unique_ptr<T>> Load(const char* file)
    {
        std::vector<std::unique_ptr<T>> records;
        Core::CINIReader reader;
        // The callback is asked for a new record for each section and returns a plain pointer to
        // it. That pointer stays good while the vector grows, because only the owning pointers
        // move and not the records.
        RecordFiles::Load<T>(reader, {file, "Template", T::ListKeys()}, [&records](Core::CINIReader&) {
            records.push_back(std::make_unique<T>());
            return records.back().get();
        });
        return records;
    }
    /// Writes the templates to the file with the class's list keys.
    template <class T>
    bool Save(const char* file, const std::vector<std::unique_ptr<T>>& records)
    {
        // The writer takes plain pointers. They own nothing and are used only during this call,
        // while the caller still holds the records.
        std::vector<T*> plain;
        for (const auto& record : records)
            plain.push_back(record.get());
        CINIWriter writer;
        return RecordFiles::Save<T>(writer, {file, "Template", T::ListKeys()}, plain);
    }
    /// Reads the file and writes its templates back.
    template <class T>
    bool Reload(const char* file)
    {
        // The loaded records are a temporary that lives until Save has returned, so the pointers
        // Save collects stay valid.
        return Save(file, Load<T>(file));
    }
    /// The value the saved file gives the key ("<missing>" without one).
    std::string SavedValue(const char* file, const std::string& key) const
    {
        const std::string text = ReadTemplate(file);
        // The line break in front ties the match to the start of a line, so a key that is the tail
        // of a longer one is not taken for it. The key can therefore not be on the very first
        // line, which the section header occupies.
        const std::string start = "\r\n" + key + " = ";
        const std::size_t at = text.find(start);
        if (at == std::string::npos)
            return "<missing>";
        const std::size_t from = at + start.size();
        // The value runs up to the next line break; an empty value gives an empty string, which
        // differs from "<missing>".
        return text.substr(from, text.find("\r\n", from) - from);
    }
};

/// One list value read from a file and written back.
struct SListValueCase
{
    // Names the row in the failure trace, since many rows share the same file and key.
    const char* what;
    const char* file;
    const char* key;
    const char* read;
    const char* written;
};

TEST_F(RpgKindsFilesTest, ListValuesDecodeOnLoadAndEncodeOnSave)
{
    // Loot, trade stock and rewards keep equal entries, while activators, conditions and spawner
    // names are kept once each, with "Ghoul" and "ghoul" counted as different. Loot needs one
    // comma and a reward two; entries with fewer are dropped, and text after a further comma is
    // ignored, so "2,A,5,9" becomes "2,A,5". A number is read from its leading digits: " 7x" gives
    // 7, "lots" gives 0. Text without its closing semicolon, like "tail", is no entry.
    const std::vector<SListValueCase> cases = {
        {"loot", "Enemies.template", "Loot", "Meds,30;Meds,30;Ammo,5;", "Meds,30;Meds,30;Ammo,5;"},
        {"loot without a comma is skipped", "Enemies.template", "Loot", "Meds;Ammo,5;", "Ammo,5;"},
        {"loot chance no number", "Enemies.template", "Loot", "Meds,lots;Ammo, 7x;", "Meds,0;Ammo,7;"},
        {"loot chance negative", "Enemies.template", "Loot", "Meds,-15;", "Meds,-15;"},
        {"loot splits at the first comma", "Enemies.template", "Loot", "Meds,3,4;", "Meds,3;"},
        {"trade stock", "NPC.template", "TradeItems", "Water,100;Knife;Water,100;", "Water,100;Water,100;"},
        {"trade stock chance no number", "NPC.template", "TradeItems", "Water,;", "Water,0;"},
        {"reward", "Quests.template", "Rewards", "2,A,5;", "2,A,5;"},
        {"reward with one comma is skipped", "Quests.template", "Rewards", "2,A;1,B,3;", "1,B,3;"},
        {"reward with three commas", "Quests.template", "Rewards", "2,A,5,9;", "2,A,5;"},
        {"reward numbers no number", "Quests.template", "Rewards", "x,A,y;-3,,4;", "0,A,0;-3,,4;"},
        {"equal rewards stay", "Quests.template", "Rewards", "1,A,1;1,A,1;", "1,A,1;1,A,1;"},
        {"activators once each", "Quests.template", "Activators", "Talk;Walk;Talk;", "Talk;Walk;"},
        {"finish conditions", "Quests.template", "Finish_conditions", "Kill;;Kill;", "Kill;"},
        {"fail conditions", "Quests.template", "Fail_conditions", "Die;", "Die;"},
        {"post-quest events", "Quests.template", "Post_quest_events", "Open gate;", "Open gate;"},
        {"start-quest events", "Quests.template", "Start_quest_events", "Show hint;tail", "Show hint;"},
        {"abort-quest events", "Quests.template", "Abort_quest_events", "Close gate;", "Close gate;"},
        {"enemy spawner names", "SpawnEnemies.template", "Used_templates", "Ghoul;ghoul;Ghoul;", "Ghoul;ghoul;"},
        {"ally spawner names", "SpawnAllies.template", "Used_templates", "Scout;Medic;Scout;", "Scout;Medic;"},
        {"NPC spawner names", "SpawnNPC.template", "Used_templates", "Trader;", "Trader;"},
        {"no entries", "SpawnNPC.template", "Used_templates", "", ""},
    };
    // Each file read with its own class and written back.
    const std::map<std::string, std::function<bool()>> reload = {
        {"Enemies.template", [this] { return Reload<CRPGMonstersTemplate>("Enemies.template"); }},
        {"NPC.template", [this] { return Reload<CRPGNPCTemplate>("NPC.template"); }},
        {"Quests.template", [this] { return Reload<CRPGQuestsTemplate>("Quests.template"); }},
        {"SpawnEnemies.template", [this] { return Reload<CRPGSpawnMonstersTemplate>("SpawnEnemies.template"); }},
        {"SpawnAllies.template", [this] { return Reload<CRPGSpawnAlliesTemplate>("SpawnAllies.template"); }},
        {"SpawnNPC.template", [this] { return Reload<CRPGSpawnNPCTemplate>("SpawnNPC.template"); }}};
    for (const SListValueCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        // The file is written anew for each row with a single section, so nothing from an earlier
        // row can reach the value read back.
        WriteTemplate(each.file, std::string("[Template0]\r\nName = T\r\n") + each.key + " = " + each.read +
                                     "\r\n[/Template0]\r\n");
        // The lookup by file name picks the class to read with. Stopping here on failure keeps the
        // next check from reading the unsaved input, which in many rows equals the expected text.
        ASSERT_TRUE(reload.at(each.file)());
        EXPECT_EQ(each.written, SavedValue(each.file, each.key));
    }
    // The log is not cleared between rows, so this one check covers them all: each list key was
    // known to its class.
    EXPECT_FALSE(log.Contains("names no property"));
}

/// A template with three entries of a list: one of exactly 127 characters,
/// one of 128 and a short one, saved to its file.
struct SLongEntryCase
{
    const char* file;
    const char* key;
    // Takes the fixture as an argument, so the struct can stand outside the test and still reach
    // Save.
    std::function<bool(RpgKindsFilesTest&)> save;
    std::string kept;
};

TEST_F(RpgKindsFilesTest, AnEntryLongerThanTheFileAllowsIsLeftOutWithOneWarning)
{
    // The limit applies to the encoded entry without its semicolon: 124 characters plus ",30" make
    // 127 and fit, 125 plus ",30" make 128 and do not.
    const std::string fits(124, 'f');
    const std::string over(125, 'o');
    const std::vector<SLongEntryCase> cases = {
        {"Enemies.template", "Loot",
         [&](RpgKindsFilesTest& test) {
             std::vector<std::unique_ptr<CRPGMonstersTemplate>> enemies;
             enemies.push_back(std::make_unique<CRPGMonstersTemplate>());
             enemies[0]->SetPropertyValue("Name", "Grunt");
             enemies[0]->AddLoot(fits, 30);
             enemies[0]->AddLoot(over, 30);
             // The short entry comes after the one that is too long, which shows that the writer
             // skips that entry only and goes on with the list.
             enemies[0]->AddLoot("B", 1);
             return test.Save("Enemies.template", enemies);
         },
         fits + ",30;B,1;"},
        {"NPC.template", "TradeItems",
         [&](RpgKindsFilesTest& test) {
             std::vector<std::unique_ptr<CRPGNPCTemplate>> npcs;
             npcs.push_back(std::make_unique<CRPGNPCTemplate>());
             npcs[0]->SetPropertyValue("Name", "Grunt");
             npcs[0]->AddTradeItem(fits, 30);
             npcs[0]->AddTradeItem(over, 30);
             npcs[0]->AddTradeItem("B", 1);
             return test.Save("NPC.template", npcs);
         },
         fits + ",30;B,1;"},
        {"Quests.template", "Rewards",
         [&](RpgKindsFilesTest& test) {
             std::vector<std::unique_ptr<CRPGQuestsTemplate>> quests;
             quests.push_back(std::make_unique<CRPGQuestsTemplate>());
             quests[0]->SetPropertyValue("Name", "Grunt");
             // A reward also starts with "1,", so two characters are cut from the name to keep the
             // length: 2 + 122 + 3 = 127. The longer name gives 128 in the same way.
             quests[0]->AddReward(1, fits.substr(2), 10);
             quests[0]->AddReward(1, over.substr(2), 10);
             quests[0]->AddReward(2, "B", 1);
             return test.Save("Quests.template", quests);
         },
         "1," + fits.substr(2) + ",10;2,B,1;"},
    };
    for (const SLongEntryCase& each : cases)
    {
        SCOPED_TRACE(each.file);
        // Without this the warnings of the earlier files would add up and the count of 1 would
        // fail from the second row on.
        log.Clear();
        // Leaving out an entry is no failure: the save still reports success.
        ASSERT_TRUE(each.save(*this));
        EXPECT_EQ(each.kept, SavedValue(each.file, each.key));
        EXPECT_EQ(1, log.Count("longer than 127 characters"));
        EXPECT_TRUE(log.Contains(std::string("Template \"Grunt\": an entry of \"") + each.key + "\""));
    }
}

TEST_F(RpgKindsFilesTest, AListKeyOfAnotherFileIsNoListHere)
{
    // The foreign key stands before the others, so the checks also show that reading goes on after
    // it.
    WriteTemplate("SpawnEnemies.template",
                  "[Template0]\r\nLoot = Meds,30;\r\nName = Pack\r\nUsed_templates = Ghoul;\r\n[/Template0]\r\n");
    std::vector<std::unique_ptr<CRPGSpawnMonstersTemplate>> spawners = Load<CRPGSpawnMonstersTemplate>("SpawnEnemies.template");
    // Must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(1u, spawners.size());
    EXPECT_EQ(1, spawners[0]->GetUsedTemplatesCount());
    EXPECT_TRUE(log.Contains("key \"Loot\" names no property"));
}

}
