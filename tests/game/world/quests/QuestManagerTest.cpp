// The quest manager: its six lists and condition lists, the quests a scene
// gets from the templates, the frame's update moving quests from waiting to
// active to finished or failed (repeating and restarting them, paying each
// reward once and queueing its notice), and the game events it hands to the
// conditions or keeps.

#include "tests/game/support/QuestManagerFakes.h"

#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/data/RpgGameSettings.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using Ashgrave::CGameEvent;
using Ashgrave::CQuest;
using Ashgrave::RPG_QUEST_STATE_ACTIVE;
using Ashgrave::RPG_QUEST_STATE_BOARD;
using Ashgrave::RPG_QUEST_STATE_BOARD_READY;
using Ashgrave::RPG_QUEST_STATE_FAILED;
using Ashgrave::RPG_QUEST_STATE_FINISHED;
using Ashgrave::RPG_QUEST_STATE_WAITING;

namespace
{

// Each test gets a fresh fake game and with it a new manager with empty lists. The helpers make
// templates and run InitQuestManager only on demand, so a test decides which quests are filed
// before or after the scene load. That order matters: initialising drops the quests already filed
// and starts the ids at 0 again.
class QuestManagerTest : public ::testing::Test
{
protected:
    using Strings = std::vector<std::string>;

    // InitQuestManager picks the templates by scene, so the name has to be there first. A template
    // whose Starting_scene is left unset gives no quest on initialising, which is why most tests
    // can make their templates before it and still file each quest exactly once themselves.
    QuestManagerTest() { game.questWorld.sceneName = "dovo_1.scs"; }

    /// A template finished by entering `finishAt` and failed by entering `failAt` (when given).
    Ashgrave::CRPGQuestsTemplate& Errand(const std::string& name, const std::string& finishAt,
                                        const std::map<std::string, int>& ints = {},
                                        const std::string& failAt = "")
    {
        Ashgrave::CRPGQuestsTemplate& made = game.QuestTemplate(name, ints);
        // A condition text is the kind followed by two values, split by commas. The second value
        // stays empty here: "Well" becomes "Enter location,Well,".
        made.AddFinishCondition("Enter location," + finishAt + ",");
        // With an empty failAt the template gets no fail condition at all, so entering places can
        // only finish such a quest.
        if (!failAt.empty())
            made.AddFailCondition("Enter location," + failAt + ",");
        return made;
    }
    /// The manager as a scene load leaves it, with the quests filed afterwards.
    void Initialise() { ASSERT_TRUE(quests().InitQuestManager()); }

    Ashgrave::CQuestManager& quests() { return game.quests; }

