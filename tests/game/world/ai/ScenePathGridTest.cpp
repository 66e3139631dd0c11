// The scene's path grid built from the scene's world settings: the sizes it
// takes, the settings the value guard refuses (one log line, no grid), and
// the grid handed to the units until the scene's release.

#include "game/world/actors/ActorScene.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;

TEST(ScenePathGridTest, TheWorldSettingsSizeTheGridAndBadOnesLeaveNone)
{
    struct SRow
    {
        const char* width;
        const char* length;
        const char* cell;
        const char* ground;
        bool built;
        int cellsX, cellsZ;
    };
    const std::vector<SRow> rows = {
        {"100", "100", "0.5", "0", true, 200, 200}, // the scene's defaults
        {"40", "20", "1", "2.5", true, 40, 20},
        {"3", "20", "5", "0", true, 0, 4},
        {"40", "20", "0", "0", false, 0, 0},
        {"40", "20", "-1", "0", false, 0, 0},
        {"nan", "20", "1", "0", false, 0, 0},
        {"40", "1e30", "1", "0", false, 0, 0},
        {"40", "20", "1", "inf", false, 0, 0},
        {"50000", "50000", "1", "0", false, 0, 0}, // far too many cells
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.width) + " x " + row.length + " by " + row.cell + " at " + row.ground);
        TestSupport::CMemoryLog log;
        const GameFaceFakes::CHandedLog handedLog(&log);
        CActorScene scene("Scene", nullptr, "Scene", nullptr);
        scene.SetPropertyValue("World_width_units", row.width);
        scene.SetPropertyValue("World_length_units", row.length);
        scene.SetPropertyValue("World_cell_size", row.cell);
        scene.SetPropertyValue("Ground_height", row.ground);
        scene.BuildPathGrid();
        Ashgrave::CPathFindingDataSource* grid = scene.GetPathGrid();
        EXPECT_EQ(row.built, grid != nullptr);
        EXPECT_EQ(row.built ? 0 : 1, log.Count("The scene has no path grid")) << log.Text();
        if (grid == nullptr)
            continue;
        EXPECT_EQ(row.cellsX, grid->GetCellsX());
        EXPECT_EQ(row.cellsZ, grid->GetCellsZ());
        if (grid->GetCellCount() > 0)
        {
            EXPECT_EQ(std::stof(row.ground), grid->CellPlace(0).height);
        }
        scene.Release();
        EXPECT_EQ(nullptr, scene.GetPathGrid());
    }
}

TEST(ScenePathGridTest, ARefusedRebuildTakesTheEarlierGridAway)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    CActorScene scene("Scene", nullptr, "Scene", nullptr);
    scene.BuildPathGrid();
    ASSERT_NE(nullptr, scene.GetPathGrid());
    // A unit's mark must not outlive the grid it was made on.
    scene.SetPropertyValue("World_cell_size", "0");
    scene.BuildPathGrid();
    EXPECT_EQ(nullptr, scene.GetPathGrid());
}

}
