// The player's camera controllers: the bird's-eye controller's orders to
// the unit for each bound action, the vehicles its action key enters, its
// camera placement and zoom limits and its fading camera shake, on the
// elapsed times the test hands it.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameInputFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/base/input/GameKeyBindings.h"
#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyBindings.h"
#include "game/base/input/KeyCodes.h"
#include "game/base/ModuleValues.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerControllers.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Weapon.h"
#include "game/world/things/PickableMapObjects.h"
#include "game/world/things/PickableUnitContainer.h"
#include "game/world/things/Vehicle.h"
#include "tests/support/graphics/StubCamera.h"

#include <TorvaneMath/Angle.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CPlayerBirdsEyeController;
using Ashgrave::SKeyEvent;
using Ashgrave::SMouseEvent;
using TorvaneMath::CVector3;

/// A unit that notes every order, "<name> <order>", in a shared list.
class COrderedUnit : public CBaseUnit
{
public:
    // The list is kept by reference, so it must be built before the unit and outlive it; several
    // units can share one list, which keeps their orders in one sequence.
    COrderedUnit(const std::string& name, std::vector<std::string>& theOrders)
        : CBaseUnit(name, nullptr, "BaseUnit", nullptr), orders(theOrders)
    {
    }
    void StartWalking(bool forward) override { Note(forward ? "Walk forward" : "Walk backward"); }
    void StopWalking() override { Note("StopWalk"); }
    void StartStrafing(bool left) override { Note(left ? "Strafe left" : "Strafe right"); }
    void StopStrafing() override { Note("StopStrafe"); }
    void StartRunning() override { Note("Run"); }
    void StopRunning() override { Note("StopRun"); }
    void StartRotating(bool leftwards, float amount) override
    {
        // The bool prints as 1 or 0 and the amount is cut to a whole number toward zero, so a
        // leftward turn by 4.0 reads "Rotate 1 4".
        Note("Rotate " + std::to_string(leftwards) + " " + std::to_string(int(amount)));
    }
    void StopRotating() override { Note("StopRotation"); }
    void StartAttack() override { Note("StartAttack"); }
    void StopAttack() override { Note("StopAttack"); }
    void StartThrowingGrenade() override { Note("BeginGrenade"); }
    void StopThrowingGrenade() override { Note("ReleaseGrenade"); }
    void StartThrowingFlare() override { Note("BeginFlare"); }
    void StopThrowingFlare() override { Note("ReleaseFlare"); }
    void StartPlantingMine() override { Note("BeginMine"); }
    void StopPlantingMine() override { Note("ReleaseMine"); }
    // Only noted: Vehicle stays as the test set it, so the test itself must put the unit in and
    // out of a vehicle.
    void LeaveVehicle() override { Note("LeaveVehicle"); }
    void EnterVehicle(CBaseUnit* vehicle) override { Note("Enter " + vehicle->GetName()); }
    // Only noted as well: CarriedActor is not cleared, which is why the container test below uses
    // a plain CBaseUnit instead.
    void DropCarriedActor() override { Note("DropCarried"); }

    // The unit's own name leads each entry, so an order that reached the tank instead of the hero
    // shows up as a mismatch.
    void Note(const std::string& order) { orders.push_back(GetName() + " " + order); }

    std::vector<std::string>& orders;
};

/// The keyboard with the keys the test holds down.
class CHeldKeyboard : public GameInputFakes::CKeyboardManager
{
public:
    // Answers from the set alone; sending a key event does not change it, so a test that needs a
    // key held down must put it into the set itself.
    bool IsKeyDown(int code) override { return held.count(code) > 0; }
    std::set<int> held;
};

/// The input interface whose keyboard is the test's.
class CHeldInput : public GameInputFakes::CInput
{
public:
    TorvaneApi::IKeyboardControlManager* KeyboardControlManagerGet(const std::string& name) override
    {
        return name == "Keyboard" ? &held : nullptr;
    }
    CHeldKeyboard held;
};

