#ifndef PRISMANE_GUISLIDER_H
#define PRISMANE_GUISLIDER_H

// The wrapper of CEGUI sliders.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIButtons.h>

namespace TorvaneApi
{

/// What the slider adds to the window family.
struct CGUISliderTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUISlider"

    /// "Max_value", "Step" (the click step) and "Current_value", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        NumberRow(rows, "Max_value", &IGUISlider::GetMaxValue, &IGUISlider::SetMaxValue);
        NumberRow(rows, "Step", &IGUISlider::GetClickStep, &IGUISlider::SetClickStep);
        NumberRow(rows, "Current_value", &IGUISlider::GetCurrentValue, &IGUISlider::SetCurrentValue);
    }
    /// The thumb shows the slider's tooltip text.
    static void Prepare(CEGUI::Window& window);
    /// 24 by 100, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A slider's wrapper.
class CGUISlider : public CGUIWindowFamily<IGUISlider, CGUISliderTraits>
{
public:
    /// Wraps a slider window for the facade.
    CGUISlider(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    float GetCurrentValue() override;
    float GetMaxValue() override;
    float GetClickStep() override;
    IGUIThumb* GetThumb() override;
    void InitialiseComponents() override;
    void SetMaxValue(float value) override;
    void SetCurrentValue(float value) override;
    void SetClickStep(float step) override;
};

}

#endif
