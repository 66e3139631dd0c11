// The shapes a world keeps switched off until woken, and its affectors: what
// a new world holds, what handing a shape over does to it, and what the
// lists refuse.

#include "physics/world/ActiveGeometriesManager.h"
#include "physics/world/PhysicsApplication.h"

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace Kinetar;

class ActiveGeometriesManagerTest : public ::testing::Test
{
protected:
    ActiveGeometriesManagerTest()
    {
        Ode::EnterThread();
        application.Initialise(nullptr, nullptr);
    }

    /// A falling unit box with a body, listed in the world under `name`.
    Ode::CBody* FallingBox(const std::string& name)
    {
        std::unique_ptr<Ode::CBody> body(new Ode::CBody(application.GetWorld(), name));
        body->SetBoxMass(1, Ogre::Vector3(1, 1, 1));
        std::unique_ptr<Ode::CGeometry> box(
            new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1), application.GetWorld()->GetDefaultSpace()->GetId()));
        return application.AddBody(name, std::move(body), std::move(box));
    }

    CActiveGeometriesManager& Manager() { return application.GetActiveGeometriesManager(); }

    Ode::CRuntimeUse ode;
    CPhysicsApplication application;
};

// The main affector keeps the radius it was made with; only later
// affectors get the world's smaller one. Clearing the world empties the list.
TEST_F(ActiveGeometriesManagerTest, NewWorldHasOnlyTheMainAffector)
{
    ASSERT_EQ(1, Manager().GetAffectorsCount());
    const CGeometriesAffector* main = Manager().FindAffector(CActiveGeometriesManager::MainAffectorName);
    ASSERT_NE(nullptr, main);
    EXPECT_FLOAT_EQ(20.0f, main->radius);
    EXPECT_EQ(Ogre::Vector3::ZERO, main->position);
    EXPECT_TRUE(main->enabled);
    EXPECT_FLOAT_EQ(10.0f, Manager().GetActivationRadius());

    application.Clear();
    EXPECT_EQ(0, Manager().GetAffectorsCount());
}

// A shape handed over is off and its body asleep, and stepping the world
// leaves it so: nothing here wakes it. Forgetting it leaves it off.
TEST_F(ActiveGeometriesManagerTest, HandedOverShapeStaysOffThroughSteps)
{
    application.SetGravity(Ogre::Vector3(0, -9.81f, 0));
    application.CreateStepper(nullptr, 0.01f, false);
    application.InstallStepListener();
    Ode::CBody* body = FallingBox("Crate");
    Ode::CGeometry* geometry = application.FindGeometry("Crate");

    ASSERT_TRUE(Manager().AddActiveGeometry("Crate", geometry));
    application.GetStepHandler()->Step(0.2);

    EXPECT_FALSE(geometry->IsEnabled());
    EXPECT_FALSE(body->IsAwake());
    EXPECT_EQ(Ogre::Vector3::ZERO, body->GetPosition());
    const CActiveGeometry* record = Manager().FindActiveGeometry("Crate");
    ASSERT_NE(nullptr, record);
    EXPECT_FALSE(record->active);
    EXPECT_EQ(geometry, record->geometry);

    Manager().RemoveActiveGeometry("Crate");
    EXPECT_EQ(nullptr, Manager().FindActiveGeometry("Crate"));
    EXPECT_FALSE(geometry->IsEnabled());
}

// What the lists refuse leaves them as they were: the first record of a
// name stays, and a refused shape is not switched off.
TEST_F(ActiveGeometriesManagerTest, RefusedAdditionsChangeNothing)
{
    FallingBox("First");
    FallingBox("Second");
    Ode::CGeometry* first = application.FindGeometry("First");
    Ode::CGeometry* second = application.FindGeometry("Second");
    ASSERT_TRUE(Manager().AddActiveGeometry("Shape", first));

    EXPECT_FALSE(Manager().AddActiveGeometry("Shape", second));
    EXPECT_FALSE(Manager().AddActiveGeometry("Empty", nullptr));
    EXPECT_EQ(first, Manager().FindActiveGeometry("Shape")->geometry);
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_TRUE(second->GetBody()->IsAwake());
    EXPECT_EQ(1, Manager().GetActiveGeometriesCount());

    auto duplicate = std::make_unique<CGeometriesAffector>();
    duplicate->name = CActiveGeometriesManager::MainAffectorName;
    duplicate->radius = 99.0f;
    EXPECT_FALSE(Manager().AddAffector(std::move(duplicate)));
    EXPECT_FLOAT_EQ(20.0f, Manager().FindAffector(CActiveGeometriesManager::MainAffectorName)->radius);
    EXPECT_FALSE(Manager().SetAffectorPosition("Nobody", Ogre::Vector3(1, 2, 3)));

    application.Clear();
    EXPECT_EQ(0, Manager().GetActiveGeometriesCount());
}

// An affector with a target stands where the target is, whatever position
// it is given; one without stands where it is put. A new one takes the
// world's radius.
TEST_F(ActiveGeometriesManagerTest, AffectorPositionFollowsItsTarget)
{
    FallingBox("Leader");
    Ode::CGeometry* leader = application.FindGeometry("Leader");
    leader->GetBody()->SetPosition(Ogre::Vector3(4, 5, 6));
    auto following = std::make_unique<CGeometriesAffector>();
    following->name = "Following";
    following->target = leader;
    ASSERT_TRUE(Manager().AddAffector(std::move(following)));
    ASSERT_TRUE(Manager().AddAffector("Free", Ogre::Vector3(7, 8, 9)));

    const struct
    {
        const char* name;
        Ogre::Vector3 expected;
    } cases[] = { { "Following", Ogre::Vector3(4, 5, 6) }, { "Free", Ogre::Vector3(1, 2, 3) } };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(Manager().SetAffectorPosition(row.name, Ogre::Vector3(1, 2, 3)));
        EXPECT_EQ(row.expected, Manager().FindAffector(row.name)->position);
    }
    EXPECT_FLOAT_EQ(10.0f, Manager().FindAffector("Free")->radius);
}

}
