#ifndef PRISMANE_MESHINSTANCE_H
#define PRISMANE_MESHINSTANCE_H

// The API object of a mesh instance (an Ogre entity).

#include "graphics/objects/MovableWrapper.h"

#include <OGRE/OgreEntity.h>

#include <memory>
#include <string>
#include <vector>

namespace Core
{
class CPropertyTable;
}

namespace TorvaneApi
{

class CSkeletonInstance;

/// A placed copy of a mesh. The API objects it hands out (sub-mesh
/// instances, tag points, objects on its bones) live as long as their Ogre
/// objects, never as long as this one.
class CMeshInstance : public CMovableWrapper<IMeshInstance, Ogre::Entity>
{
public:
    /// The API object of `entity`, handed out by `facade`.
    CMeshInstance(Ogre::Entity* entity, const FacadeRef& theFacade);
    /// Frees the skeleton instances' API objects (their bones went first).
    ~CMeshInstance() override;

    /// The mesh instance's property table (every mesh instance shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// A copy of the Ogre entity sharing its mesh, with this object's stored
    /// values and "Component" "False" (the second argument is not used).
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// The mesh's API object, through the facade's side table; E_ITEM_NOT_FOUND without a facade.
    IMesh* GetMesh() override;
    /// An unknown name throws E_ALREADY_EXISTS.
    ISubmeshInstance* GetSubMeshInstance(const std::string& name) override;
    /// An index out of range throws E_ALREADY_EXISTS.
    ISubmeshInstance* GetSubMeshInstance(unsigned short index) override;
    /// The number of sub-entities.
    unsigned short GetSubMeshInstancesCount() override;
    /// An index out of range changes nothing.
    void SetSubMeshInstanceMaterialName(const std::string& material, short index) override;
    /// The material of every sub-entity.
    void SetMaterialName(const std::string& material) override { GetOgreObject()->setMaterialName(material); }
    /// Draws the skeleton's bones.
    void SetDisplaySkeleton(bool display) override { GetOgreObject()->setDisplaySkeleton(display); }
    /// Whether the skeleton's bones are drawn.
    bool GetDisplaySkeleton() override { return GetOgreObject()->getDisplaySkeleton(); }
    /// The mesh LOD bias between the two detail indices.
    void SetMeshLodBias(float factor, unsigned short maxDetailIndex, unsigned short minDetailIndex) override;
    /// The material LOD bias between the two detail indices.
    void SetMaterialLodBias(float factor, unsigned short maxDetailIndex, unsigned short minDetailIndex) override;
    /// Ignored: the materials choose the polygon mode.
    void SetRenderDetail(SCENE_DETAIL_LEVEL) override {}

    // Attaching hangs the object on the named bone through a new tag point
    // and hands out that tag point's new API object. Ogre's refusals (no such
    // bone, an object attached elsewhere) pass through unchanged.
    ITagPoint* AttachManualObjectToBone(const std::string& bone, IManualObject* manualObject,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& position) override;
    ITagPoint* AttachMeshInstanceToBone(const std::string& bone, IMeshInstance* meshInstance,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& position) override;
    /// Extended particle systems are found by name among the scene's movables.
    ITagPoint* AttachParticleSystemExToBone(const std::string& bone, IParticleSystemEx* particleSystemEx,
                                            const TorvaneMath::CQuaternion& orientation,
                                            const TorvaneMath::CVector3& position) override;
    ITagPoint* AttachParticleSystemToBone(const std::string& bone, IParticleSystem* particleSystem,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& position) override;
    ITagPoint* AttachBillboardSetToBone(const std::string& bone, IBillboardSet* billboardSet,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& position) override;
    ITagPoint* AttachLightToBone(const std::string& bone, ILight* light, const TorvaneMath::CQuaternion& orientation,
                                 const TorvaneMath::CVector3& position) override;
    ITagPoint* AttachCameraToBone(const std::string& bone, ICamera* camera, const TorvaneMath::CQuaternion& orientation,
                                  const TorvaneMath::CVector3& position) override;
    ITagPoint* AttachBillboardChainToBone(const std::string& bone, IBillboardChain* billboardChain,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& position) override;
    ITagPoint* AttachRibbonTrailToBone(const std::string& bone, IRibbonTrail* ribbonTrail,
                                       const TorvaneMath::CQuaternion& orientation,
                                       const TorvaneMath::CVector3& position) override;

