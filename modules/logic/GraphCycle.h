#ifndef AXILANE_GRAPHCYCLE_H
#define AXILANE_GRAPHCYCLE_H

#include <TorvaneApi/Graph.h>

#include <string>

namespace Axilane
{

/// A cursor over one graph: it stands on a node and steps to a linked node
/// along the lightest segment of the graph that the travel direction allows.
/// It does not remember where it came from, so on both-way segments it may
/// step straight back. A cycle has no properties: writes are ignored and
/// every read gives the empty text.
class CGraphCycle : public TorvaneApi::IGraphCycle
{
public:
    /// Stands on the graph's first node (none when the graph has no node),
    /// travelling forward.
    CGraphCycle(TorvaneApi::IGraph* theGraph, const std::string& name);
    ~CGraphCycle() override;

    CGraphCycle(const CGraphCycle&) = delete;
    CGraphCycle& operator=(const CGraphCycle&) = delete;

    TorvaneApi::IGraphNode* GetNextTargetNode() override;
    TorvaneApi::IGraphNode* GetPreviousTargetNode() override;
    void Invalidate(TorvaneApi::IGraphNode* node) override;
    void ManualSetTargetNode(TorvaneApi::IGraphNode* node) override;

    /// The node the cycle stands on, or null.
    TorvaneApi::IGraphNode* GetTargetNode() const { return targetNode; }

    // A cycle has no property table to find names in: writes are ignored and
    // reads give the empty text instead of "Property not found".
    void SetPropertyValue(int index, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;

private:
    /// Steps once from the target node in `travel`; the target becomes null
    /// when no segment allows the step.
    void _MoveToNextTarget(TorvaneApi::IGraphSegment::SEGMENT_DIRECTION travel);
    /// The graph's first node, or null.
    TorvaneApi::IGraphNode* FirstNodeOfGraph() const;

    TorvaneApi::IGraph* graph;
    TorvaneApi::IGraphNode* targetNode;
    TorvaneApi::IGraphSegment::SEGMENT_DIRECTION lastDirection;
};

}

#endif
