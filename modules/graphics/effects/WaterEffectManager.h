#ifndef PRISMANE_WATEREFFECTMANAGER_H
#define PRISMANE_WATEREFFECTMANAGER_H

// The scene's water surfaces by name. The application manager owns one,
// hands it the scene manager and initialises it when the scene is created,
// and releases the surfaces before a scene load (before the scene's
// entities are destroyed).

#include "graphics/effects/WaterSurface.h"

#include <Core/Collection.h>

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre
{
class SceneManager;
}

namespace Prismane
{

class CWaterEffectManager : public Core::CCollection<std::string, CWaterSurface>
{
public:
    CWaterEffectManager();
    /// Releases every surface (the collection itself deletes none).
    ~CWaterEffectManager() override;

    /// Makes the manager usable. Checks whether the render system runs the
    /// shaders water needs; the manager is initialised either way.
    void Init();
    /// Builds a complete surface: its render textures (texture size x and
    /// y), plane and entity, switched on or off. Null before Init. A taken
    /// name raises E_ALREADY_EXISTS, a plane that cannot be built or an Ogre error
    /// E_INVALID_OPERATION; nothing of the failed surface stays.
    CWaterSurface* AddWaterSurface(const std::string& name, const std::string& parentNodeName,
                                   const std::string& materialName, bool refraction,
                                   const Ogre::Vector3& textureSize, const Ogre::Vector3& planeSize,
                                   unsigned int tiling, const Ogre::Vector3& upVector, const Ogre::Vector3& normal,
                                   const Ogre::Vector3& segments, bool enabled);
    /// Registers the surface under its name and creates its render
    /// textures; nothing before Init. A taken name raises E_ALREADY_EXISTS, an Ogre
    /// error E_ITEM_NOT_FOUND; the surface then stays the caller's.
    void AddWaterSurface(CWaterSurface* surface);
    /// Switches off, removes and deletes the surface of that name; a
    /// missing name raises E_ALREADY_EXISTS. Nothing before Init.
    void ReleaseWaterSurface(const std::string& name);
    /// The surface of that name; null when missing or before Init.
    CWaterSurface* GetWaterSurface(const std::string& name);
    /// Deletes every surface, giving back its Ogre resources; nothing
    /// before Init.
    void Release() override;

    /// The scene manager surfaces are made in.
    void SetSceneManager(Ogre::SceneManager* scene) { sceneManager = scene; }
    Ogre::SceneManager* GetSceneManager() const { return sceneManager; }
    /// Whether Init has run.
    bool IsInitialised() const { return initialised != 0; }
    /// Whether Init found vertex and fragment programs of a usable syntax.
    bool IsSupported() const { return supported; }

private:
    static bool RenderSystemSupportsWater();

    Ogre::SceneManager* sceneManager;
    std::int32_t initialised;
    bool supported;
};

}

#endif
