// The terrain and terrain-brush components over the graphics facade's real
// terrain and brush API objects: linked by name through their "Object" row,
// and left holding nothing (not freed memory) when the terrains or brushes
// go, one by one or all at once.

#include "tests/logicgl/LogicSceneTest.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/Image.h"

#include <TorvaneApi/GraphicsTerrain.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

using TorvaneApi::IComponent;

// Links terrain components and brush components to objects made by the facade and watches the
// links through use, a failed relink and removal. AddTerrain and AddBrush supply the objects; a
// brush also needs an image with pixels, which is kept by the facade under a name of its own. The
// removal test repeats one scenario with different orders of removal, reusing the object names but
// not the component names. Frames are rendered after the changes to show that the scene still
// draws.
class TerrainComponentsGlTest : public TestSupport::LogicSceneTest
{
protected:
    void BeforeFacadeGoes() override
    {
        // Brushes are made from images, so the images go last.
        facade->TerrainRemoveAll();
        facade->TerrainRemoveAllBrushes();
        facade->ImageRemoveAll();
    }

    TorvaneApi::ITerrain* AddTerrain(const std::string& name)
    {
        TorvaneMath::CVector2 size(33, 33);
        TorvaneMath::CVector3 extents(1, 1, 1);
        return facade->TerrainAdd(name, size, "Grass", extents, nullptr);
    }

    TorvaneApi::ITerrainBrush* AddBrush(const std::string& name)
    {
        TorvaneApi::IImage* image = facade->ImageAdd(name + "Image");
        // The new image gets a 4 by 4 grid of 8-bit grey pixels before the brush is made from it.
        // The facade returns the interface, and the cast reaches the Ogre image behind it; a
        // reference cast throws if the type is another.
        dynamic_cast<TorvaneApi::CImage&>(*image).GetOgreObject()->create(Ogre::PF_L8, 4, 4);
        return facade->TerrainAddBrush(name, image, 8, 8);
    }
};

TEST_F(TerrainComponentsGlTest, ComponentsLinkToRealTerrainsAndBrushesByName)
{
    TorvaneApi::ITerrain* island = AddTerrain("Island");
    TorvaneApi::ITerrainBrush* raise = AddBrush("Raise");
    IComponent* terrain = Component("ground", "Terrain");
    IComponent* brush = Component("tool", "TerrainBrush");
    terrain->SetPropertyValue("Object", "Island");
    brush->SetPropertyValue("Object", "Raise");
    EXPECT_EQ(island, terrain->GetWrappedObject());
    EXPECT_EQ(raise, brush->GetWrappedObject());
    EXPECT_EQ("Island", terrain->GetPropertyValue("Object"));
    EXPECT_EQ("Raise", brush->GetPropertyValue("Object"));

    // The failed lookup must leave the earlier link alone, so the pointer is compared with island
    // again afterwards.
    const Core::CCoreException missing = TestSupport::Thrown([&] { terrain->SetPropertyValue("Object", "None"); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, missing.GetErrorCode());
    EXPECT_EQ("There is no terrain with the supplied name", missing.GetDescription());
    EXPECT_EQ(island, terrain->GetWrappedObject()) << "the link stays";

    // The linked objects work through what the component holds.
    auto* linkedTerrain = dynamic_cast<TorvaneApi::ITerrain*>(terrain->GetWrappedObject());
    auto* linkedBrush = dynamic_cast<TorvaneApi::ITerrainBrush*>(brush->GetWrappedObject());
    ASSERT_NE(nullptr, linkedTerrain);
    ASSERT_NE(nullptr, linkedBrush);
    // Uses both objects exactly as the components return them, which a link to the wrong object or
    // type would not survive.
    linkedTerrain->Deform(TorvaneMath::CVector3(16, 0, 16), linkedBrush, 0.1f);
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(TerrainComponentsGlTest, ComponentsHoldNothingOnceTheirObjectsGo)
{
    // The lambdas take auto&, and storing them in the std::function fixes that type to the facade
    // interface.
    const struct
    {
        const char* what;
        std::function<void(TorvaneApi::CGraphicsAPIInterface&)> remove;
    } removals[] = {
        {"one by one", [](auto& f) {
             f.TerrainRemove("Island");
             f.TerrainRemoveBrush("Raise");
         }},
        {"all at once", [](auto& f) {
             f.TerrainRemoveAll();
             f.TerrainRemoveAllBrushes();
         }},
        {"brushes first", [](auto& f) {
             f.TerrainRemoveAllBrushes();
             f.TerrainRemoveAll();
         }},
    };
    int round = 0;
    for (const auto& r : removals)
    {
        SCOPED_TRACE(r.what);
        AddTerrain("Island");
        AddBrush("Raise");
        // Components of earlier rounds are still there, so the round number keeps names apart:
        // ground0, ground1, ground2.
        IComponent* terrain = Component("ground" + std::to_string(round), "Terrain");
        IComponent* brush = Component("tool" + std::to_string(round), "TerrainBrush");
        ++round;
        terrain->SetPropertyValue("Object", "Island");
        brush->SetPropertyValue("Object", "Raise");
        r.remove(*facade);
        EXPECT_EQ(nullptr, terrain->GetWrappedObject());
        EXPECT_EQ(nullptr, brush->GetWrappedObject());
        // The removals above leave the image behind, and the next round adds "RaiseImage" again.
        facade->ImageRemoveAll();
        EXPECT_TRUE(RenderFrames(1)) << log.Text();
    }
}

}
