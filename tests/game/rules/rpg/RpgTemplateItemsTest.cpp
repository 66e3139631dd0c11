// Item templates, item-spawner templates and their name list, and the
// sample project's two files of them, which are made by code here and kept
// in the writer's form.

#include "tests/support/BuildTree.h"
#include "tests/game/support/RpgDataFixture.h"

#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// Names are read by index, so the result keeps the record's own property order. The position of a
// name in this list is therefore also the index that PeekProperty takes for it, which the type
// check in the first test relies on.
std::vector<std::string> TemplatePropertyNames(Core::CBase& record)
{
    std::vector<std::string> names;
    for (int i = 0; i < record.GetNumProperties(); ++i)
        names.push_back(record.PeekProperty(i)->GetName());
    return names;
}

TEST(RpgItemsTemplateTest, ANewItemTemplateHoldsItsDefaultsInDeclarationOrder)
{
    CRPGItemsTemplate item;
    // The count is asserted, not just expected, because the lines below read the first, ninth and
    // last names and need the list to be that long. A property added to the template or taken from
    // it fails here first.
    ASSERT_EQ(32, item.GetNumProperties());
    const std::vector<std::string> names = TemplatePropertyNames(item);
    EXPECT_EQ("Name", names.front());
    EXPECT_EQ("Range", names[8]);
    EXPECT_EQ("Noise_level", names.back());
    struct SCase
    {
        const char* property;
        const char* text;
        Core::COREPROPERTY_TYPE type;
    };
    // The defaults are compared as stored text, so a float default has to match character by
    // character: "0.5" would not equal "0.50". The type is a separate column because the text
    // alone can't tell an integer from a float, as "30" for Noise_level shows.
    const SCase cases[] = {
        {"Name", "New item template", Core::CPT_STRING}, {"Rarity", "10", Core::CPT_INT},
        {"Durability_max", "20", Core::CPT_INT},         {"Inventory_pic", "Nothing", Core::CPT_STRING},
        {"Attack_speed", "0.5", Core::CPT_FLOAT},        {"Alias", "", Core::CPT_STRING},
        {"Related_skill", "100", Core::CPT_INT},         {"Noise_level", "30", Core::CPT_FLOAT}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.property);
        EXPECT_EQ(each.text, item.GetPropertyValue(each.property));
        // The distance from the start of the list turns a name into its property index;
        // "Attack_speed" is looked up this way because PeekProperty takes no name. A property
        // named in the table has to exist in the template, otherwise the distance is 32, one past
        // the last index.
        const int index = static_cast<int>(std::find(names.begin(), names.end(), each.property) - names.begin());
        EXPECT_EQ(each.type, item.PeekProperty(index)->GetType());
    }
    // 0.5 is exact in binary floating point, so plain equality is enough here without a tolerance.
    EXPECT_EQ(0.5f, item.GetPropertyValueAsFloat("Weight"));

    // The template checks no value: a text that is no number is kept.
    item.SetPropertyValue("Rarity", "rare");
    EXPECT_EQ("rare", item.GetPropertyValue("Rarity"));
    // Reading the kept text as an integer gives 0, so a caller that reads numbers can't tell
    // "rare" from a stored "0".
    EXPECT_EQ(0, item.GetPropertyValueAsInt("Rarity"));
}

TEST(RpgItemsTemplateTest, ANewLootRecordNamesNoSpawnerAndHasNoChance)
{
    CLoot loot;
    // The default is the word "None", not an empty text, so code that asks whether a spawner is
    // set has to compare with that word.
    EXPECT_EQ("None", loot.GetPropertyValue("Spawn_item_template"));
    EXPECT_EQ(0, loot.GetPropertyValueAsInt("Loot_chance"));
}

