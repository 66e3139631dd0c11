#ifndef FORESTS_TREELOADER2D_H
#define FORESTS_TREELOADER2D_H

// Trees kept on the ground plane only: a page asks the height function for
// each tree's height as it loads, so trees follow a terrain that changes
// and cost six bytes each.

#include "graphics/vegetation/TreeLoaderGrid.h"

namespace Forests
{

/// The iterator over a 2D loader's trees.
typedef TreeIterator<TreeEntry2D> TreeIterator2D;

class TreeLoader2D : public TreeLoaderGrid<TreeEntry2D>
{
public:
    /// The height at (x, z), given the user data set with it.
    typedef Ogre::Real (*HeightFunction)(Ogre::Real x, Ogre::Real z, void* userData);

    /// No trees over bounds widened to geom's page grid (geom is not owned),
    /// no colour map, scales 0 to 2, height 0 everywhere.
    TreeLoader2D(PagedGeometry* geom, const Ogre::TRect<Ogre::Real>& bounds);

    /// Sets where heights come from; null means height 0.
    void setHeightFunction(HeightFunction function, void* userData = nullptr);

protected:
    /// The height function's height at (x, z), or 0 without one.
    Ogre::Real treeHeight(const TreeEntry2D& entry, Ogre::Real x, Ogre::Real z) const override;

private:
    HeightFunction heightFunction;
    void* heightFunctionUserData;
};

}

#endif
