// The registry of worlds: names, stepping several worlds, releasing them
// and the materials their shapes share.

#include "tests/physics/CountedObjects.h"

#include "physics/world/PhysicsApplicationManager.h"

#include "physics/ode/Body.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/World.h"

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using namespace Kinetar;
using TestSupport::CCountedBody;
using TestSupport::CCountedBox;

// Runs a manager that owns named worlds and steps them together. SteppedWorld builds a typical
// world through it: a stepper, both listeners, one moving body with a shape and one static shape.
// The tests then step, release or look up by name, and read the live counts of the counted objects
// to see that nothing outlives its world. The stock of materials belongs to the manager, so a
// removal there has to reach shapes inside the worlds.
const Ogre::Vector3 kWorldGravity(0, -9.81f, 0);

class PhysicsApplicationManagerTest : public ::testing::Test
{
protected:
    PhysicsApplicationManagerTest() { Ode::EnterThread(); }

    /// A world stepped by the manager in steps of `stepSize`, with a
    /// counted body and a counted static box.
    CPhysicsApplication* SteppedWorld(const std::string& name, float stepSize)
    {
        CPhysicsApplication* world = manager.CreateWorld(name, kWorldGravity, 1e-5f, 0.2f, 10, 0.001f);
        // The stepper is created before the step listener is installed; the other tests that use a
        // stepper keep to this order.
        world->CreateStepper(nullptr, stepSize, false);
        world->InstallStepListener();
        world->InstallCollisionListener();
        const dSpaceID space = world->GetWorld()->GetDefaultSpace()->GetId();
        // The world takes ownership of body and shape through the unique pointers, so their live
        // counts fall when the world lets them go.
        world->AddBody("Ball", std::unique_ptr<Ode::CBody>(new CCountedBody(world->GetWorld())),
                       std::unique_ptr<Ode::CGeometry>(new CCountedBox(space)));
        world->AddGeometry("Far box", std::unique_ptr<Ode::CGeometry>(new CCountedBox(space)))
            ->SetPosition(Ogre::Vector3(100, 100, 100));
        return world;
    }

    // Declared before the manager and so destroyed after it: the ODE runtime stays in use until
    // the last world is gone.
    Ode::CRuntimeUse ode;
    CPhysicsApplicationManager manager;
};

TEST_F(PhysicsApplicationManagerTest, ATakenWorldNameIsRefusedAndTheFirstWorldKept)
{
    CPhysicsApplication* first = manager.CreateWorld("Level", kWorldGravity, 1e-5f, 0.2f, 10, 0.001f);
    try
    {
        // Asks for zero gravity, unlike the first call, so the gravity check at the end would
        // reveal a first world that had been altered.
        manager.CreateWorld("Level", Ogre::Vector3::ZERO, 1e-5f, 0.2f, 10, 0.001f);
        FAIL() << "a second world named Level was made";
    }
    catch (const Core::CCoreException& error)
    {
        EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, error.GetErrorCode());
        EXPECT_NE(std::string::npos, error.GetDescription().find("Level"));
    }
    EXPECT_EQ(1, manager.GetSize());
    EXPECT_EQ(first, manager.GetInstance("Level"));
    EXPECT_EQ(kWorldGravity, first->GetGravity());
}

// Every world's pre-step gets the world's own fixed step, so a second world
// stepped in the same update advances as far as the first.
TEST_F(PhysicsApplicationManagerTest, EveryWorldAdvancesByItsFixedSteps)
{
    CPhysicsApplication* first = SteppedWorld("First", 0.01f);
    CPhysicsApplication* second = SteppedWorld("Second", 0.01f);

    manager.Step(0.1f);
    manager.Step(0.1f);

    EXPECT_NEAR(0.2, first->GetElapsedTime(), 1e-6);
    EXPECT_NEAR(0.2, second->GetElapsedTime(), 1e-6);
    EXPECT_FLOAT_EQ(first->FindBody("Ball")->GetPosition().y, second->FindBody("Ball")->GetPosition().y);
    // Twenty steps of 0.01 s under gravity lower the body by about 0.2, so -0.1 proves real
    // movement and not just a running clock.
    EXPECT_LT(first->FindBody("Ball")->GetPosition().y, -0.1f);
}

TEST_F(PhysicsApplicationManagerTest, RemovingOrReleasingWorldsDestroysWhatWasMadeInThem)
{
    const struct
    {
        const char* way;
        std::function<void(CPhysicsApplicationManager&)> release;
    } ways[] = {
        { "RemoveWorld", [](CPhysicsApplicationManager& m) { EXPECT_TRUE(m.RemoveWorld("Level")); } },
        { "ReleaseAll", [](CPhysicsApplicationManager& m) { m.ReleaseAll(); } },
    };
    // Both ways run on the same manager and reuse the name Level, so the second round also relies
    // on the first having freed that name.
    for (const auto& way : ways)
    {
        SteppedWorld("Level", 0.01f);
        manager.Step(0.05f);

        way.release(manager);

        EXPECT_EQ(0, manager.GetSize()) << way.way;
        EXPECT_EQ(0, CCountedBody::alive) << way.way;
        EXPECT_EQ(0, CCountedBox::alive) << way.way;
        EXPECT_FALSE(manager.RemoveWorld("Level")) << way.way;
        // Stepping with no worlds left must do nothing; a leftover reference to the released world
        // would be used here.
        manager.Step(0.05f);
    }
}

// A removed material never leaves a shape pointing at it: its shapes go to
// the default, which itself stays.
TEST_F(PhysicsApplicationManagerTest, RemovingAMaterialMovesItsShapesToTheDefault)
{
    CPhysicalMaterialStock& stock = manager.GetMaterialManager();
    CPhysicalMaterial* ice = stock.NewMaterial("Ice");
    CPhysicalMaterial* rubber = stock.NewMaterial("Rubber");
    CPhysicsApplication* world = SteppedWorld("Level", 0.01f);
    world->FindGeometry("Ball")->SetMaterial(ice);
    world->FindGeometry("Far box")->SetMaterial(rubber);

    EXPECT_TRUE(stock.RemoveMaterial("Ice"));
    EXPECT_FALSE(stock.RemoveMaterial(CPhysicalMaterialStock::DefaultName));

    EXPECT_EQ(stock.GetDefault(), world->FindGeometry("Ball")->GetMaterial());
    // Only users of the removed material move; a shape with another material keeps it.
    EXPECT_EQ(rubber, world->FindGeometry("Far box")->GetMaterial());
}

}
