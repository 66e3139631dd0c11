#ifndef PRISMANE_PAGEDGEOMETRY_H
#define PRISMANE_PAGEDGEOMETRY_H

// The API object of a paged geometry; its own operations come with the vegetation kit.

#include "objects/KitObjectWrapper.h"

#include "scene/PagedGeometryManager.h"

namespace TorvaneApi
{

class CPagedGeometry : public CKitObjectWrapper<IPagedGeometry, Prismane::CPagedVegetation>
{
public:
    /// Stands for the paged geometry, handed out by the facade.
    CPagedGeometry(Prismane::CPagedVegetation* geometry, const FacadeRef& theFacade);
};

}

#endif
