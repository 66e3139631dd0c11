// The unit base's actions: which states each movement, throwing and
// carrying action arms or disarms and where the state machine goes, under
// the conditions that guard it; the steps the moving states take on each
// update; weapons made, dropped and equipped; the invisibility look; the
// marker and radio billboards; the weapon's ammunition setter.

#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/UnitPartsFakes.h"

#include "game/rules/rpg/GameEvent.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponRules.h"

#include "logic/Component.h"

#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/Quaternion.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CBaseUnitState;
using TorvaneMath::CVector3;

/// A carry state that notes the carrier's moving and stopping.
class CarryState : public CBaseUnitState
{
public:
    // The name is the one Armed and Current report, so the rows can expect "CarryTeammate".
    explicit CarryState(CBaseUnit* owner) : CBaseUnitState(owner, "CarryTeammate") {}
    void OnCarrierMoving() override { notes.push_back("moving"); }
    void OnCarrierStopped() override { notes.push_back("stopped"); }
    // Kept in the order of the calls, so a test can check the sequence and not just the number of
    // notices.
    std::vector<std::string> notes;
};

/// A unit in the world with the base states, the full movement set unless
/// asked otherwise, and throwing, planting and carrying states.
class ActionUnit : public CBaseUnit
{
public:
    // No action is started here, so a new unit has nothing armed and stands in Idle; the table's
    // rows rely on that start.
    explicit ActionUnit(bool fullMovement = true) : CBaseUnit("Unit", nullptr, "BaseUnit", nullptr)
    {
        BindRpgRecord();
        OnEnterWorld();
        // A unit built with false has no run or sprint state, which changes how a walk ends:
        // StopWalking then leaves Walk armed.
        if (fullMovement)
            AddRunAndSprintStates();
        // The created states must also be put in the unit's own slots, because the actions and
        // Armed look them up there and not by name.
        ThrowGrenadeState = Plain("ThrowGrenade");
        ThrowFlareState = Plain("ThrowFlare");
        PlantMineState = Plain("PlantMine");
        carry = new CarryState(this);
        AddState(carry);
        // Both pointers name one object: the unit works through the slot, while tests read the
        // notes through the derived type.
        CarryTeammateState = carry;
    }
    ~ActionUnit() override
    {
        // The carried actor belongs to the test, so the unit lets go of it before the teardown.
        // Components are detached here as well, since tests attach nodes that they own themselves.
        CarriedActor = nullptr;
        ComponentRemoveAll();
    }

    /// The names of the armed states, and the current state's name.
    std::set<std::string> Armed() const
    {
        // A set makes the order of arming irrelevant, yet comparing it whole still fails on a
        // state armed by mistake as well as on one missing.
        std::set<std::string> armed;
        // Slots may be null, as with a unit built without the full movement set, so each is tested
        // before it is asked whether it is active.
        for (const CBaseUnitState* state :
             {MovementState, IdleState, WalkState, RunState, SprintState, StrafeState, RotateState, AttackState,
              HitObstacleState, ThrowGrenadeState, ThrowFlareState, PlantMineState, CarryTeammateState, FaintState})
            if (state != nullptr && state->IsActive())
                armed.insert(state->GetName());
        return armed;
    }
    // A unit without a current state yields an empty name instead of a null access.
    std::string Current() const { return GetCurrentState() != nullptr ? GetCurrentState()->GetName() : ""; }

    CarryState* carry;

private:
    CBaseUnitState* Plain(const std::string& name)
    {
        auto* state = new Ashgrave::CBaseUnitPlainState(this, name);
        AddState(state);
        return state;
    }
};

using Act = std::function<void(ActionUnit&)>;

