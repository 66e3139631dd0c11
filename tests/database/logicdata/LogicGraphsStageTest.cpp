// The scene's graphs file: graph nodes, graphs, their attached nodes and
// segments saved, loaded into a fresh logic module and saved again; the
// editor's roads by path, merge and prefab; and bad input, where one element
// costs only itself.

#include "tests/database/logicdata/LogicDataFixture.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graph.h>

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace LogicDataTests
{
namespace
{

using Vaultane::CFileSystemDatabaseSerializerInterface;

// One stage method serves both directions: Run sets serializer.loading before it calls through
// this pointer, so a save and a load differ only in the flag passed with it.
const auto Graphs = &CFileSystemDatabaseSerializerInterface::SerializeLogicGraphs;

// Keeps the order GetNodes gives, without sorting, so the comparisons below check the order of
// attachment as well as the names.
std::vector<std::string> NodeNames(TorvaneApi::IGraph& graph)
{
    std::vector<std::string> names;
    for (TorvaneApi::IGraphNode* node : graph.GetNodes())
        names.push_back(node->GetName());
    return names;
}

class LogicGraphsStageTest : public LogicDataTest
{
protected:
    /// Three nodes, a "Path" graph attaching two of them with two segments, and an empty graph.
    void BuildScene()
    {
        // The logic module is a singleton that outlives a test, and the fixture resets it before
        // and after each one, so these fixed names are free when the scene is built.
        TorvaneApi::IGraphNode* a = logic.GraphNodeAdd("A");
        TorvaneApi::IGraphNode* b = logic.GraphNodeAdd("B");
        TorvaneApi::IGraphNode* c = logic.GraphNodeAdd("C");
        a->SetPropertyValue("X", "1.5", a->GetCollection("Position"));
        b->SetPropertyValue("Active", "False");
        TorvaneApi::IGraph* graph = logic.GraphAdd("G", "Path", nullptr);
        // B goes in before A, the reverse of their creation, so a round trip that sorted the
        // attached nodes or followed the scene's node order would give A, B and be noticed.
        graph->AddNode(b);
        graph->AddNode(a);
        TorvaneApi::IGraphSegment* first = graph->LinkNodes(a, b);
        first->SetPropertyValue("Weight", "2.5");
        first->SetPropertyValue("Direction", "StartToEnd");
        // C is never attached to the graph, yet it ends a segment. A load that looked for segment
        // ends only among the graph's attached nodes would lose this one.
        graph->LinkNodes(b, c);
        logic.GraphAdd("Empty", "Path", nullptr);
    }

    /// Writes `text` as the graphs file.
    void WriteGraphs(const std::string& text) const { TestSupport::WriteFile(File("graphs.xml"), text); }
};

TEST_F(LogicGraphsStageTest, SavedLoadedAndSavedAgainGivesTheSameFile)
{
    BuildScene();
    Run(Graphs, false);
    const std::string saved = TestSupport::ReadFile(File("graphs.xml"));
    ASSERT_NE(std::string::npos, saved.find("<Segment StartNode=\"A\" EndNode=\"B\" Instanced=\"False\">"));

    // Without the reset the load would meet its own names already taken and log failures. It also
    // moves the log mark, so NewLog below covers the load alone.
    FreshScene();
    Run(Graphs, true);
    EXPECT_TRUE(NewLog().empty());
    TorvaneApi::IGraph* graph = logic.GraphGet("G");
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), NodeNames(*graph));
    TorvaneApi::IGraphSegment* segment = graph->GetSegment(logic.GraphNodeGet("A"), logic.GraphNodeGet("B"));
    // An assertion that ends the test, because the next lines dereference the segment.
    ASSERT_NE(nullptr, segment);
    // 2.5 and 1.5 have exact binary forms, so the trip through text can be compared for equality
    // without a tolerance.
    EXPECT_EQ(2.5f, segment->GetWeight());
    EXPECT_EQ(TorvaneApi::IGraphSegment::SD_START_TO_END, segment->GetDirection());
    EXPECT_NE(nullptr, graph->GetSegment(logic.GraphNodeGet("B"), logic.GraphNodeGet("C")));
    EXPECT_EQ(1.5f, logic.GraphNodeGet("A")->GetPosition().x);
    EXPECT_FALSE(logic.GraphNodeGet("B")->GetActive());
    EXPECT_TRUE(logic.GraphGet("Empty")->GetNodes().empty());

    // This save is made from the loaded objects and replaces the first file. Comparing the whole
    // text also covers the order of elements and the rows that have no check of their own above.
    Run(Graphs, false);
    EXPECT_EQ(saved, TestSupport::ReadFile(File("graphs.xml")));
}

