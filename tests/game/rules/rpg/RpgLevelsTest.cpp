// Base levels, skills and secondary attributes: thresholds and level-ups
// with their messages and research points, the feeds from base levels into
// skills and attributes, and the maxima and current values of attributes.

#include "tests/game/rules/rpg/RpgLevelsFixture.h"

#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/Weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using GameTests::CRpgLevelsTest;

// Drives the base levels, skills and secondary attributes of units and checks the numbers that
// come out, down to the messages and HUD lines the recording world receives. Many tests work on
// the fixture's hero, while the table tests build a new unit or an ownerless record for each row,
// so that no row inherits experience or modifiers. A base level's change flows on through its
// gains into skills and attributes, which then recompute their value or maximum. The world is
// shared by the units of a test, so earlier calls are cleared where a later count would take them
// in.
class RpgLevelsTest : public CRpgLevelsTest
{
protected:
    CUnitRpgManager& Record() { return hero.RpgRecord; }
    CRPGBaseLevel& Strength() { return *Record().GetPrimaryAttribute(RPG_STRENGTH); }
};

// With step 100, level n ends at 100 × n(n+1)/2, so level 5 runs from 1000 to 1500. One
// AddExperience climbs as long as the total reaches the next threshold: 1000 + 2600 = 3600 meets
// 1500, 2100, 2800 and 3600 and ends at level 9. The way into level 10 costs one increment of 900
// more, 4500 + 900 = 5400, and 5399 therefore stays at level 9.
TEST_F(RpgLevelsTest, BaseLevelsLevelUpAcrossEveryThresholdTheExperiencePasses)
{
    struct SCase
    {
        int startLevel;
        float amount;
        int level;
        float experience;
        float next;
        int researchPoints;
        // One message for each level passed, not one for each call of AddExperience.
        int messages;
        int healthFeed;   ///< half of Strength's value
    };
    // Step 100, bonus points 1. Level 10 is reached at 5400 (the raise of
    // one increment), which is taken back: 4500 left, level 11 at 5500.
    const SCase cases[] = {
        {5, 499, 5, 1499, 1500, 0, 0, 2},   {5, 500, 6, 1500, 2100, 0, 1, 3},
        {5, 2600, 9, 3600, 5400, 0, 4, 4},  // 6, 7, 8 and 9 at once
        {5, 4399, 9, 5399, 5400, 0, 4, 4},  {5, 4400, 10, 4500, 5500, 1, 5, 5},
        {8, 2600, 10, 4500, 5500, 1, 2, 5},
    };
    for (const SCase& test : cases)
    {
        GameTests::CBoundUnit unit("MainCharacterUnit", "Ada");
        world.levelCalls.clear();
        CRPGBaseLevel& strength = *unit.RpgRecord.GetPrimaryAttribute(RPG_STRENGTH);
        // The gain is a percentage and its result a whole number: level 5 feeds 5 × 50 / 100 = 2
        // into Health, level 9 feeds 4 and level 10 feeds 5.
        strength.AddSecondaryGain(RPG_HEALTH, 50);
        strength.SetLevel(test.startLevel);
        strength.AddExperience(test.amount, false);
        const std::string label = std::to_string(test.startLevel) + " + " + std::to_string(test.amount);
        EXPECT_EQ(test.level, strength.level) << label;
        // Comparing floats exactly works here because whole numbers of this size have exact float
        // forms.
        EXPECT_EQ(test.experience, strength.experience) << label;
        EXPECT_EQ(test.next, strength.nextThreshold) << label;
        EXPECT_EQ(test.researchPoints, unit.RpgRecord.researchPoints) << label;
        // Nothing is spent in this test, so the points at hand and the points ever earned must
        // agree.
        EXPECT_EQ(test.researchPoints, unit.RpgRecord.researchPointsEarned) << label;
        EXPECT_EQ(static_cast<std::size_t>(test.messages), world.CallsOf("level message 9 ").size()) << label;
        const CRPGAttribute& health = *unit.RpgRecord.GetSecondaryAttribute(RPG_HEALTH);
        EXPECT_EQ(test.healthFeed, health.FindBaseLevelGain(RPG_STRENGTH)->amount) << label;
        EXPECT_EQ(40.0f + static_cast<float>(test.healthFeed), health.maximum) << label;
    }
}

