#ifndef PRISMANE_SURFACECAMERA_H
#define PRISMANE_SURFACECAMERA_H

// A plane in the scene that shows what another camera sees, rendered into a
// texture of its own: a screen (the camera stays where it is) or a mirror
// (the camera follows the main camera, reflected about the plane).

#include "graphics/scene/SurfaceListener.h"

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMovablePlane.h>
#include <OGRE/OgreTexture.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre
{
class Camera;
class Entity;
class RenderTarget;
class SceneManager;
class SceneNode;
class TextureUnitState;
}

namespace Prismane
{

class CSurfaceCameraEffectManager;

class CSurfaceCamera
{
public:
    /// What the render camera does: stay put, or mirror the main camera.
    enum EMode : std::uint8_t
    {
        MODE_SCREEN = 0,
        MODE_MIRROR = 1
    };

    /// A surface of that name under the parent node ("SceneRoot" is the root
    /// node), rendered by renderCamera; mode 1 makes it a mirror of
    /// sourceCamera. A parent node that cannot be found is reported in a
    /// message box and the surface stays without one.
    CSurfaceCamera(const std::string& name, const std::string& parentNodeName, Ogre::Camera* renderCamera,
                   Ogre::Camera* sourceCamera, int mode, CSurfaceCameraEffectManager* manager);
    /// Cleanup.
    ~CSurfaceCamera();

    CSurfaceCamera(const CSurfaceCamera&) = delete;
    CSurfaceCamera& operator=(const CSurfaceCamera&) = delete;

    /// Creates the plane mesh and its entity on the parent node, the plane
    /// through the node's position along the normal's axis. False (nothing
    /// raised) without a parent node or when Ogre refuses.
    bool BuildPlane(const Ogre::Vector3& size, unsigned int tiling, const Ogre::Vector3& upVector,
                    const Ogre::Vector3& normal, const Ogre::Vector3& segments);
    /// Switches the surface on or off. The first switch-on creates the
    /// render texture, its viewport and the material showing it (the named
    /// material, which then also names the surface, or one of its own).
    /// False (nothing raised) when Ogre refuses.
    bool SetEnabled(const std::string& materialName, const Ogre::Vector3& textureSize, int enable);
    /// Renders the texture now and swaps it; nothing before the first
    /// switch-on.
    void Update();
    /// Removes from Ogre what this surface created: listener, texture and
    /// its target, the texture unit or material, entity and mesh; the render
    /// camera stops reflecting.
    void Cleanup();

    /// The surface's name: the key in its manager.
    const std::string& GetName() const { return name; }
    /// The manager the surface belongs to; the scene manager comes from it.
    CSurfaceCameraEffectManager* GetManager() const { return manager; }
    void SetManager(CSurfaceCameraEffectManager* owner) { manager = owner; }
    /// The camera rendering the texture.
    Ogre::Camera* GetRenderCamera() const { return renderCamera; }
    /// The texture's render target; null until first switched on.
    Ogre::RenderTarget* GetRenderTarget() const { return renderTarget; }
    /// The surface's plane, in world coordinates.
    const Ogre::MovablePlane& GetPlane() const { return plane; }
    /// The plane's entity; null until the plane is built.
    Ogre::Entity* GetEntity() const { return entity; }
    /// The node carrying the entity; null when its look-up failed.
    Ogre::SceneNode* GetParentNode() const { return parentNode; }
    /// The name of the texture, mesh and entity (the name given at
    /// construction, which stays when a material renames the surface).
    const std::string& GetResourceName() const { return resourceName; }
    /// 1 while switched on.
    int GetEnabled() const { return enabled; }
    /// MODE_SCREEN or MODE_MIRROR.
    std::uint8_t GetMode() const { return mode; }

private:
    Ogre::SceneManager* SceneManager() const;
    Ogre::SceneNode* FindParentNode(const std::string& parentNodeName) const;
    /// The first switch-on's set-up; false with nothing left behind when
    /// Ogre refuses a step.
    bool CreateTarget(const std::string& materialName, const Ogre::Vector3& textureSize);
    void CreateTexture(const Ogre::Vector3& textureSize);
    void ShowTextureIn(const std::string& materialName);
    void MakeMirror();
    /// Undoes CreateTarget.
    void ReleaseTarget();
    void RemoveTextureUnit();
    void DestroyEntity();

    CSurfaceCameraEffectManager* manager;
    CSurfaceListener listener;
    std::string name;
    Ogre::Camera* renderCamera;
    Ogre::RenderTarget* renderTarget;
    Ogre::MovablePlane plane;
    Ogre::Entity* entity;
    Ogre::SceneNode* parentNode;
    std::int32_t enabled;
    std::uint8_t mode;

    // What Cleanup has to give back: only the resources this surface made,
    // so a surface that failed half-way never touches another one's.
    std::string resourceName;
    Ogre::MeshPtr mesh;
    Ogre::TexturePtr texture;
    Ogre::MaterialPtr material;
    bool ownMaterial;
    Ogre::TextureUnitState* textureUnit;
    bool reflecting;
};

}

#endif
