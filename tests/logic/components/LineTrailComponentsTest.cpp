// Renderable-line and ribbon-trail components: the "Object" link of both
// kinds, a trail without API object, and the visibility only the trail takes.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubRenderableLine.h"
#include "tests/support/graphics/StubRibbonTrail.h"

#include "logic/components/LineTrailComponents.h"

#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <functional>
#include <vector>

namespace
{

using Axilane::CComponentRenderableLine;
using Axilane::CComponentRibbonTrail;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneMath::CVector3;

/// A renderable line that records whether it was shown or hidden.
class FakeLine : public LogicFakes::Instanced<CStubRenderableLine>
{
public:
    using Instanced::Instanced;
    void SetVisible(bool value) override { visible = value; }
    bool visible = true;
};

/// A ribbon trail that records whether it was shown or hidden.
class FakeTrail : public LogicFakes::Instanced<CStubRibbonTrail, Core::BOT_RIBBONTRAIL>
{
public:
    using Instanced::Instanced;
    void SetVisible(bool value) override { visible = value; }
    std::vector<TorvaneApi::INode*> GetAttachedNodes() override { return {}; }
    std::vector<TorvaneApi::IBone*> GetAttachedBones() override { return {}; }
    bool visible = true;
};

class LineTrailTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        for (Core::CBase* object : std::initializer_list<Core::CBase*>{&laser, &fence, &comet, &smoke})
            graphics.Add(*object);
        graphics.AddNull("Ghost");   // a trail without API object
    }

    FakeLine laser{"Laser"};
    FakeLine fence{"Fence"};
    FakeTrail comet{"Comet"};
    FakeTrail smoke{"Smoke"};
};

TEST_F(LineTrailTest, ObjectLinksByNameAndKeepsItsLinkOnEmptyTextOrFailure)
{
    const SceneComponentTests::CNamedLinkCase cases[] = {
        {"RenderableLine", &laser, &fence, "Object not found",
         [](TorvaneApi::IComponent& c) { dynamic_cast<CComponentRenderableLine&>(c).SetComponentObject(nullptr); }},
        {"RibbonTrail", &comet, &smoke, "Object not found",
         [](TorvaneApi::IComponent& c) { dynamic_cast<CComponentRibbonTrail&>(c).SetComponentObject(nullptr); }},
    };
    for (const SceneComponentTests::CNamedLinkCase& link : cases)
        ExpectNamedLink(link);
}

TEST_F(LineTrailTest, TrailWithoutApiObjectEmptiesTheLink)
{
    auto& trail = Make<CComponentRibbonTrail>("RibbonTrail");
    trail.SetPropertyValue("Object", "Comet");
    trail.SetPropertyValue("Object", "Ghost");
    EXPECT_EQ(trail.GetComponentObject(), nullptr);
    EXPECT_EQ(trail.GetPropertyValue("Object"), "");

    // Hiding with nothing linked only records the flag.
    trail.SetVisible(false);
    EXPECT_FALSE(trail.GetVisible());
    EXPECT_TRUE(comet.visible);
}

TEST_F(LineTrailTest, OnlyTheTrailTakesTheVisibility)
{
    auto& trail = Make<CComponentRibbonTrail>("RibbonTrail");
    auto& line = Make<CComponentRenderableLine>("RenderableLine");
    trail.SetPropertyValue("Object", "Comet");
    line.SetPropertyValue("Object", "Laser");

    trail.SetVisible(false);
    line.SetVisible(false);
    EXPECT_FALSE(comet.visible);
    EXPECT_FALSE(trail.GetVisible());
    EXPECT_TRUE(laser.visible);
    EXPECT_FALSE(line.GetVisible());
    trail.SetVisible(true);
    EXPECT_TRUE(comet.visible);

    // Transforms stay in the component (the fakes would throw if reached).
    line.SetPosition(CVector3(1, 2, 3));
    trail.SetScale(CVector3(2, 2, 2));
    EXPECT_EQ(line.GetPosition(), CVector3(1, 2, 3));
    EXPECT_EQ(trail.GetScale(), CVector3(2, 2, 2));
}

}