/// The main camera: where it was put and where it was told to look.
class CPlacedCamera : public CStubCamera
{
public:
    void SetPosition(const CVector3& at) override { position = at; }
    CVector3 GetPosition() override { return position; }
    // Looking at a target leaves direction untouched, so the camera keeps facing -z unless a test
    // assigns another direction.
    void LookAt(const CVector3& target) override { lookedAt = target; }
    CVector3 GetDirection() override { return direction; }
    void MoveRelative(const CVector3& offset) override { moves.push_back(offset); }
    // Yaw and Pitch append to the same list, so the order of the two calls can be checked as well
    // as their angles.
    void Yaw(const TorvaneMath::CRadian& angle) override { turns.push_back(angle.valueRadians()); }
    void Pitch(const TorvaneMath::CRadian& angle) override { turns.push_back(angle.valueRadians()); }

    std::vector<CVector3> moves;   ///< relative moves, in order
    std::vector<float> turns;      ///< yaw then pitch of each turn, radians
    CVector3 position;
    CVector3 lookedAt;
    CVector3 direction{0.0f, 0.0f, -1.0f};
};

namespace KeyAction = Ashgrave::KeyActions;
namespace KeyCode = Ashgrave::KeyCodes;

// Keys of the test's bindings.
const int kW = KeyCode::W, kS = KeyCode::S, kA = KeyCode::A, kD = KeyCode::D, kShift = KeyCode::LShift,
          kCaps = KeyCode::Capital, kE = KeyCode::E, kG = KeyCode::G, kZ = KeyCode::Z, kX = KeyCode::X,
          kSpace = KeyCode::Space, kF = KeyCode::F, kUnbound = 99;

// Wires one player, one controlled unit, one camera and one bird's-eye controller together. Tests
// send events to the controller and read the results from the order list, the camera or the
// controller's own getters. A test that brings its own controller must hand the fixture's one back
// to the player before its own goes out of scope.
class PlayerControllersTest : public ::testing::Test
{
protected:
    PlayerControllersTest()
    {
        apis.input = &input;
        input.held.BindEscape();
        const std::pair<int, int> keys[] = {
            {kW, KeyAction::WalkForward},   {kS, KeyAction::WalkBackward},    {kA, KeyAction::StrafeLeft},
            {kD, KeyAction::StrafeRight},   {kShift, KeyAction::Run},         {kCaps, KeyAction::ToggleRun},
            {kE, KeyAction::PickupItem},    {kG, KeyAction::ThrowGrenade},    {kZ, KeyAction::ThrowFlare},
            {kX, KeyAction::PlantMine},     {kSpace, KeyAction::Action},      {kF, KeyAction::ToggleFlashlight}};
        for (const auto& key : keys)
            bindings.bindings.BindKey(key.first, key.second);
        // These numbers match the type given to Mouse() below: type 7 carries movement and wheel,
        // type 1 is the button that fires.
        bindings.bindings.BindMouseButton(7, KeyAction::RotateCharacter);
        bindings.bindings.BindMouseButton(1, KeyAction::FirePrimary);
        // This state lives outside the fixture, so it is put back to its initial value here;
        // otherwise a key time left by one test could suppress a toggle in the next.
        Ashgrave::PlayerDebounce() = Ashgrave::SPlayerDebounce();
        // These factors are static too, and the expected numbers depend on them. With a camera
        // height of 10, a wheel value of 120 changes the zoom by 120 * 0.01 / 10 = 0.12.
        Ashgrave::CModuleValues::SetMouseWheelFactor(0.01f);
        Ashgrave::CModuleValues::SetMouseRotationFactor(0.5f);
        Ashgrave::CModuleValues::SetMouseVehicleRotationFactor(1.0f);
        hero.SetDirection(CVector3(0, 0, -1));
        // Attach places the camera around the controlled unit, so the player gets its camera and
        // unit before the controller is attached.
        player.SetCamera(&camera);
        player.SetControlledUnit(&hero);
        player.SetController(&controller);
        controller.Attach(&player);
        // A constant 0 in place of random numbers makes the shake's push exactly predictable.
        controller.SetRandom([] { return 0; });
    }
    // The controller is declared after the player and so destroyed before it; detaching it here
    // keeps the player from holding a pointer to a dead controller while it is torn down.
    ~PlayerControllersTest() override { player.SetController(nullptr); }

