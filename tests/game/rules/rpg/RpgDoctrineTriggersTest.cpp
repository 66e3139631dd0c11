// When doctrines apply: their conditions, the triggered ones on combat
// events (the chance roll on the seeded random source), and the timed ones
// on a clock the test advances frame by frame.

#include "tests/game/support/RpgDoctrineFixture.h"

#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RpgNames.h"
#include "game/world/units/Weapon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using GameTests::SDoctrineSetting;

// Checks when a doctrine takes effect by driving its three entry points directly: ApplyEffects for
// standing effects, ApplyTrigger for an offered combat event and Update for passing milliseconds.
// A test registers a setting with Make, adds the doctrine to a record, and reads the outcome from
// the event's bonuses, the doctrine's flags and the icon calls kept in world. Triggered does the
// first two steps on the hero's record and hands back the doctrine held there. The chance test
// depends on the game's random source and Rolls starting from the same kSeed.
class RpgDoctrineTriggersTest : public GameTests::CRpgDoctrineTest
{
protected:
    /// A triggered doctrine: instant (1) or timed (2) on event kind 1, with the chance.
    CDoctrine& Triggered(const std::string& name, int triggerType, int chance, int seconds = 0,
                         std::vector<std::string> conditions = {})
    {
        // The three trigger bonuses differ (20, 5 and 7.5), so a swapped pair would show. The
        // plain damage effect of 30 belongs to the record's sums and must never turn up in an
        // event's bonuses.
        Make({name,
              {{"Doctrine_type", "2"}, {"Trigger_condition", "1"}, {"Trigger_chance", std::to_string(chance)},
               {"Trigger_type", std::to_string(triggerType)}, {"Trigger_duration", std::to_string(seconds)},
               {"Icon", "set:Doctrines image:Fury"}},
              {"Trigger increase damage(%),,20", "Trigger increase CTH(%),,5", "Trigger increase defense(%),,7.5",
               "Increase damage(%),,30"},
              {},
              conditions});
        // AddDoctrine checks no prerequisites, so the doctrine is in the record at once.
        CDoctrine* doctrine = Record().AddDoctrine(name);
        EXPECT_NE(nullptr, doctrine);
        return *doctrine;
    }
    /// The next `count` rolls of the rules' random source from the fixture's seed.
    static std::vector<int> Rolls(int count)
    {
        // A separate generator with the same seed predicts the game's own draws, as long as both
        // make them in the same order and with the same limit of 100.
        CRpgRandom random;
        random.Seed(kSeed);
        std::vector<int> rolls;
        for (int index = 0; index < count; ++index)
            rolls.push_back(random.Below(100));
        return rolls;
    }
};

/// One condition case: the list, "Conditions_all", the hero's state, the outcome.
struct SConditionCase
{
    const char* what;
    std::vector<std::string> conditions;
    // 1 asks for all the listed conditions, 0 for at least one of them.
    int all;
    float health;   ///< current health of a maximum of 100
    int command;    ///< the teammates command
    int conscious;  ///< conscious party members
    // Expected both as the return value of ApplyEffects and as conditionsMet afterwards.
    bool holds;
};

TEST_F(RpgDoctrineTriggersTest, APassiveDoctrineAppliesWhenItsConditionsHold)
{
    // The health share is cut to a whole percent before it is compared: 29.9 of 100 becomes 29,
    // which is not 30 or higher. The command value 2 stands for Hold, so with command 2 the Hold
    // condition holds while Attack and Regroup fail.
    const std::vector<SConditionCase> cases = {
        {"no conditions", {}, 1, 100.0f, 0, 3, true},
        {"health lower: 29 of 100 is below 30%", {"Health lower %,,30"}, 1, 29.0f, 0, 3, true},
        {"health lower: 30 of 100 is not", {"Health lower %,,30"}, 1, 30.0f, 0, 3, false},
        {"health higher: fractions are cut", {"Health higher(equal) %,,30"}, 1, 29.9f, 0, 3, false},
        {"any: the second holds", {"Health lower %,,10", "Teammates command Hold,,"}, 0, 50.0f, 2, 3, true},
        {"all: the first fails", {"Health lower %,,10", "Teammates command Hold,,"}, 1, 50.0f, 2, 3, false},
        {"any: none holds", {"Teammates command Attack,,", "Teammates command Regroup,,"}, 0, 50.0f, 2, 3, false},
        {"unarmed is holding no weapon", {"Weapon attack type,Unarmed,"}, 1, 50.0f, 0, 3, true},
        {"melee needs a weapon", {"Weapon attack type,Melee,"}, 1, 50.0f, 0, 3, false},
        {"fight alone", {"Fight alone,,"}, 1, 50.0f, 0, 1, true},
        {"not alone", {"Fight alone,,"}, 1, 50.0f, 0, 2, false},
        {"unknown and comma-less conditions hold", {"Full moon,,", "Anything"}, 1, 50.0f, 0, 3, true},
    };
    for (const SConditionCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        const std::string name = std::string("Case ") + test.what;
        Make({name, {{"Conditions_all", std::to_string(test.all)}}, {"Trade discount,,10"}, {}, test.conditions});
        // A new unit for each case keeps the bonus sums and doctrines of earlier cases out of the
        // result.
        GameTests::CBoundUnit unit;
        CRPGAttribute& health = *unit.RpgRecord.GetSecondaryAttribute(RPG_HEALTH);
        health.maximum = 100.0f;
        health.current = test.health;
        world.teammatesCommand = test.command;
        world.consciousMembers = test.conscious;
        CDoctrine& doctrine = *unit.RpgRecord.AddDoctrine(name);
        // Starting from the opposite value proves that ApplyEffects writes the flag in both
        // directions.
        doctrine.conditionsMet = !test.holds;

        EXPECT_EQ(test.holds, doctrine.ApplyEffects());
        EXPECT_EQ(test.holds, doctrine.conditionsMet);
        EXPECT_EQ(test.holds ? 10.0f : 0.0f, unit.RpgRecord.doctrineBonuses.Get("Trade discount"));
    }
}

