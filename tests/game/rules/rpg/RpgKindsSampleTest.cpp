// The sample project's enemy, quest, ally, NPC and spawner template files:
// they are what the code writes for the sample's records, and each reads
// and writes back byte for byte.

#include "tests/game/support/RpgDataFixture.h"
#include "tests/support/BuildTree.h"

#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGSpawnAlliesTemplate.h"
#include "game/rules/rpg/data/RPGSpawnMonstersTemplate.h"
#include "game/rules/rpg/data/RPGSpawnNPCTemplate.h"
#include "game/rules/rpg/data/RecordFile.h"

#include <Core/Log.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Ashgrave;

// Each record sits in its own heap block, so when the vector grows only the pointers move. The
// reference that Add returns, and the raw pointer handed to the loader in Check, stay valid while
// more records are added.
template <class T>
using Records = std::vector<std::unique_ptr<T>>;

/// A new template of the name.
template <class T>
T& Add(Records<T>& records, const std::string& name)
{
    records.push_back(std::make_unique<T>());
    // The name replaces the default that a new template carries. Other records refer to a template
    // by this text, so it is set before anything else.
    records.back()->SetPropertyValue("Name", name);
    return *records.back();
}

// The values here and the sample's Enemies.template must agree exactly: Check compares the whole
// text, so a change on one side needs the same change on the other. Properties that are not set
// keep the template's own defaults; ShoesColour1 is one of them, and the test expects it to read
// back empty.
Records<CRPGMonstersTemplate> SampleEnemies()
{
    Records<CRPGMonstersTemplate> enemies;
    CRPGMonstersTemplate& ghoul = Add(enemies, "Ashen ghoul");
    ghoul.SetPropertyValue("Alias", "Ghoul");
    ghoul.SetPropertyValue("Description", "A grey scavenger of the burnt fields that hunts in small packs");
    ghoul.SetPropertyValueAsInt("Type", 1);
    // The plain dedaro's mesh; its look is drawn among the plain skins.
    ghoul.SetPropertyValue("Mesh", "dedaro_m1.mesh");
    ghoul.SetPropertyValue("Material", "Dedaro/Enemy");
    ghoul.SetPropertyValueAsFloat("Endurance", 4);
    ghoul.SetPropertyValueAsFloat("Agility", 3);
    ghoul.SetPropertyValueAsFloat("Strength", 5);
    ghoul.SetPropertyValueAsFloat("Accuracy", 2);
    ghoul.SetPropertyValueAsFloat("Charisma", 1);
    ghoul.SetPropertyValueAsFloat("Intelligence", 1);
    // Halves such as 0.5 and 1.5 are exact in binary floating point, so turning them into text and
    // back loses nothing.
    ghoul.SetPropertyValueAsFloat("Endurance_levelup", 0.5f);
    ghoul.SetPropertyValueAsFloat("Strength_levelup", 0.5f);
    // A new character with the story's pistol lives through the first wave
    // of these when he keeps shooting; one who stands in it falls.
    ghoul.SetPropertyValueAsFloat("Health", 24);
    ghoul.SetPropertyValueAsInt("HandToHand_min_damage", 2);
    ghoul.SetPropertyValueAsInt("HandToHand_max_damage", 4);
    ghoul.SetPropertyValueAsFloat("Health_levelup", 6);
    ghoul.SetPropertyValueAsFloat("Armor", 2);
    ghoul.SetPropertyValueAsFloat("Stamina", 30);
    ghoul.SetPropertyValueAsFloat("Defence", 3);
    ghoul.SetPropertyValueAsFloat("Critical_hit", 2);
    ghoul.SetPropertyValueAsFloat("Hand_to_hand_combat", 10);
    ghoul.SetPropertyValueAsFloat("Hand_to_hand_combat_levelup", 1.5f);
    ghoul.SetPropertyValueAsInt("ShirtColour1", 0x404040);
    ghoul.SetPropertyValueAsInt("ShirtColour2", 0x303838);
    ghoul.SetPropertyValueAsInt("ShirtColour3", 0x383030);
    ghoul.SetPropertyValueAsInt("ShirtColour4", 0x505050);
    // Hex is only the notation in the source; the property takes a plain int. 0x8c9496 is 9213078,
    // and the test reads the same number back after loading.
    ghoul.SetPropertyValueAsInt("SkinColour1", 0x8c9496);
    ghoul.SetPropertyValueAsInt("SkinColour2", 0x7d8587);
    ghoul.SetPropertyValueAsInt("SkinColour3", 0x9aa0a0);
    ghoul.SetPropertyValueAsInt("SkinColour4", 0x6e7678);
    ghoul.SetPropertyValueAsInt("Alter_color_degree_skin", 12);
    ghoul.SetPropertyValueAsInt("Credits_ammount", 5);
    ghoul.SetPropertyValueAsInt("Credits_chance", 30);
    ghoul.SetPropertyValueAsInt("Threat_area", 12);
    ghoul.SetPropertyValueAsInt("Drop_weapon", 0);
    ghoul.SetPropertyValueAsInt("Resist_Melee", 5);
    // Loot keeps the order of these calls. Water is the second entry, and the test reads index 1
    // expecting "Water" with 40, so a new entry placed before it would shift that check.
    ghoul.AddLoot("Medical Supplies", 25);
    ghoul.AddLoot("Water", 40);
    return enemies;
}