    // State is 2 for pressed, 1 for held and 0 for released; time is in milliseconds and matters
    // only to the run mode test here.
    static SKeyEvent Key(int code, int state, unsigned int time = 0)
    {
        SKeyEvent event;
        event.code = code;
        event.state = state;
        event.time = time;
        return event;
    }
    // The three values are the sideways movement, the vertical movement and the wheel, in that
    // order.
    static SMouseEvent Mouse(int type, int state, float x = 0, float y = 0, float wheel = 0)
    {
        SMouseEvent event;
        event.type = type;
        event.state = state;
        event.values[0] = x;
        event.values[1] = y;
        event.values[2] = wheel;
        return event;
    }

    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
    CHeldInput input;
    GameFaceFakes::CHandedKeyBindings bindings;
    // Must stay above the two units, which bind a reference to it when they are built.
    std::vector<std::string> orders;
    COrderedUnit hero{"Hero", orders};
    COrderedUnit tank{"Tank", orders};
    CPlacedCamera camera;
    Ashgrave::CActorPlayer player{"Player", nullptr, "Player", nullptr};
    CPlayerBirdsEyeController controller;
};

// Each row sets up the unit's situation, sends one key event and compares the complete list, so a
// surplus order or a wrong sequence fails as well as a missing one.
TEST_F(PlayerControllersTest, EachBoundKeyGivesTheUnitItsOrders)
{
    struct SRow
    {
        const char* name;
        int key;
        int state;                        ///< 2 pressed, 0 released, 1 held
        // Read when a key is let go: the movement still held down is ordered again after the stop,
        // as in "Walk backward" after "StopWalk".
        std::set<int> held;               ///< keys down at the time
        // Set up by sending a real "Run" press, not through the held set, since the controller
        // learns of running from the event.
        bool runHeld;                     ///< "Run" pressed before
        bool driving;                     ///< the unit sits in the tank
        bool carrying;                    ///< the unit carries something
        std::vector<std::string> orders;  ///< what the unit (or tank) is told
    };
    // Running is ordered along with a forward press but not with a backward press. It is ordered
    // again, though, when a release makes the unit resume walking, even backward. Letting go of a
    // strafe key also stops the walk, so a forward key still held gives "StopStrafe", "StopWalk",
    // "Walk forward". While driving, walking goes to the tank, but the action key still addresses
    // the hero.
    const SRow rows[] = {
        {"forward", kW, 2, {}, false, false, false, {"Hero Walk forward"}},
        {"forward running", kW, 2, {}, true, false, false, {"Hero Walk forward", "Hero Run"}},
        {"forward held", kW, 1, {}, false, false, false, {}},
        {"forward let go", kW, 0, {}, false, false, false, {"Hero StopWalk"}},
        {"forward let go, back held", kW, 0, {kS}, true, false, false,
         {"Hero StopWalk", "Hero Walk backward", "Hero Run"}},
        {"back", kS, 2, {}, true, false, false, {"Hero Walk backward"}},
        {"back let go, forward held", kS, 0, {kW}, false, false, false, {"Hero StopWalk", "Hero Walk forward"}},
        {"left", kA, 2, {}, false, false, false, {"Hero Strafe left"}},
        {"left let go, forward and run held", kA, 0, {kW}, true, false, false,
         {"Hero StopStrafe", "Hero StopWalk", "Hero Walk forward", "Hero Run"}},
        {"left let go, right held", kA, 0, {kD}, false, false, false,
         {"Hero StopStrafe", "Hero Strafe right", "Hero StopWalk"}},
        {"right let go, back held", kD, 0, {kS}, false, false, false,
         {"Hero StopStrafe", "Hero StopWalk", "Hero Walk backward"}},
        {"run", kShift, 2, {}, false, false, false, {"Hero Run"}},
        {"run let go", kShift, 0, {}, false, false, false, {"Hero StopRun"}},
        {"grenade", kG, 2, {}, false, false, false, {"Hero BeginGrenade"}},
        {"grenade let go", kG, 0, {}, false, false, false, {"Hero ReleaseGrenade"}},
        {"flare", kZ, 2, {}, false, false, false, {"Hero BeginFlare"}},
        {"mine let go", kX, 0, {}, false, false, false, {"Hero ReleaseMine"}},
        {"grenade while carrying", kG, 2, {}, false, false, true, {}},
        {"grenade while driving", kG, 2, {}, false, true, false, {}},
        {"forward while driving", kW, 2, {}, false, true, false, {"Tank Walk forward"}},
        {"action while driving", kSpace, 2, {}, false, true, false, {"Hero LeaveVehicle"}},
        {"action while carrying", kSpace, 2, {}, false, false, true, {"Hero DropCarried"}},
        {"unbound key", kUnbound, 2, {}, false, false, false, {}},
    };
    // It only has to be something carried; the hero outlives it, so CarriedActor is cleared again
    // after the loop.
    Axilane::CActor crate("Crate", nullptr, "Default", nullptr);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        hero.Vehicle = row.driving ? &tank : nullptr;
        hero.CarriedActor = row.carrying ? &crate : nullptr;
        input.held.held = row.held;
        // Sent before the list is cleared, so the "Run" order of this press is not counted among
        // the row's own.
        if (row.runHeld)
            controller.OnKeyboardInput(Key(kShift, 2));
        orders.clear();
        controller.OnKeyboardInput(Key(row.key, row.state));
        EXPECT_EQ(row.orders, orders);
        // Ends the run so that it does not carry over into the next row; whatever this release
        // orders is dropped by the next row's clear.
        controller.OnKeyboardInput(Key(kShift, 0));
    }
    hero.Vehicle = nullptr;
    hero.CarriedActor = nullptr;

    // While the controls are taken away, no key reaches the unit.
    player.SetControlsEnabled(false);
    // The last row's release of the run key may have left an order, which would make the emptiness
    // check below fail.
    orders.clear();
    controller.OnKeyboardInput(Key(kW, 2));
    EXPECT_TRUE(orders.empty());
}

