#ifndef PRISMANE_TREELOADER3D_H
#define PRISMANE_TREELOADER3D_H

// The API object of a page loader of trees at full 3-D positions: the
// shared tree-loader operations.

#include "graphics/objects/TreeLoaderWrapper.h"

#include "graphics/vegetation/TreeLoader3D.h"

namespace TorvaneApi
{

class CTreeLoader3D : public CTreeLoaderWrapper<ITreeLoader3D, Forests::TreeLoader3D>
{
public:
    /// Stands for the loader, handed out by the facade.
    CTreeLoader3D(Forests::TreeLoader3D* loader, const FacadeRef& theFacade);
};

}

#endif
