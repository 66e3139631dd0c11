// A quest's lifecycle: activation by its activators, the active step that
// fails or finishes it, the finish, fail and abort sequences with their
// messages, markers, dialog options, game events and rewards.

#include "tests/game/support/QuestFakes.h"

#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/units/Location.h"
#include "logic/Actor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Ashgrave::CCondition;
using Ashgrave::CGameEvent;
using Ashgrave::CQuest;

namespace
{

// The quest is driven directly here, through its own Update and end methods, against a fake
// manager that only writes down what it is asked. What the quest does therefore shows in the
// recorded calls, events and messages, with no quest lists involved.
class QuestRecord : public ::testing::Test
{
protected:
    QuestRecord()
    {
        bridge = &game.Template("Bridge", "Old bridge");
        quest.Template = bridge;
        quest.Manager = &game.manager;
        // Writes each event as its type, a blank and the name, with " failed" added when the flag
        // is set: "4 Bridge" or "4 Bridge failed". Events for other listeners are left out.
        game.rpgWorld.onEvent = [this](const std::string& listener, const CGameEvent& event) {
            if (listener == "quests")
                events.push_back(std::to_string(event.type) + " " + event.name + (event.flag ? " failed" : ""));
        };
    }

    /// Sets an integer property of the quest's template.
    void Set(const char* name, int value) { bridge->SetPropertyValue(name, std::to_string(value)); }
    /// The quest made active with the conditions of the texts.
    void MakeActive(const std::vector<std::string>& fail, const std::vector<std::string>& finish)
    {
        // An ASSERT in a helper ends only the helper, not the test that called it; the failure is
        // still reported.
        for (const std::string& text : fail)
            ASSERT_NE(quest.CreateFailCondition(text), nullptr) << text;
        for (const std::string& text : finish)
            ASSERT_NE(quest.CreateFinishCondition(text), nullptr) << text;
        // The state is set directly, skipping activation. No start message, start event or manager
        // call is recorded, so a test's records hold only what comes afterwards.
        quest.State = Ashgrave::RPG_QUEST_STATE_ACTIVE;
    }
    /// A random source seeded so that its first roll of 100 is below `chance` (or not).
    void SeedBoardRoll(int chance, bool below)
    {
        // Tries seeds from 1 upwards until a probe's first roll falls on the wanted side. For a
        // chance of 25 and below set, it stops at the first seed whose roll is 0 to 24. The chance
        // must lie between 1 and 99, as the loop may otherwise find no seed.
        for (std::uint32_t seed = 1;; ++seed)
        {
            Ashgrave::CRpgRandom probe;
            probe.Seed(seed);
            if ((probe.Below(100) < chance) == below)
            {
                // The game's generator is seeded rather than the probe copied, because the probe
                // has already used its first roll. The sequence under test must draw next, or its
                // roll is no longer the one that was probed.
                game.rpg.random.Seed(seed);
                return;
            }
        }
    }

    // Declared before the quest so that it is destroyed after it. A quest that goes still tells
    // the manager to remove its conditions, so the fakes must outlive it.
    QuestFakes::CQuestGame game;
    Ashgrave::CRPGQuestsTemplate* bridge = nullptr;
    CQuest quest;
    std::vector<std::string> events;   ///< the game events the quest manager's listener heard
};

// --- activation ----------------------------------------------------------------------------

TEST_F(QuestRecord, AWaitingQuestWithoutActivatorsStartsOnceThePlayerHasTheLevel)
{
    Set("Character_level", 3);
    // A timer of zero would be fulfilled as soon as it was polled. It stays unstarted, so the
    // level is checked before any activator is looked at.
    CCondition* timer = quest.CreateActivator("Time,,0");
    ASSERT_NE(timer, nullptr);
    quest.Update(40, false);
    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_WAITING);
    EXPECT_FALSE(timer->Started) << "below the level the activators are not even polled";

    // Without activators nothing but the level holds the quest back: it waits below level 3 and
    // starts in the first update after the player reaches it.
    CQuest empty;
    empty.Template = bridge;
    empty.Update(40, false);
    EXPECT_EQ(empty.State, Ashgrave::RPG_QUEST_STATE_WAITING);
    game.PlayerRecord().characterLevel = 3;
    empty.Update(40, false);
    EXPECT_EQ(empty.State, Ashgrave::RPG_QUEST_STATE_ACTIVE);
}

