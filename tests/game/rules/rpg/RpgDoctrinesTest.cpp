// Learning and forgetting doctrines (prerequisites, research points, ids,
// ranks) and the rebuild of the modifiers and bonuses they give the
// character and its party.

#include "tests/game/support/RpgDoctrineFixture.h"

#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/DoctrineBonuses.h"
#include "game/rules/rpg/UnitRpgManager.h"

#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using GameTests::SDoctrineSetting;

// Checks how a record gains, ranks and loses doctrines, and what a rebuild then writes to the
// character and its party. Settings are registered with Make or read from the sample template, and
// LearnDoctrine or AddDoctrine turns them into held doctrines with ids. RefreshModifiers clears
// the earlier results and applies the held doctrines again, and the tests look up the modifiers by
// doctrine id. Learning and forgetting also announce a change that makes the records rebuild
// themselves, so the order of rebuilds decides whether party effects are still there when a test
// reads them.
class RpgDoctrinesTest : public GameTests::CRpgDoctrineTest
{
};

/// One learning case: the setting's requirements, the character, the outcome.
struct SLearnCase
{
    const char* what;
    // 1 asks for all prerequisites, 0 for at least one.
    int prereqAll;
    std::vector<std::string> prerequisites;
    int characterLevel;
    int researchPoints;
    bool learned;
    // Equal to researchPoints whenever learning fails, since nothing is paid then.
    int pointsAfter;
    const char* warning;   ///< a text the game log must hold, or ""
};

// Runs each requirement list against a new character and checks the returned doctrine, the number
// held, the points left and the log together, so a refusal that still took points or left a
// doctrine behind would show.
TEST_F(RpgDoctrinesTest, LearningChecksThePrerequisitesAndPaysTheirResearchPoints)
{
    // Requirements read as kind, target and value. In the first case 4 points minus the required 3
    // leave 1. The eight-character value would mean level 1 if it were read, and the character is
    // at level 5, so only its length can make it fail. Texts without a comma and unknown kinds
    // count as met, whereas a known kind with a target that cannot be found is refused with a
    // warning.
    const std::vector<SLearnCase> cases = {
        {"all hold: the bonus points are paid", 1,
         {"Bonus points,,3", "Character level higher (equal),None,5"}, 5, 4, true, 1, ""},
        {"one of all fails", 1, {"Bonus points,,3", "Character level higher (equal),None,5"}, 4, 4, false, 4, ""},
        {"too few points", 1, {"Bonus points,,5"}, 9, 4, false, 4, ""},
        {"any: the second holds", 0,
         {"Character level higher (equal),None,9", "Primary attribute higher (equal),Strength,5"}, 1, 0, true, 0, ""},
        {"any: none holds", 0, {"Character level lower,None,1", "Skill lower,Medical,5"}, 1, 0, false, 0, ""},
        {"no requirements", 1, {}, 1, 0, true, 0, ""},
        {"a text without a comma counts as met", 1, {"Anything at all"}, 1, 0, true, 0, ""},
        {"an unknown kind is met", 1, {"Luck higher,None,99"}, 1, 0, true, 0, ""},
        {"secondary attribute base", 1, {"Secondary attribute higher (equal),Health,40"}, 1, 0, true, 0, ""},
        {"skill rank", 1, {"Skill rank,Medical,2"}, 1, 0, false, 0, ""},
        {"a value of eight characters is not met", 1, {"Character level higher (equal),None,00000001"}, 5, 0,
         false, 0, "longer than 7 characters"},
        {"a misspelt target is not met", 1, {"Skill higher (equal),Medicine,1"}, 5, 0, false, 0,
         "names \"Medicine\""},
        {"an empty target is not met", 1, {"Primary attribute lower,,9"}, 5, 0, false, 0, "names \"\""},
    };
    for (const SLearnCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        // A warning left from the case before would satisfy Contains, or spoil the check that
        // nothing was logged.
        log.Clear();
        const std::string name = std::string("Case ") + test.what;
        Make({name, {{"Prereq_all", std::to_string(test.prereqAll)}}, {}, test.prerequisites, {}});
        // Each case gets its own record, so held doctrines and paid points do not carry over.
        GameTests::CBoundUnit unit;
        unit.RpgRecord.characterLevel = test.characterLevel;
        unit.RpgRecord.researchPoints = test.researchPoints;

        // The second argument turns the prerequisite check on; with false only the setting has to
        // exist.
        CDoctrine* doctrine = unit.RpgRecord.LearnDoctrine(name, true);
        EXPECT_EQ(test.learned, doctrine != nullptr);
        EXPECT_EQ(test.learned ? 1 : 0, unit.RpgRecord.GetDoctrineCount());
        EXPECT_EQ(test.pointsAfter, unit.RpgRecord.researchPoints);
        if (*test.warning != '\0')
            EXPECT_TRUE(log.Contains(test.warning)) << log.Text();
        else
            EXPECT_EQ(0, log.Count("requirement")) << log.Text();
    }
}

