// The template files: the layout the save writes, what the load makes of
// each kind of section and list value, removal, the folder rule and the
// saves that cannot write.

#include "tests/game/support/RpgDataFixture.h"

#include "game/rules/rpg/data/Loot.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RecordRows.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
namespace fs = std::filesystem;

/// A template class with loot records and a free text list bounded like
/// the rewards, for the record entries no template of these files holds.
class CTestCrateTemplate : public Core::CBase
{
public:
    // The one table that describes the properties of this class. It is handed out by reference and
    // pointer, so it has to outlive every crate.
    static const Core::CPropertyTable& ClassProperties()
    {
        // A static local is built on the first call and kept until the program ends, so later
        // calls return the same table.
        static const Core::CPropertyTable table =
            RecordTable<CTestCrateTemplate>("CTestCrateTemplate", ".\\CrateTemplate.cpp",
                                            {{"Name", Core::CPT_STRING, "New crate", "The crate's name"}});
        return table;
    }
    // Names the keys whose values are lists and gives two functions for each: one takes a single
    // entry while loading, the other returns all entries as texts for the save. Neither function
    // removes repeats, so a crate keeps equal entries.
    static std::vector<SRecordListKey<CTestCrateTemplate>> ListKeys()
    {
        return {{"Loot",
                 [](CTestCrateTemplate& crate, const std::string& entry)
                 {
                     // An entry that cannot be read as loot, such as "NoComma", gives null and is
                     // passed over. A record that was made is owned by the crate from here on.
                     if (CLoot* loot = CLoot::FromEntry(entry))
                         crate.loot.emplace_back(loot);
                 },
                 [](CTestCrateTemplate& crate)
                 {
                     // The texts are made anew from the records, so a save writes what was
                     // understood and not what stood in the file: "Twice,7,8" comes out as
                     // "Twice,7".
                     std::vector<std::string> entries;
                     for (const auto& loot : crate.loot)
                         entries.push_back(loot->ToEntry());
                     return entries;
                 }},
                {"Rewards", [](CTestCrateTemplate& crate, const std::string& entry) { crate.rewards.push_back(entry); },
                 [](CTestCrateTemplate& crate) { return crate.rewards; }}};
    }
    std::vector<std::unique_ptr<CLoot>> loot;
    std::vector<std::string> rewards;

protected:
    // Connects the property calls made through Core::CBase to the table of this class.
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// Holds the file size of this process's writes to a limit while it lives.
class CTemplateWriteLimit
{
public:
    // The signal is ignored before the limit is set. By default a write past the limit raises
    // SIGXFSZ, which ends the process; ignored, it lets the write fail with an error that the save
    // can report.
    explicit CTemplateWriteLimit(rlim_t bytes) : previousHandler(::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit is lowered. A process without privileges may raise that one again up
        // to the hard limit, but could not undo a lowered hard limit.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the steps in reverse: the limit goes first, so at no moment is a small limit in force
    // while the signal could end the process.
    ~CTemplateWriteLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        ::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    sighandler_t previousHandler;
};

/// A default item-spawner section with the name and list given, as the save writes it.
std::string ItemSpawnerSection(int n, const std::string& name, const std::string& used)
{
    // Gives the exact bytes of a save: all keys in byte order, CRLF line ends and a blank line
    // after the closing tag. `used` goes in unchanged, so it must carry its own semicolons, as in
    // "Rounds;Shells;".
    const std::string section = "Template" + std::to_string(n);
    return "[" + section + "]\r\nDescription = New ItemSpawner template description\r\nId = 0\r\nName = " + name +
           "\r\nNo_duplicates = 0\r\nNr_items = 0\r\nRelated_quest = \r\nUse_all = 0\r\nUse_as_loot = 1\r\n"
           "Use_only_one_type = 1\r\nUsed_templates = " +
           used + "\r\n[/" + section + "]\r\n\r\n";
}

// Collects the names in stored order, so that one comparison checks the order, the repeats and the
// count.
std::vector<std::string> ItemSpawnerNames(CRPGSpawnItemsTemplate& spawner)
{
    std::vector<std::string> names;
    for (int i = 0; i < spawner.GetUsedTemplatesCount(); ++i)
        names.push_back(spawner.GetUsedTemplate(static_cast<unsigned int>(i)));
    return names;
}

// The manager starts empty in each test but keeps its templates between loads within a test. Tests
// that need an empty list for each case make a manager of their own.
class RpgTemplateFilesTest : public GameTests::CRpgDataTest
{
protected:
    CRPGTemplateManager manager;
};

TEST_F(RpgTemplateFilesTest, ASavedSectionHoldsEveryKeyInByteOrderAndReadsBackTheSameBytes)
{
    const std::string file = ItemSpawnerSection(0, "Ammo", "Rounds;Shells;") + ItemSpawnerSection(1, "Empty", "");
    WriteTemplate("SpawnItems.template", file);
    ASSERT_TRUE(manager.LoadSpawnItemsTemplates());
    ASSERT_EQ(2, manager.GetSpawnItemsTemplateCount());
    EXPECT_EQ((std::vector<std::string>{"Rounds", "Shells"}), ItemSpawnerNames(*manager.GetSpawnItemsTemplate(0)));
    EXPECT_EQ("1", manager.GetSpawnItemsTemplate(1)->GetPropertyValue("Use_as_loot"));

    // The file is deleted first, so the comparison cannot pass just because the old bytes were
    // still lying there.
    fs::remove(Template("SpawnItems.template"));
    ASSERT_TRUE(manager.SaveSpawnItemsTemplates());
    EXPECT_EQ(file, ReadTemplate("SpawnItems.template"));

    // Templates made in memory come back in the same order with the same texts.
    CRPGTemplateManager other;
    // "Zebra" is created before "Apple", so a save that sorted the templates by name would be
    // noticed. The description holds an equals sign and two blanks in a row, which must survive
    // the split into key and value.
    other.GetOrCreateItemsTemplate("Zebra")->SetPropertyValue("Weight", "1.25");
    other.GetOrCreateItemsTemplate("Apple")->SetPropertyValue("Description", "inner  = blanks");
    ASSERT_TRUE(other.SaveItemsTemplates());
    const std::string items = ReadTemplate("Items.template");
    // This manager has no item templates yet, so it takes everything from the file. Saving again
    // must then give the same bytes as the first save.
    ASSERT_TRUE(manager.LoadItemsTemplates());
    ASSERT_EQ(2, manager.GetItemsTemplateCount());
    EXPECT_EQ("Zebra", manager.GetItemsTemplate(0)->GetPropertyValue("Name"));
    EXPECT_EQ("inner  = blanks", manager.GetItemsTemplate(1)->GetPropertyValue("Description"));
    EXPECT_EQ("1.25", manager.GetItemsTemplate(0)->GetPropertyValue("Weight"));
    ASSERT_TRUE(manager.SaveItemsTemplates());
    EXPECT_EQ(items, ReadTemplate("Items.template"));
}

TEST_F(RpgTemplateFilesTest, SectionsReadUpToTheFirstMissingOrEmptyOne)
{
    struct SCase
    {
        const char* what;
        std::string text;
        std::vector<std::string> names;
    };
    // Reading stops at the first number that is absent or has no keys: with 0, 1 and 3 present,
    // section 3 is not reached, and an empty section 1 hides section 2. A section with keys but no
    // name still counts and gives a template whose name is empty.
    const SCase cases[] = {
        {"sections 0, 1 and 3",
         ItemSpawnerSection(0, "A", "") + ItemSpawnerSection(1, "B", "") + ItemSpawnerSection(3, "D", ""),
         {"A", "B"}},
        {"no section 0", ItemSpawnerSection(1, "B", ""), {}},
        {"an empty section 1",
         ItemSpawnerSection(0, "A", "") + "[Template1]\r\n[/Template1]\r\n" + ItemSpawnerSection(2, "C", ""),
         {"A"}},
        {"a zero-byte file", "", {}},
        {"a section without a name", "[Template0]\r\nNr_items = 3\r\n[/Template0]\r\n", {""}},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        // A load adds to what the manager already holds, so each case needs a new one, or the
        // names of the case before would still be listed.
        CRPGTemplateManager fresh;
        WriteTemplate("SpawnItems.template", each.text);
        // A load that finds no templates still succeeds; the zero-byte file also answers true.
        EXPECT_TRUE(fresh.LoadSpawnItemsTemplates());
        std::vector<std::string> names;
        for (int i = 0; i < fresh.GetSpawnItemsTemplateCount(); ++i)
            names.push_back(fresh.GetSpawnItemsTemplate(static_cast<unsigned int>(i))->GetPropertyValue("Name"));
        EXPECT_EQ(each.names, names);
        // Only the case without a name gives this list. It shows that the other keys of such a
        // section are read and that an empty text works as a lookup name.
        if (names == std::vector<std::string>{""})
        {
            EXPECT_EQ("3", fresh.FindSpawnItemsTemplate("")->GetPropertyValue("Nr_items"));
        }
    }
}

TEST_F(RpgTemplateFilesTest, ASecondSectionOfOneNameUpdatesTheFirstTemplate)
{
    // The second "Crate" changes only the keys it holds: Nr_items goes from 2 to 5, while Use_all
    // stays 1. Its list is merged into the first one, so Rope, Lamp and then Lamp, Oil become
    // Rope, Lamp, Oil.
    WriteTemplate("SpawnItems.template", "[Template0]\r\nName = Crate\r\nNr_items = 2\r\nUse_all = 1\r\n"
                                         "Used_templates = Rope;Lamp;\r\n[/Template0]\r\n"
                                         "[Template1]\r\nName = Crate\r\nNr_items = 5\r\nUsed_templates = Lamp;Oil;\r\n"
                                         "[/Template1]\r\n");
    ASSERT_TRUE(manager.LoadSpawnItemsTemplates());
    ASSERT_EQ(1, manager.GetSpawnItemsTemplateCount());
    // The reference is used again after the next load, which must update this template in place
    // and not replace it.
    CRPGSpawnItemsTemplate& crate = *manager.GetSpawnItemsTemplate(0);
    EXPECT_EQ("5", crate.GetPropertyValue("Nr_items"));
    EXPECT_EQ("1", crate.GetPropertyValue("Use_all"));
    EXPECT_EQ((std::vector<std::string>{"Rope", "Lamp", "Oil"}), ItemSpawnerNames(crate));

    // A load into a filled list updates by name and appends the others.
    WriteTemplate("SpawnItems.template", "[Template0]\r\nName = Shelf\r\n[/Template0]\r\n"
                                         "[Template1]\r\nName = Crate\r\nUsed_templates = Nails;\r\n[/Template1]\r\n");
    // "Shelf" is section 0 of the new file and yet goes behind "Crate", which keeps index 0. The
    // order of a filled list wins over the order of the file.
    ASSERT_TRUE(manager.LoadSpawnItemsTemplates());
    EXPECT_EQ(2, manager.GetSpawnItemsTemplateCount());
    EXPECT_EQ(&crate, manager.GetSpawnItemsTemplate(0));
    EXPECT_EQ((std::vector<std::string>{"Rope", "Lamp", "Oil", "Nails"}), ItemSpawnerNames(crate));
}

TEST_F(RpgTemplateFilesTest, AListValueKeepsTheEntriesEachSemicolonEnds)
{
    struct SCase
    {
        const char* value;
        std::vector<std::string> names;
    };
    // Only a semicolon completes an entry, so "Rope" alone gives nothing and "Rope;Lamp" loses
    // "Lamp". Empty entries are dropped. In the last case four entries give three names: letter
    // case and a trailing blank make a different name, while the exact repeat of "Rope" is left
    // out.
    const SCase cases[] = {
        {"", {}},
        {";", {}},
        {"Rope", {}},
        {"Rope;Lamp", {"Rope"}},
        {"Rope;;Lamp;", {"Rope", "Lamp"}},
        {";;Rope;", {"Rope"}},
        {"Rope;rope;Rope ;Rope;", {"Rope", "rope", "Rope "}},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.value);
        CRPGTemplateManager fresh;
        WriteTemplate("SpawnItems.template", std::string("[Template0]\r\nName = Crate\r\nUsed_templates = ") +
                                                 each.value + "\r\n[/Template0]\r\n");
        fresh.LoadSpawnItemsTemplates();
        ASSERT_EQ(1, fresh.GetSpawnItemsTemplateCount());
        EXPECT_EQ(each.names, ItemSpawnerNames(*fresh.GetSpawnItemsTemplate(0)));
    }
}

TEST_F(RpgTemplateFilesTest, AListKeyOfAnotherFileIsAPropertyKeyHere)
{
    // Which keys are lists depends on the template class. Item templates know neither of these
    // two, so both are looked up as properties, reported and not kept.
    WriteTemplate("Items.template",
                  "[Template0]\r\nName = Knife\r\nLoot = Ammo,40;\r\nUsed_templates = A;\r\n[/Template0]\r\n");
    ASSERT_TRUE(manager.LoadItemsTemplates());
    ASSERT_EQ(1, manager.GetItemsTemplateCount());
    EXPECT_TRUE(log.Contains("section Template0, key \"Loot\" names no property")) << log.Text();
    EXPECT_TRUE(log.Contains("section Template0, key \"Used_templates\" names no property")) << log.Text();
    ASSERT_TRUE(manager.SaveItemsTemplates());
    // The save writes from memory, so a key that was not understood disappears from the file.
    EXPECT_EQ(std::string::npos, ReadTemplate("Items.template").find("Loot"));
}

TEST_F(RpgTemplateFilesTest, LootEntriesNeedACommaAndReadTheirChanceAsAtoiDoes)
{
    // The list class is used directly with a file name of its own, so the test class goes through
    // a real load and save without a manager.
    CTemplateList<CTestCrateTemplate> crates("Crates.template");
    // Of these eight entries only "NoComma" is dropped, which leaves seven. As atoi does, "many"
    // gives 0, " 12" skips its blank and "7,8" stops at the second comma. An empty name before the
    // comma is accepted, and the repeated "Ammo,40" stays, unlike a repeated name in
    // Used_templates.
    WriteTemplate("Crates.template", "[Template0]\r\nName = Box\r\n"
                                     "Loot = Ammo,40;NoComma;Bad,many;Neg,-5;Twice,7,8;Blank, 12;,3;Ammo,40;\r\n"
                                     "[/Template0]\r\n");
    Core::CINIReader reader;
    ASSERT_TRUE(crates.Load(reader));
    ASSERT_EQ(1, crates.Count());
    struct SEntry
    {
        const char* spawner;
        int chance;
    };
    const SEntry expected[] = {{"Ammo", 40},  {"Bad", 0}, {"Neg", -5}, {"Twice", 7},
                               {"Blank", 12}, {"", 3},    {"Ammo", 40}};
    const auto& loot = crates.At(0)->loot;
    // The sizes must agree before the loop, which reads both lists with the same index.
    ASSERT_EQ(std::size(expected), loot.size());
    for (std::size_t i = 0; i < loot.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].spawner, loot[i]->GetPropertyValue("Spawn_item_template"));
        EXPECT_EQ(expected[i].chance, loot[i]->GetPropertyValueAsInt("Loot_chance"));
    }
    CINIWriter writer;
    ASSERT_TRUE(crates.Save(writer));
    // The saved form is tidied: "Bad,many" is now "Bad,0" and "Blank, 12" has lost its blank.
    EXPECT_NE(std::string::npos,
              ReadTemplate("Crates.template").find("Loot = Ammo,40;Bad,0;Neg,-5;Twice,7;Blank,12;,3;Ammo,40;\r\n"));
}

