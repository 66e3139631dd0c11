// The enemy, enemy-spawner, quest, ally, ally-spawner, NPC and NPC-spawner
// templates: their properties as a new template holds them, and the lists
// beside the properties.

#include "game/rules/rpg/data/QuestReward.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGSpawnAlliesTemplate.h"
#include "game/rules/rpg/data/RPGSpawnMonstersTemplate.h"
#include "game/rules/rpg/data/RPGSpawnNPCTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Ashgrave;

/// A kind of template: how to make one, how many rows it declares, its
/// first and last row and some values a new one reads.
struct SNewTemplateCase
{
    const char* kind;
    // A factory rather than a finished object, so the table stays copyable and the test gets a
    // fresh record for each case. It returns the base type, which lets one loop serve every kind.
    std::function<std::unique_ptr<Core::CBase>()> make;
    // Counts the kind's own rows only; the test adds the rows of Core::CBase.
    int rows;
    // Together with rows this fixes the end of the table: the row must sit at base + rows - 1.
    const char* lastRow;
    // Pairs of property name and expected text, number rows included. It is a selection, not the
    // full table.
    std::vector<std::pair<const char*, const char*>> values;
};

// The lambda makes a unique_ptr to T, and std::function converts it to a pointer to Core::CBase on
// return. T must therefore derive publicly from Core::CBase.
template <class T>
std::function<std::unique_ptr<Core::CBase>()> Maker()
{
    return [] { return std::make_unique<T>(); };
}

/// The rows of Core::CBase that every record's table starts with.
int BaseRows()
{
    // Counting on a live object keeps the expected positions right when the base gains or loses a
    // row; only the kinds' own counts are written down in the tests.
    Core::CBase plain;
    return plain.GetNumProperties();
}

/// The index of the property of that name; -1 when there is none.
int IndexOf(Core::CBase& record, const std::string& name)
{
    // The match is exact, including case, and the first row of that name wins. A null from
    // PeekProperty is passed over.
    for (int i = 0; i < record.GetNumProperties(); ++i)
        if (const Core::CCoreProperty* property = record.PeekProperty(i); property != nullptr && property->GetName() == name)
            return i;
    return -1;
}

