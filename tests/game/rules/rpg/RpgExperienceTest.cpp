// The experience rules: game actions with the scene's factor and the level
// term, rushes by Intelligence against the seeded draw, combat (the kill and
// the weapon part, misses, elites), the debt's share of every gain, and the
// serum and item services.

#include "tests/game/support/RpgEventsFixture.h"

#include "game/rules/rpg/UnitRpgManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RpgExperienceTests
{

using Ashgrave::RPG_INTELLIGENCE;
using Ashgrave::RPG_SMALL_ARMS;

// Two bound units, a hero and a teammate, each with an experience manager in its record. Tests
// fill the action table with SetAction, fix the next random draw with NextDrawIs and compare the
// returned gain. The draw must be set before each call that may rush, or the result depends on
// chance.
class RpgExperienceTest : public RpgEventsFixture::CRpgEventsTest
{
protected:
    void SetUp() override
    {
        CRpgEventsTest::SetUp();
        world.player = &hero;
        world.units = {&hero, &mate};
        // Intelligence 0 gives the lowest rush limit used here, R = 1, so only the smallest draw
        // can rush. Tests that want a higher limit set the level themselves.
        hero.RpgRecord.SetBaseLevel(RPG_INTELLIGENCE, 0);
        mate.RpgRecord.SetBaseLevel(RPG_INTELLIGENCE, 0);
    }

    // Returns a reference, so that tests can set the debt on the hero's real manager and read it
    // back.
    Ashgrave::CExperienceManager& experience() { return hero.RpgRecord.experienceManager; }

    GameTests::CBoundUnit hero{"MainCharacterUnit", "Hero"};
    GameTests::CBoundUnit mate{"TeammateUnit", "Bob"};
};

TEST_F(RpgExperienceTest, AnActionGainsItsAmountWithTheLevelTermTimesTheScenesFactor)
{
    struct SActionCase
    {
        // A percentage: 150 multiplies the gain by 1.5, 50 halves it.
        int expModif;
        int level;
        int amount;
        int draw;
        int intelligence;
        int action;
        float gain;
    };
    // The level term is a fifth of the level, 10 / 5 = 2 in the first row. A rush multiplies the
    // amount by 5 but not the level term, hence 50.2 and not 51. Intelligence 0 and 50 give the
    // limits R = 1 and R = 6, and a draw up to R rushes. The last row is (10 + 5 / 5) x 0.5.
    const SActionCase cases[] = {
        {150, 10, 20, 50, 0, 1, 33.0f},   // (20 + 2) x 1.5
        {100, 1, 10, 50, 0, 1, 10.2f},    // no rush above R = 1
        {100, 1, 10, 1, 0, 1, 50.2f},     // draw 1 rushes at R = 1: 10 x 5 + 0.2
        {100, 1, 10, 2, 0, 1, 10.2f},     // draw 2 does not
        {100, 1, 10, 6, 50, 1, 50.2f},    // R = 6
        {100, 1, 10, 7, 50, 1, 10.2f},
        {100, 1, 10, 0, 100, 36, 10.2f},  // the teammate level-up never rushes
        {50, 5, 10, 90, 0, 1, 5.5f}};
    for (const SActionCase& one : cases)
    {
        // Factor, level and Intelligence outlast a row, so each row sets all of them again.
        SetSceneValue("Exp_modif", one.expModif);
        SetAction(one.action, {{RPG_SMALL_ARMS, one.amount}});
        hero.RpgRecord.characterLevel = one.level;
        hero.RpgRecord.SetBaseLevel(RPG_INTELLIGENCE, one.intelligence);
        NextDrawIs(one.draw);
        EXPECT_FLOAT_EQ(one.gain, experience().GetExperienceFromAction(one.action))
            << one.expModif << " " << one.level << " draw " << one.draw << " intelligence " << one.intelligence;
    }
}

TEST_F(RpgExperienceTest, EntriesGoToTheirRecordsAndUnknownStatsOrActionsEarnNothing)
{
    // Numbers 50 and 111 stand for no stat. Their amounts of 100 are far above the others, so
    // counting either would show at once in the sum.
    SetAction(1, {{RPG_SMALL_ARMS, 10}, {Ashgrave::RPG_STRENGTH, 4}, {50, 100}, {111, 100}});
    NextDrawIs(80);
    const float skillBefore = hero.RpgRecord.GetSkill(RPG_SMALL_ARMS)->experience;
    const float strengthBefore = hero.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_STRENGTH)->experience;
    // The level term is added once per entry and not once per action: 10 + 0.2 and 4 + 0.2 make
    // 14.4.
    EXPECT_FLOAT_EQ(10.2f + 4.2f, experience().GetExperienceFromAction(1));
    // A difference of two stored floats carries rounding from both, so it is compared with a
    // tolerance.
    EXPECT_NEAR(10.2f, hero.RpgRecord.GetSkill(RPG_SMALL_ARMS)->experience - skillBefore, 1e-3);
    EXPECT_NEAR(4.2f, hero.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_STRENGTH)->experience - strengthBefore, 1e-3);
    EXPECT_FLOAT_EQ(0.0f, experience().GetExperienceFromAction(999));
    Ashgrave::CExperienceManager loose;
    // The action is given a valid entry first, so the 0 can come only from the missing record and
    // not from an empty action.
    SetAction(1, {{RPG_SMALL_ARMS, 10}});
    EXPECT_FLOAT_EQ(0.0f, loose.GetExperienceFromAction(1)) << "without a record nothing happens";
}

