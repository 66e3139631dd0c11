#ifndef PRISMANE_FRESNELSURFACE_H
#define PRISMANE_FRESNELSURFACE_H

// The API object of a water surface. The surface holds it in its link and
// releases it when the surface goes, whoever deletes the surface.

#include "objects/KitObjectWrapper.h"

#include "effects/WaterSurface.h"

namespace TorvaneApi
{

class CFresnelSurface : public CKitObjectWrapper<IFresnelSurface, Prismane::CWaterSurface>
{
public:
    /// Stands for `surface`, named after it; builds no property table and
    /// links nothing (the facade sets the surface's link).
    CFresnelSurface(Prismane::CWaterSurface* surface, const FacadeRef& facade);

    /// The wrapped surface.
    Prismane::CWaterSurface* GetSurface() const { return GetEngineObject(); }
};

}

#endif
