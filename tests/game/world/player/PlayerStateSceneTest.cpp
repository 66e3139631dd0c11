// The game states' side of the scene: the human player it hands the input
// to (none between scenes, once the scene is released, or while the player
// steers no unit), and the updates, the HUD sheet switch and the pause
// toggle it passes to whatever scene answers the player's face.

#include "tests/game/support/GameFaceFakes.h"

#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerControllers.h"
#include "game/world/player/PlayerScene.h"
#include "game/world/player/PlayerStateScene.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/TeammateUnit.h"
#include "tests/support/graphics/StubCamera.h"

#include "logic/Actor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace PlayerStateSceneTests
{

using Ashgrave::CActorPlayer;
using Ashgrave::CBaseUnit;
using Ashgrave::CPlayerStateScene;

/// A scene that is no scene actor, only the player's face: what reaches it is noted.
class CStateScene : public Axilane::CActor, public Ashgrave::IPlayerScene
{
public:
    CStateScene() : CActor("Scene", nullptr, "Scene", nullptr) {}

    TorvaneApi::IActor* GetHumanPlayer() const override { return human; }
    bool IsReleased() const override { return released; }
    const TorvaneMath::CVector3& GetPlayerStartPosition() const override { return start; }
    std::vector<CBaseUnit*> GetUnits() const override { return {}; }
    void Update(int elapsedMilliseconds) override { steps.push_back("update " + std::to_string(elapsedMilliseconds)); }
    void PausedUpdate(int elapsedMilliseconds) override
    {
        steps.push_back("paused " + std::to_string(elapsedMilliseconds));
    }
    bool GetShowGameGUI() const override { return showGameGUI; }
    void SetPauseToggle(bool value) override { pauseToggle = value; }

    TorvaneApi::IActor* human = nullptr;
    bool released = false;
    bool showGameGUI = false;
    bool pauseToggle = true;
    TorvaneMath::CVector3 start;
    std::vector<std::string> steps;
};

/// A controller that notes the key codes its player hands it.
class CKeyController : public Ashgrave::CPlayerBaseController
{
public:
    void Attach(CActorPlayer* thePlayer) override { player = thePlayer; }
    void Update(std::int64_t) override {}
    void OnMouseInput(const Ashgrave::SMouseEvent& event) override { keys.push_back(-event.type); }
    void OnKeyboardInput(const Ashgrave::SKeyEvent& event) override { keys.push_back(event.code); }

    std::vector<int> keys;   ///< key codes; mouse events as minus their type
};

TEST(PlayerStateSceneTest, TheInputReachesTheHumanPlayerOnlyWhileItsSceneStandsAndItSteersAUnit)
{
    GameFaceFakes::CHandedScene current;
    CStateScene scene;
    CActorPlayer player("Player", nullptr, "Player", nullptr);
    Axilane::CActor stranger("Stranger", nullptr, "Default", nullptr);
    CBaseUnit unit("Hero", nullptr, "BaseUnit", nullptr);
    CStubCamera camera;
    CKeyController controller;
    player.SetCamera(&camera);
    player.SetController(&controller);
    controller.Attach(&player);

    struct SCase
    {
        const char* what;
        bool inScene;                 ///< the scene is the current one
        TorvaneApi::IActor* human;    ///< the scene's human player
        bool steers;                  ///< the player steers the unit
        bool released;                ///< the scene was released
        bool reached;                 ///< the player is found and takes the input
    };
    const SCase cases[] = {
        {"between scenes", false, &player, true, false, false},
        {"a scene without a human player", true, nullptr, true, false, false},
        {"a human player of another kind", true, &stranger, true, false, false},
        {"a player steering no unit", true, &player, false, false, false},
        {"a released scene", true, &player, true, true, false},
        {"a standing scene", true, &player, true, false, true},
    };
    for (const SCase& one : cases)
    {
        current.scene = one.inScene ? &scene : nullptr;
        scene.human = one.human;
        scene.released = one.released;
        player.SetControlledUnit(one.steers ? &unit : nullptr);
        controller.keys.clear();
        CPlayerStateScene states;

        EXPECT_EQ(one.reached, states.HasPlayer()) << one.what;
        Ashgrave::SKeyEvent key;
        key.code = 57;
        states.PlayerKeyEvent(key);
        Ashgrave::SMouseEvent mouse;
        mouse.type = 2;
        states.PlayerMouseEvent(mouse);
        const std::vector<int> handed = one.reached ? std::vector<int>{57, -2} : std::vector<int>();
        EXPECT_EQ(handed, controller.keys) << one.what;
    }
    player.SetController(nullptr);
}

TEST(PlayerStateSceneTest, TheWeaponSlotIsTheActiveSlotOfThePartyMemberThePlayerSteers)
{
    GameFaceFakes::CHandedScene current;
    CStateScene scene;
    CActorPlayer player("Player", nullptr, "Player", nullptr);
    Ashgrave::CTeammateUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    current.scene = &scene;
    scene.human = &player;
    player.SetControlledUnit(&hero);
    CPlayerStateScene states;

    EXPECT_EQ(0, states.GetWeaponSlot()) << "no slot taken up yet";
    // Slots 1 .. 3 are taken up (empty ones leave the fists); any other number changes nothing.
    const std::pair<int, int> rows[] = {{2, 2}, {3, 3}, {4, 3}, {0, 3}, {1, 1}};
    for (const auto& row : rows)
    {
        states.SetWeaponSlot(row.first);
        EXPECT_EQ(row.second, hero.ActiveWeaponSlot) << row.first;
        EXPECT_EQ(row.second, states.GetWeaponSlot()) << row.first;
    }

    // A unit without weapon slots has none to switch.
    CBaseUnit plain("Plain", nullptr, "BaseUnit", nullptr);
    player.SetControlledUnit(&plain);
    EXPECT_EQ(0, states.GetWeaponSlot());
    states.SetWeaponSlot(2);
    player.SetControlledUnit(&hero);
    EXPECT_EQ(1, states.GetWeaponSlot());
}

TEST(PlayerStateSceneTest, TheUpdatesTheHUDSwitchAndThePauseToggleGoToTheCurrentSceneAndNowhereWithoutOne)
{
    GameFaceFakes::CHandedScene current;
    CStateScene scene;
    CPlayerStateScene states;

    // Between scenes every call does nothing and the sheet stays off.
    states.Update(40);
    states.PausedUpdate(20);
    states.ClearPauseToggle();
    EXPECT_FALSE(states.ShowsGameGUI());
    EXPECT_TRUE(scene.steps.empty());
    EXPECT_TRUE(scene.pauseToggle);

    current.scene = &scene;
    states.Update(40);
    states.PausedUpdate(20);
    EXPECT_EQ((std::vector<std::string>{"update 40", "paused 20"}), scene.steps);
    EXPECT_FALSE(states.ShowsGameGUI());
    scene.showGameGUI = true;
    EXPECT_TRUE(states.ShowsGameGUI());
    states.ClearPauseToggle();
    EXPECT_FALSE(scene.pauseToggle);
}

}