// With Activators_all off, one fulfilled activator starts the quest; with it on, all must be
// fulfilled in the same update. Entering a place counts only for the next update, while a picked
// up item stays counted, so the order of the two matters.
TEST_F(QuestRecord, ActivatorsStartTheQuestOneOrAllTogether)
{
    struct SCase
    {
        bool all;
        std::vector<std::vector<CGameEvent>> updates;   ///< the events before each update
        std::vector<int> states;                        ///< the state after each update
    };
    // The event says "bunker" and the condition "Bunker", so places match whatever their case.
    const CGameEvent enter = CGameEvent::TwoTexts(1, "bunker", "village.scs");
    const CGameEvent pickup = CGameEvent::Named(5, "Rope");
    // States are 0 for waiting and 1 for active. With all needed, entering first and picking up
    // later gives 0, 0, because the visit has lapsed by the second update. Picking up first gives
    // 0, 1.
    const std::vector<SCase> cases = {
        {false, {{}, {pickup}}, {0, 1}},
        {false, {{enter}}, {1}},
        // The location counts only in the update it happened in.
        {true, {{enter}, {pickup}}, {0, 0}},
        {true, {{pickup}, {enter}}, {0, 1}},
        {true, {{enter, pickup}}, {1}},
    };
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const SCase& c = cases[index];
        CQuest caseQuest;
        caseQuest.Template = bridge;
        Set("Activators_all", c.all ? 1 : 0);
        // The "None" activator is neutral next to others: it doesn't start the quest alone in the
        // first case and doesn't hold it back when all are needed.
        std::vector<CCondition*> activators = {caseQuest.CreateActivator("Enter location,Bunker,village.scs"),
                                               caseQuest.CreateActivator("Pickup items,Rope,1"),
                                               caseQuest.CreateActivator("None,,")};
        for (std::size_t step = 0; step < c.updates.size(); ++step)
        {
            // Events only mark the activators; the quest looks at them in the Update that follows.
            // Each activator is offered every event and picks out its own.
            for (const CGameEvent& event : c.updates[step])
                for (CCondition* activator : activators)
                    activator->OnGameEvent(event);
            caseQuest.Update(40, false);
            EXPECT_EQ(caseQuest.State, c.states[step]) << "case " << index << " update " << step;
        }
    }
}

TEST_F(QuestRecord, ActivationRunsTheStartEventsAndMovesTheConditionsBetweenTheManagersLists)
{
    bridge->AddStartQuestEvent("Show hint,First");
    // As the only activator, "None" asks for nothing, so the first update starts the quest.
    CCondition* activator = quest.CreateActivator("None,,");
    CCondition* fail = quest.CreateFailCondition("Player is dead,,0");
    CCondition* finish = quest.CreateFinishCondition("Pickup items,Rope,1");
    quest.Update(40, false);

    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_ACTIVE);
    EXPECT_EQ(game.questWorld.CallsOf("event "), std::vector<std::string>{"event Show hint,First"});
    EXPECT_EQ(game.Messages(), std::vector<std::string>{"message 13 New quest started: Old bridge"});
    // On starting, the activators leave the manager's lists and the fail and finish conditions
    // enter them, in that order. From then on events reach the conditions that can end the quest.
    EXPECT_EQ(game.manager.calls,
              (std::vector<std::string>{"remove activator " + std::to_string(activator->Id),
                                        "add fail " + std::to_string(fail->Id),
                                        "add finish " + std::to_string(finish->Id)}));

    // A hidden quest, or one without an alias, starts silently.
    for (const auto& [hidden, alias] : std::vector<std::pair<int, std::string>>{{1, "Secret"}, {0, ""}})
    {
        // A separate game for each silent quest, so its message list must be entirely empty and
        // not merely unchanged.
        QuestFakes::CQuestGame quiet;
        Ashgrave::CRPGQuestsTemplate& plain = quiet.Template("Plain", alias);
        plain.SetPropertyValue("Hidden", std::to_string(hidden));
        CQuest silent;
        silent.Template = &plain;
        silent.Update(40, false);
        EXPECT_EQ(silent.State, Ashgrave::RPG_QUEST_STATE_ACTIVE);
        EXPECT_TRUE(quiet.Messages().empty()) << alias;
    }
}