TEST_F(RpgExperienceTest, CombatGainsTheKillAndTheWeaponPart)
{
    // Pistol (type 1): hit action 6, miss action 7; the kill is action 14.
    SetAction(14, {{RPG_SMALL_ARMS, 10}});
    SetAction(6, {{RPG_SMALL_ARMS, 10}});
    SetAction(7, {{RPG_SMALL_ARMS, 10}});
    SetAction(2, {{RPG_SMALL_ARMS, 10}});
    struct SCombatCase
    {
        bool hit;
        int weaponType;
        int healthLeft;
        float gain;
    };
    // The third argument, 7, feeds the level terms with a divisor for each case: 5 for the kill,
    // 3.5 for a hit that kills, 7 for a hit that does not, 14 for a miss. Health of 0 or below
    // counts as killed, so -3 earns the kill part even without a hit.
    const SCombatCase cases[] = {{true, 1, 0, 11.4f + 12.0f},    // kill 10 + 7 / 5, hit 10 + 7 / 3.5
                                 {true, 1, 5, 11.0f},            // alive: 10 + 7 / 7, no kill part
                                 {false, 1, 5, 10.5f},           // miss: 10 + 7 / 14
                                 {false, 1, -3, 11.4f + 10.5f},  // a splash that killed without a hit
                                 {true, 9, 0, 11.4f},            // a flare earns no weapon part
                                 {true, 7, 0, 11.4f + 12.0f}};   // the bat's hit is action 2
    for (const SCombatCase& one : cases)
    {
        NextDrawIs(90);
        EXPECT_FLOAT_EQ(one.gain, experience().GetExperienceFromCombat(one.hit, one.weaponType, 7, one.healthLeft, 0))
            << one.hit << " " << one.weaponType << " " << one.healthLeft;
    }
    EXPECT_TRUE(world.calls.empty()) << "no rush, no elite: no message";
}

TEST_F(RpgExperienceTest, ARushAndAnEliteMultiplyBothPartsAndAreAnnounced)
{
    SetAction(14, {{RPG_SMALL_ARMS, 10}});
    SetAction(6, {{RPG_SMALL_ARMS, 10}});
    struct SEliteCase
    {
        Ashgrave::CUnitRpgManager* record;
        int draw;
        int elite;
        float gain;
        std::vector<std::string> messages;
    };
    // In the kill part the factors apply to the amount alone and 7 / 5 = 1.4 is added afterwards;
    // in the weapon part they apply to the whole 10 + 2. Elite 3 multiplies by 5 and elite 1 by 2,
    // so Bob's row is 10 x 2 + 1.4 and 12 x 2. Elite 4 neither multiplies nor is announced.
    const SEliteCase cases[] = {
        {&hero.RpgRecord, 0, 3, 251.4f + 300.0f,   // (10 x 5 x 5 + 1.4) and (10 + 2) x 5 x 5
         {"message 8 Hero had an experience rush.", "message 12 Hero killed an elite monster."}},
        {&mate.RpgRecord, 40, 1, 21.4f + 24.0f, {"message 12 Bob killed an elite monster."}},
        {&mate.RpgRecord, 40, 4, 11.4f + 12.0f, {}},
        {&mate.RpgRecord, 0, 0, 51.4f + 60.0f, {"message 8 Bob had an experience rush."}},
        {&mate.RpgRecord, 1, 0, 11.4f + 12.0f, {}}};   // a kill draws 1 .. 100: draw 1 + 1 is past R = 1
    for (const SEliteCase& one : cases)
    {
        // The messages are compared as a whole list, so those of the previous row must be gone.
        world.calls.clear();
        NextDrawIs(one.draw);
        EXPECT_FLOAT_EQ(one.gain, one.record->experienceManager.GetExperienceFromCombat(true, 1, 7, 0, one.elite))
            << one.draw << " " << one.elite;
        // Each message comes once although both parts are multiplied, and the rush is named before
        // the elite.
        EXPECT_EQ(one.messages, world.calls) << one.draw << " " << one.elite;
    }
}

