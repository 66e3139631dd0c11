#ifndef PRISMANE_GUISPINNER_H
#define PRISMANE_GUISPINNER_H

// The wrapper of CEGUI spinners. CEGUI keeps a spinner's numbers as
// doubles: the operations pass floats, the property rows the doubles they
// read, unnarrowed.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIButtons.h>

#include <string>

namespace TorvaneApi
{

/// What the spinner adds to the window family.
struct CGUISpinnerTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUISpinner"

    /// The spinner's numbers, in the order of their rows.
    enum Quantity
    {
        STEP,
        MINIMUM,
        MAXIMUM,
        CURRENT
    };

    /// "Step", "Min_value", "Max_value" and "Current_value", right before
    /// "Component" (the text input mode has no row).
    template <class B>
    static void OwnRows(B& rows)
    {
        const struct
        {
            const char* name;
            Quantity quantity;
        } quantities[] = {{"Step", STEP}, {"Min_value", MINIMUM}, {"Max_value", MAXIMUM}, {"Current_value", CURRENT}};
        for (const auto& row : quantities)
        {
            const Quantity quantity = row.quantity;
            rows.Linked(row.name, Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, std::string(),
                        [quantity](IGUIWindow& spinner) { return Read(spinner, quantity); },
                        [quantity](IGUIWindow& spinner, const std::string& value) { Write(spinner, quantity, value); });
        }
    }
    /// 50 by 100, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);

    /// The quantity as "%f".
    static std::string Read(IGUIWindow& spinner, Quantity quantity);
    /// Sets the quantity to the double atof reads from `value`.
    static void Write(IGUIWindow& spinner, Quantity quantity, const std::string& value);
};

/// A spinner's wrapper.
class CGUISpinner : public CGUIWindowFamily<IGUISpinner, CGUISpinnerTraits>
{
public:
    /// Wraps a spinner window for the facade.
    CGUISpinner(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    void InitialiseComponents() override;
    float GetCurrentValue() override;
    float GetStepSize() override;
    float GetMaximumValue() override;
    float GetMinimumValue() override;
    unsigned int GetTextInputMode() override;
    void SetCurrentValue(float value) override;
    void SetStepSize(float step) override;
    void SetMaximumValue(float value) override;
    void SetMinimumValue(float value) override;
    void SetTextInputMode(unsigned int mode) override;
};

}

#endif