// The first attempt fails because nothing is held yet. The last one passes although the
// requirement spells the held name in capitals.
TEST_F(RpgDoctrinesTest, ADoctrineRequirementSeesHeldDoctrinesInAnyCase)
{
    Make({"Iron skin (basic)", {}, {}, {}, {}});
    Make({"Iron skin (intermediate)", {}, {}, {"Doctrine,IRON SKIN (BASIC),1"}, {}});
    EXPECT_EQ(nullptr, Record().LearnDoctrine("Iron skin (intermediate)", true));
    ASSERT_NE(nullptr, Record().LearnDoctrine("Iron skin (basic)", true));
    EXPECT_NE(nullptr, Record().LearnDoctrine("Iron skin (intermediate)", true));
}

// Learning a held doctrine again yields the same object before any price is taken, whatever the
// case of the name. The points therefore go from 5 to 3 once and stay there.
TEST_F(RpgDoctrinesTest, AHeldDoctrineIsReturnedAgainWithoutCostAndIdsAreNeverReused)
{
    Make({"Aim", {}, {}, {"Bonus points,,2"}, {}});
    Make({"Grit", {}, {}, {}, {}});
    Make({"Calm", {}, {}, {}, {}});
    Record().researchPoints = 5;
    CDoctrine* aim = Record().LearnDoctrine("Aim", true);
    ASSERT_NE(nullptr, aim);
    EXPECT_EQ(3, Record().researchPoints);
    EXPECT_EQ(aim, Record().LearnDoctrine("AIM", true));
    EXPECT_EQ(aim, Record().AddDoctrine("aim"));
    EXPECT_EQ(3, Record().researchPoints);
    EXPECT_EQ(1, Record().GetDoctrineCount());

    EXPECT_EQ(1, aim->id);
    EXPECT_EQ(&Record(), aim->owner);
    EXPECT_EQ(2, Record().AddDoctrine("Grit")->id);
    EXPECT_TRUE(Record().ForgetDoctrine("Grit"));
    // Grit had id 2 and is gone, yet Calm gets 3. Modifiers are looked up by doctrine id, so a
    // reused id could be confused with what a forgotten doctrine left behind.
    EXPECT_EQ(3, Record().LearnDoctrine("Calm", false)->id);
}

// A name with no setting gives null on both paths. A requirement of level 50 stops LearnDoctrine
// only when the check is asked for, and AddDoctrine passes it by.
TEST_F(RpgDoctrinesTest, WithoutChecksOnlyTheSettingMustExist)
{
    Make({"Locked", {}, {}, {"Character level higher (equal),None,50"}, {}});
    Record().researchPoints = 2;
    EXPECT_EQ(nullptr, Record().LearnDoctrine("Nowhere", false));
    EXPECT_EQ(nullptr, Record().AddDoctrine("Nowhere"));
    EXPECT_EQ(nullptr, Record().LearnDoctrine("Locked", true));
    CDoctrine* locked = Record().AddDoctrine("Locked");
    ASSERT_NE(nullptr, locked);
    EXPECT_EQ("Locked", locked->name);
    EXPECT_EQ(locked->settings, Settings().FindDoctrine("Locked"));
    EXPECT_EQ(2, Record().researchPoints);
    // The refused attempts left nothing in the record; the one doctrine held is the one from
    // AddDoctrine.
    EXPECT_EQ(0, Record().GetDoctrineCount() - 1);
}

// Forgetting is case-sensitive, unlike learning and the prerequisite lookup, so callers must pass
// the name as the doctrine holds it. Forgetting it a second time reports false.
TEST_F(RpgDoctrinesTest, ForgettingComparesTheExactName)
{
    Make({"Grit", {}, {}, {}, {}});
    ASSERT_NE(nullptr, Record().LearnDoctrine("Grit", false));
    EXPECT_FALSE(Record().ForgetDoctrine("grit"));
    EXPECT_EQ(1, Record().GetDoctrineCount());
    EXPECT_TRUE(Record().ForgetDoctrine("Grit"));
    EXPECT_EQ(0, Record().GetDoctrineCount());
    EXPECT_FALSE(Record().ForgetDoctrine("Grit"));
}

