// The headless Ogre the facade's unit tests stand on: scenes, meshes and
// materials without a render system, and one root shared by every fixture.

#include "tests/support/HeadlessOgre.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

// Checks the headless Ogre itself, so that a failure in a facade test can be told from a broken
// harness. Most tests build a cube through the fixture's helper and compare what Ogre derives from
// it, such as bounds, winding and material, with values worked out by hand. The last test manages
// harness objects itself to show that the root is shared while scenes and resources are not.
class HarnessTest : public ::testing::Test
{
protected:
    /// An entity of a fresh cube mesh of the given edge, on a child node of the root.
    Ogre::Entity* CubeEntity(const std::string& name, Ogre::Real size, const std::string& material = "BaseWhite")
    {
        // The mesh has to come first because createEntity looks it up by name. Mesh, entity and
        // node share the one name, so a test needs a different name for every cube.
        ogre.MakeCubeMesh(name, size, material);
        Ogre::Entity* entity = ogre.Scene()->createEntity(name, name);
        ogre.Scene()->getRootSceneNode()->createChildSceneNode(name)->attachObject(entity);
        return entity;
    }

    TestSupport::CHeadlessOgre ogre;
};

// The cube of edge 2 spans -1 to 1 on each axis. Scaling by (1, 2, 3) gives half sizes 1, 2 and 3,
// and moving to (10, 0, -5) gives the box from (9, -2, -8) to (11, 2, -2).
TEST_F(HarnessTest, CubeEntityOnAMovedNodeHasTheCubesWorldBox)
{
    Ogre::Entity* entity = CubeEntity("Cube", 2);
    Ogre::SceneNode* node = entity->getParentSceneNode();
    node->setPosition(10, 0, -5);
    node->setScale(1, 2, 3);
    // No frame is rendered here, so the node's derived position and scale are brought up to date
    // by hand.
    node->_update(true, false);

    EXPECT_EQ(24u, entity->getMesh()->getSubMesh(0)->vertexData->vertexCount) << "four corners per face";
    EXPECT_EQ(36u, entity->getMesh()->getSubMesh(0)->indexData->indexCount) << "two triangles per face";
    // Ogre pads mesh bounds by a hundredth of their size.
    const Ogre::AxisAlignedBox box = entity->getWorldBoundingBox(true);
    const Ogre::Vector3 expectedMin(9, -2, -8), expectedMax(11, 2, -2);
    for (int axis = 0; axis < 3; ++axis)
    {
        // The tolerance covers the padding: a hundredth of 2 is 0.02, which the largest scale, 3,
        // raises to 0.06, below 0.1.
        EXPECT_NEAR(expectedMin[axis], box.getMinimum()[axis], 0.1) << "axis " << axis;
        EXPECT_NEAR(expectedMax[axis], box.getMaximum()[axis], 0.1) << "axis " << axis;
    }
}

