// The map objects: what each factory row makes (the building, the pickable
// kinds and their container: class, automatic update off either way, no
// events of their own), the pickable kinds' flags, the enforced area's
// switch on the scene's time, the explosive's one blast, a pickable unit
// between its carrier and its container, and the container's state in the
// scene's save.

#include "game/world/actors/ActorScene.h"
#include "game/world/actors/ScenePickable.h"
#include "game/world/actors/factories/WorldActorFactories.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/things/Building.h"
#include "game/world/things/PickableMapObjects.h"
#include "game/world/things/PickableUnitContainer.h"

#include "tests/game/support/EffectTestFakes.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/StubLogicInterface.h"
#include "tests/support/TempFolder.h"

#include <Core/CoreException.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MapObjectsTests
{

using Ashgrave::CBaseUnit;
using Ashgrave::CEnforcedArea;
using Ashgrave::CExplosiveObject;
using Ashgrave::CPickableUnit;
using Ashgrave::CPickableUnitContainer;
using TorvaneMath::CVector3;

// The cast also succeeds for classes derived from T: an enforced area passes as a CPickableUnit.
// That is why the table test compares the type name too.
template <class T>
bool Is(TorvaneApi::IActor* actor)
{
    return dynamic_cast<T*>(actor) != nullptr;
}

// Takes the makers straight from the factory table, so a row that is moved, left empty or bound to
// another class fails here.
TEST(MapObjectsTest, EachRowMakesItsObjectWithoutAutomaticUpdateWhicheverWayItIsMade)
{
    struct SRow
    {
        // Counted from 1, while the table is indexed from 0: position 24 is read at index 23.
        int position;
        const char* typeName;
        std::function<bool(TorvaneApi::IActor*)> isOwnClass;
    };
    const SRow rows[] = {
        {24, "Building", &Is<Ashgrave::CBuilding>},
        {35, "PickableUnitContainer", &Is<CPickableUnitContainer>},
        {212, "PickableUnit", &Is<CPickableUnit>},
        {213, "PickableMapObject", &Is<Ashgrave::CPickableMapObject>},
        {214, "EnforcedArea", &Is<CEnforcedArea>},
        {215, "ExplosiveObject", &Is<CExplosiveObject>},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.typeName);
        const Ashgrave::SActorFactoryRow& tableRow = Ashgrave::CActorFactoryTable::Rows()[row.position - 1];
        ASSERT_NE(nullptr, tableRow.maker);
        // The maker hands over a raw pointer, which is owned here from the start so that a failing
        // assertion does not leak the factory.
        std::unique_ptr<TorvaneApi::IActorFactory> made(tableRow.maker());
        // A second view of the factory that made still owns; it must not be deleted through this
        // pointer.
        auto* factory = dynamic_cast<Ashgrave::CGameActorFactory*>(made.get());
        ASSERT_NE(nullptr, factory);
        EXPECT_EQ(row.typeName, factory->GetTypeName());
        EXPECT_EQ(7u, factory->GetBlueprint()->GetOccupiedSlots().size()) << "the base events only";
        // The two loops cover four ways of making the actor: Create or CreateInstance, persistent
        // or not.
        for (bool instance : {false, true})
            for (bool persistent : {false, true})
            {
                TorvaneApi::IActor* actor = instance ? factory->CreateInstance(nullptr, "Thing", persistent)
                                                     : factory->Create(nullptr, "Thing", persistent);
                EXPECT_TRUE(row.isOwnClass(actor));
                EXPECT_EQ(row.typeName, actor->GetTypeName());
                EXPECT_FALSE(actor->GetAutomaticUpdate());
                EXPECT_EQ(persistent, actor->GetPersistent());
                // The actor goes back to its factory before the next one is made under the same
                // name.
                factory->Destroy(actor);
            }
    }
}

