// The scene's paged trees and grass on the recorded graphics: the layer
// texts as the scene's properties hold them, and what Create, AddPlant and
// Release ask of the paged-geometry objects, read from the graphics' log.

#include "game/world/things/VegetationManager.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/SceneGraphicsFakes.h"

#include <Core/CoreException.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CVegetationManager;
using Ashgrave::SVegetationDescription;
using namespace SceneGraphicsFakes;

// ParseLayer cuts the text at '#' into material, map, density and size. A fifth field is the
// spread, which is 0.1 when the text has none, and a sixth is passed over. In "HeavySnow" the
// material name gets "_Snow" appended.
TEST(VegetationManagerTest, ALayerTextGivesMaterialMapAndNumbersWhenItHoldsFourFields)
{
    struct SCase
    {
        const char* text;
        const char* weather;
        // When this is false the columns after it are fillers: the loop checks that the material
        // and the density were left alone and goes on to the next row.
        bool parsed;
        const char* material;
        const char* map;
        float density, size, spread;
    };
    // "Grass#Dense.png#40" has three fields and is refused, and so is the same text with a '#' at
    // its end. "Grass##1#2" has four, the second of them empty, and is taken. Words in place of
    // numbers, as in "many#tall", read as 0 and do not refuse the layer.
    const SCase cases[] = {
        {"Grass#Dense.png#40#0.5", "Clear", true, "Grass", "Dense.png", 40.0f, 0.5f, 0.1f},
        {"Grass#Dense.png#1#2#3#ignored", "Clear", true, "Grass", "Dense.png", 1.0f, 2.0f, 3.0f},
        {"Grass##1#2", "Clear", true, "Grass", "", 1.0f, 2.0f, 0.1f},            // an empty field counts
        {"Grass#Dense.png#many#tall", "Clear", true, "Grass", "Dense.png", 0.0f, 0.0f, 0.1f},
        {"Grass#Dense.png#40#0.5", "HeavySnow", true, "Grass_Snow", "Dense.png", 40.0f, 0.5f, 0.1f},
        {"Grass#Dense.png#40", "Clear", false, "", "", 0.0f, 0.0f, 0.0f},
        {"Grass#Dense.png#40#", "Clear", false, "", "", 0.0f, 0.0f, 0.0f},   // a trailing '#' adds none
        {"", "Clear", false, "", "", 0.0f, 0.0f, 0.0f},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.text + std::string(" in ") + each.weather);
        // No row expects "untouched" or -1, so an output written before a refusal shows up in the
        // checks below.
        std::string material = "untouched";
        std::string map = "untouched";
        float density = -1.0f, size = -1.0f, spread = -1.0f;
        EXPECT_EQ(each.parsed,
                  CVegetationManager::ParseLayer(each.text, each.weather, material, map, density, size, spread));
        if (!each.parsed)
        {
            EXPECT_EQ("untouched", material);
            EXPECT_EQ(-1.0f, density);
            continue;
        }
        EXPECT_EQ(each.material, material);
        EXPECT_EQ(each.map, map);
        EXPECT_FLOAT_EQ(each.density, density);
        EXPECT_FLOAT_EQ(each.size, size);
        EXPECT_FLOAT_EQ(each.spread, spread);
    }
}

// Unlike a text with too few fields, which returns false, these have all their fields and throw
// because of a number. Density is refused at 5000, at -1 and at nan, size at inf, and the spread
// at 1e40, which is beyond the largest float of about 3.4e38.
TEST(VegetationManagerTest, ADensityThatWouldFloodThePagesOrANumberThatIsNotFiniteIsRefused)
{
    for (const char* text : {"Grass#Map#5000#1", "Grass#Map#-1#1", "Grass#Map#nan#1", "Grass#Map#1#inf",
                             "Grass#Map#1#1#1e40"})
    {
        SCOPED_TRACE(text);
        std::string material = "untouched";
        std::string map;
        float density = -1.0f, size = -1.0f, spread = -1.0f;
        EXPECT_THROW(CVegetationManager::ParseLayer(text, "", material, map, density, size, spread),
                     Core::CCoreException);
        // The throw has to come before the outputs are written, so a caller that catches it still
        // holds its earlier values.
        EXPECT_EQ("untouched", material);
        EXPECT_EQ(-1.0f, density);
    }
}