// With 95 rows for an enemy, the table must have base + 95 entries and "Resist_HW" must be at base
// + 94. A row added to a template needs a new count here, and a new last row too if it goes at the
// end.
TEST(RpgKindsTest, ANewTemplateHoldsItsDeclaredRowsAndDefaults)
{
    // The expected texts distinguish empty from zero: Critical_hit_levelup starts as "0", while
    // ShoesColour1 starts as "". The quest's Starting_scene starts as a single space, which is not
    // the same as its empty Objective.
    const std::vector<SNewTemplateCase> cases = {
        {"enemy", Maker<CRPGMonstersTemplate>(), 95, "Resist_HW",
         {{"Name", "New enemy template"}, {"Threat_area", "15"}, {"Attack_speed", "2"},
          {"HandToHand_min_damage", "3"}, {"HandToHand_max_damage", "8"}, {"Drop_weapon", "50"},
          {"Weapon", "None"}, {"Icon", "set:Dedaro_PlayerHUD image:DedaroCommonAvatar"},
          {"Use_in_random_quests", "1"}, {"Description", "New enemy description"}, {"Mesh", ""},
          {"Critical_hit_levelup", "0"}, {"ShoesColour1", ""}, {"ButtonsColour4", ""}}},
        {"enemy spawner", Maker<CRPGSpawnMonstersTemplate>(), 17, "Scale_enemies_min",
         {{"Name", "New monster template"}, {"Nr_enemies", "1"}, {"Max_nr_enemies", "5"},
          {"Spawn_enemies_time_rate", "10"}, {"Spawn_enemies_time_rate_night", "10"},
          {"Idle_Spawn_enemies_time_rate", "30"}, {"Active", "1"}, {"Scale_enemies_max", "100"},
          {"Scale_enemies_min", "100"}, {"Destroy_enemies", "0"}}},
        {"quest", Maker<CRPGQuestsTemplate>(), 43, "Active_NPC_End",
         {{"Name", "New quest template"}, {"Starting_scene", " "}, {"Objective", ""}, {"Suggested_level", "1"},
          {"Activators_all", "1"}, {"Finish_all", "1"}, {"Fail_all", "0"}}},
        {"quest reward", Maker<CQuestReward>(), 3, "Reward_ammount",
         {{"Reward_type", "0"}, {"Reward_id", ""}, {"Reward_ammount", "0"}}},
        {"ally", Maker<CRPGAlliesTemplate>(), 45, "Dialog_text",
         {{"Name", "New ally template"}, {"Allias", ""}, {"Weapon", "None"}, {"Dialog_text", "None"},
          {"Attack_speed", "2"}, {"Use_in_random_quests", "1"}, {"Icon", "set:Dedaro_PlayerHUD image:Teammate1Avatar"},
          {"SkinColour3", ""}, {"Alter_color_degree_skin", "0"}}},
        {"ally spawner", Maker<CRPGSpawnAlliesTemplate>(), 7, "Scale_teammates_min",
         {{"Name", "New ally template"}, {"Nr_allies", "0"}, {"Use_only_one_type", "1"},
          {"Scale_teammates_max", "100"}, {"Scale_teammates_min", "100"}}},
        {"NPC", Maker<CRPGNPCTemplate>(), 51, "Alter_color_degree_buttons",
         {{"Name", "New NPC template"}, {"Serum_ammount", "100"}, {"Serum_step", "50"}, {"Has_ammo", "1"},
          {"Picture", "Teammate1Avatar"}, {"Dialog_text", "None"}, {"Alias", ""}, {"PantsColour2", ""}}},
        {"NPC spawner", Maker<CRPGSpawnNPCTemplate>(), 5, "Use_only_one_type",
         {{"Name", "New NPC spawner template"}, {"Nr_NPCs", "0"}, {"Use_only_one_type", "1"},
          {"Description", "New NPCSpawner template description"}}},
    };
    const int base = BaseRows();
    for (const SNewTemplateCase& each : cases)
    {
        SCOPED_TRACE(each.kind);
        std::unique_ptr<Core::CBase> record = each.make();
        EXPECT_EQ(base + each.rows, record->GetNumProperties());
        EXPECT_EQ(base + each.rows - 1, IndexOf(*record, each.lastRow));
        for (const auto& [name, value] : each.values)
        {
            // A missing row ends the test here with its name, instead of showing up as a wrong
            // value. The remaining cases do not run then.
            ASSERT_NE(-1, IndexOf(*record, name)) << name;
            EXPECT_EQ(value, record->GetPropertyValue(name)) << name;
        }
    }
}

// The offsets count from the first row after the base's, where Name stands. Inserting a row in the
// middle moves each later offset by one, even where the previous test would only notice the
// changed count.
TEST(RpgKindsTest, RowsKeepTheirDeclaredOrderTypesAndDescriptions)
{
    CRPGMonstersTemplate enemy;
    const int base = BaseRows();
    EXPECT_EQ(base, IndexOf(enemy, "Name"));
    EXPECT_EQ(base + 26, IndexOf(enemy, "Melee_combat"));
    EXPECT_EQ(base + 51, IndexOf(enemy, "ShoesColour1"));
    EXPECT_EQ(base + 75, IndexOf(enemy, "Alter_color_degree_shoes"));
    const Core::CCoreProperty* charisma = enemy.PeekProperty(IndexOf(enemy, "Charisma"));
    EXPECT_EQ(Core::CPT_FLOAT, charisma->GetType());
    // Descriptions are compared exactly, including the two spaces after CHARISMA.
    EXPECT_EQ("The CHARISMA  for level 1 enemy template", charisma->GetDescription());
    EXPECT_EQ("", enemy.PeekProperty(IndexOf(enemy, "ShirtColour2"))->GetDescription());
    EXPECT_EQ(Core::CPT_INT, enemy.PeekProperty(IndexOf(enemy, "ShirtColour2"))->GetType());

    CRPGAlliesTemplate ally;
    // The ally's colour rows start directly after Weapon, so this pair of offsets fails if a row
    // is put between them.
    EXPECT_EQ(base + 12, IndexOf(ally, "Weapon"));
    EXPECT_EQ(base + 13, IndexOf(ally, "ShoesColour1"));
    CRPGNPCTemplate npc;
    EXPECT_EQ(base + 21, IndexOf(npc, "ShoesColour1"));
    // -1 from IndexOf shows that the NPC table has no such row; these two names belong to the
    // ally's table.
    EXPECT_EQ(-1, IndexOf(npc, "Weapon"));
    EXPECT_EQ(-1, IndexOf(npc, "Allias"));
    CRPGQuestsTemplate quest;
    EXPECT_EQ(
        "The minimum level needed by the main character for being able to take this quest (0 = no level is required",
        quest.PeekProperty(IndexOf(quest, "Character_level"))->GetDescription());
}

