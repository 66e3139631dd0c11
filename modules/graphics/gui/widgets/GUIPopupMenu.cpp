#include "graphics/gui/widgets/GUIPopupMenu.h"

#include "graphics/gui/widgets/GUIMenu.inl"

#include <Core/ValueGuard.h>

#include <CEGUI/widgets/PopupMenu.h>

namespace TorvaneApi
{

// Scripts hand their numbers straight on: CEGUI takes only finite ones.
using Core::ValueGuard::CheckFinite;

template class CGUIWindowFamily<IGUIPopupMenu, CGUIPopupMenuTraits>;
template class CGUIMenuFamily<IGUIPopupMenu, CGUIPopupMenuTraits>;

const char* const CGUIPopupMenuTraits::kClassName = "TorvaneApi::CGUIPopupMenu";

void CGUIPopupMenuTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 120.0f, 200.0f); }

namespace
{
Prismane::CHeldGuiObject<CEGUI::PopupMenu> Popup(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::PopupMenu>();
}
}

CGUIPopupMenu::CGUIPopupMenu(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIMenuFamily(ceguiWindow, guiFacade)
{
}

float CGUIPopupMenu::GetFadeInTime() { return Popup(Live())->getFadeInTime(); }
float CGUIPopupMenu::GetFadeOutTime() { return Popup(Live())->getFadeOutTime(); }
bool CGUIPopupMenu::IsPopupMenuOpen() { return Popup(Live())->isPopupMenuOpen(); }
void CGUIPopupMenu::SetFadeInTime(float seconds)
{
    Popup(Live())->setFadeInTime(CheckFinite(seconds, LazyFunction("SetFadeInTime")));
}
void CGUIPopupMenu::SetFadeOutTime(float seconds)
{
    Popup(Live())->setFadeOutTime(CheckFinite(seconds, LazyFunction("SetFadeOutTime")));
}
void CGUIPopupMenu::OpenPopupMenu(bool notify) { Popup(Live())->openPopupMenu(notify); }
void CGUIPopupMenu::ClosePopupMenu(bool notify) { Popup(Live())->closePopupMenu(notify); }

}
