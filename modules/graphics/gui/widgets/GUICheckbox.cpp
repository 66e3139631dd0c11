#include "graphics/gui/widgets/GUICheckbox.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/ToggleButton.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUICheckbox, CGUICheckboxTraits>;

const char* const CGUICheckboxTraits::kClassName = "TorvaneApi::CGUICheckbox";

namespace
{
const char* const kDefaultLook = "TaharezLook/Checkbox";
}

void CGUICheckboxTraits::Prepare(CEGUI::Window& window)
{
    // Only a window without a look gets the default one: a look the window
    // was given on purpose stays, and a project without TaharezLook can still
    // wrap its own check boxes.
    if (!window.getLookNFeel().empty())
        return;
    CGUIWindowCore::RefuseUnknownLook(kDefaultLook);
    window.setLookNFeel(kDefaultLook);
}

void CGUICheckboxTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 120.0f, 32.0f); }

CGUICheckbox::CGUICheckbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIButtonFamily(ceguiWindow, guiFacade)
{
}

void CGUICheckbox::SetSelected(bool selected) { LiveAs<CEGUI::ToggleButton>()->setSelected(selected); }

int CGUICheckbox::GetSelected() { return LiveAs<CEGUI::ToggleButton>()->isSelected() ? 1 : 0; }

}
