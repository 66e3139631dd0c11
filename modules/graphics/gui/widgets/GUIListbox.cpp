#include "graphics/gui/widgets/GUIListbox.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"
#include "graphics/gui/widgets/GUIListbox.inl"

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIListbox, CGUIListboxTraits>;
template class CGUIListFamily<IGUIListbox, CGUIListboxTraits>;

const char* const CGUIListboxTraits::kClassName = "TorvaneApi::CGUIListbox";

void CGUIListboxTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 120.0f, 300.0f); }

CGUIListbox::CGUIListbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIListFamily(ceguiWindow, guiFacade)
{
}

}
