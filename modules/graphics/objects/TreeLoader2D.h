#ifndef PRISMANE_TREELOADER2D_H
#define PRISMANE_TREELOADER2D_H

// The API object of a page loader of trees on the ground plane: the shared
// tree-loader operations, and the ground the trees stand on.

#include "graphics/objects/TreeLoaderWrapper.h"

#include "graphics/vegetation/TreeLoader2D.h"

namespace TorvaneApi
{

class CTreeLoader2D : public CTreeLoaderWrapper<ITreeLoader2D, Forests::TreeLoader2D>
{
public:
    /// Stands for the loader, handed out by the facade.
    CTreeLoader2D(Forests::TreeLoader2D* loader, const FacadeRef& theFacade);

    void SetHeightFunction(PAGED_GEOMETRY_HEIGHT_FUNCTION function) override;
};

}

#endif
