// The terrain and vegetation entries of the facade over a recording kit:
// what the kit is asked to build, the nodes and names the facade keeps,
// taken and unknown names, and the page loaders' kinds.

#include "HeadlessFacade.h"
#include "objects/Image.h"
#include "objects/Node.h"
#include "objects/PagedGeometry.h"
#include "scene/TerrainKit.h"
#include "ThrownException.h"

#include <OGRE/OgreImage.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneMath::CRectangle;
using TorvaneMath::CVector2;
using TorvaneMath::CVector3;

/// Records every step it is asked for; can make the decal node a real kit makes.
struct CRecordingKit : public Prismane::ITerrainKit
{
    std::unique_ptr<Prismane::ITerrainKitParts> CreateTerrain(const std::string& name, Ogre::SceneNode* node,
                                                              const Prismane::CHeightArray& heights,
                                                              const std::string& prefix,
                                                              const Ogre::Vector3&) override
    {
        terrains.push_back({name, node->getName(), heights.GetWidth(), heights.GetHeight(), heights.At(0, 0),
                            prefix});
        if (decalScene != nullptr && !decalScene->hasSceneNode("DecalFrustumNode"))
            decalScene->getRootSceneNode()->createChildSceneNode("DecalFrustumNode");
        return std::make_unique<Prismane::ITerrainKitParts>();
    }
    Prismane::CHeightArray ImageToArray(const Ogre::Image& image) override
    {
        ++images;
        return Prismane::CHeightArray(image.getWidth(), image.getHeight(), 1.0f);
    }
    std::unique_ptr<Prismane::ITerrainKitParts> CreatePageLoader(const Prismane::CPageLoader& loader) override
    {
        loaders.push_back(loader.GetKind());
        return nullptr;
    }

    struct CTerrainCall
    {
        std::string name, node;
        std::size_t width, height;
        float fill;
        std::string prefix;
    };
    std::vector<CTerrainCall> terrains;
    int images = 0;
    std::vector<int> loaders;
    /// Where to make "DecalFrustumNode"; null: none is made.
    Ogre::SceneManager* decalScene = nullptr;
};

class TerrainTest : public ::testing::Test
{
protected:
    TerrainTest() : image(Ogre::PF_L8, 4, 2), apiImage(&image, "Shape")
    {
        auto recording = std::make_unique<CRecordingKit>();
        kit = recording.get();
        headless.manager.SetTerrainKit(std::move(recording));
    }

    TorvaneApi::CGraphicsAPIInterface& Facade() { return headless.facade; }
    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }

    TorvaneApi::ITerrain* AddTerrain(const std::string& name, TorvaneApi::INode* node = nullptr)
    {
        CVector2 size(64.9f, 32.2f);
        CVector3 extents(100, 100, 10);
        return Facade().TerrainAdd(name, size, "Prefix", extents, node);
    }

    TestSupport::CHeadlessFacade headless;
    CRecordingKit* kit;
    Ogre::Image image;
    TorvaneApi::CImage apiImage;
};

TEST_F(TerrainTest, TerrainWithoutNodeGetsAnUnsavedNodeBelowTheRoot)
{
    TorvaneApi::ITerrain* terrain = AddTerrain("Hills");

    ASSERT_EQ(1u, kit->terrains.size());
    const CRecordingKit::CTerrainCall& call = kit->terrains[0];
    EXPECT_EQ(64u, call.width) << "64.9 truncated";
    EXPECT_EQ(32u, call.height) << "32.2 truncated";
    EXPECT_EQ(0.5f, call.fill);
    EXPECT_EQ("Prefix", call.prefix);
    EXPECT_EQ("Hills#Terrain", call.node);
    EXPECT_EQ(Scene().getRootSceneNode(), Scene().getSceneNode("Hills#Terrain")->getParentSceneNode());
    EXPECT_FALSE(Facade().NodeGet("Hills#Terrain")->IsSerializable());

    EXPECT_EQ("Hills", terrain->GetName());
    EXPECT_EQ(terrain, Facade().TerrainGet("Hills"));
    EXPECT_TRUE(Facade().HasTerrain("Hills"));
}

