// The role-playing rules over the scene world of a loaded scene with its
// party: the player's main character and two teammates, the game's party
// list and the scene's effects. The serum of a blood pickup, the doctrine
// conditions on the party and its orders, a doctrine's party effects, a
// teammate's level-ups that pay the player, an achievement's effect and the
// loot chance all come from the party as the scene holds it.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/effects/Effect.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/DoctrineBonuses.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/SceneRpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGSpawnItemsTemplate.h"
#include "game/world/things/items/Item.h"
#include "game/world/units/enemies/EnemyLoot.h"
#include "game/world/units/enemies/EnemyUnit.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/CoreException.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsGameActions.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Ashgrave::CTeammateUnit;
using TorvaneMath::CVector3;

/// The scene actor with its effects, human player and teammates' order at hand.
class CPartyScene : public Ashgrave::CActorScene
{
public:
    CPartyScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EffectPool;
    using CActorScene::HumanPlayer;
    using CActorScene::TeammateOrder;
};

/// Loot spawners that are counted and then refused, so that a drop leaves nothing behind.
class CCountedLootActors : public Ashgrave::ILootActors
{
public:
    // The count goes up before the throw, so a refused spawner still counts as asked for. The
    // exception has to end inside the loot code: the loot test calls DropTemplateLoot without a
    // try block, and a throw that got out would fail it.
    TorvaneApi::IActor* CreateActor(const std::string& name, const std::string&) override
    {
        ++made;
        throw Core::CCoreException(5, "Counted " + name, "CCountedLootActors::CreateActor", "SceneRpgWorldPartyTest",
                                   __LINE__);
    }
    // Nothing to take back, since CreateActor above never returns an actor.
    void RemoveActor(TorvaneApi::IActor*) override {}

    int made = 0;

private:
    // The handing is done by this member's initialiser, so declaring a CCountedLootActors in a
    // test is enough for the loot code to find it.
    Ashgrave::CHandedFace<Ashgrave::ILootActors> handed{*this};
};

/// The loaded scene: the main character Hero as the player's unit, Bob
/// and Ann as its teammates, the rules over the scene's world.
class SceneRpgWorldPartyTest : public GameShellFakes::TLoadedSceneTest<CPartyScene>
{
protected:
    SceneRpgWorldPartyTest() : TLoadedSceneTest("party.scs") {}

    void SetUp() override
    {
        TLoadedSceneTest::SetUp();
        // The maker yields no effect, so the pool can give out just what Pooled put into it. The
        // second callback leaves the effect alone, because the effects belong to the unique_ptrs
        // of the tests.
        scene.EffectPool.SetMaker([](const std::string&, int) -> Ashgrave::CEffect* { return nullptr; },
                                  [](Ashgrave::CEffect*) {});
        // A fixed seed gives the same sequence of rolls on every run, so a failing roll can be
        // repeated.
        rules.random.Seed(20261231u);
        // Away from the origin, so that an effect started at the player (3, 4) can be told from
        // one started at the origin (0, 0).
        hero.SetPosition(CVector3(3.0f, 0.0f, 4.0f));
        scene.HumanPlayer = &human;
        // The cast gives the list one element type: a CMainCharacterUnit pointer beside two
        // CTeammateUnit pointers would not deduce.
        for (CTeammateUnit* member : {static_cast<CTeammateUnit*>(&hero), &bob, &ann})
        {
            // As a unit does when the game makes it: its record bound to it and the game's settings.
            member->BindRpgRecord();
            member->RpgRecord.characterName = member->GetName();
            scene.AddUnit(member);
        }
        // A fatal failure in SetUp keeps the test body from running, so no test works on a scene
        // whose player is someone else.
        ASSERT_EQ(&hero, scene.GetPlayerUnit());
    }
    // The scene is inherited and the units are members of this class, so the units are destroyed
    // first. They and the human player must leave the scene here, or it would be left holding
    // pointers to destroyed objects. The party list is no part of the fixture at all and is
    // emptied for the next test.
    void TearDown() override
    {
        Ashgrave::GetPartyList().Clear();
        for (CTeammateUnit* member : {static_cast<CTeammateUnit*>(&hero), &bob, &ann})
            scene.RemoveUnit(member);
        scene.HumanPlayer = nullptr;
        TLoadedSceneTest::TearDown();
    }

