// The project's particle templates (particles.xml) with real ParticleFX
// emitters and affectors on a GL application: a save, a load and a save
// again give the same file, affectors without emitters stay, the direction
// comes from the attributes of its element, a part the engine cannot make
// costs its template only, and the editor adds the parts it is asked for.

#include "tests/support/StageSerializer.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/RecordingEditor.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <OGRE/OgreParticleSystemManager.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;
using TorvaneApi::IParticleSystem;

std::string FailureLine(const std::string& name)
{
    // The tests compare the whole log text, so the spaces inside the quotes and the closing
    // newline have to match exactly.
    return "Database - Reading particle template ' " + name +
           " ' failed. Some graphic mesh instances may not load correctly\n";
}

/// The serializer with its run state open to the test.
using CStages = TestSupport::CStageSerializer;

// Runs the template stage of the serializer directly against a real facade. Each test gets a fresh
// fixture, so the stage state and the captured log start empty.
class ParticleTemplatesGlTest : public TestSupport::FacadeSceneTest
{
protected:
    // The plugin list has to be on disk before the application starts. Plugin_ParticleFX supplies
    // the emitter and affector types such as Point, Box, LinearForce and Scaler; without it none
    // of them could be made.
    void BeforeSetup(Prismane::CGraphicApplicationManager&) override
    {
        WriteFile(folder + "/Bin/main.cfg",
                  "[graphics_plugins]\nRenderSystem_GL\nCodec_STBI\nPlugin_ParticleFX\n[/graphics_plugins]\n");
    }

    void AfterSetup() override
    {
        // The base goes first because the lines below read the facade.
        FacadeSceneTest::AfterSetup();
        Vaultane::SetDatabaseLog(&databaseLog);
        // Makes the stage read and write the same file that Path() names.
        stages.paths.projectGraphics = folder;
        stages.modules.graphics = facade.get();
    }

    void TearDown() override
    {
        // The log is a member of this fixture, so the serializer's pointer to it is cleared before
        // the fixture goes away.
        Vaultane::SetDatabaseLog(nullptr);
        // The facade can be null when setup failed. Templates are removed while it still exists,
        // before the base tears down.
        if (facade)
            facade->ParticleSystemRemoveAllTemplates();
        FacadeSceneTest::TearDown();
    }

    // Loads from Path() when load is true, otherwise saves to it. The editor is set on every call,
    // so a run without one also clears the pointer left by an earlier run.
    void Run(bool load, TorvaneApi::IQuernelInterface* editor = nullptr)
    {
        stages.loading = load;
        stages.modules.editor = editor;
        stages.SerializeGraphicsParticleTemplatesResources();
    }

    std::string Path() const { return folder + "/particles.xml"; }
    IParticleSystem* Template(const std::string& name) { return facade->ParticleSystemGetTemplate(name); }

    /// A fountain of two emitters and two affectors, and a drift of affectors only.
    void MakeTemplates()
    {
        IParticleSystem* fountain = facade->ParticleSystemCreateTemplate("Fountain", "General");
        fountain->SetPropertyValue("Particle_quota", "250");
        TorvaneApi::IParticleEmitter* jet = fountain->AddEmitter("Point");
        jet->SetDirection(TorvaneMath::CVector3(0, 1, 0));
        jet->SetPropertyValue("Emission_rate", "40");
        fountain->AddEmitter("Box")->SetDirection(TorvaneMath::CVector3(1, 0, 0));
        fountain->AddAffector("LinearForce");
        fountain->AddAffector("ColourFader");
        IParticleSystem* drift = facade->ParticleSystemCreateTemplate("Drift", "General");
        // With no emitter here, a load that reached affectors only by way of emitters would lose
        // this one.
        drift->AddAffector("Scaler")->SetParameter("rate", "3");
    }

    CStages stages;
    TestSupport::CMemoryLog databaseLog;
};

TEST_F(ParticleTemplatesGlTest, SaveLoadAndSaveGiveTheSameFileWithEveryPartBack)
{
    ASSERT_TRUE(facade);
    MakeTemplates();
    Run(false);
    // Kept in memory because the second save writes over the same file.
    const std::string saved = ReadFile(Path());
    // Something else in their place, as another project had left them.
    facade->ParticleSystemRemoveAllTemplates();
    // A template of the same name with an emitter that the file does not have. The load must
    // replace it and not add to it: Drift is expected back with 0 emitters, so Ring has to be
    // gone.
    facade->ParticleSystemCreateTemplate("Drift", "General")->AddEmitter("Ring");

    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    IParticleSystem* fountain = Template("Fountain");
    ASSERT_NE(nullptr, fountain);
    EXPECT_EQ(2, fountain->GetNumEmiters());
    EXPECT_EQ(2, fountain->GetNumAffectors());
    EXPECT_EQ(250u, fountain->GetParticleQuota());
    EXPECT_EQ("Box", fountain->GetEmitter(1)->GetPropertyValue("Type"));
    EXPECT_FLOAT_EQ(40, fountain->GetEmitter(0)->GetEmissionRate());
    EXPECT_FLOAT_EQ(1, fountain->GetEmitter(0)->GetDirection().y);
    IParticleSystem* drift = Template("Drift");
    ASSERT_NE(nullptr, drift);
    EXPECT_EQ(0, drift->GetNumEmiters());
    ASSERT_EQ(1, drift->GetNumAffectors());
    EXPECT_EQ("Scaler", drift->GetAffector(0)->GetPropertyValue("Type"));
    EXPECT_EQ("3", drift->GetAffector(0)->GetParameter("rate"));
    // The templates were created in "General", yet a loaded one belongs to "Custom".
    EXPECT_EQ("Custom", Ogre::ParticleSystemManager::getSingleton().getTemplate("Drift")->getResourceGroupName());

    Run(false);
    // Comparing the full text also covers the written values that have no check of their own
    // above.
    EXPECT_EQ(saved, ReadFile(Path()));
}