    // Holds the manager together with the fake worlds, windows and lists it writes to. GoogleTest
    // builds a new fixture for each test, so no id, message or reward carries over.
    QuestManagerFakes::CQuestManagerGame game;
};

// The valid list numbers run from 0 to 5, so -1 and 6 lie just outside and 100 far outside.
// Lookups must answer 0 or null, changes must answer false, and nothing may be redirected to a
// real list.
TEST_F(QuestManagerTest, ListNumbersOutsideTheSixNameNoList)
{
    // One quest sits in a real list, so a bad number that was clamped or wrapped to it would find,
    // remove or clear something.
    CQuest* quest = game.File(game.QuestTemplate("Well"), RPG_QUEST_STATE_WAITING);
    for (int list : {-1, 6, 100})
    {
        SCOPED_TRACE(list);
        EXPECT_EQ(0, quests().GetQuestCount(list));
        EXPECT_EQ(nullptr, quests().GetQuest(0, list));
        EXPECT_EQ(nullptr, quests().FindQuest("Well", list));
        EXPECT_EQ(nullptr, quests().FindQuestById(quest->Id, list));
        EXPECT_FALSE(quests().AddQuest(quest, list));
        EXPECT_FALSE(quests().RemoveQuest(quest->Id, list, false));
        // Clearing has no result to check; that it touched nothing shows after the loop, where the
        // quest is still first in the waiting list.
        quests().ClearQuestList(list);
    }
    EXPECT_EQ(quest, quests().GetQuest(0, RPG_QUEST_STATE_WAITING));
    // The list holds one quest, so index 1 is just past its end and -1 just before its start; both
    // give null.
    EXPECT_EQ(nullptr, quests().GetQuest(1, RPG_QUEST_STATE_WAITING));
    EXPECT_EQ(nullptr, quests().GetQuest(-1, RPG_QUEST_STATE_WAITING));
}

// File has already put the quest in the list, so the direct AddQuest is the second attempt with
// the same id. It must return false and leave the count at 1, in the board lists as well as in the
// four state lists.
TEST_F(QuestManagerTest, AListRefusesASecondQuestOfTheSameId)
{
    for (int list : {RPG_QUEST_STATE_WAITING, RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_FINISHED,
                     RPG_QUEST_STATE_FAILED, RPG_QUEST_STATE_BOARD, RPG_QUEST_STATE_BOARD_READY})
    {
        SCOPED_TRACE(list);
        // The list number makes the template names differ, for example "Q0" and "Q1", and each
        // quest gets its own id. A refusal therefore comes from the repeated id in that list, not
        // from an earlier round.
        CQuest* quest = game.File(game.QuestTemplate("Q" + std::to_string(list)), list);
        EXPECT_FALSE(quests().AddQuest(quest, list));
        EXPECT_EQ(1, quests().GetQuestCount(list));
    }
    // The quest log shows the active quest once, the resolved list the finished and failed ones once each.
    EXPECT_EQ(1u, game.questList.items.size());
    EXPECT_EQ(2u, game.resolvedList.items.size());
}

TEST_F(QuestManagerTest, FindsQuestsByNameIdParentAndInTheBoardListsFirst)
{
    Ashgrave::CRPGQuestsTemplate& well = game.QuestTemplate("Well");
    // Both quests come from one template and share the name "Well", so only the list argument can
    // tell them apart in FindQuest. Their ids differ, which is what FindQuestInAnyList goes by.
    CQuest* onBoard = game.File(well, RPG_QUEST_STATE_BOARD_READY);
    CQuest* waiting = game.File(well, RPG_QUEST_STATE_WAITING);
    Ashgrave::CRPGQuestsTemplate& child = game.QuestTemplate("Bucket");
    // A child names its parent by the template's name, not by a quest id, so the link also holds
    // for quests made again under new ids.
    child.SetPropertyValue("Parent_quest", "Well");
    CQuest* bucket = game.File(child, RPG_QUEST_STATE_WAITING);

    EXPECT_EQ(onBoard, quests().FindQuest("Well", RPG_QUEST_STATE_BOARD_READY));
    EXPECT_EQ(waiting, quests().FindQuest("Well", RPG_QUEST_STATE_WAITING));
    EXPECT_EQ(nullptr, quests().FindQuest("well", RPG_QUEST_STATE_WAITING)) << "names compare with their case";
    EXPECT_EQ(waiting, quests().FindQuestInAnyList(waiting->Id));
    EXPECT_EQ(onBoard, quests().FindQuestInAnyList(onBoard->Id));
    EXPECT_EQ(std::vector<CQuest*>{bucket}, quests().GetChildQuests("Well", RPG_QUEST_STATE_WAITING));
    // An empty parent name gives no children, although the two Well quests were never given a
    // parent.
    EXPECT_TRUE(quests().GetChildQuests("", RPG_QUEST_STATE_WAITING).empty());

    // With false as the last argument the quest only leaves the list and is not deleted. Its id
    // can still be read for the second call, which finds nothing, and the test then has to delete
    // the quest itself.
    EXPECT_TRUE(quests().RemoveQuest(bucket->Id, RPG_QUEST_STATE_WAITING, false));
    EXPECT_FALSE(quests().RemoveQuest(bucket->Id, RPG_QUEST_STATE_WAITING, false));
    delete bucket;
}

// CreateQuest makes a record from the template without filing it in a quest list, so whoever calls
// it owns the result. Condition texts it can't turn into a condition are skipped and don't stop
// the quest from being made.
TEST_F(QuestManagerTest, CreateQuestBuildsTheConditionsItCanAndListsTheActivators)
{
    EXPECT_EQ(nullptr, quests().CreateQuest(nullptr));
    Ashgrave::CRPGQuestsTemplate& well = game.QuestTemplate("Well", {{"Active_NPC_Start", 1}, {"Active_NPC_End", 2}});
    well.AddActivator("Enter location,Village,");
    // An unknown kind between two good activators: it is left out and the one after it is still
    // built, so the quest ends up with two activators, not one or three.
    well.AddActivator("No such kind,1,2");
    well.AddActivator("Open NPC dialog,Elder,");
    well.AddFinishCondition("Enter location,Well,");
    // This text has no known kind either, so the quest gets no fail condition.
    well.AddFailCondition("not a condition");
    well.SetPropertyValue("Objective", "Find the well");
    well.SetPropertyValue("Location", "WellLocation");
    well.SetPropertyValue("Scene", "dovo_1");

    CQuest* first = quests().CreateQuest(&well);
    CQuest* second = quests().CreateQuest(&well);
    ASSERT_NE(nullptr, first);
    // Ids count up from 0 in the order of making, and two quests of one template get different
    // ones.
    EXPECT_EQ(0, first->Id);
    EXPECT_EQ(1, second->Id);
    EXPECT_EQ(&quests(), first->Manager);
    EXPECT_EQ(2u, first->GetActivatorCount());
    EXPECT_EQ(1u, first->GetFinishConditionCount());
    EXPECT_EQ(0u, first->GetFailConditionCount());
    EXPECT_EQ(1, first->RelatedNpcStartActive);
    EXPECT_EQ(2, first->RelatedNpcEndActive);
    EXPECT_EQ("Find the well", first->HelpText) << "without a Help the objective helps";
    EXPECT_EQ("WellLocation", first->Location);
    EXPECT_EQ("dovo_1", first->Scene);
    // Both quests' activators hear game events from now on; the finish conditions do not yet.
    EXPECT_EQ(4, quests().GetActivatorCount());
    EXPECT_EQ(0, quests().GetFinishConditionCount());
    // Neither quest was filed, so the test deletes them. Their conditions must leave the manager's
    // activator list on the way, since the list would otherwise keep pointers to deleted objects.
    delete first;
    delete second;
    EXPECT_EQ(0, quests().GetActivatorCount()) << "a deleted quest's conditions leave the lists";
}

TEST_F(QuestManagerTest, ConditionListsHoldEachIdentifierOnce)
{
    // A local quest that is never filed. Creating a condition on it doesn't register a finish
    // condition with the manager, so the count below comes from the AddFinishCondition calls
    // alone.
    CQuest quest;
    Ashgrave::CCondition* a = quest.CreateFinishCondition("Enter location,A,");
    Ashgrave::CCondition* b = quest.CreateFinishCondition("Enter location,B,");
    quests().AddFinishCondition(a);
    // Adding the same condition again is ignored: three calls, two entries. Without this a
    // condition could hear one event twice.
    quests().AddFinishCondition(a);
    quests().AddFinishCondition(b);
    EXPECT_EQ(2, quests().GetFinishConditionCount());
    EXPECT_EQ(b, quests().FindFinishCondition(b->Id));
    EXPECT_EQ(nullptr, quests().GetFinishCondition(2));
    // Removal goes by id and closes the gap, so b moves from index 1 to index 0. Code that walks
    // the list by index while removing has to allow for that.
    quests().RemoveFinishCondition(a->Id);
    EXPECT_EQ(b, quests().GetFinishCondition(0));
    // Clearing only drops the manager's entries. The conditions belong to the quest, which still
    // has both.
    quests().ClearFinishConditions();
    EXPECT_EQ(0, quests().GetFinishConditionCount());
    EXPECT_EQ(2u, quest.GetFinishConditionCount()) << "the quest keeps its conditions";
}

// The whole path of one quest: an event marks its activator, the next update makes it active and
// swaps its listed conditions, another event and update finish it. The events only mark
// conditions; the lists change in Update.
TEST_F(QuestManagerTest, AQuestIsAcceptedThenFinishedAndPaysItsRewardOnce)
{
    Ashgrave::CRPGQuestsTemplate& well = Errand("Well", "Well", {{"QuickInfo", 1}});
    well.AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 40);
    well.AddActivator("Enter location,Village,");
    Initialise();
    game.File(well, RPG_QUEST_STATE_WAITING);
    // The reward is checked against this starting value, so the test doesn't depend on what the
    // fake player begins with.
    const float serumBefore = game.PlayerRecord().serum;