/// A scene whose vehicles the test lists.
class CVehicleScene : public Ashgrave::CActorScene
{
public:
    CVehicleScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::Vehicles;
};

// One press looks at all six vehicles: Plain is of the wrong kind, Broken is broken, Narrow stands
// 4 away with an entry radius of 2 and Far stands 6 away. Tank1 and Racer1 remain. The hero merely
// notes "Enter" without boarding, so both orders appear.
TEST_F(PlayerControllersTest, TheActionKeyEntersTheVehiclesWithinTheirOwnEntryRadiusThatAreNotBroken)
{
    CVehicleScene scene;
    CPlayerBirdsEyeController inScene(&scene);
    player.SetController(&inScene);
    inScene.Attach(&player);
    // With the hero at the origin and the vehicles on the x axis, each x below is simply the
    // distance.
    hero.SetPosition(CVector3(0, 0, 0));
    Ashgrave::CVehicle plain("Plain", nullptr, "Vehicle", nullptr);        // not a kind the action looks for
    Ashgrave::CTank broken("Broken", nullptr, "Tank", nullptr);
    Ashgrave::CTank working("Tank1", nullptr, "Tank", nullptr);
    Ashgrave::CRacer racer("Racer1", nullptr, "Racer", nullptr);
    Ashgrave::CRunabout narrow("Narrow", nullptr, "Runabout", nullptr);   // its own radius is too short
    Ashgrave::CRacer far("Far", nullptr, "Racer", nullptr);               // beyond five metres
    broken.SetPropertyValue("Broken", "True");
    narrow.EntryRadius = 2.0f;
    // The racer at 3 is listed before the working tank at 2, so the expected order can only come
    // from the distances and not from the order of the list.
    const std::pair<Ashgrave::CVehicle*, float> placed[] = {{&plain, 0.5f}, {&broken, 1.0f}, {&racer, 3.0f},
                                                           {&working, 2.0f}, {&narrow, 4.0f}, {&far, 6.0f}};
    for (const auto& one : placed)
    {
        one.first->SetPosition(CVector3(one.second, 0, 0));
        scene.Vehicles.Append(one.first);
    }
    orders.clear();
    inScene.OnKeyboardInput(Key(kSpace, 2));
    // Only the entries matter here; other orders the same key press may give are left out of the
    // comparison.
    std::vector<std::string> entered;
    for (const std::string& order : orders)
        if (order.find(" Enter ") != std::string::npos)
            entered.push_back(order);
    // Nearest first.
    EXPECT_EQ((std::vector<std::string>{"Hero Enter Tank1", "Hero Enter Racer1"}), entered);
    // The vehicles are locals declared after the scene and die before it, so the list is emptied
    // while its pointers are still valid.
    scene.Vehicles.Clear();
    // The player outlives inScene and must not keep pointing to it.
    player.SetController(&controller);
}

