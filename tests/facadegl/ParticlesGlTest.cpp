// A particle system made through the facade from a template on a real GL
// application: the frames the application renders update and draw it.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{

class ParticlesGlTest : public TestSupport::FacadeSceneTest
{
};

TEST_F(ParticlesGlTest, ASystemFromATemplateIsUpdatedByRenderedFrames)
{
    TorvaneApi::IParticleSystem* sparksTemplate = facade->ParticleSystemCreateTemplate("GlSparks", Ogre::RGN_DEFAULT);
    ASSERT_NE(nullptr, sparksTemplate);
    Ogre::ParticleSystemManager::getSingleton().getTemplate("GlSparks")->setMaterialName("BaseWhite");
    TorvaneApi::IParticleSystem* sparks = facade->ParticleSystemAdd("sparks", "GlSparks");
    facade->NodeAdd("sparksNode");
    facade->ParticleSystemAttachToNode(sparks, "sparksNode");
    Scene()->getRootSceneNode()->addChild(Scene()->getSceneNode("sparksNode"));
    Scene()->getSceneNode("sparksNode")->setPosition(Camera()->getDerivedPosition() +
                                                     Camera()->getDerivedDirection() * 5);

    // No emitter plug-in is loaded: seed one long-lived particle by hand,
    // once an update has made the system's pool.
    Ogre::ParticleSystem* system = Scene()->getParticleSystem("sparks");
    system->fastForward(0.1f);
    Ogre::Particle* particle = system->createParticle();
    ASSERT_NE(nullptr, particle);
    particle->mPosition = Ogre::Vector3::ZERO;
    particle->mTimeToLive = particle->mTotalTimeToLive = 1000;

    ASSERT_TRUE(RenderFrames(6));
    EXPECT_EQ(1u, system->getNumParticles());
    EXPECT_LT(system->getParticle(0)->mTimeToLive, 1000) << "the frames advanced the system";
    EXPECT_EQ(sparks, facade->ParticleSystemGet("sparks"));

    facade->ParticleSystemRemove("sparks");
    facade->ParticleSystemRemoveTemplate("GlSparks");
    EXPECT_TRUE(RenderFrames(2));
}

}