    // The finishing place is entered too early. While the quest waits its finish condition isn't
    // listed, so the event is lost and the well must be entered again after the quest is accepted.
    game.Enter("Well");
    quests().Update(10);
    EXPECT_EQ(Strings{"Well"}, game.Names(RPG_QUEST_STATE_WAITING)) << "its activator waits for the village";

    game.Enter("Village");
    quests().Update(10);
    EXPECT_EQ(Strings{"Well"}, game.Names(RPG_QUEST_STATE_ACTIVE));
    EXPECT_TRUE(game.Names(RPG_QUEST_STATE_WAITING).empty());
    // Becoming active takes the activator out of the manager's lists and puts the finish condition
    // in, so from here on only the latter hears events.
    EXPECT_EQ(0, quests().GetActivatorCount());
    EXPECT_EQ(1, quests().GetFinishConditionCount());
    EXPECT_EQ(Strings{"Well alias"}, game.questList.Texts());
    EXPECT_TRUE(quests().GetQuest(0, RPG_QUEST_STATE_ACTIVE)->Tracked) << "QuickInfo tracks the quest";

    game.Enter("Well");
    // The first of these updates finishes the quest. The other two show that a finished quest is
    // neither paid nor announced again: the serum rises by 40, not by 80 or 120.
    for (int frame = 0; frame < 3; ++frame)
        quests().Update(10);
    EXPECT_EQ(Strings{"Well"}, game.Names(RPG_QUEST_STATE_FINISHED));
    EXPECT_TRUE(game.Names(RPG_QUEST_STATE_ACTIVE).empty());
    EXPECT_EQ(0, quests().GetFinishConditionCount());
    EXPECT_TRUE(game.questList.Texts().empty());
    EXPECT_EQ(Strings{"Well alias"}, game.resolvedList.Texts());
    EXPECT_FLOAT_EQ(serumBefore + 40.0f, game.PlayerRecord().serum);
    EXPECT_EQ((Strings{"message 13 New quest started: Well alias", "message 13 Finished quest: Well alias"}),
              game.Messages());
    // The template doesn't set Save_on_finished, so finishing must not save the game.
    EXPECT_EQ(0, game.managerWorld.saves);
}

