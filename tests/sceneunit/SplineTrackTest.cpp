// Spline tracks without a scene: positions on the spline, the flows' walk
// along it with the step clock they share, and the manager's ownership of
// tracks and flows.

#include "graphics/scene/SplineTrack.h"
#include "graphics/scene/SplineTrackFlow.h"
#include "graphics/scene/SplineTracksManager.h"

#include "tests/support/graphics/SplineTrackCurve.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "tests/support/OgreCompare.h"
#include "tests/support/ReleaseProbe.h"

using namespace Prismane;
using namespace SplineTrackCurve;

using TestSupport::CReleaseProbe;
using TestSupport::ExpectNear;
using TestSupport::LiveAllocations;

namespace
{

// The flow's current parameter after each of `count` updates of 1000 ms.
std::vector<float> Walk(CSplineTrack& track, CSplineTrackFlow& flow, int count)
{
    std::vector<float> currents;
    for (int i = 0; i < count; ++i)
    {
        // Steps are per second, so an update of 1000 ms advances the parameter by exactly one step
        // and the expected lists can be read straight from the step.
        flow.Update(1000, track);
        currents.push_back(flow.current);
    }
    return currents;
}

}

TEST(SplineTrack, InterpolationFollowsOgresSplineAndStaysOnIt)
{
    CSplineTrack track;
    AddCurvePoints(track);
    // Ogre's own spline serves as the oracle, so inside 0..1 the expected positions are computed
    // rather than written down.
    const Ogre::SimpleSpline reference = ReferenceSpline();

    struct Case
    {
        float t;
        Ogre::Vector3 expected;
    };
    const Case whole[] = {
        {0.0f, reference.interpolate(0.0f)},   {0.25f, reference.interpolate(0.25f)},
        {0.5f, reference.interpolate(0.5f)},   {0.8f, reference.interpolate(0.8f)},
        {1.0f, reference.interpolate(1.0f)},
        // Outside 0..1 Ogre would read past its points: the ends hold.
        {1.5f, curvePoints.back()},            {-0.5f, curvePoints.front()},
    };
    for (const Case& c : whole)
    {
        SCOPED_TRACE(c.t);
        ExpectNear(c.expected, track.Interpolate(c.t));
        // Interpolate both returns the position and stores it in the track; the two must agree
        // because the direction logic later reads the stored one.
        ExpectNear(c.expected, track.currentPosition);
    }

    struct SegmentCase
    {
        unsigned int segment;
        float t;
        Ogre::Vector3 expected;
    };
    // Four points make segments 0 to 2. Segment 3 starts at the last point and has nothing to run
    // towards, so t is ignored and the point itself comes back; 7 is held at the same place.
    const SegmentCase segments[] = {
        {0, 0.5f, reference.interpolate(0u, 0.5f)},
        {1, 0.3f, reference.interpolate(1u, 0.3f)},
        {2, 1.0f, reference.interpolate(2u, 1.0f)},
        {3, 0.5f, curvePoints[3]},
        {7, 0.5f, curvePoints[3]},
    };
    for (const SegmentCase& c : segments)
    {
        SCOPED_TRACE(c.segment);
        ExpectNear(c.expected, track.InterpolateSegment(c.segment, c.t));
    }
}

TEST(SplineTrack, EmptyTrackInterpolatesToTheOrigin)
{
    CSplineTrack track;
    ExpectNear(Ogre::Vector3::ZERO, track.Interpolate(0.5f));
    ExpectNear(Ogre::Vector3::ZERO, track.InterpolateSegment(2, 0.5f));
}

TEST(SplineTrack, UseDirectionRecordsThePreviousPositionPerTrack)
{
    CSplineTrack first;
    CSplineTrack second;
    AddCurvePoints(first);
    AddCurvePoints(second);

    // Without the flag only the current position changes.
    first.Interpolate(0.5f);
    ExpectNear(Ogre::Vector3::ZERO, first.lastPosition);
    EXPECT_EQ(0.0f, first.currentParameter);

    first.useDirection = true;
    second.useDirection = true;
    // This has to be a copy: the next Interpolate overwrites currentPosition, and the old value is
    // what lastPosition is compared with.
    const Ogre::Vector3 atHalf = first.currentPosition;
    const Ogre::Vector3 atEnd = first.Interpolate(1.0f);
    second.Interpolate(0.2f);
    ExpectNear(atHalf, first.lastPosition);
    EXPECT_EQ(1.0f, first.currentParameter);
    // The other track's interpolation does not leak into this one.
    ExpectNear(Ogre::Vector3::ZERO, second.lastPosition);
    ExpectNear(atEnd, first.currentPosition);
}

