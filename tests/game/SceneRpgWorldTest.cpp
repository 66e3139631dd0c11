// The role-playing rules' world over the current scene: the player's unit
// and the unit list come from the scene the game plays now, and from none
// once it has gone.

#include "tests/game/GameFaceFakes.h"

#include "game/actors/ActorScene.h"
#include "game/modes/GameModes.h"
#include "game/rpg/GameEvent.h"
#include "game/player/ActorPlayer.h"
#include "game/rpg/SceneRpgWorld.h"
#include "game/units/BaseUnit.h"

#include <gtest/gtest.h>

namespace
{

using Ashgrave::CBaseUnit;

// One world object serves both rows and only the handed scene changes between them, so an answer
// kept from the first row would fail the second.
TEST(SceneRpgWorldTest, ThePlayerUnitAndTheUnitListAreTheCurrentScenesAndNoneWithoutOne)
{
    GameFaceFakes::CHandedScene current;
    Ashgrave::CSceneRpgWorld world;
    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    Ashgrave::CActorPlayer player("Player", nullptr, "Player", nullptr);
    CBaseUnit hero("Hero", nullptr, "BaseUnit", nullptr);
    CBaseUnit mate("Mate", nullptr, "BaseUnit", nullptr);
    ASSERT_EQ(0, scene.ComponentAdd(&player));
    player.SetControlledUnit(&hero);
    // The mate is added before the hero, so the list order expected below is mate at 0, hero at 1,
    // and the player's unit is not simply the first one.
    scene.AddUnit(&mate);
    scene.AddUnit(&hero);

    struct SRow
    {
        const char* name;
        TorvaneApi::IActor* current;
        Ashgrave::IRpgUnit* player;
        int count;
        std::vector<Ashgrave::IRpgUnit*> at;   ///< at -1, 0, 1, 2
    };
    const SRow rows[] = {
        {"no scene", nullptr, nullptr, 0, {nullptr, nullptr, nullptr, nullptr}},
        {"the scene", &scene, &hero, 2, {nullptr, &mate, &hero, nullptr}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        current.scene = row.current;
        EXPECT_EQ(row.player, world.GetPlayerUnit());
        EXPECT_EQ(row.count, world.GetUnitCount());
        // Index -1 reads at[0] and index 2 reads at[3]; with two units these lie just outside the
        // list, where null is expected.
        for (int index = -1; index <= 2; ++index)
            EXPECT_EQ(row.at[std::size_t(index + 1)], world.GetUnitAt(index)) << "at " << index;
    }
    // The player is declared after the scene and so is destroyed before it; removing it here ends
    // their link while both still live.
    scene.ComponentRemove(&player);
}

TEST(SceneRpgWorldTest, GameEventsReachTheCurrentScenesGameMode)
{
    GameFaceFakes::CHandedScene current;
    Ashgrave::CSceneRpgWorld world;
    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    const Ashgrave::CGameEvent nextStage(17);
    world.PassEventToGameMode(nextStage);   // no scene: nothing
    current.scene = &scene;
    world.PassEventToGameMode(nextStage);   // no mode: nothing
    scene.CreateGameMode(Ashgrave::kGameModeDefendArea, false, true);
    auto* mode = dynamic_cast<Ashgrave::CGameModeDefendArea*>(scene.GetGameMode());
    // A null here means no mode or one of another kind; the assertion stops the test before the
    // pointer is used.
    ASSERT_NE(nullptr, mode);
    world.PassEventToGameMode(nextStage);
    EXPECT_TRUE(mode->IsActive()) << "the next stage runs";
    EXPECT_EQ(0, mode->GetStage());
}

}
