// Picking static shapes under a screen point, over every world (the physics
// API object) or one world (its API object).

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/api/World.h"

#include "tests/support/ThrownException.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace
{

using TorvaneApi::IStaticShape;
using TorvaneApi::IWorld;
using TorvaneMath::CVector3;

typedef std::vector<std::pair<int, IStaticShape*>> Ranked;

/// The fixture's camera looks from the origin down -Z; (400, 300) of an
/// 800 × 600 screen is the middle of the view. A pick's ray starts on the
/// near plane, kept close so that lengths count from about the camera.
class PickingTest : public PhysicsFacadeFixture
{
protected:
    PickingTest()
    {
        camera.SetName(ogre.Camera()->getName());
        ogre.Camera()->setNearClipDistance(0.01f);
    }

    IStaticShape* Nearest(float length = 100, float x = 400)
    {
        return facade.PickStaticShape(&camera, x, 300, 800, 600, length);
    }
    Ranked All(float length = 100) { return facade.PickStaticShapes(&camera, 400, 300, 800, 600, length); }

    Core::CBase camera;
};

TEST_F(PickingTest, HitsComeBackNearestFirstWithinTheRayLength)
{
    IWorld* level = World("Level");
    IStaticShape* far = Box(level, "Far", CVector3(0, 0, -20));
    IStaticShape* near = Box(level, "Near", CVector3(0, 0, -10));
    Box(level, "Aside", CVector3(30, 0, -10));

    EXPECT_EQ(near, Nearest());
    EXPECT_EQ((Ranked{{10, near}, {20, far}}), All());
    // Shorter than the way to either box, or looking past them: nothing.
    EXPECT_EQ(nullptr, Nearest(5));
    EXPECT_EQ(Ranked{}, All(5));
    EXPECT_EQ(nullptr, Nearest(100, 0));
}

TEST_F(PickingTest, EveryWorldIsSearchedByTheFacadeAndOnlyItselfByAWorld)
{
    IWorld* first = World("First");
    IWorld* second = World("Second");
    IStaticShape* far = Box(first, "Far", CVector3(0, 0, -20));
    IStaticShape* near = Box(second, "Near", CVector3(0, 0, -10));

    EXPECT_EQ(near, Nearest());
    EXPECT_EQ(far, first->PickStaticShape(&camera, 400, 300, 800, 600, 100));
    EXPECT_EQ((Ranked{{20, far}}), first->PickStaticShapes(&camera, 400, 300, 800, 600, 100));
}

TEST_F(PickingTest, DistancesAreMeasuredFromWhereTheCameraReallyIs)
{
    // The camera sits on a node: its own position is the node's origin.
    ogre.Camera()->getParentSceneNode()->setPosition(0, 0, 5);
    IStaticShape* box = Box(World("Level"), "Box", CVector3(0, 0, -10));

    EXPECT_EQ((Ranked{{15, box}}), All());
}

TEST_F(PickingTest, ShapesBeyondTenMillionAreListedButNeverTheNearest)
{
    IStaticShape* remote = Box(World("Level"), "Remote", CVector3(0, 0, -10000001));

    EXPECT_EQ(nullptr, Nearest(2e7f));
    EXPECT_EQ((Ranked{{10000001, remote}}), All(2e7f));
}

TEST_F(PickingTest, APlaneIsMeasuredToWhereTheRayMeetsIt)
{
    IWorld* level = World("Level");
    IStaticShape* plane = level->AddStaticPlane("Floor", CVector3(0, 0, 0), TorvaneMath::CQuaternion(),
                                                CVector3(1, 1, 1), nullptr, CVector3(1, 1, 1), nullptr);
    ogre.Camera()->getParentSceneNode()->setPosition(0, 41, 0);
    ogre.Camera()->getParentSceneNode()->pitch(Ogre::Degree(-90));

    EXPECT_EQ(plane, Nearest());
    ASSERT_EQ(1u, All().size());
    EXPECT_EQ(40, All()[0].first);
}

TEST_F(PickingTest, ACameraWithoutViewportPicksAsWell)
{
    Ogre::Camera* loose = ogre.Scene()->createCamera("Loose");
    ogre.Scene()->getRootSceneNode()->createChildSceneNode()->attachObject(loose);
    loose->setAspectRatio(800.0f / 600.0f);
    loose->setNearClipDistance(0.01f);
    camera.SetName("Loose");
    IStaticShape* box = Box(World("Level"), "Box", CVector3(0, 0, -10));

    EXPECT_EQ(box, Nearest());
}

TEST_F(PickingTest, MissingCamerasFail)
{
    World("Level");
    TestSupport::ExpectCoreException([&] { facade.PickStaticShape(nullptr, 400, 300, 800, 600, 100); },
                                     Core::CCoreException::E_INVALID_POINTER,
                                     "No camera to pick from", "TorvaneApi::CPhysicsAPIInterface::PickStaticShape");
    camera.SetName("Nobody");
    EXPECT_ANY_THROW(Nearest());
}

}
