// The world's API object: its property rows over a live world, the
// operations it refuses, and API objects going with their engine objects.

#include "physics/api/Geometry.h"
#include "physics/api/World.h"

#include "physics/world/PhysicalMaterial.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include "tests/support/ThrownException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace
{

using namespace Kinetar;

// Drives an API world and the engine world beneath it side by side: tests write through one and
// read through the other, or through a second route of the same API. The fixture builds the engine
// world first, wraps it in an API object and links the two, after which the engine side releases
// the API object when the world goes. Property tests pass text through small helpers that pick a
// sub-collection by name. Lifetime tests swap in a counting API object, so every release shows as
// a change in one number.
const Ogre::Vector3 kApiWorldGravity(0, -9.81f, 0);

/// An API object that counts how many of its kind are alive.
class CCountedApi : public Core::IBaseApiInterface
{
public:
    // The count rises here and falls only in the destructor, so it measures real deletions and not
    // mere calls to ReleaseApiObject.
    CCountedApi() { ++alive; }
    ~CCountedApi() override { --alive; }
    // Deletes itself, so an instance must come from new and must not be touched once its engine
    // object has released it.
    void ReleaseApiObject() override { delete this; }
    static int alive;
};

// Shared by the whole process and reset by no test, so a test that links counted objects has to
// bring it back to 0 before it ends.
int CCountedApi::alive = 0;

class WorldApiTest : public ::testing::Test
{
protected:
    WorldApiTest()
    {
        // Runs in the constructor body, after the members are built, so the runtime use held by
        // `ode` already exists when the thread enters ODE and the world is created.
        Ode::EnterThread();
        engine = manager.CreateWorld("Level", kApiWorldGravity, 1e-5f, 0.2f, 10, 0.001f);
        api = new TorvaneApi::CWorld(engine, nullptr);
        // From here the world releases `api` when it is destroyed, which is why the fixture has no
        // destructor deleting it.
        engine->SetApiLink(api);
    }

    /// The text a row shows, in `collection` ("" for the world's own rows).
    std::string Read(const std::string& collection, const std::string& row)
    {
        return api->GetPropertyValue(row, Sub(collection));
    }

    void Write(const std::string& collection, const std::string& row, const std::string& text)
    {
        api->SetPropertyValue(row, text, Sub(collection));
    }

    // A null collection makes the property calls address the world's own rows; a name is looked up
    // afresh on each call, so no collection pointer is kept between calls.
    Core::CPropertiesCollection* Sub(const std::string& collection)
    {
        return collection.empty() ? nullptr : api->GetCollection(collection);
    }

    // Declared before `manager` on purpose: members are destroyed in reverse order, so the manager
    // goes while the ODE runtime is still in use.
    Ode::CRuntimeUse ode;
    CPhysicsApplicationManager manager;
    CPhysicsApplication* engine;
    // Not owned by the fixture. A test that deletes it must first unlink it from `engine`, or the
    // world would release it a second time.
    TorvaneApi::CWorld* api;
};

TEST_F(WorldApiTest, RowsReadBackWhatWasWritten)
{
    // The Paused and Step rows need a step handler: without one, a written step is dropped and the
    // defaults are shown.
    engine->CreateStepper(nullptr, 0.005f, false);
    const struct
    {
        const char* collection;
        const char* row;
        const char* written;
        const char* read;
    } rows[] = {
        {"", "Paused", "True", "True"},
        {"", "Step", "0.01", "0.010000"},
        {"", "Separate_thread", "True", "True"},
        {"Gravity", "X", "1.5", "1.500000"},
        {"Gravity", "Z", "-2", "-2.000000"},
        {"", "Erp", "0.25", "0.250000"},
        {"", "Cfm", "0.001", "0.001000"},
        {"", "Contact_correction_velocity", "3", "3.000000"},
        {"", "Contact_surface_layer", "0.01", "0.010000"},
        {"Autosleep", "Enabled", "True", "True"},
        {"Autosleep", "Linear_treshold", "0.05", "0.050000"},
        {"Autosleep", "Angular_treshold", "0.07", "0.070000"},
        {"Autosleep", "Steps", "12", "12"},
        // A saved 2.7 must load as 2.7, not as 2.
        {"Autosleep", "Time", "2.7", "2.700000"},
        {"Autosleep", "Average_sample", "4", "4"},
        {"Damping", "Linear", "0.3", "0.300000"},
        {"Damping", "Angular", "0.4", "0.400000"},
        {"", "Component", "True", "True"},
    };
    for (const auto& r : rows)
    {
        // Each row is read straight after its own write and all rows share one world, so a later
        // row that overwrote an earlier one would not be noticed here.
        Write(r.collection, r.row, r.written);
        EXPECT_EQ(r.read, Read(r.collection, r.row)) << r.collection << "/" << r.row;
    }
    // The typed getter is checked as well as the text, which shows that the fraction is kept in
    // the value itself.
    EXPECT_FLOAT_EQ(2.7f, api->GetAutoSleepTime());
}

TEST_F(WorldApiTest, ComponentWritesKeepTheOtherValues)
{
    // Writing one component has to carry the other two over. Gravity starts as (0, -9.81, 0), so
    // after this write it must be (0, 5, 0).
    Write("Gravity", "Y", "5");
    EXPECT_EQ("0.000000", Read("Gravity", "X"));
    EXPECT_EQ("5.000000", Read("Gravity", "Y"));
    EXPECT_EQ("0.000000", Read("Gravity", "Z"));

    // Both values are set to something other than zero first, so an angular damping reset by the
    // linear write would show as a change from 0.2.
    api->SetDamping(0.1f, 0.2f);
    Write("Damping", "Linear", "0.3");
    EXPECT_FLOAT_EQ(0.3f, api->GetLiniarDamping());
    EXPECT_FLOAT_EQ(0.2f, api->GetAngularDamping());

    // Read-only rows take writes silently and keep showing the engine's value.
    Write("", "Name", "Other");
    Write("Statistics", "Static_shapes_number", "9");
    // The row reads empty although the engine world was created as "Level", so neither that name
    // nor the written "Other" shows up in it.
    EXPECT_EQ("", Read("", "Name"));
    EXPECT_EQ("0", Read("Statistics", "Static_shapes_number"));
}

TEST_F(WorldApiTest, AWorldWithoutStepHandlerShowsDefaultsUntilItGetsOne)
{
    EXPECT_EQ("True", Read("", "Paused"));
    EXPECT_EQ("0.005000", Read("", "Step"));
    // With no step handler there is nothing to hold the flag, so the world still reports itself
    // paused afterwards.
    api->PauseWorld(false);
    Write("", "Step", "0.02");
    EXPECT_TRUE(api->GetPauseWorld());
    EXPECT_EQ("0.005000", Read("", "Step"));
    api->Step(100);   // nothing to step: no failure

    void* first = api->CreateStepper(0.01f, false);
    // A second call hands back the existing handler and ignores its arguments: the step stays 0.01
    // instead of 0.05, and the separate thread stays off.
    void* second = api->CreateStepper(0.05f, true);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(api->GetSeparateThread());
    EXPECT_EQ("0.010000", Read("", "Step"));
    EXPECT_EQ("False", Read("", "Paused"));

    // Zero, or text that is no number, leaves the step size alone.
    Write("", "Step", "0");
    Write("", "Step", "fast");
    EXPECT_EQ("0.010000", Read("", "Step"));
}

TEST_F(WorldApiTest, ShapesAreFoundCountedAndRemovedByName)
{
    const dSpaceID space = engine->GetWorld()->GetDefaultSpace()->GetId();
    engine->AddGeometry("Floor", std::unique_ptr<Ode::CGeometry>(new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1))));
    // The body's geometry is registered under the body's name too. That makes "Ball" both a
    // dynamic and a static shape, and gives two static shapes (Floor, Ball) against one dynamic.
    engine->AddBody("Ball", std::unique_ptr<Ode::CBody>(new Ode::CBody(engine->GetWorld())),
                    std::unique_ptr<Ode::CGeometry>(new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1), space)));

    EXPECT_EQ("2", Read("Statistics", "Static_shapes_number"));
    EXPECT_EQ("1", Read("Statistics", "Dynamic_shapes_number"));
    EXPECT_TRUE(api->HasDynamicShape("Ball"));
    EXPECT_TRUE(api->HasStaticShape("Ball"));
    EXPECT_FALSE(api->HasDynamicShape("Floor"));

    TorvaneApi::IStaticShape* floor = api->GetStaticShape("Floor");
    // Asking again returns the same API object, and the full list below holds that object exactly
    // once, so callers may compare shapes by pointer.
    EXPECT_EQ(floor, api->GetStaticShape("Floor"));
    const std::vector<TorvaneApi::IStaticShape*> all = api->StaticShapeGetAll();
    EXPECT_EQ(2u, all.size());
    EXPECT_EQ(1, std::count(all.begin(), all.end(), floor));
    EXPECT_EQ(1u, api->DynamicShapeGetAll().size());

    // Removing the body takes its geometry along: "Ball" disappears from the static shapes without
    // a call of its own, and removing "Floor" then brings the count to 0.
    api->RemoveDynamicShape("Ball");
    api->RemoveStaticShape("Floor");
    EXPECT_FALSE(api->HasStaticShape("Ball"));
    EXPECT_FALSE(api->HasStaticShape("Floor"));
    EXPECT_EQ("0", Read("Statistics", "Static_shapes_number"));
}