// Makes one object of each pickable kind and compares the flags that set the kinds apart, then the
// Pickable property, which starts out as True for them all.
TEST(MapObjectsTest, ThePickableKindsDifferInTheirFlagsOnly)
{
    struct SRow
    {
        // Returns a new object that the caller owns; the loop puts it straight into a unique_ptr.
        std::function<CPickableUnit*()> make;
        bool queryable, mapObject, explosive;
    };
    const SRow rows[] = {
        {[] { return new CPickableUnit("Can", nullptr, "PickableUnit", nullptr); }, false, false, false},
        {[] { return new Ashgrave::CPickableMapObject("Crate", nullptr, "PickableMapObject", nullptr); }, false, true,
         false},
        {[] { return new CEnforcedArea("Gate", nullptr, "EnforcedArea", nullptr); }, false, true, false},
        {[] { return new CExplosiveObject("Barrel", nullptr, "ExplosiveObject", nullptr); }, true, true, true},
    };
    for (const SRow& row : rows)
    {
        std::unique_ptr<CPickableUnit> pickable(row.make());
        SCOPED_TRACE(pickable->GetTypeName());
        // The availability and the queryable flag are asked through the interface, so an override
        // in a derived kind has to be reached by a virtual call.
        Ashgrave::IScenePickable& side = *pickable;
        EXPECT_TRUE(side.IsAvailable());
        EXPECT_EQ(row.queryable, side.IsQueryable());
        EXPECT_EQ(row.mapObject, pickable->IsMapObject());
        EXPECT_EQ(row.explosive, pickable->IsExplosiveObject());
        EXPECT_EQ("True", pickable->GetPropertyValue("Pickable"));
        EXPECT_TRUE(pickable->IsPickable());
        // The property takes text, and IsPickable must follow it rather than keep the value from
        // construction.
        pickable->SetPropertyValue("Pickable", "False");
        EXPECT_FALSE(pickable->IsPickable());
    }
}

/// A scene that lists the test's enforced areas and pickables and notes each area attack.
class CBlastScene : public Ashgrave::CActorScene
{
public:
    CBlastScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EnforcedAreas;
    using CActorScene::Pickables;
    // Only records the call, so no damage is worked out and the test's units stay as they were. A
    // name and a centre are appended together, so equal indexes in the two lists belong to the
    // same hit.
    void ApplyAreaAttack(CBaseUnit* attacker, CBaseUnit* target, const CVector3& centre,
                         Ashgrave::CWeapon*) override
    {
        blasts.push_back(attacker->GetName() + " hits " + target->GetName());
        centres.push_back(centre);
    }
    std::vector<std::string> blasts;
    std::vector<CVector3> centres;
};

// Drives the gate through the scene's Update and checks that an order counts only when no switch
// is running and it would change the state.
TEST(MapObjectsTest, TheEnforcedAreaSwitchesInASecondOfTheScenesTimeAndIgnoresOrdersMeanwhile)
{
    GameFaceFakes::CHandedPlace place;
    CBlastScene scene;
    CEnforcedArea gate("Gate", nullptr, "EnforcedArea", nullptr);
    // Declared after the gate and therefore destroyed before it, so the gate must let go of this
    // component at the end of the test.
    EffectTestFakes::CNodeComponent node;
    gate.ComponentAdd(&node);
    // The scene holds a plain pointer to a gate that is destroyed before the scene, which is why
    // the list is cleared at the end.
    scene.EnforcedAreas.Append(&gate);
    scene.Enable();
    // A reference to the fake's own list, so values noted later appear here without fetching it
    // again.
    const std::vector<bool>& shown = node.node.shown;

    gate.Deactivate();   // off already
    EXPECT_FALSE(gate.IsSwitching());
    gate.Activate();
    EXPECT_TRUE(gate.IsSwitching());
    EXPECT_FALSE(gate.IsActive());
    // The single entry also shows that the Deactivate on a gate that was off did not touch the
    // node.
    EXPECT_EQ(std::vector<bool>{true}, shown) << "the barrier shows as it starts to rise";
    gate.Deactivate();   // a switch runs: ignored
    // The updates add up: 600 leaves the switch running and the next 400 completes the 1000 it
    // needs.
    scene.Update(600);
    EXPECT_TRUE(gate.IsSwitching());
    scene.Update(400);
    EXPECT_FALSE(gate.IsSwitching());
    EXPECT_TRUE(gate.IsActive());
    gate.Activate();   // on already
    EXPECT_FALSE(gate.IsSwitching());

    gate.Deactivate();
    gate.Activate();   // ignored
    // The gate must end up off. Had the Activate during the switch been queued or had it turned
    // the switch round, the gate would be on.
    scene.Update(1000);
    EXPECT_FALSE(gate.IsActive());
    // While switching off, the barrier must be hidden by the time the switch ends; when switching
    // on it showed from the start.
    EXPECT_FALSE(shown.back());

    // Leaving the world ends a running switch in its new state.
    gate.Activate();
    // No update runs between the order and this call, so the new state can only come from leaving
    // the world.
    gate.OnLeaveWorld();
    EXPECT_FALSE(gate.IsSwitching());
    EXPECT_TRUE(gate.IsActive());
    scene.EnforcedAreas.Clear();
    gate.ComponentRemove(&node);
}

