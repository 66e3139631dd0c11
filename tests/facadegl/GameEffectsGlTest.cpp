// The game's screen media in the sample's Ondrel.zip on a real GL
// application: the compositors "Bloom", "OldMovie" and "Distortion" chained
// on the main camera's viewport through the facade, as the game adds them,
// the old movie's sepia over a white lit box (and none at "sepiaPercent" 0),
// and the eight loading pictures read by Ogre's own DDS codec and set on
// the loading overlay's material as the game sets them.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const char* const kCompositors[] = {"Bloom", "OldMovie", "Distortion"};

class GameEffectsGlTest : public TestSupport::FacadeSceneTest
{
protected:
    GameEffectsGlTest() { sampleMedia = true; }

    /// A white box lit head-on in front of the main camera, on black.
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        Ogre::MaterialPtr white = Ogre::MaterialManager::getSingleton().create(
            "GameEffectsGlTest/White", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        Ogre::Pass* pass = white->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(true);
        pass->setDiffuse(Ogre::ColourValue::White);
        pass->setAmbient(Ogre::ColourValue::White);

        Ogre::SceneNode* root = Scene()->getRootSceneNode();
        Ogre::Entity* box = Scene()->createEntity("WhiteBox", Ogre::SceneManager::PT_CUBE);
        box->setMaterial(white);
        root->createChildSceneNode()->attachObject(box);
        Scene()->setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f));
        Ogre::Light* light = Scene()->createLight("Front");
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        light->setDiffuseColour(Ogre::ColourValue::White);
        Ogre::SceneNode* lightNode = root->createChildSceneNode();
        lightNode->setDirection(Ogre::Vector3(0, 0, -1), Ogre::Node::TS_WORLD);
        lightNode->attachObject(light);

        Ogre::SceneNode* eye = Camera()->getParentSceneNode();
        if (eye == nullptr)
        {
            eye = root->createChildSceneNode();
            eye->attachObject(Camera());
        }
        eye->setPosition(0, 0, 250);
        eye->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
        Window()->getViewport(0)->setBackgroundColour(Ogre::ColourValue::Black);
    }

    TorvaneApi::IViewport* MainViewport() { return facade->CameraGet("MainCamera")->GetViewport(); }

    /// Adds the three compositors at the end of the chain and enables them, as the game does.
    void AddGameCompositors()
    {
        for (const char* compositor : kCompositors)
        {
            facade->CompositorAdd(MainViewport(), compositor, -1);
            facade->CompositorEnable(MainViewport(), compositor, true);
        }
    }

    /// Sets the old movie's sepia share on its material, through the facade.
    void SetSepiaPercent(float value)
    {
        facade->MaterialGet("Compositor/OldMovie")
            ->GetTechnique(static_cast<unsigned short>(0))
            ->GetPass(static_cast<unsigned short>(0))
            ->GetFragmentProgramParameters()
            ->SetNamedConstant("sepiaPercent", value);
    }

    /// The box's colour in the middle of the window, after a few frames.
    Ogre::ColourValue BoxColour()
    {
        EXPECT_TRUE(RenderFrames(3)) << log.Text();
        return Pixel(160, 120);
    }
};

std::string Rgb(const Ogre::ColourValue& colour)
{
    return std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b);
}

