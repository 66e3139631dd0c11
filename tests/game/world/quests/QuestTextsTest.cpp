// The texts the player reads about a quest: each condition kind's line in
// the objective, in the fail list and in the HUD's tracked-quest entry; the
// reward lines; and how the quest log's pages put the parts together.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/QuestManagerFakes.h"
#include "tests/support/MemoryLog.h"

#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/text/TextFunctions.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Ashgrave::CCondition;
using Ashgrave::CQuest;
using Ashgrave::RPG_QUEST_STATE_ACTIVE;

namespace QuestTextsTests
{

// Opens a highlighted value: bold face and the blue FF004080. There is no closing tag, so the
// style runs on until the text itself switches back.
const std::string kValue = "[font='Postface-16Bold'][colour='FF004080']";
// The plain style a text returns to. The expected objective and fail lists end with it even when
// they hold no line, so it appears in nearly all the page strings below.
const std::string kBody = "[font='Postface-16'][colour='FF000000']";

// Wraps a value so that what follows it reads in the plain style again: Valued("5") is the bold
// blue tags, 5, then the regular black tags.
std::string Valued(const std::string& value) { return kValue + value + kBody; }

/// Sets up a condition a test made.
using ConditionSetup = std::function<void(CCondition&)>;

// Fixture that keeps a manager with its fakes, and builds a quest whose two condition lists are
// alike, so that a single setup yields the objective, the fail list and the HUD entry together.
class QuestTextsTest : public ::testing::Test
{
protected:
    // The page for resolved quests writes into a window looked up by name, so the window must be
    // known before any test shows that page. The active page's window is already part of the game
    // fixture as questText.
    QuestTextsTest() { game.managerWorld.windows["QuestMultilineEditHidden"] = &resolvedText; }

    /// A quest of a new template whose lists hold one condition each of the
    /// kind, set up alike; filed in the list.
    CQuest* QuestWith(int kind, const ConditionSetup& setup, int list = RPG_QUEST_STATE_ACTIVE)
    {
        // The counter is raised before use, so the first template is "Quest1" and each further
        // quest of a test gets a name of its own.
        Ashgrave::CRPGQuestsTemplate& made = game.QuestTemplate("Quest" + std::to_string(++madeCount));
        // HudProgress expects this alias in its prefix, and the quest info shows it as the title.
        made.SetPropertyValue("Alias", "Errand");
        CQuest* quest = game.quests.CreateQuest(&made);
        // Both lists get a condition of their own rather than a shared one, because each list owns
        // what it holds.
        for (auto* conditions : {&quest->FinishConditions, &quest->FailConditions})
        {
            // The condition is moved into the list first and set up through back(), as the list is
            // its owner from then on.
            conditions->push_back(std::make_unique<CCondition>(quest, kind));
            setup(*conditions->back());
        }
        // State and list start with the same number but are separate: the objective's wording
        // follows State, while HUD entries are looked up in the active list.
        quest->State = list;
        // An EXPECT and not an ASSERT, since a gtest ASSERT returns without a value and cannot
        // stand in a method that returns a pointer.
        EXPECT_TRUE(game.quests.AddQuest(quest, list));
        return quest;
    }
    /// The HUD entry's progress of the first active quest.
    std::string HudProgress()
    {
        // The first argument is an index among the active quests, not a quest id. A test that
        // wants the entry of a particular quest must therefore keep it first in that list.
        game.quests.ShowQuestInfo(0, 0);
        const std::string prefix = "[font='Journal-13'][colour='FFFFFFFF']Errand[font='hudAmmo'][colour='FFE0E0E0']    ";
        const std::string line = game.managerWorld.entries[1];
        EXPECT_EQ(prefix, line.substr(0, prefix.size()));
        // With a line shorter than the prefix, substr would throw for a start past the end. The
        // minimum turns that into an empty result, and the comparison above still reports the
        // mismatch.
        return line.substr(std::min(prefix.size(), line.size()));
    }

