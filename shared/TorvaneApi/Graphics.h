#ifndef TORVANEAPI_GRAPHICS_H
#define TORVANEAPI_GRAPHICS_H

// The graphics module's API object and the scene object wrappers, as far as
// the logic module calls them. The graphics module implements these.

#include <Core/Base.h>

#include <string>
#include <vector>

namespace Core
{
class ICallback;
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{
class IDynamicShape;
class IMeshInstance;
class ISkeletonInstance;

/// A camera of the scene (object type 4).
class ICamera : public Core::CBase
{
};

/// A light of the scene (object type 6).
class ILight : public Core::CBase
{
};

/// A billboard set (object type 9); carries the boolean property "Template".
class IBillboardSet : public Core::CBase
{
};

/// A billboard chain (object type 10); carries the boolean property "Template".
class IBillboardChain : public Core::CBase
{
};

/// A particle system (object type 22).
class IParticleSystem : public Core::CBase
{
};

/// A scene node (object type 7).
class INode : public Core::CBase
{
public:
    /// True when a physics body is attached to the node.
    virtual bool HasDynamicShapeAttached() = 0;
    /// The attached physics body, or null.
    virtual IDynamicShape* GetAttachedDynamicShape() = 0;
    /// The number of child nodes.
    virtual unsigned short NumChildren() = 0;
    /// The child node at index.
    virtual INode* GetChildNode(unsigned short index) = 0;
    /// The API objects of every movable object attached to the node, in attachment order.
    virtual std::vector<Core::CBase*> GetAttachedObjects() = 0;
};

/// A bone of a skeleton instance.
class IBone : public Core::CBase
{
public:
    /// The skeleton instance that owns the bone.
    virtual ISkeletonInstance* GetParent() = 0;
};

/// The skeleton of one mesh instance.
class ISkeletonInstance : public Core::CBase
{
public:
    /// The mesh instance whose skeleton this is, or null.
    virtual IMeshInstance* GetParentEntity() = 0;
};

/// A ribbon trail (object type 12); carries the boolean property "Template".
class IRibbonTrail : public Core::CBase
{
public:
    /// The scene nodes the trail follows.
    virtual std::vector<INode*> GetAttachedNodes() = 0;
    /// The bones the trail follows.
    virtual std::vector<IBone*> GetAttachedBones() = 0;
};

/// A mesh instance, an entity of the scene (object type 13). The bone
/// queries take a bone, or null for every bone of the entity.
class IMeshInstance : public Core::CBase
{
public:
    virtual std::vector<IMeshInstance*> GetBoneAttachedMeshInstances(IBone* bone) = 0;
    virtual std::vector<IParticleSystem*> GetBoneAttachedParticleSystems(IBone* bone) = 0;
    virtual std::vector<IBillboardSet*> GetBoneAttachedBillboardSets(IBone* bone) = 0;
    virtual std::vector<ILight*> GetBoneAttachedLights(IBone* bone) = 0;
    virtual std::vector<ICamera*> GetBoneAttachedCameras(IBone* bone) = 0;
    virtual std::vector<IBillboardChain*> GetBoneAttachedBillboardChains(IBone* bone) = 0;
    virtual std::vector<IRibbonTrail*> GetBoneAttachedRibbonTrails(IBone* bone) = 0;
    /// The scene node the entity is attached to, or null.
    virtual INode* GetParentNode() = 0;
};

/// The graphics module's API object ("GraphicModule", version 1.0).
class IGraphicsInterface : public Core::CBase
{
public:
    /// Enters the render critical section.
    virtual void EnterContext() = 0;
    /// Leaves the render critical section.
    virtual void LeaveContext() = 0;
    /// The render critical section, held by the graphics thread while it renders.
    virtual Core::Os::CCriticalSection* GetContext() = 0;
    /// The same render critical section; the caller enters and leaves it.
    virtual Core::Os::CCriticalSection* GetCriticalSection() = 0;

    /// The node of that name ("SceneRoot": the root); throws CCoreException 5 when unknown.
    virtual INode* NodeGet(const std::string& name) = 0;
    /// Creates a scene node of that name, attached to no parent ("SceneRoot":
    /// the root); a name already taken throws CCoreException 5.
    virtual INode* NodeAdd(const std::string& name) = 0;

    // Destroy the wrapped scene object together with its API object; an
    // engine failure throws CCoreException 5.
    virtual void CameraRemove(ICamera* camera) = 0;
    virtual void LightRemove(ILight* light) = 0;
    virtual void NodeRemove(INode* node) = 0;
    virtual void BillboardSetRemove(IBillboardSet* billboardSet) = 0;
    virtual void BillboardChainRemove(IBillboardChain* billboardChain) = 0;
    virtual void RibbonTrailRemove(IRibbonTrail* ribbonTrail) = 0;
    virtual void MeshInstanceRemove(IMeshInstance* meshInstance) = 0;
    virtual void ParticleSystemRemove(IParticleSystem* particleSystem) = 0;

    /// Appends every particle system of the scene to list.
    virtual void ParticleSystemGetAll(std::vector<IParticleSystem*>& list) = 0;
    /// Appends every mesh instance of the scene to list.
    virtual void MeshInstanceGetAll(std::vector<IMeshInstance*>& list) = 0;

    /// Registers a per-frame callback under the id: the graphics thread calls
    /// CallPre at the start and CallPost at the end of every frame, each with
    /// the address of the frame's elapsed seconds (a float). The callback
    /// stays the caller's; an id already taken keeps its first callback.
    virtual void AddCallback(int id, Core::ICallback* callback) = 0;
    /// Registers a per-frame callback under the id, called as AddCallback's
    /// are until FrameCallbackRemove; the callback stays the caller's. An id
    /// already taken (or a null callback) throws CCoreException 6.
    virtual void FrameCallbackAdd(int id, Core::ICallback* callback) = 0;
    /// Takes the callback of the id out; once this returns, no frame calls
    /// it any more and its owner may delete it. It may be called from inside
    /// a callback. An id not registered throws CCoreException 5.
    virtual void FrameCallbackRemove(int id) = 0;
};


/// Holds the graphics API object's render section for a scope, through
/// EnterContext/LeaveContext, which follow the object when it is detached
/// from its manager (a section pointer taken from GetContext does not).
/// Holds nothing when there is no API object or it cannot be entered.
class CHeldGraphicsContext
{
public:
    explicit CHeldGraphicsContext(IGraphicsInterface* graphics) : graphics(nullptr)
    {
        if (graphics == nullptr)
            return;
        try
        {
            graphics->EnterContext();
            this->graphics = graphics;
        }
        catch (...)
        {
        }
    }
    CHeldGraphicsContext(const CHeldGraphicsContext&) = delete;
    CHeldGraphicsContext& operator=(const CHeldGraphicsContext&) = delete;
    ~CHeldGraphicsContext()
    {
        if (graphics != nullptr)
            graphics->LeaveContext();
    }

private:
    IGraphicsInterface* graphics;   ///< the entered object, or null
};

}

#endif
