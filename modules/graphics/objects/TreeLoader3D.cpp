#include "objects/TreeLoader3D.h"

namespace TorvaneApi
{

CTreeLoader3D::CTreeLoader3D(Prismane::CPageLoader* loader, const FacadeRef& theFacade)
    : CKitObjectWrapper(loader, theFacade)
{
}

}
