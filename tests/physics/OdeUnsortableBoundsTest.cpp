// A world whose bodies or geometries ODE could not sort into its hash space
// (a body gone to not-a-number, a shape far beyond any number ODE places)
// steps on: those are left out of the collisions with an Error line, the
// others collide as before, and every one of them is removed without ending
// the process. A pair's fault reaches the caller once the pass has ended, and
// a space left locked is taken apart without ODE's lock check firing in a
// destructor. A body damped far past ODE's per-step scale stays put.

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/CollisionListener.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/InfinitePlaneGeometry.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MemoryLog.h"

#include <Core/Log.h>

#include <OGRE/OgrePlane.h>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Kinetar::Ode;

const dReal BOUNDS_STEP = 0.01;
const Ogre::Real BOUNDS_NAN = std::numeric_limits<Ogre::Real>::quiet_NaN();

/// Counts the contacts it is handed; throws a plain error on the first one
/// when asked, as a listener with a fault of its own would.
class CFaultyListener : public ICollisionListener
{
public:
    bool Collision(CContact*) override
    {
        ++contacts;
        if (fail)
            throw std::runtime_error("listener fault");
        return true;
    }
    int contacts = 0;
    bool fail = false;
};

/// A world named "World0" over a ground plane, in its default hash space.
struct SGroundWorld
{
    explicit SGroundWorld(Ogre::SceneManager* scene)
        : world(scene), handler(&world, CForwardFixedStepHandler::MODE_QUICK_STEP, BOUNDS_STEP)
    {
        world.SetName("World0");
        world.SetGravity(Ogre::Vector3(0, -9.81f, 0));
        world.SetCollisionListener(&listener);
        ground = std::make_unique<CInfinitePlaneGeometry>(Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), Space());
    }

    dSpaceID Space() const { return world.GetDefaultSpace()->GetId(); }

    /// A sphere of radius 0.3 on a body of its own at `at`.
    void AddBall(const Ogre::Vector3& at)
    {
        bodies.push_back(std::make_unique<CBody>(&world, "ball" + std::to_string(bodies.size())));
        bodies.back()->SetSphereMass(2.5f, 0.3f);
        bodies.back()->SetPosition(at);
        geometries.push_back(std::make_unique<CSphereGeometry>(0.3f, Space()));
        geometries.back()->SetBody(bodies.back().get());
    }

    /// A static box of `size` at `at`.
    void AddBox(const Ogre::Vector3& size, const Ogre::Vector3& at)
    {
        geometries.push_back(std::make_unique<CBoxGeometry>(size, Space()));
        geometries.back()->SetPosition(at);
    }

    CFaultyListener listener;
    CWorld world;
    CForwardFixedStepHandler handler;
    std::unique_ptr<CInfinitePlaneGeometry> ground;
    std::vector<std::unique_ptr<CBody>> bodies;
    std::vector<std::unique_ptr<CGeometry>> geometries;
};

class OdeUnsortableBoundsTest : public ::testing::Test
{
protected:
    OdeUnsortableBoundsTest() { SetRuntimeLog(&log); }
    ~OdeUnsortableBoundsTest() override { SetRuntimeLog(nullptr); }

    /// The Error lines written so far.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const TestSupport::CMemoryLog::Line& line : log.Lines())
            if (line.second == Core::LMT_ERROR)
                errors.push_back(line.first);
        return errors;
    }

    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMemoryLog log;
};

