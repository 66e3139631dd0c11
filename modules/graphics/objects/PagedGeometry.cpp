#include "objects/PagedGeometry.h"

namespace TorvaneApi
{

CPagedGeometry::CPagedGeometry(Prismane::CPagedVegetation* geometry, const FacadeRef& theFacade)
    : CKitObjectWrapper(geometry, theFacade)
{
}

}
