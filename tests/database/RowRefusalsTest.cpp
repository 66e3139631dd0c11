// A row a stage file holds that its object refuses: after the record's own
// failure line, one more line names the file, the record, the row and the
// refused value with the reason, whichever stage family reads the file.

#include "tests/database/LoggedFolder.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/StageSerializer.h"
#include "physics/api/PhysicsAPIInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Vaultane::CFileSystemDatabaseSerializerInterface;
// A pointer to a member with no arguments, so a table entry can choose the stage; whatever the
// stage reads has to be set on the serializer before the call.
typedef void (CFileSystemDatabaseSerializerInterface::*RowsStage)();

/// One damaged file and the two lines its load logs.
struct SDamagedRow
{
    RowsStage stage;
    const char* file;        ///< the file's name in the scene folder
    std::string text;        ///< the file
    // Compared whole, line break included.
    std::string stageLine;   ///< the record's failure line
    // Compared only as the beginning of the logged line. An entry that stops at "is out of range"
    // leaves the wording of the range that follows open.
    std::string namedLine;   ///< the line naming the refused row
};

// The tail begins with the quote that closes the record's name. "Database - Reading node instance
// ' CubeNode" plus this tail gives "... ' CubeNode ' failed. The scene may not look correctly" and
// a line break.
const std::string kSceneTail = " ' failed. The scene may not look correctly\n";
const std::string kPhysicsTail = " ' failed. The scene may not behave correctly\n";

std::string Nodes(const std::string& rows)
{
    return "<Nodes><Node Name=\"CubeNode\" Parent_node=\"SceneRoot\">" + rows + "</Node></Nodes>";
}

// The mesh name has to match the one SetUp keeps in the fixtures, "Box", so that the row under
// test is what fails and not the mesh.
std::string Entities(const std::string& rows)
{
    return "<Entities><Entity Name=\"Crate\" Mesh=\"Box\" Parent_node=\"\">" + rows + "</Entity></Entities>";
}

std::string Lights(const std::string& rows)
{
    return "<Lights><Light Name=\"Lamp\" Type=\"Point\" Parent_node=\"\">" + rows + "</Light></Lights>";
}

std::string Cameras(const std::string& rows)
{
    return "<Cameras><Camera Name=\"Eye\" Parent_node=\"\">" + rows + "</Camera></Cameras>";
}

// The attributes go into the record's own start tag, so a case can damage either an attribute or a
// row and leave the other part empty or plain.
std::string Trails(const std::string& attributes, const std::string& rows)
{
    return "<RibbonTrails><RibbonTrail Name=\"Trail\" Parent_node=\"\" " + attributes + ">" + rows +
           "</RibbonTrail></RibbonTrails>";
}

// The rows sit in the inner Billboard, so the expected lines name "Spark" and not the set "Sparks"
// around it.
std::string Billboards(const std::string& rows)
{
    return "<BillboardSets><BillboardSet Name=\"Sparks\" Parent_node=\"\"><Billboards><Billboard Name=\"Spark\">" +
           rows + "</Billboard></Billboards></BillboardSet></BillboardSets>";
}

// Takes whole sections, Bodies or Geometries, because the refused row belongs to a record inside
// the world; the expected lines name "Ball" or "Floor", not "Arena".
std::string Worlds(const std::string& sections)
{
    return "<Worlds><World Name=\"Arena\" Step=\"0.01\" Instanced=\"False\">" + sections + "</World></Worlds>";
}

