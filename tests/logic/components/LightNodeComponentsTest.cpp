// Light and node components: the "Object" link, the transforms that reach
// the light or the node (and those that stay in the cache), and what an
// unlinked component keeps.

#include "tests/logic/components/SceneComponentFixture.h"

#include "logic/components/LightNodeComponents.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <functional>
#include <memory>

namespace
{

using Axilane::CComponentLight;
using Axilane::CComponentNode;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// A node that keeps what it is given; turning it by direction is not
/// expected (the base throws).
class RecordingNode : public LogicFakes::FakeNode
{
public:
    using FakeNode::FakeNode;
    void SetPosition(const CVector3& value) override { position = value; }
    CVector3 GetPosition() override { return position; }
    void SetOrientation(const CQuaternion& value) override { orientation = value; }
    CQuaternion GetOrientation() override { return orientation; }
    void SetScale(const CVector3& value) override { scale = value; }
    CVector3 GetScale() override { return scale; }
    void SetVisible(bool value, bool cascade) override
    {
        visible = value;
        cascaded = cascade;
    }

    CVector3 position{0, 0, 0};
    CQuaternion orientation;
    CVector3 scale{1, 1, 1};
    bool visible = true;
    bool cascaded = false;
};

/// A node that offers a plain move and read, as the graphics module's nodes
/// do: the component's moves and reads come through them rather than
/// through SetPosition and GetPosition.
class PlainMoveNode : public RecordingNode
{
public:
    using RecordingNode::RecordingNode;
    TorvaneApi::SPositionMove GetPositionMove() override
    {
        // The target is a part the node owns, as the renderer's node is.
        static const TorvaneApi::SPositionCalls calls{
            [](void* target, const CVector3& value) {
                SPart* moved = static_cast<SPart*>(target);
                moved->owner->position = value;
                ++moved->owner->plainMoves;
            },
            [](const void* target) {
                const SPart* read = static_cast<const SPart*>(target);
                ++read->owner->plainReads;
                return read->owner->position;
            }};
        TorvaneApi::SPositionMove plain;
        plain.target = &part;
        plain.calls = &calls;
        return plain;
    }

    int plainMoves = 0;
    int plainReads = 0;

private:
    struct SPart
    {
        PlainMoveNode* owner;
    } part{this};
};

/// A light that keeps what it is given; it has no orientation to turn.
class RecordingLight : public LogicFakes::FakeLight
{
public:
    using FakeLight::FakeLight;
    void SetPosition(const CVector3& value) override { position = value; }
    CVector3 GetPosition() override { return position; }
    void SetDirection(const CVector3& value) override { direction = value; }
    CVector3 GetDirection() override { return direction; }
    void SetVisible(bool value) override { visible = value; }
    void SetAttenuation(float r, float c, float l, float q) override
    {
        range = r;
        constant = c;
        linear = l;
        quadratic = q;
    }
    float GetAttenuationRange() override { return range; }
    float GetAttenuationConstant() override { return constant; }
    float GetAttenuationLiniar() override { return linear; }
    float GetAttenuationQuadric() override { return quadratic; }

    CVector3 position{0, 0, 0};
    CVector3 direction{0, 0, -1};
    bool visible = true;
    float range = 100, constant = 1, linear = 0.5f, quadratic = 0.25f;
};

class LightNodeTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        for (Core::CBase* object : std::initializer_list<Core::CBase*>{&root, &door, &lamp, &torch})
            graphics.Add(*object);
    }

    RecordingNode root{"SceneRoot"};
    RecordingNode door{"Door"};
    RecordingLight lamp{"Lamp"};
    RecordingLight torch{"Torch"};
};

