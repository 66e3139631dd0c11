// The paged-geometry component over the graphics facade's real paged
// geometries: linked by name through its "Object" row to the API object of
// a paged geometry of the vegetation kit, and left holding nothing (not
// freed memory) when the paged geometry goes, alone or with everything.

#include "tests/logicgl/LogicSceneTest.h"

#include <TorvaneApi/GraphicsTerrain.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

using TorvaneApi::IComponent;

class VegetationComponentsGlTest : public TestSupport::LogicSceneTest
{
protected:
    void BeforeFacadeGoes() override
    {
        facade->PageLoaderRemoveAll();
        facade->PagedGeometryRemoveAll();
    }

    /// A paged geometry with a 2-D tree loader installed and one band of pages.
    TorvaneApi::IPagedGeometry* AddForest(const std::string& name)
    {
        TorvaneApi::IPagedGeometry* forest = facade->PagedGeometryAdd(name, nullptr, 0, TorvaneMath::CRectangle());
        forest->SetTree2DPageLoader(
            facade->PageLoaderAddTreeLoader2D(name + "Trees", forest, TorvaneMath::CRectangle(0, 0, 100, 100)));
        forest->AddDetailLevel(TorvaneApi::PGDLT_BATCH, 100, 0, 0, 1000);
        return forest;
    }
};

TEST_F(VegetationComponentsGlTest, TheComponentLinksToARealPagedGeometryAndHoldsNothingOnceItGoes)
{
    TorvaneApi::IPagedGeometry* forest = AddForest("Forest");
    IComponent* component = Component("woods", "PagedGeometry");
    component->SetPropertyValue("Object", "Forest");
    EXPECT_EQ(forest, component->GetWrappedObject());
    EXPECT_EQ("Forest", component->GetPropertyValue("Object"));
    auto* linked = dynamic_cast<TorvaneApi::IPagedGeometry*>(component->GetWrappedObject());
    ASSERT_NE(nullptr, linked);
    EXPECT_NE(nullptr, linked->GetTree2DPageLoader());

    const struct
    {
        const char* what;
        std::function<void(TorvaneApi::CGraphicsAPIInterface&)> remove;
    } removals[] = {
        {"by name", [](auto& f) { f.PagedGeometryRemove("Forest"); }},
        {"loaders, then all", [](auto& f) {
             f.PageLoaderRemoveAll();
             f.PagedGeometryRemoveAll();
         }},
        {"all at once", [](auto& f) { f.PagedGeometryRemoveAll(); }},
    };
    int round = 0;
    for (const auto& r : removals)
    {
        SCOPED_TRACE(r.what);
        if (round > 0)
            AddForest("Forest");
        IComponent* held = Component("held" + std::to_string(round++), "PagedGeometry");
        held->SetPropertyValue("Object", "Forest");
        ASSERT_NE(nullptr, held->GetWrappedObject());
        r.remove(*facade);
        EXPECT_EQ(nullptr, held->GetWrappedObject());
        EXPECT_TRUE(RenderFrames(1)) << log.Text();
    }
}

}
