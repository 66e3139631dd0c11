// Graphs: nodes and their links, segments, cycles walking them, Build, the
// property tables, the "Path" factory, and the logic manager's graph nodes
// (removal of a node that graphs and cycles still use).

#include "tests/support/LogicFakes.h"

#include "logic/EventHandlerBlueprint.h"
#include "logic/Graph.h"
#include "logic/GraphCycle.h"
#include "logic/GraphFactory.h"
#include "logic/GraphNode.h"
#include "logic/GraphSegment.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>

#include <gtest/gtest.h>
#include "tests/support/ThrownException.h"

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace Axilane;

using TorvaneApi::IGraph;
using TorvaneApi::IGraphCycle;
using TorvaneApi::IGraphNode;
using TorvaneApi::IGraphSegment;

namespace
{

using TestSupport::ExpectCoreException;

// The list's own order is kept and nothing is sorted, so comparing the result also checks the
// order in which a graph lists its nodes. A null entry becomes the text "null" instead of being
// dereferenced.
std::vector<std::string> NamesOf(const std::list<IGraphNode*>& nodes)
{
    std::vector<std::string> names;
    for (IGraphNode* node : nodes)
        names.push_back(node != nullptr ? node->GetName() : "null");
    return names;
}

/// "A>B" for a start-to-end segment from A to B, "A<B" end-to-start, "A-B" both.
std::vector<std::string> Describe(const std::list<IGraphSegment*>& segments)
{
    // The texts are sorted before they are returned because a graph lists its segments in address
    // order, which can differ from run to run. Sorted text lets a test write a fixed expected
    // list, such as A>B, B>C, C>A for a ring of three.
    std::vector<std::string> texts;
    for (IGraphSegment* segment : segments)
    {
        // A direction outside the two one-way values also ends up as "-", not just SD_BOTH. Both
        // end nodes must be set, as their names are read without a check.
        const char* way = segment->GetDirection() == IGraphSegment::SD_START_TO_END   ? ">"
                          : segment->GetDirection() == IGraphSegment::SD_END_TO_START ? "<"
                                                                                       : "-";
        texts.push_back(segment->GetStartNode()->GetName() + way + segment->GetEndNode()->GetName());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Turning a missing node into text lets a test table hold "null" as an expected result and compare
// it like a name.
std::string NameOf(IGraphNode* node) { return node != nullptr ? node->GetName() : "null"; }

/// Nodes A to E made in ascending address order (so "the linked node of lower
/// address" is the earlier letter) and a "Path" graph. The graph goes first:
/// it unlinks its segments' nodes as it is destroyed.
class Graphs : public ::testing::Test
{
protected:
    Graphs()
    {
        for (const char* name : {"A", "B", "C", "D", "E"})
            store.push_back(std::make_unique<CGraphNode>(name, nullptr));
        // Sorting moves the owning pointers, not the nodes, so addresses stay fixed. The names
        // given above are only provisional: the loop below renames each node by its rank, giving
        // the lowest address "A" and the highest "E". Without this, tests of walking order and of
        // ties between equal weights would depend on the allocator.
        std::sort(store.begin(), store.end(), [](const auto& x, const auto& y) { return x.get() < y.get(); });
        for (size_t i = 0; i < store.size(); ++i)
            store[i]->SetName(std::string(1, static_cast<char>('A' + i)));
        // These plain pointers stay valid for the whole test because the store is neither resized
        // nor reordered after this point.
        a = store[0].get();
        b = store[1].get();
        c = store[2].get();
        d = store[3].get();
        e = store[4].get();
        graph.reset(dynamic_cast<CGraph*>(factory.Create(nullptr, "Road")));
    }

    // The order of the arguments matters: GenerateSegments joins nodes in listing order, and a new
    // cycle starts on the first listed node.
    void Add(std::initializer_list<IGraphNode*> nodes)
    {
        for (IGraphNode* node : nodes)
            graph->AddNode(node);
    }

    IGraphSegment* Link(IGraphNode* from, IGraphNode* to, IGraphSegment::SEGMENT_DIRECTION way, float weight = 0.0f)
    {
        IGraphSegment* segment = graph->LinkNodes(from, to);
        segment->SetDirection(way);
        segment->SetWeight(weight);
        return segment;
    }

    // Members are destroyed in reverse order of declaration, so the graph must stay declared below
    // both the nodes and the factory. Moved above the store, it would unlink nodes that had
    // already been freed.
    std::vector<std::unique_ptr<CGraphNode>> store;
    CGraphNode* a = nullptr;
    CGraphNode* b = nullptr;
    CGraphNode* c = nullptr;
    CGraphNode* d = nullptr;
    CGraphNode* e = nullptr;
    CGraphFactory factory;
    std::unique_ptr<CGraph> graph;
};

// --- nodes and links ----------------------------------------------------------------

TEST_F(Graphs, NodeLinksWalkInAddressOrderAndRefuseTwiceSelfAndUnknown)
{
    // The links are made in the order E, A, D, so the walk giving A, D, E shows that address
    // decides and not the order of insertion.
    c->_LinkToNode(e, nullptr);
    c->_LinkToNode(a, nullptr);
    c->_LinkToNode(d, nullptr);
    std::list<IGraphNode*> walked;
    // The position of the walk is kept in the node, since GetNextLinkedNode takes no argument.
    // GetFirstLinkedNode starts it again, so two walks over the same node cannot be nested.
    for (IGraphNode* node = c->GetFirstLinkedNode(); node != nullptr; node = c->GetNextLinkedNode())
        walked.push_back(node);
    EXPECT_EQ((std::vector<std::string>{"A", "D", "E"}), NamesOf(walked));
    EXPECT_TRUE(c->IsLinkedWithNode(a));
    EXPECT_FALSE(a->IsLinkedWithNode(c)) << "one side only";
    EXPECT_FALSE(c->IsLinkedWithNode(nullptr));

    ExpectCoreException([&] { c->_LinkToNode(a, nullptr); },
                        Core::CCoreException::E_ALREADY_EXISTS, "There is already a graph node linked with this node",
                  "CGraphNode::_LinkToNode", ".\\GraphNode");
    // A self-link is refused with the same code and text as a duplicate, so a caller cannot tell
    // the two apart from the exception. The check below confirms that no link was left behind.
    ExpectCoreException([&] { c->_LinkToNode(c, nullptr); },
                        Core::CCoreException::E_ALREADY_EXISTS, "There is already a graph node linked with this node",
                  "CGraphNode::_LinkToNode", ".\\GraphNode");
    EXPECT_FALSE(c->IsLinkedWithNode(c));
    ExpectCoreException([&] { c->_UnlinkFromNode(b, nullptr); },
                        Core::CCoreException::E_ALREADY_EXISTS, "There is no graph node linked with this node",
                  "CGraphNode::_UnlinkFromNode", ".\\GraphNode");

    c->_UnlinkFromNode(d, nullptr);
    EXPECT_FALSE(c->IsLinkedWithNode(d));
    EXPECT_EQ(a, c->GetFirstLinkedNode());

    // E is linked back to C before the release so that the two sides can be told apart afterwards.
    // The release hook only empties C's links here; the node itself still belongs to the store and
    // can be used.
    e->_LinkToNode(c, nullptr);
    c->ReleaseApiObject();
    EXPECT_EQ(nullptr, c->GetFirstLinkedNode()) << "the release hook forgets the node's own links";
    EXPECT_TRUE(e->IsLinkedWithNode(c)) << "the other side keeps its own";
    // A node without links answers null to both calls, even when no walk was started with
    // GetFirstLinkedNode.
    EXPECT_EQ(nullptr, b->GetFirstLinkedNode());
    EXPECT_EQ(nullptr, b->GetNextLinkedNode());
}

TEST_F(Graphs, AddNodeRefusesTheSameNodeTwiceAndRemoveNodeIgnoresStrangers)
{
    Add({a, b});
    ExpectCoreException([&] { graph->AddNode(a); }, Core::CCoreException::E_ALREADY_EXISTS,
                  "There is already a node with the same name registered within the graph", "CGraph::AddNode",
                  ".\\Graph");
    // This node lives on the stack and is destroyed before the fixture's graph. It therefore has
    // to be taken out of the graph again before the test ends, which the RemoveNode call further
    // down does.
    CGraphNode namesake("A", nullptr);
    graph->AddNode(&namesake);   // the check is by object, not by name
    EXPECT_EQ((std::vector<std::string>{"A", "B", "A"}), NamesOf(graph->GetNodes()));

    // C and D are joined without being listed. RemoveNode looks for the node in the graph's list
    // first and leaves its segments alone when it is not there, so the segment count stays 1.
    graph->LinkNodes(c, d);
    graph->RemoveNode(c);   // linked by a segment of the graph, but not listed
    EXPECT_EQ(1u, graph->GetSegments().size());
    EXPECT_TRUE(c->IsLinkedWithNode(d));
    graph->RemoveNode(&namesake);
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), NamesOf(graph->GetNodes()));
}

// --- segments -------------------------------------------------------------------------

TEST_F(Graphs, LinkNodesMakesABothWaySegmentAndRefusesExistingLinksAndSelfLinksBeforeAnyChange)
{
    IGraphSegment* ab = graph->LinkNodes(a, b);   // the nodes need not be listed
    ASSERT_NE(nullptr, ab);
    EXPECT_EQ(graph.get(), ab->GetParent());
    EXPECT_EQ(a, ab->GetStartNode());
    EXPECT_EQ(b, ab->GetEndNode());
    EXPECT_EQ(0.0f, ab->GetWeight());
    EXPECT_EQ(IGraphSegment::SD_BOTH, ab->GetDirection());
    EXPECT_TRUE(ab->GetActive());
    EXPECT_TRUE(a->IsLinkedWithNode(b));
    EXPECT_TRUE(b->IsLinkedWithNode(a));
    // The lookup ignores the order of its arguments, so a pair of nodes has one segment whichever
    // node was given first. The refusal below covers both orders for the same reason.
    EXPECT_EQ(ab, graph->GetSegment(a, b));
    EXPECT_EQ(ab, graph->GetSegment(b, a));
    EXPECT_EQ(nullptr, graph->GetSegment(a, c));

    for (auto pair : {std::make_pair(a, b), std::make_pair(b, a)})
        ExpectCoreException([&] { graph->LinkNodes(pair.first, pair.second); }, Core::CCoreException::E_ALREADY_EXISTS,
                      "There is a link between the segments given as parameters", "CGraph::LinkNodes", ".\\Graph");
    // The exception names CGraph::LinkNodes and not the node's own _LinkToNode, although the text
    // is the same. The graph thus refuses a self-link itself, before either node is touched.
    ExpectCoreException([&] { graph->LinkNodes(c, c); },
                        Core::CCoreException::E_ALREADY_EXISTS, "There is already a graph node linked with this node",
                  "CGraph::LinkNodes", ".\\Graph");
    EXPECT_FALSE(c->IsLinkedWithNode(c));
    EXPECT_EQ(nullptr, c->GetFirstLinkedNode());
    ExpectCoreException([&] { graph->LinkNodes(c, nullptr); },
                        Core::CCoreException::E_INVALID_POINTER, "Invalid graph node", "CGraph::LinkNodes", ".\\Graph");
    // After four refused calls the list still holds just the first segment, so a refusal leaves no
    // half-made segment behind.
    EXPECT_EQ(std::list<IGraphSegment*>{ab}, graph->GetSegments());

    // A link one side has forgotten is still refused, without touching the other side.
    a->_UnlinkFromNode(b, nullptr);
    ExpectCoreException([&] { graph->LinkNodes(a, b); },
                        Core::CCoreException::E_ALREADY_EXISTS,
                        "There is a link between the segments given as parameters",
                  "CGraph::LinkNodes", ".\\Graph");
    // A had forgotten the link and still has none after the refusal. Had the graph linked A first
    // and then failed on B, this check would find a new one-sided link.
    EXPECT_FALSE(a->IsLinkedWithNode(b));
    graph->DestroySegment(ab);   // still destroyable: the remaining side is unlinked
    EXPECT_FALSE(b->IsLinkedWithNode(a));
    EXPECT_TRUE(graph->GetSegments().empty());
}

TEST_F(Graphs, SegmentsGoThroughUnlinkDestroyClearRemoveNodeAndTheReleaseHook)
{
    Add({a, b, c});
    graph->LinkNodes(a, b);
    graph->LinkNodes(b, c);
    graph->LinkNodes(c, d);
    // The nodes are given in the opposite order to LinkNodes(b, c), which makes no difference: the
    // segment goes and both nodes forget each other.
    graph->UnlinkNodes(c, b);
    EXPECT_EQ((std::vector<std::string>{"A-B", "C-D"}), Describe(graph->GetSegments()));
    EXPECT_FALSE(b->IsLinkedWithNode(c));
    EXPECT_FALSE(c->IsLinkedWithNode(b));
    graph->UnlinkNodes(a, e);   // no segment: nothing

    // Another graph's segment is left alone.
    std::unique_ptr<IGraph> other(factory.Create(nullptr, "Other"));
    IGraphSegment* foreign = other->LinkNodes(d, e);
    graph->DestroySegment(foreign);
    EXPECT_TRUE(d->IsLinkedWithNode(e));
    EXPECT_EQ(std::list<IGraphSegment*>{foreign}, other->GetSegments());

    // C is listed but D, at the other end of C-D, is not. Removing C destroys that segment all the
    // same and clears D's side of the link, leaving A-B as the only segment.
    graph->RemoveNode(c);
    EXPECT_EQ((std::vector<std::string>{"A-B"}), Describe(graph->GetSegments()));
    EXPECT_FALSE(d->IsLinkedWithNode(c));
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), NamesOf(graph->GetNodes()));

    // C was taken out of the list above, but it can still be joined to a listed node. The release
    // that follows must therefore unlink nodes found through segments, not only those in the node
    // list.
    graph->LinkNodes(b, c);
    graph->ReleaseApiObject();
    EXPECT_TRUE(graph->GetSegments().empty());
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), NamesOf(graph->GetNodes())) << "the nodes stay listed";
    for (IGraphNode* node : {a, b, c})
        EXPECT_EQ(nullptr, node->GetFirstLinkedNode()) << node->GetName();
    // The link between D and E was made by the other graph, so this graph's release must not clear
    // it.
    EXPECT_TRUE(d->IsLinkedWithNode(e));

    // Destroying a graph unlinks its nodes: they can be joined again elsewhere.
    other.reset();
    EXPECT_FALSE(d->IsLinkedWithNode(e));
    // LinkNodes refuses nodes that still know each other, so this call would throw if destroying
    // the other graph had left either side linked.
    EXPECT_NE(nullptr, graph->LinkNodes(d, e));
}

