#ifndef ASHGRAVE_VEGETATIONMANAGER_H
#define ASHGRAVE_VEGETATIONMANAGER_H

// The running scene's trees and grass as paged geometry of the graphics
// module: plants are drawn in pages around the camera "MainCamera" instead
// of one by one. The scene actor owns one manager: while it is populated it
// reads its grass layers (ParseLayer), fills a description and calls
// Create, then hands every instance of its tree meshes to AddPlant; its
// release calls Release. The ground under the vegetation is flat: both
// loaders get a height function that answers 0 everywhere.
//
// Threads: the game module's update path (the scene's set-up and release);
// every graphics call is made inside the graphics interface's context.

#include <string>
#include <vector>

namespace TorvaneApi
{
class IGrassLoader;
class IMeshInstance;
class IPagedGeometry;
class ITreeLoader2D;
}

namespace Ashgrave
{

/// What Create makes paged vegetation of.
struct SVegetationDescription
{
    /// Half the area's width (x) and length (z): the area runs from (-x, -z) to (x, z).
    float halfExtents[2] = {0.0f, 0.0f};
    /// The page size of the trees.
    float treePageSize = 15.0f;
    /// The page size of the grass.
    float grassPageSize = 15.0f;
    /// The tree meshes; without any no trees are made.
    std::vector<std::string> treeMeshes;
    /// One grass layer per material; without any no grass is made.
    std::vector<std::string> grassMaterials;
    /// The density map of each layer; none are set when the list is empty.
    std::vector<std::string> grassDensityMaps;
    /// The colour map of the trees (when set) and of every grass layer.
    std::string colourMap;
    /// The density of each layer.
    std::vector<float> grassDensities;
    /// The blade size of each layer.
    std::vector<float> grassSizes;
    /// How far each layer's blade sizes spread around its size.
    std::vector<float> grassSizeSpreads;
    /// Whether trees and grass move in the wind.
    bool animated = false;
    /// The visible range of the trees.
    float treeRange = 15.0f;
    /// The visible range of the grass.
    float grassRange = 40.0f;
};

/// The scene's paged trees and grass.
class CVegetationManager
{
public:
    /// The densest grass a layer may ask for, in blades per square unit:
    /// every page allocates its blades from it.
    static constexpr double kMaxGrassDensity = 200.0;
    /// The largest half side of the vegetation's area.
    static constexpr double kMaxHalfExtent = 50000.0;

    /// A manager with nothing made yet.
    CVegetationManager() = default;
    CVegetationManager(const CVegetationManager&) = delete;
    CVegetationManager& operator=(const CVegetationManager&) = delete;

    /// Makes the paged trees (when there are tree meshes) and the paged
    /// grass (when there are grass layers); their pages cover the smallest
    /// square around the area. A name the graphics already hold is refused
    /// by them with the core exception, which passes on.
    void Create(SVegetationDescription description);
    /// Adds one tree of the mesh instance where its node stands, turned and
    /// scaled as the node is; with vegetation animation on, its wind factors
    /// (a factor of 0 takes the default one) go to the trees' parameters.
    /// Requires a Create that made the trees.
    void AddPlant(TorvaneApi::IMeshInstance* meshInstance, const float windFactors[2]);
    /// Removes what Create made; a later Create makes it all again.
    void Release();

    /// Reads one grass layer text, fields separated by '#': material, density
    /// map, density, size and an optional size spread (0.1 without).
    /// Under the weather "HeavySnow" the material gets "_Snow" appended.
    /// False, the outputs untouched, when the text holds fewer than four
    /// fields. A density outside 0 .. kMaxGrassDensity, or a number that is
    /// not finite, is refused with the core exception.
    static bool ParseLayer(const std::string& text, const std::string& weather, std::string& material,
                           std::string& densityMap, float& density, float& size, float& spread);

    /// The wind factor X of a plant whose own is 0.
    float GetDefaultWindFactorX() const { return defaultWindFactorX; }
    /// The wind factor Y of a plant whose own is 0.
    float GetDefaultWindFactorY() const { return defaultWindFactorY; }
    /// Sets the default wind factors (the scene sets 0.3 and 0.03 before Create).
    void SetDefaultWindFactors(float x, float y)
    {
        defaultWindFactorX = x;
        defaultWindFactorY = y;
    }
    /// The paged trees, or null.
    TorvaneApi::IPagedGeometry* GetTrees() const { return trees; }
    /// The paged grass, or null.
    TorvaneApi::IPagedGeometry* GetGrass() const { return grass; }

private:
    TorvaneApi::IPagedGeometry* trees = nullptr;
    TorvaneApi::IPagedGeometry* grass = nullptr;
    TorvaneApi::ITreeLoader2D* treeLoader = nullptr;
    TorvaneApi::IGrassLoader* grassLoader = nullptr;
    float defaultWindFactorX = 10.0f;
    float defaultWindFactorY = 0.005f;
};

}

#endif