TEST_F(ParticleTemplatesGlTest, TheDirectionComesFromItsElementsAttributesNotFromItsRows)
{
    ASSERT_TRUE(facade);
    // The attributes give 0, 0, 1 while the X row below them says 5. The expected x of 0 and the
    // empty log show that rows under Direction are neither applied nor reported, even an unknown
    // one. The Position row after it still applies, giving y 2.
    WriteFile(Path(), "<Systems><System Name=\"Aimed\"><Emitters><Emitter Name=\"ignored\" Type=\"Point\">"
                      "<Direction X=\"0\" Y=\"0\" Z=\"1\"><X Custom=\"False\" Value=\"5\"/>"
                      "<No_such_row Custom=\"False\" Value=\"1\"/></Direction>"
                      "<Position><Y Custom=\"False\" Value=\"2\"/></Position>"
                      "</Emitter></Emitters></System></Systems>");
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    TorvaneApi::IParticleEmitter* emitter = Template("Aimed")->GetEmitter(0);
    const TorvaneMath::CVector3 direction = emitter->GetDirection();
    EXPECT_FLOAT_EQ(0, direction.x);
    EXPECT_FLOAT_EQ(1, direction.z);
    EXPECT_FLOAT_EQ(2, emitter->GetPosition().y);
}

TEST_F(ParticleTemplatesGlTest, APartTheEngineCannotMakeCostsItsTemplateOnly)
{
    ASSERT_TRUE(facade);
    // The sound system stands last, so it loads only if both failures before it leave the loop
    // running.
    WriteFile(Path(), "<Systems>"
                      "<System Name=\"Broken\"><Emitters><Emitter Type=\"NoSuchEmitter\"/></Emitters></System>"
                      "<System Name=\"Odd\"><Emitters><Emitter Type=\"Point\">"
                      "<Direction X=\"nan\" Y=\"0\" Z=\"1\"><X Custom=\"False\" Value=\"0\"/></Direction>"
                      "</Emitter></Emitters></System>"
                      "<System Name=\"Fine\"><Affectors><Affector Type=\"Rotator\"/></Affectors></System>"
                      "</Systems>");
    Run(true);
    // Lines come in file order. The emitter that cannot be made gives one line, while the refused
    // number gives the failure line and then a second one naming the attribute and its value.
    EXPECT_EQ(FailureLine("Broken") + FailureLine("Odd") + "Database - particles.xml: Odd Direction X 'nan' is not a finite number\n",
              databaseLog.Text());
    // Stops the test here on a missing template, since the next line dereferences it.
    ASSERT_NE(nullptr, Template("Fine"));
    EXPECT_EQ(1, Template("Fine")->GetNumAffectors());
}

TEST_F(ParticleTemplatesGlTest, TheEditorAddsTheEmittersAndAffectorsToTheTemplateItMade)
{
    ASSERT_TRUE(facade);
    MakeTemplates();
    Run(false);
    // Leaves the saved file as the only source, so whatever exists after the load was made through
    // the editor.
    facade->ParticleSystemRemoveAllTemplates();
    TestSupport::CRecordingEditor editor(*facade);
    Run(true, &editor);

    // Drift comes first although Fountain was made first. Each template is prepared, created and
    // added as a resource before its parts, and emitters precede affectors.
    EXPECT_EQ((std::vector<std::string>{"PrepareTemplate Drift", "CreateTemplate Drift Custom 0", "AddResource Drift",
                                        "AddAffector Scaler 0", "PrepareTemplate Fountain",
                                        "CreateTemplate Fountain Custom 0", "AddResource Fountain", "AddEmitter Point 0",
                                        "AddEmitter Box 0", "AddAffector LinearForce 0", "AddAffector ColourFader 0"}),
              editor.calls);
    EXPECT_EQ("", databaseLog.Text());
    // The recording editor passes its calls on to the facade, so the parts really exist.
    EXPECT_EQ(2, Template("Fountain")->GetNumEmiters());
    // The parameter arrives as well, though no recorded call mentions it.
    EXPECT_EQ("3", Template("Drift")->GetAffector(0)->GetParameter("rate"));
}

}
