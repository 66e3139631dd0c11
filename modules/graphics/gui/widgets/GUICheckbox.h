#ifndef PRISMANE_GUICHECKBOX_H
#define PRISMANE_GUICHECKBOX_H

// The wrapper of CEGUI check boxes (CEGUI::ToggleButton in 0.8).

#include "graphics/gui/widgets/GUIButton.h"

#include <TorvaneApi/GUIButtons.h>

namespace TorvaneApi
{

/// What the check box changes in the window family.
struct CGUICheckboxTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUICheckbox"

    /// Gives a window without a look "TaharezLook/Checkbox"; a window that
    /// has a look keeps it.
    static void Prepare(CEGUI::Window& window);
    /// 120 by 32, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A check box's wrapper.
class CGUICheckbox : public CGUIButtonFamily<IGUICheckbox, CGUICheckboxTraits>
{
public:
    /// Wraps a check box window for the facade.
    CGUICheckbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    void SetSelected(bool selected) override;
    int GetSelected() override;
};

}

#endif
