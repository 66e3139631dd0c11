/*
 * Supplies only the guard name; the inherited treeHeight reads each record's height.
 */
#include "graphics/vegetation/TreeLoader3D.h"

namespace Forests
{

TreeLoader3D::TreeLoader3D(PagedGeometry* geometry, const Ogre::TRect<Ogre::Real>& bounds)
    : TreeLoaderGrid<TreeEntry3D>(geometry, bounds, "Forests::TreeLoader3D")
{
}

}
