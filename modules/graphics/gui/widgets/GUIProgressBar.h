#ifndef PRISMANE_GUIPROGRESSBAR_H
#define PRISMANE_GUIPROGRESSBAR_H

// The wrapper of CEGUI progress bars.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIButtons.h>

namespace TorvaneApi
{

/// What the progress bar adds to the window family.
struct CGUIProgressBarTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIProgressBar"

    /// "Step_size" and "Progress", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        NumberRow(rows, "Step_size", &IGUIProgressBar::GetStep, &IGUIProgressBar::SetStepSize);
        NumberRow(rows, "Progress", &IGUIProgressBar::GetProgress, &IGUIProgressBar::SetProgress);
    }
    /// 320 by 32, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A progress bar's wrapper.
class CGUIProgressBar : public CGUIWindowFamily<IGUIProgressBar, CGUIProgressBarTraits>
{
public:
    /// Wraps a progress bar window for the facade.
    CGUIProgressBar(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    float GetProgress() override;
    float GetStep() override;
    void SetProgress(float progress) override;
    void SetStepSize(float step) override;
    void Step() override;
    void AdjustProgress(float delta) override;
};

}

#endif
