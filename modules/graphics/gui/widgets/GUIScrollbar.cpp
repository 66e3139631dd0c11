/*
 * Exposes a CEGUI scroll bar's sizes, position and component windows through the API. Every
 * operation starts from Live(), and all but InitialiseComponents narrow the window with
 * ScrollbarOf first. The setters run their number through CheckFinite, while the buttons and the
 * thumb are handed out through WrapAs.
 */
#include "graphics/gui/widgets/GUIScrollbar.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <Core/ValueGuard.h>

#include <CEGUI/widgets/PushButton.h>
#include <CEGUI/widgets/Scrollbar.h>
#include <CEGUI/widgets/Thumb.h>

namespace TorvaneApi
{

// Scripts hand their numbers straight on: CEGUI takes only finite ones.
using Core::ValueGuard::CheckFinite;

template class CGUIWindowFamily<IGUIScrollbar, CGUIScrollbarTraits>;

// Initialised from a literal at compile time, so the name is ready before any dynamic initialiser
// runs.
const char* const CGUIScrollbarTraits::kClassName = "TorvaneApi::CGUIScrollbar";

namespace
{
Prismane::CHeldGuiObject<CEGUI::Scrollbar> ScrollbarOf(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::Scrollbar>();
}
}

CGUIScrollbar::CGUIScrollbar(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

float CGUIScrollbar::GetDocumentSize() { return ScrollbarOf(Live())->getDocumentSize(); }
float CGUIScrollbar::GetPageSize() { return ScrollbarOf(Live())->getPageSize(); }
float CGUIScrollbar::GetStepSize() { return ScrollbarOf(Live())->getStepSize(); }
float CGUIScrollbar::GetOverlapSize() { return ScrollbarOf(Live())->getOverlapSize(); }
float CGUIScrollbar::GetScrollPosition() { return ScrollbarOf(Live())->getScrollPosition(); }

IGUIPushButton* CGUIScrollbar::GetIncreaseButton()
{
    // The lambda names CEGUI::Window* as its result because WrapAs works on plain windows. The
    // upcast from the button needs the complete type, hence the PushButton and Thumb includes.
    return WrapAs<IGUIPushButton>("GetIncreaseButton",
                                  [this]() -> CEGUI::Window* { return ScrollbarOf(Live())->getIncreaseButton(); });
}

IGUIPushButton* CGUIScrollbar::GetDecreaseButton()
{
    return WrapAs<IGUIPushButton>("GetDecreaseButton",
                                  [this]() -> CEGUI::Window* { return ScrollbarOf(Live())->getDecreaseButton(); });
}

IGUIThumb* CGUIScrollbar::GetThumb()
{
    return WrapAs<IGUIThumb>("GetThumb", [this]() -> CEGUI::Window* { return ScrollbarOf(Live())->getThumb(); });
}

// Needs no ScrollbarOf: initialiseComponents is virtual in CEGUI::Window, so the call reaches the
// scroll bar's own version.
void CGUIScrollbar::InitialiseComponents() { Live()->initialiseComponents(); }

void CGUIScrollbar::SetDocumentSize(float size)
{
    ScrollbarOf(Live())->setDocumentSize(CheckFinite(size, LazyFunction("SetDocumentSize")));
}
void CGUIScrollbar::SetPageSize(float size)
{
    ScrollbarOf(Live())->setPageSize(CheckFinite(size, LazyFunction("SetPageSize")));
}
void CGUIScrollbar::SetStepSize(float size)
{
    ScrollbarOf(Live())->setStepSize(CheckFinite(size, LazyFunction("SetStepSize")));
}
void CGUIScrollbar::SetOverlapSize(float size)
{
    ScrollbarOf(Live())->setOverlapSize(CheckFinite(size, LazyFunction("SetOverlapSize")));
}
// CEGUI limits the position to 0 up to document size less page size, so set those two first. With
// a document of 100 and a page of 30, a position of 90 is stored as 70.
void CGUIScrollbar::SetScrollPosition(float position)
{
    ScrollbarOf(Live())->setScrollPosition(CheckFinite(position, LazyFunction("SetScrollPosition")));
}

}
