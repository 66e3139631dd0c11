// The project's physics materials (pmaterials.xml) and the scene's physics
// settings (physics.xml), kept through the physics module's own API object.

#include "tests/support/BuildTree.h"
#include "tests/support/StageSerializer.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "physics/api/PhysicsAPIInterface.h"

#include <Core/Event.h>
#include <Core/Log.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Physics.h>

#include "tests/database/LoggedFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TorvaneApi::IPhysicsMaterial;

const char* const kDefault = "Default_physics_material";

std::string FailureLine(const std::string& name)
{
    return "Database - Reading physics material ' " + name + " ' failed. Some geometries may not work correctly\n";
}

/// The serializer interface with its run state open to the test. The sound
/// stage, the last project stage, only notes that it ran.
class CMaterialStages : public TestSupport::CStageSerializer
{
public:
    void SerializeSoundResources() override { soundStageRan = true; }

    bool soundStageRan = false;
};

/// An editor whose material tool makes stock materials and refuses the
/// default one; it records the names it is asked for.
class CMaterialEditor : public TorvaneApi::IQuernelInterface,
                        public TorvaneApi::IEditorManager,
                        public TorvaneApi::IPhysicsMaterialEditor
{
public:
    explicit CMaterialEditor(TorvaneApi::IPhysicsInterface& thePhysics) : physics(thePhysics) {}
    TorvaneApi::IEditorController* GetController() override { return nullptr; }
    TorvaneApi::IEditorSaveSelection* GetSaveSelection() override { return nullptr; }
    TorvaneApi::IEditorManager* GetEditorManager() override { return this; }
    TorvaneApi::ISceneExplorer* GetSceneExplorer() override { return nullptr; }
    TorvaneApi::IMeshInstanceBuilder* GetMeshInstanceBuilder() override { return nullptr; }
    TorvaneApi::IPhysicsMaterialEditor* GetPhysicsMaterialEditor() override { return this; }
    IPhysicsMaterial* CreateMaterial(const std::string& name, bool) override
    {
        asked.push_back(name);
        return name == kDefault ? nullptr : physics.MaterialAddToStock(name);
    }

    std::vector<std::string> asked;

private:
    TorvaneApi::IPhysicsInterface& physics;
};

class PhysicsMaterialsStageTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        stages.paths.projectPhysics = stages.paths.scenePhysics = folder;
        stages.modules.physics = &physics;
    }

    /// The stock outlives the test: own materials go, the default one gets a
    /// new material's values back.
    void TearDown() override
    {
        std::vector<std::string> own;
        for (IPhysicsMaterial* material : physics.MaterialGetAll())
            if (material->GetName() != kDefault)
                own.push_back(material->GetName());
        for (const std::string& name : own)
            physics.MaterialRemoveFromStock(name);
        IPhysicsMaterial* fresh = physics.MaterialAddToStock("PhysicsMaterialsStageTest.fresh");
        physics.MaterialCopy(Default(), fresh);
        physics.MaterialRemoveFromStock(fresh);
        LoggedFolderTest::TearDown();
    }

    void RunMaterials(bool load)
    {
        stages.loading = load;
        stages.SerializePhysicsMaterialsResources();
    }

    IPhysicsMaterial* Default() { return physics.MaterialGetFromStock(kDefault); }

    IPhysicsMaterial* Added(const std::string& name, float friction)
    {
        IPhysicsMaterial* material = physics.MaterialAddToStock(name);
        material->SetFriction(friction);
        return material;
    }

    TorvaneApi::CPhysicsAPIInterface physics{0, nullptr};
    CMaterialStages stages;
};

