// The HDR compositor on a real GL window with the sample's media: switching
// it changes the picture and switching it off gives the plain picture back,
// the adapted luminance follows a change of brightness over several frames,
// every tone mapper builds and renders, the built chain follows the settings,
// and rebuilding or destroying leaves nothing behind in Ogre.

#include "tests/support/GraphicsScene.h"

#include "graphics/effects/HDRCompositor.h"

#include <OGRE/OgreCompositionPass.h>
#include <OGRE/OgreCompositionTargetPass.h>
#include <OGRE/OgreCompositionTechnique.h>
#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreTextureManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Prismane;

// The camera is posed by position and look-at, deprecated in Ogre 1.12.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace
{

/// A whole window's pixels, eight bits per channel.
using Picture = std::vector<unsigned char>;

/// The largest per-channel difference of two pictures, in [0, 255].
int MaxDifference(const Picture& a, const Picture& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

/// Number of resources a resource manager holds.
std::size_t ResourceCount(Ogre::ResourceManager& manager)
{
    std::size_t count = 0;
    for (auto resources = manager.getResourceIterator(); resources.hasMoreElements(); resources.moveNext())
        ++count;
    return count;
}

/// Collects what Ogre's log reports as an error (shader compilation and
/// linking, missing materials or textures, exceptions).
class COgreErrors : public Ogre::LogListener
{
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override
    {
        if (level >= Ogre::LML_CRITICAL || message.find("rror") != std::string::npos ||
            message.find("xception") != std::string::npos)
            text += message + "\n";
    }
    std::string text;
};

class HDRTest : public TestSupport::GraphicsSceneTest
{
protected:
    HDRTest() { sampleMedia = true; }

    void AfterSetup() override
    {
        Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&ogreErrors);
        // A dim backdrop filling the view and a bright cube in front of it.
        backdrop = MakeUnlitMaterial("HDRTest/Backdrop", Ogre::ColourValue(0.02f, 0.02f, 0.02f));
        cube = MakeUnlitMaterial("HDRTest/Cube", Ogre::ColourValue(1.0f, 0.9f, 0.8f));
        Ogre::Entity* const plane = Scene()->createEntity(Ogre::SceneManager::PT_PLANE);
        plane->setMaterial(backdrop);
        Ogre::SceneNode* const wall = Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, -100));
        wall->setScale(10, 10, 1);
        wall->attachObject(plane);
        Ogre::Entity* const box = Scene()->createEntity(Ogre::SceneManager::PT_CUBE);
        box->setMaterial(cube);
        Scene()->getRootSceneNode()->createChildSceneNode()->attachObject(box);
        Camera()->setNearClipDistance(1);
        Camera()->setPosition(0, 0, 250);
        Camera()->lookAt(0, 0, 0);
    }

    void TearDown() override
    {
        // The effect leaves the viewport before Ogre goes with the application.
        hdr.reset();
        backdrop.reset();
        cube.reset();
        if (Ogre::LogManager* const logs = Ogre::LogManager::getSingletonPtr())
            logs->getDefaultLog()->removeListener(&ogreErrors);
        GraphicsSceneTest::TearDown();
    }

    /// A material of one fixed colour, whatever the lights, seen from both sides.
    static Ogre::MaterialPtr MakeUnlitMaterial(const std::string& name, const Ogre::ColourValue& colour)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
            name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        Ogre::Pass* const pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        pass->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL,
                                                             Ogre::LBS_CURRENT, colour);
        return material;
    }

    static void SetColour(const Ogre::MaterialPtr& material, const Ogre::ColourValue& colour)
    {
        material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setColourOperationEx(
            Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour);
    }

    /// Renders `frames` frames and reads the whole window back.
    Picture Capture(int frames = 2)
    {
        EXPECT_TRUE(RenderFrames(frames)) << log.Text();
        Picture picture(Window()->getWidth() * Window()->getHeight() * 4);
        Ogre::PixelBox box(Window()->getWidth(), Window()->getHeight(), 1, Ogre::PF_BYTE_RGBA, picture.data());
        Window()->copyContentsToMemory(box, box);
        return picture;
    }

    /// The brightness of the window's centre (on the cube), in [0, 1].
    float CentreLevel()
    {
        EXPECT_TRUE(RenderFrames(1)) << log.Text();
        return Pixel(Window()->getWidth() / 2, Window()->getHeight() / 2).r;
    }

    /// The effect configured as the application's start-up list configures
    /// "HDR": rebuilt after each structural setting, then tuned and enabled.
    CHDRCompositor& StartUpConfiguration()
    {
        hdr.reset(new CHDRCompositor(Window(), Camera()));
        hdr->ApplyStartUpSettings();
        return *hdr;
    }

    Ogre::CompositorChain* Chain() const
    {
        Ogre::Viewport* const viewport = Window()->getViewport(0);
        Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
        return compositors.hasCompositorChain(viewport) ? compositors.getCompositorChain(viewport) : nullptr;
    }

    /// How many "HDR" instances viewport 0's chain holds.
    int HdrInstances() const
    {
        Ogre::CompositorChain* const chain = Chain();
        if (chain == nullptr)
            return 0;
        const auto& instances = chain->getCompositorInstances();
        return int(std::count_if(instances.begin(), instances.end(), [](Ogre::CompositorInstance* instance) {
            return instance->getCompositor()->getName() == CHDRCompositor::compositorName;
        }));
    }

    Ogre::CompositorInstance* HdrInstance() const
    {
        return Chain() == nullptr ? nullptr : Chain()->getCompositor(CHDRCompositor::compositorName);
    }

    Ogre::MaterialPtr backdrop;
    Ogre::MaterialPtr cube;
    std::unique_ptr<CHDRCompositor> hdr;
    COgreErrors ogreErrors;
};

}