    QuestManagerFakes::CQuestManagerGame game;
    QuestManagerFakes::CQuestTextWindow resolvedText;
    int madeCount = 0;
};

/// One condition kind's texts: the objective line (live and finished), the
/// fail line, the HUD fragment of a finish and of a fail condition.
struct SConditionTextRow
{
    // Names the row in a failure's trace, as all rows run through the same checks.
    const char* what;
    int kind;
    ConditionSetup setup;
    // Expected lines without the heading and the closing style, which the test adds. An empty
    // string means that the kind adds no line.
    std::string objective;
    // The same condition after the quest's State turns to finished, with no counter changed: a
    // live "Medkit used: 1/2" reads "2/2" here.
    std::string finished;
    // Holds for both states, as the fail list shows progress without the required count and does
    // not follow the quest's state.
    std::string fail;
    std::string hud;
    // Follows hud directly with no separator, so the ration row's full progress is " Ration: 5/5(
    // Ration: 5 ) ".
    std::string hudFail;
};

// Fills the counting fields in one call. What target means depends on the kind: an enemy, a
// weapon, an item or nothing. For kills by name, second is an alias that replaces the target in
// the text, and "Any" reads as "Dedaros".
void Kills(CCondition& c, const char* target, const char* second, int done, int required)
{
    c.Target = target;
    c.SecondTarget = second;
    c.CurrentCount = done;
    c.RequiredCount = required;
}

// Runs each row through a quest of its own, first active and then finished, and takes the quest
// out before the next row.
TEST_F(QuestTextsTest, EachConditionKindReadsItsOwnWayInEveryText)
{
    // Lies between the amounts of the two serum rows: of 50 the player holds 20.50, while of 10
    // the held amount is cut to 10.00.
    game.PlayerRecord().serum = 20.5f;
    const std::vector<SConditionTextRow> rows = {
        {"kills show the alias, uncapped", Ashgrave::CONDITION_KILL_ENEMIES_NAME,
         [](CCondition& c) { Kills(c, "Grunt", "Big Grunt", 7, 5); }, "     - Big Grunt: 7/5\n",
         "     - Big Grunt: 5/5\n", "     - Big Grunt: 7\n", " Big Grunt: 7/5", "( Big Grunt: 7 ) "},
        {"kills by type without alias show the target", Ashgrave::CONDITION_KILL_ENEMIES_TYPE,
         [](CCondition& c) { Kills(c, "Dedaro Fat", "", 1, 3); }, "     - Dedaro Fat: 1/3\n",
         "     - Dedaro Fat: 3/3\n", "     - Dedaro Fat: 1\n", " Dedaro Fat: 1/3", "( Dedaro Fat: 1 ) "},
        {"any enemy reads as the dedaros", Ashgrave::CONDITION_KILL_ENEMIES_ALL_NAME,
         [](CCondition& c) { Kills(c, "Grunt", "Any", 0, 2); }, "     - Dedaros: 0/2\n", "     - Dedaros: 2/2\n",
         "     - Dedaros: 0\n", " Dedaros: 0/2", "( Dedaros: 0 ) "},
        {"kills with a weapon", Ashgrave::CONDITION_KILL_ENEMIES_WEAPON,
         [](CCondition& c) { Kills(c, "Katana", "", 4, 6); }, "     - Dedaros: 4/6\n", "     - Dedaros: 6/6\n",
         "     - Dedaros: 4\n", " Dedaros: 4/6", "( Dedaros: 4 ) "},
        {"elite kills", Ashgrave::CONDITION_KILL_ELITE_TYPE, [](CCondition& c) { Kills(c, "", "", 1, 2); },
         "     - Elite dedaros: 1/2\n", "     - Elite dedaros: 2/2\n", "     -  Elite dedaros: 1\n",
         " Elite dedaros: 1/2", "( Elite dedaros: 1 ) "},
        {"items held are capped at the target", Ashgrave::CONDITION_PICKUP_ITEMS,
         [](CCondition& c) { Kills(c, "Ration", "", 7, 5); }, "     - Ration: 5/5\n", "     - Ration: 5/5\n",
         "     - Ration: 5\n", " Ration: 5/5", "( Ration: 5 ) "},
        {"items used", Ashgrave::CONDITION_USE_ITEM, [](CCondition& c) { Kills(c, "Medkit", "", 1, 2); },
         "     - Medkit used: 1/2\n", "     - Medkit used: 2/2\n", "     - Medkit used: 1\n", " Medkit used: 1/2",
         "( Medkit used: 1 ) "},
        {"ranged weapons of any subtype", Ashgrave::CONDITION_HAVE_RANGED_WEAPONS,
         [](CCondition& c) { Kills(c, "", "", 1, 2); }, "     - Ranged weapons: 1/2\n",
         "     - Ranged weapons: 2/2\n", "     - Ranged weapons: 1\n", " Ranged weapons: 1/2",
         "( Ranged weapons: 1 )"},
        {"melee weapons of a subtype name it", Ashgrave::CONDITION_HAVE_MELEE_WEAPONS,
         [](CCondition& c) {
             // Three held of one needed, so the expected 1/1 also shows that weapons held are
             // capped like items, unlike kills, which may read 7/5.
             Kills(c, "", "", 3, 1);
             // A subtype number replaces the general wording: 31 reads "Katana", while the ranged
             // row above leaves the field at its default and reads "Ranged weapons".
             c.WeaponType = 31;
         },
         "     - Katana: 1/1\n", "     - Katana: 1/1\n", "     - Katana: 1\n", " Katana: 1/1", "( Katana: 1 )"},
        {"time left in whole seconds; none once finished", Ashgrave::CONDITION_TIME,
         [](CCondition& c) {
             c.DurationSeconds = 60;
             // 12500 ms of 60 s leave 47.5 s, which the texts give as 48. Once the quest is
             // finished the objective reads 0/60, though this value is unchanged.
             c.ElapsedMs = 12500;
         },
         "     - Time left: 48/60\n", "     - Time left: 0/60\n", "     - Time left: 48/60\n", " Time left: 48/60",
         "( Time left: 48/60 ) "},
        {"serum held, finished or not", Ashgrave::CONDITION_SERUM, [](CCondition& c) { c.SerumAmount = 50.0f; },
         "     - Serum:  20.50/ 50.00\n", "     - Serum:  20.50/ 50.00\n", "     - Serum:  20.50\n",
         " Serum:  20.50/ 50.00", "( Serum:  20.50 ) "},
        {"serum beyond the amount is capped", Ashgrave::CONDITION_SERUM, [](CCondition& c) { c.SerumAmount = 10.0f; },
         "     - Serum:  10.00/ 10.00\n", "     - Serum:  10.00/ 10.00\n", "     - Serum:  10.00\n",
         " Serum:  10.00/ 10.00", "( Serum:  10.00 ) "},
        {"the player's death has no HUD fragment", Ashgrave::CONDITION_PLAYER_IS_DEAD, [](CCondition&) {},
         "     - Player dies\n", "     - Player dies\n", "     - Player dies\n", "", ""},
        {"a lost defence", Ashgrave::CONDITION_DEFEND_FAIL_STAGE, [](CCondition&) {},
         "     - Fail to defend the area\n", "     - Fail to defend the area\n", "     - Fail to defend the area \n",
         " Fail to defend the area", "Fail to defend the area "},
        {"a doctrine to learn", Ashgrave::CONDITION_LEARN_DOCTRINE, [](CCondition& c) { c.Target = "Sprint"; },
         "     - Learn doctrine: Sprint\n", "     - Learn doctrine: Sprint\n", "     - Learn doctrine: Sprint\n",
         " Learn doctrine: Sprint", "( Learn doctrine: Sprint ) "},
        {"any level-up", Ashgrave::CONDITION_PLAYER_LEVEL_UP, [](CCondition& c) { c.Value = -1; },
         "     - Player level up\n", "     - Player level up\n", "     - Player level up\n", " Player level up",
         "( Player level up )"},
        {"a level to reach", Ashgrave::CONDITION_PLAYER_LEVEL_UP, [](CCondition& c) { c.Value = 7; },
         "     - Player reach level 7\n", "     - Player reach level 7\n", "     - Player reach level 7\n",
         " Player reach level 7", "( Player reach level 7 )"},
        {"a location has no text", Ashgrave::CONDITION_ENTER_LOCATION, [](CCondition& c) { c.Target = "Mill"; }, "",
         "", "", "", ""},
    };
    // The leading line break parts the fail list from the objective above it. The red set here
    // colours all the list's lines until the closing body style.
    const std::string failHeading = "\nQuest fail conditions:[font='Postface-16'][colour='FFFF0000']\n";
    for (const SConditionTextRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        CQuest* quest = QuestWith(row.kind, row.setup);
        // For a kind without text, such as a location, the heading and the closing style are still
        // expected with nothing between them.
        EXPECT_EQ("Objective:\n" + row.objective + kBody, game.quests.GetQuestObjectiveAsText(quest));
        EXPECT_EQ(failHeading + row.fail + kBody, game.quests.GetQuestFailConditionsAsText(quest));
        EXPECT_EQ(row.hud + row.hudFail, HudProgress());
        // Only State changes; the quest stays filed in the active list, and its counters stay too.
        // The new numbers in the objective thus come from the state alone: 7/5 kills turn into
        // 5/5.
        quest->State = Ashgrave::RPG_QUEST_STATE_FINISHED;
        EXPECT_EQ("Objective:\n" + row.finished + kBody, game.quests.GetQuestObjectiveAsText(quest));
        EXPECT_EQ(failHeading + row.fail + kBody, game.quests.GetQuestFailConditionsAsText(quest))
            << "the fail list ignores the quest's state";
        // HudProgress reads the first active quest, so a quest left behind would make each later
        // row compare the wrong entry. Hence the ASSERT, which ends the test.
        ASSERT_TRUE(game.quests.RemoveQuest(quest->Id, RPG_QUEST_STATE_ACTIVE, true));
    }
}

// Checks how the parts are joined when a list has two conditions and the template adds its own
// objective texts, and then the cases in which there is nothing to show.
TEST_F(QuestTextsTest, ObjectivesJoinTheirConditionsAndTheHUDSeparatesThem)
{
    CQuest* quest = QuestWith(Ashgrave::CONDITION_USE_ITEM, [](CCondition& c) { Kills(c, "Medkit", "", 1, 2); });
    // Goes into the finish list alone, so the objective has two lines to join while the fail list
    // keeps one.
    auto second = std::make_unique<CCondition>(quest, Ashgrave::CONDITION_LEARN_DOCTRINE);
    second->Target = "Sprint";
    quest->FinishConditions.push_back(std::move(second));
    // The template's own texts stand before the condition lines on the pages. They are set after
    // the quest was made, so the pages must read the template when they are built.
    quest->Template->SetPropertyValue("Objective", "Patch them up");
    quest->Template->SetPropertyValue("Fail_objective", "Keep them alive");

    // After the objective's text only the font is reset. No colour tag follows until the closing
    // body style, so the condition lines come under the value colour.
    EXPECT_EQ("Objective:\n     " + kValue + "Patch them up[font='Postface-16']\n     - Medkit used: 1/2\n" +
                  "     - Learn doctrine: Sprint\n" + kBody,
              game.quests.GetQuestObjectiveAsText(quest));
    // The fail objective has no value style of its own and stands under the heading's red.
    EXPECT_EQ("\nQuest fail conditions:[font='Postface-16'][colour='FFFF0000']\n     Keep them alive\n"
              "     - Medkit used: 1\n" + kBody,
              game.quests.GetQuestFailConditionsAsText(quest));
    // Finish fragments are joined by a comma and a space. The template's fail text stands before
    // the fail fragment, whereas "Patch them up" does not appear in the HUD entry at all.
    EXPECT_EQ(" Medkit used: 1/2,  Learn doctrine: SprintKeep them alive   ( Medkit used: 1 ) ", HudProgress())
        << "the second fragment keeps its own space after the comma";
    EXPECT_EQ(2, game.managerWorld.entryColours[1]);
    // The entry carries the quest's id and its full info text besides the short line, both taken
    // from the same quest.
    EXPECT_EQ(quest->Id, game.managerWorld.entryIds[1]);
    EXPECT_EQ(game.quests.GetQuestInfoAsText(quest), game.managerWorld.entryInfos[1]);

    // A quest without template, or a null one, has no texts and no entry.
    CQuest bare;
    EXPECT_EQ("", game.quests.GetQuestObjectiveAsText(&bare));
    EXPECT_EQ("", game.quests.GetQuestFailConditionsAsText(nullptr));
    EXPECT_EQ("", game.quests.GetQuestInfoAsText(nullptr));
    EXPECT_EQ("", game.quests.GetQuestRewardsAsText(nullptr));
    // The entry made by HudProgress is dropped first; otherwise the check below could not tell a
    // new entry from the old one.
    game.managerWorld.entries.clear();
    // One quest is active, so index 1 is just past the end and -1 just before the start.
    game.quests.ShowQuestInfo(1, 0);
    game.quests.ShowQuestInfo(-1, 0);
    EXPECT_TRUE(game.managerWorld.entries.empty()) << "no active quest at those indexes";
}

TEST_F(QuestTextsTest, WithoutAPlayerTheSerumConditionHasNoLine)
{
    CQuest* quest = QuestWith(Ashgrave::CONDITION_SERUM, [](CCondition& c) { c.SerumAmount = 5.0f; });
    // The player goes after the quest is made, so the text must cope with a missing player when it
    // is built. It leaves out the serum line and keeps the heading and the closing style.
    game.rpgWorld.player = nullptr;
    EXPECT_EQ("Objective:\n" + kBody, game.quests.GetQuestObjectiveAsText(quest));
}

TEST_F(QuestTextsTest, AWeaponConditionOfAnUnlistedSubtypeReadsNoSubtype)
{
    // Numbers between and beyond the listed subtypes, and a negative one. They read "No subtype",
    // not the general "Ranged weapons" of a condition whose subtype was left alone.
    for (int subtype : {20, 22, 23, 27, 28, 32, -3})
    {
        SCOPED_TRACE(subtype);
        CQuest* quest = QuestWith(Ashgrave::CONDITION_HAVE_RANGED_WEAPONS, [subtype](CCondition& c) {
            Kills(c, "", "", 0, 1);
            c.WeaponType = subtype;
        });
        // The text is asked for by quest pointer and not by index, so the quests of earlier rounds
        // may stay in the active list.
        EXPECT_EQ("Objective:\n     - No subtype: 0/1\n" + kBody, game.quests.GetQuestObjectiveAsText(quest));
    }
}

/// One reward of a template and its line.
struct SRewardTextRow
{
    const char* what;
    int type;
    const char* id;
    // Its meaning depends on the reward: a number of rations, but a quality for the rifle and for
    // random weapons, where 0 is common, 3 elite and 10 random.
    int amount;
    // Asks for amounts times the player's level. It changes serum, experience and similar sums,
    // but neither an item's quality or count nor a teammate.
    bool atPlayerLevel;
    // Empty where the reward adds no line, as with an unknown item or an unknown kind.
    std::string line;
};

// Gives each reward a template of its own and compares the whole text, then checks two rewards
// together with the player gone.
TEST_F(QuestTextsTest, EachRewardKindHasItsLine)
{
    // A level other than 1 makes the multiplication visible: 10 serum becomes 70 and 3 skill
    // experience becomes 21.
    game.PlayerRecord().characterLevel = 7;
    Ashgrave::CRPGTemplateManager& templates = game.rpg.templates;
    Ashgrave::CRPGItemsTemplate* rifle = templates.GetOrCreateItemsTemplate("Rifle");
    // The item's type decides how the amount is read: with type 1 the rifle's amount is a quality,
    // with type 3 the ration's is a count.
    rifle->SetPropertyValue("Type", "1");
    rifle->SetPropertyValue("Alias", "Hunting rifle");
    templates.GetOrCreateItemsTemplate("Ration")->SetPropertyValue("Type", "3");
    // This alias shows when the doctrine is given as an item, where the id "sprint" is found in
    // spite of its small letter. Reward kinds 2 and 7 print the id "Sprint" instead.
    templates.GetGameSettings().GetOrCreateDoctrine("Sprint")->SetPropertyValue("Alias", "Fast feet");

    // Uncommon shares the general value style, while rare and elite have colours of their own.
    // Common is written with no style at all.
    const std::string uncommon = Valued("uncommon");
    const std::string rare = "[font='Postface-16Bold'][colour='FF6F9925']rare" + kBody;
    const std::string elite = "[font='Postface-16Bold'][colour='FFFF6215']elite" + kBody;
    const std::vector<SRewardTextRow> rows = {
        {"serum at the player's level", 0, "", 10, true, "     " + Valued("70") + " serum\n"},
        {"serum", 0, "", 10, false, "     " + Valued("10") + " serum\n"},
        {"an item with quality: random", 1, "Rifle", 10, false,
         "     " + Valued("Hunting rifle") + " (" + Valued("random quality") + ")\n"},
        {"an item with quality: elite", 1, "Rifle", 3, true, "     " + Valued("Hunting rifle") + " (" + elite + ")\n"},
        {"an item with quality: common", 1, "Rifle", 0, false, "     " + Valued("Hunting rifle") + " (common)\n"},
        {"several items without alias", 1, "Ration", 3, true, "     " + Valued("3") + " " + Valued("Ration") + "\n"},
        {"one item", 1, "Ration", 1, false, "     " + Valued("Ration") + "\n"},
        {"a doctrine as an item", 1, "sprint", 1, false, "     " + Valued("Fast feet") + "\n"},
        {"an unknown item", 1, "Nothing", 1, false, ""},
        {"a doctrine", 2, "Sprint", 1, true, "     Learn " + Valued("Sprint") + " doctrine\n"},
        {"primary attribute experience", 3, "Strength", 10, true,
         "     " + Valued("70") + " experience to " + Valued("Strength") + " attribute\n"},
        {"a secondary attribute", 4, "Health", 5, false, "     + " + Valued("5") + " " + Valued("Health") + "\n"},
        {"skill experience", 5, "Melee", 3, true, "     " + Valued("21") + " experience to " + Valued("Melee") + " skill\n"},
        {"a teammate is never multiplied", 6, "Marek", 4, true, "     Get teammate " + Valued("Marek") + "\n"},
        {"a doctrine book", 7, "Sprint", 1, true, "     " + Valued("Sprint") + " doctrine book\n"},
        {"a random doctrine book", 8, "Basic", 1, false, "     Random " + Valued("Basic doctrine book") + "\n"},
        {"a random weapon of any quality", 9, "Any", 10, true, "     Random quality weapon\n"},
        {"a random rare melee weapon", 9, "Melee", 2, false, "     Random " + rare + " Melee weapon\n"},
        {"a random uncommon weapon", 9, "Any", 1, false, "     Random " + uncommon + " weapon\n"},
        {"a random weapon of an unlisted quality", 9, "Any", 5, false, "     Random common weapon\n"},
        {"an unknown kind", 42, "Gold", 1, false, ""},
    };
    for (const SRewardTextRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // A new template for each row, as rewards add up in a template and the lines of earlier
        // rows would otherwise join this one's.
        Ashgrave::CRPGQuestsTemplate questTemplate;
        questTemplate.SetPropertyValue("At_player_level", row.atPlayerLevel ? "1" : "0");
        questTemplate.AddReward(row.type, row.id, row.amount);
        EXPECT_EQ(row.line, game.quests.GetQuestRewardsAsText(&questTemplate));
    }

    // Only now, after the rows that need level 7. With no player 10 serum stays 10, being
    // multiplied by 1.
    game.rpgWorld.player = nullptr;
    Ashgrave::CRPGQuestsTemplate scaled;
    scaled.SetPropertyValue("At_player_level", "1");
    scaled.AddReward(0, "", 10);
    scaled.AddReward(6, "Marek", 1);
    EXPECT_EQ("     " + Valued("10") + " serum\n     Get teammate " + Valued("Marek") + "\n",
              game.quests.GetQuestRewardsAsText(&scaled))
        << "without a player unit the level is 1; the lines follow the list";
}

// Adds the finished parts of a page, so the tests below spell out just the order of the parts and
// the blank lines between them.
class QuestPagesTest : public QuestTextsTest
{
protected:
    /// A quest with one item condition, one reward and a description.
    CQuest* Quest(int list, bool failConditions)
    {
        CQuest* quest = QuestWith(Ashgrave::CONDITION_HAVE_ITEMS, [](CCondition& c) { Kills(c, "Ration", "", 1, 3); },
                                  list);
        // QuestWith fills both lists, so a quest without fail conditions has to have them taken
        // out again.
        if (!failConditions)
            quest->FailConditions.clear();
        quest->Template->SetPropertyValue("Description", "Bring food.");
        // Filed without At_player_level, so the reward reads 5 whatever the player's level is.
        quest->Template->AddReward(0, "", 5);
        return quest;
    }