// The result is in lower case and ends at the new suffix: "Iron skin (basic) extra" loses "
// extra". A name with no suffix, or with the last rank, has no next name and gives an empty
// string.
TEST_F(RpgDoctrinesTest, TheNextRankNameReplacesTheSuffixAndDropsWhatFollows)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Iron Skin (Basic)", "iron skin (intermediate)"},
        {"iron skin (intermediate)", "iron skin (advanced)"},
        {"Iron skin (basic) extra", "iron skin (intermediate)"},
        {"Iron skin (advanced)", ""},
        {"Iron skin", ""},
        {"", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.second, NextRankDoctrineName(test.first)) << test.first;
}

TEST_F(RpgDoctrinesTest, TheHigherRankSupersedesTheLowerOneWhoseModifiersGoAtTheRebuild)
{
    Make({"Iron skin (basic)", {}, {"Increase secondary attribute,Armor,5"}, {}, {}});
    Make({"Iron skin (Intermediate)", {}, {"Increase secondary attribute,Armor,10"}, {}, {}});
    CDoctrine* basic = Record().LearnDoctrine("Iron skin (basic)", false);
    ASSERT_NE(nullptr, basic);
    Record().RefreshModifiers();
    // The reference remains usable across rebuilds, which change the modifiers inside the
    // attribute. Modifier 1 belongs to the first doctrine learned and modifier 2 to the second.
    const CRPGAttribute& armor = *Record().GetSecondaryAttribute(RPG_ARMOR);
    ASSERT_NE(nullptr, armor.FindFlatModifier(1));
    EXPECT_EQ(5, armor.FindFlatModifier(1)->amount);

    CDoctrine* intermediate = Record().LearnDoctrine("Iron skin (Intermediate)", false);
    ASSERT_NE(nullptr, intermediate);
    EXPECT_TRUE(basic->superseded);
    EXPECT_FALSE(intermediate->superseded);
    // Superseded, it still blocks relearning the lower rank.
    EXPECT_EQ(basic, Record().LearnDoctrine("Iron skin (basic)", false));
    Record().RefreshModifiers();
    // The ranks replace each other rather than add up: armor ends with a single modifier of 10,
    // not with 5 and 10.
    EXPECT_EQ(nullptr, armor.FindFlatModifier(1));
    ASSERT_NE(nullptr, armor.FindFlatModifier(2));
    EXPECT_EQ(10, armor.FindFlatModifier(2)->amount);
    EXPECT_EQ(1, armor.FlatModifiers().Count());
}

/// The doctrine of the rebuild tests: one effect of each way of applying.
SDoctrineSetting Drill()
{
    // Covers the hero's attributes, skills, ammunition and sums, then the same for teammates. 10.9
    // is there to show the cut to a whole amount, and the target Medicine matches no skill, so
    // that entry must have no effect beyond a warning.
    return {"Drill",
            {},
            {"Increase skill,Medical,5", "Increase primary attribute(%),Strength,10.9",
             "Increase pistol ammo inventory limit(%),,20", "Trade discount,,10", "Increase damage(%),,2.5",
             "Increase teammates skill,Medical,3", "Increase teammates secondary attribute(%),Health,15",
             "Increase teammates damage(%),,4", "Increase skill,Medicine,7"},
            {},
            {}};
}

/// What the rebuild leaves on the hero and on one teammate.
struct SRebuilt
{
    // -1 here and in the other modifier amounts means that no modifier with the doctrine's id
    // exists, which differs from an amount of 0.
    int medicalFlat;
    int strengthPercent;
    int pistolAmmo;   ///< the bonus on the pistol store's maximum of 200
    float tradeDiscount;
    float damage;
    int teammateMedicalFlat;
    int teammateHealthPercent;
    float teammateDamage;
    // Percent modifiers on the hero's own Health. It stays 0, because the 15% for teammates must
    // not reach the hero.
    int heroTeammateModifiers;

    // Exact comparison of the floats works because the expected values, such as 2.5 and 4, are
    // represented exactly. A new field has to be added here too, or a difference in it goes
    // unnoticed.
    bool operator==(const SRebuilt& other) const
    {
        return medicalFlat == other.medicalFlat && strengthPercent == other.strengthPercent &&
               pistolAmmo == other.pistolAmmo && tradeDiscount == other.tradeDiscount && damage == other.damage &&
               teammateMedicalFlat == other.teammateMedicalFlat &&
               teammateHealthPercent == other.teammateHealthPercent && teammateDamage == other.teammateDamage &&
               heroTeammateModifiers == other.heroTeammateModifiers;
    }
};