// Both conditions of Marksman match the rifle, so it applies. Brawler fails because Unarmed holds
// only while no weapon is in hand.
TEST_F(RpgDoctrineTriggersTest, TheWeaponConditionsReadTheWeaponInHand)
{
    CWeapon& rifle = hero.TakeWeapon();
    // 2 is the attack type that the condition text calls Ranged.
    rifle.attackType = 2;
    rifle.weaponType = WeaponTypeFromName("Rifle");
    Make({"Marksman", {}, {"Trade discount,,10"}, {}, {"Weapon attack type,Ranged,", "Weapon type,Rifle,"}});
    Make({"Brawler", {}, {"Trade discount,,10"}, {}, {"Weapon attack type,Unarmed,"}});
    EXPECT_TRUE(Record().AddDoctrine("Marksman")->ApplyEffects());
    EXPECT_FALSE(Record().AddDoctrine("Brawler")->ApplyEffects());
}

// The type decides before anything else: a passive doctrine applies at once, type 3 does not even
// though its conditions are met, and an instant one gives its bonuses to events only.
TEST_F(RpgDoctrineTriggersTest, OnlyAnActiveTimedTriggeredDoctrineAppliesItsEffects)
{
    Make({"Passive", {}, {}, {}, {}});
    Make({"Never", {{"Doctrine_type", "3"}}, {}, {}, {}});
    CDoctrine& passive = *Record().AddDoctrine("Passive");
    CDoctrine& never = *Record().AddDoctrine("Never");
    CDoctrine& instant = Triggered("Instant", 1, 100);
    CDoctrine& timed = Triggered("Timed", 2, 100, 5);
    EXPECT_TRUE(passive.ApplyEffects());
    EXPECT_FALSE(never.ApplyEffects());
    EXPECT_TRUE(never.conditionsMet);
    EXPECT_FALSE(instant.ApplyEffects());
    EXPECT_FALSE(timed.ApplyEffects());
    // Setting the flag by hand tests ApplyEffects without the roll and the timer that normally
    // lead to it.
    timed.active = true;
    EXPECT_TRUE(timed.ApplyEffects());
    // Being superseded outweighs being active.
    timed.superseded = true;
    EXPECT_FALSE(timed.ApplyEffects());
}

// Offers the same event once per predicted roll and compares each outcome with roll <= effective
// chance. This works only if ApplyTrigger draws exactly one number per offer; a further draw would
// shift all later comparisons.
TEST_F(RpgDoctrineTriggersTest, ATriggerFiresWhenTheRollIsAtMostTheRaisedChance)
{
    struct SChanceCase
    {
        int chance;
        float chanceBonus;   ///< the "Doctrines trigger chance(%)" bonus
        // The chance raised by the bonus as a percentage of itself, then cut: 10 with 49.9% gives
        // 14.99 and so 14.
        int effective;
    };
    const std::vector<SChanceCase> cases = {{0, 0.0f, 0}, {10, 50.0f, 15}, {10, 49.9f, 14}, {99, 0.0f, 99}};
    const int offers = 300;
    const std::vector<int> rolls = Rolls(offers);
    for (const SChanceCase& test : cases)
    {
        SCOPED_TRACE(test.chance + test.chanceBonus);
        // Reseeding puts the game's source back at the first entry of rolls for each case.
        game.GetRandom().Seed(kSeed);
        GameTests::CBoundUnit unit;
        Make({"Lucky", {{"Doctrine_type", "2"}, {"Trigger_condition", "1"},
                        {"Trigger_chance", std::to_string(test.chance)}, {"Trigger_type", "1"}},
              {}, {}, {}});
        CDoctrine& lucky = *unit.RpgRecord.AddDoctrine("Lucky");
        // The bonus goes straight into the sum, so no second doctrine or rebuild is needed to
        // supply it.
        unit.RpgRecord.doctrineBonuses.Add(CDoctrineBonuses::IndexOf("Doctrines trigger chance(%)"), test.chanceBonus);
        int fired = 0;
        for (int roll : rolls)
        {
            CDoctrineTriggerEvent attack;
            attack.kind = 1;
            const bool fires = lucky.ApplyTrigger(attack);
            EXPECT_EQ(roll <= test.effective, fires) << "roll " << roll;
            fired += fires ? 1 : 0;
        }
        // Guards against an empty proof. Even chance 0 must fire here, since a roll of 0 is at
        // most 0, so the seeded rolls have to contain a 0.
        EXPECT_GT(fired, 0);
        // Frees the name, because the next case registers Lucky again with another chance.
        Settings().RemoveDoctrine("Lucky");
    }
}