    const std::string objective = "Objective:\n     - Ration: 1/3\n" + kBody;
    // The same condition with 1 of 3 held, as a finished quest words it.
    const std::string reachedObjective = "Objective:\n     - Ration: 3/3\n" + kBody;
    const std::string fails = "\nQuest fail conditions:[font='Postface-16'][colour='FFFF0000']\n     - Ration: 1\n" + kBody;
    const std::string rewards = "Rewards:\n     " + Valued("5") + " serum\n";
    // Comes last on a page and opens its own colour without closing it, which lets a test compare
    // the end of the page with the bare description.
    const std::string description = "\n \n    [colour='FF494137']Bring food.";
};

TEST_F(QuestPagesTest, TheActivePageShowsFailConditionsOnlyWhenTheQuestHasThem)
{
    CQuest* plain = Quest(RPG_QUEST_STATE_ACTIVE, false);
    game.quests.ShowActiveQuestInfo(plain->Id);
    // With no fail list, the objective is followed by a wider gap than in the next page below. The
    // difficulty stands between the rewards and the description.
    EXPECT_EQ(objective + "\n \n" + rewards + "\n \nQuest difficulty: " + Valued("Normal") + description,
              game.questText.text);

    CQuest* failing = Quest(RPG_QUEST_STATE_ACTIVE, true);
    // Moves the difficulty from "Normal", which the quest without a level gets, to "Insane".
    failing->Template->SetPropertyValue("Suggested_level", "9");
    game.quests.ShowActiveQuestInfo(failing->Id);
    EXPECT_EQ(objective + " \n" + fails + "\n \n" + rewards + "\n \nQuest difficulty: " + Valued("Insane") +
                  description,
              game.questText.text);

    // The info text opens with the alias as a title and ends at the difficulty, with no
    // description. Its gaps also differ from those of the active page, so the strings cannot be
    // shared.
    EXPECT_EQ("  [font='Postface-20Bold'][colour='FF000000']Errand" + kBody + "\n \t\t\t\t\t\t\n" + objective + " \n" +
                  fails + " \n" + rewards + " \n \nQuest difficulty: " + Valued("Insane"),
              game.quests.GetQuestInfoAsText(failing));
    EXPECT_EQ("  [font='Postface-20Bold'][colour='FF000000']Errand" + kBody + "\n \t\t\t\t\t\t\n" + objective + " \n" +
                  rewards + " \n \nQuest difficulty: " + Valued("Normal"),
              game.quests.GetQuestInfoAsText(plain));
}

TEST_F(QuestPagesTest, TheResolvedPageShowsAFinishedQuestsTargetsAndNoDifficulty)
{
    CQuest* done = Quest(Ashgrave::RPG_QUEST_STATE_FINISHED, false);
    game.quests.ShowResolvedQuestInfo(done->Id);
    // The text goes to the separate resolved window. The counter still says 1, and the finished
    // state makes it 3/3.
    EXPECT_EQ(reachedObjective + " \n" + rewards + description, resolvedText.text);

    CQuest* lost = Quest(Ashgrave::RPG_QUEST_STATE_FAILED, true);
    game.quests.ShowResolvedQuestInfo(lost->Id);
    // A failed quest keeps its real progress of 1/3, as only a finished one is shown as reached.
    EXPECT_EQ(objective + " \n" + fails + " \n" + rewards + description, resolvedText.text);
}

// Each switch of a page's look and each text set lays the page out anew,
// glyph by glyph: both pages take their look once as the scene starts, a
// page the window shows already is not set again, and a quest's text longer
// than a shown text may be is left out with a line naming it.
TEST_F(QuestPagesTest, ThePagesTakeTheirLookOnceTheirTextOncePerChangeAndNoOverlongText)
{
    TestSupport::CMemoryLog log;
    // Declared after the log it hands out, so it is destroyed first and nothing is handed a log
    // that has ended.
    const GameFaceFakes::CHandedLog handedLog(&log);
    ASSERT_TRUE(game.quests.InitQuestManager());
    for (QuestManagerFakes::CQuestTextWindow* page : {&game.questText, &resolvedText})
    {
        EXPECT_EQ("True", page->properties["VertScrollbar"]);
        EXPECT_EQ("WordWrapLeftAligned", page->properties["HorzFormatting"]);
        EXPECT_EQ("TopAligned", page->properties["VertFormatting"]);
        // Emptied so that any property found later must have been set by showing a page. The check
        // below relies on this for the active page.
        page->properties.clear();
    }

    CQuest* quest = Quest(RPG_QUEST_STATE_ACTIVE, false);
    // Taken after the start and compared as a difference, so any text set during the start does
    // not count. Two shows of the same quest must then add one.
    const int setsBefore = game.questText.textSets;
    game.quests.ShowActiveQuestInfo(quest->Id);
    const std::string page = game.questText.text;
    game.quests.ShowActiveQuestInfo(quest->Id);
    EXPECT_EQ(setsBefore + 1, game.questText.textSets);
    EXPECT_TRUE(game.questText.properties.empty()) << "the look is not set again with the page";

    // A megabyte of colour tags, where the sample's longest text has some 120 bytes.
    std::string tags;
    // Each piece has 20 bytes. After 819 of them the text has 16380 bytes, still within 16384, so
    // one more is added and the loop ends at 16400, just over the limit.
    while (tags.size() <= Ashgrave::kLongestShownText)
        tags += "[colour='FFFF0000']x";
    // Gives the expected log line a quest name to quote.
    quest->Template->SetPropertyValue("Name", "Tagged errand");
    quest->Template->SetPropertyValue("Objective", tags);
    game.quests.ShowActiveQuestInfo(quest->Id);
    // The quest had no objective text before, so leaving out the long one yields the earlier page
    // again.
    EXPECT_EQ(page, game.questText.text);
    EXPECT_EQ(1, log.Count("The quest \"Tagged errand\" text \"Objective\" holds " + std::to_string(tags.size()) +
                           " bytes, more than the 16384 a shown text may hold: it is not shown"))
        << log.Text();
    // Exactly at the limit: 16384 bytes are still shown, so the bound is inclusive.
    quest->Template->SetPropertyValue("Objective", std::string(Ashgrave::kLongestShownText, 'o'));
    game.quests.ShowActiveQuestInfo(quest->Id);
    EXPECT_NE(std::string::npos, game.questText.text.find(std::string(Ashgrave::kLongestShownText, 'o')))
        << "a text of the longest length is shown whole";
}

TEST_F(QuestPagesTest, LongTextsAreShownWhole)
{
    // The pages grow with their content instead of stopping at a fixed length.
    const std::string story(3000, 'x');
    const std::string item(1500, 'i');
    CQuest* quest = Quest(RPG_QUEST_STATE_ACTIVE, false);
    quest->Template->SetPropertyValue("Description", story);
    // Replaces the target in the finish condition alone, so the long name reaches both the
    // objective line and the HUD entry.
    quest->FinishConditions.front()->Target = item;
    game.quests.ShowActiveQuestInfo(quest->Id);
    // The description ends the page, so the last 3000 characters must be the whole story.
    EXPECT_EQ(story, game.questText.text.substr(game.questText.text.size() - story.size()));
    EXPECT_NE(std::string::npos, game.questText.text.find("     - " + item + ": 1/3\n"));
    game.quests.ShowQuestInfo(0, 0);
    EXPECT_NE(std::string::npos, game.managerWorld.entries[1].find(" " + item + ": 1/3"));
}

TEST_F(QuestPagesTest, TheRewardsHeadingNeedsRewardsOrAGlobalReward)
{
    // Neither an empty global reward nor a single space brings up the heading. "Fame" does,
    // although the template has no reward in its list.
    const std::vector<std::pair<const char*, std::string>> globals = {{"", ""}, {" ", ""}, {"Fame", "Rewards:\n        Fame  "}};
    for (const auto& global : globals)
    {
        SCOPED_TRACE(global.first);
        // Built with QuestWith and not with Quest, which would add a serum reward and so bring the
        // heading up in each row.
        CQuest* quest = QuestWith(Ashgrave::CONDITION_PLAYER_IS_DEAD, [](CCondition&) {},
                                  Ashgrave::RPG_QUEST_STATE_FINISHED);
        quest->FailConditions.clear();
        quest->Template->SetPropertyValue("Rewards_global", global.first);
        quest->Template->SetPropertyValue("Description", "");
        game.quests.ShowResolvedQuestInfo(quest->Id);
        // An empty description still leaves its gap, indent and colour tag at the end of the page.
        EXPECT_EQ("Objective:\n     - Player dies\n" + kBody + " \n" + global.second + "\n \n    [colour='FF494137']",
                  resolvedText.text);
    }
}

}
