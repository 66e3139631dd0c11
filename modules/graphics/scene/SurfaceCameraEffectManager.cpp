/*
 * Creates camera surfaces, registers them by name and renders them together. The long
 * AddCameraSurface builds a surface and passes it to the short one, which takes ownership only
 * when the name is free. SetSceneManager has to come first, as surfaces reach the scene through
 * their manager.
 */
#include "graphics/scene/SurfaceCameraEffectManager.h"

#include <Core/CoreException.h>

#include <OGRE/OgreException.h>
#include <OGRE/OgreSceneManager.h>

#include <memory>

namespace Prismane
{

CSurfaceCameraEffectManager::CSurfaceCameraEffectManager() : sceneManager(nullptr) {}

CSurfaceCameraEffectManager::~CSurfaceCameraEffectManager()
{
    Release();
}

CSurfaceCamera* CSurfaceCameraEffectManager::AddCameraSurface(
    const std::string& name, const std::string& parentNodeName, const std::string& cameraName, int enabled,
    const Ogre::Vector3& upVector, const Ogre::Vector3& normal, const Ogre::Vector3& size,
    const std::string& materialName, const Ogre::Vector3&, const Ogre::Vector3& textureSize,
    unsigned int tiling, const Ogre::Vector3& segments, bool mirror)
{
    // A surface switched on with a material is known by the material's
    // name. Checked before building: a second surface of a taken name would
    // only collide with the first one's Ogre resources.
    const std::string key = enabled && !materialName.empty() ? materialName : name;
    if (sceneManager == nullptr || GetInstance(key) != nullptr)
        return nullptr;
    std::unique_ptr<CSurfaceCamera> surface;
    try
    {
        // getCamera throws for an unknown name, and "MainCamera" is looked up even for a screen,
        // so both cameras must exist.
        Ogre::Camera* renderCamera = sceneManager->getCamera(cameraName);
        Ogre::Camera* sourceCamera = sceneManager->getCamera("MainCamera");
        surface.reset(new CSurfaceCamera(name, parentNodeName, renderCamera, sourceCamera,
                                         mirror ? CSurfaceCamera::MODE_MIRROR : CSurfaceCamera::MODE_SCREEN, this));
        // The plane comes first, so that SetEnabled finds an entity to give the material to.
        surface->BuildPlane(size, tiling, upVector, normal, segments);
        surface->SetEnabled(materialName, textureSize, enabled);
    }
    catch (const Ogre::Exception& error)
    {
        // As this leaves the function, the unique_ptr destroys the half-built surface, and its
        // Cleanup gives back the Ogre resources.
        throw Core::CCoreException(Core::CCoreException::E_ITEM_NOT_FOUND,
                                   "! CAMERA SURFACE MANAGER - " + error.getDescription(),
                                   "CSurfaceCameraEffectManager::AddCameraSurface", ".\\SurfaceCameraEffectManager",
                                   52);
    }
    // The name is tested again here: if the switch-on failed, the surface has fallen back from the
    // material's name to its own, which the first test did not cover. Ownership is released only
    // once it is registered.
    if (!AddCameraSurface(surface.get()))
        return nullptr;
    return surface.release();
}

bool CSurfaceCameraEffectManager::AddCameraSurface(CSurfaceCamera* surface)
{
    if (surface == nullptr || GetInstance(surface->GetName()) != nullptr)
        return false;
    surface->SetManager(this);
    return AddInstance(surface->GetName(), surface);
}

void CSurfaceCameraEffectManager::ReleaseCameraSurface(const std::string& name)
{
    RemoveInstance(name);
}

CSurfaceCamera* CSurfaceCameraEffectManager::GetCameraSurface(const std::string& name)
{
    return GetInstance(name);
}

void CSurfaceCameraEffectManager::UpdateSurfaces()
{
    for (const auto& entry : entries)
        entry.second->Update();
}

void CSurfaceCameraEffectManager::Release()
{
    Core::CCollection<std::string, CSurfaceCamera>::Release();
}

}
