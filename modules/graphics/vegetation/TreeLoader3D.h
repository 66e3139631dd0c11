#ifndef FORESTS_TREELOADER3D_H
#define FORESTS_TREELOADER3D_H

// Trees that keep the height they were given, for ground no height function
// describes (bridges, caves, floating islands), at twelve bytes a tree.

#include "graphics/vegetation/TreeLoaderGrid.h"

namespace Forests
{

/// The iterator over a 3D loader's trees.
typedef TreeIterator<TreeEntry3D> TreeIterator3D;

class TreeLoader3D : public TreeLoaderGrid<TreeEntry3D>
{
public:
    /// No trees over bounds widened to geom's page grid (geom is not owned),
    /// no colour map, scales 0 to 2.
    TreeLoader3D(PagedGeometry* geom, const Ogre::TRect<Ogre::Real>& bounds);
};

}

#endif
