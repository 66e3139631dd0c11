#ifndef PRISMANE_GUITABBUTTON_H
#define PRISMANE_GUITABBUTTON_H

// The wrapper of CEGUI tab buttons: the button of one page of a tab control.

#include "graphics/gui/widgets/GUIButton.h"

#include <TorvaneApi/GUIButtons.h>

namespace TorvaneApi
{

/// What the tab button changes in the window family.
struct CGUITabButtonTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUITabButton"

    /// 120 by 32, sizes 10 by 10 to 1024 by 1024; no target.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A tab button's wrapper.
class CGUITabButton : public CGUIButtonFamily<IGUITabButton, CGUITabButtonTraits>
{
public:
    /// Wraps a tab button window for the facade.
    CGUITabButton(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    void SetSelected(bool selected) override;
    bool IsSelected() override;
    void SetTargetWindow(IGUIWindow* window) override;
    IGUIWindow* GetTargetWindow() override;
};

}

#endif