TEST_F(LogicGraphsStageTest, AnEmptySceneSavesBothEmptyListsAndLoadsNothing)
{
    Run(Graphs, false);
    // Both list elements are written even when empty. The load tells the lists apart by position,
    // so the empty Nodes element keeps the first place for the node list.
    EXPECT_EQ("<Graphs>\n    <Nodes />\n    <Graphs />\n</Graphs>\n", TestSupport::ReadFile(File("graphs.xml")));
    FreshScene();
    Run(Graphs, true);
    EXPECT_TRUE(logic.GraphNodeGetAll().empty());
    EXPECT_TRUE(logic.GraphGetAll().empty());
}

TEST_F(LogicGraphsStageTest, APrefabSaveWritesOnlyThePrefabsObjectsAndNoSegment)
{
    BuildScene();
    // B stays outside the prefab although G attaches it, and it is an end of both segments of G.
    for (const char* name : {"A", "C"})
        logic.GraphNodeGet(name)->SetPropertyValue("Prefab_state", "True");
    logic.GraphGet("G")->SetPropertyValue("Prefab_state", "True");
    serializer.mode = Vaultane::SM_PREFAB;
    Run(Graphs, false);
    const std::string saved = TestSupport::ReadFile(File("graphs.xml"));
    EXPECT_NE(std::string::npos, saved.find("<Node Name=\"A\""));
    // C is attached to no graph, so this match can only come from the scene's node list, whereas A
    // could also match inside G.
    EXPECT_NE(std::string::npos, saved.find("<Node Name=\"C\""));
    // Searched without the tag, so it rules B out both as a scene node and as an attached node of
    // G. It would not match StartNode or EndNode, which is why segments get their own check.
    EXPECT_EQ(std::string::npos, saved.find("Name=\"B\""));
    EXPECT_EQ(std::string::npos, saved.find("Name=\"Empty\""));
    EXPECT_NE(std::string::npos, saved.find("<Graph Name=\"G\""));
    // The space after the tag name matters: an empty Segments list element may still be written,
    // and only a single segment would match.
    EXPECT_EQ(std::string::npos, saved.find("<Segment "));
}

TEST_F(LogicGraphsStageTest, ASaveWithoutTheLogicModuleKeepsTheFileAndWarns)
{
    // Written on one line, unlike the indented text a save produces, so even a rewrite with the
    // same content would change the file and fail the comparison.
    WriteGraphs("<Graphs><Nodes><Node Name=\"Kept\" /></Nodes><Graphs /></Graphs>");
    serializer.modules.logic = nullptr;
    Run(Graphs, false);
    EXPECT_EQ("<Graphs><Nodes><Node Name=\"Kept\" /></Nodes><Graphs /></Graphs>",
              TestSupport::ReadFile(File("graphs.xml")));
    EXPECT_TRUE(log.Contains("graphs.xml ' is not saved: its module is absent"));
}