// Holds one graphics facade and one physics interface for the whole table of cases. Objects made
// by one case would still be there for the next, which is why ClearScene runs between cases as
// well as at the end.
class RowRefusalsTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the paths set below are taken from its folder.
        LoggedFolderTest::SetUp();
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Box"));
        stages.loading = true;
        stages.mode = Vaultane::SM_BY_PATH;
        // Graphics and physics stages share one folder, so a case needs only a file name,
        // whichever stage reads it.
        stages.paths.sceneGraphics = folder;
        stages.paths.scenePhysics = folder;
        stages.modules.graphics = &harness.facade;
        stages.modules.physics = &physics;
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse order: the scene is emptied while the base fixture is still set
        // up.
        ClearScene();
        LoggedFolderTest::TearDown();
    }

    /// Every object a case may have made goes, as a new scene starts.
    void ClearScene()
    {
        TorvaneApi::IGraphicsInterface& graphics = harness.facade;
        graphics.MeshInstanceRemoveAll();
        graphics.LightRemoveAll();
        for (TorvaneApi::ICamera* camera : graphics.CameraGetAll())
            graphics.CameraRemove(camera);
        graphics.RibbonTrailRemoveAll();
        graphics.BillboardSetRemoveAll();
        // Nodes go last, after the meshes, lights, cameras, trails and billboard sets that may
        // hang on them.
        graphics.NodeRemoveAll();
        // The names are copied before anything is removed, so no world disappears while the list
        // of worlds is being walked, and the name passed to WorldRemove does not belong to the
        // world being destroyed.
        std::vector<std::string> worlds;
        for (TorvaneApi::IWorld* world : physics.WorldGetAll())
            worlds.push_back(world->GetName());
        for (const std::string& world : worlds)
            physics.WorldRemove(world);
    }

    TestSupport::CHeadlessFacade harness;
    TestSupport::CMeshFixtures fixtures;
    TorvaneApi::CPhysicsAPIInterface physics{0, nullptr};
    // Declared last and so destroyed first: it holds pointers to the harness's facade and to the
    // physics interface, which both outlive it.
    TestSupport::CStageSerializer stages;
};

const RowsStage kNodes = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsNodeInstances;
const RowsStage kEntities = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsEntityInstances;
const RowsStage kLights = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsLightInstances;
const RowsStage kCameras = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsCameraInstances;
const RowsStage kTrails = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsRibbonTrailInstances;
const RowsStage kBillboards = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardSetInstances;
// The one physics stage here; bodies and geometries are both read by it from pworlds.xml.
const RowsStage kWorlds = &CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds;

