#ifndef PRISMANE_NODE_H
#define PRISMANE_NODE_H

// The API object of a scene node.

#include "Wrapper.h"

#include <OGRE/OgreSceneNode.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A node of the scene graph.
class CNode : public CWrapper<INode, Ogre::SceneNode>
{
public:
    CNode(Ogre::SceneNode* node, const FacadeRef& facade) : CWrapper(node, facade, Core::BOT_NODE) {}

    /// A new node of that name through the facade, with this node's values
    /// (the second argument is not used); null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;
    /// The facade that handed the node out, or null.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    /// Physics bodies are not attached through the graphics module yet.
    bool HasDynamicShapeAttached() override { return false; }
    IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override;
    void ResetOrientation() override { GetOgreObject()->resetOrientation(); }
    void SetInheritScale(bool inherit) override { GetOgreObject()->setInheritScale(inherit); }
    /// Throws CCoreException 5 for an index past the last child.
    INode* GetChildNode(unsigned short index) override;
    using INode::GetChildNode;
    unsigned short GetNodesCount() override;
};

}

#endif