/// The amount of the modifier of `key` in the list, or -1 when there is none.
int AmountOf(const CRPGModifier* modifier) { return modifier != nullptr ? modifier->amount : -1; }

// Adds a teammate to the world and registers the Drill setting, so one rebuild can be checked on
// both sides. Tests that need the party effects call RefreshModifiers on the hero's record after
// learning: the hero's rebuild must be the last one, as a teammate's own rebuild clears them.
class RpgDoctrineRebuildTest : public GameTests::CRpgDoctrineTest
{
protected:
    void SetUp() override
    {
        CRpgDoctrineTest::SetUp();
        // The hero's rebuild hands its party effects to units listed here. The list holds a
        // pointer to the fixture's own member.
        world.units.push_back(&teammate);
        Make(Drill());
    }

    SRebuilt Rebuilt()
    {
        // Takes one snapshot of both records without starting a rebuild, so a test can compare the
        // state before and after a step.
        CUnitRpgManager& mate = teammate.RpgRecord;
        return {AmountOf(Record().GetSkill(RPG_MEDICAL)->FindFlatModifier(key)),
                AmountOf(Record().GetPrimaryAttribute(RPG_STRENGTH)->FindPercentModifier(key)),
                hero.AmmoBonus(0),
                Record().doctrineBonuses.Get("Trade discount"),
                Record().doctrineBonuses.Get("Increase damage(%)"),
                AmountOf(mate.GetSkill(RPG_MEDICAL)->FindFlatModifier(key)),
                AmountOf(mate.GetSecondaryAttribute(RPG_HEALTH)->FindPercentModifier(key)),
                world.teammateBonuses[{&teammate, 10}],
                Record().GetSecondaryAttribute(RPG_HEALTH)->PercentModifiers().Count()};
    }

    GameTests::CBoundUnit teammate{"TeammateUnit", "Mate"};
    // The id of the first doctrine the hero learns, which also marks the modifiers it gives to
    // teammates. Learning Drill again after forgetting it would produce another id, so these tests
    // learn it once.
    std::uint32_t key = 1;
};

// Compares full snapshots, so anything the clearing step misses shows up either as a doubled value
// after the second rebuild or as a leftover after forgetting.
TEST_F(RpgDoctrineRebuildTest, LearnRebuildTwiceAndForgetGiveTheSameValuesEachTime)
{
    const SRebuilt none = {-1, -1, 0, 0.0f, 0.0f, -1, -1, 0.0f, 0};
    // The percentage of 10.9 arrives as 10, the damage sum keeps its 2.5, and the pistol store
    // gains 20% of 200, which is 40.
    const SRebuilt drilled = {5, 10, 40, 10.0f, 2.5f, 3, 15, 4.0f, 0};   // 20% of the pistol store
    Record().RefreshModifiers();
    EXPECT_TRUE(none == Rebuilt());

    ASSERT_NE(nullptr, Record().LearnDoctrine("Drill", false));
    Record().RefreshModifiers();
    EXPECT_TRUE(drilled == Rebuilt());
    Record().RefreshModifiers();
    EXPECT_TRUE(drilled == Rebuilt()) << "a second rebuild must not add the doctrine twice";
    // Looking up by id finds just one modifier, so the count is needed to rule out a second copy
    // with the same id.
    EXPECT_EQ(1, Record().GetSkill(RPG_MEDICAL)->FlatModifiers().Count());

    ASSERT_TRUE(Record().ForgetDoctrine("Drill"));
    Record().RefreshModifiers();
    EXPECT_TRUE(none == Rebuilt());
}

// No RefreshModifiers call appears here on purpose: the values must come and go through the
// announced change alone.
TEST_F(RpgDoctrineRebuildTest, LearningAndForgettingAnnounceTheChangeAndThePartyRebuildsOnIt)
{
    ASSERT_NE(nullptr, Record().LearnDoctrine("Drill", false));
    EXPECT_EQ(5, AmountOf(Record().GetSkill(RPG_MEDICAL)->FindFlatModifier(key)));
    // The teammate's record hears the event after the hero's, and its own
    // rebuild clears the party effects the hero's rebuild had just written.
    EXPECT_EQ(nullptr, teammate.RpgRecord.GetSkill(RPG_MEDICAL)->FindFlatModifier(key));
    ASSERT_TRUE(Record().ForgetDoctrine("Drill"));
    EXPECT_EQ(nullptr, Record().GetSkill(RPG_MEDICAL)->FindFlatModifier(key));
}

