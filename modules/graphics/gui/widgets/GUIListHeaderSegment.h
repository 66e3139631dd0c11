#ifndef PRISMANE_GUILISTHEADERSEGMENT_H
#define PRISMANE_GUILISTHEADERSEGMENT_H

// The wrapper of CEGUI list header segments, and the sort-direction mapping
// the segment, the list header and the multi-column list share.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIMultiColumnLists.h>

namespace CEGUI
{
class ListHeaderSegment;
}

namespace TorvaneApi
{

/// CEGUI's sort direction (ListHeaderSegment::SortDirection: none 0,
/// ascending 1, descending 2) of a GUI_SORTDIRECTION; -1 for a number that
/// is none of the three.
int CeguiSortDirection(int direction);
/// The GUI_SORTDIRECTION of CEGUI's sort direction; GSD_NONE for a value
/// CEGUI does not define.
int SortDirectionOf(int ceguiDirection);

/// The CEGUI segment a wrapper stands for; E_INVALID_OPERATION for null or a wrapper
/// whose window is gone, naming `function`.
CEGUI::ListHeaderSegment& CeguiSegmentOf(IGUIListHeaderSegment* segment, const std::string& function);

/// What this wrapper changes in the window family: nothing but its name
/// (the segment has no row of its own and no starting sizes).
struct CGUIListHeaderSegmentTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIListHeaderSegment"
};

/// The wrapper of one of CEGUI's list header segments.
class CGUIListHeaderSegment : public CGUIWindowFamily<IGUIListHeaderSegment, CGUIListHeaderSegmentTraits>
{
public:
    /// Wraps the window for the facade.
    CGUIListHeaderSegment(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool IsSizingEnabled() override;
    int GetSortDirection() override;
    bool IsDragMovingEnabled() override;
    float GetDragMoveOffsetX() override;
    float GetDragMoveOffsetY() override;
    bool IsClickable() override;
    bool IsSegmentHovering() override;
    bool IsSegmentPushed() override;
    bool IsSplitterHovering() override;
    bool IsBeingDragMoved() override;
    bool IsBeingDragSized() override;
    /// Code 5 for any CEGUI failure.
    IGUIImage* GetSizingCursorImage() override;
    /// Code 5 for any CEGUI failure.
    IGUIImage* GetMovingCursorImage() override;
    void SetSizingEnabled(bool setting) override;
    void SetSortDirection(int direction) override;
    void SetDragMovingEnabled(bool setting) override;
    void SetClickable(bool setting) override;
    void SetSizingCursorImage(const std::string& imageSet, const std::string& image) override;
    void SetSizingCursorImage(IGUIImage* image) override;
    void SetMovingCursorImage(const std::string& imageSet, const std::string& image) override;
    void SetMovingCursorImage(IGUIImage* image) override;

private:
    Prismane::CHeldGuiObject<CEGUI::ListHeaderSegment> Segment() const;
};

}

#endif
