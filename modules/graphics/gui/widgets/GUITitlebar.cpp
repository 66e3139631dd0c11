/*
 * Reads and switches the dragging of a CEGUI title bar; LiveAs supplies the window already typed,
 * so no cast helper is needed here, and CEGUI alone keeps the state.
 */
#include "graphics/gui/widgets/GUITitlebar.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/Titlebar.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUITitlebar, CGUITitlebarTraits>;

const char* const CGUITitlebarTraits::kClassName = "TorvaneApi::CGUITitlebar";

CGUITitlebar::CGUITitlebar(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

bool CGUITitlebar::IsDraggingEnabled() { return LiveAs<CEGUI::Titlebar>()->isDraggingEnabled(); }

void CGUITitlebar::SetDraggingEnabled(bool value) { LiveAs<CEGUI::Titlebar>()->setDraggingEnabled(value); }

}