// Three units stand in the same world, but a unit must be of the teammate kind and under the
// player's control to gain anything. The goon fails the first test and the hireling the second.
TEST_F(RpgDoctrineRebuildTest, OnlyPlayerControlledTeammatesReceiveThePartyEffects)
{
    GameTests::CBoundUnit goon("GoonUnit", "Goon");
    GameTests::CBoundUnit hireling("TeammateUnit", "Hireling");
    world.units.push_back(&goon);
    world.units.push_back(&hireling);
    world.notPlayerControlled.insert(&hireling);
    ASSERT_NE(nullptr, Record().LearnDoctrine("Drill", false));
    // Learning has already made the other records rebuild, which removes party effects. This later
    // rebuild of the hero writes them again.
    Record().RefreshModifiers();

    EXPECT_EQ(3, AmountOf(teammate.RpgRecord.GetSkill(RPG_MEDICAL)->FindFlatModifier(key)));
    EXPECT_EQ(nullptr, goon.RpgRecord.GetSkill(RPG_MEDICAL)->FindFlatModifier(key));
    EXPECT_EQ(nullptr, hireling.RpgRecord.GetSkill(RPG_MEDICAL)->FindFlatModifier(key));
    // The extra parentheses keep the macro from taking the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(0.0f, (world.teammateBonuses[{&hireling, 10}]));
    // The hero's own Medical gets its own effect only, never the party's.
    EXPECT_EQ(1, Record().GetSkill(RPG_MEDICAL)->FlatModifiers().Count());
}

// Party effects last until the receiving record rebuilds itself, since that record clears its unit
// and does not know the hero's doctrines. The hero's own modifier of 5 is left as it was.
TEST_F(RpgDoctrineRebuildTest, AnotherRecordsRebuildClearsThePartyEffectsAgain)
{
    ASSERT_NE(nullptr, Record().LearnDoctrine("Drill", false));
    Record().RefreshModifiers();
    ASSERT_EQ(3, AmountOf(teammate.RpgRecord.GetSkill(RPG_MEDICAL)->FindFlatModifier(key)));
    teammate.RpgRecord.RefreshModifiers();
    EXPECT_EQ(nullptr, teammate.RpgRecord.GetSkill(RPG_MEDICAL)->FindFlatModifier(key));
    EXPECT_EQ(0.0f, (world.teammateBonuses[{&teammate, 10}]));
    EXPECT_EQ(5, AmountOf(Record().GetSkill(RPG_MEDICAL)->FindFlatModifier(key)));
}

TEST_F(RpgDoctrineRebuildTest, ADeadCharacterKeepsItsModifiersAndAMisspeltTargetIsSkippedWithAWarning)
{
    ASSERT_NE(nullptr, Record().LearnDoctrine("Drill", false));
    // The warning comes while the doctrine is being learned, before the explicit rebuild.
    EXPECT_TRUE(log.Contains("names \"Medicine\"")) << log.Text();
    Record().RefreshModifiers();
    // The modifiers must be in place before the hit, because a rebuild changes nothing on a dead
    // character. That is why the 5 survives even after the doctrine is forgotten.
    hero.TakeFatalHit();
    ASSERT_TRUE(hero.IsDead());
    ASSERT_TRUE(Record().ForgetDoctrine("Drill"));
    Record().RefreshModifiers();
    EXPECT_EQ(5, AmountOf(Record().GetSkill(RPG_MEDICAL)->FindFlatModifier(key)));
}

