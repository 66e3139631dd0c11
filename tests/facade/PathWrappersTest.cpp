// Paths and their flows through their API objects: points, marks and
// interpolation on the track, and flows that carry a scene node along it
// when the spline-track manager steps them.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Path.h"

#include <Core/CoreException.h>

#include <OGRE/OgreSceneNode.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneMath::CVector3;

// Compares by component with a tolerance, because spline results carry rounding errors. A failure
// names the component that is off.
void ExpectPathPointNear(const CVector3& expected, const CVector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

// Drives paths through the facade and flows through the manager's Update, so that no test waits
// for real time or a rendered frame.
class PathWrappersTest : public ::testing::Test
{
protected:
    /// A path along the X axis from 0 to 10 through `points` evenly spaced points.
    TorvaneApi::IPath* StraightPath(const std::string& name, int points = 2)
    {
        TorvaneApi::IPath* path = facade.PathAdd(name, true);
        // Spreads the points by i / (points - 1): three points give x = 0, 5 and 10. At least two
        // are needed, since one point would divide zero by zero.
        for (int i = 0; i < points; ++i)
            path->AddPoint(10.0f * static_cast<float>(i) / static_cast<float>(points - 1), 0, 0);
        return path;
    }
    /// One step of every flow, `milliseconds` long.
    void Step(unsigned long milliseconds) { harness.manager.GetSplineTraksManager().Update(milliseconds); }

    TestSupport::CHeadlessFacade harness;
    // Refers into harness, which therefore has to be declared first.
    TorvaneApi::CGraphicsAPIInterface& facade = harness.facade;
};

TEST_F(PathWrappersTest, PointsAreReadAndMovedByIndexAndABadIndexChangesNothing)
{
    TorvaneApi::IPath* path = facade.PathAdd("Route", true);
    // The points are (x, 2x, 0), so each index has its own value and a read or write at the wrong
    // index shows up.
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f})
        path->AddPoint(x, 2 * x, 0);
    ASSERT_EQ(4u, path->GetNumPoints());
    ExpectPathPointNear(CVector3(2, 4, 0), path->GetPoint(2));
    path->UpdatePoint(2, CVector3(7, 8, 9));
    ExpectPathPointNear(CVector3(7, 8, 9), path->GetPoint(2));

    // Four points end at index 3, so 4 is the first index that must be refused.
    TestSupport::ExpectCoreException([&] { path->GetPoint(4); }, Core::E_ITEM_NOT_FOUND, "Point cannot be found",
                                     "TorvaneApi::CPath::GetPoint");
    TestSupport::ExpectCoreException([&] { path->UpdatePoint(4, CVector3(1, 1, 1)); }, Core::E_ITEM_NOT_FOUND,
                                     "Point cannot be found", "TorvaneApi::CPath::UpdatePoint");
    EXPECT_EQ(4u, path->GetNumPoints());
    // The last point still has its first value: neither the valid update of its neighbour nor the
    // refused one reached it.
    ExpectPathPointNear(CVector3(3, 6, 0), path->GetPoint(3));
}

TEST_F(PathWrappersTest, InterpolationMovesOnlyItsOwnPathAndRecordsDirectionWhenAsked)
{
    TorvaneApi::IPath* first = StraightPath("First");
    TorvaneApi::IPath* second = facade.PathAdd("Second", true);
    second->AddPoint(0, 0, 0);
    second->AddPoint(0, 0, -20);
    // Set on the first path only; the second keeps the default, so the checks below show both
    // behaviours side by side.
    first->SetUseDirection(true);

    ExpectPathPointNear(CVector3(5, 0, 0), first->Interpolate(0.5f));
    ExpectPathPointNear(CVector3(0, 0, -10), second->Interpolate(0.5f));
    ExpectPathPointNear(CVector3(10, 0, 0), first->Interpolate(1.0f));

    // The first records where it was; the second, without direction, only where it is.
    ExpectNear(CVector3(5, 0, 0), first->GetLastPosition());
    ExpectPathPointNear(CVector3(10, 0, 0), first->GetCurrentPosition());
    // The travel from (5, 0, 0) to (10, 0, 0) comes out as a vector of length 1, not as the
    // difference of 5.
    ExpectPathPointNear(CVector3(1, 0, 0), first->GetDirection());
    // This is the parameter of the latest Interpolate call, 1.0, not a distance along the path.
    EXPECT_FLOAT_EQ(1.0f, first->GetCurretSplinePositionStep());
    ExpectPathPointNear(CVector3(0, 0, -10), second->GetCurrentPosition());
    // The second path moved to z = -10 but never recorded a last position, so it still reads zero.
    ExpectPathPointNear(CVector3(0, 0, 0), second->GetLastPosition());
    // Parameter 1 of segment 0 is that segment's end, the second point.
    ExpectPathPointNear(CVector3(0, 0, -20), second->InterpolateSegment(0, 1.0f));
}