TEST_F(RpgTemplateFilesTest, ARecordEntryOverTheLimitIsLeftOutWithAWarningAndTheOthersStay)
{
    CTemplateList<CTestCrateTemplate> crates("Crates.template");
    CTestCrateTemplate& box = *crates.GetOrCreate("Box");
    // Exactly at the limit of 127 characters. The closing semicolon is not counted, so this entry
    // is saved, while the same text with one more "r" is left out.
    const std::string longest(127, 'r');
    box.rewards = {"1,Coin,2", longest, longest + "r", "3,Gem,4"};
    // A loot record left at its defaults is saved as "None,0", an entry like any other.
    box.loot.emplace_back(new CLoot);
    box.loot.emplace_back(new CLoot);
    box.loot.back()->SetPropertyValue("Spawn_item_template", std::string(125, 's')); // with ",0": 127 + 0
    box.loot.emplace_back(new CLoot);
    box.loot.back()->SetPropertyValue("Spawn_item_template", std::string(126, 's')); // 128
    CINIWriter writer;
    ASSERT_TRUE(crates.Save(writer));
    const std::string saved = ReadTemplate("Crates.template");
    EXPECT_NE(std::string::npos, saved.find("Rewards = 1,Coin,2;" + longest + ";3,Gem,4;\r\n")) << saved;
    EXPECT_NE(std::string::npos, saved.find("Loot = None,0;" + std::string(125, 's') + ",0;\r\n")) << saved;
    // Each list has exactly one entry that is too long, so there is one warning for each key, and
    // it names the template and the key.
    EXPECT_EQ(1, log.Count("template \"Box\", key \"Rewards\": an entry longer than 127 characters is not saved"))
        << log.Text();
    EXPECT_EQ(1, log.Count("template \"Box\", key \"Loot\": an entry longer than 127 characters is not saved"))
        << log.Text();
}