TEST_F(RpgDoctrineTriggersTest, AnInstantTriggerRaisesTheBonusesOfThatOneEvent)
{
    CDoctrine& fury = Triggered("Fury", 1, 100);
    CDoctrineTriggerEvent attack;
    attack.kind = 1;
    // Starting at 1 shows that the trigger adds to the event rather than overwriting it: 1 + 20 =
    // 21.
    attack.damageBonus = 1.0f;
    ASSERT_TRUE(fury.ApplyTrigger(attack));
    EXPECT_EQ(21.0f, attack.damageBonus);
    EXPECT_EQ(5.0f, attack.hitChanceBonus);
    EXPECT_EQ(7.5f, attack.defenseBonus);
    EXPECT_FALSE(fury.active);
    EXPECT_TRUE(world.doctrineIcons.empty());

    CDoctrineTriggerEvent hit;
    hit.kind = 3;
    // The flag must come back true although the event kind does not match, so the conditions are
    // evaluated even for an event that cannot fire the doctrine.
    fury.conditionsMet = false;
    EXPECT_FALSE(fury.ApplyTrigger(hit)) << "another event kind";
    EXPECT_TRUE(fury.conditionsMet);
    EXPECT_EQ(0.0f, hit.damageBonus);
}

// With a matching kind and a chance of 100, the failed health condition is the only thing left
// that can stop the trigger.
TEST_F(RpgDoctrineTriggersTest, AnInstantTriggerWhoseConditionsFailLeavesTheEventAlone)
{
    CDoctrine& lastStand = Triggered("Last stand", 1, 100, 0, {"Health lower %,,10"});
    CDoctrineTriggerEvent attack;
    attack.kind = 1;
    EXPECT_FALSE(lastStand.ApplyTrigger(attack));
    EXPECT_FALSE(lastStand.conditionsMet);
    EXPECT_EQ(0.0f, attack.damageBonus);
    EXPECT_EQ(0.0f, attack.hitChanceBonus);
    EXPECT_EQ(0.0f, attack.defenseBonus);
}

TEST_F(RpgDoctrineTriggersTest, TheRecordOffersEventsToItsActiveDoctrinesOnly)
{
    CDoctrine& first = Triggered("First", 1, 100);
    CDoctrine& second = Triggered("Second", 1, 100);
    second.superseded = true;
    Triggered("Third", 1, 100);
    // Both flags start false, so a true one afterwards marks a doctrine that was really offered
    // the event. Second stays false: it is skipped before its conditions are looked at, and the
    // total is 20 + 20 from First and Third.
    first.conditionsMet = false;
    second.conditionsMet = false;
    CDoctrineTriggerEvent attack;
    attack.kind = 1;
    Record().ApplyDoctrineTriggers(attack);
    EXPECT_EQ(40.0f, attack.damageBonus);
    EXPECT_TRUE(first.conditionsMet);
    EXPECT_FALSE(second.conditionsMet);
}

