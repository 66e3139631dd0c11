#ifndef PRISMANE_ANYRESOURCEGROUP_H
#define PRISMANE_ANYRESOURCEGROUP_H

// The group name that makes an Ogre look-up find a resource in whatever group
// holds it, as the string the look-ups take: Ogre's RGN_AUTODETECT is a C
// string, so handing it over builds a string on every call.

#include <OGRE/OgreResourceGroupManager.h>

namespace Prismane
{

inline const Ogre::String& AnyGroup() { return Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME; }

}

#endif
