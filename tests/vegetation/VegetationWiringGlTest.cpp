// Paged vegetation through the graphics facade and its API objects, on the
// vegetation kit in a GL application: the facade's defaults and refusals,
// every operation of the five API objects against the kit object it
// reaches, pages following the camera through the application's frames,
// trees and grass drawn, and removals in any order.

#include "tests/vegetation/BatchFixtures.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/Camera.h"
#include "graphics/objects/GrassLayer.h"
#include "graphics/objects/GrassLoader.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/PagedGeometry.h"
#include "graphics/objects/TreeLoader2D.h"
#include "graphics/objects/TreeLoader3D.h"
#include "graphics/scene/PagedGeometryManager.h"
#include "graphics/vegetation/GrassLayer.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{

using TorvaneMath::CRectangle;
using TorvaneMath::CVector3;

// Takes no user data. The values used below are 1 + 4 = 5 at (100, 200) and 3 + 6 = 9 at (300,
// 300).
float Ground(float x, float z, void*) { return 0.01f * x + 0.02f * z; }

// Runs the facade in a real window with one tree mesh and one white material to draw with. Tests
// act through the API objects and look at the kit object behind them through Kit, or at the
// window's pixels through AnythingDrawn.
class VegetationWiringGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        Ogre::MaterialPtr white = Ogre::MaterialManager::getSingleton().create("VegWire/White", "General");
        // Unlit and drawn from both sides, the tree mesh is plain white from any direction, so a
        // test of brightness is enough to find it.
        white->setLightingEnabled(false);
        white->setCullingMode(Ogre::CULL_NONE);
        VegetationTest::MakeGridMesh("VegWire/Tree", 3, 3, Ogre::HardwareIndexBuffer::IT_16BIT, "VegWire/White");
        // With black ambient light and a black background, a window without bright pixels means
        // that nothing was drawn. Grass takes the ambient colour, so the grass test has to raise
        // it.
        Scene()->setAmbientLight(Ogre::ColourValue::Black);
        Window()->getViewport(0)->setBackgroundColour(Ogre::ColourValue::Black);
    }
    void TearDown() override
    {
        // The facade can be null when the set-up stopped early. Loaders go before the paged
        // geometries they serve, and both before the base class takes the scene down.
        if (facade)
        {
            facade->PageLoaderRemoveAll();
            facade->PagedGeometryRemoveAll();
        }
        FacadeSceneTest::TearDown();
    }

    // Finds the API object linked to the engine's main camera, so that tests can compare what the
    // API returns with what the kit holds.
    TorvaneApi::ICamera* MainCamera() { return Prismane::LinkedObject<TorvaneApi::CCamera>(Camera(), nullptr); }
    TorvaneApi::IPagedGeometry* Forest(const std::string& name = "Forest")
    {
        // Page size 0 and an empty rectangle both mean that the kit's defaults stay: 100-unit
        // pages and no bounds.
        return facade->PagedGeometryAdd(name, MainCamera(), 0, CRectangle());
    }
    TorvaneApi::IMeshInstance* Tree(const std::string& name) { return facade->MeshInstanceAdd(name, "VegWire/Tree"); }
    static Forests::PagedGeometry& Kit(TorvaneApi::IPagedGeometry* api)
    {
        // The cast is to a reference, so an object of another class throws instead of giving a
        // null pointer to follow.
        return *dynamic_cast<TorvaneApi::CPagedGeometry&>(*api).GetEngineObject();
    }
    /// Whether the window shows anything but the black background.
    bool AnythingDrawn()
    {
        const Ogre::Image contents = WindowContents();
        // Looks at one pixel in four, which is quicker and still finds anything at least two
        // pixels wide and high. Red alone is enough because what is drawn here is white.
        for (unsigned int y = 0; y < contents.getHeight(); y += 2)
            for (unsigned int x = 0; x < contents.getWidth(); x += 2)
                if (contents.getColourAt(x, y, 0).r > 0.5f)
                    return true;
        return false;
    }
    void Look(const Ogre::Vector3& from, const Ogre::Vector3& at)
    {
        // The node is made on the first call and used again afterwards, so repeated calls move the
        // same camera. The position and direction are set on the node, not on the camera itself.
        if (Camera()->getParentSceneNode() == nullptr)
            Scene()->getRootSceneNode()->createChildSceneNode()->attachObject(Camera());
        Camera()->getParentSceneNode()->setPosition(from);
        Camera()->getParentSceneNode()->lookAt(at, Ogre::Node::TS_WORLD);
    }
};