class VegetationManagerGraphicsTest : public ::testing::Test
{
protected:
    // The body runs after the members are built, so the manager is constructed before any graphics
    // is handed out. It can therefore reach the graphics no earlier than in the calls the tests
    // make.
    VegetationManagerGraphicsTest() { apis.graphics = &graphics; }

    /// A scene 200 wide and 100 long with the five trees and `layers` grass layers.
    static SVegetationDescription Scene(int layers, bool animated)
    {
        SVegetationDescription description;
        // Half extents of 100 and 50 give the area (-100 -50 100 50). The pages take the larger
        // half on both axes, hence (-100 -100 100 100) in the expected log.
        description.halfExtents[0] = 100.0f;
        description.halfExtents[1] = 50.0f;
        description.treeMeshes = {"tree1.mesh", "fir14_25.mesh", "fir05_30.mesh", "fir06_30.mesh", "farn2.mesh"};
        // There are two names here and two in the maps below, so `layers` may be 0, 1 or 2; a
        // third would read past the arrays.
        const char* materials[] = {"Grass1", "Flowers"};
        const char* maps[] = {"Meadow.png", "Patches.png"};
        for (int layer = 0; layer < layers; ++layer)
        {
            // The five grass lists run in parallel: entry n of each belongs to layer n, so a layer
            // adds one entry to all of them.
            description.grassMaterials.push_back(materials[layer]);
            description.grassDensityMaps.push_back(maps[layer]);
            description.grassDensities.push_back(layer == 0 ? 40.0f : 2.0f);
            description.grassSizes.push_back(layer == 0 ? 0.5f : 1.0f);
            description.grassSizeSpreads.push_back(layer == 0 ? 0.1f : 0.25f);
        }
        description.animated = animated;
        return description;
    }

    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedSettings settings;
    // The log stands before the graphics that writes into it, and the manager comes last. Members
    // are destroyed in reverse, so the manager goes while the graphics and the log still exist.
    CCalls calls;
    CRecordedGraphics graphics{calls};
    CVegetationManager vegetation;
};

