#ifndef PRISMANE_TERRAIN_H
#define PRISMANE_TERRAIN_H

// The API object of an editable terrain; its own operations come with the terrain kit.

#include "objects/KitObjectWrapper.h"

#include "scene/TerrainsManager.h"

namespace TorvaneApi
{

class CTerrain : public CKitObjectWrapper<ITerrain, Prismane::CEditableTerrain>
{
public:
    /// Stands for the terrain, handed out by the facade.
    CTerrain(Prismane::CEditableTerrain* terrain, const FacadeRef& theFacade);

    // Not built yet: picking the terrain with a ray (it waits for the terrain
    // kit). Answers E_FEATURE_NOT_SUPPORTED.
    std::pair<bool, TorvaneMath::CVector3> RayIntersects(const TorvaneMath::CVector3& origin,
                                                        const TorvaneMath::CVector3& direction) override;
};

}

#endif