    /// Sets the member's Survival skill and Intelligence and checks that they read so.
    static void SetMind(CTeammateUnit& member, int survival, int intelligence)
    {
        Ashgrave::CUnitRpgManager& record = member.RpgRecord;
        record.SetSkillLevel(Ashgrave::RPG_SURVIVAL, survival);
        record.SetBaseLevel(Ashgrave::RPG_INTELLIGENCE, intelligence);
        // Both levels are read back as the rules see them, so a level that did not take shows here
        // and not as an odd serum or loot figure later. A failed ASSERT leaves this helper only;
        // the calling test goes on.
        ASSERT_EQ(survival, record.GetSkill(Ashgrave::RPG_SURVIVAL)->value) << member.GetName();
        ASSERT_EQ(intelligence, record.GetPrimaryAttribute(Ashgrave::RPG_INTELLIGENCE)->value) << member.GetName();
    }
    /// Adds to the member's doctrine bonus of the effect of that name.
    static void AddBonus(CTeammateUnit& member, const char* effect, float percent)
    {
        // Add sums onto the bonus already there, so a test that runs several rows clears the
        // bonuses before each one.
        member.RpgRecord.doctrineBonuses.Add(Ashgrave::CDoctrineBonuses::IndexOf(effect), percent);
    }
    /// A pooled effect of the type, waiting in the scene's pool.
    std::unique_ptr<Ashgrave::CEffect> Pooled(int type)
    {
        // The pool gets a bare pointer and the caller keeps the ownership, so the returned pointer
        // has to be held for as long as the test expects the scene to use the effect.
        auto effect = std::make_unique<Ashgrave::CEffect>("Effect" + std::to_string(type), nullptr, "Effect", nullptr);
        effect->SetEffectType(type);
        scene.EffectPool.Add(effect.get());
        return effect;
    }

    // The order of the members matters: rules is built from world, and human further down from
    // hero, so each follows what it needs.
    Ashgrave::CSceneRpgWorld world;
    RpgFakes::CHandedRpgGame rules{world};
    GameFaceFakes::CHandedSettings options;
    GameFaceFakes::CHandedDifficulty difficulty;
    Ashgrave::CMainCharacterUnit hero{"Hero", nullptr, "MainCharacterUnit", nullptr};
    CTeammateUnit bob{"Bob", nullptr, "TeammateUnit", nullptr};
    CTeammateUnit ann{"Ann", nullptr, "TeammateUnit", nullptr};
    GameShellFakes::FakeHumanPlayer human{&hero};
};

TEST_F(SceneRpgWorldPartyTest, ABloodPickupTurnsIntoSerumByThePartysBestSurvivalIntelligenceAndSerumBonus)
{
    Ashgrave::CRPGItemsTemplate* vial = rules.templates.GetOrCreateItemsTemplate("Blood vial");
    vial->SetPropertyValue("Name", "Blood vial");
    vial->SetPropertyValue("Type", "8");
    // Equal bounds fix the vial at 3 blood, which leaves no random amount in the expected figures.
    vial->SetPropertyValue("Min_damage", "3");
    vial->SetPropertyValue("Max_damage", "3");
    struct SRow
    {
        const char* what;
        int heroSurvival, heroIntelligence, bobSurvival, annIntelligence;
        bool bobDown;
        float annBonus;   ///< "Increase blood serum amount(%)"
        float serum;      ///< of the vial's 3 blood, 2 are converted and 1 stays
    };
    // The figures fit 0.05 serum per converted point of blood for each full five of survival and
    // intelligence. 10 and 10 hold four fives: 4 * 0.05 * 2 = 0.4. 4 and 5 hold one: 0.1. A bonus
    // of 50 percent makes 0.4 * 1.5 = 0.6. In the first row the two bests sit with different
    // members, Bob and Ann, so each is looked for on its own across the party.
    const SRow rows[] = {
        {"the teammates' best: 10 and 10 give 0.2 a point", 2, 3, 10, 10, false, 0.0f, 0.4f},
        {"the player's own: 4 and 5 make one step of five", 4, 5, 0, 0, false, 0.0f, 0.1f},
        {"a downed member's skill counts not", 10, 10, 30, 0, true, 0.0f, 0.4f},
        {"a teammate's serum bonus", 2, 3, 10, 10, false, 50.0f, 0.6f},
        {"below one step of five nothing", 0, 4, 0, 0, false, 0.0f, 0.0f},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        SetMind(hero, row.heroSurvival, row.heroIntelligence);
        SetMind(bob, row.bobSurvival, 0);
        SetMind(ann, 0, row.annIntelligence);
        bob.Down = row.bobDown;
        // Without this the 50 percent of the fourth row would still be there in the fifth.
        ann.RpgRecord.doctrineBonuses.Clear();
        AddBonus(ann, "Increase blood serum amount(%)", row.annBonus);
        // Serum and blood start from zero in each row, so the checks below read what this one
        // pickup brought. The capacity of 500 is far above the vial's 3.
        hero.RpgRecord.serum = 0.0f;
        hero.RpgRecord.blood = 0.0f;
        hero.RpgRecord.bloodCapacity = 500.0f;
        Ashgrave::CItem pickup("Vial", nullptr, "PickupItem", nullptr);
        pickup.SetPropertyValue("Template", "Blood vial");
        ASSERT_TRUE(pickup.ApplyPickup(&hero));
        // 3 less the 2 converted. The same holds in the last row, where the 2 points are used up
        // although they yield no serum.
        EXPECT_FLOAT_EQ(1.0f, hero.RpgRecord.blood);
        EXPECT_NEAR(row.serum, hero.RpgRecord.serum, 1e-5f);
        EXPECT_EQ(0.0f, bob.RpgRecord.serum + ann.RpgRecord.serum) << "the serum is the player's";
    }
}