TEST_F(VegetationManagerGraphicsTest, CreateMakesTheTreesAndOneGrassLayerPerMaterialOverTheScenesArea)
{
    SVegetationDescription description = Scene(2, true);
    description.colourMap = "Tint.png";
    vegetation.Create(description);
    // The whole log is compared, so the order counts as well: trees before grass, and a loader is
    // set on its geometry before its height function and layers. Flowers have size 1 and spread
    // 0.25, which gives 1 - 0.25 = 0.75 and 1 + 0.25 = 1.25.
    const CCalls expected = {
        // The pages cover the square around the area; the loaders and maps the area.
        "PagedGeometryAdd Trees 15 (-100 -100 100 100) MainCamera",
        "Trees SetInfinite",
        "Trees AddDetailLevel 3 15 15 200 2000",   // wind batch pages
        "PageLoaderAddTreeLoader2D TreeLoader Trees (-100 -50 100 50)",
        "Trees SetTree2DPageLoader TreeLoader",
        "TreeLoader SetHeightFunction",
        "TreeLoader SetColorMap 'Tint.png' 4",
        "PagedGeometryAdd Grass 15 (-100 -100 100 100) MainCamera",
        "PageLoaderAddGrassLoader GrassLoader Grass (0 0 1000 1000)",
        "Grass AddDetailLevel 1 40 0 200 2000",
        "Grass SetGrassPageLoader GrassLoader",
        "GrassLoader SetHeightFunction",
        "GrassLoader AddLayer Grass1",
        "Grass1 SetMinimumSize 0.4 0.6",   // size 0.5, spread 0.1: 0.4 wide, 0.6 high
        "Grass1 SetMaximumSize 0.4 0.6",
        "Grass1 SetAnimationEnabled 1",
        "Grass1 SetSwayDistribution 8",
        "Grass1 SetSwayLength 0.3",
        "Grass1 SetSwaySpeed 0.2",
        "Grass1 SetDensity 40",
        "Grass1 SetRenderTechnique 1 0",
        "Grass1 SetFadeTechnique 1",
        "Grass1 SetColorMap 'Tint.png' 4",
        "Grass1 SetDensityMap 'Meadow.png' 4",
        "Grass1 SetMapBounds (-100 -50 100 50)",
        "GrassLoader AddLayer Flowers",
        "Flowers SetMinimumSize 0.75 1.25",
        "Flowers SetMaximumSize 0.75 1.25",
        "Flowers SetAnimationEnabled 1",
        "Flowers SetSwayDistribution 8",
        "Flowers SetSwayLength 0.3",
        "Flowers SetSwaySpeed 0.2",
        "Flowers SetDensity 2",
        "Flowers SetRenderTechnique 1 0",
        "Flowers SetFadeTechnique 1",
        "Flowers SetColorMap 'Tint.png' 4",
        "Flowers SetDensityMap 'Patches.png' 4",
        "Flowers SetMapBounds (-100 -50 100 50)",
    };
    EXPECT_EQ(expected, calls);
    // The ground is flat for both loaders.
    for (TorvaneApi::PAGED_GEOMETRY_HEIGHT_FUNCTION height :
         {graphics.treeLoaders.at("TreeLoader")->height, graphics.grassLoaders.at("GrassLoader")->height})
    {
        // The height function is a plain pointer kept by the recorded loaders. It is called here
        // at a point off the origin and without user data, so a height that depended on either
        // would show.
        ASSERT_NE(nullptr, height);
        EXPECT_EQ(0.0f, height(12.0f, -30.0f, nullptr));
    }
}

TEST_F(VegetationManagerGraphicsTest, WithoutLayersOrTreesOrAnimationOnlyWhatIsAskedIsMade)
{
    // Still trees: batch pages, no colour map; grass layers without maps
    // take the (empty) colour map and no density map.
    SVegetationDescription still = Scene(1, false);
    // The material stays in its list while the map list is empty, so Create has to cope with lists
    // of different length.
    still.grassDensityMaps.clear();
    vegetation.Create(still);
    // Still trees take detail level 0 where animated ones take 3; the distances are the same.
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "Trees AddDetailLevel 0 15 15 200 2000"));
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "Grass1 SetAnimationEnabled 0"));
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "Grass1 SetColorMap '' 4"));
    for (const std::string& call : calls)
    {
        EXPECT_EQ(std::string::npos, call.find("SetDensityMap")) << call;
        EXPECT_EQ(std::string::npos, call.find("TreeLoader SetColorMap")) << call;
    }
    // The recorded graphics is shared with `bare` below, which makes a geometry named Grass.
    // Without this Release it would find the name taken.
    vegetation.Release();

    // Nothing to grow: nothing made, nothing removed.
    calls.clear();
    CVegetationManager bare;
    // A default description holds neither tree meshes nor grass materials, so both halves of
    // Create are skipped and both getters stay null.
    bare.Create(SVegetationDescription());
    bare.Release();
    EXPECT_TRUE(calls.empty()) << ::testing::PrintToString(calls);
    EXPECT_EQ(nullptr, bare.GetTrees());
    EXPECT_EQ(nullptr, bare.GetGrass());

    // Grass only.
    SVegetationDescription grassOnly = Scene(1, true);
    grassOnly.treeMeshes.clear();
    bare.Create(grassOnly);
    EXPECT_EQ(nullptr, bare.GetTrees());
    EXPECT_NE(nullptr, bare.GetGrass());
    // The log was empty before this Create, so the count covers the grass-only description alone.
    EXPECT_EQ(0, std::count(calls.begin(), calls.end(), "Trees SetInfinite"));
}

