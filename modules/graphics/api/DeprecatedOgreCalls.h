#ifndef PRISMANE_DEPRECATEDOGRECALLS_H
#define PRISMANE_DEPRECATEDOGRECALLS_H

// Ogre calls that Ogre 1.12 marks deprecated but that cameras and lights of
// the API still stand for (their own position and direction, apart from any
// node): made in one file, built without the deprecation warning, so the
// rest of the module stays warning-free.

#include <OGRE/OgrePrerequisites.h>

namespace Prismane
{

}

#endif
