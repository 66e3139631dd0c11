#ifndef PRISMANE_LIGHT_H
#define PRISMANE_LIGHT_H

// The API object of a light.

#include "MovableWrapper.h"

#include <OGRE/OgreLight.h>

namespace TorvaneApi
{

/// A light of the scene.
class CLight : public CMovableWrapper<ILight, Ogre::Light>
{
public:
    CLight(Ogre::Light* light, const FacadeRef& facade) : CMovableWrapper(light, facade, Core::BOT_LIGHT) {}
};

}

#endif
