// The player actor: its two properties, the rules for its unit going down
// and coming back, and its links to the unit, the scene and the controller,
// which every holder lets go in any order.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGraphicsFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerControllers.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/TeammateUnit.h"
#include "tests/support/StubLogicInterface.h"
#include "tests/support/TempFolder.h"
#include "tests/support/graphics/StubCamera.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorPlayer;
using Ashgrave::CBaseUnit;
using TorvaneMath::CVector3;

/// The logic module's actors by name; another name is not found (code 5).
class CNamedActors : public CStubLogicInterface
{
public:
    // A missing name throws instead of giving null, so the row that writes "Nobody" shows that the
    // player's setter survives a failing lookup and does not pass the exception on.
    TorvaneApi::IActor* ActorGet(const std::string& name) override
    {
        const auto found = actors.find(name);
        if (found == actors.end())
            throw Core::CCoreException(5, "No actor " + name, "CNamedActors::ActorGet", "ActorPlayerTest", __LINE__);
        return found->second;
    }
    /// Every named actor, as a scene's population walks them.
    std::list<TorvaneApi::IActor*> ActorGetAll() override
    {
        // The map walks in key order, so the actors come out sorted by name, not in the order a
        // test listed them.
        std::list<TorvaneApi::IActor*> all;
        for (const auto& named : actors)
            all.push_back(named.second);
        return all;
    }

    // Plain pointers that are not owned: a test keeps its actors alive for as long as a lookup may
    // reach them. It starts empty, so a scene that populates without further set-up meets no
    // actors here.
    std::map<std::string, TorvaneApi::IActor*> actors;
};

/// A unit that notes its faint, revival and teleport.
class CDownUnit : public CBaseUnit
{
public:
    // The type is passed as text, so one C++ class can stand for a "MainCharacterUnit", a
    // "TeammateUnit" or a "GoonUnit", and the rules under test see only that text change.
    CDownUnit(const std::string& name, const std::string& type) : CBaseUnit(name, nullptr, type, nullptr) {}
    // Replaces the base faint altogether: only the flag and the note remain, so whatever else a
    // test sees after a unit goes down was done by the player.
    void Faint() override
    {
        Down = true;
        calls.push_back("Faint");
    }
    void Revive() override
    {
        Down = false;
        calls.push_back("Revive");
    }
    // Really moves the unit, because the respawn test reads the place back besides the noted call.
    void Teleport(const CVector3& place) override
    {
        SetPosition(place);
        calls.push_back("Teleport");
    }
    // No expected list names this call. The tests compare whole lists, so a player that made the
    // unit leave a vehicle would fail them.
    void GetOutOfVehicle() override { calls.push_back("GetOutOfVehicle"); }

    // Calls in the order they came; the comparisons check that order too, for example "Revive"
    // before "Teleport".
    std::vector<std::string> calls;
};

/// A scene whose respawn point the test sets.
class CRespawnScene : public Ashgrave::CActorScene
{
public:
    CRespawnScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    void SetRespawnPoint(const CVector3& point) { PlayerStartPosition = point; }
};

class ActorPlayerTest : public ::testing::Test
{
protected:
    // The body runs after all three members are built, so the player is constructed before the
    // logic interface is handed out, and only later calls can reach the named actors.
    ActorPlayerTest() { apis.logic = &logic; }

    // Members are destroyed in reverse order: the player goes first, while the logic and the
    // handed interfaces still stand.
    GameFaceFakes::CHandedApis apis;
    CNamedActors logic;
    CActorPlayer player{"Player", nullptr, "Player", nullptr};
};

