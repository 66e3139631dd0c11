// Static-geometry component: the "Object" link, the position that is the
// batch's origin, the visibility that reaches the batch, and the transforms
// that stay in the cache.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubStaticGeometry.h"

#include "logic/components/StaticGeometryComponents.h"

#include <TorvaneApi/GraphicsSceneObjects.h>

namespace
{

using Axilane::CComponentStaticGeometry;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// A static geometry batch that keeps its origin and visibility; any other
/// call throws (the base's answer).
class RecordingStaticGeometry : public LogicFakes::Instanced<CStubStaticGeometry>
{
public:
    using Instanced::Instanced;
    // Origin and visibility are plain public fields, so a test can check what the component passed
    // on, or change the batch without going through the component.
    void SetOrigin(const CVector3& value) override { origin = value; }
    CVector3 GetOrigin() override { return origin; }
    void SetVisible(bool value) override { visible = value; }

    CVector3 origin{0, 0, 0};
    bool visible = true;
};

// Registers two batches under different names, so a test can tell a link that moved from one that
// stayed. The fixture owns both, and the graphics fake is given them by reference.
class StaticGeometryTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        graphics.Add(rocks);
        graphics.Add(walls);
    }

    RecordingStaticGeometry rocks{"Rocks"};
    RecordingStaticGeometry walls{"Walls"};
};

TEST_F(StaticGeometryTest, ObjectLinksByNameAndKeepsItsLinkOnEmptyTextOrFailure)
{
    auto& component = Make<CComponentStaticGeometry>("StaticGeometry");
    EXPECT_EQ(component.GetPropertyValue("Object"), "");
    component.SetPropertyValue("Object", "Rocks");
    // A second name replaces the first link. The pointer check proves that the component now holds
    // the walls object itself and not just its name.
    component.SetPropertyValue("Object", "Walls");
    EXPECT_EQ(component.GetComponentObject(), &walls);
    ExpectFailure([&] { component.SetPropertyValue("Object", "Trees"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");
    // Empty text does not unlink. The final read still gives "Walls", so neither the failed
    // look-up of "Trees" nor this call touched the link.
    component.SetPropertyValue("Object", "");
    EXPECT_EQ(component.GetPropertyValue("Object"), "Walls");
}

TEST_F(StaticGeometryTest, PositionIsTheOriginAndVisibilityReachesTheBatch)
{
    auto& component = Make<CComponentStaticGeometry>("StaticGeometry");
    component.SetPropertyValue("Object", "Rocks");
    component.SetPosition(CVector3(1, 2, 3));
    EXPECT_EQ(rocks.origin, CVector3(1, 2, 3));
    EXPECT_EQ(component.GetPosition(), CVector3(1, 2, 3));
    // Writing the field bypasses the component. A position remembered from SetPosition would still
    // read (1, 2, 3), so getting (-4, 0, 9) shows that a linked component asks the batch each
    // time.
    rocks.origin = CVector3(-4, 0, 9);   // moved through the graphics module
    EXPECT_EQ(component.GetPosition(), CVector3(-4, 0, 9));

    component.SetVisible(false);
    EXPECT_FALSE(rocks.visible);
    EXPECT_FALSE(component.GetVisible());

    // A batch cannot be turned or scaled: these stay in the component.
    component.SetOrientation(CQuaternion(0, 1, 0, 0));
    component.SetScale(CVector3(2, 2, 2));
    component.SetDirection(CVector3(1, 0, 0));
    EXPECT_EQ(component.GetOrientation(), CQuaternion(0, 1, 0, 0));
    EXPECT_EQ(component.GetScale(), CVector3(2, 2, 2));
    // The direction is set after the orientation, yet both read back as given, so the component
    // keeps them as separate values and does not derive one from the other.
    EXPECT_EQ(component.GetDirection(), CVector3(1, 0, 0));
}

TEST_F(StaticGeometryTest, UnlinkedComponentKeepsPositionAndFlagInTheCache)
{
    auto& component = Make<CComponentStaticGeometry>("StaticGeometry");
    component.SetPosition(CVector3(5, 6, 7));
    component.SetVisible(false);
    EXPECT_EQ(component.GetPosition(), CVector3(5, 6, 7));
    EXPECT_FALSE(component.GetVisible());
    // Both batches are registered but none was named, so the rocks must keep their starting
    // values: a component without a link picks no batch by itself.
    EXPECT_EQ(rocks.origin, CVector3(0, 0, 0));
    EXPECT_TRUE(rocks.visible);
}

}
