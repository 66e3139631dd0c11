// Vehicles of a world: made, found, listed and removed through the world's
// API; driven on a floor by their engine, steering and brakes.

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/world/VehiclesManager.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/Vehicle.h"
#include "physics/api/World.h"

#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Vehicle.h"
#include "physics/ode/World.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreSceneManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

using Kinetar::CPhysicsApplication;
using Kinetar::CPhysicsApplicationManager;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IStaticShape;
using TorvaneApi::IVehicle;
using TorvaneApi::IVehicleEngine;
using TorvaneApi::IVehicleWheel;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// Builds a small track world with a floor and runs vehicles on it in simulated time, without a
// visible window. Tests make a car from a chassis shape and four wheels, set its inputs, step the
// world and then read position, speed and gears. Other tests cover the ways of adding, the
// refusals, and what is left after a removal. The application manager is a singleton shared
// between tests, so the fixture takes its world out again, while the scene and the ODE runtime are
// members that still exist when that happens.
class VehicleTest : public ::testing::Test
{
protected:
    VehicleTest()
    {
        Kinetar::Ode::EnterThread();
        ogre.MakeCubeMesh("Chassis.mesh", 1);
        // A cube with an edge of 0.8 gives wheels a radius of 0.4, which the wheel lookup test
        // checks.
        ogre.MakeCubeMesh("Wheel.mesh", 0.8f);
        // The manager gets its scene before the world is created, and the world and its listeners
        // are in place before the API object is made on top of them.
        manager.SetSceneManager(ogre.Scene());
        application = manager.CreateWorld("Track", Ogre::Vector3(0, -9.81f, 0), 1e-5f, 0.2f, 10, 0.001f);
        // The step of 0.01 s matches what Run passes on each call, so one call stands for one
        // step.
        application->CreateStepper(nullptr, 0.01f, false);
        application->InstallStepListener();
        application->InstallCollisionListener();
        world = Kinetar::Api::FindOrMake<TorvaneApi::CWorld>(application, nullptr);
        // The world's static plane is the floor y = 1.
        world->AddStaticPlane("Floor", CVector3(), CQuaternion(), unit, nullptr, unit, nullptr);
    }

    ~VehicleTest() override
    {
        // This body runs before the members are destroyed, so the world goes while the scene and
        // ODE still exist. The manager outlives the fixture: the name Track must be free for the
        // next test, and the manager must not keep a scene that is about to go.
        manager.RemoveWorld("Track");
        manager.SetSceneManager(nullptr);
    }

    /// A chassis box standing above the floor, as a dynamic shape.
    IDynamicShape* Chassis(const std::string& name)
    {
        // The centre lies one unit above the floor at y = 1, which leaves room for the wheels
        // beneath.
        return world->AddDynamicBox(name, CVector3(0, 2, 0), CQuaternion(), unit, nullptr, CVector3(2, 0.5f, 4),
                                    nullptr, nullptr, nullptr);
    }

    /// A car on a chassis shape: four wheels of 0.4 radius, the front pair
    /// steering, the rear pair driven, all braking; three forward gears.
    IVehicle* Car(const std::string& name)
    {
        // The chassis shape is named after the car, so Car stands on CarBody; the removal tests
        // use that name.
        IVehicle* car = world->VehicleAdd(name, Chassis(name + "Body"), 0);
        // The front pair is added first, giving it indices 0 and 1 and the driven rear pair 2 and
        // 3. Tests pick wheels by these numbers.
        for (const float z : {1.5f, -1.5f})
            for (const float x : {1.2f, -1.2f})
            {
                // With the centre at 1.6 and a radius of 0.4 the wheel's lowest point is at 1.2,
                // so the car starts 0.2 above the floor and has to settle before anything is
                // measured.
                IVehicleWheel* wheel = car->AddWheel("Wheel.mesh", CVector3(x, 1.6f, z), 20);
                const bool front = z > 0;
                // The factors are steering, drive and brake: a front wheel gets 1, 0, 1 and a rear
                // wheel 0, 1, 1.
                wheel->SetFactors(front ? 1.0f : 0.0f, front ? 0.0f : 1.0f, 1);
                wheel->SetSteerLimit(0.5f);
                wheel->SetContact(0, 1.5f, 0);
            }
        car->SetSuspension(60000, 3000, 0.01f);
        IVehicleEngine* engine = car->GetEngine();
        engine->SetRevLimit(6000);
        engine->SetTorque(400);
        // Gears keep the order they are added in, and the code is a character, so a later test can
        // compare codes to see that the box has shifted up.
        engine->AddGear(3.0f, '1');
        engine->AddGear(1.6f, '2');
        engine->AddGear(1.0f, '3');
        engine->SetFinalDrive(4);
        engine->SetBrakeForce(3000);
        return car;
    }

