#ifndef PRISMANE_GUISCROLLBAR_H
#define PRISMANE_GUISCROLLBAR_H

// The wrapper of CEGUI scroll bars.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIButtons.h>

namespace TorvaneApi
{

/// What the scroll bar adds to the window family.
struct CGUIScrollbarTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIScrollbar"

    /// Its four sizes, right before "Component" (the scroll position has no row).
    template <class B>
    static void OwnRows(B& rows)
    {
        NumberRow(rows, "Document_size", &IGUIScrollbar::GetDocumentSize, &IGUIScrollbar::SetDocumentSize);
        NumberRow(rows, "Page_size", &IGUIScrollbar::GetPageSize, &IGUIScrollbar::SetPageSize);
        NumberRow(rows, "Step_size", &IGUIScrollbar::GetStepSize, &IGUIScrollbar::SetStepSize);
        NumberRow(rows, "Overlap_size", &IGUIScrollbar::GetOverlapSize, &IGUIScrollbar::SetOverlapSize);
    }
};

/// A scroll bar's wrapper.
class CGUIScrollbar : public CGUIWindowFamily<IGUIScrollbar, CGUIScrollbarTraits>
{
public:
    /// Wraps a scroll bar window for the facade.
    CGUIScrollbar(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    float GetDocumentSize() override;
    float GetPageSize() override;
    float GetStepSize() override;
    float GetOverlapSize() override;
    float GetScrollPosition() override;
    IGUIPushButton* GetIncreaseButton() override;
    IGUIPushButton* GetDecreaseButton() override;
    IGUIThumb* GetThumb() override;
    void InitialiseComponents() override;
    void SetDocumentSize(float size) override;
    void SetPageSize(float size) override;
    void SetStepSize(float size) override;
    void SetOverlapSize(float size) override;
    void SetScrollPosition(float position) override;
};

}

#endif