TEST_F(VegetationWiringGlTest, PagedGeometryAddKeepsTheKitsDefaultsAndLoadersAnswerOnlyForTheirKind)
{
    TorvaneApi::IPagedGeometry* plain = facade->PagedGeometryAdd("Plain", nullptr, 0, CRectangle());
    EXPECT_EQ("Plain", plain->GetName());
    // The kit and the API are asked separately: the kit must hold no camera, and the API must turn
    // that into a null pointer and not look for an object linked to nothing.
    EXPECT_EQ(nullptr, Kit(plain).getCamera());
    EXPECT_EQ(nullptr, plain->GetCamera()) << "no camera: nothing to stand for";
    EXPECT_EQ(100.0f, plain->GetPageSize());
    EXPECT_EQ(0.0f, plain->GetBounds().right);
    EXPECT_EQ(plain, facade->PagedGeometryGet("Plain"));

    TorvaneApi::ITreeLoader2D* flat = facade->PageLoaderAddTreeLoader2D("Flat", plain, CRectangle(0, 0, 400, 400));
    // The name exists but belongs to a tree loader, so the answer is an invalid operation and not
    // an item that was not found. The description, the source function and the later lookup by the
    // right kind show that the loader itself is untouched.
    const Core::CCoreException wrongKind = TestSupport::Thrown([&] { facade->PageLoaderGetGrassLoader("Flat"); });
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, wrongKind.GetErrorCode());
    EXPECT_EQ("Cannot get grass loader with the supplied name", wrongKind.GetDescription());
    EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::PageLoaderGetGrassLoader", wrongKind.GetSourceFunction());
    EXPECT_EQ(flat, facade->PageLoaderGetTreeLoader2D("Flat"));

    const Core::CCoreException badSize =
        TestSupport::Thrown([&] { facade->PagedGeometryAdd("Bad", nullptr, -3, CRectangle()); });
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, badSize.GetErrorCode()) << "the kit's refusal, translated";
    // A refused paged geometry must not stay registered under its name.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { facade->PagedGeometryGet("Bad"); }).GetErrorCode());
}

TEST_F(VegetationWiringGlTest, PagedGeometryOperationsReachTheKit)
{
    // Made without a camera, so that the SetCamera row has a change to show.
    TorvaneApi::IPagedGeometry* api = facade->PagedGeometryAdd("Forest", nullptr, 0, CRectangle());
    Forests::PagedGeometry& kit = Kit(api);
    TorvaneApi::ITreeLoader2D* flat = facade->PageLoaderAddTreeLoader2D("Flat", api, CRectangle(0, 0, 400, 400));
    TorvaneApi::IGrassLoader* grass = facade->PageLoaderAddGrassLoader("Grass", api, CRectangle());
    TorvaneApi::ITreeLoader3D* full = facade->PageLoaderAddTreeLoader3D("Full", api, CRectangle(0, 0, 400, 400));
    // The rows run in order and lean on each other. The page size is set while there are no detail
    // levels, because the kit refuses it afterwards. The loader rows replace one another, so
    // setting the grass loader makes the 2D getter answer null. The detail level rows count up
    // from 1 to 4 levels, and the last row empties the list. Grass levels end up with 200 and 2000
    // whatever cache interval and page life are passed, where the other types keep the values
    // given.
    const struct
    {
        const char* row;
        std::function<void()> call;
        std::function<bool()> check;
    } rows[] = {
        {"SetCamera", [&] { api->SetCamera(MainCamera()); },
         [&] { return kit.getCamera() == Camera() && api->GetCamera() == MainCamera(); }},
        {"SetBounds", [&] { api->SetBounds(CRectangle(-50, -50, 150, 150)); },
         [&] { return api->GetBounds().left == -50 && api->GetBounds().bottom == 150; }},
        {"SetInfinite", [&] { api->SetInfinite(); }, [&] { return kit.getBounds().right == 0; }},
        {"SetPageSize", [&] { api->SetPageSize(40); }, [&] { return api->GetPageSize() == 40; }},
        {"SetVisible", [&] { api->SetVisible(false); }, [&] { return !kit.getVisible() && !api->GetVisible(); }},
        {"SetCustomParam", [&] { api->SetCustomParam("height", 3); },
         [&] { return api->GetCustomParam("height", 0) == 3 && api->GetCustomParam("none", 9) == 9; }},
        {"SetCustomParam entity", [&] { api->SetCustomParam("Tree", "windFactorX", 0.5f); },
         [&] { return kit.getCustomParam("Tree", "windFactorX", 0) == 0.5f &&
                      api->GetCustomParam("Tree", "windFactorX", 0) == 0.5f; }},
        {"SetTree2DPageLoader", [&] { api->SetTree2DPageLoader(flat); },
         [&] { return api->GetGrassPageLoader() == nullptr && api->GetTree2DPageLoader() == flat &&
                      api->GetTree2DPageLoader() == flat && api->GetTree3DPageLoader() == nullptr; }},
        {"SetGrassPageLoader", [&] { api->SetGrassPageLoader(grass); },
         [&] { return api->GetGrassPageLoader() == grass && api->GetTree2DPageLoader() == nullptr; }},
        {"SetTree3DPageLoader", [&] { api->SetTree3DPageLoader(full); },
         [&] { return api->GetTree3DPageLoader() == full; }},
        {"AddDetailLevel grass", [&] { api->AddDetailLevel(TorvaneApi::PGDLT_GRASS, 100, 0, 50, 500); },
         [&] { return kit.getDetailLevels().back()->maxCacheInterval == 200 &&
                      kit.getDetailLevels().back()->inactivePageLife == 2000; }},
        {"AddDetailLevel batch", [&] { api->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 200, 0, 50, 500); },
         [&] { return kit.getDetailLevels().size() == 2 && kit.getDetailLevels().back()->maxCacheInterval == 50 &&
                      kit.getDetailLevels().back()->inactivePageLife == 500; }},
        {"AddDetailLevel wind", [&] { api->AddDetailLevel(TorvaneApi::PGDLT_WIND_BATCH, 300, 10, 60, 600); },
         [&] { return kit.getDetailLevels().size() == 3 && kit.getDetailLevels().back()->getFarRange() == 300; }},
        {"AddDetailLevel impostor", [&] { api->AddDetailLevel(TorvaneApi::PGDLT_IMPOSTOR, 400, 0, 70, 700); },
         [&] { return kit.getDetailLevels().size() == 4 && kit.getDetailLevels().back()->inactivePageLife == 700; }},
        {"ReloadGeometry", [&] {
             // These operations give nothing back to compare, so the row passes when none of the
             // six calls throws.
             api->ReloadGeometry();
             api->ReloadGeometryPage(CVector3(10, 0, 10));
             api->ReloadGeometryPages(CRectangle(0, 0, 100, 100));
             api->ReloadGeometryPages(CVector3(10, 0, 10), 50);
             api->PreloadGeometry(CRectangle(0, 0, 80, 80));
             api->ResetPreloadedGeometry();
         }, [] { return true; }},
        {"RemoveDetailLevels", [&] { api->RemoveDetailLevels(); }, [&] { return kit.getDetailLevels().empty(); }},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.row);
        // The check must follow the call, as it reads the state that the call has just changed.
        r.call();
        EXPECT_TRUE(r.check());
    }

    // A type outside the list adds nothing and says so.
    const Core::CCoreException unknown = TestSupport::Thrown(
        [&] { api->AddDetailLevel(static_cast<TorvaneApi::PAGED_GEOMETRY_DETAIL_LEVEL_TYPE>(4), 100, 0, 1, 1); });
    // This error comes from the API object, which names itself as the source, and not from the
    // kit.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, unknown.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CPagedGeometry::AddDetailLevel", unknown.GetSourceFunction());
    // The table's last row left the list empty, so a level added by mistake would show here.
    EXPECT_TRUE(kit.getDetailLevels().empty());

    // The kit's own refusal passes unchanged and keeps the page size.
    api->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 100, 0, 1, 1);
    // With a detail level present the page size is fixed. Unlike the refusal in PagedGeometryAdd,
    // this one arrives as the kit's own exception type, so callers have to catch both.
    EXPECT_THROW(api->SetPageSize(80), Ogre::Exception);
    // 40 is the value from the SetPageSize row, so the refused call did not change it halfway.
    EXPECT_EQ(40.0f, api->GetPageSize());
}

