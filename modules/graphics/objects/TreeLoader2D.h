#ifndef PRISMANE_TREELOADER2D_H
#define PRISMANE_TREELOADER2D_H

// The API object of a page loader of trees on the ground plane; its own operations come with the vegetation kit.

#include "objects/KitObjectWrapper.h"

#include "scene/PagedGeometryManager.h"

namespace TorvaneApi
{

class CTreeLoader2D : public CKitObjectWrapper<ITreeLoader2D, Prismane::CPageLoader>
{
public:
    /// Stands for the loader, handed out by the facade.
    CTreeLoader2D(Prismane::CPageLoader* loader, const FacadeRef& theFacade);
};

}

#endif