// The pack points at its enemy by text alone: "Ashen ghoul" has to be spelled as the Name given in
// SampleEnemies, and a rename there has to be repeated here.
Records<CRPGSpawnMonstersTemplate> SampleEnemySpawners()
{
    Records<CRPGSpawnMonstersTemplate> spawners;
    CRPGSpawnMonstersTemplate& pack = Add(spawners, "Ghoul pack");
    pack.SetPropertyValue("Description", "Two to four ashen ghouls, more of them at night");
    // The description speaks of two to four ghouls, which are the 2 and 4 set here; keep the
    // wording and the numbers in step.
    pack.SetPropertyValueAsInt("Nr_enemies", 2);
    pack.SetPropertyValueAsInt("Max_nr_enemies", 4);
    pack.SetPropertyValueAsInt("Spawn_enemies_time_rate", 20);
    pack.SetPropertyValueAsInt("Spawn_enemies_rate_night", 2);
    // A new spawner holds 100 for both scale limits, so both have to be set to get the range of 90
    // to 110.
    pack.SetPropertyValueAsInt("Scale_enemies_min", 90);
    pack.SetPropertyValueAsInt("Scale_enemies_max", 110);
    pack.AddUsedTemplate("Ashen ghoul");
    return spawners;
}

// The order of the two quests matters to the test, which reads the well as record 0 and the old
// house as record 1. The first quest is given no activators, so it also covers an empty list,
// expected to read back with a count of 0.
Records<CRPGQuestsTemplate> SampleQuests()
{
    Records<CRPGQuestsTemplate> quests;
    CRPGQuestsTemplate& quest = Add(quests, "Clear the well");
    quest.SetPropertyValue("Description", "Ghouls gather at the old well. Drive them off so the village can draw water.");
    quest.SetPropertyValue("Objective", "Drive the ghouls away from the well");
    quest.SetPropertyValue("Starting_scene", "start.scs");
    quest.SetPropertyValue("Related_NPC_Start", "Trader Maren");
    quest.SetPropertyValue("Related_NPC_End", "Trader Maren");
    quest.SetPropertyValueAsInt("Is_main_quest", 1);
    // The arguments are type, id and amount, in that order; the test reads them back as 1,
    // "Medical Kit" and 2.
    quest.AddReward(1, "Medical Kit", 2);

    // The warden's errand: his greeting's first line gives it, the old house ends it.
    CRPGQuestsTemplate& errand = Add(quests, "The old house");
    errand.SetPropertyValue("Alias", "The old house");
    // The compiler joins the two literals into one text. The space at the end of the first piece
    // keeps "to" and "know" apart, and the file comparison would notice its loss.
    errand.SetPropertyValue("Description",
                            "Someone has been moving about in the old house west of the village. The warden wants to "
                            "know who.");
    errand.SetPropertyValue("Objective", "Reach the old house west of the village");
    errand.SetPropertyValue("Starting_scene", "start.scs");
    errand.SetPropertyValue("Scene", "dovo_1.scs");
    errand.SetPropertyValue("Related_NPC_Start", "Warden Hale");
    errand.SetPropertyValue("Related_NPC_End", "Warden Hale");
    errand.SetPropertyValueAsInt("Active_NPC_Start", 1);
    errand.SetPropertyValueAsInt("Autoselect", 1);
    errand.SetPropertyValueAsInt("QuickInfo", 1);
    errand.SetPropertyValueAsInt("Save_on_finished", 1);
    // The commas belong to a single list entry. The test expects the entire text back at index 0,
    // so reading must not split it. "Warden Hale" is the Name of the NPC made in SampleNPCs.
    errand.AddActivator("Select dialog line - NPC,Warden Hale,20");
    errand.AddFinishCondition("Enter location,OldHouse,dovo_1.scs");
    // This is again one entry, with '@' between its parts. No check reads it by itself; the two
    // file comparisons cover it, once as made here and once after loading.
    errand.AddStartQuestEvent("Add journal entry@The old house@The old house");
    errand.AddReward(1, "Medical Kit", 1);
    return quests;
}

