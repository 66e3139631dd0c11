#ifndef TORVANEAPI_GRAPH_H
#define TORVANEAPI_GRAPH_H

// Graphs: named networks of graph nodes (points with a position and an
// activity flag) joined by segments (edges with a weight, a direction and an
// activity flag), walked by cycles (cursors that step from node to node along
// the cheapest allowed segment). Scripts and scene files use them as way-point
// networks. The logic manager owns the nodes; a graph only refers to them and
// owns its segments and cycles.

#include <Core/Base.h>
#include <Core/Eventable.h>
#include <Core/Persistent.h>
#include <Core/WatchedPointer.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <list>
#include <string>

namespace Core
{
class INotifiable;
}

namespace TorvaneApi
{
class IEventHandlerBlueprint;
class IGraph;
class IGraphFactory;
class IGraphSegment;

/// A named point of graphs. Nodes that a segment joins are linked with each
/// other; the links are what cycles walk.
class IGraphNode : public Core::CBase
{
public:
    IGraphNode() : position(0.0f, 0.0f, 0.0f), active(true) {}

    /// Whether the node is among this node's linked nodes.
    virtual bool IsLinkedWithNode(IGraphNode* node) = 0;
    /// Forgets a linked node (this side only). Throws E_ALREADY_EXISTS when the node is
    /// not linked with this one.
    virtual void _UnlinkFromNode(IGraphNode* node, IGraphSegment* segment) = 0;
    /// Records a linked node (this side only). Throws E_ALREADY_EXISTS when it is linked
    /// already or is this node itself.
    virtual void _LinkToNode(IGraphNode* node, IGraphSegment* segment) = 0;
    /// The linked nodes in ascending address order, through the node's own
    /// cursor; null when there is none or at the end.
    virtual IGraphNode* GetFirstLinkedNode() = 0;
    virtual IGraphNode* GetNextLinkedNode() = 0;

    void SetPosition(const TorvaneMath::CVector3& value) { position = value; }
    const TorvaneMath::CVector3& GetPosition() const { return position; }
    /// Whether the node can be passed through.
    void SetActive(bool value) { active = value; }
    bool GetActive() const { return active; }

protected:
    TorvaneMath::CVector3 position;
    bool active;
};

/// An edge of one graph between two nodes. It has no name of its own.
class IGraphSegment : public Core::CBase
{
public:
    /// Which way a segment may be travelled.
    enum SEGMENT_DIRECTION : int32_t
    {
        SD_END_TO_START = 0,   ///< from the end node to the start node only
        SD_BOTH = 1,           ///< both ways
        SD_START_TO_END = 2    ///< from the start node to the end node only
    };

    IGraphSegment()
        : parent(nullptr), startNode(nullptr), endNode(nullptr), weight(0.0f), direction(SD_BOTH), active(true)
    {
    }

    IGraph* GetParent() const { return parent; }
    IGraphNode* GetStartNode() const { return startNode; }
    IGraphNode* GetEndNode() const { return endNode; }
    /// A user value that tells segments apart; cycles take the lightest.
    float GetWeight() const { return weight; }
    void SetWeight(float value) { weight = value; }
    /// Stored as given, unchecked; a value outside the enumeration lets no
    /// cycle through and reads back as "Both".
    void SetDirection(SEGMENT_DIRECTION value) { direction = value; }
    SEGMENT_DIRECTION GetDirection() const { return direction; }
    bool GetActive() const { return active; }
    void SetActive(bool value) { active = value; }

protected:
    IGraph* parent;
    IGraphNode* startNode;
    IGraphNode* endNode;
    float weight;
    SEGMENT_DIRECTION direction;
    bool active;
};

/// A cursor that stands on a node of one graph and steps along its segments.
class IGraphCycle : public Core::CBase
{
public:
    /// Steps forward (start-to-end and both-way segments) and answers the new
    /// node, null when no segment allows the step.
    virtual IGraphNode* GetNextTargetNode() = 0;
    /// Steps backward (end-to-start and both-way segments).
    virtual IGraphNode* GetPreviousTargetNode() = 0;
    /// The node is going away: a cycle standing on it steps on once in its
    /// last direction. Null puts the cycle back on the graph's first node.
    virtual void Invalidate(IGraphNode* node) = 0;
    /// Puts the cycle on the node, unchecked.
    virtual void ManualSetTargetNode(IGraphNode* node) = 0;
};

/// A named network of graph nodes.
///
/// The operations below describe a graph as the "Path" graphs implement it.
/// The defaults stand for a graph that holds nothing (nothing is added,
/// nothing is found, Build succeeds), so that a graph kind that only needs a
/// registry entry need not implement the network.
class IGraph : public Core::CBase, public Core::IPersistent, public Core::CEventable
{
public:
    /// The result of Build.
    enum BUILD_RESULT : int32_t
    {
        BR_OK = 0,
        BR_NODES_WITHOUT_SEGMENTS = 2
    };

    IGraph()
        : factory(nullptr),
          blueprint(nullptr),
          notifiable(nullptr)
    {
    }

