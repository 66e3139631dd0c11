// Billboard sets and their templates over real Ogre billboard sets on a GL
// window: a scene and a project saved, loaded into an empty scene and saved
// again give the same files; a set drawn at some distance is written
// visible; a prefab keeps "SceneRoot" and prefixes the rest; numbers the
// value guard refuses cost only their value, a set past the most
// billboards loads the most, and what loads is drawn where it stands.

#include "tests/database/gl/StageGlTest.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "tests/support/FacadeScene.h"

#include "graphics/objects/BillboardSet.h"

#include <TorvaneApi/BillboardSetLimits.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <OGRE/OgreBillboardSet.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TorvaneApi::IBillboardSet;
using TorvaneMath::CVector3;

/// A billboard element with its rows.
std::string Billboard(const std::string& name, const std::string& rows)
{
    return "<Billboard Name=\"" + name + "\">" + rows + "</Billboard>";
}

/// The position rows of a billboard at x, y, z.
std::string At(const std::string& x, const std::string& y, const std::string& z)
{
    return "<Position><X Value=\"" + x + "\" /><Y Value=\"" + y + "\" /><Z Value=\"" + z + "\" /></Position>";
}

/// The scene file of one set "Crowd" on node Arm, drawn in a material
/// every GL application has, with these billboards.
std::string CrowdFile(const std::string& billboards)
{
    return "<BillboardSets><BillboardSet Name=\"Crowd\" Parent_node=\"Arm\" Material=\"\" Template=\"False\" "
           "Instanced=\"False\"><Material Value=\"BaseWhiteNoLighting\" /><Default_width Value=\"0.5\" />"
           "<Default_height Value=\"0.5\" /><Billboards>" +
           billboards + "</Billboards></BillboardSet></BillboardSets>";
}

/// The Ogre set of a set's API object.
const Ogre::BillboardSet& OgreSet(IBillboardSet* set)
{
    return *dynamic_cast<TorvaneApi::CBillboardSet&>(*set).GetOgreObject();
}

/// True when the set's bounds hold the point.
bool Holds(IBillboardSet* set, const CVector3& at)
{
    return OgreSet(set).getBoundingBox().contains(Ogre::Vector3(at.x, at.y, at.z));
}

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

// A number the value guard refuses costs its own value only: the billboard
// was made before it and keeps the rest, its line names the row and the
// value, and the billboards around it load where the file puts them. A
// coordinate that is finite, however far, is taken. The set's bounds hold
// what loaded, so it is drawn where it stands.
TEST_F(BillboardSetsGlTest, ARefusedNumberCostsItsValueAndTheSetLoadsAndDrawsWhereItStands)
{
    ASSERT_TRUE(facade);
    Node("Arm");
    struct SDamaged
    {
        const char* name;
        std::string rows;
        std::string named;   ///< what follows the name in the line that names the row
    };
    const std::vector<SDamaged> damaged = {
        {"NanX", "<Position><X Value=\"nan\" /></Position>", "Position X 'nan' is not a finite number"},
        {"InfY", "<Position><Y Value=\"-inf\" /></Position>", "Position Y '-inf' is not a finite number"},
        {"BeyondAFloat", "<Position><Z Value=\"1e39\" /></Position>", "Position Z '1e39' is not a finite number"},
        {"NanWidth", "<Size><Width Value=\"nan\" /></Size>", "Size Width 'nan' is not a finite number"},
        {"NegativeHeight", "<Size><Height Value=\"-2\" /></Size>",
         "Size Height '-2' is out of range (must be at least 0)"},
        {"NanColour", "<Colour Value=\"nan\" />", "Colour 'nan' is not a whole number"},
    };
    const CVector3 near(-40, 2, -30), far(40, -2, 30);
    std::string billboards = Billboard("Near", At("-40", "2", "-30"));
    std::string lines;
    for (const SDamaged& d : damaged)
    {
        billboards += Billboard(d.name, d.rows);
        lines += "Database - Reading billboard instance ' " + std::string(d.name) +
                 " ' failed. The scene may not look correctly\n" + "Database - billboardsets.xml: " + d.name + " " +
                 d.named + "\n";
    }
    billboards += Billboard("Huge", At("1e30", "0", "0")) + Billboard("Far", At("40", "-2", "30"));
    TestSupport::WriteFile(stages.paths.sceneGraphics + "/billboardsets.xml", CrowdFile(billboards));
    Run(true);
    EXPECT_EQ(lines, databaseLog.Text());

    IBillboardSet* crowd = facade->BillboardSetGet("Crowd");
    const int count = static_cast<int>(damaged.size()) + 3;
    ASSERT_EQ(count, crowd->GetBillboardsNumber());
    EXPECT_EQ(near, crowd->GetBillboard(0)->GetPosition());
    EXPECT_EQ(CVector3(0, 0, 0), crowd->GetBillboard(1)->GetPosition()) << "a refused position keeps the made one";
    EXPECT_EQ(CVector3(1e30f, 0, 0), crowd->GetBillboard(count - 2)->GetPosition());
    EXPECT_EQ(far, crowd->GetBillboard(count - 1)->GetPosition());
    EXPECT_TRUE(Holds(crowd, near) && Holds(crowd, far)) << "bounds counted for the loaded positions";
    EXPECT_TRUE(facade->RenderOneFrame());
}

// The most billboards a set holds, all of them finite and spread, and one
// more: the one past the most is refused with the count's line, the rest
// load and the set is drawn.
TEST_F(BillboardSetsGlTest, ASetPastTheMostLoadsTheMostAndIsDrawn)
{
    ASSERT_TRUE(facade);
    Node("Arm");
    const int most = static_cast<int>(TorvaneApi::Limits::kMaxBillboardsPerSet);
    std::string billboards;
    for (int i = 0; i <= most; ++i)
        billboards += Billboard("", At(std::to_string(i % 100), "1", std::to_string(-(i / 100))));
    TestSupport::WriteFile(stages.paths.sceneGraphics + "/billboardsets.xml", CrowdFile(billboards));
    Run(true);
    EXPECT_EQ("Database - billboardsets.xml: billboard set ' Crowd ' Billboards '" + std::to_string(most + 1) +
                  "' is above the most " + std::to_string(most) + " billboards of a set: the 1 past them are refused\n",
              databaseLog.Text());
    IBillboardSet* crowd = facade->BillboardSetGet("Crowd");
    ASSERT_EQ(most, crowd->GetBillboardsNumber());
    const CVector3 last(static_cast<float>((most - 1) % 100), 1, static_cast<float>(-((most - 1) / 100)));
    EXPECT_EQ(last, crowd->GetBillboard(static_cast<unsigned int>(most - 1))->GetPosition());
    EXPECT_TRUE(Holds(crowd, CVector3(0, 1, 0)) && Holds(crowd, last));
    EXPECT_TRUE(facade->RenderOneFrame());
}

}
