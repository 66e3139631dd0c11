// The quest conditions: what each family of kinds waits for or watches,
// how the counts grow, and the conditions that count only for a moment.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/QuestFakes.h"

#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Ashgrave::CCondition;
using Ashgrave::CGameEvent;

namespace
{

// Builds quest conditions from their text form, feeds them game events or polls, and checks the
// flag, count and timer they keep. Event and kill conditions take their input through OnGameEvent,
// while the polled ones read the fake game's state when Update is called. A test shares one fake
// game and one quest, and since the quest is not handed the game, the test prepares the world by
// changing game before it polls.
class QuestConditions : public ::testing::Test
{
protected:
    /// A finish condition of the text; the test fails when the text builds nothing.
    CCondition& Condition(const std::string& text)
    {
        CCondition* condition = quest.CreateFinishCondition(text);
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a reference. A text that builds nothing is reported here and the
        // test runs on with fallback, which is one object for the whole test, so its state carries
        // over between failed texts.
        EXPECT_NE(condition, nullptr) << text;
        return condition != nullptr ? *condition : fallback;
    }

    QuestFakes::CQuestGame game;
    Ashgrave::CQuest quest;
    CCondition fallback{nullptr};
};

/// The weapon types of a kill: the main character's pistol and shotgun, and 0 for anyone else's.
const int PISTOL = 1;
// The same number is the weapon type in the inventory keys of the ranged weapon cases, so changing
// it moves both the kills and the weapons.
const int SHOTGUN = 8;
const int NOT_MAIN_CHARACTER = 0;

// The third argument of Kill is 0 for each kill built here, so no case in these tests depends on
// it.
CGameEvent KillOf(const std::string& name, int type, bool leader, int weapon)
{
    return CGameEvent::Kill(name, type, 0, leader, weapon);
}

// Each case builds a new condition, hands it a single event and looks at the flag. Both the
// event's type and its contents must fit: "Pickup items,Rope,1" takes event 5 with "Rope" but
// ignores event 55 with the same name.
TEST_F(QuestConditions, EventConditionsHoldOnTheEventsThatMatch)
{
    struct SCase
    {
        const char* text;
        CGameEvent event;
        bool fulfilled;
    };
    // A text is the kind, then up to two parameters split by commas, and which one matters depends
    // on the kind: "Recruit teammate" has the name in the second. "Any" accepts every name tried
    // here, and wave -1 accepts wave 4. For "Pickup teammate" a matching second text is enough, so
    // "Vera,Body" holds on ("", "Body"), and so does "Any" in either place.
    const std::vector<SCase> cases = {
        {"Pickup items,Rope,1", CGameEvent::Named(5, "Rope"), true},
        {"Pickup items,Rope,1", CGameEvent::Named(5, "Wire"), false},
        {"Pickup items,Rope,1", CGameEvent::Named(55, "Rope"), false},
        {"Use item,Flare,1", CGameEvent::Named(55, "Flare"), true},
        {"Use item,Any,1", CGameEvent::Named(55, "Mine"), true},
        {"Finish quest,Bridge,", CGameEvent::NamedFlag(4, "Bridge", false), true},
        {"Finish quest,Bridge,", CGameEvent::NamedFlag(4, "Bridge", true), false},
        {"Select dialog line - NPC,Intro,3", CGameEvent::NamedValue(7, "Intro", 3), true},
        {"Select dialog line - Any,Any,3", CGameEvent::NamedValue(7, "Other", 3), true},
        {"Select dialog line - Location,Intro,3", CGameEvent::NamedValue(7, "Intro", 2), false},
        {"Open NPC dialog,Smith,", CGameEvent::Named(30, "Smith"), true},
        {"Open NPC dialog,Smith,", CGameEvent::Named(88, "Smith"), false},
        {"Open teammate dialog,Vera,", CGameEvent::Named(88, "Vera"), true},
        {"Learn doctrine,Fortitude,", CGameEvent::Named(6, "Fortitude"), true},
        {"Learn doctrine,Fortitude,", CGameEvent::Named(6, ""), false},
        {"Subtitle end,,", CGameEvent::Named(77, "Whatever"), true},
        {"Subtitle end,Intro,Outro", CGameEvent::Named(77, "Intro"), false},
        {"Recruit teammate,,Vera", CGameEvent::Named(84, "Vera"), true},
        {"Dismiss teammate,,Vera", CGameEvent::Named(85, "Ivan"), false},
        {"Teammate state up,Any,", CGameEvent::Named(67, "Vera"), true},
        {"Teammate state down,Vera,", CGameEvent::Named(68, "Ivan"), false},
        {"Defend mode start wave,,-1", CGameEvent::Value(12, 4), true},
        {"Defend mode end wave,,3", CGameEvent::Value(13, 4), false},
        {"Defend mode fail stage,,2", CGameEvent::Value(20, 2), true},
        {"Defend mode start stage,,2", CGameEvent::Value(19, 2), false},
        {"Player is dead,,0", CGameEvent::Value(14, 5), true},
        {"Player is dead,,2", CGameEvent::Value(14, 1), false},
        {"Player level up,,5", CGameEvent::Value(75, 5), true},
        {"Player level up,,5", CGameEvent::Value(75, 4), false},
        {"Enter runtime,", CGameEvent(82), true},
        {"Pickup teammate,Any,Nobody", CGameEvent::TwoTexts(33, "", "Body"), true},
        {"Pickup teammate,Vera,Body", CGameEvent::TwoTexts(33, "", "Body"), true},
        {"Pickup teammate,Vera,Other", CGameEvent::TwoTexts(33, "", "Body"), false},
        {"Pickup teammate,,Any", CGameEvent::TwoTexts(33, "", "Body"), true},
    };
    for (const SCase& c : cases)
    {
        CCondition& condition = Condition(c.text);
        // The event goes straight to the condition, so the quest and its manager take no part in
        // choosing who hears it.
        condition.OnGameEvent(c.event);
        EXPECT_EQ(condition.Fulfilled, c.fulfilled) << c.text << " on event " << c.event.type;
    }
}

// The count is checked beside the flag because the flag alone cannot tell one kill of three from
// none of three.
TEST_F(QuestConditions, CountingConditionsCountOnlyTheirKills)
{
    struct SCase
    {
        const char* text;
        // The events reach one condition in this order, which matters once the wanted count is
        // reached and later events are ignored.
        std::vector<CGameEvent> events;
        int count;
        bool fulfilled;
    };
    // The three kills share name and type and differ only in who made them and whether the victim
    // was a leader, so a difference in the counts comes from those two things.
    const CGameEvent byHero = KillOf("Runt", 1, false, PISTOL);
    const CGameEvent byTeammate = KillOf("Runt", 1, false, NOT_MAIN_CHARACTER);
    const CGameEvent leaderByHero = KillOf("Runt", 1, true, PISTOL);
    // "Kill enemies (name),Any,3" ends at 1 for a teammate's kill, a leader and a plain kill by
    // the main character: the first has weapon 0, and the leader belongs to the elite kinds. The
    // "(all)" kind counts teammates' kills too, and the weapon kind also takes a leader. A wanted
    // count of 0 still needs an event here, after which the count is 1.
    const std::vector<SCase> cases = {
        {"Kill enemies (name),Any,3", {byHero, byHero, byHero}, 3, true},
        {"Kill enemies (name),Any,3", {byTeammate, leaderByHero, byHero}, 1, false},
        {"Kill enemies (name),Brute,1", {byHero}, 0, false},
        {"Kill enemies (all)(name),Any,3", {byTeammate, byTeammate, byHero}, 3, true},
        {"Kill elite dedaros (name),Runt,1", {byHero, leaderByHero}, 1, true},
        {"Kill elite dedaros (type),Dedaro Fat,1",
         {KillOf("Fat", 3, false, PISTOL), KillOf("Half", 2, true, PISTOL), KillOf("Fat", 3, true, NOT_MAIN_CHARACTER)},
         0,
         false},
        {"Kill elite dedaros (type),Dedaro Fat,1", {KillOf("Fat", 3, true, PISTOL)}, 1, true},
        {"Kill enemies (type),Any,2", {KillOf("Fat", 3, false, PISTOL), KillOf("Tall", 5, false, PISTOL)}, 2, true},
        {"Kill enemies (type),Dedaro Tall,2", {KillOf("Fat", 3, false, PISTOL)}, 0, false},
        {"Kill enemies (weapon),Shotgun,1", {KillOf("Boss", 1, true, SHOTGUN)}, 1, true},
        {"Kill enemies (weapon),Shotgun,1", {byHero}, 0, false},
        // An unknown weapon name counts the kills the main character did not make.
        {"Kill enemies (weapon),Spoon,2", {byTeammate, byHero, byTeammate}, 2, true},
        {"Pickup items,Any,2", {CGameEvent::Named(5, "Rope"), CGameEvent::Named(5, "Wire")}, 2, true},
        {"Pickup items,Any,2", {CGameEvent::Named(5, "Rope")}, 1, false},
        // Once fulfilled, a condition counts no more.
        {"Pickup items,Any,1", {CGameEvent::Named(5, "Rope"), CGameEvent::Named(5, "Wire")}, 1, true},
        {"Pickup items,Any,0", {CGameEvent::Named(5, "Rope")}, 1, true},
        {"Use item,Grenade,2", {CGameEvent::Named(55, "Grenade"), CGameEvent::Named(55, "Mine")}, 1, false},
    };
    for (const SCase& c : cases)
    {
        CCondition& condition = Condition(c.text);
        for (const CGameEvent& event : c.events)
            condition.OnGameEvent(event);
        EXPECT_EQ(condition.CurrentCount, c.count) << c.text;
        EXPECT_EQ(condition.Fulfilled, c.fulfilled) << c.text;
    }
}

// Kill conditions compare their count with the wanted one in Update as well as on a kill. A text
// without a count wants 0, so it holds at the first poll with no kill at all, but not before that
// poll.
TEST_F(QuestConditions, KillConditionsHoldAtAPollOnceTheirCountIsReached)
{
    CCondition& noCount = Condition("Kill enemies (name),Any,");
    EXPECT_FALSE(noCount.Fulfilled);
    noCount.Update(40);
    EXPECT_TRUE(noCount.Fulfilled);

    // A count restored from a save.
    CCondition& restored = Condition("Kill enemies (type),Any,3");
    // No event is sent after the count is set, so only the poll can notice that 3 of 3 has been
    // reached.
    restored.CurrentCount = 3;
    restored.Update(40);
    EXPECT_TRUE(restored.Fulfilled);

    CCondition& short_ = Condition("Kill enemies (type),Any,3");
    // One short of the wanted count: the poll must compare only, since a poll that also added one
    // would reach 3 and hold.
    short_.CurrentCount = 2;
    short_.Update(40);
    EXPECT_FALSE(short_.Fulfilled);
}

// Unlike the counting conditions, these do not stay fulfilled. An event of the awaited type
// decides the flag anew, so entering another place clears it.
TEST_F(QuestConditions, LocationConditionsFollowTheLastEventOfTheirType)
{
    CCondition& enter = Condition("Enter location,Bunker,Village.scs");
    // Both texts differ from the condition's in case only. The match ignores case, and the two
    // targets read back in lower case afterwards.
    enter.OnGameEvent(CGameEvent::TwoTexts(1, "bunker", "VILLAGE.SCS"));
    EXPECT_TRUE(enter.Fulfilled);
    EXPECT_EQ(enter.Target, "bunker");
    EXPECT_EQ(enter.SecondTarget, "village.scs");

    // The place differs as well as the type, so a condition that looked only at the names would
    // wrongly clear its flag here.
    enter.OnGameEvent(CGameEvent::TwoTexts(2, "Farm", "village.scs"));
    EXPECT_TRUE(enter.Fulfilled) << "a leave event is not this condition's type";
    enter.OnGameEvent(CGameEvent::TwoTexts(1, "Farm", "village.scs"));
    EXPECT_FALSE(enter.Fulfilled);

    CCondition& leave = Condition("Leave location,Farm,village.scs");
    leave.OnGameEvent(CGameEvent::TwoTexts(2, "FARM", "Village.scs"));
    EXPECT_TRUE(leave.Fulfilled);
}

// These conditions need no event. Each case arranges the fake game, polls once and reads the flag,
// so a row tells what a single look at that state gives.
TEST_F(QuestConditions, PolledConditionsWatchTheGame)
{
    using Game = QuestFakes::CQuestGame;
    struct SCase
    {
        const char* text;
        std::function<void(Game&)> setUp;
        bool fulfilled;
    };
    // Leaves the fake game at its defaults: a scene named village.scs is loaded, and the clock is
    // past 1100 but not past 1200.
    const auto nothing = [](Game&) {};
    // The pairs of rows mark the limits: "Dedaros number" holds at 2 enemies for a limit of 2 but
    // not at 3, while serum, items, attributes and skills need at least their number. A missing
    // scene or player makes a condition false even when the wanted number is 0, and so does an
    // unknown name, as in "Skill,Juggling,0".
    const std::vector<SCase> cases = {
        {"None,", nothing, false},
        {"Current scene,,village.scs", nothing, true},
        {"Current scene,village.scs,", nothing, false},
        {"Dedaros number,,2", [](Game& g) { g.questWorld.spawnedEnemies = 2; }, true},
        {"Dedaros number,,2", [](Game& g) { g.questWorld.spawnedEnemies = 3; }, false},
        {"Dedaros number,,2", [](Game& g) { g.questWorld.scene = false; }, false},
        {"Is current time past value,,1100", nothing, true},
        {"Is current time past value,,1200", nothing, false},
        {"Is current time past value,,1100", [](Game& g) { g.questWorld.scene = false; }, false},
        {"Serum,,2.5", [](Game& g) { g.PlayerRecord().serum = 2.5f; }, true},
        {"Serum,,2.5", [](Game& g) { g.PlayerRecord().serum = 2.4f; }, false},
        {"Serum,,0", [](Game& g) { g.rpgWorld.player = nullptr; }, false},
        {"Control teammate,Any,", [](Game& g) { g.questWorld.controlledTeammates = {"Vera"}; }, true},
        {"Control teammate,Any,", nothing, false},
        {"Control teammate,Vera,", [](Game& g) { g.questWorld.controlledTeammates = {"Ivan"}; }, false},
        {"Control teammate,Vera,", [](Game& g) { g.questWorld.controlledTeammates = {"Vera"}; }, true},
        {"Have items in inventory,Rope,2", [](Game& g) { g.questWorld.items["Rope"] = 2; }, true},
        {"Have items in inventory,Rope,2", [](Game& g) { g.questWorld.items["Rope"] = 1; }, false},
        {"Have items in inventory,Rope,0", [](Game& g) { g.questWorld.player = false; }, false},
        {"Have ranged weapons,Shotgun,1", [](Game& g) { g.questWorld.weapons[{2, SHOTGUN}] = 1; }, true},
        {"Have ranged weapons,Shotgun,1", [](Game& g) { g.questWorld.weapons[{1, SHOTGUN}] = 1; }, false},
        {"Have melee weapons,,1", [](Game& g) { g.questWorld.weapons[{1, 0}] = 1; }, true},
        {"Attribute,Strength,3", [](Game& g) { g.PlayerRecord().GetPrimaryAttribute(1)->value = 3; }, true},
        {"Attribute,Strength,3", [](Game& g) { g.PlayerRecord().GetPrimaryAttribute(1)->value = 2; }, false},
        {"Attribute,Health,0", nothing, false},
        {"Skill,Melee,2", [](Game& g) { g.PlayerRecord().GetSkill(101)->level = 2; }, true},
        {"Skill,Melee,2", [](Game& g) { g.PlayerRecord().GetSkill(101)->level = 1; }, false},
        {"Skill,Juggling,0", nothing, false},
        {"Tiredness,,50",
         [](Game& g) {
             // Tiredness counts only while it is in use; the later row with 80 and no such switch
             // stays false.
             g.questWorld.tirednessInUse = true;
             // The fraction does not count: 50.9 is taken as 50, which is not above the limit of
             // 50.
             g.questWorld.tiredness = 50.9f;
         },
         false},
        {"Tiredness,,50",
         [](Game& g) {
             g.questWorld.tirednessInUse = true;
             // The first whole value above the limit, so the comparison is strict on whole
             // numbers: 51 is more than 50.
             g.questWorld.tiredness = 51.0f;
         },
         true},
        {"Tiredness,,50", [](Game& g) { g.questWorld.tiredness = 80.0f; }, false},
        {"Played dialog is finished,", [](Game& g) { g.manager.playedDialogFinished = false; }, false},
        {"Played dialog is finished,", nothing, true},
    };
    for (const SCase& c : cases)
    {
        // Each case gets its own game and quest, so a player or scene taken away in one row is
        // back in the next. The fixture's game is still alive here, and the conditions watch the
        // one built last, which is why setUp must change caseGame.
        QuestFakes::CQuestGame caseGame;
        Ashgrave::CQuest caseQuest;
        c.setUp(caseGame);
        CCondition* condition = caseQuest.CreateFinishCondition(c.text);
        // ASSERT ends the whole test here, because the next line uses the pointer.
        ASSERT_NE(condition, nullptr) << c.text;
        condition->Update(40);
        EXPECT_EQ(condition->Fulfilled, c.fulfilled) << c.text;
    }
}

// Two rules side by side: a condition on the quest lists keeps its flag once it has held, while
// the inventory condition is worked out again at each poll and can be lost.
TEST_F(QuestConditions, QuestListConditionsLatchWhileStateConditionsFollowTheirState)
{
    Ashgrave::CQuest bridge;
    CCondition& active = Condition("Quest is active,Bridge,");
    CCondition& ended = Condition("Quest is finished,Bridge,");
    CCondition& items = Condition("Have items in inventory,Rope,1");

    // The fake finds a quest by its name and state together, so moving Bridge to another state
    // means removing this entry and adding one under the new key.
    game.manager.quests[{"Bridge", Ashgrave::RPG_QUEST_STATE_ACTIVE}] = &bridge;
    game.questWorld.items["Rope"] = 3;
    active.Update(40);
    ended.Update(40);
    items.Update(40);
    EXPECT_TRUE(active.Fulfilled);
    EXPECT_FALSE(ended.Fulfilled);
    EXPECT_TRUE(items.Fulfilled);
    EXPECT_EQ(items.CurrentCount, 3);

    // The quest fails, the rope is gone.
    game.manager.quests.clear();
    game.manager.quests[{"Bridge", Ashgrave::RPG_QUEST_STATE_FAILED}] = &bridge;
    game.questWorld.items.clear();
    active.Update(40);
    ended.Update(40);
    items.Update(40);
    // Bridge is no longer in the active list at this poll, so the flag is true only because the
    // condition kept it.
    EXPECT_TRUE(active.Fulfilled);
    EXPECT_TRUE(ended.Fulfilled) << "a failed quest has ended too";
    EXPECT_FALSE(items.Fulfilled);
    EXPECT_EQ(items.CurrentCount, 0);

    // Without a player unit the last count stays.
    game.questWorld.items["Rope"] = 1;
    items.Update(40);
    game.questWorld.player = false;
    // The rope is still listed in the fake, yet the flag drops because nobody is there to carry
    // it. The count of 1 comes from the poll before.
    items.Update(40);
    EXPECT_FALSE(items.Fulfilled);
    EXPECT_EQ(items.CurrentCount, 1);
}

// The condition remembers the clock of its previous poll and holds when the wanted time was
// reached since then, so the same condition must receive the polls in order.
TEST_F(QuestConditions, CheckGameTimeHoldsOnlyInThePollThatReachesTheTime)
{
    struct SCase
    {
        const char* text;
        std::vector<int> polls;
        // Read with the index of the poll, so it must have as many entries as polls.
        std::vector<bool> fulfilled;
    };
    // For 1200 the polls 1158, 1203, 1210 give false, true, false: only the second crosses the
    // time. An exact hit holds each time, but a first poll at 1203 has no earlier one to cross
    // from. For 2355, going from 2350 to 10 crosses it at midnight. For 5 the same step does not
    // hold, since 2350 is not before 5.
    const std::vector<SCase> cases = {
        {"Check game time,,1200", {1158, 1203, 1210}, {false, true, false}},
        {"Check game time,,1200", {1200, 1200}, {true, true}},
        {"Check game time,,1200", {1203}, {false}},
        // The day wrapped at midnight after a poll before the time.
        {"Check game time,,2355", {2350, 10}, {false, true}},
        {"Check game time,,5", {2350, 10}, {false, false}},
    };
    for (const SCase& c : cases)
    {
        CCondition& condition = Condition(c.text);
        for (std::size_t poll = 0; poll < c.polls.size(); ++poll)
        {
            game.questWorld.timeOfDay = c.polls[poll];
            condition.Update(40);
            EXPECT_EQ(condition.Fulfilled, c.fulfilled[poll]) << c.text << " at poll " << poll;
        }
    }
}

// The first poll only starts the timer, so even a duration of 0 needs a second poll before it
// holds.
TEST_F(QuestConditions, TimeHoldsAtThePollAfterItsDurationOfPolls)
{
    CCondition& zero = Condition("Time,,0");
    zero.Update(40);
    EXPECT_FALSE(zero.Fulfilled);
    zero.Update(40);
    EXPECT_TRUE(zero.Fulfilled);

    CCondition& second = Condition("Time,,1");
    int polls = 0;
    // The limit of 100 ends the loop if the timer does not hold, and the check of the poll count
    // then fails instead of the test hanging.
    while (!second.Fulfilled && polls < 100)
    {
        second.Update(40);
        ++polls;
    }
    EXPECT_EQ(polls, 27) << "one poll starts the timer, 25 advance it by 40 ms, the next one holds";
    EXPECT_EQ(second.ElapsedMs, 1000);
    second.Update(40);
    EXPECT_EQ(second.ElapsedMs, 1000) << "a fulfilled timer counts no more";
}

// Name lookups need neither a game nor a quest, so this test does without the fixture.
TEST(QuestConditionNames, KindAndDedaroNamesCompareExactly)
{
    for (std::int32_t kind = 0; kind < Ashgrave::CONDITION_KIND_COUNT; ++kind)
    {
        // Going from number to name and back covers the whole table, and it would also fail if two
        // kinds shared a name, since the lookup can return only one of them.
        CCondition condition(nullptr, kind);
        EXPECT_EQ(Ashgrave::ConditionKindFromName(condition.GetKindName()), kind);
    }
    // A different case, a trailing space or an unknown name gives -1, which is not a kind, because
    // 0 is one.
    const std::vector<std::pair<std::string, std::int32_t>> names = {
        {"Pickup items", 5},         {"pickup items", -1},        {"Pickup items ", -1},
        {"Kill leaders (name)", -1}, {"", -1},                    {"Current scene", 47}};
    for (const auto& name : names)
        EXPECT_EQ(Ashgrave::ConditionKindFromName(name.first), name.second) << name.first;

    // Here an unknown name gives 0, the number of "Any", so callers cannot tell the two apart by
    // the result. Two names share 6, so the number does not lead back to a single name.
    const std::vector<std::pair<std::string, std::int32_t>> dedaros = {
        {"Any", 0},           {"Dedaro Common", 1}, {"Dedaro Fat", 3}, {"Dedaro Warden", 6},
        {"Dedaro Nazzi", 6},  {"Dedaro Hound", 10}, {"dedaro fat", 0}, {"Bear", 0}};
    for (const auto& name : dedaros)
        EXPECT_EQ(Ashgrave::DedaroKindFromName(name.first), name.second) << name.first;
}

}

