// The meshes the tests build in code behave as loaded assets would: an
// entity of the skinned one gets the skeleton and its animations, the morph
// and pose ones their vertex animations, both cube layouts their indices.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace TestSupport;

// The fixtures are declared after ogre and so destroyed before it, while the engine that their
// meshes belong to is still running.
class MeshFixturesTest : public ::testing::Test
{
protected:
    CHeadlessOgre ogre;
    CMeshFixtures fixtures;
};

// Checks the skeleton through an entity, because the entity owns the skeleton instance and the
// animation states that a scene would use.
TEST_F(MeshFixturesTest, SkinnedEntityHasTheBonesAndNodeAnimations)
{
    const Ogre::MeshPtr mesh = fixtures.Keep(MakeSkinnedMesh("FixtureHero"));
    Ogre::Entity* entity = ogre.Scene()->createEntity("Hero", mesh);

    // Must hold before going on: without a skeleton getSkeleton returns null.
    ASSERT_TRUE(entity->hasSkeleton());
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    ASSERT_EQ(3u, skeleton->getNumBones());
    for (const std::string& bone : MeshFixtureNames::Bones())
        EXPECT_TRUE(skeleton->hasBone(bone)) << bone;
    EXPECT_EQ(skeleton->getBone("Root"), skeleton->getBone("Arm")->getParent());
    EXPECT_TRUE(entity->hasAnimationState(MeshFixtureNames::Walk));
    EXPECT_TRUE(entity->hasAnimationState(MeshFixtureNames::Attack));

    // The walk moves the bones the vertices follow.
    Ogre::AnimationState* walk = entity->getAnimationState(MeshFixtureNames::Walk);
    // Only enabled states take part in an update, so enabling and setting the time both come
    // before _updateAnimation.
    walk->setEnabled(true);
    walk->setTimePosition(1);
    // No frame is rendered here, so the animation is applied by hand; until then the bones keep
    // their old pose.
    entity->_updateAnimation();
    // The one-degree tolerance keeps rounding from passing as movement: Root must have turned by
    // more than that.
    EXPECT_FALSE(skeleton->getBone("Root")->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(1)));
}

// Covers the four combinations of shared or separate vertices with 16-bit or 32-bit indices.
TEST_F(MeshFixturesTest, CubesKeepTheirLayoutAndIndexWidth)
{
    using Ogre::HardwareIndexBuffer;
    struct SCase
    {
        const char* name;
        bool shared;
        HardwareIndexBuffer::IndexType width;
    } const cases[] = {
        {"FixtureShared16", true, HardwareIndexBuffer::IT_16BIT},
        {"FixtureShared32", true, HardwareIndexBuffer::IT_32BIT},
        {"FixtureSplit16", false, HardwareIndexBuffer::IT_16BIT},
        {"FixtureSplit32", false, HardwareIndexBuffer::IT_32BIT},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Ogre::MeshPtr mesh =
            fixtures.Keep(c.shared ? MakeSharedCubeMesh(c.name, c.width) : MakeSplitCubeMesh(c.name, c.width));
        ASSERT_EQ(2u, mesh->getNumSubMeshes());
        // Shared vertex data must exist exactly when the case asks for it; the split cube keeps a
        // null pointer there.
        EXPECT_EQ(c.shared, mesh->sharedVertexData != nullptr);
        for (Ogre::SubMesh* sub : mesh->getSubMeshes())
        {
            EXPECT_EQ(c.shared, sub->useSharedVertices);
            // 18 indices are 6 triangles, or three square faces, so the two sub-meshes together
            // make the 12 triangles of a cube.
            EXPECT_EQ(18u, sub->indexData->indexCount);
            EXPECT_EQ(c.width, sub->indexData->indexBuffer->getType());
        }
        // An entity is what the engine makes of it; an edge list needs
        // closed, readable geometry.
        EXPECT_EQ(2u, ogre.Scene()->createEntity(mesh)->getNumSubEntities());
        mesh->buildEdgeList();
        EXPECT_TRUE(mesh->isEdgeListBuilt());
    }
}

// Ogre derives the animation type from the mesh's tracks: morph blends whole sets of positions,
// pose adds weighted offsets. The entity check then shows that a vertex animation yields a state
// without a skeleton.
TEST_F(MeshFixturesTest, MorphAndPoseMeshesAnimateTheirVertices)
{
    const Ogre::MeshPtr morph = fixtures.Keep(MakeMorphMesh("FixtureMorph"));
    const Ogre::MeshPtr pose = fixtures.Keep(MakePoseMesh("FixturePose"));

    EXPECT_EQ(Ogre::VAT_MORPH, morph->getSharedVertexDataAnimationType());
    EXPECT_TRUE(ogre.Scene()->createEntity(morph)->hasAnimationState(MeshFixtureNames::Morph));

    EXPECT_EQ(Ogre::VAT_POSE, pose->getSharedVertexDataAnimationType());
    // Asserted first because the list is indexed below. The order counts too, as pose key frames
    // refer to poses by their index: Smile is 0 and Blink is 1.
    ASSERT_EQ(2u, pose->getPoseList().size());
    EXPECT_EQ(MeshFixtureNames::Smile, pose->getPoseList()[0]->getName());
    EXPECT_EQ(MeshFixtureNames::Blink, pose->getPoseList()[1]->getName());
    EXPECT_TRUE(ogre.Scene()->createEntity(pose)->hasAnimationState(MeshFixtureNames::Expression));
}

}  // namespace
