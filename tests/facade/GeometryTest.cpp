// Static and instanced geometry through the facade: the registry rows, a
// build from mesh instances, unknown names, and the stand-in's limits.

#include "tests/support/HeadlessFacade.h"
#include "graphics/objects/InstancedGeometry.h"
#include "tests/support/MeshFixtures.h"
#include "graphics/objects/StaticGeometry.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreStaticGeometry.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// Every test starts with a fresh facade and scene, so a name such as "Rocks" can be used again in
// another test. The tests work through the facade and then look the geometry up in Ogre's scene by
// name, to see what really reached it. The mesh fixtures are declared after the headless facade
// and so are destroyed before it, while Ogre is still up.
class GeometryTest : public ::testing::Test
{
protected:
    GeometryTest() { fixtures.Keep(TestSupport::MakeSharedCubeMesh("Cube")); }

    TorvaneApi::CGraphicsAPIInterface& Facade() { return headless.facade; }
    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }

    TestSupport::CHeadlessFacade headless;
    TestSupport::CMeshFixtures fixtures;
};

TEST_F(GeometryTest, StaticGeometryBuildsRegionsFromQueuedMeshInstances)
{
    // The last argument is the shadow flag that GetCastShadows reads back after the build.
    TorvaneApi::IStaticGeometry* geometry = Facade().StaticGeometryAdd("Rocks", TorvaneApi::GSGT_NORMAL, true);
    TorvaneApi::IMeshInstance* cube = Facade().MeshInstanceAdd("Cube1", "Cube");
    // With cells 10 units wide, x = 1 falls in cell 0 and x = 25 in cell 2, which is why the build
    // below gives two regions. Choosing positions inside one cell would leave only one.
    geometry->SetRegionDimensions(CVector3(10, 10, 10));
    geometry->AddMeshInstance(cube, CVector3(1, 0, 0), CQuaternion(), CVector3(1, 1, 1));
    geometry->AddMeshInstance(cube, CVector3(25, 0, 0), CQuaternion(), CVector3(2, 2, 2));

    // These flags cannot be read back yet, so the same value is set again once the regions exist.
    geometry->SetVisibilityFlags(0x5);
    EXPECT_EQ(0u, geometry->GetVisibilityFlags()) << "no region before Build";
    geometry->Build();

    const Ogre::StaticGeometry& built = *Scene().getStaticGeometry("Rocks");
    EXPECT_EQ(2u, built.getRegions().size()) << "two cells apart: two regions";
    EXPECT_TRUE(geometry->GetCastShadows());
    // In bits: 0101 is set, adding 1000 gives 1101, and removing 0001 leaves 1100, which is 0xC.
    geometry->SetVisibilityFlags(0x5);
    geometry->AddVisibilityFlags(0x8);
    geometry->RemoveVisibilityFlags(0x1);
    EXPECT_EQ(0xCu, geometry->GetVisibilityFlags());
    // The getter gives a single value, so the regions are checked one by one to show that the
    // flags reached them all.
    for (const auto& region : built.getRegions())
        EXPECT_EQ(0xCu, region.second->getVisibilityFlags());

    // Reset drops the regions but keeps the geometry itself, so the reference taken above may
    // still be read.
    geometry->Reset();
    EXPECT_TRUE(built.getRegions().empty());
}

TEST_F(GeometryTest, StaticGeometryRegistryRows)
{
    // B is added before A so that name order and order of creation differ in the list check below.
    TorvaneApi::IStaticGeometry* b = Facade().StaticGeometryAdd("B", TorvaneApi::GSGT_COMPACT, false);
    TorvaneApi::IStaticGeometry* a = Facade().StaticGeometryAdd("A", TorvaneApi::GSGT_NORMAL, true);
    // This also becomes a static geometry in Ogre's scene, so StaticGeometryGetAll has something
    // to leave out.
    Facade().InstancedGeometryAdd("Instanced", false);

    EXPECT_EQ("B", b->GetName());
    EXPECT_FALSE(b->GetCastShadows());
    EXPECT_EQ(a, Facade().StaticGeometryGet("A")) << "found, not wrapped again";
    EXPECT_EQ((std::vector<TorvaneApi::IStaticGeometry*>{a, b}), Facade().StaticGeometryGetAll())
        << "name order, instanced geometry left out";
    EXPECT_TRUE(Facade().HasStaticGeometry("A"));

    Facade().StaticGeometryRemove("A");
    EXPECT_FALSE(Facade().HasStaticGeometry("A"));
    EXPECT_EQ(std::vector<TorvaneApi::IStaticGeometry*>{b}, Facade().StaticGeometryGetAll());

    // A new geometry under the old name gets an API object of its own.
    Facade().StaticGeometryAdd("A", TorvaneApi::GSGT_NORMAL, false);
    // Comparing the new pointer with the old one would prove nothing, since freed memory can be
    // handed out again. The test therefore asks which Ogre geometry the API object holds.
    auto* again = dynamic_cast<TorvaneApi::CStaticGeometry*>(Facade().StaticGeometryGet("A"));
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(Scene().getStaticGeometry("A"), again->GetOgreObject());
}