TEST_F(VegetationWiringGlTest, EveryApiObjectHasNoPropertyOfItsOwn)
{
    TorvaneApi::IPagedGeometry* api = Forest();
    TorvaneApi::IGrassLoader* grass = facade->PageLoaderAddGrassLoader("Grass", api, CRectangle());
    TorvaneApi::IGrassLayer* layer = grass->AddLayer("VegWire/White");
    // Names the class that each object must report in its errors. The objects are held through
    // their common base, so the calls below go through the virtual functions.
    const struct
    {
        Core::CBase* object;
        const char* className;
    } objects[] = {
        {api, "TorvaneApi::CPagedGeometry"},
        {grass, "TorvaneApi::CGrassLoader"},
        {layer, "TorvaneApi::CGrassLayer"},
        {facade->PageLoaderAddTreeLoader2D("T2", api, CRectangle(0, 0, 10, 10)), "TorvaneApi::CTreeLoader2D"},
        {facade->PageLoaderAddTreeLoader3D("T3", api, CRectangle(0, 0, 10, 10)), "TorvaneApi::CTreeLoader3D"},
    };
    for (const auto& o : objects)
    {
        // Both operations have to fail in the same way and differ just in the name they report.
        for (const char* operation : {"GetPropertyValue", "SetPropertyValue"})
        {
            const Core::CCoreException error = TestSupport::Thrown([&] {
                if (std::string(operation) == "GetPropertyValue")
                    o.object->GetPropertyValue("Anything");
                else
                    o.object->SetPropertyValue("Anything", "1");
            });
            EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode()) << o.className;
            EXPECT_EQ("Property not found", error.GetDescription());
            // For the grass layer and the second operation this reads
            // "TorvaneApi::CGrassLayer::SetPropertyValue", so a message copied from another class
            // without changing the name fails.
            EXPECT_EQ(std::string(o.className) + "::" + operation, error.GetSourceFunction());
            EXPECT_EQ("APIGraphicsInterface", error.GetSourceFile());
        }
    }
}

