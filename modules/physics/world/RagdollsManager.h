#ifndef KINETAR_RAGDOLLSMANAGER_H
#define KINETAR_RAGDOLLSMANAGER_H

// The named ragdolls of one world. A ragdoll is an Ogre movable object: the
// scene manager makes and destroys it through our ragdoll factory, which is
// registered with Ogre's root once for the process and must be unregistered
// before the root goes (the module does it when it ends). Callers hold the
// graphics module's render section while ragdolls are added or removed
// (the scene graph changes), then the world's lock.

#include <map>
#include <string>

namespace Ogre
{
class SceneManager;
}

namespace Kinetar
{
namespace Ode
{
class CContact;
class CRagdoll;
}

class CRagdollsManager
{
public:
    CRagdollsManager();
    /// Destroys every ragdoll.
    ~CRagdollsManager();
    CRagdollsManager(const CRagdollsManager&) = delete;
    CRagdollsManager& operator=(const CRagdollsManager&) = delete;

    /// Registers the ragdoll factory with Ogre's root (once; nothing without a root).
    static void RegisterFactory();
    /// Takes the ragdoll factory out of Ogre's root again (nothing when it is not in).
    static void UnregisterFactory();

    /// The scene the ragdolls are made in (not owned; null: none can be made).
    void SetSceneManager(Ogre::SceneManager* scene) { sceneManager = scene; }

    /// A ragdoll of a skinned mesh hung on the scene node of that name (the
    /// empty name: on none). Null for a taken name; throws when the mesh, its
    /// skeleton or the node is missing, and then nothing is left behind.
    Ode::CRagdoll* AddRagdoll(const std::string& name, const std::string& meshName, const std::string& nodeName);
    /// Destroys the ragdoll of that name; false when there is none.
    bool RemoveRagdoll(const std::string& name);
    /// The ragdoll of that name; null when none.
    Ode::CRagdoll* GetRagdoll(const std::string& name) const;
    /// Every ragdoll by name.
    const std::map<std::string, Ode::CRagdoll*>& GetAll() const { return ragdolls; }
    /// Destroys every ragdoll (before the world their bodies live in).
    void Release();

    /// Moves every ragdoll's bones to its bodies (graphics thread, world lock held).
    void Synchronise();
    /// True when a ragdoll drops the contact (see CRagdoll::DropsContact).
    /// Asked for every contact of a step: a world without ragdolls answers
    /// here, without a call.
    bool DropsContact(const Ode::CContact& contact) const
    {
        return !ragdolls.empty() && AnyDropsContact(contact);
    }

private:
    void Destroy(Ode::CRagdoll* ragdoll);
    /// True when one of the ragdolls drops the contact.
    bool AnyDropsContact(const Ode::CContact& contact) const;

    Ogre::SceneManager* sceneManager = nullptr;
    // The scene manager owns the ragdolls; this only lists them.
    std::map<std::string, Ode::CRagdoll*> ragdolls;
};

}

#endif