// A refused value of a known property raises nothing, so the unchanged text read back is the only
// sign of the refusal. Only an unknown property name throws.
TEST_F(ActorPlayerTest, PlayerTypeTakesItsThreeTextsOnlyAndControllingUnitNamesAUnitOrNone)
{
    CBaseUnit unit("Hero", nullptr, "BaseUnit", nullptr);
    CBaseUnit other("Other", nullptr, "BaseUnit", nullptr);
    Axilane::CActor crate("Crate", nullptr, "Default", nullptr);
    // The crate is found by name like the units but is a plain actor, which separates "no such
    // actor" from "an actor of the wrong class".
    logic.actors = {{"Hero", &unit}, {"Other", &other}, {"Crate", &crate}};
    EXPECT_EQ("Human", player.GetPropertyValue("PlayerType"));
    EXPECT_EQ("", player.GetPropertyValue("controllingUnit"));

    struct SRow
    {
        const char* property;
        const char* written;
        const char* read;
    };
    // In order: each row starts from what the rows before it left.
    const SRow rows[] = {
        {"PlayerType", "AI", "AI"},
        {"PlayerType", "Robot", "AI"},           // not an option: the type stays
        {"PlayerType", "Network", "Network"},
        {"PlayerType", "human", "Network"},      // the options' case counts
        {"PlayerType", "Human", "Human"},
        {"controllingUnit", "Hero", "Hero"},
        {"controllingUnit", "Nobody", "Hero"},   // the lookup fails: the unit stays
        {"controllingUnit", "Crate", "Hero"},    // an actor that is no unit: the unit stays
        {"controllingUnit", "Other", "Other"},
        {"controllingUnit", "", ""},             // empty: no unit
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.property) + " = \"" + row.written + "\"");
        player.SetPropertyValue(row.property, row.written);
        EXPECT_EQ(row.read, player.GetPropertyValue(row.property));
    }
    // The last row wrote an empty name. This checks that the pointer itself is gone, not only its
    // text, so the player holds neither local unit when they are destroyed.
    EXPECT_EQ(nullptr, player.GetControlledUnit());

    // Names the player does not have are refused either way.
    for (bool write : {true, false})
    {
        try
        {
            if (write)
                player.SetPropertyValue("Speed", "1");
            else
                player.GetPropertyValue("Speed");
            // Reached only when the call above did not throw, so a property that is silently
            // accepted fails the test.
            ADD_FAILURE() << "no refusal";
        }
        catch (const Core::CCoreException& refusal)
        {
            // The failed actor lookup uses code 5 as well, so the code alone would not tell the
            // two apart; the description does.
            EXPECT_EQ(5, refusal.GetErrorCode());
            EXPECT_EQ("Property not found", refusal.GetDescription());
        }
    }
}

TEST_F(ActorPlayerTest, TheUnitStandsForThePlayersPlaceAndItsDiagnosticsAskForOne)
{
    CBaseUnit unit("Hero", nullptr, "BaseUnit", nullptr);
    std::list<TorvaneApi::CComponentMessage> messages;
    player.GetDiagnostics(messages);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(Core::LMT_WARNING, messages.front().type);

    // Without a camera the player does not move, nor moves the unit.
    player.SetControlledUnit(&unit);
    // The player has a unit but no camera yet, so the call must change nothing and the unit stays
    // at its starting place.
    player.SetPosition(CVector3(4, 0, 4));
    EXPECT_EQ(CVector3(), unit.GetPosition());
    CStubCamera camera;
    player.SetCamera(&camera);
    player.SetPosition(CVector3(1, 2, 3));
    EXPECT_EQ(CVector3(1, 2, 3), unit.GetPosition());
    // The other direction: the unit moves by itself, and the player must report the unit's present
    // place rather than the (1, 2, 3) it was last given.
    unit.SetPosition(CVector3(7, 0, 7));
    EXPECT_EQ(CVector3(7, 0, 7), player.GetPosition());

    // Emptied first so that the warning from the start of the test cannot be mistaken for a new
    // one.
    messages.clear();
    player.GetDiagnostics(messages);
    EXPECT_TRUE(messages.empty());
}

