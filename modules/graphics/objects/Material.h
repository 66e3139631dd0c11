#ifndef PRISMANE_API_MATERIAL_H
#define PRISMANE_API_MATERIAL_H

// The API object of a material resource. Materials carry no user bindings:
// their link back lives in the facade's side table (ApiSideLinks.h), which
// releases the API object once the material is gone.

#include "bridge/Wrapper.h"

#include <OGRE/OgreMaterial.h>

namespace TorvaneApi
{

/// Borrows the material: the material manager creates and destroys it.
class CMaterial : public CWrapper<IMaterial, Ogre::Material>
{
public:
    /// The material's API object; `facade` may be empty for materials
    /// reached before any facade handed them out.
    CMaterial(Ogre::Material* material, const FacadeRef& theFacade);
};

}

#endif
