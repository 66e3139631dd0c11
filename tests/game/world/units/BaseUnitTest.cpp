// The unit base without AI: its property rows both ways, the node and mesh
// components it keeps, position, direction and visibility through them,
// hits, fainting and death, retargeting when another unit goes, the state
// switches of its own actions, and the type tables of the unit searches.

#include "tests/game/support/GameShellFakes.h"

#include "game/world/units/BaseUnit.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/UnitScene.h"

#include "logic/Component.h"
#include "tests/support/MemoryLog.h"

#include <Core/CoreException.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/Quaternion.h>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CBaseUnitState;
using TorvaneMath::CVector3;

/// A plain component of a given type name: a "Node" keeps its position,
/// orientation, scale and direction as the node would; every component
/// keeps its visible flag.
class TypedComponent : public Axilane::CComponent
{
public:
    TypedComponent(const std::string& name, const std::string& theTypeName)
        : Axilane::CComponent(name, nullptr, theTypeName, nullptr)
    {
    }
    // Only records the notice, so a test can see whether the unit passed a detach on to the
    // component that was taken off it.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection*) override
    {
        detachedNotes.push_back(component);
    }
    // The pointers are borrowed and kept in the order of the notices. Comparing the whole vector
    // with a one-entry vector also catches a second notice for the same detach.
    std::vector<TorvaneApi::IComponent*> detachedNotes;
};

/// The scene actor "Scene" as units ask it, with what it was told.
class UnitScene : public Axilane::CActor, public Ashgrave::IUnitScene
{
public:
    UnitScene() : CActor("Scene", nullptr, "Scene", nullptr) {}
    CBaseUnit* GetPlayerUnit() override { return player; }
    bool GetGoonsAreEnemies() override { return goonsAreEnemies; }
    int GetTeammateOrder() override { return teammateOrder; }
    int CountConsciousPartyMembers() override { return conscious; }
    void AddDecal(const std::string& texture, const CVector3& where, float width, float height, float rotation,
                  int first, int second) override
    {
        decals.push_back({texture, where, width, height, rotation, first, second});
    }

    /// One decal the scene was asked for.
    struct SDecal
    {
        // The fields stand in the order of AddDecal's parameters because the push there fills them
        // by position. Swapping two floats here would still compile and silently mix up width,
        // height and rotation.
        std::string texture;
        CVector3 where;
        float width, height, rotation;
        int first, second;
    };

    // Borrowed, and null until a test points it at a unit of its own.
    CBaseUnit* player = nullptr;
    bool goonsAreEnemies = true;
    int teammateOrder = 0;
    int conscious = 1;
    std::vector<SDecal> decals;
};

/// The game singleton with a scene actor loaded.
class BaseUnitSceneTest : public GameShellFakes::TLoadedSceneTest<UnitScene>
{
protected:
    BaseUnitSceneTest() : TLoadedSceneTest("units.scs") {}

};

/// A unit placed in the world with its base states, taken apart at the end.
class PlacedUnit : public CBaseUnit
{
public:
    // A plain CBaseUnit has neither an owner in its record nor any states after construction. Both
    // calls are made here so that tests of hits, fainting and actions start from a bound unit
    // standing in its idle state.
    explicit PlacedUnit(const std::string& name = "Unit", const std::string& type = "BaseUnit")
        : CBaseUnit(name, nullptr, type, nullptr)
    {
        BindRpgRecord();
        OnEnterWorld();
    }
    ~PlacedUnit() override { ComponentRemoveAll(); }

    /// Adds a state of the kinds the base does not build; the machine owns it.
    CBaseUnitState* Extra(const std::string& stateName)
    {
        // The returned pointer is borrowed. Adding the state makes it known to the machine, but
        // callers still store it in RunState, SprintState or CarryTeammateState themselves, since
        // the unit's own actions go through those members.
        auto* state = new CBaseUnitState(this, stateName);
        AddState(state);
        return state;
    }
    // Gives a reference into the record, so a read after a hit or a rebuild shows the current
    // value. An unhurt unit of these tests has 40: a hit of 5 leaves 35.
    float& Health() { return RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->current; }
};

// --- the property rows ------------------------------------------------------------

struct SSpeedRow
{
    const char* name;
    // The pointer to member ties the row's name to the field behind it, so one loop can write
    // through the row and check the field, and the other way round.
    float CBaseUnit::*member;
    // Kept as text because the row reads back with six decimals and the tests compare the strings
    // exactly.
    const char* initial;
};

// The order is part of what is tested: the rows are walked by index right after the actor's own.
// RunningSpeed being third is also what the write by index below relies on.
const SSpeedRow kSpeedRows[] = {
    {"RotationSpeed", &CBaseUnit::RotationSpeed, "5.000000"},
    {"ForwardMovementSpeed", &CBaseUnit::ForwardMovementSpeed, "5.000000"},
    {"RunningSpeed", &CBaseUnit::RunningSpeed, "10.000000"},
    {"SprintingSpeed", &CBaseUnit::SprintingSpeed, "14.000000"},
    {"BackwardMovementSpeed", &CBaseUnit::BackwardMovementSpeed, "2.000000"},
    {"SidewaysMovementSpeed", &CBaseUnit::SidewaysMovementSpeed, "2.000000"},
    {"CameraHeight", &CBaseUnit::CameraHeight, "15.000000"},
    {"CameraBehindDistance", &CBaseUnit::CameraBehindDistance, "5.000000"},
    {"CameraHorizontalDistance", &CBaseUnit::CameraHorizontalDistance, "0.000000"},
};