    /// The projector's frustum hangs on the bone.
    ITagPoint* AttachProjectorToBone(const std::string& bone, IProjector* object,
                                     const TorvaneMath::CQuaternion& orientation,
                                     const TorvaneMath::CVector3& position) override;

    // Detaching by name hands out the object's API object (found or made);
    // the object and its API object stay alive.
    IManualObject* DetachManualObjectFromBone(const std::string& name) override;
    IMeshInstance* DetachMeshInstanceFromBone(const std::string& name) override;
    /// The linked API object only: null when the system has none yet.
    IParticleSystemEx* DetachParticleSystemExFromBone(const std::string& name) override;
    IParticleSystem* DetachParticleSystemFromBone(const std::string& name) override;
    IBillboardSet* DetachBillboardSetFromBone(const std::string& name) override;
    ILight* DetachLightFromBone(const std::string& name) override;
    ICamera* DetachCameraFromBone(const std::string& name) override;
    /// The facade's projector of that name; none throws E_ITEM_NOT_FOUND
    /// (the frustum stays detached).
    IProjector* DetachProjectorFromBone(const std::string& name) override;
    IBillboardChain* DetachBillboardChainFromBone(const std::string& name) override;
    IRibbonTrail* DetachRibbonTrailFromBone(const std::string& name) override;
    /// Takes the named object off its bone.
    void DetachObjectFromBone(const std::string& name) override { DetachNamed(name); }
    void DetachObjectFromBone(IRibbonTrail* ribbonTrail) override;
    void DetachObjectFromBone(IBillboardChain* billboardChain) override;
    /// The projector's frustum carries the projector's name.
    void DetachObjectFromBone(IProjector* projector) override;
    void DetachObjectFromBone(ICamera* camera) override;
    void DetachObjectFromBone(ILight* light) override;
    void DetachObjectFromBone(IBillboardSet* billboardSet) override;
    void DetachObjectFromBone(IParticleSystem* particleSystem) override;
    void DetachObjectFromBone(IMeshInstance* meshInstance) override;
    void DetachObjectFromBone(IParticleSystemEx* particleSystemEx) override;
    void DetachObjectFromBone(IManualObject* manualObject) override;
    /// Takes every object off the bones.
    void DetachAllObjectsFromBone() override { GetOgreObject()->detachAllObjectsFromBone(); }

    // The objects of one kind on the bone (on any bone when it is null), in
    // Ogre's order. A bone is matched through the API object its Ogre bone
    // links to.
    std::vector<IManualObject*> GetBoneAttachedManualObjects(IBone* bone) override;
    std::vector<IMeshInstance*> GetBoneAttachedMeshInstances(IBone* bone) override;
    std::vector<IParticleSystem*> GetBoneAttachedParticleSystems(IBone* bone) override;
    std::vector<IBillboardSet*> GetBoneAttachedBillboardSets(IBone* bone) override;
    std::vector<ILight*> GetBoneAttachedLights(IBone* bone) override;
    std::vector<ICamera*> GetBoneAttachedCameras(IBone* bone) override;
    /// Frustums that are no cameras, as the facade's projectors of their names (null when it has none).
    std::vector<IProjector*> GetBoneAttachedProjectors(IBone* bone) override;
    /// Ribbon trails are left out.
    std::vector<IBillboardChain*> GetBoneAttachedBillboardChains(IBone* bone) override;
    std::vector<IRibbonTrail*> GetBoneAttachedRibbonTrails(IBone* bone) override;