// --- the active step ----------------------------------------------------------------------

TEST_F(QuestRecord, FailingComesBeforeFinishingAndNeedsNoOtherFailCondition)
{
    // The finish timer of zero would be fulfilled at its first poll, so both ends are possible in
    // this step. Failing has to win, and one fulfilled fail condition of two is enough.
    MakeActive({"Player is dead,,0", "Use item,Flare,1"}, {"Time,,0"});
    quest.FailConditions[0]->OnGameEvent(CGameEvent::Value(14, 1));
    quest.Update(40, false);
    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_FAILED);
    EXPECT_FALSE(quest.FinishConditions[0]->Started) << "the finish conditions are not polled in that step";
    // All conditions leave the manager's lists on the end, also those never fulfilled: first the
    // fail conditions, then the finish ones.
    EXPECT_EQ(game.manager.calls,
              (std::vector<std::string>{"remove fail " + std::to_string(quest.FailConditions[0]->Id),
                                        "remove fail " + std::to_string(quest.FailConditions[1]->Id),
                                        "remove finish " + std::to_string(quest.FinishConditions[0]->Id)}));
}

// With Fail_all set, even a single fulfilled fail condition doesn't fail the quest, however many
// updates follow. The finish still works as usual.
TEST_F(QuestRecord, WithFailAllTheFailConditionsNeverFailTheQuest)
{
    Set("Fail_all", 1);
    MakeActive({"Player is dead,,0"}, {"Pickup items,Rope,1"});
    quest.FailConditions[0]->OnGameEvent(CGameEvent::Value(14, 1));
    for (int step = 0; step < 3; ++step)
        quest.Update(40, false);
    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_ACTIVE);
    quest.FinishConditions[0]->OnGameEvent(CGameEvent::Named(5, "Rope"));
    quest.Update(40, false);
    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_FINISHED);
}

// Unless Finish_all is set to 0, every finish condition must be fulfilled in the same update. The
// dialog lapses after one update while the picked up rope stays counted.
TEST_F(QuestRecord, FinishConditionsFinishOneOrAllTogether)
{
    MakeActive({}, {"Pickup items,Rope,1", "Open NPC dialog,Smith,"});
    quest.FinishConditions[1]->OnGameEvent(CGameEvent::Named(30, "Smith"));
    quest.Update(40, false);
    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_ACTIVE);
    EXPECT_FALSE(quest.FinishConditions[1]->Fulfilled) << "the dialog counted only in that update";
    // The rope alone isn't enough here, since the dialog of the update before no longer counts.
    // Both events would have to come before one update.
    quest.FinishConditions[0]->OnGameEvent(CGameEvent::Named(5, "Rope"));
    quest.Update(40, false);
    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_ACTIVE);

    // No new event is sent: the rope is still counted, and with one condition now enough the next
    // update finishes the quest.
    Set("Finish_all", 0);
    quest.Update(40, false);
    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_FINISHED);
}

// Markers are lit only in an update whose second argument marks a tick. A waiting or board ready
// quest lights its start NPC, and an active one lights its end NPC as a reward marker.
TEST_F(QuestRecord, TicksLightTheRelatedNpcsMarkersOfShownQuests)
{
    bridge->SetPropertyValue("Related_NPC_Start", "Smith");
    bridge->SetPropertyValue("Related_NPC_End", "Jones");
    quest.RelatedNpcStartActive = 1;
    quest.RelatedNpcEndActive = 1;
    // Conditions that no event here fulfils keep the updates from changing the state, so the test
    // sets each state by hand.
    quest.CreateActivator("Pickup items,Rope,1");
    quest.CreateFinishCondition("Pickup items,Wire,1");

    quest.Update(40, false);
    quest.Update(40, true);
    quest.State = Ashgrave::RPG_QUEST_STATE_BOARD_READY;
    quest.Update(40, true);
    quest.State = Ashgrave::RPG_QUEST_STATE_ACTIVE;
    quest.Update(40, true);
    // Four updates give three markers. The first update was no tick; the next two lit Smith, once
    // waiting and once board ready, and the last lit Jones.
    EXPECT_EQ(game.questWorld.CallsOf("quest marker"),
              (std::vector<std::string>{"quest marker Smith", "quest marker Smith"}));
    EXPECT_EQ(game.questWorld.CallsOf("reward marker"), std::vector<std::string>{"reward marker Jones"});

    // Three reasons for no marker follow, each on a tick: the end NPC switched off, no scene
    // loaded, and a hidden quest.
    game.questWorld.calls.clear();
    quest.RelatedNpcEndActive = 0;
    quest.Update(40, true);
    game.questWorld.scene = false;
    quest.State = Ashgrave::RPG_QUEST_STATE_WAITING;
    quest.Update(40, true);
    game.questWorld.scene = true;
    Set("Hidden", 1);
    quest.Update(40, true);
    EXPECT_TRUE(game.questWorld.calls.empty());
}