TEST_F(RpgTemplateFilesTest, AnEmptyListWritesAZeroByteFile)
{
    // The manager has not loaded this file, so its own list is empty. Saving must cut the file to
    // nothing and neither keep the old text nor delete the file.
    WriteTemplate("Items.template", "[Template0]\r\nName = Old\r\n[/Template0]\r\n");
    ASSERT_TRUE(manager.SaveItemsTemplates());
    EXPECT_TRUE(fs::exists(Template("Items.template")));
    EXPECT_EQ(0u, fs::file_size(Template("Items.template")));
    EXPECT_TRUE(manager.LoadItemsTemplates());
    EXPECT_EQ(0, manager.GetItemsTemplateCount());
}

TEST_F(RpgTemplateFilesTest, RemovingRewritesTheFileNumberedFromZeroAndAnAbsentNameWritesNothing)
{
    const std::string file =
        ItemSpawnerSection(0, "A", "x;") + ItemSpawnerSection(1, "B", "") + ItemSpawnerSection(2, "C", "y;");
    WriteTemplate("SpawnItems.template", file);
    ASSERT_TRUE(manager.LoadSpawnItemsTemplates());
    // A text no save writes, so that any rewrite shows.
    WriteTemplate("SpawnItems.template", file + "; kept\r\n");

    // "b" differs from the stored "B" only in case, and removal treats it as an absent name.
    EXPECT_FALSE(manager.RemoveSpawnItemsTemplate("b"));
    EXPECT_FALSE(manager.RemoveSpawnItemsTemplate("Absent"));
    EXPECT_EQ(3, manager.GetSpawnItemsTemplateCount());
    EXPECT_EQ(file + "; kept\r\n", ReadTemplate("SpawnItems.template"));

    // Removal saves by itself; no separate save call is needed. B and C get the numbers 0 and 1,
    // and the extra line at the end is gone because the file is written from memory.
    EXPECT_TRUE(manager.RemoveSpawnItemsTemplate("A"));
    EXPECT_EQ(ItemSpawnerSection(0, "B", "") + ItemSpawnerSection(1, "C", "y;"), ReadTemplate("SpawnItems.template"));
    EXPECT_EQ(nullptr, manager.FindSpawnItemsTemplate("A"));
    EXPECT_EQ("C", manager.GetSpawnItemsTemplate(1)->GetPropertyValue("Name"));
}

