// The sample's skinned meshes drawn by the GL render system, animated the way
// the game drives them (the entity's animation states, skinned in software
// by Ogre: the dedaro's materials have no vertex program, the human's does
// not ask for the bones). Each dedaro kind's material shows its own colour;
// each mesh's idle stands taller than the eye of a camera 1 m above the
// ground, and its death's last pose lies wholly below it. The human's body
// parts take the colours a unit sets as its custom shader parameters and
// keep their own where it sets none.

#include "tests/support/BuildTree.h"
#include "tests/support/GraphicsScene.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{

const char* const kGroup = "SampleMeshesGl";
// The eye's height: with the camera looking level, what stands higher
// shows in the upper half of the window, what lies lower in the lower half.
const Ogre::Real kEyeHeight = 1.0f;
const char* const kDedaro = "dedaro_m1.mesh";
const char* const kHuman = "human_m1.mesh";
// The custom shader parameters a unit colours the human's shirt and shoes by.
const size_t kShoes = 0;
const size_t kShirt = 3;

class SampleMeshGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(kGroup);
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Meshes", "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
        // The human's shader sources, found but not parsed: the folder's
        // other scripts need plug-ins. Only the two scripts are parsed.
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Materials", "FileSystem", kGroup);
        for (const char* name : {"Dedaros.material", "Human.material"})
        {
            Ogre::DataStreamPtr script =
                Ogre::Root::openFileStream(TestSupport::SampleFolder() + "/Media/Materials/" + name);
            Ogre::MaterialManager::getSingleton().parseScript(script, kGroup);
        }

        // No light: a pass shows its ambient colour times the scene's white.
        Scene()->setAmbientLight(Ogre::ColourValue::White);
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        Camera()->setNearClipDistance(0.1f);
        Camera()->setFarClipDistance(100);
        eye = Scene()->getRootSceneNode()->createChildSceneNode();
        eye->attachObject(Camera());
        LookFrom(Ogre::Vector3(5, kEyeHeight, 0), kEyeHeight);
    }

    void TearDown() override
    {
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kGroup))
            {
                if (body)
                    Scene()->destroyEntity(body);
                groups->destroyResourceGroup(kGroup);
            }
        GraphicsSceneTest::TearDown();
    }

    /// The camera at the place, looking level at the body's axis at the height.
    void LookFrom(const Ogre::Vector3& place, Ogre::Real height)
    {
        eye->setPosition(place);
        eye->lookAt(Ogre::Vector3(0, height, 0), Ogre::Node::TS_WORLD);
    }

    /// Shows the mesh at the origin, in place of the one shown before.
    void Show(const char* mesh)
    {
        if (body)
            Scene()->destroyEntity(body);
        body = Scene()->createEntity("Body", mesh, kGroup);
        Scene()->getRootSceneNode()->attachObject(body);
    }

    /// Plays the animation alone to its end and holds its last frame, as a
    /// unit's state leaves a one-shot animation.
    void PlayToEnd(const std::string& name)
    {
        Ogre::AnimationStateIterator states = body->getAllAnimationStates()->getAnimationStateIterator();
        while (states.hasMoreElements())
            states.getNext()->setEnabled(false);
        Ogre::AnimationState* state = body->getAnimationState(name);
        state->setLoop(false);
        state->setEnabled(true);
        state->setTimePosition(0);
        state->addTime(state->getLength() + 0.1f);
        EXPECT_TRUE(state->hasEnded()) << name;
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

    /// Pixels of a fresh frame near the colour, in the window's rows from
    /// first to before last.
    int PixelsOf(const Ogre::ColourValue& wanted, unsigned int first, unsigned int last)
    {
        EXPECT_TRUE(RenderFrames(1)) << log.Text();
        const Ogre::Image image = WindowContents();
        int count = 0;
        for (unsigned int y = first; y < last && y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
            {
                const Ogre::ColourValue colour = image.getColourAt(x, y, 0);
                if (std::abs(colour.r - wanted.r) + std::abs(colour.g - wanted.g) + std::abs(colour.b - wanted.b) <
                    0.1f)
                    ++count;
            }
        return count;
    }

    /// Sets a custom shader parameter on every sub-mesh, as the game's units do.
    void SetColour(size_t index, const Ogre::ColourValue& colour)
    {
        for (Ogre::SubEntity* part : body->getSubEntities())
            part->setCustomParameter(index, Ogre::Vector4(colour.r, colour.g, colour.b, colour.a));
    }

    Ogre::SceneNode* eye = nullptr;
    Ogre::Entity* body = nullptr;
};

TEST_F(SampleMeshGlTest, EachKindShowsTheColourOfItsMaterial)
{
    Show(kDedaro);
    PlayToEnd("stand1");
    for (const char* kind : {"Enemy", "Baby", "Cut", "Fat", "Half", "Hound", "MarauderGunner", "Marauder",
                             "Warden", "Spit", "Tall"})
    {
        const std::string name = std::string("Dedaro/") + kind;
        SCOPED_TRACE(name);
        body->setMaterialName(name, kGroup);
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

TEST_F(SampleMeshGlTest, EachIdleStandsAboveTheEyeAndEachDeathEndsBelowIt)
{
    const std::pair<const char*, const char*> idles[] = {{kDedaro, "stand1"}, {kHuman, "idle1"}};
    for (const auto& [mesh, idle] : idles)
    {
        SCOPED_TRACE(mesh);
        Show(mesh);
        PlayToEnd(idle);
        const std::pair<int, int> standing = LitHalves();
        EXPECT_GT(standing.first, 200) << "the upper body above the eye";
        EXPECT_GT(standing.second, 200) << "the legs below it";
        PlayToEnd("death");
        const std::pair<int, int> lying = LitHalves();
        EXPECT_EQ(0, lying.first) << "something of the dead body still stands above the eye";
        EXPECT_GT(lying.second, 200) << "the body lies on the ground";
    }
}

TEST_F(SampleMeshGlTest, TheHumansShirtTakesItsParameterWhileTheShoesKeepTheirs)
{
    Show(kHuman);
    const Ogre::MaterialPtr material = body->getSubEntity(0)->getMaterial();
    ASSERT_EQ("Human/Body", material->getName());
    ASSERT_TRUE(material->getBestTechnique() != nullptr) << "GL cannot draw the human's material" << log.Text();
    // From the front, 4 m away at the height of the belly: the torso fills
    // the window's middle, the shoes lie in its lowest fifth.
    LookFrom(Ogre::Vector3(0, 1.2f, -4), 1.2f);
    const unsigned int height = Window()->getHeight();
    const unsigned int shoeRows = height * 4 / 5;
    for (const char* animation : {"idle1", "atk_swing", "atk_grenade", "atk_rifle"})
        PlayToEnd(animation);
    // Nothing set yet: the parts show their own colours, none of them pure.
    const Ogre::ColourValue red = Ogre::ColourValue::Red;
    const Ogre::ColourValue blue = Ogre::ColourValue::Blue;
    EXPECT_EQ(0, PixelsOf(red, 0, height));
    EXPECT_EQ(0, PixelsOf(blue, 0, height));
    const Ogre::ColourValue ownShirt = Pixel(Window()->getWidth() / 2 + 10, height / 2);
    EXPECT_GT(ownShirt.r + ownShirt.g + ownShirt.b, 0.3f) << "an unset shirt reads black";

    SetColour(kShirt, red);
    SetColour(kShoes, blue);
    const int redTorso = PixelsOf(red, height / 4, height * 3 / 4);
    EXPECT_GT(redTorso, 500) << "the torso is not red";
    EXPECT_EQ(redTorso, PixelsOf(red, 0, height)) << "red beyond the torso";
    EXPECT_EQ(0, PixelsOf(red, shoeRows, height)) << "the shoes took the shirt's colour";
    EXPECT_GT(PixelsOf(blue, shoeRows, height), 30) << "the shoes lost their own parameter";
    EXPECT_EQ(PixelsOf(blue, 0, height), PixelsOf(blue, shoeRows, height)) << "blue beyond the shoes";
}

TEST_F(SampleMeshGlTest, AdditiveShadowsAddTheLightsButTheAmbientLightOnce)
{
    // Under the game's stencil shadows each light is a pass of its own over
    // the ambient one: three lights behind the body leave its front as the
    // ambient light shows it, not washed out to white.
    Show(kHuman);
    LookFrom(Ogre::Vector3(0, 1.2f, -4), 1.2f);
    PlayToEnd("idle1");
    SetColour(kShirt, Ogre::ColourValue::Red);
    Scene()->setShadowTechnique(Ogre::SHADOWTYPE_STENCIL_ADDITIVE);
    Scene()->setAmbientLight(Ogre::ColourValue(0.4f, 0.4f, 0.4f));
    Ogre::SceneNode* lights = Scene()->getRootSceneNode()->createChildSceneNode();
    for (int i = 0; i < 3; ++i)
    {
        Ogre::Light* light = Scene()->createLight("Behind" + std::to_string(i));
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        light->setCastShadows(false);
        Ogre::SceneNode* holder = lights->createChildSceneNode();
        holder->attachObject(light);
        holder->setDirection(Ogre::Vector3(0.1f * static_cast<float>(i - 1), -0.2f, -1.0f), Ogre::Node::TS_WORLD);
    }
    const unsigned int height = Window()->getHeight();
    EXPECT_GT(PixelsOf(Ogre::ColourValue(0.4f, 0.0f, 0.0f), height / 4, height * 3 / 4), 500)
        << "the shirt is not the ambient light's red";
    EXPECT_EQ(0, PixelsOf(Ogre::ColourValue::White, 0, height)) << "the body is washed out to white";
    EXPECT_EQ(0, PixelsOf(Ogre::ColourValue::Red, 0, height)) << "the ambient light was added more than once";
    Scene()->destroyAllLights();
    Scene()->destroySceneNode(lights);
    Scene()->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
}

}  // namespace