TEST(SplineTrack, FlowsShareTheTracksMarksAndAreKeptInOrder)
{
    CSplineTrack track;
    track.marks.push_back({Ogre::Vector3(1, 2, 3), 0.25f});
    CSplineTrackFlow* const flows[] = {track.AddFlow(0, 0.1f, 1, false), track.AddFlow(0, 0.2f, 1, false),
                                       track.AddFlow(0, 0.3f, 1, false)};
    // The flows hold a pointer to the track's own list, not copies of it, so a mark added to the
    // track later is seen by its flows too.
    for (CSplineTrackFlow* flow : flows)
        EXPECT_EQ(&track.marks, flow->marks);
    ASSERT_EQ(3u, track.GetFlowCount());
    EXPECT_EQ(flows[0], track.GetFlow(0));
    EXPECT_EQ(nullptr, track.GetFlow(3));

    // Removal closes the gap: the third flow moves from index 2 to index 1. An index kept across a
    // removal may therefore name a different flow, and index 2 is now out of range, which
    // RemoveFlow reports with false.
    EXPECT_TRUE(track.RemoveFlow(1));
    EXPECT_EQ(flows[0], track.GetFlow(0));
    EXPECT_EQ(flows[2], track.GetFlow(1));
    EXPECT_EQ(nullptr, track.GetFlow(2));
    EXPECT_FALSE(track.RemoveFlow(2));
    EXPECT_EQ(2u, track.GetFlowCount());
}

TEST(SplineTrackFlow, NewFlowStartsAtItsStart)
{
    const CSplineTrackFlow flow(0.2f, 0.5f, 0.9f, true);
    EXPECT_EQ(0.2f, flow.current);
    EXPECT_TRUE(flow.loop);
    EXPECT_FALSE(flow.finished);
    EXPECT_EQ(0.0f, flow.updateTime);
    EXPECT_EQ(0, flow.startSegment);
    EXPECT_EQ(1, flow.endSegment);
    EXPECT_EQ(nullptr, flow.target);
}

