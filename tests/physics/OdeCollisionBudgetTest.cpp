// A world's collision pass within its budget: a pile of boxes in one place
// costs a bounded step and one Warning, a pile past the budget warns again
// only after a count of steps, and a scene within the budget is collided
// exactly as without one.

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/CollisionBudget.h"
#include "physics/ode/CollisionListener.h"
#include "physics/ode/Contact.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MemoryLog.h"

#include <Core/Log.h>

#include <gtest/gtest.h>

#include <future>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Kinetar::Ode;

const dReal PILE_STEP = 0.01;
const Ogre::Vector3 UNIT_BOX(1, 1, 1);

/// Accepts every contact and counts them, and those between two static
/// geometries apart.
class CContactTally : public ICollisionListener
{
public:
    bool Collision(CContact* contact) override
    {
        ++contacts;
        if (!contact->GetFirstGeometry()->GetBody() && !contact->GetSecondGeometry()->GetBody())
            ++staticContacts;
        return true;
    }
    int contacts = 0;
    int staticContacts = 0;
};

/// A world named "pile" with `count` unit boxes heaped in one place, each
/// a hair off the last so that every pair touches; every `staticEvery`-th
/// box has no body (0: all have one).
struct SPile
{
    SPile(Ogre::SceneManager* scene, int count, int staticEvery = 0)
        : world(scene), handler(&world, CForwardFixedStepHandler::MODE_QUICK_STEP, PILE_STEP)
    {
        world.SetName("pile");
        const dSpaceID space = world.GetDefaultSpace()->GetId();
        for (int i = 0; i < count; ++i)
        {
            const Ogre::Vector3 at(0.0001f * static_cast<float>(i % 17), 0.0001f * static_cast<float>(i % 5), 0);
            auto box = std::make_unique<CBoxGeometry>(UNIT_BOX, space);
            if (staticEvery == 0 || i % staticEvery != 0)
            {
                auto body = std::make_unique<CBody>(&world, "box" + std::to_string(i));
                body->SetBoxMass(1, UNIT_BOX);
                body->SetPosition(at);
                box->SetBody(body.get());
                bodies.push_back(std::move(body));
            }
            else
                box->SetPosition(at);
            boxes.push_back(std::move(box));
        }
    }
    ~SPile()
    {
        boxes.clear();
        bodies.clear();
    }

    CWorld world;
    CForwardFixedStepHandler handler;
    std::vector<std::unique_ptr<CBody>> bodies;
    std::vector<std::unique_ptr<CBoxGeometry>> boxes;
};

class OdeCollisionBudgetTest : public ::testing::Test
{
protected:
    OdeCollisionBudgetTest() { SetRuntimeLog(&log); }
    ~OdeCollisionBudgetTest() override { SetRuntimeLog(nullptr); }

    /// The Warnings written so far.
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> warnings;
        for (const TestSupport::CMemoryLog::Line& line : log.Lines())
            if (line.second == Core::LMT_WARNING)
                warnings.push_back(line.first);
        return warnings;
    }

    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMemoryLog log;
};

TEST_F(OdeCollisionBudgetTest, APileOfTheMostBoxesASpaceHoldsStepsOnceWithinTheWaitLimitAndWarnsOnce)
{
    // 4096 boxes in one place: 8.4 million overlapping pairs.
    SPile pile(ogre.Scene(), 4096);
    std::future<bool> step = std::async(std::launch::async, [&] { return pile.handler.Step(PILE_STEP); });
    ASSERT_EQ(std::future_status::ready, step.wait_for(TestSupport::kWaitLimit)) << "the step never ended";
    EXPECT_TRUE(step.get());

    const CCollisionBudget& budget = pile.world.GetCollisionBudget();
    const SCollisionLimits limits;
    EXPECT_TRUE(budget.Spent());
    EXPECT_LE(budget.GetPairTests(), limits.pairTests);
    EXPECT_EQ(4096ull * 4095 / 2, budget.GetPairTests() + budget.GetSkippedPairs());
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(1u, warnings.size()) << log.Text();
    EXPECT_EQ("Physics - world 'pile': a step tested " + std::to_string(budget.GetPairTests()) + " pairs and made " +
                  std::to_string(budget.GetContactJoints()) + " contact joints, the budget of a step being " +
                  std::to_string(limits.pairTests) + " pair tests and " + std::to_string(limits.contactJoints) +
                  " contact joints: its other " + std::to_string(budget.GetSkippedPairs()) + " pairs were skipped\n",
              warnings[0]);
}