// Follows one timed run from start to end. The start sets the active flag, shows the icon and
// rebuilds the sums; Update then moves the bar and finally undoes all three.
TEST_F(RpgDoctrineTriggersTest, ATimedDoctrineRunsItsDurationShowingItsIconAndBar)
{
    CDoctrine& rage = Triggered("Rage", 2, 100, 10);
    CDoctrineTriggerEvent attack;
    attack.kind = 1;
    ASSERT_TRUE(rage.ApplyTrigger(attack));
    EXPECT_TRUE(rage.active);
    EXPECT_EQ(0.0f, attack.damageBonus) << "a timed doctrine adds nothing to the event itself";
    ASSERT_EQ(1u, world.doctrineIcons.size());
    EXPECT_EQ(rage.id, world.doctrineIcons[0].id);
    EXPECT_TRUE(world.doctrineIcons[0].show);
    EXPECT_EQ("set:Doctrines image:Fury", world.doctrineIcons[0].image);
    EXPECT_EQ(rage.BuildTooltipText(), world.doctrineIcons[0].tooltip);
    EXPECT_FALSE(rage.ApplyTrigger(attack)) << "while active it cannot fire again";

    EXPECT_EQ(30.0f, Record().doctrineBonuses.Get("Increase damage(%)")) << "the start rebuilds the party";

    int frames = 0;
    // The limit of 200 frames makes a doctrine that never ends fail the test instead of hanging
    // it.
    while (rage.active && frames < 200)
    {
        rage.Update(100);
        ++frames;
        if (frames == 99)
        {
            EXPECT_TRUE(rage.active) << "still running after 9.9 s";
        }
    }
    // 100 frames add up to exactly 10 s, and the end is noticed one or two updates later.
    EXPECT_GE(frames, 101) << "it lasts at least its duration";
    EXPECT_LE(frames, 102) << "and ends within a frame after it";
    // The bar moves once per second of frames. The tenth refresh may or may not come before the
    // end, so nine and ten are both accepted.
    ASSERT_GE(world.doctrineIconProgress.size(), 9u);
    EXPECT_LE(world.doctrineIconProgress.size(), 10u);
    // The bar shows the share that is left: 1 - 1/10 after the first second, 1 - 9/10 after the
    // ninth.
    EXPECT_NEAR(0.9f, world.doctrineIconProgress[0], 1e-3f);
    EXPECT_NEAR(0.1f, world.doctrineIconProgress[8], 1e-3f);
    ASSERT_EQ(2u, world.doctrineIcons.size());
    EXPECT_FALSE(world.doctrineIcons[1].show);
    EXPECT_EQ("", world.doctrineIcons[1].tooltip);
    EXPECT_EQ("", world.doctrineIcons[1].image);

    EXPECT_EQ(0.0f, Record().doctrineBonuses.Get("Increase damage(%)")) << "and so does the end";
    EXPECT_TRUE(rage.ApplyTrigger(attack)) << "once ended it can fire again";
}

TEST_F(RpgDoctrineTriggersTest, TheBarIsRefreshedAfterASecondOfFramesTheExcessDropped)
{
    CDoctrine& rage = Triggered("Rage", 2, 100, 60);
    CDoctrineTriggerEvent attack;
    attack.kind = 1;
    ASSERT_TRUE(rage.ApplyTrigger(attack));
    std::vector<int> refreshedAt;
    for (int frame = 1; frame <= 6; ++frame)
    {
        const std::size_t before = world.doctrineIconProgress.size();
        rage.Update(700);
        if (world.doctrineIconProgress.size() > before)
            refreshedAt.push_back(frame);
    }
    // Two frames make 1400 ms, which passes the second, and counting restarts from 0. Were the
    // extra 400 ms kept, the third frame would reach 1100 ms and refresh too early.
    EXPECT_EQ((std::vector<int>{2, 4, 6}), refreshedAt);
}

// A duration of 0 still counts as a start, with its icon, and lasts until the first Update. The
// bar is never reported, so there is no share of a zero duration to work out.
TEST_F(RpgDoctrineTriggersTest, ATimedDoctrineOfNoDurationEndsOnTheNextUpdate)
{
    CDoctrine& flash = Triggered("Flash", 2, 100, 0);
    CDoctrineTriggerEvent attack;
    attack.kind = 1;
    ASSERT_TRUE(flash.ApplyTrigger(attack));
    EXPECT_TRUE(flash.active);
    ASSERT_EQ(1u, world.doctrineIcons.size());
    flash.Update(16);
    EXPECT_FALSE(flash.active);
    ASSERT_EQ(2u, world.doctrineIcons.size());
    EXPECT_FALSE(world.doctrineIcons[1].show);
    EXPECT_TRUE(world.doctrineIconProgress.empty());
}

// Such a doctrine is started like a timed one, but its effects are refused and its time is not
// followed. As it stays active, it also blocks its own next trigger.
TEST_F(RpgDoctrineTriggersTest, ATriggerTypeNeitherInstantNorTimedStartsButNeverEndsNorApplies)
{
    CDoctrine& odd = Triggered("Odd", 3, 100, 1);
    CDoctrineTriggerEvent attack;
    attack.kind = 1;
    ASSERT_TRUE(odd.ApplyTrigger(attack));
    EXPECT_TRUE(odd.active);
    EXPECT_EQ(1u, world.doctrineIcons.size());
    EXPECT_FALSE(odd.ApplyEffects());
    // 3 s of frames against a duration of 1 s.
    for (int frame = 0; frame < 30; ++frame)
        odd.Update(100);
    EXPECT_TRUE(odd.active);
    EXPECT_FALSE(odd.ApplyTrigger(attack));
}

}
