// A world stepped in fixed steps: bodies come to rest on geometries, the
// collision listener decides which contacts hold, scene nodes follow after
// synchronising, and each world advances by its own fixed steps.

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/CollisionListener.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/InfinitePlaneGeometry.h"
#include "physics/ode/SimpleSpace.h"
#include "physics/ode/Space.h"
#include "physics/ode/StepListener.h"
#include "physics/ode/World.h"

#include "tests/support/HeadlessOgre.h"

#include <OGRE/OgrePlane.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace Kinetar::Ode;

// Steps a small ODE world without a window and checks what can be observed from outside.
// SBoxOnGround builds a world, its step handler, a ground plane and a box; tests pass frame times
// to the handler, which cuts them into fixed steps of STEP seconds. CAnswer and CClock are hooked
// in as listeners and record the contacts and steps that reach them. The last test uses no handler
// and asks a bare world for a single collision pass.
const dReal STEP = 0.01;
const Ogre::Vector3 BOX_SIZE(1, 2, 1);

// Gives one preset answer to every contact and counts the calls, so a test can tell refused
// contacts from contacts that never arose.
class CAnswer : public ICollisionListener
{
public:
    explicit CAnswer(bool theAnswer) : answer(theAnswer) {}
    bool Collision(CContact*) override
    {
        ++contacts;
        return answer;
    }
    bool answer;
    int contacts = 0;
};

/// Sums the simulated time its world's pre-steps were given.
class CClock : public IStepListener
{
public:
    bool PreStep(dReal stepSize) override
    {
        elapsed += stepSize;
        ++steps;
        return true;
    }
    dReal elapsed = 0;
    int steps = 0;
};

/// A world over a ground plane with one box body dropped from `height`.
struct SBoxOnGround
{
    // From the default height of 3, the underside of the 2-high box has 2 units to fall to the
    // plane at y = 0. That takes about 0.64 s, so a run of 3 s leaves time to settle.
    explicit SBoxOnGround(Ogre::SceneManager* scene, dReal height = 3)
        : world(scene), handler(&world, CForwardFixedStepHandler::MODE_QUICK_STEP, STEP)
    {
        world.SetGravity(Ogre::Vector3(0, -9.81f, 0));
        const dSpaceID space = world.GetDefaultSpace()->GetId();
        ground = std::make_unique<CInfinitePlaneGeometry>(Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), space);
        body = std::make_unique<CBody>(&world, "box");
        body->SetBoxMass(1, BOX_SIZE);
        body->SetPosition(Ogre::Vector3(0, static_cast<Ogre::Real>(height), 0));
        box = std::make_unique<CBoxGeometry>(BOX_SIZE, space);
        box->SetBody(body.get());
    }
    ~SBoxOnGround()
    {
        // The shapes go before the body that the box is attached to, and all three before the
        // handler and world, which are destroyed as members after this destructor body.
        box.reset();
        ground.reset();
        body.reset();
    }
    void Run(dReal seconds)
    {
        // Each pass is a frame of 0.05 s, or five steps. Repeated addition of 0.05 is inexact, so
        // the frame count may be one off; tests that need exact counts call the handler directly.
        for (dReal t = 0; t < seconds; t += 0.05)
            handler.Step(0.05);
    }

    CWorld world;
    CForwardFixedStepHandler handler;
    std::unique_ptr<CInfinitePlaneGeometry> ground;
    std::unique_ptr<CBody> body;
    std::unique_ptr<CBoxGeometry> box;
};

class OdeWorldTest : public ::testing::Test
{
protected:
    TestSupport::CHeadlessOgre ogre;
};

TEST_F(OdeWorldTest, ADroppedBoxRestsAtHalfItsHeightAndItsNodeFollowsOnSynchronise)
{
    SBoxOnGround scene(ogre.Scene());
    Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode();
    // A new node sits at the origin while the body is already at height 3. The 3 expected of the
    // node below therefore relies on the body passing on its pose without a Synchronise.
    scene.body->SetSceneNode(node);

    scene.Run(3);

    const Ogre::Vector3 rest = scene.body->GetPosition();
    EXPECT_NEAR(BOX_SIZE.y / 2, rest.y, 0.02);
    EXPECT_NEAR(0, scene.body->GetLinearVelocity().length(), 0.05);
    // The node shows the pose of the last synchronise, not the live one.
    EXPECT_NEAR(3, node->getPosition().y, 1e-5);
    scene.world.Synchronise();
    EXPECT_TRUE(node->getPosition().positionEquals(rest, 1e-5f));
    EXPECT_TRUE(node->getOrientation().equals(scene.body->GetOrientation(), Ogre::Radian(1e-5f)));
}

