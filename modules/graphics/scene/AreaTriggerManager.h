#ifndef PRISMANE_AREATRIGGERMANAGER_H
#define PRISMANE_AREATRIGGERMANAGER_H

// The application's area triggers by name. The application manager checks
// them all at the end of every rendered frame, on the render thread, while
// its tick holds the manager and render critical sections; callers on other
// threads hold the render critical section.
//
// A trigger keeps plain pointers to the scene nodes it watches (and to the
// nodes it last found inside). So that no check touches a destroyed node,
// the manager hangs an Ogre node listener on every such node: when the node
// is destroyed, by the facade or by anyone calling Ogre, it leaves every
// trigger first. The node's own listener, if it had one, still hears
// everything, and gets its place back once no trigger holds the node.

#include "graphics/scene/AreaTrigger.h"

#include <Core/Collection.h>
#include <Core/Event.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Prismane
{

class CAreaTriggerManager : public Core::CCollection<std::string, CAreaTrigger>
{
public:
    /// A manager without triggers.
    CAreaTriggerManager();
    /// Destroys every trigger still held.
    ~CAreaTriggerManager() override;

    // The manager owns its triggers: a copy would destroy them a second time.
    CAreaTriggerManager(const CAreaTriggerManager&) = delete;
    CAreaTriggerManager& operator=(const CAreaTriggerManager&) = delete;

    /// A new trigger under `name`; null (and nothing made) when the name is
    /// taken, since a trigger nobody keeps would never be checked or freed.
    CAreaTrigger* AddAreaTrigger(const std::string& name);
    /// Destroys the trigger of that name (with its API object); an unknown
    /// name does nothing.
    void RemoveAreaTrigger(const std::string& name);
    /// The trigger of that name, or null.
    CAreaTrigger* GetAreaTrigger(const std::string& name) { return GetInstance(name); }
    /// Destroys every trigger.
    void Release() override;
    /// Checks every trigger, in name order, and reports its nodes. A report
    /// may add or remove triggers: removed ones go once the walk is over.
    void UpdateTriggers();

    /// A trigger starts holding the node (watching it or remembering it
    /// inside): the node's destruction is watched from now on.
    void HoldNode(Ogre::SceneNode* node);
    /// A trigger stops holding the node; the last one gives the node its
    /// own listener back.
    void DropNode(Ogre::SceneNode* node);
    /// Whether some trigger holds the node.
    bool IsNodeHeld(Ogre::SceneNode* node) const { return guards.count(node) != 0; }

private:
    class CNodeGuard;

    /// The node is being destroyed: every trigger forgets it.
    void OnNodeDestroyed(Ogre::SceneNode* node);
    /// Takes the trigger out of the collection; deletes it unless a check
    /// is running, which deletes it at its end.
    void Discard(CAreaTrigger* trigger);

    /// Node -> the listener that watches its destruction.
    std::map<Ogre::SceneNode*, std::unique_ptr<CNodeGuard>> guards;
    /// The one event every report raises, reused: only the render thread raises it.
    Core::CEvent event;
    /// Counts the changes of the collection, so that a check finds its place
    /// again after a report changed it.
    std::uint32_t changes;
    bool updating;
    /// Triggers removed during a check, deleted at its end.
    std::vector<std::unique_ptr<CAreaTrigger>> doomed;
};

}

#endif