TEST_F(Graphs, GenerateSegmentsJoinsNeighboursAndClosesTheRingFromThreeNodesOn)
{
    struct Case
    {
        // Indexes into the store in the order the nodes are added, so 0 stands for A and 3 for D.
        std::vector<int> listed;
        bool linkFirstTwo;
        std::vector<std::string> segments;
    };
    // Expected texts are in sorted order, not in ring order. For {2, 0, 1, 3} the nodes are listed
    // as C, A, B, D, which gives C>A, A>B, B>D and the closing D>C. Two nodes give only A>B, since
    // a closing segment would join the same pair again. In the case with a prior link, the
    // existing two-way B-A is kept unchanged and takes the place of A>B.
    const std::vector<Case> cases = {
        {{0, 1, 2}, false, {"A>B", "B>C", "C>A"}},
        {{0, 1}, false, {"A>B"}},
        {{0}, false, {}},
        {{}, false, {}},
        {{0, 1, 2}, true, {"B-A", "B>C", "C>A"}},
        {{2, 0, 1, 3}, false, {"A>B", "B>D", "C>A", "D>C"}},
    };
    for (const Case& test : cases)
    {
        // Each case needs its own graph because the nodes are shared. The graph is destroyed at
        // the end of the round and unlinks them; otherwise the links of one case would change what
        // the next one generates.
        std::unique_ptr<IGraph> fresh(factory.Create(nullptr, "Fresh"));
        for (int index : test.listed)
            fresh->AddNode(store[static_cast<size_t>(index)].get());
        if (test.linkFirstTwo)
            fresh->LinkNodes(b, a);   // already joined, in the other order
        fresh->GenerateSegments();
        EXPECT_EQ(test.segments, Describe(fresh->GetSegments())) << test.listed.size() << " nodes";
    }
}

