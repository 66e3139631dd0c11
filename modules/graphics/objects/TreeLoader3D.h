#ifndef PRISMANE_TREELOADER3D_H
#define PRISMANE_TREELOADER3D_H

// The API object of a page loader of trees at full 3-D positions; its own operations come with the vegetation kit.

#include "objects/KitObjectWrapper.h"

#include "scene/PagedGeometryManager.h"

namespace TorvaneApi
{

class CTreeLoader3D : public CKitObjectWrapper<ITreeLoader3D, Prismane::CPageLoader>
{
public:
    /// Stands for the loader, handed out by the facade.
    CTreeLoader3D(Prismane::CPageLoader* loader, const FacadeRef& theFacade);
};

}

#endif
