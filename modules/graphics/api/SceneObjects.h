#ifndef PRISMANE_SCENEOBJECTS_H
#define PRISMANE_SCENEOBJECTS_H

// The API objects of Ogre's scene objects. Each one lives exactly as long as
// the Ogre object it wraps: the Ogre object's user bindings hold its link
// (ApiLink.h), so destroying the Ogre object by any road (a removal, a scene
// reset, the end of the root) deletes its API object and no API object
// outlives its Ogre object.

#include "ApiLink.h"
#include "Wrapper.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreBillboardChain.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreRibbonTrail.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTagPoint.h>

#include <vector>

namespace TorvaneApi
{

/// The operations every movable object of the scene forwards to Ogre in
/// the same way (the rest of each class's list is its own).
template <class I, class O>
class CMovableWrapper : public CWrapper<I, O>
{
public:
    using CWrapper<I, O>::CWrapper;

    /// The facade that handed the object out, or null.
    IGraphicsInterface* GetParent() override { return this->GetFacade(); }
    void SetRenderingDistance(float distance) override { this->GetOgreObject()->setRenderingDistance(distance); }
    float GetRenderingDistance() override { return this->GetOgreObject()->getRenderingDistance(); }
    void SetVisibilityFlags(unsigned int flags) override { this->GetOgreObject()->setVisibilityFlags(flags); }
    void AddVisibilityFlags(unsigned int flags) override { this->GetOgreObject()->addVisibilityFlags(flags); }
    void RemoveVisibilityFlags(unsigned int flags) override { this->GetOgreObject()->removeVisibilityFlags(flags); }
    unsigned int GetVisibilityFlags() override { return this->GetOgreObject()->getVisibilityFlags(); }
    void SetVisible(bool visible) override { this->GetOgreObject()->setVisible(visible); }
    void SetCastShadows(bool cast) override { this->GetOgreObject()->setCastShadows(cast); }
    bool GetCastShadows() override { return this->GetOgreObject()->getCastShadows(); }
    void SetLightMask(unsigned int mask) override { this->GetOgreObject()->setLightMask(mask); }
    unsigned int GetLightMask() override { return this->GetOgreObject()->getLightMask(); }
    /// The scene node the object hangs from (through a tag point: the node
    /// of the mesh instance), or null when it is not attached.
    INode* GetParentNode() override;
    /// The tag point the object hangs from, or null when it hangs from a
    /// plain scene node or from nothing.
    ITagPoint* GetParentTagPoint() override;
};

class CCamera : public CMovableWrapper<ICamera, Ogre::Camera>
{
public:
    CCamera(Ogre::Camera* camera, const FacadeRef& facade) : CMovableWrapper(camera, facade, Core::BOT_CAMERA) {}
};

class CLight : public CMovableWrapper<ILight, Ogre::Light>
{
public:
    CLight(Ogre::Light* light, const FacadeRef& facade) : CMovableWrapper(light, facade, Core::BOT_LIGHT) {}
};

class CBillboardSet : public CWrapper<IBillboardSet, Ogre::BillboardSet>
{
public:
    CBillboardSet(Ogre::BillboardSet* set, const FacadeRef& facade) : CWrapper(set, facade, Core::BOT_BILLBOARDSET) {}
};

class CBillboardChain : public CWrapper<IBillboardChain, Ogre::BillboardChain>
{
public:
    CBillboardChain(Ogre::BillboardChain* chain, const FacadeRef& facade)
        : CWrapper(chain, facade, Core::BOT_BILLBOARDCHAIN)
    {
    }
};

class CParticleSystem : public CWrapper<IParticleSystem, Ogre::ParticleSystem>
{
public:
    CParticleSystem(Ogre::ParticleSystem* system, const FacadeRef& facade)
        : CWrapper(system, facade, Core::BOT_PARTICLESYSTEM)
    {
    }
};

class CRibbonTrail : public CWrapper<IRibbonTrail, Ogre::RibbonTrail>
{
public:
    CRibbonTrail(Ogre::RibbonTrail* trail, const FacadeRef& facade) : CWrapper(trail, facade, Core::BOT_RIBBONTRAIL) {}
    std::vector<INode*> GetAttachedNodes() override;
    /// Bones have no API objects yet: always empty.
    std::vector<IBone*> GetAttachedBones() override { return {}; }
};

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

/// A tag point of a skeleton: where objects hang from a bone.
class CTagPoint : public CWrapper<ITagPoint, Ogre::TagPoint>
{
public:
    CTagPoint(Ogre::TagPoint* tagPoint, const FacadeRef& facade) : CWrapper(tagPoint, facade) {}
};

/// Bone attachments have no API objects yet: the bone queries answer empty.
class CMeshInstance : public CMovableWrapper<IMeshInstance, Ogre::Entity>
{
public:
    CMeshInstance(Ogre::Entity* entity, const FacadeRef& facade) : CMovableWrapper(entity, facade, Core::BOT_ENTITY) {}
    std::vector<IMeshInstance*> GetBoneAttachedMeshInstances(IBone*) override { return {}; }
    std::vector<IParticleSystem*> GetBoneAttachedParticleSystems(IBone*) override { return {}; }
    std::vector<IBillboardSet*> GetBoneAttachedBillboardSets(IBone*) override { return {}; }
    std::vector<ILight*> GetBoneAttachedLights(IBone*) override { return {}; }
    std::vector<ICamera*> GetBoneAttachedCameras(IBone*) override { return {}; }
    std::vector<IBillboardChain*> GetBoneAttachedBillboardChains(IBone*) override { return {}; }
    std::vector<IRibbonTrail*> GetBoneAttachedRibbonTrails(IBone*) override { return {}; }
};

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
/// The facade's "SceneRoot": the scene manager's root node, linked to its
/// API object (made on first use).
TorvaneApi::CNode* SceneRootNode(Ogre::SceneManager& scene, const TorvaneApi::FacadeRef& facade = nullptr);
/// Copies what a clone takes over from `original` into `copy`, a new object
/// of the same family: the texts of the stored properties (each its own
/// copy: linked values are the new Ogre object's), the owner and
/// access-level flags; then "Component" (when the class has one) is "False",
/// since no logic component is bound to the copy yet.
void CopyCloneValues(Core::CBase& original, Core::CBase& copy);

}

#endif