// Each row gets a fresh world, game and unit, but the player is shared, so it must let its unit go
// at the end of each round.
TEST_F(ActorPlayerTest, AUnitGoingDownFaintsOwesExperienceByItsLevelAndTellsTheGame)
{
    struct SRow
    {
        const char* type;
        int level;
        float debt;                          ///< added to the debt
        std::vector<std::string> calls;      ///< the HUD's and the listeners'
    };
    // The debt does not grow in proportion to the level: 100 at level 1 but 600 at level 3, and
    // nothing at level 0. Only the main character's fall puts a message on the HUD, and it comes
    // before the listeners are told.
    const SRow rows[] = {
        {"BaseUnit", 3, 600.0f, {"quests 14", "dialog 14", "mode 14"}},
        {"MainCharacterUnit", 1, 100.0f, {"message 19 You are dead", "quests 14", "dialog 14", "mode 14"}},
        {"TeammateUnit", 0, 0.0f, {"quests 14", "dialog 14", "mode 14"}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.type) + " at level " + std::to_string(row.level));
        RpgFakes::CFakeWorld world;
        RpgFakes::CHandedRpgGame game(world);
        // No row has the level -1, so an event that never arrives fails every row, including the
        // one that expects 0.
        int dispatchedValue = -1;
        // All the listeners' events pass through here; the value is taken from the "mode" one,
        // which the expected lists put last.
        world.onEvent = [&](const std::string& listener, const Ashgrave::CGameEvent& event) {
            if (listener == "mode")
                dispatchedValue = event.value;
        };
        CDownUnit unit("Hero", row.type);
        unit.GetRpgRecord().characterLevel = row.level;
        // The debt starts above zero so that adding can be told from overwriting: at level 3 the
        // result must be 10 + 600 = 610, not 600.
        unit.GetRpgRecord().experienceManager.debt = 10.0f;
        player.SetControlledUnit(&unit);
        player.OnControlledUnitDown();
        EXPECT_EQ(std::vector<std::string>{"Faint"}, unit.calls);
        EXPECT_FLOAT_EQ(10.0f + row.debt, unit.GetRpgRecord().experienceManager.debt);
        EXPECT_EQ(row.calls, world.calls);
        EXPECT_EQ(row.level, dispatchedValue);
        // The unit ends with this round while the player lives on, so the link is cut before the
        // unit goes.
        player.SetControlledUnit(nullptr);
    }
}

/// A party unit whose faint only marks it down.
class CDownMember : public Ashgrave::CTeammateUnit
{
public:
    // Always a teammate by C++ class, whatever the type text says. The "GoonUnit" row therefore
    // shows that the rule goes by the text and not by the class.
    explicit CDownMember(const std::string& type) : CTeammateUnit("Hero", nullptr, type, nullptr) {}
    void Faint() override { Down = true; }
};

// An infected party unit gains 5 (30 to 35) and one with exposure switched on gains 10 (40 to 50).
// Each switch works alone, as the two teammate rows show.
TEST_F(ActorPlayerTest, APartyUnitGoingDownCatchesMoreOfItsInfectionAndOfTheWeather)
{
    struct SRow
    {
        const char* type;
        bool infected;
        bool exposureOn;
        float infection;                     ///< after, from 30
        float exposure;                      ///< after, from 40
        std::vector<std::string> messages;   ///< the HUD's
    };
    // Only the infection is announced: the third row raises the exposure and still expects no
    // message. For the main character the death message comes before the infection's.
    const SRow rows[] = {
        {"MainCharacterUnit", true, true, 35.0f, 50.0f,
         {"message 19 You are dead", "message 20 Infection increased by 5"}},
        {"TeammateUnit", true, false, 35.0f, 40.0f, {"message 20 Infection increased by 5"}},
        {"TeammateUnit", false, true, 30.0f, 50.0f, {}},
        // Another kind of unit carries neither.
        {"GoonUnit", true, true, 30.0f, 40.0f, {}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.type) + (row.infected ? " infected" : "") + (row.exposureOn ? " exposed" : ""));
        RpgFakes::CFakeWorld world;
        RpgFakes::CHandedRpgGame game(world);
        CDownMember unit(row.type);
        // Both amounts are set even where their switch is off, so a rise that ignored the switch
        // would show.
        unit.Infected = row.infected;
        unit.Infection = 30.0f;
        unit.WeatherExposureOn = row.exposureOn;
        unit.WeatherExposure = 40.0f;
        player.SetControlledUnit(&unit);
        player.OnControlledUnitDown();
        EXPECT_FLOAT_EQ(row.infection, unit.Infection);
        EXPECT_FLOAT_EQ(row.exposure, unit.WeatherExposure);
        std::vector<std::string> messages;
        // The listeners' notes are in the same list. rfind with position 0 can match only at the
        // very start, which makes it a test for the prefix and keeps just the HUD's messages.
        for (const std::string& call : world.calls)
            if (call.rfind("message", 0) == 0)
                messages.push_back(call);
        EXPECT_EQ(row.messages, messages);
        player.SetControlledUnit(nullptr);
    }
}

