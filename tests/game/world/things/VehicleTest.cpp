// The vehicles: the four kinds their factory rows make (entry radius, seats,
// automatic update by the way they are made), seating and freeing
// passengers (full seats, a unit seated elsewhere, a passenger that dies or
// goes, a vehicle that leaves the world or goes first), the tank's "CanShoot"
// and "Broken", and a unit boarding and getting out beside the vehicle on
// the scene's path grid.

#include "game/world/actors/ActorScene.h"
#include "game/world/actors/factories/WorldActorFactories.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/things/Vehicle.h"

#include "logic/Actor.h"
#include "tests/game/support/GameFaceFakes.h"

#include <Core/CoreProperty.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VehicleTests
{

using Ashgrave::CBaseUnit;
using Ashgrave::CVehicle;
using TorvaneMath::CVector3;

/// The factory of the table's row at that position, or null.
TorvaneApi::IActorFactory* MakeRow(int position)
{
    for (const Ashgrave::SActorFactoryRow& row : Ashgrave::CActorFactoryTable::Rows())
        if (row.position == position && row.maker != nullptr)
            return row.maker();
    return nullptr;
}

/// Units to seat, made on demand.
struct SCrowd
{
    CBaseUnit* Make()
    {
        owned.push_back(std::make_unique<CBaseUnit>("P" + std::to_string(owned.size()), nullptr, "BaseUnit", nullptr));
        return owned.back().get();
    }
    std::vector<std::unique_ptr<CBaseUnit>> owned;
};

TEST(VehicleTest, EachRowMakesItsKindWithItsSeatsAndTheUpdateItsWayOfMakingGives)
{
    struct SRow
    {
        int position;
        const char* typeName;
        std::size_t seats;
        std::function<bool(TorvaneApi::IActor*)> isKind;
    };
    const SRow rows[] = {
        {28, "Vehicle", 1, [](TorvaneApi::IActor* a) { return dynamic_cast<CVehicle*>(a) != nullptr; }},
        {29, "Tank", 1, [](TorvaneApi::IActor* a) { return dynamic_cast<Ashgrave::CTank*>(a) != nullptr; }},
        {30, "Racer", 2, [](TorvaneApi::IActor* a) { return dynamic_cast<Ashgrave::CRacer*>(a) != nullptr; }},
        {31, "Runabout", 4, [](TorvaneApi::IActor* a) { return dynamic_cast<Ashgrave::CRunabout*>(a) != nullptr; }},
    };
    const bool ownUpdate = Axilane::CActor("Plain", nullptr, "Default", nullptr).GetAutomaticUpdate();
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.typeName);
        std::unique_ptr<TorvaneApi::IActorFactory> made(MakeRow(row.position));
        auto* factory = dynamic_cast<Ashgrave::CGameActorFactory*>(made.get());
        ASSERT_NE(nullptr, factory);
        EXPECT_EQ(row.typeName, factory->GetTypeName());
        // A scene file's vehicle keeps the actor's own update; game code's is updated by the scene.
        for (bool instance : {false, true})
            for (bool persistent : {false, true})
            {
                TorvaneApi::IActor* actor = instance ? factory->CreateInstance(nullptr, "Car", persistent)
                                                     : factory->Create(nullptr, "Car", persistent);
                ASSERT_TRUE(row.isKind(actor));
                EXPECT_EQ(instance ? false : ownUpdate, actor->GetAutomaticUpdate());
                EXPECT_EQ(persistent, actor->GetPersistent());
                EXPECT_EQ(row.typeName, actor->GetTypeName());
                factory->Destroy(actor);
            }

        auto* vehicle = dynamic_cast<CVehicle*>(factory->Create(nullptr, "Car", false));
        EXPECT_EQ(5.0f, vehicle->EntryRadius);
        EXPECT_FALSE(vehicle->IsBroken());
        SCrowd crowd;
        std::size_t seated = 0;
        while (vehicle->AddPassenger(crowd.Make()))
            ++seated;
        EXPECT_EQ(row.seats, seated);
        EXPECT_FALSE(vehicle->HasFreeSeat());
        // The vehicle's removal lets its passengers out.
        factory->Destroy(vehicle);
        for (const auto& unit : crowd.owned)
            EXPECT_EQ(nullptr, unit->Vehicle);
    }
}

