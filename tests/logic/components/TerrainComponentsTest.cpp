// Terrain and terrain-brush components: the "Object" link of both kinds, the
// look-up failures that pass on unchanged, and the visibility neither object
// takes.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubTerrain.h"
#include "tests/support/graphics/StubTerrainBrush.h"

#include "logic/components/TerrainComponents.h"

#include <TorvaneApi/GraphicsTerrain.h>

#include <functional>

namespace
{

using Axilane::CComponentTerrain;
using Axilane::CComponentTerrainBrush;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;

/// A terrain; any call from a component would throw "not yet implemented".
using FakeTerrain = LogicFakes::Instanced<CStubTerrain>;
/// A terrain brush.
using FakeBrush = LogicFakes::Instanced<CStubTerrainBrush>;

// Holds two objects of each kind, because the link test needs a first object and a second one to
// relink to.
class TerrainTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // Terrains and brushes are different types, so a bare braced list would have no common
        // element type. Naming the list's type converts each address to the shared base, and one
        // loop registers all four.
        for (Core::CBase* object : std::initializer_list<Core::CBase*>{&island, &valley, &raise, &smooth})
            graphics.Add(*object);
    }

    FakeTerrain island{"Island"};
    FakeTerrain valley{"Valley"};
    FakeBrush raise{"Raise"};
    FakeBrush smooth{"Smooth"};
};

TEST_F(TerrainTest, ObjectLinksByNameAndKeepsItsLinkOnEmptyTextOrFailure)
{
    // Each row gives the component type, two objects to link, the failure text for an unknown name
    // and a way to clear the link. The clearing step is a lambda because each component class
    // takes its own object type. Its cast to a reference throws if the component is of another
    // class.
    const SceneComponentTests::CNamedLinkCase cases[] = {
        {"Terrain", &island, &valley, "There is no terrain with the supplied name",
         [](TorvaneApi::IComponent& c) { dynamic_cast<CComponentTerrain&>(c).SetComponentObject(nullptr); }},
        {"TerrainBrush", &raise, &smooth, "Cannot find specified brush",
         [](TorvaneApi::IComponent& c) { dynamic_cast<CComponentTerrainBrush&>(c).SetComponentObject(nullptr); }},
    };
    for (const SceneComponentTests::CNamedLinkCase& link : cases)
        ExpectNamedLink(link);
}

// Both components are linked before the flag changes, so a call passed on to the terrain or brush
// would reach the stub and throw. The last two checks show that hiding a component does not drop
// its link.
TEST_F(TerrainTest, VisibilityStaysInTheComponent)
{
    auto& terrain = Make<CComponentTerrain>("Terrain");
    auto& brush = Make<CComponentTerrainBrush>("TerrainBrush");
    terrain.SetPropertyValue("Object", "Island");
    brush.SetPropertyValue("Object", "Raise");
    terrain.SetVisible(false);
    brush.SetVisible(false);
    EXPECT_FALSE(terrain.GetVisible());
    EXPECT_FALSE(brush.GetVisible());
    EXPECT_EQ(terrain.GetComponentObject(), &island);
    EXPECT_EQ(brush.GetComponentObject(), &raise);
}

}
