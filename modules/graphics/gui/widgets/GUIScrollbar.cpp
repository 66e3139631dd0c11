#include "GUIScrollbar.h"

#include "GUIWindowFamily.inl"

#include <CEGUI/widgets/PushButton.h>
#include <CEGUI/widgets/Scrollbar.h>
#include <CEGUI/widgets/Thumb.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIScrollbar, CGUIScrollbarTraits>;

const char* const CGUIScrollbarTraits::kClassName = "TorvaneApi::CGUIScrollbar";

namespace
{
CEGUI::Scrollbar& Bar(CEGUI::Window* window) { return *static_cast<CEGUI::Scrollbar*>(window); }
}

CGUIScrollbar::CGUIScrollbar(CEGUI::Window* window, CGUIAPIInterface* facade) : CGUIWindowFamily(window, facade) {}

float CGUIScrollbar::GetDocumentSize() { return Bar(Live()).getDocumentSize(); }
float CGUIScrollbar::GetPageSize() { return Bar(Live()).getPageSize(); }
float CGUIScrollbar::GetStepSize() { return Bar(Live()).getStepSize(); }
float CGUIScrollbar::GetOverlapSize() { return Bar(Live()).getOverlapSize(); }
float CGUIScrollbar::GetScrollPosition() { return Bar(Live()).getScrollPosition(); }

IGUIPushButton* CGUIScrollbar::GetIncreaseButton()
{
    return WrapAs<IGUIPushButton>("GetIncreaseButton",
                                  [this]() -> CEGUI::Window* { return Bar(Live()).getIncreaseButton(); });
}

IGUIPushButton* CGUIScrollbar::GetDecreaseButton()
{
    return WrapAs<IGUIPushButton>("GetDecreaseButton",
                                  [this]() -> CEGUI::Window* { return Bar(Live()).getDecreaseButton(); });
}

IGUIThumb* CGUIScrollbar::GetThumb()
{
    return WrapAs<IGUIThumb>("GetThumb", [this]() -> CEGUI::Window* { return Bar(Live()).getThumb(); });
}

void CGUIScrollbar::InitialiseComponents() { Live()->initialiseComponents(); }

void CGUIScrollbar::SetDocumentSize(float size) { Bar(Live()).setDocumentSize(size); }
void CGUIScrollbar::SetPageSize(float size) { Bar(Live()).setPageSize(size); }
void CGUIScrollbar::SetStepSize(float size) { Bar(Live()).setStepSize(size); }
void CGUIScrollbar::SetOverlapSize(float size) { Bar(Live()).setOverlapSize(size); }
void CGUIScrollbar::SetScrollPosition(float position) { Bar(Live()).setScrollPosition(position); }

}
