// Sizes and counts of the scene's graphics files past what a frame carries
// (a terrain of thousands of vertices a side, a billboard set of a hundred
// thousand billboards), through the graphics facade on the headless harness:
// each is refused with one line naming the file, the record, the value and
// the bound, and a value at the bound is taken.

#include "tests/database/LoggedFolder.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/support/StageSerializer.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

class SceneCountBoundsTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        stages.paths.sceneGraphics = folder + "/Graphics";
        stages.paths.sceneTerrains = folder + "/Graphics/Terrains";
        std::filesystem::create_directories(stages.paths.sceneTerrains);
        stages.modules.graphics = &harness.facade;
        stages.mode = Vaultane::SM_BY_PATH;
        stages.loading = true;
    }

    TestSupport::CHeadlessFacade harness;
    TestSupport::CStageSerializer stages;
};

/// A terrain element of those sizes with all its parts (the maps need not
/// exist: a refused size is never read further), or without its maps: a
/// size that passes then fails the terrain for its parts, before anything
/// is built.
std::string Terrain(const std::string& name, const std::string& x, const std::string& y, bool withMaps = true)
{
    const std::string maps =
        withMaps ? "<Heightmap Name=\"h.tga\" /><Colourmap Name=\"c.tga\" /><Lightmap Name=\"l.tga\" />" : "";
    return "<Terrains><Terrain Name=\"" + name + "\" Size_X=\"" + x + "\" Size_Y=\"" + y +
           "\"><SplatTextures /><SplatMaps />" + maps + "</Terrain></Terrains><Brushes />";
}

/// A billboard set "Stars" of `count` billboards.
std::string Billboards(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += "<Billboard Name=\"\" />";
    return "<BillboardSets><BillboardSet Name=\"Stars\" Parent_node=\"\" Material=\"\" Template=\"False\" "
           "Instanced=\"False\"><Billboards>" +
           list + "</Billboards></BillboardSet></BillboardSets>";
}

TEST_F(SceneCountBoundsTest, ASizeOrCountPastItsBoundIsRefusedWithOneLine)
{
    typedef void (Vaultane::CFileSystemDatabaseSerializerInterface::*Stage)();
    const Stage terrains = &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeTerrainInstances;
    const Stage sets = &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardSetInstances;
    TorvaneApi::IGraphicsInterface& graphics = harness.facade;
    struct SCase
    {
        const char* what;
        Stage stage;
        std::string file; ///< under the scene's Graphics folder
        std::string text;
        std::string line; ///< the whole database log
        std::function<void()> check;
    };
    const std::string terrainsFile = "Terrains/terrains.xml";
    const std::vector<SCase> cases = {
        {"a terrain of 4,096 a side", terrains, terrainsFile, Terrain("Huge", "4096.000000", "4096.000000"),
         "Database - terrains.xml: terrain ' Huge ' Size_X '4096.000000' is above the largest size 2048: the terrain is "
         "refused\n",
         [&] { EXPECT_FALSE(graphics.HasTerrain("Huge")); }},
        {"a terrain long along y", terrains, terrainsFile, Terrain("Long", "32", "2049"),
         "Database - terrains.xml: terrain ' Long ' Size_Y '2049' is above the largest size 2048: the terrain is refused\n",
         [&] { EXPECT_FALSE(graphics.HasTerrain("Long")); }},
        {"a terrain of the largest size", terrains, terrainsFile, Terrain("Wide", "2048", "2048", false),
         "Database - Reading terrain instance ' Wide ' failed \n", [] {}},
        {"a set past the most billboards", sets, "billboardsets.xml", Billboards(10001),
         "Database - billboardsets.xml: billboard set ' Stars ' Billboards '10001' is above the most 10000 billboards of a "
         "set: the 1 past them are refused\n",
         [&] { EXPECT_EQ(10000, graphics.BillboardSetGet("Stars")->GetBillboardsNumber()); }},
        {"a set of the most billboards", sets, "billboardsets.xml", Billboards(10000), "",
         [&] { EXPECT_EQ(10000, graphics.BillboardSetGet("Stars")->GetBillboardsNumber()); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        log.Clear();
        if (graphics.HasBillboardSet("Stars"))
            graphics.BillboardSetRemove(graphics.BillboardSetGet("Stars"));
        TestSupport::WriteFile(stages.paths.sceneGraphics + "/" + c.file, c.text);
        (stages.*c.stage)();
        EXPECT_EQ(c.line, log.Text());
        c.check();
    }
}

}
