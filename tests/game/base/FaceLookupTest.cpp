// Where the game's parts find the game: each face is the singleton's own
// until a test hands its fake, and a hand-over lasts as long as its holder,
// giving back the face handed before it.

#include "game/flow/GameManager.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

namespace FaceLookupTests
{

using namespace Ashgrave;

/// Whether the face in use now is the singleton's own.
template <class Face>
bool IsTheSingletons()
{
    Face& own = GetRPGGameManager();
    return &CFaceLookup<Face>::Get() == &own;
}

TEST(FaceLookupTest, EveryFaceIsTheSingletonsOwnUntilOneIsHanded)
{
    EXPECT_TRUE(IsTheSingletons<IGameLog>());
    EXPECT_TRUE(IsTheSingletons<IProjectPlace>());
    EXPECT_TRUE(IsTheSingletons<IEngineApis>());
    EXPECT_TRUE(IsTheSingletons<ICurrentScene>());
    EXPECT_TRUE(IsTheSingletons<IGameSettings>());
    EXPECT_TRUE(IsTheSingletons<IGameProfiles>());
    EXPECT_TRUE(IsTheSingletons<IInputReceiver>());
    EXPECT_TRUE(IsTheSingletons<IGameKeyBindings>());
    EXPECT_TRUE(IsTheSingletons<IGameDifficulty>());
    EXPECT_TRUE(IsTheSingletons<IRpgGame>());
    // The faces that give a part of the singleton give the singleton's part.
    EXPECT_EQ(&GetRPGGameManager().GetSettings(), &GameSettings());
    EXPECT_EQ(&GetRPGGameManager().GetProfiles(), &GameProfiles());
    EXPECT_EQ(&GetRPGGameManager().GetKeyBindings(), &GameKeyBindings());
}

TEST(FaceLookupTest, AHandOverLastsWhileItsHolderLivesAndGivesBackTheOneBefore)
{
    TestSupport::CMemoryLog outer;
    TestSupport::CMemoryLog inner;
    {
        const GameFaceFakes::CHandedLog first(&outer);
        EXPECT_EQ(&outer, GameLog());
        EXPECT_TRUE(IsTheSingletons<IProjectPlace>()) << "one face handed, the others stay";
        {
            const GameFaceFakes::CHandedLog second(&inner);
            EXPECT_EQ(&inner, GameLog());
        }
        EXPECT_EQ(&outer, GameLog());
    }
    EXPECT_TRUE(IsTheSingletons<IGameLog>());
}

}