    /// Steps the world for that long (a step handler runs at most 0.25 s per call).
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest count where a plain cast would drop a step if the
        // product fell just short. Half a second gives 50 steps. One long Step call would not do,
        // as time beyond its cap is not simulated.
        for (int step = 0; step < static_cast<int>(seconds * 100 + 0.5f); ++step)
            application->GetStepHandler()->Step(0.01);
    }

    /// The car's heading about the up axis (0 facing +Z, positive turned towards +X).
    static float Heading(IVehicle* car)
    {
        const CQuaternion q = car->GetOrientation();
        // Ogre takes w first. The turned Z axis gives the heading: a car facing +X has forward (1,
        // 0, 0), and atan2(1, 0) is a quarter turn, positive.
        const Ogre::Vector3 forward = Ogre::Quaternion(q.w, q.x, q.y, q.z) * Ogre::Vector3::UNIT_Z;
        return std::atan2(forward.x, forward.z);
    }

    // Members are destroyed in reverse order, so the ODE runtime is released before the scene.
    TestSupport::CHeadlessOgre ogre;
    Kinetar::Ode::CRuntimeUse ode;
    CPhysicsApplicationManager& manager = CPhysicsApplicationManager::GetSingleton();
    CPhysicsApplication* application = nullptr;
    TorvaneApi::CWorld* world = nullptr;
    const CVector3 unit{1, 1, 1};
};

TEST_F(VehicleTest, ACarDrivesForwardUnderThrottleAndStopsWithTheBrake)
{
    IVehicle* car = Car("Car");
    Run(0.5f);  // settles on its springs
    // Taken after settling, so the initial drop is not counted as driving.
    const CVector3 start = car->GetPosition();

    // The inputs are steering, throttle and brake, in that order.
    car->SetInputs(0.0f, 1.0f, 0.0f);
    Run(3);
    // The car starts facing +Z, so progress is read from z, and the sideways drift below is judged
    // against it.
    EXPECT_GT(car->GetPosition().z - start.z, 3);
    EXPECT_GT(car->GetVelocity(), 2);
    // Wheel 2 is the first of the driven rear pair.
    EXPECT_GT(car->GetWheel(2)->GetRPM(), 0);
    // Without steering it keeps roughly straight.
    EXPECT_LT(std::fabs(car->GetPosition().x - start.x), 0.2f * (car->GetPosition().z - start.z));

    // The throttle is released as the brake goes on, so the engine does not work against it.
    car->SetInputs(0.0f, 0.0f, 1.0f);
    Run(3);
    EXPECT_NEAR(0, car->GetVelocity(), 0.1f);
}

TEST_F(VehicleTest, SteeringTurnsTheCarEachWay)
{
    for (const float steering : {1.0f, -1.0f})
    {
        IVehicle* car = Car("Car");
        Run(0.5f);
        car->SetInputs(steering, 0.3f);
        Run(2);
        // Positive steering turns counter-clockwise seen from above: towards +X when facing +Z.
        EXPECT_GT(Heading(car) * steering, 0.2f) << "steering " << steering;
        EXPECT_GT(car->GetWheel(0)->GetSteer() * steering, 0.2f) << "steering " << steering;
        // Removing a vehicle leaves its chassis shape in the world, so the shape is removed as
        // well; the next pass makes both again under the same names.
        world->VehicleRemove("Car");
        world->RemoveDynamicShape("CarBody");
    }
}

TEST_F(VehicleTest, TheAutomaticBoxShiftsUpAsRevsRise)
{
    IVehicle* car = Car("Car");
    IVehicleEngine* engine = car->GetEngine();
    engine->SetAutoBox(true);
    // The upper shift point of 4500 lies below the car's rev limit of 6000, so the engine can
    // reach it under throttle.
    engine->SetAutoShiftRevs(2000, 4500);
    Run(0.5f);
    EXPECT_EQ('1', engine->GetGearCode());
    car->SetInputs(0.0f, 1.0f);
    Run(6);
    // Codes are compared as characters, so either '2' or '3' passes; how far the box gets in six
    // seconds is left open.
    EXPECT_GT(engine->GetGearCode(), '1');
    EXPECT_GT(engine->GetRevFactor(), 0);
}