TEST_F(RpgDoctrinesTest, EachAmmunitionLimitEffectRaisesItsOwnStoreOfTheUnit)
{
    // A different share for each store, so that two effects swapped, or two
    // stores of the same maximum mixed up, show.
    struct SLimit
    {
        const char* effect;
        int bonus;   ///< the share of the store's maximum, truncated
    };
    // The rows stand in the order of the store numbers, since the loops below use the same index
    // for a row and for its store. Shares are cut, not rounded: 99% of 10 is 9.9 and gives 9.
    const SLimit limits[] = {
        {"Increase pistol ammo inventory limit(%),,10", 20},            // of 200
        {"Increase rifle ammo inventory limit(%),,20", 24},             // of 120
        {"Increase submachine gun ammo inventory limit(%),,30", 90},    // of 300
        {"Increase shells inventory limit(%),,40", 40},                 // of 100
        {"Increase fuel inventory limit(%),,50", 100},                  // of 200
        {"Increase bazooka ammo inventory limit(%),,65", 6},            // of 10: 6.5
        {"Increase grenades inventory limit(%),,70", 7},                // of 10
        {"Increase mines inventory limit(%),,80", 8},                   // of 10
        {"Increase flares inventory limit(%),,99", 9},                  // of 10: 9.9
    };
    SDoctrineSetting quartermaster{"Quartermaster", {}, {}, {}, {}};
    for (const SLimit& limit : limits)
        quartermaster.effects.push_back(limit.effect);
    Make(quartermaster);
    ASSERT_NE(nullptr, Record().LearnDoctrine("Quartermaster", false));
    Record().RefreshModifiers();
    // kStores sets the limit, so a further store needs a row of its own in the table.
    for (int kind = 0; kind < CUnitAmmunition::kStores; ++kind)
        EXPECT_EQ(limits[kind].bonus, hero.AmmoBonus(kind)) << limits[kind].effect;

    ASSERT_TRUE(Record().ForgetDoctrine("Quartermaster"));
    Record().RefreshModifiers();
    for (int kind = 0; kind < CUnitAmmunition::kStores; ++kind)
        EXPECT_EQ(0, hero.AmmoBonus(kind)) << limits[kind].effect;
}

// Walks through the names of the sums and maps each back to an effect kind. A misspelt name would
// map to 0, which is outside the accepted kinds, as are kinds such as 1 and 3 that need a target.
TEST_F(RpgDoctrinesTest, EveryBonusSumIsTheSumOfAnEffectKindWithoutATarget)
{
    for (int index = 0; index < CDoctrineBonuses::kCount; ++index)
    {
        const int kind = DoctrineEffectKindFromName(CDoctrineBonuses::Name(index));
        EXPECT_TRUE(kind == 4 || kind == 5 || kind == 6 || kind == 13 || (kind >= 30 && kind <= 72))
            << CDoctrineBonuses::Name(index) << " " << kind;
    }
}

// Matching is exact: a small first letter, a trailing space or an empty name gives 0, the value
// for no known kind.
TEST_F(RpgDoctrinesTest, EffectNamesMapToKindsExactly)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"Increase primary attribute", 1},        {"Increase skill", 3},
        {"Increase teammates weapon range(%)", 14}, {"Increase teammates skill(%)", 20},
        {"Increase flares inventory limit(%)", 29}, {"Decrease stamina consumption(%)", 30},
        {"Snipe rifle pierce", 57},               {"Trade discount", 64},
        {"Ignore monsters resistances(%)", 72},   {"Trigger increase damage(%)", 101},
        {"Trigger increase CTH(%)", 102},         {"Trigger increase defense(%)", 103},
        {"increase skill", 0},                    {"Increase skill ", 0},
        {"", 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.second, DoctrineEffectKindFromName(test.first)) << test.first;
}

// Five entries give four effects, because the one without a comma is dropped. An entry without a
// second comma is kept, but with value 0 and without Medical as its target: 100 instead of 106.
// Text after the value is ignored, so "2.5,extra" still reads as 2.5.
TEST_F(RpgDoctrinesTest, AnEffectEntryGivesItsKindTargetAndValue)
{
    Make({"Medic",
          {},
          {"Increase skill,Medical,5", "Trade discount,,10", "Increase skill,Medical", "No comma at all",
           "Increase primary attribute,Strength,2.5,extra"},
          {},
          {}});
    CDoctrine* medic = Record().AddDoctrine("Medic");
    ASSERT_NE(nullptr, medic);
    // Must stop the test on a mismatch, as the loop below indexes the list without further checks.
    ASSERT_EQ(4u, medic->effects.size());
    const std::vector<CDoctrineEffect> expected = {{3, 106, 5.0f}, {64, 0, 10.0f}, {3, 100, 0.0f}, {1, 1, 2.5f}};
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(expected[index].kind, medic->effects[index]->kind);
        EXPECT_EQ(expected[index].target, medic->effects[index]->target);
        EXPECT_EQ(expected[index].value, medic->effects[index]->value);
    }
}