// The editor's roads: which objects the editor makes (not instanced ones),
// under which names, and what the logic module holds afterwards.
TEST_F(LogicGraphsStageTest, EditorRoadsByPathMergeAndPrefab)
{
    // The flags pick the road. A and G are not instanced and go through the editor, G by leaving
    // the attribute out; B and H are instanced and bypass it. The flag on A inside G's own list
    // has no such effect: its attachment still goes through the editor.
    const std::string file = "<Graphs><Nodes>"
                             "<Node Name=\"A\" Instanced=\"False\"><Position><X Value=\"4\" /></Position></Node>"
                             "<Node Name=\"B\" Instanced=\"True\" />"
                             "</Nodes><Graphs>"
                             "<Graph Name=\"G\" Type=\"Path\"><Nodes><Node Name=\"A\" Instanced=\"True\" />"
                             "<Node Name=\"B\" /></Nodes>"
                             "<Segments><Segment StartNode=\"A\" EndNode=\"B\" /></Segments></Graph>"
                             "<Graph Name=\"H\" Type=\"Path\" Instanced=\"True\"><Nodes><Node Name=\"B\" /></Nodes>"
                             "</Graph>"
                             "</Graphs></Graphs>";
    struct SCase
    {
        const char* road;
        std::uint16_t mode;
        const char* prefix;
        bool sceneHoldsA; ///< a node "A" and a graph "G" exist before the load
        // The complete list of recorded editor calls in order, so one call too many fails the case
        // just as a missing one does.
        std::vector<std::string> calls;
        const char* a;    ///< the name node "A" is loaded under
    };
    // GraphNodeAttach names no graph, so a GraphSelect comes before each attachment. In the merge
    // case A and G already exist and no create call is expected, only the attachments. Segments
    // appear in no list because linking makes no editor call. With the prefix P1_, created,
    // selected and attached names all carry it, as in P1_A.
    const SCase cases[] = {
        {"by path", Vaultane::SM_BY_PATH, "", false,
         {"GraphNodeCreate A 0 0 0", "NotifyObjectLoaded A", "GraphCreate G Path 0 1", "NotifyObjectLoaded G",
          "GraphSelect G 0", "GraphNodeAttach A", "GraphSelect G 0", "GraphNodeAttach B"},
         "A"},
        {"merge reuses", Vaultane::SM_MERGE, "", true,
         {"GraphSelect G 0", "GraphNodeAttach A", "GraphSelect G 0", "GraphNodeAttach B"}, "A"},
        {"prefab", Vaultane::SM_PREFAB, "P1_", false,
         {"GraphNodeCreate P1_A 0 0 0", "NotifyObjectLoaded P1_A", "GraphCreate P1_G Path 0 1",
          "NotifyObjectLoaded P1_G", "GraphSelect P1_G 0", "GraphNodeAttach P1_A", "GraphSelect P1_G 0",
          "GraphNodeAttach P1_B"},
         "P1_A"},
    };
    for (const SCase& road : cases)
    {
        SCOPED_TRACE(road.road);
        // The editor and the logic module are shared by all the cases, so both are cleared first.
        // The reset must come before the objects of the merge case are added, or it would remove
        // them.
        FreshScene();
        editor.calls.clear();
        if (road.sceneHoldsA)
        {
            logic.GraphNodeAdd("A");
            logic.GraphAdd("G", "Path", nullptr);
        }
        WriteGraphs(file);
        WithEditor();
        serializer.mode = road.mode;
        serializer.names.prefabPrefix = road.prefix;
        Run(Graphs, true);
        EXPECT_EQ(road.calls, editor.calls);
        EXPECT_TRUE(NewLog().empty());
        // Made a string so that the joins below compile; two character pointers cannot be added.
        const std::string prefix = road.prefix;
        // In the merge case A was made above without a position, so the 4 shows that the file's
        // values are read into the reused node.
        EXPECT_EQ(4.0f, logic.GraphNodeGet(road.a)->GetPosition().x);
        TorvaneApi::IGraph* graph = logic.GraphGet(prefix + "G");
        EXPECT_EQ((std::vector<std::string>{road.a, prefix + "B"}), NodeNames(*graph));
        EXPECT_NE(nullptr, graph->GetSegment(logic.GraphNodeGet(road.a), logic.GraphNodeGet(prefix + "B")));
        // An instanced graph goes straight to the logic module, its attached nodes with it.
        EXPECT_EQ((std::vector<std::string>{prefix + "B"}), NodeNames(*logic.GraphGet(prefix + "H")));
    }
}

TEST_F(LogicGraphsStageTest, APrefabLoadWithoutTheEditorPrefixesEveryNameItMakesAndLooksUp)
{
    // B is a segment end but not an attached node, so the prefix has to be applied on three
    // separate lookups or creations: the scene's nodes, the attached list and the segment ends.
    WriteGraphs("<Graphs><Nodes><Node Name=\"A\" /><Node Name=\"B\" /></Nodes><Graphs>"
                "<Graph Name=\"G\" Type=\"Path\"><Nodes><Node Name=\"A\" /></Nodes>"
                "<Segments><Segment StartNode=\"A\" EndNode=\"B\" /></Segments></Graph></Graphs></Graphs>");
    serializer.mode = Vaultane::SM_PREFAB;
    serializer.names.prefabPrefix = "Door_";
    Run(Graphs, true);
    // No fresh run is needed first: the mark starts at 0 and the log is new for each test, so
    // NewLog returns everything logged so far.
    EXPECT_TRUE(NewLog().empty());
    TorvaneApi::IGraph* graph = logic.GraphGet("Door_G");
    EXPECT_EQ((std::vector<std::string>{"Door_A"}), NodeNames(*graph));
    // Had the prefix been added only to the names made, the lookup of the plain A or B would have
    // found nothing and the graph would have logged a failure.
    EXPECT_NE(nullptr, graph->GetSegment(logic.GraphNodeGet("Door_A"), logic.GraphNodeGet("Door_B")));
}

