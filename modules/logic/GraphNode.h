#ifndef AXILANE_GRAPHNODE_H
#define AXILANE_GRAPHNODE_H

#include <Core/Collection.h>
#include <TorvaneApi/Graph.h>

#include <string>

namespace TorvaneApi
{
class ILogicInterface;
}

namespace Axilane
{

/// A graph node: a named point with a position and an activity flag, and the
/// set of nodes it is linked with (each pair of linked nodes is joined by one
/// segment of some graph). The logic manager creates and owns nodes; graphs
/// only refer to them.
class CGraphNode : public TorvaneApi::IGraphNode
{
public:
    /// The logic interface is where Clone makes the copy; it may be null
    /// (the node then cannot be cloned).
    CGraphNode(const std::string& name, TorvaneApi::ILogicInterface* theLogicInterface);
    ~CGraphNode() override;

    CGraphNode(const CGraphNode&) = delete;
    CGraphNode& operator=(const CGraphNode&) = delete;

    bool IsLinkedWithNode(TorvaneApi::IGraphNode* node) override;
    void _UnlinkFromNode(TorvaneApi::IGraphNode* node, TorvaneApi::IGraphSegment* segment) override;
    void _LinkToNode(TorvaneApi::IGraphNode* node, TorvaneApi::IGraphSegment* segment) override;
    TorvaneApi::IGraphNode* GetFirstLinkedNode() override;
    TorvaneApi::IGraphNode* GetNextLinkedNode() override;

    /// A new node made by the logic interface's GraphNodeAdd (so the manager
    /// owns it), with this node's properties, position and activity. The
    /// parent argument is not used. Null without a logic interface.
    Core::CBase* Clone(const std::string& name, Core::CBase* parent) override;
    /// Forgets every linked node on this side only.
    void ReleaseApiObject() override;

    TorvaneApi::ILogicInterface* GetLogicInterface() const { return logicInterface; }

    /// "Name", "Active", "Prefab_state" and the "Position" sub-collection,
    /// read from the node's fields.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:

    TorvaneApi::ILogicInterface* logicInterface;
    /// Keyed by the node's own address, so walks run in address order.
    Core::CCollection<TorvaneApi::IGraphNode*, TorvaneApi::IGraphNode> linkedNodes;
};

}

#endif
