/*
 * Finds or makes the API object that stands for an Ogre node or movable object, and answers scene
 * queries in terms of such objects. The link is stored in the Ogre object's user bindings, so a
 * later request finds the same API object again. LinkedNode and LinkedMovable make what is not
 * there yet, while FindLinkedMovable and the two tests built on it only look.
 */
#include "SceneObjects.h"

#include <Core/CoreException.h>

#include <OGRE/OgreAny.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreUserObjectBindings.h>

#include <string>

namespace Prismane
{

namespace
{

const char* const kLinkKey = "TorvaneApi";

/// Held (shared) in the Ogre object's user bindings; the last copy going
/// releases the API object.
struct CLink
{
    explicit CLink(Core::CBase* api) : api(api) {}
    ~CLink() { api->ReleaseApiObject(); }
    // A copied link would release the same API object twice; sharing goes through the shared_ptr
    // around it.
    CLink(const CLink&) = delete;
    CLink& operator=(const CLink&) = delete;
    Core::CBase* api;
};

// Some movable objects are renderables too, each with its own bindings: the
// movable object's are the ones that count.
Ogre::UserObjectBindings& BindingsOf(Ogre::MovableObject* object)
{
    return object->getUserObjectBindings();
}

Ogre::UserObjectBindings& BindingsOf(Ogre::Node* node)
{
    return node->getUserObjectBindings();
}

/// The API object the bindings link to; null when there is no link.
Core::CBase* LinkedApi(Ogre::UserObjectBindings& bindings)
{
    const Ogre::Any& held = bindings.getUserAny(kLinkKey);
    // The pointer form of any_cast gives null for an empty value or one of another type, so an
    // object without a link needs no separate test.
    const std::shared_ptr<CLink>* link = Ogre::any_cast<std::shared_ptr<CLink>>(&held);
    return link ? (*link)->api : nullptr;
}

// Null in gives null out. An existing link is reused and never replaced: if its API object is not
// a W, the cast yields null and no second object is made.
template <class W, class O>
W* Linked(O* object)
{
    if (object == nullptr)
        return nullptr;
    Ogre::UserObjectBindings& bindings = BindingsOf(object);
    if (Core::CBase* api = LinkedApi(bindings))
        return dynamic_cast<W*>(api);
    W* api = new W(object);
    // Once this statement ends, the bindings hold the only reference, so dropping the entry
    // releases the API object.
    bindings.setUserAny(kLinkKey, Ogre::Any(std::make_shared<CLink>(api)));
    return api;
}

}

TorvaneApi::CNode* LinkedNode(Ogre::SceneNode* node)
{
    return Linked<TorvaneApi::CNode>(node);
}

Core::CBase* LinkedMovable(Ogre::MovableObject* object)
{
    // The type is read before any null test, so the object must not be null. Exact type names
    // choose the class: a ribbon trail is also a billboard chain in C++, but its own type name
    // leads it to CRibbonTrail.
    const Ogre::String& type = object->getMovableType();
    if (type == Ogre::EntityFactory::FACTORY_TYPE_NAME)
        return Linked<TorvaneApi::CMeshInstance>(static_cast<Ogre::Entity*>(object));
    if (type == Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME)
        return Linked<TorvaneApi::CParticleSystem>(static_cast<Ogre::ParticleSystem*>(object));
    if (type == Ogre::LightFactory::FACTORY_TYPE_NAME)
        return Linked<TorvaneApi::CLight>(static_cast<Ogre::Light*>(object));
    if (type == Ogre::BillboardSetFactory::FACTORY_TYPE_NAME)
        return Linked<TorvaneApi::CBillboardSet>(static_cast<Ogre::BillboardSet*>(object));
    if (type == Ogre::BillboardChainFactory::FACTORY_TYPE_NAME)
        return Linked<TorvaneApi::CBillboardChain>(static_cast<Ogre::BillboardChain*>(object));
    if (type == Ogre::RibbonTrailFactory::FACTORY_TYPE_NAME)
        return Linked<TorvaneApi::CRibbonTrail>(static_cast<Ogre::RibbonTrail*>(object));
    if (type == "Camera")
        return Linked<TorvaneApi::CCamera>(static_cast<Ogre::Camera*>(object));
    return nullptr;
}

Core::CBase* FindLinkedMovable(Ogre::MovableObject* object)
{
    return object ? LinkedApi(BindingsOf(object)) : nullptr;
}

bool IsTemplateObject(Ogre::MovableObject* object)
{
    // Looking without making leaves an unlinked object unlinked. The value is read only once the
    // property is known to exist.
    Core::CBase* api = FindLinkedMovable(object);
    return api && api->GetProperty("Template") && api->GetPropertyValueAsBool("Template");
}

bool HasSerializableApiObject(Ogre::MovableObject* object)
{
    Core::CBase* api = FindLinkedMovable(object);
    return api && api->IsSerializable();
}

TorvaneApi::CNode* SceneRootNode(Ogre::SceneManager& scene)
{
    return LinkedNode(scene.getRootSceneNode());
}

}

namespace TorvaneApi
{

std::vector<INode*> CRibbonTrail::GetAttachedNodes()
{
    std::vector<INode*> nodes;
    Ogre::RibbonTrail::NodeIterator followed = GetOgreObject()->getNodeIterator();
    // Followed nodes that are not scene nodes are left out, so the list can be shorter than
    // Ogre's.
    while (followed.hasMoreElements())
        if (Ogre::SceneNode* sceneNode = dynamic_cast<Ogre::SceneNode*>(followed.getNext()))
            nodes.push_back(Prismane::LinkedNode(sceneNode));
    return nodes;
}

unsigned short CNode::GetNodesCount()
{
    return GetOgreObject()->numChildren();
}

INode* CNode::GetChildNode(unsigned short index)
{
    // Tested before Ogre is asked for the child; a node without children throws even for index 0.
    if (index >= GetOgreObject()->numChildren())
        throw Core::CCoreException(5, "No child node " + std::to_string(index), "TorvaneApi::CNode::GetChildNode",
                                   __FILE__, __LINE__);
    return Prismane::LinkedNode(static_cast<Ogre::SceneNode*>(GetOgreObject()->getChild(index)));
}

std::vector<Core::CBase*> CNode::GetAllAttachedObjects()
{
    std::vector<Core::CBase*> objects;
    for (Ogre::MovableObject* object : GetOgreObject()->getAttachedObjects())
        if (Core::CBase* api = Prismane::LinkedMovable(object))
            objects.push_back(api);
    return objects;
}

INode* CMeshInstance::GetParentNode()
{
    // An unattached mesh instance has no parent scene node, and LinkedNode passes that null on.
    return Prismane::LinkedNode(GetOgreObject()->getParentSceneNode());
}

}
