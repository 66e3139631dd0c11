// The particle-system, emitter and affector components over real ParticleFX
// systems: linked by name and by index, the emitter moved, aimed and hidden,
// an index past the system's count refused with the link kept, and a link
// let go when its emitter goes.

#include "tests/logicgl/LogicSceneTest.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

namespace
{

using TorvaneApi::IComponent;
using TorvaneMath::CVector3;

// Runs particle components against a live Ogre scene holding one system, "fountain", built once
// per test in AfterSetup. Part makes a component through the logic API, names its system and then
// its index, and hands it back linked. The tests then compare what the component holds with what
// the facade or Ogre itself reports, so that a value merely cached in the component would not
// pass. Systems and templates are removed again in BeforeFacadeGoes, while the facade can still be
// called.
class ParticleComponentsGlTest : public TestSupport::LogicSceneTest
{
protected:
    void BeforeSetup(Prismane::CGraphicApplicationManager&) override
    {
        // Point, Box, LinearForce and ColourFader come from Plugin_ParticleFX, so the plugin must
        // be on the list before Ogre starts and AfterSetup asks for them.
        TestSupport::WriteFile(folder + "/Bin/main.cfg",
                               "[graphics_plugins]\nRenderSystem_GL\nCodec_STBI\nPlugin_ParticleFX\n[/graphics_plugins]\n");
    }

    void AfterSetup() override
    {
        LogicSceneTest::AfterSetup();
        facade->ParticleSystemCreateTemplate("ComponentBase", Ogre::RGN_DEFAULT);
        fountain = facade->ParticleSystemAdd("fountain", "ComponentBase");
        // Two emitters and two affectors make 0 and 1 the valid indices and 2 the first one past
        // the end.
        fountain->AddEmitter("Point");
        fountain->AddEmitter("Box");
        fountain->AddAffector("LinearForce");
        fountain->AddAffector("ColourFader");
    }

    void BeforeFacadeGoes() override
    {
        facade->ParticleSystemRemoveAll();
        facade->ParticleSystemRemoveAllTemplates();
    }

    /// A component of `type` linked to the system's part at `index`.
    IComponent* Part(const std::string& type, const char* index)
    {
        IComponent* component = api.ComponentAdd(type + index, type, nullptr);
        // The system is named first because the index in the next row counts within that system.
        component->SetPropertyValue("System", "fountain");
        component->SetPropertyValue("Object", index);
        return component;
    }

    TorvaneApi::IParticleSystem* fountain = nullptr;
};

TEST_F(ParticleComponentsGlTest, ComponentsLinkByNameAndIndex)
{
    IComponent* system = api.ComponentAdd("fountainSystem", "ParticleSystem", nullptr);
    system->SetPropertyValue("Object", "fountain");
    EXPECT_EQ(fountain, system->GetWrappedObject());
    system->SetVisible(false);
    EXPECT_FALSE(Scene()->getParticleSystem("fountain")->getVisible());

    IComponent* box = Part("ParticleEmitter", "1");
    IComponent* fader = Part("ParticleAffector", "1");
    EXPECT_EQ(fountain->GetEmitter(1), box->GetWrappedObject());
    EXPECT_EQ(fountain->GetAffector(1), fader->GetWrappedObject());
    EXPECT_EQ("1", box->GetPropertyValue("Object"));
    EXPECT_EQ("fountain", fader->GetPropertyValue("System"));
}

TEST_F(ParticleComponentsGlTest, AnEmitterComponentMovesAimsAndHidesItsEmitter)
{
    IComponent* box = Part("ParticleEmitter", "1");
    Ogre::ParticleEmitter* emitter = Scene()->getParticleSystem("fountain")->getEmitter(1);
    box->SetPosition(CVector3(1, 2, 3));
    box->SetDirection(CVector3(0, 0, -1));
    box->SetVisible(false);
    EXPECT_EQ(Ogre::Vector3(1, 2, 3), emitter->getPosition());
    EXPECT_EQ(Ogre::Vector3(0, 0, -1), emitter->getDirection());
    EXPECT_FALSE(emitter->getEnabled());

    // Moved on Ogre's object directly: the component last set (1, 2, 3), so reading (4, 5, 6)
    // shows the getter asks the emitter.
    emitter->setPosition(Ogre::Vector3(4, 5, 6));
    EXPECT_EQ(CVector3(4, 5, 6), box->GetPosition()) << "read back from the emitter";
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}

TEST_F(ParticleComponentsGlTest, AnIndexPastTheCountIsRefusedAndTheLinkKept)
{
    for (const char* type : {"ParticleEmitter", "ParticleAffector"})
    {
        IComponent* component = Part(type, "0");
        Core::CBase* linked = component->GetWrappedObject();
        // 2 equals the count, -1 is below the range, and 65536 would become the valid index 0 if
        // it were cut to 16 bits.
        for (const char* index : {"2", "-1", "65536"})
        {
            try
            {
                component->SetPropertyValue("Object", index);
                // ADD_FAILURE records the failure without throwing, so the loop goes on to the
                // link check.
                ADD_FAILURE() << type << " " << index << ": no exception";
            }
            catch (const Core::CCoreException& failure)
            {
                EXPECT_EQ(Core::E_ITEM_NOT_FOUND, failure.GetErrorCode()) << type << " " << index;
            }
            EXPECT_EQ(linked, component->GetWrappedObject()) << type << " " << index;
        }
    }
}

TEST_F(ParticleComponentsGlTest, ALinkGoesWithItsEmitter)
{
    IComponent* point = Part("ParticleEmitter", "0");
    ASSERT_NE(nullptr, point->GetWrappedObject());
    // The component is not told directly; its link has to end through the emitter's own removal.
    fountain->RemoveEmitter(0);
    EXPECT_EQ(nullptr, point->GetWrappedObject());
    point->SetPosition(CVector3(1, 1, 1));  // kept by the component alone
    EXPECT_EQ(CVector3(1, 1, 1), point->GetPosition());
}

}