// Armed states and the current state are checked apart because they differ: a walking unit has
// Walk armed while the machine is in "Movement". An action can therefore arm its state without
// switching, as a grenade thrown on the move does: Walk and ThrowGrenade are armed and the current
// state stays Movement.
TEST(BaseUnitActionsTest, EachActionArmsItsStatesAndSwitchesOnlyWhenItsGuardsAllow)
{
    // Declared before the rows' units, so it outlives each unit that carries it.
    Axilane::CActor body("Body", nullptr, "TeammateUnit", nullptr);
    struct SRow
    {
        const char* what;
        Act act;
        std::set<std::string> armed;
        const char* current;
        bool fullMovement;
    };
    // Sets the field directly instead of calling CarryActor, so the carry state stays disarmed and
    // the rows see only the guard against acting with a body in hand.
    const auto carrying = [&body](ActionUnit& u) { u.CarriedActor = &body; };
    // A run needs a forward walk, no strafing, stamina above zero and empty hands; if one is
    // missing, the states already armed stay as they were. A sprint replaces the walk or the run
    // and does not ask RunAllowed. Stopping one movement returns to Idle only when no other is
    // left: after strafing ends, a walk keeps the unit in Movement. A held grenade differs from a
    // flare here: with Rotate armed, stopping the grenade stays in ThrowGrenade, while stopping
    // the flare goes to Idle.
    const SRow rows[] = {
        {"walk", [](ActionUnit& u) { u.StartWalking(true); }, {"Walk"}, "Movement", true},
        {"run from standing", [](ActionUnit& u) { u.StartRunning(); }, {}, "Idle", true},
        {"run after walking forward", [](ActionUnit& u) { u.StartWalking(true); u.StartRunning(); }, {"Run"},
         "Movement", true},
        {"run after walking backward", [](ActionUnit& u) { u.StartWalking(false); u.StartRunning(); }, {"Walk"},
         "Movement", true},
        {"run while strafing",
         [](ActionUnit& u) { u.StartWalking(true); u.StartStrafing(true); u.StartRunning(); }, {"Walk", "Strafe"},
         "Movement", true},
        {"run without stamina",
         [](ActionUnit& u) {
             // Stamina is emptied before the walk begins, so the walk is shown to need none and
             // the run alone is refused.
             u.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_STAMINA)->current = 0.0f;
             u.StartWalking(true);
             u.StartRunning();
         },
         {"Walk"}, "Movement", true},
        {"run while carrying",
         [&](ActionUnit& u) { u.StartWalking(true); carrying(u); u.StartRunning(); }, {"Walk"}, "Movement", true},
        {"sprint without running permission",
         [](ActionUnit& u) { u.RunAllowed = false; u.StartWalking(true); u.StartSprinting(); }, {"Sprint"},
         "Movement", true},
        {"sprint takes over a run",
         [](ActionUnit& u) { u.StartWalking(true); u.StartRunning(); u.StartSprinting(); }, {"Sprint"},
         "Movement", true},
        {"stop walking", [](ActionUnit& u) { u.StartWalking(true); u.StopWalking(); }, {}, "Idle", true},
        {"stop a sprint",
         [](ActionUnit& u) { u.StartWalking(true); u.StartSprinting(); u.StopWalking(); }, {}, "Idle", true},
        {"stop walking without a sprint state", [](ActionUnit& u) { u.StartWalking(true); u.StopWalking(); },
         {"Walk"}, "Movement", false},
        {"strafe and stop", [](ActionUnit& u) { u.StartStrafing(true); u.StopStrafing(); }, {}, "Idle", true},
        {"stop strafing while walking",
         [](ActionUnit& u) { u.StartWalking(true); u.StartStrafing(false); u.StopStrafing(); }, {"Walk"},
         "Movement", true},
        {"rotate and stop", [](ActionUnit& u) { u.StartRotating(true, 1.0f); u.StopRotating(); }, {}, "Idle", true},
        {"stop rotating while down",
         [](ActionUnit& u) { u.StartRotating(true, 1.0f); u.Down = true; u.StopRotating(); }, {}, "Movement", true},
        {"blocked run", [](ActionUnit& u) { u.StartWalking(true); u.StartRunning(); u.StopAtObstacle(); },
         {"HitObstacle"}, "HitObstacle", true},
        {"turn while blocked", [](ActionUnit& u) { u.StartWalking(true); u.StopAtObstacle(); u.StartRotating(false, 1.0f); },
         {"HitObstacle", "Rotate"}, "HitObstacle", true},
        {"blocked run resumed",
         [](ActionUnit& u) {
             u.StartWalking(true);
             u.StartRunning();
             // The obstacle disarms the run and leaves HitObstacle alone armed, so the way back
             // depends on the mode the obstacle state remembered. Resuming arms Run again, not the
             // walk it grew out of.
             u.StopAtObstacle();
             u.ResumeAfterObstacle();
         },
         {"Run"}, "Movement", true},
        {"blocked sprint resumed",
         [](ActionUnit& u) {
             u.StartWalking(true);
             u.StartSprinting();
             // The remembered mode tells a sprint from a run: the same two calls as in the row
             // before now bring back Sprint.
             u.StopAtObstacle();
             u.ResumeAfterObstacle();
         },
         {"Sprint"}, "Movement", true},
        {"resumed with nothing to resume", [](ActionUnit& u) { u.StopAtObstacle(); u.HitObstacleState->ResumeMode = -1; u.ResumeAfterObstacle(); },
         {}, "Idle", true},
        {"grenade from standing", [](ActionUnit& u) { u.StartThrowingGrenade(); }, {"ThrowGrenade"}, "ThrowGrenade",
         true},
        {"grenade thrown", [](ActionUnit& u) { u.StartThrowingGrenade(); u.StopThrowingGrenade(); }, {}, "Idle", true},
        {"grenade on the move", [](ActionUnit& u) { u.StartWalking(true); u.StartThrowingGrenade(); },
         {"Walk", "ThrowGrenade"}, "Movement", true},
        {"grenade on the move thrown",
         [](ActionUnit& u) { u.StartWalking(true); u.StartThrowingGrenade(); u.StopThrowingGrenade(); }, {"Walk"},
         "Movement", true},
        {"grenade while carrying", [&](ActionUnit& u) { carrying(u); u.StartThrowingGrenade(); }, {}, "Idle", true},
        {"grenade held while turning",
         [](ActionUnit& u) { u.StartThrowingGrenade(); u.RotateState->SetActive(true); u.StopThrowingGrenade(); },
         {"Rotate"}, "ThrowGrenade", true},
        {"flare thrown while turning",
         [](ActionUnit& u) { u.StartThrowingFlare(); u.RotateState->SetActive(true); u.StopThrowingFlare(); },
         {"Rotate"}, "Idle", true},
        {"mine planted", [](ActionUnit& u) { u.StartPlantingMine(); u.StopPlantingMine(); }, {}, "Idle", true},
        {"mine on the move", [](ActionUnit& u) { u.StartWalking(true); u.StartPlantingMine(); },
         {"Walk", "PlantMine"}, "Movement", true},
        {"carry a body", [&](ActionUnit& u) { u.CarryActor(&body); }, {"CarryTeammate"}, "CarryTeammate", true},
        {"carry while running",
         [&](ActionUnit& u) { u.StartWalking(true); u.StartRunning(); u.CarryActor(&body); }, {"Run"}, "Movement",
         true},
        {"carry and put down", [&](ActionUnit& u) { u.CarryActor(&body); u.DropCarriedActor(); }, {}, "Idle", true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row gets a new unit, so states armed by one row cannot satisfy or spoil the next.
        ActionUnit unit(row.fullMovement);
        row.act(unit);
        EXPECT_EQ(row.armed, unit.Armed());
        EXPECT_EQ(row.current, unit.Current());
    }
}