TEST_F(PhysicsMaterialsStageTest, MaterialsRoundTripWithTheirValues)
{
    IPhysicsMaterial* ice = Added("Ice", 0.05f);
    ice->SetIsBouncy(false);
    ice->SetCategoryBitfiled(6);
    Default()->SetFriction(2.5f);
    RunMaterials(false);

    const std::string text = ReadFile(folder + "/pmaterials.xml");
    EXPECT_EQ(0u, text.find("<Materials>\n    <Material Name=\"Default_physics_material\" Instanced=\"False\">\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("<Material Name=\"Ice\" Instanced=\"False\">")) << text;

    // The project opened afresh: the stock holds only the default material,
    // with other values.
    physics.MaterialRemoveFromStock("Ice");
    Default()->SetFriction(9);
    RunMaterials(true);

    EXPECT_FLOAT_EQ(2.5f, Default()->GetFriction());
    ASSERT_TRUE(physics.MaterialExistsInStock("Ice"));
    ice = physics.MaterialGetFromStock("Ice");
    EXPECT_FLOAT_EQ(0.05f, ice->GetFriction());
    EXPECT_FALSE(ice->GetIsBouncy());
    EXPECT_EQ(6u, ice->GetCategoryBitfiled());
    EXPECT_EQ("", log.Text());
}

TEST_F(PhysicsMaterialsStageTest, ASecondLoadLogsEachOwnMaterialAndChangesOnlyTheDefault)
{
    IPhysicsMaterial* ice = Added("Ice", 0.05f);
    Added("Mud", 3);
    Default()->SetFriction(2.5f);
    RunMaterials(false);

    ice->SetFriction(1);
    Default()->SetFriction(9);
    RunMaterials(true);

    EXPECT_EQ(FailureLine("Ice") + FailureLine("Mud"), log.Text());
    EXPECT_FLOAT_EQ(1, ice->GetFriction());
    EXPECT_FLOAT_EQ(2.5f, Default()->GetFriction());
}

TEST_F(PhysicsMaterialsStageTest, ASubCollectionMarkedNotSerializableGivesNoElement)
{
    IPhysicsMaterial* felt = Added("Felt", 1);
    felt->AddCollection("Kept");
    felt->AddCollection("Hidden")->SetSerializable(false);
    RunMaterials(false);

    const std::string text = ReadFile(folder + "/pmaterials.xml");
    EXPECT_NE(std::string::npos, text.find("<Kept />")) << text;
    EXPECT_EQ(std::string::npos, text.find("Hidden")) << text;
}

TEST_F(PhysicsMaterialsStageTest, WithTheEditorEveryMaterialIsMadeThroughIt)
{
    Added("Ice", 0.05f);
    RunMaterials(false);
    physics.MaterialRemoveFromStock("Ice");
    CMaterialEditor editor(physics);
    stages.modules.editor = &editor;
    RunMaterials(true);

    EXPECT_EQ((std::vector<std::string>{kDefault, "Ice"}), editor.asked);
    EXPECT_EQ(FailureLine(kDefault), log.Text());
    EXPECT_FLOAT_EQ(0.05f, physics.MaterialGetFromStock("Ice")->GetFriction());
}

// The sample project ships its materials: each is read whole.
TEST_F(PhysicsMaterialsStageTest, TheSampleProjectsMaterialsLoad)
{
    stages.paths.projectPhysics = TestSupport::SampleFolder() + "/Common/Physics";
    RunMaterials(true);
    EXPECT_EQ("", log.Text());
    EXPECT_LT(1u, physics.MaterialGetAll().size());
}

