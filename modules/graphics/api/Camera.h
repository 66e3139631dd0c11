#ifndef PRISMANE_CAMERA_H
#define PRISMANE_CAMERA_H

// The API object of a camera.

#include "MovableWrapper.h"

#include <OGRE/OgreCamera.h>

namespace TorvaneApi
{

/// A camera of the scene.
class CCamera : public CMovableWrapper<ICamera, Ogre::Camera>
{
public:
    CCamera(Ogre::Camera* camera, const FacadeRef& facade) : CMovableWrapper(camera, facade, Core::BOT_CAMERA) {}
};

}

#endif