TEST_F(HDRTest, SwitchingOnChangesThePictureAndOffGivesThePlainOneBack)
{
    const Picture plain = Capture();
    StartUpConfiguration();
    ASSERT_NE(nullptr, HdrInstance());
    EXPECT_TRUE(HdrInstance()->getEnabled());

    const Picture on = Capture(10);
    EXPECT_GT(MaxDifference(plain, on), 20);

    hdr->Enable(false);
    EXPECT_FALSE(hdr->IsEnabled());
    EXPECT_LE(MaxDifference(plain, Capture()), 2);
    hdr->Enable(true);
    EXPECT_GT(MaxDifference(plain, Capture()), 20);
    EXPECT_EQ("", ogreErrors.text);
}

// Key and strengths reach the shaders on the next frame, without a rebuild.
TEST_F(HDRTest, KeyAndGlareStrengthActOnTheNextFrame)
{
    StartUpConfiguration();
    const unsigned int middle = Window()->getHeight() / 2;
    // Just beside the cube, on the dark backdrop, where only the glare shines.
    const unsigned int beside = Window()->getWidth() / 2 + 90;
    RenderFrames(10);
    const float glow = Pixel(beside, middle).r;
    // A corner of the backdrop, far from any glare.
    const float level = Pixel(5, 5).r;

    hdr->SetGlareStrength(0.0f);
    RenderFrames(1);
    EXPECT_LT(Pixel(beside, middle).r, glow - 0.05f);

    hdr->SetKey(0.8f);
    RenderFrames(1);
    EXPECT_GT(Pixel(5, 5).r, level + 0.05f);
    EXPECT_EQ(1, HdrInstances());
}

