// The vegetation entries of the facade on the vegetation kit, without a
// display: the loaders built by kind, taken and unknown names, and the
// defaults kept; and the terrain sizes refused before anything is made.
// Terrains on the real kit are tested with GL
// (tests/terrain/TerrainWiringGlTest.cpp), vegetation drawn in
// tests/vegetation/VegetationWiringGlTest.cpp.

#include "tests/support/HeadlessFacade.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/PagedGeometry.h"
#include "graphics/vegetation/GrassLoader.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/TreeLoader2D.h"
#include "graphics/vegetation/TreeLoader3D.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneMath::CRectangle;
using TorvaneMath::CVector2;
using TorvaneMath::CVector3;

// GoogleTest builds a new fixture object, and so a new headless facade, for each test. Names such
// as "Forest" or "G" can therefore repeat from test to test without being taken.
class TerrainTest : public ::testing::Test
{
protected:
    TorvaneApi::CGraphicsAPIInterface& Facade() { return headless.facade; }
    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }
    // The engine's own registry behind the facade. Tests look loaders up here to see their
    // concrete class, which the API pointers do not show.
    Prismane::CPagedGeometryManager& Vegetation() { return headless.manager.GetPagedGeometryManager(); }

    TestSupport::CHeadlessFacade headless;
};

TEST_F(TerrainTest, UnknownNamesGiveTheirCodeAndChangeNothing)
{
    // One geometry and one loader exist before the failing calls, so the lookups miss in filled
    // registries and the last two checks can tell whether a failed removal took something with it.
    TorvaneApi::IPagedGeometry* forest = Facade().PagedGeometryAdd("Forest", nullptr, 0, CRectangle());
    Facade().PageLoaderAddGrassLoader("Grass", forest, CRectangle());
    const struct
    {
        const char* what;
        std::string description;
        // The facade comes in as an argument, so the lambdas capture nothing and the table can
        // stay const.
        std::function<void(TorvaneApi::CGraphicsAPIInterface&)> call;
    } cases[] = {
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
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode()) << c.what;
        EXPECT_EQ(c.description, error.GetDescription()) << c.what;
    }
    // Comparing pointers shows that the very same object is still registered, not one made again
    // under its name.
    EXPECT_EQ(forest, Facade().PagedGeometryGet("Forest"));
    EXPECT_NE(nullptr, Facade().PageLoaderGetGrassLoader("Grass"));
}

TEST_F(TerrainTest, PageLoadersAnswerOnlyForTheirKind)
{
    TorvaneApi::IPagedGeometry* forest = Facade().PagedGeometryAdd("Forest", nullptr, 0, CRectangle());
    TorvaneApi::IGrassLoader* grass = Facade().PageLoaderAddGrassLoader("G", forest, CRectangle());
    TorvaneApi::ITreeLoader2D* flat = Facade().PageLoaderAddTreeLoader2D("T2", forest, CRectangle(0, 0, 9, 9));
    TorvaneApi::ITreeLoader3D* full = Facade().PageLoaderAddTreeLoader3D("T3", forest, CRectangle());
    // The dynamic_cast gives null both for a missing loader and for one of another class, so a
    // single check covers the name and the kind.
    EXPECT_NE(nullptr, dynamic_cast<Forests::GrassLoader*>(Vegetation().GetPageLoader("G")));
    EXPECT_NE(nullptr, dynamic_cast<Forests::TreeLoader2D*>(Vegetation().GetPageLoader("T2")));
    EXPECT_NE(nullptr, dynamic_cast<Forests::TreeLoader3D*>(Vegetation().GetPageLoader("T3")));
    // The getters must hand out the object the add call returned, not a second wrapper for the
    // same loader.
    EXPECT_EQ(grass, Facade().PageLoaderGetGrassLoader("G"));
    EXPECT_EQ(flat, Facade().PageLoaderGetTreeLoader2D("T2"));
    EXPECT_EQ(full, Facade().PageLoaderGetTreeLoader3D("T3"));

    // The first three names exist but belong to another kind, so the code is E_INVALID_OPERATION
    // and not the E_ITEM_NOT_FOUND of an unknown name: "T2" is a 2D tree loader and the grass
    // getter refuses it. The fourth row shows that kinds share one set of names, since a 3D tree
    // loader cannot take the grass loader's "G".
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
        EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, error.GetErrorCode()) << m.description;
        EXPECT_EQ(m.description, error.GetDescription());
    }
    EXPECT_NE(nullptr, dynamic_cast<Forests::GrassLoader*>(Vegetation().GetPageLoader("G")))
        << "a taken loader name keeps its loader";

    // From here on the loaders are asked for by name alone; the pointers kept above are not used
    // again.
    Facade().PagedGeometryRemove(forest);
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { Facade().PageLoaderGetGrassLoader("G"); }).GetErrorCode())
        << "the loaders go with their paged geometry";
}

