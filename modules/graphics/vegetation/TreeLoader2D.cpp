/*
 * Plugs a caller's height callback into the grid store, which queries it through treeHeight during
 * page loads and iteration.
 */
#include "graphics/vegetation/TreeLoader2D.h"

namespace Forests
{

TreeLoader2D::TreeLoader2D(PagedGeometry* geometry, const Ogre::TRect<Ogre::Real>& bounds)
    : TreeLoaderGrid<TreeEntry2D>(geometry, bounds, "Forests::TreeLoader2D"),
      heightFunction(nullptr),
      heightFunctionUserData(nullptr)
{
}

// Reloads nothing: pages already loaded keep their old heights until they load again.
void TreeLoader2D::setHeightFunction(HeightFunction function, void* userData)
{
    heightFunction = function;
    heightFunctionUserData = userData;
}

Ogre::Real TreeLoader2D::treeHeight(const TreeEntry2D&, Ogre::Real x, Ogre::Real z) const
{
    return heightFunction != nullptr ? heightFunction(x, z, heightFunctionUserData) : 0;
}

}