// After the scene doubles in brightness, the adapted luminance lags behind:
// the picture first brightens, then darkens frame by frame back to where it
// was (a linear tone mapper divides the doubled colours by the doubled
// average once adapted). Without adaptation the picture is there at once.
TEST_F(HDRTest, AdaptationLetsThePictureSettleOverSeveralFrames)
{
    for (const bool adaptation : {true, false})
    {
        SCOPED_TRACE(adaptation ? "adaptation on" : "adaptation off");
        SetColour(backdrop, Ogre::ColourValue(0.1f, 0.1f, 0.1f));
        SetColour(cube, Ogre::ColourValue(0.3f, 0.3f, 0.3f));
        hdr.reset(new CHDRCompositor(Window(), Camera()));
        hdr->SetToneMapper(1);
        hdr->SetLuminanceAdaptation(adaptation);
        hdr->SetAdaptationScale(10.0f);
        hdr->Enable(true);
        hdr->Create();
        ASSERT_NE(nullptr, HdrInstance());
        RenderFrames(60);
        const float settled = CentreLevel();

        SetColour(backdrop, Ogre::ColourValue(0.2f, 0.2f, 0.2f));
        SetColour(cube, Ogre::ColourValue(0.6f, 0.6f, 0.6f));
        std::vector<float> levels;
        for (int frame = 0; frame < 40; ++frame)
            levels.push_back(CentreLevel());

        const float step = 1.5f / 255.0f;
        EXPECT_NEAR(settled, levels.back(), 2 * step);
        if (adaptation)
        {
            EXPECT_GT(levels.front(), settled + 0.1f);
            for (std::size_t i = 1; i < levels.size(); ++i)
                EXPECT_LE(levels[i], levels[i - 1] + step) << "frame " << i;
            EXPECT_GT(levels[1], levels.back() + 0.05f);
        }
        else
            EXPECT_NEAR(settled, levels.front(), 2 * step);
    }
}

TEST_F(HDRTest, EveryToneMapperBuildsAndRenders)
{
    // Mid-grey levels and a high key put the scene where the curves part.
    SetColour(backdrop, Ogre::ColourValue(0.1f, 0.1f, 0.1f));
    SetColour(cube, Ogre::ColourValue(0.3f, 0.3f, 0.3f));
    const Picture plain = Capture();
    std::vector<Picture> pictures;
    for (int toneMapper = 0; toneMapper <= 5; ++toneMapper)
    {
        SCOPED_TRACE("tone mapper " + std::to_string(toneMapper));
        hdr.reset(new CHDRCompositor(Window(), Camera()));
        hdr->SetToneMapper(toneMapper);
        hdr->SetGlareType(1);
        hdr->SetStarType(1);
        hdr->SetLuminanceAdaptation(true);
        hdr->SetKey(0.6f);
        hdr->Enable(true);
        hdr->Create();
        ASSERT_NE(nullptr, HdrInstance());
        pictures.push_back(Capture(5));
        EXPECT_GT(Pixel(Window()->getWidth() / 2, Window()->getHeight() / 2).r, 0.1f);
    }
    // Without a tone mapper the scene is copied as it is; each curve differs from it.
    EXPECT_LE(MaxDifference(plain, pictures[0]), 2);
    for (int toneMapper = 1; toneMapper <= 5; ++toneMapper)
    {
        EXPECT_GT(MaxDifference(plain, pictures[toneMapper]), 10) << "tone mapper " << toneMapper;
        // Each its own curve (the tone mappers share one shader source).
        for (int other = 1; other < toneMapper; ++other)
            EXPECT_GT(MaxDifference(pictures[other], pictures[toneMapper]), 4) << other << " and " << toneMapper;
    }
    EXPECT_EQ("", ogreErrors.text);
}