TEST_F(Graphs, BuildReportsNodesWithoutSegmentsAndChangesNothing)
{
    // The marker text shows whether Build wrote to its argument: it survives a successful build
    // and is replaced when the build reports a problem. It is set again before later calls so that
    // an old message cannot pass for a new one.
    std::string error = "untouched";
    EXPECT_EQ(IGraph::BR_OK, graph->Build(error)) << "no nodes";
    EXPECT_EQ("untouched", error);

    Add({a, b, c});
    EXPECT_EQ(IGraph::BR_NODES_WITHOUT_SEGMENTS, graph->Build(error));
    EXPECT_EQ("There are nodes which don't generate any segments", error);

    graph->LinkNodes(a, b);
    error = "untouched";
    EXPECT_EQ(IGraph::BR_NODES_WITHOUT_SEGMENTS, graph->Build(error)) << "C ends no segment";
    EXPECT_EQ("There are nodes which don't generate any segments", error);

    // Build asks only whether each listed node ends some segment of the graph. The other end may
    // be unlisted, so C-D is enough for C, and D itself is not examined.
    graph->LinkNodes(c, d);   // D is not listed; C now ends a segment
    error = "untouched";
    EXPECT_EQ(IGraph::BR_OK, graph->Build(error));
    EXPECT_EQ("untouched", error);
    EXPECT_EQ(2u, graph->GetSegments().size());
    EXPECT_EQ(3u, graph->GetNodes().size());
}

TEST_F(Graphs, SegmentsListInAddressOrder)
{
    for (IGraphNode* node : {a, b, c, d, e})
        graph->AddNode(node);
    graph->GenerateSegments();
    // Both iterators have to come from the same list, so the result is held in one variable.
    // Sortedness is judged on the pointers themselves: the order of the list says nothing about
    // when a segment was made.
    const std::list<IGraphSegment*> segments = graph->GetSegments();
    EXPECT_EQ(5u, segments.size());
    EXPECT_TRUE(std::is_sorted(segments.begin(), segments.end()));
}

// --- cycles -------------------------------------------------------------------------------

TEST_F(Graphs, ACycleWalksTheGeneratedRingForwardButNotBackward)
{
    // A cycle takes the first listed node as its target when it is made. This one finds no nodes,
    // and adding some later does not give it a target.
    IGraphCycle* early = graph->AddCycle("Early");
    EXPECT_EQ(nullptr, dynamic_cast<CGraphCycle*>(early)->GetTargetNode()) << "made on an empty graph";

    Add({a, b, c});
    graph->GenerateSegments();
    IGraphCycle* cycle = graph->AddCycle("Patrol");
    EXPECT_EQ(a, dynamic_cast<CGraphCycle*>(cycle)->GetTargetNode());
    std::vector<std::string> steps;
    // Starting on A, the three steps follow A>B, B>C and C>A and so end on A again.
    for (int i = 0; i < 3; ++i)
        steps.push_back(NameOf(cycle->GetNextTargetNode()));
    // Generated segments run from start to end and cannot be travelled backward, so this step
    // fails. A failed step also clears the target, which is why the forward step after it returns
    // null although A>B still exists.
    steps.push_back(NameOf(cycle->GetPreviousTargetNode()));
    steps.push_back(NameOf(cycle->GetNextTargetNode()));
    EXPECT_EQ((std::vector<std::string>{"B", "C", "A", "null", "null"}), steps);

    EXPECT_EQ(nullptr, early->GetNextTargetNode()) << "no target, nowhere to go";
    // Invalidate on a cycle without a target sets it on the first listed node, A. The next step
    // then follows A>B and returns B.
    early->Invalidate(nullptr);
    EXPECT_EQ(b, early->GetNextTargetNode()) << "put back on the first node";
}

