#include "objects/TreeLoader2D.h"

namespace TorvaneApi
{

CTreeLoader2D::CTreeLoader2D(Prismane::CPageLoader* loader, const FacadeRef& theFacade)
    : CKitObjectWrapper(loader, theFacade)
{
}

}
