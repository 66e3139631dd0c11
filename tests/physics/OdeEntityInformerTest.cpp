// The entity informer measures meshes by their vertices (Ogre pads mesh
// bounds) and merges several entities into one vertex and index list.

#include "physics/ode/Body.h"
#include "physics/ode/EntityInformer.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/World.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using namespace Kinetar::Ode;

// Builds cube entities in a headless Ogre scene and checks what CEntityInformer takes from them:
// measurements, merged vertex and index lists, and a body with a box geometry. The ODE runtime use
// is the first member, so it is taken first and given up last, after the meshes and the scene have
// gone.
class OdeEntityInformerTest : public ::testing::Test
{
protected:
    OdeEntityInformerTest() { EnterThread(); }

    // The scene manager owns the returned entity, so callers must not delete it.
    Ogre::Entity* Cube(const std::string& name)
    {
        return ogre.Scene()->createEntity(fixtures.Keep(TestSupport::MakeSharedCubeMesh(name)));
    }

    CRuntimeUse ode;
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
};

TEST_F(OdeEntityInformerTest, SizeRadiusAndCentreComeFromTheVertices)
{
    Ogre::Entity* cube = Cube("Measured");
    // Bounds padded the way Ogre pads them must not count.
    cube->getMesh()->_setBounds(Ogre::AxisAlignedBox(-0.6f, -0.6f, -0.6f, 0.6f, 0.6f, 0.6f), false);
    Ogre::Matrix4 transform;
    // The cube spans -0.5 to 0.5 on each axis, so this scale gives a size of (2, 4, 6); the padded
    // bounds would give (2.4, 4.8, 7.2).
    transform.makeTransform(Ogre::Vector3(1, 2, 3), Ogre::Vector3(2, 4, 6), Ogre::Quaternion::IDENTITY);
    const CEntityInformer informer(cube, transform);
    EXPECT_TRUE(informer.GetSize().positionEquals(Ogre::Vector3(2, 4, 6), 1e-5f)) << informer.GetSize();
    // Half the longest side, 6 / 2, not half the diagonal, which would be about 3.74.
    EXPECT_FLOAT_EQ(3, informer.GetRadius());
    EXPECT_TRUE(informer.GetCenter().positionEquals(Ogre::Vector3(1, 2, 3), 1e-5f)) << informer.GetCenter();
}

TEST_F(OdeEntityInformerTest, AnAddedEntitysIndicesFollowTheVerticesBefore)
{
    CEntityInformer informer(Cube("First"));
    Ogre::Matrix4 moved;
    moved.makeTrans(10, 0, 0);
    informer.AddEntity(Cube("Second"), moved);
    ASSERT_EQ(16u, informer.GetVertices().size());
    ASSERT_EQ(72u, informer.GetIndices().size());
    const auto& indices = informer.GetIndices();
    // Each cube brings 8 vertices and 36 indices, so the second cube's indices 0 to 7 must be
    // shifted by 8, to 8 to 15.
    EXPECT_EQ(7u, *std::max_element(indices.begin(), indices.begin() + 36));
    EXPECT_EQ(8u, *std::min_element(indices.begin() + 36, indices.end()));
    EXPECT_EQ(15u, *std::max_element(indices.begin() + 36, indices.end()));
    // Along x the merged box runs from -0.5 to 10.5.
    EXPECT_TRUE(informer.GetSize().positionEquals(Ogre::Vector3(11, 1, 1), 1e-5f)) << informer.GetSize();
}

TEST_F(OdeEntityInformerTest, ADynamicBoxGetsTheMassTheMeasuredBoxAndTheNodesPlace)
{
    Ogre::Entity* cube = Cube("Dynamic");
    Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 5, 0));
    node->attachObject(cube);
    // Declared before the shape so that the world outlives the body made in it.
    CWorld world(ogre.Scene());
    const CEntityInformer::SDynamicShape shape = CEntityInformer(cube).CreateSingleDynamicBox(7, &world, nullptr);
    EXPECT_NEAR(7, shape.body->GetMassValue(), 1e-9);
    EXPECT_EQ(shape.body.get(), shape.geometry->GetBody());
    EXPECT_EQ(CGeometry::BOX, shape.geometry->GetClass());
    EXPECT_TRUE(shape.geometry->GetPosition().positionEquals(Ogre::Vector3(0, 5, 0)));
    EXPECT_EQ(node, shape.body->GetSceneNode());
}

}