TEST_F(Graphs, ACycleTakesTheLightestAllowedSegment)
{
    using Way = IGraphSegment::SEGMENT_DIRECTION;
    struct Out
    {
        IGraphNode* to;
        Way way;
        float weight;
        // The flag matters for one-way segments only: the table below has an inactive two-way
        // segment that is still taken, while an inactive one-way segment is passed over.
        bool active;
        bool intoA;   ///< the segment runs from the other node to A
    };
    struct Case
    {
        const char* what;
        std::vector<Out> outs;
        bool forward;
        const char* expected;
    };
    const Way both = IGraphSegment::SD_BOTH;
    const Way ahead = IGraphSegment::SD_START_TO_END;
    const Way back = IGraphSegment::SD_END_TO_START;
    // Each row starts on A. In the tie between B and C, C is joined first and B still wins, so the
    // lower address decides and not the order of joining. The two weights near the limit are
    // neighbouring floats: 4294967040 is 2^32 minus 256, the largest float below 2^32, so the pair
    // fixes the boundary exactly. The value 7 lies outside the enumeration and counts as neither
    // two-way nor one-way, so no step uses it.
    const std::vector<Case> cases = {
        {"lighter both-way segment", {{b, both, 2.5f, true, false}, {c, both, 1.0f, true, false}}, true, "C"},
        {"equal weights: lower address", {{c, both, 1.0f, true, false}, {b, both, 1.0f, true, false}}, true, "B"},
        {"inactive start-to-end skipped", {{b, ahead, 0.0f, false, false}, {c, ahead, 5.0f, true, false}}, true,
         "C"},
        {"inactive both-way still taken", {{b, both, 0.0f, false, false}, {c, ahead, 5.0f, true, false}}, true,
         "B"},
        {"start-to-end into A not taken forward", {{b, ahead, 0.0f, true, true}}, true, "null"},
        {"end-to-start not taken forward", {{b, back, 0.0f, true, true}, {c, ahead, 5.0f, true, false}}, true, "C"},
        {"end-to-start taken backward", {{b, back, 0.0f, true, true}, {c, ahead, 5.0f, true, false}}, false, "B"},
        {"end-to-start away from A not taken backward", {{b, back, 0.0f, true, false}}, false, "null"},
        {"inactive end-to-start skipped backward", {{b, back, 0.0f, false, true}}, false, "null"},
        {"both-way taken backward", {{b, both, 0.0f, true, false}}, false, "B"},
        {"2^32 and more never taken", {{b, both, 4294967296.0f, true, false}}, true, "null"},
        {"just below 2^32 taken", {{b, both, 4294967040.0f, true, false}}, true, "B"},
        {"unknown direction never taken", {{b, static_cast<Way>(7), 0.0f, true, false}}, true, "null"},
    };
    for (const Case& test : cases)
    {
        // A new graph for each row keeps segments of earlier rows out of the choice. As it is
        // destroyed at the end of the round it also unlinks A, B and C, without which LinkNodes
        // would refuse them in the next row.
        std::unique_ptr<IGraph> fresh(factory.Create(nullptr, "Fresh"));
        fresh->AddNode(a);
        for (const Out& out : test.outs)
        {
            // The first argument of LinkNodes becomes the start node, so swapping the two is what
            // makes the segment run into A.
            IGraphSegment* segment = out.intoA ? fresh->LinkNodes(out.to, a) : fresh->LinkNodes(a, out.to);
            segment->SetDirection(out.way);
            segment->SetWeight(out.weight);
            segment->SetActive(out.active);
        }
        // The cycle is made once A is listed, and A is the only listed node, so it starts there. B
        // and C are not listed, yet the cycle can still move to them: it follows segments, not the
        // node list.
        IGraphCycle* cycle = fresh->AddCycle("Walker");
        IGraphNode* reached = test.forward ? cycle->GetNextTargetNode() : cycle->GetPreviousTargetNode();
        EXPECT_EQ(test.expected, NameOf(reached)) << test.what;
    }
}

TEST_F(Graphs, ASegmentIsFollowedOnlyTheWayItPoints)
{
    // B>A: forward from A would go against the segment; backward follows it.
    Add({a, b});
    graph->LinkNodes(b, a)->SetDirection(IGraphSegment::SD_START_TO_END);
    IGraphCycle* cycle = graph->AddCycle("Walker");
    EXPECT_EQ(nullptr, cycle->GetNextTargetNode());
    // The failed step before this left the cycle without a target. It has to be set by hand again,
    // or the backward step would return null for that reason alone and prove nothing about the
    // direction.
    cycle->ManualSetTargetNode(a);
    EXPECT_EQ(nullptr, cycle->GetPreviousTargetNode()) << "a start-to-end segment is not travelled backward";
    cycle->ManualSetTargetNode(b);
    EXPECT_EQ(a, cycle->GetNextTargetNode());
}

TEST_F(Graphs, CyclesAreNamedOwnedAndToldWhenTheirNodeGoes)
{
    IGraphCycle* first = graph->AddCycle("Patrol");
    ExpectCoreException([&] { graph->AddCycle("Patrol"); }, Core::CCoreException::E_ALREADY_EXISTS,
                  "There is already a cycle with the same name registered within the graph", "CGraph::AddCycle",
                  ".\\Graph");
    EXPECT_EQ(first, graph->GetCycle("Patrol"));
    graph->RemoveCycle("Patrol");
    EXPECT_EQ(nullptr, graph->GetCycle("Patrol"));
    graph->RemoveCycle("Patrol");   // absent: nothing

    // A cycle of another graph under the same name is not this graph's to delete.
    std::unique_ptr<IGraph> other(factory.Create(nullptr, "Other"));
    // Both graphs now own a cycle called "Guard". Passing the other graph's pointer must not
    // remove this graph's cycle, so the graph has to compare the object and cannot rely on the
    // name.
    IGraphCycle* mine = graph->AddCycle("Guard");
    graph->RemoveCycle(other->AddCycle("Guard"));
    EXPECT_EQ(mine, graph->GetCycle("Guard"));
    graph->RemoveCycle(mine);
    EXPECT_EQ(nullptr, graph->GetCycle("Guard"));

    // RemoveNode destroys the segments first: a cycle on the node loses its target.
    Add({a, b, c});
    graph->GenerateSegments();
    CGraphCycle* onB = dynamic_cast<CGraphCycle*>(graph->AddCycle("OnB"));
    CGraphCycle* onC = dynamic_cast<CGraphCycle*>(graph->AddCycle("OnC"));
    onB->ManualSetTargetNode(b);
    onC->ManualSetTargetNode(c);
    // By the time the cycles are told, A>B and B>C are gone, so the cycle standing on B has no
    // segment left to leave by and ends with null. The cycle on C was not standing on the removed
    // node and stays where it is.
    graph->RemoveNode(b);
    EXPECT_EQ(nullptr, onB->GetTargetNode());
    EXPECT_EQ(c, onC->GetTargetNode());

    // RemoveNodes tells the cycles first: a cycle steps away while it still can.
    graph->AddNode(b);
    // From here on the two earlier cycle pointers must not be used, because their cycles are gone.
    // Clearing the segments also removes C>A, so that the two joined below are the only ones.
    graph->RemoveAllCycles();
    graph->ClearSegments();
    graph->LinkNodes(a, b);
    graph->LinkNodes(b, e);   // E is not listed
    CGraphCycle* walker = dynamic_cast<CGraphCycle*>(graph->AddCycle("Walker"));
    EXPECT_EQ(a, walker->GetTargetNode());
    // B was added again last, so the list runs A, C, B. The cycle leaves A for B while A-B still
    // exists, and A's segments go after that. When B's turn comes, B-E is the only way out. Were
    // A-B still there, A would win the tie at equal weight by its lower address.
    graph->RemoveNodes();
    EXPECT_EQ(e, walker->GetTargetNode()) << "A to B (A's segments still there), then B to E";
    EXPECT_TRUE(graph->GetNodes().empty());
    EXPECT_TRUE(graph->GetSegments().empty());
    // Removing the nodes does not remove the cycles, so a cycle may be left standing on a node
    // that was never listed, as here on E.
    EXPECT_EQ(walker, graph->GetCycle("Walker"));
}

// --- properties ------------------------------------------------------------------------------

struct PropertyRow
{
    const char* collection;   ///< "" for the object itself
    const char* name;
    Core::COREPROPERTY_TYPE type;
    bool readOnly;
    bool linked;
    bool visible;
    const char* description;
};