TEST_F(LightNodeTest, ObjectLinksByNameAndKeepsItsLinkOnEmptyTextOrFailure)
{
    auto& node = Make<CComponentNode>("Node");
    auto& light = Make<CComponentLight>("Light");
    EXPECT_EQ(node.GetPropertyValue("Object"), "");
    node.SetPropertyValue("Object", "SceneRoot");
    light.SetPropertyValue("Object", "Lamp");
    EXPECT_EQ(node.GetComponentObject(), &root);
    EXPECT_EQ(light.GetComponentObject(), &lamp);

    node.SetPropertyValue("Object", "Door");   // a later name replaces the link
    ExpectFailure([&] { node.SetPropertyValue("Object", "Window"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");
    ExpectFailure([&] { light.SetPropertyValue("Object", "Door"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");   // a node, not a light
    node.SetPropertyValue("Object", "");
    light.SetPropertyValue("Object", "");
    EXPECT_EQ(node.GetPropertyValue("Object"), "Door");
    EXPECT_EQ(light.GetPropertyValue("Object"), "Lamp");

    light.SetComponentObject(&torch);
    EXPECT_EQ(light.GetPropertyValue("Object"), "Torch");
    light.SetComponentObject(nullptr);
    EXPECT_EQ(light.GetPropertyValue("Object"), "");
}

TEST_F(LightNodeTest, NodeTransformsReachTheNodeAndTheCacheFollowsOnlyOnRead)
{
    auto& node = Make<CComponentNode>("Node");
    node.SetPropertyValue("Object", "Door");
    node.SetPosition(CVector3(1, 2, 3));
    node.SetOrientation(CQuaternion(0, 1, 0, 0));
    node.SetScale(CVector3(2, 2, 2));
    EXPECT_EQ(door.position, CVector3(1, 2, 3));
    EXPECT_EQ(door.orientation, CQuaternion(0, 1, 0, 0));
    EXPECT_EQ(door.scale, CVector3(2, 2, 2));

    // Unlinking shows the cache: the setters left it alone.
    node.SetComponentObject(nullptr);
    EXPECT_EQ(node.GetPosition(), CVector3(0, 0, 0));
    node.SetComponentObject(&door);
    door.position = CVector3(4, 5, 6);
    EXPECT_EQ(node.GetPosition(), CVector3(4, 5, 6));
    EXPECT_EQ(node.GetOrientation(), CQuaternion(0, 1, 0, 0));
    EXPECT_EQ(node.GetScale(), CVector3(2, 2, 2));
    node.SetComponentObject(nullptr);
    EXPECT_EQ(node.GetPosition(), CVector3(4, 5, 6));
    node.SetComponentObject(&door);

    // Nodes are not aimed by the component: the direction stays in the cache.
    node.SetDirection(CVector3(1, 0, 0));
    EXPECT_EQ(node.GetDirection(), CVector3(1, 0, 0));

    node.SetVisible(false);
    EXPECT_FALSE(door.visible);
    EXPECT_TRUE(door.cascaded);
    EXPECT_FALSE(node.GetVisible());
}

TEST_F(LightNodeTest, MovingANodeEveryFrameAsksTheGraphicsModuleNothing)
{
    auto& node = Make<CComponentNode>("Node");
    node.SetPropertyValue("Object", "Door");
    const int lookups = graphics.lookups;
    for (int frame = 0; frame < 100; ++frame)
        node.SetPosition(CVector3(static_cast<float>(frame), 0, 0));
    EXPECT_EQ(graphics.lookups, lookups);
    EXPECT_EQ(door.position, CVector3(99, 0, 0));
}

// A node's moves and reads go through the plain move and read it offers,
// taken at the first move or read: every change of the link, by row or by
// call, and the node's end must leave them behind, or a move would reach a
// node the component no longer holds, or one that has gone. A read gives
// where the node stands now, whoever moved it.
TEST_F(LightNodeTest, PlainMovesAndReadsFollowTheLinkAndEndWithTheNode)
{
    PlainMoveNode gate("Gate");
    PlainMoveNode wall("Wall");
    graphics.Add(gate);
    graphics.Add(wall);
    auto& node = Make<CComponentNode>("Node");
    node.SetPropertyValue("Object", "Gate");
    node.SetPosition(CVector3(1, 0, 0));
    node.SetPosition(CVector3(2, 0, 0));
    EXPECT_EQ(gate.position, CVector3(2, 0, 0));
    EXPECT_EQ(gate.plainMoves, 2);
    gate.position = CVector3(9, 9, 9);   // moved by someone else
    EXPECT_EQ(node.GetPosition(), CVector3(9, 9, 9));
    EXPECT_EQ(gate.plainReads, 1);

    const struct
    {
        const char* how;
        std::function<void(PlainMoveNode&)> relink;
    } relinks[] = {
        {"by the Object row", [&](PlainMoveNode& to) { node.SetPropertyValue("Object", to.GetName()); }},
        {"by SetComponentObject", [&](PlainMoveNode& to) { node.SetComponentObject(&to); }},
    };
    for (const auto& c : relinks)
    {
        SCOPED_TRACE(c.how);
        PlainMoveNode& from = node.GetComponentObject() == &gate ? gate : wall;
        PlainMoveNode& to = &from == &gate ? wall : gate;
        const CVector3 before = from.position;
        const int readsBefore = from.plainReads;
        c.relink(to);
        to.position = CVector3(1, 2, 3);
        EXPECT_EQ(node.GetPosition(), CVector3(1, 2, 3));
        EXPECT_EQ(from.plainReads, readsBefore);
        node.SetPosition(CVector3(3, 4, 5));
        EXPECT_EQ(to.position, CVector3(3, 4, 5));
        EXPECT_EQ(from.position, before);
    }

    // A move without a link, after the node held went, stays in the cache.
    {
        auto gone = std::make_unique<PlainMoveNode>("Gone");
        graphics.Add(*gone);
        node.SetPropertyValue("Object", "Gone");
        node.SetPosition(CVector3(6, 0, 0));
        EXPECT_EQ(gone->plainMoves, 1);
        graphics.AddNull("Gone");
    }
    EXPECT_EQ(node.GetComponentObject(), nullptr);
    node.SetPosition(CVector3(7, 0, 0));
    EXPECT_EQ(node.GetPosition(), CVector3(7, 0, 0));
    // A node made in its place is read and moved once linked, through its
    // own read and move, the read first.
    PlainMoveNode after("Gone");
    after.position = CVector3(5, 5, 5);
    graphics.Add(after);
    node.SetPropertyValue("Object", "Gone");
    EXPECT_EQ(node.GetPosition(), CVector3(5, 5, 5));
    node.SetPosition(CVector3(8, 0, 0));
    EXPECT_EQ(after.position, CVector3(8, 0, 0));
    EXPECT_EQ(after.plainMoves, 1);
    EXPECT_EQ(node.GetPosition(), CVector3(8, 0, 0));
    EXPECT_EQ(after.plainReads, 1);
}

TEST_F(LightNodeTest, LightScaleIsItsAttenuationRange)
{
    auto& light = Make<CComponentLight>("Light");
    light.SetPropertyValue("Object", "Lamp");
    light.SetScale(CVector3(40, 7, 7));
    EXPECT_EQ(lamp.range, 40);
    EXPECT_EQ(lamp.constant, 1);
    EXPECT_EQ(lamp.linear, 0.5f);
    EXPECT_EQ(lamp.quadratic, 0.25f);

    auto& fresh = Make<CComponentLight>("Light", "fresh");
    fresh.SetComponentObject(&lamp);
    EXPECT_EQ(fresh.GetScale(), CVector3(40, 1, 1));
    // The other two components stay as they were cached.
    fresh.SetComponentObject(nullptr);
    fresh.SetScale(CVector3(3, 8, 9));
    fresh.SetComponentObject(&lamp);
    EXPECT_EQ(fresh.GetScale(), CVector3(40, 8, 9));
}

TEST_F(LightNodeTest, LightMovesAndAimsButKeepsOrientationInTheCache)
{
    auto& light = Make<CComponentLight>("Light");
    light.SetPropertyValue("Object", "Lamp");
    light.SetPosition(CVector3(1, 2, 3));
    light.SetDirection(CVector3(0, -1, 0));
    EXPECT_EQ(lamp.position, CVector3(1, 2, 3));
    EXPECT_EQ(lamp.direction, CVector3(0, -1, 0));
    lamp.position = CVector3(7, 8, 9);
    lamp.direction = CVector3(1, 0, 0);
    EXPECT_EQ(light.GetPosition(), CVector3(7, 8, 9));
    EXPECT_EQ(light.GetDirection(), CVector3(1, 0, 0));

    light.SetOrientation(CQuaternion(0, 0, 1, 0));
    EXPECT_EQ(light.GetOrientation(), CQuaternion(0, 0, 1, 0));

    light.SetVisible(false);
    EXPECT_FALSE(lamp.visible);
    EXPECT_FALSE(light.GetVisible());
}

TEST_F(LightNodeTest, UnlinkedKindsKeepTransformsInTheCache)
{
    auto& light = Make<CComponentLight>("Light");
    auto& node = Make<CComponentNode>("Node");
    light.SetScale(CVector3(5, 6, 7));
    light.SetDirection(CVector3(0, 1, 0));
    light.SetVisible(false);
    node.SetPosition(CVector3(1, 2, 3));
    node.SetOrientation(CQuaternion(0, 1, 0, 0));
    node.SetVisible(false);
    EXPECT_EQ(light.GetScale(), CVector3(5, 6, 7));
    EXPECT_EQ(light.GetDirection(), CVector3(0, 1, 0));
    EXPECT_FALSE(light.GetVisible());
    EXPECT_EQ(node.GetPosition(), CVector3(1, 2, 3));
    EXPECT_EQ(node.GetOrientation(), CQuaternion(0, 1, 0, 0));
    EXPECT_FALSE(node.GetVisible());
    EXPECT_TRUE(door.visible);
    EXPECT_TRUE(lamp.visible);
}

}
