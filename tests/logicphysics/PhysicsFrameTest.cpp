// The physics frame's link rows on a kind of the test's own, over real
// worlds: a world found by name, an object found in it, and links that end
// when the physics module removes what they point at.

#include "tests/logicphysics/LogicPhysicsFixture.h"

#include "logic/components/PhysicsComponent.h"

namespace
{


/// A body kind made of nothing but the frame's rows and binding step.
class FrameBodyComponent
    : public Axilane::CPhysicsComponent<FrameBodyComponent, TorvaneApi::IComponentDynamicShape>
{
public:
    FrameBodyComponent() : CPhysicsComponent("Probe", nullptr, "DynamicShape", nullptr) {}

    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            WorldObjectLink(WorldLink(CommonRows(Rows("FrameBodyComponent", ".\\PhysicsFrameTest.cpp"),
                                                 Axilane::kNotPlaceable),
                                      "The world", &FrameBodyComponent::world),
                            Core::CPT_BODY, "The body", &FrameBodyComponent::world,
                            &TorvaneApi::IWorld::GetDynamicShape)
                .Build();
        return table;
    }
    void SetComponentObject(TorvaneApi::IDynamicShape* body) override { LinkWithWorld(body); }
    void GeneralColliderCallback(TorvaneApi::IContact*, TorvaneApi::IComponentStaticShape*) override {}
};

TEST_F(CLogicPhysicsTest, TheFrameFindsTheObjectInItsWorldAndTakesTheObjectsWorld)
{
    TorvaneApi::IWorld* level = World("Level");
    World("Other");
    TorvaneApi::IDynamicShape* ball = Ball(level, "Ball");
    FrameBodyComponent component;

    component.SetPropertyValue("Object", "Ball");   // no world yet: ignored
    EXPECT_EQ(component.GetComponentObject(), nullptr);

    component.SetPropertyValue("World", "Other");
    ExpectFailure([&] { component.SetPropertyValue("World", "Nowhere"); },
                  Core::CCoreException::E_INVALID_OPERATION, "Unable to get physic world");
    EXPECT_EQ(component.GetPropertyValue("World"), "Other");

    component.SetComponentObject(ball);
    EXPECT_EQ(component.GetPropertyValue("World"), "Level");
    EXPECT_EQ(component.GetPropertyValue("Object"), "Ball");

    // The module removes the world with its body: both links end.
    EXPECT_TRUE(physics.facade.WorldRemove("Level"));
    EXPECT_EQ(component.GetComponentObject(), nullptr);
    EXPECT_EQ(component.GetPropertyValue("World"), "");
}

}