// The setting is found in any case, but name keeps the spelling that was passed in. GetName
// prefers the alias and falls back to the name when the alias is empty.
TEST_F(RpgDoctrinesTest, TheSettingGivesTheDoctrinesValuesAndTheAliasItsName)
{
    Make({"Grit II",
          {{"Alias", "Grit"}, {"Description", "Hold on."}, {"Doctrine_level", "2"}, {"Doctrine_type", "2"},
           {"Trigger_condition", "3"}, {"Trigger_chance", "25"}, {"Trigger_type", "2"}, {"Trigger_duration", "6"}},
          {},
          {},
          {}});
    Make({"Plain", {{"Alias", ""}}, {}, {}, {}});
    CDoctrine* grit = Record().AddDoctrine("grit ii");
    ASSERT_NE(nullptr, grit);
    EXPECT_EQ("grit ii", grit->name);
    EXPECT_EQ("Grit", grit->GetName());
    EXPECT_EQ("Hold on.", grit->description);
    EXPECT_EQ(2, grit->level);
    EXPECT_EQ(2, grit->type);
    EXPECT_EQ(3, grit->triggerCondition);
    EXPECT_EQ(25, grit->triggerChance);
    EXPECT_EQ(2, grit->triggerType);
    EXPECT_EQ(6, grit->triggerDuration);
    EXPECT_EQ("Plain", Record().AddDoctrine("Plain")->GetName());

    // Loading an unknown name leaves the doctrine without a setting, and its duration ramp counts
    // as finished from the start.
    CDoctrine unbound;
    unbound.LoadFromSettings("Nowhere");
    EXPECT_EQ(nullptr, unbound.settings);
    EXPECT_EQ(200, unbound.id);
    EXPECT_TRUE(unbound.durationRamp.done);
}

// At level 5 the next Aim rank needs 3 and is in reach, while the next Grit rank needs 9 and is
// not. Of the lores only Medic counts: Gun asks for a skill of 8 the character lacks, and Knife is
// not marked as a skill bonus.
TEST_F(RpgDoctrinesTest, CountersSeeTheNextRanksAndTheSkillBonusDoctrinesWithinReach)
{
    Make({"Aim (basic)", {}, {}, {}, {}});
    Make({"Aim (intermediate)", {}, {}, {"Character level higher (equal),None,3"}, {}});
    Make({"Grit (basic)", {}, {}, {}, {}});
    Make({"Grit (intermediate)", {}, {}, {"Character level higher (equal),None,9"}, {}});
    Make({"Medic lore", {{"Use_as_skill_bonus", "1"}}, {}, {}, {}});
    Make({"Gun lore", {{"Use_as_skill_bonus", "1"}}, {}, {"Skill higher (equal),Rifles,8"}, {}});
    Make({"Knife lore", {{"Use_as_skill_bonus", "0"}}, {}, {}, {}});

    // A record without a unit holds doctrines but offers no choices, although its level would be
    // enough.
    CUnitRpgManager unowned;
    unowned.characterLevel = 5;
    unowned.AddDoctrine("Aim (basic)");
    EXPECT_EQ(0, unowned.CountUpgradableDoctrines());
    EXPECT_EQ(0, unowned.CountLearnableSkillBonusDoctrines());

    Record().characterLevel = 5;
    Record().AddDoctrine("Aim (basic)");
    Record().AddDoctrine("Grit (basic)");
    EXPECT_EQ(1, Record().CountUpgradableDoctrines());
    EXPECT_EQ(1, Record().CountLearnableSkillBonusDoctrines());
    Record().rank.promotionsEarned = 3;
    Record().rank.promotionsTaken = 1;
    // Two promotions not yet taken (3 - 1), one upgrade and one skill bonus doctrine make 4.
    EXPECT_EQ(4, Record().CountAvailableDoctrineChoices());

    Record().AddDoctrine("Aim (intermediate)");
    Record().AddDoctrine("Medic lore");
    // Taking a choice uses it up: the intermediate Aim has no setting for a further rank, and
    // Medic lore is now held.
    EXPECT_EQ(0, Record().CountUpgradableDoctrines());
    EXPECT_EQ(0, Record().CountLearnableSkillBonusDoctrines());
}

// The first doctrine is added with the trace off and must leave no line. The last one supersedes
// Aim (basic), so the expected line leaves that out and names the others by alias, or by name
// where there is none.
TEST_F(RpgDoctrinesTest, TheTraceListsTheActiveDoctrinesOnlyWhenTheSceneAsks)
{
    Make({"Aim (basic)", {{"Alias", "Aim"}}, {}, {}, {}});
    Make({"Aim (intermediate)", {{"Alias", "Sharp aim"}}, {}, {}, {}});
    Make({"Grit", {}, {}, {}, {}});
    Record().AddDoctrine("Aim (basic)");
    EXPECT_FALSE(log.Contains("Learned doctrines"));
    world.doctrineTrace = true;
    Record().AddDoctrine("Grit");
    Record().AddDoctrine("Aim (intermediate)");
    EXPECT_TRUE(log.Contains("Learned doctrines: Grit; Sharp aim\n")) << log.Text();
}

