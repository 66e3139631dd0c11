// Placement of kit objects: world and local space, and the container that
// carries them along with its scene node.

#include "tests/support/HeadlessOgre.h"

#include "graphics/terrain/Movable.h"
#include "graphics/terrain/MovableContainer.h"

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Compares with a tolerance, because turning by a quaternion leaves rounding errors that an exact
// comparison would report.
void ExpectPlacedNear(const Ogre::Vector3& expected, const Ogre::Vector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << actual;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << actual;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << actual;
}

TEST(Movable, WorldAndLocalAreInverse)
{
    ET::Movable movable;
    const Ogre::Vector3 point(3, -2, 7);
    ExpectPlacedNear(point, movable.worldToLocal(point));   // the identity placement at first
    // The scale differs per axis, so a wrong order of scaling and turning would show. The inverse
    // divides by the scale, so no component may be 0.
    movable.setPlacement(Ogre::Vector3(10, 20, 30), Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y),
                         Ogre::Vector3(2, 4, 0.5f));
    // Local (1, 1, 1): scaled to (2, 4, 0.5), turned to (0.5, 4, -2), moved.
    ExpectPlacedNear(Ogre::Vector3(10.5f, 24, 28), movable.localToWorld(Ogre::Vector3(1, 1, 1)));
    ExpectPlacedNear(point, movable.worldToLocal(movable.localToWorld(point)));
    ExpectPlacedNear(point, movable.localToWorld(movable.worldToLocal(point)));
    // Directions are only turned: the unit x axis keeps its length despite the scale of 2, and the
    // position is not added.
    ExpectPlacedNear(Ogre::Vector3(0, 0, -1), movable.rotateToWorld(Ogre::Vector3::UNIT_X));
    ExpectPlacedNear(Ogre::Vector3::UNIT_X, movable.rotateToLocal(Ogre::Vector3(0, 0, -1)));
}

class MovableContainerTest : public ::testing::Test
{
protected:
    // Declared in the fixture, so the scene and its nodes outlive the containers and movables
    // local to a test.
    TestSupport::CHeadlessOgre ogre;
};

TEST_F(MovableContainerTest, ListedMovablesTakeTheNodesWorldPlacement)
{
    Ogre::SceneNode* parent = ogre.Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(5, 0, 0));
    Ogre::SceneNode* node = parent->createChildSceneNode(Ogre::Vector3(0, 1, 0));
    // With the parent at (5, 0, 0), the node's world placement is position (5, 1, 0) and scale 2.
    // Local (1, 0, 0) therefore ends at 5 + 2 x 1 = 7 along x.
    node->setScale(2, 2, 2);
    ET::MovableContainer container("Container");
    // The type name is fixed and independent of the instance name given to the constructor.
    EXPECT_EQ("ET::MovableContainer", container.getMovableType());
    EXPECT_EQ(0, container.getBoundingRadius());
    EXPECT_EQ(Ogre::Vector3::ZERO, container.getBoundingBox().getMaximum());
    ET::Movable first, second;
    container.addMovable(&first);
    container.addMovable(&second);
    node->attachObject(&container);
    node->_update(true, false);   // derived placement as after a frame
    // Scene nodes make this call on attached objects when they move. The container responds by
    // giving the node's derived placement to its listed movables, so it has to come after the
    // update.
    container._notifyMoved();
    ExpectPlacedNear(Ogre::Vector3(5, 1, 0), first.getPosition());
    ExpectPlacedNear(Ogre::Vector3(2, 2, 2), second.getMovableScale());
    ExpectPlacedNear(Ogre::Vector3(7, 1, 0), first.localToWorld(Ogre::Vector3(1, 0, 0)));

    // Detaching puts the movables back to the identity placement instead of leaving them where the
    // node last was. The values are set, not computed back, so they can be compared exactly.
    node->detachObject(&container);
    for (const ET::Movable* movable : { &first, &second })
    {
        EXPECT_EQ(Ogre::Vector3::ZERO, movable->getPosition());
        EXPECT_EQ(Ogre::Vector3::UNIT_SCALE, movable->getMovableScale());
        EXPECT_EQ(Ogre::Quaternion::IDENTITY, movable->getOrientation());
        EXPECT_EQ(Ogre::Vector3(3, 4, 5), movable->worldToLocal(Ogre::Vector3(3, 4, 5)));
    }
}

TEST_F(MovableContainerTest, EitherSideMayGoFirst)
{
    // Held by pointer so that it can be destroyed while the container still lists it; staying,
    // declared outside the block, outlives the container instead.
    std::unique_ptr<ET::Movable> leaving(new ET::Movable);
    ET::Movable staying;
    {
        ET::MovableContainer container("Container");
        container.addMovable(leaving.get());
        container.addMovable(&staying);
        // The movable's destructor has to take it off the list, or the container would keep a
        // dangling pointer.
        leaving.reset();   // leaves the container
        container.removeMovable(&staying);
        EXPECT_EQ(nullptr, staying.getContainer());
        container.removeMovable(&staying);   // not listed: nothing happens
        container.addMovable(&staying);
        EXPECT_EQ(&container, staying.getContainer());
    }
    // The container was destroyed with staying still listed and has cleared the movable's link to
    // it.
    EXPECT_EQ(nullptr, staying.getContainer());

    // A movable moved to another container leaves the first.
    ET::MovableContainer first("First"), second("Second");
    ET::Movable movable;
    first.addMovable(&movable);
    second.addMovable(&movable);
    // The movable is no longer listed in the first container, so this removal must leave its link
    // to the second untouched.
    first.removeMovable(&movable);
    EXPECT_EQ(&second, movable.getContainer());
    second.removeMovable(&movable);
}

}
