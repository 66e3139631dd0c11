#include "graphics/gui/widgets/GUIWindowFamily.h"

#include "graphics/gui/GuiText.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <Core/CoreException.h>

#include <CEGUI/UDim.h>
#include <CEGUI/falagard/WidgetLookManager.h>

#include <cmath>

namespace TorvaneApi
{

void CGUIWindowTraits::StartingSizes(IGUIWindow& wrapper, float width, float height)
{
    wrapper.SetWidth(width);
    wrapper.SetHeight(height);
    wrapper.SetMinSize(10.0f, 10.0f);
    wrapper.SetMaxSize(1024.0f, 1024.0f);
}

CEGUI::Window& CGUIWindowTraits::WindowOf(IGUIWindow& wrapper)
{
    return *dynamic_cast<const CGUIWindowCore&>(wrapper).Live();
}

bool CGUIWindowCore::IsLookKnown(const std::string& look)
{
    return !look.empty() &&
           CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable(Prismane::GuiText::ToCegui(look));
}

void CGUIWindowCore::RefuseUnknownLook(const std::string& look)
{
    if (!IsLookKnown(look))
        CEGUI::WidgetLookManager::getSingleton().getWidgetLook(Prismane::GuiText::ToCegui(look));   // throws
}

void CGUIWindowCore::RequireKnownLook(const std::string& look, const std::string& function)
{
    if (!IsLookKnown(look))
        Prismane::GuiText::Throw(Core::CCoreException::E_ITEM_NOT_FOUND,
                                 "The look \"" + look + "\" is not loaded: no scheme or looknfeel file defines it",
                                 function);
}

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
