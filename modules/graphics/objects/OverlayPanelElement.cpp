/*
 * Serves the one panel property table, built on the first call, and clones a panel in two steps:
 * the facade creates it, then the stored values are copied across.
 */
#include "graphics/objects/OverlayPanelElement.h"

#include "graphics/objects/SceneObjects.h"

namespace TorvaneApi
{

const Core::CPropertyTable& COverlayPanelElement::ClassProperties()
{
    static const Core::CPropertyTable table = BuildOverlayElementTable("TorvaneApi::COverlayPanelElement", OEK_PANEL);
    return table;
}

Core::CBase* COverlayPanelElement::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    IOverlayPanelElement* copy = graphics->CreateOverlayPanelElement(name, false);
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

}
