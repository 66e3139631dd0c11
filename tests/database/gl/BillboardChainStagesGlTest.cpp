// Billboard chains and chain templates on a GL application, with the node
// stage they hang on: a save, a load and a save again give the same files,
// the loaded chains draw, templates and scene chains keep to their own
// files, a prefab keeps its prefixed names and the scene root, and a chain
// drawn at some distance is saved visible.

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
using TorvaneApi::IBillboardChain;

/// The serializer with its run state open to the test.
using CChainGlStages = TestSupport::CStageSerializer;

// Builds chains with known elements, sends them through the stages and checks both the files and
// the loaded chains. Frames are rendered in between, so that loaded chains are also shown to draw.
class BillboardChainStagesGlTest : public TestSupport::CStageGlTest
{
protected:
    /// The node, chain and template stages, in the driver's order.
    void Run(bool load, std::uint16_t runMode = Vaultane::SM_BY_PATH)
    {
        stages.loading = load;
        stages.mode = runMode;
        stages.SerializeGraphicsBillboardChainTemplates();
        // Nodes come before the chains because a chain's element names its parent node, which has
        // to exist when the chain is loaded.
        stages.SerializeGraphicsNodeInstances();
        stages.SerializeGraphicsBillboardChainInstances();
    }

    // Both files have the same name and differ only by folder: scene chains go to the scene's
    // graphics folder, templates to the project's.
    std::string SceneFile() const { return ReadFile(stages.paths.sceneGraphics + "/billboardchains.xml"); }
    std::string ProjectFile() const { return ReadFile(stages.paths.projectGraphics + "/billboardchains.xml"); }

    // Makes two chains with room for four elements each and fills only the first, with three. An
    // empty node name leaves the chain unattached.
    IBillboardChain* MakeChain(const std::string& name, const std::string& node)
    {
        IBillboardChain* chain = facade->BillboardChainAdd(name);
        chain->SetMaxChainElements(4);
        chain->SetNumberOfChains(2);
        // Position, width and texture coordinate all follow x, so every element can be told apart:
        // x = 3 gives width 3 and coordinate 0.75, x = 1 gives width 1 and coordinate 0.25.
        for (float x : {3.0f, 2.0f, 1.0f})
            chain->AddChainElement(0, TorvaneMath::CVector3(x, 0, 0), x, x / 4,
                                   TorvaneApi::CColourValue(1, 0.5f, 0.25f, 1));
        if (!node.empty())
            facade->NodeGet(node)->AttachBillboardChain(chain);
        return chain;
    }

    void ClearScene() override { facade->BillboardChainRemoveAll(); }

    /// The chains and the node "Arm" the test made.
    void ClearChainsAndArm()
    {
        // The chains go before the node they hang on.
        facade->BillboardChainRemoveAll();
        facade->NodeRemove(facade->NodeGet("Arm"));
    }

};

TEST_F(BillboardChainStagesGlTest, SaveLoadAndSaveGiveTheSameFilesAndTheChainsDraw)
{
    ASSERT_TRUE(facade);
    facade->NodeGet("SceneRoot")->AddChildNode(facade->NodeAdd("Arm"));
    MakeChain("Trail", "Arm")->SetPropertyValue("Use_vertex_colours", "True");
    // This property alone sends Pattern to the project's file; otherwise it is made just like
    // Trail.
    MakeChain("Pattern", "Arm")->SetPropertyValue("Template", "True");
    ASSERT_TRUE(RenderFrames(2));

    Run(false);
    const std::string scene = SceneFile();
    const std::string project = ProjectFile();
    EXPECT_EQ(std::string::npos, scene.find("Pattern"));
    EXPECT_EQ(std::string::npos, project.find("Trail"));

    // Arm goes too, so the load has to bring back the node before it can hang Trail on it.
    ClearChainsAndArm();
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    IBillboardChain* trail = facade->BillboardChainGet("Trail");
    ASSERT_NE(nullptr, trail);
    EXPECT_EQ("Arm", trail->GetPropertyValue("Parent_node"));
    ASSERT_EQ(3u, trail->GetChainElementNum(0));
    // Index 0 is the element added last (x = 1, width 1) and index 2 the one added first (x = 3,
    // coordinate 3 / 4 = 0.75). The load must keep this order and not turn it round.
    EXPECT_FLOAT_EQ(1.0f, trail->GetChainElementWidth(0, 0));
    EXPECT_FLOAT_EQ(0.75f, trail->GetChainElementTexCoord(0, 2));
    // 0.5 of 255 is 127.5, which 8 bits cannot hold: 127 gives about 0.498 and 128 about 0.502,
    // both within one step of 1 / 255.
    EXPECT_NEAR(0.5f, trail->GetChainElementColour(0, 1).g, 1.0f / 255) << "colours are saved in 8 bits";
    IBillboardChain* pattern = facade->BillboardChainGet("Pattern");
    ASSERT_NE(nullptr, pattern);
    EXPECT_FALSE(pattern->IsAttached()) << "templates load unattached";
    EXPECT_EQ(3u, pattern->GetChainElementNum(0));
    ASSERT_TRUE(RenderFrames(2));

    // The template hangs nowhere now, so its file names no parent.
    Run(false);
    EXPECT_EQ(scene, SceneFile());
    // The project file is compared only from this round on. The first one was saved while Pattern
    // still hung on Arm, so it cannot match a save made after the template was loaded unattached.
    Run(true);
    Run(false);
    const std::string again = ProjectFile();
    Run(true);
    Run(false);
    EXPECT_EQ(again, ProjectFile());
}