TEST_F(OdeUnsortableBoundsTest, AShapeODECannotSortIsLeftOutOfTheStepWithAnErrorAndRemovedLater)
{
    struct SCase
    {
        const char* what;
        bool ball;
        Ogre::Vector3 size;
        Ogre::Vector3 at;
        const char* error;
    };
    const SCase cases[] = {
        {"a body moved to not-a-number", true, Ogre::Vector3::ZERO, Ogre::Vector3(BOUNDS_NAN, 1, 0),
         "Physics - The sphere at (nan, 1, 0) in the world \"World0\" is left out of the collisions: its bounds are "
         "not finite or lie too far out\n"},
        {"a box far beyond any cell of the space", false, Ogre::Vector3(1, 1, 1), Ogre::Vector3(0, 0, 1e12f),
         "Physics - The box at (0, 0, 1e+12) in the world \"World0\" is left out of the collisions: its bounds are "
         "not finite or lie too far out\n"},
        {"a box of no size resting on the ground", false, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, 0), nullptr},
        {"a ball resting on the ground", true, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0.3f, 0), nullptr},
    };
    for (const SCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        log.Clear();
        SGroundWorld scene(ogre.Scene());
        if (row.ball)
            scene.AddBall(row.at);
        else
            scene.AddBox(row.size, row.at);
        CGeometry& shape = *scene.geometries.back();

        for (int i = 0; i < 3; ++i)
            EXPECT_NO_THROW(scene.handler.Step(BOUNDS_STEP));
        const std::vector<std::string> errors = Errors();
        if (row.error != nullptr)
        {
            // Refused once, not at every step.
            ASSERT_EQ(1u, errors.size()) << log.Text();
            EXPECT_EQ(row.error, errors[0]);
            EXPECT_FALSE(shape.IsEnabled());
        }
        else
        {
            EXPECT_TRUE(errors.empty()) << log.Text();
            EXPECT_TRUE(shape.IsEnabled());
            // A body's shape on the ground touches it (two static shapes
            // are never tested against each other).
            if (row.ball)
            {
                EXPECT_GT(scene.listener.contacts, 0);
            }
        }

        // The space was never left locked: removal and another step work.
        EXPECT_FALSE(scene.world.GetDefaultSpace()->IsLocked());
        scene.geometries.clear();
        EXPECT_EQ(1, scene.world.GetDefaultSpace()->GetGeometryCount());
        EXPECT_NO_THROW(scene.handler.Step(BOUNDS_STEP));
    }
}

TEST_F(OdeUnsortableBoundsTest, AFaultInAPairReachesTheCallerAfterThePassAndLeavesTheSpaceOpen)
{
    SGroundWorld scene(ogre.Scene());
    scene.AddBall(Ogre::Vector3(0, 0.2f, 0));
    scene.listener.fail = true;
    EXPECT_THROW(scene.handler.Step(BOUNDS_STEP), std::runtime_error);
    EXPECT_EQ(1, scene.listener.contacts);
    EXPECT_FALSE(scene.world.GetDefaultSpace()->IsLocked());

    // ODE unlocked the space at the pass's end: shapes come and go, and the
    // next pass collides.
    scene.listener.fail = false;
    scene.geometries.clear();
    scene.AddBall(Ogre::Vector3(0, 0.2f, 0));
    EXPECT_NO_THROW(scene.handler.Step(BOUNDS_STEP));
    EXPECT_GT(scene.listener.contacts, 1);
}

TEST_F(OdeUnsortableBoundsTest, ASpaceLeftLockedIsTakenApartWithoutODEsLockCheck)
{
    {
#if defined(__SANITIZE_ADDRESS__)
        // The locked space and its geometries are left undestroyed on
        // purpose (destroying them trips ODE's lock check): not a leak to report.
        __lsan::ScopedDisabler leftOnPurpose;
#endif
        SGroundWorld scene(ogre.Scene());
        scene.AddBall(Ogre::Vector3(0, 2, 0));
        // What a check failing inside ODE's own pass leaves behind.
        scene.world.GetDefaultSpace()->MarkLocked();
    }
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(3u, errors.size()) << log.Text();
    EXPECT_EQ("Physics - A geometry in a collision space left locked by a failed collision pass is not destroyed\n",
              errors[0]);
    EXPECT_EQ(errors[0], errors[1]);
    EXPECT_EQ("Physics - A collision space left locked by a failed collision pass is not destroyed\n", errors[2]);
}

TEST_F(OdeUnsortableBoundsTest, ABodyDampedPastODEsScaleComesToRestInsteadOfRunningAway)
{
    // A game's follower sphere is damped at 10: ODE keeps (1 - scale) of the
    // velocity each step, which at 10 would grow it ninefold every step.
    SGroundWorld scene(ogre.Scene());
    scene.AddBall(Ogre::Vector3(0, 0.8f, 0));
    CBody& ball = *scene.bodies.back();
    ball.SetLinearDamping(10);
    ball.SetLinearVelocity(Ogre::Vector3(3, 0, 0));
    for (int i = 0; i < 100; ++i)
        ASSERT_NO_THROW(scene.handler.Step(BOUNDS_STEP));

    EXPECT_DOUBLE_EQ(10, ball.GetLinearDamping());
    const Ogre::Vector3 at = ball.GetPosition();
    // Each step's velocity is taken away: it neither runs off nor falls
    // below the ground it sinks towards.
    EXPECT_NEAR(0, at.x, 0.1);
    EXPECT_GT(at.y, 0.25);
    EXPECT_LE(at.y, 0.8);
    EXPECT_TRUE(Errors().empty()) << log.Text();
}

}
