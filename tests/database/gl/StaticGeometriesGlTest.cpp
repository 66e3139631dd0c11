// The scene's static geometries on a GL application with real Ogre static
// geometries, nodes and mesh instances: a geometry saved built loads
// unbuilt, takes its mesh instance from the entity stage and is built by
// the build stage, while one saved unbuilt stays so; saving again gives the
// same file. A prefab run leaves the file alone and still builds.

#include "tests/database/gl/StageGlTest.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/MeshFixtures.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

using TestSupport::ReadFile;
using TorvaneApi::IStaticGeometry;

class StaticGeometriesGlTest : public TestSupport::CStageGlTest
{
protected:
    void AfterSetup() override
    {
        CStageGlTest::AfterSetup();
        fixtures->Keep(TestSupport::MakeSplitCubeMesh("Box"));
    }

    void ClearScene() override
    {
        facade->MeshInstanceRemoveAll();
        for (IStaticGeometry* geometry : facade->StaticGeometryGetAll())
            facade->StaticGeometryRemove(geometry->GetName());
        facade->NodeRemoveAll();
    }

    /// The scene stages a static geometry takes part in, in the driver's order.
    void Run(bool load, std::uint16_t mode = Vaultane::SM_BY_PATH)
    {
        stages.loading = load;
        stages.mode = mode;
        stages.SerializeGraphicsNodeInstances();
        stages.SerializeGraphicsStaticGeometryInstances();
        stages.SerializeGraphicsEntityInstances();
        stages.BuildGraphicsStaticGeometries();
    }

    /// A mesh instance of the cube on a node of its own, bound for `geometry`.
    void AddBoundMesh(const std::string& name, const std::string& geometry)
    {
        TorvaneApi::INode* node = facade->NodeAdd(name + "Node");
        facade->NodeGet("SceneRoot")->AddChildNode(node);
        node->SetPosition(TorvaneMath::CVector3(5, 0, 0));
        TorvaneApi::IMeshInstance* mesh = facade->MeshInstanceAdd(name, "Box");
        node->AttachMeshInstance(mesh);
        mesh->SetPropertyValue("Static_mesh_parent", geometry);
    }

    /// Built: its regions exist, and a region's visibility flags are Ogre's (all set).
    bool IsBuilt(const std::string& geometry) { return facade->StaticGeometryGet(geometry)->GetVisibilityFlags() != 0; }

    std::string File() const { return ReadFile(folder + "/scene/sentities.xml"); }

};

TEST_F(StaticGeometriesGlTest, AGeometrySavedBuiltLoadsUnbuiltAndIsBuiltOnceItsMeshIsIn)
{
    ASSERT_TRUE(facade);
    IStaticGeometry* rocks = facade->StaticGeometryAdd("Rocks", TorvaneApi::GSGT_NORMAL, true);
    rocks->SetPropertyValue("Built", "True");
    facade->StaticGeometryAdd("Loose", TorvaneApi::GSGT_NORMAL, false)->SetPropertyValue("Built", "False");
    AddBoundMesh("Rock", "Rocks");
    AddBoundMesh("Pebble", "Loose");
    Run(false);
    const std::string saved = File();
    EXPECT_NE(std::string::npos, saved.find("<Built Custom=\"False\" Value=\"True\" />"));

    ClearScene();
    stages.loading = true;
    stages.SerializeGraphicsNodeInstances();
    stages.SerializeGraphicsStaticGeometryInstances();
    EXPECT_FALSE(IsBuilt("Rocks"));
    stages.SerializeGraphicsEntityInstances();
    EXPECT_FALSE(IsBuilt("Rocks"));
    stages.BuildGraphicsStaticGeometries();
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_TRUE(IsBuilt("Rocks"));
    EXPECT_FALSE(IsBuilt("Loose"));
    EXPECT_TRUE(facade->StaticGeometryGet("Rocks")->GetCastShadows());
    ASSERT_TRUE(RenderFrames());

    Run(false);
    EXPECT_EQ(saved, File());
    EXPECT_TRUE(IsBuilt("Rocks"));
}

TEST_F(StaticGeometriesGlTest, APrefabRunLeavesTheFileAloneAndStillBuilds)
{
    ASSERT_TRUE(facade);
    const std::string kept = "<Static_geometries />";
    TestSupport::WriteFile(folder + "/scene/sentities.xml", kept);
    IStaticGeometry* rocks = facade->StaticGeometryAdd("Rocks", TorvaneApi::GSGT_NORMAL, false);
    rocks->SetPropertyValue("Built", "True");
    TorvaneApi::IMeshInstance* mesh = facade->MeshInstanceAdd("Rock", "Box");
    rocks->AddMeshInstance(mesh, TorvaneMath::CVector3(0, 0, 0), TorvaneMath::CQuaternion(),
                           TorvaneMath::CVector3(1, 1, 1));
    stages.mode = Vaultane::SM_PREFAB;
    stages.loading = false;
    stages.SerializeGraphicsStaticGeometryInstances();
    stages.BuildGraphicsStaticGeometries();
    EXPECT_EQ(kept, File());
    EXPECT_TRUE(IsBuilt("Rocks"));
    EXPECT_EQ("", databaseLog.Text());
}

}