TEST_F(OdeWorldTest, TheCollisionListenerDecidesWhetherContactsHold)
{
    for (const bool answer : {true, false})
    {
        SCOPED_TRACE(answer);
        SBoxOnGround scene(ogre.Scene());
        CAnswer listener(answer);
        scene.world.SetCollisionListener(&listener);

        scene.Run(2);

        EXPECT_GT(listener.contacts, 0);
        if (answer)
        {
            EXPECT_NEAR(BOX_SIZE.y / 2, scene.body->GetPosition().y, 0.02);
        }
        else
        {
            // Two seconds of free fall cover about 19.6 units, which puts the box near -16.6, far
            // below this limit.
            EXPECT_LT(scene.body->GetPosition().y, -5) << "refused contacts must not stop the box";
        }
    }
}

TEST_F(OdeWorldTest, TwoWorldsSteppedInTheSameFramesEachAdvanceTheSameSimulatedTime)
{
    // The bodies fall freely (far above the ground), so their speed tells
    // the simulated time too.
    SBoxOnGround first(ogre.Scene(), 1000);
    SBoxOnGround second(ogre.Scene(), 1000);
    CClock firstClock;
    CClock secondClock;
    first.handler.SetStepListener(&firstClock);
    second.handler.SetStepListener(&secondClock);

    // 20 frames of 0.05 s make 1 s, or 100 steps of 0.01 s, for each world.
    for (int frame = 0; frame < 20; ++frame)
    {
        first.handler.Step(0.05);
        second.handler.Step(0.05);
    }

    for (const CClock* clock : {&firstClock, &secondClock})
    {
        EXPECT_EQ(100, clock->steps);
        EXPECT_NEAR(1.0, clock->elapsed, 1e-9);
    }
    EXPECT_NEAR(-9.81, first.body->GetLinearVelocity().y, 1e-3);
    EXPECT_NEAR(-9.81, second.body->GetLinearVelocity().y, 1e-3);
}

TEST_F(OdeWorldTest, AStepHandlerCarriesPartialStepsAndCutsLongFramesAndPauses)
{
    SBoxOnGround scene(ogre.Scene(), 1000);
    CClock clock;
    scene.handler.SetStepListener(&clock);
    struct SCase
    {
        dReal frame;
        bool paused;
        int stepsAfter;
    };
    // One handler runs through all rows, so time left over carries on: 0.004 + 0.007 = 0.011 gives
    // one step and leaves 0.001; the cut frame makes 0.251, which is 25 more steps; after the
    // pause, 0.051 gives the last five.
    const SCase cases[] = {
        {0.004, false, 0},  // less than one step waits
        {0.007, false, 1},  // the remainder completes it
        {10.0, false, 26},  // a long frame is cut to 0.25 s
        {0.05, true, 26},   // paused: nothing
        {0.05, false, 31},
    };
    for (const SCase& step : cases)
    {
        SCOPED_TRACE(step.frame);
        scene.handler.Pause(step.paused);
        scene.handler.Step(step.frame);
        EXPECT_EQ(step.stepsAfter, clock.steps);
    }
}

TEST_F(OdeWorldTest, ASpaceCollidesInsideOnlyWhenAllowedAndPairsKeepToTheirMaxContacts)
{
    struct SCase
    {
        bool internal;
        unsigned int maxContacts;
        int contactsAtLeast;
        int contactsAtMost;
    };
    const SCase cases[] = {{false, 32, 0, 0}, {true, 1, 1, 1}, {true, 32, 2, 32}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.internal);
        SCOPED_TRACE(test.maxContacts);
        CWorld world(ogre.Scene());
        CAnswer listener(true);
        world.SetCollisionListener(&listener);
        // Declared after the world and before its boxes, so that on leaving the loop body the
        // boxes go first, then this space, then the world it sits in.
        CSimpleSpace inner(world.GetDefaultSpace());
        inner.SetInternalCollisions(test.internal);
        // Two overlapping boxes inside the inner space, one far outside.
        CBoxGeometry first(BOX_SIZE, inner.GetId());
        CBoxGeometry second(BOX_SIZE, inner.GetId());
        CBoxGeometry outside(BOX_SIZE, world.GetDefaultSpace()->GetId());
        second.SetPosition(Ogre::Vector3(0.5f, 0.5f, 0));
        outside.SetPosition(Ogre::Vector3(100, 0, 0));
        // The limit is set on one box of the pair, yet a limit of 1 must hold for the pair as a
        // whole.
        second.SetMaxContacts(test.maxContacts);

        world.Collide();

        EXPECT_GE(listener.contacts, test.contactsAtLeast);
        EXPECT_LE(listener.contacts, test.contactsAtMost);
    }
}

}
