// The graph kinds: "Object" names a graph (or a graph node) of the logic
// manager, each kind in its own registry; a failed look-up keeps the link;
// whatever road the manager removes the object by, the component lets go.

#include "tests/logic/components/SceneComponentFixture.h"

#include "logic/GraphFactory.h"
#include "logic/components/GraphComponents.h"

#include <Core/CoreProperty.h>

#include <functional>
#include <memory>

namespace
{

using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneApi::IComponent;

// The exact descriptions the look-ups fail with. They differ between the registries, so a kind
// that searched the wrong one would be noticed.
const char* const kNoGraph = "There is no graph instance with the supplied name";
const char* const kNoNode = "There is no graph node with the supplied name";

// Adds a graph factory to the scene fixture and empties both registries after each test.
class GraphComponentsTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // Has to happen before a test adds a graph, because GraphAdd asks for the graph type
        // "Path" by name.
        manager->GraphFactoryRegister(&graphFactory);
    }

    void TearDown() override
    {
        // The components go first, then the graphs and nodes, and the factory last, so that no
        // graph is left when its factory is unregistered. The manager is still used after the base
        // tear-down, which therefore must not destroy it.
        CSceneComponentTest::TearDown();
        manager->GraphRemoveAll();
        manager->GraphNodeRemoveAll();
        manager->GraphFactoryUnregister(graphFactory.GetTypeName());
    }

    TorvaneApi::IGraph* Graph(const std::string& name) { return manager->GraphAdd(name, "Path", nullptr); }
    TorvaneApi::IGraphNode* Node(const std::string& name) { return manager->GraphNodeAdd(name); }

    /// The index of the property `name` of `component`; -1 without one.
    static int IndexOf(IComponent& component, const std::string& name)
    {
        // Goes through the public property list, so the result can be passed directly to the
        // overloads that take an index.
        for (int index = 0; index < component.GetNumProperties(); ++index)
            if (component.GetProperty(index)->GetName() == name)
                return index;
        return -1;
    }

    // The manager is given only its address, so it has to be unregistered before the fixture is
    // destroyed; TearDown takes care of that.
    Axilane::CGraphFactory graphFactory;
    // Outlive the components, which leave their globals when destroyed.
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    // Takes the address of the interpretor and so must follow it.
    LogicFakes::FakeScriptingObject object{"Brain", &interpretor};
};

/// One kind and one road by which the manager removes what it links.
struct RemovalCase
{
    const char* typeName;
    const char* failure;
    // Returns the common base class, so that graphs and graph nodes fit the same table.
    std::function<Core::CBase*(Axilane::CLogicManager&, const std::string&)> add;
    // Receives the object to remove. The roads that remove everything ignore it, and those that
    // remove by pointer cast it back to its interface.
    std::function<void(Axilane::CLogicManager&, Core::CBase*)> remove;
};

TEST_F(GraphComponentsTest, ObjectLinksByNameAndLetsGoWhenTheManagerRemovesIt)
{
    typedef Axilane::CLogicManager Manager;
    const auto graph = [](Manager& m, const std::string& name) -> Core::CBase* {
        return m.GraphAdd(name, "Path", nullptr);
    };
    const auto node = [](Manager& m, const std::string& name) -> Core::CBase* { return m.GraphNodeAdd(name); };
    // Three roads for each kind: by name, by pointer and all at once. A new way of removing
    // objects in the manager belongs here too.
    const RemovalCase cases[] = {
        {"Graph", kNoGraph, graph, [](Manager& m, Core::CBase* o) { m.GraphRemove(o->GetName()); }},
        {"Graph", kNoGraph, graph,
         [](Manager& m, Core::CBase* o) { m.GraphRemove(dynamic_cast<TorvaneApi::IGraph*>(o)); }},
        {"Graph", kNoGraph, graph, [](Manager& m, Core::CBase*) { m.GraphRemoveAll(); }},
        {"GraphNode", kNoNode, node, [](Manager& m, Core::CBase* o) { m.GraphNodeRemove(o->GetName()); }},
        {"GraphNode", kNoNode, node,
         [](Manager& m, Core::CBase* o) { m.GraphNodeRemove(dynamic_cast<TorvaneApi::IGraphNode*>(o)); }},
        {"GraphNode", kNoNode, node, [](Manager& m, Core::CBase*) { m.GraphNodeRemoveAll(); }},
    };
    int made = 0;
    for (const RemovalCase& removal : cases)
    {
        // Removing by name or by pointer leaves the "First" object of that round in its registry,
        // so each round needs fresh names: "First1", "First2" and so on.
        const std::string suffix = std::to_string(++made);
        Core::CBase* first = removal.add(*manager, "First" + suffix);
        Core::CBase* second = removal.add(*manager, "Second" + suffix);
        // The callback ignores the component and removes the second object through the manager, so
        // the component has to learn of the removal from there.
        ExpectNamedLink({removal.typeName, first, second, removal.failure,
                         [this, &removal, second](IComponent&) { removal.remove(*manager, second); }});
    }
}

