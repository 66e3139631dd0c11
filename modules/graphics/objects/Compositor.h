#ifndef PRISMANE_COMPOSITOR_H
#define PRISMANE_COMPOSITOR_H

// The API object of a compositor resource (a chain of screen-space effects
// as defined, not its instance on a viewport).

#include "bridge/Wrapper.h"

// Ogre's compositor header leans on the resource declarations being there.
#include <OGRE/OgreResource.h>
#include <OGRE/OgreCompositor.h>

namespace TorvaneApi
{

class CCompositor : public CWrapper<ICompositor, Ogre::Compositor>
{
public:
    /// The API object of `compositor`, handed out by the facade behind `facade`.
    CCompositor(Ogre::Compositor* compositor, const FacadeRef& theFacade);
};

}

#endif
