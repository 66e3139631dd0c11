#include "graphics/gui/widgets/GUITabButton.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/TabButton.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUITabButton, CGUITabButtonTraits>;

const char* const CGUITabButtonTraits::kClassName = "TorvaneApi::CGUITabButton";

void CGUITabButtonTraits::DefaultSizes(IGUIWindow& wrapper)
{
    StartingSizes(wrapper, 120.0f, 32.0f);
    // A new window has no target, but CEGUI 0.8 leaves the member unset.
    static_cast<CGUITabButton&>(wrapper).SetTargetWindow(nullptr);
}

namespace
{
Prismane::CHeldGuiObject<CEGUI::TabButton> Tab(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::TabButton>();
}

// CEGUI 0.8's setTargetWindow reads the text of the window it is given, so
// it cannot take "none": the target is cleared through the member itself.
struct CTargetAccess : CEGUI::TabButton
{
    static constexpr CEGUI::Window* CEGUI::TabButton::*kTarget = &CTargetAccess::d_targetWindow;
};
}

CGUITabButton::CGUITabButton(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIButtonFamily(ceguiWindow, guiFacade)
{
}

void CGUITabButton::SetSelected(bool selected) { Tab(Live())->setSelected(selected); }

bool CGUITabButton::IsSelected() { return Tab(Live())->isSelected(); }

void CGUITabButton::SetTargetWindow(IGUIWindow* target)
{
    if (CEGUI::Window* ceguiWindow = CeguiWindowOf(target))
        Tab(Live())->setTargetWindow(ceguiWindow);
    else
        *Tab(Live()).*CTargetAccess::kTarget = nullptr;   // no window: no target
}

IGUIWindow* CGUITabButton::GetTargetWindow()
{
    return WrapAs<IGUIWindow>("GetTargetWindow", [this]() -> CEGUI::Window* {
        // CEGUI 0.8 leaves the target of a new tab button unset and keeps the
        // target it was given after that window is destroyed: only a live
        // window (found by address, never touched) is a target.
        const auto tab = Tab(Live());
        CEGUI::Window* target = tab->getTargetWindow();
        return CEGUI::WindowManager::getSingleton().isAlive(target) ? target : nullptr;
    });
}

}
