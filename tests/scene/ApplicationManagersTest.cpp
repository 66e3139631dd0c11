// The scene machinery inside the application's frame: spline flows move on
// the ordinary frames of a loaded scene and stand still while a load runs,
// and the resets empty the managers (a project load keeps the projectors).

#include <gtest/gtest.h>
#include <GraphicsScene.h>

#include <AnimationsCollection.h>
#include <SplineTrack.h>
#include <SplineTrackFlow.h>

#include <OGRE/Ogre.h>

#include <string>
#include <vector>

using namespace Prismane;

namespace
{

class ApplicationManagersTest : public TestSupport::GraphicsSceneTest
{
protected:
    /// A track along the x axis with one looping flow moving a new node.
    Ogre::SceneNode* AddMovingNode()
    {
        CSplineTrack* track = manager->GetSplineTraksManager().AddSplineTrack("Rail", 1);
        for (float x : {0.0f, 50.0f, 100.0f})
        {
            track->spline.addPoint(Ogre::Vector3(x, 0, 0));
            track->points.push_back(Ogre::Vector3(x, 0, 0));
        }
        CSplineTrackFlow* flow = track->AddFlow(0.0f, 0.5f, 1.0f, true);
        flow->target = Scene()->getRootSceneNode()->createChildSceneNode();
        return flow->target;
    }

    /// An entity with one skeletal animation, registered with the animation
    /// manager, under a child node of parent.
    Ogre::Entity* AddAnimatedEntity(Ogre::SceneNode* parent)
    {
        const char* const group = Ogre::RGN_DEFAULT;
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("Jump.skeleton", group, true);
        Ogre::Bone* bone = skeleton->createBone("Root");
        Ogre::NodeAnimationTrack* track = skeleton->createAnimation("Jump", 1.0f)->createNodeTrack(0, bone);
        track->createNodeKeyFrame(0)->setTranslate(Ogre::Vector3::ZERO);
        track->createNodeKeyFrame(1)->setTranslate(Ogre::Vector3::UNIT_Y);
        skeleton->setBindingPose();
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createPlane(
            "Jump.mesh", group, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
        mesh->setSkeletonName("Jump.skeleton");
        Ogre::Entity* entity = Scene()->createEntity("Jump.mesh");
        parent->createChildSceneNode()->attachObject(entity);
        manager->GetAnimationManager().RegisterEntity(entity);
        return entity;
    }
};

TEST_F(ApplicationManagersTest, DetachingEntitiesUnregistersTheirAnimations)
{
    Ogre::SceneNode* parent = Scene()->getRootSceneNode()->createChildSceneNode();
    Ogre::Entity* entity = AddAnimatedEntity(parent);
    ASSERT_TRUE(manager->GetAnimationManager().IsEntityRegistered(entity));
    EXPECT_EQ(1, manager->DetachEntitiesFromNode(parent, 0));
    EXPECT_EQ(manager->GetAnimationManager().GetSize(), 0);
    ASSERT_TRUE(RenderFrames(2));
}

TEST_F(ApplicationManagersTest, FlowsMoveOnOrdinaryFramesOnly)
{
    Ogre::SceneNode* node = AddMovingNode();
    ASSERT_TRUE(RenderFrames(3));
    const Ogre::Vector3 moved = node->getPosition();
    EXPECT_GT(moved.x, 0.0f);

    manager->Loading();
    ASSERT_TRUE(RenderFrames(3));
    EXPECT_EQ(node->getPosition(), moved) << "a load in progress holds the scene still";
    manager->DoneLoading();
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_GT(node->getPosition().x, moved.x);
}

TEST_F(ApplicationManagersTest, ResetsEmptyTheManagersAndAProjectLoadKeepsTheProjectors)
{
    AddMovingNode();
    ASSERT_NE(manager->GetProjectorManager().CreateProjector("Lamp"), nullptr);
    ASSERT_NE(manager->GetMovableTextManager().GetManager(), nullptr) << "the scene gave the managers its scene manager";

    manager->ResetProject();
    EXPECT_EQ(manager->GetSplineTraksManager().GetSize(), 0);
    EXPECT_NE(manager->GetProjectorManager().GetInstance("Lamp"), nullptr);
    ASSERT_TRUE(RenderFrames(2));

    manager->ResetApplication();
    EXPECT_EQ(manager->GetProjectorManager().GetSize(), 0);
    ASSERT_TRUE(RenderFrames(2));
}

}

namespace
{

TEST(PostProcessEffects, EveryEntryEndsWithASemicolonAndThereAreAtMost32)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> entries;
        std::string remainder;
    };
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "C" + std::to_string(i) + ";";
    const Case cases[] = {
        {"", {}, ""},
        {"HDR;SSAO", {"HDR"}, "SSAO"},
        {"HDR;SSAO;", {"HDR", "SSAO"}, ""},
        {"Glow;", {"Glow"}, ""},
        {";;", {"", ""}, ""},
    };
    for (const Case& c : cases)
    {
        std::string remainder;
        EXPECT_EQ(CGraphicApplicationManager::SplitPostProcessEffects(c.text, remainder), c.entries) << c.text;
        EXPECT_EQ(remainder, c.remainder) << c.text;
    }
    std::string remainder;
    const std::vector<std::string> entries = CGraphicApplicationManager::SplitPostProcessEffects(many, remainder);
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries.back(), "C31");
    EXPECT_EQ(remainder.substr(0, 4), "C32;");
}

}
