#include "objects/FresnelSurface.h"

namespace TorvaneApi
{

CFresnelSurface::CFresnelSurface(Prismane::CWaterSurface* surface, const FacadeRef& facade)
    : CKitObjectWrapper<IFresnelSurface, Prismane::CWaterSurface>(surface, facade)
{
}

}
