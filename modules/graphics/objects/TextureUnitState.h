#ifndef PRISMANE_API_TEXTUREUNITSTATE_H
#define PRISMANE_API_TEXTUREUNITSTATE_H

// The API object of one texture unit of a pass. Units have no user
// bindings: the API object of the unit's pass keeps it and releases it
// with itself (CPass::UnitWrapperOf), so it never outlives its pass.

#include "bridge/Wrapper.h"

#include <OGRE/OgreTextureUnitState.h>

namespace TorvaneApi
{

/// Borrows the unit: its pass creates and destroys it.
class CTextureUnitState : public CWrapper<ITextureUnitState, Ogre::TextureUnitState>
{
public:
    /// The unit's API object, with the facade of its pass's.
    CTextureUnitState(Ogre::TextureUnitState* unit, const FacadeRef& theFacade);

    /// The unit's API object, kept by its pass's API object (made for both
    /// when missing). Null for null.
    static CTextureUnitState* Of(Ogre::TextureUnitState* unit, const FacadeRef& theFacade);
};

}

#endif
