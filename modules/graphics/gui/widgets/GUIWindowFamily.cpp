#include "graphics/gui/widgets/GUIWindowFamily.h"

namespace TorvaneApi
{

void CGUIWindowTraits::StartingSizes(IGUIWindow& wrapper, float width, float height)
{
    wrapper.SetWidth(width);
    wrapper.SetHeight(height);
    wrapper.SetMinSize(10.0f, 10.0f);
    wrapper.SetMaxSize(1024.0f, 1024.0f);
}

Prismane::CHeldGuiObject<CEGUI::Window> CGUIWindowTraits::WindowOf(IGUIWindow& wrapper)
{
    return dynamic_cast<const CGUIWindowCore&>(wrapper).Live();
}

}
