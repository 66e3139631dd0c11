#ifndef PRISMANE_GUILISTHEADER_H
#define PRISMANE_GUILISTHEADER_H

// The wrapper of CEGUI list headers.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIMultiColumnLists.h>

#include <string>

namespace CEGUI
{
class ListHeader;
}

namespace TorvaneApi
{

/// What the list header adds to the window family.
struct CGUIListHeaderTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIListHeader"

    /// "Sort_direction", "Sort", "Column_sizing" and "Column_dragging",
    /// right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        typedef IGUIListHeader H;
        rows.Linked("Sort_direction", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                    [](H& header) { return DirectionText(header.GetSortDirection()); },
                    [](H& header, const std::string& value) { header.SetSortDirection(DirectionOf(value)); })
            .Options({"Ascending", "Descending", "None"});
        FlagRow(rows, "Sort", &H::IsSortingEnabled, &H::SetSortingEnabled);
        FlagRow(rows, "Column_sizing", &H::IsColumnSizingEnabled, &H::SetColumnSizingEnabled);
        FlagRow(rows, "Column_dragging", &H::IsColumnDraggingEnabled, &H::SetColumnDraggingEnabled);
    }

    /// The text of a GUI_SORTDIRECTION.
    static std::string DirectionText(int direction);
    /// The GUI_SORTDIRECTION of a text; ascending for any unknown text.
    static int DirectionOf(const std::string& text);
};

/// The wrapper of one of CEGUI's list headers.
class CGUIListHeader : public CGUIWindowFamily<IGUIListHeader, CGUIListHeaderTraits>
{
public:
    /// Wraps the window for the facade.
    CGUIListHeader(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    unsigned int GetColumnCount() override;
    IGUIListHeaderSegment* GetSegmentFromColumn(unsigned int column) override;
    IGUIListHeaderSegment* GetSegmentFromID(unsigned int id) override;
    IGUIListHeaderSegment* GetSortSegment() override;
    unsigned int GetColumnFromSegment(IGUIListHeaderSegment* segment) override;
    unsigned int GetColumnFromID(unsigned int id) override;
    unsigned int GetSortColumn() override;
    unsigned int GetColumnWithText(const std::string& text) override;
    float GetPixelOffsetToSegment(IGUIListHeaderSegment* segment) override;
    float GetPixelOffsetToColumn(unsigned int column) override;
    float GetTotalSegmentsPixelExtent() override;
    /// The fraction plus the pixel part of CEGUI's width.
    float GetColumnWidth(unsigned int column) override;
    int GetSortDirection() override;
    bool IsSortingEnabled() override;
    bool IsColumnSizingEnabled() override;
    bool IsColumnDraggingEnabled() override;
    float GetSegmentOffset() override;
    void SetSortingEnabled(bool setting) override;
    void SetSortDirection(int direction) override;
    void SetSortSegment(IGUIListHeaderSegment* segment) override;
    void SetSortColumn(unsigned int column) override;
    void SetSortColumnFromID(unsigned int id) override;
    void SetColumnSizingEnabled(bool setting) override;
    void SetColumnDraggingEnabled(bool setting) override;
    void AddColumn(const std::string& text, unsigned int id, float width) override;
    void InsertColumn(const std::string& text, unsigned int id, const float& width, unsigned int position) override;
    void RemoveColumn(unsigned int column) override;
    void RemoveSegment(IGUIListHeaderSegment* segment) override;
    void MoveColumn(unsigned int column, IGUIListHeaderSegment* position) override;
    void MoveColumn(unsigned int column, unsigned int position) override;
    void MoveSegment(IGUIListHeaderSegment* segment, IGUIListHeaderSegment* position) override;
    void MoveSegment(IGUIListHeaderSegment* segment, unsigned int position) override;
    void SetSegmentOffset(float offset) override;
    void SetColumnWidth(unsigned int column, float width) override;

private:
    Prismane::CHeldGuiObject<CEGUI::ListHeader> Header() const;
    /// The CEGUI segment of a segment argument (E_INVALID_OPERATION naming `operation` for none).
    CEGUI::ListHeaderSegment& SegmentArgument(IGUIListHeaderSegment* segment, const char* operation) const;
};

}

#endif