// Level 8 begins at 2800, so 2600 more makes 5400, just enough for level 10. Two levels pass in
// one call and each gets its own message; the research points are told only in the one for level
// 10.
TEST_F(RpgLevelsTest, ATenthBaseLevelTellsTheMainCharacterOfItsResearchPoints)
{
    Strength().SetLevel(8);
    Strength().AddExperience(2600, false);
    const std::vector<std::string> messages = world.CallsOf("level message 9 ");
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ("level message 9 Strength base level is now 9", messages[0]);
    EXPECT_EQ("level message 9 Strength base level is now 10\nYou gain 1 research points", messages[1]);

    // Level 20 grants the tens of the level: 2 more.
    Strength().AddExperience(30000, false);
    // 4500 + 30000 = 34500 lies beyond the plain threshold of level 20 (19000) and short of level
    // 30 (43500), so exactly one further grant falls due. The range leaves the exact level open,
    // as only the grant matters here.
    EXPECT_GE(Strength().level, 20);
    EXPECT_LT(Strength().level, 30);
    EXPECT_EQ(3, Record().researchPoints);

    // Others' base levels make no messages.
    GameTests::CBoundUnit teammate("TeammateUnit", "Bo");
    world.levelCalls.clear();
    // 5000 takes Agility from 1000 to 6000, past level 10, so levels do rise and the silence comes
    // from the unit being a teammate.
    teammate.RpgRecord.GetPrimaryAttribute(RPG_AGILITY)->AddExperience(5000, false);
    EXPECT_TRUE(world.CallsOf("level message").empty());
}

// Setting a level is not the same as climbing to it. A set level 9 has its next threshold doubled
// from 4500 to 9000, where a climb meets 5400. A set level 25 brings 2 + 2 = 4 points, where a
// climb past 10 and 20 brings 1 + 2 = 3.
TEST_F(RpgLevelsTest, SettingABaseLevelBuildsItsThresholdsAndTheTenthLevelPoints)
{
    struct SCase
    {
        int level;
        float next;
        // The threshold without the extra charge before a tenth level; it differs from the next
        // threshold only in the row for level 9.
        float plain;
        float previous;
        int researchPoints;
    };
    const SCase cases[] = {
        {0, 0, 0, 0, 0},       {1, 100, 100, 0, 0},       {5, 1500, 1500, 1000, 0},
        {9, 9000, 4500, 3600, 0},  // the threshold into level 10 doubled
        {10, 5500, 5500, 4500, 1}, {25, 32500, 32500, 30000, 4},  // 2 at the tenth step, 2 at the twentieth
    };
    for (const SCase& test : cases)
    {
        // A record without an owner is enough here: thresholds and research points do not need a
        // unit.
        CUnitRpgManager record;
        CRPGBaseLevel& strength = *record.GetPrimaryAttribute(RPG_STRENGTH);
        strength.SetLevel(test.level);
        EXPECT_EQ(test.level, strength.value) << test.level;
        EXPECT_EQ(test.next, strength.nextThreshold) << test.level;
        EXPECT_EQ(test.plain, strength.plainThreshold) << test.level;
        EXPECT_EQ(test.previous, strength.previousThreshold) << test.level;
        EXPECT_EQ(test.researchPoints, record.researchPoints) << test.level;
    }
}

// The second argument of AddExperience decides whether the amount is also passed on to the
// character level. The first 300 are not made up for later: after both calls the character has
// 1200, not 1500, and 1200 passes its first threshold of 1000.
TEST_F(RpgLevelsTest, OnlyThePassOnFeedsTheCharacterLevel)
{
    Strength().AddExperience(300, false);
    EXPECT_EQ(0.0f, Record().characterExperience);
    Strength().AddExperience(1200, true);
    EXPECT_EQ(1200.0f, Record().characterExperience);
    EXPECT_EQ(2, Record().characterLevel);

    // Without an owner unit the character level stays.
    CUnitRpgManager record;
    record.GetPrimaryAttribute(RPG_STRENGTH)->AddExperience(1200, true);
    EXPECT_EQ(0.0f, record.characterExperience);
}