// Places targets at different distances from one barrel and checks who is hit, from where, and
// that a second call does nothing more.
TEST(MapObjectsTest, TheExplosiveBlastsTheUnitsAndTargetsInReachOnce)
{
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedScene current;
    CBlastScene scene;
    // The explosive takes its scene from here and not from a parameter, so the test can later take
    // the scene away by clearing this pointer.
    current.scene = &scene;
    CExplosiveObject barrel("Barrel", nullptr, "ExplosiveObject", nullptr);
    CExplosiveObject other("Other", nullptr, "ExplosiveObject", nullptr);
    CPickableUnit can("Can", nullptr, "PickableUnit", nullptr);   // no target of searches
    CBaseUnit near("Near", nullptr, "BaseUnit", nullptr);
    CBaseUnit far("Far", nullptr, "BaseUnit", nullptr);
    // From this barrel the can is 1 away, Near 2, Other 3 and Far 10. The can is the closest and
    // is still not hit, so its absence comes from its kind and not from its distance.
    barrel.SetPosition(CVector3(10, 0, 10));
    other.SetPosition(CVector3(13, 0, 10));
    can.SetPosition(CVector3(11, 0, 10));
    near.SetPosition(CVector3(10, 0, 12));
    far.SetPosition(CVector3(10, 0, 20));
    // The casts give the list's elements one type, which the braced list needs to be deduced.
    for (CPickableUnit* pickable : {static_cast<CPickableUnit*>(&barrel), static_cast<CPickableUnit*>(&other), &can})
        scene.Pickables.Append(pickable);
    scene.AddUnit(&near);
    scene.AddUnit(&far);

    barrel.Explode();
    EXPECT_TRUE(barrel.HasExploded());
    EXPECT_FALSE(barrel.IsAvailable());
    EXPECT_FALSE(barrel.IsQueryable());
    // The order is part of the check: units come before pickables. The barrel is in the list of
    // pickables itself but must not appear among its own targets.
    EXPECT_EQ((std::vector<std::string>{"Barrel hits Near", "Barrel hits Other"}), scene.blasts);
    for (const CVector3& centre : scene.centres)
        EXPECT_EQ(CVector3(10, 0, 10), centre);
    barrel.Explode();
    EXPECT_EQ(2u, scene.blasts.size());

    // Without a scene it is only spent.
    current.scene = nullptr;
    // Other was hit by the first blast, yet it has not exploded: the recording scene passes no
    // damage on.
    other.Explode();
    EXPECT_TRUE(other.HasExploded());
    EXPECT_EQ(2u, scene.blasts.size());
    // The units and pickables are destroyed before the scene, so it must forget them first or it
    // would keep dangling pointers.
    scene.RemoveUnit(&near);
    scene.RemoveUnit(&far);
    scene.Pickables.Clear();
}

// Follows one pickable from carrier to container and back, and checks that both sides of the link
// change together, also when one side is destroyed.
TEST(MapObjectsTest, APickableIsHeldByOneCarrierOrOneContainerAtATime)
{
    CPickableUnit can("Can", nullptr, "PickableUnit", nullptr);
    CPickableUnit battery("Battery", nullptr, "PickableUnit", nullptr);
    CBaseUnit porter("Porter", nullptr, "BaseUnit", nullptr);
    CPickableUnitContainer tank("FuelTank", nullptr, "PickableUnitContainer", nullptr);

    can.AttachToCarrier(&porter);
    EXPECT_EQ(&porter, can.GetCarrier());
    // An empty container refuses to be used, and the refusal must not count as its one use, since
    // the later use succeeds.
    EXPECT_FALSE(tank.Use()) << "nothing in it";
    // The unit hands it over: the container holds it, the carrier lets go.
    porter.PairWithContainer(&can, &tank);
    EXPECT_EQ(&can, tank.GetCarriedUnit());
    EXPECT_EQ(&tank, can.GetContainer());
    EXPECT_EQ(nullptr, can.GetCarrier());
    // The unit uses the container on its own behalf; the effect is read from the container's flag.
    porter.UseContainer(&tank);
    EXPECT_TRUE(tank.WasUsed());
    EXPECT_FALSE(tank.Use()) << "used once";

    // Another pickable takes its place; the first is let go.
    tank.SetCarriedUnit(&battery);
    // Taking a new unit must clear the old one's link back, or the can would still name a
    // container that no longer holds it.
    EXPECT_EQ(nullptr, can.GetContainer());
    EXPECT_EQ(&tank, battery.GetContainer());
    // Picked up again, it leaves the container's hold on its side.
    battery.AttachToCarrier(&porter);
    EXPECT_EQ(nullptr, battery.GetContainer());
    battery.DetachFromCarrier();
    EXPECT_EQ(nullptr, battery.GetCarrier());

    // A pickable that goes leaves the container empty, and a container that goes lets its pickable go.
    {
        CPickableUnit gone("Gone", nullptr, "PickableUnit", nullptr);
        // The pickable is destroyed at the end of this block while the container still holds it,
        // so its destructor has to clear the container's pointer.
        tank.SetCarriedUnit(&gone);
    }
    EXPECT_EQ(nullptr, tank.GetCarriedUnit());
    {
        CPickableUnitContainer socket("Socket", nullptr, "PickableUnitContainer", nullptr);
        // The reverse case: the container goes first, and the can outlives it.
        socket.SetCarriedUnit(&can);
        EXPECT_EQ(&socket, can.GetContainer());
    }
    EXPECT_EQ(nullptr, can.GetContainer());
}