TEST_F(VegetationWiringGlTest, GrassLoaderAndLayerOperationsReachTheKit)
{
    TorvaneApi::IPagedGeometry* api = Forest();
    TorvaneApi::IGrassLoader* grass = facade->PageLoaderAddGrassLoader("Grass", api, CRectangle());
    // The kit's loader is kept beside the API object, so that values set through one can be read
    // from the other.
    auto& kitLoader = *dynamic_cast<TorvaneApi::CGrassLoader&>(*grass).GetEngineObject();
    EXPECT_TRUE(grass->GetLayerList().empty());
    TorvaneApi::IGrassLayer* first = grass->AddLayer("VegWire/White");
    TorvaneApi::IGrassLayer* second = grass->AddLayer("VegWire/White");
    // Comparing pointers and order shows that the list holds the very objects AddLayer returned,
    // in the order they were added.
    EXPECT_EQ((std::vector<TorvaneApi::IGrassLayer*>{first, second}), grass->GetLayerList());
    EXPECT_THROW(grass->AddLayer("VegWire/None"), Ogre::Exception) << "the kit's own refusal";
    // The layer with the unknown material must not be left in the list after the throw.
    EXPECT_EQ(2u, grass->GetLayerList().size());

    grass->SetWindDirection(CVector3(0, 0, 1));
    EXPECT_EQ(1.0f, grass->GetWindDirection().z);
    grass->SetDensityFactor(0.25f);
    EXPECT_EQ(0.25f, kitLoader.getDensityFactor());
    EXPECT_EQ(0.25f, grass->GetDensityFactor());
    grass->SetHeightFunction(&Ground);
    // The function set through the API is called by the kit with the coordinates given: 0.01 * 100
    // + 0.02 * 200 = 5.
    EXPECT_FLOAT_EQ(1.0f + 4.0f, kitLoader.getHeightAt(100, 200));
    // A density that is not a number is refused with the API's own exception type, while the
    // unknown material above came through as the kit's.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { grass->SetDensityFactor(NAN); }).GetErrorCode());

    // A texture made by hand under a known name, so that the map rows can pass it both as an
    // object and by name without loading an image.
    Ogre::TextureManager::getSingleton().createManual("VegWire/Map", "General", Ogre::TEX_TYPE_2D, 4, 4, 0,
                                                      Ogre::PF_BYTE_RGBA);
    const Forests::GrassLayer& layer = *dynamic_cast<TorvaneApi::CGrassLayer&>(*first).GetEngineObject();
    // Where the kit's layer has a getter, the row compares the value. The rows that return true
    // just show that the call gets through without a throw. The map bounds use four different
    // numbers, so two sides that were swapped would be noticed.
    const struct
    {
        const char* row;
        std::function<void()> call;
        std::function<bool()> check;
    } rows[] = {
        {"SetMinimumSize", [&] { first->SetMinimumSize(0.5f, 0.75f); },
         [&] { return layer.getMinWidth() == 0.5f && layer.getMinHeight() == 0.75f; }},
        {"SetMaximumSize", [&] { first->SetMaximumSize(2, 3); },
         [&] { return layer.getMaxWidth() == 2 && layer.getMaxHeight() == 3; }},
        {"SetDensity", [&] { first->SetDensity(0.5f); }, [&] { return layer.getDensity() == 0.5f; }},
        {"SetDensityMap texture", [&] { first->SetDensityMap(facade->TextureGet("VegWire/Map"), TorvaneApi::PGCT_RED); },
         [] { return true; }},
        {"SetDensityMap name", [&] { first->SetDensityMap("VegWire/Map", TorvaneApi::PGCT_ALPHA); }, [] { return true; }},
        {"SetDensityMapFilter", [&] { first->SetDensityMapFilter(TorvaneApi::PGFT_NONE); }, [] { return true; }},
        {"SetColorMap texture", [&] { first->SetColorMap(facade->TextureGet("VegWire/Map"), TorvaneApi::PGCT_COLOR); },
         [] { return true; }},
        {"SetColorMap name", [&] { first->SetColorMap("", TorvaneApi::PGCT_COLOR); }, [] { return true; }},
        {"SetColorMapFilter", [&] { first->SetColorMapFilter(TorvaneApi::PGFT_BILINEAR); }, [] { return true; }},
        {"SetMapBounds", [&] { first->SetMapBounds(CRectangle(-10, -20, 30, 40)); },
         [&] { return layer.getMapBounds() == Ogre::TRect<Ogre::Real>(-10, -20, 30, 40); }},
        {"SetRenderTechnique", [&] { first->SetRenderTechnique(TorvaneApi::PGGT_CROSS_QUADS, true); },
         [&] { return layer.getRenderTechnique() == 1 && layer.getBlend(); }},
        {"SetFadeTechnique", [&] { first->SetFadeTechnique(TorvaneApi::PGFDT_GROW); },
         [&] { return layer.getFadeTechnique() == 1; }},
        {"SetAnimationEnabled", [&] { first->SetAnimationEnabled(true); }, [&] { return layer.isAnimationEnabled(); }},
        {"SetSway", [&] {
             // The three sway settings have no getter that this test reads, so they share one row.
             first->SetSwayLength(0.2f);
             first->SetSwaySpeed(0.3f);
             first->SetSwayDistribution(4);
         }, [] { return true; }},
        {"SetMaterialName", [&] { first->SetMaterialName("VegWire/White"); }, [] { return true; }},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.row);
        r.call();
        EXPECT_TRUE(r.check());
    }
    // 9 is not one of the channels, so translating it to the kit's type has to fail and not pass
    // some number on.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { first->SetDensityMap("VegWire/Map", static_cast<TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE>(9)); })
                  .GetErrorCode());

    // Once the programs are up to date, the same technique changes nothing.
    api->AddDetailLevel(TorvaneApi::PGDLT_GRASS, 50, 0, 0, 0);
    api->SetGrassPageLoader(grass);
    // Drawing with a grass level and the loader in place is what brings the layer's programs up to
    // date. Without these frames the flag might still be raised by the rows above, and the checks
    // below would prove nothing.
    ASSERT_TRUE(RenderFrames(2));
    ASSERT_FALSE(layer.getShaderNeedsUpdate());
    // The same technique and the same blending as the table set, so the programs need no
    // rebuilding. The next call changes the technique alone and must raise the flag.
    first->SetRenderTechnique(TorvaneApi::PGGT_CROSS_QUADS, true);
    EXPECT_FALSE(layer.getShaderNeedsUpdate());
    first->SetRenderTechnique(TorvaneApi::PGGT_QUAD, true);
    EXPECT_TRUE(layer.getShaderNeedsUpdate());
}