// Resuming must restore the direction as well as the walk itself, so both directions are tried.
// The second half follows the notices to the carry state.
TEST(BaseUnitActionsTest, AnObstacleRemembersTheWalksDirectionAndTheCarrierIsToldOfItsMoves)
{
    for (bool forward : {true, false})
    {
        SCOPED_TRACE(forward);
        ActionUnit unit;
        unit.StartWalking(forward);
        unit.StopAtObstacle();
        // Mode 0 stands for a walk and -1 for nothing to resume. Resuming uses the mode up, so a
        // second resume could not start the walk again by itself.
        EXPECT_EQ(0, unit.HitObstacleState->ResumeMode);
        unit.ResumeAfterObstacle();
        EXPECT_TRUE(unit.IsWalking());
        EXPECT_EQ(forward, unit.WalkState->Direction);
        EXPECT_EQ(-1, unit.HitObstacleState->ResumeMode);
    }

    Axilane::CActor body("Body", nullptr, "TeammateUnit", nullptr);
    ActionUnit unit;
    unit.CarryActor(&body);
    unit.StartWalking(true);
    unit.StartStrafing(true);
    unit.StopStrafing();
    unit.StopWalking();
    // Starting the walk and the strafe give a "moving" each. Ending the strafe gives a third,
    // because the unit is still walking; only the end of the last movement says "stopped".
    EXPECT_EQ((std::vector<std::string>{"moving", "moving", "moving", "stopped"}), unit.carry->notes);
}

// Both actors end up carried, but only the type "PickableUnit" sends an event, so the type decides
// the announcement and not the success of the carry.
TEST(BaseUnitActionsTest, APickedUpPickableUnitIsAnnouncedWithItsName)
{
    Ashgrave::CAbsentRpgWorld world;
    // A game that records events instead of acting on them. The world is declared first, so it is
    // still there when the game is destroyed.
    struct SGame : RpgFakes::CHandedRpgGame
    {
        using CHandedRpgGame::CHandedRpgGame;
        void DispatchGameEvent(const Ashgrave::CGameEvent* event) override
        {
            // The event's fields are turned into text during the call, so nothing here depends on
            // the event living longer than the dispatch.
            events.push_back(std::to_string(event->type) + " '" + event->GetName() + "' " +
                             event->GetSecondText());
        }
        std::vector<std::string> events;
    } game(world);
    for (const char* type : {"PickableUnit", "TeammateUnit"})
    {
        Axilane::CActor body("Bob", nullptr, type, nullptr);
        ActionUnit unit;
        unit.CarryActor(&body);
        EXPECT_EQ(&body, unit.CarriedActor);
    }
    // One entry for two carries: the body's name arrives as the second text, and the first name is
    // empty.
    EXPECT_EQ(std::vector<std::string>{"33 '' Bob"}, game.events);
}

/// A unit with a body node, facing -Z at the origin.
class MovingUnit : public ActionUnit
{
public:
    MovingUnit()
    {
        // The node joins the unit twice, as a component and as a placeable one; the second is what
        // moves it with the unit. ABodyNodeTheSceneDidNotMakePlaceable leaves that step out.
        ComponentAdd(&node);
        AddPlaceableComponent(&node);
    }
    // The node is a member of this class and is destroyed before the base destructor runs, so the
    // base's own ComponentRemoveAll would come too late and meet a dead node.
    ~MovingUnit() override { ComponentRemoveAll(); }
    Axilane::CComponent node{"Body", nullptr, "Node", nullptr};
};