// --- the end sequences ----------------------------------------------------------------------

TEST_F(QuestRecord, AFinishedQuestPaysOnceAndTellsTheGame)
{
    bridge->AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 10);
    bridge->AddPostQuestEvent("Add journal entry,Bridge");
    MakeActive({}, {"Pickup items,Rope,1"});
    quest.FinishConditions[0]->OnGameEvent(CGameEvent::Named(5, "Rope"));
    quest.Update(40, false);
    ASSERT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_FINISHED);
    // Once the update has finished the quest, neither another Finish nor a tick may add anything:
    // one payment of 10 serum, one message, one post event, one game event and one party call.
    quest.Finish();
    quest.Update(40, true);

    EXPECT_FLOAT_EQ(game.PlayerRecord().serum, 10.0f);
    EXPECT_EQ(quest.State, Ashgrave::RPG_QUEST_STATE_FINISHED);
    EXPECT_EQ(game.Messages(), std::vector<std::string>{"message 13 Finished quest: Old bridge"});
    EXPECT_EQ(game.questWorld.CallsOf("event "), std::vector<std::string>{"event Add journal entry,Bridge"});
    EXPECT_EQ(events, std::vector<std::string>{"4 Bridge"});
    EXPECT_EQ(game.questWorld.CallsOf("party"), std::vector<std::string>{"party 1"});
}

// Start, finish, fail and abort each send the same text to three places: a notice, a log line and
// a message. The log kind is 1 for finished, 2 for failed and 0 for the other two.
TEST_F(QuestRecord, EachSequenceTellsTheHUDItsNoticeItsLogLineAndItsMessage)
{
    const struct
    {
        const char* text;
        std::function<void(CQuest&)> run;
        int logKind;
    } cases[] = {
        {"New quest started: Old bridge", [](CQuest& q) { q.Update(40, false); }, 0},
        {"Finished quest: Old bridge", [](CQuest& q) { q.Finish(); }, 1},
        {"Failed quest: Old bridge", [](CQuest& q) { q.Fail(); }, 2},
        {"Abort quest: Old bridge", [](CQuest& q) { q.Abort(); }, 0},
    };
    Ashgrave::CRPGQuestsTemplate* unnamed = &game.Template("Unnamed");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The game is shared by all cases and its records pile up, so they are emptied before each
        // sequence.
        game.questWorld.calls.clear();
        game.rpgWorld.calls.clear();
        // A new quest begins as waiting, which the first case needs: its Update only starts a
        // quest that hasn't started yet.
        CQuest fresh;
        fresh.Template = bridge;
        c.run(fresh);
        EXPECT_EQ(game.questWorld.CallsOf("notice "), std::vector<std::string>{std::string("notice ") + c.text});
        EXPECT_EQ(game.questWorld.CallsOf("log "),
                  std::vector<std::string>{"log " + std::to_string(c.logKind) + " " + c.text});
        EXPECT_EQ(game.Messages(), std::vector<std::string>{std::string("message 13 ") + c.text});

        // A quest without an alias tells the HUD nothing, at its end as at its start.
        game.questWorld.calls.clear();
        game.rpgWorld.calls.clear();
        // Run through the same sequence, a quest whose alias is empty has no title to show, so all
        // three places stay empty.
        CQuest nameless;
        nameless.Template = unnamed;
        c.run(nameless);
        EXPECT_TRUE(game.questWorld.CallsOf("notice ").empty());
        EXPECT_TRUE(game.questWorld.CallsOf("log ").empty());
        EXPECT_TRUE(game.Messages().empty());
    }
}