/// One of the story's companions: the sample's human mesh in the colours given
/// (red in the low byte), one shade each.
CRPGAlliesTemplate& AddCompanion(Records<CRPGAlliesTemplate>& allies, const std::string& name, int id,
                                 const std::string& alias, const std::string& rank, const std::string& description,
                                 const std::vector<std::pair<const char*, int>>& colours)
{
    CRPGAlliesTemplate& ally = Add(allies, name);
    // Allies spell this property "Allias", while NPC templates have "Alias" and no "Allias" row.
    // The spelling has to follow the template's table.
    ally.SetPropertyValue("Allias", alias);
    ally.SetPropertyValue("Rank", rank);
    ally.SetPropertyValueAsInt("Id", id);
    ally.SetPropertyValue("Description", description);
    // A new ally holds 1 here, so the 0 must be written out to keep the companion out of random
    // quests.
    ally.SetPropertyValueAsInt("Use_in_random_quests", 0);
    ally.SetPropertyValue("Mesh", "human_m1.mesh");
    ally.SetPropertyValue("Material", "Human/Body");
    // Each pair is a property name and a packed colour. For example 8542780 is 0x825A3C: red 0x3C
    // (60), green 0x5A (90) and blue 0x82 (130). The shades that are not listed keep their
    // defaults.
    for (const auto& colour : colours)
        ally.SetPropertyValueAsInt(colour.first, colour.second);
    return ally;
}

// SampleAllySpawners lists both companions by the names given here, and the test expects the
// second of them as record 1. The ids 0 and 1 follow the same order.
Records<CRPGAlliesTemplate> SampleAllies()
{
    Records<CRPGAlliesTemplate> allies;
    AddCompanion(allies, "Ally_story_first", 0, "Ivo", "Scout", "A rail worker who knows the depot and every way out of it",
                 {{"ShirtColour1", 8542780}, {"PantsColour1", 3617330}, {"SkinColour1", 9021657},
                  {"ShoesColour1", 1317150}, {"BeltColour1", 1981530}, {"ButtonsColour1", 13158600}});
    AddCompanion(allies, "Ally_story_second", 1, "Sera", "Medic", "A field medic who walked in from the south with her kit",
                 {{"ShirtColour1", 2631830}, {"PantsColour1", 2964550}, {"SkinColour1", 7244990},
                  {"ShoesColour1", 1317150}, {"BeltColour1", 1981530}, {"ButtonsColour1", 13158600}});
    return allies;
}