// With the unit facing -Z, forward steps lower z and a strafe to the left lowers x. The distances
// are for one second, so they read as speeds: 5 walking, 2 backward or sideways, 10 running, 14
// sprinting. Each row also checks that the release ends the movement.
TEST(BaseUnitActionsTest, TheArmedMovingStatesCarryTheUnitOnEachUpdateAndStopWithTheirRelease)
{
    struct SRow
    {
        const char* what;
        Act start;
        CVector3 after;   ///< position after one second
        float facingX;    ///< facing x after one second
    };
    const SRow rows[] = {
        {"walk forward", [](ActionUnit& u) { u.StartWalking(true); }, CVector3(0.0f, 0.0f, -5.0f), 0.0f},
        {"walk backward", [](ActionUnit& u) { u.StartWalking(false); }, CVector3(0.0f, 0.0f, 2.0f), 0.0f},
        {"run", [](ActionUnit& u) { u.StartWalking(true); u.StartRunning(); }, CVector3(0.0f, 0.0f, -10.0f), 0.0f},
        {"sprint", [](ActionUnit& u) { u.StartWalking(true); u.StartSprinting(); }, CVector3(0.0f, 0.0f, -14.0f),
         0.0f},
        // "StrafeLeft" strafes with the side flag set, "StrafeRight" without.
        {"strafe left", [](ActionUnit& u) { u.StartStrafing(true); }, CVector3(-2.0f, 0.0f, 0.0f), 0.0f},
        {"strafe right", [](ActionUnit& u) { u.StartStrafing(false); }, CVector3(2.0f, 0.0f, 0.0f), 0.0f},
        {"turn left a quarter",
         [](ActionUnit& u) {
             // A quarter turn per second for one second. Turning left from -Z ends facing -X, so
             // the facing's x is -1; turning right ends at +1.
             u.RotationSpeed = TorvaneMath::HALF_PI;
             u.StartRotating(true, 1.0f);
         },
         CVector3(0.0f, 0.0f, 0.0f), -1.0f},
        {"turn right a quarter",
         [](ActionUnit& u) {
             u.RotationSpeed = TorvaneMath::HALF_PI;
             u.StartRotating(false, 1.0f);
         },
         CVector3(0.0f, 0.0f, 0.0f), 1.0f},
        // The mouse's form, the flag x < 0 beside the amount -x: moved right
        // (x > 0) the unit turns right, as moved left (the first row) it
        // turns left.
        {"the mouse moved right turns right",
         [](ActionUnit& u) {
             u.RotationSpeed = TorvaneMath::HALF_PI;
             // The amount is negative and the flag already says right. The turn must still go
             // right, so the sign may not reverse the direction a second time.
             u.StartRotating(false, -1.0f);
         },
         CVector3(0.0f, 0.0f, 0.0f), 1.0f},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        MovingUnit unit;
        row.start(unit);
        // Ten updates of 100 ms make the second the rows are written for.
        for (int frame = 0; frame < 10; ++frame)
            unit.Update(100);
        // A copy taken before the release, so the later position can be compared with it.
        const CVector3 at = unit.node.GetPosition();
        EXPECT_NEAR(row.after.x, at.x, 1e-3f);
        EXPECT_NEAR(row.after.z, at.z, 1e-3f);
        EXPECT_NEAR(row.facingX, unit.GetDirection().x, 1e-3f);
        // StopAllActions is followed by StopRotating so that the turning rows are released too.
        // One more update then shows whether a state was left armed.
        unit.StopAllActions(false);
        unit.StopRotating();
        unit.Update(100);
        EXPECT_NEAR(at.x, unit.node.GetPosition().x, 1e-3f) << "released: it stays";
        EXPECT_NEAR(at.z, unit.node.GetPosition().z, 1e-3f);
    }
}

TEST(BaseUnitActionsTest, ABodyNodeTheSceneDidNotMakePlaceableFollowsTheStepsToo)
{
    ActionUnit unit;
    Axilane::CComponent node("Body", nullptr, "Node", nullptr);
    // The node is only added as a component, without AddPlaceableComponent, and must still follow
    // the walk. One update of 1000 ms covers the same 5 units as ten of 100 ms.
    unit.ComponentAdd(&node);
    unit.StartWalking(true);
    unit.Update(1000);
    EXPECT_NEAR(-5.0f, node.GetPosition().z, 1e-3f);
    // The node was declared after the unit and so is destroyed first; it has to be detached while
    // both still exist.
    unit.ComponentRemoveAll();
}

// --- weapons ------------------------------------------------------------------------------------

