#ifndef PRISMANE_RESOURCEWRAPPERS_H
#define PRISMANE_RESOURCEWRAPPERS_H

// The API objects of Ogre's resources. Resources carry no user bindings:
// their links live in the facade's side table (ApiSideLinks.h), which
// releases an API object once its resource is gone.

#include "Wrapper.h"

#include <OGRE/OgreTexture.h>

namespace TorvaneApi
{

/// A texture resource.
class CTexture : public CWrapper<ITexture, Ogre::Texture>
{
public:
    using CWrapper::CWrapper;
};

}

#endif
