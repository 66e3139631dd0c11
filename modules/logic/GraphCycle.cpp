/*
 * Moves a cursor from node to node by comparing the weights of the segments that lead away from
 * the current one. The two stepping calls record their direction and then share _MoveToNextTarget,
 * and Invalidate reuses that direction to leave a node that is going. Once a step finds no way on,
 * the target is null and further steps keep it null, until Invalidate(nullptr) or
 * ManualSetTargetNode places the cursor again.
 */
#include "logic/GraphCycle.h"

#include <list>

using TorvaneApi::IGraphNode;
using TorvaneApi::IGraphSegment;

namespace Axilane
{

CGraphCycle::CGraphCycle(TorvaneApi::IGraph* theGraph, const std::string& name)
    : graph(theGraph), targetNode(nullptr), lastDirection(IGraphSegment::SD_START_TO_END)
{
    SetName(name);
    targetNode = FirstNodeOfGraph();
}

CGraphCycle::~CGraphCycle() {}

IGraphNode* CGraphCycle::FirstNodeOfGraph() const
{
    if (graph == nullptr)
        return nullptr;
    const std::list<IGraphNode*> nodes = graph->GetNodes();
    return nodes.empty() ? nullptr : nodes.front();
}

IGraphNode* CGraphCycle::GetNextTargetNode()
{
    lastDirection = IGraphSegment::SD_START_TO_END;
    _MoveToNextTarget(lastDirection);
    return targetNode;
}

IGraphNode* CGraphCycle::GetPreviousTargetNode()
{
    lastDirection = IGraphSegment::SD_END_TO_START;
    _MoveToNextTarget(lastDirection);
    return targetNode;
}

// Null means a restart from the graph's first node, travelling forward. Any other node matters
// just when the cursor stands on it, and the step away needs that node's segments to exist still.
void CGraphCycle::Invalidate(IGraphNode* node)
{
    if (node == nullptr)
    {
        targetNode = FirstNodeOfGraph();
        lastDirection = IGraphSegment::SD_START_TO_END;
        return;
    }
    if (node == targetNode)
        _MoveToNextTarget(lastDirection);
}

// The node is taken as given, without asking the graph, and the last travel direction is kept.
void CGraphCycle::ManualSetTargetNode(IGraphNode* node) { targetNode = node; }

void CGraphCycle::_MoveToNextTarget(IGraphSegment::SEGMENT_DIRECTION travel)
{
    if (targetNode == nullptr || graph == nullptr)
    {
        targetNode = nullptr;
        return;
    }
    IGraphSegment* best = nullptr;
    // 2^32: a segment at least this heavy is never taken.
    float bestWeight = 4294967296.0f;
    // The linked node holds the position of this walk, so nothing inside the loop may start
    // another walk over the same node.
    for (IGraphNode* next = targetNode->GetFirstLinkedNode(); next != nullptr; next = targetNode->GetNextLinkedNode())
    {
        IGraphSegment* segment = graph->GetSegment(targetNode, next);
        // The link may belong to a segment of another graph, which this cycle does not follow.
        if (segment == nullptr)
            continue;
        const IGraphSegment::SEGMENT_DIRECTION direction = segment->GetDirection();
        // A both-way segment is taken whatever its activity flag.
        const bool allowed =
            direction == IGraphSegment::SD_BOTH || (direction == travel && segment->GetActive());
        if (!allowed)
            continue;
        // One-way segments must also lead away from the current node. For a start-to-end segment
        // from A to B, forward travel passes at A, where next is B, and is refused at B.
        if (direction == IGraphSegment::SD_END_TO_START && next != segment->GetStartNode())
            continue;
        if (direction == IGraphSegment::SD_START_TO_END && next != segment->GetEndNode())
            continue;
        // The strict comparison keeps the first of equal weights: 3, 2, 2 picks the second
        // segment.
        if (segment->GetWeight() < bestWeight)
        {
            best = segment;
            bestWeight = segment->GetWeight();
        }
    }
    if (best == nullptr)
        targetNode = nullptr;
    else if (best->GetStartNode() != targetNode)
        targetNode = best->GetStartNode();
    else
        targetNode = best->GetEndNode();
}

// ---- properties: a cycle has none ----------------------------------------------

void CGraphCycle::SetPropertyValue(int, const std::string&, Core::CPropertiesCollection*) {}

void CGraphCycle::SetPropertyValue(const std::string&, const std::string&, Core::CPropertiesCollection*) {}

std::string CGraphCycle::GetPropertyValue(int, Core::CPropertiesCollection*) { return std::string(); }

std::string CGraphCycle::GetPropertyValue(const std::string&, Core::CPropertiesCollection*) { return std::string(); }

}