TEST_F(TerrainTest, DecalNodeIsLeftOutOfSavingOnlyWhenTheKitMadeOne)
{
    for (const bool makesDecal : {false, true})
    {
        kit->decalScene = makesDecal ? &Scene() : nullptr;
        const std::string name = makesDecal ? "WithDecal" : "WithoutDecal";
        ASSERT_NE(nullptr, AddTerrain(name)) << name;
        EXPECT_EQ(makesDecal, Facade().HasNode("DecalFrustumNode")) << name;
        if (makesDecal)
        {
            EXPECT_FALSE(Facade().NodeGet("DecalFrustumNode")->IsSerializable());
        }
    }
}

TEST_F(TerrainTest, TakenNamesAreRefusedBeforeAnythingIsMade)
{
    TorvaneApi::ITerrain* terrain = AddTerrain("Hills");
    TorvaneApi::INode* node = Facade().NodeAdd("Elsewhere");
    EXPECT_EQ(7, TestSupport::Thrown([&] { AddTerrain("Hills", node); }).GetErrorCode());
    EXPECT_EQ(1u, kit->terrains.size()) << "no second terrain built";
    EXPECT_EQ(terrain, Facade().TerrainGet("Hills"));

    TorvaneApi::ITerrainBrush* brush = Facade().TerrainAddBrush("Round", &apiImage, 8, 8);
    EXPECT_EQ(5, TestSupport::Thrown([&] { Facade().TerrainAddBrush("Round", &apiImage, 4, 4); }).GetErrorCode());
    EXPECT_EQ(1, kit->images) << "no second brush shaped";
    EXPECT_EQ(brush, Facade().TerrainGetBrush("Round"));
}

TEST_F(TerrainTest, ListsAreInNameOrderAndMakeNoApiObjects)
{
    TorvaneApi::ITerrain* b = AddTerrain("B");
    TorvaneApi::ITerrain* a = AddTerrain("A");
    EXPECT_EQ((std::vector<TorvaneApi::ITerrain*>{a, b}), Facade().TerrainGetAll());

    TorvaneApi::ITerrainBrush* brush = Facade().TerrainAddBrush("Z", &apiImage, 8, 8);
    EXPECT_EQ("Z", brush->GetName());
    headless.manager.GetTerrainsManager().GetBrushes().AddInstance(
        "Y", new Prismane::CTerrainBrushShape("Y", 1, 1));
    EXPECT_EQ((std::vector<TorvaneApi::ITerrainBrush*>{nullptr, brush}), Facade().TerrainBrushesGetAll());

    Facade().TerrainRemoveBrush(brush);
    EXPECT_FALSE(Facade().HasBrush("Z"));
    Facade().TerrainRemove("A");
    EXPECT_EQ(std::vector<TorvaneApi::ITerrain*>{b}, Facade().TerrainGetAll());
}

TEST_F(TerrainTest, UnknownNamesGiveTheirCodeAndChangeNothing)
{
    AddTerrain("Kept");
    Facade().TerrainAddBrush("KeptBrush", &apiImage, 8, 8);
    TorvaneApi::IPagedGeometry* forest = Facade().PagedGeometryAdd("Forest", nullptr, 0, CRectangle());
    Facade().PageLoaderAddGrassLoader("Grass", forest, CRectangle());
    const struct
    {
        const char* what;
        std::string description;
        std::function<void(TorvaneApi::CGraphicsAPIInterface&)> call;
    } cases[] = {
        {"TerrainGet", "There is no terrain with the supplied name", [](auto& f) { f.TerrainGet("None"); }},
        {"TerrainRemove", "There is no terrain with the supplied name", [](auto& f) { f.TerrainRemove("None"); }},
        {"TerrainGetBrush", "Cannot find specified brush", [](auto& f) { f.TerrainGetBrush("None"); }},
        {"PagedGeometryGet", "There is no paged geometry with the specified name",
         [](auto& f) { f.PagedGeometryGet("None"); }},
        {"PagedGeometryRemove", "There is no paged geometry with the specified name",
         [](auto& f) { f.PagedGeometryRemove("None"); }},
        {"PageLoaderRemove", "There is no page loader with the specified name",
         [](auto& f) { f.PageLoaderRemove("None"); }},
        {"PageLoaderGetTreeLoader3D", "There is no page loader with the specified name",
         [](auto& f) { f.PageLoaderGetTreeLoader3D("None"); }},
    };
    for (const auto& c : cases)
    {
        const Core::CCoreException error = TestSupport::Thrown([&] { c.call(Facade()); });
        EXPECT_EQ(5, error.GetErrorCode()) << c.what;
        EXPECT_EQ(c.description, error.GetDescription()) << c.what;
    }
    Facade().TerrainRemoveBrush("None");
    EXPECT_EQ(1u, Facade().TerrainGetAll().size());
    EXPECT_EQ(1u, Facade().TerrainBrushesGetAll().size());
    EXPECT_EQ(forest, Facade().PagedGeometryGet("Forest"));
    EXPECT_NE(nullptr, Facade().PageLoaderGetGrassLoader("Grass"));
}

