/*
 * Creates ragdolls as Ogre movable objects through a custom factory and keeps them by name until
 * they are removed or released. Adding one registers the factory with Ogre's root when needed,
 * lets the scene manager build the object and records its pointer in the map. Removal takes the
 * entry out of the map, then frees the physical side before the scene manager destroys the object.
 * Synchronising and the contact query simply walk the map.
 */
#include "physics/world/RagdollsManager.h"

#include "physics/ode/Ragdoll.h"

#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <memory>

namespace Kinetar
{

namespace
{

/// The one factory of the process, and whether Ogre's root holds it.
struct SFactory
{
    Ode::CRagdollFactory factory;
    // Null while unregistered; keeping the root rather than a flag lets a different root be
    // recognised as needing its own registration.
    Ogre::Root* registeredWith = nullptr;
};

SFactory& Factory()
{
    static SFactory factory;
    return factory;
}

}

CRagdollsManager::CRagdollsManager() = default;

CRagdollsManager::~CRagdollsManager() { Release(); }

void CRagdollsManager::RegisterFactory()
{
    SFactory& factory = Factory();
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root == nullptr || factory.registeredWith == root)
        return;
    // With false Ogre throws if the type is already registered, so the check above is what makes
    // repeated calls harmless.
    root->addMovableObjectFactory(&factory.factory, false);
    factory.registeredWith = root;
}

void CRagdollsManager::UnregisterFactory()
{
    SFactory& factory = Factory();
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root != nullptr && factory.registeredWith == root && root->hasMovableObjectFactory(Ode::CRagdoll::MOVABLE_TYPE))
        root->removeMovableObjectFactory(&factory.factory);
    factory.registeredWith = nullptr;
}

Ode::CRagdoll* CRagdollsManager::AddRagdoll(const std::string& name, const std::string& meshName,
                                            const std::string& nodeName)
{
    if (ragdolls.count(name) != 0 || sceneManager == nullptr)
        return nullptr;
    RegisterFactory();
    // Ogre throws on an unknown node name; looking it up before the creation leaves no ragdoll
    // behind that the map doesn't hold.
    Ogre::SceneNode* node = nodeName.empty() ? nullptr : sceneManager->getSceneNode(nodeName);
    Ogre::NameValuePairList params;
    params["mesh"] = meshName;
    auto* ragdoll = static_cast<Ode::CRagdoll*>(
        sceneManager->createMovableObject(name, Ode::CRagdoll::MOVABLE_TYPE, &params));
    if (node != nullptr)
        node->attachObject(ragdoll);
    ragdolls.emplace(name, ragdoll);
    return ragdoll;
}

bool CRagdollsManager::RemoveRagdoll(const std::string& name)
{
    const auto found = ragdolls.find(name);
    if (found == ragdolls.end())
        return false;
    Ode::CRagdoll* ragdoll = found->second;
    ragdolls.erase(found);
    Destroy(ragdoll);
    return true;
}

Ode::CRagdoll* CRagdollsManager::GetRagdoll(const std::string& name) const
{
    const auto found = ragdolls.find(name);
    return found == ragdolls.end() ? nullptr : found->second;
}

void CRagdollsManager::Release()
{
    // Emptying the map first means a second call, such as the destructor's after an explicit
    // release, destroys nothing twice.
    std::map<std::string, Ode::CRagdoll*> gone;
    gone.swap(ragdolls);
    for (auto& entry : gone)
        Destroy(entry.second);
}

void CRagdollsManager::Destroy(Ode::CRagdoll* ragdoll)
{
    // The bodies go while the world is still there, whatever Ogre does next.
    ragdoll->ReleasePhysicalControl();
    if (sceneManager != nullptr)
        sceneManager->destroyMovableObject(ragdoll);
}

void CRagdollsManager::Synchronise()
{
    for (auto& entry : ragdolls)
        entry.second->Synchronise();
}

bool CRagdollsManager::AnyDropsContact(const Ode::CContact& contact) const
{
    // One ragdoll dropping the contact is enough; with no ragdolls the answer is false.
    for (const auto& entry : ragdolls)
        if (entry.second->DropsContact(contact))
            return true;
    return false;
}

}