TEST_F(GraphComponentsTest, ObjectRowIsTheLinkOfItsKindAndReportsTheCurrentName)
{
    const struct
    {
        const char* typeName;
        Core::COREPROPERTY_TYPE type;
    } kinds[] = {{"Graph", Core::CPT_GRAPH}, {"GraphNode", Core::CPT_GRAPHNODE}};
    TorvaneApi::IGraph* road = Graph("Road");
    TorvaneApi::IGraphNode* crossing = Node("Crossing");
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        const Core::CCoreProperty* row = component.GetProperty("Object");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetType(), kind.type);
        // The read-only mark does not stop SetPropertyValue: the write by index below still links
        // the object.
        EXPECT_TRUE(row->GetReadonly());
        EXPECT_TRUE(row->GetLinked());
        EXPECT_EQ(row->GetDescription(), "");

        // By index exactly as by name.
        const int index = IndexOf(component, "Object");
        // Fatal, because the index is used right after. The link row comes last, so with n
        // properties it is number n - 1.
        ASSERT_EQ(index, component.GetNumProperties() - 1) << "declared after the common rows";
        component.SetPropertyValue(index, kind.type == Core::CPT_GRAPH ? "Road" : "Crossing");
        EXPECT_EQ(component.GetPropertyValue(index), kind.type == Core::CPT_GRAPH ? "Road" : "Crossing");

        std::list<TorvaneApi::CComponentMessage> messages;
        component.GetDiagnostics(messages);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().type, 0) << "Info once linked";
        EXPECT_EQ(messages.front().text, "");
    }

    IComponent& graph = Make("Graph", "Map");
    graph.SetPropertyValue("Object", "Road");
    // The link holds the object and not the text it was found by: after the rename the row reads
    // "Highway", though "Road" was written.
    road->SetName("Highway");
    EXPECT_EQ(graph.GetPropertyValue("Object"), "Highway");
    EXPECT_EQ(graph.GetWrappedObject(), road);
    EXPECT_NE(crossing, nullptr);
}

TEST_F(GraphComponentsTest, EachKindLooksInItsOwnRegistry)
{
    // Each name exists in only one registry, so a look-up that tried both would succeed where a
    // failure is expected.
    Graph("Road");
    Node("Crossing");
    IComponent& graph = Make("Graph", "Map");
    IComponent& node = Make("GraphNode", "Marker");

    ExpectFailure([&] { graph.SetPropertyValue("Object", "Crossing"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, kNoGraph, "CLogicManager::GraphGet");
    // Written by index this time, so the failure is covered for both ways of setting the row. The
    // expected source function also shows which registry was searched.
    ExpectFailure([&] { node.SetPropertyValue(IndexOf(node, "Object"), "Road"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, kNoNode,
                  "CLogicManager::GraphNodeGet");
    // Nothing was linked before the failures, so the rows must still be empty.
    EXPECT_EQ(graph.GetPropertyValue("Object"), "");
    EXPECT_EQ(node.GetPropertyValue("Object"), "");

    // One name in both registries: each kind links its own object.
    TorvaneApi::IGraph* shared = Graph("Both");
    TorvaneApi::IGraphNode* sharedNode = Node("Both");
    graph.SetPropertyValue("Object", "Both");
    node.SetPropertyValue("Object", "Both");
    EXPECT_EQ(graph.GetWrappedObject(), shared);
    EXPECT_EQ(node.GetWrappedObject(), sharedNode);
}

TEST_F(GraphComponentsTest, ScriptsSeeTheLinkedObjectUntilItIsRemoved)
{
    Graph("Road");
    Node("Crossing");
    // The scripting object passed here is what leads the component to the interpretor; without it
    // there would be no globals to compare.
    IComponent& graph = Make("Graph", "Map", &object);
    IComponent& node = Make("GraphNode", "Marker", &object);
    graph.SetPropertyValue("Object", "Road");
    node.SetPropertyValue("Object", "Crossing");

    graph.PublishScriptingVariables();
    node.PublishScriptingVariables();
    // The list keeps the order of the assignments: for each component first `_parent`, then
    // `_object`.
    EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=Map", "_object=Road", "_parent=Marker",
                                                             "_object=Crossing"}));
    // Removed while still linked. Publishing afterwards must give nil and not reach for an object
    // that is gone.
    manager->GraphRemove("Road");
    manager->GraphNodeRemove("Crossing");
    // Cleared after the removals, so that only the two publications below are compared.
    interpretor.globals.clear();
    graph.PublishScriptingVariables();
    node.PublishScriptingVariables();
    EXPECT_EQ(interpretor.globals,
              (std::vector<std::string>{"_parent=Map", "_object=nil", "_parent=Marker", "_object=nil"}));
}

}