TEST_F(GeometryTest, UnknownNamesGiveTheirCodeAndChangeNothing)
{
    // One known geometry makes the count below sensitive both ways: a refused call that added or
    // removed something would change it from 1.
    Facade().StaticGeometryAdd("Kept", TorvaneApi::GSGT_NORMAL, false);
    // The codes are not uniform across the operations, so each row names its own. The operation
    // text is also the tail of the source function expected in the exception.
    const struct
    {
        const char* operation;
        int code;
        std::function<void(TorvaneApi::CGraphicsAPIInterface&)> call;
    } cases[] = {
        {"StaticGeometryGet", Core::CCoreException::E_ITEM_NOT_FOUND, [](auto& f) { f.StaticGeometryGet("None"); }},
        {"StaticGeometryRemove", Core::CCoreException::E_INVALID_OPERATION,
         [](auto& f) { f.StaticGeometryRemove("None"); }},
        {"InstancedGeometryGet", Core::CCoreException::E_ALREADY_EXISTS,
         [](auto& f) { f.InstancedGeometryGet("None"); }},
        {"InstancedGeometryRemove", Core::CCoreException::E_INVALID_OPERATION,
         [](auto& f) { f.InstancedGeometryRemove("None"); }},
    };
    for (const auto& c : cases)
    {
        const Core::CCoreException error = TestSupport::Thrown([&] { c.call(Facade()); });
        EXPECT_EQ(c.code, error.GetErrorCode()) << c.operation;
        EXPECT_EQ(std::string("TorvaneApi::CGraphicsAPIInterface::") + c.operation, error.GetSourceFunction());
        EXPECT_EQ(1u, Facade().StaticGeometryGetAll().size()) << c.operation;
        // Looking up or removing an unknown name must not create it in the scene as a side effect.
        EXPECT_FALSE(Scene().hasStaticGeometry("None")) << c.operation;
    }
}

TEST_F(GeometryTest, StaticGeometryPropertiesReachTheGeometryOrKeepTheirText)
{
    TorvaneApi::IStaticGeometry* geometry = Facade().StaticGeometryAdd("Rocks", TorvaneApi::GSGT_NORMAL, false);
    Ogre::StaticGeometry& ogre = *Scene().getStaticGeometry("Rocks");
    // Three different components, so that a write to Y which disturbed X or Z would show.
    ogre.setOrigin(Ogre::Vector3(1, 2, 5));
    Core::CPropertiesCollection* position = geometry->GetCollection("Position");
    ASSERT_NE(nullptr, position);
    geometry->SetPropertyValue("Y", "3", position);
    EXPECT_EQ(Ogre::Vector3(1, 3, 5), ogre.getOrigin()) << "one component replaced";
    EXPECT_EQ("3.000000", geometry->GetPropertyValue("Y", position));

    // The row takes the name as text, and it arrives in Ogre as 50, the number of its main render
    // queue.
    geometry->SetPropertyValue("Render_queue_group", "Render_queue_main");
    EXPECT_EQ(50, ogre.getRenderQueueGroup());
    EXPECT_EQ("Render_queue_main", geometry->GetPropertyValue("Render_queue_group"));

    // Build is never called in this test, so the "True" read back can only be the text that was
    // written.
    geometry->SetPropertyValue("Built", "True");
    EXPECT_EQ("True", geometry->GetPropertyValue("Built")) << "kept text, whatever the state";
    EXPECT_EQ("Rocks", geometry->GetPropertyValue("Name"));
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { geometry->GetPropertyValue("Missing"); }).GetErrorCode());

    // The instanced geometry's rows are plain: writes reach neither the
    // geometry nor the text read back.
    TorvaneApi::IInstancedGeometry* instanced = Facade().InstancedGeometryAdd("Grass", false);
    // The text is read first rather than spelled out, because the test only claims that the write
    // leaves it as it was.
    const std::string before = instanced->GetPropertyValue("Cast_shadows");
    instanced->SetPropertyValue("Cast_shadows", "True");
    EXPECT_FALSE(Scene().getStaticGeometry("Grass")->getCastShadows());
    EXPECT_EQ(before, instanced->GetPropertyValue("Cast_shadows"));
}

