#ifndef PRISMANE_MULTIRENDERTARGET_H
#define PRISMANE_MULTIRENDERTARGET_H

// The API object of a target that renders into several textures at once.
// The render system owns the target; the facade drops the link when it
// destroys the target.

#include "bridge/Wrapper.h"

#include <OGRE/OgreRenderTexture.h>

namespace TorvaneApi
{

class CMultiRenderTarget : public CWrapper<IMultiRenderTarget, Ogre::MultiRenderTarget>
{
public:
    /// The API object of `target`, handed out by the facade behind `facade`.
    CMultiRenderTarget(Ogre::MultiRenderTarget* target, const FacadeRef& theFacade);
};

}

#endif
