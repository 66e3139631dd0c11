#include "graphics/gui/widgets/GUIDroplist.h"

#include "graphics/gui/widgets/GUIListbox.inl"
#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/ComboDropList.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIDroplist, CGUIDroplistTraits>;
template class CGUIListFamily<IGUIDroplist, CGUIDroplistTraits>;

const char* const CGUIDroplistTraits::kClassName = "TorvaneApi::CGUIDroplist";

void CGUIDroplistTraits::Prepare(CEGUI::Window& window)
{
    auto& list = static_cast<CEGUI::Listbox&>(window);
    list.setShowHorzScrollbar(false);
    list.setShowVertScrollbar(false);
}

void CGUIDroplistTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 120.0f, 400.0f); }

CGUIDroplist::CGUIDroplist(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIListFamily(ceguiWindow, guiFacade)
{
}

}
