// The condition factories: how a condition text ("<kind>,<p1>,<p2>") is
// split, which fields its parameters fill, which texts build nothing, and
// how the built conditions are numbered.

#include "tests/game/support/QuestFakes.h"

#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Ashgrave::CCondition;
using Ashgrave::CQuest;

namespace
{

// Every test gets its own quest, so the condition counts start at 0. The game is declared first
// and outlives the quest.
class QuestConditionTexts : public ::testing::Test
{
protected:
    QuestFakes::CQuestGame game;
    CQuest quest;
};

TEST_F(QuestConditionTexts, ParametersFillTheFieldsOfTheirKind)
{
    struct SCase
    {
        const char* text;
        std::int32_t kind;
        std::int32_t eventType;
        // Looks only at the fields the row's kind fills; what all conditions have in common is
        // checked in the loop.
        std::function<void(const CCondition&)> check;
    };
    // The kind ends at the first comma, the first parameter at the second, and the rest is the
    // second parameter. "Learn doctrine,Fortitude," therefore yields "Fortitude", while without
    // the closing comma the target stays empty. Which parameter counts depends on the kind:
    // "Current scene" reads the second and ignores the first.
    const std::vector<SCase> cases = {
        {"Time,,30", 6, 0, [](const CCondition& c) { EXPECT_EQ(c.DurationSeconds, 30); }},
        // With a single comma there is neither a first nor a second parameter.
        {"Time,30", 6, 0, [](const CCondition& c) { EXPECT_EQ(c.DurationSeconds, 0); }},
        {"Learn doctrine,Fortitude", 21, 6, [](const CCondition& c) { EXPECT_EQ(c.Target, ""); }},
        {"Learn doctrine,Fortitude,", 21, 6, [](const CCondition& c) { EXPECT_EQ(c.Target, "Fortitude"); }},
        {"Current scene,,village.scs", 47, 0, [](const CCondition& c) { EXPECT_EQ(c.Target, "village.scs"); }},
        {"Current scene,village.scs,", 47, 0, [](const CCondition& c) { EXPECT_EQ(c.Target, ""); }},
        {"Pickup items, Gun,1", 5, 5,
         [](const CCondition& c) {
             // Blanks around a parameter are kept, so " Gun" is not the same target as "Gun". Only
             // numbers put up with blanks in front, as the row with "  -4" shows.
             EXPECT_EQ(c.Target, " Gun");
             EXPECT_EQ(c.RequiredCount, 1);
         }},
        {"Pickup items,Rope,12ab", 5, 5, [](const CCondition& c) { EXPECT_EQ(c.RequiredCount, 12); }},
        {"Pickup items,Rope,ab", 5, 5, [](const CCondition& c) { EXPECT_EQ(c.RequiredCount, 0); }},
        {"Pickup items,Rope,  -4", 5, 5, [](const CCondition& c) { EXPECT_EQ(c.RequiredCount, -4); }},
        // Only the first seven characters of a number are read.
        {"Pickup items,Rope,123456789", 5, 5, [](const CCondition& c) { EXPECT_EQ(c.RequiredCount, 1234567); }},
        {"Enter location,Bunker,a,b", 1, 1,
         [](const CCondition& c) {
             EXPECT_EQ(c.Target, "Bunker");
             // Only the first two commas split the text; a later one stays part of the second
             // parameter.
             EXPECT_EQ(c.SecondTarget, "a,b");
         }},
        {"Pickup teammate,Vera,Body", 25, 33, [](const CCondition& c) { EXPECT_EQ(c.SecondTarget, "Body"); }},
        {"Kill enemies (type),Dedaro Fat,2", 3, 3,
         [](const CCondition& c) {
             // The name is turned into a number when the condition is built, so that events need
             // not compare texts.
             EXPECT_EQ(c.DedaroKind, 3);
             EXPECT_EQ(c.RequiredCount, 2);
             EXPECT_FALSE(c.LeaderKill);
         }},
        {"Kill elite dedaros (type),Nothing,1", 12, 3,
         [](const CCondition& c) {
             EXPECT_EQ(c.DedaroKind, 0);
             // The elite kinds listen to the same event type, 3, as the ordinary kills; this flag
             // is what tells them apart.
             EXPECT_TRUE(c.LeaderKill);
         }},
        {"Kill elite dedaros (name),Any,1", 13, 3, [](const CCondition& c) { EXPECT_TRUE(c.LeaderKill); }},
        {"Kill enemies (all)(name),Any,4", 35, 3,
         [](const CCondition& c) {
             // Counting all kills is a flag of its own and does not make the condition one for
             // leaders.
             EXPECT_TRUE(c.CountAllKills);
             EXPECT_FALSE(c.LeaderKill);
         }},
        {"Kill enemies (weapon),Shotgun,2", 29, 3, [](const CCondition& c) { EXPECT_EQ(c.WeaponType, 8); }},
        {"Have ranged weapons,Shotgun,2", 26, 0,
         [](const CCondition& c) {
             // One weapon name fills two fields here: the kind of attack and the weapon type, 8,
             // the same number as in the kill condition above.
             EXPECT_EQ(c.AttackType, 2);
             EXPECT_EQ(c.WeaponType, 8);
             EXPECT_EQ(c.RequiredCount, 2);
         }},
        {"Have melee weapons,Knife,1", 27, 0, [](const CCondition& c) { EXPECT_EQ(c.AttackType, 1); }},
        {"Attribute,Agility,4", 22, 0,
         [](const CCondition& c) {
             EXPECT_EQ(c.AttributeKind, 3);
             // Attributes keep their number in RequiredValue, whereas items and kills keep theirs
             // in RequiredCount.
             EXPECT_EQ(c.RequiredValue, 4);
         }},
        {"Skill,Nothing,4", 23, 0, [](const CCondition& c) { EXPECT_EQ(c.SkillKind, 100); }},
        {"Serum,,2.5", 11, 0, [](const CCondition& c) { EXPECT_FLOAT_EQ(c.SerumAmount, 2.5f); }},
        {"Serum,,x", 11, 0, [](const CCondition& c) { EXPECT_FLOAT_EQ(c.SerumAmount, 0.0f); }},
        {"Defend mode end wave,,3", 15, 13, [](const CCondition& c) { EXPECT_EQ(c.Value, 3); }},
        {"Defend mode fail stage,,", 19, 20, [](const CCondition& c) { EXPECT_EQ(c.Value, 0); }},
        {"Subtitle end,Ignored,Intro", 39, 77, [](const CCondition& c) { EXPECT_EQ(c.Target, "Intro"); }},
        {"Recruit teammate,,Vera", 41, 84, [](const CCondition& c) { EXPECT_EQ(c.Target, "Vera"); }},
        {"Quest is finished,Bridge,", 31, 0, [](const CCondition& c) { EXPECT_EQ(c.Target, "Bridge"); }},
        {"Enter runtime,,", 40, 82, [](const CCondition&) {}},
        {"None,,", 0, 0, [](const CCondition&) {}},
    };
    for (const SCase& c : cases)
    {
        // All rows go into one quest, so the count after the loop can show that none was refused
        // or merged with another of its kind.
        CCondition* condition = quest.CreateFinishCondition(c.text);
        // A fatal check, because the lines below use the pointer; the message names the text that
        // built nothing.
        ASSERT_NE(condition, nullptr) << c.text;
        EXPECT_EQ(condition->Kind, c.kind) << c.text;
        EXPECT_EQ(condition->EventType, c.eventType) << c.text;
        // Each condition points back to the quest that built it.
        EXPECT_EQ(condition->Quest, &quest) << c.text;
        EXPECT_FALSE(condition->Fulfilled) << c.text;
        c.check(*condition);
    }
    EXPECT_EQ(quest.GetFinishConditionCount(), cases.size());
}

TEST_F(QuestConditionTexts, TextsWithoutAKnownKindBuildNothingAndTakeNoNumber)
{
    // Its number is the mark against which the numbering is checked after the refused texts.
    CCondition* before = quest.CreateActivator("None,,");
    ASSERT_NE(before, nullptr);
    // In turn: no comma at all, a kind in lower case, an unknown kind, an empty text, an empty
    // kind, and a blank before the kind. The kind has to match exactly, including case and blanks.
    for (const char* text : {"Pickup items", "pickup items,Any,2", "Kill leaders (name),Any,2", "", ",Any,2",
                             " Time,,3"})
    {
        EXPECT_EQ(quest.CreateActivator(text), nullptr) << text;
        EXPECT_EQ(quest.CreateFinishCondition(text), nullptr) << text;
        EXPECT_EQ(quest.CreateFailCondition(text), nullptr) << text;
    }
    // Only the "None" activator is there: a refused text leaves no empty place in any of the three
    // lists.
    EXPECT_EQ(quest.GetActivatorCount(), 1u);
    EXPECT_EQ(quest.GetFinishConditionCount(), 0u);
    EXPECT_EQ(quest.GetFailConditionCount(), 0u);
    CCondition* after = quest.CreateActivator("None,,");
    ASSERT_NE(after, nullptr);
    // Eighteen refused calls lie between the two, six texts for each of three factories, and the
    // numbers still follow on directly.
    EXPECT_EQ(after->Id, before->Id + 1);
}

TEST_F(QuestConditionTexts, EachFactoryAppendsToItsListAndNumbersRunAcrossQuests)
{
    CQuest other;
    CCondition* first = quest.CreateActivator("Time,,1");
    CCondition* second = other.CreateFinishCondition("Time,,2");
    CCondition* third = quest.CreateFailCondition("Time,,3");
    ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
    // Compared with one another and not with fixed values, because the counter is shared by all
    // quests and the first number depends on what was built before this test.
    EXPECT_EQ(second->Id, first->Id + 1);
    EXPECT_EQ(third->Id, second->Id + 1);
    EXPECT_EQ(quest.GetActivator(0), first);
    EXPECT_EQ(other.GetFinishCondition(0), second);
    EXPECT_EQ(quest.GetFailCondition(0), third);
    // An index past the end gives null, so callers can ask without checking the count first.
    EXPECT_EQ(quest.GetActivator(1), nullptr);
    EXPECT_EQ(second->Quest, &other);
}

TEST_F(QuestConditionTexts, DialogLineKindsBecomeOneKindAndLeaveTheirOptionWithTheQuest)
{
    for (const char* kindName : {"Select dialog line - NPC", "Select dialog line - Any",
                                 "Select dialog line - Location"})
    {
        // A new quest for each kind, so that exactly one dialog line is expected in it every time.
        CQuest dialogQuest;
        CCondition* condition = dialogQuest.CreateFinishCondition(std::string(kindName) + ",Intro,3");
        ASSERT_NE(condition, nullptr) << kindName;
        // The three kinds cannot be told apart afterwards by their number; all of them become 7.
        EXPECT_EQ(condition->Kind, 7) << kindName;
        EXPECT_EQ(condition->EventType, 7) << kindName;
        EXPECT_EQ(condition->Target, "Intro") << kindName;
        EXPECT_EQ(condition->DialogLine, 3) << kindName;
        // Fatal, since the next lines read the first element. The number and the dialog are kept
        // twice, in the condition and in the quest's list.
        ASSERT_EQ(dialogQuest.DialogLines.size(), 1u) << kindName;
        EXPECT_EQ(dialogQuest.DialogLines[0].Number, 3);
        EXPECT_EQ(dialogQuest.DialogLines[0].TextDialog, "Intro");
    }
}

TEST_F(QuestConditionTexts, LevelUpWithoutALevelMeansAnyLevelOnlyForActivators)
{
    CCondition* activator = quest.CreateActivator("Player level up,,");
    CCondition* finish = quest.CreateFinishCondition("Player level up,,");
    CCondition* fail = quest.CreateFailCondition("Player level up,,");
    ASSERT_TRUE(activator != nullptr && finish != nullptr && fail != nullptr);
    // With the level left empty an activator stores -1, while the other two factories store the 0
    // that an empty number reads as.
    EXPECT_EQ(activator->Value, -1);
    EXPECT_EQ(finish->Value, 0);
    EXPECT_EQ(fail->Value, 0);

    // An event of type 75 carrying the value 5, sent straight to the conditions without going
    // through the quest.
    const Ashgrave::CGameEvent levelFive = Ashgrave::CGameEvent::Value(75, 5);
    activator->OnGameEvent(levelFive);
    finish->OnGameEvent(levelFive);
    // The stored -1 lets level 5 through, while the finish condition compares it with its 0 and
    // stays open.
    EXPECT_TRUE(activator->Fulfilled);
    EXPECT_FALSE(finish->Fulfilled);
}

TEST_F(QuestConditionTexts, KillByNameTakesTheEnemyAliasWhenTheEnemyIsKnown)
{
    // The template has to exist before the condition is built, because the alias is looked up when
    // the name is set and is stored in the condition.
    game.rpg.templates.GetOrCreateMonstersTemplate("Brute")->SetPropertyValue("Alias", "Big brute");
    CCondition* known = quest.CreateFinishCondition("Kill enemies (name),Brute,2");
    CCondition* unknown = quest.CreateFinishCondition("Kill elite dedaros (name),Ghost,2");
    ASSERT_TRUE(known != nullptr && unknown != nullptr);
    EXPECT_EQ(known->Target, "Brute");
    EXPECT_EQ(known->SecondTarget, "Big brute");
    EXPECT_EQ(unknown->Target, "Ghost");
    // An unknown enemy is no error: the condition is built and simply has no alias.
    EXPECT_EQ(unknown->SecondTarget, "");

    // Setting the name of an unknown enemy again must leave the second target alone, not empty it;
    // only a known enemy replaces it with an alias.
    unknown->SetSecondTarget("kept");
    unknown->SetTargetName("Ghost");
    EXPECT_EQ(unknown->SecondTarget, "kept");
}

}
