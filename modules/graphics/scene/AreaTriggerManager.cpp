#include "graphics/scene/AreaTriggerManager.h"

#include <OGRE/OgreSceneNode.h>

namespace Prismane
{

/// Hangs on a held node in place of the node's own listener, to which it
/// passes every notification on.
class CAreaTriggerManager::CNodeGuard : public Ogre::Node::Listener
{
public:
    CNodeGuard(CAreaTriggerManager& theManager, Ogre::SceneNode* theNode)
        : manager(theManager), node(theNode), previous(theNode->getListener())
    {
        theNode->setListener(this);
    }
    /// Gives the node its own listener back, unless someone replaced ours.
    void Restore()
    {
        if (node->getListener() == this)
            node->setListener(previous);
    }

    void nodeUpdated(const Ogre::Node* n) override
    {
        if (previous)
            previous->nodeUpdated(n);
    }
    void nodeDestroyed(const Ogre::Node* n) override
    {
        // The manager deletes this guard: keep what is needed afterwards.
        Ogre::Node::Listener* const own = previous;
        manager.OnNodeDestroyed(node);
        if (own)
            own->nodeDestroyed(n);
    }
    void nodeAttached(const Ogre::Node* n) override
    {
        if (previous)
            previous->nodeAttached(n);
    }
    void nodeDetached(const Ogre::Node* n) override
    {
        if (previous)
            previous->nodeDetached(n);
    }

    /// How many trigger sets hold the node.
    int holders = 0;

private:
    CAreaTriggerManager& manager;
    // The node as the triggers know it: the destroyed node is no scene
    // node any more by the time Ogre calls nodeDestroyed.
    Ogre::SceneNode* node;
    Ogre::Node::Listener* previous;
};

CAreaTriggerManager::CAreaTriggerManager() : changes(0), updating(false) {}

CAreaTriggerManager::~CAreaTriggerManager()
{
    Release();
}

CAreaTrigger* CAreaTriggerManager::AddAreaTrigger(const std::string& name)
{
    if (GetInstance(name) != nullptr)
        return nullptr;
    CAreaTrigger* const trigger = new CAreaTrigger(name, *this);
    AddInstance(name, trigger);
    ++changes;
    return trigger;
}

void CAreaTriggerManager::RemoveAreaTrigger(const std::string& name)
{
    if (CAreaTrigger* const trigger = GetInstance(name))
        Discard(trigger);
}

void CAreaTriggerManager::Discard(CAreaTrigger* trigger)
{
    ClearInstance(trigger->GetName());
    ++changes;
    if (!updating)
    {
        delete trigger;
        return;
    }
    trigger->MarkRemoved();
    doomed.emplace_back(trigger);
}

void CAreaTriggerManager::Release()
{
    while (CAreaTrigger* const trigger = GetFirstInstance())
        Discard(trigger);
}

void CAreaTriggerManager::UpdateTriggers()
{
    updating = true;
    CAreaTrigger* trigger = GetFirstInstance();
    while (trigger != nullptr)
    {
        const std::uint32_t before = changes;
        const std::string name = trigger->GetName();
        trigger->Update(event);
        if (before == changes)
        {
            trigger = GetNextInstance();
            continue;
        }
        // A report added or removed triggers: go on after this one's name.
        trigger = GetFirstInstance();
        while (trigger != nullptr && GetCurrentInstanceKey() <= name)
            trigger = GetNextInstance();
    }
    updating = false;
    doomed.clear();
}

void CAreaTriggerManager::HoldNode(Ogre::SceneNode* node)
{
    std::unique_ptr<CNodeGuard>& guard = guards[node];
    if (!guard)
        guard = std::make_unique<CNodeGuard>(*this, node);
    ++guard->holders;
}

void CAreaTriggerManager::DropNode(Ogre::SceneNode* node)
{
    const auto found = guards.find(node);
    if (found == guards.end() || --found->second->holders > 0)
        return;
    found->second->Restore();
    guards.erase(found);
}

void CAreaTriggerManager::OnNodeDestroyed(Ogre::SceneNode* node)
{
    for (const InstanceMap::value_type& entry : entries)
        entry.second->ForgetNode(node);
    for (const std::unique_ptr<CAreaTrigger>& trigger : doomed)
        trigger->ForgetNode(node);
    guards.erase(node);
}

}
