#ifndef PRISMANE_SCENENODEWATCH_H
#define PRISMANE_SCENENODEWATCH_H

// Lets a holder of plain scene node pointers hear when one of its nodes is
// destroyed, by the facade or by anyone calling Ogre, before anything can
// touch the node again. The watch keeps a hook in each held node's user
// bindings, under a key of its own, which the node's destruction destroys.
// Not the node's listener: Ogre gives a node only one, and ribbon trails
// refuse to follow a node that has one.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Ogre
{
class SceneNode;
}

namespace Prismane
{

class CSceneNodeWatch
{
public:
    /// Calls `onDestroyed` with each held node that is being destroyed (the
    /// node is no longer held by then); nodes are held by count.
    explicit CSceneNodeWatch(std::function<void(Ogre::SceneNode*)> onDestroyed);
    /// Lets go of every node.
    ~CSceneNodeWatch();

    // The guards point back at this watch.
    CSceneNodeWatch(const CSceneNodeWatch&) = delete;
    CSceneNodeWatch& operator=(const CSceneNodeWatch&) = delete;

    /// Holds the node once more (a null node is ignored).
    void Hold(Ogre::SceneNode* node);
    /// Holds the node once less; at none its guard leaves it.
    void Drop(Ogre::SceneNode* node);
    /// Whether the node is held.
    bool IsHeld(Ogre::SceneNode* node) const { return guards.count(node) != 0; }

private:
    class CHook;
    /// The hook of `node` goes with the node.
    void OnDestroyed(Ogre::SceneNode* node);
    /// Takes the hook out of its node without a call back.
    void Unhook(Ogre::SceneNode* node, CHook* hook);

    std::function<void(Ogre::SceneNode*)> onDestroyed;
    /// The key of this watch's hooks in the nodes' bindings.
    std::string key;
    /// Node -> its hook (owned by the node's bindings).
    std::map<Ogre::SceneNode*, CHook*> guards;
};

/// A scene node pointer that becomes null when its node is destroyed.
/// Assigning a node holds it; not copyable, since it hears for itself.
class CWatchedSceneNode
{
public:
    CWatchedSceneNode();
    CWatchedSceneNode(const CWatchedSceneNode&) = delete;
    CWatchedSceneNode& operator=(const CWatchedSceneNode&) = delete;

    /// Points at `node` (null for none), letting go of the previous one.
    CWatchedSceneNode& operator=(Ogre::SceneNode* node);
    /// The node, or null.
    operator Ogre::SceneNode*() const { return node; }
    /// The node's members.
    Ogre::SceneNode* operator->() const { return node; }

private:
    Ogre::SceneNode* node;
    CSceneNodeWatch watch;
};

}

#endif