// Checks an object against its expected rows. Rows with an empty collection name must be in
// declaration order, because a running index compares each with the property at that position.
// Rows of a named collection are looked up by name and may stand in between without moving the
// index.
void ExpectTable(Core::CPropertiesCollection& object, const std::vector<PropertyRow>& rows, const char* what)
{
    int ownIndex = 0;
    for (const PropertyRow& row : rows)
    {
        const bool own = std::string(row.collection).empty();
        Core::CPropertiesCollection* holder = own ? &object : object.GetCollection(row.collection);
        // A failed ASSERT leaves only this helper and not the calling test, so the tables of the
        // other classes are still checked.
        ASSERT_NE(nullptr, holder) << what << " " << row.collection;
        Core::CCoreProperty* property = holder->GetProperty(row.name);
        ASSERT_NE(nullptr, property) << what << " " << row.name;
        if (own)
        {
            EXPECT_EQ(property, object.GetProperty(ownIndex++)) << what << " declaration order at " << row.name;
        }
        EXPECT_EQ(row.type, property->GetType()) << what << " " << row.name;
        EXPECT_EQ(row.readOnly, property->GetReadonly()) << what << " " << row.name;
        EXPECT_EQ(row.linked, property->GetLinked()) << what << " " << row.name;
        EXPECT_EQ(row.visible, property->GetVisible()) << what << " " << row.name;
        // One column serves two checks: in these tables a property is serializable exactly when it
        // is visible.
        EXPECT_EQ(row.visible, property->IsSerializable()) << what << " " << row.name;
        EXPECT_EQ(row.description, property->GetDescription()) << what << " " << row.name;
    }
    // The index has counted the object's own rows, so a property that the object declares but the
    // table lacks makes this fail. Properties inside collections are not counted here.
    EXPECT_EQ(ownIndex, object.GetNumProperties()) << what;
}

std::vector<std::string> OptionsOf(Core::CCoreProperty* property)
{
    std::vector<std::string> options;
    for (short i = 0; i < property->GetOptionsSize(); ++i)
        options.push_back(property->GetOption(i));
    return options;
}

TEST_F(Graphs, EachClassDeclaresItsPropertyTable)
{
    IGraphSegment* segment = graph->LinkNodes(a, b);
    ExpectTable(*graph,
                {{"", "Name", Core::CPT_STRING, true, true, true, "The name of the graph implementation"},
                 {"", "Type", Core::CPT_STRING, true, true, true, "The type of the graph"},
                 {"", "Prefab_state", Core::CPT_STRING, false, false, false, ""}},
                "graph");
    ExpectTable(*a,
                {{"", "Name", Core::CPT_STRING, true, true, true, ""},
                 {"Position", "X", Core::CPT_FLOAT, false, true, true, "The X axis position of the graph node"},
                 {"Position", "Y", Core::CPT_FLOAT, false, true, true, "The Y axis position of the graph node"},
                 {"Position", "Z", Core::CPT_FLOAT, false, true, true, "The Z axis position of the graph node"},
                 {"", "Active", Core::CPT_BOOL, false, true, true,
                  "Tells whether or not this graph node can be passed through"},
                 {"", "Prefab_state", Core::CPT_STRING, false, false, false, ""}},
                "node");
    // The table check visits only collections that are named in its rows, so the number of
    // collections is compared separately to catch an additional one.
    EXPECT_EQ(1, a->GetNumCollections());
    ExpectTable(*segment,
                {{"", "StartNode", Core::CPT_NODE, true, true, true,
                  "The name of the node at the start of the segment. The order of the start and end node is given "
                  "by the direction of the segment"},
                 {"", "EndNode", Core::CPT_NODE, true, true, true,
                  "The name of the node at the end of the segment. The order of the start and end node is given by "
                  "the direction of the segment"},
                 {"", "Weight", Core::CPT_FLOAT, false, true, true,
                  "The total weight of the segment. This value is user defined and it is storing values which can be "
                  "used to differentiate segments and paths inside the graph"},
                 {"", "Direction", Core::CPT_STRING, false, true, true,
                  "The direction of the segment. If the direction is 'both' then the segment can be traveled from "
                  "both directions. Usefull when the user needs to restrict going to a point from a wrong direction"},
                 {"", "Active", Core::CPT_BOOL, false, true, true, ""}},
                "segment");
    EXPECT_EQ((std::vector<std::string>{"BothWays", "StartToEnd", "EndToStart"}),
              OptionsOf(segment->GetProperty("Direction")));
    EXPECT_EQ((std::vector<std::string>{"False", "True"}), OptionsOf(a->GetProperty("Active")));
    EXPECT_EQ((std::vector<std::string>{"False", "True"}), OptionsOf(segment->GetProperty("Active")));
    for (Core::CPropertiesCollection* object : std::vector<Core::CPropertiesCollection*>{graph.get(), a})
        EXPECT_EQ("False", object->GetPropertyValue("Prefab_state"));
}

TEST_F(Graphs, LinkedPropertiesReadAndWriteTheFields)
{
    // Graph: name and type are shown, never written.
    graph->SetPropertyValue("Name", "Other");
    // Writing to a read-only property is ignored without an exception, so a caller learns of it
    // only by reading the value back.
    graph->SetPropertyValue("Type", "Other");
    EXPECT_EQ("Road", graph->GetPropertyValue("Name"));
    // Index 1 is the type because properties are numbered in declaration order: name 0, type 1.
    EXPECT_EQ("Path", graph->GetPropertyValue(1));
    graph->SetPropertyValue("Prefab_state", "True");
    EXPECT_EQ("True", graph->GetPropertyValue("Prefab_state"));

    // Node: a position component keeps the other two.
    a->SetPosition(TorvaneMath::CVector3(4.0f, 5.0f, 6.0f));
    // The components live in a collection of their own, which has to be passed along with the
    // name. Looking up "X" on the node alone fails, as the test of missing properties shows.
    Core::CPropertiesCollection* position = a->GetCollection("Position");
    a->SetPropertyValue("X", "1.5", position);
    EXPECT_EQ(TorvaneMath::CVector3(1.5f, 5.0f, 6.0f), a->GetPosition());
    EXPECT_EQ("1.500000", a->GetPropertyValue("X", position));
    // The leading number is used and the rest of the text ignored, so this gives -2.25. A text
    // without a number, like the one on the next line, gives 0 and does not keep the old value. X
    // stays 1.5, which makes the final position (1.5, 0, -2.25).
    a->SetPropertyValue("Z", "-2.25m", position);
    a->SetPropertyValue("Y", "north", position);
    EXPECT_EQ(TorvaneMath::CVector3(1.5f, 0.0f, -2.25f), a->GetPosition());
    EXPECT_EQ("-2.250000", a->GetPropertyValue(2, position));
    a->SetPropertyValue("Name", "Z");
    EXPECT_EQ("A", a->GetPropertyValue("Name"));
    for (const char* text : {"False", "true", "1"})
    {
        a->SetPropertyValue("Active", text);
        EXPECT_FALSE(a->GetActive()) << text;
        EXPECT_EQ("False", a->GetPropertyValue("Active"));
    }
    a->SetPropertyValue("Active", "True");
    EXPECT_TRUE(a->GetActive());

    // Segment.
    IGraphSegment* segment = graph->LinkNodes(a, b);
    segment->SetPropertyValue("StartNode", "C");
    EXPECT_EQ("A", segment->GetPropertyValue("StartNode"));
    EXPECT_EQ("B", segment->GetPropertyValue("EndNode"));
    segment->SetPropertyValue("Weight", "2.5kg");
    EXPECT_EQ(2.5f, segment->GetWeight());
    EXPECT_EQ("2.500000", segment->GetPropertyValue("Weight"));
    segment->SetPropertyValue("Active", "False");
    EXPECT_FALSE(segment->GetActive());
    EXPECT_EQ("False", segment->GetPropertyValue("Active"));
    // A segment can be built without a parent or end nodes. Reading its node names must then not
    // follow the null pointers.
    CGraphSegment loose(nullptr, nullptr, nullptr);
    EXPECT_EQ("", loose.GetPropertyValue("StartNode"));
    EXPECT_EQ("", loose.GetPropertyValue("EndNode"));
}

