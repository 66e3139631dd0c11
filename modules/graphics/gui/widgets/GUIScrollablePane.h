#ifndef PRISMANE_GUISCROLLABLEPANE_H
#define PRISMANE_GUISCROLLABLEPANE_H

// The wrapper of CEGUI scrollable panes.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIContainers.h>

namespace TorvaneApi
{

/// What the scrollable pane adds to the window family.
struct CGUIScrollablePaneTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIScrollablePane"

    /// The scroll bar modes, the auto-sizing and the four step sizes, right
    /// before "Component" (the row names are the engine's, typos included).
    template <class B>
    static void OwnRows(B& rows)
    {
        typedef IGUIScrollablePane P;
        FlagRow(rows, "Vert_scorll", &P::IsVertScrollbarAlwaysShown, &P::SetShowVertScrollbar);
        FlagRow(rows, "Horz_scorll", &P::IsHorzScrollbarAlwaysShown, &P::SetShowHorzScrollbar);
        FlagRow(rows, "Auto_size", &P::IsContentPaneAutoSized, &P::SetContentPaneAutoSized);
        NumberRow(rows, "Horz_step_size", &P::GetHorizontalStepSize, &P::SetHorizontalStepSize);
        NumberRow(rows, "Horz_overlap_size", &P::GetHorizontalOverlapSize, &P::SetHorizontalOverlapSize);
        NumberRow(rows, "Vert_step_size", &P::GetVerticalStepSize, &P::SetVerticalStepSize);
        NumberRow(rows, "Vert_overlap_size", &P::GetVerticalOverlapSize, &P::SetVerticalOverlapSize);
    }
    /// 500 by 500, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A scrollable pane's wrapper.
class CGUIScrollablePane : public CGUIWindowFamily<IGUIScrollablePane, CGUIScrollablePaneTraits>
{
public:
    /// Wraps a scrollable pane window for the facade.
    CGUIScrollablePane(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool IsVertScrollbarAlwaysShown() override;
    void SetShowVertScrollbar(bool show) override;
    bool IsHorzScrollbarAlwaysShown() override;
    void SetShowHorzScrollbar(bool show) override;
    bool IsContentPaneAutoSized() override;
    void SetContentPaneAutoSized(bool setting) override;
    TorvaneMath::CRectangle GetContentPaneArea() override;
    void SetContentPaneArea(const TorvaneMath::CRectangle& area) override;
    float GetHorizontalStepSize() override;
    void SetHorizontalStepSize(float step) override;
    float GetHorizontalOverlapSize() override;
    void SetHorizontalOverlapSize(float overlap) override;
    float GetHorizontalScrollPosition() override;
    void SetHorizontalScrollPosition(float position) override;
    float GetVerticalStepSize() override;
    void SetVerticalStepSize(float step) override;
    float GetVerticalOverlapSize() override;
    void SetVerticalOverlapSize(float overlap) override;
    float GetVerticalScrollPosition() override;
    void SetVerticalScrollPosition(float position) override;
    TorvaneMath::CRectangle GetViewableArea() override;
    IGUIScrollbar* GetVertScrollbar() override;
    IGUIScrollbar* GetHorzScrollbar() override;
};

}

#endif