// The edge cases of the built chain: target names of the blur chains, which
// final inputs exist, the adaptation targets.
TEST_F(HDRTest, BuiltChainFollowsTheSettings)
{
    struct Case
    {
        int toneMapper, glareType, glarePasses, starType, starPasses;
        bool adaptation;
        std::vector<std::string> present, absent;
        std::vector<std::string> finalInputs; // inputs 0 to 4, empty when unset
        const char* finalMaterial;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 1, false, {"Scene", "scenedown4", "Lum64", "Lum16", "Lum4", "Luminance", "Key"},
         {"Bright", "Glare", "Star", "AdaptedLum", "AdaptedLumLast"}, {"Scene", "", "", "", ""},
         "CompositorCopyback"},
        {1, 1, 1, 0, 1, false, {"Bright", "Glare"}, {"Glare0", "Star", "AdaptedLum"},
         {"Scene", "Luminance", "Key", "Glare", ""}, "HDRFinalLinear"},
        {2, 1, 3, 0, 1, false, {"Glare0", "Glare1", "Glare"}, {"Glare2"},
         {"Scene", "Luminance", "Key", "Glare", ""}, "HDRFinalReinh"},
        {3, 0, 1, 1, 2, false, {"Bright", "StarH0", "StarV0", "StarH", "StarV", "Star"}, {"Glare", "StarH1"},
         {"Scene", "Luminance", "Key", "", "Star"}, "HDRFinalReinhMod"},
        {5, 0, 1, 0, 1, true, {"AdaptedLumLast", "AdaptedLum"}, {"Bright"},
         {"Scene", "AdaptedLum", "Key", "", ""}, "HDRFinalAdaptiveLog"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("final material ") + c.finalMaterial);
        hdr.reset(new CHDRCompositor(Window(), Camera()));
        hdr->SetToneMapper(c.toneMapper);
        hdr->SetGlareType(c.glareType);
        hdr->SetGlarePasses(std::int16_t(c.glarePasses));
        hdr->SetStarType(c.starType);
        hdr->SetStarPasses(std::int16_t(c.starPasses));
        hdr->SetLuminanceAdaptation(c.adaptation);
        hdr->Enable(true);
        hdr->Create();
        ASSERT_NE(nullptr, HdrInstance());
        Ogre::CompositionTechnique* const technique = HdrInstance()->getTechnique();
        for (const std::string& name : c.present)
            EXPECT_NE(nullptr, technique->getTextureDefinition(name)) << name;
        for (const std::string& name : c.absent)
            EXPECT_EQ(nullptr, technique->getTextureDefinition(name)) << name;
        const Ogre::CompositionPass* const final = technique->getOutputTargetPass()->getPasses().at(0);
        EXPECT_EQ(c.finalMaterial, final->getMaterial()->getName());
        for (std::size_t i = 0; i < c.finalInputs.size(); ++i)
            EXPECT_EQ(c.finalInputs[i], final->getInput(i).name) << "input " << i;
        EXPECT_TRUE(RenderFrames(2)) << log.Text();
    }
    EXPECT_EQ("", ogreErrors.text);
}

TEST_F(HDRTest, EnableBeforeTheFirstCreateIsAppliedByIt)
{
    for (const bool enabled : {false, true})
    {
        hdr.reset(new CHDRCompositor(Window(), Camera()));
        hdr->Enable(enabled);
        EXPECT_EQ(nullptr, HdrInstance());
        hdr->Create();
        ASSERT_NE(nullptr, HdrInstance());
        EXPECT_EQ(enabled, HdrInstance()->getEnabled());
        EXPECT_EQ(enabled, hdr->IsEnabled());
    }
}

TEST_F(HDRTest, RebuildAndDestroyLeaveNothingBehindAndCreateWorksAgain)
{
    const Picture plain = Capture();
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    const std::size_t textures = ResourceCount(Ogre::TextureManager::getSingleton());
    const std::size_t materials = ResourceCount(Ogre::MaterialManager::getSingleton());

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        StartUpConfiguration();
        // Six rebuilds, one instance.
        EXPECT_EQ(1, HdrInstances());
        ASSERT_NE(nullptr, compositors.getByName(CHDRCompositor::compositorName));
        EXPECT_GT(MaxDifference(plain, Capture(5)), 20);

        hdr.reset();
        EXPECT_EQ(0, HdrInstances());
        EXPECT_EQ(nullptr, compositors.getByName(CHDRCompositor::compositorName));
        EXPECT_EQ(textures, ResourceCount(Ogre::TextureManager::getSingleton()));
        EXPECT_EQ(materials, ResourceCount(Ogre::MaterialManager::getSingleton()));
        // Frames after the destruction reach no listener and show the plain scene.
        EXPECT_LE(MaxDifference(plain, Capture()), 2);
    }
    EXPECT_EQ("", ogreErrors.text);
}
