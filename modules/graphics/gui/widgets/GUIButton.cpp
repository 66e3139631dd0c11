/*
 * Instantiates the window family for plain buttons and holds the one pushed test that
 * CGUIButtonFamily calls, for check boxes too.
 */
#include "graphics/gui/widgets/GUIButton.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/ButtonBase.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIButton, CGUIButtonTraits>;

const char* const CGUIButtonTraits::kClassName = "TorvaneApi::CGUIButton";

void CGUIButtonTraits::DefaultSizes(IGUIWindow& wrapper)
{
    // The match is anywhere in the name, so "Save_auto_1" skips the 120 by 32.
    if (wrapper.GetName().find("_auto_") == std::string::npos)
    {
        wrapper.SetWidth(120.0f);
        wrapper.SetHeight(32.0f);
    }
    wrapper.SetMinSize(10.0f, 10.0f);
    wrapper.SetMaxSize(1024.0f, 1024.0f);
}

// The cast is unchecked: the window must be a ButtonBase, as CEGUI's toggle buttons are.
bool IsButtonPushed(CEGUI::Window* window) { return static_cast<CEGUI::ButtonBase*>(window)->isPushed(); }

CGUIButton::CGUIButton(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIButtonFamily(ceguiWindow, guiFacade)
{
}

}
