// Area triggers: which watched nodes their checks find entering, inside and
// outside for each shape and node volume, how they report, the API object's
// fields, the facade's rows, and watched nodes destroyed behind the
// triggers' backs.

#include "graphics/scene/AreaTriggerManager.h"
#include "tests/support/HeadlessFacade.h"
#include "graphics/objects/Node.h"
#include "tests/support/ThrownException.h"
#include "graphics/objects/TriggeredArea.h"

#include <Core/Eventable.h>

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneMath::CVector3;

/// Records each report as one letter: E(nter), I(nside), O(utside).
struct CRecordingCallback : public TorvaneApi::ITriggeredAreaCallback
{
    // The three overrides differ only in their letter, so one string shows the kind and the order
    // of the reports, even across several triggers sharing the callback.
    void OnObjectEnterTrigger(TorvaneApi::INode* node, float distance) override { Add('E', node, distance); }
    void OnObjectInTrigger(TorvaneApi::INode* node, float distance) override { Add('I', node, distance); }
    void OnObjectLeaveTrigger(TorvaneApi::INode* node, float distance) override { Add('O', node, distance); }
    void Add(char what, TorvaneApi::INode* node, float distance)
    {
        letters += what;
        nodes.push_back(node);
        distances.push_back(distance);
        // Runs last, once the report is recorded, so a report whose action destroys the node or
        // removes the trigger still counts in `letters`.
        if (then)
            then();
    }
    // `letters`, `nodes` and `distances` grow together: index i in each belongs to the same
    // report. A test that clears only `letters` must not match it against the other two
    // afterwards.
    std::string letters;
    std::vector<TorvaneApi::INode*> nodes;
    std::vector<float> distances;
    // Optional action run on each report, for changing the scene or the triggers in the middle of
    // a check. Empty by default, which `Add` tests for.
    std::function<void()> then;
};

/// Records the ID and the data of each event raised on it.
struct CRecordingReceiver : public Core::IEventable
{
    // Copies the ID and the data pointer out during the call, so nothing here depends on how long
    // the event itself lives.
    int RaiseEvent(Core::IEvent* event) override
    {
        ids.push_back(event->GetID());
        data.push_back(event->GetData());
        return 0;
    }
    std::vector<int> ids;
    std::vector<void*> data;
};

/// Records what a node's own listener hears.
struct CRecordingNodeListener : public Ogre::Node::Listener
{
    // A count rather than a flag, so that a destruction passed on twice, say once for each
    // watching trigger, would show as 2.
    void nodeDestroyed(const Ogre::Node*) override { ++destroyed; }
    int destroyed = 0;
};

// The members are public because a TEST_F body belongs to a derived class, and the lambdas in the
// case tables reach them through a `TriggeredAreaTest&`. C++ forbids protected access through a
// reference to the base.
class TriggeredAreaTest : public ::testing::Test
{
public:
    // Creates the node directly in Ogre, below the root, so it has no API object. Ogre refuses a
    // second scene node of the same name, so tests that loop must use new names or remove the old
    // nodes first.
    Ogre::SceneNode* MakeNode(const std::string& name, const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return h.ogre.Scene()->getRootSceneNode()->createChildSceneNode(name, position);
    }
    // Leads from an API node to the Ogre node that the triggers work with. The cast is to a
    // reference, so an object of another class throws `std::bad_cast` instead of giving a null
    // pointer.
    static Ogre::SceneNode* SceneNodeOf(TorvaneApi::INode* node)
    {
        return dynamic_cast<TorvaneApi::CNode&>(*node).GetOgreObject();
    }
    // The same manager the facade's area calls work on: an area added through the facade can be
    // fetched here by its name.
    Prismane::CAreaTriggerManager& Triggers() { return h.manager.GetAreaTriggerManager(); }

    // Must stay declared before `facade`, which is bound to a member of it; members are
    // initialized in order of declaration.
    TestSupport::CHeadlessFacade h;
    TorvaneApi::CGraphicsAPIInterface& facade = h.facade;
};