TEST_F(PlayerControllersTest, TheMouseTurnsTheUnitOrItsVehicleAndFiresItsWeapon)
{
    struct SRow
    {
        const char* name;
        SMouseEvent event;
        bool driving;
        bool armed;
        std::vector<std::string> orders;
    };
    // On foot only the sideways movement counts: 10 to the right gives the flag 0 and the amount
    // -10, while -4 gives 1 and 4. In the tank, 3 and 2 add up to 5. Type 1 events fire on a press
    // and cease on a release, and give no order without a weapon.
    const SRow rows[] = {
        {"right on foot", Mouse(7, 1, 10), false, false, {"Hero Rotate 0 -10"}},
        {"left on foot", Mouse(7, 1, -4), false, false, {"Hero Rotate 1 4"}},
        {"the wheel alone", Mouse(7, 1, 0, 0, 120), false, false, {}},
        {"driving", Mouse(7, 1, 3, 2), true, false, {"Tank Rotate 0 5"}},
        {"fire", Mouse(1, 2), false, true, {"Hero StartAttack"}},
        {"fire let go", Mouse(1, 0), false, true, {"Hero StopAttack"}},
        {"fire unarmed", Mouse(1, 2), false, false, {}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        hero.Vehicle = row.driving ? &tank : nullptr;
        // CurrentWeapon owns its weapon, so each reset also frees the one from the row before.
        hero.CurrentWeapon.reset(row.armed ? new Ashgrave::CWeapon() : nullptr);
        orders.clear();
        controller.OnMouseInput(row.event);
        EXPECT_EQ(row.orders, orders);
    }
    hero.Vehicle = nullptr;

    // A turn settles after 0.2 s without turning: then the unit stops turning.
    controller.OnMouseInput(Mouse(7, 1, 10));
    // Drops the "Rotate" order of the movement just sent, leaving only what the updates cause.
    orders.clear();
    // Five updates of 40 ms make exactly 200 ms, which is not yet enough; the sixth passes the
    // limit and brings the stop.
    for (int update = 0; update < 5; ++update)
        controller.Update(40);
    EXPECT_TRUE(orders.empty());
    controller.Update(40);
    EXPECT_EQ(std::vector<std::string>{"Hero StopRotation"}, orders);
}

TEST_F(PlayerControllersTest, TheCameraStandsAboveAndBehindTheUnitAndZoomsWithinItsLimits)
{
    // The hero looks along -z from (1, 0, 2). The camera therefore goes up by 10 and back by 5 to
    // z = 7, and looks at a point 3 ahead, at z = -1.
    hero.CameraHeight = 10.0f;
    hero.CameraBehindDistance = 5.0f;
    hero.CameraHorizontalDistance = 3.0f;
    hero.SetPosition(CVector3(1, 0, 2));
    // Called directly because the attachment in the constructor took place before these distances
    // were set.
    controller.PlaceCamera();
    EXPECT_EQ(CVector3(1, 10, 7), camera.position);
    EXPECT_EQ(CVector3(1, 0, -1), camera.lookedAt);

    struct SStep
    {
        const char* name;
        bool wheel;    ///< a wheel movement, else the zoom order
        float amount;
        float zoom;    ///< the zoom after it
    };
    // Each step starts from the zoom the previous one left. A wheel value of 1 takes off 1 * 0.01
    // / 10 = 0.001; -500 would lead far above 1 and is held there; -120 adds 0.12 to 0.5. The zoom
    // stays between 0.5 and 1.
    const SStep steps[] = {
        {"one wheel step in", true, 1.0f, 0.999f},
        {"back out past the top", true, -500.0f, 1.0f},
        {"the order to zoom in", false, 500.0f, 0.5f},
        {"further in than the bottom", false, 500.0f, 0.5f},
        {"a wheel notch out", true, -120.0f, 0.62f},
        {"nothing", false, 0.0f, 0.62f},
    };
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(step.name);
        if (step.wheel)
            controller.OnMouseInput(Mouse(7, 1, 0, 0, step.amount));
        else
            controller.Zoom(step.amount);
        EXPECT_NEAR(step.zoom, controller.GetZoom(), 1e-5f);
    }
    // The camera follows the zoom at the next update.
    controller.Zoom(500.0f);
    // At zoom 0.5 both distances are halved: the height becomes 5 and the distance behind 2.5, so
    // z is 2 + 2.5 = 4.5.
    controller.Update(40);
    EXPECT_EQ(CVector3(1, 5, 4.5f), camera.position);
    // A new attachment starts from the top.
    controller.Attach(&player);
    EXPECT_FLOAT_EQ(1.0f, controller.GetZoom());
    EXPECT_EQ(CVector3(1, 10, 7), camera.position);
    // A unit without a camera height gives the wheel no scale: the zoom stays.
    hero.CameraHeight = 0.0f;
    // Both ways of zooming go inward, where there is room to move from 1, so a change would show
    // and not be hidden by the upper limit.
    controller.OnMouseInput(Mouse(7, 1, 0, 0, 120));
    controller.Zoom(500.0f);
    EXPECT_FLOAT_EQ(1.0f, controller.GetZoom());
}