TEST_F(HarnessTest, CubeFacesPointOutwards)
{
    // A triangle wound the wrong way would face inwards and be culled.
    Ogre::Entity* entity = CubeEntity("Cube", 1);
    const Ogre::VertexData& vertices = *entity->getMesh()->getSubMesh(0)->vertexData;
    const Ogre::IndexData& indices = *entity->getMesh()->getSubMesh(0)->indexData;
    // The position's buffer and offset are taken from the declaration, so the test does not depend
    // on how the vertex is laid out.
    const Ogre::VertexElement& position = *vertices.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    const Ogre::HardwareVertexBufferSharedPtr buffer = vertices.vertexBufferBinding->getBuffer(position.getSource());
    // Both guards keep their buffers locked until the test ends; the raw pointers read below are
    // valid only while they live.
    Ogre::HardwareBufferLockGuard vertexLock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    Ogre::HardwareBufferLockGuard indexLock(indices.indexBuffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    const auto corner = [&](std::uint32_t index) {
        float* xyz = nullptr;
        // Index times vertex size finds the start of the vertex; the element then adds its own
        // offset and sets xyz to the three floats.
        position.baseVertexPointerToElement(static_cast<char*>(vertexLock.pData) + index * buffer->getVertexSize(),
                                            &xyz);
        return Ogre::Vector3(xyz[0], xyz[1], xyz[2]);
    };
    // The cast below reads two-byte indices, so the test must stop if the buffer holds four-byte
    // ones.
    ASSERT_EQ(Ogre::HardwareIndexBuffer::IT_16BIT, indices.indexBuffer->getType());
    const auto* index = static_cast<const std::uint16_t*>(indexLock.pData);
    for (size_t i = 0; i < indices.indexCount; i += 3)
    {
        const Ogre::Vector3 a = corner(index[i]), b = corner(index[i + 1]), c = corner(index[i + 2]);
        const Ogre::Vector3 centre = (a + b + c) / 3;
        // The cube is centred on the origin, so a triangle's centre is also a vector pointing
        // outwards. With edge 1 the cross product has length 1 and the face lies 0.5 away, giving
        // 0.5 for a correct triangle and -0.5 for a reversed one.
        EXPECT_GT((b - a).crossProduct(c - a).dotProduct(centre), 0) << "triangle " << i / 3;
    }
}

TEST_F(HarnessTest, MaterialIsFoundByNameAndUsedByTheEntity)
{
    const Ogre::MaterialPtr made = ogre.MakeMaterial("Harness/Red");
    made->setDiffuse(1, 0, 0, 1);

    const Ogre::MaterialPtr found = Ogre::MaterialManager::getSingleton().getByName("Harness/Red");
    ASSERT_EQ(made, found);
    EXPECT_EQ(1u, found->getNumTechniques());
    Ogre::Entity* entity = CubeEntity("Cube", 1, "Harness/Red");
    // Compared with the very material made above, because Ogre puts a default material on a
    // sub-entity whose material it cannot find.
    EXPECT_EQ(made, entity->getSubEntity(0)->getMaterial());
}

TEST_F(HarnessTest, ViewportShowsTheFixtureCameraOverTheWholeTarget)
{
    // An assertion, since the next line asks for viewport 0 and needs it to exist.
    ASSERT_EQ(1u, ogre.Target().getNumViewports());
    EXPECT_EQ(ogre.Viewport(), ogre.Target().getViewport(0));
    EXPECT_EQ(ogre.Camera(), ogre.Viewport()->getCamera());
    EXPECT_EQ(ogre.Viewport(), ogre.Camera()->getViewport());
    EXPECT_EQ(ogre.Scene(), ogre.Camera()->getSceneManager());
    EXPECT_EQ(320, ogre.Viewport()->getActualWidth());
    EXPECT_EQ(240, ogre.Viewport()->getActualHeight());
    // Frames go nowhere: there is no render system to draw with.
    ogre.Target().update();
}

// A plain test without the fixture, because the fixture would keep a harness of its own alive and
// hide what is left behind once a harness is destroyed.
TEST(HarnessFixtures, TwoInARowShareTheRootAndLeaveNothingBehind)
{
    Ogre::Root& root = TestSupport::CHeadlessOgre::Root();
    // Taken as a baseline, so the test makes no assumption about how many scenes the shared root
    // already holds.
    const size_t scenesBefore = root.getSceneManagers().size();
    for (int round = 0; round < 2; ++round)
    {
        // Lives for one round only; its destructor at the end of the loop body must remove the
        // scene, the mesh and the material before the next round reuses their names.
        TestSupport::CHeadlessOgre ogre;
        EXPECT_EQ(&root, &TestSupport::CHeadlessOgre::Root()) << "round " << round;
        EXPECT_EQ(&root, Ogre::Root::getSingletonPtr()) << "round " << round;
        EXPECT_EQ(scenesBefore + 1, root.getSceneManagers().size()) << "round " << round;
        // The same names in both rounds: the first round's resources are gone.
        EXPECT_NO_THROW(ogre.MakeCubeMesh("Cube")) << "round " << round;
        EXPECT_NO_THROW(ogre.MakeMaterial("Harness/Red")) << "round " << round;
    }
    EXPECT_EQ(scenesBefore, root.getSceneManagers().size());
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists("Cube"));
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("Harness/Red"));
}

}  // namespace
