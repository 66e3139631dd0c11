// The project's particle templates (particles.xml) through the real graphics
// facade on the headless harness: templates made again in "Custom" on every
// load, the records a load refuses, the run without a graphics interface,
// and the calls made on an editor. Emitters and affectors need ParticleFX:
// DatabaseParticlesGlTest has them.

#include "tests/support/StageSerializer.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/support/NullTextureManager.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/RecordingEditor.h"

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Event.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IParticleSystem;

std::string TemplateFailureLine(const std::string& name)
{
    return "Database - Reading particle template ' " + name +
           " ' failed. Some graphic mesh instances may not load correctly\n";
}

/// The serializer with its run state open to the test.
using CTemplateStages = TestSupport::CStageSerializer;

class ParticleTemplatesStageTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        stages.paths.projectGraphics = folder;
        stages.modules.graphics = &harness.facade;
    }

    /// The template manager outlives the test (one root a process).
    void TearDown() override
    {
        Templates().removeAllTemplates();
        LoggedFolderTest::TearDown();
    }

    void Run(bool load, TorvaneApi::IQuernelInterface* editor = nullptr)
    {
        stages.loading = load;
        stages.modules.editor = editor;
        stages.SerializeGraphicsParticleTemplatesResources();
    }

    std::string File() const { return TestSupport::ReadFile(Path()); }
    std::string Path() const { return folder + "/particles.xml"; }

    static Ogre::ParticleSystemManager& Templates() { return Ogre::ParticleSystemManager::getSingleton(); }

    /// The names of the templates the facade lists, in its order.
    std::vector<std::string> TemplateNames()
    {
        std::vector<std::string> names;
        for (IParticleSystem* system : harness.facade.ParticleSystemGetAllTemplates())
            names.push_back(system->GetName());
        return names;
    }

    TestSupport::CHeadlessFacade harness;
    // The driver's project run also lists the textures.
    TestSupport::CNullTextureManager textureManager;
    CTemplateStages stages;
};

TEST_F(ParticleTemplatesStageTest, AMediaTemplateIsSavedAndEveryLoadMakesItOnceAgainInCustom)
{
    // As the media define it: another group, never marked serializable.
    IParticleSystem* media = harness.facade.ParticleSystemCreateTemplate("Smoke", "General");
    media->SetSerializable(false);
    media->SetPropertyValue("Particle_quota", "42");
    harness.facade.ParticleSystemCreateTemplate("Ash", "General");
    Run(false);
    const std::string saved = File();
    EXPECT_NE(std::string::npos, saved.find("<System Name=\"Smoke\" Parent_template=\"\">")) << saved;
    EXPECT_LT(saved.find("Name=\"Ash\""), saved.find("Name=\"Smoke\""));
    Templates().getTemplate("Smoke")->setParticleQuota(7);

    for (int load = 0; load < 2; ++load)
    {
        Run(true);
        EXPECT_EQ((std::vector<std::string>{"Ash", "Smoke"}), TemplateNames());
        Ogre::ParticleSystem* smoke = Templates().getTemplate("Smoke");
        ASSERT_NE(nullptr, smoke);
        EXPECT_EQ("Custom", smoke->getResourceGroupName());
        EXPECT_EQ(42u, smoke->getParticleQuota());
    }
    Run(false);
    EXPECT_EQ(saved, File());
    EXPECT_EQ("", log.Text());
}

// Through the driver the stage runs under the graphics render section, and
// its file is the project's Graphics folder's.
TEST_F(ParticleTemplatesStageTest, AProjectSaveAndLoadKeepTheTemplatesInTheGraphicsFolder)
{
    harness.facade.ParticleSystemCreateTemplate("Glow", "General")->SetPropertyValue("Particle_quota", "12");
    ASSERT_TRUE(stages.SerializeProjectOrScene(folder, false, Core::SF_PROJECT)) << log.Text();
    const std::string saved = TestSupport::ReadFile(folder + "/Common/Graphics/particles.xml");
    EXPECT_NE(std::string::npos, saved.find("<System Name=\"Glow\"")) << saved;
    Templates().removeAllTemplates();

    ASSERT_TRUE(stages.SerializeProjectOrScene(folder, true, Core::SF_PROJECT)) << log.Text();
    ASSERT_NE(nullptr, Templates().getTemplate("Glow"));
    EXPECT_EQ(12u, Templates().getTemplate("Glow")->getParticleQuota());
}

