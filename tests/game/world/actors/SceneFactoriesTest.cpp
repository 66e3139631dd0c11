// The run-time set-ups of the scene actors and the player through the real
// logic module: a scene made with ActorCreate is complete (its one player,
// its input, its own flow handlers, the game's current scene), a player
// needs a physics world and joins a scene without one, and the removal
// lets the game forget the scene.

#include "tests/game/support/ActorFactoriesFixture.h"

#include "game/flow/GameManager.h"
#include "game/world/actors/ActorIntroScene.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/player/ActorPlayer.h"

#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubWorld.h"

#include <Core/CoreException.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using TorvaneApi::IActor;

/// A physics module with the worlds the test gives it.
class CWorldsPhysics : public CStubPhysicsInterface
{
public:
    std::vector<TorvaneApi::IWorld*> WorldGetAll() override { return worlds; }
    std::vector<TorvaneApi::IWorld*> worlds;
};

/// The game's factories registered in the real logic module; the game
/// finds a physics module (with one world unless the test takes it) and
/// graphics with the camera "MainCamera".
class SceneFactoriesTest : public ActorFactoriesFixture::GameModuleTest
{
protected:
    void SetUp() override
    {
        GameModuleTest::SetUp();
        LoadProject();
        physics.worlds = {&world};
        SModuleInterfaces found;
        found.logic = logic;
        found.physics = &physics;
        found.graphics = &graphics;
        GetRPGGameManager().SetInterfaces(found);
    }

    /// The refusal of an ActorCreate; empty when it made the actor.
    std::string RefusalOf(const std::string& name, const std::string& type)
    {
        try
        {
            logic->ActorCreate(name, type, nullptr);
        }
        catch (const Core::CCoreException& refusal)
        {
            EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, refusal.GetErrorCode());
            return refusal.GetDescription();
        }
        return std::string();
    }

    CWorldsPhysics physics;
    CStubWorld world;
    std::vector<std::string> graphicsCalls;
    GameShellFakes::FakeGraphics graphics{graphicsCalls};
};

const char* const kNoWorld =
    "There is no physical world created, we need at least one world before creating the player actor";

/// One handler of the scene's own blueprint.
struct SOwnHandler
{
    const char* name;
    std::int16_t id;
    std::uint16_t flags;
};

TEST_F(SceneFactoriesTest, AMadeSceneHasItsOnePlayerItsInputItsOwnHandlersAndIsTheCurrentScene)
{
    const std::uint16_t children = TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN;
    const SOwnHandler own[] = {{"OnStart", 115, 0},           {"OnStop", 114, children},
                               {"OnPause", 112, children},    {"OnResume", 113, children},
                               {"OnRunShowCursor", 116, children}, {"OnRunHideCursor", 117, children},
                               {"OnNewGame", 119, children},  {"OnEndGame", 216, children}};
    for (const char* type : {"Scene", "IntroScene"})
    {
        SCOPED_TRACE(type);
        IActor* made = logic->ActorCreate("Scene", type, nullptr);
        auto* scene = dynamic_cast<CActorScene*>(made);
        ASSERT_NE(nullptr, scene);
        EXPECT_EQ(std::string(type) == "IntroScene", dynamic_cast<CActorIntroScene*>(made) != nullptr);
        EXPECT_TRUE(scene->IsInstanced());
        EXPECT_FALSE(scene->GetAutomaticUpdate());
        EXPECT_TRUE(scene->GetAcceptKeyboardInput());
        EXPECT_TRUE(scene->GetAcceptMouseInput());

        auto* player = dynamic_cast<CActorPlayer*>(logic->ActorGet("Player"));
        ASSERT_NE(nullptr, player);
        EXPECT_EQ("Player", player->GetTypeName());
        EXPECT_TRUE(player->IsInstanced());
        EXPECT_TRUE(player->GetLocked());
        EXPECT_FALSE(player->GetAutomaticUpdate());
        EXPECT_EQ(&graphics.camera, player->GetCamera());
        const auto members = scene->ComponentGetAll();
        EXPECT_EQ(1, std::count(members.begin(), members.end(), player));
        EXPECT_EQ(1u, scene->CountPlayerActors()) << "the player stands once in the scene's list";

        TorvaneApi::IEventHandlerBlueprint* blueprint = scene->GetBlueprint();
        ASSERT_NE(nullptr, blueprint);
        EXPECT_EQ(std::size(own), blueprint->GetOccupiedSlots().size());
        for (const SOwnHandler& handler : own)
        {
            SCOPED_TRACE(handler.name);
            TorvaneApi::IEventHandler* found = blueprint->GetEventHandler(handler.id);
            ASSERT_NE(nullptr, found);
            EXPECT_EQ(handler.name, found->GetName());
            EXPECT_EQ(handler.flags, found->GetCallConvention());
        }
        EXPECT_EQ(nullptr, blueprint->GetEventHandler(std::int16_t{118})) << "no handler of the application's quit";

        EXPECT_EQ(made, GetRPGGameManager().GetCurrentScene());
        EXPECT_EQ(scene, GetRPGGameManager().GetGameScene());

        // The removal releases the scene and takes its player with it.
        logic->ActorRemove(made);
        EXPECT_EQ(nullptr, GetRPGGameManager().GetCurrentScene());
        EXPECT_TRUE(logic->ActorGetAll().empty());
    }
}

TEST_F(SceneFactoriesTest, WithoutAPhysicsWorldAMadeSceneOrPlayerIsRefusedAndLoadedOnesAreNot)
{
    physics.worlds.clear();
    for (const char* type : {"Scene", "IntroScene"})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(kNoWorld, RefusalOf("Scene", type));
        EXPECT_TRUE(logic->ActorGetAll().empty()) << "neither the scene nor a player stays behind";
        EXPECT_EQ(nullptr, GetRPGGameManager().GetCurrentScene());
    }
    EXPECT_EQ(kNoWorld, RefusalOf("Player", "Player"));
    EXPECT_TRUE(logic->ActorGetAll().empty());

    // A scene file's actors are the bare ones, which need no world.
    auto* loaded = dynamic_cast<CActorScene*>(logic->ActorAdd("Scene", "Scene", nullptr));
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(0u, loaded->CountPlayerActors());
    EXPECT_NE(nullptr, dynamic_cast<CActorPlayer*>(logic->ActorAdd("Player", "Player", nullptr)));
    EXPECT_EQ(2u, logic->ActorGetAll().size());
}

TEST_F(SceneFactoriesTest, ASceneTakesNoSecondPlayerAndAPlayerWithoutAScenePassesTheCount)
{
    IActor* scene = logic->ActorCreate("Scene", "Scene", nullptr);
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ("No more than one player per scene allowed", RefusalOf("Extra", "Player"));
    EXPECT_EQ(2u, logic->ActorGetAll().size()) << "the scene and its own player";

    // Without a current scene there is no scene to count.
    logic->ActorRemove(scene);
    EXPECT_EQ("", RefusalOf("Extra", "Player"));
    ASSERT_EQ(1u, logic->ActorGetAll().size());
    EXPECT_NE(nullptr, dynamic_cast<CActorPlayer*>(logic->ActorGetAll().front()));
}

}
