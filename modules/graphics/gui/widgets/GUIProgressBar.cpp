#include "graphics/gui/widgets/GUIProgressBar.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <Core/ValueGuard.h>

#include <CEGUI/widgets/ProgressBar.h>

namespace TorvaneApi
{

// Scripts hand their numbers straight on: CEGUI takes only finite ones.
using Core::ValueGuard::CheckFinite;

template class CGUIWindowFamily<IGUIProgressBar, CGUIProgressBarTraits>;

const char* const CGUIProgressBarTraits::kClassName = "TorvaneApi::CGUIProgressBar";

void CGUIProgressBarTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 320.0f, 32.0f); }

namespace
{
Prismane::CHeldGuiObject<CEGUI::ProgressBar> Bar(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::ProgressBar>();
}
}

CGUIProgressBar::CGUIProgressBar(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

float CGUIProgressBar::GetProgress() { return Bar(Live())->getProgress(); }

float CGUIProgressBar::GetStep() { return Bar(Live())->getStepSize(); }

void CGUIProgressBar::SetProgress(float progress)
{
    Bar(Live())->setProgress(CheckFinite(progress, LazyFunction("SetProgress")));
}

void CGUIProgressBar::SetStepSize(float step) { Bar(Live())->setStepSize(CheckFinite(step, LazyFunction("SetStepSize"))); }

// The sums are handed over as they are: CEGUI limits the progress.
void CGUIProgressBar::Step() { Bar(Live())->setProgress(Bar(Live())->getProgress() + Bar(Live())->getStepSize()); }

void CGUIProgressBar::AdjustProgress(float delta)
{
    Bar(Live())->setProgress(Bar(Live())->getProgress() + CheckFinite(delta, LazyFunction("AdjustProgress")));
}

}
