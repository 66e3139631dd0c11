#ifndef PRISMANE_OVERLAYCONTAINER_H
#define PRISMANE_OVERLAYCONTAINER_H

// The API object of an overlay container of no particular kind (any element
// that holds others). The overlay manager owns the container; the facade's
// element removals release this object. Callers hold the render critical
// section.

#include "graphics/objects/OverlayElementWrapper.h"

#include <OGRE/Overlay/OgreOverlayContainer.h>

namespace TorvaneApi
{

class COverlayContainer : public COverlayElementWrapper<IOverlayContainer, Ogre::OverlayContainer>
{
public:
    /// Stands for the container, handed out by the facade.
    COverlayContainer(Ogre::OverlayContainer* container, const FacadeRef& theFacade)
        : COverlayElementWrapper(container, theFacade)
    {
    }

    /// The container's property table (every container shares it); no row
    /// reaches the container.
    static const Core::CPropertyTable& ClassProperties();

    // Clone: CBase's, null: a container of no kind cannot be made anew.

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
