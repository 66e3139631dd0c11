// The game's own side of the window screens: the real-time choice belongs
// to the current scene while it is live, and no scene's once it is taken
// down or gone.

#include "tests/game/support/GameFaceFakes.h"

#include "game/flow/states/screens/WindowScreenGame.h"
#include "game/world/actors/ActorScene.h"

#include <gtest/gtest.h>

namespace
{

TEST(WindowScreenGameTest, TheRealTimeChoiceIsTheLiveScenesAndNoneOnceItIsTakenDown)
{
    GameFaceFakes::CHandedScene current;
    Ashgrave::IWindowScreenGame& game = Ashgrave::WindowScreenGame();
    EXPECT_FALSE(game.SetRealTime(true)) << "no scene";
    EXPECT_FALSE(game.IsRealTime());

    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    current.scene = &scene;
    EXPECT_TRUE(game.SetRealTime(true));
    EXPECT_TRUE(scene.GetPauseToggle());
    EXPECT_TRUE(game.IsRealTime());

    scene.Release();
    EXPECT_FALSE(game.IsRealTime()) << "a scene being taken down";
    EXPECT_FALSE(game.SetRealTime(false));
    EXPECT_TRUE(scene.GetPauseToggle()) << "left alone";
    current.scene = nullptr;
}

}
