// The physics API object: its rows, the registry of worlds, free names,
// stepping, object constructors and its context.

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/api/ObjectConstructor.h"
#include "physics/api/World.h"

#include "tests/support/ThrownException.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>

#include <thread>

namespace
{

using TorvaneApi::IWorld;
using TorvaneMath::CVector3;


// Calls the physics API object as a client would and checks its answers against the world manager
// beneath it. Worlds made through the facade are the manager's own, so a test can create one by
// name on one side and set it up on the other. Failures are checked in full: error code, message,
// method name and source. Property rows are read as text, and the statistics rows live in a
// collection that has to be passed along.
class PhysicsFacadeTest : public PhysicsFacadeFixture
{
protected:
    std::string Statistic(const std::string& row)
    {
        return facade.GetPropertyValue(row, facade.GetCollection("Statistics"));
    }
};

TEST_F(PhysicsFacadeTest, DebugRowAlwaysReadsFalseWhileTheSwitchIsOn)
{
    facade.SetShowDebugObjects(true);

    // The row and the getter are read after the same switch: the text stays False while the getter
    // reports the true state.
    EXPECT_EQ("False", facade.GetPropertyValue("Show_debug_objects"));
    EXPECT_TRUE(facade.GetShowDebugObjects());
}

TEST_F(PhysicsFacadeTest, StatisticsRowsReadTheLiveCountsAndIgnoreWrites)
{
    IWorld* level = World("Level");
    World("Empty");
    Box(level, "A", CVector3(0, 0, 0));
    Box(level, "B", CVector3(5, 0, 0));
    level->AddDynamicSphere("Ball", CVector3(0, 5, 0), TorvaneMath::CQuaternion(), CVector3(1, 1, 1), nullptr, 0.5f,
                            nullptr, nullptr, nullptr);

    // The write must neither throw nor stick: 7 is offered and the row still reads 2.
    facade.SetPropertyValue("Worlds_number", "7", facade.GetCollection("Statistics"));

    const struct
    {
        const char* row;
        // Two boxes and one ball give 3 static shapes but 1 dynamic one, so a dynamic shape is
        // counted in both rows.
        const char* value;
    } rows[] = {
        {"Worlds_number", "2"},  {"Static_shapes_number", "3"}, {"Dynamic_shapes_number", "1"},
        {"Joints_number", "0"},  {"Triggers_number", "0"},      {"Rays_number", "0"},
        {"Forces_number", "0"},  {"Collision_groups_number", "2"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.value, Statistic(row.row)) << row.row;
    facade.WorldRemove("Empty");
    EXPECT_EQ("1", Statistic("Worlds_number"));
}

TEST_F(PhysicsFacadeTest, AbsentRowsFailNamingTheFacade)
{
    // A statistics row is only found in its own collection.
    TestSupport::ExpectCoreException([&] { facade.GetPropertyValue("Worlds_number"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CPhysicsAPIInterface::GetPropertyValue", kPhysicsApiSource);
    // Writing by index fails with the same code and message as reading by name, but names the
    // setter.
    TestSupport::ExpectCoreException([&] { facade.SetPropertyValue(9, "x"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CPhysicsAPIInterface::SetPropertyValue", kPhysicsApiSource);
}

TEST_F(PhysicsFacadeTest, WorldsAreAddedFoundListedAndRemovedByName)
{
    // An empty name asks whether there is any world at all: false here, true once two have been
    // added.
    EXPECT_FALSE(facade.HasWorld(""));
    IWorld* b = World("b");
    IWorld* a = World("a");

    EXPECT_EQ("b", b->GetName());
    EXPECT_EQ(b, facade.WorldGet("b"));
    EXPECT_EQ(b, facade.WorldGet("b"));
    EXPECT_TRUE(facade.HasWorld(""));
    EXPECT_TRUE(facade.HasWorld("a"));
    EXPECT_FALSE(facade.HasWorld("c"));
    // The worlds were added as b, then a, so this list is in name order and not in order of
    // creation.
    EXPECT_EQ((std::vector<IWorld*>{a, b}), facade.WorldGetAll());

    EXPECT_FALSE(facade.WorldRemove("c"));
    EXPECT_TRUE(facade.WorldRemove("a"));
    EXPECT_FALSE(facade.HasWorld("a"));
    EXPECT_EQ((std::vector<IWorld*>{b}), facade.WorldGetAll());
}

TEST_F(PhysicsFacadeTest, WorldFailuresAreReportedWithTheirOwnMessages)
{
    IWorld* level = World("Level");
    level->SetGravity(0, -1, 0);

    // The manager itself reports a taken name as E_ALREADY_EXISTS; callers of the facade get
    // E_INVALID_OPERATION with the facade's own message instead.
    TestSupport::ExpectCoreException([&] { World("Level"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Unable to create physic world",
                                     "TorvaneApi::CPhysicsAPIInterface::WorldAdd", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { facade.WorldGet("Nowhere"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Unable to get physic world",
                                     "TorvaneApi::CPhysicsAPIInterface::WorldGet", kPhysicsApiSource);
    EXPECT_EQ(level, facade.WorldGet("Level"));
    // The gravity set before the refused second add is still there, so the existing world was not
    // replaced or reset.
    EXPECT_FLOAT_EQ(-1, level->GetGravity().y);
}

TEST_F(PhysicsFacadeTest, FreeNamesCountOnFromTheFirstTakenName)
{
    IWorld* level = World("Level");
    for (int i = 0; i < 1000; ++i)
        Box(level, i == 0 ? std::string("Box") : "Box" + std::to_string(i), CVector3(0, 0, 0));

    // The loop takes Box and Box1 to Box999, so the first free name is Box1000.
    EXPECT_EQ("Box1000", facade.GetFreeStaticShapeName(level, "Box"));
    // A number at the end of the name is counted on from, not added to: Box998 leads past the
    // taken Box999 to Box1000, not to Box9981.
    EXPECT_EQ("Box1000", facade.GetFreeStaticShapeName(level, "Box998"));
    EXPECT_EQ("Wall", facade.GetFreeStaticShapeName(level, "Wall"));
    // Each kind has its own names: the static boxes do not block Box for a dynamic shape.
    EXPECT_EQ("Box", facade.GetFreeDynamicShapeName(level, "Box"));
    EXPECT_EQ("Box", facade.GetFreeStaticShapeName(nullptr, "Box"));
    // Kinds whose lookups the world refuses give the base name.
    EXPECT_EQ("Ray", facade.GetFreeRayName(level, "Ray"));
    EXPECT_EQ("Joint", facade.GetFreeJointName(level, "Joint"));
}

TEST_F(PhysicsFacadeTest, StepWorldsAdvancesEveryWorldNotSteppedByItsOwner)
{
    const auto stepped = [&](const std::string& name, bool separate) {
        World(name);
        // The world was just made through the facade; the manager finds the same one by name and
        // gives access to its stepper.
        Kinetar::CPhysicsApplication* world = manager.GetInstance(name);
        world->CreateStepper(nullptr, 0.01f, separate);
        world->InstallStepListener();
        return world;
    };
    Kinetar::CPhysicsApplication* shared = stepped("Shared", false);
    Kinetar::CPhysicsApplication* own = stepped("Own", true);

    // The argument is in milliseconds: 40 becomes 0.04 s, or four steps of 0.01 s. The world
    // created with the separate flag stays at zero.
    facade.StepWorlds(40);

    EXPECT_NEAR(0.04, shared->GetElapsedTime(), 1e-6);
    EXPECT_EQ(0, own->GetElapsedTime());
}

TEST_F(PhysicsFacadeTest, ObjectConstructorsMeasureAnEntityUntilRemoved)
{
    ogre.MakeCubeMesh("Cube", 2);
    ogre.Scene()->createEntity("Crate", "Cube");
    IWorld* level = World("Level");
    // The constructor finds its entity by this object's name, which is why Crate matches the
    // entity made above and Ghost, further down, fails.
    Core::CBase crate;
    crate.SetName("Crate");

    auto* made = dynamic_cast<TorvaneApi::CObjectConstructor*>(facade.ObjectConstructorAdd(&crate, level));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(level, made->GetWorld());
    ASSERT_NE(nullptr, made->GetInformer());

    facade.ObjectConstructorRemove(made);
    // Removal takes away the informer but leaves the object itself usable, so the test may go on
    // calling it.
    EXPECT_EQ(nullptr, made->GetInformer());
    facade.ObjectConstructorRemove(made);   // a second removal finds nothing to free

    Core::CBase ghost;
    ghost.SetName("Ghost");
    TestSupport::ExpectCoreException([&] { facade.ObjectConstructorAdd(&ghost, level); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Unable to create the object constructor",
                                     "TorvaneApi::CPhysicsAPIInterface::ObjectConstructorAdd", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { made->GetPropertyValue(0); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CObjectConstructor::GetPropertyValue", kPhysicsApiSource);
}

TEST_F(PhysicsFacadeTest, ContextIsTheModuleSection)
{
    EXPECT_EQ(&section, facade.GetCriticalSection());
    facade.EnterContext();
    // Starts as true, so the later check passes only if the other thread really tried and was
    // turned away.
    bool enteredElsewhere = true;
    // The attempt needs another thread because a critical section lets its owner in again. Joining
    // before LeaveContext makes sure that it happens while the section is held.
    std::thread([&] { enteredElsewhere = section.TryEnter(); }).join();
    facade.LeaveContext();

    EXPECT_FALSE(enteredElsewhere);
    EXPECT_FALSE(section.IsOwnedByCurrentThread());
}

}