TEST_F(GameEffectsGlTest, TheThreeCompositorsChainInOrderWithSupportedMaterials)
{
    for (const char* material : {"Compositor/Bloom/BrightPass", "Compositor/Bloom/BlurH", "Compositor/Bloom/BlurV",
                                 "Compositor/Bloom/Blend", "Compositor/OldMovie", "Compositor/Distortion"})
    {
        Ogre::MaterialPtr found = Ogre::MaterialManager::getSingleton().getByName(material);
        ASSERT_TRUE(found) << material;
        found->load();
        EXPECT_FALSE(found->getSupportedTechniques().empty()) << material << ": " << found->getUnsupportedTechniquesExplanation();
    }

    // The box's left edge on the middle row, before the effects.
    ASSERT_TRUE(RenderFrames(2)) << log.Text();
    unsigned int edge = 0;
    while (edge < 160 && Pixel(edge, 120).g < 0.5f)
        ++edge;
    ASSERT_GT(edge, 10u);
    EXPECT_EQ(0.0f, Pixel(edge - 5, 120).g);

    AddGameCompositors();
    ASSERT_TRUE(RenderFrames(2)) << log.Text();
    // The bloom's halo reaches past the edge.
    EXPECT_GT(Pixel(edge - 5, 120).g, 0.01f) << "no glow beside the box";
    Ogre::CompositorChain* chain = Ogre::CompositorManager::getSingleton().getCompositorChain(Window()->getViewport(0));
    const Ogre::CompositorChain::Instances& instances = chain->getCompositorInstances();
    ASSERT_EQ(3u, instances.size());
    for (size_t i = 0; i < 3; ++i)
    {
        Ogre::CompositorInstance* instance = instances[i];
        EXPECT_EQ(kCompositors[i], instance->getCompositor()->getName());
        EXPECT_TRUE(instance->getEnabled()) << kCompositors[i];
        EXPECT_NE(nullptr, instance->getTechnique()) << kCompositors[i];
    }
}

TEST_F(GameEffectsGlTest, TheOldMovieTonesAWhiteBoxSepiaAndAtZeroLeavesItGreyWhite)
{
    const Ogre::ColourValue plain = BoxColour();
    ASSERT_GT(plain.g, 0.6f) << "the box is lit: " << Rgb(plain);
    EXPECT_NEAR(plain.r, plain.b, 0.02f) << Rgb(plain);

    AddGameCompositors();
    const Ogre::ColourValue sepia = BoxColour();
    EXPECT_GT(sepia.r - sepia.g, 0.04f) << "red over green: " << Rgb(sepia);
    EXPECT_GT(sepia.g - sepia.b, 0.04f) << "green over blue: " << Rgb(sepia);

    // The chain copies the material as it is built: the new share shows once the effect is switched again.
    SetSepiaPercent(0.0f);
    facade->CompositorEnable(MainViewport(), "OldMovie", false);
    facade->CompositorEnable(MainViewport(), "OldMovie", true);
    const Ogre::ColourValue grey = BoxColour();
    EXPECT_GT(grey.g, 0.6f) << Rgb(grey);
    EXPECT_NEAR(grey.r, grey.g, 0.02f) << Rgb(grey);
    EXPECT_NEAR(grey.g, grey.b, 0.02f) << Rgb(grey);
}

TEST_F(GameEffectsGlTest, TheEightLoadingPicturesLoadAndGoOnTheLoadingMaterial)
{
    const std::vector<std::string> pictures = {"Loading.dds",  "Loading1.dds", "Loading2.dds", "Loading4.dds",
                                               "Loading5.dds", "Loading6.dds", "Loading7.dds", "Loading8.dds"};
    std::vector<Ogre::ColourValue> middles;
    for (const std::string& picture : pictures)
    {
        Ogre::Image image;
        ASSERT_NO_THROW(image.load(picture, "Bootstrap")) << picture;
        EXPECT_EQ(64u, image.getWidth()) << picture;
        EXPECT_EQ(64u, image.getHeight()) << picture;
        middles.push_back(image.getColourAt(20, 40, 0));
        EXPECT_EQ(1.0f, middles.back().a) << picture;
    }
    for (size_t i = 1; i < middles.size(); ++i)
        EXPECT_NE(middles[i - 1], middles[i]) << pictures[i] << " is a picture of its own";

    // As the game's scene request: the first unit of the loading material takes the picture.
    TorvaneApi::ITextureUnitState* unit = facade->MaterialGet("Overlay/Loading")
                                              ->GetTechnique(static_cast<unsigned short>(0))
                                              ->GetPass(static_cast<unsigned short>(0))
                                              ->GetTextureUnitState(static_cast<unsigned short>(0));
    unit->SetTextureName("Loading4.dds", static_cast<TorvaneApi::TEXTURE_TYPE>(2), -1, false);
    EXPECT_EQ("Loading4.dds", unit->GetTextureName());
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName("Loading4.dds", "Bootstrap");
    ASSERT_TRUE(texture);
    texture->load();
    EXPECT_EQ(64u, texture->getWidth());
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

}
