#ifndef ASHGRAVE_SCENEPATHGRID_H
#define ASHGRAVE_SCENEPATHGRID_H

// The scene's path grid as the scene actor holds it: built once when the
// scene is set up (flat ground at one height, the mesh instances marked as
// path-finding obstacles taken off the walkable cells), read by the units
// and their path finders while the scene runs, released with the scene.

#include "game/world/ai/PathFindingDataSource.h"

namespace Ashgrave
{

/// The path grid of the running scene.
class CScenePathGrid
{
public:
    /// The mesh instance property that makes a mesh an obstacle.
    static constexpr const char* kObstacleProperty = "Pathfinding_obstacle";

    /// Generates a flat grid of the world size (x along x, y along z) and
    /// cell size at the ground height, then marks the obstacles: cells an
    /// obstacle covers become occupied when `intersectionOccupies`, else
    /// unwalkable. False, and no grid, when the grid refuses the sizes.
    bool Build(float worldX, float worldY, float cellX, float cellY, float groundHeight, bool intersectionOccupies);
    /// One frame slice: the flat grid has nothing to refresh.
    void Update(int elapsedMilliseconds);
    /// Frees the grid; the scene has no path grid until the next Build.
    void Release();

    /// Whether the scene has a path grid.
    bool HasGrid() const { return built; }
    /// The grid (empty before Build).
    CPathFindingDataSource& GetGrid() { return grid; }
    /// How many obstacles the last Build marked.
    int GetObstacleCount() const { return obstacles; }

private:
    /// Marks every mesh instance whose obstacle property is true, under the
    /// graphics section; nothing without graphics.
    void MarkMeshObstacles(bool intersectionOccupies);

    CPathFindingDataSource grid;
    bool built = false;
    int obstacles = 0;
};

}

#endif
