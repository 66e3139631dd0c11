// Random quests and the quest board with the rules' random source seeded:
// the templates written for the random quests (their condition naming a
// marked enemy or item, their two rewards in range for the player's level),
// the quests made from them, which end on their first update when they
// have no condition; the board's placement of the easiest candidates, its
// limits of three after a fill and five in all, and the random picks of
// the dialog window. The game's own callers reach the manager too: the
// game's start, the board NPC and a location of the scene.

#include "tests/game/support/QuestManagerFakes.h"

#include "game/flow/module/GameRPGParts.h"
#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/SceneRpgWorld.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/world/units/Location.h"
#include "game/world/units/party/NPCPartners.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Ashgrave::CQuest;
using Ashgrave::CQuestManager;
using Ashgrave::CRPGQuestsTemplate;
using Ashgrave::RPG_QUEST_STATE_ACTIVE;
using Ashgrave::RPG_QUEST_STATE_BOARD;
using Ashgrave::RPG_QUEST_STATE_BOARD_READY;
using Ashgrave::RPG_QUEST_STATE_FINISHED;
using Ashgrave::RPG_QUEST_STATE_WAITING;

namespace
{

/// The seeds each random behaviour is tried with.
const int kSeeds = 80;

/// One reward of a template.
struct SReward
{
    // One of the QUEST_REWARD numbers, which decides what id names and how amount is to be read.
    int kind;
    std::string id;
    int amount;
};

/// The three fields of a condition text ("<kind>,<name>,<count>").
std::vector<std::string> Fields(const std::string& text)
{
    // Splits at each comma: "Kill enemies (name),Dedaro,10" gives the kind, the name and the
    // count. An empty text gives no field at all, so callers check the size or the source before
    // they index.
    std::vector<std::string> fields;
    std::stringstream in(text);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

/// The game's quest manager is the test's.
class CHandedQuests : public Ashgrave::IQuestManagerAccess
{
public:
    // Keeps a reference and owns nothing, so the manager must outlive this object. The tests pass
    // the fixture's manager, which lasts for the whole test.
    explicit CHandedQuests(CQuestManager& theQuests) : quests(theQuests) {}
    CQuestManager* GetQuestManager() override { return &quests; }

private:
    CQuestManager& quests;
};

// Fixture for random quests and the board. Each draw goes through the rules' random source, which
// a test seeds first, so a result can be repeated from its seed.
class RandomQuestsTest : public ::testing::Test
{
protected:
    /// The manager updates only once it has built a scene's quests.
    void SetUp() override { ASSERT_TRUE(quests().InitQuestManager()); }

    /// Enemies "Dedaro" and "Crawler" and items "Bandage" and "Rope" can be
    /// named by a random quest; "Ghoul" and "Lamp" cannot.
    void MarkConditionRecords()
    {
        // Marking is one property per record. Two enemies and two items are marked, so a draw has
        // a real choice and a test can see both outcomes.
        for (const char* enemy : {"Dedaro", "Crawler"})
            game.rpg.templates.GetOrCreateMonstersTemplate(enemy)->SetPropertyValue("Use_in_random_quests", "1");
        game.rpg.templates.GetOrCreateMonstersTemplate("Ghoul")->SetPropertyValue("Use_in_random_quests", "0");
        for (const char* item : {"Bandage", "Rope"})
            game.rpg.templates.GetOrCreateItemsTemplate(item)->SetPropertyValue("Use_in_random_quests_condition",
                                                                               "1");
        // Marked as a reward only: no condition names it.
        game.rpg.templates.GetOrCreateItemsTemplate("Lamp")->SetPropertyValue("Use_in_random_quests_reward", "1");
    }
    /// Every enemy template is unmarked, as no template marks an item.
    void UnmarkEnemies()
    {
        // Goes through the templates by index instead of by name, so it also covers enemies that
        // the test itself did not create.
        for (int index = 0; index < game.rpg.templates.GetMonstersTemplateCount(); ++index)
            game.rpg.templates.GetMonstersTemplate(static_cast<unsigned int>(index))
                ->SetPropertyValue("Use_in_random_quests", "0");
    }

    /// The quest the last call made: the last waiting quest.
    CQuest* LastWaiting()
    {
        // New quests join the end of the waiting list, so the last index is the newest. With an
        // empty list the index asked for is -1; the tests check the result for null before using
        // it.
        const int count = quests().GetQuestCount(RPG_QUEST_STATE_WAITING);
        return quests().GetQuest(count - 1, RPG_QUEST_STATE_WAITING);
    }
    // Copies the rewards into plain values, so a test can loop over them without three indexed
    // calls for each one.
    static std::vector<SReward> Rewards(CRPGQuestsTemplate& made)
    {
        std::vector<SReward> rewards;
        for (int index = 0; index < made.GetRewardsCount(); ++index)
        {
            const auto entry = static_cast<unsigned int>(index);
            rewards.push_back({made.GetRewardType(entry), made.GetRewardId(entry), made.GetRewardAmount(entry)});
        }
        return rewards;
    }

    /// A board candidate of the template, as a scene load files it.
    CQuest* Candidate(const std::string& name, int suggestedLevel = 1)
    {
        // Board marks the template for the quest board, and the suggested level decides how early
        // the board takes it. The quest goes straight into the candidate list without a scene
        // being built.
        CRPGQuestsTemplate& made = game.QuestTemplate(name, {{"Board", 1}, {"Suggested_level", suggestedLevel}});
        return game.File(made, RPG_QUEST_STATE_BOARD);
    }
    /// A scene of `count` board templates of its own, built by the manager.
    void LoadSceneWithBoard(int count)
    {
        // The count is part of the scene's name, so a test that loads 5, 2 and then 1 candidates
        // gets scenes "board5", "board2" and "board1", and the templates of one do not join
        // another.
        const std::string scene = "board" + std::to_string(count);
        game.questWorld.sceneName = scene + ".scs";
        // Ties the scene file to the name that the templates give as their starting scene:
        // "board5.scs" has "board5" as its parent.
        game.rpg.templates.GetGameSettings().GetOrCreateSceneSettings(scene + ".scs")->SetPropertyValue("Parent_scene",
                                                                                                     scene);
        for (int made = 0; made < count; ++made)
            game.QuestTemplate(scene + " quest " + std::to_string(made), {{"Board", 1}})
                .SetPropertyValue("Starting_scene", scene);
        // The manager builds the candidates here, so the templates and the scene settings have to
        // be in place before.
        ASSERT_TRUE(quests().InitQuestManager());
        // The size noted at the scene's start is what the start's fill later goes by, so it is
        // checked before any quest is placed.
        ASSERT_EQ(count, quests().GetBoardSizeAtSceneStart());
    }
    std::vector<std::string> BoardNotices() const
    {
        // Finds the log texts as well as the notices, so one placed quest counts as two.
        std::vector<std::string> found;
        for (const std::string& call : game.questWorld.calls)
            if (call.find("New board quest available") != std::string::npos)
                found.push_back(call);
        return found;
    }

    CQuestManager& quests() { return game.quests; }
    // Restarts the random source, so what follows depends on this seed and not on the draws made
    // before.
    void Seed(int seed) { game.rpg.random.Seed(static_cast<std::uint32_t>(seed)); }

    QuestManagerFakes::CQuestManagerGame game;
};

// --- random quests ------------------------------------------------------------------------

TEST_F(RandomQuestsTest, EachNamingKindNamesAMarkedRecordWithACountOfItsRange)
{
    // Without marked records these kinds make no quest, and LastWaiting would have nothing to
    // return.
    MarkConditionRecords();
    struct SKindRow
    {
        int kind;
        // The first field as written in the template's condition text. The built condition carries
        // a number instead, which builtKind holds.
        const char* conditionKind;
        const char* verb;
        std::set<int> counts;              ///< every count the kind can draw
        std::set<std::string> names;       ///< every name it can draw
        int builtKind;                     ///< the quest's finish condition kind; 0 for none built
    };
    // The sets list complete ranges: kills by name come in steps of five, items from 1 to 10,
    // leaders from 1 to 5. Leaders have 0 at the end because no condition is built for them.
    const SKindRow rows[] = {
        {1, "Kill enemies (name)", "Kill", {5, 10, 15}, {"Dedaro", "Crawler"}, Ashgrave::CONDITION_KILL_ENEMIES_NAME},
        {2, "Pickup items", "Pickup", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"Bandage", "Rope"},
         Ashgrave::CONDITION_PICKUP_ITEMS},
        {12, "Kill leaders (name)", "Kill", {1, 2, 3, 4, 5}, {"Dedaro", "Crawler"}, 0},
    };
    // Stands outside the loop over the kinds, as the numbering of the random quests runs on from
    // one kind to the next.
    int made = 0;
    for (const SKindRow& row : rows)
    {
        SCOPED_TRACE(row.kind);
        // Collects what all the seeds draw. Comparing it with the full range at the end shows both
        // that no value lies outside and that each one does occur.
        std::set<int> counts;
        std::set<std::string> names;
        for (int seed = 1; seed <= kSeeds; ++seed)
        {
            Seed(seed);
            quests().GenerateRandomQuest(row.kind, nullptr);
            CQuest* quest = LastWaiting();
            ASSERT_NE(nullptr, quest);
            ASSERT_EQ(made + 1, quests().GetQuestCount(RPG_QUEST_STATE_WAITING));
            // Numbers start at 0, so the name uses the count before this quest. The line above
            // needs the old value too, so the step is taken here and not earlier.
            EXPECT_EQ("RandomQuest" + std::to_string(made++), quest->GetName());
            EXPECT_TRUE(quest->IsRandom);
            CRPGQuestsTemplate& written = *quest->Template;
            ASSERT_EQ(1, written.GetFinishConditionsCount());
            const std::vector<std::string> fields = Fields(written.GetFinishCondition(0));
            ASSERT_EQ(3u, fields.size()) << written.GetFinishCondition(0);
            EXPECT_EQ(row.conditionKind, fields[0]);
            // Puts the task together from the condition's own fields: "Pickup items,Rope,4" must
            // be described as "Pickup 4 Rope".
            const std::string task = std::string(row.verb) + " " + fields[2] + " " + fields[1];
            EXPECT_EQ(task, written.GetPropertyValue("Description"));
            EXPECT_EQ(task, written.GetPropertyValue("Alias")) << "the quest log lists the quest by its task";
            names.insert(fields[1]);
            // Text that is no number becomes 0, which lies in none of the expected ranges and so
            // shows up in the final comparison.
            const int count = std::atoi(fields[2].c_str());
            counts.insert(count);

            if (row.builtKind == 0)
            {
                // The template does have a condition text, but the quest made from it has none.
                // The remaining checks would index an empty list, so the row goes on to the next
                // seed.
                EXPECT_EQ(0u, quest->GetFinishConditionCount()) << "the factories know no such kind";
                continue;
            }
            ASSERT_EQ(1u, quest->GetFinishConditionCount());
            EXPECT_EQ(row.builtKind, quest->GetFinishCondition(0)->Kind);
            EXPECT_EQ(count, quest->GetFinishCondition(0)->RequiredCount);
        }
        // 80 seeds have to reach every value, also for the widest range with ten counts.
        EXPECT_EQ(row.counts, counts);
        EXPECT_EQ(row.names, names);
    }
}

// Kind 0 leaves the choice of kind to the random source. Quests with a built condition are taken
// away, and the others are followed through their end and their payment.
TEST_F(RandomQuestsTest, KindZeroDrawsAnyKindAndAQuestWithoutConditionEndsOnItsFirstUpdatePayingOnce)
{
    MarkConditionRecords();
    game.PlayerRecord().characterLevel = 3;
    std::set<std::string> drawn;
    int endedAtOnce = 0;
    for (int seed = 1; seed <= kSeeds; ++seed)
    {
        SCOPED_TRACE(seed);
        Seed(seed);
        quests().GenerateRandomQuest(0, nullptr);
        CQuest* quest = LastWaiting();
        ASSERT_NE(nullptr, quest);
        CRPGQuestsTemplate& written = *quest->Template;
        // The first condition is read only if there is one. "none" stands for a template without a
        // condition and serves as a key in the set below.
        const std::string condition =
            written.GetFinishConditionsCount() == 0 ? "none" : Fields(written.GetFinishCondition(0))[0];
        drawn.insert(condition);
        if (condition == "none")
        {
            EXPECT_EQ("New quest description", written.GetPropertyValue("Description"));
        }
        // Asks the quest and not the template: a leader quest has a condition text but no built
        // condition, so it belongs to those that end at once.
        if (quest->GetFinishConditionCount() != 0)
        {
            // Taken out so that it does not wait on while later rounds update the manager and
            // compare the player's serum.
            quests().RemoveQuest(quest->Id, RPG_QUEST_STATE_WAITING, true);
            continue;
        }

        // The serum rewards are what the player gains of serum.
        float serum = 0.0f;
        // Both rewards may be serum, so the amounts are added up: 3 and 5 make 8.
        for (const SReward& reward : Rewards(written))
            if (reward.kind == Ashgrave::QUEST_REWARD_SERUM)
                serum += static_cast<float>(reward.amount);
        const float before = game.PlayerRecord().serum;
        // Kept so that the quest can be looked up by number in the finished list after the update
        // has moved it.
        const std::int32_t id = quest->Id;
        // An update of zero time is enough, as a quest with no condition has nothing left to wait
        // for.
        quests().Update(0);
        EXPECT_NE(nullptr, quests().FindQuestById(id, RPG_QUEST_STATE_FINISHED)) << condition;
        EXPECT_FLOAT_EQ(before + serum, game.PlayerRecord().serum);
        // A second update must leave the serum alone, which shows that a finished quest is not
        // paid again.
        quests().Update(0);
        EXPECT_FLOAT_EQ(before + serum, game.PlayerRecord().serum) << "paid once";
        ++endedAtOnce;
    }
    EXPECT_EQ((std::set<std::string>{"none", "Kill enemies (name)", "Pickup items", "Kill leaders (name)"}), drawn);
    // Ten kinds in twelve end at once: far more than half of the seeds.
    EXPECT_GT(endedAtOnce, kSeeds / 2);
}

TEST_F(RandomQuestsTest, AKindWithNothingToNameMakesNoQuestButUsesUpItsName)
{
    // Makes sure an enemy record exists, so the kinds fail for want of a mark and not for want of
    // records.
    game.rpg.templates.GetOrCreateMonstersTemplate("Ghoul");
    UnmarkEnemies();
    // The reward mark must not be taken for the condition mark, or kind 2 would find this item.
    game.rpg.templates.GetOrCreateItemsTemplate("Lamp")->SetPropertyValue("Use_in_random_quests_reward", "1");
    // One call for each kind that has to name something. Each uses up a number, so the three
    // templates below are 0, 1 and 2.
    for (int kind : {1, 12, 2})
        quests().GenerateRandomQuest(kind, nullptr);
    EXPECT_EQ(0, quests().GetQuestCount(RPG_QUEST_STATE_WAITING));
    for (const char* name : {"RandomQuest0", "RandomQuest1", "RandomQuest2"})
    {
        // The template is found although no quest was made from it. It stays without condition and
        // rewards, so both are written after the name has been taken.
        CRPGQuestsTemplate* written = game.rpg.templates.FindQuestsTemplate(name);
        ASSERT_NE(nullptr, written) << name;
        EXPECT_EQ(0, written->GetFinishConditionsCount()) << name;
        EXPECT_EQ(0, written->GetRewardsCount()) << name;
    }

    // Kind 3 names no record and so succeeds. Its number 3 shows that the failed calls were
    // counted.
    quests().GenerateRandomQuest(3, nullptr);
    ASSERT_NE(nullptr, LastWaiting());
    EXPECT_EQ("RandomQuest3", LastWaiting()->GetName());
}

// Draws with many seeds for three setups and checks each reward against the range of its own kind,
// then compares the kinds seen with those possible.
TEST_F(RandomQuestsTest, EveryRandomTemplateGainsTwoRewardsInRangeForThePlayersLevel)
{
    const std::set<std::string> primaries = {"Strength", "Endurance", "Agility", "Accuracy", "Charisma", "Intelligence"};
    // Attribute number 15, "Encumbrance", has a name as well but is not among the rewards accepted
    // here.
    const std::set<std::string> secondaries = {"Health", "Stamina", "Critical hit", "Defense", "Armor"};
    const std::set<std::string> skills = {"Melee",   "Unarmed",    "Small arms", "Rifles",     "Heavy weapons",
                                          "Medical", "Explosives", "Mechanical", "Leadership", "Survival"};
    struct SLevelRow
    {
        const char* what;
        // Without a unit the level counts as 1, the same value the row gives, so the ranges below
        // need no special case.
        bool player;
        int level;          ///< the player's level
        bool marked;        ///< an item and a doctrine are marked as rewards
    };
    // The marked row has to come last: marks stay in the templates, and an earlier one would let
    // items and doctrines into the rows that expect none.
    const SLevelRow rows[] = {
        {"level 4, no item or doctrine to give", true, 4, false},
        {"no player unit: level 1", false, 1, false},
        {"level 2, an item and a doctrine to give", true, 2, true},
    };
    for (const SLevelRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Set anew for each row, as the second row takes the player away and the third needs it
        // back.
        game.rpgWorld.player = row.player ? &game.player : nullptr;
        game.PlayerRecord().characterLevel = row.level;
        if (row.marked)
        {
            game.rpg.templates.GetOrCreateItemsTemplate("Lamp")->SetPropertyValue("Use_in_random_quests_reward", "1");
            game.rpg.templates.GetGameSettings().GetOrCreateDoctrine("Rage")->SetPropertyValue("Use_in_random_quests",
                                                                                               "1");
        }
        const int level = row.level;
        std::set<int> kinds;
        for (int seed = 1; seed <= kSeeds; ++seed)
        {
            Seed(seed);
            // This kind needs no marked enemy or item, so a quest is made in each row, also in
            // those where nothing is marked.
            quests().GenerateRandomQuest(3, nullptr);
            CQuest* quest = LastWaiting();
            ASSERT_NE(nullptr, quest);
            const std::vector<SReward> rewards = Rewards(*quest->Template);
            // Two entries, which may be of the same kind. A template that could not find an item
            // or doctrine still has to end up with two.
            ASSERT_EQ(2u, rewards.size());
            for (const SReward& reward : rewards)
            {
                SCOPED_TRACE(reward.kind);
                SCOPED_TRACE(reward.id);
                kinds.insert(reward.kind);
                switch (reward.kind)
                {
                case Ashgrave::QUEST_REWARD_SERUM:
                    // Serum has no name to give, so the id is a single space.
                    EXPECT_EQ(" ", reward.id);
                    // From 3 up to level + 2: 3 to 6 at level 4, and exactly 3 at level 1.
                    EXPECT_TRUE(reward.amount >= 3 && reward.amount < 3 + level) << reward.amount;
                    break;
                case Ashgrave::QUEST_REWARD_ITEM:
                    // One item is marked in this test, so an item reward can name no other.
                    EXPECT_EQ("Lamp", reward.id);
                    EXPECT_EQ(1, reward.amount);
                    break;
                case Ashgrave::QUEST_REWARD_DOCTRINE:
                    EXPECT_EQ("Rage", reward.id);
                    EXPECT_EQ(1, reward.amount);
                    break;
                case Ashgrave::QUEST_REWARD_PRIMARY_ATTRIBUTE:
                case Ashgrave::QUEST_REWARD_SKILL:
                {
                    const std::set<std::string>& names =
                        reward.kind == Ashgrave::QUEST_REWARD_SKILL ? skills : primaries;
                    EXPECT_EQ(1u, names.count(reward.id));
                    // Steps of a hundred times the level, one to five of them: at level 4 that is
                    // 400, 800 and so on up to 2000.
                    EXPECT_EQ(0, reward.amount % (level * 100)) << reward.amount;
                    EXPECT_TRUE(reward.amount >= level * 100 && reward.amount <= level * 500) << reward.amount;
                    break;
                }
                case Ashgrave::QUEST_REWARD_SECONDARY_ATTRIBUTE:
                {
                    EXPECT_EQ(1u, secondaries.count(reward.id));
                    // Health and stamina grow with the level, while the other secondary attributes
                    // gain 1 or 2 at any level.
                    const bool grows = reward.id == "Health" || reward.id == "Stamina";
                    const int step = grows ? level * 10 : 1;
                    // One or two steps: at level 2 health gains 20 or 40, and armor 1 or 2.
                    EXPECT_TRUE(reward.amount == step || reward.amount == 2 * step) << reward.amount;
                    break;
                }
                default:
                    ADD_FAILURE() << "no reward of this kind is drawn";
                }
            }
        }
        // Items and doctrines, kinds 1 and 2, need a marked record. With none marked, the two
        // rewards must come from the other four kinds.
        const std::set<int> expected =
            row.marked ? std::set<int>{0, 1, 2, 3, 4, 5} : std::set<int>{0, 3, 4, 5};
        EXPECT_EQ(expected, kinds);
    }
}

TEST_F(RandomQuestsTest, AReusedTemplateKeepsItsEarlierRewards)
{
    quests().GenerateRandomQuest(5, nullptr);
    // The first random quest of a new manager has number 0, so the name is known without asking
    // the quest.
    CRPGQuestsTemplate* written = game.rpg.templates.FindQuestsTemplate("RandomQuest0");
    ASSERT_NE(nullptr, written);
    ASSERT_EQ(2, written->GetRewardsCount());
    {
        // Another manager numbers its random quests from 0 again, in the same templates.
        CQuestManager other;
        // This manager is used without building a scene, which only updates need. Both managers
        // share the game's templates, so the name leads to the same one.
        other.GenerateRandomQuest(5, nullptr);
        EXPECT_EQ(written, other.GetQuest(0, RPG_QUEST_STATE_WAITING)->Template);
    }
    // Two rewards from each manager: the second call adds to the list instead of starting it
    // afresh. The template also outlives the manager that wrote to it last.
    EXPECT_EQ(4, written->GetRewardsCount());
}

TEST_F(RandomQuestsTest, TheSceneFindsTheLocationThatAsksByItsNameForItsRandomQuest)
{
    Ashgrave::CLocation ruins("Ruins", nullptr, "Location", nullptr);
    // The scene receives just a name, so the location has to be registered under it for the lookup
    // to find it.
    game.managerWorld.locations["Ruins"] = &ruins;
    CHandedQuests access(quests());
    // Hands the test's manager to the game for the length of this scope; the world below has no
    // other link to it.
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerAccess> handed{access};
    Ashgrave::CSceneRpgWorld world;

    world.GenerateRandomQuest(4, "Ruins");
    // A name that no location has still makes a quest, marked as random, but with no location to
    // belong to.
    world.GenerateRandomQuest(4, "Nowhere");
    ASSERT_EQ(2, quests().GetQuestCount(RPG_QUEST_STATE_WAITING));
    CQuest* atRuins = quests().GetQuest(0, RPG_QUEST_STATE_WAITING);
    EXPECT_EQ(&ruins, atRuins->RandomQuestLocation.Get());
    EXPECT_EQ(nullptr, quests().GetQuest(1, RPG_QUEST_STATE_WAITING)->RandomQuestLocation.Get());
    EXPECT_TRUE(quests().GetQuest(1, RPG_QUEST_STATE_WAITING)->IsRandom);

    // The location is local to this test while the manager belongs to the fixture and lives
    // longer, so the quests that refer to it are cleared first.
    quests().ClearQuestList(RPG_QUEST_STATE_WAITING);
}

// --- the quest board ------------------------------------------------------------------------

TEST_F(RandomQuestsTest, TheBoardTakesTheCandidatesOfTheLowestSuggestedLevelFirst)
{
    // Filed out of order, with level 3 ahead of level 1, so a board that simply took the first
    // candidates would be noticed.
    CQuest* level0 = Candidate("Level 0", 0);
    CQuest* level3 = Candidate("Level 3", 3);
    CQuest* level1 = Candidate("Level 1", 1);
    CQuest* tooHigh = Candidate("Level 1001", 1001);

    // Levels 0 and 1 both count as 1: either may come first, and both before level 3.
    for (int placed = 0; placed < 2; ++placed)
        quests().PlaceBoardQuest();
    EXPECT_EQ(2, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
    for (CQuest* quest : {level0, level1})
    {
        EXPECT_EQ(quest, quests().FindQuestById(quest->Id, RPG_QUEST_STATE_BOARD_READY));
        EXPECT_EQ(RPG_QUEST_STATE_BOARD_READY, quest->State);
        // Placing moves the quest: it takes the new state and is no longer among the candidates.
        EXPECT_EQ(nullptr, quests().FindQuestById(quest->Id, RPG_QUEST_STATE_BOARD));
    }
    quests().PlaceBoardQuest();
    EXPECT_EQ(level3, quests().FindQuestById(level3->Id, RPG_QUEST_STATE_BOARD_READY));

    // A level above a thousand is never offered.
    quests().PlaceBoardQuest();
    // The fourth call places nothing and the count stays at 3, though the board has room and a
    // candidate is left.
    EXPECT_EQ(3, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
    EXPECT_EQ(tooHigh, quests().GetQuest(0, RPG_QUEST_STATE_BOARD));
    // Three of each text for four calls, as the call that placed nothing must not announce
    // anything.
    EXPECT_EQ((std::vector<std::string>(3, "log 0 New board quest available")),
              game.questWorld.CallsOf("log 0 New board"));
    EXPECT_EQ((std::vector<std::string>(3, "notice New board quest available")),
              game.questWorld.CallsOf("notice New board"));
}

TEST_F(RandomQuestsTest, TheBoardHoldsFiveQuestsAtMostAndNothingComesWithoutCandidates)
{
    // With no candidates the call simply does nothing, which matters since ended quests may ask
    // for a new one at any time.
    quests().PlaceBoardQuest();
    EXPECT_EQ(0, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
    for (int made = 0; made < 7; ++made)
        Candidate("Errand " + std::to_string(made));
    // Seven tries for seven candidates: five are placed, and the two tries against a full board
    // leave two candidates behind.
    for (int tries = 0; tries < 7; ++tries)
        quests().PlaceBoardQuest();
    EXPECT_EQ(CQuestManager::kBoardCapacity, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
    EXPECT_EQ(2, quests().GetQuestCount(RPG_QUEST_STATE_BOARD));
    // A log text and a notice for each placed quest, 10 in all, so the refused tries were silent.
    EXPECT_EQ(2u * CQuestManager::kBoardCapacity, BoardNotices().size());
}

// The start's fill draws how many quests to place, but goes ahead only while the number of
// candidates is still what the scene's start noted.
TEST_F(RandomQuestsTest, TheGamesStartPlacesOneToThreeQuestsOnlyOnABoardAsTheSceneBuiltIt)
{
    struct SStartRow
    {
        int candidates;
        std::set<int> filled;   ///< every number of board quests a start can leave
    };
    // The draw goes up to three and is limited by the supply: of two candidates one or two are
    // placed, of one candidate one.
    const SStartRow rows[] = {{5, {1, 2, 3}}, {2, {1, 2}}, {1, {1}}};
    for (const SStartRow& row : rows)
    {
        SCOPED_TRACE(row.candidates);
        LoadSceneWithBoard(row.candidates);
        std::set<int> filled;
        for (int seed = 1; seed <= 30; ++seed)
        {
            SCOPED_TRACE(seed);
            // Builds the scene's quests again, so each seed begins with an empty board and the
            // full number of candidates.
            ASSERT_TRUE(quests().InitQuestManager());
            // Seeded after the rebuild, so the fill's draw comes from the start of the sequence.
            Seed(seed);
            quests().FillQuestBoard(true);
            const int onBoard = quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY);
            // Quests just move between the two lists, so their sum stays at the number of
            // candidates.
            EXPECT_EQ(row.candidates, onBoard + quests().GetQuestCount(RPG_QUEST_STATE_BOARD));
            filled.insert(onBoard);
            // A second start finds a candidate gone since the scene built them: nothing more.
            quests().FillQuestBoard(true);
            EXPECT_EQ(onBoard, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
        }
        EXPECT_EQ(row.filled, filled);
    }
}

TEST_F(RandomQuestsTest, TheBoardNpcFillsTheBoardUpToThree)
{
    for (int made = 0; made < 6; ++made)
        Candidate("Errand " + std::to_string(made));
    // The board starts with one quest, so the fill has to add two rather than three.
    quests().PlaceBoardQuest();
    for (int seed = 1; seed <= 3; ++seed)
    {
        Seed(seed);
        // The first round brings the board to three; the others find it full for this purpose and
        // change nothing.
        quests().FillQuestBoard(false);
        EXPECT_EQ(CQuestManager::kBoardFillTarget, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
    }
    EXPECT_EQ(6u, BoardNotices().size()) << "a log text and a notice for each of three; a full board takes no more";

    // A board filled beyond three by ended quests is left as it is.
    quests().PlaceBoardQuest();
    quests().FillQuestBoard(false);
    EXPECT_EQ(4, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
}

TEST_F(RandomQuestsTest, ARandomPickComesFromTheBoardListsOnly)
{
    // Asked while both lists are still empty, where a pick has nothing to choose from and returns
    // null.
    EXPECT_EQ(nullptr, quests().PickRandomBoardQuest(RPG_QUEST_STATE_BOARD));
    EXPECT_EQ(nullptr, quests().PickRandomBoardQuest(RPG_QUEST_STATE_BOARD_READY));
    std::vector<CQuest*> board;
    for (int made = 0; made < 3; ++made)
        board.push_back(game.File(game.QuestTemplate("Offer " + std::to_string(made)), RPG_QUEST_STATE_BOARD_READY));
    CQuest* candidate = Candidate("Candidate");
    game.File(game.QuestTemplate("Waiting"), RPG_QUEST_STATE_WAITING);
    game.File(game.QuestTemplate("Active"), RPG_QUEST_STATE_ACTIVE);

    // The first two lists hold a quest, so null comes from the list itself and not from its being
    // empty. -1 and 6 are no lists at all.
    for (int list : std::vector<int>{RPG_QUEST_STATE_WAITING, RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_FINISHED, -1, 6})
        EXPECT_EQ(nullptr, quests().PickRandomBoardQuest(list)) << list;
    // No seed is needed with a single candidate, as it is the one possible pick.
    EXPECT_EQ(candidate, quests().PickRandomBoardQuest(RPG_QUEST_STATE_BOARD));
    std::set<CQuest*> picked;
    for (int seed = 1; seed <= 30; ++seed)
    {
        Seed(seed);
        // Each of the three offers has to turn up within 30 seeds, or the comparison with the
        // whole board fails.
        picked.insert(quests().PickRandomBoardQuest(RPG_QUEST_STATE_BOARD_READY));
    }
    EXPECT_EQ(std::set<CQuest*>(board.begin(), board.end()), picked);
    EXPECT_EQ(3, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY)) << "a pick leaves the quest where it is";
}

TEST_F(RandomQuestsTest, TheGamesStartAndTheBoardNpcFillTheGamesBoard)
{
    CHandedQuests access(quests());
    // Must stand before the game's hook and the NPC are called, as both reach the manager through
    // this access.
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerAccess> handed{access};
    // Six candidates are enough for both steps: the start places at most three, and at least three
    // remain for the NPC.
    LoadSceneWithBoard(6);
    Seed(1);
    Ashgrave::CGameRPGParts parts;
    // The exact number depends on the draw, so the check accepts any number from one to three.
    parts.OnGameStartedHook();
    const int started = quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY);
    EXPECT_TRUE(started >= 1 && started <= 3) << started;

    // Takes one away, so that even a start that placed three leaves the NPC something to fill.
    quests().RemoveQuest(quests().GetQuest(0, RPG_QUEST_STATE_BOARD_READY)->Id, RPG_QUEST_STATE_BOARD_READY, true);
    Ashgrave::NPCPartners().FillQuestBoard();
    EXPECT_EQ(CQuestManager::kBoardFillTarget, quests().GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
}

// --- names ----------------------------------------------------------------------------------

TEST_F(RandomQuestsTest, AttributesAndSkillsHaveTheirNamesAndOtherNumbersNone)
{
    struct SNameRow
    {
        int number;
        const char* attribute;
        const char* skill;
    };
    // The rows stand at the ends of each range and just outside: attributes 1 to 6 and 10 to 15,
    // skills 101 to 110. The numbers 0, 7, 9, 16, 100 and 111 next to them have no name, nor does
    // a negative one.
    const SNameRow rows[] = {
        {0, "", ""},          {1, "Strength", ""},        {6, "Intelligence", ""}, {7, "", ""},
        {9, "", ""},          {10, "Health", ""},         {12, "Critical hit", ""}, {15, "Encumbrance", ""},
        {16, "", ""},         {100, "", ""},              {101, "", "Melee"},       {105, "", "Heavy weapons"},
        {110, "", "Survival"}, {111, "", ""},             {-1, "", ""},
    };
    for (const SNameRow& row : rows)
    {
        // Both lookups get the same number, so a row also shows that an attribute's number names
        // no skill and the other way round.
        EXPECT_EQ(row.attribute, CQuestManager::GetAttributeName(row.number)) << row.number;
        EXPECT_EQ(row.skill, CQuestManager::GetSkillName(row.number)) << row.number;
    }
}

}