TEST_F(TerrainTest, PagedGeometryKeepsDefaultsForEmptyArguments)
{
    using Settings = std::pair<short, CRectangle>;
    // The page size also makes the name, giving "P0" for the empty arguments and "P50" for the
    // full ones.
    for (const Settings& s : {Settings{0, CRectangle()}, Settings{50, CRectangle(-10, -10, 10, 10)}})
    {
        const std::string name = "P" + std::to_string(s.first);
        // The engine object is reached through the implementing class, hence the cast, and the
        // assertion stops the test before a null result is dereferenced.
        auto* api = dynamic_cast<TorvaneApi::CPagedGeometry*>(Facade().PagedGeometryAdd(name, nullptr, s.first,
                                                                                         s.second));
        ASSERT_NE(nullptr, api);
        const Forests::PagedGeometry& geometry = *api->GetEngineObject();
        EXPECT_EQ(nullptr, geometry.getCamera());
        // A page size of 0 stands for the default of 100, while 50 is passed on as it is.
        EXPECT_EQ(s.first == 0 ? 100.0f : s.first, geometry.getPageSize()) << name;
        // The rectangle has no such replacement: an empty one reaches the engine with its own
        // values.
        EXPECT_EQ(s.second.left, geometry.getBounds().left) << name;
        EXPECT_EQ(s.second.right, geometry.getBounds().right) << name;
        EXPECT_EQ(s.second.bottom, geometry.getBounds().bottom) << name;
        EXPECT_EQ(name, api->GetName());
    }
    // "P0" is still registered from the first turn of the loop, so this add meets a taken name.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { Facade().PagedGeometryAdd("P0", nullptr, 0, CRectangle()); })
                  .GetErrorCode());
}

TEST(TerrainSizeTest, TerrainsBelowTwoCellsAreRefusedWithCode7BeforeAnythingIsMade)
{
    TestSupport::CHeadlessFacade headless;
    CVector3 extents(1, 1, 1);
    // One side below 2 is enough to refuse, whichever it is: 1.9 fails although it is close, and 8
    // does not make up for the 1 beside it. NAN needs its own row because comparing it with 2 is
    // false in either direction, so a plain "less than 2" test would let it through.
    for (const CVector2& size : {CVector2(1.9f, 8), CVector2(8, 1), CVector2(-3, 8), CVector2(8, NAN)})
    {
        // The loop element is const, so the call gets a copy it may modify.
        CVector2 asked = size;
        EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
                  TestSupport::Thrown([&] { headless.facade.TerrainAdd("T", asked, "", extents, nullptr); })
                      .GetErrorCode())
            << size.x << " x " << size.y;
        // The same name is used for all four sizes, so a node or terrain left by one of them would
        // also show in the turns after it.
        EXPECT_FALSE(headless.facade.HasNode("T#Terrain"));
        EXPECT_FALSE(headless.facade.HasTerrain("T"));
    }
}

}