/// Sets the handed project's editor flag for as long as it lives.
class CTemplateEditorMode
{
public:
    // Keeps a reference to the place, which must therefore outlive this object, and notes the old
    // flag before changing it.
    CTemplateEditorMode(GameFaceFakes::CHandedPlace& thePlace, bool on) : place(thePlace), previous(thePlace.editor)
    {
        place.editor = on;
    }
    // Restoring the flag here also covers a failed ASSERT, which leaves the test body early.
    ~CTemplateEditorMode() { place.editor = previous; }

private:
    GameFaceFakes::CHandedPlace& place;
    bool previous;
};

TEST_F(RpgTemplateFilesTest, InsideTheEditorTheFilesLieUnderTheProjectsFolder)
{
    // Both folders get a file of the same name, and only the template inside tells which one was
    // read.
    const std::string editorFolder = folder + "/Bin/Projects/Ashgrave/Common/Templates";
    fs::create_directories(editorFolder);
    TestSupport::WriteFile(editorFolder + "/Items.template", "[Template0]\r\nName = Editor knife\r\n[/Template0]\r\n");
    WriteTemplate("Items.template", "[Template0]\r\nName = Game knife\r\n[/Template0]\r\n");
    {
        CTemplateEditorMode editor(place, true);
        EXPECT_EQ(folder + "/Bin/Projects/Ashgrave/Common/Templates/Items.template",
                  RecordFiles::TemplatesPath("Items.template"));
        ASSERT_TRUE(manager.LoadItemsTemplates());
        EXPECT_NE(nullptr, manager.FindItemsTemplate("Editor knife"));
        manager.GetOrCreateItemsTemplate("Editor axe");
        ASSERT_TRUE(manager.SaveItemsTemplates());
    }
    EXPECT_NE(std::string::npos, TestSupport::ReadFile(editorFolder + "/Items.template").find("Name = Editor axe"));
    // The save made in editor mode must not have touched the game's own file.
    EXPECT_EQ("[Template0]\r\nName = Game knife\r\n[/Template0]\r\n", ReadTemplate("Items.template"));
    // The same manager now reads the other folder, so the path follows the flag at the time of the
    // call and is not fixed by the first load.
    ASSERT_TRUE(manager.LoadItemsTemplates());
    EXPECT_NE(nullptr, manager.FindItemsTemplate("Game knife"));
}

