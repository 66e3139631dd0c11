// Billboard sets and their templates over real Ogre billboard sets on a GL
// window: a scene and a project saved, loaded into an empty scene and saved
// again give the same files; a set drawn at some distance is written
// visible; a prefab keeps "SceneRoot" and prefixes the rest.

#include "tests/database/gl/StageGlTest.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "tests/support/FacadeScene.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

using TestSupport::ReadFile;
using TorvaneApi::IBillboardSet;

/// The serializer with its run state open to the test.
using CStages = TestSupport::CStageSerializer;

class BillboardSetsGlTest : public TestSupport::CStageGlTest
{
protected:
    void ClearScene() override { facade->BillboardSetRemoveAll(); }

    void Run(bool load)
    {
        stages.loading = load;
        stages.SerializeGraphicsBillboardSetTemplates();
        stages.SerializeGraphicsBillboardSetInstances();
    }

    std::string Sets() const { return ReadFile(stages.paths.sceneGraphics + "/billboardsets.xml"); }
    std::string Templates() const { return ReadFile(stages.paths.projectGraphics + "/billboardsets.xml"); }

    TorvaneApi::INode* Node(const std::string& name) { return AddNode(name); }

    /// A set of a real material with billboards of their own and of the set's size.
    IBillboardSet* MakeSet(const std::string& name, TorvaneApi::INode* node)
    {
        IBillboardSet* set = facade->BillboardSetAdd(name);
        node->AttachBillboardSet(set);
        set->SetMaterialName("BaseWhiteNoLighting");
        set->SetDefaultDimensions(2, 3);
        set->SetPoolSize(32);
        set->AddBillboard(TorvaneMath::CVector3(1, 2, 3), TorvaneApi::CColourValue(1, 0, 0));
        set->AddBillboard(TorvaneMath::CVector3(-1, 0, 0), TorvaneApi::CColourValue())->SetDimensions(4, 5);
        return set;
    }

};

TEST_F(BillboardSetsGlTest, SaveLoadAndSaveGiveTheSameFilesEachKindInItsOwn)
{
    ASSERT_TRUE(facade);
    TorvaneApi::INode* arm = Node("Arm");
    MakeSet("Sparks", arm);
    MakeSet("Pattern", arm)->SetPropertyValue("Template", "True");
    Run(false);
    const std::string sets = Sets();
    const std::string templates = Templates();
    EXPECT_EQ(std::string::npos, sets.find("Pattern"));
    EXPECT_EQ(std::string::npos, templates.find("Sparks"));
    EXPECT_TRUE(facade->RenderOneFrame()) << "the sets draw";

    facade->BillboardSetRemoveAll();
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    IBillboardSet* sparks = facade->BillboardSetGet("Sparks");
    ASSERT_EQ(2, sparks->GetBillboardsNumber());
    EXPECT_EQ("BaseWhiteNoLighting", sparks->GetMaterialName());
    EXPECT_EQ(32u, sparks->GetPoolSize());
    EXPECT_FALSE(sparks->GetBillboard(0)->HasOwnDimensions());
    EXPECT_FLOAT_EQ(5, sparks->GetBillboard(1)->GetOwnHeight());
    EXPECT_EQ(arm, facade->BillboardSetGet("Pattern")->GetParentNode());
    EXPECT_TRUE(facade->RenderOneFrame()) << "the sets draw";
    Run(false);
    EXPECT_EQ(sets, Sets());
    EXPECT_EQ(templates, Templates());
}

TEST_F(BillboardSetsGlTest, DrawnAtSomeDistanceASetIsWrittenVisible)
{
    ASSERT_TRUE(facade);
    MakeSet("Far", Node("Arm"))->SetRenderingDistance(25);
    Run(false);
    EXPECT_NE(std::string::npos, Sets().find("<Visible Custom=\"False\" Value=\"True\" />")) << Sets();
}

// A prefab is saved from its marked sets and loaded under a prefix: a set
// on the scene root stays there, one on a prefab node goes on the prefixed node.
TEST_F(BillboardSetsGlTest, APrefabKeepsTheSceneRootAndPrefixesItsOwnNodes)
{
    ASSERT_TRUE(facade);
    MakeSet("OnRoot", facade->NodeGet("SceneRoot"))->SetPropertyValue("Prefab_state", "True");
    MakeSet("OnArm", Node("Arm"))->SetPropertyValue("Prefab_state", "True");
    MakeSet("Unmarked", facade->NodeGet("Arm"));
    stages.mode = Vaultane::SM_PREFAB;
    Run(false);
    EXPECT_NE(std::string::npos, Sets().find("Name=\"OnRoot\" Parent_node=\"SceneRoot\"")) << Sets();
    EXPECT_EQ(std::string::npos, Sets().find("Unmarked"));
    EXPECT_EQ("False", facade->BillboardSetGet("OnArm")->GetPropertyValue("Prefab_state"));

    TorvaneApi::INode* prefixedArm = Node("P_Arm");
    stages.names.prefabPrefix = "P_";
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ(facade->NodeGet("SceneRoot"), facade->BillboardSetGet("P_OnRoot")->GetParentNode());
    EXPECT_EQ(prefixedArm, facade->BillboardSetGet("P_OnArm")->GetParentNode());
    EXPECT_EQ(2, facade->BillboardSetGet("P_OnArm")->GetBillboardsNumber());
}

}
