#ifndef PRISMANE_COMPOSITOR_H
#define PRISMANE_COMPOSITOR_H

// The API object of a compositor resource (a chain of screen-space effects
// as defined, not its instance on a viewport).

#include "graphics/objects/ResourceWrapper.h"

#include <Core/PropertyTable.h>

// Ogre's compositor header leans on the resource declarations being there.
#include <OGRE/OgreResource.h>
#include <OGRE/OgreCompositor.h>

namespace TorvaneApi
{

/// Borrows the compositor: the compositor manager creates and destroys it.
/// Ogre's failures pass unchanged.
class CCompositor : public CResourceWrapper<ICompositor, Ogre::Compositor>
{
public:
    /// The API object of `compositor`, handed out by the facade behind `facade`.
    CCompositor(Ogre::Compositor* compositor, const FacadeRef& theFacade);

    /// The compositor's property table (every compositor shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// Removes the technique at that index; E_ITEM_NOT_FOUND past the last one.
    void RemoveTechnique(unsigned int index) override;
    /// The number of techniques.
    unsigned int GetNumTechniques() override;
    /// Removes every technique.
    void RemoveAllTechniques() override { GetOgreObject()->removeAllTechniques(); }
    /// The number of techniques the hardware supports.
    unsigned int GetNumSupportedTechniques() override;
    /// Whether the compositor is loaded by hand.
    bool isManuallyLoaded() override { return ManuallyLoaded(); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