// A save writes the shapes in the order the world lists them: by name, not
// by where the engine put them, so two saves of one scene agree; and the
// engine handles of bodies and groups, new for every object made, are not
// written at all.
TEST_F(WorldApiTest, ShapesAreListedByNameAndEngineHandlesAreNotSaved)
{
    // Deliberately out of order; the expected listing is Alpha, Beta, Delta, Kilo, Mid, Omega,
    // Zed.
    const std::vector<std::string> made = {"Mid", "Zed", "Alpha", "Kilo", "Beta", "Omega", "Delta"};
    for (const std::string& name : made)
    {
        engine->AddGeometry(name + "Floor", std::unique_ptr<Ode::CGeometry>(new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1))));
        // The null geometry keeps these bodies out of the static shapes, so that list holds the
        // floors alone.
        engine->AddBody(name, std::unique_ptr<Ode::CBody>(new Ode::CBody(engine->GetWorld(), name)), nullptr);
    }
    std::vector<std::string> sorted = made, bodies, geometries;
    std::sort(sorted.begin(), sorted.end());
    for (TorvaneApi::IDynamicShape* body : api->DynamicShapeGetAll())
        bodies.push_back(body->GetPropertyValue("Name"));
    // The names come from the engine's own map, keyed by engine geometry, hence the cast to the
    // concrete API class. A geometry missing from the map makes at() throw and fails the test.
    for (TorvaneApi::IStaticShape* geometry : api->StaticShapeGetAll())
        geometries.push_back(
            engine->GetNamesOfGeometries().at(dynamic_cast<TorvaneApi::CGeometry*>(geometry)->GetGeometry()));
    EXPECT_EQ(sorted, bodies);
    std::vector<std::string> sortedFloors;
    // The common suffix does not disturb the order, since none of these names is the beginning of
    // another.
    for (const std::string& name : sorted)
        sortedFloors.push_back(name + "Floor");
    EXPECT_EQ(sortedFloors, geometries);

    TorvaneApi::IDynamicShape* body = api->DynamicShapeGetAll().front();
    ASSERT_NE(nullptr, body->GetProperty("ID"));
    EXPECT_FALSE(body->GetProperty("ID")->IsSerializable());
    EXPECT_NE("0", body->GetPropertyValue("ID")) << "the handle is still shown";
    const std::vector<TorvaneApi::ICollisionGroup*> groups = api->CollisionGroupGetAll();
    // Without this check, a world with no groups would pass the loop below without testing
    // anything.
    EXPECT_FALSE(groups.empty());
    for (TorvaneApi::ICollisionGroup* group : groups)
    {
        ASSERT_NE(nullptr, group->GetProperty("Id"));
        EXPECT_FALSE(group->GetProperty("Id")->IsSerializable());
    }
}