// One quest is ended in each case, then the lists are counted. An ended quest is either filed as
// finished or failed, or deleted and replaced by a new waiting quest of the same template, but not
// both.
TEST_F(QuestManagerTest, WhatAFinishedOrFailedQuestBecomes)
{
    struct SCase
    {
        const char* what;
        std::map<std::string, int> ints;
        bool random;
        bool fails;
        int waiting;    ///< waiting quests afterwards
        int finished;
        int failed;
    };
    // Repeatable brings the quest back after either end. RestartOnFail does so only after a
    // failure, and not for a random quest, which stays in the failed list instead.
    const SCase cases[] = {
        {"finished", {}, false, false, 0, 1, 0},
        {"failed", {}, false, true, 0, 0, 1},
        {"repeatable, finished", {{"Repeatable", 1}}, false, false, 1, 0, 0},
        {"repeatable, failed", {{"Repeatable", 1}}, false, true, 1, 0, 0},
        {"restarts on fail", {{"RestartOnFail", 1}}, false, true, 1, 0, 0},
        {"random, restarts on fail", {{"RestartOnFail", 1}}, true, true, 0, 0, 1},
        {"restarts on fail, finished", {{"RestartOnFail", 1}}, false, false, 0, 1, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A separate game for each case keeps the counts to one quest and the ids independent of
        // the case before.
        QuestManagerFakes::CQuestManagerGame fresh;
        Ashgrave::CRPGQuestsTemplate& well = fresh.QuestTemplate("Well", c.ints);
        well.AddFinishCondition("Enter location,Well,");
        well.AddFailCondition("Enter location,Pit,");
        ASSERT_TRUE(fresh.quests.InitQuestManager());
        CQuest* quest = fresh.Activate(well);
        // Being random is a mark on the quest record, not a template property, so it is set after
        // the quest is made.
        quest->IsRandom = c.random;
        // The id is copied because a repeated quest's record is deleted during the update; the
        // quest pointer must not be used after that.
        const std::int32_t oldId = quest->Id;

        fresh.Enter(c.fails ? "Pit" : "Well");
        fresh.quests.Update(10);
        EXPECT_EQ(0, fresh.quests.GetQuestCount(RPG_QUEST_STATE_ACTIVE));
        EXPECT_EQ(c.waiting, fresh.quests.GetQuestCount(RPG_QUEST_STATE_WAITING));
        EXPECT_EQ(c.finished, fresh.quests.GetQuestCount(RPG_QUEST_STATE_FINISHED));
        EXPECT_EQ(c.failed, fresh.quests.GetQuestCount(RPG_QUEST_STATE_FAILED));
        // Only the cases with a replacement come in here. It must be a record of its own with a
        // new id, so that the fulfilled conditions of the old one don't end it again.
        if (c.waiting == 1)
        {
            CQuest* again = fresh.quests.GetQuest(0, RPG_QUEST_STATE_WAITING);
            EXPECT_NE(oldId, again->Id) << "the replacement is a new quest";
            EXPECT_EQ(nullptr, fresh.quests.FindQuestInAnyList(oldId)) << "the old record is gone";
            EXPECT_EQ(RPG_QUEST_STATE_WAITING, again->State);
        }
        // The ended quest's conditions must be gone, and a replacement lists its own finish and
        // fail conditions only once it becomes active, so both counts are 0 in every case.
        EXPECT_EQ(0, fresh.quests.GetFinishConditionCount());
        EXPECT_EQ(0, fresh.quests.GetFailConditionCount());
    }
}

// Six quests end in one update, but only Well and Mill have something to tell: visible, finished,
// titled and with a reward. Well's notice goes straight to the window and Mill's stays in the
// queue.
TEST_F(QuestManagerTest, AFinishedQuestWithRewardsQueuesItsNoticeAndTheFirstOneShows)
{
    QuestManagerFakes::CQuestLabel rewardWindow;
    QuestManagerFakes::CQuestTextWindow rewardText;
    QuestManagerFakes::CQuestLabel rewardTitle;
    // The window starts hidden, so finding it visible later proves that the update opened it.
    rewardWindow.visible = false;
    game.managerWorld.windows["QuestRewardWindow"] = &rewardWindow;
    game.managerWorld.windows["QuestRewardMultilineEdit"] = &rewardText;
    game.managerWorld.windows["QuestRewTitle"] = &rewardTitle;
    Initialise();
    // All finish (or fail) on entering the well, in the order they were taken.
    Ashgrave::CRPGQuestsTemplate& well = Errand("Well", "Well");
    well.AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 40);
    Ashgrave::CRPGQuestsTemplate& plain = Errand("Plain", "Well");
    Ashgrave::CRPGQuestsTemplate& secret = Errand("Secret", "Well", {{"Hidden", 1}});
    secret.AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 7);
    // This one finishes at the mine but fails at the well, so the shared event makes it the single
    // failed quest and its 9 serum is never announced.
    Ashgrave::CRPGQuestsTemplate& trap = Errand("Trap", "Mine", {}, "Well");
    trap.AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 9);
    Ashgrave::CRPGQuestsTemplate& untold = Errand("Untold", "Well");
    untold.SetPropertyValue("Alias", "");
    untold.AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 3);
    Ashgrave::CRPGQuestsTemplate& mill = Errand("Mill", "Well");
    mill.AddReward(Ashgrave::QUEST_REWARD_PRIMARY_ATTRIBUTE, "Strength", 20);
    for (Ashgrave::CRPGQuestsTemplate* taken : {&well, &plain, &secret, &trap, &untold, &mill})
        game.Activate(*taken);

    // One event fulfils a condition in all six quests, and the single update below must file every
    // one of them: five as finished and one as failed.
    game.Enter("Well");
    quests().Update(10);
    EXPECT_EQ(6, quests().GetQuestCount(RPG_QUEST_STATE_FINISHED) + quests().GetQuestCount(RPG_QUEST_STATE_FAILED));
    EXPECT_TRUE(rewardWindow.visible);
    EXPECT_EQ("Well alias", rewardTitle.text);
    EXPECT_EQ("40 serum\n", rewardText.text) << "the quest log's lines, as plain text";
    // Neither the quest without rewards nor the hidden, the failed or the
    // untitled one (whose start was not told either) tells of any.
    Ashgrave::CQuestManager::SQuestRewardNotice next;
    // Well's notice has already left the queue for the window, so the first one taken here is
    // Mill's. The second call returns false, which shows that none of the other four quests queued
    // anything.
    ASSERT_TRUE(game.rewards.TakeNext(next));
    EXPECT_EQ("Mill alias", next.Title);
    EXPECT_EQ("20 experience to Strength attribute\n", next.Text);
    EXPECT_FALSE(game.rewards.TakeNext(next));
}

