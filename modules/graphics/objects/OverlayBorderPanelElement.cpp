/*
 * Supplies the border panel's shared property table and its clone, which the facade creates and
 * which then receives the stored values.
 */
#include "graphics/objects/OverlayBorderPanelElement.h"

#include "graphics/objects/SceneObjects.h"

namespace TorvaneApi
{

const Core::CPropertyTable& COverlayBorderPanelElement::ClassProperties()
{
    // The kind flag picks the rows; the Border_size ones belong to this kind alone.
    static const Core::CPropertyTable table =
        BuildOverlayElementTable("TorvaneApi::COverlayBorderPanelElement", OEK_BORDER_PANEL);
    return table;
}

Core::CBase* COverlayBorderPanelElement::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    IOverlayBorderPanelElement* copy = graphics->CreateOverlayBorderPanelElement(name, false);
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

}
