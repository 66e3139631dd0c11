// The scene's particle systems (particles.xml) with real ParticleFX emitters
// and affectors on a GL application: a round trip that gives the same file
// again, the emitters and affectors of the file in place of the template's,
// the direction from its element's attributes, the hand-made layouts the
// writer never produces, and the failures that cost one system only.

#include "tests/database/gl/StageGlTest.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/RecordingEditor.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;
using TorvaneApi::IParticleSystem;

std::string SystemFailureLine(const std::string& name)
{
    return "Database - Reading particle system instance ' " + name + " ' failed. The scene may not look correctly\n";
}

/// The serializer with its run state open to the test.
using CSystemStages = TestSupport::CStageSerializer;

class ParticleSystemsGlTest : public TestSupport::CStageGlTest
{
protected:
    void BeforeSetup(Prismane::CGraphicApplicationManager&) override
    {
        WriteFile(folder + "/Bin/main.cfg",
                  "[graphics_plugins]\nRenderSystem_GL\nCodec_STBI\nPlugin_ParticleFX\n[/graphics_plugins]\n");
    }

    void ClearScene() override
    {
        facade->ParticleSystemRemoveAll();
        facade->ParticleSystemRemoveAllTemplates();
    }

    void Run(bool load, std::uint16_t mode = Vaultane::SM_BY_PATH, TorvaneApi::IQuernelInterface* editor = nullptr)
    {
        stages.loading = load;
        stages.mode = mode;
        stages.modules.editor = editor;
        stages.SerializeGraphicsParticleInstances();
    }

    std::string Path() const { return stages.paths.sceneGraphics + "/particles.xml"; }

    /// A template whose own emitter and affector a loaded system must not keep.
    void MakeTemplate()
    {
        IParticleSystem* fountain = facade->ParticleSystemCreateTemplate("Fountain", "General");
        fountain->AddEmitter("Ring");
        fountain->AddAffector("Scaler");
    }

    /// "Spray" on "Rig": two emitters, one of them aimed, and one affector.
    IParticleSystem* MakeSpray()
    {
        IParticleSystem* spray = facade->ParticleSystemAdd("Spray", "Fountain");
        AddNode("Rig")->AttachParticleSystem(spray);
        spray->RemoveAllEmitters();
        spray->RemoveAllAffectors();
        TorvaneApi::IParticleEmitter* jet = spray->AddEmitter("Point");
        jet->SetDirection(TorvaneMath::CVector3(0, 0, 1));
        jet->SetPropertyValue("Emission_rate", "40");
        spray->AddEmitter("Box");
        spray->AddAffector("LinearForce");
        spray->SetRenderingDistance(25.0f);
        return spray;
    }

    std::vector<std::string> EmitterTypes(IParticleSystem& system)
    {
        std::vector<std::string> types;
        for (unsigned short i = 0; i < system.GetNumEmiters(); ++i)
            types.push_back(system.GetEmitter(i)->GetPropertyValue("Type"));
        return types;
    }

    std::vector<std::string> AffectorTypes(IParticleSystem& system)
    {
        std::vector<std::string> types;
        for (unsigned short i = 0; i < system.GetNumAffectors(); ++i)
            types.push_back(system.GetAffector(i)->GetPropertyValue("Type"));
        return types;
    }

};

