// An animated character on a real GL application, driven through the
// facade alone: the frames the application renders advance its collection,
// its fade and its frame tags, and pose the nodes of the scene's own
// animations; what is removed between frames leaves them sound.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "tests/support/MeshFixtures.h"

#include <Core/Event.h>
#include <Core/Eventable.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{

/// Keeps the tags of the frame-tag events, in the order received.
class CTagReceiver : public Core::IEventable
{
public:
    int RaiseEvent(Core::IEvent* event) override
    {
        tags.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(event->GetData())));
        return 0;
    }

    std::vector<int> tags;
};

class AnimationGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        fixtures.reset(new TestSupport::CMeshFixtures);
        fixtures->Keep(TestSupport::MakeSkinnedMesh("GlHero"));
    }

    void TearDown() override
    {
        // The facade's mesh instances go before the meshes they show.
        facade.reset();
        fixtures.reset();
        FacadeSceneTest::TearDown();
    }

    std::unique_ptr<TestSupport::CMeshFixtures> fixtures;
};

TEST_F(AnimationGlTest, RenderedFramesAdvanceTheCollection)
{
    TorvaneApi::IMeshInstance* hero = facade->MeshInstanceAdd("hero", "GlHero");
    facade->NodeAdd("heroNode");
    facade->MeshInstanceAttachToNode(hero, "heroNode");
    Scene()->getSceneNode("heroNode")->setPosition(Camera()->getDerivedPosition() +
                                                   Camera()->getDerivedDirection() * 5);

    TorvaneApi::IAnimationsCollection* collection = facade->AnimationRegisterMeshInstance(hero);
    ASSERT_NE(nullptr, collection);
    TorvaneApi::IAnimationState* walk = collection->AnimationStateGet(TestSupport::MeshFixtureNames::Walk);
    CTagReceiver receiver;
    walk->InsertFrameTag(0);
    walk->SetEventableInterface(&receiver);
    walk->SetLoop(true);
    collection->AnimationStateStartFadeIn(walk, 0.0f, 0.25f);

    ASSERT_TRUE(RenderFrames(6));
    EXPECT_GT(walk->GetTimePosition(), 0.0f);
    EXPECT_FLOAT_EQ(1.0f, walk->GetWeight());
    EXPECT_TRUE(walk->IsStarted());
    EXPECT_EQ(std::vector<int>{0}, receiver.tags);

    // A paused collection holds its states where they are.
    collection->Pause();
    const float held = walk->GetTimePosition();
    ASSERT_TRUE(RenderFrames(3));
    EXPECT_FLOAT_EQ(held, walk->GetTimePosition());
    walk->SetEventableInterface(nullptr);
}

TEST_F(AnimationGlTest, RenderedFramesPoseSceneAnimationsAndSurviveRemovals)
{
    TorvaneApi::IMeshInstance* hero = facade->MeshInstanceAdd("hero", "GlHero");
    facade->NodeAdd("glHeroNode");
    facade->MeshInstanceAttachToNode(hero, "glHeroNode");
    hero->GetAnimationsCollection()->AnimationStateGet(TestSupport::MeshFixtureNames::Walk)->Start();

    Ogre::SceneNode* node = Scene()->getRootSceneNode()->createChildSceneNode("glSlider");
    facade->CreateAnimation("glSlide", 2.0f);
    Ogre::NodeAnimationTrack* track = Scene()->getAnimation("glSlide")->createNodeTrack(0, node);
    track->createNodeKeyFrame(0.0f)->setTranslate(Ogre::Vector3::ZERO);
    track->createNodeKeyFrame(2.0f)->setTranslate(Ogre::Vector3(0, 4, 0));
    Ogre::AnimationState* slide = Scene()->createAnimationState("glSlide");
    slide->setEnabled(true);
    slide->addTime(1.5f);
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_TRUE(node->getPosition().positionEquals(Ogre::Vector3(0, 3, 0)));

    // The entity goes while its collection is registered and playing; then
    // the animations go while their state is enabled. The sanitizer build
    // sees any later frame that looks at either.
    facade->MeshInstanceRemove(hero);
    ASSERT_TRUE(RenderFrames(3));
    facade->DestroyAllAnimations();
    ASSERT_TRUE(RenderFrames(3));
    EXPECT_FALSE(Scene()->hasAnimationState("glSlide"));
    EXPECT_EQ(0, manager->GetAnimationManager().GetSize());
}

}