TEST_F(VegetationWiringGlTest, TreeLoaderOperationsReachTheKit)
{
    TorvaneApi::IPagedGeometry* api = Forest();
    TorvaneApi::ITreeLoader2D* flat = facade->PageLoaderAddTreeLoader2D("Flat", api, CRectangle(0, 0, 400, 400));
    TorvaneApi::ITreeLoader3D* full = facade->PageLoaderAddTreeLoader3D("Full", api, CRectangle(0, 0, 400, 400));
    // Two mesh instances of the same mesh are two kinds to the loader, which lets the deletions
    // below tell them apart.
    TorvaneApi::IMeshInstance* oak = Tree("Oak");
    TorvaneApi::IMeshInstance* pine = Tree("Pine");
    EXPECT_TRUE(flat->GetTrees().empty());

    flat->AddTree(oak, CVector3(100, 0, 100), TorvaneMath::CDegree(90), 1.5f);
    flat->AddTree(pine, CVector3(110, 0, 100), TorvaneMath::CDegree(0), 1);
    flat->AddTree(pine, CVector3(300, 0, 300), TorvaneMath::CDegree(0), 1);
    full->AddTree(oak, CVector3(50, 7, 50), TorvaneMath::CDegree(0), 1);

    std::vector<TorvaneApi::CTreeLoaderTreeInstance> trees = flat->GetTrees();
    ASSERT_EQ(3u, trees.size());
    const TorvaneApi::CTreeLoaderTreeInstance* turned = nullptr;
    // Kinds are walked in pointer order, which changes from run to run, so the oak is searched for
    // and not expected at a fixed index.
    for (const auto& t : trees)
        if (t.meshInstance == oak)
            turned = &t;
    ASSERT_NE(nullptr, turned) << "the tree's entity is the same mesh instance";
    EXPECT_NEAR(90.0f, turned->yaw, 1.5f) << "kept in 255 steps";
    EXPECT_NEAR(100.0f, turned->position.x, 0.01f);
    // The orientation is checked apart from the yaw, by its effect on an axis. The stored yaw is
    // about 88.9 degrees, so the result is not exactly -1 and needs the tolerance.
    const Ogre::Vector3 x = Prismane::ToOgre(turned->orientation) * Ogre::Vector3::UNIT_X;
    EXPECT_NEAR(-1.0f, x.z, 0.03f) << "yaw 90 turns X onto -Z";
    // The 3D loader keeps the height it was given, and the tree added to it does not show up among
    // the three of the 2D loader.
    EXPECT_NEAR(7.0f, full->GetTrees().at(0).position.y, 0.01f);

    // The circle is centred between the trees at x = 100 and x = 110, 5 units from each, and a
    // null mesh instance stands for any kind. The pine at (300, 300) is far outside.
    flat->DeleteTrees(105, 100, 20, nullptr);
    ASSERT_EQ(1u, flat->GetTrees().size()) << "both kinds within the radius go";
    // The circle holds the remaining pine, so the filter by kind is the one thing that keeps it.
    flat->DeleteTrees(300, 300, 5, oak);
    EXPECT_EQ(1u, flat->GetTrees().size()) << "another kind stays";

    flat->SetHeightFunction(&Ground);
    // 0.01 * 300 + 0.02 * 300 = 9. The tree was added before the function was set, so the height
    // is worked out when the trees are read.
    EXPECT_NEAR(9.0f, flat->GetTrees().at(0).position.y, 0.01f);
    flat->SetMaximumScale(4);
    flat->SetMinimumScale(0.5f);
    EXPECT_EQ(4.0f, flat->GetMaximumScale());
    EXPECT_EQ(0.5f, flat->GetMinimumScale());
    EXPECT_EQ(400.0f, flat->GetBounds().right);
    flat->SetColorMapFilter(TorvaneApi::PGFT_BILINEAR);
    EXPECT_EQ(Forests::MAPFILTER_BILINEAR,
              dynamic_cast<TorvaneApi::CTreeLoader2D&>(*flat).GetEngineObject()->getColorMapFilter());
    // The filter type 2 is outside the known ones, and the 3D loader must refuse it just as it
    // would a bad number.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] {
                  full->SetColorMapFilter(static_cast<TorvaneApi::PAGED_GEOMETRY_FILTER_TYPE>(2));
              }).GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { flat->AddTree(oak, CVector3(NAN, 0, 0), TorvaneMath::CDegree(0), 1); })
                  .GetErrorCode());
    Ogre::TextureManager::getSingleton().createManual("VegWire/Tint", "General", Ogre::TEX_TYPE_2D, 4, 4, 0,
                                                      Ogre::PF_BYTE_RGBA);
    full->SetColorMap(facade->TextureGet("VegWire/Tint"), TorvaneApi::PGCT_COLOR);
    // The colour map is read from the kit's loader, as this shows that the API's texture was found
    // and taken over.
    EXPECT_NE(nullptr, dynamic_cast<TorvaneApi::CTreeLoader3D&>(*full).GetEngineObject()->getColorMap());
    full->SetColorMap("", TorvaneApi::PGCT_COLOR);
    EXPECT_EQ(nullptr, dynamic_cast<TorvaneApi::CTreeLoader3D&>(*full).GetEngineObject()->getColorMap());
}