// Every round uses a new quest record with its own conditions. The replacement is filed as waiting
// in the update that finishes the old one and becomes active only in the next, so a full round
// needs more than one update.
TEST_F(QuestManagerTest, ARepeatedQuestStartsAgainAndPaysAgainOnlyWhenFinishedAgain)
{
    Ashgrave::CRPGQuestsTemplate& well = Errand("Well", "Well", {{"Repeatable", 1}});
    well.AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 5);
    Initialise();
    game.File(well, RPG_QUEST_STATE_WAITING);
    const float before = game.PlayerRecord().serum;

    quests().Update(10);   // no activators: active at once
    game.Enter("Well");
    quests().Update(10);   // finished, and waiting again
    quests().Update(10);   // active again
    quests().Update(10);   // the old event counts no more
    // Serum is up by 5 after four updates and one visit. A second visit and update bring it to 10,
    // so payment follows the finishes and not the updates.
    EXPECT_FLOAT_EQ(before + 5.0f, game.PlayerRecord().serum);
    EXPECT_EQ(Strings{"Well"}, game.Names(RPG_QUEST_STATE_ACTIVE));
    game.Enter("Well");
    quests().Update(10);
    EXPECT_FLOAT_EQ(before + 10.0f, game.PlayerRecord().serum);
}

TEST_F(QuestManagerTest, AFinishedQuestsEventReachesTheQuestsWaitingForIt)
{
    // The game's dispatch hands the "Finish quest" event of a quest's end back to the manager.
    game.rpgWorld.onEvent = [this](const std::string& listener, const CGameEvent& event) {
        // The fake reports events together with the listener they go to; only those for the quests
        // are handed on. ExecuteEvent then runs inside the Update that is ending a quest, so the
        // manager has to cope with being called back midway.
        if (listener == "quests")
            quests().ExecuteEvent(event);
    };
    Ashgrave::CRPGQuestsTemplate& first = Errand("First", "Well");
    Ashgrave::CRPGQuestsTemplate& second = Errand("Second", "Mill");
    second.AddActivator("Finish quest,First,");
    Initialise();
    game.File(first, RPG_QUEST_STATE_WAITING);
    game.File(second, RPG_QUEST_STATE_WAITING);

    // First has no activators and becomes active at once, while Second stays behind, waiting for
    // First's end.
    quests().Update(10);
    EXPECT_EQ((Strings{"Second"}), game.Names(RPG_QUEST_STATE_WAITING));
    game.Enter("Well");
    quests().Update(10);
    EXPECT_EQ((Strings{"First"}), game.Names(RPG_QUEST_STATE_FINISHED));
    // The finish event has marked Second's activator; this update acts on it. The mill hasn't been
    // entered, so Second stops at active.
    quests().Update(10);
    EXPECT_EQ((Strings{"Second"}), game.Names(RPG_QUEST_STATE_ACTIVE));
}

// Neither Initialise nor Update is called: a board quest's activators are listed when it is made,
// so it hears the event even though it is only a candidate on the board.
TEST_F(QuestManagerTest, BoardQuestsHearEventsFromTheirMaking)
{
    Ashgrave::CRPGQuestsTemplate& board = game.QuestTemplate("Rats", {{"Board", 1}});
    board.AddActivator("Enter location,Cellar,");
    CQuest* candidate = game.File(board, RPG_QUEST_STATE_BOARD);
    game.Enter("Cellar");
    EXPECT_TRUE(candidate->GetActivator(0)->Fulfilled);
}