TEST_F(Graphs, DirectionTextsConvertBothWays)
{
    struct Case
    {
        const char* text;
        IGraphSegment::SEGMENT_DIRECTION value;
        const char* readBack;
    };
    // "Both" and "BothWays" are both accepted, but reading back gives "Both", so the text written
    // is not always the text returned. The match is case-sensitive: "startToEnd" is not
    // recognised, and an unrecognised text means SD_BOTH.
    const std::vector<Case> cases = {
        {"Both", IGraphSegment::SD_BOTH, "Both"},
        {"BothWays", IGraphSegment::SD_BOTH, "Both"},
        {"StartToEnd", IGraphSegment::SD_START_TO_END, "StartToEnd"},
        {"EndToStart", IGraphSegment::SD_END_TO_START, "EndToStart"},
        {"startToEnd", IGraphSegment::SD_BOTH, "Both"},
        {"", IGraphSegment::SD_BOTH, "Both"},
    };
    IGraphSegment* segment = graph->LinkNodes(a, b);
    for (const Case& test : cases)
    {
        // Every round starts from a direction other than SD_BOTH. Otherwise an unrecognised text
        // that left the direction alone could not be told from one that set it to SD_BOTH.
        segment->SetDirection(IGraphSegment::SD_END_TO_START);
        segment->SetPropertyValue("Direction", test.text);
        EXPECT_EQ(test.value, segment->GetDirection()) << test.text;
        EXPECT_EQ(test.readBack, segment->GetPropertyValue("Direction")) << test.text;
        EXPECT_EQ(test.value, CGraphSegment::DirectionFromText(test.text)) << test.text;
    }
    const std::vector<std::pair<int32_t, const char*>> values = {
        {0, "EndToStart"}, {1, "Both"}, {2, "StartToEnd"}, {3, "Both"}, {-1, "Both"}};
    for (const auto& value : values)
    {
        EXPECT_EQ(value.second, CGraphSegment::DirectionToText(value.first)) << value.first;
        segment->SetDirection(static_cast<IGraphSegment::SEGMENT_DIRECTION>(value.first));   // stored unchecked
        // The number comes back as stored while the text falls back: a direction of 3 reads as 3
        // here and as "Both" through the property.
        EXPECT_EQ(value.first, segment->GetDirection());
        EXPECT_EQ(value.second, segment->GetPropertyValue("Direction")) << value.first;
    }
}

