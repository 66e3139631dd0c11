// A unit's role-playing record as it is built: its start values, the
// accessors by kind, the modifier lists' adds and the setters.

#include "game/rules/rpg/UnitRpgManager.h"

#include <gtest/gtest.h>

namespace
{

using namespace Ashgrave;

// Checks a record on its own, with no unit or game around it: the values it is built with, its
// lookups by kind, and how modifiers, gains and setters change it. Levels and modifiers are the
// inputs, while values and maxima are derived from them by a recompute. Some calls recompute at
// once and others leave that to RecomputeAll, and the tests pin down which is which. Kinds share
// one number range, with 1 to 6 for base levels, 10 to 15 for attributes and 101 to 110 for
// skills.
TEST(RpgRecordTest, ANewRecordHoldsItsStartValues)
{
    CUnitRpgManager record;
    EXPECT_EQ(1, record.characterLevel);
    EXPECT_EQ(0.0f, record.characterExperience);
    EXPECT_EQ(1000.0f, record.nextLevelThreshold);
    EXPECT_EQ("Civil", record.rank.name);
    EXPECT_EQ(1, record.rank.levelsPerPromotion);
    EXPECT_EQ(0, record.researchPoints);
    EXPECT_FALSE(record.quiet);
    EXPECT_EQ(nullptr, record.GetOwner());

    for (int kind = RPG_STRENGTH; kind <= RPG_INTELLIGENCE; ++kind)
    {
        const CRPGBaseLevel* level = record.GetPrimaryAttribute(kind);
        ASSERT_NE(nullptr, level) << kind;
        EXPECT_EQ(RpgKindName(kind), level->name);
        EXPECT_EQ(5, level->level) << level->name;
        EXPECT_EQ(5, level->value) << level->name;
        // Level 5 with the step 100: reached at 1000, level 6 at 1500.
        EXPECT_EQ(1000.0f, level->experience) << level->name;
        EXPECT_EQ(1000.0f, level->previousThreshold) << level->name;
        EXPECT_EQ(1500.0f, level->nextThreshold) << level->name;
    }
    for (int kind = RPG_MELEE; kind <= RPG_SURVIVAL; ++kind)
    {
        const CRPGSkill* skill = record.GetSkill(kind);
        ASSERT_NE(nullptr, skill) << kind;
        EXPECT_EQ(RpgKindName(kind), skill->name);
        EXPECT_EQ(5, skill->level) << skill->name;
        EXPECT_EQ(5, skill->value) << skill->name;
        EXPECT_EQ(1500.0f, skill->nextThreshold) << skill->name;
        EXPECT_EQ(kind <= RPG_MEDICAL, skill->flag) << skill->name;
    }

    struct SStart
    {
        int kind;
        float current;
        float maximum;
    };
    const SStart starts[] = {{RPG_HEALTH, 40, 40}, {RPG_STAMINA, 20, 20},      {RPG_DEFENSE, 5, 5},
                             {RPG_ARMOR, 0, 0},    {RPG_CRITICAL_HIT, 1, 1}, {RPG_ENCUMBRANCE, 0, 0}};
    for (const SStart& start : starts)
    {
        const CRPGAttribute* attribute = record.GetSecondaryAttribute(start.kind);
        ASSERT_NE(nullptr, attribute) << start.kind;
        EXPECT_EQ(RpgKindName(start.kind), attribute->name);
        EXPECT_EQ(start.current, attribute->current) << attribute->name;
        EXPECT_EQ(start.maximum, attribute->maximum) << attribute->name;
        EXPECT_EQ(start.maximum, attribute->base) << attribute->name;
    }
}

// Each lookup is tried just outside its own range and with kinds that belong to the other two. It
// answers with a null pointer, so a caller with an unchecked kind has to test the result.
TEST(RpgRecordTest, AKindOutsideItsRangeFindsNothing)
{
    CUnitRpgManager record;
    for (int kind : {0, 7, 10, 101})
        EXPECT_EQ(nullptr, record.GetPrimaryAttribute(kind)) << kind;
    for (int kind : {9, 16, 1, 110})
        EXPECT_EQ(nullptr, record.GetSecondaryAttribute(kind)) << kind;
    for (int kind : {100, 111, 6, 15})
        EXPECT_EQ(nullptr, record.GetSkill(kind)) << kind;
    // A new record holds no doctrines, so both lookups come back empty.
    EXPECT_EQ(nullptr, record.GetDoctrine(0));
    EXPECT_EQ(nullptr, record.FindDoctrine(1));

    // The setters leave the record alone for such kinds.
    record.SetBaseLevel(7, 9);
    record.SetSkillLevel(111, 9);
    record.SetSecondaryBase(16, 9);
    for (const CRPGBaseLevel& level : record.baseLevels)
        EXPECT_EQ(5, level.level);
    for (const CRPGSkill& skill : record.skills)
        EXPECT_EQ(5, skill.level);
}

// Adds and sets treat a key already present in opposite ways. An add hands back the existing entry
// with its old amount, so 3 stays 3 and becomes neither 9 nor 12. A set of a base level's gain
// overwrites the amount.
TEST(RpgRecordTest, AnAddKeepsTheAmountOfAKeyPresentAndAGainIsReplaced)
{
    CUnitRpgManager record;
    CRPGBaseLevel& strength = *record.GetPrimaryAttribute(RPG_STRENGTH);
    CRPGModifier* first = strength.AddFlatModifier(7, 3);
    EXPECT_EQ(first, strength.AddFlatModifier(7, 9));
    EXPECT_EQ(3, strength.FindFlatModifier(7)->amount);
    EXPECT_EQ(1, strength.FlatModifiers().Count());
    EXPECT_EQ(10, strength.AddSkillGain(RPG_MELEE, 10)->amount);
    EXPECT_EQ(10, strength.AddSkillGain(RPG_MELEE, 50)->amount);

    // A base level's gain in a skill is written again, not added, and the
    // skill recomputes at once.
    CRPGSkill& melee = *record.GetSkill(RPG_MELEE);
    melee.SetBaseLevelGain(RPG_STRENGTH, 4, 6);
    // The amount drops from 4 to 2, so the value is 5 + 2 = 7, but the highest level that fed the
    // skill stays at 6 and does not fall to 3.
    melee.SetBaseLevelGain(RPG_STRENGTH, 2, 3);
    EXPECT_EQ(1, melee.BaseLevelGains().Count());
    EXPECT_EQ(7, melee.value);
    EXPECT_EQ(6, melee.highestGainLevel);

    CRPGAttribute& health = *record.GetSecondaryAttribute(RPG_HEALTH);
    health.SetBaseLevelGain(RPG_ENDURANCE, 6);
    // Health was full at 46 after the first gain, so its current value follows the maximum down to
    // 42.
    health.SetBaseLevelGain(RPG_ENDURANCE, 2);
    EXPECT_EQ(42.0f, health.maximum);
    EXPECT_EQ(42.0f, health.current);
}

// The setters write the plain level into the value as well. The flat 3 on Strength is therefore
// missing at first (7) and counted again after RecomputeAll (7 + 3 = 10).
TEST(RpgRecordTest, TheSettersOverwriteTheValueUntilTheNextRecompute)
{
    CUnitRpgManager record;
    CRPGBaseLevel& strength = *record.GetPrimaryAttribute(RPG_STRENGTH);
    strength.AddFlatModifier(1, 3);
    record.SetBaseLevel(RPG_STRENGTH, 7);
    EXPECT_EQ(7, strength.level);
    EXPECT_EQ(7, strength.value);
    record.RecomputeAll();
    EXPECT_EQ(10, strength.value);

    CRPGSkill& rifles = *record.GetSkill(RPG_RIFLES);
    rifles.AddPercentModifier(1, 50);
    record.SetSkillLevel(RPG_RIFLES, 8);
    EXPECT_EQ(8, rifles.value);
    // Half of 8 is 4, which makes 12.
    record.RecomputeAll();
    EXPECT_EQ(12, rifles.value);

    // Unlike the two level setters, this one needs no modifiers to show its effect: the maximum
    // follows the new base at once.
    record.SetSecondaryBase(RPG_ARMOR, 12);
    EXPECT_EQ(12.0f, record.GetSecondaryAttribute(RPG_ARMOR)->maximum);

    // Clearing takes the modifiers away but keeps the levels that were set, so the values fall
    // back to 7 and 8 and not to the starting 5.
    record.ClearModifiers();
    record.RecomputeAll();
    EXPECT_EQ(7, strength.value);
    EXPECT_EQ(8, rifles.value);
}

}