// Skills share the threshold formula of base levels but not the surcharge or the research points.
// From level 9, 3600 + 900 = 4500 is enough for level 10, where a base level would still need
// 5400, and nothing is taken back afterwards.
TEST_F(RpgLevelsTest, SkillsLevelUpWithoutTheTenthLevelRule)
{
    struct SCase
    {
        int startLevel;
        float amount;
        int level;
        float next;
    };
    const SCase cases[] = {
        {5, 499, 5, 1500},  {5, 1000, 6, 2100},  // 1500 reached, 2100 not
        {5, 4499, 10, 5500}, {9, 900, 10, 5500},  // no raise before level 10
        {0, 100, 5, 1500},  // level 0 keeps its experience (1000) and climbs from thresholds of 0
    };
    for (const SCase& test : cases)
    {
        GameTests::CBoundUnit unit("MainCharacterUnit", "Ada");
        CRPGSkill& skill = *unit.RpgRecord.GetSkill(RPG_MEDICAL);
        // SetLevel(0) leaves the 1000 experience of the starting level 5 in place. With 100 more
        // the total is 1100, which climbs back to level 5 and stops below 1500.
        skill.SetLevel(test.startLevel);
        skill.AddExperience(test.amount);
        const std::string label = std::to_string(test.startLevel) + " + " + std::to_string(test.amount);
        EXPECT_EQ(test.level, skill.level) << label;
        EXPECT_EQ(test.level, skill.value) << label;
        EXPECT_EQ(test.next, skill.nextThreshold) << label;
        EXPECT_EQ(0, unit.RpgRecord.researchPoints) << label;
    }
    // The units of the loop above sent messages of their own to the same world.
    world.levelCalls.clear();
    // 1000 + 1000 = 2000 passes 1500 but not 2100, so exactly one message is due. Skills use
    // message number 18, base levels 9.
    Record().GetSkill(RPG_MEDICAL)->AddExperience(1000);
    EXPECT_EQ(std::vector<std::string>{"level message 18 Medical base level is now 6"}, world.CallsOf("level message"));
}

// The weapon's bonus is a percentage on top of the amount, picked by the skill's kind: 100 with a
// melee bonus of 50 becomes 150. It counts for the main character and teammates but not for a
// goon. A bonus of -10 takes nothing away, and skills without a weapon bonus, such as Unarmed and
// Medical, get the plain amount.
TEST_F(RpgLevelsTest, TheWeaponInHandRaisesTheExperienceOfItsSkill)
{
    struct SCase
    {
        const char* typeName;
        int skill;
        float gained;
    };
    const SCase cases[] = {
        {"MainCharacterUnit", RPG_MELEE, 150},      {"MainCharacterUnit", RPG_SMALL_ARMS, 120},
        {"MainCharacterUnit", RPG_RIFLES, 100},     {"MainCharacterUnit", RPG_HEAVY_WEAPONS, 100},
        {"MainCharacterUnit", RPG_UNARMED, 100},    {"MainCharacterUnit", RPG_MEDICAL, 100},
        {"TeammateUnit", RPG_MELEE, 150},           {"GoonUnit", RPG_MELEE, 100},
    };
    for (const SCase& test : cases)
    {
        GameTests::CBoundUnit unit(test.typeName, "Bo");
        CWeapon& weapon = unit.TakeWeapon();
        weapon.meleeExperienceBonus = 50;
        weapon.smallArmsExperienceBonus = 20;
        weapon.riflesExperienceBonus = 0;
        weapon.heavyWeaponsExperienceBonus = -10;
        CRPGSkill& skill = *unit.RpgRecord.GetSkill(test.skill);
        skill.AddExperience(100);
        // A new skill already holds the 1000 experience of level 5, so the gain is measured on top
        // of that.
        EXPECT_EQ(1000.0f + test.gained, skill.experience) << test.typeName << " " << skill.name;
    }
    // Without a weapon in hand the amount stays as it is.
    CRPGSkill& melee = *Record().GetSkill(RPG_MELEE);
    melee.AddExperience(250);
    EXPECT_EQ(1250.0f, melee.experience);
}

