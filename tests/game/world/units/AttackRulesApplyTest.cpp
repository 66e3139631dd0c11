// One attack resolved by the scene: who rolls the hit, a target already
// down, the experience each kind of attacker earns, the HUD's target panel
// and the player's target, the spitter's infection; and an explosion's
// splash: its radius, its outer half, the dodge, armour and experience.

#include "tests/game/world/units/AttackRulesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AttackRulesApplyTests
{

using AttackRulesFixture::CFighter;
using AttackRulesFixture::kAnyDraw;
using AttackRulesFixture::SWeaponFigures;
using TorvaneMath::CVector3;

// The first figure is the subtype, which picks the experience actions (6 for a hit, 7 for a miss
// here) and is stored as LastPlayerHitWeaponType. The last two are the least and most damage, 4 to
// 16.
const SWeaponFigures kPistol = {1, 2, Ashgrave::RPG_SMALL_ARMS, 10.0f, 46.0f, 4, 16};
const SWeaponFigures kKnife = {6, 1, Ashgrave::RPG_MELEE, 2.0f, 50.0f, 2, 8};
// Apart from its damage it differs from the pistol only in the subtype, so the subtype alone must
// make the scene roll this weapon's hit itself.
const SWeaponFigures kSpitter = {20, 2, Ashgrave::RPG_SMALL_ARMS, 10.0f, 46.0f, 2, 8};
/// Least and most damage 10, no Explosives skill, level 3: 13 a blast.
const SWeaponFigures kBazooka = {12, 3, Ashgrave::RPG_HEAVY_WEAPONS, 10.0f, 50.0f, 10, 10, 0.5f, 8.0f};

// Adds to the shared fixture an attacker that never lands a critical, and a way to read experience
// through a single skill. Tests call Meet first, then adjust the fighters, arm the attacker and
// queue the draws, because Meet sets up the pair afresh.
class AttackRulesApplyTest : public AttackRulesFixture::CAttackRulesTest
{
public:
    void Meet(const std::string& attackerType, const std::string& targetType)
    {
        CAttackRulesTest::Meet(attackerType, targetType);
        // A critical would change the damage the rows compare. The draw for it may still be made,
        // so a queue has to keep a place for it.
        attacker->SetSecondary(Ashgrave::RPG_CRITICAL_HIT, -1.0f);   // never critical
    }
    /// The experience of the attacker's Small arms skill.
    float Experience() { return attacker->RpgRecord.GetSkill(Ashgrave::RPG_SMALL_ARMS)->experience; }
    /// Every weapon action the tests use grants Small arms experience.
    void GrantSmallArms(const std::vector<std::pair<int, int>>& actions)
    {
        // The first number of a pair is the action, the second the experience it grants. Grants
        // made before a loop stay in force through each later Meet.
        for (const auto& action : actions)
            SetAction(action.first, {{Ashgrave::RPG_SMALL_ARMS, action.second}});
    }
};

using Fighters = AttackRulesApplyTest;
using RowSetUp = std::function<void(Fighters&)>;

// Wherever the scene rolls for itself, the row's callersHit is the opposite of the expected
// result, so a scene that trusted the caller would fail. The two pistol rows expect the caller's
// flag unchanged.
TEST_F(AttackRulesApplyTest, MeleeUnarmedAndTheSpitterRollTheHitOtherWeaponsTakeTheCallers)
{
    struct SRollRow
    {
        const char* what;
        const SWeaponFigures* weapon;   // null: unarmed
        bool callersHit;
        int draw;                       // kAnyDraw: none
        bool hits;
    };
    const SRollRow rows[] = {
        {"a knife, drawn below the chance", &kKnife, false, 10, true},
        {"a knife, drawn above it", &kKnife, true, 60, false},
        {"unarmed, drawn below the chance", nullptr, false, 10, true},
        {"the spitter, drawn below the chance", &kSpitter, false, 49, true},
        {"a pistol that hit", &kPistol, true, kAnyDraw, true},
        {"a pistol that missed", &kPistol, false, kAnyDraw, false},
    };
    for (const SRollRow& row : rows)
    {
        Meet("NPCUnit", "NPCUnit");
        if (row.weapon != nullptr)
            ArmWith(*row.weapon);
        // A queued draw names its range and its result: {100, 10} makes the next draw out of 100
        // give 10. Pistol rows queue none, as their hit is already decided.
        if (row.draw != kAnyDraw)
            NextDraws({{100, row.draw}});
        scene.ApplyAttack(attacker.get(), target.get(), row.callersHit, nullptr);
        // The target starts with 1000 health, so any loss at all counts as a hit and the exact
        // damage does not matter here.
        EXPECT_EQ(row.hits, target->Health() < 1000.0f) << row.what;
        // The attacker is an NPC, so even a hit leaves this at 0; only the player's side is
        // recorded.
        EXPECT_EQ(0, target->LastPlayerHitWeaponType) << row.what;
    }
}

TEST_F(AttackRulesApplyTest, ATargetAlreadyDownTakesNoHitAndEarnsNothingButThePanelShowsIt)
{
    // Hit, miss and kill all grant something, so whichever of them was wrongly counted against a
    // target already down would show in the experience.
    GrantSmallArms({{6, 10}, {7, 20}, {14, 100}});
    Meet("MainCharacterUnit", "DedaroFatUnit");
    MakeTargetADedaroOfKind(1);
    target->SetHealth(0.0f);
    ArmWith(kPistol);
    const float before = Experience();
    scene.ApplyAttack(attacker.get(), target.get(), true, nullptr);
    EXPECT_FLOAT_EQ(0.0f, target->Health());
    EXPECT_FLOAT_EQ(before, Experience());
    // The attack does no harm, yet the weapon's subtype, the player's target and the panel are all
    // still updated.
    EXPECT_EQ(1, target->LastPlayerHitWeaponType);
    EXPECT_EQ(target.get(), scene.GetPlayerTarget());
    EXPECT_EQ(std::vector<std::string>{"target Mark | set:Test image:Dedaro | 3 0/1000 flags 0 down"}, world.calls);
}

TEST_F(AttackRulesApplyTest, ThePartyAndTheGoonsEarnTheirAttacksExperience)
{
    // Target level 7: a hit earns its amount + 1, a miss + 0.5; a kill 100
    // times the elite multiplier (3 for kind 2) + 1.4, and the hit's amount
    // + 2 times the multiplier.
    GrantSmallArms({{6, 10}, {7, 20}, {8, 30}, {48, 40}, {14, 100}});
    struct SShareRow
    {
        const char* what;
        const char* attackerType;
        float attackSpeed;   // the pistol's figures as a rifle, subtype 2, when above 0
        bool callersHit;
        bool kills;
        int elite;
        bool explosive;
        float gain;
    };
    // Worked sums: the elite kill is 100 * 3 + 1.4 for the kill plus (10 + 2) * 3 for the hit,
    // 301.4 + 36 = 337.4. The explosive object has the same elite kind but a multiplier of 1, so
    // 101.4 + 12 = 113.4. The rifle at speed 0.5 earns action 8, 30 + 1, while at 0.3 it earns
    // action 48, 40 + 1.
    const SShareRow rows[] = {
        {"a teammate's hit", "TeammateUnit", 0.0f, true, false, 0, false, 11.0f},
        {"a teammate's miss", "TeammateUnit", 0.0f, false, false, 0, false, 20.5f},
        {"a goon's hit", "GoonUnit", 0.0f, true, false, 0, false, 11.0f},
        {"an NPC's hit", "NPCUnit", 0.0f, true, false, 0, false, 0.0f},
        {"a dedaro's hit", "DedaroHalfUnit", 0.0f, true, false, 0, false, 0.0f},
        {"the main character's rifle", "MainCharacterUnit", 0.5f, true, false, 0, false, 31.0f},
        {"a fast rifle counts as its own kind", "TeammateUnit", 0.3f, true, false, 0, false, 41.0f},
        {"a kill of an elite", "TeammateUnit", 0.0f, true, true, 2, false, 337.4f},
        {"an explosive object is never elite", "TeammateUnit", 0.0f, true, true, 2, true, 113.4f},
    };
    for (const SShareRow& row : rows)
    {
        Meet(row.attackerType, "NPCUnit");
        target->RpgRecord.characterLevel = 7;
        target->elite = row.elite;
        target->explosive = row.explosive;
        // With 1 health left the target dies whichever damage is drawn, so that draw need not be
        // fixed.
        if (row.kills)
            target->SetHealth(1.0f);
        if (row.attackSpeed > 0.0f)
        {
            // A copy of the pistol, so that only the subtype and the attack speed can account for
            // a different gain.
            SWeaponFigures rifle = kPistol;
            rifle.subtype = 2;
            rifle.attackSpeed = row.attackSpeed;
            ArmWith(rifle);
        }
        else
            ArmWith(kPistol);
        // The range, the critical and the instant-kill draws, then no rush on a kill.
        NextDraws({{32768, kAnyDraw}, {100, kAnyDraw}, {100, kAnyDraw}, {100, 99}});
        const float before = Experience();
        scene.ApplyAttack(attacker.get(), target.get(), row.callersHit, nullptr);
        // Compared as a difference because each row cares for the gain alone; the tolerance covers
        // float rounding in sums such as 337.4.
        EXPECT_NEAR(row.gain, Experience() - before, 1e-3) << row.what;
        EXPECT_EQ(row.kills, target->Health() <= 0.0f) << row.what;
    }
}

TEST_F(AttackRulesApplyTest, ThePanelFollowsThePlayersTarget)
{
    // The panel should appear for the main character's own attack, and for a teammate or goon only
    // when they attack the unit the player already targets. An empty panel list means that no call
    // reached the HUD.
    struct SPanelRow
    {
        const char* what;
        const char* attackerType;
        bool playerTargetFirst;   // the main character attacked the target before
        RowSetUp setUp;
        std::vector<std::string> panel;
        bool becomesPlayerTarget;
    };
    // The part shared by rows with an icon; each row appends health, flags and state. Health is
    // shown rounded up, so 0.4 reads as 1 and a living target never reads as 0.
    const std::string shown = "target Mark | set:Test image:Dedaro | 3 ";
    const RowSetUp plain = [](Fighters&) {};
    const SPanelRow rows[] = {
        {"the main character's target, elite with two mutations", "MainCharacterUnit", false,
         [](Fighters& f) {
             // The flags add up: speed is 2, as the explosive row shows alone, and the hand
             // mutation with elite kind 1 makes the other 17. A mutation of 0.5 counts, one of 0
             // adds nothing.
             f.target->elite = 1;
             f.target->AddProperty("Mutation_speed")->SetValue("1");
             f.target->AddProperty("Mutation_hand")->SetValue("0.5");
             f.target->AddProperty("Mutation_health")->SetValue("0");
         },
         {shown + "1000/1000 flags 19 alive"}, true},
        {"elite kind 3 with a defence mutation", "MainCharacterUnit", false,
         [](Fighters& f) {
             f.target->elite = 3;
             f.target->AddProperty("Mutation_defence")->SetValue("2");
         },
         {shown + "1000/1000 flags 68 alive"}, true},
        {"elite kind 2 with a health mutation", "MainCharacterUnit", false,
         [](Fighters& f) {
             f.target->elite = 2;
             f.target->AddProperty("Mutation_health")->SetValue("1");
         },
         {shown + "1000/1000 flags 40 alive"}, true},
        {"a sliver of health shows as 1", "MainCharacterUnit", false, [](Fighters& f) { f.target->SetHealth(0.4f); },
         {shown + "1/1000 flags 0 alive"}, true},
        {"a target down shows no flags", "MainCharacterUnit", false,
         [](Fighters& f) {
             // Being down clears the flags altogether, even for an elite.
             f.target->elite = 1;
             f.target->SetHealth(0.0f);
         },
         {shown + "0/1000 flags 0 down"}, true},
        {"an explosive object: no icon, no elite", "MainCharacterUnit", false,
         [](Fighters& f) {
             // Being explosive drops the icon and the elite flag but not the mutation, so the 2
             // for speed remains.
             f.target->explosive = true;
             f.target->elite = 2;
             f.target->AddProperty("Mutation_speed")->SetValue("1");
         },
         {"target Mark |  | 3 1000/1000 flags 2 alive"}, true},
        {"a teammate on the player's target", "TeammateUnit", true, plain, {shown + "1000/1000 flags 0 alive"}, false},
        {"a goon on the player's target", "GoonUnit", true, plain, {shown + "1000/1000 flags 0 alive"}, false},
        {"a teammate on another unit", "TeammateUnit", false, plain, {}, false},
        {"an NPC on the player's target", "NPCUnit", true, plain, {}, false},
    };
    for (const SPanelRow& row : rows)
    {
        Meet(row.attackerType, "DedaroFatUnit");
        MakeTargetADedaroOfKind(1);
        ArmWith(kPistol);
        // The main character's earlier miss makes the player's target.
        CFighter hero("MainCharacterUnit", "Hero");
        hero.Rate();
        hero.Arm(&weaponTemplate);
        CFighter other("NPCUnit", "Other");
        other.Rate();
        // Either way the player has a target before the attack under test, so the last check can
        // tell a kept target from a changed one.
        CFighter* before = row.playerTargetFirst ? target.get() : &other;
        // A miss is enough to set the player's target, and it leaves the target's health at 1000
        // for the panel.
        scene.ApplyAttack(&hero, before, false, nullptr);
        row.setUp(*this);
        // Drops the panel call of the hero's own attack, so that the comparison sees only the
        // attack under test.
        world.calls.clear();
        scene.ApplyAttack(attacker.get(), target.get(), false, nullptr);
        EXPECT_EQ(row.panel, world.calls) << row.what;
        EXPECT_EQ(row.becomesPlayerTarget ? target.get() : before, scene.GetPlayerTarget()) << row.what;
        // The scene may still hold either unit as the player's target. The local one ends with
        // this turn of the loop and the other is replaced by the next Meet, so both are forgotten
        // first.
        scene.ForgetActor(&other);
        scene.ForgetActor(target.get());
    }
}

// The roll is the draw plus 1 and succeeds up to 5: a draw of 4 gives 5 and infects further, a
// draw of 5 gives 6 and does not.
TEST_F(AttackRulesApplyTest, TheSpitterSometimesRaisesAnInfectedMainCharactersInfection)
{
    struct SSpitRow
    {
        const char* what;
        bool infected;
        int draw;   // kAnyDraw: none
        float infection;
        std::vector<std::string> messages;
    };
    const SSpitRow rows[] = {
        {"a draw of 4 rolls 5 of 5", true, 4, 11.0f, {"message 20 Infection increased by 1"}},
        {"a draw of 5 rolls 6", true, 5, 10.0f, {}},
        {"an uninfected target", false, kAnyDraw, 10.0f, {}},
    };
    for (const SSpitRow& row : rows)
    {
        Meet("DedaroSpitUnit", "MainCharacterUnit");
        target->infected = row.infected;
        target->infection = 10.0f;
        ArmWith(kSpitter);
        world.calls.clear();
        // The first draw is the spitter's own hit roll, where 0 hits although the caller passes
        // false. The infection draw comes after it, and only for an infected target.
        std::vector<std::pair<int, int>> draws = {{100, 0}};
        if (row.draw != kAnyDraw)
            draws.emplace_back(100, row.draw);
        NextDraws(draws);
        scene.ApplyAttack(attacker.get(), target.get(), false, nullptr);
        EXPECT_LT(target->Health(), 1000.0f) << row.what;
        EXPECT_FLOAT_EQ(row.infection, target->infection) << row.what;
        EXPECT_EQ(row.messages, world.calls) << row.what;
    }
}

TEST_F(AttackRulesApplyTest, ABlastHitsWithinItsRadiusAQuarterLessAndEasierDodgedInTheOuterHalf)
{
    struct SSplashRow
    {
        const char* what;
        float distance;
        int escapeDraw;   // kAnyDraw: no draw at all
        RowSetUp setUp;
        float damage;     // below 0: no hit
    };
    const RowSetUp plain = [](Fighters&) {};
    // Damage starts at 13. The outer half leaves 13 * 0.75 = 9.75, and the 50 percent bonus gives
    // 19.5. Armour of 50 would take 6.5 but takes 6 whole points, leaving 7. The draws sit on
    // either side of the dodge limit: 1 dodges and 2 does not near the centre, 11 and 12 in the
    // outer half, ten points easier.
    const SSplashRow rows[] = {
        {"near the centre", 3.0f, 2, plain, 13.0f},
        {"exactly at half the radius is near", 4.0f, 2, plain, 13.0f},
        {"dodged near the centre", 3.0f, 1, plain, -1.0f},
        {"in the outer half", 5.0f, 12, plain, 9.75f},
        {"dodged in the outer half", 5.0f, 11, plain, -1.0f},
        {"exactly at the radius is inside", 8.0f, 12, plain, 9.75f},
        {"past the radius", 8.5f, kAnyDraw, plain, -1.0f},
        {"armour takes whole points", 3.0f, 2,
         [](Fighters& f) { f.target->SetSecondary(Ashgrave::RPG_ARMOR, 50.0f); }, 7.0f},
        {"the explosives damage bonus", 3.0f, 2,
         [](Fighters& f) { f.attacker->AddBonus("Increase explosives damage(%)", 50.0f); }, 19.5f},
        {"an invulnerable target is hit for nothing", 3.0f, 2, [](Fighters& f) { f.target->Invulnerable = true; },
         0.0f},
    };
    for (const SSplashRow& row : rows)
    {
        Meet("NPCUnit", "NPCUnit");
        // Agility adds to the chance to dodge, so it is set to 0 to keep the limits in the rows
        // exact.
        target->RpgRecord.SetBaseLevel(Ashgrave::RPG_AGILITY, 0);
        target->SetPosition(CVector3(row.distance, 0.0f, 0.0f));
        Ashgrave::CWeapon& bazooka = ArmWith(kBazooka);
        row.setUp(*this);
        if (row.escapeDraw != kAnyDraw)
            NextDraws({{100, row.escapeDraw}});
        const CVector3 centre(0.0f, 0.0f, 0.0f);
        scene.ApplyAreaAttack(attacker.get(), target.get(), centre, &bazooka);
        // Zero damage is still a hit: the invulnerable target keeps its health but gets a hit
        // direction, which a dodge or a target out of reach does not.
        const bool hit = row.damage >= 0.0f;
        EXPECT_FLOAT_EQ(hit ? 1000.0f - row.damage : 1000.0f, target->Health()) << row.what;
        // The direction is the unit vector from the centre to the target, (1, 0, 0) at whatever
        // distance along x.
        EXPECT_EQ(hit ? CVector3(1.0f, 0.0f, 0.0f) : CVector3(), target->HitDirection) << row.what;
    }

    // An explosion without a weapon: radius 4, damage 7 .. 18 with the level's 3.
    Meet("NPCUnit", "NPCUnit");
    target->RpgRecord.SetBaseLevel(Ashgrave::RPG_AGILITY, 0);
    // Just past the radius of 4, so no dodge draw is queued for this call.
    target->SetPosition(CVector3(0.0f, 0.0f, 4.5f));
    scene.ApplyAreaAttack(attacker.get(), target.get(), CVector3(), nullptr);
    EXPECT_FLOAT_EQ(1000.0f, target->Health());
    target->SetPosition(CVector3(0.0f, 0.0f, 2.0f));
    NextDraws({{100, 50}});
    scene.ApplyAreaAttack(attacker.get(), target.get(), CVector3(), nullptr);
    // Only the dodge is fixed, not the damage, so the loss is checked as a band from 8 to 21.
    EXPECT_LE(1000.0f - 21.0f, target->Health());
    EXPECT_GE(1000.0f - 8.0f, target->Health());
}

TEST_F(AttackRulesApplyTest, ADodgedBlastEarnsTheMissAloneAndAHitItsShare)
{
    // The blast's subtype 12: hit action 22, miss 23; target level 7.
    GrantSmallArms({{22, 10}, {23, 20}, {14, 100}});
    struct SBlastRow
    {
        const char* what;
        int escapeDraw;
        float gain;
    };
    // A dodge earns the miss action alone, 20 + 0.5, and a hit the hit action alone, 10 + 1. The
    // target survives 13 damage, so the 100 for a kill must not appear.
    const SBlastRow rows[] = {{"dodged", 0, 20.5f}, {"hit", 50, 11.0f}};
    for (const SBlastRow& row : rows)
    {
        Meet("TeammateUnit", "NPCUnit");
        target->RpgRecord.characterLevel = 7;
        target->SetPosition(CVector3(1.0f, 0.0f, 0.0f));
        Ashgrave::CWeapon& bazooka = ArmWith(kBazooka);
        NextDraws({{100, row.escapeDraw}});
        const float before = Experience();
        scene.ApplyAreaAttack(attacker.get(), target.get(), CVector3(), &bazooka);
        EXPECT_NEAR(row.gain, Experience() - before, 1e-3) << row.what;
    }
}

}
