#ifndef PRISMANE_AREATRIGGER_H
#define PRISMANE_AREATRIGGER_H

// A volume of the scene (a sphere or a box at a position) that watches scene
// nodes and reports, at every frame end, which of them enter it, stay in it
// or are outside it: to a callback object and, as events, to a receiver.
//
// Threads: the reports run on the render thread inside the frame; every
// other use holds the render critical section (see CAreaTriggerManager).

#include <Core/Collection.h>
#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Core
{
class CEvent;
class IEventable;
}

namespace Ogre
{
class SceneNode;
}

namespace TorvaneApi
{
class ITriggeredAreaCallback;
}

namespace Prismane
{

class CAreaTriggerManager;

class CAreaTrigger
{
public:
    /// The volumes a watched node may be given.
    enum NODE_VOLUME
    {
        NV_SPHERE = 0, ///< radius: the vector's x
        NV_BOX = 1     ///< the vector's x, y and z
    };

    /// A sphere of radius 1 at the origin watching nothing, reporting to
    /// nobody, with the event ids 41 (enter), 42 (outside) and 43 (inside).
    /// `manager` keeps the watched nodes' destruction in view; the manager
    /// is the only maker of triggers.
    CAreaTrigger(const std::string& theName, CAreaTriggerManager& theManager);
    /// Stops watching its nodes and releases its API object.
    ~CAreaTrigger();

    CAreaTrigger(const CAreaTrigger&) = delete;
    CAreaTrigger& operator=(const CAreaTrigger&) = delete;

    /// The link to the trigger's API object.
    CTorvaneAPIInterface& ApiLink() { return link; }
    /// The name the manager keeps it under.
    const std::string& GetName() const { return name; }

    /// 0 a sphere of radius size.x, 1 a box of full size `size`; any other
    /// shape never holds a node.
    void SetShape(int value) { shape = value; }
    /// The shape.
    int GetShape() const { return shape; }
    /// Kept for the API object; the checks do not read it.
    void SetType(int value) { type = value; }
    /// The type.
    int GetType() const { return type; }
    /// Sets the size (a sphere reads x only).
    void SetSize(const Ogre::Vector3& value) { size = value; }
    /// The size.
    const Ogre::Vector3& GetSize() const { return size; }
    /// Places the centre, in world space.
    void SetPosition(const Ogre::Vector3& value) { position = value; }
    /// The centre.
    const Ogre::Vector3& GetPosition() const { return position; }

    /// Reports to this callback (not owned; null: none).
    void SetCallback(TorvaneApi::ITriggeredAreaCallback* value) { callback = value; }
    /// The callback, or null.
    TorvaneApi::ITriggeredAreaCallback* GetCallback() const { return callback; }
    /// Raises events on this receiver (not owned; null: none).
    void SetEventable(Core::IEventable* value) { receiver = value; }
    /// The receiver, or null.
    Core::IEventable* GetEventable() const { return receiver; }
    /// Event raised when a node enters.
    void SetEnterEventId(std::int16_t id) { enterEventId = id; }
    std::int16_t GetEnterEventId() const { return enterEventId; }
    /// Event raised at every check that finds a node outside.
    void SetOutsideEventId(std::int16_t id) { outsideEventId = id; }
    std::int16_t GetOutsideEventId() const { return outsideEventId; }
    /// Event raised at every check that finds a node still inside.
    void SetInsideEventId(std::int16_t id) { insideEventId = id; }
    std::int16_t GetInsideEventId() const { return insideEventId; }

    /// Watches the node from the next check on, with the volume `volumeType`
    /// makes of `vector` (NODE_VOLUME; any other type: a box of no size). A
    /// node already watched keeps its first volume.
    void AddNodeToCheck(Ogre::SceneNode* node, int volumeType, const Ogre::Vector3& vector);
    /// Stops watching the node; whether it was inside stays as it was.
    void RemoveNodeFromChecking(Ogre::SceneNode* node);
    /// Stops watching every node; the inside set stays.
    void RemoveAllNodesFromChecking();
    /// Whether the node is watched.
    bool IsNodeRegisteredToCheck(Ogre::SceneNode* node) { return watchedNodes.GetInstance(node) != nullptr; }
    /// Whether the last check of the node found it inside.
    bool IsNodeInTriggerArea(Ogre::SceneNode* node) { return insideNodes.GetInstance(node) != nullptr; }
    /// The volume a watched node was given (y < 0: a sphere of radius x);
    /// null when it is not watched.
    const Ogre::Vector3* GetNodeVolume(Ogre::SceneNode* node)
    {
        const CWatchedNode* watched = watchedNodes.GetInstance(node);
        return watched ? &watched->volume : nullptr;
    }

    /// Checks every watched node and reports it; `event` is the one event
    /// object every report reuses. Render thread, end of the frame.
    void Update(Core::CEvent& event);
    /// Forgets a node that is being destroyed, without touching it.
    void ForgetNode(Ogre::SceneNode* node);
    /// The manager dropped the trigger in the middle of a check: its reports
    /// stop at once.
    void MarkRemoved() { removed = true; }

    /// Whether a node of volume `volume` at `nodePosition` lies in an area
    /// of `shape` and `size` at `areaPosition`.
    static bool Contains(int shape, const Ogre::Vector3& areaPosition, const Ogre::Vector3& size,
                         const Ogre::Vector3& nodePosition, const Ogre::Vector3& volume);

private:
    /// A watched node's volume, and whether the inside set holds the node:
    /// a check then touches the inside set only when that changes.
    struct CWatchedNode
    {
        Ogre::Vector3 volume;
        bool inside;
    };

    /// Marks the node inside (or not), keeping its destruction in view
    /// while any set holds it; answers whether it was inside before.
    bool SetInside(Ogre::SceneNode* node, CWatchedNode& watched, bool inside);
    /// Brings the walk up to date with the watched set.
    void RefreshWalk();
    /// Calls the callback and raises the event for one node.
    void ReportNode(int what, Ogre::SceneNode* node, float distance, Core::CEvent& event);

    CTorvaneAPIInterface link;
    /// The watched nodes found inside by their last check; the byte means nothing.
    Core::CCollection<Ogre::SceneNode*, unsigned char> insideNodes;
    Ogre::Vector3 position;
    std::string name;
    int shape;
    int type;
    Ogre::Vector3 size;
    /// Each watched node's own volume, owned by the collection.
    Core::CCollection<Ogre::SceneNode*, CWatchedNode> watchedNodes;
    TorvaneApi::ITriggeredAreaCallback* callback;
    Core::IEventable* receiver;
    std::int16_t enterEventId;
    std::int16_t outsideEventId;
    std::int16_t insideEventId;
    CAreaTriggerManager& manager;
    /// Counts the changes of the watched set, so that a check notices a
    /// report that changed it and finds its place again.
    std::uint32_t watchedChanges;
    /// The watched set in its order, laid out flat for the per-frame check
    /// (a tree walk over scattered entries costs more than the tests); built
    /// again whenever the set changed since `walkChanges`.
    std::vector<std::pair<Ogre::SceneNode*, CWatchedNode*>> walk;
    std::uint32_t walkChanges;
    bool removed;
};

}

#endif