TEST_F(VegetationWiringGlTest, PagesFollowTheCameraThroughTheApplicationsFrames)
{
    // 2000 units in 50-unit pages make 40 by 40 pages, far more than the level's range of 120 can
    // reach, so the set of loaded pages depends on where the camera is.
    TorvaneApi::IPagedGeometry* api = facade->PagedGeometryAdd("Forest", MainCamera(), 50, CRectangle(0, 0, 2000, 2000));
    TorvaneApi::ITreeLoader2D* flat = facade->PageLoaderAddTreeLoader2D("Flat", api, CRectangle(0, 0, 2000, 2000));
    TorvaneApi::IMeshInstance* oak = Tree("Oak");
    for (int x = 25; x < 2000; x += 100)
        for (int z = 25; z < 2000; z += 100)
            flat->AddTree(oak, CVector3(float(x), 0, float(z)), TorvaneMath::CDegree(0), 1);
    // Pages load one a frame and unload after 100 ms out of range.
    api->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 120, 0, 0, 100);
    api->SetTree2DPageLoader(flat);
    // The reference stays good because no detail level is removed while the test runs.
    const Forests::DetailLevel& level = *Kit(api).getDetailLevels().front();

    // Counts the visible pages, but gives 0 as soon as one visible page lies more than 250 units
    // from the point. So a single check that the result is above 0 proves both that something is
    // shown nearby and that nothing is shown far away. The limit is wider than the level's range
    // of 120 to leave room for the size of a page.
    const auto loadedNear = [&](const Ogre::Vector3& at) {
        std::size_t near = 0;
        for (const Forests::GeometryPage* page : level.getLoadedPages())
        {
            const Ogre::Vector3 c = page->getCenterPoint();
            if (page->isVisible() && std::hypot(c.x - at.x, c.z - at.z) > 250)
                return std::size_t(0);
            near += page->isVisible() ? 1 : 0;
        }
        return near;
    };
    Look(Ogre::Vector3(300, 20, 300), Ogre::Vector3(300, 0, 200));
    ASSERT_TRUE(RenderFrames(5));
    EXPECT_GT(loadedNear(Ogre::Vector3(300, 0, 300)), 0u);

    Look(Ogre::Vector3(1600, 20, 1600), Ogre::Vector3(1600, 0, 1500));
    ASSERT_TRUE(RenderFrames(5));
    // Longer than the 100 ms that an unused page lives, so the pages around the first position
    // have run out by the frames that follow.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(loadedNear(Ogre::Vector3(1600, 0, 1600)), 0u) << "pages near the camera shown, the old ones hidden";
    // The old pages were around x = 300 and the new ones are around x = 1600, so 1000 separates
    // the two groups. This looks at hidden pages as well, which loadedNear does not hold against
    // the result.
    for (const Forests::GeometryPage* page : level.getLoadedPages())
        EXPECT_GT(page->getCenterPoint().x, 1000.0f) << "the pages left behind unloaded";
}