TEST_F(PathWrappersTest, APathOfFewerThanTwoPointsRefusesToInterpolate)
{
    TorvaneApi::IPath* path = facade.PathAdd("Route", true);
    // The calls capture path by reference and run later, once for each number of points tried
    // below.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"Interpolate", [&] { path->Interpolate(0.5f); }},
        {"InterpolateSegment", [&] { path->InterpolateSegment(0, 0.5f); }},
        {"AddMark", [&] { path->AddMark(0.5f); }},
        {"GenerateMarks", [&] { path->GenerateMarks(0, 0.25f, 1); }},
    };
    // The point is added after the checks, so the calls meet a path of no points and then of one.
    // When the loop ends the path has two points and may interpolate.
    for (int points = 0; points < 2; ++points)
    {
        for (const auto& call : calls)
            TestSupport::ExpectCoreException(call.second, Core::E_INVALID_OPERATION,
                                             "The path needs two points to interpolate",
                                             "TorvaneApi::CPath::" + call.first);
        path->AddPoint(1, 1, 1);
    }
    // Both points lie at (1, 1, 1), so any parameter gives that position.
    ExpectPathPointNear(CVector3(1, 1, 1), path->Interpolate(0.5f));
    // The refused AddMark and GenerateMarks calls left no mark behind; a mark index without a mark
    // reads as zero instead of throwing.
    ExpectPathPointNear(CVector3(0, 0, 0), path->GetMark(0));
}

TEST_F(PathWrappersTest, GeneratedMarksStopBelowTheEnd)
{
    struct SCase
    {
        float start, step, end;
        std::vector<float> parameters;
    };
    // The end itself gets no mark: 0 by 0.25 to 1 stops at 0.75. A start beyond the end, a zero
    // step and a negative step give no marks, so none of them may loop without end.
    const SCase cases[] = {
        {0, 0.25f, 1, {0, 0.25f, 0.5f, 0.75f}},
        {1, 0.25f, 0, {}},
        {0, 0, 1, {}},
        {0, -0.25f, 1, {}},
    };
    TorvaneApi::IPath* path = StraightPath("Route");
    // The interface does not offer the track, hence the cast to the concrete path; the parameters
    // of the marks are read from there.
    Prismane::CSplineTrack* track = static_cast<TorvaneApi::CPath*>(path)->GetTrack();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.start) + " by " + std::to_string(c.step) + " to " + std::to_string(c.end));
        // Marks add up over calls, so each case has to start from an empty list for its count to
        // hold.
        path->ReleaseMarks();
        path->GenerateMarks(c.start, c.step, c.end);
        ASSERT_EQ(c.parameters.size(), track->marks.size());
        for (size_t i = 0; i < c.parameters.size(); ++i)
        {
            EXPECT_FLOAT_EQ(c.parameters[i], track->marks[i].parameter);
            // The expected position comes from the track's own spline, not from a share of the
            // straight line, because a spline need not run evenly between its points.
            ExpectPathPointNear(Prismane::FromOgre(track->spline.interpolate(c.parameters[i])),
                                path->GetMark(static_cast<unsigned int>(i)));
        }
        ExpectPathPointNear(CVector3(0, 0, 0), path->GetMark(static_cast<unsigned int>(c.parameters.size())));
    }
    // Marks sample the spline without moving the path.
    ExpectNear(CVector3(5, 0, 0), path->AddMark(0.5f));
    ExpectPathPointNear(CVector3(10, 0, 0), path->AddSegmentedMark(0, 1.0f));
    path->AddMarkPosition(CVector3(1, 2, 3), 0.1f);
    // The last case generated nothing, so AddMark took index 0, AddSegmentedMark index 1 and this
    // explicit position index 2.
    ExpectPathPointNear(CVector3(1, 2, 3), path->GetMark(2));
    // Interpolate was never called here, so the current position is still the initial zero.
    ExpectPathPointNear(CVector3(0, 0, 0), path->GetCurrentPosition());
}

TEST_F(PathWrappersTest, FlowSettingsFollowTheirRules)
{
    TorvaneApi::IPath* path = StraightPath("Route");
    TorvaneApi::IPathFlow* forward = path->AddFlow(0, 0.1f, 1, false);
    // Same start and end as the forward flow; the sign of the step alone makes it a backward one.
    TorvaneApi::IPathFlow* backward = path->AddFlow(0, -0.1f, 1, false);
    EXPECT_EQ(0, forward->GetIndex());
    EXPECT_EQ(1, backward->GetIndex());
    EXPECT_FLOAT_EQ(0, forward->GetCurrent());
    EXPECT_EQ(nullptr, forward->GetTarget());

    forward->SetEnd(0.5f);
    // A backward flow begins at its end, so changing the end moves its current parameter to 0.5,
    // while the forward flow stays at its start.
    backward->SetEnd(0.5f);
    EXPECT_FLOAT_EQ(0, forward->GetCurrent());
    EXPECT_FLOAT_EQ(0.5f, backward->GetCurrent());
    backward->SetStart(0.2f);
    EXPECT_FLOAT_EQ(0.5f, backward->GetCurrent()) << "a backward flow restarts at its end";

    // Turning segments on also puts the current segment at the start segment, 2.
    forward->SetSegmented(true, 2, 5);
    EXPECT_TRUE(forward->GetSegmented());
    EXPECT_EQ(2, forward->GetStartSegment());
    EXPECT_EQ(5, forward->GetEndSegment());
    EXPECT_EQ(2, forward->GetCurrentSegment());

    forward->SetAccelerationParameters(2, 3, 4, 5);
    // Replaces only the acceleration distance, 4 becoming 3; the deceleration distance keeps the 5
    // set one line above.
    forward->SetAccelerationDistance(3);
    EXPECT_FLOAT_EQ(2, forward->GetAccelerationSteps());
    EXPECT_FLOAT_EQ(3, forward->GetDeccelerationSteps());
    EXPECT_FLOAT_EQ(3, forward->GetAccelerationDistance());
    EXPECT_FLOAT_EQ(5, forward->GetDeccelerationDistance());
    forward->SetUpdateTime(40);
    EXPECT_EQ(40ul, forward->GetUpdateTime());

    // A null target is refused with an exception, and the flow is left without a target as before.
    TestSupport::ExpectCoreException([&] { forward->SetTarget(nullptr); }, Core::E_INVALID_POINTER,
                                     "The target is no scene node", "TorvaneApi::CPathFlow::SetTarget");
    EXPECT_EQ(nullptr, forward->GetTarget());
}