TEST_F(ActorPlayerTest, ARespawnPutsTheUnitAtTheRespawnPointAndTheHealthyPartyBesideIt)
{
    CRespawnScene scene;
    scene.SetRespawnPoint(CVector3(10, 1, 20));
    // The respawn point belongs to the scene, so the player must be part of it before it can
    // respawn its unit there.
    ASSERT_EQ(0, scene.ComponentAdd(&player));
    CDownUnit hero("Hero", "MainCharacterUnit");
    hero.Down = true;
    player.SetControlledUnit(&hero);
    Ashgrave::CRPGAttribute* health = hero.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    Ashgrave::CRPGAttribute* stamina = hero.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_STAMINA);
    ASSERT_TRUE(health != nullptr && stamina != nullptr);
    // Only the maximums are set, to different numbers, so the 80 and 40 found at the end can have
    // come only from the respawn filling each attribute from its own maximum.
    health->maximum = 80.0f;
    stamina->maximum = 40.0f;

    struct SMate
    {
        const char* name;
        const char* type;
        bool playerControlled;
        bool down;
        CVector3 expected;   ///< where the respawn leaves it
    };
    const CVector3 away(-5, 0, -5);
    // Places run in steps of 0.5 along x from the respawn point at x = 10, and only a mate that
    // qualifies uses one up. Ada gets 10.5, Bo and Cy are passed over, Dee gets 11, the goon is
    // passed over and Eve gets 11.5.
    const SMate mates[] = {
        {"Ada", "TeammateUnit", true, false, CVector3(10.5f, 1, 20)},
        {"Bo", "TeammateUnit", true, true, away},        // down: no place used up
        {"Cy", "TeammateUnit", false, false, away},      // not the player's
        {"Dee", "TeammateUnit", true, false, CVector3(11, 1, 20)},
        {"Goon", "GoonUnit", true, false, away},         // not a teammate
        {"Eve", "TeammateUnit", true, false, CVector3(11.5f, 1, 20)},
    };
    // The scene is given plain pointers to these units. Holding each by its own pointer keeps the
    // addresses valid when the vector grows.
    std::vector<std::unique_ptr<CDownUnit>> units;
    // The hero is among the scene's units as well, yet must end at the respawn point itself and
    // not at a place beside it.
    scene.AddUnit(&hero);
    for (const SMate& mate : mates)
    {
        units.push_back(std::make_unique<CDownUnit>(mate.name, mate.type));
        CDownUnit& unit = *units.back();
        unit.Down = mate.down;
        // Whether the player controls a mate is kept as the text of a named property, so it is
        // added here and set to "True" or "False".
        Core::CCoreProperty* controlled = unit.AddProperty("PlayerControlled");
        controlled->SetValue(mate.playerControlled ? "True" : "False");
        // Every mate starts at the same far place, so one that the respawn passes over is
        // recognised by still being there.
        unit.SetPosition(away);
        scene.AddUnit(&unit);
    }

    player.RespawnControlledUnit();
    EXPECT_EQ((std::vector<std::string>{"Revive", "Teleport"}), hero.calls);
    EXPECT_EQ(CVector3(10, 1, 20), hero.GetPosition());
    // The loop above added one unit for each row in row order, so one index serves both lists.
    for (std::size_t at = 0; at < units.size(); ++at)
        EXPECT_EQ(mates[at].expected, units[at]->GetPosition()) << mates[at].name;
    EXPECT_FLOAT_EQ(80.0f, health->base);
    EXPECT_FLOAT_EQ(40.0f, stamina->current);
    // The scene is local and ends before the fixture's player, so the player is taken out first.
    scene.ComponentRemove(&player);
}

/// A sub-actor of the player that hears the events passed on to it.
class CPlayerEar : public Axilane::CActor
{
public:
    CPlayerEar() : CActor("Ear", nullptr, "Ear", nullptr) {}
    // Only notes the id and reports success; nothing is passed further down.
    int RaiseEvent(Core::IEvent* event) override
    {
        heard.push_back(event->GetID());
        return 0;
    }
    std::vector<int> heard;
};

