#include "objects/RibbonTrail.h"

#include "objects/SceneObjects.h"

namespace TorvaneApi
{

IGraphicsInterface* CRibbonTrail::GetParent() { return GetFacade(); }

std::vector<INode*> CRibbonTrail::GetAttachedNodes()
{
    std::vector<INode*> nodes;
    Ogre::RibbonTrail::NodeIterator followed = GetOgreObject()->getNodeIterator();
    while (followed.hasMoreElements())
        if (Ogre::SceneNode* sceneNode = dynamic_cast<Ogre::SceneNode*>(followed.getNext()))
            nodes.push_back(Prismane::LinkedNode(sceneNode, GetFacadeRef()));
    return nodes;
}

}