TEST_F(PathWrappersTest, AFlowCarriesItsNodeToTheEndThenLoopsOrFinishesAndWaitsWhilePaused)
{
    // Three points put x = 5 exactly at parameter 0.5, so each step of the flow lands on a point
    // of the path.
    TorvaneApi::IPath* path = StraightPath("Route", 3);
    TorvaneApi::INode* node = facade.NodeAdd("Rider");
    Ogre::SceneNode* ogre = harness.ogre.Scene()->getSceneNode("Rider");
    TorvaneApi::IPathFlow* flow = path->AddFlow(0, 0.5f, 1, false);
    flow->SetTarget(node);
    flow->SetAccelerationParameters(4, 4, 0.5f, 0.5f);   // kept, not used by the movement
    flow->SetUseDirection(true);
    EXPECT_EQ(node, flow->GetTarget());

    // A step places the node at the current parameter before it advances: the first leaves it at
    // 0, and the parameters 0, 0.5 and 1 take three steps.
    for (float x : {0.0f, 5.0f, 10.0f})
    {
        Step(1000);
        EXPECT_NEAR(x, ogre->getPosition().x, 1e-3f);
    }
    // Negative Z is the forward axis of an Ogre node, so its rotated image tells which way the
    // node looks. Travel along +X must give x = 1.
    const Ogre::Vector3 facing = ogre->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_NEAR(1, facing.x, 1e-3f) << "the node turned toward its travel";
    // The third step reached the end but did not finish the flow; this fourth one, going past the
    // end, does.
    Step(1000);
    EXPECT_TRUE(flow->GetFinished());
    Step(1000);
    EXPECT_NEAR(10, ogre->getPosition().x, 1e-3f) << "a finished flow stays";

    flow->SetLoop(true);
    // Restart clears the finished state and returns the parameter to the start; setting the loop
    // alone is not relied on for that.
    flow->Restart();
    EXPECT_FALSE(flow->GetFinished());
    EXPECT_FLOAT_EQ(flow->GetStart(), flow->GetCurrent());
    flow->Pause(true);
    Step(1000);
    EXPECT_FLOAT_EQ(0, flow->GetCurrent()) << "a paused flow waits";
    flow->Pause(false);
    for (int i = 0; i < 4; ++i)
        Step(1000);   // 0, 0.5, 1, past the end
    EXPECT_FALSE(flow->GetFinished()) << "a looping flow wraps";
    // The step past the end resets the parameter to the start, and the step after it puts the node
    // there.
    EXPECT_FLOAT_EQ(0, flow->GetCurrent());
    Step(1000);
    EXPECT_NEAR(0, ogre->getPosition().x, 1e-3f);
}

TEST_F(PathWrappersTest, RemovingAFlowReleasesItsApiObjectAndTheOthersMoveDown)
{
    TorvaneApi::IPath* path = StraightPath("Route");
    TorvaneApi::IPathFlow* flows[] = {path->AddFlow(0, 0.1f, 1, false), path->AddFlow(0, 0.2f, 1, false),
                                      path->AddFlow(0, 0.3f, 1, false)};
    path->RemoveFlow(1);
    // There is no flow 7, and removing it is ignored without an exception, unlike GetFlow on a
    // missing position.
    path->RemoveFlow(7);
    EXPECT_EQ(flows[0], path->GetFlow(0));
    EXPECT_EQ(flows[2], path->GetFlow(1));
    // The third flow now sits at position 1 but keeps the index 2 it was given when added, so
    // GetIndex must not be used as a position after a removal.
    EXPECT_EQ(2, path->GetFlow(1)->GetIndex());
    TestSupport::ExpectCoreException([&] { path->GetFlow(2); }, Core::E_ITEM_NOT_FOUND, "Flow cannot be found",
                                     "TorvaneApi::CPath::GetFlow");
    // The path, its flows and their API objects go with the track.
    facade.PathRemove("Route");
    EXPECT_NE(nullptr, facade.PathAdd("Route", true));
}

}