/// A scene whose vehicles the test lists.
class CVehicleScene : public Ashgrave::CActorScene
{
public:
    CVehicleScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::Vehicles;
};

TEST(VehicleTest, SeatsTakeEachUnitOnceAndAreFreedByGettingOutDyingGoingOrLeavingTheWorld)
{
    Ashgrave::CRunabout runabout("Runabout1", nullptr, "Runabout", nullptr);
    Ashgrave::CRacer racer("Racer1", nullptr, "Racer", nullptr);
    SCrowd crowd;
    CBaseUnit* driver = crowd.Make();
    CBaseUnit* second = crowd.Make();

    EXPECT_FALSE(runabout.AddPassenger(nullptr));
    EXPECT_FALSE(runabout.AddPassenger(&runabout));
    ASSERT_TRUE(runabout.AddPassenger(driver));
    EXPECT_EQ(&runabout, driver->Vehicle);
    EXPECT_FALSE(runabout.AddPassenger(driver)) << "seated already";
    EXPECT_FALSE(racer.AddPassenger(driver)) << "seated in another vehicle";
    ASSERT_TRUE(runabout.AddPassenger(second));
    EXPECT_EQ((std::vector<CBaseUnit*>{driver, second}), runabout.GetPassengers());

    // Getting out frees the seat; a stranger has none to free.
    EXPECT_TRUE(runabout.RemovePassenger(driver));
    EXPECT_EQ(nullptr, driver->Vehicle);
    EXPECT_FALSE(runabout.RemovePassenger(driver));
    EXPECT_FALSE(runabout.HasPassenger(driver));
    // The freed seat is the first one again.
    CBaseUnit* third = crowd.Make();
    ASSERT_TRUE(runabout.AddPassenger(third));
    EXPECT_EQ((std::vector<CBaseUnit*>{third, second}), runabout.GetPassengers());

    // A passenger that dies loses its seat; another unit's death changes nothing.
    runabout.OnUnitDied(second);
    runabout.OnUnitDied(driver);
    EXPECT_EQ(std::vector<CBaseUnit*>{third}, runabout.GetPassengers());
    EXPECT_EQ(nullptr, second->Vehicle);

    // A passenger taken down first leaves no seat behind: the scene forgets it in its vehicles.
    {
        CVehicleScene scene;
        scene.Vehicles.Append(&runabout);
        CBaseUnit gone("Gone", nullptr, "BaseUnit", nullptr);
        ASSERT_TRUE(runabout.AddPassenger(&gone));
        scene.ForgetActor(&gone);
        EXPECT_EQ(nullptr, gone.Vehicle);
        scene.Vehicles.Clear();
    }
    EXPECT_EQ(std::vector<CBaseUnit*>{third}, runabout.GetPassengers());

    // Leaving the world lets everyone out.
    ASSERT_TRUE(runabout.AddPassenger(driver));
    runabout.OnLeaveWorld();
    EXPECT_TRUE(runabout.GetPassengers().empty());
    EXPECT_TRUE(runabout.HasFreeSeat());
    EXPECT_EQ(nullptr, driver->Vehicle);
    EXPECT_EQ(nullptr, third->Vehicle);
}

