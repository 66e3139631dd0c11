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
    CFresnelSurface(Prismane::CWaterSurface* surface, const FacadeRef& theFacade);

    /// The wrapped surface.
    Prismane::CWaterSurface* GetSurface() const { return GetEngineObject(); }

    // Not built yet: the surface's own operations (they wait for the water
    // surface family; so far the facade only makes, finds and removes
    // surfaces). Each answers E_FEATURE_NOT_SUPPORTED.
    INode* GetParentNode() override;
    void SetMaterialName(const std::string& name) override;
    std::string GetMaterialName() override;
    void SetPlaneSize(const TorvaneMath::CVector3& size) override;
};

}

#endif