TEST_F(ActorPlayerTest, ASceneLoadGivesThePlayerTheMainCameraAndEventsOneHundredToOneHundredAndFiveStayAway)
{
    GameGraphicsFakes::CGraphics graphics;
    apis.graphics = &graphics;
    // PostSerialize takes its flags inside a pointer argument. The value is bits and not an
    // address, so nothing may follow it.
    const auto flags = [](std::uintptr_t bits) { return reinterpret_cast<void*>(bits); };
    // Each of these three calls misses one condition: the first is a project and not a scene, the
    // second lacks the by-path flag, and the third passes false as its second argument. None may
    // give the camera or switch the automatic update off.
    player.PostSerialize(nullptr, true, flags(Core::SF_PROJECT | Core::SF_BY_PATH), nullptr);
    player.PostSerialize(nullptr, true, flags(Core::SF_SCENE), nullptr);
    player.PostSerialize(nullptr, false, flags(Core::SF_SCENE | Core::SF_BY_PATH), nullptr);
    EXPECT_EQ(nullptr, player.GetCamera());
    EXPECT_TRUE(player.GetAutomaticUpdate());
    player.PostSerialize(nullptr, true, flags(Core::SF_SCENE | Core::SF_BY_PATH), nullptr);
    EXPECT_EQ(graphics.CameraGet("MainCamera"), player.GetCamera());
    EXPECT_FALSE(player.GetAutomaticUpdate());
    // The player already holds a camera from the load before, so this shows that a later load
    // drops it instead of keeping an old one.
    graphics.hasCamera = false;   // a scene without one leaves the player without a camera
    player.PostSerialize(nullptr, true, flags(Core::SF_SCENE | Core::SF_BY_PATH), nullptr);
    EXPECT_EQ(nullptr, player.GetCamera());

    CPlayerEar ear;
    ASSERT_EQ(0, player.ComponentAdd(&ear));
    // The ids sit on both sides of each border: 99 and 106 just outside, 100 and 105 on the edges,
    // 103 inside.
    const std::vector<int> ids = {99, 100, 103, 105, 106};
    // Every id gets a handler that passes it to the children, so the ids the ear misses were held
    // back by the player and not for want of a handler.
    for (int id : ids)
        player.GetBlueprint()->AddEventHandler("On" + std::to_string(id), TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN,
                                               nullptr, static_cast<std::int16_t>(id), true);
    for (int id : ids)
    {
        Core::CEvent event;
        event.SetID(id);
        // An event that is held back also returns 0, so the caller cannot tell it from one that
        // was delivered.
        EXPECT_EQ(0, player.RaiseEvent(&event));
    }
    player.ComponentRemove(&ear);
    EXPECT_EQ((std::vector<int>{99, 106}), ear.heard);
}

/// The main camera: where it was put.
class CSceneCamera : public CStubCamera
{
public:
    // Keeps the place so that the test can compare it; where the camera looks is ignored.
    void SetPosition(const CVector3& at) override { position = at; }
    CVector3 GetPosition() override { return position; }
    void LookAt(const CVector3&) override {}
    CVector3 position;
};