TEST_F(BillboardChainStagesGlTest, APrefabKeepsItsPrefixedNamesAndTheSceneRoot)
{
    ASSERT_TRUE(facade);
    facade->NodeGet("SceneRoot")->AddChildNode(facade->NodeAdd("Arm"));
    // The name is a plain character pointer, so it is compared as a std::string to match the text
    // and not the address.
    for (const char* name : {"AtRoot", "OnArm"})
        MakeChain(name, name == std::string("AtRoot") ? "SceneRoot" : "Arm")->SetPropertyValue("Prefab_state", "True");
    // The node is marked as well as the chains, so that the prefab's file has an Arm for OnArm to
    // hang on once loaded.
    facade->NodeGet("Arm")->SetPropertyValue("Prefab_state", "True");
    // Set by hand because Run would also take the template stage, which this test leaves out.
    stages.loading = false;
    stages.mode = Vaultane::SM_PREFAB;
    stages.SerializeGraphicsNodeInstances();
    stages.SerializeGraphicsBillboardChainInstances();
    EXPECT_NE(std::string::npos, SceneFile().find("Name=\"AtRoot\" Material=\"BaseWhiteNoLighting\" "
                                                  "Parent_node=\"SceneRoot\""))
        << SceneFile();

    // Set only after the save, so the file holds the plain names. The originals stay in the scene,
    // and the prefix keeps the loaded copies from clashing with them.
    stages.names.prefabPrefix = "P1_";
    stages.loading = true;
    stages.SerializeGraphicsNodeInstances();
    stages.SerializeGraphicsBillboardChainInstances();
    EXPECT_EQ("", databaseLog.Text());
    // The scene root is shared and gets no prefix, while a parent from the prefab does: OnArm
    // hangs on P1_Arm, not on the original Arm.
    EXPECT_EQ(facade->NodeGet("SceneRoot")->GetName(), facade->BillboardChainGet("P1_AtRoot")->GetPropertyValue("Parent_node"));
    EXPECT_EQ("P1_Arm", facade->BillboardChainGet("P1_OnArm")->GetPropertyValue("Parent_node"));
    EXPECT_EQ(3u, facade->BillboardChainGet("P1_OnArm")->GetChainElementNum(0));
    ASSERT_TRUE(RenderFrames(1));
}

// The chain is hidden first and given a distance afterwards. The saved row must still say True,
// and the loaded chain must be visible with its distance of 25 intact.
TEST_F(BillboardChainStagesGlTest, AChainDrawnAtSomeDistanceIsSavedVisible)
{
    ASSERT_TRUE(facade);
    IBillboardChain* far = MakeChain("Far", "SceneRoot");
    far->SetVisible(false);
    far->SetRenderingDistance(25.0f);
    Run(false);
    EXPECT_NE(std::string::npos, SceneFile().find("<Visible Custom=\"False\" Value=\"True\" />"));
    facade->BillboardChainRemoveAll();
    Run(true);
    EXPECT_TRUE(facade->BillboardChainGet("Far")->GetVisible());
    EXPECT_FLOAT_EQ(25.0f, facade->BillboardChainGet("Far")->GetRenderingDistance());
}

}