/// The loot-like list of a template kind through its own operations.
struct SLootListCase
{
    const char* kind;
    std::function<std::unique_ptr<Core::CBase>()> make;
    // The operations take Core::CBase so that lists of unrelated template types fit in one table.
    // Each may be called only on a record from the same case's make, because LootCase casts it
    // down to T without a check.
    std::function<void(Core::CBase&, const std::string&, int)> add;
    std::function<int(Core::CBase&)> count;
    std::function<std::pair<std::string, int>(Core::CBase&, unsigned int)> get;
    std::function<void(Core::CBase&)> clear;
};

// The member functions are template arguments, so the lambdas can use them without capturing
// anything. A new list needs only another LootCase line in the table, provided its four functions
// have exactly these signatures.
template <class T, void (T::*Add)(std::string, int), int (T::*Count)(),
          void (T::*Get)(unsigned int, std::string&, int&), void (T::*Clear)()>
SLootListCase LootCase(const char* kind)
{
    return {kind, Maker<T>(),
            [](Core::CBase& record, const std::string& name, int chance) { (static_cast<T&>(record).*Add)(name, chance); },
            [](Core::CBase& record) { return (static_cast<T&>(record).*Count)(); },
            [](Core::CBase& record, unsigned int index) {
                // The start values are ones that no check expects. If Get left its outputs
                // untouched for a bad index, the pair would read "unset" and -1 instead of the
                // expected empty text and 0.
                std::pair<std::string, int> entry{"unset", -1};
                (static_cast<T&>(record).*Get)(index, entry.first, entry.second);
                return entry;
            },
            [](Core::CBase& record) { (static_cast<T&>(record).*Clear)(); }};
}

// Unlike the name lists further down, these lists do not reject duplicates: adding "A" with 30
// twice gives two entries.
TEST(RpgKindsTest, LootAndTradeStockKeepEqualEntriesInOrderUntilCleared)
{
    const std::vector<SLootListCase> cases = {
        LootCase<CRPGMonstersTemplate, &CRPGMonstersTemplate::AddLoot, &CRPGMonstersTemplate::GetLootCount,
                 &CRPGMonstersTemplate::GetLoot, &CRPGMonstersTemplate::ClearLoot>("enemy loot"),
        LootCase<CRPGNPCTemplate, &CRPGNPCTemplate::AddTradeItem, &CRPGNPCTemplate::GetTradeItemCount,
                 &CRPGNPCTemplate::GetTradeItem, &CRPGNPCTemplate::ClearTradeItems>("NPC trade stock"),
    };
    for (const SLootListCase& each : cases)
    {
        SCOPED_TRACE(each.kind);
        std::unique_ptr<Core::CBase> record = each.make();
        EXPECT_EQ(0, each.count(*record));
        each.add(*record, "A", 30);
        each.add(*record, "A", 30);
        // A negative chance is kept as given, neither refused nor raised to 0.
        each.add(*record, "B", -5);
        ASSERT_EQ(3, each.count(*record));
        EXPECT_EQ(std::make_pair(std::string("A"), 30), each.get(*record, 0));
        EXPECT_EQ(std::make_pair(std::string("A"), 30), each.get(*record, 1));
        EXPECT_EQ(std::make_pair(std::string("B"), -5), each.get(*record, 2));
        // Three entries occupy indexes 0 to 2, so 3 is the first one past the end and must give an
        // empty name and 0. After clearing, index 0 must give the same.
        EXPECT_EQ(std::make_pair(std::string(), 0), each.get(*record, 3));
        each.clear(*record);
        EXPECT_EQ(0, each.count(*record));
        EXPECT_EQ(std::make_pair(std::string(), 0), each.get(*record, 0));
    }
}