TEST_F(ParticleSystemsGlTest, SaveLoadAndSaveGiveTheSameFileWithTheSavedPartsInPlaceOfTheTemplates)
{
    ASSERT_TRUE(facade);
    MakeTemplate();
    MakeSpray()->SetPropertyValue("Prefab_state", "True");
    Run(false);
    const std::string saved = ReadFile(Path());
    EXPECT_EQ("False", facade->ParticleSystemGet("Spray")->GetPropertyValue("Prefab_state"))
        << "every save unmarks what it writes";
    EXPECT_NE(std::string::npos, saved.find("<Visible Custom=\"False\" Value=\"True\""));
    EXPECT_NE(std::string::npos, saved.find("<Direction X=\""));
    EXPECT_EQ(std::string::npos, saved.find("Name=\"Fountain\"")) << "templates stay out of the scene file";
    // Scene systems stay out of the project's template file.
    stages.loading = false;
    stages.SerializeGraphicsParticleTemplatesResources();
    EXPECT_EQ(std::string::npos, ReadFile(folder + "/Project/particles.xml").find("Spray"));

    facade->ParticleSystemRemoveAll();
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    IParticleSystem* spray = facade->ParticleSystemGet("Spray");
    ASSERT_NE(nullptr, spray);
    EXPECT_EQ("Rig", spray->GetPropertyValue("Parent_node"));
    EXPECT_EQ("Fountain", spray->GetPropertyValue("Parent_template"));
    EXPECT_EQ((std::vector<std::string>{"Point", "Box"}), EmitterTypes(*spray));
    EXPECT_EQ((std::vector<std::string>{"LinearForce"}), AffectorTypes(*spray));
    EXPECT_FLOAT_EQ(1, spray->GetEmitter(0)->GetDirection().z);
    EXPECT_FLOAT_EQ(40, spray->GetEmitter(0)->GetEmissionRate());

    Run(false);
    EXPECT_EQ(saved, ReadFile(Path()));
}

// What the writer never produces: a system without emitters, rows under
// "Direction" that disagree with its attributes, a number that is no number,
// an element between the lists and elements after them.
TEST_F(ParticleSystemsGlTest, HandMadeLayoutsLoadByTheirStructure)
{
    ASSERT_TRUE(facade);
    MakeTemplate();
    WriteFile(Path(), "<Systems>"
                      "<System Name=\"Bare\" Parent_template=\"Fountain\" Parent_node=\"\" Instanced=\"False\">"
                      "<Emitters /><Affectors><Affector Type=\"Rotator\" /><Affector Type=\"ColourFader\" />"
                      "</Affectors></System>"
                      "<System Name=\"Aimed\" Parent_template=\"Fountain\" Parent_node=\"\">"
                      "<Emitters><Emitter Type=\"Point\"><Direction X=\"1\" Y=\"abc\" Z=\"0\">"
                      "<X Custom=\"False\" Value=\"0\" /><Y Custom=\"False\" Value=\"5\" /></Direction>"
                      "</Emitter></Emitters>"
                      "<Between><Affector Type=\"Scaler\" /></Between>"
                      "<Affectors><Affector Type=\"Rotator\" /></Affectors>"
                      "<Particle_quota Custom=\"False\" Value=\"7\" /></System>"
                      "</Systems>");
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    IParticleSystem* bare = facade->ParticleSystemGet("Bare");
    EXPECT_EQ(0, bare->GetNumEmiters());
    EXPECT_EQ((std::vector<std::string>{"Rotator", "ColourFader"}), AffectorTypes(*bare));
    IParticleSystem* aimed = facade->ParticleSystemGet("Aimed");
    const TorvaneMath::CVector3 direction = aimed->GetEmitter(0)->GetDirection();
    EXPECT_FLOAT_EQ(1, direction.x);
    EXPECT_FLOAT_EQ(0, direction.y);
    EXPECT_EQ((std::vector<std::string>{"Scaler"}), AffectorTypes(*aimed)) << "the element after the emitters";
    EXPECT_NE(7u, aimed->GetParticleQuota()) << "nothing after the affectors is read";
}