TEST_F(TerrainTest, PageLoadersAnswerOnlyForTheirKind)
{
    TorvaneApi::IPagedGeometry* forest = Facade().PagedGeometryAdd("Forest", nullptr, 0, CRectangle());
    TorvaneApi::IGrassLoader* grass = Facade().PageLoaderAddGrassLoader("G", forest, CRectangle());
    TorvaneApi::ITreeLoader2D* flat = Facade().PageLoaderAddTreeLoader2D("T2", forest, CRectangle(0, 0, 9, 9));
    TorvaneApi::ITreeLoader3D* full = Facade().PageLoaderAddTreeLoader3D("T3", forest, CRectangle());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), kit->loaders);
    EXPECT_EQ(grass, Facade().PageLoaderGetGrassLoader("G"));
    EXPECT_EQ(flat, Facade().PageLoaderGetTreeLoader2D("T2"));
    EXPECT_EQ(full, Facade().PageLoaderGetTreeLoader3D("T3"));

    const struct
    {
        std::function<void()> call;
        const char* description;
    } mismatches[] = {
        {[&] { Facade().PageLoaderGetGrassLoader("T2"); }, "Cannot get grass loader with the supplied name"},
        {[&] { Facade().PageLoaderGetTreeLoader2D("T3"); }, "Cannot get Tree2D loader with the supplied name"},
        {[&] { Facade().PageLoaderGetTreeLoader3D("G"); }, "Cannot get Tree3D loader with the supplied name"},
        {[&] { Facade().PageLoaderAddTreeLoader3D("G", forest, CRectangle()); },
         "Cannot add page loader with the supplied name"},
    };
    for (const auto& m : mismatches)
    {
        const Core::CCoreException error = TestSupport::Thrown(m.call);
        EXPECT_EQ(7, error.GetErrorCode()) << m.description;
        EXPECT_EQ(m.description, error.GetDescription());
    }
    EXPECT_EQ(3u, kit->loaders.size()) << "a taken loader name builds nothing";

    Facade().PagedGeometryRemove(forest);
    EXPECT_EQ(5, TestSupport::Thrown([&] { Facade().PageLoaderGetGrassLoader("G"); }).GetErrorCode())
        << "the loaders go with their paged geometry";
}

TEST_F(TerrainTest, PagedGeometryKeepsDefaultsForEmptyArguments)
{
    using Settings = std::pair<short, CRectangle>;
    for (const Settings& s : {Settings{0, CRectangle()}, Settings{50, CRectangle(-10, -10, 10, 10)}})
    {
        const std::string name = "P" + std::to_string(s.first);
        auto* api = dynamic_cast<TorvaneApi::CPagedGeometry*>(Facade().PagedGeometryAdd(name, nullptr, s.first,
                                                                                         s.second));
        ASSERT_NE(nullptr, api);
        const Prismane::CPagedVegetation& geometry = *api->GetEngineObject();
        EXPECT_EQ(nullptr, geometry.GetCamera());
        EXPECT_EQ(s.first == 0 ? 100.0f : s.first, geometry.GetPageSize()) << name;
        EXPECT_EQ(s.second.right, geometry.GetBounds().right) << name;
        EXPECT_EQ(name, api->GetName());
    }
    EXPECT_EQ(7, TestSupport::Thrown([&] { Facade().PagedGeometryAdd("P0", nullptr, 0, CRectangle()); })
                     .GetErrorCode());
}

TEST(TerrainKitTest, TheUnbuiltKitRefusesTerrainsWithCode4)
{
    TestSupport::CHeadlessFacade headless;
    CVector2 size(8, 8);
    CVector3 extents(1, 1, 1);
    EXPECT_EQ(4, TestSupport::Thrown([&] { headless.facade.TerrainAdd("T", size, "", extents, nullptr); })
                     .GetErrorCode());
}

}
