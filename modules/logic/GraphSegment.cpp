#include "GraphSegment.h"

#include <Core/CoreProperty.h>

#include "LogicPropertyText.h"

using Core::CCoreProperty;
using TorvaneApi::IGraphNode;

CGraphSegment::CGraphSegment(IGraphNode* start, IGraphNode* end, TorvaneApi::IGraph* graph)
{
    parent = graph;
    startNode = start;
    endNode = end;
}

CGraphSegment::~CGraphSegment() {}

CGraphSegment::SEGMENT_DIRECTION CGraphSegment::DirectionFromText(const std::string& text)
{
    if (text == "StartToEnd")
        return SD_START_TO_END;
    if (text == "EndToStart")
        return SD_END_TO_START;
    return SD_BOTH;
}

std::string CGraphSegment::DirectionToText(int32_t value)
{
    if (value == SD_END_TO_START)
        return "EndToStart";
    if (value == SD_START_TO_END)
        return "StartToEnd";
    return "Both";
}

void CGraphSegment::_DeclareProperties()
{
    IGraphSegment::_DeclareProperties();

    DeclareProperty("StartNode", Core::CPT_NODE, true, true,
                    "The name of the node at the start of the segment. The order of the start and end node is given "
                    "by the direction of the segment");
    DeclareProperty("EndNode", Core::CPT_NODE, true, true,
                    "The name of the node at the end of the segment. The order of the start and end node is given by "
                    "the direction of the segment");
    DeclareProperty("Weight", Core::CPT_FLOAT, false, true,
                    "The total weight of the segment. This value is user defined and it is storing values which can "
                    "be used to differentiate segments and paths inside the graph");
    CCoreProperty* direction =
        DeclareProperty("Direction", Core::CPT_STRING, false, true,
                        "The direction of the segment. If the direction is 'both' then the segment can be traveled "
                        "from both directions. Usefull when the user needs to restrict going to a point from a wrong "
                        "direction");
    direction->AddOption("BothWays");
    direction->AddOption("StartToEnd");
    direction->AddOption("EndToStart");
    DeclareBoolProperty("Active", false, true, "");
}

void CGraphSegment::_WritePropertyValue(CCoreProperty& property, const std::string& value)
{
    const std::string name = property.GetName();
    if (name == "Weight")
        weight = LogicPropertyText::ToFloat(value);
    else if (name == "Direction")
        direction = DirectionFromText(value);
    else if (name == "Active")
        active = value == "True";
    // "StartNode" and "EndNode" are shown, never written.
}

std::string CGraphSegment::_ReadPropertyValue(CCoreProperty& property)
{
    const std::string name = property.GetName();
    if (name == "StartNode")
        return startNode != nullptr ? startNode->GetName() : std::string();
    if (name == "EndNode")
        return endNode != nullptr ? endNode->GetName() : std::string();
    if (name == "Weight")
        return LogicPropertyText::Fixed(weight);
    if (name == "Direction")
        return DirectionToText(direction);
    if (name == "Active")
        return Core::PropertyText::FromBool(active);
    return property.GetValue();
}
