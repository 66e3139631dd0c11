// The game singleton as the game's parts find it.

#include "game/flow/GameManager.h"

#include <gtest/gtest.h>

namespace
{

TEST(GameManagerTest, OneSingletonStartsWithTheDefaultProfileAndDifficulty)
{
    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    EXPECT_EQ(&manager, &Ashgrave::GetRPGGameManager());
    EXPECT_EQ("Default", manager.GetProfile());
    EXPECT_EQ("Normal", manager.GetDifficulty());
    EXPECT_EQ(nullptr, manager.GetGraphics());
}

}
