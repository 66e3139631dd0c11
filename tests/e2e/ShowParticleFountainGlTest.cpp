// The showcase's "particles" on a facade over a real GL application with
// the sample profile's media and the ParticleFX plug-in: it builds what it
// says from the sample's template, or the same template of its own after a
// project load dropped the script's, through the graphics API alone; beside
// the fountain it starts an extended one from the same template.

#include "tests/support/BuildTree.h"
#include "tests/support/FacadeScene.h"

#include "graphics/objects/ParticleSystemEx.h"
#include "tests/e2e/showcase/ShowParticleFountain.h"

#include <TorvaneApi/GraphicsParticles.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

namespace
{

class ShowParticleFountainGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void BeforeSetup(Prismane::CGraphicApplicationManager&) override
    {
        TestSupport::WriteFile(folder + "/Bin/main.cfg",
                               "[graphics_plugins]\nRenderSystem_GL\nCodec_STBI\nPlugin_ParticleFX\n[/graphics_plugins]\n");
    }

    /// The templates go before the application does.
    void TearDown() override
    {
        if (facade)
            facade->ParticleSystemRemoveAll();
        if (Ogre::ParticleSystemManager::getSingletonPtr() != nullptr)
            Ogre::ParticleSystemManager::getSingleton().removeAllTemplates();
        FacadeSceneTest::TearDown();
    }

    /// The fountain as the project's script makes it.
    static void ExpectTheScriptsFountain(TorvaneApi::IParticleSystem* fountain)
    {
        ASSERT_NE(nullptr, fountain);
        EXPECT_EQ("Showcase/FountainDrop", fountain->GetMaterialName());
        EXPECT_EQ(2, fountain->GetNumEmiters());
        EXPECT_EQ(2, fountain->GetNumAffectors());
        EXPECT_EQ(400u, fountain->GetParticleQuota());
        EXPECT_GT(fountain->GetNumParticles(), 50u) << "spray already in the air";
        EXPECT_TRUE(fountain->IsInScene());
    }
};

TEST_F(ShowParticleFountainGlTest, TheFountainComesFromTheSampleTemplate)
{
    // The sample profile's folder that holds the template and its material.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Materials", "FileSystem", "ShowcaseSample");
    groups.initialiseResourceGroup("ShowcaseSample");

    Showcase::ShowParticleFountain(Showcase::CShowPlace{facade.get(), folder});
    ExpectTheScriptsFountain(facade->ParticleSystemGet("ShowcaseFountain"));
    EXPECT_TRUE(RenderFrames(3)) << log.Text();
    // Drawn as glowing drops: added, unlit.
    Ogre::Pass* drop = Ogre::MaterialManager::getSingleton().getByName("Showcase/FountainDrop")->getTechnique(0)->getPass(0);
    EXPECT_FALSE(drop->getLightingEnabled());
    EXPECT_EQ(Ogre::SBF_ONE, drop->getDestBlendFactor());
    facade->ParticleSystemRemoveAll();
}

TEST_F(ShowParticleFountainGlTest, AfterAProjectLoadDroppedTheTemplateTheWordMakesItAndAnExtendedFountainFromIt)
{
    // No script made the template here, as after a project load.
    ASSERT_EQ(nullptr, facade->ParticleSystemGetTemplate("Showcase/Fountain"));
    Showcase::ShowParticles(Showcase::CShowPlace{facade.get(), folder});
    ExpectTheScriptsFountain(facade->ParticleSystemGet("ShowcaseFountain"));

    TorvaneApi::IParticleSystemEx* extended = facade->ParticleSystemExGet("ShowcaseFountainEx");
    ASSERT_NE(nullptr, extended);
    ASSERT_NE(nullptr, extended->GetParentNode());
    EXPECT_EQ("ShowcaseFountainExNode", extended->GetParentNode()->GetName());
    const ParticleUniverse::ParticleSystem& engine =
        *static_cast<TorvaneApi::CParticleSystemEx*>(extended)->GetOgreObject();
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_STARTED, engine.getState());
    EXPECT_EQ("Showcase/Fountain", engine.getTemplateName());
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}

}
