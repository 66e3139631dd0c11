/*
 * Answers scene-graph queries on a node by asking Ogre and turning the results into API objects.
 * The node's own facade reference is passed along, so objects made on the way belong to the same
 * facade.
 */
#include "Node.h"

#include "OgreErrors.h"
#include "SceneObjects.h"

#include <string>

namespace TorvaneApi
{

Core::CBase* CNode::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* facade = GetFacade();
    if (facade == nullptr)
        return nullptr;
    INode* copy = facade->NodeAdd(name);
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

unsigned short CNode::GetNodesCount()
{
    return GetOgreObject()->numChildren();
}

INode* CNode::GetChildNode(unsigned short index)
{
    // With three children, indexes 0 to 2 pass and 3 throws.
    if (index >= GetOgreObject()->numChildren())
        Prismane::ThrowApiError(5, "No child node " + std::to_string(index), "TorvaneApi::CNode::GetChildNode",
                                __LINE__);
    return Prismane::LinkedNode(static_cast<Ogre::SceneNode*>(GetOgreObject()->getChild(index)), GetFacadeRef());
}

std::vector<Core::CBase*> CNode::GetAllAttachedObjects()
{
    std::vector<Core::CBase*> objects;
    // Objects of a type LinkedMovable does not know are left out.
    for (Ogre::MovableObject* object : GetOgreObject()->getAttachedObjects())
        if (Core::CBase* api = Prismane::LinkedMovable(object, GetFacadeRef()))
            objects.push_back(api);
    return objects;
}

}
