#ifndef KINETAR_PHYSICSAPPLICATIONMANAGER_H
#define KINETAR_PHYSICSAPPLICATIONMANAGER_H

// The module's registry of physics worlds by name, with the settings every
// world shares and the stock of materials they draw from.
//
// Locking: this manager's lock first, then one world's lock at a time
// (CPhysicsApplication::GetLock), never the other way round. Registry
// changes (create, remove, release) hold this lock; a world's content
// changes hold that world's lock; stepping and synchronising hold both.
//
// A listener may remove worlds, or all of them, from a step: a world
// removed while it or the manager steps leaves the registry at once and is
// destroyed at the next manager operation after the step.
//
// Worlds are released by the module's end (ReleaseAll), while Ogre and ODE
// are still up: a world left to the static destructor would outlive them.

#include "physics/world/PhysicalMaterialStock.h"
#include "physics/world/PhysicsApplication.h"

#include <Core/CollectionEx.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreVector.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
}

namespace TorvaneApi
{
class IGraphicsInterface;
}

namespace Kinetar
{

class CPhysicsApplicationManager : public Core::CCollectionEx<std::string, CPhysicsApplication>
{
    /// The non-throwing collection underneath.
    typedef Core::CCollection<std::string, CPhysicsApplication> Collection;

public:
    /// The module's one manager, built on first use.
    static CPhysicsApplicationManager& GetSingleton();

    /// An empty registry with the default material in its stock.
    CPhysicsApplicationManager();
    /// Releases what is left (nothing once the module has ended).
    ~CPhysicsApplicationManager() override;
    CPhysicsApplicationManager(const CPhysicsApplicationManager&) = delete;
    CPhysicsApplicationManager& operator=(const CPhysicsApplicationManager&) = delete;

    /// A new world under a name, built in the manager's scene manager with
    /// the given settings; a taken name throws E_ALREADY_EXISTS.
    CPhysicsApplication* CreateWorld(const std::string& name, const Ogre::Vector3& gravity, float cfm, float erp,
                                     float contactCorrectionVelocity, float contactSurfaceLayer);
    /// Clears and destroys the world of a name; false when there is none.
    bool RemoveWorld(const std::string& name);
    /// Clears and destroys every world.
    void ReleaseAll();
    /// The same as ReleaseAll: no world is ever destroyed without being cleared.
    void Release() override { ReleaseAll(); }

    /// Advances every world that has a step handler and is not stepped by its owner.
    void Step(float seconds);
    /// Copies every stepped world's body poses to their scene nodes (graphics thread).
    void Synchronise();
    /// Pauses or resumes every world's step handler.
    void PauseAll(bool paused);
    /// Runs every world's first after-load hook.
    void AfterLoadFirst();
    /// Runs every world's second after-load hook.
    void AfterLoadSecond();

    /// Shows or hides every world's geometries for debugging.
    void SetShowDebugObjects(bool show);
    /// Whether geometries are shown for debugging.
    bool GetShowDebugObjects() const { return showDebugObjects; }
    /// Shows or hides every world's contacts for debugging.
    void SetShowDebugContacts(bool show);
    /// Whether contacts are shown for debugging.
    bool GetShowDebugContacts() const { return showDebugContacts; }
    /// Stored and reported only.
    void SetUsePhysics(bool use) { usePhysics = use; }
    /// Stored and reported only.
    bool GetUsePhysics() const { return usePhysics; }
    /// The scene new worlds are built in (not owned).
    void SetSceneManager(Ogre::SceneManager* scene) { sceneManager = scene; }
    /// The scene new worlds are built in.
    Ogre::SceneManager* GetSceneManager() const { return sceneManager; }
    /// The graphics module every world's debug display draws through (null: none); not owned.
    void SetGraphicsInterface(TorvaneApi::IGraphicsInterface* graphics);
    /// The graphics module the debug displays draw through.
    TorvaneApi::IGraphicsInterface* GetGraphicsInterface() const { return graphicsInterface; }
    /// The stock of materials every world draws from.
    CPhysicalMaterialStock& GetMaterialManager() { return *materials; }
    /// The lock registry changes hold; taken before any world's lock.
    Core::Os::CCriticalSection& GetLock() { return lock; }

private:
    /// Moves every world's geometries from a removed material to its replacement.
    void ReplaceMaterial(const CPhysicalMaterial& removed, CPhysicalMaterial& replacement);
    /// Destroys a cleared world now, or once no step walks it any more.
    void Destroy(CPhysicsApplication* application);
    /// Destroys the removed worlds no step walks any more.
    void DestroyRetired();

    Core::Os::CCriticalSection lock;
    void* worldOwner = nullptr;
    bool usePhysics = true;
    std::unique_ptr<CPhysicalMaterialStock> materials;
    bool showDebugObjects = false;
    bool showDebugContacts = false;
    Ogre::SceneManager* sceneManager = nullptr;
    TorvaneApi::IGraphicsInterface* graphicsInterface = nullptr;
    // The manager's step is walking the worlds.
    bool stepping = false;
    std::vector<std::unique_ptr<CPhysicsApplication>> retired;
};

}

#endif
