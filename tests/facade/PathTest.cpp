// Paths through the facade: the spline-tracks manager keeps them by name;
// the path's API object works on its track and owns its flows' API objects.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/Path.h"
#include "graphics/scene/SplineTrackFlow.h"

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// One refused facade call with the description its exception must carry. The operation name is
// also the tail of the expected source function, so a row cannot pass on another method's
// exception.
struct CPathFailure
{
    std::string operation;
    std::string message;
    std::function<void(TorvaneApi::CGraphicsAPIInterface&)> call;
};

class PathTest : public ::testing::Test
{
protected:
    Prismane::CSplineTracksManager& Tracks() { return harness.manager.GetSplineTraksManager(); }

    TestSupport::CHeadlessFacade harness;
    // Bound from harness, so harness must stay declared above it: members are initialised in order
    // of declaration.
    TorvaneApi::CGraphicsAPIInterface& facade = harness.facade;
};

TEST_F(PathTest, APathIsFoundByNameUntilRemoved)
{
    TorvaneApi::IPath* path = facade.PathAdd("Route", true);
    ASSERT_NE(nullptr, path);
    EXPECT_EQ("Route", path->GetName());
    EXPECT_EQ(path, facade.PathGet("Route"));
    // The facade and the track lead to the same object, so a lookup hands out the linked path
    // instead of making a new one.
    EXPECT_EQ(path, Tracks().GetSplineTrack("Route")->GetInterface());
    facade.PathRemove("Route");
    // The manager answers an unknown name with null where PathGet throws, so the removal can be
    // checked without an exception.
    EXPECT_EQ(nullptr, Tracks().GetSplineTrack("Route"));
    // The name is free again.
    EXPECT_NE(nullptr, facade.PathAdd("Route", false));
}

TEST_F(PathTest, FailuresGiveCodeSixWithTheirMessageAndChangeNothing)
{
    TorvaneApi::IPath* path = facade.PathAdd("Route", true);
    const CPathFailure failures[] = {
        {"PathAdd", "Path already present", [](auto& f) { f.PathAdd("Route", false); }},
        {"PathRemove", "Path not found", [](auto& f) { f.PathRemove("Missing"); }},
        {"PathGet", "Path cannot be found", [](auto& f) { f.PathGet("Missing"); }},
    };
    for (const CPathFailure& failure : failures)
    {
        // The lambda defers the call so that Thrown can run it and return the exception for the
        // three checks below.
        const Core::CCoreException thrown = TestSupport::Thrown([&] { failure.call(facade); });
        EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, thrown.GetErrorCode()) << failure.operation;
        EXPECT_EQ(failure.message, thrown.GetDescription());
        EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::" + failure.operation, thrown.GetSourceFunction());
    }
    EXPECT_EQ(path, facade.PathGet("Route")) << "the refused add left the first path in place";
}

TEST_F(PathTest, ATrackMadeWithoutTheFacadeHasNoApiObject)
{
    Tracks().AddSplineTrack("Bare", 1);
    // The track exists, so this lookup does not throw as one for an unknown name does; it returns
    // null.
    EXPECT_EQ(nullptr, facade.PathGet("Bare"));
}

TEST_F(PathTest, PointsAndMarksChangeTheTrack)
{
    TorvaneApi::IPath* path = facade.PathAdd("Route", false);
    Prismane::CSplineTrack* track = Tracks().GetSplineTrack("Route");
    path->AddPoint(1, 2, 3);
    path->AddPoint(4, 5, 6);
    ASSERT_EQ(2u, track->spline.getNumPoints());
    EXPECT_EQ(Ogre::Vector3(4, 5, 6), track->spline.getPoint(1));
    // The track holds its points beside the spline as well, and AddPoint and Clear have to change
    // both together.
    EXPECT_EQ(2u, track->points.size());
    path->Clear();
    EXPECT_EQ(0u, track->spline.getNumPoints());
    EXPECT_TRUE(track->points.empty());

    // Put into the track directly: the path was just cleared, and AddMark refuses a path of fewer
    // than two points.
    track->marks.emplace_back();
    path->ReleaseMarks();
    EXPECT_TRUE(track->marks.empty());
}

TEST_F(PathTest, FlowsKnowTheirIndexAndPathAndAreLinkedToTheirTrackFlow)
{
    TorvaneApi::IPath* path = facade.PathAdd("Route", true);
    TorvaneApi::IPathFlow* first = path->AddFlow(0, 0.1f, 1, false);
    // The first three arguments are start, step and end, so this flow runs backward from 1 to 0.
    TorvaneApi::IPathFlow* second = path->AddFlow(1, -0.5f, 0, true);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(0, first->GetIndex());
    EXPECT_EQ(1, second->GetIndex());
    EXPECT_EQ(path, second->GetParent());
    Prismane::CSplineTrack* track = Tracks().GetSplineTrack("Route");
    EXPECT_EQ(second, track->GetFlow(1)->GetInterface());
}

}
