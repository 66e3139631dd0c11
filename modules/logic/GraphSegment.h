#ifndef AXILANE_GRAPHSEGMENT_H
#define AXILANE_GRAPHSEGMENT_H

#include <TorvaneApi/Graph.h>

#include <string>

namespace Axilane
{

/// A segment of a graph: joins a start node to an end node, with a weight, a
/// direction and an activity flag. The graph that made it owns it.
class CGraphSegment : public TorvaneApi::IGraphSegment
{
public:
    /// Weight 0, both ways, active.
    CGraphSegment(TorvaneApi::IGraphNode* startNode, TorvaneApi::IGraphNode* endNode, TorvaneApi::IGraph* graph);
    ~CGraphSegment() override;

    CGraphSegment(const CGraphSegment&) = delete;
    CGraphSegment& operator=(const CGraphSegment&) = delete;

    /// "Both" and "BothWays" (and any unknown text) give SD_BOTH;
    /// "StartToEnd" and "EndToStart" their own value.
    static SEGMENT_DIRECTION DirectionFromText(const std::string& text);
    /// "EndToStart", "StartToEnd", and "Both" for any other value.
    static std::string DirectionToText(int32_t direction);

    /// The end nodes, weight, direction and activity, read from the segment's fields.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
};

}

#endif