TEST_F(VegetationManagerGraphicsTest, APlantStandsWhereItsNodeIsTurnedAndScaledWithItsWindWhenAnimated)
{
    // These stand in for a plant's own factor when that is 0, and they do so for X and Y
    // separately.
    vegetation.SetDefaultWindFactors(0.3f, 0.03f);
    vegetation.Create(Scene(0, true));
    // The plant's mesh is the first of the scene's tree meshes. Scene(0, true) above adds no
    // grass, so the tree loader is the one loader involved.
    CRecordedInstance oak(calls, "Oak", "tree1.mesh");
    // A quarter turn about the y axis has to arrive as the 90 in the AddTree line. The tree loader
    // takes a single scale, logged as 2 for this node.
    oak.node.orientation = TorvaneMath::CQuaternion(TorvaneMath::CDegree(90.0f), CVector3(0.0f, 1.0f, 0.0f));
    oak.node.scale = CVector3(1.0f, 2.0f, 3.0f);
    oak.node.position = CVector3(4.0f, 0.0f, -6.0f);
    struct SCase
    {
        const char* animation;
        float wind[2];
        CCalls expected;
    };
    // With wind {0, 0.05} the X factor falls back to 0.3 and Y keeps 0.05; with {0.7, 0} X keeps
    // 0.7 and Y falls back to 0.03. The last row switches animation off after Create has run, and
    // the plant is added without wind parameters.
    const SCase cases[] = {
        {"True", {0.0f, 0.05f},
         {"Trees SetCustomParam Oak windFactorX 0.3", "Trees SetCustomParam Oak windFactorY 0.05",
          "TreeLoader AddTree Oak 4 0 -6 90 2"}},
        {"True", {0.7f, 0.0f},
         {"Trees SetCustomParam Oak windFactorX 0.7", "Trees SetCustomParam Oak windFactorY 0.03",
          "TreeLoader AddTree Oak 4 0 -6 90 2"}},
        {"False", {0.7f, 0.05f}, {"TreeLoader AddTree Oak 4 0 -6 90 2"}},
    };
    for (const SCase& each : cases)
    {
        // Two rows share the text "True", so the row's index is added to tell them apart.
        SCOPED_TRACE(std::string(each.animation) + " " + std::to_string(&each - cases));
        settings.settings.SetPropertyValue("Vegatation_animation", each.animation);
        calls.clear();
        vegetation.AddPlant(&oak, each.wind);
        EXPECT_EQ(each.expected, calls);
    }
}

TEST_F(VegetationManagerGraphicsTest, ReleaseTakesTheLoadersThenTheGeometriesAndCreateMayFollowAgain)
{
    vegetation.Create(Scene(1, true));
    // A second Create without a Release meets the names taken.
    try
    {
        vegetation.Create(Scene(1, true));
        FAIL() << "the second paged geometry of the name was made";
    }
    catch (const Core::CCoreException& refusal)
    {
        EXPECT_EQ(7, refusal.GetErrorCode());
    }
    calls.clear();
    // The refused Create must not have cost the manager its first objects: this Release still
    // finds both loaders and both geometries, and removes each of them once.
    vegetation.Release();
    // The loaders go before the geometries they are set on.
    const CCalls expected = {"PageLoaderRemove TreeLoader", "PageLoaderRemove GrassLoader",
                             "PagedGeometryRemove Trees", "PagedGeometryRemove Grass"};
    EXPECT_EQ(expected, calls);
    EXPECT_TRUE(graphics.geometries.empty());
    EXPECT_TRUE(graphics.loaderOwners.empty());
    EXPECT_EQ(nullptr, vegetation.GetTrees());

    calls.clear();
    // The first Release cleared what the manager held, so a second one has nothing to ask of the
    // graphics.
    vegetation.Release();
    EXPECT_TRUE(calls.empty());
    vegetation.Create(Scene(1, true));
    // Trees and Grass are back under their old names, which works because Release gave the names
    // up.
    EXPECT_EQ(2u, graphics.geometries.size());
    EXPECT_EQ(2u, graphics.loaderOwners.size());
}

}
