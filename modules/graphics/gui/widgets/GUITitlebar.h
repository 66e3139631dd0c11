#ifndef PRISMANE_GUITITLEBAR_H
#define PRISMANE_GUITITLEBAR_H

// The wrapper of CEGUI title bars: the bar by which a frame window is dragged.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIButtons.h>

#include <string>

namespace TorvaneApi
{

/// What the title bar adds to the window family.
struct CGUITitlebarTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUITitlebar"

    /// "Drag", right before "Component": dragging enabled only for exactly "True".
    template <class B>
    static void OwnRows(B& rows)
    {
        FlagRow(rows, "Drag", &IGUITitlebar::IsDraggingEnabled, &IGUITitlebar::SetDraggingEnabled);
    }
};

/// A title bar's wrapper.
class CGUITitlebar : public CGUIWindowFamily<IGUITitlebar, CGUITitlebarTraits>
{
public:
    /// Wraps a title bar window for the facade.
    CGUITitlebar(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool IsDraggingEnabled() override;
    void SetDraggingEnabled(bool value) override;
};

}

#endif