// The flat amounts are added to the level first, and the percentage is then taken from that sum: 5
// + 5 = 10, 15 percent of it is 1.5, cut to 1, which gives 11. Base levels and skills must agree
// on each row.
TEST_F(RpgLevelsTest, ValuesCountTheFlatSecondFlatAndPercentModifiers)
{
    struct SCase
    {
        int level;
        std::vector<int> flat;
        std::vector<int> percent;
        int value;
    };
    const SCase cases[] = {
        {5, {}, {}, 5},          {5, {3}, {}, 8},         {5, {3, 2}, {}, 10},
        {5, {}, {50}, 7},        {5, {5}, {15}, 11},      // 10 × 15 / 100 truncated
        {5, {}, {-50, 10}, 3},   {7, {-2}, {-10}, 5},     // -0.5 truncated toward zero
    };
    for (const SCase& test : cases)
    {
        CUnitRpgManager record;
        CRPGBaseLevel& level = *record.GetPrimaryAttribute(RPG_ACCURACY);
        CRPGSkill& skill = *record.GetSkill(RPG_RIFLES);
        level.SetLevel(test.level);
        skill.SetLevel(test.level);
        for (std::size_t i = 0; i < test.flat.size(); ++i)
        {
            // Keys start at 1 and differ for each entry, because an add under a key already
            // present keeps the old amount: with one shared key, {3, 2} would give 8 instead of
            // 10.
            level.AddFlatModifier(static_cast<std::uint32_t>(i + 1), test.flat[i]);
            skill.AddFlatModifier(static_cast<std::uint32_t>(i + 1), test.flat[i]);
        }
        for (std::size_t i = 0; i < test.percent.size(); ++i)
        {
            level.AddPercentModifier(static_cast<std::uint32_t>(i + 1), test.percent[i]);
            skill.AddPercentModifier(static_cast<std::uint32_t>(i + 1), test.percent[i]);
        }
        // The value is read only after this recompute, which counts the complete lists of
        // modifiers.
        level.Recompute();
        skill.Recompute();
        EXPECT_EQ(test.value, level.value) << test.value;
        EXPECT_EQ(test.value, skill.value) << test.value;
    }
}

TEST_F(RpgLevelsTest, FeedsFromTheSettingsFollowTheBaseLevelsValue)
{
    // Endurance gives Health half its value; Strength gives Melee a fifth.
    SetStatFeeds(RPG_HEALTH, {{RPG_ENDURANCE, 50}});
    SetSkillFeeds(RPG_MELEE, {{RPG_STRENGTH, 20}, {9, 30}});
    // The hero is built before the test body runs, so the install has to come after the two
    // settings are written.
    Record().InstallLevelSettings();
    CRPGAttribute& health = *Record().GetSecondaryAttribute(RPG_HEALTH);
    CRPGSkill& melee = *Record().GetSkill(RPG_MELEE);
    EXPECT_EQ(50, Record().GetPrimaryAttribute(RPG_ENDURANCE)->FindSecondaryGain(RPG_HEALTH)->amount);
    EXPECT_EQ(42.0f, health.maximum);   // 40 + 5 × 50 / 100
    EXPECT_EQ(6, melee.value);          // 5 + 5 × 20 / 100

    // 12 × 50 / 100 = 6 raises Health to 46. Its current value was at the old maximum of 42 and so
    // moves up with it.
    Record().SetBaseLevel(RPG_ENDURANCE, 12);
    EXPECT_EQ(6, health.FindBaseLevelGain(RPG_ENDURANCE)->amount);
    EXPECT_EQ(46.0f, health.maximum);
    EXPECT_EQ(46.0f, health.current);

    // 1000 + 1500 = 2500 lies between 2100 and 2800, which is level 7. The feed stays 1, since 7 ×
    // 20 / 100 is cut from 1.4, but the highest level that fed the skill still moves to 7.
    Strength().AddExperience(1500, false);   // level 7
    EXPECT_EQ(1, melee.FindBaseLevelGain(RPG_STRENGTH)->amount);
    EXPECT_EQ(7, melee.highestGainLevel);

    // A second install keeps the feeds as they are; a kind naming no base
    // level is skipped with a Warning.
    Record().InstallLevelSettings();
    // The count is 1 after two installs: the Melee feed is not doubled, and the entry with kind 9
    // left nothing behind.
    EXPECT_EQ(1, Strength().SkillGains().Count());
    bool warned = false;
    for (const std::string& line : Warnings())
        warned = warned || line.find("names no base level: 9") != std::string::npos;
    EXPECT_TRUE(warned);

    // Without a setting nothing is installed.
    EXPECT_EQ(0, Record().GetPrimaryAttribute(RPG_AGILITY)->SecondaryGains().Count());
}

