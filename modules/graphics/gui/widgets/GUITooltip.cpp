/*
 * Forwards the tooltip calls to the CEGUI tooltip, reached through Live() and narrowed by Tip().
 * The fade time is the exception: it is kept in the wrapper itself and never reaches CEGUI, so
 * another wrapper of the same window would not see it.
 */
#include "graphics/gui/widgets/GUITooltip.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUITooltip, CGUITooltipTraits>;

const char* const CGUITooltipTraits::kClassName = "TorvaneApi::CGUITooltip";

namespace
{
Prismane::CHeldGuiObject<CEGUI::Tooltip> Tip(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::Tooltip>();
}
}

CGUITooltip::CGUITooltip(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

void CGUITooltip::SetTargetWindow(IGUIWindow* target) { Tip(Live())->setTargetWindow(CeguiWindowOf(target)); }

IGUIWindow* CGUITooltip::GetTargetWindow()
{
    // CEGUI hands the target out as const; the wrapper changes it as any window.
    return WrapAs<IGUIWindow>("GetTargetWindow",
                              [this] { return const_cast<CEGUI::Window*>(Tip(Live())->getTargetWindow()); });
}

void CGUITooltip::ResetTimer() { Tip(Live())->resetTimer(); }
float CGUITooltip::GetHoverTime() { return Tip(Live())->getHoverTime(); }
void CGUITooltip::SetDisplayTime(float seconds) { Tip(Live())->setDisplayTime(seconds); }
float CGUITooltip::GetFadeTime()
{
    // The result is dropped: the call is made for its exception, so that a destroyed tooltip fails
    // here as it does in the getters that ask CEGUI.
    Live();
    return fadeTime;
}
void CGUITooltip::SetHoverTime(float seconds) { Tip(Live())->setHoverTime(seconds); }
float CGUITooltip::GetDisplayTime() { return Tip(Live())->getDisplayTime(); }
void CGUITooltip::SetFadeTime(float seconds)
{
    // Checked before the write: a destroyed tooltip throws and the stored time stays as it was.
    Live();
    fadeTime = seconds;
}
void CGUITooltip::PositionSelf() { Tip(Live())->positionSelf(); }
void CGUITooltip::SizeSelf() { Tip(Live())->sizeSelf(); }
float CGUITooltip::GetTextSizeX() { return Tip(Live())->getTextSize().d_width; }
float CGUITooltip::GetTextSizeY() { return Tip(Live())->getTextSize().d_height; }

}