// Hiding a quest drops what the player would notice, the message and the reward, as well as the
// board roll. Post quest events and the game event still run, because other quests and scripts may
// depend on them.
TEST_F(QuestRecord, AHiddenQuestFinishesQuietlyButStillTellsTheGame)
{
    Set("Hidden", 1);
    Set("Board", 1);
    bridge->AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 10);
    bridge->AddPostQuestEvent("Add journal entry,Bridge");
    // A copy of the generator before the call. If Finish draws nothing, copy and original give the
    // same next number; one roll would set them apart. Board is set so that a roll would have been
    // due.
    Ashgrave::CRpgRandom untouched = game.rpg.random;
    quest.Finish();

    EXPECT_TRUE(game.Messages().empty());
    EXPECT_FLOAT_EQ(game.PlayerRecord().serum, 0.0f);
    EXPECT_TRUE(game.questWorld.CallsOf("party").empty());
    EXPECT_EQ(untouched.Below(1000), game.rpg.random.Below(1000)) << "no board roll";
    EXPECT_EQ(game.questWorld.CallsOf("event "), std::vector<std::string>{"event Add journal entry,Bridge"});
    EXPECT_EQ(events, std::vector<std::string>{"4 Bridge"});
}

// A failure pays nothing and runs the post quest events only when Post_event_fail is set. Hiding
// the quest silences its message and its game event, but not those post events.
TEST_F(QuestRecord, AFailedQuestTellsTheGameUnlessHidden)
{
    bridge->AddPostQuestEvent("Add journal entry,Bridge");
    bridge->AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 10);
    quest.Fail();
    EXPECT_EQ(game.Messages(), std::vector<std::string>{"message 13 Failed quest: Old bridge"});
    EXPECT_EQ(events, std::vector<std::string>{"4 Bridge failed"});
    EXPECT_TRUE(game.questWorld.CallsOf("event ").empty());
    EXPECT_FLOAT_EQ(game.PlayerRecord().serum, 0.0f);

    Set("Post_event_fail", 1);
    Set("Hidden", 1);
    events.clear();
    game.rpgWorld.calls.clear();
    // The copy is advanced by one roll of 100 before the call. Equal numbers afterwards mean that
    // Fail drew exactly once, unlike a hidden Finish, which draws nothing.
    Ashgrave::CRpgRandom rolled = game.rpg.random;
    rolled.Below(100);
    quest.Fail();
    EXPECT_EQ(rolled.Below(1000), game.rpg.random.Below(1000)) << "a hidden quest still rolls for the board";
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(game.Messages().empty());
    EXPECT_EQ(game.questWorld.CallsOf("event "), std::vector<std::string>{"event Add journal entry,Bridge"});
}

// Aborting runs the abort events in place of the post quest events. It sends no game event and
// pays no reward, so quests waiting for this one's end don't react to it.
TEST_F(QuestRecord, AnAbortedQuestRunsItsAbortEventsOnly)
{
    bridge->AddAbortQuestEvent("Remove items,Rope");
    bridge->AddPostQuestEvent("Add journal entry,Bridge");
    bridge->AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 10);
    quest.Abort();
    EXPECT_EQ(game.Messages(), std::vector<std::string>{"message 13 Abort quest: Old bridge"});
    EXPECT_EQ(game.questWorld.CallsOf("event "), std::vector<std::string>{"event Remove items,Rope"});
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(game.PlayerRecord().serum, 0.0f);
}