// Bad input: the element's line (the short one when it could not be made,
// the long one when it could not be filled) and the rest of the file loads.
TEST_F(LogicGraphsStageTest, BadElementsCostOnlyThemselves)
{
    // Both endings begin with the closing quote, so a case supplies only the text up to the name.
    // For the node without a name the result is "Reading graph '  ' failed", with two spaces
    // between the quotes. Nodes are reported with the word graph too.
    const std::string made = " ' failed\n";
    const std::string filled = " ' failed. The scene may not behave correctly\n";
    // Active is set to False here so that the check after each load proves this node was filled
    // from its row and not merely created.
    const std::string good = "<Node Name=\"Good\"><Active Value=\"False\" /></Node>";
    struct SCase
    {
        const char* what;
        std::string nodes;
        std::string graphs;
        // Everything the load may log, in order. A further warning fails the case as well.
        std::vector<std::string> lines;
        bool editorRefuses;
    };
    // The good node stands first only where its name is taken again, so the one kept is the filled
    // one; a bad node otherwise comes before it, which shows that reading goes on. A refused row
    // logs two lines, the element's failure first and then the property. An unknown graph type is
    // no failure: its record is kept for the next save.
    const SCase cases[] = {
        {"a taken node name", good + "<Node Name=\"Good\" />", "", {"Database - Reading graph ' Good" + made}, false},
        {"a node without a name", "<Node />" + good, "", {"Database - Reading graph ' " + made}, false},
        {"a node row it lacks", "<Node Name=\"Bad\"><Bogus Value=\"1\" /></Node>" + good, "",
         {"Database - Reading graph ' Bad" + filled, "Database - graphs.xml: Bad Bogus '1' is refused (Property not found)\n"},
         false},
        {"the editor refuses", "<Node Name=\"Refused\" />" + good, "",
         {"Database - Reading graph ' Refused" + made}, true},
        {"a graph type without factory (kept)", good, "<Graph Name=\"G\" Type=\"NoSuchType\" />",
         {"Database - No registered factory makes the graph type ' NoSuchType ': 1 record of it in ' " +
          File("graphs.xml") + " ' is kept as read, for the next save to write back\n"},
         false},
        {"a graph without a type", good, "<Graph Name=\"G\" />", {"Database - Reading graph ' G" + made}, false},
        {"an unknown attached node", good,
         "<Graph Name=\"G\" Type=\"Path\"><Nodes><Node Name=\"Nobody\" /></Nodes></Graph>",
         {"Database - Reading graph ' G" + filled}, false},
        {"a node attached twice", good,
         "<Graph Name=\"G\" Type=\"Path\"><Nodes><Node Name=\"Good\" /><Node Name=\"Good\" /></Nodes></Graph>",
         {"Database - Reading graph ' G" + filled}, false},
        {"a segment without an end node", good,
         "<Graph Name=\"G\" Type=\"Path\"><Segments><Segment StartNode=\"Good\" /></Segments></Graph>",
         {"Database - Reading graph ' G" + filled}, false},
    };
    for (const SCase& bad : cases)
    {
        SCOPED_TRACE(bad.what);
        FreshScene();
        // An earlier case may have attached the editor and filled its refusals, and both would
        // carry over into this one.
        serializer.modules.editor = nullptr;
        editor.refusedGraphs.clear();
        if (bad.editorRefuses)
        {
            WithEditor();
            editor.refusedGraphs.insert("Refused");
        }
        // Last follows the bad graph in every case, so finding it afterwards shows that the graph
        // list was read to its end.
        WriteGraphs("<Graphs><Nodes>" + bad.nodes + "</Nodes><Graphs>" + bad.graphs +
                    "<Graph Name=\"Last\" Type=\"Path\" /></Graphs></Graphs>");
        Run(Graphs, true);
        EXPECT_EQ(bad.lines, NewLog());
        EXPECT_FALSE(logic.GraphNodeGet("Good")->GetActive());
        EXPECT_NE(nullptr, logic.GraphGet("Last"));
    }
}