TEST(RpgSpawnItemsTemplateTest, TheNameListHoldsEachExactNameOnce)
{
    CRPGSpawnItemsTemplate spawner;
    EXPECT_EQ("New item template", spawner.GetPropertyValue("Name"));
    EXPECT_EQ("1", spawner.GetPropertyValue("Use_only_one_type"));
    EXPECT_EQ("1", spawner.GetPropertyValue("Use_as_loot"));
    EXPECT_EQ(9, spawner.GetNumProperties());
    EXPECT_EQ(0, spawner.GetUsedTemplatesCount());

    struct SStep
    {
        bool add;
        const char* name;
        bool result;
        std::vector<std::string> after;
    };
    // The steps run on one spawner, so each row starts from the list the row before it left, and
    // the rows can't be reordered. "a" and "A " are accepted beside "A" because names differ by
    // case and by trailing space. Removing closes the gap and keeps the order of the rest; a name
    // added again goes to the end, as the last row shows.
    const SStep steps[] = {
        {true, "A", true, {"A"}},
        {true, "B", true, {"A", "B"}},
        {true, "A", false, {"A", "B"}},
        {true, "a", true, {"A", "B", "a"}},
        {true, "A ", true, {"A", "B", "a", "A "}},
        {false, "A", true, {"B", "a", "A "}},
        {false, "A", false, {"B", "a", "A "}},
        {false, "b", false, {"B", "a", "A "}},
        {true, "A", true, {"B", "a", "A ", "A"}},
    };
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(std::string(step.add ? "add " : "remove ") + step.name);
        // Adding a name already held and removing one that is absent both return false and leave
        // the list as it was.
        EXPECT_EQ(step.result, step.add ? spawner.AddUsedTemplate(step.name) : spawner.RemoveUsedTemplate(step.name));
        std::vector<std::string> names;
        // The list is rebuilt through the count and the index getter, so one comparison checks the
        // contents, their order and the agreement of the two calls.
        for (int i = 0; i < spawner.GetUsedTemplatesCount(); ++i)
            names.push_back(spawner.GetUsedTemplate(static_cast<unsigned int>(i)));
        EXPECT_EQ(step.after, names);
    }
    // Four names remain after the last step, at indexes 0 to 3, so 4 is the first index past the
    // end. It gives an empty text and not an error.
    EXPECT_EQ("", spawner.GetUsedTemplate(4));
    spawner.ClearUsedTemplates();
    EXPECT_EQ(0, spawner.GetUsedTemplatesCount());
}

/// One sample item: its name, the spawner of its family (null: none drops it)
/// and the fields it sets (every sample item lies on the ground as the sample's item box).
struct SItemSample
{
    // The name is the key under which the template is created. It has to differ from row to row,
    // because two rows of one name would fill one template and the count of loaded items would
    // come out too low.
    const char* name;
    // The sample test adds one to its spawner count for every row with a spawner here, so these
    // names also have to be distinct for the count to match the file.
    const char* spawner;
    const char* spawnerDescription;
    // Pairs of property name and text, written over a new template's defaults. A property left out
    // keeps its default: the water flask sets no Durability_max and so is saved with "20".
    std::vector<std::pair<const char*, const char*>> fields;
};

/// A supply pack: an ammunition item priced for the trade panel.
SItemSample Supply(const char* name, const char* id, const char* icon, const char* picture, const char* price)
{
    // The first null makes the test skip the spawner part, so the null description after it is
    // never read. Note where the arguments go: the icon becomes the Description and the picture
    // becomes the Inventory_pic.
    return {name,
            nullptr,
            nullptr,
            {{"Id", id},
             {"Mesh", "Item_box.mesh"},
             {"Type", "2"},
             {"Rarity", "0"},
             {"Weight", "0.1"},
             {"Description", icon},
             {"Inventory_pic", picture},
             {"Trade_value", price},
             {"Noise_level", "0"}}};
}