// Cause 0 stands for the unit's own attack, whose strength depends on the weapon in hand; another
// cause is the type of the weapon that hit the unit. Type 7 gives 0.75 when swung but 0.3 when it
// hits.
TEST_F(PlayerControllersTest, AShakeStartsByItsCauseAndFadesOutOnTheElapsedTime)
{
    struct SRow
    {
        const char* name;
        int weaponType;                ///< the unit's weapon; 0 none
        std::vector<int> causes;       ///< the shakes started, 100 ms apart
        float strength;
    };
    // Rifle shots in quick succession add up by 0.2 each: three give 0.6, and six would give 1.2
    // but stop at 1.
    const SRow rows[] = {
        {"bazooka shot", 12, {0}, 1.0f},
        {"three rifle shots", 2, {0, 0, 0}, 0.6f},
        {"six rifle shots reach the top", 2, {0, 0, 0, 0, 0, 0}, 1.0f},
        {"shotgun shot", 8, {0}, 0.05f},
        {"baseball bat swing", 7, {0}, 0.75f},
        {"unarmed", 0, {0}, 0.5f},
        {"a hit by a weapon of type 14", 2, {14}, 1.0f},
        {"a hit by a weapon of type 10", 2, {10}, 0.5f},
        {"a hit by a baseball bat", 2, {7}, 0.3f},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new controller for each row, so that no strength is left over from the row before.
        CPlayerBirdsEyeController fresh;
        fresh.Attach(&player);
        hero.CurrentWeapon.reset(row.weaponType != 0 ? new Ashgrave::CWeapon() : nullptr);
        if (hero.CurrentWeapon)
            hero.CurrentWeapon->weaponType = row.weaponType;
        for (std::size_t at = 0; at < row.causes.size(); ++at)
        {
            // Time passes only between the shakes, so the strength is read right after the last
            // one starts, before it can fade.
            if (at > 0)
                fresh.Update(100);
            fresh.StartCameraShake(row.causes[at]);
        }
        EXPECT_NEAR(row.strength, fresh.GetShakeStrength(), 1e-5f);
    }
    hero.CurrentWeapon.reset();

    // Rifle shots a third of a second apart start afresh each time.
    hero.CurrentWeapon.reset(new Ashgrave::CWeapon());
    hero.CurrentWeapon->weaponType = 2;
    controller.StartCameraShake(0);
    // Together 440 ms go by, so the first shot's shake is over and the second gives 0.2 and not
    // 0.4.
    controller.Update(400);
    controller.Update(40);
    controller.StartCameraShake(0);
    EXPECT_NEAR(0.2f, controller.GetShakeStrength(), 1e-5f);

    // A bazooka shot fades over 0.2 s: the camera, placed anew by each
    // update, is pushed along its direction by half the fading strength
    // (the random numbers being 0), then rests; the shake then ends.
    hero.CurrentWeapon->weaponType = 12;
    // Lets the rifle's shake run out first; a remaining cause or strength would spoil the numbers
    // below.
    controller.Update(1000);
    controller.Update(40);
    ASSERT_EQ(0, controller.GetShakeCause());
    controller.StartCameraShake(0);
    // The shake is recorded under the weapon's type, 12, and not under the 0 it was started with,
    // since a cause of 0 means that no shake is running.
    EXPECT_EQ(12, controller.GetShakeCause());
    // After 50 of the 200 ms the strength is 0.75 and half of it is 0.375; each further 50 ms
    // takes off another 0.125.
    const float pushes[] = {0.375f, 0.25f, 0.125f, 0.0f};
    for (const float push : pushes)
    {
        controller.Update(50);
        // GetCameraPosition gives the place without the shake, so the difference is the push
        // alone. The camera faces -z, so a positive value means it was pushed backward.
        EXPECT_NEAR(push, camera.position.z - controller.GetCameraPosition().z, 1e-4f);
        EXPECT_FLOAT_EQ(controller.GetCameraPosition().x, camera.position.x);
    }
    // The strength has reached 0 at 200 ms, but the cause is cleared only by this further update.
    controller.Update(50);
    EXPECT_EQ(0, controller.GetShakeCause());
    EXPECT_FLOAT_EQ(0.0f, controller.GetShakeStrength());
}

