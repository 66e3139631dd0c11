// The template manager's nine lists: lookups by name, index and count,
// get-or-create, clearing, and each list reaching its own file.

#include "tests/game/support/RpgDataFixture.h"

#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CRPGTemplateManager;

/// The operations of one list of the manager, as base-class pointers.
struct STemplateListOps
{
    // The file name also serves as the trace label, and the saving test builds template names from
    // it.
    const char* file;
    // The manager is an argument of every operation and isn't captured, so one row works on the
    // fixture's manager as well as on a second one made inside a test.
    std::function<int(CRPGTemplateManager&)> count;
    // Lookups return the common base class, so the tests can compare addresses and read "Name"
    // without knowing which of the nine template classes they hold.
    std::function<Core::CBase*(CRPGTemplateManager&, unsigned int)> at;
    std::function<Core::CBase*(CRPGTemplateManager&, const std::string&)> find;
    std::function<Core::CBase*(CRPGTemplateManager&, const std::string&)> getOrCreate;
    std::function<void(CRPGTemplateManager&)> clear;
    std::function<bool(CRPGTemplateManager&)> load;
    std::function<bool(CRPGTemplateManager&)> save;
    std::function<bool(CRPGTemplateManager&, const std::string&)> remove;
};

// One row of operations per list: the same calls with the kind's name.
#define RPG_LIST_OPS(Kind, File)                                                                                       \
    STemplateListOps                                                                                                   \
    {                                                                                                                  \
        File,                                                                                                          \
        [](CRPGTemplateManager& m) { return m.Get##Kind##TemplateCount(); },                                           \
        [](CRPGTemplateManager& m, unsigned int i) -> Core::CBase* { return m.Get##Kind##Template(i); },               \
        [](CRPGTemplateManager& m, const std::string& n) -> Core::CBase* { return m.Find##Kind##Template(n); },        \
        [](CRPGTemplateManager& m, const std::string& n) -> Core::CBase* { return m.GetOrCreate##Kind##Template(n); }, \
        [](CRPGTemplateManager& m) { m.Clear##Kind##Templates(); },                                                    \
        [](CRPGTemplateManager& m) { return m.Load##Kind##Templates(); },                                              \
        [](CRPGTemplateManager& m) { return m.Save##Kind##Templates(); },                                              \
        [](CRPGTemplateManager& m, const std::string& n) { return m.Remove##Kind##Template(n); }                       \
    }

const std::vector<STemplateListOps>& AllTemplateLists()
{
    // The first argument is pasted into the method names and has to match them exactly: NPC gives
    // GetNPCTemplateCount, FindNPCTemplate and ClearNPCTemplates. It need not match the file, as
    // Monsters with "Enemies.template" shows. The row order is this table's own and differs from
    // the order in which LoadTemplates reads the files.
    static const std::vector<STemplateListOps> lists = {RPG_LIST_OPS(Items, "Items.template"),
                                                        RPG_LIST_OPS(Monsters, "Enemies.template"),
                                                        RPG_LIST_OPS(Allies, "Allies.template"),
                                                        RPG_LIST_OPS(NPC, "NPC.template"),
                                                        RPG_LIST_OPS(Quests, "Quests.template"),
                                                        RPG_LIST_OPS(SpawnItems, "SpawnItems.template"),
                                                        RPG_LIST_OPS(SpawnMonsters, "SpawnEnemies.template"),
                                                        RPG_LIST_OPS(SpawnAllies, "SpawnAllies.template"),
                                                        RPG_LIST_OPS(SpawnNPC, "SpawnNPC.template")};
    return lists;
}

#undef RPG_LIST_OPS

class RpgTemplateManagerTest : public GameTests::CRpgDataTest
{
protected:
    // GoogleTest builds a new fixture object for each test, so every test starts with a new
    // manager.
    CRPGTemplateManager manager;
};

TEST_F(RpgTemplateManagerTest, LookupsByNameAreExactAndGetOrCreateAddsOnlyWhatIsMissing)
{
    // On an empty list both kinds of lookup give null, and looking a name up does not create it.
    EXPECT_EQ(nullptr, manager.FindItemsTemplate("Knife"));
    EXPECT_EQ(nullptr, manager.GetItemsTemplate(0));

    Ashgrave::CRPGItemsTemplate* knife = manager.GetOrCreateItemsTemplate("Knife");
    ASSERT_NE(nullptr, knife);
    EXPECT_EQ(1, manager.GetItemsTemplateCount());
    EXPECT_EQ(knife, manager.GetItemsTemplate(0));
    EXPECT_EQ("10", knife->GetPropertyValue("Rarity")); // only the name is set
    // The weight is moved off its default so that the second GetOrCreate shows two things: it
    // returns the same object, and it does not set the fields back.
    knife->SetPropertyValue("Weight", "2");
    EXPECT_EQ(knife, manager.GetOrCreateItemsTemplate("Knife"));
    EXPECT_EQ(1, manager.GetItemsTemplateCount());
    EXPECT_EQ("2", knife->GetPropertyValue("Weight"));

    // An empty name is a name like any other: it makes a second template, at index 1, which can be
    // found again by the same empty text.
    Ashgrave::CRPGItemsTemplate* unnamed = manager.GetOrCreateItemsTemplate("");
    EXPECT_EQ(unnamed, manager.FindItemsTemplate(""));
    EXPECT_EQ(unnamed, manager.GetItemsTemplate(1));

    struct SCase
    {
        const char* name;
        bool found;
    };
    // Near misses of "Knife": another case, a space after, a space before, and a mere beginning of
    // the name. None of them may match.
    const SCase cases[] = {{"Knife", true}, {"knife", false}, {"Knife ", false}, {" Knife", false}, {"Kni", false}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.found ? knife : nullptr, manager.FindItemsTemplate(each.name));
    }
    // The list holds two templates, so 2 is the first index past the end. 0xFFFFFFFF is what -1
    // becomes when converted to unsigned int, so a caller passing a failed index also gets null.
    for (unsigned int index : {2u, 3u, 0xFFFFFFFFu})
        EXPECT_EQ(nullptr, manager.GetItemsTemplate(index)) << index;
}

TEST_F(RpgTemplateManagerTest, TwoTemplatesOfOneNameFindTheEarlier)
{
    Ashgrave::CRPGSpawnItemsTemplate* first = manager.GetOrCreateSpawnItemsTemplate("Crate");
    Ashgrave::CRPGSpawnItemsTemplate* second = manager.GetOrCreateSpawnItemsTemplate("Barrel");
    // Renaming through the property is how two templates come to share a name here, because
    // GetOrCreate would have returned the first "Crate". The manager does not refuse the
    // duplicate.
    second->SetPropertyValue("Name", "Crate");
    EXPECT_EQ(first, manager.FindSpawnItemsTemplate("Crate"));
    EXPECT_EQ(first, manager.GetOrCreateSpawnItemsTemplate("Crate"));
    EXPECT_EQ(2, manager.GetSpawnItemsTemplateCount());
    // Removal by name takes only the earliest match. The renamed one stays, and from then on it is
    // the one the name finds.
    EXPECT_TRUE(manager.RemoveSpawnItemsTemplate("Crate"));
    EXPECT_EQ(second, manager.FindSpawnItemsTemplate("Crate"));
}

TEST_F(RpgTemplateManagerTest, EachListKeepsItsOwnTemplatesAndClearsAlone)
{
    const std::vector<STemplateListOps>& lists = AllTemplateLists();
    for (std::size_t kind = 0; kind < lists.size(); ++kind)
    {
        SCOPED_TRACE(lists[kind].file);
        // The same two names go into every list, so a lookup that reached into a neighbouring list
        // would return an object other than the one just made.
        Core::CBase* made = lists[kind].getOrCreate(manager, "Probe");
        ASSERT_NE(nullptr, made);
        EXPECT_EQ("Probe", made->GetPropertyValue("Name"));
        EXPECT_EQ(made, lists[kind].find(manager, "Probe"));
        EXPECT_EQ(made, lists[kind].at(manager, 0));
        EXPECT_EQ(nullptr, lists[kind].at(manager, 1));
        lists[kind].getOrCreate(manager, "Other");
        // Lists up to the current one hold two templates and the later ones are still empty. With
        // kind at 2, the first three lists count 2 and the other six count 0.
        for (std::size_t other = 0; other < lists.size(); ++other)
            EXPECT_EQ(other <= kind ? 2 : 0, lists[other].count(manager)) << lists[other].file;
    }
    // Only the first list, the items, is cleared; the loop below checks that the other eight still
    // hold their two.
    lists[0].clear(manager);
    EXPECT_EQ(0, lists[0].count(manager));
    EXPECT_EQ(nullptr, lists[0].find(manager, "Probe"));
    for (std::size_t other = 1; other < lists.size(); ++other)
        EXPECT_EQ(2, lists[other].count(manager)) << lists[other].file;

    manager.ClearAllTemplates();
    for (const STemplateListOps& list : lists)
        EXPECT_EQ(0, list.count(manager)) << list.file;
}

TEST_F(RpgTemplateManagerTest, EachListSavesLoadsAndRemovesThroughItsOwnFile)
{
    for (const STemplateListOps& list : AllTemplateLists())
    {
        SCOPED_TRACE(list.file);
        // The file's name is part of the template's name, so finding it after a load proves that
        // the list read its own file and not that of another kind.
        list.getOrCreate(manager, "Probe " + std::string(list.file));
        list.getOrCreate(manager, "Spare");
        EXPECT_TRUE(list.save(manager));
        const std::string saved = ReadTemplate(list.file);
        // Position 0 means that the text starts with the first template's tag, with nothing before
        // it. Lines end in a carriage return and a line feed, and the check further down expects a
        // blank line after a template's closing tag.
        EXPECT_EQ(0u, saved.find("[Template0]\r\n"));
        EXPECT_NE(std::string::npos, saved.find("Name = Probe " + std::string(list.file) + "\r\n"));
        EXPECT_NE(std::string::npos, saved.find("[/Template1]\r\n\r\n"));

        // Loading into a new manager makes sure that the two templates come from the file and not
        // from memory.
        CRPGTemplateManager reloaded;
        EXPECT_TRUE(list.load(reloaded));
        EXPECT_EQ(2, list.count(reloaded));
        EXPECT_NE(nullptr, list.find(reloaded, "Probe " + std::string(list.file)));

        EXPECT_FALSE(list.remove(reloaded, "Absent"));
        EXPECT_TRUE(list.remove(reloaded, "Spare"));
        EXPECT_EQ(1, list.count(reloaded));
        // No save is called between the removal and this read, so Remove itself writes the file
        // again. A caller that removes a template changes the disk at once.
        EXPECT_EQ(std::string::npos, ReadTemplate(list.file).find("Spare"));
    }
}

TEST_F(RpgTemplateManagerTest, LoadTemplatesReadsTheFilesInTheirFixedOrder)
{
    manager.LoadTemplates();
    // This is the order the load has to keep. The test sees it through the messages for files that
    // were not found, so it needs all nine to be absent.
    const char* const order[] = {"Items.template",        "Enemies.template", "SpawnItems.template",
                                 "SpawnEnemies.template", "Quests.template",  "Allies.template",
                                 "SpawnAllies.template",  "NPC.template",     "SpawnNPC.template"};
    std::vector<std::string> files;
    // The log is walked in the order it was written, which gives the order of reading. The space
    // put before the name matters: "SpawnItems.template not found" also contains "Items.template
    // not found", and without the space that message would be counted for both files.
    for (const std::string& text : log.Texts())
        for (const char* file : order)
            if (text.find(std::string(" ") + file + " not found") != std::string::npos)
                files.push_back(file);
    // Comparing whole lists also catches a file that was skipped or read twice.
    EXPECT_EQ(std::vector<std::string>(std::begin(order), std::end(order)), files) << log.Text();
}

}
