#include "graphics/scene/SurfaceListener.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>

namespace Prismane
{

CSurfaceListener::CSurfaceListener()
    : entity(nullptr), surface(nullptr), renderCamera(nullptr), sourceCamera(nullptr)
{
}

CSurfaceListener::~CSurfaceListener() {}

void CSurfaceListener::SetCameras(Ogre::Camera* render, CSurfaceCamera* owner, Ogre::Camera* source)
{
    renderCamera = render;
    surface = owner;
    sourceCamera = source;
}

void CSurfaceListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    FollowSource();
    ShowEntity(false);
}

void CSurfaceListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    FollowSource();
    ShowEntity(true);
}

void CSurfaceListener::FollowSource() const
{
    if (renderCamera == nullptr || sourceCamera == nullptr)
        return;
    // The world pose: the main camera may hang below a scene node. The
    // render camera's own reflection is applied on top by Ogre. Engine
    // cameras are posed by their own position and orientation, which Ogre
    // 1.12 keeps only as deprecated calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    renderCamera->setOrientation(sourceCamera->getDerivedOrientation());
    renderCamera->setPosition(sourceCamera->getDerivedPosition());
#pragma GCC diagnostic pop
}

void CSurfaceListener::ShowEntity(bool visible) const
{
    if (entity != nullptr)
        entity->setVisible(visible);
}

}