TEST_F(ParticleTemplatesStageTest, ARecordThatFailsCostsThatTemplateOnlyWithItsLine)
{
    TestSupport::WriteFile(Path(), "<Anything>"
                                   "<System Name=\"Bad\"><No_such_row Custom=\"False\" Value=\"1\"/></System>"
                                   "<Other Name=\"Good\"><Particle_quota Custom=\"False\" Value=\"9\"/></Other>"
                                   "</Anything>");
    Run(true);
    // The refused row ends its template once it exists: it stays, unfinished.
    EXPECT_EQ(TemplateFailureLine("Bad") + "Database - particles.xml: Bad No_such_row '1' is refused (Property not found)\n",
              log.Text());
    EXPECT_EQ((std::vector<std::string>{"Bad", "Good"}), TemplateNames());
    EXPECT_EQ(9u, Templates().getTemplate("Good")->getParticleQuota());
    EXPECT_TRUE(harness.facade.ParticleSystemGetTemplate("Good")->IsSerializable());
}

TEST_F(ParticleTemplatesStageTest, WithoutGraphicsASaveWarnsAndKeepsTheFileAndALoadDoesNothing)
{
    TestSupport::WriteFile(Path(), "<Systems><System Name=\"Kept\"/></Systems>");
    stages.modules.graphics = nullptr;
    Run(false);
    EXPECT_EQ("<Systems><System Name=\"Kept\"/></Systems>", File());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
    EXPECT_NE(std::string::npos, log.Text().find("particles.xml"));

    Run(true);
    EXPECT_EQ(1u, log.Lines().size());
    EXPECT_TRUE(TemplateNames().empty());
}

TEST_F(ParticleTemplatesStageTest, TheEditorMakesTheTemplatesAndListsThemAndItsRefusalIsLogged)
{
    harness.facade.ParticleSystemCreateTemplate("Kept", "General");
    TestSupport::WriteFile(Path(), "<Systems>"
                                   "<System Name=\"Refused\"/>"
                                   "<System Name=\"Kept\"><Particle_quota Custom=\"False\" Value=\"5\"/>"
                                   "<Emitters/><Affectors/></System>"
                                   "</Systems>");
    TestSupport::CRecordingEditor editor(harness.facade);
    editor.refusedTemplates.insert("Refused");
    Run(true, &editor);

    EXPECT_EQ((std::vector<std::string>{"PrepareTemplate Refused", "CreateTemplate Refused Custom 0",
                                        "PrepareTemplate Kept", "CreateTemplate Kept Custom 0", "AddResource Kept"}),
              editor.calls);
    EXPECT_EQ(TemplateFailureLine("Refused"), log.Text());
    // The editor discarded the media's template before making it again.
    EXPECT_EQ((std::vector<std::string>{"Kept"}), TemplateNames());
    EXPECT_EQ("Custom", Templates().getTemplate("Kept")->getResourceGroupName());
    EXPECT_EQ(5u, Templates().getTemplate("Kept")->getParticleQuota());
}

TEST_F(ParticleTemplatesStageTest, AnEditorWithoutTheTemplateServiceLeavesTheTemplatesToTheGraphics)
{
    TestSupport::WriteFile(Path(), "<Systems><System Name=\"Plain\"/></Systems>");
    TestSupport::CRecordingEditor editor(harness.facade);
    editor.withParticleTools = false;
    Run(true, &editor);
    EXPECT_TRUE(editor.calls.empty());
    EXPECT_EQ((std::vector<std::string>{"Plain"}), TemplateNames());
    EXPECT_EQ("Custom", Templates().getTemplate("Plain")->getResourceGroupName());
}

}
