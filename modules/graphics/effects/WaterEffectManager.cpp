/*
 * Keeps the water surfaces in the inherited collection and turns Ogre errors raised while making
 * them into core exceptions. Init has to run first, and a scene manager must be set before a
 * surface is added, because surfaces fetch it from here. The long AddWaterSurface constructs a
 * surface, lets the short overload register it and create its textures, then builds the plane and
 * switches it on.
 */
#include "graphics/effects/WaterEffectManager.h"

#include <Core/CoreException.h>

#include <OGRE/OgreException.h>
#include <OGRE/OgreGpuProgramManager.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderSystemCapabilities.h>
#include <OGRE/OgreRoot.h>

#include <memory>

namespace Prismane
{

namespace
{

const char* const kWaterSourceFile = ".\\WaterEffectManager";
const std::string kWaterPrefix = "! WATER MANAGER - ";

// Gives every error the same prefix, so "Cannot set water plane" reads "! WATER MANAGER - Cannot
// set water plane". Function and line are whatever the caller passes.
[[noreturn]] void Raise(Core::CCoreException::ERROR_CODE code, const std::string& description, const char* function,
                        int line)
{
    throw Core::CCoreException(code, kWaterPrefix + description, function, kWaterSourceFile, line);
}

}

CWaterEffectManager::CWaterEffectManager() : sceneManager(nullptr), initialised(0), supported(false) {}

CWaterEffectManager::~CWaterEffectManager()
{
    // Within a destructor this reaches this class's own Release. Each surface being deleted asks
    // this manager for the scene manager, which must therefore still be valid or null.
    Release();
}

void CWaterEffectManager::Init()
{
    // Water without shaders only shows its plain material: the surfaces
    // are still made, so a scene loads the same everywhere.
    supported = RenderSystemSupportsWater();
    initialised = 1;
}

// Walks from root to render system to capabilities and answers false at the first null, so calling
// it before Ogre is fully set up is no error.
bool CWaterEffectManager::RenderSystemSupportsWater()
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    Ogre::RenderSystem* renderSystem = root != nullptr ? root->getRenderSystem() : nullptr;
    const Ogre::RenderSystemCapabilities* capabilities =
        renderSystem != nullptr ? renderSystem->getCapabilities() : nullptr;
    if (capabilities == nullptr || !capabilities->hasCapability(Ogre::RSC_VERTEX_PROGRAM) ||
        !capabilities->hasCapability(Ogre::RSC_FRAGMENT_PROGRAM))
        return false;
    const Ogre::GpuProgramManager* programs = Ogre::GpuProgramManager::getSingletonPtr();
    // One fragment syntax is enough: a system with ps_2_0 but no arbfp1 passes. For vertex
    // programs only the capability above counts.
    return programs != nullptr &&
           (programs->isSyntaxSupported("arbfp1") || programs->isSyntaxSupported("ps_2_0") ||
            programs->isSyntaxSupported("ps_1_4"));
}

CWaterSurface* CWaterEffectManager::AddWaterSurface(const std::string& name, const std::string& parentNodeName,
                                                    const std::string& materialName, bool refraction,
                                                    const Ogre::Vector3& textureSize,
                                                    const Ogre::Vector3& planeSize, unsigned int tiling,
                                                    const Ogre::Vector3& upVector, const Ogre::Vector3& normal,
                                                    const Ogre::Vector3& segments, bool enabled)
{
    // Before Init nobody would own the surface.
    if (!initialised)
        return nullptr;
    // Holds the surface until it is registered: if the overload below raises, the surface is
    // deleted on the way out.
    std::unique_ptr<CWaterSurface> surface;
    try
    {
        // Only x and y of the texture size count, and fractions are cut off: 512.9 becomes 512.
        surface.reset(new CWaterSurface(this, name, parentNodeName, materialName, refraction,
                                        static_cast<int>(textureSize.x), static_cast<int>(textureSize.y)));
    }
    catch (const Ogre::Exception& error)
    {
        Raise(Core::CCoreException::E_INVALID_OPERATION, error.getDescription(),
              "CWaterEffectManager::AddWaterSurface", 139);
    }
    // A name taken by another surface leaves that surface alone.
    AddWaterSurface(surface.get());
    // From here on the collection owns the surface; a failure takes it out
    // again with everything it made.
    CWaterSurface* added = surface.release();
    try
    {
        // False means the parent node is missing, the surface already has an entity, or Ogre
        // refused the mesh or entity; BuildPlane catches those Ogre errors itself.
        if (!added->BuildPlane(planeSize, tiling, upVector, normal, segments))
        {
            RemoveInstance(name);
            Raise(Core::CCoreException::E_INVALID_OPERATION, "Cannot set water plane",
                  "CWaterEffectManager::AddWaterSurface", 131);
        }
        // Comes last because SetEnabled hands the entity to the listeners, and the entity exists
        // only once the plane is built.
        added->SetEnabled(enabled);
    }
    catch (const Ogre::Exception& error)
    {
        RemoveInstance(name);
        Raise(Core::CCoreException::E_INVALID_OPERATION, error.getDescription(),
              "CWaterEffectManager::AddWaterSurface", 139);
    }
    return added;
}

void CWaterEffectManager::AddWaterSurface(CWaterSurface* surface)
{
    if (!initialised || surface == nullptr)
        return;
    const std::string& name = surface->GetName();
    if (GetInstance(name) != nullptr)
        Raise(Core::CCoreException::E_ALREADY_EXISTS, "The surface is already added '" + name + "'",
              "CWaterEffectManager::AddWaterSurface", 57);
    AddInstance(name, surface);
    // CreateRenderTextures frees its own textures before it rethrows, so only the entry is left to
    // undo. That must not delete the surface, which still belongs to the caller, such as the
    // unique_ptr in the long overload.
    try
    {
        surface->CreateRenderTextures();
    }
    catch (const Ogre::Exception& error)
    {
        // Left half-made in the collection, the name would stay taken.
        ClearInstance(name);
        Raise(Core::CCoreException::E_ITEM_NOT_FOUND, error.getDescription(),
              "CWaterEffectManager::AddWaterSurface", 90);
    }
}

// RemoveInstance reports an unknown name by returning false, so no lookup comes first. Pointers
// obtained earlier for this surface are invalid afterwards.
void CWaterEffectManager::ReleaseWaterSurface(const std::string& name)
{
    if (!initialised)
        return;
    // The surface switches itself off as it goes.
    if (!RemoveInstance(name))
        Raise(Core::CCoreException::E_ALREADY_EXISTS, "The surfaces doesnt exist '" + name + "'",
              "CWaterEffectManager::ReleaseWaterSurface", 102);
}

CWaterSurface* CWaterEffectManager::GetWaterSurface(const std::string& name)
{
    return initialised ? GetInstance(name) : nullptr;
}

void CWaterEffectManager::Release()
{
    // The qualified name calls the base version; unqualified, this would call itself without end.
    // The initialised flag stays set, so new surfaces can be added without another Init.
    if (initialised)
        Core::CCollection<std::string, CWaterSurface>::Release();
}

}