Records<CRPGSpawnAlliesTemplate> SampleAllySpawners()
{
    Records<CRPGSpawnAlliesTemplate> spawners;
    CRPGSpawnAlliesTemplate& companions = Add(spawners, "Story companions");
    companions.SetPropertyValue("Description", "The two who set out with the player from the rail depot");
    companions.SetPropertyValueAsInt("Nr_allies", 2);
    // A new ally spawner starts with 1 here. The companions are two different templates, so the
    // value is set to 0.
    companions.SetPropertyValueAsInt("Use_only_one_type", 0);
    companions.AddUsedTemplate("Ally_story_first");
    companions.AddUsedTemplate("Ally_story_second");
    return spawners;
}

// Quests and NPC spawners refer to these two records by Name, so "Trader Maren" and "Warden Hale"
// must stay the same text in SampleQuests, SampleNPCSpawners and here. The trader comes first
// because the test reads her as record 0.
Records<CRPGNPCTemplate> SampleNPCs()
{
    Records<CRPGNPCTemplate> npcs;
    CRPGNPCTemplate& trader = Add(npcs, "Trader Maren");
    trader.SetPropertyValue("Alias", "Maren");
    trader.SetPropertyValue("Description", "Keeps the village store stocked with what the caravans bring");
    trader.SetPropertyValue("Scene", "start.scs");
    // The GUI's form of an image name: the dialog and the HUD show the picture as it stands.
    trader.SetPropertyValue("Picture", "set:Dedaro_PlayerHUD image:Teammate1Avatar");
    trader.SetPropertyValueAsInt("Max_rarity", 2);
    trader.SetPropertyValueAsInt("Has_info", 1);
    trader.SetPropertyValue("Mesh", "human_m1.mesh");
    trader.SetPropertyValue("Material", "Human/Body");
    trader.SetPropertyValueAsInt("ShirtColour1", 0x2f5a7a);
    trader.SetPropertyValueAsInt("ShirtColour2", 0x3a6b4a);
    trader.SetPropertyValueAsInt("ShirtColour3", 0x7a5a2f);
    trader.SetPropertyValueAsInt("ShirtColour4", 0x5a2f7a);
    // A trader: she greets the player, then the inventory opens with her trade panel.
    trader.SetPropertyValueAsInt("Type", 1);
    trader.SetPropertyValue("Dialog_text", "Trader greeting");
    // The stock keeps the order of the calls: the test expects three items and reads index 1 as
    // "Medical Kit" with 50.
    trader.AddTradeItem("Water Flask", 100);
    trader.AddTradeItem("Medical Kit", 50);
    trader.AddTradeItem("Service Pistol", 100);

    // The warden of the watch, who gives the player the errand to the old house.
    CRPGNPCTemplate& warden = Add(npcs, "Warden Hale");
    warden.SetPropertyValue("Alias", "Hale");
    warden.SetPropertyValue("Description", "Watches the south road and knows what goes on in the village");
    warden.SetPropertyValue("Scene", "start.scs");
    warden.SetPropertyValue("Picture", "set:Dedaro_PlayerHUD image:Teammate1Avatar");
    warden.SetPropertyValueAsInt("Has_info", 1);
    warden.SetPropertyValue("Mesh", "human_m1.mesh");
    warden.SetPropertyValue("Material", "Human/Body");
    warden.SetPropertyValueAsInt("ShirtColour1", 0x404040);
    warden.SetPropertyValueAsInt("ShirtColour2", 0x505050);
    warden.SetPropertyValueAsInt("ShirtColour3", 0x303030);
    warden.SetPropertyValueAsInt("ShirtColour4", 0x606060);
    warden.SetPropertyValue("Dialog_text", "Warden greeting");
    return npcs;
}