// Finish and Fail withdraw the dialog lines only if the quest is repeatable, since they must be
// offered anew in the next round. Abort withdraws them in both cases.
TEST_F(QuestRecord, EndSequencesWithdrawTheDialogOptionsAsTheQuestRepeatsOrNot)
{
    struct SCase
    {
        const char* sequence;
        void (CQuest::*run)();
        bool repeatable;
        bool withdrawn;
    };
    const std::vector<SCase> cases = {
        {"finish", &CQuest::Finish, false, false}, {"finish", &CQuest::Finish, true, true},
        {"fail", &CQuest::Fail, false, false},     {"fail", &CQuest::Fail, true, true},
        {"abort", &CQuest::Abort, false, true},    {"abort", &CQuest::Abort, true, true},
    };
    for (const SCase& c : cases)
    {
        QuestFakes::CQuestGame caseGame;
        Ashgrave::CRPGQuestsTemplate& dialogs = caseGame.Template("Dialogs");
        dialogs.SetPropertyValue("Repeatable", c.repeatable ? "1" : "0");
        CQuest caseQuest;
        caseQuest.Template = &dialogs;
        caseQuest.CreateFinishCondition("Select dialog line - NPC,Intro,3");
        caseQuest.CreateActivator("Select dialog line - Any,Smalltalk,1");
        (caseQuest.*c.run)();
        // Finish conditions come before activators. The call names the line number first, so
        // "Intro,3" in the condition becomes "3 Intro" here.
        const std::vector<std::string> expected =
            c.withdrawn ? std::vector<std::string>{"withdraw 3 Intro", "withdraw 1 Smalltalk"}
                        : std::vector<std::string>{};
        EXPECT_EQ(caseGame.questWorld.CallsOf("withdraw"), expected) << c.sequence << " " << c.repeatable;
    }
}

// Each end rolls once and asks the manager for a new board quest when the roll is below the
// chance. Board quests have the higher chance, 25 against 5 on finishing and 11 against 1 on
// failing or aborting.
TEST_F(QuestRecord, TheBoardRollAsksForABoardQuestBelowItsChance)
{
    struct SCase
    {
        void (CQuest::*run)();
        int board;
        int chance;
    };
    const std::vector<SCase> cases = {
        {&CQuest::Finish, 1, 25}, {&CQuest::Finish, 0, 5}, {&CQuest::Fail, 1, 11},
        {&CQuest::Fail, 0, 1},    {&CQuest::Abort, 1, 11}, {&CQuest::Abort, 0, 1},
    };
    for (const SCase& c : cases)
        for (bool below : {true, false})
        {
            Set("Board", c.board);
            // The count starts at 0 for each run, and the seeding comes right before it so that
            // the board roll is the first number drawn.
            game.manager.boardQuests = 0;
            SeedBoardRoll(c.chance, below);
            (quest.*c.run)();
            EXPECT_EQ(game.manager.boardQuests, below ? 1 : 0) << "chance " << c.chance;
        }
}

// The map marks one quest's location. An ending quest may clear the mark only if it is its own, or
// the player would lose the mark of another quest that is still running.
TEST_F(QuestRecord, EndingTheMarkedQuestClearsTheMapsMark)
{
    Axilane::CActor camp("Camp", nullptr, "Location", nullptr);
    CQuest other;
    game.manager.markedQuest = &other;
    game.manager.markedLocation = &camp;
    quest.Fail();
    EXPECT_EQ(game.manager.markedQuest, &other);
    EXPECT_TRUE(game.questWorld.CallsOf("unmark").empty());

    // Now the mark belongs to the ending quest: it goes from the map, and both the marked quest
    // and the location are reset, so neither is left pointing to something that is over.
    game.manager.markedQuest = &quest;
    quest.Finish();
    EXPECT_EQ(game.questWorld.CallsOf("unmark"), std::vector<std::string>{"unmark"});
    EXPECT_EQ(game.manager.markedQuest, nullptr);
    EXPECT_EQ(game.manager.markedLocation, nullptr);
}

// The quest refers to its location without owning it, and the location can be deleted first. The
// handle must then turn to null by itself, and every later end sequence has to get by without a
// location.
TEST_F(QuestRecord, ARandomQuestOutlivingItsLocationEndsSafely)
{
    auto camp = std::make_unique<Ashgrave::CLocation>("Camp", nullptr, "Location", nullptr);
    quest.RandomQuestLocation = camp.get();
    quest.IsRandom = true;
    quest.Abort();
    EXPECT_FALSE(camp->IsQuestGenerated());
    // Deletes the location while the quest still refers to it. Finish and Fail then send their
    // events as usual.
    camp.reset();
    EXPECT_EQ(quest.RandomQuestLocation.Get(), nullptr);
    quest.Finish();
    quest.Fail();
    EXPECT_EQ(events, (std::vector<std::string>{"4 Bridge", "4 Bridge failed"}));
}