/// A name list of a template kind through its own operations.
struct SNameListCase
{
    const char* kind;
    std::function<std::unique_ptr<Core::CBase>()> make;
    // True when the text went in, false when the list already held it.
    std::function<bool(Core::CBase&, const std::string&)> add;
    std::function<int(Core::CBase&)> count;
    std::function<std::string(Core::CBase&, unsigned int)> get;
    std::function<bool(Core::CBase&, const std::string&)> remove; // null: the list has no removal
    std::function<void(Core::CBase&)> clear;
};

// The operations may be members of a base of T (a shared list part), so
// they are taken as they come and called on a T.
template <class T, auto Count, auto Get, auto Add, auto Clear>
SNameListCase NameCase(const char* kind, bool (T::*remove)(std::string) = nullptr)
{
    // The initialisers follow the order of the fields, so the nullptr stands for remove.
    SNameListCase each{kind, Maker<T>(),
                       [](Core::CBase& record, const std::string& name) { return (static_cast<T&>(record).*Add)(name); },
                       [](Core::CBase& record) { return (static_cast<T&>(record).*Count)(); },
                       [](Core::CBase& record, unsigned int index) { return (static_cast<T&>(record).*Get)(index); },
                       nullptr,
                       [](Core::CBase& record) { (static_cast<T&>(record).*Clear)(); }};
    // The removal is an ordinary argument, so the lambda has to capture it, unlike the template
    // arguments above. As an argument it also converts by itself when the function belongs to a
    // base of T.
    if (remove != nullptr)
        each.remove = [remove](Core::CBase& record, const std::string& name) {
            return (static_cast<T&>(record).*remove)(name);
        };
    return each;
}

/// The texts of the list, in order.
std::vector<std::string> ListedNames(const SNameListCase& each, Core::CBase& record)
{
    // The loop is bounded by count, so a list whose count and entries disagree shows up as a wrong
    // vector in the comparison.
    std::vector<std::string> names;
    for (int i = 0; i < each.count(record); ++i)
        names.push_back(each.get(record, static_cast<unsigned int>(i)));
    return names;
}

TEST(RpgKindsTest, NameListsHoldEachExactTextOnce)
{
    using Enemies = CRPGSpawnMonstersTemplate;
    using Allies = CRPGSpawnAlliesTemplate;
    using NPCs = CRPGSpawnNPCTemplate;
    using Quest = CRPGQuestsTemplate;
    // The three spawner lists pass a removal function; the six quest lists do not and skip that
    // part of the test. The enemy spawner's count function is GetUsedTemplatesCount, where the
    // other two spawners have GetUsedTemplateCount.
    const std::vector<SNameListCase> cases = {
        NameCase<Enemies, &Enemies::GetUsedTemplatesCount, &Enemies::GetUsedTemplate, &Enemies::AddUsedTemplate,
                 &Enemies::ClearUsedTemplates>("enemy spawner", &Enemies::RemoveUsedTemplate),
        NameCase<Allies, &Allies::GetUsedTemplateCount, &Allies::GetUsedTemplate, &Allies::AddUsedTemplate,
                 &Allies::ClearUsedTemplates>("ally spawner", &Allies::RemoveUsedTemplate),
        NameCase<NPCs, &NPCs::GetUsedTemplateCount, &NPCs::GetUsedTemplate, &NPCs::AddUsedTemplate,
                 &NPCs::ClearUsedTemplates>("NPC spawner", &NPCs::RemoveUsedTemplate),
        NameCase<Quest, &Quest::GetFinishConditionsCount, &Quest::GetFinishCondition, &Quest::AddFinishCondition,
                 &Quest::ClearFinishConditions>("finish conditions"),
        NameCase<Quest, &Quest::GetActivatorsCount, &Quest::GetActivator, &Quest::AddActivator,
                 &Quest::ClearActivators>("activators"),
        NameCase<Quest, &Quest::GetFailConditionsCount, &Quest::GetFailCondition, &Quest::AddFailCondition,
                 &Quest::ClearFailConditions>("fail conditions"),
        NameCase<Quest, &Quest::GetPostQuestEventsCount, &Quest::GetPostQuestEvent, &Quest::AddPostQuestEvent,
                 &Quest::ClearPostQuestEvents>("post-quest events"),
        NameCase<Quest, &Quest::GetStartQuestEventsCount, &Quest::GetStartQuestEvent, &Quest::AddStartQuestEvent,
                 &Quest::ClearStartQuestEvents>("start-quest events"),
        NameCase<Quest, &Quest::GetAbortQuestEventsCount, &Quest::GetAbortQuestEvent, &Quest::AddAbortQuestEvent,
                 &Quest::ClearAbortQuestEvents>("abort-quest events"),
    };
    for (const SNameListCase& each : cases)
    {
        SCOPED_TRACE(each.kind);
        std::unique_ptr<Core::CBase> record = each.make();
        EXPECT_EQ(0, each.count(*record));
        EXPECT_TRUE(each.add(*record, "A"));
        EXPECT_TRUE(each.add(*record, "B"));
        // The second "A" is refused, but "a" and "A " are taken as new texts: the comparison
        // neither folds case nor trims spaces. Four entries remain, in the order they were added.
        EXPECT_FALSE(each.add(*record, "A"));
        EXPECT_TRUE(each.add(*record, "a"));
        EXPECT_TRUE(each.add(*record, "A "));
        EXPECT_EQ((std::vector<std::string>{"A", "B", "a", "A "}), ListedNames(each, *record));
        // Index 4 is one past the four entries and must read as empty text.
        EXPECT_EQ("", each.get(*record, 4));
        // An empty std::function converts to false, which is how a list without removal is
        // recognised.
        if (each.remove)
        {
            // Removing "A" must leave "a" and "A " alone and keep the others in order. A second
            // removal, like that of a text never added, returns false.
            EXPECT_TRUE(each.remove(*record, "A"));
            EXPECT_FALSE(each.remove(*record, "A"));
            EXPECT_FALSE(each.remove(*record, "C"));
            EXPECT_EQ((std::vector<std::string>{"B", "a", "A "}), ListedNames(each, *record));
        }
        each.clear(*record);
        EXPECT_EQ(0, each.count(*record));
    }
}

