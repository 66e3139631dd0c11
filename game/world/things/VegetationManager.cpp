/*
 * Builds a scene's trees and grass as two separate paged geometries, each with its own loader, and
 * takes them down again. ParseLayer turns layer text into values and touches no manager state.
 * Create fills the four pointers, AddPlant needs the two for trees, and Release removes the
 * objects by name and sets all four back to null. A null pointer therefore means that part was not
 * made, and the later methods test for it. Calls on the graphics objects run while a held context
 * is alive.
 */
#include "game/world/things/VegetationManager.h"

#include "game/base/EngineApis.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

#include <Core/ValueGuard.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsTerrain.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Rectangle.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace Ashgrave
{

namespace
{

// Create registers the objects under these names and Release removes them by the same names, so
// both must use the same constants.
constexpr const char* kTreesName = "Trees";
constexpr const char* kGrassName = "Grass";
constexpr const char* kTreeLoaderName = "TreeLoader";
constexpr const char* kGrassLoaderName = "GrassLoader";
// The camera is looked up by this name for the trees and again for the grass.
constexpr const char* kCameraName = "MainCamera";

/// The flat ground under the vegetation.
float FlatGround(float, float, void*) { return 0.0f; }

/// The description's number `list[index]`, or 0 past its end.
float At(const std::vector<float>& list, std::size_t index) { return index < list.size() ? list[index] : 0.0f; }

}

bool CVegetationManager::ParseLayer(const std::string& text, const std::string& weather, std::string& material,
                                    std::string& densityMap, float& density, float& size, float& spread)
{
    namespace Guard = Core::ValueGuard;
    std::vector<std::string> fields;
    std::istringstream in(text);
    std::string field;
    // An empty field between two separators is kept, but std::getline yields none after a trailing
    // one: "a#b#1#" has three fields and is turned down. Fields after the fifth are ignored.
    while (std::getline(in, field, '#'))
        fields.push_back(field);
    if (fields.size() < 4)
        return false;
    // Read all numbers first, so that a refused one leaves the outputs untouched.
    const float readDensity = Guard::FiniteText<float>(fields[2], "Ashgrave::CVegetationManager::ParseLayer density",
                                                       Guard::Between(0.0, kMaxGrassDensity));
    const float readSize = Guard::FiniteText<float>(fields[3], "Ashgrave::CVegetationManager::ParseLayer size");
    const float readSpread =
        fields.size() > 4 ? Guard::FiniteText<float>(fields[4], "Ashgrave::CVegetationManager::ParseLayer spread")
                          : 0.1f;
    material = weather == "HeavySnow" ? fields[0] + "_Snow" : fields[0];
    densityMap = fields[1];
    density = readDensity;
    size = readSize;
    spread = readSpread;
    return true;
}

void CVegetationManager::Create(SVegetationDescription description)
{
    namespace Guard = Core::ValueGuard;
    // Without graphics nothing is made and the pointers stay null, so a later AddPlant returns at
    // once.
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    // The area sets how many grass pages there are.
    const float x = Guard::CheckFinite(description.halfExtents[0], "Ashgrave::CVegetationManager::Create",
                                       Guard::Between(0.0, kMaxHalfExtent));
    // Both extents are checked before the first graphics object is made, so a refused area leaves
    // nothing behind.
    const float z = Guard::CheckFinite(description.halfExtents[1], "Ashgrave::CVegetationManager::Create",
                                       Guard::Between(0.0, kMaxHalfExtent));
    const TorvaneMath::CRectangle area(-x, -z, x, z);
    // The graphics lay pages out over square bounds only: the pages cover
    // the smallest square around the area, the loaders and maps the area.
    const float side = std::max(x, z);
    const TorvaneMath::CRectangle pages(-side, -side, side, side);
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    if (!description.treeMeshes.empty())
    {
        // The page size loses its fraction in the conversion: 15.9 becomes 15. The geometry comes
        // before its loader because the loader is created from it. Each pointer is stored as soon
        // as its object exists, so Release can still remove the trees if a later step throws.
        trees = graphics->PagedGeometryAdd(kTreesName, graphics->CameraGet(kCameraName),
                                           static_cast<short>(static_cast<unsigned short>(description.treePageSize)),
                                           pages);
        trees->SetInfinite();
        // The wind batch is chosen here, when the trees are made; changing the flag later does not
        // change this detail level.
        trees->AddDetailLevel(description.animated ? TorvaneApi::PGDLT_WIND_BATCH : TorvaneApi::PGDLT_BATCH,
                              description.treeRange, 15.0f, 200, 2000);
        treeLoader = graphics->PageLoaderAddTreeLoader2D(kTreeLoaderName, trees, area);
        trees->SetTree2DPageLoader(treeLoader);
        treeLoader->SetHeightFunction(&FlatGround);
        if (!description.colourMap.empty())
            treeLoader->SetColorMap(description.colourMap, TorvaneApi::PGCT_COLOR);
    }
    // Trees without grass are a valid result: the grass pointers stay null and Release skips them.
    if (description.grassMaterials.empty())
        return;
    grass = graphics->PagedGeometryAdd(kGrassName, graphics->CameraGet(kCameraName),
                                       static_cast<short>(static_cast<unsigned short>(description.grassPageSize)),
                                       pages);
    grassLoader =
        graphics->PageLoaderAddGrassLoader(kGrassLoaderName, grass, TorvaneMath::CRectangle(0.0f, 0.0f, 1000.0f, 1000.0f));
    grass->AddDetailLevel(TorvaneApi::PGDLT_GRASS, description.grassRange, 0.0f, 200, 2000);
    grass->SetGrassPageLoader(grassLoader);
    grassLoader->SetHeightFunction(&FlatGround);
    // The lists run parallel to the materials by index. A size, spread or density list that is too
    // short reads as 0 for the remaining layers.
    for (std::size_t index = 0; index < description.grassMaterials.size(); ++index)
    {
        TorvaneApi::IGrassLayer* layer = grassLoader->AddLayer(description.grassMaterials[index]);
        const float size = At(description.grassSizes, index);
        const float spread = At(description.grassSizeSpreads, index);
        layer->SetMinimumSize(size - spread, size + spread);
        layer->SetMaximumSize(size - spread, size + spread);
        layer->SetAnimationEnabled(description.animated);
        layer->SetSwayDistribution(8.0f);
        layer->SetSwayLength(0.3f);
        layer->SetSwaySpeed(0.2f);
        // This check can throw in the middle of the loop. The trees, the grass and the earlier
        // layers exist by then and stay until Release.
        layer->SetDensity(Guard::CheckFinite(At(description.grassDensities, index),
                                             "Ashgrave::CVegetationManager::Create",
                                             Guard::Between(0.0, kMaxGrassDensity)));
        layer->SetRenderTechnique(TorvaneApi::PGGT_CROSS_QUADS, false);
        layer->SetFadeTechnique(TorvaneApi::PGFDT_GROW);
        layer->SetColorMap(description.colourMap, TorvaneApi::PGCT_COLOR);
        // Layers past the end of the list get no density map: with three materials and two maps,
        // the third layer goes without.
        if (!description.grassDensityMaps.empty() && index < description.grassDensityMaps.size())
            layer->SetDensityMap(description.grassDensityMaps[index], TorvaneApi::PGCT_COLOR);
        layer->SetMapBounds(area);
    }
}

void CVegetationManager::AddPlant(TorvaneApi::IMeshInstance* meshInstance, const float windFactors[2])
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    // Plants offered before Create, or after a Create without tree meshes, are dropped silently.
    if (meshInstance == nullptr || trees == nullptr || treeLoader == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    // The settings are asked on each call, whereas Create took its flag from the description. With
    // animation off, windFactors is not read.
    if (CSettingsManager::GetVegetationAnimation(GameSettings()))
    {
        const std::string& name = meshInstance->GetName();
        // The parameters are stored under the instance's name, and each axis falls back on its
        // own: factors of 0 and 0.02 give the default X and 0.02 for Y.
        trees->SetCustomParam(name, "windFactorX", windFactors[0] != 0.0f ? windFactors[0] : defaultWindFactorX);
        trees->SetCustomParam(name, "windFactorY", windFactors[1] != 0.0f ? windFactors[1] : defaultWindFactorY);
    }
    TorvaneApi::INode* node = meshInstance->GetParentNode();
    if (node == nullptr)
        return;
    // Only the turn about the vertical axis is passed on, converted from radians to degrees: a yaw
    // of pi/2 becomes 90. Any tilt of the node is lost.
    const float yaw = node->GetOrientation().GetYaw().valueRadians() * 180.0f / static_cast<float>(M_PI);
    const TorvaneMath::CVector3 scale = node->GetScale();
    // A tree takes one scale for all axes, so the node's three are averaged: (1, 2, 3) gives 2.
    treeLoader->AddTree(meshInstance, node->GetAbsolutePosition(), TorvaneMath::CDegree(yaw),
                        (scale.x + scale.y + scale.z) / 3.0f);
}

void CVegetationManager::Release()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // The loaders go first: the graphics take a paged geometry's
        // loaders with it, and a loader removed after its geometry would
        // be refused as one that is not there.
        if (treeLoader != nullptr)
            graphics->PageLoaderRemove(kTreeLoaderName);
        if (grassLoader != nullptr)
            graphics->PageLoaderRemove(kGrassLoaderName);
        if (trees != nullptr)
            graphics->PagedGeometryRemove(std::string(kTreesName));
        if (grass != nullptr)
            graphics->PagedGeometryRemove(std::string(kGrassName));
    }
    // Cleared even when there are no graphics, so the getters give null afterwards, and a second
    // Release finds nothing to remove.
    trees = nullptr;
    grass = nullptr;
    treeLoader = nullptr;
    grassLoader = nullptr;
}

}