const std::vector<SItemSample>& ItemSamples()
{
    // Built once on the first call and handed out by reference. Row order matters: spawner Ids are
    // given out in this order, so moving a row that has a spawner changes what is saved.
    static const std::vector<SItemSample> items = {
        {"Field Knife",
         "Melee Weapons",
         "A blade for close work",
         {{"Id", "1"},
          {"Mesh", "Item_box.mesh"},
          {"Type", "1"},
          {"Rarity", "0"},
          {"Attack_type", "1"},
          {"Min_damage", "4"},
          {"Max_damage", "9"},
          {"Range", "1.5"},
          {"Accuracy_percent", "90"},
          {"Attack_speed", "0.8"},
          {"Weight", "0.4"},
          {"Description", "Dedaro/LootIcons/Knife"},
          {"Inventory_pic", "Knife"},
          {"Trade_value", "15"},
          {"Related_skill", "1"},
          {"Noise_level", "5"},
          {"Use_in_random_quests_reward", "1"}}},
        {"Service Pistol",
         "Handguns",
         "A sidearm",
         {{"Id", "2"},
          {"Mesh", "Item_box.mesh"},
          {"Type", "1"},
          {"Rarity", "0"},
          {"Subtype", "1"},
          {"Attack_type", "2"},
          {"Min_damage", "10"},
          {"Max_damage", "16"},
          {"Range", "30"},
          {"Accuracy_percent", "60"},
          {"Ammunition_type", "1"},
          {"Ammunition_capacity", "8"},
          {"Attack_speed", "0.6"},
          {"Reload_time", "2"},
          {"Weight", "1.1"},
          {"Description", "Dedaro/LootIcons/Pistol"},
          {"Inventory_pic", "Pistol"},
          {"Trade_value", "120"},
          {"Related_skill", "2"},
          {"Noise_level", "60"},
          {"Use_in_random_quests_reward", "1"}}},
        {"Pistol Rounds",
         "Ammunition",
         "A box of rounds",
         {{"Id", "3"},
          {"Mesh", "Item_box.mesh"},
          {"Type", "2"},
          {"Rarity", "0"},
          {"Ammunition_type", "1"},
          {"Weight", "0.02"},
          {"Description", "Dedaro/LootIcons/PistolRounds"},
          {"Inventory_pic", "PistolRounds"},
          {"Trade_value", "1"},
          {"Stackable", "1"},
          {"Noise_level", "0"},
          {"Use_in_random_quests_condition", "1"}}},
        {"Medical Kit",
         "Medical Supplies",
         "Something to treat wounds with",
         {{"Id", "4"},
          {"Mesh", "Item_box.mesh"},
          {"Type", "7"},
          {"Rarity", "0"},
          {"Weight", "0.8"},
          {"Description", "Dedaro/LootIcons/MedicalKit"},
          {"Inventory_pic", "Health"},
          {"Trade_value", "40"},
          {"Stackable", "1"},
          {"Noise_level", "0"},
          {"Use_in_random_quests_condition", "1"},
          {"Use_in_random_quests_reward", "1"}}},
        {"Water Flask",
         "Water",
         "Something to drink",
         {{"Id", "5"},
          {"Mesh", "Item_box.mesh"},
          {"Type", "11"},
          {"Rarity", "0"},
          {"Weight", "1"},
          {"Description", "Dedaro/LootIcons/Water"},
          {"Inventory_pic", "Stamina"},
          {"Trade_value", "5"},
          {"Stackable", "1"},
          {"Noise_level", "0"}}},
        // The packs a trader sells into the player's own stores: no spawner drops them.
        Supply("Pistol ammo", "6", "Dedaro/LootIcons/PistolRounds", "PistolRounds", "10"),
        Supply("Rifle ammo", "7", "Dedaro/LootIcons/PistolRounds", "PistolRounds", "12"),
        Supply("Shotgun shells", "8", "Dedaro/LootIcons/PistolRounds", "PistolRounds", "12"),
        Supply("Machine gun ammo", "9", "Dedaro/LootIcons/PistolRounds", "PistolRounds", "20"),
        Supply("Fuel", "10", "Dedaro/LootIcons/Water", "Stamina", "15"),
        Supply("Rocket", "11", "Dedaro/LootIcons/PistolRounds", "PistolRounds", "40"),
        Supply("Grenades", "12", "Dedaro/LootIcons/PistolRounds", "PistolRounds", "25"),
        Supply("Mines", "13", "Dedaro/LootIcons/PistolRounds", "PistolRounds", "30"),
        Supply("Flares", "14", "Dedaro/LootIcons/PistolRounds", "PistolRounds", "8"),
    };
    return items;
}