TEST(VehicleTest, TheTanksGunAndBreakdownAreItsProperties)
{
    Ashgrave::CTank tank("Tank1", nullptr, "Tank", nullptr);
    EXPECT_TRUE(tank.CanShoot());
    EXPECT_FALSE(tank.IsBroken());
    // Quest scripts switch the gun through the property itself.
    Core::CCoreProperty* canShoot = tank.GetProperty("CanShoot");
    ASSERT_NE(nullptr, canShoot);
    canShoot->SetValueAsBool(false);
    EXPECT_FALSE(tank.CanShoot());
    tank.SetPropertyValue("Broken", "True");
    EXPECT_TRUE(tank.IsBroken());
    // The other kinds have neither.
    Ashgrave::CRacer racer("Racer1", nullptr, "Racer", nullptr);
    EXPECT_EQ(nullptr, racer.GetProperty("Broken"));
}

/// A unit that notes what it is shown as.
class CShownUnit : public CBaseUnit
{
public:
    explicit CShownUnit(const std::string& name) : CBaseUnit(name, nullptr, "BaseUnit", nullptr) {}
    void SetVisible(bool show) override
    {
        shown.push_back(show);
        CBaseUnit::SetVisible(show);
    }
    std::vector<bool> shown;
};

/// The scene as units see it, with a path grid when the test makes one.
class CGridScene : public Axilane::CActor, public Ashgrave::IUnitScene
{
public:
    CGridScene() : CActor("Scene", nullptr, "Scene", nullptr) { current.scene = this; }
    CBaseUnit* GetPlayerUnit() override { return nullptr; }
    bool GetGoonsAreEnemies() override { return false; }
    int GetTeammateOrder() override { return 0; }
    int CountConsciousPartyMembers() override { return 0; }
    void AddDecal(const std::string&, const CVector3&, float, float, float, int, int) override {}
    Ashgrave::CPathFindingDataSource* GetPathGrid() override { return made ? &grid : nullptr; }

    Ashgrave::CPathFindingDataSource grid;
    bool made = false;

private:
    GameFaceFakes::CHandedScene current;
};

TEST(VehicleTest, AUnitBoardsAFreeSeatAndGetsOutAtAFreePlaceBesideTheVehicle)
{
    CGridScene scene;
    Ashgrave::CRacer racer("Racer1", nullptr, "Racer", nullptr);
    racer.SetPosition(CVector3(-4, 0, -4));
    CShownUnit hero("Hero");
    CShownUnit friendOne("Friend"), friendTwo("Other");

    hero.BoardVehicle(nullptr);
    hero.BoardVehicle(&hero);   // a unit that is no vehicle has no seats
    EXPECT_EQ(nullptr, hero.Vehicle);
    EXPECT_TRUE(hero.shown.empty());

    hero.BoardVehicle(&racer);
    EXPECT_EQ(&racer, hero.Vehicle);
    EXPECT_EQ(std::vector<bool>{false}, hero.shown);
    friendOne.BoardVehicle(&racer);
    friendTwo.BoardVehicle(&racer);   // two seats: full
    EXPECT_EQ(nullptr, friendTwo.Vehicle);
    EXPECT_TRUE(friendTwo.shown.empty());

    // Without a path grid there is no place to get out at.
    hero.GetOutOfVehicle();
    EXPECT_EQ(&racer, hero.Vehicle);

    // The place is searched from 2 on x and on z beside the vehicle, on the ground.
    ASSERT_TRUE(scene.grid.Create(20.0f, 20.0f, 1.0f, 1.0f));
    scene.made = true;
    CVector3 expected;
    ASSERT_TRUE(scene.grid.FindFreeCellNear(CVector3(-2, 0, -2), 5.0f, hero.FootprintWidth, hero.FootprintDepth,
                                            expected));
    hero.GetOutOfVehicle();
    EXPECT_EQ(nullptr, hero.Vehicle);
    EXPECT_FALSE(racer.HasPassenger(&hero));
    EXPECT_EQ(expected, hero.GetPosition());
    EXPECT_TRUE(racer.HasFreeSeat());
    friendTwo.BoardVehicle(&racer);
    EXPECT_EQ(&racer, friendTwo.Vehicle);
    racer.OnLeaveWorld();
}

}
