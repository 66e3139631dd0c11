// The scene's ribbon trails and the project's trail templates on a GL
// application with the real trail, node and skeleton objects: a trail that
// follows two nodes and a bone of a skinned mesh saves, loads and saves
// again to the same file; templates and scene trails keep to their files; a
// prefab keeps "SceneRoot" and prefixes the rest; a trail hidden but drawn
// at some distance is saved visible.

#include "tests/database/gl/StageGlTest.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/MeshFixtures.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TorvaneApi::INode;
using TorvaneApi::IRibbonTrail;
using Vaultane::CFileSystemDatabaseSerializerInterface;

using CTrailStages = TestSupport::CStageSerializer;

class RibbonTrailsGlTest : public TestSupport::CStageGlTest
{
protected:
    void AfterSetup() override
    {
        CStageGlTest::AfterSetup();
        fixtures->Keep(TestSupport::MakeSkinnedMesh("Hero"));
    }

    void ClearScene() override
    {
        facade->RibbonTrailRemoveAll();
        facade->MeshInstanceRemoveAll();
    }

    void Run(bool load, std::uint16_t runMode = Vaultane::SM_BY_PATH)
    {
        stages.loading = load;
        stages.mode = runMode;
        stages.SerializeGraphicsEntityInstances();
        stages.SerializeGraphicsRibbonTrailInstances();
        stages.SerializeGraphicsRibbonTrailTemplates();
    }

    std::string SceneFile() const { return ReadFile(folder + "/scene/ribbontrails.xml"); }
    std::string ProjectFile() const { return ReadFile(folder + "/project/ribbontrails.xml"); }

};

TEST_F(RibbonTrailsGlTest, TrailsAndTemplatesSaveLoadAndSaveToTheSameFiles)
{
    ASSERT_TRUE(facade);
    AddNode("A");
    AddNode("B")->AttachMeshInstance(facade->MeshInstanceAdd("Hero", "Hero"));
    // Hung on a node it does not follow: Ogre updates a trail that follows
    // its own parent node from within that node's update, without end.
    IRibbonTrail* trail = facade->RibbonTrailAdd("Trail");
    AddNode("Holder")->AttachRibbonTrail(trail);
    trail->SetNumberOfChains(3);
    trail->AddNode(facade->NodeGet("A"));
    trail->AddNode(facade->NodeGet("B"));
    trail->AddBone(facade->MeshInstanceGet("Hero")->GetSkeleton()->GetBone("Arm"));
    trail->SetVisible(false);
    trail->SetRenderingDistance(25.0f);
    IRibbonTrail* shape = facade->RibbonTrailAdd("Shape");
    shape->SetPropertyValue("Template", "True");
    shape->SetVisible(false);
    shape->SetRenderingDistance(25.0f);
    Run(false);
    const std::string scene = SceneFile(), project = ProjectFile();
    EXPECT_EQ(std::string::npos, scene.find("Shape"));
    EXPECT_EQ(std::string::npos, project.find("Name=\"Trail\""));
    EXPECT_NE(std::string::npos, scene.find("<Bone Name=\"Arm\" Parent_mesh_instance=\"Hero\" />"));
    EXPECT_NE(std::string::npos, scene.find("<Visible Custom=\"False\" Value=\"True\" />"));
    EXPECT_NE(std::string::npos, project.find("<Visible Custom=\"False\" Value=\"False\" />"));

    facade->RibbonTrailRemoveAll();
    facade->MeshInstanceRemoveAll();
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    IRibbonTrail* loaded = facade->RibbonTrailGet("Trail");
    ASSERT_EQ(2u, loaded->GetAttachedNodes().size());
    EXPECT_EQ("B", loaded->GetAttachedNodes()[1]->GetName());
    ASSERT_EQ(1u, loaded->GetAttachedBones().size());
    EXPECT_EQ("Arm", loaded->GetAttachedBones()[0]->GetName());
    EXPECT_TRUE(facade->RibbonTrailGet("Shape")->GetPropertyValueAsBool("Template"));

    // Drawn once with what it follows, then saved again.
    ASSERT_TRUE(RenderFrames());
    Run(false);
    EXPECT_EQ(scene, SceneFile());
    EXPECT_EQ(project, ProjectFile());
}

TEST_F(RibbonTrailsGlTest, APrefabKeepsTheSceneRootAndPrefixesTheRest)
{
    ASSERT_TRUE(facade);
    AddNode("P_A");
    AddNode("P_B");
    stages.names.prefabPrefix = "P_";
    TestSupport::WriteFile(folder + "/scene/ribbontrails.xml",
                           "<RibbonTrails><RibbonTrail Name=\"T\" Parent_node=\"A\" Number_of_chains=\"2\">"
                           "<Nodes><Node Name=\"B\" /></Nodes><Bones /></RibbonTrail>"
                           "<RibbonTrail Name=\"R\" Parent_node=\"SceneRoot\" /></RibbonTrails>");
    stages.loading = true;
    stages.mode = Vaultane::SM_PREFAB;
    stages.SerializeGraphicsRibbonTrailInstances();
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ("P_A", facade->RibbonTrailGet("P_T")->GetParentNode()->GetName());
    EXPECT_EQ("P_B", facade->RibbonTrailGet("P_T")->GetAttachedNodes().at(0)->GetName());

    facade->RibbonTrailGet("P_R")->SetPropertyValue("Prefab_state", "True");
    stages.loading = false;
    stages.SerializeGraphicsRibbonTrailInstances();
    EXPECT_NE(std::string::npos, SceneFile().find("Name=\"P_R\" Material=\"BaseWhiteNoLighting\" Parent_node=\"SceneRoot\""))
        << SceneFile();
    EXPECT_EQ(std::string::npos, SceneFile().find("P_T"));
}

}