TEST(SplineTrackFlow, WalksFinishesOrWrapsAtTheEndOfItsRange)
{
    struct Case
    {
        const char* what;
        float start, step, end, current;
        bool loop;
        std::vector<float> expected;
        bool finished;
    };
    // Reaching the end is not leaving it: with step 0.5 and end 1 the flow stands at 1, goes on to
    // 1.5, and only the update after that wraps or stays put. The wrap uses up a whole update,
    // hence 1.5, 0, 0.5. Backwards the same holds at the start: 0 is still inside, -0.5 is not.
    // All values are exact in binary, so the lists can be compared with ==.
    const Case cases[] = {
        {"finishes past the end", 0, 0.5f, 1, 0, false, {0.5f, 1, 1.5f, 1.5f, 1.5f}, true},
        {"wraps to the start", 0, 0.5f, 1, 0, true, {0.5f, 1, 1.5f, 0, 0.5f}, false},
        {"never leaves with step 0", 0, 0, 1, 0, false, {0, 0, 0, 0, 0}, false},
        {"walks backwards, wraps to the end", 0, -0.5f, 1, 1, true, {0.5f, 0, -0.5f, 1, 0.5f}, false},
        {"walks backwards, finishes before the start", 0, -0.5f, 1, 0.5f, false, {0, -0.5f, -0.5f}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The step clock is shared between flows and keeps its reading from the case before, so it
        // is settled anew for every case; otherwise the first update might not move.
        SettleStepClock();
        CSplineTrack track;
        AddCurvePoints(track);
        CSplineTrackFlow* const flow = track.AddFlow(c.start, c.step, c.end, c.loop);
        // A new flow stands at its start, so the backward cases have to be placed by hand at the
        // point they walk from.
        flow->current = c.current;
        EXPECT_EQ(c.expected, Walk(track, *flow, static_cast<int>(c.expected.size())));
        EXPECT_EQ(c.finished, flow->finished);
    }
}

TEST(SplineTrackFlow, PausedFlowDoesNotMove)
{
    SettleStepClock();
    CSplineTrack track;
    CSplineTrackFlow* const flow = track.AddFlow(0, 0.5f, 1, false);
    flow->paused = true;
    // Paused time is not made up afterwards: after two paused seconds the next update gives 0.5,
    // not 1.5.
    EXPECT_EQ(std::vector<float>({0, 0}), Walk(track, *flow, 2));
    flow->paused = false;
    EXPECT_EQ(std::vector<float>({0.5f}), Walk(track, *flow, 1));
}

TEST(SplineTrackFlow, UpdateTimeSpacesTheMovesOnTheStepClock)
{
    CSplineTrack track;
    AddCurvePoints(track);
    // The end of 1000 is far out of reach at 0.016 per move, so neither finishing nor wrapping can
    // disturb the count.
    CSplineTrackFlow* const flow = track.AddFlow(0, 1, 1000, false);
    flow->updateTime = 100;

    // The first move depends on where the shared clock stands; from then on
    // more than 100 ms must pass between moves: 112 ms is the seventh 16 ms frame.
    const auto updatesUntilMove = [&]() {
        const float before = flow->current;
        // Twenty frames are 320 ms, well over the 100 ms spacing, so a result of 0 means the flow
        // is stuck rather than still waiting.
        for (int updates = 1; updates <= 20; ++updates)
        {
            track.UpdateFlows(16);
            if (flow->current != before)
                return updates;
        }
        return 0;
    };
    ASSERT_NE(0, updatesUntilMove());
    EXPECT_EQ(7, updatesUntilMove());
    const float afterSecondMove = flow->current;
    // Seven again shows that the wait starts from zero after a move. If the 12 ms left over from
    // 112 were carried on, 12 + 6 * 16 = 108 ms would already allow a move on the sixth update.
    EXPECT_EQ(7, updatesUntilMove());
    // A move advances by the step over one frame, not over the frames waited.
    EXPECT_NEAR(0.016f, flow->current - afterSecondMove, 1e-5f);
}

TEST(SplineTrackFlow, SegmentedLoopWalksTheSegmentsLapByLap)
{
    SettleStepClock();
    CSplineTrack track;
    AddCurvePoints(track);
    const Ogre::SimpleSpline reference = ReferenceSpline();
    CSplineTrackFlow* const flow = track.AddFlow(0, 1, 1, true);
    flow->segmented = true;

    // Each lap: a move at 0, a move at 1, then the wrap to the next segment.
    std::vector<int> segments;
    // Four laps over three segments, so that the last one shows the return to segment 0.
    for (int lap = 0; lap < 4; ++lap)
    {
        // Recorded before the updates, since the third update of the lap already switches to the
        // next segment.
        segments.push_back(flow->currentSegment);
        flow->Update(1000, track);
        ExpectNear(reference.interpolate(static_cast<unsigned int>(flow->currentSegment), 0.0f),
                   flow->currentPosition);
        // The position belongs to the parameter before it advances: the first update of the lap
        // places the flow at 0, and only this second one places it at 1.
        flow->Update(1000, track);
        ExpectNear(reference.interpolate(static_cast<unsigned int>(flow->currentSegment), 1.0f),
                   flow->currentPosition);
        flow->Update(1000, track);
    }
    EXPECT_EQ(std::vector<int>({0, 1, 2, 0}), segments);
    EXPECT_FALSE(flow->finished);
}

TEST(SplineTracksManager, TakenNameIsRefusedWithoutLeaving)
{
    CSplineTracksManager manager;
    CSplineTrack* const track = manager.AddSplineTrack("Rail", 1);
    ASSERT_NE(nullptr, track);

    // Counted directly around the refused call, so a track created for it and not freed again
    // would show up as a difference.
    const long before = LiveAllocations();
    EXPECT_EQ(nullptr, manager.AddSplineTrack("Rail", 0));
    EXPECT_EQ(before, LiveAllocations());
    EXPECT_EQ(track, manager.GetSplineTrack("Rail"));
    EXPECT_EQ(1, manager.GetSize());
}

TEST(SplineTracksManager, RemoveReleaseAndDestructorDestroyTracksButNotFlowApiObjects)
{
    // Declared outside the block so that the probes outlive the manager, whose destructor still
    // releases one of them.
    CReleaseProbe railApi, loopApi, flowApi, lateApi;
    {
        CSplineTracksManager manager;
        CSplineTrack* const rail = manager.AddSplineTrack("Rail", 1);
        rail->SetInterface(&railApi);
        // This probe hangs on a flow of the track removed below, while railApi hangs on the track
        // itself; the two counts show where ownership ends.
        rail->AddFlow(0, 0.1f, 1, false)->SetInterface(&flowApi);
        manager.AddSplineTrack("Loop", 1)->SetInterface(&loopApi);

        EXPECT_EQ(1, manager.RemoveSplineTrack("Rail"));
        EXPECT_EQ(1, railApi.releases);
        // A flow's API object outlives the flow: the track leaves it alone.
        EXPECT_EQ(0, flowApi.releases);
        EXPECT_EQ(0, manager.RemoveSplineTrack("Rail"));
        EXPECT_EQ(nullptr, manager.GetSplineTrack("Rail"));

        manager.Release();
        EXPECT_EQ(1, loopApi.releases);
        EXPECT_EQ(0, manager.GetSize());
        EXPECT_EQ(nullptr, manager.GetSplineTrack("Loop"));
        // Release empties the manager but leaves it usable, and the name is free again. This track
        // is left in place on purpose for the destructor to destroy.
        ASSERT_NE(nullptr, manager.AddSplineTrack("Loop", 1));
        manager.GetSplineTrack("Loop")->SetInterface(&lateApi);
    }
    // Still 1 after the destructor: tracks that were already removed or released are not released
    // a second time. lateApi gets its only release from the destructor.
    EXPECT_EQ(1, railApi.releases);
    EXPECT_EQ(1, loopApi.releases);
    EXPECT_EQ(1, lateApi.releases);
}
