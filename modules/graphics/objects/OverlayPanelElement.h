#ifndef PRISMANE_OVERLAYPANELELEMENT_H
#define PRISMANE_OVERLAYPANELELEMENT_H

// The API object of an overlay panel. The overlay manager owns the panel;
// the facade's element removals release this object. Callers hold the
// render critical section.

#include "graphics/objects/OverlayElementWrapper.h"

namespace TorvaneApi
{

class COverlayPanelElement : public COverlayPanelWrapper<IOverlayPanelElement, Ogre::PanelOverlayElement>
{
public:
    /// Stands for the panel, handed out by the facade.
    COverlayPanelElement(Ogre::PanelOverlayElement* panel, const FacadeRef& theFacade)
        : COverlayPanelWrapper(panel, theFacade, "TorvaneApi::COverlayPanelElement")
    {
    }

    /// The panel's property table (every panel shares it); no row reaches
    /// the panel.
    static const Core::CPropertyTable& ClassProperties();

    using IOverlayPanelElement::Clone;
    /// A new panel of that name through the facade with this one's stored
    /// values, its "Component" "False"; the panel starts as the renderer
    /// makes it. Null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
