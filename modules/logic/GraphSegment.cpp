/*
 * Joins two graph nodes and exposes the segment to the property system by name. Reads and writes
 * by name go through one table shared by all segments, whose entries call small functions on the
 * segment they are given. Direction is held as a number and crosses the table as text, so the two
 * converters must stay in step with each other and with the option list. The constructor stores
 * the links as given, and the node getters answer an empty name for a missing node.
 */
#include "logic/GraphSegment.h"

#include <Core/CoreProperty.h>
#include <Core/PropertyTable.h>

#include "logic/LogicPropertyText.h"

using Core::CCoreProperty;
using TorvaneApi::IGraphNode;

namespace Axilane
{

// Sets only the three links. Weight, direction and the active flag are not touched here, so their
// starting values come from where those fields are declared.
CGraphSegment::CGraphSegment(IGraphNode* start, IGraphNode* end, TorvaneApi::IGraph* graph)
{
    parent = graph;
    startNode = start;
    endNode = end;
}

CGraphSegment::~CGraphSegment() {}

CGraphSegment::SEGMENT_DIRECTION CGraphSegment::DirectionFromText(const std::string& text)
{
    // The comparison is exact and case-sensitive: "starttoend" matches neither text and falls
    // through to SD_BOTH without an error.
    if (text == "StartToEnd")
        return SD_START_TO_END;
    if (text == "EndToStart")
        return SD_END_TO_START;
    return SD_BOTH;
}

std::string CGraphSegment::DirectionToText(int32_t value)
{
    // Takes a plain integer, so a value outside the enumeration is accepted and reads as "Both",
    // which DirectionFromText turns back into SD_BOTH.
    if (value == SD_END_TO_START)
        return "EndToStart";
    if (value == SD_START_TO_END)
        return "StartToEnd";
    return "Both";
}

// The table is built on the first call and kept until the program ends, so references and pointers
// to it stay valid. Its functions receive the segment as an argument and capture nothing, which is
// what lets all segments share it.
const Core::CPropertyTable& CGraphSegment::ClassProperties()
{
    typedef Core::CPropertyTable Row;
    typedef CGraphSegment S;
    // "StartNode" and "EndNode" are shown, never written.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<S>("CGraphSegment", ".\\GraphSegment")
            .Linked("StartNode", Core::CPT_NODE, Row::READ_ONLY,
                    "The name of the node at the start of the segment. The order of the start and end node is given "
                    "by the direction of the segment",
                    [](S& s) { return s.startNode != nullptr ? s.startNode->GetName() : std::string(); }, nullptr)
            .Linked("EndNode", Core::CPT_NODE, Row::READ_ONLY,
                    "The name of the node at the end of the segment. The order of the start and end node is given "
                    "by the direction of the segment",
                    [](S& s) { return s.endNode != nullptr ? s.endNode->GetName() : std::string(); }, nullptr)
            .Linked("Weight", Core::CPT_FLOAT, Row::WRITABLE,
                    "The total weight of the segment. This value is user defined and it is storing values which can "
                    "be used to differentiate segments and paths inside the graph",
                    [](S& s) { return LogicPropertyText::Fixed(s.weight); },
                    [](S& s, const std::string& v) { s.weight = LogicPropertyText::ToFloat(v); })
            .Linked("Direction", Core::CPT_STRING, Row::WRITABLE,
                    "The direction of the segment. If the direction is 'both' then the segment can be traveled from "
                    "both directions. Usefull when the user needs to restrict going to a point from a wrong "
                    "direction",
                    [](S& s) { return DirectionToText(s.direction); },
                    [](S& s, const std::string& v) { s.direction = DirectionFromText(v); })
            .Options({"BothWays", "StartToEnd", "EndToStart"})
            .Field("Active", Core::CPT_BOOL, Row::WRITABLE, "", &S::active)
            .Build();
    return table;
}

const Core::CPropertyTable* CGraphSegment::GetClassPropertyTable() const { return &ClassProperties(); }

}
