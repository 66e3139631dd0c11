#ifndef PRISMANE_WATERLISTENER_H
#define PRISMANE_WATERLISTENER_H

// What both render-texture listeners of a water surface share: the camera
// that renders the texture, the water entity and plane, and the surface
// whose node lists say what to hide while the texture renders.

#include <OGRE/OgreRenderTargetListener.h>

#include <vector>

namespace Ogre
{
class Camera;
class Entity;
class MovablePlane;
class SceneNode;
}

namespace Prismane
{

class CWaterSurface;

class CWaterListener : public Ogre::RenderTargetListener
{
public:
    CWaterListener();
    ~CWaterListener() override;

    /// Points the listener at the camera rendering the texture, the water
    /// entity, the water plane and the surface they belong to.
    void Set(Ogre::Camera* renderCamera, Ogre::Entity* waterEntity, const Ogre::MovablePlane* waterPlane,
             CWaterSurface* owner);

    /// The camera, entity, plane and surface the listener works with.
    Ogre::Camera* GetCamera() const { return camera; }
    Ogre::Entity* GetEntity() const { return entity; }
    const Ogre::MovablePlane* GetPlane() const { return plane; }
    CWaterSurface* GetSurface() const { return surface; }

protected:
    /// Shows or hides the water entity and, with their children, the nodes.
    void ShowWater(bool visible, const std::vector<Ogre::SceneNode*>& nodes) const;

    Ogre::Camera* camera;
    Ogre::Entity* entity;
    const Ogre::MovablePlane* plane;
    CWaterSurface* surface;
};

}

#endif
