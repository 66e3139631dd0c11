// The game's own face of the goons' standing: the answer reaches the
// current scene's goons, and nothing without a scene.

#include "tests/game/support/GameFaceFakes.h"

#include "game/base/GoonsStanding.h"
#include "game/world/actors/ActorScene.h"

#include <gtest/gtest.h>

namespace
{

TEST(GoonsStandingGameTest, TheAnswerSetsTheCurrentScenesGoonsAndNoneWithoutAScene)
{
    GameFaceFakes::CHandedScene current;
    Ashgrave::GoonsStanding().SetGoonsAreEnemies(false);   // no scene: nothing

    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    current.scene = &scene;
    ASSERT_TRUE(scene.GetGoonsAreEnemies());
    Ashgrave::GoonsStanding().SetGoonsAreEnemies(false);
    EXPECT_FALSE(scene.GetGoonsAreEnemies());
    Ashgrave::GoonsStanding().SetGoonsAreEnemies(true);
    EXPECT_TRUE(scene.GetGoonsAreEnemies());
    current.scene = nullptr;
}

}
