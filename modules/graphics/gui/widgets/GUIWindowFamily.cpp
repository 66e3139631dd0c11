#include "GUIWindowFamily.h"

#include "GUIWindowFactory.h"
#include "GuiText.h"

#include <Core/CoreException.h>

#include <CEGUI/UDim.h>

#include <cmath>

namespace TorvaneApi
{

CEGUI::UDim CGUIWindowCore::ToUDim(float value, bool absolute)
{
    return absolute ? CEGUI::UDim(0.0f, value) : CEGUI::UDim(value, 0.0f);
}

float CGUIWindowCore::FromUDim(const CEGUI::UDim& value, bool absolute)
{
    if (!absolute)
        return value.d_scale + value.d_offset;
    const float rounded = std::trunc(value.d_scale + (value.d_scale > 0.0f ? 0.5f : -0.5f));
    return rounded + value.d_offset;
}

IGUIWindow* CGUIWindowCore::Wrap(CEGUI::Window* found) const
{
    return found != nullptr ? FindWindowWrapper(found, facade) : nullptr;
}

CEGUI::Window* CGUIWindowCore::Live() const
{
    if (window == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION, "The GUI window of this object was destroyed",
                                 std::string(ClassName()) + "::Window");
    return window;
}

}