TEST_F(RpgExperienceTest, ALongNameIsAnnouncedWhole)
{
    SetAction(14, {{RPG_SMALL_ARMS, 10}});
    // The messages name the unit as it shows, whatever its actor's name ("Bob").
    const std::string shown(300, 'n');
    // Only the shown name is changed. A message built from the actor's name would still say "Bob".
    mate.DisplayName = shown;
    NextDrawIs(0);
    mate.RpgRecord.experienceManager.GetExperienceFromCombat(true, 1, 7, 0, 2);
    const std::vector<std::string> expected = {"message 8 " + shown + " had an experience rush.",
                                               "message 12 " + shown + " killed an elite monster."};
    EXPECT_EQ(expected, world.calls);
}

TEST_F(RpgExperienceTest, TheDebtTakesThreeQuartersOfEachGain)
{
    struct SDebtCase
    {
        float debt;
        float gain;
        float debtAfter;
        float gainAfter;
    };
    // Three quarters of 40 is 30, which leaves 10 and lowers the debt from 100 to 70. The full
    // share is taken even when the debt is only 0.5, and the debt stops at 0. The share is at
    // least 1, so a gain of 0.8 ends at -0.2. Without a debt, or with a negative gain, nothing
    // changes.
    const SDebtCase cases[] = {{100.0f, 40.0f, 70.0f, 10.0f},
                               {0.5f, 40.0f, 0.0f, 10.0f},
                               {5.0f, 0.8f, 4.0f, -0.2f},
                               {0.0f, 40.0f, 0.0f, 40.0f},
                               {10.0f, -3.0f, 10.0f, -3.0f}};
    for (const SDebtCase& one : cases)
    {
        experience().debt = one.debt;
        float gain = one.gain;
        // PayDebt changes its argument in place, so a copy is passed to keep the table row intact
        // for the messages.
        experience().PayDebt(gain);
        EXPECT_FLOAT_EQ(one.debtAfter, experience().debt) << one.debt << " " << one.gain;
        EXPECT_FLOAT_EQ(one.gainAfter, gain) << one.debt << " " << one.gain;
    }
    SetAction(1, {{RPG_SMALL_ARMS, 40}});
    // Level 0 removes the level term, so the action gains exactly 40 and the result matches the
    // first row above.
    hero.RpgRecord.characterLevel = 0;
    experience().debt = 100.0f;
    NextDrawIs(90);
    EXPECT_FLOAT_EQ(10.0f, experience().GetExperienceFromAction(1)) << "an action pays the debt first";
    EXPECT_FLOAT_EQ(70.0f, experience().debt);
}

TEST_F(RpgExperienceTest, ServicesGainByTheirOwnActionsAndDivisors)
{
    SetAction(26, {{RPG_SMALL_ARMS, 10}});
    SetAction(27, {{RPG_SMALL_ARMS, 6}});
    SetAction(28, {{RPG_SMALL_ARMS, 10}});
    SetAction(29, {{RPG_SMALL_ARMS, 8}});
    hero.RpgRecord.characterLevel = 7;
    struct SServiceCase
    {
        bool serum;
        bool success;
        int expModif;
        int draw;
        float gain;
    };
    // Serum uses action 26 on success and 27 on failure, items use 28 and 29; the differing
    // amounts 6 and 8 tell the failures apart. Failures get draw 0, which would rush if they
    // could, but the scene's factor still applies to them: 8 x 0.5 = 4.
    const SServiceCase cases[] = {{true, true, 100, 50, 10.7f},   // 10 + 7 / 10
                                  {true, true, 100, 1, 50.7f},    // rushed
                                  {false, true, 100, 50, 12.0f},  // 10 + 7 / 3.5
                                  {true, false, 100, 0, 6.0f},    // a failure never rushes nor adds the level
                                  {false, false, 100, 0, 8.0f},
                                  {false, false, 50, 0, 4.0f}};
    for (const SServiceCase& one : cases)
    {
        SetSceneValue("Exp_modif", one.expModif);
        NextDrawIs(one.draw);
        const float gain = one.serum ? experience().GrantSerumConversionExperience(one.success)
                                     : experience().GrantItemServiceExperience(one.success);
        EXPECT_FLOAT_EQ(one.gain, gain) << one.serum << " " << one.success << " " << one.expModif;
    }
}

}
