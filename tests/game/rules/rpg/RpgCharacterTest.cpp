// The character level: level-ups with their announcements, rewards and
// promotions, the quiet raise to a level, and characters built to a level
// by their type.

#include "tests/game/rules/rpg/RpgLevelsFixture.h"

#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/UnitRpgManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using GameTests::CRpgLevelsTest;

// Turns experience into character levels and checks what each level brings, then checks the raise
// and the build, which bring a record to a level without announcing it. The tests act on the
// fixture's hero through Record() or on units of their own, then compare the record's fields with
// the calls logged in world.levelCalls. The units of a test share that log, so clearing it
// separates one part from the next. A fresh record is at level 1 with its base levels and skills
// at 5 and 1000 experience, and the expected sums build on that. Game action 15 holds the level-up
// rewards and has to be set before experience is added.
class RpgCharacterTest : public CRpgLevelsTest
{
protected:
    CUnitRpgManager& Record() { return hero.RpgRecord; }
    // The kind has to name a secondary attribute, because the returned pointer is dereferenced at
    // once.
    float Base(CUnitRpgManager& record, int kind) { return record.GetSecondaryAttribute(kind)->base; }
    bool Warned(const std::string& part) const
    {
        // Part of the text is enough for a match. The scan takes every line Warnings() returns, so
        // a match doesn't tell which step of the test gave it.
        for (const std::string& line : Warnings())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    /// The six base levels' experience, Strength to Intelligence.
    static std::array<float, 6> BaseExperience(CUnitRpgManager& record)
    {
        std::array<float, 6> experience{};
        // Kinds count from 1 and the array from 0, so Strength lands at index 0 and Intelligence
        // at index 5. The values are copies, so an array taken before a call can be compared with
        // one taken after it.
        for (int kind = RPG_STRENGTH; kind <= RPG_INTELLIGENCE; ++kind)
            experience[static_cast<std::size_t>(kind - 1)] = record.GetPrimaryAttribute(kind)->experience;
        return experience;
    }
};

TEST_F(RpgCharacterTest, ExperienceRaisesTheCharacterAcrossEveryThreshold)
{
    struct SCase
    {
        // Added one after another to a fresh unit. 500 + 500 + 1999 ends at 2999, one short of
        // level 3, while a last amount of 2000 reaches it.
        std::vector<float> amounts;
        int level;
        // A total counted from zero, not from the last level-up: level 5 starts at 10000 and needs
        // 5000 more, so 15000.
        float next;
        int researchPoints;
    };
    // Step 1000: level 2 at 1000, 3 at 3000, 4 at 6000, 5 at 10000.
    const SCase cases[] = {
        {{999}, 1, 1000, 0},  {{1000}, 2, 3000, 1},        {{3000}, 3, 6000, 2},
        {{500, 500, 1999}, 2, 3000, 1}, {{500, 500, 2000}, 3, 6000, 2}, {{10000}, 5, 15000, 4},
    };
    for (const SCase& test : cases)
    {
        GameTests::CBoundUnit unit("MainCharacterUnit", "Ada");
        unit.RpgRecord.characterName = "Ada";
        // The log outlives the unit of a case, so without this the level-ups of earlier cases
        // would be counted again.
        world.levelCalls.clear();
        for (float amount : test.amounts)
            unit.RpgRecord.AddCharacterExperience(amount);
        const std::string label = std::to_string(test.level);
        EXPECT_EQ(test.level, unit.RpgRecord.characterLevel) << label;
        EXPECT_EQ(test.next, unit.RpgRecord.nextLevelThreshold) << label;
        EXPECT_EQ(test.researchPoints, unit.RpgRecord.researchPoints) << label;
        // Nothing is spent here, so the points in hand equal the points earned. Paying for
        // doctrines lowers only the first.
        EXPECT_EQ(test.researchPoints, unit.RpgRecord.researchPointsEarned) << label;
        // Each level gained is announced by itself, even when one amount crosses several
        // thresholds: 10000 goes from level 1 to 5 and has to log four messages, four effects and
        // four flashes.
        const std::size_t levelUps = static_cast<std::size_t>(test.level - 1);
        EXPECT_EQ(levelUps, world.CallsOf("level message 10 ").size()) << label;
        EXPECT_EQ(levelUps, world.CallsOf("level effect 117").size()) << label;
        EXPECT_EQ(levelUps, world.CallsOf("flash").size()) << label;
    }
}

TEST_F(RpgCharacterTest, ALevelUpIsAnnouncedAndShown)
{
    std::vector<int> levelEvents;   // the main character's level-up events reach the game mode last
    // The filter on one listener and one event type keeps a single entry per level-up. The lambda
    // refers to a local vector, so it may run only while this test's body does.
    world.onEvent = [&levelEvents](const std::string& listener, const CGameEvent& event) {
        if (listener == "mode" && event.type == 75)
            levelEvents.push_back(event.value);
    };
    Record().AddCharacterExperience(1000);
    EXPECT_EQ(std::vector<std::string>{"level message 10 Ada level up! Ada is now level 2\nGain 1 research point"},
              world.CallsOf("level message"));
    EXPECT_EQ(std::vector<std::string>{"player level 2"}, world.CallsOf("player level"));
    EXPECT_EQ(std::vector<int>{2}, levelEvents);
    Record().quiet = true;
    // 2000 more makes 3000 and so level 3, but a quiet record sends no event and the list keeps
    // its single 2.
    Record().AddCharacterExperience(2000);
    EXPECT_EQ(std::vector<int>{2}, levelEvents);
    Record().quiet = false;

    // A teammate shows its level in its party entry, without the flash.
    GameTests::CBoundUnit teammate("TeammateUnit", "Bo");
    teammate.RpgRecord.characterName = "Bo";
    world.levelCalls.clear();
    teammate.RpgRecord.AddCharacterExperience(1000);
    EXPECT_EQ(std::vector<std::string>{"party level Bo 2"}, world.CallsOf("party level"));
    EXPECT_TRUE(world.CallsOf("flash").empty());
    EXPECT_EQ(std::vector<int>{2}, levelEvents);
    EXPECT_EQ(1u, world.CallsOf("level effect 117").size());

    // A long name is cut with the text, not refused.
    const std::string longName(300, 'x');
    teammate.RpgRecord.characterName = longName;
    world.levelCalls.clear();
    // Bo stands at 1000, so this gives exactly one level-up, to level 3. The 3000 added further
    // down reaches 6000 and level 4, again with one message to look at.
    teammate.RpgRecord.AddCharacterExperience(2000);
    ASSERT_EQ(1u, world.CallsOf("level message 10 ").size());
    // The text keeps 255 bytes after the log's own prefix. The name alone has 300, so the cut
    // falls inside it and the words after the name are lost.
    EXPECT_EQ(std::string("level message 10 ").size() + 255, world.CallsOf("level message 10 ")[0].size());
    // ... at a character's boundary: 127 two-byte letters fill 254 bytes.
    std::string letters;
    // Two bytes each in UTF-8 make 300 bytes. A cut at 255 would leave half of the 128th letter,
    // so the text has to end one byte earlier.
    for (int i = 0; i < 150; ++i)
        letters += "\xC3\xA9";
    teammate.RpgRecord.characterName = letters;
    world.levelCalls.clear();
    teammate.RpgRecord.AddCharacterExperience(3000);
    ASSERT_EQ(1u, world.CallsOf("level message 10 ").size());
    EXPECT_EQ("level message 10 " + letters.substr(0, 254), world.CallsOf("level message 10 ")[0]);

    // Without an owner unit nothing happens.
    CUnitRpgManager ownerless;
    // 5000 would be enough for level 3, yet without an owner the experience isn't even stored.
    ownerless.AddCharacterExperience(5000);
    EXPECT_EQ(1, ownerless.characterLevel);
    EXPECT_EQ(0.0f, ownerless.characterExperience);
}

TEST_F(RpgCharacterTest, AQuietRecordLevelsUpSilentlyWithItsRewards)
{
    // Defense starts at 5 and two level-ups add 2 each. The 9 expected below shows that being
    // quiet drops the announcements but not the rewards.
    SetGameAction(15, {{RPG_DEFENSE, 2}});
    Record().quiet = true;
    world.levelCalls.clear();
    Record().AddCharacterExperience(3000);
    EXPECT_EQ(3, Record().characterLevel);
    EXPECT_EQ(2, Record().researchPoints);
    EXPECT_EQ(9.0f, Base(Record(), RPG_DEFENSE));
    EXPECT_TRUE(world.CallsOf("level message").empty());
    EXPECT_TRUE(world.CallsOf("level effect").empty());
    EXPECT_TRUE(world.CallsOf("flash").empty());
    // The display still follows the level.
    EXPECT_EQ(2u, world.CallsOf("player level").size());
}

TEST_F(RpgCharacterTest, TheRewardsOfALevelUpGoByKind)
{
    // Health 5..10 (+ a quarter of Endurance's value), Stamina 3..6,
    // Defense 2, Melee and Strength experience; kinds naming nothing are skipped.
    SetGameAction(15, {{RPG_HEALTH, 10}, {RPG_STAMINA, 6}, {RPG_DEFENSE, 2}, {RPG_MELEE, 100},
                       {RPG_STRENGTH, 50}, {100, 30}, {7, 5}, {200, 5}, {0, 40}});
    CRPGAttribute& health = *Record().GetSecondaryAttribute(RPG_HEALTH);
    // Taking 30 off first makes the healing visible, since current could otherwise equal maximum
    // without it.
    health.Decrease(30);
    Record().AddCharacterExperience(1000);

    // Removing the starting 40 and Endurance's part, 5 / 4 = 1.25, leaves the roll alone. These
    // values are exact in binary, so the checks need no tolerance.
    const float healthGain = health.base - 40.0f - 1.25f;
    EXPECT_GE(healthGain, 5.0f);
    EXPECT_LE(healthGain, 10.0f);
    // The cast drops a fraction, so equality holds only for a whole roll.
    EXPECT_EQ(healthGain, static_cast<float>(static_cast<int>(healthGain)));
    EXPECT_EQ(health.maximum, health.current);   // a level-up heals
    const float staminaGain = Base(Record(), RPG_STAMINA) - 20.0f;
    EXPECT_GE(staminaGain, 3.0f);
    EXPECT_LE(staminaGain, 6.0f);
    EXPECT_EQ(7.0f, Base(Record(), RPG_DEFENSE));
    // Melee's 100 stays with the skill, while Strength's 50 also counts for the character: 1000 +
    // 50 = 1050 further down, not 1150.
    EXPECT_EQ(1100.0f, Record().GetSkill(RPG_MELEE)->experience);
    EXPECT_EQ(1050.0f, Record().GetPrimaryAttribute(RPG_STRENGTH)->experience);
    EXPECT_EQ(1050.0f, Record().characterExperience);   // passed on

    // The seeded random repeats the rolls.
    std::vector<float> rolls;
    for (int run = 0; run < 2; ++run)
    {
        // Seeding inside the loop makes both runs start from the same numbers. 10000 brings four
        // level-ups, so each sum covers four rolls and depends on the order in which they are
        // drawn.
        Game().GetRandom().Seed(7u);
        GameTests::CBoundUnit unit("TeammateUnit", "Bo");
        unit.RpgRecord.AddCharacterExperience(10000);
        rolls.push_back(Base(unit.RpgRecord, RPG_HEALTH));
        rolls.push_back(Base(unit.RpgRecord, RPG_STAMINA));
    }
    // Each run pushes Health and then Stamina, so equal attributes sit two places apart.
    EXPECT_EQ(rolls[0], rolls[2]);
    EXPECT_EQ(rolls[1], rolls[3]);
}

TEST_F(RpgCharacterTest, AHealthOrStaminaRewardBelowOneGivesNothing)
{
    // A roll starts at half the reward but not below 1, so Stamina 1 can only give 1. Health 0
    // leaves no range to roll in.
    SetGameAction(15, {{RPG_HEALTH, 0}, {RPG_STAMINA, 1}, {RPG_DEFENSE, 2}});
    Record().AddCharacterExperience(1000);
    // Exactly 40: the 1.25 from Endurance that comes with a Health reward is left out too.
    EXPECT_EQ(40.0f, Base(Record(), RPG_HEALTH));
    EXPECT_EQ(21.0f, Base(Record(), RPG_STAMINA));   // 1 .. 1
    EXPECT_EQ(7.0f, Base(Record(), RPG_DEFENSE));
    EXPECT_TRUE(Warned("Health has a \"Modifier_value\" below 1"));
}

TEST_F(RpgCharacterTest, TheMainCharacterIsPromotedWithinTheScenesMaximumRank)
{
    struct SCase
    {
        // A promotion falls due when the new level is a multiple of this. With 2, reaching level 3
        // gives one promotion, at level 2; with 3, the first comes at level 3. 0 can't serve as a
        // divisor and gives a warning instead.
        int levelsPerPromotion;
        // The rank held at the start. At 5, the scene's maximum, a level-up that would otherwise
        // promote gives nothing.
        int rankIndex;
        int maxRank;
        float experience;
        int promotions;
    };
    const SCase cases[] = {
        {1, 0, 5, 1000, 1}, {1, 0, 5, 3000, 2}, {2, 0, 5, 3000, 1},  // level 2 only
        {3, 0, 5, 3000, 1}, {3, 0, 5, 1000, 0}, {1, 5, 5, 1000, 0},  // the rank is at the maximum
        {0, 0, 5, 3000, 0},                                         // 0 levels: no promotion, a Warning
    };
    // This has to come before the experience, because promotions are decided during the level-up
    // and need the scene's limit.
    SetCurrentSceneMaxRank(5);
    for (const SCase& test : cases)
    {
        GameTests::CBoundUnit unit("MainCharacterUnit", "Ada");
        unit.RpgRecord.rank.levelsPerPromotion = test.levelsPerPromotion;
        unit.RpgRecord.rank.index = test.rankIndex;
        world.levelCalls.clear();
        unit.RpgRecord.AddCharacterExperience(test.experience);
        const std::string label = std::to_string(test.levelsPerPromotion) + " " + std::to_string(test.experience);
        EXPECT_EQ(test.promotions, unit.RpgRecord.rank.promotionsEarned) << label;
        // The pulse is logged once per promotion, so the display is checked along with the
        // record's counter.
        EXPECT_EQ(static_cast<std::size_t>(test.promotions), world.CallsOf("pulse on").size()) << label;
    }
    EXPECT_TRUE(Warned("0 levels per promotion"));

    // The cases above logged promotions as well, so the log is emptied before the exact text is
    // compared.
    world.levelCalls.clear();
    Record().AddCharacterExperience(1000);
    EXPECT_EQ(std::vector<std::string>{"promotion You have been promoted. | You have been promoted. Press 'P' to open "
                                       "character window."},
              world.CallsOf("promotion"));

    // A teammate earns none.
    GameTests::CBoundUnit teammate("TeammateUnit", "Bo");
    teammate.RpgRecord.AddCharacterExperience(3000);
    EXPECT_EQ(0, teammate.RpgRecord.rank.promotionsEarned);
}

TEST_F(RpgCharacterTest, WithoutSceneSettingsThereIsNoPromotion)
{
    // No maximum rank is set in this test, so there is no limit to hold the rank against, and two
    // level-ups leave the counter at 0.
    Record().AddCharacterExperience(3000);
    EXPECT_EQ(0, Record().rank.promotionsEarned);
}

TEST_F(RpgCharacterTest, MissingRewardsStopTheLevelUpsOfTheCall)
{
    // With its id changed, action 15 can't be found by the level-up.
    SetProperty(Game().GetTemplates().GetGameSettings().FindGameAction(15), "Id", "915");
    Record().AddCharacterExperience(3000);
    // 3000 is enough for level 3. The level and the next threshold move before the rewards are
    // looked up, so the failed lookup ends the call at level 2 with both already updated.
    EXPECT_EQ(2, Record().characterLevel);
    EXPECT_EQ(3000.0f, Record().nextLevelThreshold);
    EXPECT_TRUE(Warned("Game action template not found; Id: 15"));
    // Adding 0 runs the threshold check again. The stored 3000 still meets the threshold of 3000,
    // so one more level follows before the lookup fails again.
    Record().AddCharacterExperience(0);
    EXPECT_EQ(3, Record().characterLevel);

    // The raise and the build end there too, and leave the record loud.
    Record().RaiseLevelTo(6);
    // The raise works on a quiet record, so the flag has to be put back on an early end too, or
    // later level-ups would stay silent.
    EXPECT_FALSE(Record().quiet);
    Record().SetCharacterLevel(3, 1);
    EXPECT_FALSE(Record().quiet);
    Record().SetCharacterLevel(1, 9);
    EXPECT_FALSE(Record().quiet);
}

TEST_F(RpgCharacterTest, RaisingToALevelAppliesTheAttributeRewardsAndSharesTheExperience)
{
    SetGameAction(15, {{RPG_DEFENSE, 2}, {RPG_MELEE, 500}});

    // No owner unit: nothing passes on, so only the raise's own rewards count.
    CUnitRpgManager ownerless;
    // The rewards of levels 2 and 3 are applied, 5 + 2 + 2 = 9 for Defense, but the raise doesn't
    // write characterLevel itself. That moves with experience passed on, and here there is none.
    ownerless.RaiseLevelTo(3);
    EXPECT_EQ(9.0f, Base(ownerless, RPG_DEFENSE));   // two levels, skills untouched
    EXPECT_EQ(1000.0f, ownerless.GetSkill(RPG_MELEE)->experience);
    EXPECT_EQ(1, ownerless.characterLevel);
    EXPECT_FALSE(ownerless.quiet);
    // Every level at 5: nothing to share by, and no division by zero.
    EXPECT_TRUE(Warned("Every base level is at 5"));
    EXPECT_TRUE(Warned("Every skill is at 5"));

    // Strength 7 and Accuracy 6 share 3000 as 66 % and 33 %; Melee 8 takes all.
    Record().SetBaseLevel(RPG_STRENGTH, 7);
    // Shares go by the levels above 5. Strength has 2 of 3 and Accuracy 1 of 3, cut to whole
    // percents; Melee is the only skill above 5.
    Record().SetBaseLevel(RPG_ACCURACY, 6);
    Record().SetSkillLevel(RPG_MELEE, 8);
    // Copied after the levels are set, so the differences below come from the raise alone.
    const float strength = Record().GetPrimaryAttribute(RPG_STRENGTH)->experience;
    const float accuracy = Record().GetPrimaryAttribute(RPG_ACCURACY)->experience;
    const float melee = Record().GetSkill(RPG_MELEE)->experience;
    world.levelCalls.clear();
    Record().RaiseLevelTo(3);
    EXPECT_EQ(strength + 1980.0f, Record().GetPrimaryAttribute(RPG_STRENGTH)->experience);
    EXPECT_EQ(accuracy + 990.0f, Record().GetPrimaryAttribute(RPG_ACCURACY)->experience);
    // Melee also has the reward of the level-up the pass-on brought.
    EXPECT_EQ(melee + 500.0f + 3000.0f, Record().GetSkill(RPG_MELEE)->experience);
    // 1980 + 990 = 2970. The percent lost in the cut leaves the character 30 short of 3000, which
    // is why a raise to 3 ends at level 2 here.
    EXPECT_EQ(2970.0f, Record().characterExperience);
    EXPECT_EQ(2, Record().characterLevel);
    EXPECT_TRUE(world.CallsOf("level message 10").empty());
    EXPECT_FALSE(Record().quiet);
}

TEST_F(RpgCharacterTest, RaisingToTheCurrentLevelOrBelowChangesNothing)
{
    SetGameAction(15, {{RPG_DEFENSE, 2}});
    // A level above 5 gives shared experience somewhere to go, so an unwanted sharing would show
    // in the comparison.
    Record().SetBaseLevel(RPG_STRENGTH, 7);
    const std::array<float, 6> before = BaseExperience(Record());
    for (int target : {1, 0, -4})
    {
        Record().RaiseLevelTo(target);
        EXPECT_EQ(5.0f, Base(Record(), RPG_DEFENSE)) << target;
        EXPECT_EQ(before, BaseExperience(Record())) << target;
        EXPECT_EQ(1, Record().characterLevel) << target;
    }
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(RpgCharacterTest, BuildingToLevelOneResetsTheBaseLevelsOnly)
{
    // A base level and a skill both leave 5, so that resetting the one and keeping the other can
    // be told apart.
    Record().SetBaseLevel(RPG_STRENGTH, 9);
    Record().SetSkillLevel(RPG_MELEE, 9);
    Record().SetCharacterLevel(1, 1);
    for (const CRPGBaseLevel& level : Record().baseLevels)
    {
        EXPECT_EQ(5, level.level) << level.name;
        EXPECT_EQ(1000.0f, level.experience) << level.name;
    }
    EXPECT_EQ(9, Record().GetSkill(RPG_MELEE)->level);
    EXPECT_EQ(1, Record().characterLevel);
    EXPECT_FALSE(Record().quiet);
}

TEST_F(RpgCharacterTest, ABuiltCharacterSharesTheLevelsExperienceByItsType)
{
    // Level 3 with the step 1000 is 3000, shared by type 4 as Strength 55 %,
    // Agility 10 %, Accuracy 5 %, Endurance 20 %, Intelligence 5 %, Charisma 5 %.
    Record().SetCharacterLevel(3, 4);
    // In the order of the kinds and with the starting 1000: Strength 1000 + 1650, Endurance 1000 +
    // 600, Agility 1000 + 300, then three times 1000 + 150. The shares add up to 100 %, so the
    // full 3000 passes on and gives level 3.
    const std::array<float, 6> expected = {2650, 1600, 1300, 1150, 1150, 1150};
    EXPECT_EQ(expected, BaseExperience(Record()));
    EXPECT_EQ(3, Record().characterLevel);
    EXPECT_TRUE(world.CallsOf("level message 10").empty());
    EXPECT_FALSE(Record().quiet);

    // Type 3 and type 0 (and below) share alike.
    GameTests::CBoundUnit three("TeammateUnit", "Bo");
    GameTests::CBoundUnit zero("TeammateUnit", "Cy");
    GameTests::CBoundUnit negative("TeammateUnit", "Di");
    // Level 4 starts at 6000. Of that this type gives Strength 20 % and Charisma 10 %, the 1200
    // and 600 checked below.
    three.RpgRecord.SetCharacterLevel(4, 3);
    zero.RpgRecord.SetCharacterLevel(4, 0);
    negative.RpgRecord.SetCharacterLevel(4, -2);
    EXPECT_EQ(BaseExperience(three.RpgRecord), BaseExperience(zero.RpgRecord));
    EXPECT_EQ(BaseExperience(three.RpgRecord), BaseExperience(negative.RpgRecord));
    EXPECT_EQ(1000.0f + 1200.0f, three.RpgRecord.GetPrimaryAttribute(RPG_STRENGTH)->experience);
    EXPECT_EQ(1000.0f + 600.0f, three.RpgRecord.GetPrimaryAttribute(RPG_CHARISMA)->experience);
}

TEST_F(RpgCharacterTest, ABuiltCharactersSkillsAndAttributesFollowItsBaseLevels)
{
    SetGameAction(15, {{RPG_HEALTH, 10}, {RPG_DEFENSE, 2}});
    // Level 5, type 4: 10000 gives Strength 6500 (level 11, the tenth level's
    // point included), Endurance 3000 (8), the others 1500 or 2000 (6).
    Record().SetCharacterLevel(5, 4);
    const int levels[] = {11, 8, 6, 6, 6, 6};
    for (int kind = RPG_STRENGTH; kind <= RPG_INTELLIGENCE; ++kind)
        EXPECT_EQ(levels[kind - 1], Record().GetPrimaryAttribute(kind)->level) << RpgKindName(kind);
    EXPECT_EQ(5, Record().characterLevel);
    // Four level-ups give four points, and Strength passing its tenth level gives the fifth.
    EXPECT_EQ(5, Record().researchPoints);

    // S 11, A 6, G 6, I 6, C 6.
    const std::pair<int, int> skills[] = {{RPG_MELEE, 13},       {RPG_UNARMED, 13},   {RPG_SMALL_ARMS, 7},
                                          {RPG_RIFLES, 7},       {RPG_HEAVY_WEAPONS, 9}, {RPG_MEDICAL, 6},
                                          {RPG_EXPLOSIVES, 9},   {RPG_MECHANICAL, 6}, {RPG_LEADERSHIP, 6},
                                          {RPG_SURVIVAL, 6}};
    for (const std::pair<int, int>& skill : skills)
        EXPECT_EQ(skill.second, Record().GetSkill(skill.first)->level) << RpgKindName(skill.first);

    // The bases are the level times the reward, whatever the level-ups rolled.
    EXPECT_EQ(50.0f, Base(Record(), RPG_HEALTH));
    // 5 * 2 = 10, just as Health is 5 * 10 = 50, without the quarter of Endurance that a level-up
    // adds.
    EXPECT_EQ(10.0f, Base(Record(), RPG_DEFENSE));
    // Action 15 has no Stamina reward here, so the base keeps its starting 20 instead of becoming
    // 5 times nothing.
    EXPECT_EQ(20.0f, Base(Record(), RPG_STAMINA));
}

TEST_F(RpgCharacterTest, ABuiltCharacterReachesTheLevelAsExperienceWould)
{
    struct SCase
    {
        int level;
        int type;
        // The total at which the level starts: 1000 for level 2, 3000 for 3 and 6000 for 4.
        float experience;
    };
    // No base level reaches a tenth level here, so the research points agree too.
    const SCase cases[] = {{2, 1, 1000}, {3, 2, 3000}, {4, 6, 6000}, {4, 5, 6000}};
    for (const SCase& test : cases)
    {
        GameTests::CBoundUnit built("TeammateUnit", "Bo");
        GameTests::CBoundUnit raised("TeammateUnit", "Cy");
        // This record gets the experience through its base levels, the other one directly. They
        // agree only if the type's shares add up to the whole amount; a lost percent would leave
        // this one below the threshold.
        built.RpgRecord.SetCharacterLevel(test.level, test.type);
        raised.RpgRecord.AddCharacterExperience(test.experience);
        const std::string label = std::to_string(test.level) + "/" + std::to_string(test.type);
        EXPECT_EQ(test.level, built.RpgRecord.characterLevel) << label;
        EXPECT_EQ(raised.RpgRecord.characterLevel, built.RpgRecord.characterLevel) << label;
        EXPECT_EQ(raised.RpgRecord.characterExperience, built.RpgRecord.characterExperience) << label;
        EXPECT_EQ(raised.RpgRecord.nextLevelThreshold, built.RpgRecord.nextLevelThreshold) << label;
        EXPECT_EQ(raised.RpgRecord.researchPoints, built.RpgRecord.researchPoints) << label;
    }
}

TEST_F(RpgCharacterTest, APresetTrainsItsTargetsAndPaysForItsDoctrines)
{
    const std::vector<std::string> presetDoctrines = {"SkillBonus_SA_4 (Basic)", "SkillBonus_MED_1 (Basic)",
                                                      "SkillBonus_MED_2 (Basic)", "SkillBonus_MED_3 (Basic)"};
    // The build adds these doctrines by name, so their settings have to be in place first.
    AddDoctrineSettings(presetDoctrines);
    // Type 9 trains to fixed targets. The level of 1 passed here doesn't hold the character there,
    // as the check for a level above 1 shows.
    Record().SetCharacterLevel(1, 9);
    const int levels[] = {5, 5, 6, 7, 5, 10};   // Strength .. Intelligence
    for (int kind = RPG_STRENGTH; kind <= RPG_INTELLIGENCE; ++kind)
        EXPECT_EQ(levels[kind - 1], Record().GetPrimaryAttribute(kind)->level) << RpgKindName(kind);
    for (const CRPGSkill& skill : Record().skills)
    {
        const int target = skill.kind == RPG_SMALL_ARMS ? 7 : skill.kind == RPG_MEDICAL ? 11 : 5;
        EXPECT_EQ(target, skill.level) << skill.name;
    }
    EXPECT_GT(Record().characterLevel, 1);
    // Each of the four doctrines costs one point, taken from the points in hand while the earned
    // total stays.
    EXPECT_EQ(Record().researchPointsEarned - 4, Record().researchPoints);
    EXPECT_FALSE(Record().quiet);
    ASSERT_EQ(4, Record().GetDoctrineCount());
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(presetDoctrines[static_cast<std::size_t>(index)], Record().GetDoctrine(index)->name);

    // Types of 12 and more have every target at 0.
    GameTests::CBoundUnit other("TeammateUnit", "Bo");
    // The 6 has no effect for this type: the character stays at level 1, and as no doctrine is
    // paid for, earned and remaining points are equal.
    other.RpgRecord.SetCharacterLevel(6, 12);
    for (const CRPGBaseLevel& level : other.RpgRecord.baseLevels)
        EXPECT_EQ(0, level.level) << level.name;
    for (const CRPGSkill& skill : other.RpgRecord.skills)
        EXPECT_EQ(0, skill.level) << skill.name;
    EXPECT_EQ(1, other.RpgRecord.characterLevel);
    EXPECT_EQ(other.RpgRecord.researchPointsEarned, other.RpgRecord.researchPoints);
}


TEST_F(RpgCharacterTest, APlayerControlledTeammatesProgressEarnsThePlayerExperience)
{
    // Game action 37 follows a teammate's base level-up, 36 its character level-up.
    SetGameAction(37, {{RPG_STRENGTH, 10}});
    SetGameAction(36, {{RPG_AGILITY, 10}});
    GameTests::CBoundUnit teammate("TeammateUnit", "Bo");
    world.units.push_back(&teammate);
    // Units in this list count as not controlled by the player; emptying it further down hands Bo
    // over.
    world.notPlayerControlled = {&teammate};
    // References, so the later checks read the hero's present values.
    const float& strength = Record().GetPrimaryAttribute(RPG_STRENGTH)->experience;
    const float& agility = Record().GetPrimaryAttribute(RPG_AGILITY)->experience;
    CRPGBaseLevel& teammateEndurance = *teammate.RpgRecord.GetPrimaryAttribute(RPG_ENDURANCE);

    teammateEndurance.AddExperience(500, false);   // a level, but not under the player's control
    EXPECT_EQ(1000.0f, strength);
    world.notPlayerControlled.clear();
    teammate.RpgRecord.quiet = true;
    // Endurance goes from 1500 to 2100 and gains a level, but a quiet teammate earns the player
    // nothing even when controlled.
    teammateEndurance.AddExperience(600, false);
    EXPECT_EQ(1000.0f, strength);
    teammate.RpgRecord.quiet = false;
    teammateEndurance.AddExperience(700, false);
    EXPECT_GT(strength, 1000.0f);

    EXPECT_EQ(1000.0f, agility);
    // This 1000 brings level 2 by itself. The 1800 given to Endurance with false hasn't counted
    // for the character, or the total of 2800 would lie between two thresholds and bring no
    // level-up here.
    teammate.RpgRecord.AddCharacterExperience(1000);
    EXPECT_GT(agility, 1000.0f);

    // Without a player unit nobody earns.
    world.player = nullptr;
    // A copy, because strength is a reference and would otherwise be compared with itself.
    const float before = strength;
    teammateEndurance.AddExperience(800, false);
    EXPECT_EQ(before, strength);
}

}
