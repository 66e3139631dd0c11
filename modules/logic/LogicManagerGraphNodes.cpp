// The logic manager's graph nodes: made by name, owned, and destroyed only
// after every graph and every other node has let go of them.

#include "logic/LogicManager.h"

#include "logic/GraphNode.h"

#include <Core/CoreException.h>

#include <memory>
#include <vector>

namespace Axilane
{

namespace
{

const char* const kNoSuchNode = "There is no graph node with the supplied name";

/// The operations as their failures name them.
const char* const kAdd = "GraphNodeAdd";
const char* const kGet = "GraphNodeGet";
const char* const kRemove = "GraphNodeRemove";

[[noreturn]] void Fail(const char* description, const char* operation, int line)
{
    CLogicManager::kFailures.Fail(Core::E_ITEM_NOT_FOUND, description, CLogicManager::kFailures.Function(operation),
                                  line);
}

/// The nodes `node` is linked with, collected before any of them changes.
std::vector<TorvaneApi::IGraphNode*> LinkedNodesOf(TorvaneApi::IGraphNode* node)
{
    std::vector<TorvaneApi::IGraphNode*> linked;
    for (TorvaneApi::IGraphNode* other = node->GetFirstLinkedNode(); other != nullptr;
         other = node->GetNextLinkedNode())
        linked.push_back(other);
    return linked;
}

}

TorvaneApi::IGraphNode* CLogicManager::GraphNodeAdd(const std::string& name)
{
    if (graphNodes.GetInstance(name) != nullptr)
        Fail("There is already a graph node with the supplied name", kAdd, __LINE__);
    // The manager owns the node from here on; the family only refers to it.
    std::unique_ptr<TorvaneApi::IGraphNode> node = std::make_unique<CGraphNode>(name, logicInterface);
    graphNodes.AddInstance(name, node.get());
    return node.release();
}

TorvaneApi::IGraphNode* CLogicManager::GraphNodeGet(const std::string& name)
{
    TorvaneApi::IGraphNode* node = graphNodes.GetInstance(name);
    if (node == nullptr)
        Fail(kNoSuchNode, kGet, __LINE__);
    return node;
}

void CLogicManager::GraphNodeRemove(TorvaneApi::IGraphNode* node)
{
    if (node == nullptr)
        return;
    // Only a node the manager owns is deleted: another object of the same
    // name is not the manager's to free. The node is found by identity, as
    // it may have been renamed since it was registered.
    if (!graphNodes.Holds(node))
        Fail(kNoSuchNode, kRemove, __LINE__);

    // Segments, node lists and cycles of every graph hold plain pointers to
    // their nodes: each graph lets go of this one first.
    {
        Core::CNamedFamily<TorvaneApi::IGraph>::CWalk walk(graphs.objects);
        while (TorvaneApi::IGraph* graph = walk.Next())
            graph->ForgetNode(node);
    }
    // Links outlive the segments that made them when a node was released on
    // its own: the neighbours forget this node too, those it knows and every
    // registered node that still names it.
    for (TorvaneApi::IGraphNode* other : LinkedNodesOf(node))
        if (other->IsLinkedWithNode(node))
            other->_UnlinkFromNode(node, nullptr);
    {
        Core::CNamedFamily<TorvaneApi::IGraphNode>::CWalk walk(graphNodes);
        while (TorvaneApi::IGraphNode* other = walk.Next())
            if (other != node && other->IsLinkedWithNode(node))
                other->_UnlinkFromNode(node, nullptr);
    }

    node->ReleaseApiObject();
    graphNodes.ClearValue(node);
    delete node;
}

void CLogicManager::GraphNodeRemove(const std::string& name)
{
    TorvaneApi::IGraphNode* node = graphNodes.GetInstance(name);
    if (node == nullptr)
        Fail(kNoSuchNode, kRemove, __LINE__);
    GraphNodeRemove(node);
}

void CLogicManager::GraphNodeRemoveAll()
{
    // The same steps as removing the nodes one by one in name order, without
    // asking every remaining node about each removed one: every registered
    // node goes, so only the graphs and the unregistered neighbours must let
    // go of them.
    const std::list<TorvaneApi::IGraphNode*> all = graphNodes.GetAll();
    {
        Core::CNamedFamily<TorvaneApi::IGraph>::CWalk walk(graphs.objects);
        while (TorvaneApi::IGraph* graph = walk.Next())
            for (TorvaneApi::IGraphNode* node : all)
                graph->ForgetNode(node);
    }
    for (TorvaneApi::IGraphNode* node : all)
        for (TorvaneApi::IGraphNode* other : LinkedNodesOf(node))
            if (other->IsLinkedWithNode(node))
                other->_UnlinkFromNode(node, nullptr);
    graphNodes.Clear();
    for (TorvaneApi::IGraphNode* node : all)
    {
        // Unregistered already: deleted even when its release throws.
        std::unique_ptr<TorvaneApi::IGraphNode> owned(node);
        owned->ReleaseApiObject();
    }
}

std::list<TorvaneApi::IGraphNode*> CLogicManager::GraphNodeGetAll()
{
    return graphNodes.GetAll();
}

}
