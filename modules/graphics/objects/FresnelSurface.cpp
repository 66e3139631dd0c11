#include "objects/FresnelSurface.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

CFresnelSurface::CFresnelSurface(Prismane::CWaterSurface* surface, const FacadeRef& theFacade)
    : CKitObjectWrapper<IFresnelSurface, Prismane::CWaterSurface>(surface, theFacade)
{
}

INode* CFresnelSurface::GetParentNode()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IFresnelSurface::GetParentNode", Core::kGraphicsApiSource, __LINE__);
}

void CFresnelSurface::SetMaterialName(const std::string&)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IFresnelSurface::SetMaterialName", Core::kGraphicsApiSource, __LINE__);
}

std::string CFresnelSurface::GetMaterialName()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IFresnelSurface::GetMaterialName", Core::kGraphicsApiSource, __LINE__);
}

void CFresnelSurface::SetPlaneSize(const TorvaneMath::CVector3&)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IFresnelSurface::SetPlaneSize", Core::kGraphicsApiSource, __LINE__);
}

}