TEST(BaseUnitTest, TheUnitsRowsFollowTheActorsInTheirOrderWithTheirStartingTexts)
{
    CBaseUnit unit("Unit", nullptr, "BaseUnit", nullptr);
    // The actor's row count is asked for and not written as a number, so a row added to the actor
    // moves the start of the unit's rows without breaking this test.
    const int first = Axilane::CActor::ClassProperties().GetNumRows();
    // Nine speed and camera rows plus "Active" make ten. The check stops the test on failure
    // because the indexes below depend on it.
    ASSERT_EQ(first + 10, unit.GetNumProperties());
    int index = first;
    for (const SSpeedRow& row : kSpeedRows)
    {
        SCOPED_TRACE(row.name);
        const Core::CCoreProperty* declared = unit.PeekProperty(index);
        ASSERT_NE(nullptr, declared);
        EXPECT_EQ(row.name, declared->GetName());
        EXPECT_EQ(Core::CPT_FLOAT, declared->GetType());
        // A linked row has the member itself as its value, which is why the next test sees a
        // change of the field in the row's text.
        EXPECT_TRUE(declared->GetLinked());
        EXPECT_EQ(row.initial, unit.GetPropertyValue(row.name));
        EXPECT_EQ(row.initial, unit.GetPropertyValue(index));
        ++index;
    }
    // After the loop the index has moved past the nine float rows, so it points at the last row,
    // first + 9.
    const Core::CCoreProperty* active = unit.PeekProperty(index);
    ASSERT_NE(nullptr, active);
    EXPECT_EQ("Active", active->GetName());
    EXPECT_EQ(Core::CPT_BOOL, active->GetType());
    EXPECT_EQ(1, active->GetDefaultOptionIndex());
    EXPECT_EQ("True", unit.GetPropertyValue("Active"));
}

TEST(BaseUnitTest, WritingARowSetsItsMemberAndReadsBackInTheFixedForm)
{
    for (const SSpeedRow& row : kSpeedRows)
    {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh unit. If a row were tied to the wrong member, the checked one
        // would still hold its starting value, with no 12.5 left over from an earlier round.
        CBaseUnit unit("Unit", nullptr, "BaseUnit", nullptr);
        // 12.5 and -0.25 have exact binary forms, so the float and the text can be compared
        // without a tolerance.
        unit.SetPropertyValue(row.name, "12.5");
        EXPECT_EQ(12.5f, unit.*row.member);
        EXPECT_EQ("12.500000", unit.GetPropertyValue(row.name));
        // The member is the value: a change to it shows in the row.
        unit.*row.member = -0.25f;
        EXPECT_EQ("-0.250000", unit.GetPropertyValue(row.name));
    }
    CBaseUnit unit("Unit", nullptr, "BaseUnit", nullptr);
    // Counted from zero, RotationSpeed is the unit's row 0, ForwardMovementSpeed row 1 and
    // RunningSpeed row 2.
    const int running = Axilane::CActor::ClassProperties().GetNumRows() + 2;
    unit.SetPropertyValue(running, "7");
    EXPECT_EQ(7.0f, unit.RunningSpeed);
}

TEST(BaseUnitTest, TheActiveRowKeepsItsTextAndOnlySetActiveMovesTheFlag)
{
    CBaseUnit unit("Unit", nullptr, "BaseUnit", nullptr);
    // Here the row's text and the flag are two separate values, unlike in the speed rows. Code
    // that wants to know whether the unit is active has to read the flag, since the text may say
    // something else.
    unit.SetPropertyValue("Active", "False");
    EXPECT_EQ("False", unit.GetPropertyValue("Active"));
    EXPECT_TRUE(unit.Active);
    unit.SetActive(false);
    EXPECT_FALSE(unit.Active);
    // The opposite direction is tried as well: with the flag off, writing "True" must not switch
    // it back on.
    unit.SetPropertyValue("Active", "True");
    EXPECT_EQ("True", unit.GetPropertyValue("Active"));
    EXPECT_FALSE(unit.Active);
}

TEST(BaseUnitTest, AMissingRowFailsWithPropertyNotFoundNamingTheUnitBase)
{
    CBaseUnit unit("Unit", nullptr, "BaseUnit", nullptr);
    // Rows count from zero, so the number of rows is the first index that does not exist.
    const int beyond = unit.GetNumProperties();
    struct SCase
    {
        const char* function;
        std::function<void()> call;
    };
    const SCase cases[] = {
        {"CBaseUnit::SetPropertyValue", [&] { unit.SetPropertyValue("WalkingSpeed", "1"); }},
        {"CBaseUnit::SetPropertyValue", [&] { unit.SetPropertyValue(beyond, "1"); }},
        {"CBaseUnit::GetPropertyValue", [&] { unit.GetPropertyValue("WalkingSpeed"); }},
        {"CBaseUnit::GetPropertyValue", [&] { unit.GetPropertyValue(beyond); }},
    };
    for (const SCase& failing : cases)
    {
        try
        {
            failing.call();
            // Reached only when the call returned normally. The failure is noted and the loop goes
            // on, so one run reports every case that did not throw.
            ADD_FAILURE() << failing.function << " did not fail";
        }
        catch (const Core::CCoreException& error)
        {
            EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode());
            EXPECT_EQ("Property not found", error.GetDescription());
            // The error must name the unit's own function and source, so the lookup has to fail in
            // CBaseUnit itself and not surface as an error of the actor beneath it.
            EXPECT_EQ(failing.function, error.GetSourceFunction());
            EXPECT_EQ(".\\BaseUnit", error.GetSourceFile());
        }
    }
    // The failed writes must leave the existing rows as they were.
    EXPECT_EQ("5.000000", unit.GetPropertyValue("RotationSpeed"));
}

