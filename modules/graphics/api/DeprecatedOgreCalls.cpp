#include "DeprecatedOgreCalls.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreLight.h>

namespace Prismane
{

// ---- cameras -------------------------------------------------------------

// ---- lights --------------------------------------------------------------

}
