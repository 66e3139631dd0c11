/*
 * Supplies the class name used in errors; the base template does the rest.
 */
#include "graphics/objects/TreeLoader3D.h"

namespace TorvaneApi
{

CTreeLoader3D::CTreeLoader3D(Forests::TreeLoader3D* loader, const FacadeRef& theFacade)
    : CTreeLoaderWrapper(loader, theFacade, "TorvaneApi::CTreeLoader3D")
{
}

}