// Each row gets its own trigger at the origin and one node that is moved between the two
// positions, with one check after each move.
TEST_F(TriggeredAreaTest, ShapesAndVolumesReportEnterInsideOutsideInOrder)
{
    const struct
    {
        const char* what;
        int shape;
        // A sphere takes its radius from x alone. The 9s in the sphere rows are there to be
        // ignored: if one counted, the position just outside would be found inside.
        Ogre::Vector3 size;
        int volumeType;
        // For a sphere node, too, only x is the radius, so the 5 and 7 of the first row must have
        // no effect.
        Ogre::Vector3 volume;
        Ogre::Vector3 in;  ///< a position just inside
        Ogre::Vector3 out; ///< a position just outside
        // One letter per check. The box and sphere row shows that the test goes axis by axis: half
        // size 1 plus radius 0.5 reaches 1.5 on each axis, so (-1.5, 1.5, -1.5) is inside,
        // although it lies about 0.87 from the box's corner, more than the radius. At -1.51 a
        // single axis fails and the node is outside.
        const char* expected;
    } cases[] = {
        // Distance 2 = radius 1 + radius 1: the boundary counts.
        {"sphere, sphere node", 0, Ogre::Vector3(1, 9, 9), 0, Ogre::Vector3(1, 5, 7), Ogre::Vector3(2, 0, 0), Ogre::Vector3(2.01f, 0, 0), "EIOOE"},
        // The node box's corner 1.4 - 0.4 = 1 lies in the cube of half size 1.
        {"sphere, box node", 0, Ogre::Vector3(1, 9, 9), 1, Ogre::Vector3(0.8f, 0.8f, 0.8f),
         Ogre::Vector3(1.4f, 0, 0), Ogre::Vector3(1.41f, 0, 0), "EIOOE"},
        // The trigger's corner (1, 1, 1) lies in the node's box of half sizes
        // 0.2; at the origin no trigger corner is inside the small box.
        {"box, box node", 1, Ogre::Vector3(2, 2, 2), 1, Ogre::Vector3(0.2f, 0.2f, 0.2f),
         Ogre::Vector3(0.9f, 0.9f, 0.9f), Ogre::Vector3::ZERO, "EIOOE"},
        {"box, sphere node", 1, Ogre::Vector3(2, 2, 2), 0, Ogre::Vector3(0.5f, 0, 0),
         Ogre::Vector3(-1.5f, 1.5f, -1.5f), Ogre::Vector3(-1.51f, 1.5f, -1.5f), "EIOOE"},
        {"another shape", 2, Ogre::Vector3(50, 50, 50), 0, Ogre::Vector3(50, 0, 0), Ogre::Vector3::ZERO,
         Ogre::Vector3::ZERO, "OOOOO"},
    };
    for (const auto& c : cases)
    {
        Prismane::CAreaTrigger& area = *Triggers().AddAreaTrigger(c.what);
        Ogre::SceneNode* node = MakeNode(c.what);
        CRecordingCallback callback;
        area.SetShape(c.shape);
        area.SetSize(c.size);
        area.SetCallback(&callback);
        area.AddNodeToCheck(node, c.volumeType, c.volume);
        // Two checks at each place tell a change from a state: the first inside gives E, the
        // second I. Outside gives O both times, as it is reported on every check and not just on
        // leaving. The last step back in must give E again, not I.
        for (const Ogre::Vector3& at : { c.in, c.in, c.out, c.out, c.in })
        {
            node->setPosition(at);
            Triggers().UpdateTriggers();
        }
        EXPECT_EQ(callback.letters, c.expected) << c.what;
        // Index 4 is the last check, so the inside set must agree with the last letter: inside for
        // the rows ending in E, outside for the shape that matches nothing.
        EXPECT_EQ(area.IsNodeInTriggerArea(node), c.expected[4] == 'E') << c.what;
        // The trigger holds a pointer to this pass's local callback, and `UpdateTriggers` in the
        // next pass would check this trigger too, so it has to go first.
        Triggers().RemoveAreaTrigger(c.what);
    }
}