// --- components, position, direction, visibility ------------------------------------

TEST(BaseUnitTest, TheUnitKeepsItsNodeAndMeshComponentsUntilTheyGo)
{
    CBaseUnit unit("Unit", nullptr, "BaseUnit", nullptr);
    TypedComponent node("Body", "Node");
    TypedComponent mesh("Skin", "MeshInstance");
    // Neither a node nor a mesh, this one serves as the control: the unit must not keep it or send
    // it a notice.
    TypedComponent light("Torch", "Light");
    std::list<TorvaneApi::CComponentMessage> messages;
    unit.GetDiagnostics(messages);
    // Stops the test when the list has another size, because front() on an empty list is
    // undefined.
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(1, messages.front().type);
    EXPECT_EQ("No node component attached to this actor, you wont be able to control this actor in the game",
              messages.front().text);

    // The light goes in first, so a unit that simply took the first component as its node would be
    // caught.
    unit.ComponentAdd(&light);
    unit.ComponentAdd(&node);
    unit.ComponentAdd(&mesh);
    EXPECT_EQ(&node, unit.NodeComponent);
    EXPECT_EQ(&mesh, unit.MeshComponent);
    // Emptied first, so the check below counts only what the second call reports.
    messages.clear();
    unit.GetDiagnostics(messages);
    EXPECT_TRUE(messages.empty());

    unit.ComponentRemove(&light);
    EXPECT_EQ(&node, unit.NodeComponent);
    // The detach notice goes to the node or mesh the unit was keeping. The light, which it did not
    // keep, hears nothing when it is removed.
    EXPECT_TRUE(light.detachedNotes.empty());
    unit.ComponentRemove(&node);
    EXPECT_EQ(nullptr, unit.NodeComponent);
    EXPECT_EQ(std::vector<TorvaneApi::IComponent*>{&node}, node.detachedNotes);
    // The two members are cleared independently: losing the node must not drop the mesh.
    EXPECT_EQ(&mesh, unit.MeshComponent);
    unit.ComponentRemove(&mesh);
    EXPECT_EQ(nullptr, unit.MeshComponent);
    EXPECT_EQ(std::vector<TorvaneApi::IComponent*>{&mesh}, mesh.detachedNotes);
}

