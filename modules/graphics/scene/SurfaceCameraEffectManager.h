#ifndef PRISMANE_SURFACECAMERAEFFECTMANAGER_H
#define PRISMANE_SURFACECAMERAEFFECTMANAGER_H

// The scene's camera surfaces by name. The application manager owns one,
// hands it the scene manager when the scene is created, renders the
// surfaces at the end of every frame and releases them before a scene or
// project load (before the scene's entities are destroyed).

#include "graphics/scene/SurfaceCamera.h"

#include <Core/Collection.h>

#include <OGRE/OgreVector.h>

#include <string>

namespace Ogre
{
class SceneManager;
}

namespace Prismane
{

class CSurfaceCameraEffectManager : public Core::CCollection<std::string, CSurfaceCamera>
{
public:
    CSurfaceCameraEffectManager();
    /// Releases every surface (the collection itself deletes none).
    ~CSurfaceCameraEffectManager() override;

    /// Builds a surface rendered by the camera of that name (a mirror of
    /// "MainCamera" when mirror is true), switches it on or off and
    /// registers it under its name (the material name when one is given).
    /// A taken name is refused before anything is built: null. An Ogre error
    /// (such as an unknown camera) raises E_ITEM_NOT_FOUND.
    CSurfaceCamera* AddCameraSurface(const std::string& name, const std::string& parentNodeName,
                                     const std::string& cameraName, int enabled, const Ogre::Vector3& upVector,
                                     const Ogre::Vector3& normal, const Ogre::Vector3& size,
                                     const std::string& materialName, const Ogre::Vector3& unused,
                                     const Ogre::Vector3& textureSize, unsigned int tiling,
                                     const Ogre::Vector3& segments, bool mirror);
    /// Makes this the surface's manager and registers it under its name.
    /// False when the name is taken: the surface then stays the caller's.
    bool AddCameraSurface(CSurfaceCamera* surface);
    /// Removes and deletes the surface of that name; nothing when missing.
    void ReleaseCameraSurface(const std::string& name);
    /// The surface of that name, or null.
    CSurfaceCamera* GetCameraSurface(const std::string& name);
    /// Renders every surface's texture (in name order) and swaps it.
    void UpdateSurfaces();
    /// Deletes every surface, giving back its Ogre resources.
    void Release() override;

    /// The scene manager surfaces are made in.
    void SetSceneManager(Ogre::SceneManager* scene) { sceneManager = scene; }
    Ogre::SceneManager* GetManager() const { return sceneManager; }

private:
    Ogre::SceneManager* sceneManager;
};

}

#endif