// Each spawner lists one NPC and asks for one. The store comes first, as the test expects the
// trader's name from record 0.
Records<CRPGSpawnNPCTemplate> SampleNPCSpawners()
{
    Records<CRPGSpawnNPCTemplate> spawners;
    CRPGSpawnNPCTemplate& store = Add(spawners, "Village store");
    store.SetPropertyValue("Description", "The trader of the village store");
    store.SetPropertyValueAsInt("Nr_NPCs", 1);
    store.AddUsedTemplate("Trader Maren");
    CRPGSpawnNPCTemplate& watch = Add(spawners, "Village watch");
    watch.SetPropertyValue("Description", "The warden of the village watch");
    watch.SetPropertyValueAsInt("Nr_NPCs", 1);
    watch.AddUsedTemplate("Warden Hale");
    return spawners;
}

// Check carries one kind of template through its whole round: save the records made in code,
// compare, load the sample's text, look at the values, save again and compare again. The sample
// project's own file is only read; the writing and removing happen at the path that Template
// gives.
class RpgKindsSampleTest : public GameTests::CRpgDataTest
{
protected:
    /// The sample's file of that name.
    static std::string SampleFile(const std::string& name)
    {
        return TestSupport::ReadFile(TestSupport::SampleFolder() + "/Common/Templates/" + name);
    }

    /// Saves the records made by code and compares the file with the
    /// sample's; reads the sample's file, checks it and writes it back.
    template <class T>
    void Check(const char* file, const Records<T>& made, const std::function<void(const Records<T>&)>& check)
    {
        // All kinds run through the same assertions, so the trace adds the file name to a failure
        // message.
        SCOPED_TRACE(file);
        // One set of rules serves both saves and the load, so the section name and list keys
        // cannot differ between writing and reading.
        const SRecordFileRules<T> rules = {file, "Template", T::ListKeys()};
        CINIWriter writer;
        // A failed ASSERT leaves Check only. The test then goes on with the next kind, so one
        // broken file does not hide the results of the others.
        ASSERT_TRUE(RecordFiles::Save<T>(writer, rules, Plain(made)));
        EXPECT_EQ(SampleFile(file), ReadTemplate(file));

        // The sample's text replaces what was just saved. Loading therefore starts from the sample
        // even when the first comparison failed, and the two halves report their failures
        // separately.
        WriteTemplate(file, SampleFile(file));
        Records<T> read;
        Core::CINIReader reader;
        // The loader asks this callback for a place to put a record. The new object is owned by
        // read, and the loader gets only a plain pointer to it.
        RecordFiles::Load<T>(reader, rules, [&read](Core::CINIReader&) {
            read.push_back(std::make_unique<T>());
            return read.back().get();
        });
        // The checks index read[0] without looking at the size first. Since each sample list has
        // at least one record, equal sizes make that index valid, and a mismatch has to stop here.
        ASSERT_EQ(made.size(), read.size());
        check(read);
        // The file still holds the sample's text from the step above. Left in place, it would
        // match the final comparison even if the second save wrote nothing.
        std::filesystem::remove(Template(file));
        ASSERT_TRUE(RecordFiles::Save<T>(writer, rules, Plain(read)));
        EXPECT_EQ(SampleFile(file), ReadTemplate(file));
    }

private:
    // The result borrows: its pointers are good only as long as the records passed in. Both
    // callers hand it straight to Save while the owning list is still alive.
    template <class T>
    static std::vector<T*> Plain(const Records<T>& records)
    {
        std::vector<T*> plain;
        for (const auto& record : records)
            plain.push_back(record.get());
        return plain;
    }
};

