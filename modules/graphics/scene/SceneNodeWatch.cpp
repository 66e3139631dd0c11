#include "graphics/scene/SceneNodeWatch.h"

#include <OGRE/OgreAny.h>
#include <OGRE/OgreSceneNode.h>

#include <cstdint>

namespace Prismane
{

/// Lives in a held node's bindings; destroyed with them, it tells its watch,
/// unless the watch let go of the node first.
class CSceneNodeWatch::CHook
{
public:
    CHook(CSceneNodeWatch* theWatch, Ogre::SceneNode* theNode) : watch(theWatch), node(theNode) {}
    ~CHook()
    {
        if (watch != nullptr)
            watch->OnDestroyed(node);
    }
    CHook(const CHook&) = delete;
    CHook& operator=(const CHook&) = delete;

    /// The watch let go: no call back.
    void Disarm() { watch = nullptr; }

    /// How many times the watch holds the node.
    int holds = 0;

private:
    CSceneNodeWatch* watch;
    // The node as the holder knows it: it is being destroyed when the hook goes.
    Ogre::SceneNode* node;
};

CSceneNodeWatch::CSceneNodeWatch(std::function<void(Ogre::SceneNode*)> callback)
    : onDestroyed(std::move(callback)),
      key("Prismane::CSceneNodeWatch " + std::to_string(reinterpret_cast<std::uintptr_t>(this)))
{
}

CSceneNodeWatch::~CSceneNodeWatch()
{
    while (!guards.empty())
    {
        const auto first = guards.begin();
        Ogre::SceneNode* node = first->first;
        CHook* hook = first->second;
        guards.erase(first);
        Unhook(node, hook);
    }
}

void CSceneNodeWatch::Hold(Ogre::SceneNode* node)
{
    if (node == nullptr)
        return;
    CHook*& hook = guards[node];
    if (hook == nullptr)
    {
        // The bindings own the hook: it goes when they go.
        std::shared_ptr<CHook> made = std::make_shared<CHook>(this, node);
        hook = made.get();
        node->getUserObjectBindings().setUserAny(key, Ogre::Any(made));
    }
    ++hook->holds;
}

void CSceneNodeWatch::Drop(Ogre::SceneNode* node)
{
    const auto found = guards.find(node);
    if (found == guards.end() || --found->second->holds > 0)
        return;
    CHook* hook = found->second;
    guards.erase(found);
    Unhook(node, hook);
}

void CSceneNodeWatch::Unhook(Ogre::SceneNode* node, CHook* hook)
{
    hook->Disarm();
    node->getUserObjectBindings().eraseUserAny(key);
}

void CSceneNodeWatch::OnDestroyed(Ogre::SceneNode* node)
{
    guards.erase(node);
    onDestroyed(node);
}

CWatchedSceneNode::CWatchedSceneNode() : node(nullptr), watch([this](Ogre::SceneNode*) { node = nullptr; }) {}

CWatchedSceneNode& CWatchedSceneNode::operator=(Ogre::SceneNode* newNode)
{
    if (newNode == node)
        return *this;
    watch.Drop(node);
    node = newNode;
    watch.Hold(node);
    return *this;
}

}