// Each case loads one file with a single damaged value and expects exactly two lines, the record's
// first and the named row second. For a camera with FovY "180.000000", the first says that reading
// ' Eye ' failed; the second names cameras.xml, Eye, FovY and the value, with the limits 1 to 179.
TEST_F(RowRefusalsTest, ARefusedRowIsNamedAfterItsRecordsLine)
{
    const std::string node = "Database - Reading node instance ' CubeNode" + kSceneTail;
    const std::string entity = "Database - Reading graphics mesh instance ' Crate" + kSceneTail;
    const std::string light = "Database - Reading light instance ' Lamp" + kSceneTail;
    const std::string camera = "Database - Reading camera instance ' Eye" + kSceneTail;
    const std::string trail = "Database - Reading ribbon trail instance ' Trail" + kSceneTail;
    // Chain attributes fail under a line of their own, in which "failed" also stands before the
    // name. A bad Number_of_chains or Max_chain_elements expects this line, while a bad
    // Initial_colour row of the same trail expects the plain trail line.
    const std::string chains = "Database - Reading ribbon trail chain properties failed ' Trail" + kSceneTail;
    const std::string billboard = "Database - Reading billboard instance ' Spark" + kSceneTail;
    const std::string body = "Database - Reading physics body ' Ball" + kPhysicsTail;
    const std::string geometry = "Database - Reading physics geometry ' Floor" + kPhysicsTail;
    // The reasons separate form from range. "1e308", "abc" and "12abc" are not whole numbers, so
    // trailing text is not dropped to leave 12. "99999999999999999999" is a whole number but out
    // of range, as is "4294967296", one above the largest 32-bit unsigned value. Nested rows are
    // named with their group, as in "Scale X", and an attribute of a custom row with that row, as
    // in "Spin Options". The valid Position before the unknown Colour adds no line.
    const std::vector<SDamagedRow> cases = {
        {kNodes, "nodes.xml", Nodes("<Scale><X Value=\"nan\" /></Scale>"), node,
         "Database - nodes.xml: CubeNode Scale X 'nan' is not a finite number\n"},
        {kNodes, "nodes.xml", Nodes("<Position><Y Value=\"1\" /></Position><Colour Value=\"1\" />"), node,
         "Database - nodes.xml: CubeNode Colour '1' is refused (Property not found)\n"},
        {kEntities, "entities.xml", Entities("<LightMask Value=\"1e308\" />"), entity,
         "Database - entities.xml: Crate LightMask '1e308' is not a whole number\n"},
        {kEntities, "entities.xml", Entities("<LightMask Value=\"99999999999999999999\" />"), entity,
         "Database - entities.xml: Crate LightMask '99999999999999999999' is out of range (must be from -2147483648 to "
         "2147483647)\n"},
        {kLights, "lights.xml", Lights("<Diffuse_colour Value=\"abc\" />"), light,
         "Database - lights.xml: Lamp Diffuse_colour 'abc' is not a whole number\n"},
        {kLights, "lights.xml", Lights("<Attenuation><Range Value=\"inf\" /></Attenuation>"), light,
         "Database - lights.xml: Lamp Attenuation Range 'inf' is not a finite number\n"},
        {kCameras, "cameras.xml", Cameras("<FovY Value=\"1e308\" />"), camera,
         "Database - cameras.xml: Eye FovY '1e308' is not a whole number\n"},
        {kCameras, "cameras.xml", Cameras("<FovY Value=\"180.000000\" />"), camera,
         "Database - cameras.xml: Eye FovY '180.000000' is out of range (must be from 1 to 179)\n"},
        // Attributes of a record are named as its rows are.
        {kTrails, "ribbontrails.xml", Trails("Number_of_chains=\"abc\"", "<Nodes />"), chains,
         "Database - ribbontrails.xml: Trail Number_of_chains 'abc' is not a whole number\n"},
        {kTrails, "ribbontrails.xml", Trails("Max_chain_elements=\"-1\"", "<Nodes />"), chains,
         "Database - ribbontrails.xml: Trail Max_chain_elements '-1' is out of range"},
        {kNodes, "nodes.xml", Nodes("<Spin Custom=\"True\" Options=\"5000\" Value=\"1\" />"), node,
         "Database - nodes.xml: CubeNode Spin Options '5000' is out of range"},
        // A packed colour is one whole number, whichever object holds it.
        {kTrails, "ribbontrails.xml", Trails("", "<Initial_colour Value=\"abc\" />"), trail,
         "Database - ribbontrails.xml: Trail Initial_colour 'abc' is not a whole number\n"},
        {kBillboards, "billboardsets.xml", Billboards("<Colour Value=\"12abc\" />"), billboard,
         "Database - billboardsets.xml: Spark Colour '12abc' is not a whole number\n"},
        {kBillboards, "billboardsets.xml", Billboards("<Colour Value=\"4294967296\" />"), billboard,
         "Database - billboardsets.xml: Spark Colour '4294967296' is out of range"},
        {kWorlds, "pworlds.xml",
         Worlds("<Bodies><Body Name=\"Ball\" Instanced=\"False\"><Linear_damping Custom=\"False\" Value=\"-inf\" />"
                "</Body></Bodies>"),
         body, "Database - pworlds.xml: Ball Linear_damping '-inf' is not a finite number\n"},
        {kWorlds, "pworlds.xml",
         Worlds("<Geometries><Geometry Name=\"Floor\" Type=\"Sphere\" Instanced=\"False\"><Size>"
                "<Radius Custom=\"False\" Value=\"-1\" /></Size></Geometry></Geometries>"),
         geometry, "Database - pworlds.xml: Floor Size Radius '-1' is out of range"},
    };
    for (const SDamagedRow& c : cases)
    {
        SCOPED_TRACE(c.text);
        ClearScene();
        // Cleared after ClearScene, so that anything logged while objects are removed is not
        // counted among the two lines.
        log.Clear();
        // The folder is made anew, so the stage finds this case's file and none left by an earlier
        // case.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        TestSupport::WriteFile(folder + "/" + c.file, c.text);

        (stages.*c.stage)();

        const std::vector<std::string> lines = log.Texts();
        // Stops the test on a wrong count, because the checks below index both lines.
        ASSERT_EQ(2u, lines.size()) << log.Text();
        EXPECT_EQ(c.stageLine, lines[0]);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; a result of 0 means the line begins with the expected text.
        EXPECT_EQ(0u, lines[1].rfind(c.namedLine, 0)) << lines[1];
        EXPECT_EQ(Core::LMT_ERROR, log.Lines()[1].second);
    }
}

}
