// Spline tracks in a scene: the manager moves and turns the scene nodes
// its flows drive.

#include "graphics/scene/SplineTrack.h"
#include "graphics/scene/SplineTrackFlow.h"
#include "graphics/scene/SplineTracksManager.h"

#include "tests/support/GraphicsScene.h"
#include "tests/support/graphics/SplineTrackCurve.h"

#include <gtest/gtest.h>

#include "tests/support/OgreCompare.h"

using namespace Prismane;
using namespace SplineTrackCurve;

using TestSupport::ExpectNear;

class SplineTrackScene : public TestSupport::GraphicsSceneTest
{
protected:
    // A child of the root, which is not moved here, so the node's local position can be compared
    // directly with points on the spline.
    Ogre::SceneNode* NewNode() { return Scene()->getRootSceneNode()->createChildSceneNode(); }
};

TEST_F(SplineTrackScene, ManagerUpdateMovesTargetsAlongEveryTrack)
{
    // Local to the test, so the flows and their plain pointers to the nodes are gone before
    // TearDown destroys the scene.
    CSplineTracksManager tracks;
    const Ogre::SimpleSpline reference = ReferenceSpline();
    Ogre::SceneNode* const nodes[] = {NewNode(), NewNode()};
    const char* names[] = {"A", "B"};
    for (int i = 0; i < 2; ++i)
    {
        CSplineTrack* const track = tracks.AddSplineTrack(names[i], 1);
        AddCurvePoints(*track);
        track->AddFlow(0, 0.25f, 1, false)->target = nodes[i];
    }

    SettleStepClock();
    // The first update places the targets at the flow's start, 0, and each further one moves them
    // on by the flow's 0.25.
    for (float t : {0.0f, 0.25f, 0.5f})
    {
        tracks.Update(1000);
        for (Ogre::SceneNode* node : nodes)
            ExpectNear(reference.interpolate(t), node->getPosition());
    }
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(SplineTrackScene, UseDirectionTurnsTheTargetsMinusZAlongTheMotion)
{
    CSplineTracksManager tracks;
    CSplineTrack* const track = tracks.AddSplineTrack("Straight", 1);
    for (const Ogre::Vector3& point : {Ogre::Vector3(0, 0, 0), Ogre::Vector3(10, 0, 0), Ogre::Vector3(20, 0, 0)})
        track->spline.addPoint(point);
    Ogre::SceneNode* const node = NewNode();
    // A starting tilt shows that the flow replaces the orientation instead of turning the node
    // further from where it was.
    node->setOrientation(Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_X));
    CSplineTrackFlow* const flow = track->AddFlow(0.25f, 0.25f, 1, false);
    flow->target = node;
    flow->useDirection = true;
    flow->useStepLength = true;

    SettleStepClock();
    // Two updates put the flow at two places on the track, so there is a motion between them to
    // face.
    tracks.Update(1000);
    tracks.Update(1000);
    // The track runs along +X: the node now looks that way, its earlier tilt gone.
    ExpectNear(Ogre::Vector3::UNIT_X, node->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z);
    // Facing +X alone would still allow a roll about that axis; this check rules it out.
    ExpectNear(Ogre::Vector3::UNIT_Y, node->getOrientation() * Ogre::Vector3::UNIT_Y);
    EXPECT_FLOAT_EQ(1.0f, flow->stepLength);
    ExpectNear(flow->currentPosition, flow->lastPosition);
}
