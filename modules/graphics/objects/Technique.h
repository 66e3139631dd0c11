#ifndef PRISMANE_API_TECHNIQUE_H
#define PRISMANE_API_TECHNIQUE_H

// The API object of one technique of a material. The technique's user
// bindings hold the link, so the API object goes with the technique (a
// removal, a material's end, Ogre called directly). It keeps no pointer to
// its material's API object: that one lives in the facade's side table and
// may be released first (the facade goes before the materials do), so the
// material's API object is found again from the technique when asked for.

#include "bridge/Wrapper.h"

#include <OGRE/OgreTechnique.h>

namespace TorvaneApi
{

/// Borrows the technique: its material creates and destroys it.
class CTechnique : public CWrapper<ITechnique, Ogre::Technique>
{
public:
    /// The technique's API object, with the facade of its material's.
    CTechnique(Ogre::Technique* technique, const FacadeRef& theFacade);

    /// The technique's API object: the linked one, or a new one that becomes
    /// its link. Null for null.
    static CTechnique* Of(Ogre::Technique* technique, const FacadeRef& theFacade);
};

}

#endif
