#pragma once

// Page descriptions as a detail level hands them to its loaders, for the
// vegetation tests that drive page kinds and loaders without a geometry.

#include "graphics/vegetation/PageLoader.h"

#include <OGRE/OgreCommon.h>
#include <OGRE/OgreVector.h>

namespace VegetationTest
{

/// The page of square cells `size` units wide at the indices (x, z), its
/// centre in the middle of its cell, with no user data.
inline Forests::PageDescription PageAt(int x, int z, Ogre::Real size)
{
    Forests::PageDescription page;
    page.bounds = Ogre::TRect<Ogre::Real>(x * size, z * size, (x + 1) * size, (z + 1) * size);
    page.centerPoint = Ogre::Vector3((x + 0.5f) * size, 0, (z + 0.5f) * size);
    page.xIndex = x;
    page.zIndex = z;
    page.userData = nullptr;
    return page;
}

}