TEST_F(OdeCollisionBudgetTest, APileWithinTheBudgetIsCollidedAsWithoutOne)
{
    // Static boxes among the bodies: their pairs reach the listener too.
    const unsigned long long unbounded = std::numeric_limits<unsigned long long>::max();
    std::vector<int> contacts;
    std::vector<int> staticContacts;
    std::vector<std::uint64_t> joints;
    for (const SCollisionLimits& limits : {SCollisionLimits(), SCollisionLimits{unbounded, unbounded}})
    {
        SPile pile(ogre.Scene(), 64, 8);
        pile.world.SetCollisionLimits(limits);
        CContactTally listener;
        pile.world.SetCollisionListener(&listener);
        pile.world.Collide();
        EXPECT_EQ(0u, pile.world.GetCollisionBudget().GetSkippedPairs());
        EXPECT_EQ(64u * 63 / 2, pile.world.GetCollisionBudget().GetPairTests());
        contacts.push_back(listener.contacts);
        staticContacts.push_back(listener.staticContacts);
        joints.push_back(pile.world.GetCollisionBudget().GetContactJoints());
        pile.world.ClearContacts();
    }
    EXPECT_GT(contacts[0], 0);
    EXPECT_EQ(contacts[0], contacts[1]);
    EXPECT_GT(staticContacts[0], 0);
    EXPECT_EQ(staticContacts[0], staticContacts[1]);
    EXPECT_EQ(joints[0], joints[1]);
    EXPECT_TRUE(Warnings().empty()) << log.Text();
}

TEST_F(OdeCollisionBudgetTest, APassOverEitherBoundSkipsTheRestAndWarnsFirstThenOncePerCountOfSteps)
{
    struct SCase
    {
        const char* bound;
        SCollisionLimits limits;
    };
    const SCase cases[] = {{"pair tests", {10, 16384}}, {"contact joints", {65536, 10}}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.bound);
        log.Clear();
        SPile pile(ogre.Scene(), 64);
        pile.world.SetCollisionLimits(test.limits);
        const int passes = 1 + 2 * static_cast<int>(kStepsBetweenWarnings);
        for (int i = 0; i < passes; ++i)
        {
            pile.world.Collide();
            pile.world.ClearContacts();
        }
        const CCollisionBudget& budget = pile.world.GetCollisionBudget();
        // A pair under way finishes: the joints pass their bound by at most
        // one pair's contacts.
        EXPECT_LE(budget.GetPairTests(), test.limits.pairTests);
        EXPECT_LT(budget.GetContactJoints(), test.limits.contactJoints + 32);
        EXPECT_GT(budget.GetSkippedPairs(), 0u);
        const std::vector<std::string> warnings = Warnings();
        ASSERT_EQ(3u, warnings.size()) << log.Text();
        const std::string since =
            " (" + std::to_string(kStepsBetweenWarnings) + " steps over the budget since the last line)\n";
        EXPECT_EQ(std::string::npos, warnings[0].find(" since the last line")) << warnings[0];
        for (int i = 1; i < 3; ++i)
            EXPECT_EQ(since, warnings[i].substr(warnings[i].size() - since.size())) << warnings[i];
    }
}


TEST_F(OdeCollisionBudgetTest, AFramesCatchUpEndsAtTheFirstStepOverTheBudget)
{
    // Each step over the budget costs as much as a step may: a frame of
    // many steps' time runs one of them and drops the rest, so the world
    // lock (and the engine's end) is never held for more than one.
    struct CStepCount : IStepListener
    {
        bool PreStep(dReal) override { return true; }
        bool PostStep(dReal) override
        {
            ++steps;
            return true;
        }
        int steps = 0;
    };
    struct SCase
    {
        const char* name;
        SCollisionLimits limits;
        int steps;
    };
    const SCase cases[] = {{"within the budget", {65536, 16384}, 5}, {"over it", {10, 16384}, 1}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        SPile pile(ogre.Scene(), 16);
        pile.world.SetCollisionLimits(test.limits);
        CStepCount count;
        pile.handler.SetStepListener(&count);
        EXPECT_TRUE(pile.handler.Step(5 * PILE_STEP));
        EXPECT_EQ(test.steps, count.steps);
        // The time dropped is not stepped by the next frame either.
        count.steps = 0;
        pile.handler.Step(0);
        EXPECT_EQ(0, count.steps);
    }
}

}
