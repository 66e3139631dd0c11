// The showcase's fountain word on a facade over a real GL application with
// the sample profile's media and the ParticleFX plug-in: it builds what it says from
// the sample's template, through the graphics API alone.

#include "FacadeScene.h"

#include "showcase/ShowParticleFountain.h"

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
};

TEST_F(ShowParticleFountainGlTest, TheFountainComesFromTheSampleTemplate)
{
    // The sample profile's folder that holds the template and its material.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(TORVANE_SAMPLE_DIR "/Media/Materials", "FileSystem", "ShowcaseSample");
    groups.initialiseResourceGroup("ShowcaseSample");

    Showcase::ShowParticleFountain(Showcase::CShowPlace{facade.get(), folder});
    TorvaneApi::IParticleSystem* fountain = facade->ParticleSystemGet("ShowcaseFountain");
    ASSERT_NE(nullptr, fountain);
    EXPECT_EQ("Showcase/FountainDrop", fountain->GetMaterialName());
    EXPECT_EQ(2, fountain->GetNumEmiters());
    EXPECT_EQ(2, fountain->GetNumAffectors());
    EXPECT_EQ(400u, fountain->GetParticleQuota());
    EXPECT_GT(fountain->GetNumParticles(), 50u) << "spray already in the air";
    EXPECT_TRUE(fountain->IsInScene());
    EXPECT_TRUE(RenderFrames(3)) << log.Text();
    // Drawn as glowing drops: added, unlit.
    Ogre::Pass* drop = Ogre::MaterialManager::getSingleton().getByName("Showcase/FountainDrop")->getTechnique(0)->getPass(0);
    EXPECT_FALSE(drop->getLightingEnabled());
    EXPECT_EQ(Ogre::SBF_ONE, drop->getDestBlendFactor());
    facade->ParticleSystemRemoveAll();
}

}