TEST_F(LogicGraphsStageTest, ASecondLinkOfTwoNodesFailsItsGraphAndKeepsWhatCameBefore)
{
    // The second segment runs from B to A, yet it counts as a second link of the same pair. The
    // failure ends the reading of this graph: the Nodes list after it is skipped, so B is never
    // attached, while A and the segment of weight 3 remain.
    WriteGraphs("<Graphs><Nodes><Node Name=\"A\" /><Node Name=\"B\" /></Nodes><Graphs>"
                "<Graph Name=\"G\" Type=\"Path\"><Nodes><Node Name=\"A\" /></Nodes><Segments>"
                "<Segment StartNode=\"A\" EndNode=\"B\"><Weight Value=\"3\" /></Segment>"
                "<Segment StartNode=\"B\" EndNode=\"A\" /></Segments><Nodes><Node Name=\"B\" /></Nodes></Graph>"
                "</Graphs></Graphs>");
    Run(Graphs, true);
    EXPECT_EQ((std::vector<std::string>{"Database - Reading graph ' G ' failed. The scene may not behave correctly\n"}),
              NewLog());
    TorvaneApi::IGraph* graph = logic.GraphGet("G");
    EXPECT_EQ((std::vector<std::string>{"A"}), NodeNames(*graph));
    EXPECT_EQ(3.0f, graph->GetSegment(logic.GraphNodeGet("A"), logic.GraphNodeGet("B"))->GetWeight());
}

TEST_F(LogicGraphsStageTest, AMergeLoadWithoutTheEditorRefusesATakenNodeAndKeepsItsValues)
{
    // Set explicitly, so that a file value written into the existing node would show as False
    // below. With the editor attached a merge reuses the node; without it the name counts as
    // taken.
    logic.GraphNodeAdd("A")->SetPropertyValue("Active", "True");
    WriteGraphs("<Graphs><Nodes><Node Name=\"A\"><Active Value=\"False\" /></Node></Nodes><Graphs /></Graphs>");
    serializer.mode = Vaultane::SM_MERGE;
    Run(Graphs, true);
    EXPECT_EQ((std::vector<std::string>{"Database - Reading graph ' A ' failed\n"}), NewLog());
    EXPECT_TRUE(logic.GraphNodeGet("A")->GetActive());
}

// The reader goes by position, not by name, outside a graph element; inside
// it only non-empty "Nodes" and "Segments" are lists.
TEST_F(LogicGraphsStageTest, FilesAreReadByPosition)
{
    // The first child of the root holds nodes and the second graphs, whatever their tags, and the
    // tags of single entries such as X and Y do not matter either. The empty lists ahead of the
    // filled ones must neither fail nor end the reading of the graph.
    WriteGraphs("<Top><Points><Point Name=\"A\" /><Point Name=\"B\" /></Points><Networks>"
                "<Network Name=\"G\" Type=\"Path\"><Nodes /><Segments /><Nodes><X Name=\"A\" /></Nodes>"
                "<Segments><Y StartNode=\"A\" EndNode=\"B\" /></Segments></Network></Networks></Top>");
    Run(Graphs, true);
    EXPECT_TRUE(NewLog().empty());
    TorvaneApi::IGraph* graph = logic.GraphGet("G");
    EXPECT_EQ((std::vector<std::string>{"A"}), NodeNames(*graph));
    EXPECT_NE(nullptr, graph->GetSegment(logic.GraphNodeGet("A"), logic.GraphNodeGet("B")));

    FreshScene();
    // With the second list absent, the nodes still load and there are simply no graphs.
    WriteGraphs("<Graphs><Nodes><Node Name=\"Only\" /></Nodes></Graphs>");
    Run(Graphs, true);
    EXPECT_EQ(1u, logic.GraphNodeGetAll().size());
    EXPECT_TRUE(logic.GraphGetAll().empty());
}

TEST_F(LogicGraphsStageTest, AMalformedFileIsLoggedAndLoadsNothing)
{
    // The node is never closed, so the end tag does not match. Nothing is loaded, not even A,
    // which stands before the error.
    WriteGraphs("<Graphs><Nodes><Node Name=\"A\"></Nodes>");
    Run(Graphs, true);
    EXPECT_TRUE(logic.GraphNodeGetAll().empty());
    // Ends the test when nothing was logged, since front on an empty vector is undefined. Only the
    // file name is looked for after that, which leaves the wording of the parse error free.
    ASSERT_FALSE(NewLog().empty());
    EXPECT_NE(std::string::npos, NewLog().front().find("graphs.xml"));
}

}
}