TEST_F(SceneRpgWorldPartyTest, TheConditionsOnThePartyFollowItsStandingMembersAndTheirLastOrder)
{
    Ashgrave::CDoctrine doctrine;
    // CheckCondition is handed its text directly, so the doctrine needs no entry in the settings,
    // just an owner whose party can be looked at.
    doctrine.owner = &hero.RpgRecord;
    struct SRow
    {
        const char* what;
        int teammates;   ///< Bob, then Ann, in the scene
        bool annDown;
        int order;       ///< the scene's last order: 0 none, 1 attack, 2 hold, 3 regroup
        bool attack, hold, regroup, alone;
    };
    // The two kinds of condition are independent. The command conditions follow the scene's order
    // even with no teammate to obey it, as the second row shows; fighting alone follows the
    // standing teammates, and one of two still on their feet is enough to make it false.
    const SRow rows[] = {
        {"no teammates, no order", 0, false, 0, false, false, false, true},
        {"no teammates, attack", 0, false, 1, true, false, false, true},
        {"one teammate, hold", 1, false, 2, false, true, false, false},
        {"two teammates, regroup", 2, false, 3, false, false, true, false},
        {"two teammates, no order", 2, false, 0, false, false, false, false},
        {"one of two down, attack", 2, true, 1, true, false, false, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row builds its party from the hero alone. In the second row both teammates are
        // already out of the scene, so RemoveUnit has to accept a unit that is not there.
        scene.RemoveUnit(&bob);
        scene.RemoveUnit(&ann);
        if (row.teammates > 0)
            scene.AddUnit(&bob);
        if (row.teammates > 1)
            scene.AddUnit(&ann);
        ann.Down = row.annDown;
        scene.TeammateOrder = row.order;
        EXPECT_EQ(row.attack, doctrine.CheckCondition("Teammates command Attack,,"));
        EXPECT_EQ(row.hold, doctrine.CheckCondition("Teammates command Hold,,"));
        EXPECT_EQ(row.regroup, doctrine.CheckCondition("Teammates command Regroup,,"));
        EXPECT_EQ(row.alone, doctrine.CheckCondition("Fight alone,,"));
    }
    ann.Down = true;
    scene.AddUnit(&bob);
    bob.Down = true;
    EXPECT_TRUE(doctrine.CheckCondition("Fight alone,,")) << "both teammates down";
}

TEST_F(SceneRpgWorldPartyTest, APartyDoctrineReachesThePlayerControlledTeammatesOnceAtEveryRebuild)
{
    TorvaneApi::IRpgSettingsDoctrine* leader = rules.templates.GetGameSettings().GetOrCreateDoctrine("Field leader");
    leader->SetPropertyValue("Name", "Field leader");
    // An effect's text is its name, a parameter and an amount. The skill effect names its skill in
    // the middle; the percentage effects below leave that place empty but keep both commas.
    leader->AddEffect("Increase teammates skill,Survival,5");
    leader->AddEffect("Increase teammates damage(%),,10");
    leader->AddEffect("Increase teammates walk/run speed(%),,6");
    leader->AddEffect("Increase teammates attack speed(%),,3");
    leader->AddEffect("Increase teammates weapon range(%),,4");
    // Ann is the counter-example: she stays in the scene with Bob, and the checks below expect her
    // values unchanged.
    ann.PlayerControlled = false;
    // The starting values are taken after a rebuild, so that a later difference comes from the
    // doctrine and not from the rebuild itself.
    hero.RpgRecord.RefreshModifiers();   // every value as a rebuild computes it
    const int bobSurvival = bob.RpgRecord.GetSkill(Ashgrave::RPG_SURVIVAL)->value;
    const int annSurvival = ann.RpgRecord.GetSkill(Ashgrave::RPG_SURVIVAL)->value;
    const int heroSurvival = hero.RpgRecord.GetSkill(Ashgrave::RPG_SURVIVAL)->value;
    ASSERT_NE(nullptr, hero.RpgRecord.AddDoctrine("Field leader"));
    // The second pass shows that a rebuild replaces the party bonuses and does not add to them:
    // Bob's Survival is 5 above its start both times, never 10. It is the hero's rebuild that
    // changes Bob's record.
    for (int rebuild = 0; rebuild < 2; ++rebuild)
    {
        SCOPED_TRACE(rebuild);
        hero.RpgRecord.RefreshModifiers();
        EXPECT_EQ(bobSurvival + 5, bob.RpgRecord.GetSkill(Ashgrave::RPG_SURVIVAL)->value);
        EXPECT_EQ(10.0f, bob.TeammateDamageBonus);
        EXPECT_EQ(6.0f, bob.TeammateSpeedBonus);
        EXPECT_EQ(3.0f, bob.TeammateAttackSpeedBonus);
        EXPECT_EQ(4.0f, bob.TeammateRangeBonus);
        EXPECT_EQ(annSurvival, ann.RpgRecord.GetSkill(Ashgrave::RPG_SURVIVAL)->value) << "not under the player";
        EXPECT_EQ(0.0f, ann.TeammateDamageBonus);
        EXPECT_EQ(heroSurvival, hero.RpgRecord.GetSkill(Ashgrave::RPG_SURVIVAL)->value) << "not a teammate";
        EXPECT_EQ(0.0f, hero.TeammateDamageBonus);
    }
    hero.RpgRecord.ForgetDoctrine("Field leader");
    // The bonuses are checked after another rebuild, which computes Bob's values again without the
    // forgotten doctrine.
    hero.RpgRecord.RefreshModifiers();
    EXPECT_EQ(bobSurvival, bob.RpgRecord.GetSkill(Ashgrave::RPG_SURVIVAL)->value);
    EXPECT_EQ(0.0f, bob.TeammateDamageBonus);
    rules.templates.GetGameSettings().RemoveDoctrine("Field leader");
}

TEST_F(SceneRpgWorldPartyTest, APlayerControlledTeammatesLevelUpsPayThePlayerAndShowTheEffectAtThePlayer)
{
    // Action 37 follows a teammate's base level-up, 36 its character level-up.
    Ashgrave::CRpgGameSettings& settings = rules.templates.GetGameSettings();
    // Each action is left with one modifier on an attribute of its own, so the attribute that
    // gains tells which action ran: Strength for 37, Agility for 36.
    for (const auto& action : {std::make_pair(37, Ashgrave::RPG_STRENGTH), std::make_pair(36, Ashgrave::RPG_AGILITY)})
    {
        TorvaneApi::IRpgSettingsGameActions* found = settings.FindGameAction(action.first);
        ASSERT_NE(nullptr, found) << action.first;
        found->ClearModifiers();
        found->AddModifier(action.second, "", 10);
    }
    std::unique_ptr<Ashgrave::CEffect> levelUp = Pooled(117);
    // These are references, so each later read sees the experience as it then stands; the two
    // copies below keep the starting values.
    const float& strength = hero.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_STRENGTH)->experience;
    const float& agility = hero.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_AGILITY)->experience;
    const float strengthBefore = strength;
    const float agilityBefore = agility;

    // The same experience that levels Bob further down goes to Ann first, so the missing payment
    // is due to her not being under the player.
    ann.PlayerControlled = false;
    ann.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_ENDURANCE)->AddExperience(5000.0f, false);
    ann.RpgRecord.AddCharacterExperience(1000.0f);
    EXPECT_EQ(strengthBefore, strength) << "a teammate not under the player pays nothing";
    EXPECT_EQ(agilityBefore, agility);

    bob.RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_ENDURANCE)->AddExperience(5000.0f, false);
    EXPECT_GT(strength, strengthBefore);
    EXPECT_EQ(agilityBefore, agility);
    // The pool has this one effect of type 117 and its maker yields no other. It is switched off
    // and given back, so that the character level-up can take it and the check for an active
    // effect speaks for that level-up alone.
    levelUp->Deactivate();
    scene.EffectPool.Recycle(levelUp.get());
    bob.RpgRecord.AddCharacterExperience(1000.0f);
    EXPECT_EQ(2, bob.RpgRecord.characterLevel);
    EXPECT_GT(agility, agilityBefore);
    ASSERT_TRUE(levelUp->IsActive()) << "the level-up effect";
    // This is the hero's place from SetUp, although it was Bob who levelled up.
    EXPECT_EQ(3.0f, levelUp->GetPosition().x);
    EXPECT_EQ(4.0f, levelUp->GetPosition().z);
}