TEST_F(RpgDoctrinesTest, TheSamplesThickSkinIsLearnedByLevelAndItsSecondLevelNeedsTheFirst)
{
    WriteTemplate("Doctrines.template",
                  TestSupport::ReadFile(TestSupport::SampleFolder() + "/Common/Templates/Doctrines.template"));
    // These settings come from the template rather than from Make, so their names are entered by
    // hand.
    made = {"Thick skin I", "Thick skin II", "Steady hand"};
    ASSERT_TRUE(Settings().LoadDoctrines());
    ASSERT_NE(nullptr, Settings().FindDoctrine("Thick skin II"));

    EXPECT_EQ(nullptr, Record().LearnDoctrine("Thick skin I", true)) << "level 2 first";
    // Level 3 is enough for the first doctrine but not for the second, so the refusal below is due
    // to the level and not to the missing first one.
    Record().characterLevel = 3;
    CDoctrine* first = Record().LearnDoctrine("Thick skin I", true);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("Thick skin", first->GetName());
    EXPECT_EQ(nullptr, Record().LearnDoctrine("Thick skin II", true)) << "level 4 too";
    Record().characterLevel = 4;
    CDoctrine* second = Record().LearnDoctrine("Thick skin II", true);
    ASSERT_NE(nullptr, second);
    // Without a rank suffix the first level is not superseded: both count.
    EXPECT_FALSE(first->superseded);
    const CRPGAttribute& armor = *Record().GetSecondaryAttribute(RPG_ARMOR);
    // Ids 1 and 2 follow each other despite the two refusals, so a refused attempt uses up no id.
    // The modifiers are already there without a RefreshModifiers call, because learning announces
    // the change.
    EXPECT_EQ(5, AmountOf(armor.FindFlatModifier(1)));
    EXPECT_EQ(10, AmountOf(armor.FindFlatModifier(2)));
    // The tooltip is compared as a whole, markup and spacing included. The heading uses the alias,
    // and the effect line is made from the target Armor and its amount of 5.
    EXPECT_EQ("[image-size='w:64 h:64'][image='set:Dedaro_Inventory image:Doctrine'][font='Logbook-20Bold']    "
              "[font='Logbook-20Bold'][colour='FF000000'][vert-alignment='centre']Thick skin[vert-alignment='bottom']"
              "[font='Logbook-16'][colour='FF000000']\n \nEffects:\n        Armor + "
              "[colour='FF004080'][font='Logbook-16Bold']5[colour='FF000000'][font='Logbook-16']\n",
              first->BuildTooltipText());
}

// Reads the properties straight from the loaded setting, then learns it as a player would: refused
// with no points, accepted with one, which is spent and leaves 0.
TEST_F(RpgDoctrinesTest, TheSamplesSteadyHandIsASmallArmsBonusANewCharacterLearnsForOneResearchPoint)
{
    WriteTemplate("Doctrines.template",
                  TestSupport::ReadFile(TestSupport::SampleFolder() + "/Common/Templates/Doctrines.template"));
    made = {"Thick skin I", "Thick skin II", "Steady hand"};
    ASSERT_TRUE(Settings().LoadDoctrines());
    TorvaneApi::IRpgSettingsDoctrine* setting = Settings().FindDoctrine("Steady hand");
    ASSERT_NE(nullptr, setting);
    // The character sheet offers it in the small-arms skill's first slot
    // from the first player level on.
    EXPECT_EQ(1, setting->GetPropertyValueAsInt("Use_as_skill_bonus"));
    EXPECT_EQ(RPG_SMALL_ARMS, setting->GetPropertyValueAsInt("Related_skill"));
    EXPECT_EQ(1, setting->GetPropertyValueAsInt("Doctrine_level"));
    EXPECT_EQ(1, setting->GetPropertyValueAsInt("Min_player_level"));

    EXPECT_EQ(nullptr, Record().LearnDoctrine("Steady hand", true)) << "a research point first";
    Record().GrantResearchPoints(1);
    CDoctrine* learned = Record().LearnDoctrine("Steady hand", true);
    ASSERT_NE(nullptr, learned);
    EXPECT_EQ(0, Record().researchPoints);
    // The modifier is looked up by the id the doctrine received, so the check does not depend on
    // how many were learned before.
    EXPECT_EQ(5, AmountOf(Record().GetSkill(RPG_SMALL_ARMS)->FindFlatModifier(learned->id)));
}

}
