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

}