TEST(BaseUnitActionsTest, WeaponsAreMadeByTypeIntoTheHandsOrTheThrowerSlots)
{
    // Declared before the units, so weapons released when a unit is destroyed still find it.
    UnitPartsFakes::CWeaponKinds kinds;
    struct SRow
    {
        int type;
        bool inHand;
        bool grenades, flares, mines;
    };
    // The types fall into three groups: 1, 21 and 27 go into the hands, 5, 9 and 11 fill the
    // grenade, flare and mine slots, and 0, 14, 23 and 29 make no weapon at all.
    const SRow rows[] = {{1, true, false, false, false},  {21, true, false, false, false},
                         {27, true, false, false, false}, {5, false, true, false, false},
                         {9, false, false, true, false},  {11, false, false, false, true},
                         {0, false, false, false, false}, {14, false, false, false, false},
                         {23, false, false, false, false}, {29, false, false, false, false}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.type);
        ActionUnit unit;
        // The unit starts with a rifle in hand because the three outcomes differ only then: a
        // thrower leaves it, a hand weapon replaces it, and a type without a weapon takes it away.
        unit.CreateWeapon(nullptr, 2, "Rifle", false, "");
        ASSERT_TRUE(unit.CurrentWeapon);
        Ashgrave::CWeapon* rifle = unit.CurrentWeapon.get();
        unit.CreateWeapon(nullptr, row.type, "Kind", false, "");
        const bool thrower = row.grenades || row.flares || row.mines;
        if (thrower)
            EXPECT_EQ(rifle, unit.CurrentWeapon.get()) << "the hands keep their weapon";
        else if (row.inHand)
        {
            ASSERT_TRUE(unit.CurrentWeapon);
            EXPECT_EQ(row.type, unit.CurrentWeapon->weaponType);
            EXPECT_EQ("Kind", unit.CurrentWeapon->templateName);
            EXPECT_EQ(&unit, unit.CurrentWeapon->owner);
        }
        else
            EXPECT_FALSE(unit.CurrentWeapon) << "no weapon class: unarmed";
        // All three slots are checked in each row, so a thrower put in the wrong slot fails twice:
        // once where it is and once where it is missing.
        EXPECT_EQ(row.grenades, static_cast<bool>(unit.GrenadeThrower));
        EXPECT_EQ(row.flares, static_cast<bool>(unit.FlareThrower));
        EXPECT_EQ(row.mines, static_cast<bool>(unit.MinePlanter));
        if (thrower)
        {
            // The slots hold different classes, so each is cast to the common base to give the
            // conditional a single type.
            Ashgrave::CWeapon* made = row.grenades ? static_cast<Ashgrave::CWeapon*>(unit.GrenadeThrower.get())
                                      : row.flares ? static_cast<Ashgrave::CWeapon*>(unit.FlareThrower.get())
                                                   : static_cast<Ashgrave::CWeapon*>(unit.MinePlanter.get());
            EXPECT_EQ("Kind", made->templateName);
            EXPECT_EQ(&unit, made->owner);
        }
    }
}

TEST(BaseUnitActionsTest, DroppingAWeaponLeavesFistsInTheRightHandAndDestroyingReleasesEveryWeapon)
{
    UnitPartsFakes::CWeaponKinds kinds;
    ActionUnit unit;
    unit.CreateWeapon(nullptr, 8, "Shotgun", false, "");
    // The flag true asks for fists in place of the dropped weapon, so the hands are not left
    // empty. The shotgun itself is released, which is the first release counted.
    unit.DropWeapon(true);
    ASSERT_TRUE(unit.CurrentWeapon);
    EXPECT_EQ(21, unit.CurrentWeapon->weaponType);
    EXPECT_EQ("Fists", unit.CurrentWeapon->templateName);
    EXPECT_EQ("_R_Hand", unit.CurrentWeapon->boneName);
    EXPECT_EQ(1, kinds.releases);

    unit.CreateWeapon(nullptr, 5, "Grenade", false, "");
    unit.CreateWeapon(nullptr, 9, "Flare", false, "");
    unit.CreateWeapon(nullptr, 11, "Mine", false, "");
    unit.DestroyWeapons();
    EXPECT_FALSE(unit.CurrentWeapon);
    EXPECT_FALSE(unit.GrenadeThrower);
    EXPECT_FALSE(unit.FlareThrower);
    EXPECT_FALSE(unit.MinePlanter);
    // One release for the shotgun, then four for the fists, the grenade, the flare and the mine.
    EXPECT_EQ(5, kinds.releases);

    // With false and nothing held, no fists are made and the hands stay empty.
    unit.DropWeapon(false);
    EXPECT_FALSE(unit.CurrentWeapon);
}

// The item names a template, and the template's "Subtype" is the weapon type to make. When a step
// of that lookup yields nothing, the unit must keep the weapon it holds.
TEST(BaseUnitActionsTest, AnItemIsEquippedByTheSubtypeOfItsTemplateOrNotAtAll)
{
    UnitPartsFakes::CWeaponKinds kinds;
    Ashgrave::CAbsentRpgWorld world;
    RpgFakes::CHandedRpgGame game(world);
    game.templates.GetOrCreateItemsTemplate("Shotgun")->SetPropertyValue("Subtype", "8");
    // Subtype 0 means no weapon. CreateWeapon with type 0 would empty the hands, so equipping has
    // to stop before it gets there.
    game.templates.GetOrCreateItemsTemplate("Bandage")->SetPropertyValue("Subtype", "0");
    struct SRow
    {
        const char* what;
        const char* templateName;   ///< the item's "Template", null: none
        int held;                   ///< the weapon type held after
    };
    const SRow rows[] = {{"a weapon item", "Shotgun", 8},
                         {"an item of subtype 0", "Bandage", 1},
                         {"an unknown template", "Nothing", 1},
                         {"no template", nullptr, 1}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        ActionUnit unit;
        // Type 1 in hand is the mark of a refused item: a row expecting 1 would see another type,
        // or none, had the pistol been replaced.
        unit.CreateWeapon(nullptr, 1, "Pistol", false, "");
        Axilane::CActor item("Item", nullptr, "PickableItem", nullptr);
        if (row.templateName != nullptr)
            item.AddProperty("Template")->SetValue(row.templateName);
        // The property exists only when the row names a template, so the last row covers an item
        // that lacks it altogether.
        unit.EquipWeaponItem(&item);
        ASSERT_TRUE(unit.CurrentWeapon);
        EXPECT_EQ(row.held, unit.CurrentWeapon->weaponType);
        if (row.held == 8)
        {
            EXPECT_EQ("Shotgun", unit.CurrentWeapon->templateName);
        }
    }
}