    /// Publishes the graph as "_parent" to its scripting object's interpretor.
    virtual void PublishScriptingVariables() {}
    /// Appends a node to the node list (the node is not told). Throws E_ALREADY_EXISTS
    /// when that very node is listed already.
    virtual void AddNode(IGraphNode*) {}
    /// Destroys the node's segments, tells the cycles, drops it from the list;
    /// nothing for a node that is not listed. The node stays alive.
    virtual void RemoveNode(IGraphNode*) {}
    /// Joins two nodes by a new both-way segment of weight 0. Throws E_ALREADY_EXISTS
    /// when they are linked already or are one node.
    virtual IGraphSegment* LinkNodes(IGraphNode*, IGraphNode*) { return nullptr; }
    /// Destroys the segment between the two nodes, if any.
    virtual void UnlinkNodes(IGraphNode*, IGraphNode*) {}
    /// The first segment joining the two nodes (either way round), or null.
    virtual IGraphSegment* GetSegment(IGraphNode*, IGraphNode*) { return nullptr; }
    /// Unlinks the segment's nodes and deletes the segment; nothing for a
    /// segment of another graph.
    virtual void DestroySegment(IGraphSegment*) {}
    /// Destroys every segment (the cycles are not told).
    virtual void ClearSegments() {}
    /// Joins each listed node to the next (the last to the first from three
    /// nodes on) by start-to-end segments, where no link exists yet.
    virtual void GenerateSegments() {}
    /// BR_NODES_WITHOUT_SEGMENTS (with the reason in `error`) when a listed
    /// node ends no segment; BR_OK otherwise. Changes nothing.
    virtual BUILD_RESULT Build(std::string&) { return BR_OK; }
    /// Tells the cycles and destroys the segments of every listed node, then
    /// empties the list.
    virtual void RemoveNodes() {}
    /// The listed nodes in insertion order.
    virtual std::list<IGraphNode*> GetNodes() { return std::list<IGraphNode*>(); }
    /// Every segment, in ascending address order.
    virtual std::list<IGraphSegment*> GetSegments() { return std::list<IGraphSegment*>(); }
    /// A new cycle standing on the first listed node. Throws E_ALREADY_EXISTS when the
    /// name is taken.
    virtual IGraphCycle* AddCycle(const std::string&) { return nullptr; }
    virtual IGraphCycle* GetCycle(const std::string&) { return nullptr; }
    /// Deletes the cycle; nothing when the graph does not hold it.
    virtual void RemoveCycle(IGraphCycle*) {}
    virtual void RemoveCycle(const std::string&) {}
    virtual void RemoveAllCycles() {}
    /// The node is about to be destroyed: every reference the graph holds to
    /// it goes (cycles standing on it step away or lose their target, the
    /// segments that end at it are destroyed, it leaves the node list),
    /// whether or not the node is listed.
    virtual void ForgetNode(IGraphNode*) {}

    /// The notifiable the graph posts its events to (the logic queue), or null.
    Core::INotifiable* GetNotifiable() const { return notifiable; }
    void SetNotifiable(Core::INotifiable* value) { notifiable = value; }
    /// The creating factory's type.
    const std::string& GetTypeName() const { return typeName; }
    IGraphFactory* GetFactory() const { return factory; }
    /// The handlers of the graph's events; null unless a graph kind makes one.
    IEventHandlerBlueprint* GetBlueprint() const { return blueprint; }
    /// Links a scripting object (its interpretor and process come with it);
    /// null unlinks all three.
    void SetScriptingObject(IScriptingObject* object)
    {
        scriptingObject = object;
        scriptingInterpretor = object != nullptr ? object->GetParentInterpretor() : nullptr;
        scriptingProcess = scriptingInterpretor != nullptr ? scriptingInterpretor->GetParentProcess() : nullptr;
    }
    IScriptingObject* GetScriptingObject() const { return scriptingObject; }
    IScriptingInterpretor* GetScriptingInterpretor() const { return scriptingInterpretor; }
    IScriptingProcess* GetScriptingProcess() const { return scriptingProcess; }

protected:
    std::string typeName;
    IGraphFactory* factory;
    IEventHandlerBlueprint* blueprint;   ///< owned by the graph kind that makes one
    // Watched: the scripting module may remove them first (see IComponent).
    Core::CWatchedPointer<IScriptingProcess> scriptingProcess;
    Core::CWatchedPointer<IScriptingInterpretor> scriptingInterpretor;
    Core::CWatchedPointer<IScriptingObject> scriptingObject;
    Core::INotifiable* notifiable;
};

/// Makes and destroys the graphs of one type.
class IGraphFactory : public Core::CBase
{
public:
    /// A new graph of the factory's type.
    virtual IGraph* Create(IScriptingObject* scriptingObject, const std::string& name) = 0;
    /// Destroys a graph of the factory; nothing for null.
    virtual void Destroy(IGraph* graph) = 0;

    /// The type registries key the factory by.
    const std::string& GetTypeName() const { return typeName; }

protected:
    std::string typeName;
};

}

#endif
