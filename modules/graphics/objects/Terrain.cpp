#include "objects/Terrain.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

CTerrain::CTerrain(Prismane::CEditableTerrain* terrain, const FacadeRef& theFacade)
    : CKitObjectWrapper(terrain, theFacade)
{
}

std::pair<bool, TorvaneMath::CVector3> CTerrain::RayIntersects(const TorvaneMath::CVector3&,
                                                               const TorvaneMath::CVector3&)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "TorvaneApi::ITerrain::RayIntersects",
                        Core::kGraphicsApiSource, __LINE__);
}

}
