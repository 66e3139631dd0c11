// Extended particle systems on a real GL application: a started system
// draws its techniques' particles through their ParticleFX systems, which
// the frames update; a paused one keeps them drawn and still; a stopped one
// draws nothing.

#include "tests/support/FacadeScene.h"
#include "tests/support/RenderTargetImage.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/ParticleSystemEx.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

namespace
{

class ParticleSystemExGlTest : public TestSupport::FacadeSceneTest
{
protected:
    /// The templates go before the application does.
    void TearDown() override
    {
        if (Ogre::ParticleSystemManager::getSingletonPtr() != nullptr)
            Ogre::ParticleSystemManager::getSingleton().removeAllTemplates();
        FacadeSceneTest::TearDown();
    }

    /// A ParticleFX template drawing unlit, one unit wide.
    void AddTemplate(const std::string& name)
    {
        Ogre::ParticleSystem* made = Ogre::ParticleSystemManager::getSingleton().createTemplate(name, Ogre::RGN_DEFAULT);
        made->setMaterialName("BaseWhiteNoLighting");
        made->setDefaultDimensions(1, 1);
    }

    static ParticleUniverse::ParticleSystem& Engine(TorvaneApi::IParticleSystemEx* api)
    {
        return *static_cast<TorvaneApi::CParticleSystemEx*>(api)->GetOgreObject();
    }

    /// One long-lived green particle in the first technique's inner system
    /// (no emitter plug-in is loaded), once an update has made its pool.
    static Ogre::Particle* Seed(TorvaneApi::IParticleSystemEx* api)
    {
        Ogre::ParticleSystem* inner = Engine(api).getTechnique(size_t(0))->getInnerSystem();
        inner->fastForward(0.1f);
        Ogre::Particle* particle = inner->createParticle();
        if (particle != nullptr)
        {
            // Particles live in world space: at the system's node.
            particle->mPosition = Engine(api).getParentNode()->_getDerivedPosition();
            particle->mTimeToLive = particle->mTotalTimeToLive = 1000;
            particle->mColour = Ogre::ColourValue::Green;
        }
        return particle;
    }

    int GreenPixels() { return TestSupport::GreenPixelsOfAFreshFrame(Window()); }
};

TEST_F(ParticleSystemExGlTest, AStartedSystemDrawsItsParticlesAPausedOneHoldsThemAStoppedOneDrawsNothing)
{
    AddTemplate("GlPuffEx");
    TorvaneApi::IParticleSystemEx* puff = facade->ParticleSystemExAdd("puffEx", "GlPuffEx");
    Scene()->getRootSceneNode()
        ->createChildSceneNode(Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 5)
        ->attachObject(&Engine(puff));

    Seed(puff);
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_EQ(0, GreenPixels()) << "not started";

    puff->Start();
    Ogre::Particle* particle = Seed(puff);
    ASSERT_NE(nullptr, particle);
    ASSERT_TRUE(RenderFrames(4));
    EXPECT_GT(GreenPixels(), 100);
    EXPECT_LT(particle->mTimeToLive, 1000) << "the frames advanced the system";

    puff->Pause();
    const Ogre::Real paused = particle->mTimeToLive;
    ASSERT_TRUE(RenderFrames(4));
    EXPECT_GT(GreenPixels(), 100);
    EXPECT_EQ(paused, particle->mTimeToLive);

    puff->Stop();
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_EQ(0, GreenPixels());
    facade->ParticleSystemExRemove(puff);
    EXPECT_TRUE(RenderFrames(2));
}

}
