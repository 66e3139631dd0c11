// The sample's tinted materials on the real graphics facade over a GL
// window: their GLSL tint program compiles and links under the window's GL,
// the tints and the interactable glow reach the programs' "FresnelColour",
// and the barrel's glow pass draws the pulse.

#include "tests/support/FacadeScene.h"

#include "game/world/things/MaterialTints.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CMaterialTints;

const char* const kTintsGroup = "TintsGl";

class MaterialTintsGlTest : public TestSupport::FacadeSceneTest
{
protected:
    MaterialTintsGlTest() { sampleMedia = true; }

    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        // Of the sample's scripts, the tint program's and the materials that
        // use it (the others need plug-ins this window does not load); the
        // folder is added once the group is initialised, for the shader source.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(kTintsGroup);
        groups.initialiseResourceGroup(kTintsGroup);
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Materials", "FileSystem", kTintsGroup);
        for (const char* script : {"Tints.program", "Tints.material", "DedaroClasses.material"})
        {
            Ogre::DataStreamPtr stream =
                Ogre::Root::openFileStream(TestSupport::SampleFolder() + "/Media/Materials/" + script);
            Ogre::MaterialManager::getSingleton().parseScript(stream, kTintsGroup);
        }
    }

    void TearDown() override
    {
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kTintsGroup))
                groups->destroyResourceGroup(kTintsGroup);
        FacadeSceneTest::TearDown();
    }

    /// The four floats of "FresnelColour" of the material's pass, as Ogre holds them.
    Ogre::ColourValue Tint(const std::string& material, unsigned short pass)
    {
        Ogre::MaterialPtr found = Ogre::MaterialManager::getSingleton().getByName(material, kTintsGroup);
        Ogre::Pass* chosen = found->getTechnique(0)->getPass(pass);
        const Ogre::GpuProgramParametersSharedPtr parameters = chosen->getFragmentProgramParameters();
        const float* values =
            parameters->getFloatPointer(parameters->getConstantDefinition("FresnelColour").physicalIndex);
        return Ogre::ColourValue(values[0], values[1], values[2], values[3]);
    }
};

TEST_F(MaterialTintsGlTest, TheTintedMaterialsDrawWithTheirProgramAndTheTintsAndGlowReachIt)
{
    const std::vector<std::string> tinted = {"street_pave", "barrel_interactable"};
    for (const std::string& name : tinted)
    {
        SCOPED_TRACE(name);
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name, kTintsGroup);
        ASSERT_TRUE(material);
        material->load();
        Ogre::Technique* best = material->getBestTechnique();
        ASSERT_NE(nullptr, best) << "the program links under this GL\n" << log.Text();
        const Ogre::Pass* pass = best->getPass(best->getNumPasses() - 1);
        ASSERT_TRUE(pass->hasFragmentProgram());
        EXPECT_TRUE(pass->getFragmentProgram()->isSupported());
        EXPECT_NE(nullptr, pass->getFragmentProgramParameters()->_findNamedConstantDefinition("FresnelColour"));
    }

    // The barrel before the black, in a black ambient light without lights.
    Scene()->setAmbientLight(Ogre::ColourValue::Black);
    Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
    Ogre::Entity* barrel = Scene()->createEntity("Barrel", Ogre::SceneManager::PT_CUBE);
    barrel->setMaterialName("barrel_interactable", kTintsGroup);
    Scene()->getRootSceneNode()->createChildSceneNode()->attachObject(barrel);
    Ogre::SceneNode* eye = Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 300));
    eye->attachObject(Camera());
    Camera()->setNearClipDistance(1.0f);
    Camera()->setFarClipDistance(1000.0f);

    CMaterialTints tints;
    tints.Initialize(facade.get(), false);
    EXPECT_EQ(1u, tints.GetTintPasses(0).size());
    for (int rank = 1; rank < CMaterialTints::kTintListCount; ++rank)
        EXPECT_TRUE(tints.GetTintPasses(rank).empty()) << "the sample's elites glow without a program " << rank;
    ASSERT_EQ(1u, tints.GetGlowParameters().size());

    const TorvaneApi::CColourValue dusk(0.2f, 0.1f, 0.3f, 1.0f);
    tints.ApplyTints(dusk);
    EXPECT_EQ(Ogre::ColourValue(0.2f, 0.1f, 0.3f, 1.0f), Tint("street_pave", 0));

    // At rest in the black ambient light the barrel shows nothing; half way
    // up its first pulse it glows grey.
    tints.SetFresnelAnimation(true);
    ASSERT_TRUE(RenderFrames(1)) << log.Text();
    EXPECT_NEAR(0.0f, Pixel(160, 120).r, 0.02f);
    for (int frame = 0; frame < 10; ++frame)
        tints.Update(10);
    const Ogre::ColourValue half = Tint("barrel_interactable", 1);
    EXPECT_NEAR(0.15f, half.r, 1e-4f) << "half of 1.5, times 0.2";
    ASSERT_TRUE(RenderFrames(1)) << log.Text();
    const Ogre::ColourValue shown = Pixel(160, 120);
    EXPECT_NEAR(0.15f, shown.r, 0.03f);
    EXPECT_NEAR(0.15f, shown.g, 0.03f);
    EXPECT_NEAR(0.15f, shown.b, 0.03f);
    tints.Release();
}

}