namespace
{

// Runs against the game's own quest world instead of the fake one, in the state where a scene name
// is known but no scene is loaded.
TEST(QuestGameWorld, WithoutASceneTheGamesWorldFindsNothingAndItsConditionsDoNotHold)
{
    GameFaceFakes::CHandedScene noScene;
    noScene.name = "village.scs";
    RpgFakes::CFakeWorld rpgWorld;
    RpgFakes::CHandedRpgGame rpg{rpgWorld};
    Ashgrave::IQuestWorld& world = Ashgrave::QuestWorld();

    ASSERT_NE(world.GetQuestManager(), nullptr);
    EXPECT_EQ(world.GetQuestManager(), Ashgrave::QuestManager()) << "the game's own quest manager";
    EXPECT_FALSE(world.HasScene());
    EXPECT_EQ(world.GetCurrentSceneName(), "village.scs");
    // -1 stands for "cannot be told" and differs from 0, which would be a real time or a real
    // count.
    EXPECT_EQ(world.GetTimeOfDay(), -1);
    EXPECT_EQ(world.CountSpawnedEnemies(), -1);
    EXPECT_EQ(world.CountControlledTeammates(), 0);
    EXPECT_FALSE(world.IsTeammateControlled("Vera"));
    EXPECT_EQ(world.CountPlayerItems("Rope"), -1);
    EXPECT_EQ(world.CountPlayerWeapons(2, 0), -1);
    // An arbitrary starting value that shows the call leaves its output alone when it returns
    // false.
    float tiredness = 7.0f;
    EXPECT_FALSE(world.GetPlayerTiredness(tiredness));
    EXPECT_FLOAT_EQ(tiredness, 7.0f);
    EXPECT_FALSE(world.GivePlayerItem("Rope", 0));

    Ashgrave::CQuest quest;
    // The numbers are chosen so that the "cannot be told" value would pass a bare comparison: -1
    // enemies is within 5, time -1 is past -5, and -1 equals the wanted time -1. Each condition
    // has to test for the missing state before it compares.
    for (const char* text : {"Dedaros number,,5", "Is current time past value,,-5", "Check game time,,-1",
                             "Have items in inventory,Rope,0", "Have melee weapons,,0", "Tiredness,,-5",
                             "Quest is active,Bridge,", "Control teammate,Any,"})
    {
        CCondition* condition = quest.CreateFinishCondition(text);
        ASSERT_NE(condition, nullptr) << text;
        condition->Update(40);
        EXPECT_FALSE(condition->Fulfilled) << text;
    }
    // This one holds without a scene because it compares only the name, which the world still
    // reports.
    CCondition* scene = quest.CreateFinishCondition("Current scene,,village.scs");
    scene->Update(40);
    EXPECT_TRUE(scene->Fulfilled);
}

}
