/*
 * Gives two routes to the numbers of a CEGUI spinner. The operations on CGUISpinner work in floats
 * and check them with CheckFinite, while the property rows go through the static Read and Write of
 * the traits, which take the quantity as an argument and turn doubles to and from text. Both
 * routes end at the same CEGUI spinner, so a change made by one shows in the other.
 */
#include "graphics/gui/widgets/GUISpinner.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <Core/ValueGuard.h>

#include <CEGUI/widgets/Spinner.h>

namespace TorvaneApi
{

// Scripts hand their numbers straight on: CEGUI takes only finite ones.
using Core::ValueGuard::CheckFinite;

template class CGUIWindowFamily<IGUISpinner, CGUISpinnerTraits>;

const char* const CGUISpinnerTraits::kClassName = "TorvaneApi::CGUISpinner";

namespace
{

Prismane::CHeldGuiObject<CEGUI::Spinner> Spinner(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::Spinner>();
}

// The CEGUI mode of each GUI_TEXTINPUTMODE number, in number order.
const CEGUI::Spinner::TextInputMode kModes[] = {CEGUI::Spinner::FloatingPoint, CEGUI::Spinner::Integer,
                                                CEGUI::Spinner::Hexadecimal, CEGUI::Spinner::Octal};

}

void CGUISpinnerTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 50.0f, 100.0f); }

// The text has six decimals: 2.5 reads as "2.500000", and 0.0000001 as "0.000000".
std::string CGUISpinnerTraits::Read(IGUIWindow& wrapper, Quantity quantity)
{
    const auto spinnerHeld = Spinner(WindowOf(wrapper));
    const CEGUI::Spinner& spinner = *spinnerHeld;
    switch (quantity)
    {
    case STEP:
        return Prismane::GuiText::FloatText(spinner.getStepSize());
    case MINIMUM:
        return Prismane::GuiText::FloatText(spinner.getMinimumValue());
    case MAXIMUM:
        return Prismane::GuiText::FloatText(spinner.getMaximumValue());
    case CURRENT:
        // CURRENT leaves the switch for the return below it, which gives the function a result on
        // every path.
        break;
    }
    return Prismane::GuiText::FloatText(spinner.getCurrentValue());
}

void CGUISpinnerTraits::Write(IGUIWindow& wrapper, Quantity quantity, const std::string& value)
{
    const auto spinnerHeld = Spinner(WindowOf(wrapper));
    CEGUI::Spinner& spinner = *spinnerHeld;
    // Parsed before the switch, so a failure here leaves the spinner as it was.
    const double number = Prismane::GuiText::ToDouble(value, "TorvaneApi::CGUISpinner::SetPropertyValue");
    switch (quantity)
    {
    case STEP:
        return spinner.setStepSize(number);
    case MINIMUM:
        return spinner.setMinimumValue(number);
    case MAXIMUM:
        return spinner.setMaximumValue(number);
    case CURRENT:
        break;
    }
    // CEGUI clamps the current value to the minimum and maximum in force: with limits of 0 and 10,
    // writing 50 stores 10. Widen the limits before setting a value outside them.
    spinner.setCurrentValue(number);
}

CGUISpinner::CGUISpinner(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

void CGUISpinner::InitialiseComponents() { Live()->initialiseComponents(); }
// Narrowing to float loses digits beyond about seven: a value of 16777217 comes back as 16777216
// here, but whole from Read.
float CGUISpinner::GetCurrentValue() { return static_cast<float>(Spinner(Live())->getCurrentValue()); }
float CGUISpinner::GetStepSize() { return static_cast<float>(Spinner(Live())->getStepSize()); }
float CGUISpinner::GetMaximumValue() { return static_cast<float>(Spinner(Live())->getMaximumValue()); }
float CGUISpinner::GetMinimumValue() { return static_cast<float>(Spinner(Live())->getMinimumValue()); }

unsigned int CGUISpinner::GetTextInputMode()
{
    const CEGUI::Spinner::TextInputMode mode = Spinner(Live())->getTextInputMode();
    // The API's mode number is the index in kModes, so the search returns the position of the
    // match. Reordering the table would change the numbers callers see, here and in
    // SetTextInputMode.
    for (unsigned int number = 0; number < sizeof kModes / sizeof kModes[0]; ++number)
        if (kModes[number] == mode)
            return number;
    return GGTIM_INTEGER;
}

void CGUISpinner::SetCurrentValue(float value)
{
    Spinner(Live())->setCurrentValue(CheckFinite(value, LazyFunction("SetCurrentValue")));
}
void CGUISpinner::SetStepSize(float step) { Spinner(Live())->setStepSize(CheckFinite(step, LazyFunction("SetStepSize"))); }
void CGUISpinner::SetMaximumValue(float value)
{
    Spinner(Live())->setMaximumValue(CheckFinite(value, LazyFunction("SetMaximumValue")));
}
void CGUISpinner::SetMinimumValue(float value)
{
    Spinner(Live())->setMinimumValue(CheckFinite(value, LazyFunction("SetMinimumValue")));
}

void CGUISpinner::SetTextInputMode(unsigned int mode)
{
    // Only 0 to 3 pass; a larger number, or -1 turned unsigned, leaves the mode unchanged without
    // an error.
    if (mode < sizeof kModes / sizeof kModes[0])
        Spinner(Live())->setTextInputMode(kModes[mode]);
}

}
