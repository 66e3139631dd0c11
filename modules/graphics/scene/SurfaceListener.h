#ifndef PRISMANE_SURFACELISTENER_H
#define PRISMANE_SURFACELISTENER_H

// Keeps a mirror's render camera on the main camera's pose around each
// render of the mirror's texture, and hides the mirror itself meanwhile so
// that it does not show up in its own reflection.

#include <OGRE/OgreRenderTargetListener.h>

namespace Ogre
{
class Camera;
class Entity;
}

namespace Prismane
{

class CSurfaceCamera;

class CSurfaceListener : public Ogre::RenderTargetListener
{
public:
    CSurfaceListener();
    ~CSurfaceListener() override;

    /// Before the texture renders: the render camera takes the source
    /// camera's pose, then the surface entity is hidden.
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    /// After the texture rendered: the render camera takes the source
    /// camera's pose again and the surface entity shows.
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;

    /// Links the listener to the camera that renders the texture, the
    /// surface it serves and the camera whose pose it follows.
    void SetCameras(Ogre::Camera* renderCamera, CSurfaceCamera* surface, Ogre::Camera* sourceCamera);
    /// The entity hidden while the texture renders.
    void SetEntity(Ogre::Entity* surfaceEntity) { entity = surfaceEntity; }

    /// The entity, owning surface and cameras the listener works with.
    Ogre::Entity* GetEntity() const { return entity; }
    CSurfaceCamera* GetSurface() const { return surface; }
    Ogre::Camera* GetRenderCamera() const { return renderCamera; }
    Ogre::Camera* GetSourceCamera() const { return sourceCamera; }

private:
    /// Puts the render camera at the source camera's world pose, when both
    /// are known.
    void FollowSource() const;
    void ShowEntity(bool visible) const;

    Ogre::Entity* entity;
    CSurfaceCamera* surface;
    Ogre::Camera* renderCamera;
    Ogre::Camera* sourceCamera;
};

}

#endif