// "Base_experience" becomes the step and "Bonus_points" the points of a tenth level. The
// properties are changed before the install, which reads them into the record.
TEST_F(RpgLevelsTest, TheBindStepReadsTheStepsAndBonusPoints)
{
    TorvaneApi::IRpgSettingsStats* strengthSetting = Game().GetTemplates().GetGameSettings().FindStat(RPG_STRENGTH);
    TorvaneApi::IRpgSettingsStats* agilitySetting = Game().GetTemplates().GetGameSettings().FindStat(RPG_AGILITY);
    TorvaneApi::IRpgSettingsSkills* meleeSetting = Game().GetTemplates().GetGameSettings().FindSkill(RPG_MELEE);
    SetProperty(strengthSetting, "Base_experience", "200");
    SetProperty(strengthSetting, "Bonus_points", "2");
    SetProperty(agilitySetting, "Base_experience", "0");
    SetProperty(meleeSetting, "Base_experience", "150");
    Record().InstallLevelSettings();
    EXPECT_EQ(200.0f, Strength().step);
    EXPECT_EQ(2, Strength().bonusPoints);
    EXPECT_EQ(150.0f, Record().GetSkill(RPG_MELEE)->step);
    // A step of 0 would never move a threshold: the step stays, with a Warning.
    EXPECT_EQ(100.0f, Record().GetPrimaryAttribute(RPG_AGILITY)->step);
    // Exactly one Warning: the three usable values pass without a line in the log.
    ASSERT_EQ(1u, Warnings().size());
    EXPECT_NE(std::string::npos, Warnings()[0].find("\"Base_experience\" of 0"));

    // The first tenth level grants 1 × 2 bonus points, where the default of 1 would give a single
    // point.
    Strength().SetLevel(10);
    EXPECT_EQ(2, Record().researchPoints);
}

// A recompute refills the current value if it stood at the old maximum, and Health also if it was
// at or below 0. Otherwise the value stays: Health at 30 of 40 is still 30 when the maximum
// becomes 50. Stamina at 0 is not refilled, and Encumbrance at 0 stays there although 0 was also
// its maximum.
TEST_F(RpgLevelsTest, AMaximumKeepsAFullOrEmptyAttributeFull)
{
    struct SCase
    {
        int kind;
        float current;
        int flat;
        int percent;
        float maximum;
        float currentAfter;
    };
    const SCase cases[] = {
        {RPG_HEALTH, 40, 10, 0, 50, 50},    {RPG_HEALTH, 30, 10, 0, 50, 30},
        {RPG_HEALTH, 0, 0, 0, 40, 40},      {RPG_HEALTH, -3, 5, 0, 45, 45},
        {RPG_STAMINA, 0, 10, 0, 30, 0},     {RPG_STAMINA, 20, 10, 0, 30, 30},
        {RPG_HEALTH, 40, 0, 15, 46, 46},    {RPG_HEALTH, 40, 5, 15, 51, 51},   // 6.75 truncated
        {RPG_HEALTH, 40, 0, -15, 34, 34},   {RPG_ENCUMBRANCE, 0, 10, 0, 10, 0},
    };
    for (const SCase& test : cases)
    {
        // These records have no owner, so no dead unit holds back the refill of an empty Health.
        CUnitRpgManager record;
        CRPGAttribute& attribute = *record.GetSecondaryAttribute(test.kind);
        attribute.SetCurrent(test.current);
        attribute.AddFlatModifier(1, test.flat);
        attribute.AddPercentModifier(1, test.percent);
        attribute.RecomputeMaximum();
        const std::string label = attribute.name + " " + std::to_string(test.current);
        EXPECT_EQ(test.maximum, attribute.maximum) << label;
        EXPECT_EQ(test.currentAfter, attribute.current) << label;
    }
}

// Decrease stops at 0 and Increase at the maximum, so Health goes from 40 to 0 and back to 40, not
// to 45. Encumbrance has no upper bound: 35 stands over a base of 20, and a recompute neither cuts
// it down nor raises it from 0.
TEST_F(RpgLevelsTest, CurrentValuesStayInTheirBoundsButEncumbranceMayExceedItsMaximum)
{
    CRPGAttribute& health = *Record().GetSecondaryAttribute(RPG_HEALTH);
    // The unit has no health left and so counts as dead: the rebuild that
    // the change sets off leaves its health empty rather than refill it.
    health.Decrease(55);
    EXPECT_EQ(0.0f, health.current);
    EXPECT_TRUE(hero.IsDead());
    health.Increase(100);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_EQ(40.0f, health.current);

    CRPGAttribute& encumbrance = *Record().GetSecondaryAttribute(RPG_ENCUMBRANCE);
    encumbrance.SetBase(20);
    encumbrance.Increase(35);
    EXPECT_EQ(35.0f, encumbrance.current);
    encumbrance.RecomputeMaximum();
    EXPECT_EQ(35.0f, encumbrance.current);
    encumbrance.SetCurrent(0);
    encumbrance.RecomputeMaximum();
    EXPECT_EQ(0.0f, encumbrance.current);
}

