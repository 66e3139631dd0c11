#ifndef PRISMANE_GRASSLOADER_H
#define PRISMANE_GRASSLOADER_H

// The API object of a grass page loader; its own operations come with the vegetation kit.

#include "objects/KitObjectWrapper.h"

#include "scene/PagedGeometryManager.h"

namespace TorvaneApi
{

class CGrassLoader : public CKitObjectWrapper<IGrassLoader, Prismane::CPageLoader>
{
public:
    /// Stands for the loader; made without a facade.
    explicit CGrassLoader(Prismane::CPageLoader* loader);
};

}

#endif