TEST_F(VegetationWiringGlTest, TreesAndGrassAddedThroughTheApiObjectsAreDrawn)
{
    TorvaneApi::IPagedGeometry* trees = facade->PagedGeometryAdd("Trees", MainCamera(), 0, CRectangle());
    TorvaneApi::ITreeLoader2D* flat = facade->PageLoaderAddTreeLoader2D("Flat", trees, CRectangle(-100, -100, 100, 100));
    Look(Ogre::Vector3(0, 1, 10), Ogre::Vector3(0, 1, 0));
    ASSERT_TRUE(RenderFrames(1));
    // Shows that the window is black before the tree is added, so that the bright pixels found
    // later can be put down to the tree.
    ASSERT_FALSE(AnythingDrawn());
    flat->AddTree(Tree("Oak"), CVector3(0, 0, 0), TorvaneMath::CDegree(0), 1);
    trees->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 100, 0, 0, 5000);
    trees->SetTree2DPageLoader(flat);
    ASSERT_TRUE(RenderFrames(3));
    EXPECT_TRUE(AnythingDrawn()) << "the tree";

    // Back to a black window before the grass, or the tree could pass for it. The oak's mesh
    // instance still exists here, so this also shows that it is drawn through the pages alone.
    facade->PagedGeometryRemove(trees);
    ASSERT_TRUE(RenderFrames(1));
    ASSERT_FALSE(AnythingDrawn());

    TorvaneApi::IPagedGeometry* meadow = facade->PagedGeometryAdd("Meadow", MainCamera(), 0, CRectangle());
    TorvaneApi::IGrassLoader* grass = facade->PageLoaderAddGrassLoader("Grass", meadow, CRectangle());
    TorvaneApi::IGrassLayer* layer = grass->AddLayer("VegWire/White");
    // Equal minimum and maximum sizes leave no random spread, so the blades are 1 by 1 and big
    // enough to be seen from 3 units above.
    layer->SetMinimumSize(1, 1);
    layer->SetMaximumSize(1, 1);
    layer->SetDensity(2);
    layer->SetFadeTechnique(TorvaneApi::PGFDT_GROW);
    meadow->AddDetailLevel(TorvaneApi::PGDLT_GRASS, 150, 0, 0, 0);  // grass keeps its own cache timing
    meadow->SetGrassPageLoader(grass);
    Look(Ogre::Vector3(0, 3, 0), Ogre::Vector3(0, 0, -10));
    Scene()->setAmbientLight(Ogre::ColourValue::White);  // blades take the ambient colour
    // Grass pages load one per 200 ms of real time.
    bool drawn = false;
    // At least 50 ms a frame over 40 frames gives two seconds, time for about ten grass pages. The
    // loop stops at the first bright pixel, so the full wait is spent just on a failure.
    for (int frame = 0; frame < 40 && !drawn; ++frame)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(RenderFrames(1));
        drawn = AnythingDrawn();
    }
    EXPECT_TRUE(drawn) << "the grass";
}

TEST_F(VegetationWiringGlTest, ACameraDestroyedFirstIsTakenOffThePagedGeometry)
{
    // Uses a camera of its own, since the main one has to survive for the second half of the test.
    TorvaneApi::IPagedGeometry* api = facade->PagedGeometryAdd("Forest", facade->CameraAdd("Eye"), 0, CRectangle());
    TorvaneApi::ITreeLoader2D* flat = facade->PageLoaderAddTreeLoader2D("Flat", api, CRectangle(-50, -50, 50, 50));
    flat->AddTree(Tree("Oak"), CVector3(0, 0, 0), TorvaneMath::CDegree(0), 1);
    api->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 100, 0, 0, 1000);
    api->SetTree2DPageLoader(flat);
    ASSERT_TRUE(RenderFrames(2));
    facade->CameraRemove("Eye");
    // The kit holds a plain pointer to the camera, so it has to be cleared when the camera goes,
    // or the next frame would read a destroyed object.
    EXPECT_EQ(nullptr, Kit(api).getCamera());
    EXPECT_EQ(nullptr, api->GetCamera());
    ASSERT_TRUE(RenderFrames(2)) << "the frames update the paged geometry without it";
    // Losing its camera must not leave the paged geometry unusable: a new one can be set and
    // frames go on.
    api->SetCamera(MainCamera());
    EXPECT_EQ(Camera(), Kit(api).getCamera());
    ASSERT_TRUE(RenderFrames(1));
}

