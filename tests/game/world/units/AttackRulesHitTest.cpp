// The scene's chance to hit: the ratings and levels, the clamp, the weapon
// kinds in and out of their effective range, the item and unit bonuses,
// stamina, tiredness, infection and the kind bonus, the zero sums; the roll
// against the draw; and the character window's record of the last target.

#include "tests/game/world/units/AttackRulesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace AttackRulesHitTests
{

using AttackRulesFixture::CFighter;
using AttackRulesFixture::SWeaponFigures;
using TorvaneMath::CVector3;

/// Unit rating 10 against defence 10 from the fixture; Accuracy 20 and
/// accuracy 46 % make an effective accuracy of 50, so range 10 reaches 7.5.
const SWeaponFigures kPistol = {1, 2, Ashgrave::RPG_SMALL_ARMS, 10.0f, 46.0f, 4, 16};
// Range 2 and the melee skill stand against the pistol's range 10 and small arms. One row takes
// it, the main character out of breath in melee, at the same stamina of 2 as the pistol's row
// beside it.
const SWeaponFigures kKnife = {6, 1, Ashgrave::RPG_MELEE, 2.0f, 50.0f, 2, 8};

class AttackRulesHitTest : public AttackRulesFixture::CAttackRulesTest
{
public:
    /// A ranged weapon of the pistol's figures but another subtype.
    Ashgrave::CWeapon& ArmRanged(int subtype, float accuracy = 46.0f)
    {
        // Working on a copy leaves kPistol as it was. The range of 10 stays too, so at the default
        // accuracy any subtype still reaches 7.5, and rows for different subtypes can share the
        // distances 1.0 and 7.6.
        SWeaponFigures figures = kPistol;
        figures.subtype = subtype;
        figures.accuracyPercent = accuracy;
        return ArmWith(figures);
    }
    // The target moves along x alone, so x is the distance the rows speak of: 7.5 is exactly at
    // the pistol's reach and 7.6 just past it.
    void PlaceTargetAt(float x) { target->SetPosition(CVector3(x, 0.0f, 0.0f)); }
};

TEST_F(AttackRulesHitTest, TheChanceFollowsRatingsLevelsWeaponsAndBonuses)
{
    using Fighters = AttackRulesHitTest;
    struct SHitRow
    {
        const char* what;
        const char* attackerType;
        const char* targetType;
        // Runs after Meet has set up the pair, so a row states only its departure from the
        // fixture's figures.
        std::function<void(Fighters&)> setUp;
        float chance;
    };
    // The base chance is 100 x rating / (rating + defence), times 2 x the attacker's level / the
    // sum of the levels. Rating 10 against defence 10 at levels 3 and 3 gives 50; level 6 gives 50
    // x 6 x 2 / 9 = 66.7, expected as 66, the fraction dropped. Later factors keep theirs, as 64.5
    // and 67.5 show. The result is held between 5 and 95. Past its reach the pistol's 50 becomes
    // 50 x 0.6 = 30.
    const SHitRow rows[] = {
        {"equal ratings and levels", "NPCUnit", "NPCUnit", [](Fighters&) {}, 50.0f},
        {"the attacker six levels to three", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.attacker->RpgRecord.characterLevel = 6; }, 66.0f},
        {"the main character unarmed", "MainCharacterUnit", "NPCUnit", [](Fighters&) {}, 80.0f},
        {"above 95", "MainCharacterUnit", "NPCUnit", [](Fighters& f) { f.attacker->RpgRecord.characterLevel = 9; },
         95.0f},
        {"below 5", "NPCUnit", "NPCUnit", [](Fighters& f) { f.target->SetSecondary(Ashgrave::RPG_DEFENSE, 190.0f); },
         5.0f},
        {"a pistol exactly at its effective range", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.ArmWith(kPistol); f.PlaceTargetAt(7.5f); }, 70.0f},
        {"a pistol past its effective range", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.ArmWith(kPistol); f.PlaceTargetAt(7.6f); }, 30.0f},
        {"the effective accuracy stops at 100", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.ArmRanged(1, 200.0f); f.PlaceTargetAt(10.5f); }, 30.0f},
        {"a weapon range bonus", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.ArmWith(kPistol).itemStats.enhancements[8] = 10.0f; f.PlaceTargetAt(8.0f); }, 70.0f},
        {"a minigun past its range", "NPCUnit", "NPCUnit", [](Fighters& f) { f.ArmRanged(3); f.PlaceTargetAt(7.6f); },
         20.0f},
        {"a shotgun in range", "NPCUnit", "NPCUnit", [](Fighters& f) { f.ArmRanged(8); f.PlaceTargetAt(1.0f); },
         75.0f},
        {"another kind in range", "NPCUnit", "NPCUnit", [](Fighters& f) { f.ArmRanged(12); f.PlaceTargetAt(1.0f); },
         65.0f},
        {"another kind past its range", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.ArmRanged(12); f.PlaceTargetAt(7.6f); }, 45.0f},
        {"the spitter ignores its range", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.ArmRanged(20); f.PlaceTargetAt(7.6f); }, 50.0f},
        {"a sniper rifle rates 15 higher", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.ArmRanged(13); f.PlaceTargetAt(1.0f); }, 86.0f},   // 71 + 15
        {"a sniper rifle while walking", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmRanged(13);
             f.PlaceTargetAt(1.0f);
             // The states must exist before the walk can be armed. The walk then takes a quarter
             // off the rifle's standing figure: 86 x 0.75 = 64.5.
             f.attacker->InitilizeStates(nullptr);
             f.attacker->StartWalking(true);
         },
         64.5f},
        {"flat and percent hit bonuses less their penalties", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             // The flat part comes before the percent part: 50 + 12 - 2 = 60, then 40 % more, 50
             // less 10, makes 84. In the other order the result would be 50 x 1.4 + 10 = 80.
             Ashgrave::CItemStats& stats = f.attacker->Arm(nullptr).itemStats;
             stats.enhancements[3] = 12.0f;   // "cth"
             stats.bonuses[3] = 2.0f;         // "cthpen"
             stats.enhancements[4] = 50.0f;   // "cthp"
             stats.bonuses[4] = 10.0f;        // "cthppen"
         },
         84.0f},
        {"the percent bonus stops at 95", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             // The flat penalty brings 50 down to 10. The weapon's 90 % and the unit's 20 % are
             // added before the stop applies, so 110 becomes 95 and the chance 10 x 1.95 = 19.5.
             Ashgrave::CItemStats& stats = f.attacker->Arm(nullptr).itemStats;
             stats.bonuses[3] = 40.0f;
             stats.enhancements[4] = 90.0f;
             f.attacker->AddBonus("Increase attack rating(%)", 20.0f);
         },
         19.5f},
        {"the attack rating bonus", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.attacker->AddBonus("Increase attack rating(%)", 20.0f); }, 60.0f},
        {"the main character out of breath, ranged", "MainCharacterUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmWith(kPistol);
             // The result is nine tenths of the 70 that a pistol in range gives: 70 x 0.9 = 63.
             f.attacker->SetSecondary(Ashgrave::RPG_STAMINA, 2.0f);
         },
         63.0f},
        {"the main character out of breath, in melee", "MainCharacterUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmWith(kKnife);
             f.attacker->SetSecondary(Ashgrave::RPG_STAMINA, 2.0f);
         },
         67.5f},
        {"a tired teammate", "TeammateUnit", "NPCUnit",
         [](Fighters& f) {
             // The same flag and amount are set on an NPC in the next row, where the chance stays
             // at 50: tiredness counts by the kind of unit, not by the fields alone.
             f.attacker->tired = true;
             f.attacker->tiredness = 70.0f;
         },
         70.0f},
        {"a tired NPC fights as ever", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             f.attacker->tired = true;
             f.attacker->tiredness = 70.0f;
         },
         50.0f},
        {"an infected teammate defends worse", "NPCUnit", "TeammateUnit",
         [](Fighters& f) {
             // The infection tells on the defending side. 71 is what a defence of 4 gives against
             // rating 10: 1000 / 14 = 71.4, the fraction dropped.
             f.target->infected = true;
             f.target->infection = 60.0f;
         },
         71.0f},
        {"the party's rank against a dedaro kind", "TeammateUnit", "DedaroFatUnit",
         [](Fighters& f) {
             // Kind 3 goes with index 2 of the ranks. The next row repeats this setup with an NPC
             // attacking and expects a plain 50.
             f.MakeTargetADedaroOfKind(3);
             f.game.GetAchievements().rank[2] = 2;
         },
         85.0f},
        {"no rank bonus for an NPC", "NPCUnit", "DedaroFatUnit",
         [](Fighters& f) {
             f.MakeTargetADedaroOfKind(3);
             f.game.GetAchievements().rank[2] = 2;
         },
         50.0f},
        {"no rating at all: no hit bonus", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             // Skill, agility and defence are all lowered so that rating and defence add up to
             // zero. The division must be skipped then, and the flat 30 is the whole chance.
             f.attacker->RpgRecord.SetSkillLevel(Ashgrave::RPG_UNARMED, 0);
             f.attacker->RpgRecord.SetBaseLevel(Ashgrave::RPG_AGILITY, 4);
             f.target->SetSecondary(Ashgrave::RPG_DEFENSE, 0.0f);
             f.target->RpgRecord.SetBaseLevel(Ashgrave::RPG_AGILITY, 4);
             f.attacker->Arm(nullptr).itemStats.enhancements[3] = 30.0f;
         },
         30.0f},
        {"no levels at all: no hit bonus", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             // Here the sum of the levels is the zero divisor, and again only the weapon's flat 30
             // is left.
             f.attacker->RpgRecord.characterLevel = 0;
             f.target->RpgRecord.characterLevel = 0;
             f.attacker->Arm(nullptr).itemStats.enhancements[3] = 30.0f;
         },
         30.0f},
    };
    for (const SHitRow& row : rows)
    {
        Meet(row.attackerType, row.targetType);
        // The ranks belong to the game, not to the two fighters, so a rank set by one row would
        // otherwise carry over into the next.
        game.GetAchievements().Reset();
        row.setUp(*this);
        EXPECT_FLOAT_EQ(row.chance, scene.ComputeHitChance(attacker.get(), target.get(), nullptr)) << row.what;
    }
}