TEST(BaseUnitTest, PositionAndDirectionComeFromTheNodeAndStayWhenItGoes)
{
    CBaseUnit unit("Unit", nullptr, "BaseUnit", nullptr);
    TypedComponent node("Body", "Node");
    unit.ComponentAdd(&node);
    node.SetPosition(CVector3(3.0f, 0.0f, 1.0f));
    // A quarter turn about the y axis carries the resting direction (0, 0, -1) to (-1, 0, 0),
    // which is the facing expected below. The sine and cosine are not exact, hence the tolerance
    // there.
    node.SetOrientation(TorvaneMath::CQuaternion(TorvaneMath::CRadian(TorvaneMath::HALF_PI),
                                                 CVector3(0.0f, 1.0f, 0.0f)));
    EXPECT_EQ(CVector3(3.0f, 0.0f, 1.0f), unit.GetPosition());
    const CVector3 facing = unit.GetDirection();
    EXPECT_NEAR(-1.0f, facing.x, 1e-5f);
    EXPECT_NEAR(0.0f, facing.y, 1e-5f);
    EXPECT_NEAR(0.0f, facing.z, 1e-5f);

    unit.SetScale(CVector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(CVector3(2.0f, 2.0f, 2.0f), node.GetScale());
    unit.SetDirection(CVector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(CVector3(0.0f, 0.0f, 1.0f), node.GetDirection());

    unit.ComponentRemove(&node);
    // Moving the node after its removal shows that the unit holds its own copy: it must still
    // report (3, 0, 1) and not the node's new place.
    node.SetPosition(CVector3(9.0f, 9.0f, 9.0f));
    EXPECT_EQ(CVector3(3.0f, 0.0f, 1.0f), unit.GetPosition());
    // The direction kept is the last one set, not the quarter turn from the start of the test.
    EXPECT_EQ(CVector3(0.0f, 0.0f, 1.0f), unit.GetDirection());
}

TEST(BaseUnitTest, VisibilityReachesTheMeshAndAReviveShowsTheUnitAgain)
{
    PlacedUnit unit;
    TypedComponent mesh("Skin", "MeshInstance");
    unit.ComponentAdd(&mesh);
    unit.SetVisible(false);
    EXPECT_FALSE(mesh.GetVisible());
    unit.SetVisible(true);
    EXPECT_TRUE(mesh.GetVisible());
    // Hidden again beforehand, so the mesh can be visible at the end only because Revive showed
    // it.
    unit.SetVisible(false);
    unit.Revive();
    EXPECT_TRUE(mesh.GetVisible());
}

// --- hits, fainting, death -------------------------------------------------------------

TEST(BaseUnitTest, AHitKeepsItsDirectionOrTheAttackersBearingAndItsKind)
{
    struct SCase
    {
        const char* what;
        CVector3 direction;
        bool attacked;
        CVector3 expected;
    };
    // A value that no other case yields, so a direction that was left alone can be told from one
    // that was written.
    const CVector3 before(0.0f, 0.0f, 7.0f);
    // A zero direction counts as not given. The unit then takes the vector from the attacker to
    // itself, at full length: 3 - 1 = 2 along x, not normalised to 1. With no attacker either, the
    // earlier direction stays.
    const SCase cases[] = {
        {"given direction", CVector3(0.0f, 1.0f, 0.0f), true, CVector3(0.0f, 1.0f, 0.0f)},
        {"from the attacker", CVector3(0.0f, 0.0f, 0.0f), true, CVector3(2.0f, 0.0f, 0.0f)},
        {"neither", CVector3(0.0f, 0.0f, 0.0f), false, before},
    };
    for (const SCase& hit : cases)
    {
        SCOPED_TRACE(hit.what);
        PlacedUnit unit;
        unit.SetPosition(CVector3(3.0f, 0.0f, 0.0f));
        Axilane::CActor attacker("Attacker", nullptr, "EnemyUnit", nullptr);
        attacker.SetPosition(CVector3(1.0f, 0.0f, 0.0f));
        unit.HitDirection = before;
        unit.TakeHit(5.0f, nullptr, hit.attacked ? &attacker : nullptr, 3, hit.direction);
        EXPECT_EQ(hit.expected, unit.HitDirection);
        EXPECT_EQ(3, unit.LastHitKind);
        // The damage is the same whichever way the direction was found: 40 - 5 = 35.
        EXPECT_EQ(35.0f, unit.Health());
    }
}

TEST(BaseUnitTest, DamageBeyondTheHealthLeavesNoneAndTheUnitDiesOrFaintsByItsKind)
{
    struct SCase
    {
        bool canFaint;
        bool down;
        float damage;
        bool dead;
        bool faints;
    };
    // Against 40 health, 100 is more than enough and 39 leaves 1. A unit that cannot faint dies of
    // the 100. One that can faint asks to faint and does not count as dead, and one already down
    // does neither, so a further hit on it has no new result.
    const SCase cases[] = {
        {false, false, 100.0f, true, false}, {false, false, 39.0f, false, false},
        {true, false, 100.0f, false, true},  {true, true, 100.0f, false, false},
        {true, false, 10.0f, false, false},
    };
    for (const SCase& hit : cases)
    {
        SCOPED_TRACE(testing::Message() << hit.canFaint << hit.down << hit.damage);
        PlacedUnit unit;
        unit.CanFaint = hit.canFaint;
        unit.Down = hit.down;
        unit.TakeHit(hit.damage, nullptr, nullptr, 0, CVector3(0.0f, 0.0f, 0.0f));
        // The health stops at zero: 40 - 100 must read as 0 and not as -60.
        EXPECT_GE(unit.Health(), 0.0f);
        EXPECT_EQ(hit.dead, unit.IsDead());
        EXPECT_EQ(hit.faints, unit.ShouldFaint());
    }
}

TEST(BaseUnitTest, AFaintSwitchesToTheFaintStateAndAReviveGetsUpWithFullHealth)
{
    PlacedUnit unit;
    ASSERT_NE(nullptr, unit.IdleState);
    EXPECT_EQ(unit.IdleState, unit.GetCurrentState());
    unit.CanFaint = true;
    unit.TakeHit(100.0f, nullptr, nullptr, 0, CVector3(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(unit.ShouldFaint());
    // The hit alone only makes ShouldFaint answer true. The switch of state and the Down flag come
    // with this separate call, after which ShouldFaint is false because the unit is already down.
    unit.Faint();
    EXPECT_TRUE(unit.Down);
    EXPECT_FALSE(unit.ShouldFaint());
    EXPECT_EQ(unit.FaintState, unit.GetCurrentState());
    // A rebuild of the record (the party's doctrines) heals nobody lying down.
    unit.RpgRecord.RecomputeAll();
    EXPECT_EQ(0.0f, unit.Health());
    EXPECT_TRUE(unit.IsDown());

    unit.Revive();
    EXPECT_FALSE(unit.Down);
    EXPECT_EQ(unit.IdleState, unit.GetCurrentState());
    // Compared with the record's own maximum and not with a fixed figure, so the check still holds
    // if the starting attributes change.
    EXPECT_EQ(unit.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->maximum, unit.Health());
    EXPECT_FALSE(unit.IsDead());
}

TEST(BaseUnitTest, EnteringTheWorldBuildsTheBaseStatesAndLeavingReleasesThem)
{
    PlacedUnit unit;
    for (CBaseUnitState* state : {unit.MovementState, unit.IdleState, unit.FaintState, unit.WalkState,
                                  unit.StrafeState, unit.RotateState, unit.AttackState, unit.HitObstacleState,
                                  unit.PickupItemState})
    {
        ASSERT_NE(nullptr, state);
        EXPECT_EQ(&unit, state->Owner);
        // Finding the same object by name also shows that no two of these states share a name,
        // since one of them would then be hidden behind the other.
        EXPECT_EQ(state, unit.GetState(state->GetName()));
        // Being active and being current are different things: the idle state is the machine's
        // current state here, yet its active flag is off like that of the others.
        EXPECT_FALSE(state->IsActive());
    }
    // The base leaves these four null, so code of the base that uses them has to allow for that.
    // Tests that need one add it with Extra.
    for (CBaseUnitState* state : {unit.RunState, unit.SprintState, unit.SpawnState, unit.CarryTeammateState})
        EXPECT_EQ(nullptr, state);
    // Lists compare element by element, so the order of the linked states is checked along with
    // their number.
    const std::list<Core::CLogicState*> moving{unit.WalkState, unit.StrafeState, unit.RotateState};
    EXPECT_EQ(moving, unit.MovementState->GetStates());
    EXPECT_EQ(unit.IdleState, unit.MovementState->GetNextState());
    const std::list<Core::CLogicState*> blocked{unit.RotateState, unit.AttackState};
    // The rotate state stands in this list and in the movement state's list. Both refer to one
    // object, so switching it through one is seen through the other.
    EXPECT_EQ(blocked, unit.HitObstacleState->GetStates());
    EXPECT_TRUE(unit.WalkState->IsLinkedState());

    unit.OnLeaveWorld();
    EXPECT_EQ(nullptr, unit.IdleState);
    EXPECT_EQ(nullptr, unit.GetCurrentState());
    EXPECT_EQ(nullptr, unit.GetState("Idle"));
    // A unit that comes back gets a fresh set, also when it never left.
    unit.OnEnterWorld();
    EXPECT_EQ(unit.IdleState, unit.GetCurrentState());
    // Entered a second time without leaving. Member and lookup by name must then agree on one
    // object, which would fail if a state of the previous set were still registered under that
    // name.
    unit.OnEnterWorld();
    ASSERT_NE(nullptr, unit.IdleState);
    EXPECT_EQ(unit.IdleState, unit.GetState("Idle"));
    EXPECT_EQ(unit.IdleState, unit.GetCurrentState());
    EXPECT_EQ(unit.WalkState, unit.GetState("Walk"));
}

TEST_F(BaseUnitSceneTest, DeathLeavesABloodDecalDrawnFromTheSeededRandomAndIsHandled)
{
    PlacedUnit unit;
    unit.SetPosition(CVector3(4.0f, 1.0f, -2.0f));
    // The scene's generator and a second one get the same seed, so the test can draw the values in
    // advance that the death will draw.
    manager.GetRandom().Seed(77);
    Ashgrave::CRpgRandom same;
    same.Seed(77);
    // Each draw moves the generator on, so this order has to match the one used by the death:
    // rotation first, then width, then height. Two draws swapped there would give other figures.
    const int rotation = same.Below(180);
    const int width = same.Below(100);
    const int height = same.Below(100);

    EXPECT_FALSE(unit.IsDeathHandled());
    unit.Die(false);
    EXPECT_TRUE(unit.IsDeathHandled());
    ASSERT_EQ(1u, scene.decals.size());
    const UnitScene::SDecal& decal = scene.decals.front();
    EXPECT_EQ("BloodDecal1", decal.texture);
    EXPECT_FLOAT_EQ(4.0f, decal.where.x);
    // The decal lies 0.05 above the unit's position: 1 becomes 1.05.
    EXPECT_FLOAT_EQ(1.05f, decal.where.y);
    EXPECT_FLOAT_EQ(-2.0f, decal.where.z);
    // The draw counts in hundredths on top of a base of 0.2: a draw of 37 would give a width of
    // 0.57. The height uses the same formula with its own draw.
    EXPECT_FLOAT_EQ(0.2f + width * 0.01f, decal.width);
    EXPECT_FLOAT_EQ(0.2f + height * 0.01f, decal.height);
    EXPECT_FLOAT_EQ(static_cast<float>(rotation), decal.rotation);
    EXPECT_EQ(1, decal.first);
    EXPECT_EQ(40, decal.second);

    // Dead and handled: a rebuild of the record brings no health back.
    unit.TakeHit(1000.0f, nullptr, nullptr, 0, CVector3(0.0f, 0.0f, 0.0f));
    // The hit before this took the health to zero, so a rebuild that refilled a dead unit would
    // show up here.
    unit.RpgRecord.RecomputeAll();
    EXPECT_EQ(0.0f, unit.Health());
}

TEST_F(BaseUnitSceneTest, AGoneUnitsAimersTurnToThePlayersUnitButTheObstacleStateKeepsIt)
{
    PlacedUnit player("Player", "MainCharacterUnit");
    scene.player = &player;
    for (bool fainted : {false, true})
    {
        SCOPED_TRACE(fainted ? "fainted" : "died");
        PlacedUnit unit;
        // The base does not build the run and sprint states, so they are supplied here to have
        // every aiming state take part.
        unit.RunState = unit.Extra("Run");
        unit.SprintState = unit.Extra("Sprint");
        Axilane::CActor gone("Gone", nullptr, "EnemyUnit", nullptr);
        Axilane::CActor other("Other", nullptr, "EnemyUnit", nullptr);
        unit.SetTargetActor(&gone);
        // Aimed at someone else on purpose: only the states that were aiming at the gone unit may
        // turn to the player's unit.
        unit.StrafeState->TargetActor = &other;
        fainted ? unit.OnUnitFainted(&gone) : unit.OnUnitDied(&gone);
        for (CBaseUnitState* state :
             {unit.WalkState, unit.RunState, unit.SprintState, unit.RotateState, unit.AttackState})
            EXPECT_EQ(&player, state->TargetActor) << state->GetName();
        EXPECT_EQ(&other, unit.StrafeState->TargetActor);
        EXPECT_EQ(&gone, unit.HitObstacleState->TargetActor);
    }
}

// --- the base's own actions -----------------------------------------------------------------

TEST(BaseUnitTest, AttackArmsUnderTheMovementStateAndItsEndGoesIdle)
{
    PlacedUnit unit;
    unit.StartAttack();
    EXPECT_TRUE(unit.AttackState->IsActive());
    // The attack state is armed but does not become the current one. The machine stands in the
    // movement state, and the attack runs beneath it.
    EXPECT_EQ(unit.MovementState, unit.GetCurrentState());
    // An armed attack is enough to keep the unit from going idle, though it is not moving.
    EXPECT_FALSE(unit.CanGoIdle());
    unit.StopAttack();
    EXPECT_FALSE(unit.AttackState->IsActive());
    EXPECT_EQ(unit.IdleState, unit.GetCurrentState());

    // Still walking: the attack ends without going idle.
    unit.WalkState->SetActive(true);
    unit.StartAttack();
    unit.StopAttack();
    EXPECT_EQ(unit.MovementState, unit.GetCurrentState());

    // No attack while carrying or sprinting.
    PlacedUnit carrier;
    Axilane::CActor carried("Carried", nullptr, "TeammateUnit", nullptr);
    carrier.CarriedActor = &carried;
    carrier.StartAttack();
    EXPECT_FALSE(carrier.AttackState->IsActive());
    // With the hands empty again, the refusal below can come only from the sprint.
    carrier.CarriedActor = nullptr;
    carrier.SprintState = carrier.Extra("Sprint");
    carrier.SprintState->SetActive(true);
    carrier.StartAttack();
    EXPECT_FALSE(carrier.AttackState->IsActive());
}

TEST(BaseUnitTest, StoppingARunOrSprintWalksOnAndForgetsTheObstacleResume)
{
    for (bool sprint : {false, true})
    {
        SCOPED_TRACE(sprint ? "sprint" : "run");
        PlacedUnit unit;
        CBaseUnitState* fast = unit.Extra(sprint ? "Sprint" : "Run");
        (sprint ? unit.SprintState : unit.RunState) = fast;
        fast->SetActive(true);
        // The mode is 1 for a run to be resumed after an obstacle and 2 for a sprint. Stopping
        // either one sets it to -1, so nothing is left to resume.
        unit.HitObstacleState->ResumeMode = sprint ? 2 : 1;
        EXPECT_TRUE(sprint ? unit.IsSprinting() : unit.IsInRunState());
        EXPECT_TRUE(unit.IsMovingForward());
        sprint ? unit.StopSprinting() : unit.StopRunning();
        EXPECT_FALSE(fast->IsActive());
        EXPECT_TRUE(unit.WalkState->IsActive());
        EXPECT_EQ(-1, unit.HitObstacleState->ResumeMode);
        EXPECT_TRUE(unit.IsWalking());
        // Walking backwards is not moving forward.
        EXPECT_FALSE(unit.IsMovingForward());
    }
    // Without an obstacle state a stop changes nothing.
    CBaseUnit bare("Bare", nullptr, "BaseUnit", nullptr);
    bare.StopRunning();
    bare.StopSprinting();
    EXPECT_EQ(nullptr, bare.GetCurrentState());
}

TEST(BaseUnitTest, CarryingArmsFromIdleAndItsEndGoesBackToIdle)
{
    PlacedUnit unit;
    unit.CarryTeammateState = unit.Extra("CarryTeammate");
    unit.StartCarrying();
    EXPECT_TRUE(unit.CarryTeammateState->IsActive());
    // Unlike the attack, carrying becomes the current state itself, besides being armed.
    EXPECT_EQ(unit.CarryTeammateState, unit.GetCurrentState());
    unit.StopCarrying();
    EXPECT_FALSE(unit.CarryTeammateState->IsActive());
    EXPECT_EQ(unit.IdleState, unit.GetCurrentState());

    unit.RunState = unit.Extra("Run");
    // The carry state exists and has worked before, so the refusal that follows comes from the
    // active run and not from a missing state.
    unit.RunState->SetActive(true);
    unit.StartCarrying();
    EXPECT_FALSE(unit.CarryTeammateState->IsActive());
    EXPECT_FALSE(unit.CanStartCarrying());
}

TEST(BaseUnitTest, RunningNeedsStaminaNoOverloadEmptyHandsAndPermission)
{
    struct SCase
    {
        const char* what;
        std::function<void(PlacedUnit&)> setUp;
        bool run;
        bool sprint;
    };
    // Declared before the table because a case captures it by reference and uses it later in the
    // loop.
    Axilane::CActor carried("Carried", nullptr, "TeammateUnit", nullptr);
    // RunAllowed is the one condition that separates the two answers: it forbids running and
    // leaves sprinting possible. The other three hold back both.
    const SCase cases[] = {
        {"fresh", [](PlacedUnit&) {}, true, true},
        {"no stamina", [](PlacedUnit& u) { u.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_STAMINA)->current = 0.0f; },
         false, false},
        {"overloaded",
         [](PlacedUnit& u) {
             Ashgrave::CRPGAttribute* load = u.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_ENCUMBRANCE);
             // The load must exceed the maximum to count as too much here, so the case goes one
             // above it.
             load->current = load->maximum + 1.0f;
         },
         false, false},
        {"carrying", [&](PlacedUnit& u) { u.CarriedActor = &carried; }, false, false},
        {"not allowed", [](PlacedUnit& u) { u.RunAllowed = false; }, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        PlacedUnit unit;
        c.setUp(unit);
        EXPECT_EQ(c.run, unit.CanRun());
        EXPECT_EQ(c.sprint, unit.CanSprint());
        unit.CarriedActor = nullptr;
    }
}

TEST(BaseUnitTest, AimingPickupAndSpeedScaling)
{
    PlacedUnit unit;
    Axilane::CActor target("Target", nullptr, "EnemyUnit", nullptr);
    Axilane::CActor item("Item", nullptr, "PickableItem", nullptr);
    Axilane::CActor other("Other", nullptr, "PickableItem", nullptr);
    unit.SetTargetActor(&target);
    for (CBaseUnitState* state : {unit.WalkState, unit.StrafeState, unit.RotateState, unit.AttackState,
                                  unit.HitObstacleState})
        EXPECT_EQ(&target, state->TargetActor);
    // Aiming does not reach the pickup state, which keeps its goal in a separate member,
    // PickupTarget.
    EXPECT_EQ(nullptr, unit.PickupItemState->TargetActor);

    unit.PickupItemState->PickupTarget = &item;
    // Forgetting takes effect only when the named item is the one being sought, so another item
    // going away does not cancel the pickup in progress.
    unit.ForgetPickupTarget(&other);
    EXPECT_EQ(&item, unit.PickupItemState->PickupTarget);
    unit.ForgetPickupTarget(&item);
    EXPECT_EQ(nullptr, unit.PickupItemState->PickupTarget);

    struct SScale
    {
        float factor;
        float hitAngle;
    };
    // The hit angle grows with a factor above 1 but is not narrowed by one below: 10 becomes 20 at
    // a factor of 2 and stays 10 at 0.5. The speeds follow in both directions, so at 0.5 walking
    // drops from 5 to 2.5 and running from 10 to 5, while sprinting stays at 14.
    for (const SScale scale : {SScale{2.0f, 20.0f}, SScale{0.5f, 10.0f}, SScale{1.0f, 10.0f}})
    {
        CBaseUnit scaled("Scaled", nullptr, "BaseUnit", nullptr);
        scaled.HitAngle = 10.0f;
        scaled.ScaleSpeed(scale.factor);
        EXPECT_EQ(scale.hitAngle, scaled.HitAngle);
        EXPECT_EQ(5.0f * scale.factor, scaled.ForwardMovementSpeed);
        EXPECT_EQ(10.0f * scale.factor, scaled.RunningSpeed);
        EXPECT_EQ(14.0f, scaled.SprintingSpeed);
    }
}

TEST(BaseUnitTest, ACarriedActorFollowsTheUnitOnEachUpdate)
{
    PlacedUnit unit;
    Axilane::CActor carried("Carried", nullptr, "TeammateUnit", nullptr);
    unit.CarriedActor = &carried;
    unit.SetPosition(CVector3(5.0f, 0.0f, 5.0f));
    unit.Update(16);
    // The carried actor gets exactly the unit's position, without an offset.
    EXPECT_EQ(CVector3(5.0f, 0.0f, 5.0f), carried.GetPosition());
    // The carried actor was declared last and is destroyed first, so the unit lets go of it before
    // its pointer would dangle.
    unit.CarriedActor = nullptr;
}

// --- the record's owner and the ammunition ------------------------------------------------------

TEST(BaseUnitTest, TheRecordReachesItsUnitAndTheAmmunitionBonusesFollowTheStoresMaxima)
{
    CBaseUnit unit("Teammate_01", nullptr, "TeammateUnit", nullptr);
    unit.DisplayName = "Hana";
    // The record has no owner until BindRpgRecord is called, so anything reading the owner earlier
    // must expect null.
    EXPECT_EQ(nullptr, unit.RpgRecord.GetOwner());
    unit.BindRpgRecord();
    Ashgrave::IRpgUnit* owner = unit.RpgRecord.GetOwner();
    // The cast gives the address of the unit's IRpgUnit part, which is what the record holds and
    // which may differ from the address of the whole object.
    ASSERT_EQ(static_cast<Ashgrave::IRpgUnit*>(&unit), owner);
    EXPECT_EQ("Hana", owner->GetUnitName()) << "the shown name, not the actor name";
    EXPECT_EQ("TeammateUnit", owner->GetTypeName());
    EXPECT_EQ(&unit.RpgRecord, &owner->GetRpgRecord());
    EXPECT_EQ(nullptr, owner->GetCurrentWeapon());
    EXPECT_FALSE(owner->IsDead());

    // The bonus is a percentage of the store's maximum, cut to a whole number: 50 % of 200 is 100.
    owner->AddAmmoLimitBonus(0, 50.0f);   // pistol, maximum 200
    owner->AddAmmoLimitBonus(5, 25.0f);   // rockets, maximum 10: 2.5 truncated
    owner->AddAmmoLimitBonus(9, 50.0f);   // no such store
    // An index below or above the stores is ignored and does not fail. GetStore answers such an
    // index with null, so its callers have to check.
    owner->AddAmmoLimitBonus(-1, 50.0f);
    EXPECT_EQ(100, unit.Ammunition.GetStore(0)->bonus);
    EXPECT_EQ(2, unit.Ammunition.GetStore(5)->bonus);
    EXPECT_EQ(nullptr, unit.Ammunition.GetStore(9));
    owner->ResetAmmoLimitBonuses();
    for (int kind = 0; kind < Ashgrave::CUnitAmmunition::kStores; ++kind)
        EXPECT_EQ(0, unit.Ammunition.GetStore(kind)->bonus);
    // The reset clears the bonuses and leaves the rounds in the stores alone.
    EXPECT_EQ(100, unit.Ammunition.GetStore(0)->count);
    EXPECT_EQ(0, unit.Ammunition.GetStore(6)->count);
}

// --- the type tables --------------------------------------------------------------------------

TEST(BaseUnitTest, FootprintsByTypeName)
{
    struct SCase
    {
        const char* typeName;
        float height;
    };
    // Width and depth are 0.25 for each type listed, so only the height is given. All these sizes
    // have exact binary forms and are compared without a tolerance.
    const SCase cases[] = {{"GoonUnit", 2.0f},          {"MainCharacterUnit", 2.0f}, {"DedaroFatUnit", 2.5f},
                           {"DedaroMarauderGunnerUnit", 2.5f}, {"DedaroHoundUnit", 1.5f}, {"DedaroHalfUnit", 0.5f},
                           {"DedaroSpitUnit", 2.0f}};
    for (const SCase& c : cases)
    {
        const Ashgrave::SUnitBounds bounds = CBaseUnit::GetUnitBoundsByType(c.typeName);
        EXPECT_EQ(0.25f, bounds.width) << c.typeName;
        EXPECT_EQ(c.height, bounds.height) << c.typeName;
        EXPECT_EQ(0.25f, bounds.depth) << c.typeName;
    }
    // The lookup is by exact name and minds upper and lower case. An unknown type yields -1 in all
    // three sizes, which a caller must test for before using them as lengths.
    for (const char* unknown : {"BaseUnit", "dedarohalfunit", ""})
    {
        const Ashgrave::SUnitBounds bounds = CBaseUnit::GetUnitBoundsByType(unknown);
        EXPECT_EQ(-1.0f, bounds.width);
        EXPECT_EQ(-1.0f, bounds.height);
        EXPECT_EQ(-1.0f, bounds.depth);
    }
}

TEST_F(BaseUnitSceneTest, GoonsJoinTheEnemiesOrTheFriendsByTheScenesRule)
{
    // The order matters, as the whole lists are compared.
    const std::list<std::string> dedaros{"EnemyUnit",      "DedaroCutUnit",      "DedaroFatUnit",
                                         "DedaroHalfUnit", "DedaroTallUnit",     "DedaroWardenUnit",
                                         "DedaroSpitUnit", "DedaroBabyUnit",     "DedaroMarauderUnit",
                                         "DedaroMarauderGunnerUnit", "DedaroHoundUnit"};
    for (bool goonsAreEnemies : {true, false})
    {
        SCOPED_TRACE(goonsAreEnemies);
        // Changed between rounds in the same scene, so the type tables have to ask the scene on
        // each call and may not remember an earlier answer.
        scene.goonsAreEnemies = goonsAreEnemies;
        // An entry that is already there shows that the names are appended and that the caller's
        // list is not cleared first.
        std::list<std::string> enemies{"Earlier"};
        CBaseUnit::AddEnemyTypeNames(enemies);
        std::list<std::string> expectedEnemies{"Earlier"};
        expectedEnemies.insert(expectedEnemies.end(), dedaros.begin(), dedaros.end());
        if (goonsAreEnemies)
            expectedEnemies.push_back("GoonUnit");
        EXPECT_EQ(expectedEnemies, enemies);

        std::list<std::string> friends;
        CBaseUnit::AddFriendlyTypeNames(friends);
        // The goons stand in exactly one of the two lists: with the rule on they end the enemies,
        // with it off they end the friends.
        std::list<std::string> expectedFriends{"TeammateUnit", "MainCharacterUnit"};
        if (!goonsAreEnemies)
            expectedFriends.push_back("GoonUnit");
        EXPECT_EQ(expectedFriends, friends);
    }
}

}