TEST_F(VegetationWiringGlTest, TheTreesOfAMeshInstanceDestroyedFirstGoWithIt)
{
    TorvaneApi::IPagedGeometry* api = Forest();
    TorvaneApi::ITreeLoader2D* flat = facade->PageLoaderAddTreeLoader2D("Flat", api, CRectangle(-50, -50, 50, 50));
    TorvaneApi::ITreeLoader3D* full = facade->PageLoaderAddTreeLoader3D("Full", api, CRectangle(-50, -50, 50, 50));
    TorvaneApi::IMeshInstance* oak = Tree("Oak");
    flat->AddTree(oak, CVector3(0, 0, 0), TorvaneMath::CDegree(0), 1);
    // Trees near opposite corners, here and in the 3D loader, show that the clean-up covers the
    // whole bounds and not just the middle.
    flat->AddTree(oak, CVector3(49, 0, 49), TorvaneMath::CDegree(0), 1);
    flat->AddTree(Tree("Pine"), CVector3(10, 0, 0), TorvaneMath::CDegree(0), 1);
    full->AddTree(oak, CVector3(-49, 3, -49), TorvaneMath::CDegree(0), 1);
    api->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 100, 0, 0, 1000);
    // Just the 2D loader is set on the paged geometry. The 3D loader feeds no pages, but its trees
    // of the destroyed instance have to go too.
    api->SetTree2DPageLoader(flat);
    ASSERT_TRUE(RenderFrames(2));

    // The trees refer to the instance's entity, so they must be deleted along with it; otherwise
    // the next page load would use an entity that is gone.
    facade->MeshInstanceRemove("Oak");
    ASSERT_EQ(1u, flat->GetTrees().size()) << "only the pine is left";
    EXPECT_EQ(facade->MeshInstanceGet("Pine"), flat->GetTrees().front().meshInstance);
    EXPECT_TRUE(full->GetTrees().empty());
    ASSERT_TRUE(RenderFrames(2)) << "pages reload without the oak";
    // Removes the loader while it is still the one the paged geometry loads from, and then draws a
    // frame without it.
    facade->PageLoaderRemove("Flat");
    facade->MeshInstanceRemove("Pine");  // no loader watches it any more
    ASSERT_TRUE(RenderFrames(1));
}

TEST_F(VegetationWiringGlTest, RemovalsInAnyOrderLeaveNothingBehind)
{
    // Each entry ends with the same checks. Where the paged geometry alone is removed, its loaders
    // have to go with it, since the tree loader is expected to be unknown afterwards.
    const struct
    {
        const char* what;
        std::function<void(TorvaneApi::CGraphicsAPIInterface&)> remove;
    } removals[] = {
        {"loaders first", [](auto& f) {
             f.PageLoaderRemove("Grass");
             f.PageLoaderRemove("Flat");
             f.PagedGeometryRemove("Forest");
         }},
        {"paged geometry first", [](auto& f) { f.PagedGeometryRemove("Forest"); }},
        {"all loaders", [](auto& f) {
             f.PageLoaderRemoveAll();
             f.PagedGeometryRemoveAll();
         }},
        {"all paged geometries", [](auto& f) { f.PagedGeometryRemoveAll(); }},
    };
    for (const auto& r : removals)
    {
        SCOPED_TRACE(r.what);
        // The same names are used in every pass, so anything left behind by the pass before would
        // collide with the new objects.
        TorvaneApi::IPagedGeometry* api = Forest();
        TorvaneApi::IGrassLoader* grass = facade->PageLoaderAddGrassLoader("Grass", api, CRectangle());
        grass->AddLayer("VegWire/White")->SetDensity(1);
        grass->GetLayerList();
        TorvaneApi::ITreeLoader2D* flat = facade->PageLoaderAddTreeLoader2D("Flat", api, CRectangle(-50, -50, 50, 50));
        flat->AddTree(Tree("Oak"), CVector3(0, 0, 0), TorvaneMath::CDegree(0), 1);
        flat->GetTrees();
        api->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 100, 0, 0, 5000);
        api->SetTree2DPageLoader(flat);
        // Pages must be loaded before the removal, so that it happens while they still hold the
        // trees.
        ASSERT_TRUE(RenderFrames(2));
        r.remove(*facade);
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  TestSupport::Thrown([&] { facade->PagedGeometryGet("Forest"); }).GetErrorCode());
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  TestSupport::Thrown([&] { facade->PageLoaderGetTreeLoader2D("Flat"); }).GetErrorCode());
        // Draws a frame after the removal, which would fail if something in the frame loop still
        // pointed at the removed objects.
        ASSERT_TRUE(RenderFrames(1));
        // Frees the name for the next pass, and also shows that a mesh instance can go after the
        // loader that held its trees.
        facade->MeshInstanceRemove("Oak");
    }
}

}