// The press at 1000 switches the mode on. The release at 1300 neither switches it nor restarts the
// wait, so the press at 1501, 501 ms after the first, switches it off. The one at 1600 comes too
// soon, and at 2100 a key that is merely held is enough to switch it on again.
TEST_F(PlayerControllersTest, RunModeTogglesOnceWithinHalfASecond)
{
    Ashgrave::CRPGAttribute* stamina = hero.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_STAMINA);
    ASSERT_NE(nullptr, stamina);
    // The mode can be switched only by a unit able to run; the check below confirms that this much
    // stamina suffices.
    stamina->current = 10.0f;
    ASSERT_TRUE(hero.CanRun());
    const struct
    {
        unsigned int time;
        int state;
        bool toggled;
    } presses[] = {{1000, 2, true}, {1300, 0, true}, {1501, 2, false}, {1600, 2, false}, {2100, 1, true}};
    for (const auto& press : presses)
    {
        controller.OnKeyboardInput(Key(kCaps, press.state, press.time));
        EXPECT_EQ(press.toggled, controller.IsRunToggled()) << "at " << press.time;
    }
    // A unit that cannot run keeps the mode.
    hero.RunAllowed = false;
    // The time is far beyond the half second, so only the unit's inability to run can hold the
    // mode back.
    controller.OnKeyboardInput(Key(kCaps, 2, 5000));
    EXPECT_TRUE(controller.IsRunToggled());
}

TEST_F(PlayerControllersTest, TheFreeCameraFliesWithTheKeysAndTurnsWithTheMouse)
{
    Ashgrave::CPlayerFreeController free;
    player.SetController(&free);
    free.Attach(&player);
    // The controller keeps this elapsed time and scales the key and mouse input that follows by
    // it, so the update has to come first.
    free.Update(500);   // half a second: each step moves half a unit
    // Each numbered code moves the camera the same way as the letter listed before it. The offsets
    // are relative to the camera, with -z forward.
    const std::pair<int, CVector3> keys[] = {
        {kW, CVector3(0, 0, -0.5f)}, {200, CVector3(0, 0, -0.5f)}, {kS, CVector3(0, 0, 0.5f)},
        {208, CVector3(0, 0, 0.5f)}, {kA, CVector3(-0.5f, 0, 0)}, {203, CVector3(-0.5f, 0, 0)},
        {kD, CVector3(0.5f, 0, 0)},  {205, CVector3(0.5f, 0, 0)},
    };
    for (const auto& key : keys)
    {
        camera.moves.clear();
        free.OnKeyboardInput(Key(key.first, 1));
        EXPECT_EQ(std::vector<CVector3>{key.second}, camera.moves) << "key " << key.first;
    }
    camera.moves.clear();
    free.OnKeyboardInput(Key(kShift, 2));
    EXPECT_TRUE(camera.moves.empty());

    // 3 degrees per unit of movement per second: x 10 for half a second yaws by -15 degrees.
    free.OnMouseInput(Mouse(7, 1, 10, -2));
    // One movement gives exactly two turns, yaw first. The y value of -2 gives 2 * 3 * 0.5 = 3
    // degrees of pitch, with the sign reversed as for the yaw.
    ASSERT_EQ(2u, camera.turns.size());
    EXPECT_NEAR(-15.0f * 3.14159265f / 180.0f, camera.turns[0], 1e-5f);
    EXPECT_NEAR(3.0f * 3.14159265f / 180.0f, camera.turns[1], 1e-5f);
    // The event carries movement values too, so this shows that its type decides and not its
    // values.
    free.OnMouseInput(Mouse(1, 2, 10, 10));   // a button: no turn
    EXPECT_EQ(2u, camera.turns.size());
    // The free controller is a local, so the player gets the longer-lived one back before it goes.
    player.SetController(&controller);
}


