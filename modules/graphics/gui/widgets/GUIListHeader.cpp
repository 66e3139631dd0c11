#include "graphics/gui/widgets/GUIListHeader.h"

#include "graphics/gui/widgets/GUIListHeaderSegment.h"
#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/ListHeader.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIListHeader, CGUIListHeaderTraits>;

const char* const CGUIListHeaderTraits::kClassName = "TorvaneApi::CGUIListHeader";

std::string CGUIListHeaderTraits::DirectionText(int direction) { return GetStringFromSortDirection(direction); }
int CGUIListHeaderTraits::DirectionOf(const std::string& text) { return GetSortDirectionFromString(text); }

CGUIListHeader::CGUIListHeader(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

Prismane::CHeldGuiObject<CEGUI::ListHeader> CGUIListHeader::Header() const { return LiveAs<CEGUI::ListHeader>(); }

CEGUI::ListHeaderSegment& CGUIListHeader::SegmentArgument(IGUIListHeaderSegment* segment, const char* operation) const
{
    return CeguiSegmentOf(segment, Function(operation));
}

unsigned int CGUIListHeader::GetColumnCount() { return Header()->getColumnCount(); }

IGUIListHeaderSegment* CGUIListHeader::GetSegmentFromColumn(unsigned int column)
{
    return WrapAs<IGUIListHeaderSegment>("GetSegmentFromColumn",
                                         [&] { return &Header()->getSegmentFromColumn(column); });
}

IGUIListHeaderSegment* CGUIListHeader::GetSegmentFromID(unsigned int id)
{
    return WrapAs<IGUIListHeaderSegment>("GetSegmentFromID", [&] { return &Header()->getSegmentFromID(id); });
}

IGUIListHeaderSegment* CGUIListHeader::GetSortSegment()
{
    return WrapAs<IGUIListHeaderSegment>("GetSortSegment", [&] { return &Header()->getSortSegment(); });
}

unsigned int CGUIListHeader::GetColumnFromSegment(IGUIListHeaderSegment* segment)
{
    return Header()->getColumnFromSegment(SegmentArgument(segment, "GetColumnFromSegment"));
}

unsigned int CGUIListHeader::GetColumnFromID(unsigned int id) { return Header()->getColumnFromID(id); }
unsigned int CGUIListHeader::GetSortColumn() { return Header()->getSortColumn(); }

unsigned int CGUIListHeader::GetColumnWithText(const std::string& text)
{
    return Header()->getColumnWithText(WindowFamilyDetail::Text(text));
}

float CGUIListHeader::GetPixelOffsetToSegment(IGUIListHeaderSegment* segment)
{
    return Header()->getPixelOffsetToSegment(SegmentArgument(segment, "GetPixelOffsetToSegment"));
}

float CGUIListHeader::GetPixelOffsetToColumn(unsigned int column) { return Header()->getPixelOffsetToColumn(column); }
float CGUIListHeader::GetTotalSegmentsPixelExtent() { return Header()->getTotalSegmentsPixelExtent(); }

// The setters put a width into the fraction; reading fraction plus pixels
// gives that width back unchanged.
float CGUIListHeader::GetColumnWidth(unsigned int column) { return FromUDim(Header()->getColumnWidth(column), false); }

int CGUIListHeader::GetSortDirection() { return SortDirectionOf(Header()->getSortDirection()); }
bool CGUIListHeader::IsSortingEnabled() { return Header()->isSortingEnabled(); }
bool CGUIListHeader::IsColumnSizingEnabled() { return Header()->isColumnSizingEnabled(); }
bool CGUIListHeader::IsColumnDraggingEnabled() { return Header()->isColumnDraggingEnabled(); }
float CGUIListHeader::GetSegmentOffset() { return Header()->getSegmentOffset(); }
void CGUIListHeader::SetSortingEnabled(bool setting) { Header()->setSortingEnabled(setting); }

void CGUIListHeader::SetSortDirection(int direction)
{
    const int cegui = CeguiSortDirection(direction);
    if (cegui >= 0)
        Header()->setSortDirection(static_cast<CEGUI::ListHeaderSegment::SortDirection>(cegui));
}

void CGUIListHeader::SetSortSegment(IGUIListHeaderSegment* segment)
{
    Header()->setSortSegment(SegmentArgument(segment, "SetSortSegment"));
}

void CGUIListHeader::SetSortColumn(unsigned int column) { Header()->setSortColumn(column); }
void CGUIListHeader::SetSortColumnFromID(unsigned int id) { Header()->setSortColumnFromID(id); }
void CGUIListHeader::SetColumnSizingEnabled(bool setting) { Header()->setColumnSizingEnabled(setting); }
void CGUIListHeader::SetColumnDraggingEnabled(bool setting) { Header()->setColumnDraggingEnabled(setting); }

void CGUIListHeader::AddColumn(const std::string& text, unsigned int id, float width)
{
    Header()->addColumn(WindowFamilyDetail::Text(text), id, CEGUI::UDim(width, 0.0f));
}

void CGUIListHeader::InsertColumn(const std::string& text, unsigned int id, const float& width, unsigned int position)
{
    Header()->insertColumn(WindowFamilyDetail::Text(text), id, CEGUI::UDim(width, 0.0f), position);
}

void CGUIListHeader::RemoveColumn(unsigned int column) { Header()->removeColumn(column); }

void CGUIListHeader::RemoveSegment(IGUIListHeaderSegment* segment)
{
    Header()->removeSegment(SegmentArgument(segment, "RemoveSegment"));
}

void CGUIListHeader::MoveColumn(unsigned int column, IGUIListHeaderSegment* position)
{
    Header()->moveColumn(column, SegmentArgument(position, "MoveColumn"));
}

void CGUIListHeader::MoveColumn(unsigned int column, unsigned int position) { Header()->moveColumn(column, position); }

void CGUIListHeader::MoveSegment(IGUIListHeaderSegment* segment, IGUIListHeaderSegment* position)
{
    Header()->moveSegment(SegmentArgument(segment, "MoveSegment"), SegmentArgument(position, "MoveSegment"));
}

void CGUIListHeader::MoveSegment(IGUIListHeaderSegment* segment, unsigned int position)
{
    Header()->moveSegment(SegmentArgument(segment, "MoveSegment"), position);
}

void CGUIListHeader::SetSegmentOffset(float offset) { Header()->setSegmentOffset(offset); }

void CGUIListHeader::SetColumnWidth(unsigned int column, float width)
{
    Header()->setColumnWidth(column, CEGUI::UDim(width, 0.0f));
}

}
