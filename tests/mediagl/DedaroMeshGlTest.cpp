// The sample's skinned dedaro drawn by the GL render system, animated the way
// the game drives it (the entity's animation states, skinned in software by
// Ogre since its materials have no vertex program): each kind's material
// shows its own colour, the idle stands taller than the eye of a camera
// 1 m above the ground, and the death's last pose lies wholly below it.

#include "tests/support/BuildTree.h"
#include "tests/support/GraphicsScene.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

const char* const kGroup = "DedaroModelsGl";
// The eye's height: with the camera looking level, what stands higher
// shows in the upper half of the window, what lies lower in the lower half.
const Ogre::Real kEyeHeight = 1.0f;

class DedaroMeshGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(kGroup);
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Meshes", "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
        // Only the dedaros' script: the folder's others need plug-ins.
        Ogre::DataStreamPtr script =
            Ogre::Root::openFileStream(TestSupport::SampleFolder() + "/Media/Materials/Dedaros.material");
        Ogre::MaterialManager::getSingleton().parseScript(script, kGroup);

        // No light: a pass shows its ambient colour times the scene's white.
        Scene()->setAmbientLight(Ogre::ColourValue::White);
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        Camera()->setNearClipDistance(0.1f);
        Camera()->setFarClipDistance(100);
        // From the side, level with the dedaro's belly.
        Ogre::SceneNode* eye = Scene()->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(Camera());
        eye->setPosition(5, kEyeHeight, 0);
        eye->lookAt(Ogre::Vector3(0, kEyeHeight, 0), Ogre::Node::TS_WORLD);
        dedaro = Scene()->createEntity("Dedaro", "dedaro_m1.mesh", kGroup);
        Scene()->getRootSceneNode()->createChildSceneNode()->attachObject(dedaro);
    }

    void TearDown() override
    {
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kGroup))
            {
                if (dedaro)
                    Scene()->destroyEntity(dedaro);
                groups->destroyResourceGroup(kGroup);
            }
        GraphicsSceneTest::TearDown();
    }

    /// Plays the animation alone, held at its last frame, as a unit's state
    /// leaves a one-shot animation.
    void HoldAtEnd(const std::string& name)
    {
        Ogre::AnimationStateIterator states = dedaro->getAllAnimationStates()->getAnimationStateIterator();
        while (states.hasMoreElements())
            states.getNext()->setEnabled(false);
        Ogre::AnimationState* state = dedaro->getAnimationState(name);
        state->setLoop(false);
        state->setEnabled(true);
        state->setTimePosition(state->getLength());
    }

    /// Lit pixels of a fresh frame in the window's upper (above the eye)
    /// and lower halves.
    std::pair<int, int> LitHalves()
    {
        EXPECT_TRUE(RenderFrames(1)) << log.Text();
        const Ogre::Image image = WindowContents();
        std::pair<int, int> lit(0, 0);
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
            {
                const Ogre::ColourValue colour = image.getColourAt(x, y, 0);
                if (colour.r + colour.g + colour.b > 0.05f)
                    ++(y < image.getHeight() / 2 ? lit.first : lit.second);
            }
        return lit;
    }

    Ogre::Entity* dedaro = nullptr;
};

TEST_F(DedaroMeshGlTest, EachKindShowsTheColourOfItsMaterial)
{
    HoldAtEnd("stand1");
    for (const char* kind : {"Enemy", "Baby", "Cut", "Fat", "Half", "Hound", "MarauderGunner", "Marauder",
                             "Warden", "Spit", "Tall"})
    {
        const std::string name = std::string("Dedaro/") + kind;
        SCOPED_TRACE(name);
        dedaro->setMaterialName(name, kGroup);
        ASSERT_TRUE(RenderFrames(1)) << log.Text();
        // The window's middle is the dedaro's belly, seen from its side.
        const Ogre::ColourValue shown = Pixel(Window()->getWidth() / 2, Window()->getHeight() / 2);
        const Ogre::ColourValue wanted =
            Ogre::MaterialManager::getSingleton().getByName(name, kGroup)->getTechnique(0)->getPass(0)->getAmbient();
        EXPECT_NEAR(wanted.r, shown.r, 0.03f);
        EXPECT_NEAR(wanted.g, shown.g, 0.03f);
        EXPECT_NEAR(wanted.b, shown.b, 0.03f);
    }
}

TEST_F(DedaroMeshGlTest, TheIdleStandsAboveTheEyeAndTheDeathEndsBelowIt)
{
    HoldAtEnd("stand1");
    const std::pair<int, int> standing = LitHalves();
    EXPECT_GT(standing.first, 200) << "the upper body above the eye";
    EXPECT_GT(standing.second, 200) << "the legs below it";
    HoldAtEnd("death");
    const std::pair<int, int> lying = LitHalves();
    EXPECT_EQ(0, lying.first) << "something of the dead dedaro still stands above the eye";
    EXPECT_GT(lying.second, 200) << "the body lies on the ground";
}

}  // namespace