// The quest has no activators and would start in the first update that is allowed to run. Staying
// in the waiting list therefore shows that the update was held back, first by the missing
// initialisation and then by blocked events.
TEST_F(QuestManagerTest, UpdateWaitsForTheSceneAndForUnblockedEvents)
{
    Ashgrave::CRPGQuestsTemplate& well = Errand("Well", "Well");
    game.File(well, RPG_QUEST_STATE_WAITING);
    quests().Update(10);
    EXPECT_EQ(1, quests().GetQuestCount(RPG_QUEST_STATE_WAITING)) << "not initialised";

    // The scene load builds the scene's quests: the one filed before goes.
    Initialise();
    // Filed again because Initialise removed the first one. The template names no starting scene,
    // so the load made no second quest and the count stays at 1.
    game.File(well, RPG_QUEST_STATE_WAITING);
    game.managerWorld.blocked = true;
    quests().Update(10);
    EXPECT_EQ(1, quests().GetQuestCount(RPG_QUEST_STATE_WAITING)) << "events blocked";
    game.managerWorld.blocked = false;
    quests().Update(10);
    EXPECT_EQ(1, quests().GetQuestCount(RPG_QUEST_STATE_ACTIVE));
}

// Elapsed time builds up over the updates, and the tick comes in the update that finds two seconds
// already gathered, not in the one that completes them. Each tick clears the markers once, so the
// clears count the ticks.
TEST_F(QuestManagerTest, ATickComesOnTheUpdateAfterEachTwoSeconds)
{
    Initialise();
    // Each pair is the update's length and the ticks so far. Two times 1000 gather 2000 without a
    // tick, and the update of 0 then gives it. 1500 and 500 gather 2000 again, the 16 after them
    // gives the second tick, and the last 16 starts a new wait.
    const std::vector<std::pair<int, int>> frames = {
        {1000, 0}, {1000, 0}, {0, 1}, {1500, 1}, {500, 1}, {16, 2}, {16, 2},
    };
    for (const auto& frame : frames)
    {
        quests().Update(frame.first);
        EXPECT_EQ(frame.second, game.managerWorld.markerClears) << "after an update of " << frame.first;
    }
}

// A scene's setting names its parent scene, and the templates are matched against that parent.
// Board templates go to the board list, the others to the waiting list. A scene without a setting
// gets the templates whose Starting_scene is empty instead.
TEST_F(QuestManagerTest, ASceneGetsTheQuestsOfItsParentScene)
{
    TorvaneApi::IRpgSettingsScene* setting =
        game.rpg.templates.GetGameSettings().GetOrCreateSceneSettings("dovo_1.scs");
    setting->SetPropertyValue("Parent_scene", "Dovo");
    // The spelling differs from the setting's "Dovo" on purpose: scene names match whatever their
    // case, unlike quest names.
    game.QuestTemplate("Here").SetPropertyValue("Starting_scene", "DOVO");
    game.QuestTemplate("Board here", {{"Board", 1}}).SetPropertyValue("Starting_scene", "dovo");
    game.QuestTemplate("Elsewhere").SetPropertyValue("Starting_scene", "Marsh");
    // An empty starting scene doesn't mean every scene. This quest is missing while the scene has
    // a parent and appears only for the scene without a setting.
    game.QuestTemplate("Anywhere").SetPropertyValue("Starting_scene", "");
    game.QuestTemplate("Unset");   // starts as one blank: the quest of no scene at all

    game.title.text = "Old quest";
    Initialise();
    EXPECT_EQ(Strings{"Here"}, game.Names(RPG_QUEST_STATE_WAITING));
    // The quest log's second view starts empty, the quest text without a frame.
    EXPECT_EQ(1, game.resolvedList.resets);
    EXPECT_EQ("", game.title.text);
    EXPECT_EQ("False", game.questText.properties["FrameEnabled"]);
    EXPECT_EQ("False", game.questText.properties["BackgroundEnabled"]);
    EXPECT_EQ(Strings{"Board here"}, game.Names(RPG_QUEST_STATE_BOARD));
    // The board quest is counted here apart from the waiting one, so the size is 1 and not 2.
    EXPECT_EQ(1, quests().GetBoardSizeAtSceneStart());
    EXPECT_EQ(0, quests().GetQuest(0, RPG_QUEST_STATE_WAITING)->Id) << "ids start again with each scene";

    // A text window whose look lacks the frame property costs only that property.
    game.questText.refused = {"FrameEnabled"};
    // Emptied so that the value checked below must come from the second initialisation. It refuses
    // FrameEnabled but still has to set BackgroundEnabled and build the quests.
    game.questText.properties.clear();
    Initialise();
    EXPECT_EQ(Strings{"Here"}, game.Names(RPG_QUEST_STATE_WAITING));
    EXPECT_EQ("False", game.questText.properties["BackgroundEnabled"]);

    game.questWorld.sceneName = "nowhere.scs";
    Initialise();
    EXPECT_EQ(Strings{"Anywhere"}, game.Names(RPG_QUEST_STATE_WAITING)) << "no setting: the quests of no scene";

    // This scene gets no quests, not even Anywhere, yet the manager still counts as initialised.
    game.questWorld.sceneName = "defaultscene.scs";
    Initialise();
    EXPECT_TRUE(game.Names(RPG_QUEST_STATE_WAITING).empty());
    EXPECT_TRUE(quests().IsInitialised());
}