TEST_F(QuestRecord, AQuestLeavesTheManagersListsWhenItGoes)
{
    // Declared outside the block because the ids must be read while the conditions exist and
    // compared after the quest is gone.
    std::vector<std::string> expected;
    {
        CQuest going;
        CCondition* activator = going.CreateActivator("None,,");
        CCondition* finish = going.CreateFinishCondition("None,,");
        CCondition* fail = going.CreateFailCondition("None,,");
        // Destruction removes the activators first, then the finish and then the fail conditions;
        // the end of an active quest takes the fail conditions before the finish ones.
        expected = {"remove activator " + std::to_string(activator->Id), "remove finish " + std::to_string(finish->Id),
                    "remove fail " + std::to_string(fail->Id)};
    }
    EXPECT_EQ(game.manager.calls, expected);
}

// Without a template every call returns with no effect. The update would otherwise start the
// quest, as its one activator asks for nothing. The name comes from the template too, so it is
// empty.
TEST_F(QuestRecord, AQuestWithoutATemplateDoesNothing)
{
    CQuest bare;
    bare.CreateActivator("None,,");
    bare.Update(40, true);
    bare.Finish();
    bare.Fail();
    bare.Abort();
    bare.GiveRewards();
    EXPECT_EQ(bare.State, Ashgrave::RPG_QUEST_STATE_WAITING);
    EXPECT_EQ(bare.GetName(), "");
    EXPECT_TRUE(game.rpgWorld.calls.empty());
    EXPECT_TRUE(game.questWorld.calls.empty());
    EXPECT_EQ(quest.GetName(), "Bridge");
}

// --- rewards ---------------------------------------------------------------------------------