TEST(BaseUnitActionsTest, CarryingHidesTheWeaponAndPuttingDownShowsItAgain)
{
    UnitPartsFakes::CWeaponKinds kinds;
    Axilane::CActor body("Body", nullptr, "TeammateUnit", nullptr);
    ActionUnit unit;
    unit.CreateWeapon(nullptr, 1, "Pistol", false, "");
    unit.CarryActor(&body);
    // The pistol is hidden but still held; the same weapon object is shown again once the body is
    // down.
    EXPECT_FALSE(unit.CurrentWeapon->visible);
    unit.DropCarriedActor();
    EXPECT_TRUE(unit.CurrentWeapon->visible);
    EXPECT_EQ(nullptr, unit.CarriedActor);
}

// One count goes to both the magazine and the stores. The flag limits the magazine alone, so with
// a capacity of 30 a count of 100 loads 30 when it is set, while 32000 is loaded whole when it is
// not. The stores stop at their own maxima either way, and a negative count becomes 0 everywhere.
TEST(BaseUnitActionsTest, SetAmmunitionLoadsAtMostTheMagazineAndFillsTheOwnersStoresToTheirMaxima)
{
    struct SRow
    {
        std::int16_t count;
        bool cap;
        std::int16_t loaded;
        std::vector<int> stores;
    };
    // In the first row 100 fits the first five stores, and the last four stop at 10. The second
    // row overshoots each store, so its figures are the maxima themselves.
    const SRow rows[] = {
        {100, true, 30, {100, 100, 100, 100, 100, 10, 10, 10, 10}},
        {32000, false, 32000, {200, 120, 300, 100, 200, 10, 10, 10, 10}},
        {20, true, 20, {20, 20, 20, 20, 20, 10, 10, 10, 10}},
        {-5, false, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.count);
        CBaseUnit unit("Unit", nullptr, "BaseUnit", nullptr);
        // The bonus raises the maximum of store 0, and the 200 expected in the second row includes
        // these 50.
        unit.Ammunition.GetStore(0)->bonus = 50;
        Ashgrave::CWeapon weapon;
        weapon.magazineCapacity = 30;
        weapon.SetOwner(&unit);
        weapon.SetAmmunition(row.count, row.cap);
        EXPECT_EQ(row.loaded, weapon.ammoCount);
        for (int kind = 0; kind < Ashgrave::CUnitAmmunition::kStores; ++kind)
            EXPECT_EQ(row.stores[static_cast<std::size_t>(kind)], unit.Ammunition.GetStore(kind)->count) << kind;
    }
    // A weapon without an owner has no stores to fill, so the call must get by without one.
    Ashgrave::CWeapon loose;
    loose.magazineCapacity = 30;
    loose.SetAmmunition(50, false);
    EXPECT_EQ(50, loose.ammoCount) << "without an owner only the rounds";
}

// --- looks and billboards ---------------------------------------------------------------------

/// The attack rules: notes whom each attack went at.
class CStruckRules : public Ashgrave::IWeaponRules
{
public:
    // Each roll hits, so whether a unit is struck depends on the choice of target alone and not on
    // a draw.
    bool RollHit(CBaseUnit*, CBaseUnit*, Ashgrave::CWeapon*) override { return true; }
    // A repeated attack on one unit adds it again, so the list shows how many attacks were made as
    // well as at whom.
    void ApplyAttack(CBaseUnit*, CBaseUnit* target, bool, Ashgrave::CWeapon*) override { struck.push_back(target); }
    void ApplyAreaAttack(CBaseUnit*, CBaseUnit*, const CVector3&, Ashgrave::CWeapon*) override {}

    std::vector<CBaseUnit*> struck;

private:
    Ashgrave::CHandedFace<Ashgrave::IWeaponRules> handed{*this};
};

/// An armed unit facing -Z from the origin, holding the weapon of the type
/// the game's maker makes, among the scene's other units.
class AttackFixture
{
public:
    explicit AttackFixture(int weaponType)
    {
        // The body gives the attacker a place in the world, from which reach and direction are
        // measured.
        attacker.ComponentAdd(&body);
        attacker.CreateWeapon(nullptr, weaponType, "", false, "");
        // The attacker is in the scene's list too, at distance zero from itself, so the search for
        // the nearest unit has to pass over it.
        scene.units.push_back(&attacker);
    }
    // The body is declared after the attacker and is destroyed before it, so it is detached here
    // while both exist.
    ~AttackFixture() { attacker.ComponentRemoveAll(); }

