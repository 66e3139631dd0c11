#ifndef AXILANE_GRAPH_H
#define AXILANE_GRAPH_H

#include <Core/Collection.h>
#include <TorvaneApi/Graph.h>

#include <list>
#include <string>
#include <vector>

namespace Axilane
{

/// The graph of the logic module ("Path" graphs): a list of nodes it refers
/// to, the segments it made between nodes (owned, kept by address) and its
/// cycles (owned, kept by name).
///
/// Graphs take no lock of their own: callers hold the logic interface's
/// context.
class CGraph : public TorvaneApi::IGraph
{
public:
    CGraph(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject, const std::string& typeName,
           TorvaneApi::IGraphFactory* factory);
    /// Destroys the cycles and the segments; the segments' nodes are unlinked
    /// as by ClearSegments, so that no node stays linked through a segment
    /// that is gone.
    ~CGraph() override;

    CGraph(const CGraph&) = delete;
    CGraph& operator=(const CGraph&) = delete;

    void PublishScriptingVariables() override;
    /// Throws E_ALREADY_EXISTS for a node listed already, E_INVALID_POINTER for null.
    void AddNode(TorvaneApi::IGraphNode* node) override;
    void RemoveNode(TorvaneApi::IGraphNode* node) override;
    /// Throws E_ALREADY_EXISTS when the nodes are linked already or are one node (before
    /// anything changes), E_INVALID_POINTER for null. The nodes need not be listed.
    TorvaneApi::IGraphSegment* LinkNodes(TorvaneApi::IGraphNode* first, TorvaneApi::IGraphNode* second) override;
    void UnlinkNodes(TorvaneApi::IGraphNode* first, TorvaneApi::IGraphNode* second) override;
    TorvaneApi::IGraphSegment* GetSegment(TorvaneApi::IGraphNode* first, TorvaneApi::IGraphNode* second) override;
    void DestroySegment(TorvaneApi::IGraphSegment* segment) override;
    void ClearSegments() override;
    void GenerateSegments() override;
    BUILD_RESULT Build(std::string& error) override;
    void RemoveNodes() override;
    std::list<TorvaneApi::IGraphNode*> GetNodes() override;
    std::list<TorvaneApi::IGraphSegment*> GetSegments() override;
    TorvaneApi::IGraphCycle* AddCycle(const std::string& name) override;
    TorvaneApi::IGraphCycle* GetCycle(const std::string& name) override;
    void RemoveCycle(TorvaneApi::IGraphCycle* cycle) override;
    void RemoveCycle(const std::string& name) override;
    void RemoveAllCycles() override;
    void ForgetNode(TorvaneApi::IGraphNode* node) override;

    /// Runs the scripting event of the handler for the event's ID (when the
    /// handler calls scripts), after publishing the graph. Always 0.
    int RaiseEvent(Core::IEvent* event) override;
    /// Destroys every segment, as ClearSegments.
    void ReleaseApiObject() override;

    /// "Name" and "Type" from the graph's fields, and "Prefab_state".
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    /// A collection that lets the graph see what it holds.
    template <class K, class V>
    class CHeld : public Core::CCollection<K, V>
    {
    public:
        /// Every value in key order (a snapshot: the caller may remove entries).
        std::vector<V*> Values() const
        {
            std::vector<V*> values;
            values.reserve(this->entries.size());
            for (const auto& entry : this->entries)
                values.push_back(entry.second);
            return values;
        }
        /// The first value in key order that `match` accepts, or null.
        template <class F>
        V* FindFirst(F match) const
        {
            for (const auto& entry : this->entries)
                if (match(entry.second))
                    return entry.second;
            return nullptr;
        }
        bool Empty() const { return this->entries.empty(); }
    };

    /// Destroys every segment that starts or ends at the node.
    void DestroySegmentsOf(TorvaneApi::IGraphNode* node);
    /// Tells every cycle that the node is going.
    void InvalidateCycles(TorvaneApi::IGraphNode* node);
    bool IsListed(TorvaneApi::IGraphNode* node) const;


    std::list<TorvaneApi::IGraphNode*> nodes;   ///< insertion order; not owned
    CHeld<TorvaneApi::IGraphSegment*, TorvaneApi::IGraphSegment> segments;   ///< owned, by address
    CHeld<std::string, TorvaneApi::IGraphCycle> cycles;                      ///< owned, by name
};

}

#endif