// Equal text alone would not show that a value arrived under the right property, so each callback
// also reads a few values from the loaded records, including an entry beyond the first of several
// lists.
TEST_F(RpgKindsSampleTest, TheSampleFilesAreWhatTheCodeWritesAndReadBackTheSame)
{
    Check<CRPGMonstersTemplate>("Enemies.template", SampleEnemies(), [](const Records<CRPGMonstersTemplate>& read) {
        EXPECT_EQ("Ashen ghoul", read[0]->GetPropertyValue("Name"));
        EXPECT_FLOAT_EQ(0.5f, read[0]->GetPropertyValueAsFloat("Strength_levelup"));
        EXPECT_EQ(0x8c9496, read[0]->GetPropertyValueAsInt("SkinColour1"));
        EXPECT_EQ("", read[0]->GetPropertyValue("ShoesColour1"));
        // ASSERT returns from the callback, not from the test, so the write-back in Check still
        // runs. It works here because the callback returns void.
        ASSERT_EQ(2, read[0]->GetLootCount());
        std::string spawner;
        int chance = 0;
        read[0]->GetLoot(1, spawner, chance);
        EXPECT_EQ("Water", spawner);
        EXPECT_EQ(40, chance);
    });
    Check<CRPGSpawnMonstersTemplate>("SpawnEnemies.template", SampleEnemySpawners(),
                                     [](const Records<CRPGSpawnMonstersTemplate>& read) {
                                         EXPECT_EQ(4, read[0]->GetPropertyValueAsInt("Max_nr_enemies"));
                                         EXPECT_EQ("Ashen ghoul", read[0]->GetUsedTemplate(0));
                                     });
    Check<CRPGQuestsTemplate>("Quests.template", SampleQuests(), [](const Records<CRPGQuestsTemplate>& read) {
        EXPECT_EQ("start.scs", read[0]->GetPropertyValue("Starting_scene"));
        ASSERT_EQ(1, read[0]->GetRewardsCount());
        EXPECT_EQ(1, read[0]->GetRewardType(0));
        EXPECT_EQ("Medical Kit", read[0]->GetRewardId(0));
        EXPECT_EQ(2, read[0]->GetRewardAmount(0));
        EXPECT_EQ(0, read[0]->GetActivatorsCount());
        ASSERT_EQ(2u, read.size());
        EXPECT_EQ("Select dialog line - NPC,Warden Hale,20", read[1]->GetActivator(0));
        EXPECT_EQ("Enter location,OldHouse,dovo_1.scs", read[1]->GetFinishCondition(0));
        EXPECT_EQ(1, read[1]->GetPropertyValueAsInt("Save_on_finished"));
    });
    Check<CRPGAlliesTemplate>("Allies.template", SampleAllies(), [](const Records<CRPGAlliesTemplate>& read) {
        ASSERT_EQ(2u, read.size());
        EXPECT_EQ("Ally_story_second", read[1]->GetPropertyValue("Name"));
        EXPECT_EQ("human_m1.mesh", read[1]->GetPropertyValue("Mesh"));
    });
    Check<CRPGSpawnAlliesTemplate>("SpawnAllies.template", SampleAllySpawners(),
                                   [](const Records<CRPGSpawnAlliesTemplate>& read) {
                                       EXPECT_EQ(2, read[0]->GetPropertyValueAsInt("Nr_allies"));
                                       EXPECT_EQ("Ally_story_second", read[0]->GetUsedTemplate(1));
                                   });
    Check<CRPGNPCTemplate>("NPC.template", SampleNPCs(), [](const Records<CRPGNPCTemplate>& read) {
        EXPECT_EQ("Maren", read[0]->GetPropertyValue("Alias"));
        EXPECT_EQ(2, read[0]->GetPropertyValueAsInt("Max_rarity"));
        ASSERT_EQ(3, read[0]->GetTradeItemCount());
        std::string item;
        int chance = 0;
        read[0]->GetTradeItem(1, item, chance);
        EXPECT_EQ("Medical Kit", item);
        EXPECT_EQ(50, chance);
    });
    Check<CRPGSpawnNPCTemplate>("SpawnNPC.template", SampleNPCSpawners(), [](const Records<CRPGSpawnNPCTemplate>& read) {
        EXPECT_EQ(1, read[0]->GetPropertyValueAsInt("Nr_NPCs"));
        EXPECT_EQ("Trader Maren", read[0]->GetUsedTemplate(0));
    });
    // This runs after all kinds, so a warning logged while any of the files was saved or loaded
    // fails the test and shows its text. Lines of other types are let through.
    for (const auto& [text, type] : log.Lines())
        EXPECT_NE(Core::LMT_WARNING, type) << text;
}

}