TEST_F(SceneRpgWorldPartyTest, ANewAchievementStartsItsEffectAtTheOrigin)
{
    std::unique_ptr<Ashgrave::CEffect> achieved = Pooled(118);
    // The loop sends 24 kills, one short of the achievement, so the effect must still be waiting
    // after it.
    for (int kill = 1; kill < 25; ++kill)
        rules.achievements.OnGameEvent(Ashgrave::CGameEvent::Kill("Dedaro", 3, 0, false, 0));
    EXPECT_FALSE(achieved->IsActive());
    rules.achievements.OnGameEvent(Ashgrave::CGameEvent::Kill("Dedaro", 3, 0, false, 0));
    ASSERT_TRUE(achieved->IsActive()) << "the 25th buster";
    // The hero stands at (3, 4), so zeros here rule out the player's position.
    EXPECT_EQ(0.0f, achieved->GetPosition().x);
    EXPECT_EQ(0.0f, achieved->GetPosition().z);
}

TEST_F(SceneRpgWorldPartyTest, TheLootChanceGrowsWithThePartysBestSurvivalAndLootBonus)
{
    CCountedLootActors actors;
    Ashgrave::CRPGSpawnItemsTemplate* bones = rules.templates.GetOrCreateSpawnItemsTemplate("Bones");
    bones->SetPropertyValue("Use_as_loot", "1");
    Ashgrave::CRPGMonstersTemplate* grunt = rules.templates.GetOrCreateMonstersTemplate("Grunt");
    grunt->AddLoot("Bones", 10);
    Ashgrave::CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
    // With equal levels there is no difference between enemy and hero that could enter the
    // expected chances.
    enemy.RpgRecord.characterLevel = hero.RpgRecord.characterLevel;
    struct SRow
    {
        const char* what;
        int bobSurvival;
        bool bobDown;
        float annLootBonus;   ///< "Increase monster loot chance(%)"
        double percent;       ///< drops on a roll of 1 .. 100 up to it
    };
    // The loot bonus multiplies what survival has already raised: 13 * 1.5 = 19.5, where raising
    // the bare 10 first and adding 3 would give 18. Bob's 35 counts for nothing while he is down.
    const SRow rows[] = {
        {"no survivalist", 0, false, 0.0f, 10.0},
        {"a survivalist of 35", 35, false, 0.0f, 13.0},
        {"a downed survivalist", 35, true, 0.0f, 10.0},
        {"a survivalist and a loot bonus of half", 35, false, 50.0f, 19.5},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        SetMind(hero, 0, 5);
        SetMind(bob, row.bobSurvival, 5);
        SetMind(ann, 0, 5);
        bob.Down = row.bobDown;
        ann.RpgRecord.doctrineBonuses.Clear();
        AddBonus(ann, "Increase monster loot chance(%)", row.annLootBonus);
        for (int death = 0; death < 300; ++death)
        {
            // The roll is foreseen on a copy of the generator, so the real one does not advance.
            // This relies on the drop's chance being the first number DropTemplateLoot draws.
            // Copying anew for each death keeps the two in step, however many numbers a drop uses.
            Ashgrave::CRpgRandom ahead = rules.random;
            const int roll = ahead.Below(100) + 1;
            actors.made = 0;
            Ashgrave::DropTemplateLoot(enemy, *grunt);
            // The roll is a whole number, so at 19.5 percent a roll of 19 drops and a roll of 20
            // does not. A drop shows as one counted spawner.
            ASSERT_EQ(roll <= row.percent ? 1 : 0, actors.made) << "roll " << roll;
        }
    }
}

}
