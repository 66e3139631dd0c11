#ifndef PRISMANE_TEXTURE_H
#define PRISMANE_TEXTURE_H

// The API object of a texture resource. Resources carry no user bindings:
// the link lives in the facade's side table (ApiSideLinks.h), which releases
// the API object once its texture is gone.

#include "bridge/Wrapper.h"

#include <OGRE/OgreTexture.h>

namespace TorvaneApi
{

class CTexture : public CWrapper<ITexture, Ogre::Texture>
{
public:
    /// The API object of `texture`, handed out by the facade behind `facade`.
    CTexture(Ogre::Texture* texture, const FacadeRef& theFacade);
};

}

#endif