TEST_F(ActorPlayerTest, TheSceneStartsThePlayerUnderTheBirdsEyeCameraSwitchesAndLetsGoOnRelease)
{
    // The story scene's start writes the profile's progress under the project.
    const TestSupport::CScratchFolder project;
    // Declared after the folder, so it is destroyed first, while the folder still exists.
    const GameFaceFakes::CHandedPlace place(project.path + "/Game");
    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    CSceneCamera camera;
    CBaseUnit hero("Hero", nullptr, "BaseUnit", nullptr);
    hero.SetPosition(CVector3(3, 0, 4));
    // Facing -z makes +z the side behind the unit, which is where the camera is expected below.
    hero.SetDirection(CVector3(0, 0, -1));
    ASSERT_EQ(0, scene.ComponentAdd(&player));
    // Camera and unit are both given before the scene populates, since that step already places
    // the one by the other.
    player.SetCamera(&camera);
    player.SetControlledUnit(&hero);

    scene.Populate();
    Ashgrave::CPlayerBirdsEyeController& birdsEye = scene.GetBirdsEyeController();
    EXPECT_EQ(&birdsEye, player.GetController());
    EXPECT_EQ(&player, birdsEye.GetPlayer());
    EXPECT_EQ(CVector3(3, 0, 4), scene.GetPlayerStartPosition());
    // From the unit at (3, 0, 4): 0 + 15 gives the height and 4 + 5 the place behind it.
    EXPECT_EQ(CVector3(3, 15, 9), camera.position);   // the unit's own distances: 15 up, 5 behind

    // A switch has to change both ends: the player names the new controller, and the old one no
    // longer names the player.
    scene.UseFreeController();
    EXPECT_EQ(&scene.GetFreeController(), player.GetController());
    EXPECT_EQ(nullptr, birdsEye.GetPlayer());
    scene.SetCameraDistances(1, 2, 3);   // the bird's-eye camera steers nothing now
    EXPECT_FLOAT_EQ(15.0f, hero.CameraHeight);

    scene.UseBirdsEyeController();
    EXPECT_EQ(nullptr, scene.GetFreeController().GetPlayer());
    // The same call as before now reaches the unit, because the bird's-eye controller has its
    // player back. The distances are stored in the unit's own fields.
    scene.SetCameraDistances(1, 2, 3);
    EXPECT_FLOAT_EQ(1.0f, hero.CameraHorizontalDistance);
    EXPECT_FLOAT_EQ(2.0f, hero.CameraBehindDistance);
    EXPECT_FLOAT_EQ(3.0f, hero.CameraHeight);
    // The new distances give 0 + 3 up and 4 + 2 behind. The horizontal distance of 1 does not move
    // the camera sideways: x stays 3.
    scene.UpdatePlayerFrame(40);   // a frame's start places the camera anew
    EXPECT_EQ(CVector3(3, 3, 6), camera.position);

    scene.Release();
    EXPECT_EQ(nullptr, player.GetController());
    EXPECT_EQ(nullptr, birdsEye.GetPlayer());
    // Left at (3, 3, 6), the camera would look the same whether or not it was placed again, so it
    // is moved to zero first.
    camera.position = CVector3();
    scene.UpdatePlayerFrame(40);   // a released scene updates no player
    EXPECT_EQ(CVector3(), camera.position);
    scene.ComponentRemove(&player);
}

// A link has two ends set by two calls, SetController on the player and Attach on the controller.
// Each part lets a different side go first and checks the end that remains.
TEST_F(ActorPlayerTest, PlayerControllerSceneAndUnitForgetEachOtherInAnyOrder)
{
    CBaseUnit unit("Hero", nullptr, "BaseUnit", nullptr);
    // The controller goes first: the player holds no controller any more.
    {
        // Owned by the inner block, so it is destroyed at the closing brace while still attached
        // to the player.
        auto controller = std::make_unique<Ashgrave::CPlayerFreeController>();
        player.SetController(controller.get());
        controller->Attach(&player);
    }
    EXPECT_EQ(nullptr, player.GetController());

    // The player goes first: the controller holds no player any more.
    Ashgrave::CPlayerFreeController controller;
    {
        // This player ends with the block while the controller, declared outside it, lives on.
        CActorPlayer leaving("Leaving", nullptr, "Player", nullptr);
        leaving.SetController(&controller);
        controller.Attach(&leaving);
    }
    EXPECT_EQ(nullptr, controller.GetPlayer());

    // The player lets its controller go, or takes another, before either goes:
    // the controller it let go holds no player any more.
    for (bool another : {false, true})
    {
        Ashgrave::CPlayerFreeController next;
        player.SetController(&controller);
        controller.Attach(&player);
        // The next controller is never attached, so only the first one's link back to the player
        // is under test.
        player.SetController(another ? &next : nullptr);
        EXPECT_EQ(nullptr, controller.GetPlayer()) << (another ? "another controller" : "no controller");
        // The next controller ends with this round, so the player lets it go beforehand.
        player.SetController(nullptr);
    }

    // The scene hears of the unit leaving: its player lets go of it.
    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    ASSERT_EQ(0, scene.ComponentAdd(&player));
    player.SetControlledUnit(&unit);
    // The unit is still alive here, so the empty link afterwards comes from the scene's notice and
    // not from the unit's destruction.
    scene.ForgetActor(&unit);
    EXPECT_EQ(nullptr, player.GetControlledUnit());
    scene.ComponentRemove(&player);
}

}
