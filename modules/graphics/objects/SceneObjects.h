#ifndef PRISMANE_SCENEOBJECTS_H
#define PRISMANE_SCENEOBJECTS_H

// The API objects of Ogre's scene objects. Each one lives exactly as long as
// the Ogre object it wraps: the Ogre object's user bindings hold its link
// (ApiLink.h), so destroying the Ogre object by any road (a removal, a scene
// reset, the end of the root) deletes its API object and no API object
// outlives its Ogre object.

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/BillboardChain.h"
#include "graphics/objects/BillboardSet.h"
#include "graphics/objects/Camera.h"
#include "graphics/objects/Light.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/MovableWrapper.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/ParticleSystem.h"
#include "graphics/objects/ParticleSystemEx.h"
#include "graphics/objects/RibbonTrail.h"
#include "graphics/objects/TagPoint.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreSceneManager.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

}

namespace Prismane
{

/// The API object of class W for the Ogre object, found through its link
/// or made for `facade` and linked (see FindOrMake); an object made earlier
/// without a facade is given this one.
template <class W, class O>
W* LinkedObject(O* object, const TorvaneApi::FacadeRef& facade)
{
    W* wrapper = FindOrMake<W>(object, facade);
    if (wrapper != nullptr)
        wrapper->AdoptFacade(facade);
    return wrapper;
}

/// Every movable object of the scene's type `type` (Ogre class O), in the
/// scene manager's (name) order, as its API object of class W (made and
/// linked on first use), handed out as I.
template <class W, class I, class O>
std::vector<I*> LinkedAll(Ogre::SceneManager& scene, const Ogre::String& type, const TorvaneApi::FacadeRef& facade)
{
    const Ogre::SceneManager::MovableObjectMap& objects = scene.getMovableObjects(type);
    std::vector<I*> list;
    list.reserve(objects.size());
    for (const auto& entry : objects)
        list.push_back(LinkedObject<W>(static_cast<O*>(entry.second), facade));
    return list;
}

/// The API object linked to the Ogre node, made and linked on first use.
TorvaneApi::CNode* LinkedNode(Ogre::SceneNode* node, const TorvaneApi::FacadeRef& facade = nullptr);
/// The API object of any movable object of a known type (null otherwise),
/// made and linked on first use.
Core::CBase* LinkedMovable(Ogre::MovableObject* object, const TorvaneApi::FacadeRef& facade = nullptr);
/// The API object already linked to the movable object; null when it has
/// none (none is made).
Core::CBase* FindLinkedMovable(Ogre::MovableObject* object);
/// True when the object's API object exists and its property "Template" is
/// true; an object without one is no template.
bool IsTemplateObject(Ogre::MovableObject* object);
/// True when the object's API object exists and is serializable (a scene
/// file made it).
bool HasSerializableApiObject(Ogre::MovableObject* object);
/// The name the facade gives the scene's root node.
inline constexpr const char* kSceneRootName = "SceneRoot";
/// The facade's "SceneRoot": the scene manager's root node, linked to its
/// API object (made on first use).
TorvaneApi::CNode* SceneRootNode(Ogre::SceneManager& scene, const TorvaneApi::FacadeRef& facade = nullptr);
/// Where an object handed over by name is attached: the root for
/// kSceneRootName, otherwise the node of that name (Ogre throws for none).
Ogre::SceneNode* AttachTarget(Ogre::SceneManager& scene, const std::string& nodeName);
/// Copies what a clone takes over from `original` into `copy`, a new object
/// of the same family: the texts of the stored properties (each its own
/// copy: linked values are the new Ogre object's), the owner and
/// access-level flags; then "Component" (when the class has one) is "False",
/// since no logic component is bound to the copy yet.
void CopyCloneValues(Core::CBase& original, Core::CBase& copy);

}

#endif
