/*
 * Passes the slider's value, maximum and click step between the API and the live CEGUI slider,
 * checking incoming numbers for finiteness and wrapping the thumb on request.
 */
#include "graphics/gui/widgets/GUISlider.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <Core/ValueGuard.h>

#include <CEGUI/widgets/Slider.h>
#include <CEGUI/widgets/Thumb.h>

namespace TorvaneApi
{

// Scripts hand their numbers straight on: CEGUI takes only finite ones.
using Core::ValueGuard::CheckFinite;

template class CGUIWindowFamily<IGUISlider, CGUISliderTraits>;

const char* const CGUISliderTraits::kClassName = "TorvaneApi::CGUISlider";

namespace
{
Prismane::CHeldGuiObject<CEGUI::Slider> Slider(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::Slider>();
}
}

// The cast is unchecked, so the window must really be a CEGUI slider, and its thumb must already
// exist as a child when this runs.
void CGUISliderTraits::Prepare(CEGUI::Window& window) { static_cast<CEGUI::Slider&>(window).getThumb()->setInheritsTooltipText(true); }

void CGUISliderTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 24.0f, 100.0f); }

CGUISlider::CGUISlider(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

float CGUISlider::GetCurrentValue() { return Slider(Live())->getCurrentValue(); }
float CGUISlider::GetMaxValue() { return Slider(Live())->getMaxValue(); }
float CGUISlider::GetClickStep() { return Slider(Live())->getClickStep(); }

IGUIThumb* CGUISlider::GetThumb()
{
    return WrapAs<IGUIThumb>("GetThumb", [this]() -> CEGUI::Window* { return Slider(Live())->getThumb(); });
}

void CGUISlider::InitialiseComponents() { Live()->initialiseComponents(); }
// Lowering the maximum below the current value makes CEGUI pull the value down with it.
void CGUISlider::SetMaxValue(float value) { Slider(Live())->setMaxValue(CheckFinite(value, LazyFunction("SetMaxValue"))); }
void CGUISlider::SetCurrentValue(float value)
{
    // CEGUI clamps the value to 0 up to the maximum, so the maximum goes first: with a maximum of
    // 1, setting 3 stores 1.
    Slider(Live())->setCurrentValue(CheckFinite(value, LazyFunction("SetCurrentValue")));
}
void CGUISlider::SetClickStep(float step) { Slider(Live())->setClickStep(CheckFinite(step, LazyFunction("SetClickStep"))); }

}
