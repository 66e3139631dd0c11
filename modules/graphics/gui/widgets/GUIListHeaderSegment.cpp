#include "graphics/gui/widgets/GUIListHeaderSegment.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include "graphics/gui/resources/GUIImageSets.h"

#include <CEGUI/widgets/ListHeaderSegment.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIListHeaderSegment, CGUIListHeaderSegmentTraits>;

const char* const CGUIListHeaderSegmentTraits::kClassName = "TorvaneApi::CGUIListHeaderSegment";

int CeguiSortDirection(int direction)
{
    switch (direction)
    {
    case GSD_ASCENDING:
        return CEGUI::ListHeaderSegment::Ascending;
    case GSD_DESCENDING:
        return CEGUI::ListHeaderSegment::Descending;
    case GSD_NONE:
        return CEGUI::ListHeaderSegment::None;
    default:
        return -1;
    }
}

int SortDirectionOf(int ceguiDirection)
{
    switch (ceguiDirection)
    {
    case CEGUI::ListHeaderSegment::Ascending:
        return GSD_ASCENDING;
    case CEGUI::ListHeaderSegment::Descending:
        return GSD_DESCENDING;
    default:
        return GSD_NONE;
    }
}

CEGUI::ListHeaderSegment& CeguiSegmentOf(IGUIListHeaderSegment* segment, const std::string& function)
{
    auto* window = dynamic_cast<CEGUI::ListHeaderSegment*>(CeguiWindowOf(segment));
    if (window == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION, "No list header segment was given",
                                 function);
    return *window;
}

CGUIListHeaderSegment::CGUIListHeaderSegment(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

Prismane::CHeldGuiObject<CEGUI::ListHeaderSegment> CGUIListHeaderSegment::Segment() const
{
    return LiveAs<CEGUI::ListHeaderSegment>();
}

bool CGUIListHeaderSegment::IsSizingEnabled() { return Segment()->isSizingEnabled(); }
int CGUIListHeaderSegment::GetSortDirection() { return SortDirectionOf(Segment()->getSortDirection()); }
bool CGUIListHeaderSegment::IsDragMovingEnabled() { return Segment()->isDragMovingEnabled(); }
float CGUIListHeaderSegment::GetDragMoveOffsetX() { return Segment()->getDragMoveOffset().d_x; }
float CGUIListHeaderSegment::GetDragMoveOffsetY() { return Segment()->getDragMoveOffset().d_y; }
bool CGUIListHeaderSegment::IsClickable() { return Segment()->isClickable(); }
bool CGUIListHeaderSegment::IsSegmentHovering() { return Segment()->isSegmentHovering(); }
bool CGUIListHeaderSegment::IsSegmentPushed() { return Segment()->isSegmentPushed(); }
bool CGUIListHeaderSegment::IsSplitterHovering() { return Segment()->isSplitterHovering(); }
bool CGUIListHeaderSegment::IsBeingDragMoved() { return Segment()->isBeingDragMoved(); }
bool CGUIListHeaderSegment::IsBeingDragSized() { return Segment()->isBeingDragSized(); }

// Every CEGUI failure becomes E_ITEM_NOT_FOUND, not only its generic exception: a
// caller cannot tell CEGUI's exception classes apart through the API.
IGUIImage* CGUIListHeaderSegment::GetSizingCursorImage()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetSizingCursorImage",
                   [&] { return FindImageWrapper(Segment()->getSizingCursorImage()); });
}

IGUIImage* CGUIListHeaderSegment::GetMovingCursorImage()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetMovingCursorImage",
                   [&] { return FindImageWrapper(Segment()->getMovingCursorImage()); });
}

void CGUIListHeaderSegment::SetSizingEnabled(bool setting) { Segment()->setSizingEnabled(setting); }

void CGUIListHeaderSegment::SetSortDirection(int direction)
{
    const int cegui = CeguiSortDirection(direction);
    if (cegui >= 0)
        Segment()->setSortDirection(static_cast<CEGUI::ListHeaderSegment::SortDirection>(cegui));
}

void CGUIListHeaderSegment::SetDragMovingEnabled(bool setting) { Segment()->setDragMovingEnabled(setting); }
void CGUIListHeaderSegment::SetClickable(bool setting) { Segment()->setClickable(setting); }

void CGUIListHeaderSegment::SetSizingCursorImage(const std::string& imageSet, const std::string& image)
{
    Segment()->setSizingCursorImage(WindowFamilyDetail::Text(Prismane::GuiImageSets::ImageName(imageSet, image)));
}

void CGUIListHeaderSegment::SetSizingCursorImage(IGUIImage* image)
{
    Segment()->setSizingCursorImage(CeguiImageOf(image));
}

void CGUIListHeaderSegment::SetMovingCursorImage(const std::string& imageSet, const std::string& image)
{
    Segment()->setMovingCursorImage(WindowFamilyDetail::Text(Prismane::GuiImageSets::ImageName(imageSet, image)));
}

void CGUIListHeaderSegment::SetMovingCursorImage(IGUIImage* image)
{
    Segment()->setMovingCursorImage(CeguiImageOf(image));
}
}