TEST_F(GeometryTest, InstancedGeometryIsAStaticGeometryStandIn)
{
    TorvaneApi::IInstancedGeometry* geometry = Facade().InstancedGeometryAdd("Grass", true);
    EXPECT_EQ("Grass", geometry->GetName());
    EXPECT_TRUE(geometry->GetCastShadows());
    EXPECT_EQ(geometry, Facade().InstancedGeometryGet("Grass"));
    geometry->SetBatchInstanceDimensions(CVector3(4, 5, 6));
    // The batch size is stored as the region size of the static geometry underneath.
    EXPECT_EQ(Ogre::Vector3(4, 5, 6), Scene().getStaticGeometry("Grass")->getRegionDimensions());
    EXPECT_FALSE(Facade().HasInstancedGeometry("Grass"));

    // Batches have no counterpart in a static geometry, so calls that need them throw instead of
    // doing nothing.
    EXPECT_EQ(Core::CCoreException::E_FEATURE_NOT_SUPPORTED,
              TestSupport::Thrown([&] { geometry->AddBatchInstance(); }).GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_FEATURE_NOT_SUPPORTED,
              TestSupport::Thrown([&] { Facade().InstancedGeometryGetAll(); }).GetErrorCode());

    // The application hands the scene to the generator when it makes the scene.
    headless.manager.GetInstancedGeometryManager().SetSceneManager(&Scene());
    // The mesh name refers to the cube made by the fixture. The result is registered under its own
    // name, so the ordinary lookup finds it afterwards.
    TorvaneApi::IInstancedGeometry* generated = Facade().InstancedGeometryGenerateRandom(
        "Scatter", "Cube", "", 3, CVector3(0, 0, 0), CVector3(10, 10, 10), CVector3(0, 1, 0), CVector3(1, 1, 1),
        false);
    ASSERT_NE(nullptr, generated);
    EXPECT_EQ("Scatter", generated->GetName());
    EXPECT_EQ(generated, Facade().InstancedGeometryGet("Scatter"));

    Facade().InstancedGeometryRemove("Grass");
    EXPECT_FALSE(Scene().hasStaticGeometry("Grass"));
}

TEST_F(GeometryTest, ClonesAreStaticGeometriesWithTheShadowFlagAndStoredValues)
{
    // Both originals cast shadows, which Ogre leaves off by default, so a copy that lost the flag
    // would show.
    TorvaneApi::IStaticGeometry* rocks = Facade().StaticGeometryAdd("Rocks", TorvaneApi::GSGT_NORMAL, true);
    rocks->SetPropertyValue("Built", "True");
    rocks->SetPropertyValue("Component", "True");
    TorvaneApi::IInstancedGeometry* grass = Facade().InstancedGeometryAdd("Grass", true);

    // The two interfaces are handled through their common base, which offers both GetName and
    // Clone.
    for (Core::CBase* original : {static_cast<Core::CBase*>(rocks), static_cast<Core::CBase*>(grass)})
    {
        const std::string name = original->GetName() + "Copy";
        auto* copy = dynamic_cast<TorvaneApi::IStaticGeometry*>(original->Clone(name, nullptr));
        ASSERT_NE(nullptr, copy) << "even an instanced geometry is copied as a static one";
        EXPECT_EQ(copy, Facade().StaticGeometryGet(name));
        EXPECT_TRUE(Scene().getStaticGeometry(name)->getCastShadows()) << name;
        // Not every stored text is carried over: "Component" was set to "True" on the rocks, yet
        // their copy reads "False", while "Built" keeps its "True".
        EXPECT_EQ("False", copy->GetPropertyValue("Component")) << name;
    }
    EXPECT_EQ("True", Facade().StaticGeometryGet("RocksCopy")->GetPropertyValue("Built")) << "stored text copied";
}

}
