/*
 * Forwards a thumb's hot tracking, free axes and ranges to the CEGUI thumb, taking the window
 * afresh from Live() in each call, so that a wrapper whose window was destroyed throws instead of
 * reaching it.
 */
#include "graphics/gui/widgets/GUIThumb.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/Thumb.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIThumb, CGUIThumbTraits>;

const char* const CGUIThumbTraits::kClassName = "TorvaneApi::CGUIThumb";

namespace
{
Prismane::CHeldGuiObject<CEGUI::Thumb> Thumb(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    // The GUI hold moves along with the window into the typed handle, a temporary that lives to
    // the end of the caller's statement, so the hold covers the CEGUI call made through it.
    return std::move(window).As<CEGUI::Thumb>();
}
}

CGUIThumb::CGUIThumb(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade) : CGUIButtonFamily(ceguiWindow, guiFacade)
{
}

bool CGUIThumb::IsHotTracked() { return Thumb(Live())->isHotTracked(); }
bool CGUIThumb::IsVertFree() { return Thumb(Live())->isVertFree(); }
bool CGUIThumb::IsHorzFree() { return Thumb(Live())->isHorzFree(); }
GUIRange CGUIThumb::GetVertRange() { return Thumb(Live())->getVertRange(); }
GUIRange CGUIThumb::GetHorzRange() { return Thumb(Live())->getHorzRange(); }
void CGUIThumb::SetHotTracked(bool value) { Thumb(Live())->setHotTracked(value); }
void CGUIThumb::SetVertFree(bool value) { Thumb(Live())->setVertFree(value); }
void CGUIThumb::SetHorzFree(bool value) { Thumb(Live())->setHorzFree(value); }
void CGUIThumb::SetVertRange(float minimum, float maximum) { Thumb(Live())->setVertRange(minimum, maximum); }
void CGUIThumb::SetHorzRange(float minimum, float maximum) { Thumb(Live())->setHorzRange(minimum, maximum); }

}
