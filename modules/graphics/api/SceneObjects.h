#ifndef PRISMANE_SCENEOBJECTS_H
#define PRISMANE_SCENEOBJECTS_H

// The API objects of Ogre's scene objects. Each one lives exactly as long as
// the Ogre object it wraps: the Ogre object's user bindings hold a link whose
// destructor releases the API object, so destroying the Ogre object by any
// road (a removal, a scene reset, the end of the root) deletes its API object
// and no API object outlives its Ogre object.

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreBillboardChain.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreRibbonTrail.h>
#include <OGRE/OgreSceneNode.h>

#include <memory>
#include <vector>

namespace TorvaneApi
{

/// The API object of one Ogre object of type O, behind interface I.
template <class I, class O>
class CSceneObject : public I
{
public:
    explicit CSceneObject(O* object) : object(object) { this->SetName(object->getName()); }
    O* GetOgreObject() const { return object; }
    /// The link of the Ogre object calls this when the Ogre object goes.
    void ReleaseApiObject() override { delete this; }

private:
    O* object;
};

using CCamera = CSceneObject<ICamera, Ogre::Camera>;
using CLight = CSceneObject<ILight, Ogre::Light>;
using CBillboardSet = CSceneObject<IBillboardSet, Ogre::BillboardSet>;
using CBillboardChain = CSceneObject<IBillboardChain, Ogre::BillboardChain>;
using CParticleSystem = CSceneObject<IParticleSystem, Ogre::ParticleSystem>;

class CRibbonTrail : public CSceneObject<IRibbonTrail, Ogre::RibbonTrail>
{
public:
    using CSceneObject::CSceneObject;
    std::vector<INode*> GetAttachedNodes() override;
    /// Bones have no API objects yet: always empty.
    std::vector<IBone*> GetAttachedBones() override { return {}; }
};

class CNode : public CSceneObject<INode, Ogre::SceneNode>
{
public:
    using CSceneObject::CSceneObject;
    /// Physics bodies are not attached through the graphics module yet.
    bool HasDynamicShapeAttached() override { return false; }
    IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    unsigned short GetNodesCount() override;
    /// Throws CCoreException 5 for an index past the last child.
    INode* GetChildNode(unsigned short index) override;
    std::vector<Core::CBase*> GetAllAttachedObjects() override;
};

/// Bone attachments have no API objects yet: the bone queries answer empty.
class CMeshInstance : public CSceneObject<IMeshInstance, Ogre::Entity>
{
public:
    using CSceneObject::CSceneObject;
    std::vector<IMeshInstance*> GetBoneAttachedMeshInstances(IBone*) override { return {}; }
    std::vector<IParticleSystem*> GetBoneAttachedParticleSystems(IBone*) override { return {}; }
    std::vector<IBillboardSet*> GetBoneAttachedBillboardSets(IBone*) override { return {}; }
    std::vector<ILight*> GetBoneAttachedLights(IBone*) override { return {}; }
    std::vector<ICamera*> GetBoneAttachedCameras(IBone*) override { return {}; }
    std::vector<IBillboardChain*> GetBoneAttachedBillboardChains(IBone*) override { return {}; }
    std::vector<IRibbonTrail*> GetBoneAttachedRibbonTrails(IBone*) override { return {}; }
    INode* GetParentNode() override;
};

}

namespace Prismane
{

/// The API object linked to the Ogre node, made and linked on first use.
TorvaneApi::CNode* LinkedNode(Ogre::SceneNode* node);
/// The API object of any movable object of a known type (null otherwise),
/// made and linked on first use.
Core::CBase* LinkedMovable(Ogre::MovableObject* object);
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
TorvaneApi::CNode* SceneRootNode(Ogre::SceneManager& scene);

}

#endif
