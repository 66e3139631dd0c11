// A teammate's planner on a loaded scene with its party: the scene actor
// lists a pickup among its lootables, and a teammate that follows the player
// goes for it and collects it through the scene, while one on hold or one
// too far from it leaves it lying.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/world/ai/party/TeammateAIPlanner.h"
#include "game/rules/rpg/SceneRpgWorld.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/things/Vehicle.h"
#include "game/world/things/items/Item.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

using Ashgrave::CTeammateUnit;
using TorvaneMath::CVector3;

/// The scene actor with its lootables and human player at hand.
class CPickupScene : public Ashgrave::CActorScene
{
public:
    CPickupScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::HumanPlayer;
    using CActorScene::Lootables;
};

/// The loaded scene: the main character Hero as the player's unit at the
/// origin and Bob, a teammate with its states and planner, beside it.
class PartyPickupTest : public GameShellFakes::TLoadedSceneTest<CPickupScene>
{
protected:
    PartyPickupTest() : TLoadedSceneTest("party.scs") {}

    void SetUp() override
    {
        TLoadedSceneTest::SetUp();
        Ashgrave::CRPGItemsTemplate* rounds = rules.templates.GetOrCreateItemsTemplate("Pistol rounds");
        rounds->SetPropertyValue("Name", "Pistol rounds");
        rounds->SetPropertyValue("Type", "6");
        rounds->SetPropertyValue("Subtype", "14");
        scene.HumanPlayer = &human;
        for (CTeammateUnit* member : {static_cast<CTeammateUnit*>(&hero), &bob})
        {
            member->BindRpgRecord();
            scene.AddUnit(member);
        }
        ASSERT_EQ(&hero, scene.GetPlayerUnit());
        bob.SetPropertyValue("PlayerControlled", "True");
        bob.SetPosition(CVector3(1.0f, 0.0f, 0.0f));
        ASSERT_TRUE(bob.InitilizeStates(nullptr));
        bob.CreatePlanner();
        ASSERT_NE(nullptr, dynamic_cast<Ashgrave::CTeammateAIPlanner*>(bob.Planner.get()));
        bob.Ammunition.GetStore(0)->maximum = 100;
    }
    void TearDown() override
    {
        for (CTeammateUnit* member : {static_cast<CTeammateUnit*>(&hero), &bob})
            scene.RemoveUnit(member);
        scene.HumanPlayer = nullptr;
        TLoadedSceneTest::TearDown();
    }
    /// Whether the scene still lists the pickup among its lootables.
    bool Lying(TorvaneApi::IActor* pickup)
    {
        bool found = false;
        scene.Lootables.ForEach([&](TorvaneApi::IActor* lootable) { found = found || lootable == pickup; });
        return found;
    }

    Ashgrave::CSceneRpgWorld world;
    RpgFakes::CHandedRpgGame rules{world};
    GameFaceFakes::CHandedSettings options;
    GameFaceFakes::CHandedDifficulty difficulty;
    Ashgrave::CMainCharacterUnit hero{"Hero", nullptr, "MainCharacterUnit", nullptr};
    CTeammateUnit bob{"Bob", nullptr, "TeammateUnit", nullptr};
    GameShellFakes::FakeHumanPlayer human{&hero};
};