TEST_F(Graphs, MissingPropertiesFailPerClassAndCyclesHaveNone)
{
    IGraphSegment* segment = graph->LinkNodes(a, b);
    // The owner and source are the class and file names that the thrown exception must carry. Each
    // class reports a failed lookup under its own name and not that of a shared base.
    struct Case
    {
        Core::CPropertiesCollection* object;
        const char* owner;
        const char* source;
    };
    for (const Case& test : std::vector<Case>{{graph.get(), "CGraph", ".\\Graph"},
                                              {a, "CGraphNode", ".\\GraphNode"},
                                              {segment, "CGraphSegment", ".\\GraphSegment"}})
    {
        const std::string setter = std::string(test.owner) + "::SetPropertyValue";
        const std::string getter = std::string(test.owner) + "::GetPropertyValue";
        ExpectCoreException([&] { test.object->SetPropertyValue("Colour", "Red"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", setter,
                      test.source);
        ExpectCoreException([&] { test.object->SetPropertyValue(17, "Red"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", setter,
                      test.source);
        ExpectCoreException([&] { test.object->GetPropertyValue("Colour"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", getter,
                      test.source);
        ExpectCoreException([&] { test.object->GetPropertyValue(-1); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", getter, test.source);
    }
    // The lookup does not descend into collections: "X" exists under "Position" but is not found
    // unless that collection is passed.
    ExpectCoreException([&] { a->GetPropertyValue("X"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", "CGraphNode::GetPropertyValue",
                  ".\\GraphNode");

    IGraphCycle* cycle = graph->AddCycle("Patrol");
    // A cycle differs from the other classes here: with no properties at all, it ignores writes
    // and returns empty text for reads, by name or by index, and does not throw.
    cycle->SetPropertyValue("Name", "Other");
    cycle->SetPropertyValue(3, "Other");
    EXPECT_EQ("", cycle->GetPropertyValue("Name"));
    EXPECT_EQ("", cycle->GetPropertyValue(0));
    EXPECT_EQ("Patrol", cycle->GetName());
    EXPECT_EQ(0, cycle->GetNumProperties());
}

// --- scripting, events, factory -----------------------------------------------------------------

/// A graph kind with handlers, to reach the event dispatch (the "Path" graphs
/// have no blueprint).
class CGraphWithHandlers : public CGraph
{
public:
    using CGraph::CGraph;
    // The blueprint is created by this class, so it is freed here. MakeBlueprint may be called
    // once per graph, since a second call would replace the only pointer to the first blueprint.
    ~CGraphWithHandlers() override { delete blueprint; }
    TorvaneApi::IEventHandlerBlueprint* MakeBlueprint()
    {
        blueprint = new CEventHandlerBlueprint(nullptr);
        return blueprint;
    }
};

TEST(GraphScripting, TheScriptingObjectBringsItsInterpretorAndProcessAndEventsRunScriptsOnly)
{
    // The fakes are chained from object to interpretor to process, which is how the graph gets all
    // three from the object alone. They are declared before the graph so that they outlive it.
    LogicFakes::FakeScriptingProcess process("P");
    LogicFakes::FakeScriptingInterpretor interpretor("I", &process);
    LogicFakes::FakeScriptingObject object("O", &interpretor);
    CGraphWithHandlers graph("Road", &object, "Path", nullptr);
    EXPECT_EQ(&object, graph.GetScriptingObject());
    EXPECT_EQ(&interpretor, graph.GetScriptingInterpretor());
    EXPECT_EQ(&process, graph.GetScriptingProcess());
    EXPECT_FALSE(graph.GetPersistent());
    EXPECT_EQ(nullptr, graph.GetNotifiable());

    Core::CEvent event;
    event.SetID(3);
    EXPECT_EQ(0, graph.RaiseEvent(&event)) << "no blueprint";

    LogicFakes::FakeScriptingEvent script("OnArrive", &interpretor);
    TorvaneApi::IEventHandlerBlueprint* handlers = graph.MakeBlueprint();
    // All handlers share one script, so the count of runs shows which call types reach it. Id 3
    // only names the parent event and runs nothing, 4 and 5 run the script once each, and 6 has no
    // script to run. Ids 7, -1 and 5000 have no handler. That gives two runs, and RaiseEvent
    // returns 0 in every case.
    handlers->AddEventHandler("Quiet", TorvaneApi::EHCC_CALL_PARENT_EVENT, &script, 3, true);
    handlers->AddEventHandler("Script", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &script, 4, true);
    handlers->AddEventHandler("Exclusive", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &script, 5, true);
    handlers->AddEventHandler("NoScript", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, nullptr, 6, true);
    for (int id : {3, 4, 5, 6, 7, -1, 5000})
    {
        event.SetID(id);
        EXPECT_EQ(0, graph.RaiseEvent(&event)) << id;
    }
    EXPECT_EQ(2, script.runs);
    EXPECT_FALSE(script.ranWithParameters);
    // Each run publishes the graph's name as "_parent" to the interpretor, so two runs leave two
    // entries.
    EXPECT_EQ((std::vector<std::string>{"_parent=Road", "_parent=Road"}), interpretor.globals);

    graph.SetScriptingObject(nullptr);
    EXPECT_EQ(nullptr, graph.GetScriptingObject());
    EXPECT_EQ(nullptr, graph.GetScriptingInterpretor());
    EXPECT_EQ(nullptr, graph.GetScriptingProcess());
    // Without a scripting object there is no interpretor to publish to. The call then does
    // nothing, and the count stays at the two entries from before.
    graph.PublishScriptingVariables();
    EXPECT_EQ(2u, interpretor.globals.size());
}

TEST(GraphFactory, MakesPathGraphsAndDeclaresNoEvents)
{
    CGraphFactory factory;
    EXPECT_EQ("Path", factory.GetTypeName());
    ASSERT_NE(nullptr, factory.GetBlueprint());
    EXPECT_TRUE(factory.GetBlueprint()->GetOccupiedSlots().empty());
    EXPECT_EQ(nullptr, factory.GetBlueprint()->GetOwner());

    IGraph* graph = factory.Create(nullptr, "Road");
    ASSERT_NE(nullptr, dynamic_cast<CGraph*>(graph));
    EXPECT_EQ("Road", graph->GetName());
    EXPECT_EQ("Path", graph->GetTypeName());
    EXPECT_EQ(&factory, graph->GetFactory());
    // The factory has a blueprint, but the graphs it makes are not given one.
    EXPECT_EQ(nullptr, graph->GetBlueprint());
    EXPECT_EQ(nullptr, graph->GetScriptingObject());
    // The graph is held by a plain pointer here, so it has to be handed back to the factory. A
    // null pointer is accepted as well.
    factory.Destroy(graph);
    factory.Destroy(nullptr);
}

// --- the logic manager's graph nodes ---------------------------------------------------------------

const char* const kManagerSource = ".\\LogicManager.cpp";
const char* const kNoSuchNode = "There is no graph node with the supplied name";

class GraphNodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager is a single instance shared by all tests, so anything left over would
        // distort the lists and counts checked here. A failed ASSERT in SetUp keeps the test body
        // from running.
        ASSERT_TRUE(manager->GraphNodeGetAll().empty() && manager->GraphGetAll().empty())
            << "an earlier test left graphs or nodes in the manager";
        previousInterface = manager->GetLogicInterface();
        manager->SetLogicInterface(&api);
        manager->GraphFactoryRegister(new CGraphFactory());
    }

    void TearDown() override
    {
        // The order matters. Graphs keep a pointer to the factory that made them, so the scene is
        // emptied before the factories go. The earlier interface is put back last, because the one
        // used here is a member of the fixture and ends with it.
        manager->ResetScene();
        manager->GraphFactoryRemoveAll();
        manager->SetLogicInterface(previousInterface);
    }

    CLogicManager* manager = CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface api;
    TorvaneApi::ILogicInterface* previousInterface = nullptr;
};

TEST_F(GraphNodes, NodesAreMadeByNameWithTheLogicInterfaceAndFoundInNameOrder)
{
    // B is added before A so that the list of A, B further down shows name order and not order of
    // creation.
    IGraphNode* b = manager->GraphNodeAdd("B");
    IGraphNode* a = manager->GraphNodeAdd("A");
    CGraphNode* made = dynamic_cast<CGraphNode*>(a);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(&api, made->GetLogicInterface());
    EXPECT_EQ("A", a->GetName());
    EXPECT_TRUE(a->GetActive());
    EXPECT_EQ(TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), a->GetPosition());
    EXPECT_EQ(a, manager->GraphNodeGet("A"));
    EXPECT_EQ((std::list<IGraphNode*>{a, b}), manager->GraphNodeGetAll());

    ExpectCoreException([&] { manager->GraphNodeAdd("A"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "There is already a graph node with the supplied name",
                  "CLogicManager::GraphNodeAdd", kManagerSource);
    ExpectCoreException([&] { manager->GraphNodeGet("C"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, kNoSuchNode, "CLogicManager::GraphNodeGet",
                  kManagerSource);
    ExpectCoreException([&] { manager->GraphNodeRemove("C"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, kNoSuchNode, "CLogicManager::GraphNodeRemove",
                  kManagerSource);
    CGraphNode stranger("A", nullptr);   // not the manager's: never deleted by it
    // The stack node has the same name as a managed one. The manager must compare the object as
    // well as the name, or it would remove its own "A" in place of this stranger.
    ExpectCoreException([&] { manager->GraphNodeRemove(&stranger); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, kNoSuchNode, "CLogicManager::GraphNodeRemove",
                  kManagerSource);
    // The cast selects the overload taking a node, as the function can also be called with a name.
    // Null is ignored without an exception, and the count below stays at 2.
    manager->GraphNodeRemove(static_cast<IGraphNode*>(nullptr));
    EXPECT_EQ(2u, manager->GraphNodeGetAll().size());

    b->SetName("Renamed");   // removal finds it under the name it was registered with
    manager->GraphNodeRemove(b);
    manager->GraphNodeRemove("A");
    EXPECT_TRUE(manager->GraphNodeGetAll().empty());
    // The name is free again once the node is removed, so adding it does not throw.
    IGraphNode* again = manager->GraphNodeAdd("A");
    EXPECT_EQ(again, manager->GraphNodeGet("A"));
}

TEST_F(GraphNodes, ACloneIsANewManagedNodeWithTheSameValues)
{
    IGraphNode* original = manager->GraphNodeAdd("Gate");
    original->SetPosition(TorvaneMath::CVector3(1.0f, 2.0f, 3.0f));
    original->SetActive(false);
    original->SetPropertyValue("Prefab_state", "True");

    // The copy is registered with the manager under the new name and belongs to it, so the test
    // must not delete it.
    IGraphNode* copy = dynamic_cast<IGraphNode*>(original->Clone("Gate2", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, manager->GraphNodeGet("Gate2"));
    EXPECT_EQ("Gate2", copy->GetPropertyValue("Name"));
    EXPECT_EQ(TorvaneMath::CVector3(1.0f, 2.0f, 3.0f), copy->GetPosition());
    EXPECT_FALSE(copy->GetActive());
    EXPECT_EQ("True", copy->GetPropertyValue("Prefab_state"));

    // Properties are linked to fields of a particular node. If the copy had taken over the
    // original's collection, this write would change the original's X from 1 to 9.
    copy->SetPropertyValue("X", "9", copy->GetCollection("Position"));
    EXPECT_EQ(9.0f, copy->GetPosition().x);
    EXPECT_EQ(1.0f, original->GetPosition().x) << "the copy has a table of its own";
    EXPECT_EQ("1.000000", original->GetPropertyValue("X", original->GetCollection("Position")));

    ExpectCoreException([&] { original->Clone("Gate2", nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                  "There is already a graph node with the supplied name", "CLogicManager::GraphNodeAdd",
                  kManagerSource);
    // This node was made without a logic interface, so it has no way to register a copy, and Clone
    // returns null.
    CGraphNode unmanaged("Loose", nullptr);
    EXPECT_EQ(nullptr, unmanaged.Clone("Loose2", nullptr));
}

TEST_F(GraphNodes, RemovingANodeUsedByGraphsAndCyclesLeavesNoPointerToIt)
{
    IGraphNode* a = manager->GraphNodeAdd("A");
    IGraphNode* b = manager->GraphNodeAdd("B");
    IGraphNode* c = manager->GraphNodeAdd("C");
    IGraphNode* d = manager->GraphNodeAdd("D");
    IGraph* ring = manager->GraphAdd("Ring", "Path", nullptr);
    for (IGraphNode* node : {a, b, c})
        ring->AddNode(node);
    ring->GenerateSegments();   // A>B, B>C, C>A
    CGraphCycle* onB = dynamic_cast<CGraphCycle*>(ring->AddCycle("OnB"));
    onB->ManualSetTargetNode(b);
    CGraphCycle* onA = dynamic_cast<CGraphCycle*>(ring->AddCycle("OnA"));

    IGraph* spur = manager->GraphAdd("Spur", "Path", nullptr);
    spur->LinkNodes(b, d);   // B is not listed in this graph
    CGraphCycle* spurCycle = dynamic_cast<CGraphCycle*>(spur->AddCycle("Stray"));
    // In the ring, B also leads to C. The expected target D thus shows that a cycle uses only the
    // segments of its own graph, although the nodes and their links are shared between graphs.
    spurCycle->ManualSetTargetNode(b);

    // Cycles are told while the segments still exist, unlike in a graph's own RemoveNode, so they
    // can step away. The cycle on B takes B>C, because A>B cannot be travelled from B to A. Every
    // graph is then cleared of the node, including the second one, where B has a segment but is
    // not listed.
    manager->GraphNodeRemove("B");

    EXPECT_EQ((std::vector<std::string>{"A", "C"}), NamesOf(ring->GetNodes()));
    EXPECT_EQ((std::vector<std::string>{"C>A"}), Describe(ring->GetSegments()));
    EXPECT_TRUE(spur->GetSegments().empty());
    EXPECT_EQ(c, onB->GetTargetNode()) << "stepped on along B>C before the segment went";
    EXPECT_EQ(a, onA->GetTargetNode());
    EXPECT_EQ(d, spurCycle->GetTargetNode()) << "stepped on along its own graph's B-D";
    for (IGraphNode* node : {a, c, d})
    {
        std::list<IGraphNode*> linked;
        for (IGraphNode* other = node->GetFirstLinkedNode(); other != nullptr; other = node->GetNextLinkedNode())
            linked.push_back(other);
        // C>A is the only segment left among the three, so A and C have one link each. D was
        // joined only to B and has none.
        EXPECT_EQ(node == d ? 0u : 1u, linked.size()) << node->GetName();
    }
    EXPECT_TRUE(a->IsLinkedWithNode(c));

    // A link that one side forgot (the node was released on its own) goes too.
    IGraph* pair = manager->GraphAdd("Pair", "Path", nullptr);
    pair->LinkNodes(d, a);
    pair->ClearSegments();
    // Clearing the segments has unlinked both sides, so this creates a link known to D alone.
    // Removing A cannot rely on A's own links to find D: the other nodes have to be searched as
    // well, or D would keep a pointer to a freed node.
    d->_LinkToNode(a, nullptr);   // D still names A, A does not name D
    manager->GraphNodeRemove(a);
    EXPECT_EQ(nullptr, d->GetFirstLinkedNode());
    EXPECT_EQ(nullptr, c->GetFirstLinkedNode());
    EXPECT_TRUE(ring->GetSegments().empty());
    EXPECT_EQ((std::vector<std::string>{"C"}), NamesOf(ring->GetNodes()));
}

TEST_F(GraphNodes, RemoveAllAndTheSceneResetTakeNodesOutOfSurvivingGraphsAndNeighbours)
{
    IGraph* ring = manager->GraphAdd("Ring", "Path", nullptr);
    for (const char* name : {"A", "B", "C"})
        ring->AddNode(manager->GraphNodeAdd(name));
    ring->GenerateSegments();
    CGraphCycle* cycle = dynamic_cast<CGraphCycle*>(ring->AddCycle("Patrol"));
    CGraphNode outsider("Outsider", nullptr);   // not the manager's
    // The segment is two-way, so at B the cycle could also move to the outsider. Its weight of 5
    // makes it lose to the generated B>C.
    ring->LinkNodes(&outsider, manager->GraphNodeGet("B"))->SetWeight(5.0f);   // the cycle prefers B>C

    // Nodes go in name order. The cycle steps from A to B, then from B to C. By C's turn the
    // segment C>A has gone together with A, so no way is left and the target becomes null.
    manager->GraphNodeRemoveAll();
    EXPECT_TRUE(manager->GraphNodeGetAll().empty());
    EXPECT_TRUE(ring->GetNodes().empty());
    EXPECT_TRUE(ring->GetSegments().empty());
    // The outsider is not deleted by the manager, but it was linked to B and must forget that node
    // before it is freed.
    EXPECT_EQ(nullptr, outsider.GetFirstLinkedNode());
    EXPECT_EQ(nullptr, cycle->GetTargetNode()) << "stepped A to B to C, then nowhere";

    // The scene reset removes the graphs, then the nodes.
    IGraph* road = manager->GraphAdd("Road", "Path", nullptr);
    road->AddNode(manager->GraphNodeAdd("A"));
    road->AddNode(manager->GraphNodeAdd("B"));
    road->GenerateSegments();
    // The ring is still in the manager although its nodes were removed, so it can be used to join
    // the outsider to a managed node of another graph. After the reset, neither graph pointer may
    // be used.
    ring->LinkNodes(&outsider, manager->GraphNodeGet("A"));
    manager->ResetScene();
    EXPECT_TRUE(manager->GraphGetAll().empty());
    EXPECT_TRUE(manager->GraphNodeGetAll().empty());
    EXPECT_EQ(nullptr, outsider.GetFirstLinkedNode());
}

}
