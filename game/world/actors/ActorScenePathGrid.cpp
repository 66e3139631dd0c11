// The scene actor's path grid: built from the scene's world settings when
// the scene is set up, and handed to the units.

#include "game/world/actors/ActorScene.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <cmath>
#include <string>

namespace Ashgrave
{

namespace
{

/// The largest world side the grid takes, in world units.
constexpr double kMaxWorldSide = 100000.0;
/// The most cells a scene's grid may have (2048 x 2048).
constexpr double kMaxSceneCells = 2048.0 * 2048.0;

void WritePathGridLog(const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", type);
}

}

// Null means there is no grid, so units must test for it. The grid stays the scene's own: ask
// again after BuildPathGrid, which may release or replace it.
CPathFindingDataSource* CActorScene::GetPathGrid() { return PathGrid.HasGrid() ? &PathGrid.GetGrid() : nullptr; }

// Reads the property as it is now, so after an edit it can differ from the height the grid was
// last built with.
float CActorScene::GetGroundHeight()
{
    return Core::PropertyText::ToFloating<float>(GetPropertyValue("Ground_height"));
}

void CActorScene::BuildPathGrid()
{
    namespace Guard = Core::ValueGuard;
    float width = 0.0f;
    float length = 0.0f;
    float cell = 0.0f;
    float ground = 0.0f;
    try
    {
        width = Guard::FiniteText<float>(GetPropertyValue("World_width_units"), "Ashgrave::CActorScene::World_width_units",
                                         Guard::Between(0.0, kMaxWorldSide));
        length = Guard::FiniteText<float>(GetPropertyValue("World_length_units"),
                                          "Ashgrave::CActorScene::World_length_units", Guard::Between(0.0, kMaxWorldSide));
        // The cell size has its own range because it divides the sides below, where zero cannot be
        // allowed.
        cell = Guard::FiniteText<float>(GetPropertyValue("World_cell_size"), "Ashgrave::CActorScene::World_cell_size",
                                        Guard::SRange{0.0, kMaxWorldSide, false, true});
        ground = Guard::FiniteText<float>(GetPropertyValue("Ground_height"), "Ashgrave::CActorScene::Ground_height");
    }
    catch (const Core::CCoreException& refused)
    {
        // An earlier grid is let go, so GetPathGrid answers null and not a grid of outdated sizes.
        PathGrid.Release();
        WritePathGridLog("The scene has no path grid: " + refused.GetDescription(), Core::LMT_ERROR);
        return;
    }
    // Part cells are cut off: 1000 x 501 units in cells of 2 make 500 x 250 = 125000. Doubles hold
    // counts that an int could not: sides of 100000 in cells of 0.001 make about 1e16. Exactly
    // 4194304 cells still pass.
    const double cells = std::trunc(static_cast<double>(width) / cell) * std::trunc(static_cast<double>(length) / cell);
    if (cells > kMaxSceneCells)
    {
        PathGrid.Release();
        WritePathGridLog("The scene has no path grid: " + std::to_string(width) + " x " + std::to_string(length) +
                             " world units in cells of " + std::to_string(cell) + " make more than " +
                             std::to_string(static_cast<long long>(kMaxSceneCells)) + " cells",
                         Core::LMT_ERROR);
        return;
    }
    // The one cell size serves both directions, so cells are square. Sizes that pass the checks
    // above can still be refused here.
    if (!PathGrid.Build(width, length, cell, cell, ground, GetPropertyValueAsBool("Intersection_means_cell_occupied")))
        WritePathGridLog("The scene has no path grid: the grid refused its sizes", Core::LMT_ERROR);
}

}