// The player's Health and Stamina are shown, of a teammate only Health, and of a goon nothing. The
// player's Defense is not shown either. Each list is compared whole, so an extra line would fail
// the test as well.
TEST_F(RpgLevelsTest, ThePlayersAndTeammatesHealthReachTheHud)
{
    GameTests::CBoundUnit teammate("TeammateUnit", "Bo");
    GameTests::CBoundUnit goon("GoonUnit", "Cy");
    // Both lists are cleared after the units are built, so that only the changes below are
    // counted.
    world.levelCalls.clear();
    world.calls.clear();
    hero.RpgRecord.GetSecondaryAttribute(RPG_HEALTH)->Decrease(15);
    hero.RpgRecord.GetSecondaryAttribute(RPG_STAMINA)->Decrease(5);
    hero.RpgRecord.GetSecondaryAttribute(RPG_DEFENSE)->Decrease(1);
    teammate.RpgRecord.GetSecondaryAttribute(RPG_HEALTH)->Decrease(10);
    teammate.RpgRecord.GetSecondaryAttribute(RPG_STAMINA)->Decrease(10);
    goon.RpgRecord.GetSecondaryAttribute(RPG_HEALTH)->Decrease(10);
    EXPECT_EQ(std::vector<std::string>{"health 25/40"}, world.CallsOf("health"));
    EXPECT_EQ(std::vector<std::string>{"stamina 15/20"}, world.CallsOf("stamina"));
    EXPECT_EQ(std::vector<std::string>{"party health Bo 30/40"}, world.CallsOf("party health"));
    // Each shown change lets the party's doctrines look again (game event 6),
    // but not a teammate's fall to 0.
    const auto doctrineEvents = [this] { return std::count(world.calls.begin(), world.calls.end(), "mode 6"); };
    // The three are the hero's Health, the hero's Stamina and Bo's Health.
    EXPECT_EQ(3, doctrineEvents());
    // Bo stands at 30, so this empties the Health: the party line is still sent, the doctrine
    // event is not.
    teammate.RpgRecord.GetSecondaryAttribute(RPG_HEALTH)->Decrease(30);
    EXPECT_EQ(3, doctrineEvents());
    EXPECT_EQ("party health Bo 0/40", world.CallsOf("party health").back());
}

// For a resistant unit a Decrease of Stamina changes nothing and sends no HUD line. The exemption
// covers Stamina only, not Health.
TEST_F(RpgLevelsTest, AResistantUnitSpendsNoStamina)
{
    world.resistant = {&hero};
    world.levelCalls.clear();
    CRPGAttribute& stamina = *Record().GetSecondaryAttribute(RPG_STAMINA);
    stamina.Decrease(5);
    EXPECT_EQ(20.0f, stamina.current);
    EXPECT_TRUE(world.CallsOf("stamina").empty());
    // Its health still falls.
    Record().GetSecondaryAttribute(RPG_HEALTH)->Decrease(5);
    EXPECT_EQ(35.0f, Record().GetSecondaryAttribute(RPG_HEALTH)->current);
}

// The bonus is a percentage put straight onto the maximum: 5 + 50 percent = 7.5, with the fraction
// kept. It is not stored as a modifier, so the next recompute drops it, and whoever recomputes
// Defense has to apply it again afterwards.
TEST_F(RpgLevelsTest, TheWeaponDefenseBonusLastsUntilDefenseRecomputes)
{
    CRPGAttribute& defense = *Record().GetSecondaryAttribute(RPG_DEFENSE);
    Record().ApplyWeaponDefenseBonus();   // no weapon in hand
    EXPECT_EQ(5.0f, defense.maximum);

    CWeapon& weapon = hero.TakeWeapon();
    Record().ApplyWeaponDefenseBonus();   // a bonus of 0
    EXPECT_EQ(5.0f, defense.maximum);
    weapon.defenseBonus = 50;
    Record().ApplyWeaponDefenseBonus();
    EXPECT_EQ(7.5f, defense.maximum);
    defense.RecomputeMaximum();
    EXPECT_EQ(5.0f, defense.maximum);

    // With no owner there is no weapon to ask, and the call leaves Defense at 5.
    CUnitRpgManager ownerless;
    ownerless.ApplyWeaponDefenseBonus();
    EXPECT_EQ(5.0f, ownerless.GetSecondaryAttribute(RPG_DEFENSE)->maximum);
}

}
