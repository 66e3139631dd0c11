#ifndef PRISMANE_API_PASS_H
#define PRISMANE_API_PASS_H

// The API object of one pass of a technique. The pass's user bindings hold
// the link, so the API object goes with the pass. Texture units have no user
// bindings: the pass's API object keeps theirs and releases them when it
// goes, so no unit's API object outlives its pass. It keeps no pointer to
// its technique's API object (found again from the pass when asked for).

#include "bridge/Wrapper.h"

#include <OGRE/OgrePass.h>

#include <unordered_map>

namespace TorvaneApi
{

class CTextureUnitState;

/// Borrows the pass: its technique creates and destroys it.
class CPass : public CWrapper<IPass, Ogre::Pass>
{
public:
    /// The pass's API object, with the facade of its technique's.
    CPass(Ogre::Pass* pass, const FacadeRef& theFacade);
    CPass(const CPass&) = delete;
    CPass& operator=(const CPass&) = delete;
    /// Releases the API objects of the pass's units.
    ~CPass() override;

    /// The pass's API object: the linked one, or a new one that becomes its
    /// link. Null for null.
    static CPass* Of(Ogre::Pass* pass, const FacadeRef& theFacade);

    /// The API object of one of this pass's units: the kept one, or a new
    /// one kept from now on. Null for null.
    CTextureUnitState* UnitWrapperOf(Ogre::TextureUnitState* unit);
    /// Releases the API object of the unit (if any): the unit is going.
    void ReleaseUnitWrapper(const Ogre::TextureUnitState* unit);
    /// Releases the API objects of all the pass's units: they are going.
    void ReleaseUnitWrappers();

private:
    std::unordered_map<const Ogre::TextureUnitState*, CTextureUnitState*> units;
};

}

#endif