/// A scene whose pickable-unit containers the test lists.
class CContainerScene : public Ashgrave::CActorScene
{
public:
    CContainerScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::PickableContainers;
};

// The rows place the reach between 1.4 and 1.6. In the first row both containers are within it, so
// the can has to go to the nearer one; in the second neither is, and the press still makes the
// unit let go of the can.
TEST_F(PlayerControllersTest, TheActionKeyPutsTheCarriedUnitIntoTheNearestContainerInReachOrTakesItOut)
{
    struct SRow
    {
        const char* name;
        bool carried;            // the hero carries the can at the press
        float nearX, farX;       // where the two containers stand
        bool nearHoldsCan;       // the nearer container holds the can at the press
        bool carriesAfter;
        bool nearHoldsAfter, farHoldsAfter;
    };
    const SRow rows[] = {
        {"a carried can goes into the nearest container", true, 1.0f, 1.4f, false, false, true, false},
        {"out of reach it is only dropped", true, 1.6f, 3.0f, false, false, false, false},
        {"an empty hand takes the can out", false, 1.0f, 1.4f, true, true, false, false},
        {"a can beyond reach stays in its container", false, 1.6f, 3.0f, true, false, true, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        CContainerScene scene;
        CPlayerBirdsEyeController inScene(&scene);
        // A plain unit, because here carrying and dropping must really happen and not just be
        // noted.
        CBaseUnit worker("Worker", nullptr, "BaseUnit", nullptr);
        Ashgrave::CPickableUnit can("Can", nullptr, "PickableUnit", nullptr);
        Ashgrave::CPickableUnitContainer near("Near", nullptr, "PickableUnitContainer", nullptr);
        Ashgrave::CPickableUnitContainer far("Far", nullptr, "PickableUnitContainer", nullptr);
        worker.SetPosition(CVector3(0, 0, 0));
        near.SetPosition(CVector3(row.nearX, 0, 0));
        far.SetPosition(CVector3(row.farX, 0, 0));
        // The farther container is listed first, so picking the first one within reach would fail
        // the first row.
        scene.PickableContainers.Append(&far);
        scene.PickableContainers.Append(&near);
        player.SetControlledUnit(&worker);
        player.SetController(&inScene);
        inScene.Attach(&player);
        if (row.carried)
            worker.CarryActor(&can);
        if (row.nearHoldsCan)
            near.SetCarriedUnit(&can);
        // Confirms the starting state, so that a failure further down points to the key press and
        // not to the setup.
        ASSERT_EQ(row.carried, worker.IsCarrying());

        inScene.OnKeyboardInput(Key(kSpace, 2));

        // The can and its holder point to each other, so both ends of each link are checked; a
        // half-made transfer fails.
        EXPECT_EQ(row.carriesAfter, worker.CarriedActor == &can);
        EXPECT_EQ(row.carriesAfter, can.GetCarrier() == &worker);
        EXPECT_EQ(row.nearHoldsAfter, near.GetCarriedUnit() == &can);
        EXPECT_EQ(row.nearHoldsAfter, can.GetContainer() == &near);
        EXPECT_EQ(row.farHoldsAfter, far.GetCarriedUnit() == &can);
        // The worker and inScene end with this pass of the loop, so the player is turned back to
        // the fixture's unit and controller first.
        player.SetController(&controller);
        player.SetControlledUnit(&hero);
        // The links to the can are undone while all the objects still exist. The far container
        // needs no such step, as no row leaves the can in it.
        worker.DropCarriedActor();
        near.SetCarriedUnit(nullptr);
        scene.PickableContainers.Clear();
    }
}

}