TEST_F(PartyPickupTest, AFollowingTeammateWalksToAPickupInRangeAndCollectsItThroughTheScene)
{
    struct SRow
    {
        const char* what;
        float x;      ///< where the pickup lies, on the x axis; Bob stands at 1
        bool hold;    ///< Bob was ordered to hold
        bool taken;
    };
    const SRow rows[] = {
        {"within reach: taken where it stands", 1.8f, false, true},
        {"within range: it goes there first", 5.0f, false, true},
        {"beyond the pickup range", 1.0f + Ashgrave::CTeammateAIPlanner::kPickupRange + 2.0f, false, false},
        {"a teammate on hold stays at its post", 1.8f, true, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        bob.SetPosition(CVector3(1.0f, 0.0f, 0.0f));
        bob.Ammunition.GetStore(0)->count = 0;
        if (row.hold)
            bob.Planner->SetCommand(std::make_unique<Ashgrave::CAITeammateCommandHold>());
        Ashgrave::CItem pickup("Rounds", nullptr, "PickupItem", nullptr);
        pickup.SetPropertyValue("Template", "Pistol rounds");
        pickup.SetPosition(CVector3(row.x, 0.0f, 0.0f));
        scene.AddLootable(&pickup);
        // Far above what a walk of a few metres takes at 40 ms a step.
        for (int step = 0; step < 2000 && Lying(&pickup); ++step)
            bob.Update(40);
        EXPECT_EQ(row.taken, !Lying(&pickup));
        EXPECT_EQ(row.taken, bob.Ammunition.GetStore(0)->count >= 15) << bob.Ammunition.GetStore(0)->count;
        EXPECT_EQ(nullptr, bob.PickupItemState->PickupTarget) << "a pickup taken is no target";
        scene.RemoveLootable(&pickup);
        for (int step = 0; step < 5; ++step)
            bob.Update(40);
        if (row.hold)
            bob.Planner->SetCommand(std::make_unique<Ashgrave::CAITeammateCommandRegroup>());
    }
}

TEST_F(PartyPickupTest, APickupTheTeammateCannotTakeIsPassedOverAndItFollowsThePlayerAgain)
{
    Ashgrave::CRPGItemsTemplate* kit = rules.templates.GetOrCreateItemsTemplate("Medical kit");
    kit->SetPropertyValue("Name", "Medical kit");
    kit->SetPropertyValue("Type", "4");
    kit->SetPropertyValue("Stackable", "0");
    while (bob.HasEmptyItemRecord())
        bob.AddItemByTemplate("Medical kit", 1);
    ASSERT_FALSE(bob.HasRoomForItem(kit));
    Ashgrave::CItem pickup("Kit", nullptr, "PickupItem", nullptr);
    pickup.SetPropertyValue("Template", "Medical kit");
    pickup.SetPosition(CVector3(4.0f, 0.0f, 0.0f));
    scene.AddLootable(&pickup);
    hero.SetPosition(CVector3(-8.0f, 0.0f, 0.0f));
    bool stood = false;
    for (int step = 0; step < 2000; ++step)
    {
        bob.Update(40);
        stood = stood || bob.GetPosition().x >= 4.0f - Ashgrave::CBaseUnitPickupItemState::kReach;
        if (stood && bob.GetPosition().x < -4.0f)
            break;
    }
    EXPECT_TRUE(stood) << "it went to the pickup first";
    EXPECT_TRUE(Lying(&pickup)) << "a full unit leaves the pickup lying";
    EXPECT_LT(bob.GetPosition().x, -4.0f) << "then it follows the player, not back to the pickup";
    scene.RemoveLootable(&pickup);
}

TEST_F(PartyPickupTest, WhileThePlayerWaitsInAVehicleWithAFreeSeatTheTeammateBoardsBeforeItLoots)
{
    Ashgrave::CRunabout ride("Ride", nullptr, "Runabout", nullptr);
    ride.SetPosition(CVector3(-3.0f, 0.0f, 0.0f));
    hero.SetPosition(ride.GetPosition());
    ASSERT_TRUE(ride.AddPassenger(&hero));
    Ashgrave::CItem pickup("Rounds", nullptr, "PickupItem", nullptr);
    pickup.SetPropertyValue("Template", "Pistol rounds");
    pickup.SetPosition(CVector3(1.5f, 0.0f, 0.0f));   // within reach of Bob at 1
    scene.AddLootable(&pickup);
    for (int step = 0; step < 200 && bob.Vehicle == nullptr; ++step)
        bob.Update(40);
    EXPECT_EQ(&ride, bob.Vehicle) << "the teammate did not board the player's vehicle";
    EXPECT_TRUE(Lying(&pickup)) << "the loot waited";
    ride.RemovePassenger(&bob);
    ride.RemovePassenger(&hero);
    scene.RemoveLootable(&pickup);
}

}