TEST_F(TriggeredAreaTest, ReportsCarryTheNodeDistanceAndTheEventIdsSet)
{
    TorvaneApi::ITriggeredArea* area = facade.TriggeredAreaAdd("Gate");
    TorvaneApi::INode* node = facade.NodeAdd("Walker");
    Ogre::SceneNode* bare = MakeNode("Bare", Ogre::Vector3(0, 0, 30));
    CRecordingCallback callback;
    CRecordingReceiver receiver;
    // As the logic module's component sets them.
    area->SetObjectEnterEventId(41);
    // Leave and inside get each other's default numbers (the defaults are 42 for leave and 43 for
    // inside), so events still raised with the defaults would fail the lists below.
    area->SetObjectLeaveEventId(43);
    area->SetObjectInEventId(42);
    area->SetCallback(&callback);
    area->SetEventableInterface(&receiver);
    area->AddNodeToCheck(node, TorvaneApi::GOBAT_SPHERE, CVector3(1, 0, 0));
    Prismane::CAreaTrigger& trigger = *Triggers().GetAreaTrigger("Gate");
    trigger.AddNodeToCheck(bare, 0, Ogre::Vector3(1, 0, 0));
    // The watched set is ordered by node address, which changes from run to run. `std::less` gives
    // the order to expect; a plain `<` on unrelated pointers has no guaranteed result.
    const bool bareFirst = std::less<Ogre::SceneNode*>()(bare, SceneNodeOf(node));
    // With the default radius 1 and node radius 1 the reach is 2: 1.5 enters, 1 is still inside
    // and 3 is outside.
    for (const Ogre::Vector3& at : { Ogre::Vector3(1.5f, 0, 0), Ogre::Vector3(1, 0, 0), Ogre::Vector3(3, 0, 0) })
    {
        SceneNodeOf(node)->setPosition(at);
        Triggers().UpdateTriggers();
    }
    // Per update both nodes, in the watched set's order; the bare node is
    // outside every time and has no API object.
    std::vector<int> walkerIds, bareIds;
    for (std::size_t i = 0; i < receiver.ids.size(); ++i)
    {
        // Each check adds two entries, one per node. Even indexes belong to the node that sorts
        // first, so an even i is the bare node's exactly when `bareFirst` is true.
        const bool isBare = (i % 2 == 0) == bareFirst;
        (isBare ? bareIds : walkerIds).push_back(receiver.ids[i]);
        // The event carries the API node's address as an `INode*`. Converting `node` itself to
        // `void*` compares that same address; going through the concrete class could give another
        // one.
        EXPECT_EQ(receiver.data[i], isBare ? nullptr : static_cast<void*>(node)) << i;
        EXPECT_EQ(callback.nodes[i], isBare ? nullptr : node) << i;
        const float walkerDistances[] = { 1.5f, 1, 3 };
        // i / 2 is the number of the check: entries 0 and 1 come from the first, 4 and 5 from the
        // third. The bare node stays at distance 30 throughout.
        EXPECT_FLOAT_EQ(callback.distances[i], isBare ? 30.0f : walkerDistances[i / 2]) << i;
    }
    EXPECT_EQ(walkerIds, (std::vector<int>{ 41, 42, 43 }));
    // The bare node was never inside, yet it raises the leave event on all three checks.
    EXPECT_EQ(bareIds, (std::vector<int>{ 43, 43, 43 }));
}

TEST_F(TriggeredAreaTest, WithoutCallbackOrReceiverTheInsideSetStillFollows)
{
    Prismane::CAreaTrigger& area = *Triggers().AddAreaTrigger("Quiet");
    Ogre::SceneNode* node = MakeNode("N");
    area.AddNodeToCheck(node, 0, Ogre::Vector3(1, 0, 0));
    const struct
    {
        Ogre::Vector3 at;
        bool inside;
    } steps[] = { { Ogre::Vector3(1, 1, 0), true }, { Ogre::Vector3(5, 0, 0), false }, { Ogre::Vector3::ZERO, true } };
    for (const auto& step : steps)
    {
        node->setPosition(step.at);
        Triggers().UpdateTriggers();
        EXPECT_EQ(area.IsNodeInTriggerArea(node), step.inside) << step.at;
    }
}