// These events name a quest and carry a new text for it. The manager writes the text into the
// record itself.
TEST_F(QuestManagerTest, TheQuestTextEventsChangeTheQuestInsteadOfReachingConditions)
{
    Ashgrave::CRPGQuestsTemplate& well = game.QuestTemplate("Well");
    well.SetPropertyValue("Help", "Find it");
    well.SetPropertyValue("Location", "Old");
    well.SetPropertyValue("Scene", "dovo");
    CQuest* quest = game.Activate(well);
    struct SCase
    {
        int type;
        const char* text;
        std::string CQuest::*field;
        const char* after;
    };
    // The cases run in order on one quest. Types 26 and 69 keep the old Location and Scene when
    // the text is empty, while type 65 takes an empty text too and so clears the help.
    const SCase cases[] = {
        {26, "", &CQuest::Location, "Old"},       {26, "New", &CQuest::Location, "New"},
        {69, "", &CQuest::Scene, "dovo"},         {69, "marsh", &CQuest::Scene, "marsh"},
        {65, "Look east", &CQuest::HelpText, "Look east"}, {65, "", &CQuest::HelpText, ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " '" + c.text + "'");
        quests().ExecuteEvent(CGameEvent::TwoTexts(c.type, "Well", c.text));
        EXPECT_EQ(c.after, quest->*c.field);
    }
    // An unknown quest name changes nothing.
    quests().ExecuteEvent(CGameEvent::TwoTexts(26, "Mill", "Elsewhere"));
    EXPECT_EQ("New", quest->Location);
}

// The same record is moved, not replaced, and this works without initialising. The last argument
// becomes the quest's Tracked mark.
TEST_F(QuestManagerTest, MovingAQuestToAStateFilesItAndListensToItsConditions)
{
    Ashgrave::CRPGQuestsTemplate& well = Errand("Well", "Well");
    CQuest* quest = game.File(well, RPG_QUEST_STATE_WAITING);
    quests().MoveQuestToState("Mill", RPG_QUEST_STATE_ACTIVE, false);
    EXPECT_EQ(1, quests().GetQuestCount(RPG_QUEST_STATE_WAITING)) << "no quest of that name";

    quests().MoveQuestToState("Well", RPG_QUEST_STATE_ACTIVE, false);
    EXPECT_EQ(quest, quests().GetQuest(0, RPG_QUEST_STATE_ACTIVE));
    EXPECT_EQ(0, quests().GetQuestCount(RPG_QUEST_STATE_WAITING));
    EXPECT_EQ(RPG_QUEST_STATE_ACTIVE, quest->State);
    EXPECT_FALSE(quest->Tracked);
    EXPECT_EQ(1, quests().GetFinishConditionCount());

    // Moving to the state it already has leaves one finish condition listed but still updates
    // Tracked.
    quests().MoveQuestToState("Well", RPG_QUEST_STATE_ACTIVE, true);
    EXPECT_EQ(1, quests().GetFinishConditionCount()) << "registering again lists nothing twice";
    EXPECT_TRUE(quest->Tracked);
}

// Waiting, active, finished and failed can be set as a state. The two board lists and numbers
// outside the six are refused, and the quest then stays as it was. A quest may still leave a board
// list for a real state.
TEST_F(QuestManagerTest, SettingAQuestsStateFilesItInThatStatesListAndTheBoardsListsAreNoState)
{
    struct SCase
    {
        int from;
        int state;
        int endsIn;   ///< the list that holds the quest afterwards
    };
    const SCase cases[] = {
        {RPG_QUEST_STATE_WAITING, RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_ACTIVE},
        {RPG_QUEST_STATE_WAITING, RPG_QUEST_STATE_FINISHED, RPG_QUEST_STATE_FINISHED},
        {RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_FAILED, RPG_QUEST_STATE_FAILED},
        {RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_WAITING, RPG_QUEST_STATE_WAITING},
        {RPG_QUEST_STATE_BOARD, RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_ACTIVE},
        {RPG_QUEST_STATE_WAITING, RPG_QUEST_STATE_BOARD, RPG_QUEST_STATE_WAITING},
        {RPG_QUEST_STATE_WAITING, RPG_QUEST_STATE_BOARD_READY, RPG_QUEST_STATE_WAITING},
        {RPG_QUEST_STATE_WAITING, -1, RPG_QUEST_STATE_WAITING},
        {RPG_QUEST_STATE_WAITING, 6, RPG_QUEST_STATE_WAITING},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.state));
        QuestManagerFakes::CQuestManagerGame fresh;
        Ashgrave::CRPGQuestsTemplate& well = fresh.QuestTemplate("Well");
        well.AddFinishCondition("Enter location,Well,");
        CQuest* quest = fresh.File(well, c.from);
        quest->Tracked = false;
        // A name in the wrong case finds no quest, so this call must change nothing before the
        // real one below.
        fresh.quests.SetQuestState("well", c.state, true);
        EXPECT_EQ(quest, fresh.quests.GetQuest(0, c.from)) << "names match exactly";

        fresh.quests.SetQuestState("Well", c.state, true);
        // All lists are counted, so a quest left behind in its old list or filed twice would show.
        for (int list = 0; list < Ashgrave::CQuestManager::kListCount; ++list)
            EXPECT_EQ(list == c.endsIn ? 1 : 0, fresh.quests.GetQuestCount(list)) << "list " << list;
        EXPECT_EQ(quest, fresh.quests.GetQuest(0, c.endsIn));
        EXPECT_EQ(c.endsIn, quest->State);
        // True where the request was carried out. Waiting to board ends in waiting, so state and
        // endsIn differ, and the Tracked mark must still be false.
        const bool moved = c.state == c.endsIn;
        EXPECT_EQ(moved, quest->Tracked);
        EXPECT_EQ(moved && c.endsIn == RPG_QUEST_STATE_ACTIVE ? 1 : 0, fresh.quests.GetFinishConditionCount())
            << "an active quest listens to its finish";
    }
}