    /// A unit standing at `place`, listed in the scene.
    CBaseUnit& Place(const CVector3& place)
    {
        // Each unit is allocated on its own, so the references handed out and the pointers in the
        // scene stay valid when the vector grows.
        others.push_back(std::make_unique<CBaseUnit>("Other" + std::to_string(others.size()), nullptr, "BaseUnit",
                                                     nullptr));
        others.back()->SetPosition(place);
        scene.units.push_back(others.back().get());
        return *others.back();
    }

    // Scene and rules come before the attacker, so they are in place while it is armed and are
    // destroyed after it.
    UnitPartsFakes::CScene scene;
    CStruckRules rules;
    ActionUnit attacker;
    Axilane::CComponent body{"Body", nullptr, "Node", nullptr};
    std::vector<std::unique_ptr<CBaseUnit>> others;
};

TEST(BaseUnitActionsTest, AnArmedAttackGoesAtItsTargetOrTheNearestUnitStandingAheadWithinTheWeaponsReach)
{
    // A knife reaches 2 m; the aiming cone is 30 degrees either side of the facing.
    const float aside20 = TorvaneMath::CDegree(20.0f).valueRadians();
    struct SRow
    {
        const char* name;
        CVector3 place;
        bool down;
        bool chosen;   ///< the attack state's target actor
        bool struck;
    };
    // Each miss fails for one reason. At (1, -1) the distance is 1.41, within the 2 m, so the
    // angle of 45 degrees alone rules it out; at 2.5 m ahead it is the reach alone. A chosen
    // target need not be ahead, as the unit behind shows, but a unit that is down is struck
    // neither by search nor by choice.
    const SRow rows[] = {
        {"ahead within reach", {0.0f, 0.0f, -1.5f}, false, false, true},
        {"ahead out of reach", {0.0f, 0.0f, -2.5f}, false, false, false},
        {"behind", {0.0f, 0.0f, 1.0f}, false, false, false},
        {"20 degrees aside", {1.5f * std::sin(aside20), 0.0f, -1.5f * std::cos(aside20)}, false, false, true},
        {"45 degrees aside", {1.0f, 0.0f, -1.0f}, false, false, false},
        {"down ahead", {0.0f, 0.0f, -1.0f}, true, false, false},
        {"chosen behind", {0.0f, 0.0f, 1.0f}, false, true, true},
        {"chosen but down", {0.0f, 0.0f, -1.0f}, true, true, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        AttackFixture fight(6);
        CBaseUnit& other = fight.Place(row.place);
        other.Down = row.down;
        // Set before the attack starts, so the first update already finds the chosen target and
        // has no need to search.
        if (row.chosen)
            fight.attacker.AttackState->TargetActor = &other;
        fight.attacker.StartAttack();
        fight.attacker.Update(16);
        EXPECT_EQ(row.struck ? std::vector<CBaseUnit*>{&other} : std::vector<CBaseUnit*>{}, fight.rules.struck);
    }

    AttackFixture fight(6);
    fight.Place({0.0f, 0.0f, -1.8f});
    // At (0.3, -1.0) it is 1.04 m away and about 17 degrees aside, inside both limits. It is
    // listed after the farther unit at 1.8 m, so taking the first match or the straightest one
    // would strike the wrong unit.
    CBaseUnit& nearer = fight.Place({0.3f, 0.0f, -1.0f});
    // An update without StartAttack must do nothing, though two units stand within reach.
    fight.attacker.Update(16);
    EXPECT_TRUE(fight.rules.struck.empty()) << "not armed";
    fight.attacker.StartAttack();
    fight.attacker.Update(16);
    EXPECT_EQ(std::vector<CBaseUnit*>{&nearer}, fight.rules.struck);
}

TEST(BaseUnitActionsTest, AnArmedAttackFiresOncePerIntervalReloadsAnEmptyMagazineAndWaitsOutTheReload)
{
    AttackFixture fight(1);
    Ashgrave::CWeapon& pistol = *fight.attacker.GetCurrentWeapon();
    // Ten rounds in the store and a magazine of eight: the load below leaves two behind, just
    // enough for one short reload later.
    fight.attacker.Ammunition.GetStore(0)->count = 10;
    // Loaded before the reload time is set, so the attack opens with a shot on its first update
    // instead of a wait.
    pistol.Reload();
    // The interval equals the length of a frame, so each update allows one shot.
    pistol.fireInterval = 100;
    pistol.reloadTime = 500;
    fight.Place({0.0f, 0.0f, -5.0f});
    fight.attacker.StartAttack();
    std::vector<int> loaded;
    // Updates 1 to 8 fire, update 9 finds the magazine empty and loads the last two rounds, and 10
    // to 13 wait. Update 14 comes 500 ms after the reload and fires again, 15 empties the
    // magazine, and 16 and 17 find the store empty.
    for (int frame = 0; frame < 17; ++frame)
    {
        fight.attacker.Update(100);
        loaded.push_back(pistol.ammoCount);
    }
    // Eight shots, the last two rounds of the store loaded, half a second's
    // reload, two shots, then nothing left to load.
    EXPECT_EQ((std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0, 2, 2, 2, 2, 2, 1, 0, 0, 0}), loaded);
    EXPECT_EQ(0, fight.attacker.Ammunition.GetStore(0)->count);
    fight.attacker.StopAttack();
    // The store has rounds again, so an attack still armed would reload on the next update; the
    // magazine staying at 0 shows that it is not.
    fight.attacker.Ammunition.GetStore(0)->count = 10;
    fight.attacker.Update(100);
    EXPECT_EQ(0, pistol.ammoCount) << "a disarmed attack does not reload";
}

