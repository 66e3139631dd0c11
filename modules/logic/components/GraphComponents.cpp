#include "logic/components/GraphComponents.h"

#include "logic/LogicManager.h"

namespace Axilane
{

// The logic interface's look-ups are the manager's own, so the components
// ask the manager: they link the same objects whether or not the module has
// made its interfaces yet.

TorvaneApi::IGraph* CComponentGraph::Find(const std::string& name)
{
    return CLogicManager::GetInstance()->GraphGet(name);
}

TorvaneApi::IGraphNode* CComponentGraphNode::Find(const std::string& name)
{
    return CLogicManager::GetInstance()->GraphNodeGet(name);
}

void AddGraphComponents(SceneComponentCreators& creators)
{
    creators["Graph"] = &CreateSceneComponent<CComponentGraph>;
    creators["GraphNode"] = &CreateSceneComponent<CComponentGraphNode>;
}

}
