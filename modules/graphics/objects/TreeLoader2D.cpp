/*
 * Adds the ground height function to the shared tree-loader operations, passing it on with a null
 * second argument.
 */
#include "graphics/objects/TreeLoader2D.h"

namespace TorvaneApi
{

CTreeLoader2D::CTreeLoader2D(Forests::TreeLoader2D* loader, const FacadeRef& theFacade)
    : CTreeLoaderWrapper(loader, theFacade, "TorvaneApi::CTreeLoader2D")
{
}

void CTreeLoader2D::SetHeightFunction(PAGED_GEOMETRY_HEIGHT_FUNCTION function)
{
    GetEngineObject()->setHeightFunction(function, nullptr);
}

}