TEST_F(VehicleTest, TheEngineFollowsItsTorqueCurveAndGears)
{
    // The engine is used alone here, with no world or wheels, so its results depend on nothing but
    // the settings below.
    Kinetar::Ode::CVehicleEngine engine;
    const float curve[] = {100, 300, 200};
    engine.SetRevLimit(4000);
    engine.SetTorque(curve, 3);
    // The three curve points are spread evenly from 0 to the rev limit, at 0, 2000 and 4000 rpm,
    // with straight lines between them. At 1000 rpm the torque is halfway from 100 to 300, so 200;
    // at 3000 it is halfway from 300 to 200, so 250. The limit itself still gives torque, and one
    // rev past it gives none.
    const struct
    {
        float rpm;
        float torque;
    } cases[] = {{0, 100}, {1000, 200}, {2000, 300}, {3000, 250}, {4000, 200}, {4001, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.torque, engine.GetPowerAtRPM(c.rpm)) << c.rpm << " rpm";

    engine.AddGear(-2, 'R');
    engine.AddGear(0, 'N');
    engine.AddGear(2, '1');
    engine.SetGear('1');
    engine.SetInputs(1.0f);
    // Full throttle asks for the rev limit divided by the gear ratio: 4000 / 2 = 2000. Reverse,
    // with its ratio of -2, gives -2000 below.
    EXPECT_FLOAT_EQ(2000, engine.GetDesiredRPM());
    engine.ChangeUp();  // past the last gear: stays
    EXPECT_EQ('1', engine.GetGearCode());
    // The unsigned suffix selects by index and not by gear code; index 0 is the gear added first,
    // reverse.
    engine.SetGear(0u);
    EXPECT_FLOAT_EQ(-2000, engine.GetDesiredRPM());
    // The automatic box leaves reverse and neutral to the driver.
    engine.SetAutoBox(true);
    engine.SetAutoShiftRevs(10, 20);
    // 1000 rpm is far above the upper shift point of 20, so a box that treated reverse like a
    // forward gear would shift up here.
    engine.Update(1000);
    EXPECT_EQ('R', engine.GetGearCode());
}

TEST_F(VehicleTest, TheThreeFormsOfAdding)
{
    IVehicle* onShape = world->VehicleAdd("OnShape", Chassis("Body"), 0);
    ASSERT_NE(nullptr, onShape);
    EXPECT_EQ("OnShape", onShape->GetName());
    EXPECT_EQ(world->GetDynamicShape("Body"), onShape->GetDynamicShape());
    // Asking twice has to give the same object, so callers can compare shapes by pointer.
    EXPECT_EQ(onShape->GetDynamicShape(), onShape->GetDynamicShape());

    IStaticShape* hull = world->AddStaticBox("Hull", CVector3(0, 2, 5), CQuaternion(), unit, nullptr,
                                             CVector3(2, 0.5f, 4), nullptr, nullptr);
    IVehicle* fromMesh = world->VehicleAdd("FromMesh", "Chassis.mesh", 800, CVector3(), hull);
    ASSERT_NE(nullptr, fromMesh);
    EXPECT_EQ(hull, fromMesh->GetStaticShape());
    // The vector passed in is zero, so the z of 5 comes from the hull the vehicle is placed on.
    EXPECT_FLOAT_EQ(5, fromMesh->GetPosition().z);
    const CQuaternion turn = fromMesh->GetOrientation();
    EXPECT_EQ(1, turn.w);
    // The entity carries the vehicle's name, and the removal test looks for the same pattern to
    // see that it is gone.
    EXPECT_TRUE(ogre.Scene()->hasEntity("Vehicle/FromMesh/Chassis"));

    // The form taking just two strings ends in a refusal and leaves no vehicle under that name.
    TestSupport::ExpectCoreException([&] { world->VehicleAdd("Third", "Anything"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Unable to add vehicle",
                                     "TorvaneApi::CWorld::VehicleAdd");
    // The chassis is a new shape, so the taken vehicle name is what causes the refusal.
    TestSupport::ExpectCoreException([&] { world->VehicleAdd("OnShape", Chassis("Other"), 0); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Unable to add vehicle", "TorvaneApi::CWorld::VehicleAdd");
    TestSupport::ExpectCoreException([&] { world->VehicleAdd("Bad", "NoSuch.mesh", 1, CVector3(), hull); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Unable to add vehicle", "TorvaneApi::CWorld::VehicleAdd");
    EXPECT_FALSE(world->HasVehicle("Third"));
    EXPECT_FALSE(world->HasVehicle("Bad"));

    EXPECT_EQ(onShape, world->VehicleGet("OnShape"));
    // Vehicles are listed by name, so FromMesh comes first although it was made second.
    EXPECT_EQ((std::vector<IVehicle*>{fromMesh, onShape}), world->VehicleGetAll());
    TestSupport::ExpectCoreException([&] { world->VehicleGet("Nobody"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Unable to add ragdoll",
                                     "TorvaneApi::CWorld::VehicleGet");
}

// Each wheel is a body, a geometry and a joint driven every step: both
// forms of adding stop at the most a vehicle has.
TEST_F(VehicleTest, AWheelPastTheMostIsRefusedByBothForms)
{
    IVehicle* car = world->VehicleAdd("Long", Chassis("LongBody"), 0);
    // Wheels are laid out in pairs: i % 2 picks the side and the integer division i / 2 the row,
    // so wheel 31 sits at x = 1, z = 15.
    for (int i = 0; i < 32; ++i)
        car->AddWheel("Wheel.mesh", CVector3(float(i % 2), 1.6f, float(i / 2)), 20);
    // The spare shape is made beforehand, so the second form fails over the number of wheels and
    // not over a missing shape.
    IDynamicShape* spare = world->AddDynamicSphere("Spare", CVector3(0, 5, 0), CQuaternion(), unit, nullptr, 0.4f,
                                                   nullptr, nullptr, nullptr);
    const std::function<void()> past[] = {
        [&] { car->AddWheel("Wheel.mesh", CVector3(0, 1.6f, -2), 20); },
        [&] { car->AddWheel("Spare", nullptr, spare); },
    };
    for (const auto& add : past)
        EXPECT_EQ("TorvaneApi::CVehicle::AddWheel", TestSupport::Thrown(add).GetSourceFunction());
    // The 32 wheels stay, and no 33rd was made.
    EXPECT_NE(nullptr, car->GetWheel(31));
    // Indices run from 0 to 31, which makes 32 the first one outside.
    EXPECT_EQ("TorvaneApi::CVehicle::GetWheel", TestSupport::Thrown([&] { car->GetWheel(32); }).GetSourceFunction());
}

TEST_F(VehicleTest, WheelsAreFoundByIndexAndShapeOnly)
{
    IVehicle* car = Car("Car");
    IVehicleWheel* first = car->GetWheel(0);
    EXPECT_EQ(first, car->GetWheel(0));
    EXPECT_EQ(car, first->GetVehicle());
    EXPECT_FLOAT_EQ(0.4f, first->GetRadius());
    EXPECT_EQ(first, car->FindWheel(first->GetStaticShape()));

    // This wheel is built on a shape the world already holds. It becomes the fifth, index 4, so
    // index 5 below is the first past the end.
    IVehicleWheel* fromShape = car->AddWheel("Spare", nullptr,
                                             world->AddDynamicSphere("Spare", CVector3(0, 1.6f, -2.5f), CQuaternion(),
                                                                     unit, nullptr, 0.3f, nullptr, nullptr, nullptr));
    // The world's static view of the sphere finds the wheel, although the wheel was added with the
    // dynamic one.
    EXPECT_EQ(fromShape, car->FindWheel(world->GetStaticShape("Spare")));
    EXPECT_EQ(world->GetDynamicShape("Spare"), fromShape->GetDynamicShape());

    // The floor is a valid shape but no wheel's, so the search throws and does not return null.
    TestSupport::ExpectCoreException([&] { car->FindWheel(world->GetStaticShape("Floor")); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Unable to obtain vehicle wheel", "TorvaneApi::CVehicle::FindWheel");
    TestSupport::ExpectCoreException([&] { car->GetWheel(5); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Unable to obtain vehicle wheel",
                                     "TorvaneApi::CVehicle::GetWheel");
}

TEST_F(VehicleTest, NullArgumentsAreInvalidPointers)
{
    IVehicle* car = world->VehicleAdd("Car", Chassis("Body"), 0);
    // A null argument has its own error code, distinct from the invalid operation reported for a
    // taken name or an unknown wheel.
    const int invalid = Core::CCoreException::E_INVALID_POINTER;
    EXPECT_EQ(invalid, TestSupport::Thrown([&] { world->VehicleAdd("A", nullptr, 0); }).GetErrorCode());
    EXPECT_EQ(invalid,
              TestSupport::Thrown([&] { world->VehicleAdd("B", "Chassis.mesh", 1, CVector3(), nullptr); })
                  .GetErrorCode());
    EXPECT_EQ(invalid, TestSupport::Thrown([&] { car->AddWheel("W", nullptr, nullptr); }).GetErrorCode());
    EXPECT_EQ(invalid, TestSupport::Thrown([&] { car->FindWheel(nullptr); }).GetErrorCode());
    EXPECT_FALSE(world->HasVehicle("A"));
}

TEST_F(VehicleTest, RemovingAVehicleLeavesNothingBehind)
{
    IVehicle* car = Car("Car");
    IStaticShape* hull = world->AddStaticBox("Hull", CVector3(0, 2, 5), CQuaternion(), unit, nullptr, unit,
                                             nullptr, nullptr);
    world->VehicleAdd("Van", "Chassis.mesh", 500, CVector3(), hull);
    car->GetEngine();
    // Counted with both vehicles in place, so the difference after removal is exactly what they
    // owned: four wheels and one chassis body.
    const std::size_t bodies = application->GetWorld()->GetBodies().size();

    world->VehicleRemove("Car");
    world->VehicleRemove("Van");
    // Removing an unknown name does nothing, whereas VehicleGet throws for one.
    world->VehicleRemove("Nobody");
    EXPECT_FALSE(world->HasVehicle("Car"));
    EXPECT_TRUE(world->VehicleGetAll().empty());
    // The car's four wheels and the van's chassis went; the shapes the world holds stay.
    EXPECT_EQ(bodies - 5, application->GetWorld()->GetBodies().size());
    EXPECT_TRUE(world->HasDynamicShape("CarBody"));
    // The hull itself stays, but its link to the chassis body that was removed has to be cleared.
    EXPECT_EQ(nullptr, world->GetStaticShape("Hull")->GetDynamicShape());
    EXPECT_FALSE(ogre.Scene()->hasEntity("Vehicle/Van/Chassis"));
    EXPECT_FALSE(ogre.Scene()->hasEntity("Vehicle/Car/Wheel0"));
    // The world still steps.
    Run(0.1f);
}

// The world may destroy a body or a geometry a vehicle drives: the vehicle
// goes first, so no wheel or chassis acts on what is gone.
TEST_F(VehicleTest, RemovingWhatAVehicleDrivesRemovesTheVehicle)
{
    Car("Car");
    IStaticShape* hull = world->AddStaticBox("Hull", CVector3(0, 2, 5), CQuaternion(), unit, nullptr, unit,
                                             nullptr, nullptr);
    world->VehicleAdd("Van", "Chassis.mesh", 500, CVector3(), hull);

    // Removing one car's chassis must take that car alone; the van on its own hull stays until the
    // hull goes.
    world->RemoveDynamicShape("CarBody");
    EXPECT_FALSE(world->HasVehicle("Car"));
    EXPECT_TRUE(world->HasVehicle("Van"));
    world->RemoveStaticShape("Hull");
    EXPECT_FALSE(world->HasVehicle("Van"));
    // Stepping afterwards would reach any wheel or joint left attached to a removed body.
    Run(0.1f);
}

TEST_F(VehicleTest, TheClassesHaveNoPropertiesAndLoadNothing)
{
    IVehicle* car = Car("Car");
    // Loading is accepted without an error, though the car takes nothing from the file name it is
    // given.
    car->Load("car.xml", "General");
    // The three objects are called through their common base, and the function name in the
    // exception shows which class answered.
    const struct
    {
        Core::CBase* object;
        const char* function;
    } objects[] = {{car, "TorvaneApi::CVehicle::GetPropertyValue"},
                   {car->GetWheel(0), "TorvaneApi::CVehicleWheel::GetPropertyValue"},
                   {car->GetEngine(), "TorvaneApi::CVehicleEngine::GetPropertyValue"}};
    for (const auto& o : objects)
        TestSupport::ExpectCoreException([&] { o.object->GetPropertyValue("Name"); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                         o.function, ".\\PhysicsAPIInterface");
    EXPECT_EQ(nullptr, car->GetMeshInstance());
    EXPECT_EQ(nullptr, car->GetNode());
    // A wheel does not take its mesh name as its own: it was added as Wheel.mesh and still reports
    // an empty name.
    EXPECT_EQ("", car->GetWheel(0)->GetName());
}

}