// Aborting acts on the quest whose line is selected in the quest log. A normal quest is replaced
// by a new waiting one; a random quest is dropped without a replacement.
TEST_F(QuestManagerTest, AbortingTheSelectedQuestStartsItAfreshUnlessRandom)
{
    Initialise();
    quests().AbortCurrentQuest();   // no line selected: nothing to do

    Ashgrave::CRPGQuestsTemplate& well = Errand("Well", "Well");
    CQuest* quest = game.Activate(well);
    const std::int32_t oldId = quest->Id;
    // Activating the quest also selected its line, which AbortCurrentQuest relies on. This is
    // asserted because the rest of the test means nothing without it.
    ASSERT_EQ(game.questList.Line(static_cast<unsigned int>(oldId)), quests().GetSelectedQuestLine());
    quests().AbortCurrentQuest();
    EXPECT_EQ(0, quests().GetQuestCount(RPG_QUEST_STATE_ACTIVE));
    EXPECT_TRUE(game.questList.Texts().empty());
    EXPECT_EQ(nullptr, quests().GetSelectedQuestLine());
    ASSERT_EQ(1, quests().GetQuestCount(RPG_QUEST_STATE_WAITING));
    EXPECT_NE(oldId, quests().GetQuest(0, RPG_QUEST_STATE_WAITING)->Id);
    EXPECT_EQ(0, quests().GetFinishConditionCount());
    EXPECT_EQ(Strings{"message 13 Abort quest: Well alias"}, game.Messages());

    CQuest* random = game.Activate(game.QuestTemplate("Rats"));
    random->IsRandom = true;
    quests().AbortCurrentQuest();
    EXPECT_EQ(0, quests().GetQuestCount(RPG_QUEST_STATE_ACTIVE));
    // Only the Well from the first abort is waiting; no new Rats quest has been made.
    EXPECT_EQ(Strings{"Well"}, game.Names(RPG_QUEST_STATE_WAITING));
}

// Both quests finish in the same update and both ask for a save, but the requests are joined into
// one. The next update must not save again, so the request is dropped once served.
TEST_F(QuestManagerTest, AQuestThatAsksForASaveIsSavedOncePerUpdate)
{
    Initialise();
    game.Activate(Errand("Well", "Well", {{"Save_on_finished", 1}}));
    game.Activate(Errand("Mill", "Well", {{"Save_on_finished", 1}}));
    game.Enter("Well");
    quests().Update(10);
    EXPECT_EQ(1, game.managerWorld.saves);
    quests().Update(10);
    EXPECT_EQ(1, game.managerWorld.saves);
}

// Clear empties the lists, the log and the queued notices but, unlike a scene load, keeps the
// manager initialised and its id count running.
TEST_F(QuestManagerTest, ClearDeletesTheQuestsAndEmptiesTheQuestLog)
{
    Initialise();
    game.Activate(Errand("Well", "Well"));
    game.File(game.QuestTemplate("Mill"), RPG_QUEST_STATE_FINISHED);
    game.rewards.Add({"Mill alias", "50 serum"});
    quests().Clear();
    EXPECT_EQ(0u, game.rewards.GetCount()) << "the notice of a quest gone waits no more";
    for (int list = 0; list < Ashgrave::CQuestManager::kListCount; ++list)
        EXPECT_EQ(0, quests().GetQuestCount(list)) << list;
    EXPECT_EQ(0, quests().GetFinishConditionCount());
    EXPECT_TRUE(game.questList.Texts().empty());
    EXPECT_EQ(nullptr, quests().GetSelectedQuestLine());
    EXPECT_TRUE(quests().IsInitialised());
    // The new quest isn't filed, so the test owns it. Well and Mill had ids 0 and 1, which makes
    // this one 2.
    const std::unique_ptr<CQuest> next(quests().CreateQuest(&game.QuestTemplate("Next")));
    EXPECT_EQ(2, next->Id) << "ids go on";
}

}
