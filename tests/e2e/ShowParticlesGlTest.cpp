// The showcase's "particles" on a facade over a real GL application: it
// adds an extended fountain from the fountain template and starts it.

#include "FacadeScene.h"

#include "facade/GraphicsAPIInterface.h"
#include "objects/ParticleSystemEx.h"
#include "showcase/ShowParticleFountain.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

namespace Showcase
{
// The ParticleFX half of the word belongs to the showcase module; without
// it this program adds no fountain of its own.
__attribute__((weak)) void ShowParticleFountain(const CShowPlace&) {}
}

namespace
{

class ShowParticlesGlTest : public TestSupport::FacadeSceneTest
{
protected:
    /// The template goes before the application does.
    void TearDown() override
    {
        if (Ogre::ParticleSystemManager::getSingletonPtr() != nullptr)
            Ogre::ParticleSystemManager::getSingleton().removeAllTemplates();
        FacadeSceneTest::TearDown();
    }
};

TEST_F(ShowParticlesGlTest, TheWordStartsAnExtendedFountainFromTheFountainTemplate)
{
    Ogre::ParticleSystemManager::getSingleton()
        .createTemplate("Showcase/Fountain", Ogre::RGN_DEFAULT)
        ->setMaterialName("BaseWhiteNoLighting");
    Showcase::ShowParticles(Showcase::CShowPlace{facade.get(), ""});
    TorvaneApi::IParticleSystemEx* fountain = facade->ParticleSystemExGet("ShowcaseFountainEx");
    ASSERT_NE(nullptr, fountain);
    ASSERT_NE(nullptr, fountain->GetParentNode());
    EXPECT_EQ("ShowcaseFountainExNode", fountain->GetParentNode()->GetName());
    const ParticleUniverse::ParticleSystem& engine = *static_cast<TorvaneApi::CParticleSystemEx*>(fountain)->GetOgreObject();
    EXPECT_EQ(ParticleUniverse::ParticleSystem::PSS_STARTED, engine.getState());
    EXPECT_EQ("Showcase/Fountain", engine.getTemplateName());
    EXPECT_TRUE(RenderFrames(2));
}

}
