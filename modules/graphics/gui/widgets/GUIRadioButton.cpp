/*
 * Forwards the radio button operations to CEGUI, narrowing the live window to a radio button
 * afresh on every call, so the selection and the group id live in CEGUI alone.
 */
#include "graphics/gui/widgets/GUIRadioButton.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/RadioButton.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIRadioButton, CGUIRadioButtonTraits>;

const char* const CGUIRadioButtonTraits::kClassName = "TorvaneApi::CGUIRadioButton";

void CGUIRadioButtonTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 120.0f, 32.0f); }

namespace
{
Prismane::CHeldGuiObject<CEGUI::RadioButton> Radio(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::RadioButton>();
}
}

CGUIRadioButton::CGUIRadioButton(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIButtonFamily(ceguiWindow, guiFacade)
{
}

bool CGUIRadioButton::IsSelected() { return Radio(Live())->isSelected(); }

int CGUIRadioButton::GetGroupID() { return static_cast<int>(Radio(Live())->getGroupID()); }

// Selecting one button makes CEGUI deselect its siblings with the same group id, while passing
// false may leave the group with no selected button.
void CGUIRadioButton::SetSelected(bool selected) { Radio(Live())->setSelected(selected); }

// A negative id wraps: -1 goes in as the largest CEGUI::ulong, and GetGroupID's cast back to int
// gives -1 again.
void CGUIRadioButton::SetGroupID(int group) { Radio(Live())->setGroupID(static_cast<CEGUI::ulong>(group)); }

IGUIRadioButton* CGUIRadioButton::GetSelectedButtonInGroup()
{
    return WrapAs<IGUIRadioButton>("GetSelectedButtonInGroup",
                                   [this]() -> CEGUI::Window* { return Radio(Live())->getSelectedButtonInGroup(); });
}

}