    /// True when the entity has a skeleton instance.
    bool HasSkeleton() override { return GetOgreObject()->hasSkeleton(); }
    /// The skeleton instance's API object; none throws E_ITEM_NOT_FOUND.
    ISkeletonInstance* GetSkeleton() override;
    /// Whether Ogre shows the entity.
    bool IsVisible() override { return GetOgreObject()->isVisible(); }
    /// Whether the entity hangs on a node (or a tag point).
    bool IsAttached() override { return GetOgreObject()->isAttached(); }
    /// Builds tangents for the named mesh (loaded with shadowed buffers) when it has none.
    void SetGenerateTangents(const std::string& mesh) override;
    /// The entity of the manual LOD level; Ogre's refusal is E_ITEM_NOT_FOUND.
    IMeshInstance* GetManualLODLevel(short index) override;
    /// The number of manual LOD levels.
    short GetManualLODLevelsNumber() override { return static_cast<short>(GetOgreObject()->getNumManualLodLevels()); }
    /// Ignored: normals are not renormalised per mesh instance.
    void SetNormaliseNormals(bool) override {}
    /// Always false.
    bool GetNormaliseNormals() override { return false; }
    /// Ogre's hardware-animation flag.
    bool IsHardwareAnimationEnabled() override { return GetOgreObject()->isHardwareAnimationEnabled(); }
    /// Ogre's count of software animation requests.
    int GetSoftwareAnimationRequests() override { return GetOgreObject()->getSoftwareAnimationRequests(); }
    /// Ogre's count of software animation requests for normals.
    int GetSoftwareAnimationNormalsRequests() override { return GetOgreObject()->getSoftwareAnimationNormalsRequests(); }
    /// Asks Ogre for software animation.
    void AddSoftwareAnimationRequest(bool normalsAlso) override;
    /// Withdraws a software animation request.
    void RemoveSoftwareAnimationRequest(bool normalsAlso) override;
    /// Shares the skeleton instance with the other entity; a foreign object throws E_ITEM_NOT_FOUND.
    void ShareSkeletonInstanceWith(IMeshInstance* other) override;
    /// Whether the mesh has vertex animation.
    bool HasVertexAnimation() override { return GetOgreObject()->hasVertexAnimation(); }
    /// Gives the entity a skeleton instance of its own again.
    void StopSharingSkeletonInstance() override { GetOgreObject()->stopSharingSkeletonInstance(); }
    /// Whether the skeleton instance is shared.
    bool SharesSkeletonInstance() override { return GetOgreObject()->sharesSkeletonInstance(); }
    /// The collection the animation manager keeps for the entity, registered
    /// on first request; an entity without animations throws E_ITEM_NOT_FOUND.
    IAnimationsCollection* GetAnimationsCollection() override;
    /// Ogre keeps the low 8 bits.
    void SetRenderQueueGroup(unsigned short group) override;
    /// The render queue group.
    unsigned short GetRenderQueueGroup() override { return GetOgreObject()->getRenderQueueGroup(); }
    /// Sets the flag on every sub-entity.
    void SetPolygonModeOverrideable(bool overrideable) override;
    /// Always false: the sub-entities keep the real flags.
    bool GetPolygonModeOverrideable() override { return false; }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Whether an Ogre movable object is of the kind an operation handles.
    typedef bool (*KindTest)(const Ogre::MovableObject&);

    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();
    /// Hangs `object` on the bone and hands out the new tag point's API object.
    ITagPoint* AttachToBone(const std::string& bone, Ogre::MovableObject* movable,
                            const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position);
    /// Detaches the named object from its bone and gives it.
    Ogre::MovableObject* DetachNamed(const std::string& name);
    /// Detaches the named object and hands out its API object (found or
    /// made) as W; null when it is not of the kind.
    template <class W>
    W* DetachWrapped(const std::string& name, KindTest isKind);
    /// The API objects (found or made) of the attached objects of the kind,
    /// kept when on `bone` (any bone when null).
    template <class W, class I>
    std::vector<I*> BoneAttached(IBone* bone, KindTest isKind);
    /// The extended particle system's Ogre object, found by name.
    Ogre::MovableObject* ParticleSystemExObject(IParticleSystemEx* particleSystemEx) const;

    /// The API objects of the skeleton instances handed out. Ogre skeleton
    /// instances carry no link; one stays here while the entity lives, also
    /// after sharing replaced it, since its bones may still name it.
    std::vector<std::unique_ptr<CSkeletonInstance>> skeletons;
};

}

#endif