TEST_F(WorldApiTest, RefusalsNameTheirCodeMessageAndOperation)
{
    using TestSupport::ExpectCoreException;
    // Code, message and operation are spelled out as literals, so rewording a refusal means
    // changing it here as well.
    ExpectCoreException([&] { api->SetStepperStepValue(0.1f); }, Core::CCoreException::E_FEATURE_NOT_SUPPORTED,
                        "This value is not settable at runtime yet due to inaccuracies in the world simulation. Use "
                        "the variable from the .ini file to start with a custom value",
                        "TorvaneApi::CWorld::SetStepperStepValue");
    ExpectCoreException([&] { api->RegisterListener(); }, Core::CCoreException::E_FEATURE_NOT_SUPPORTED,
                        "Use callbacks to get control over the physics interactions. New versions will implement "
                        "this method to give a compact way of listening the physical application",
                        "TorvaneApi::CWorld::RegisterListener");
    ExpectCoreException([&] { api->GetDynamicShape("None"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Unable to fnd body",
                        "TorvaneApi::CWorld::GetDynamicShape");
    ExpectCoreException([&] { api->GetStaticShape("None"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Unable to fnd geometry",
                        "TorvaneApi::CWorld::GetStaticShape");
    // A sub-collection's row is not a row of the world itself.
    ExpectCoreException([&] { api->GetPropertyValue("X"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CWorld::GetPropertyValue", ".\\PhysicsAPIInterface");
    // Rows can also be addressed by number; an unknown number is refused with the same code and
    // message as an unknown name.
    ExpectCoreException([&] { api->SetPropertyValue(99, "1"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CWorld::SetPropertyValue", ".\\PhysicsAPIInterface");
}

TEST_F(WorldApiTest, EngineObjectsReleaseTheirApiObjectsWhenTheyGo)
{
    const dSpaceID space = engine->GetWorld()->GetDefaultSpace()->GetId();
    engine->AddGeometry("Floor", std::unique_ptr<Ode::CGeometry>(new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1))))
        ->SetApiLink(new CCountedApi);
    Ode::CBody* ball = engine->AddBody(
        "Ball", std::unique_ptr<Ode::CBody>(new Ode::CBody(engine->GetWorld())),
        std::unique_ptr<Ode::CGeometry>(new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1), space)));
    ball->SetApiLink(new CCountedApi);
    // Third link: the ball's body and its geometry each carry their own API object, beside the
    // floor's.
    engine->FindGeometry("Ball")->SetApiLink(new CCountedApi);
    EXPECT_EQ(3, CCountedApi::alive);

    // Releases two objects at once, the body's and its geometry's, so the count goes from 3 to 1.
    api->RemoveDynamicShape("Ball");
    EXPECT_EQ(1, CCountedApi::alive);
    api->RemoveStaticShape("Floor");
    EXPECT_EQ(0, CCountedApi::alive);

    {
        // The inner scope ends the material's life before the count is read.
        CPhysicalMaterial material("Rubber");
        material.SetApiLink(new CCountedApi);
    }
    EXPECT_EQ(0, CCountedApi::alive);

    // The world's own API object (the fixture's) and those of its content
    // go with the world.
    CPhysicsApplication* other = manager.CreateWorld("Other", kApiWorldGravity, 1e-5f, 0.2f, 10, 0.001f);
    other->SetApiLink(new CCountedApi);
    other->AddGeometry("Box", std::unique_ptr<Ode::CGeometry>(new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1))))
        ->SetApiLink(new CCountedApi);
    // The link set on the application is visible on the ODE world it holds too, yet it must be
    // released just once.
    EXPECT_EQ(other->GetApiLink(), other->GetWorld()->GetApiLink());
    // Unlink first, then delete: setting a link does not delete the old object, and the engine
    // would otherwise be left pointing at a dead one.
    engine->SetApiLink(nullptr);
    delete api;
    engine->SetApiLink(new CCountedApi);
    // The three are the other world's, its box's and the one now linked to the fixture's world.
    EXPECT_EQ(3, CCountedApi::alive);
    // Destroys both worlds, so `engine`, `other` and `api` all dangle from here on and must not be
    // used.
    manager.ReleaseAll();
    EXPECT_EQ(0, CCountedApi::alive);
}

}