TEST_F(RpgTemplateFilesTest, ASaveThatCannotWriteAnswersFalseAndKeepsTheOldFile)
{
    // One way to make a save fail and the step that repairs it. Every `undo` must restore both the
    // folder and the templates, because the rows share them.
    struct SFault
    {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
        bool needsPermissions;
    };
    // Lives outside the table because one callable creates the limit and another ends it; both
    // capture it by reference.
    std::unique_ptr<CTemplateWriteLimit> limit;
    // A line break inside a value would end its line in the file, and "Type = 9" would then read
    // as a key of its own. Such a save is refused as a whole. The undo of that row has to look the
    // template up by its changed name.
    const SFault faults[] = {
        {"a read-only folder", [&] { fs::permissions(templates, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(templates, fs::perms::owner_all); }, true},
        {"a write cut off at 64 bytes", [&] { limit = std::make_unique<CTemplateWriteLimit>(64); },
         [&] { limit.reset(); }, false},
        {"a name holding a line break",
         [&] { manager.GetOrCreateItemsTemplate("Knife")->SetPropertyValue("Name", "Knife\r\nType = 9"); },
         [&] { manager.FindItemsTemplate("Knife\r\nType = 9")->SetPropertyValue("Name", "Knife"); }, false},
        {"a description holding a line feed",
         [&] { manager.GetOrCreateItemsTemplate("Knife")->SetPropertyValue("Description", "two\nlines"); },
         [&] { manager.GetOrCreateItemsTemplate("Knife")->SetPropertyValue("Description", "one line"); }, false},
    };
    manager.GetOrCreateItemsTemplate("Knife");
    manager.GetOrCreateItemsTemplate("Water");
    const std::string old = "[Template0]\r\nName = Old\r\n[/Template0]\r\n";
    for (const SFault& fault : faults)
    {
        SCOPED_TRACE(fault.what);
        // Permissions do not stop the super-user.
        if (fault.needsPermissions && ::geteuid() == 0)
            continue;
        // The old file is written before the fault is made, since a read-only folder or the size
        // limit could stop this write as well.
        WriteTemplate("Items.template", old);
        fault.make();
        // The removal deletes the template from memory and then fails at the same rewrite as the
        // save, so it answers false although the name was there.
        EXPECT_FALSE(manager.SaveItemsTemplates());
        EXPECT_FALSE(manager.RemoveItemsTemplate("Water")); // gone from memory; the file keeps it
        // The fault is lifted before the folder is examined. The checks above are EXPECTs, so this
        // line is reached even when they fail.
        fault.undo();
        EXPECT_EQ(old, ReadTemplate("Items.template"));
        // The folder must hold a single entry, which is Items.template itself.
        EXPECT_EQ(1, std::distance(fs::directory_iterator(templates), fs::directory_iterator())); // no temporary left
        EXPECT_TRUE(log.Contains("the old file is kept")) << log.Text();
        EXPECT_EQ(1, manager.GetItemsTemplateCount());
        // Puts back the template that the failed removal took out, so the next row starts from the
        // same two. The save that follows shows that a failure does not block later ones.
        manager.GetOrCreateItemsTemplate("Water");
        EXPECT_TRUE(manager.SaveItemsTemplates());
        EXPECT_NE(std::string::npos, ReadTemplate("Items.template").find("Name = Water\r\n"));
        // Without this, the message of this row would satisfy the check of the next one.
        log.Clear();
    }
}

}