/// The sample project's templates folder in the source tree.
std::string ItemSampleFolder()
{
    return TestSupport::SampleFolder() + "/Common/Templates";
}

class RpgTemplateSampleTest : public GameTests::CRpgDataTest
{
};

TEST_F(RpgTemplateSampleTest, TheSampleFilesAreTheTemplatesMadeByCodeInTheWritersForm)
{
    CRPGTemplateManager made;
    // The Id moves on only for rows that have a spawner, so the five families get "1" to "5";
    // "Handguns" comes second and gets "2".
    int id = 1;
    int spawnerCount = 0;
    for (const SItemSample& sample : ItemSamples())
    {
        CRPGItemsTemplate* item = made.GetOrCreateItemsTemplate(sample.name);
        for (const auto& field : sample.fields)
            item->SetPropertyValue(field.first, field.second);
        if (sample.spawner == nullptr)
            continue;
        CRPGSpawnItemsTemplate* spawner = made.GetOrCreateSpawnItemsTemplate(sample.spawner);
        spawner->SetPropertyValue("Id", std::to_string(id++));
        spawner->SetPropertyValue("Nr_items", "1");
        spawner->SetPropertyValue("Description", sample.spawnerDescription);
        spawner->AddUsedTemplate(sample.name);
        ++spawnerCount;
    }
    // Both files have to be on disk before the loop, since each pass loads the two of them
    // whichever one it compares.
    ASSERT_TRUE(made.SaveItemsTemplates());
    ASSERT_TRUE(made.SaveSpawnItemsTemplates());

    for (const char* file : {"Items.template", "SpawnItems.template"})
    {
        SCOPED_TRACE(file);
        const std::string sample = TestSupport::ReadFile(ItemSampleFolder() + "/" + file);
        // In the first pass this is the file just saved from the made templates. In the second
        // pass SpawnItems.template has already been loaded and saved once by the first pass, and
        // it still has to equal the sample.
        EXPECT_EQ(ReadTemplate(file), sample);

        // Read back and written again, the sample keeps its bytes.
        WriteTemplate(file, sample);
        // A fresh manager holds nothing from the made one, so the counts below, 14 items and 5
        // spawners, can come only from the files.
        CRPGTemplateManager loaded;
        loaded.LoadTemplates();
        EXPECT_EQ(static_cast<int>(ItemSamples().size()), loaded.GetItemsTemplateCount());
        EXPECT_EQ(spawnerCount, loaded.GetSpawnItemsTemplateCount());
        // The file is deleted before saving so that the last comparison reads newly written bytes.
        // Without this, a save that wrote nothing would leave the sample in place and still pass.
        std::filesystem::remove(Template(file));
        ASSERT_TRUE(loaded.SaveItemsTemplates());
        ASSERT_TRUE(loaded.SaveSpawnItemsTemplates());
        EXPECT_EQ(sample, ReadTemplate(file));
    }
    CRPGTemplateManager loaded;
    loaded.LoadTemplates();
    // Asserted because the next line follows the pointer.
    ASSERT_NE(nullptr, loaded.FindSpawnItemsTemplate("Handguns"));
    EXPECT_EQ("Service Pistol", loaded.FindSpawnItemsTemplate("Handguns")->GetUsedTemplate(0));
    EXPECT_EQ("8", loaded.FindItemsTemplate("Service Pistol")->GetPropertyValue("Ammunition_capacity"));
    EXPECT_EQ(0, log.Count("Warning")) << log.Text();
}

}