// Materials declare no "Instanced" row; asking for it by name failed the
// stage, so a project save never wrote its materials.
TEST_F(PhysicsMaterialsStageTest, AProjectSaveWritesTheMaterialsAndTheLaterStages)
{
    Added("Ice", 0.05f);
    stages.SerializeProjectOrScene(folder, false, Core::SF_PROJECT);

    const std::string text = ReadFile(stages.paths.projectPhysics + "/pmaterials.xml");
    EXPECT_NE(std::string::npos, text.find("<Material Name=\"Ice\" Instanced=\"False\">")) << text;
    EXPECT_TRUE(stages.soundStageRan);
    // The only lines are the Warnings of the stages whose module this run
    // lacks (graphics, GUI): they write nothing.
    EXPECT_TRUE(log.Contains("Database - ' " + stages.paths.projectGui + "/gui.xml ' is not saved: its module is absent\n"))
        << log.Text();
    for (const TestSupport::CMemoryLog::Line& line : log.Lines())
    {
        EXPECT_EQ(Core::LMT_WARNING, line.second) << line.first;
        EXPECT_NE(std::string::npos, line.first.find(" ' is not saved: its module is absent\n")) << line.first;
    }
}

// One bad record ends that material only: a row no material has, or a
// material the stock refuses, is logged and the next material is read, and
// the project's later stages still run.
TEST_F(PhysicsMaterialsStageTest, ABadMaterialEndsOnlyItselfInAProjectLoad)
{
    Added("Mud", 3);
    std::filesystem::create_directories(folder + "/Common/Physics");
    TestSupport::WriteFile(folder + "/Common/Physics/pmaterials.xml",
                           "<Materials>"
                           "<Material Name=\"Ice\" Instanced=\"False\"><Friction Custom=\"False\" Value=\"0.05\" />"
                           "<No_such_row Custom=\"False\" Value=\"1\" /><Bounciness Custom=\"False\" Value=\"7\" />"
                           "</Material>"
                           "<Material Name=\"Mud\" Instanced=\"False\"><Friction Custom=\"False\" Value=\"8\" /></Material>"
                           "<Material Name=\"Felt\" Instanced=\"False\"><Friction Custom=\"False\" Value=\"0.5\" /></Material>"
                           "</Materials>");
    stages.SerializeProjectOrScene(folder, true, Core::SF_PROJECT);

    EXPECT_EQ(FailureLine("Ice") + "Database - pmaterials.xml: Ice No_such_row '1' is refused (Property not found)\n" +
                  FailureLine("Mud"),
              log.Text());
    // The rows before the refused one stay applied, the later ones are not read.
    ASSERT_TRUE(physics.MaterialExistsInStock("Ice"));
    EXPECT_FLOAT_EQ(0.05f, physics.MaterialGetFromStock("Ice")->GetFriction());
    EXPECT_NE(7.0f, physics.MaterialGetFromStock("Ice")->GetBounciness());
    EXPECT_FLOAT_EQ(3, physics.MaterialGetFromStock("Mud")->GetFriction());
    ASSERT_TRUE(physics.MaterialExistsInStock("Felt"));
    EXPECT_FLOAT_EQ(0.5f, physics.MaterialGetFromStock("Felt")->GetFriction());
    EXPECT_TRUE(stages.soundStageRan);
}

// The facade's rows are live statistics: they are saved as they read, and
// loading them back refuses none and changes nothing.
TEST_F(PhysicsMaterialsStageTest, PhysicsSettingsSaveAndLoadWithTheModulesApiObject)
{
    stages.mode = Vaultane::SM_BY_PATH;
    physics.SetShowDebugObjects(true);
    stages.SerializePhysicsApplication();
    const std::string saved = ReadFile(folder + "/physics.xml");
    std::string expected = "<Physics>\n    <Statistics>\n";
    for (const char* row : {"Worlds_number", "Static_shapes_number", "Dynamic_shapes_number", "Joints_number",
                            "Triggers_number", "Rays_number", "Forces_number", "Collision_groups_number"})
        expected += std::string("        <") + row + " Custom=\"False\" Value=\"0\" />\n";
    expected += "    </Statistics>\n    <Show_debug_objects Custom=\"False\" Value=\"False\" />\n</Physics>\n";
    EXPECT_EQ(expected, saved);

    stages.loading = true;
    stages.SerializePhysicsApplication();
    EXPECT_EQ("", log.Text());
    EXPECT_TRUE(physics.GetShowDebugObjects());
}

}