TEST_F(QuestRecord, RewardsGiveWhatTheirKindSays)
{
    using Game = QuestFakes::CQuestGame;
    // One reward per case: its kind, id and amount, whether At_player_level is set, and then what
    // the world and the HUD must have received.
    struct SCase
    {
        int kind;
        const char* id;
        int amount;
        bool atPlayerLevel;
        std::vector<std::string> given;      ///< the world's item and teammate calls
        std::vector<std::string> messages;   ///< the HUD's reward messages
        std::function<void(Game&)> check;
    };
    const auto none = [](Game&) {};
    // The player is level 3. At_player_level multiplies serum (10 becomes 30) and attribute
    // experience, but not the number of ropes or the figure for a teammate or weapon. Ids that
    // don't fit their kind, such as "Health" for kind 3, and the unknown kind 42 give nothing and
    // say nothing.
    const std::vector<SCase> cases = {
        {0, "", 10, true, {}, {}, [](Game& g) { EXPECT_FLOAT_EQ(g.PlayerRecord().serum, 30.0f); }},
        {1, "Rope", 3, true, {"item Rope 0", "item Rope 0", "item Rope 0"},
         {"message 16 Received 3 Climbing rope as quest reward"}, none},
        {1, "Rifle", 4, false, {"item Rifle 4"}, {"message 16 Received 1 Rifle as quest reward"}, none},
        {1, "Fortitude", 2, false, {"item Fortitude 0", "item Fortitude 0"},
         {"message 16 Received 2 Fortitude as quest reward"}, none},
        {2, "Fortitude", 0, false, {}, {},
         [](Game& g) { EXPECT_NE(g.PlayerRecord().FindDoctrine(1), nullptr); }},
        {3, "Strength", 20, true, {}, {},
         [](Game& g) {
             // Compared with the record of an untouched game, so only the gain counts: 20
             // experience times level 3 is 60.
             EXPECT_FLOAT_EQ(g.PlayerRecord().GetPrimaryAttribute(1)->experience -
                                 Game().PlayerRecord().GetPrimaryAttribute(1)->experience,
                             60.0f);
         }},
        {3, "Health", 20, false, {}, {}, none},
        {4, "Health", 5, false, {}, {},
         [](Game& g) {
             // This kind raises the attribute's base value itself by 5; kind 3 adds experience
             // instead.
             EXPECT_FLOAT_EQ(g.PlayerRecord().GetSecondaryAttribute(10)->base -
                                 Game().PlayerRecord().GetSecondaryAttribute(10)->base,
                             5.0f);
         }},
        {5, "Melee", 20, false, {}, {},
         [](Game& g) {
             EXPECT_FLOAT_EQ(g.PlayerRecord().GetSkill(101)->experience -
                                 Game().PlayerRecord().GetSkill(101)->experience,
                             20.0f);
         }},
        {5, "Juggling", 20, false, {}, {}, none},
        {6, "Vera", 4, true, {"teammate Vera 4 controlled"}, {}, none},
        {7, "Fortitude", 0, false, {"item Fortitude 0"}, {"message 16 Received Iron skin as quest reward"}, none},
        {8, "Basic", 0, false, {"item Fortitude 0"}, {}, none},
        {8, "Legacy", 0, false, {}, {}, none},
        {9, "Ranged", 2, true, {"item Shotgun 2"}, {"message 16 Received Shotgun as quest reward"}, none},
        {9, "Melee", 2, false, {}, {}, none},
        {42, "Rope", 2, false, {}, {}, none},
    };
    for (const SCase& c : cases)
    {
        Game caseGame;
        caseGame.PlayerRecord().characterLevel = 3;
        caseGame.rpg.templates.GetOrCreateItemsTemplate("Rope")->SetPropertyValue("Alias", "Climbing rope");
        // Type 1 changes how the amount is read: the Rifle is given once with 4 passed along,
        // while 3 ropes are given as three single items with 0.
        caseGame.rpg.templates.GetOrCreateItemsTemplate("Rifle")->SetPropertyValue("Type", "1");
        // The doctrine is opened for loot and random quests at level 1, so that kind 8 with
        // "Basic" has one to pick. "Legacy" matches none and gives nothing.
        TorvaneApi::IRpgSettingsDoctrine* fortitude =
            caseGame.rpg.templates.GetGameSettings().GetOrCreateDoctrine("Fortitude");
        fortitude->SetPropertyValue("Alias", "Iron skin");
        fortitude->SetPropertyValue("Use_as_loot", "1");
        fortitude->SetPropertyValue("Use_in_random_quests", "1");
        fortitude->SetPropertyValue("Doctrine_level", "1");
        Ashgrave::CRPGQuestsTemplate& rewards = caseGame.Template("Rewards");
        rewards.SetPropertyValue("At_player_level", c.atPlayerLevel ? "1" : "0");
        rewards.AddReward(c.kind, c.id, c.amount);
        CQuest caseQuest;
        caseQuest.Template = &rewards;
        caseQuest.GiveRewards();

        // Item calls are gathered first and teammate calls added behind them; with one reward per
        // case this order hides nothing.
        std::vector<std::string> given = caseGame.questWorld.CallsOf("item");
        for (const std::string& call : caseGame.questWorld.CallsOf("teammate"))
            given.push_back(call);
        EXPECT_EQ(given, c.given) << "kind " << c.kind << " " << c.id;
        EXPECT_EQ(caseGame.Messages(), c.messages) << "kind " << c.kind << " " << c.id;
        c.check(caseGame);
    }
}

// The rewards are given in order and stop at the first item with no template. The 5 serum before
// it are paid and the 7 after it are not, so the player has 5 and not 12.
TEST_F(QuestRecord, AnUnknownItemEndsTheRewards)
{
    bridge->AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 5);
    bridge->AddReward(Ashgrave::QUEST_REWARD_ITEM, "Nothing", 1);
    bridge->AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 7);
    quest.GiveRewards();
    EXPECT_FLOAT_EQ(game.PlayerRecord().serum, 5.0f);
    EXPECT_TRUE(game.questWorld.CallsOf("item").empty());
}

// A teammate can join without a player record. The serum reward after it then has nobody to go to
// and must pass without harm.
TEST_F(QuestRecord, ATeammateRewardTellsTheGameOfTheNewMember)
{
    game.rpgWorld.player = nullptr;
    bridge->AddReward(Ashgrave::QUEST_REWARD_TEAMMATE, "Vera", 2);
    bridge->AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 5);
    quest.GiveRewards();
    EXPECT_EQ(game.questWorld.CallsOf("teammate"), std::vector<std::string>{"teammate Vera 2 controlled"});
    // The event has type 6 and an empty name, which leaves the blank at the end of the text.
    EXPECT_EQ(events, std::vector<std::string>{"6 "});
}

}
