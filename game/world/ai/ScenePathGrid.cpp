/*
 * Builds a flat grid and blocks the ground under flagged meshes. Build creates the cells before
 * stamping the obstacles on them, and Release puts the grid, the flag and the count back together,
 * so the three stay in step.
 */
#include "game/world/ai/ScenePathGrid.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

bool CScenePathGrid::Build(float worldX, float worldY, float cellX, float cellY, float groundHeight,
                           bool intersectionOccupies)
{
    // Releasing first keeps a rebuild from adding to the old obstacle count, and leaves HasGrid
    // false when Create refuses the sizes.
    Release();
    if (!grid.Create(worldX, worldY, cellX, cellY, groundHeight))
        return false;
    built = true;
    MarkMeshObstacles(intersectionOccupies);
    return true;
}

void CScenePathGrid::Update(int) {}

void CScenePathGrid::Release()
{
    grid.Release();
    built = false;
    obstacles = 0;
}

void CScenePathGrid::MarkMeshObstacles(bool intersectionOccupies)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    // Held until the function returns, so the whole walk over instances, nodes and meshes runs
    // under one lock.
    CCriticalSectionLock held(graphics->GetCriticalSection());
    for (TorvaneApi::IMeshInstance* instance : graphics->MeshInstanceGetAll())
    {
        if (instance->GetProperty(kObstacleProperty) == nullptr || !instance->GetPropertyValueAsBool(kObstacleProperty))
            continue;
        TorvaneApi::INode* node = instance->GetParentNode();
        TorvaneApi::IMesh* mesh = instance->GetMesh();
        if (node == nullptr || mesh == nullptr)
            continue;
        // The mesh's bounding sphere at the node, scaled by the node's
        // largest ground-plane scale: the cells it covers on the ground.
        const TorvaneMath::CVector3 where = node->GetWorldPosition();
        const TorvaneMath::CVector3 scale = node->GetScale();
        // Height scale is left out and a mirrored axis counts by its size: radius 2 with scale (1,
        // 5, -3) covers 2 * 3 = 6.
        const float radius = mesh->GetBoundingSphereRadius() * std::max(std::fabs(scale.x), std::fabs(scale.z));
        if (!std::isfinite(radius) || radius <= 0.0f)
            continue;
        grid.MarkObstacle(where.x, where.z, radius, intersectionOccupies);
        ++obstacles;
    }
}

}