/// The logic module's actors by name; an unknown name throws, as the module does.
class CNamedActors : public CStubLogicInterface
{
public:
    // Throws instead of returning null, so a load that meets an unknown name has to handle the
    // exception.
    TorvaneApi::IActor* ActorGet(const std::string& name) override
    {
        auto found = actors.find(name);
        if (found == actors.end())
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No actor " + name, "CNamedActors::ActorGet",
                                       "MapObjectsTest", __LINE__);
        return found->second;
    }
    // The actors are not owned; they must outlive the lookups made while loading.
    std::map<std::string, TorvaneApi::IActor*> actors;
};

class PickableContainerSaveTest : public TestSupport::TempFolderTest
{
protected:
    /// Saves the containers the manager holds to the file, or loads them from there.
    bool Through(Ashgrave::CLoadSaveManager& saves, bool load)
    {
        // Saving and loading use the same path, so a load reads what the last save wrote, and the
        // next row overwrites it.
        return saves.SerializeFile(folder + "/scene.sav", load);
    }

    GameFaceFakes::CHandedApis apis;
    CNamedActors logic;
};

// Writes a container to a file, reads it into a fresh one and compares the held unit and the used
// flag for four names.
TEST_F(PickableContainerSaveTest, WhatTheContainerHoldsAndWhetherItWasUsedComeBackWithTheScene)
{
    apis.logic = &logic;
    CPickableUnit can("Can", nullptr, "PickableUnit", nullptr);
    CBaseUnit porter("Porter", nullptr, "BaseUnit", nullptr);
    // Can is a pickable, Porter is an actor of another kind, and Lost is left out so that its
    // lookup throws.
    logic.actors = {{"Can", &can}, {"Porter", &porter}};
    struct SRow
    {
        const char* held;   ///< the held unit's name, "" for none
        bool used;
        CPickableUnit* loaded;
    };
    // In the last row the unit cannot be found but the container was used, so the flag must be
    // restored even though the container comes back empty.
    const SRow rows[] = {{"Can", true, &can}, {"", false, nullptr}, {"Porter", false, nullptr}, {"Lost", true, nullptr}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.held);
        {
            // The saving manager and container live only in this block, so what is loaded
            // afterwards must come from the file.
            Ashgrave::CLoadSaveManager saves;
            CPickableUnitContainer saved("FuelTank", nullptr, "PickableUnitContainer", nullptr);
            // A name the save holds that is no pickable, or no actor at all, loads as an empty container.
            CPickableUnit stranger(row.held, nullptr, "PickableUnit", nullptr);
            // The real can is held for its own name. For Porter and Lost a pickable that merely
            // bears the name is held, so the save contains a name that leads to something else on
            // loading.
            if (*row.held != '\0')
                saved.SetCarriedUnit(std::string(row.held) == "Can" ? &can : &stranger);
            if (row.used)
            {
                // A container can be used only while it holds something, so the rows marked as
                // used are ones with a held unit.
                ASSERT_TRUE(saved.Use());
            }
            // Must come before the file is written, since the manager serializes the objects
            // registered with it.
            saved.RegisterSaves(saves);
            ASSERT_TRUE(Through(saves, false));
            // Frees the can from this container, so the later check of its link concerns the
            // loaded one alone.
            saved.ReleaseFromScene();
        }
        Ashgrave::CLoadSaveManager saves;
        CPickableUnitContainer loaded("FuelTank", nullptr, "PickableUnitContainer", nullptr);
        // The loading side registers in the same way before it reads, so the manager has an object
        // to hand the saved state to.
        loaded.RegisterSaves(saves);
        ASSERT_TRUE(Through(saves, true));
        EXPECT_EQ(row.loaded, loaded.GetCarriedUnit());
        EXPECT_EQ(row.used, loaded.WasUsed());
        // As the scene ends the container lets go of its unit and of the save.
        loaded.ReleaseFromScene();
        EXPECT_EQ(nullptr, loaded.GetCarriedUnit());
        EXPECT_EQ(nullptr, can.GetContainer());
        // The container must also have left the manager, which would otherwise point to it after
        // its destruction.
        EXPECT_TRUE(saves.GetObjects().empty());
    }
}

}