// Each text is put in one list and then asked for in others, so two lists sharing storage would be
// caught. The lookup is case-sensitive: "talk to the trader" does not match "Talk to the trader".
TEST(RpgKindsTest, QuestPresenceTestsAnswerForTheirOwnListOnly)
{
    CRPGQuestsTemplate quest;
    quest.AddActivator("Talk to the trader");
    quest.AddFinishCondition("Enemies killed");
    EXPECT_TRUE(quest.HasActivator("Talk to the trader"));
    EXPECT_FALSE(quest.HasActivator("talk to the trader"));
    EXPECT_FALSE(quest.HasActivator("Enemies killed"));
    EXPECT_TRUE(quest.HasFinishCondition("Enemies killed"));
    EXPECT_FALSE(quest.HasFailCondition("Enemies killed"));
    quest.AddAbortQuestEvent("Event");
    EXPECT_TRUE(quest.HasAbortQuestEvent("Event"));
    EXPECT_FALSE(quest.HasStartQuestEvent("Event"));
    EXPECT_FALSE(quest.HasPostQuestEvent("Event"));
}

// Equal rewards stay as separate entries, so index 1 is the second copy of the first one. Negative
// types and amounts come back unchanged.
TEST(RpgKindsTest, QuestRewardsKeepEqualEntriesAndReadBackTheirFields)
{
    CRPGQuestsTemplate quest;
    quest.AddReward(2, "A", 5);
    quest.AddReward(2, "A", 5);
    quest.AddReward(-1, "B", -7);
    ASSERT_EQ(3, quest.GetRewardsCount());
    EXPECT_EQ(2, quest.GetRewardType(1));
    EXPECT_EQ("A", quest.GetRewardId(1));
    EXPECT_EQ(5, quest.GetRewardAmount(1));
    EXPECT_EQ(-1, quest.GetRewardType(2));
    EXPECT_EQ(-7, quest.GetRewardAmount(2));
    // Index 3 is past the end and must give 0, "" and 0, the same values that a new CQuestReward
    // holds. A caller cannot tell the two apart by value and has to go by GetRewardsCount.
    EXPECT_EQ(0, quest.GetRewardType(3));
    EXPECT_EQ("", quest.GetRewardId(3));
    EXPECT_EQ(0, quest.GetRewardAmount(3));
    quest.ClearRewards();
    EXPECT_EQ(0, quest.GetRewardsCount());
}

}
