// "vegetation": on the "terrain" word's hills (built first when they are not
// there yet), 2,000 trees of the project's tree mesh, batched near the
// camera and drawn as impostors farther off, and a grass layer grown from
// the project's density map, both following the ground's heights. The
// camera then flies a loop over them, so pages load and fade as it goes.

#include "tests/e2e/showcase/ShowcaseWords.h"

#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include <cmath>
#include <cstdint>

namespace Showcase
{

namespace
{

const char* const kTerrainName = "ShowcaseHills";
const char* const kTerrainNode = "ShowcaseTerrainNode";
const char* const kTreeMesh = "showcase_tree.mesh";
const char* const kGrassMaterial = "Showcase/Grass";
const char* const kDensityMap = "showcase_grass_density.png";
const int kTrees = 2000;
/// The mesh stands some 7.7 units tall; the hills are 2.5 high.
const float kSmallestTree = 0.05f;
const float kTallestTree = 0.09f;

/// The ground the loaders' height function reads: the kit calls it with
/// world places and no context of ours.
struct SGround
{
    TorvaneApi::ITerrain* terrain = nullptr;
    TorvaneMath::CVector3 corner;
};
SGround ground;

float GroundHeight(float x, float z, void*)
{
    return ground.corner.y + ground.terrain->GetHeightAt(x - ground.corner.x, z - ground.corner.z);
}

/// A small fixed sequence, so every run plants the same forest.
class CPlanting
{
public:
    /// The next number in 0 .. 1.
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state = 2024u;
};

/// Moves the camera's node round a loop above where it stands, keeping its
/// look, once every 20 seconds.
void FlyOver(TorvaneApi::IGraphicsInterface& graphics, TorvaneApi::ICamera* camera)
{
    TorvaneApi::INode* node = camera != nullptr ? camera->GetParentNode() : nullptr;
    if (node == nullptr)
        return;
    const TorvaneMath::CVector3 from = node->GetPosition();
    TorvaneApi::IPath* path = graphics.PathAdd("ShowcaseFlight", true);
    const int points = 12;
    for (int i = 0; i <= points; ++i)
    {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        path->AddPoint(from.x + 3.0f * std::sin(angle), from.y, from.z - 3.0f + 3.0f * std::cos(angle));
    }
    TorvaneApi::IPathFlow* flow = path->AddFlow(0, 0.05f, 1, true);
    flow->SetTarget(node);
    flow->SetUseDirection(false);
}

}

void ShowVegetation(const CShowPlace& place)
{
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    if (!graphics.HasTerrain(kTerrainName))
        ShowTerrain(place);
    ground.terrain = graphics.TerrainGet(kTerrainName);
    ground.corner = graphics.NodeGet(kTerrainNode)->GetPosition();
    const TorvaneMath::CVector3 extents = ground.terrain->GetExtents();
    const TorvaneMath::CRectangle bounds(ground.corner.x, ground.corner.z, ground.corner.x + extents.x,
                                         ground.corner.z + extents.z);
    TorvaneApi::ICamera* camera = nullptr;
    for (TorvaneApi::ICamera* candidate : graphics.CameraGetAll())
        if (candidate->GetParentNode() != nullptr)
            camera = candidate;
    // The grass takes its colour from the scene's ambient light.
    TorvaneApi::CColourValue ambient(0.7f, 0.7f, 0.7f, 1.0f);
    graphics.AmbientLightSet(ambient);

    TorvaneApi::IPagedGeometry* trees = graphics.PagedGeometryAdd("ShowcaseTrees", camera, 2, bounds);
    trees->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 6.0f, 1.0f, 100, 3000);
    trees->AddDetailLevel(TorvaneApi::PGDLT_IMPOSTOR, 20.0f, 2.0f, 100, 3000);
    TorvaneApi::ITreeLoader2D* loader = graphics.PageLoaderAddTreeLoader2D("ShowcaseTreeLoader", trees, bounds);
    loader->SetHeightFunction(&GroundHeight);
    trees->SetTree2DPageLoader(loader);
    TorvaneApi::IMeshInstance* tree = graphics.MeshInstanceAdd("ShowcaseTreeTemplate", kTreeMesh);
    CPlanting planting;
    for (int i = 0; i < kTrees; ++i)
    {
        const TorvaneMath::CVector3 at(bounds.left + planting.Next() * extents.x, 0.0f,
                                       bounds.top + planting.Next() * extents.z);
        const float scale = kSmallestTree + planting.Next() * (kTallestTree - kSmallestTree);
        loader->AddTree(tree, at, TorvaneMath::CDegree(planting.Next() * 360.0f), scale);
    }

    TorvaneApi::IPagedGeometry* meadow = graphics.PagedGeometryAdd("ShowcaseMeadow", camera, 2, bounds);
    meadow->AddDetailLevel(TorvaneApi::PGDLT_GRASS, 8.0f, 2.0f, 0, 0);
    TorvaneApi::IGrassLoader* grass = graphics.PageLoaderAddGrassLoader("ShowcaseGrassLoader", meadow, bounds);
    grass->SetHeightFunction(&GroundHeight);
    meadow->SetGrassPageLoader(grass);
    TorvaneApi::IGrassLayer* layer = grass->AddLayer(kGrassMaterial);
    graphics.TextureLoad(kDensityMap, "Default", TorvaneApi::GTT_2D, 0, 1.0f, false);
    layer->SetDensityMap(graphics.TextureGet(kDensityMap), TorvaneApi::PGCT_RED);
    layer->SetMapBounds(bounds);
    layer->SetDensity(40.0f);
    layer->SetMinimumSize(0.06f, 0.06f);
    layer->SetMaximumSize(0.12f, 0.12f);
    layer->SetRenderTechnique(TorvaneApi::PGGT_CROSS_QUADS, false);
    layer->SetFadeTechnique(TorvaneApi::PGFDT_GROW);
    layer->SetAnimationEnabled(true);
    FlyOver(graphics, camera);
}

}
