/*
 * Keeps a graph consistent while nodes, segments and cycles come and go. A link is held in three
 * places: the link set of each of its two nodes and the graph's segment collection. LinkNodes
 * fills all three and DestroySegment empties them, which is why the bulk removals call it for each
 * segment. Nodes are borrowed, so ForgetNode moves cycles off a node and drops its segments before
 * the pointer leaves the list. GenerateSegments joins the listed nodes in order, and Build reports
 * a node left without a segment. Events reach scripts through the blueprint slot numbered by the
 * event's ID.
 */
#include "logic/Graph.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/PropertyTable.h>
#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Scripting.h>

#include "logic/GraphCycle.h"
#include "logic/GraphSegment.h"

#include <algorithm>
#include <memory>

using Core::CCoreException;
using Core::CCoreProperty;
using TorvaneApi::IGraphCycle;
using TorvaneApi::IGraphNode;
using TorvaneApi::IGraphSegment;

namespace Axilane
{

namespace
{

const char* const kGraphSourceFile = ".\\Graph";

// True for either end, whatever the segment's direction, so incoming and outgoing segments both
// count as the node's.
bool Touches(const IGraphSegment* segment, const IGraphNode* node)
{
    return segment->GetStartNode() == node || segment->GetEndNode() == node;
}

}

CGraph::CGraph(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject, const std::string& type,
               TorvaneApi::IGraphFactory* maker)
{
    SetName(name);
    typeName = type;
    factory = maker;
    SetScriptingObject(theScriptingObject);
}

CGraph::~CGraph()
{
    // Done in the body because the segments must be unlinked from their nodes while the
    // collections still exist; destroying the members alone would not reach the nodes' link sets.
    RemoveAllCycles();
    ClearSegments();
}

// The table is a function-local static: it is built once, on the first call, and shared by all
// graphs. The getters take the graph as an argument, so they read its current fields.
const Core::CPropertyTable& CGraph::ClassProperties()
{
    typedef Core::CPropertyTable Row;
    // "Name" and "Type" are shown, never written.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CGraph>("CGraph", ".\\Graph")
            .Linked("Name", Core::CPT_STRING, Row::READ_ONLY, "The name of the graph implementation",
                    [](CGraph& g) { return g.GetName(); }, nullptr)
            .Linked("Type", Core::CPT_STRING, Row::READ_ONLY, "The type of the graph",
                    [](CGraph& g) { return g.typeName; }, nullptr)
            .Stored("Prefab_state", Core::CPT_STRING, Row::HIDDEN | Row::NOT_SERIALIZED, "", "False")
            .Build();
    return table;
}

const Core::CPropertyTable* CGraph::GetClassPropertyTable() const { return &ClassProperties(); }

// ---- scripting and events ---------------------------------------------------------

void CGraph::PublishScriptingVariables()
{
    if (scriptingObject == nullptr)
        return;
    if (TorvaneApi::IScriptingInterpretor* interpretor = scriptingObject->GetParentInterpretor())
        interpretor->SetGlobal("_parent", static_cast<Core::CBase&>(*this));
}

int CGraph::RaiseEvent(Core::IEvent* event)
{
    if (event == nullptr || blueprint == nullptr)
        return 0;
    // The ID doubles as the slot index. It is checked against the slot count before the cast to
    // int16_t, so an ID such as -1 or one past the table ends here instead of wrapping to another
    // slot.
    const int id = event->GetID();
    if (id < 0 || id >= blueprint->GetSlotCount())
        return 0;
    TorvaneApi::IEventHandler* handler = blueprint->GetEventHandler(static_cast<int16_t>(id));
    if (handler == nullptr)
        return 0;
    const uint16_t callsScript = TorvaneApi::EHCC_CALL_SCRIPT_EVENT | TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE;
    TorvaneApi::IScriptingEvent* script = handler->GetScriptingEvent();
    // Either of the two script flags is enough, but the handler must also hold a scripting event;
    // with the flag alone nothing runs.
    if ((handler->GetCallConvention() & callsScript) != 0 && script != nullptr)
    {
        // Comes before Run so that the script finds this graph under "_parent", even if another
        // object had set that global meanwhile.
        PublishScriptingVariables();
        script->Run(nullptr);
    }
    return 0;
}

void CGraph::ReleaseApiObject() { ClearSegments(); }

// ---- nodes ------------------------------------------------------------------------

bool CGraph::IsListed(IGraphNode* node) const
{
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

void CGraph::AddNode(IGraphNode* node)
{
    if (node == nullptr)
        Core::ThrowApiError(CCoreException::E_INVALID_POINTER, "Invalid graph node", "CGraph::AddNode",
                            kGraphSourceFile, __LINE__);
    if (IsListed(node))
        Core::ThrowApiError(CCoreException::E_ALREADY_EXISTS,
                            "There is already a node with the same name registered within the graph", "CGraph::AddNode",
                            kGraphSourceFile, __LINE__);
    nodes.push_back(node);
}

void CGraph::RemoveNode(IGraphNode* node)
{
    // An unlisted node is ignored completely, even if LinkNodes has joined it within this graph;
    // ForgetNode handles that case.
    if (node == nullptr || !IsListed(node))
        return;
    DestroySegmentsOf(node);
    InvalidateCycles(node);
    nodes.remove(node);
}

void CGraph::RemoveNodes()
{
    // The cycles hear of each node before its segments go, so a cycle that
    // stands on it can still step away.
    for (IGraphNode* node : std::list<IGraphNode*>(nodes))
    {
        InvalidateCycles(node);
        DestroySegmentsOf(node);
    }
    nodes.clear();
}

// Returns a copy, so a caller may add or remove nodes while walking it. The node pointers in it
// are still the borrowed ones.
std::list<IGraphNode*> CGraph::GetNodes() { return nodes; }

void CGraph::ForgetNode(IGraphNode* node)
{
    if (node == nullptr)
        return;
    // There is no test for being listed, because LinkNodes also accepts unlisted nodes. Cycles go
    // first: to step off the node they need its links and segments, which the next call destroys.
    InvalidateCycles(node);
    DestroySegmentsOf(node);
    nodes.remove(node);
}

// ---- segments ---------------------------------------------------------------------

IGraphSegment* CGraph::LinkNodes(IGraphNode* first, IGraphNode* second)
{
    if (first == nullptr || second == nullptr)
        Core::ThrowApiError(CCoreException::E_INVALID_POINTER, "Invalid graph node", "CGraph::LinkNodes",
                            kGraphSourceFile, __LINE__);
    // A node joined to itself would be linked with itself; refused before
    // anything is recorded on the node.
    if (first == second)
        Core::ThrowApiError(CCoreException::E_ALREADY_EXISTS, "There is already a graph node linked with this node",
                            "CGraph::LinkNodes", kGraphSourceFile, __LINE__);
    // Asked both ways, so that a one-sided link cannot fail half-way through.
    if (first->IsLinkedWithNode(second) || second->IsLinkedWithNode(first))
        Core::ThrowApiError(CCoreException::E_ALREADY_EXISTS,
                            "There is a link between the segments given as parameters", "CGraph::LinkNodes",
                            kGraphSourceFile, __LINE__);

    // Held by the unique_ptr until both nodes have recorded the link, so a throw from either side
    // frees the segment.
    std::unique_ptr<CGraphSegment> segment(new CGraphSegment(first, second, this));
    first->_LinkToNode(second, segment.get());
    try
    {
        second->_LinkToNode(first, segment.get());
    }
    catch (...)
    {
        // Takes back the first half of the link. Otherwise the first node would stay linked
        // through a segment that is about to be freed.
        first->_UnlinkFromNode(second, segment.get());
        throw;
    }
    IGraphSegment* made = segment.release();
    segments.AddInstance(made, made);
    return made;
}

void CGraph::UnlinkNodes(IGraphNode* first, IGraphNode* second)
{
    if (IGraphSegment* segment = GetSegment(first, second))
        DestroySegment(segment);
}

IGraphSegment* CGraph::GetSegment(IGraphNode* first, IGraphNode* second)
{
    // The order of the arguments does not matter: a segment from A to B is found for (A, B) and
    // for (B, A). Links made by other graphs are not seen here and give null.
    return segments.FindFirst([first, second](const IGraphSegment* segment) {
        return (segment->GetStartNode() == first && segment->GetEndNode() == second) ||
               (segment->GetStartNode() == second && segment->GetEndNode() == first);
    });
}

void CGraph::DestroySegment(IGraphSegment* segment)
{
    // Only the graph's own segments: another graph's would be freed twice.
    if (segment == nullptr || segments.GetInstance(segment) != segment)
        return;
    // Both ends are read, and both unlink calls made, while the segment is alive, since it is
    // passed to them; its removal from the collection has to come last.
    IGraphNode* start = segment->GetStartNode();
    IGraphNode* end = segment->GetEndNode();
    // A side that has already forgotten the link (a node released on its
    // own) must not keep the segment alive for ever.
    if (start != nullptr && start->IsLinkedWithNode(end))
        start->_UnlinkFromNode(end, segment);
    if (end != nullptr && end->IsLinkedWithNode(start))
        end->_UnlinkFromNode(start, segment);
    segments.RemoveInstance(segment);
}

void CGraph::ClearSegments()
{
    // Asks for the first segment anew each time because DestroySegment changes the collection. The
    // loop ends because each pass removes the entry it was given.
    while (IGraphSegment* segment = segments.GetFirstInstance())
        DestroySegment(segment);
}

void CGraph::DestroySegmentsOf(IGraphNode* node)
{
    // Walks the snapshot from Values, since DestroySegment erases entries from the collection
    // itself.
    for (IGraphSegment* segment : segments.Values())
        if (Touches(segment, node))
            DestroySegment(segment);
}

std::list<IGraphSegment*> CGraph::GetSegments()
{
    const std::vector<IGraphSegment*> all = segments.Values();
    return std::list<IGraphSegment*>(all.begin(), all.end());
}

void CGraph::GenerateSegments()
{
    const std::vector<IGraphNode*> listed(nodes.begin(), nodes.end());
    const size_t count = listed.size();
    for (size_t i = 0; i < count; ++i)
    {
        // The last node closes the ring only from three nodes on: with two,
        // the closing segment would join the pair a second time.
        if (i + 1 == count && count < 3)
            break;
        IGraphNode* node = listed[i];
        // The modulo closes the ring: with three nodes, i = 2 gives (2 + 1) % 3 = 0, so the last
        // node is joined to the first. With two nodes just i = 0 links, and a single node is never
        // paired with itself.
        IGraphNode* partner = listed[(i + 1) % count];
        // Pairs already linked are skipped, as LinkNodes would throw for them. An existing segment
        // keeps its direction, so calling this again adds just the missing segments.
        if (node->IsLinkedWithNode(partner) || partner->IsLinkedWithNode(node))
            continue;
        LinkNodes(node, partner)->SetDirection(IGraphSegment::SD_START_TO_END);
    }
}

TorvaneApi::IGraph::BUILD_RESULT CGraph::Build(std::string& error)
{
    // Stops at the first node without a segment in this graph; links made by another graph do not
    // count. An empty graph gives BR_OK, and `error` is written on failure alone.
    for (IGraphNode* node : nodes)
    {
        if (segments.FindFirst([node](const IGraphSegment* segment) { return Touches(segment, node); }) == nullptr)
        {
            error = "There are nodes which don't generate any segments";
            return BR_NODES_WITHOUT_SEGMENTS;
        }
    }
    return BR_OK;
}

// ---- cycles -----------------------------------------------------------------------

void CGraph::InvalidateCycles(IGraphNode* node)
{
    // Each cycle decides for itself whether the node concerns it; those standing elsewhere do not
    // move.
    for (IGraphCycle* cycle : cycles.Values())
        cycle->Invalidate(node);
}

IGraphCycle* CGraph::AddCycle(const std::string& name)
{
    if (cycles.GetInstance(name) != nullptr)
        Core::ThrowApiError(CCoreException::E_ALREADY_EXISTS,
                            "There is already a cycle with the same name registered within the graph",
                            "CGraph::AddCycle", kGraphSourceFile, __LINE__);
    // The new cycle reads the node list in its constructor. Made before any node is added, it
    // stands on none, and AddNode does not move it later.
    IGraphCycle* cycle = new CGraphCycle(this, name);
    cycles.AddInstance(name, cycle);
    return cycle;
}

IGraphCycle* CGraph::GetCycle(const std::string& name) { return cycles.GetInstance(name); }

void CGraph::RemoveCycle(IGraphCycle* cycle)
{
    // Only the graph's own cycle: a cycle of another graph with the same
    // name must not take this graph's with it.
    if (cycle != nullptr && cycles.GetInstance(cycle->GetName()) == cycle)
        cycles.RemoveInstance(cycle->GetName());
}

void CGraph::RemoveCycle(const std::string& name) { cycles.RemoveInstance(name); }

void CGraph::RemoveAllCycles() { cycles.Release(); }

}