// A missing template, a missing node, a part the engine cannot make and a
// row the system does not have: each costs its own system, the next loads.
TEST_F(ParticleSystemsGlTest, AFailingSystemCostsThatSystemOnly)
{
    ASSERT_TRUE(facade);
    MakeTemplate();
    WriteFile(Path(), "<Systems>"
                      "<System Name=\"NoTemplate\" Parent_template=\"Missing\" Parent_node=\"\" />"
                      "<System Name=\"NoNode\" Parent_template=\"Fountain\" Parent_node=\"Nowhere\">"
                      "<Particle_quota Custom=\"False\" Value=\"7\" /></System>"
                      "<System Name=\"BadPart\" Parent_template=\"Fountain\" Parent_node=\"\">"
                      "<Emitters><Emitter Type=\"NoSuchEmitter\"><Position><X Value=\"1\" /></Position>"
                      "</Emitter></Emitters><Affectors /></System>"
                      "<System Name=\"BadRow\" Parent_template=\"Fountain\" Parent_node=\"\">"
                      "<No_such_row Custom=\"False\" Value=\"1\" /></System>"
                      "<System Name=\"Last\" Parent_template=\"Fountain\" Parent_node=\"\">"
                      "<Particle_quota Custom=\"False\" Value=\"9\" /></System>"
                      "<System Parent_template=\"Fountain\" />"
                      "</Systems>");
    Run(true);
    EXPECT_EQ(SystemFailureLine("NoTemplate") + SystemFailureLine("NoNode") + SystemFailureLine("BadPart") +
                  SystemFailureLine("BadRow") +
                  "Database - particles.xml: BadRow No_such_row '1' is refused (Property not found)\n" +
                  SystemFailureLine(""),
              databaseLog.Text());
    EXPECT_FALSE(facade->HasParticleSystem("NoTemplate"));
    IParticleSystem* unplaced = facade->ParticleSystemGet("NoNode");
    EXPECT_EQ("", unplaced->GetPropertyValue("Parent_node"));
    EXPECT_EQ((std::vector<std::string>{"Ring"}), EmitterTypes(*unplaced)) << "kept as the template made it";
    EXPECT_NE(7u, unplaced->GetParticleQuota());
    EXPECT_EQ(9u, facade->ParticleSystemGet("Last")->GetParticleQuota());
}

// A prefab's systems carry the prefix, and so do their nodes, except the
// scene root, which keeps its name.
TEST_F(ParticleSystemsGlTest, APrefabPrefixesSystemsAndNodesButNotTheSceneRoot)
{
    ASSERT_TRUE(facade);
    MakeTemplate();
    AddNode("P_Rig");
    stages.names.prefabPrefix = "P_";
    WriteFile(Path(), "<Systems>"
                      "<System Name=\"A\" Parent_template=\"Fountain\" Parent_node=\"SceneRoot\" />"
                      "<System Name=\"B\" Parent_template=\"Fountain\" Parent_node=\"Rig\" />"
                      "</Systems>");
    Run(true, Vaultane::SM_PREFAB);
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ(facade->NodeGet("SceneRoot")->GetName(), facade->ParticleSystemGet("P_A")->GetPropertyValue("Parent_node"));
    EXPECT_EQ("P_Rig", facade->ParticleSystemGet("P_B")->GetPropertyValue("Parent_node"));
}

// Each emitter and affector element chooses its own road: one not
// instanced goes through the editor's particle tools, also under an
// instanced system made directly.
TEST_F(ParticleSystemsGlTest, PartsNotInstancedGoThroughTheParticleEditor)
{
    ASSERT_TRUE(facade);
    MakeTemplate();
    WriteFile(Path(), "<Systems>"
                      "<System Name=\"Direct\" Parent_template=\"Fountain\" Parent_node=\"\" Instanced=\"True\">"
                      "<Emitters><Emitter Type=\"Point\"><Position><X Custom=\"False\" Value=\"1\" /></Position>"
                      "</Emitter><Emitter Type=\"Box\" Instanced=\"True\"><Position><X Custom=\"False\" Value=\"2\" />"
                      "</Position></Emitter></Emitters>"
                      "<Affectors><Affector Type=\"Rotator\" /></Affectors></System>"
                      "</Systems>");
    TestSupport::CRecordingEditor editor(*facade);
    editor.particleSystem = facade->ParticleSystemAdd("Edited", "Fountain");
    Run(true, Vaultane::SM_BY_PATH, &editor);
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ((std::vector<std::string>{"AddParticleEmitter Point 0", "AddParticleAffector Rotator 0"}), editor.calls);
    EXPECT_EQ((std::vector<std::string>{"Box"}), EmitterTypes(*facade->ParticleSystemGet("Direct")));
    EXPECT_EQ((std::vector<std::string>{"Ring", "Point"}), EmitterTypes(*editor.particleSystem));
}

}