TEST(BaseUnitActionsTest, InvisibilityLastsTwentyFiveSecondsAndTheOwnMaterialReturns)
{
    ActionUnit unit;
    unit.OwnMaterial = "Soldier";
    // The argument runs against the method's name: false starts the invisibility and true ends it,
    // as the last calls of this test show.
    unit.SetInvisible(false);
    EXPECT_TRUE(unit.Invisible);
    EXPECT_FALSE(unit.HasNormalLook());
    // Stops one second short of the limit, so that an early end would be noticed.
    for (int second = 0; second < 24; ++second)
        unit.Update(1000);
    EXPECT_TRUE(unit.Invisible) << "24 seconds";
    unit.Update(1000);
    // A short further update leaves room for the end to be acted on just after the timer has run
    // out, so the test does not fix the exact update.
    unit.Update(16);
    EXPECT_FALSE(unit.Invisible) << "after 25 seconds";

    unit.SetInvisible(false);
    // Ending it by hand must also finish the timer, or the countdown of the ended invisibility
    // would still be running.
    unit.SetInvisible(true);
    EXPECT_FALSE(unit.Invisible);
    EXPECT_TRUE(unit.InvisibilityTimer.done);
}

TEST(BaseUnitActionsTest, MarkersAndTheRadioBillboardAreMadeNamedForTheUnitAndRemovedByIt)
{
    // Declared before the unit, since entering the world already makes billboards and the unit
    // must find the graphics both then and when it is destroyed.
    UnitPartsFakes::CGraphics graphics;
    ActionUnit unit;   // entering the world makes the markers
    struct SRow
    {
        const char* name;
        const char* material;
    };
    // The sets' names begin with the unit's own name, "Unit", which keeps the markers of different
    // units apart. The materials are the same for any unit.
    for (const SRow row : {SRow{"UnitAttentionImage", "Dedaro/AttentionImage"},
                           SRow{"UnitNewQuestImage", "Dedaro/NewQuestImage"},
                           SRow{"UnitQuestRewardImage", "Dedaro/QuestRewardImage"}})
    {
        SCOPED_TRACE(row.name);
        UnitPartsFakes::CBillboardSet* set = graphics.Set(row.name);
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(row.material, set->material);
        EXPECT_FALSE(set->castShadows);
        EXPECT_FALSE(set->IsSerializable()) << "made at run time: no part of the scene's files";
        EXPECT_FALSE(set->visible) << "made shown, then hidden";
        EXPECT_FLOAT_EQ(0.6f, set->width);
        ASSERT_EQ(1u, set->billboards.size());
        EXPECT_EQ(CVector3(0.0f, 2.6f, 0.0f), set->billboards[0]);
    }
    unit.ShowNewQuestMarker(true);
    EXPECT_TRUE(graphics.Set("UnitNewQuestImage")->visible);
    // Removal goes by name, in the order of the rows above, and must clear the unit's pointers
    // too: a marker left non-null would refer to a set that is gone.
    unit.DestroyMarkerBillboards();
    EXPECT_EQ((std::vector<std::string>{"UnitAttentionImage", "UnitNewQuestImage", "UnitQuestRewardImage"}),
              graphics.removed);
    EXPECT_EQ(nullptr, unit.AttentionMarker);

    unit.StartRadioTalk();
    EXPECT_TRUE(unit.RadioTalking);
    UnitPartsFakes::CBillboardSet* radio = graphics.Set("UnitTalkToRadio");
    ASSERT_NE(nullptr, radio);
    EXPECT_EQ("TalkToRadio", radio->material);
    EXPECT_FLOAT_EQ(0.35f, radio->width);
    EXPECT_EQ(CVector3(0.0f, 3.0f, 0.0f), radio->billboards.at(0));
    unit.StopRadioTalk();
    EXPECT_FALSE(unit.RadioTalking);
    // The three markers were removed earlier, so the radio's set is the last entry of the list.
    EXPECT_EQ("UnitTalkToRadio", graphics.removed.back());
    EXPECT_EQ(nullptr, unit.RadioBillboard);

    // A project without the billboard's material: no billboard, the set it
    // made goes again, and the unit goes on.
    graphics.missingMaterial = "TalkToRadio";
    // Emptied so that the comparison below sees only the set made and taken away again by the
    // failed attempt.
    graphics.removed.clear();
    EXPECT_NO_THROW(unit.StartRadioTalk());
    // Talking is a state of the unit and does not depend on its picture, so it begins even though
    // the billboard pointer stays null.
    EXPECT_TRUE(unit.RadioTalking);
    EXPECT_EQ(nullptr, unit.RadioBillboard);
    EXPECT_EQ(std::vector<std::string>{"UnitTalkToRadio"}, graphics.removed);
    // Stopping now meets a null billboard and must pass over the removal.
    EXPECT_NO_THROW(unit.StopRadioTalk());
}

}