TEST_F(AttackRulesHitTest, AShotHitsWhenTheDrawIsBelowTheChance)
{
    struct SRollRow
    {
        int draw;
        bool hits;
    };
    // The pair's chance is 50 and the draw is from 0 to 99. A draw of 49 hits and 50 misses, so
    // the comparison is strict and exactly 50 of the 100 draws hit.
    const SRollRow rows[] = {{49, true}, {50, false}, {0, true}, {99, false}};
    for (const SRollRow& row : rows)
    {
        Meet("NPCUnit", "NPCUnit");
        NextDraws({{100, row.draw}});
        EXPECT_EQ(row.hits, scene.RollHit(attacker.get(), target.get(), nullptr)) << row.draw;
    }
    Meet("NPCUnit", "NPCUnit");
    // Missing units are answered before the clamp: no target is a miss, and no attacker gives 0,
    // below the usual floor of 5.
    EXPECT_FALSE(scene.RollHit(attacker.get(), nullptr, nullptr));
    EXPECT_FLOAT_EQ(0.0f, scene.ComputeHitChance(nullptr, target.get(), nullptr));
}

TEST_F(AttackRulesHitTest, TheMainCharactersChanceAndTheTargetsOwnAreRecordedForTheCharacterWindow)
{
    Meet("MainCharacterUnit", "DedaroFatUnit");
    MakeTargetADedaroOfKind(1);
    // Level 4 against the attacker's 3 makes the level factor 3 x 2 / 7 for the attack and 4 x 2 /
    // 7 for the target's own chances.
    target->RpgRecord.characterLevel = 4;
    target->RpgRecord.SetSkillLevel(Ashgrave::RPG_UNARMED, 100);
    target->RpgRecord.SetSkillLevel(Ashgrave::RPG_MELEE, 0);
    ArmWith(kPistol);
    target->SetPosition(CVector3(7.6f, 0.0f, 0.0f));
    // 50 x 3 x 2 / 7 = 42, past the range x 0.6: 25.2.
    EXPECT_FLOAT_EQ(25.2f, scene.ComputeHitChance(attacker.get(), target.get(), nullptr));
    const Ashgrave::SLastTargetInfo& info = scene.GetTargetInfo();
    EXPECT_STREQ("Mark", info.name);
    EXPECT_STREQ("set:Test image:Dedaro", info.icon);
    EXPECT_EQ(4, info.level);
    // The record holds whole numbers, so 25.2 is kept as 25.
    EXPECT_EQ(25, info.hitChance);
    EXPECT_EQ(95, info.unarmedChance);   // 10000 / 108 = 92, x 4 x 2 / 7: 105
    EXPECT_EQ(5, info.meleeChance);      // no skill: 0

    // Another attacker leaves the record; a long name is cut, an explosive object shows no icon.
    CFighter mate("TeammateUnit", "Mate");
    mate.Rate();
    scene.ComputeHitChance(&mate, target.get(), nullptr);
    // The mate's chance at the same target was computed just before, yet the main character's 25
    // still stands.
    EXPECT_EQ(25, scene.GetTargetInfo().hitChance);
    target->DisplayName = std::string(300, 'n');
    target->explosive = true;
    attacker->SetSecondary(Ashgrave::RPG_DEFENSE, 0.0f);
    target->RpgRecord.SetSkillLevel(Ashgrave::RPG_UNARMED, 0);   // no defence and no skill: no sum to divide by
    scene.ComputeHitChance(attacker.get(), target.get(), nullptr);
    EXPECT_EQ(std::string(127, 'n'), scene.GetTargetInfo().name);
    EXPECT_STREQ("", scene.GetTargetInfo().icon);
    EXPECT_EQ(5, scene.GetTargetInfo().unarmedChance);
}

}
