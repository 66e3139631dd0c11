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
    // The sample profile's folders, which hold the template, its material and texture.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const char* media : {"/Media/Materials", "/Media/Textures"})
        groups.addResourceLocation(std::string(TORVANE_SAMPLE_DIR) + media, "FileSystem", "ShowcaseSample");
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
    // The drawn technique shows the flare glow, found in the sample's media.
    Ogre::Material* drop = Ogre::MaterialManager::getSingleton().getByName("Showcase/FountainDrop").get();
    ASSERT_NE(nullptr, drop);
    bool glowLoaded = false;
    for (Ogre::Technique* technique : drop->getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                glowLoaded = glowLoaded || (unit->getTextureName() == "ShowcaseDrop.png" && unit->_getTexturePtr() &&
                                            unit->_getTexturePtr()->isLoaded());
    EXPECT_TRUE(glowLoaded) << log.Text();
    facade->ParticleSystemRemoveAll();
}

}