TEST_F(TriggeredAreaTest, AreaFieldsAndWatchedNodes)
{
    TorvaneApi::ITriggeredArea* area = facade.TriggeredAreaAdd("Area");
    EXPECT_EQ(area->GetName(), "Area");
    EXPECT_EQ(area->GetObjectEnterEventId(), 41);
    EXPECT_EQ(area->GetObjectLeaveEventId(), 42);
    EXPECT_EQ(area->GetObjectInEventId(), 43);
    EXPECT_EQ(area->GetShape(), TorvaneApi::GATS_SPHERE);
    EXPECT_EQ(area->GetType(), TorvaneApi::GATT_DEFAULT);
    EXPECT_EQ(area->GetSize(), CVector3(1, 1, 1));
    EXPECT_EQ(area->GetPosition(), CVector3(0, 0, 0));
    EXPECT_EQ(area->GetCallback(), nullptr);
    EXPECT_EQ(area->GetEventable(), nullptr);
    area->SetShape(TorvaneApi::GATS_BOX);
    // A value without a named constant, to show that the type is stored and given back as it is.
    area->SetType(static_cast<TorvaneApi::AREATRIGGER_TYPE>(7));
    area->SetSize(CVector3(2, 3, 4));
    area->SetPosition(CVector3(5, 6, 7));
    EXPECT_EQ(area->GetShape(), TorvaneApi::GATS_BOX);
    EXPECT_EQ(area->GetType(), 7);
    EXPECT_EQ(area->GetSize(), CVector3(2, 3, 4));
    EXPECT_EQ(area->GetPosition(), CVector3(5, 6, 7));
    // Back to a sphere around the origin, where the nodes added below stand, so that a later check
    // finds them inside.
    area->SetShape(TorvaneApi::GATS_SPHERE);
    area->SetPosition(CVector3(0, 0, 0));

    // Each volume type, and a second add that must not replace the first volume.
    Prismane::CAreaTrigger& trigger = *Triggers().GetAreaTrigger("Area");
    const struct
    {
        int type;
        Ogre::Vector3 volume;
    } volumes[] = { { 0, Ogre::Vector3(2, -1, -1) }, { 1, Ogre::Vector3(2, 5, 7) }, { 9, Ogre::Vector3::ZERO } };
    for (const auto& v : volumes)
    {
        TorvaneApi::INode* node = facade.NodeAdd("Volume" + std::to_string(v.type));
        area->AddNodeToCheck(node, static_cast<TorvaneApi::OBJECT_BOUNDINGAREA_TYPE>(v.type), CVector3(2, 5, 7));
        area->AddNodeToCheck(node, TorvaneApi::GOBAT_BOX, CVector3(8, 8, 8));
        EXPECT_TRUE(area->IsNodeRegisteredToCheck(node)) << v.type;
        // Being watched is not yet being inside: the inside set changes in `UpdateTriggers`, and
        // no check has run so far, though the node already stands within reach.
        EXPECT_FALSE(area->IsNodeInTriggerArea(node)) << v.type;
        EXPECT_EQ(*trigger.GetNodeVolume(SceneNodeOf(node)), v.volume) << v.type;
    }

    // Taking nodes out of checking leaves the inside set as it was.
    TorvaneApi::INode* unwatched = facade.NodeAdd("Unwatched");
    // Taking out a node that was never added must pass without an exception.
    area->RemoveNodeFromChecking(unwatched);
    EXPECT_FALSE(area->IsNodeRegisteredToCheck(unwatched));
    // Puts the watched nodes into the inside set, which the steps below need filled before
    // checking ends.
    Triggers().UpdateTriggers();
    TorvaneApi::INode* first = facade.NodeGet("Volume0");
    TorvaneApi::INode* second = facade.NodeGet("Volume9");
    ASSERT_TRUE(area->IsNodeInTriggerArea(first));
    area->RemoveNodeFromChecking(first);
    area->RemoveAllNodesFromChecking();
    // Far out of reach, so a check that still looked at this node would drop it from the inside
    // set. The answer staying true proves that it is no longer looked at.
    SceneNodeOf(first)->setPosition(100, 0, 0);
    Triggers().UpdateTriggers();
    EXPECT_FALSE(area->IsNodeRegisteredToCheck(first));
    EXPECT_FALSE(area->IsNodeRegisteredToCheck(second));
    EXPECT_TRUE(area->IsNodeInTriggerArea(first));
    EXPECT_TRUE(area->IsNodeInTriggerArea(second));

    const std::string kOperations[] = { "AddNodeToCheck", "RemoveNodeFromChecking", "IsNodeRegisteredToCheck",
                                        "IsNodeInTriggerArea" };
    const std::function<void()> nullNode[] = {
        [&] { area->AddNodeToCheck(nullptr, TorvaneApi::GOBAT_SPHERE, CVector3(1, 0, 0)); },
        [&] { area->RemoveNodeFromChecking(nullptr); },
        [&] { area->IsNodeRegisteredToCheck(nullptr); },
        [&] { area->IsNodeInTriggerArea(nullptr); },
    };
    // i picks the call and its name together, so both arrays must keep the same order and length.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TestSupport::Thrown(nullNode[i]).GetErrorCode(),
                  Core::CCoreException::E_INVALID_POINTER) << kOperations[i];
    // The area has a size, but only through `SetSize` and `GetSize`. Access by property name
    // throws even for the name of a real field.
    TestSupport::ExpectCoreException([&] { area->SetPropertyValue("Size", "1 1 1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CTriggeredArea::SetPropertyValue", "APIGraphicsInterface");
    TestSupport::ExpectCoreException([&] { area->GetPropertyValue("Size"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CTriggeredArea::GetPropertyValue", "APIGraphicsInterface");
}

TEST_F(TriggeredAreaTest, FacadeRowsFindListAndRemoveByName)
{
    TorvaneApi::ITriggeredArea* b = facade.TriggeredAreaAdd("b");
    facade.TriggeredAreaAdd("c");
    facade.TriggeredAreaAdd("a");
    // Adding a taken name and getting an unknown one throw the same code and text; only the
    // function named in the exception tells them apart.
    TestSupport::ExpectCoreException([&] { facade.TriggeredAreaAdd("b"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Cannot create triggered area",
                                     "TorvaneApi::CGraphicsAPIInterface::TriggeredAreaAdd");
    TestSupport::ExpectCoreException([&] { facade.TriggeredAreaGet("none"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Cannot create triggered area",
                                     "TorvaneApi::CGraphicsAPIInterface::TriggeredAreaGet");
    EXPECT_EQ(facade.TriggeredAreaGet("b"), b);
    // The API object and the manager must refer to one and the same trigger, not to two with equal
    // names.
    EXPECT_EQ(Triggers().GetAreaTrigger("b"), dynamic_cast<TorvaneApi::CTriggeredArea&>(*b).GetAreaTrigger());
    std::vector<std::string> names;
    for (TorvaneApi::ITriggeredArea* area : facade.TriggeredAreaGetAll())
        names.push_back(area->GetName());
    // Added as b, c, a but listed by name.
    EXPECT_EQ(names, (std::vector<std::string>{ "a", "b", "c" }));
    EXPECT_EQ(facade.TriggeredAreaGetAll()[1], b);

    // Removal takes the object or its name, and a name that does not exist is passed over without
    // an exception.
    facade.TriggeredAreaRemove(b);
    facade.TriggeredAreaRemove("c");
    facade.TriggeredAreaRemove("never");
    EXPECT_FALSE(facade.HasTriggeredArea("b"));
    EXPECT_FALSE(facade.HasTriggeredArea("c"));
    EXPECT_TRUE(facade.HasTriggeredArea("a"));
    facade.TriggeredAreaRemoveAll();
    EXPECT_FALSE(facade.HasTriggeredArea("a"));
    EXPECT_TRUE(facade.TriggeredAreaGetAll().empty());
    // The name is free again.
    EXPECT_NE(facade.TriggeredAreaAdd("b"), nullptr);
}

TEST_F(TriggeredAreaTest, DestroyedNodeLeavesEveryTriggerAndItsOwnListenerHearsIt)
{
    const struct
    {
        const char* how;
        // Covers a node that is in no watched set but still in an inside set: its destruction must
        // be noticed all the same, or the trigger would keep a dangling pointer.
        bool unwatchFirst; ///< taken out of checking while inside: still remembered
        std::function<void(TriggeredAreaTest&)> destroy;
    } cases[] = {
        {"NodeRemove", false, [](TriggeredAreaTest& t) { t.facade.NodeRemove(t.facade.NodeGet("Doomed")); }},
        {"NodeRemove by name", true, [](TriggeredAreaTest& t) { t.facade.NodeRemove("Doomed"); }},
        {"NodeRemoveAll", false, [](TriggeredAreaTest& t) { t.facade.NodeRemoveAll(); }},
        {"the scene manager", false, [](TriggeredAreaTest& t) { t.h.ogre.Scene()->destroySceneNode("Doomed"); }},
        {"the scene manager, unwatched", true,
         [](TriggeredAreaTest& t) { t.h.ogre.Scene()->destroySceneNode("Doomed"); }},
    };
    for (const auto& c : cases)
    {
        Prismane::CAreaTrigger& near = *Triggers().AddAreaTrigger("Near");
        Prismane::CAreaTrigger& far = *Triggers().AddAreaTrigger("Far");
        // Out of reach of the nodes at the origin, so one trigger holds the doomed node as inside
        // and the other merely watches it.
        far.SetPosition(Ogre::Vector3(100, 0, 0));
        CRecordingCallback callback;
        near.SetCallback(&callback);
        far.SetCallback(&callback);
        Ogre::SceneNode* doomed = SceneNodeOf(facade.NodeAdd("Doomed"));
        Ogre::SceneNode* stays = SceneNodeOf(facade.NodeAdd("Stays"));
        // Below the root, where NodeRemoveAll reaches them.
        for (Ogre::SceneNode* node : { doomed, stays })
            h.ogre.Scene()->getRootSceneNode()->addChild(node);
        CRecordingNodeListener own;
        // Set before the triggers start watching. An Ogre node has room for one listener, so the
        // triggers take its place and have to pass the destruction on.
        doomed->setListener(&own);
        for (Prismane::CAreaTrigger* area : { &near, &far })
        {
            area->AddNodeToCheck(doomed, 0, Ogre::Vector3(1, 0, 0));
            area->AddNodeToCheck(stays, 0, Ogre::Vector3(1, 0, 0));
        }
        Triggers().UpdateTriggers();
        ASSERT_TRUE(near.IsNodeInTriggerArea(doomed)) << c.how;
        if (c.unwatchFirst)
        {
            near.RemoveNodeFromChecking(doomed);
            far.RemoveNodeFromChecking(doomed);
        }

        c.destroy(*this);
        // Exactly one call, although two triggers watched the node.
        EXPECT_EQ(own.destroyed, 1) << c.how;
        // Only the pointer's value is compared: the node is gone.
        for (Prismane::CAreaTrigger* area : { &near, &far })
        {
            EXPECT_FALSE(area->IsNodeRegisteredToCheck(doomed)) << c.how;
            EXPECT_FALSE(area->IsNodeInTriggerArea(doomed)) << c.how;
        }
        // Asks the manager as a whole, beyond what each trigger answers for itself.
        EXPECT_FALSE(Triggers().IsNodeHeld(doomed)) << c.how;
        // Drops the reports of the first check, so that what follows comes from the check after
        // the destruction alone.
        callback.letters.clear();
        Triggers().UpdateTriggers();
        const bool staysAlive = std::string(c.how) != "NodeRemoveAll";
        EXPECT_EQ(callback.letters, staysAlive ? "OI" : "") << c.how;

        // The next case uses the same node and trigger names again, and the triggers point to this
        // pass's callback, so both must be gone before the pass ends.
        facade.NodeRemoveAll();
        Triggers().Release();
    }
}

TEST_F(TriggeredAreaTest, UnwatchedNodeGetsItsOwnListenerBack)
{
    Prismane::CAreaTrigger& first = *Triggers().AddAreaTrigger("First");
    Prismane::CAreaTrigger& second = *Triggers().AddAreaTrigger("Second");
    Ogre::SceneNode* node = MakeNode("N", Ogre::Vector3(50, 0, 0));
    CRecordingNodeListener own;
    node->setListener(&own);
    first.AddNodeToCheck(node, 0, Ogre::Vector3(1, 0, 0));
    second.AddNodeToCheck(node, 0, Ogre::Vector3(1, 0, 0));
    // The listener is taken over as soon as the node is added; no check has to run first.
    EXPECT_NE(node->getListener(), &own);
    first.RemoveNodeFromChecking(node);
    // The second trigger still watches the node, so its own listener must not come back yet.
    EXPECT_NE(node->getListener(), &own);
    // Removing the whole trigger has to let go of its nodes just as `RemoveNodeFromChecking` does.
    // It is the last one watching, so the listener is restored here.
    Triggers().RemoveAreaTrigger("Second");
    EXPECT_EQ(node->getListener(), &own);
    node->setListener(nullptr); // `own` goes before the node
}

TEST_F(TriggeredAreaTest, ReportsMayDestroyNodesAndRemoveTriggers)
{
    const struct
    {
        const char* what;
        std::function<void(TriggeredAreaTest&)> then;
    } cases[] = {
        {"node destroyed", [](TriggeredAreaTest& t) { t.h.ogre.Scene()->destroySceneNode("A"); }},
        {"trigger removed", [](TriggeredAreaTest& t) { t.Triggers().RemoveAreaTrigger("T"); }},
        {"every trigger removed", [](TriggeredAreaTest& t) { t.Triggers().Release(); }},
    };
    for (const auto& c : cases)
    {
        Prismane::CAreaTrigger& area = *Triggers().AddAreaTrigger("T");
        // A second trigger on the same nodes and callback: it may still be waiting for its turn
        // when a report from the first destroys a node or removes both triggers.
        Prismane::CAreaTrigger& later = *Triggers().AddAreaTrigger("U");
        CRecordingCallback callback;
        area.SetCallback(&callback);
        later.SetCallback(&callback);
        for (const char* name : { "A", "B", "C" })
        {
            area.AddNodeToCheck(MakeNode(name), 0, Ogre::Vector3(1, 0, 0));
            later.AddNodeToCheck(h.ogre.Scene()->getSceneNode(name), 0, Ogre::Vector3(1, 0, 0));
        }
        bool done = false;
        callback.then = [&] {
            // The action runs for the first report only. Ogre throws when asked to destroy a node
            // name it no longer has, so a second run would break the first case.
            if (!done)
                c.then(*this);
            done = true;
        };
        Triggers().UpdateTriggers();
        // The second check has to cope with whatever the first one left behind.
        Triggers().UpdateTriggers();
        // Nothing is reported twice in one check, and no check touches what went.
        EXPECT_LE(callback.letters.size(), 12u) << c.what;
        EXPECT_GE(callback.letters.size(), 1u) << c.what;
        Triggers().Release();
        // Also removes nodes made directly in Ogre below the root, which frees A, B and C for the
        // next case.
        facade.NodeRemoveAll();
    }
}

TEST_F(TriggeredAreaTest, FrameEndChecksTheTriggersExceptWhileASceneLoads)
{
    Prismane::CAreaTrigger& area = *Triggers().AddAreaTrigger("Area");
    CRecordingCallback callback;
    area.SetCallback(&callback);
    area.AddNodeToCheck(MakeNode("N"), 0, Ogre::Vector3(1, 0, 0));
    const Ogre::FrameEvent frame{};
    h.manager.frameEnded(frame);
    h.manager.Loading();
    h.manager.frameEnded(frame);
    h.manager.DoneLoading();
    h.manager.frameEnded(frame);
    EXPECT_EQ(callback.letters, "EI");
}

}
