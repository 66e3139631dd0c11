#ifndef TORVANEAPI_GRAPHICSMESHES_H
#define TORVANEAPI_GRAPHICSMESHES_H

// Mesh instances, meshes, submeshes and skeletons.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// How the animations of a skeleton that play together combine; the
/// renderer's own numbers. The underlying type is fixed so that values
/// outside the list pass through unchanged (the skeleton ignores them).
enum SKELETON_ANIMATION_BLEND_MODE : int
{
    GSABM_ANIMBLEND_AVERAGE = 0,
    GSABM_ANIMBLEND_CUMULATIVE = 1
};

/// The kind of a submesh's vertex animation; the renderer's own numbers.
enum VERTEX_ANIMATION_TYPE : int
{
    GVAT_NONE = 0,
    GVAT_MORPH = 1,
    GVAT_POSE = 2
};

/// A mesh instance, an entity of the scene (object type 13). The bone
/// queries take a bone, or null for every bone of the entity.
class IMeshInstance : public Core::CBase
{
public:
    /// The graphics API object that made this mesh instance, or null.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IMeshInstance::GetParent"); }
    /// The mesh this instance is a copy of.
    virtual IMesh* GetMesh() { NotYetImplemented("TorvaneApi::IMeshInstance::GetMesh"); }
    /// The submesh instance of that name.
    virtual ISubmeshInstance* GetSubMeshInstance(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::GetSubMeshInstance"); }
    /// The submesh instance at that index.
    virtual ISubmeshInstance* GetSubMeshInstance(unsigned short index) { NotYetImplemented("TorvaneApi::IMeshInstance::GetSubMeshInstance"); }
    /// The number of submesh instances.
    virtual unsigned short GetSubMeshInstancesCount() { NotYetImplemented("TorvaneApi::IMeshInstance::GetSubMeshInstancesCount"); }
    /// Sets the material of the submesh instance at index; an index out of range does nothing.
    virtual void SetSubMeshInstanceMaterialName(const std::string& material, short index) { NotYetImplemented("TorvaneApi::IMeshInstance::SetSubMeshInstanceMaterialName"); }
    /// Sets the material of every submesh instance.
    virtual void SetMaterialName(const std::string& material) { NotYetImplemented("TorvaneApi::IMeshInstance::SetMaterialName"); }
    /// Shows or hides the skeleton's bones.
    virtual void SetDisplaySkeleton(bool display) { NotYetImplemented("TorvaneApi::IMeshInstance::SetDisplaySkeleton"); }
    /// Whether the skeleton's bones are shown.
    virtual bool GetDisplaySkeleton() { NotYetImplemented("TorvaneApi::IMeshInstance::GetDisplaySkeleton"); }
    /// Biases the choice of mesh LOD level, between the most and the least detailed level allowed.
    virtual void SetMeshLodBias(float factor, unsigned short maxDetailIndex, unsigned short minDetailIndex) { NotYetImplemented("TorvaneApi::IMeshInstance::SetMeshLodBias"); }
    /// Biases the choice of material LOD level, between the most and the least detailed level allowed.
    virtual void SetMaterialLodBias(float factor, unsigned short maxDetailIndex, unsigned short minDetailIndex) { NotYetImplemented("TorvaneApi::IMeshInstance::SetMaterialLodBias"); }
    /// Does nothing: mesh instances draw with their materials' polygon mode.
    virtual void SetRenderDetail(SCENE_DETAIL_LEVEL level) { NotYetImplemented("TorvaneApi::IMeshInstance::SetRenderDetail"); }
    /// Hangs the manual object on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachManualObjectToBone(const std::string& bone, IManualObject* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachManualObjectToBone"); }
    /// Hangs the mesh instance on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachMeshInstanceToBone(const std::string& bone, IMeshInstance* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachMeshInstanceToBone"); }
    /// Hangs the extended particle system on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachParticleSystemExToBone(const std::string& bone, IParticleSystemEx* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachParticleSystemExToBone"); }
    /// Hangs the particle system on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachParticleSystemToBone(const std::string& bone, IParticleSystem* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachParticleSystemToBone"); }
    /// Hangs the billboard set on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachBillboardSetToBone(const std::string& bone, IBillboardSet* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachBillboardSetToBone"); }
    /// Hangs the light on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachLightToBone(const std::string& bone, ILight* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachLightToBone"); }
    /// Hangs the camera on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachCameraToBone(const std::string& bone, ICamera* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachCameraToBone"); }
    /// Hangs the projector on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachProjectorToBone(const std::string& bone, IProjector* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachProjectorToBone"); }
    /// Hangs the billboard chain on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachBillboardChainToBone(const std::string& bone, IBillboardChain* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachBillboardChainToBone"); }
    /// Hangs the ribbon trail on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachRibbonTrailToBone(const std::string& bone, IRibbonTrail* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IMeshInstance::AttachRibbonTrailToBone"); }
    /// Takes the manual object of that name off its bone and gives it.
    virtual IManualObject* DetachManualObjectFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachManualObjectFromBone"); }
    /// Takes the mesh instance of that name off its bone and gives it.
    virtual IMeshInstance* DetachMeshInstanceFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachMeshInstanceFromBone"); }
    /// Takes the extended particle system of that name off its bone and gives it.
    virtual IParticleSystemEx* DetachParticleSystemExFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachParticleSystemExFromBone"); }
    /// Takes the particle system of that name off its bone and gives it.
    virtual IParticleSystem* DetachParticleSystemFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachParticleSystemFromBone"); }
    /// Takes the billboard set of that name off its bone and gives it.
    virtual IBillboardSet* DetachBillboardSetFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachBillboardSetFromBone"); }
    /// Takes the light of that name off its bone and gives it.
    virtual ILight* DetachLightFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachLightFromBone"); }
    /// Takes the camera of that name off its bone and gives it.
    virtual ICamera* DetachCameraFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachCameraFromBone"); }
    /// Takes the projector of that name off its bone and gives it.
    virtual IProjector* DetachProjectorFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachProjectorFromBone"); }
    /// Takes the billboard chain of that name off its bone and gives it.
    virtual IBillboardChain* DetachBillboardChainFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachBillboardChainFromBone"); }
    /// Takes the ribbon trail of that name off its bone and gives it.
    virtual IRibbonTrail* DetachRibbonTrailFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachRibbonTrailFromBone"); }
    /// Takes the object of that name off its bone.
    virtual void DetachObjectFromBone(const std::string& name) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the ribbon trail off its bone.
    virtual void DetachObjectFromBone(IRibbonTrail* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the billboard chain off its bone.
    virtual void DetachObjectFromBone(IBillboardChain* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the projector off its bone.
    virtual void DetachObjectFromBone(IProjector* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the camera off its bone.
    virtual void DetachObjectFromBone(ICamera* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the light off its bone.
    virtual void DetachObjectFromBone(ILight* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the billboard set off its bone.
    virtual void DetachObjectFromBone(IBillboardSet* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the particle system off its bone.
    virtual void DetachObjectFromBone(IParticleSystem* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the mesh instance off its bone.
    virtual void DetachObjectFromBone(IMeshInstance* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the extended particle system off its bone.
    virtual void DetachObjectFromBone(IParticleSystemEx* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes the manual object off its bone.
    virtual void DetachObjectFromBone(IManualObject* object) { NotYetImplemented("TorvaneApi::IMeshInstance::DetachObjectFromBone"); }
    /// Takes every object off the bones.
    virtual void DetachAllObjectsFromBone() { NotYetImplemented("TorvaneApi::IMeshInstance::DetachAllObjectsFromBone"); }
    /// The manual objects hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IManualObject*> GetBoneAttachedManualObjects(IBone* bone) { NotYetImplemented("TorvaneApi::IMeshInstance::GetBoneAttachedManualObjects"); }
    /// The mesh instances hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IMeshInstance*> GetBoneAttachedMeshInstances(IBone* bone) = 0;
    /// The particle systems hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IParticleSystem*> GetBoneAttachedParticleSystems(IBone* bone) = 0;
    /// The billboard sets hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IBillboardSet*> GetBoneAttachedBillboardSets(IBone* bone) = 0;
    /// The lights hanging on the bone, or on any bone when bone is null.
    virtual std::vector<ILight*> GetBoneAttachedLights(IBone* bone) = 0;
    /// The cameras hanging on the bone, or on any bone when bone is null.
    virtual std::vector<ICamera*> GetBoneAttachedCameras(IBone* bone) = 0;
    /// The projectors hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IProjector*> GetBoneAttachedProjectors(IBone* bone) { NotYetImplemented("TorvaneApi::IMeshInstance::GetBoneAttachedProjectors"); }
    /// The billboard chains (ribbon trails left out) hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IBillboardChain*> GetBoneAttachedBillboardChains(IBone* bone) = 0;
    /// The ribbon trails hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IRibbonTrail*> GetBoneAttachedRibbonTrails(IBone* bone) = 0;
    /// True when the mesh instance has a skeleton instance.
    virtual bool HasSkeleton() { NotYetImplemented("TorvaneApi::IMeshInstance::HasSkeleton"); }
    /// The skeleton instance; ask HasSkeleton first.
    virtual ISkeletonInstance* GetSkeleton() { NotYetImplemented("TorvaneApi::IMeshInstance::GetSkeleton"); }
    /// The scene node the mesh instance is attached to, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the mesh instance hangs on, or null.
    virtual ITagPoint* GetParentTagPoint() { NotYetImplemented("TorvaneApi::IMeshInstance::GetParentTagPoint"); }
    /// Whether the mesh instance is drawn: visible itself and attached.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IMeshInstance::IsVisible"); }
    /// Shows or hides the mesh instance.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IMeshInstance::SetVisible"); }
    /// Whether the mesh instance is attached to a node.
    virtual bool IsAttached() { NotYetImplemented("TorvaneApi::IMeshInstance::IsAttached"); }
    /// Sets whether the mesh instance casts shadows.
    virtual void SetCastShadows(bool castShadows) { NotYetImplemented("TorvaneApi::IMeshInstance::SetCastShadows"); }
    /// Whether the mesh instance casts shadows.
    virtual bool GetCastShadows() { NotYetImplemented("TorvaneApi::IMeshInstance::GetCastShadows"); }
    /// Builds tangent vectors for the named mesh, when it has none yet.
    virtual void SetGenerateTangents(const std::string& mesh) { NotYetImplemented("TorvaneApi::IMeshInstance::SetGenerateTangents"); }
    /// Sets the camera distance beyond which the mesh instance is not drawn.
    virtual void SetRenderingDistance(float distance) { NotYetImplemented("TorvaneApi::IMeshInstance::SetRenderingDistance"); }
    /// The camera distance beyond which the mesh instance is not drawn.
    virtual float GetRenderingDistance() { NotYetImplemented("TorvaneApi::IMeshInstance::GetRenderingDistance"); }
    /// The mesh instance of the manual LOD level at index.
    virtual IMeshInstance* GetManualLODLevel(short index) { NotYetImplemented("TorvaneApi::IMeshInstance::GetManualLODLevel"); }
    /// The number of manual LOD levels.
    virtual short GetManualLODLevelsNumber() { NotYetImplemented("TorvaneApi::IMeshInstance::GetManualLODLevelsNumber"); }
    /// Does nothing: normals are not renormalised per mesh instance.
    virtual void SetNormaliseNormals(bool normalise) { NotYetImplemented("TorvaneApi::IMeshInstance::SetNormaliseNormals"); }
    /// Always false: normals are not renormalised per mesh instance.
    virtual bool GetNormaliseNormals() { NotYetImplemented("TorvaneApi::IMeshInstance::GetNormaliseNormals"); }
    /// Whether animation runs on the graphics card.
    virtual bool IsHardwareAnimationEnabled() { NotYetImplemented("TorvaneApi::IMeshInstance::IsHardwareAnimationEnabled"); }
    /// The number of requests for software animation.
    virtual int GetSoftwareAnimationRequests() { NotYetImplemented("TorvaneApi::IMeshInstance::GetSoftwareAnimationRequests"); }
    /// The number of requests for software animation of normals.
    virtual int GetSoftwareAnimationNormalsRequests() { NotYetImplemented("TorvaneApi::IMeshInstance::GetSoftwareAnimationNormalsRequests"); }
    /// Asks for software animation, of the normals too when normalsAlso.
    virtual void AddSoftwareAnimationRequest(bool normalsAlso) { NotYetImplemented("TorvaneApi::IMeshInstance::AddSoftwareAnimationRequest"); }
    /// Withdraws a request for software animation, of the normals too when normalsAlso.
    virtual void RemoveSoftwareAnimationRequest(bool normalsAlso) { NotYetImplemented("TorvaneApi::IMeshInstance::RemoveSoftwareAnimationRequest"); }
    /// Shares this mesh instance's skeleton instance with the other mesh instance.
    virtual void ShareSkeletonInstanceWith(IMeshInstance* other) { NotYetImplemented("TorvaneApi::IMeshInstance::ShareSkeletonInstanceWith"); }
    /// Whether the mesh has vertex animation.
    virtual bool HasVertexAnimation() { NotYetImplemented("TorvaneApi::IMeshInstance::HasVertexAnimation"); }
    /// Gives this mesh instance a skeleton instance of its own again.
    virtual void StopSharingSkeletonInstance() { NotYetImplemented("TorvaneApi::IMeshInstance::StopSharingSkeletonInstance"); }
    /// Whether the skeleton instance is shared with other mesh instances.
    virtual bool SharesSkeletonInstance() { NotYetImplemented("TorvaneApi::IMeshInstance::SharesSkeletonInstance"); }
    /// Sets the visibility flags that viewports match against.
    virtual void SetVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IMeshInstance::SetVisibilityFlags"); }
    /// The visibility flags.
    virtual unsigned int GetVisibilityFlags() { NotYetImplemented("TorvaneApi::IMeshInstance::GetVisibilityFlags"); }
    /// Adds to the visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IMeshInstance::AddVisibilityFlags"); }
    /// Removes from the visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IMeshInstance::RemoveVisibilityFlags"); }
    /// The animation collection, made when the mesh instance has none yet.
    virtual IAnimationsCollection* GetAnimationsCollection() { NotYetImplemented("TorvaneApi::IMeshInstance::GetAnimationsCollection"); }
    /// Sets the render queue group (its low 8 bits count).
    virtual void SetRenderQueueGroup(unsigned short group) { NotYetImplemented("TorvaneApi::IMeshInstance::SetRenderQueueGroup"); }
    /// The render queue group.
    virtual unsigned short GetRenderQueueGroup() { NotYetImplemented("TorvaneApi::IMeshInstance::GetRenderQueueGroup"); }
    /// Sets on every submesh instance whether the camera may override its polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) { NotYetImplemented("TorvaneApi::IMeshInstance::SetPolygonModeOverrideable"); }
    /// Always false; ask the submesh instances for their own flags.
    virtual bool GetPolygonModeOverrideable() { NotYetImplemented("TorvaneApi::IMeshInstance::GetPolygonModeOverrideable"); }
    /// The light mask: which lights affect the mesh instance.
    virtual unsigned int GetLightMask() { NotYetImplemented("TorvaneApi::IMeshInstance::GetLightMask"); }
    /// Sets the light mask: which lights affect the mesh instance.
    virtual void SetLightMask(unsigned int mask) { NotYetImplemented("TorvaneApi::IMeshInstance::SetLightMask"); }
};

/// One submesh instance of a mesh instance.
class ISubmeshInstance : public Core::CBase
{
public:
    /// The mesh instance this submesh instance belongs to.
    virtual IMeshInstance* GetParent() { NotYetImplemented("TorvaneApi::ISubmeshInstance::GetParent"); }
    /// The name of the submesh instance's material.
    virtual std::string GetMaterialName() { NotYetImplemented("TorvaneApi::ISubmeshInstance::GetMaterialName"); }
    /// Sets the submesh instance's material.
    virtual void SetMaterialName(const std::string& material) { NotYetImplemented("TorvaneApi::ISubmeshInstance::SetMaterialName"); }
    /// Shows or hides the submesh instance.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::ISubmeshInstance::SetVisible"); }
    /// Whether the submesh instance is shown.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::ISubmeshInstance::IsVisible"); }
    /// Always false: normals are not renormalised per submesh instance.
    virtual bool GetNormaliseNormals() { NotYetImplemented("TorvaneApi::ISubmeshInstance::GetNormaliseNormals"); }
    /// Sets the custom shader parameter at index.
    virtual void SetCustomParameter(short index, const TorvaneMath::CVector4& value) { NotYetImplemented("TorvaneApi::ISubmeshInstance::SetCustomParameter"); }
    /// The custom shader parameter at index.
    virtual TorvaneMath::CVector4 GetCustomParameter(unsigned int index) { NotYetImplemented("TorvaneApi::ISubmeshInstance::GetCustomParameter"); }
    /// The submesh this instance is a copy of.
    virtual ISubMesh* GetSubMesh() { NotYetImplemented("TorvaneApi::ISubmeshInstance::GetSubMesh"); }
    /// Sets whether the camera may override the polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) { NotYetImplemented("TorvaneApi::ISubmeshInstance::SetPolygonModeOverrideable"); }
    /// Whether the camera may override the polygon mode.
    virtual bool GetPolygonModeOverrideable() { NotYetImplemented("TorvaneApi::ISubmeshInstance::GetPolygonModeOverrideable"); }
};

/// A mesh resource; its name is the resource name.
class IMesh : public Core::CBase
{
public:
    /// Loads the mesh, in the calling thread.
    virtual void Load() { NotYetImplemented("TorvaneApi::IMesh::Load"); }
    /// Where the mesh was loaded from.
    virtual std::string GetOrigin() { NotYetImplemented("TorvaneApi::IMesh::GetOrigin"); }
    /// Creates a submesh of that name.
    virtual ISubMesh* CreateSubMesh(const std::string& name) { NotYetImplemented("TorvaneApi::IMesh::CreateSubMesh"); }
    /// Creates an unnamed submesh.
    virtual ISubMesh* CreateSubMesh() { NotYetImplemented("TorvaneApi::IMesh::CreateSubMesh"); }
    /// Names the submesh at index.
    virtual void NameSubMesh(const std::string& name, unsigned short index) { NotYetImplemented("TorvaneApi::IMesh::NameSubMesh"); }
    /// The index of the named submesh.
    virtual unsigned short GetSubMeshIndex(const std::string& name) { NotYetImplemented("TorvaneApi::IMesh::GetSubMeshIndex"); }
    /// The number of submeshes.
    virtual unsigned short GetNumSubMeshes() { NotYetImplemented("TorvaneApi::IMesh::GetNumSubMeshes"); }
    /// The submesh of that name.
    virtual ISubMesh* GetSubMesh(const std::string& name) { NotYetImplemented("TorvaneApi::IMesh::GetSubMesh"); }
    /// The submesh at index.
    virtual ISubMesh* GetSubMesh(unsigned short index) { NotYetImplemented("TorvaneApi::IMesh::GetSubMesh"); }
    // Core::CBase's Clone stays callable beside the mesh copy below.
    using Core::CBase::Clone;
    /// A copy of the mesh under a new name in the resource group.
    virtual IMesh* Clone(const std::string& newName, const std::string& newGroup) { NotYetImplemented("TorvaneApi::IMesh::Clone"); }
    /// The radius of the sphere enclosing the mesh.
    virtual float GetBoundingSphereRadius() { NotYetImplemented("TorvaneApi::IMesh::GetBoundingSphereRadius"); }
    /// Sets the radius of the sphere enclosing the mesh.
    virtual void SetBoundingSphereRadius(float radius) { NotYetImplemented("TorvaneApi::IMesh::SetBoundingSphereRadius"); }
    /// Links the mesh to the named skeleton.
    virtual void SetSkeletonName(const std::string& skeleton) { NotYetImplemented("TorvaneApi::IMesh::SetSkeletonName"); }
    /// Whether the mesh is linked to a skeleton.
    virtual bool HasSkeleton() { NotYetImplemented("TorvaneApi::IMesh::HasSkeleton"); }
    /// Whether the mesh has vertex animation.
    virtual bool HasVertexAnimation() { NotYetImplemented("TorvaneApi::IMesh::HasVertexAnimation"); }
    /// The linked skeleton; ask HasSkeleton first.
    virtual ISkeleton* GetSkeleton() { NotYetImplemented("TorvaneApi::IMesh::GetSkeleton"); }
    /// The name of the linked skeleton.
    virtual std::string GetSkeletonName() { NotYetImplemented("TorvaneApi::IMesh::GetSkeletonName"); }
    /// Removes every bone assignment of the shared vertices.
    virtual void ClearBoneAssignments() { NotYetImplemented("TorvaneApi::IMesh::ClearBoneAssignments"); }
    /// The number of LOD levels, the full detail one included.
    virtual unsigned short GetNumLodLevels() { NotYetImplemented("TorvaneApi::IMesh::GetNumLodLevels"); }
    /// Adds a LOD level, from that camera depth on, drawn with the named mesh.
    virtual void CreateManualLodLevel(float fromDepth, const std::string& meshName) { NotYetImplemented("TorvaneApi::IMesh::CreateManualLodLevel"); }
    /// Changes the mesh drawn at the manual LOD level at index.
    virtual void UpdateManualLodLevel(unsigned short index, const std::string& meshName) { NotYetImplemented("TorvaneApi::IMesh::UpdateManualLodLevel"); }
    /// The LOD level used at that camera depth.
    virtual unsigned short GetLodIndex(float depth) { NotYetImplemented("TorvaneApi::IMesh::GetLodIndex"); }
    /// The LOD level used at that squared camera depth.
    virtual unsigned short GetLodIndexSquaredDepth(float squaredDepth) { NotYetImplemented("TorvaneApi::IMesh::GetLodIndexSquaredDepth"); }
    /// Whether the LOD levels are separate meshes.
    virtual bool IsLodManual() { NotYetImplemented("TorvaneApi::IMesh::IsLodManual"); }
    /// Sets the number of LOD levels and whether they are separate meshes.
    virtual void SetLodInfo(unsigned short numLevels, bool isManual) { NotYetImplemented("TorvaneApi::IMesh::SetLodInfo"); }
    /// Removes every LOD level but full detail.
    virtual void RemoveLodLevels() { NotYetImplemented("TorvaneApi::IMesh::RemoveLodLevels"); }
    /// Whether the vertex buffers keep a copy in system memory.
    virtual bool IsVertexBufferShadowed() { NotYetImplemented("TorvaneApi::IMesh::IsVertexBufferShadowed"); }
    /// Whether the index buffers keep a copy in system memory.
    virtual bool IsIndexBufferShadowed() { NotYetImplemented("TorvaneApi::IMesh::IsIndexBufferShadowed"); }
    /// Builds tangent vectors from the texture coordinate set into the tangent element at index.
    virtual void BuildTangentVectors(unsigned short sourceTexCoordSet, unsigned short index) { NotYetImplemented("TorvaneApi::IMesh::BuildTangentVectors"); }
    /// Suggests where to build tangents from and into; true when the mesh has tangents already.
    virtual bool SuggestTangentVectorBuildParams(unsigned short& outSourceCoordSet, unsigned short& outIndex) { NotYetImplemented("TorvaneApi::IMesh::SuggestTangentVectorBuildParams"); }
    /// Builds the edge lists stencil shadows need.
    virtual void BuildEdgeList() { NotYetImplemented("TorvaneApi::IMesh::BuildEdgeList"); }
    /// Frees the edge lists.
    virtual void FreeEdgeList() { NotYetImplemented("TorvaneApi::IMesh::FreeEdgeList"); }
    /// Prepares the vertex buffers for stencil shadow volumes.
    virtual void PrepareForShadowVolume() { NotYetImplemented("TorvaneApi::IMesh::PrepareForShadowVolume"); }
    /// Whether the mesh is prepared for stencil shadow volumes.
    virtual bool IsPreparedForShadowVolumes() { NotYetImplemented("TorvaneApi::IMesh::IsPreparedForShadowVolumes"); }
    /// Whether the edge lists are built.
    virtual bool IsEdgeListBuilt() { NotYetImplemented("TorvaneApi::IMesh::IsEdgeListBuilt"); }
    /// Sets whether the edge lists are built when the mesh loads.
    virtual void SetAutoBuildEdgeLists(bool autoBuild) { NotYetImplemented("TorvaneApi::IMesh::SetAutoBuildEdgeLists"); }
    /// Whether the edge lists are built when the mesh loads.
    virtual bool GetAutoBuildEdgeLists() { NotYetImplemented("TorvaneApi::IMesh::GetAutoBuildEdgeLists"); }
    /// Creates a vertex animation of that name and length in seconds.
    virtual IAnimation* CreateAnimation(const std::string& name, float length) { NotYetImplemented("TorvaneApi::IMesh::CreateAnimation"); }
    /// The vertex animation at index.
    virtual IAnimation* GetAnimation(unsigned short index) { NotYetImplemented("TorvaneApi::IMesh::GetAnimation"); }
    /// The vertex animation of that name.
    virtual IAnimation* GetAnimation(const std::string& name) { NotYetImplemented("TorvaneApi::IMesh::GetAnimation"); }
    /// Whether the mesh has a vertex animation of that name.
    virtual bool HasAnimation(const std::string& name) { NotYetImplemented("TorvaneApi::IMesh::HasAnimation"); }
    /// Removes the vertex animation of that name.
    virtual void RemoveAnimation(const std::string& name) { NotYetImplemented("TorvaneApi::IMesh::RemoveAnimation"); }
    /// The number of vertex animations.
    virtual unsigned short GetNumAnimations() { NotYetImplemented("TorvaneApi::IMesh::GetNumAnimations"); }
    /// Removes every vertex animation.
    virtual void RemoveAllAnimations() { NotYetImplemented("TorvaneApi::IMesh::RemoveAllAnimations"); }
    /// Applies the texture aliases of every submesh to its material.
    virtual void UpdateMaterialForAllSubMeshes() { NotYetImplemented("TorvaneApi::IMesh::UpdateMaterialForAllSubMeshes"); }
    /// The number of poses.
    virtual unsigned int GetPoseCount() { NotYetImplemented("TorvaneApi::IMesh::GetPoseCount"); }
    /// Removes the pose of that name.
    virtual void RemovePose(const std::string& name) { NotYetImplemented("TorvaneApi::IMesh::RemovePose"); }
    /// Removes the pose at index.
    virtual void RemovePose(unsigned short index) { NotYetImplemented("TorvaneApi::IMesh::RemovePose"); }
    /// Removes every pose.
    virtual void RemoveAllPoses() { NotYetImplemented("TorvaneApi::IMesh::RemoveAllPoses"); }
    /// Reloads the resource.
    virtual void Reload() { NotYetImplemented("TorvaneApi::IMesh::Reload"); }
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() { NotYetImplemented("TorvaneApi::IMesh::IsReloadable"); }
    /// Whether the resource is loaded by code rather than from a file.
    virtual bool IsManuallyLoaded() { NotYetImplemented("TorvaneApi::IMesh::IsManuallyLoaded"); }
    /// Unloads the resource.
    virtual void Unload() { NotYetImplemented("TorvaneApi::IMesh::Unload"); }
    /// Marks the resource as used, loading it when it is not loaded.
    virtual void Touch() { NotYetImplemented("TorvaneApi::IMesh::Touch"); }
    /// Whether the resource is loaded.
    virtual bool IsLoaded() { NotYetImplemented("TorvaneApi::IMesh::IsLoaded"); }
    /// The name of the resource group the resource belongs to.
    virtual std::string GetGroup() { NotYetImplemented("TorvaneApi::IMesh::GetGroup"); }
    /// Moves the resource to the named resource group.
    virtual void ChangeGroupOwnership(const std::string& group) { NotYetImplemented("TorvaneApi::IMesh::ChangeGroupOwnership"); }
};

/// One submesh of a mesh.
class ISubMesh : public Core::CBase
{
public:
    /// Sets the submesh's material.
    virtual void SetMaterialName(const std::string& material) { NotYetImplemented("TorvaneApi::ISubMesh::SetMaterialName"); }
    /// The name of the submesh's material.
    virtual std::string GetMaterialName() { NotYetImplemented("TorvaneApi::ISubMesh::GetMaterialName"); }
    /// Whether a material has been set on the submesh.
    virtual bool IsMatInitialised() { NotYetImplemented("TorvaneApi::ISubMesh::IsMatInitialised"); }
    /// Removes every bone assignment of the submesh's own vertices.
    virtual void ClearBoneAssignments() { NotYetImplemented("TorvaneApi::ISubMesh::ClearBoneAssignments"); }
    /// Maps a texture alias of the material to the named texture.
    virtual void AddTextureAlias(const std::string& aliasName, const std::string& textureName) { NotYetImplemented("TorvaneApi::ISubMesh::AddTextureAlias"); }
    /// Removes the texture alias.
    virtual void RemoveTextureAlias(const std::string& aliasName) { NotYetImplemented("TorvaneApi::ISubMesh::RemoveTextureAlias"); }
    /// Removes every texture alias.
    virtual void RemoveAllTextureAliases() { NotYetImplemented("TorvaneApi::ISubMesh::RemoveAllTextureAliases"); }
    /// Whether the submesh has texture aliases.
    virtual bool HasTextureAliases() { NotYetImplemented("TorvaneApi::ISubMesh::HasTextureAliases"); }
    /// The number of texture aliases.
    virtual unsigned int GetTextureAliasCount() { NotYetImplemented("TorvaneApi::ISubMesh::GetTextureAliasCount"); }
    /// Applies the texture aliases to the material; true when it changed.
    virtual bool UpdateMaterialUsingTextureAliases() { NotYetImplemented("TorvaneApi::ISubMesh::UpdateMaterialUsingTextureAliases"); }
    /// The kind of the submesh's vertex animation.
    virtual VERTEX_ANIMATION_TYPE GetVertexAnimationType() { NotYetImplemented("TorvaneApi::ISubMesh::GetVertexAnimationType"); }
};

/// A skeleton resource; its name is the resource name.
class ISkeleton : public Core::CBase
{
public:
    /// The number of bones.
    virtual unsigned short GetNumBones() { NotYetImplemented("TorvaneApi::ISkeleton::GetNumBones"); }
    /// Makes the bones' current pose their binding pose.
    virtual void SetBindingPose() { NotYetImplemented("TorvaneApi::ISkeleton::SetBindingPose"); }
    /// Puts the bones back in their binding pose, the manually controlled ones too when resetManualBones.
    virtual void Reset(bool resetManualBones) { NotYetImplemented("TorvaneApi::ISkeleton::Reset"); }
    /// Creates a skeletal animation of that name and length in seconds.
    virtual IAnimation* CreateAnimation(const std::string& name, float length) { NotYetImplemented("TorvaneApi::ISkeleton::CreateAnimation"); }
    /// Whether the skeleton has an animation of that name.
    virtual bool HasAnimation(const std::string& name) { NotYetImplemented("TorvaneApi::ISkeleton::HasAnimation"); }
    /// Removes the animation of that name.
    virtual void RemoveAnimation(const std::string& name) { NotYetImplemented("TorvaneApi::ISkeleton::RemoveAnimation"); }
    /// The number of animations.
    virtual unsigned short GetNumAnimations() { NotYetImplemented("TorvaneApi::ISkeleton::GetNumAnimations"); }
    /// The animation at index.
    virtual IAnimation* GetAnimation(unsigned short index) { NotYetImplemented("TorvaneApi::ISkeleton::GetAnimation"); }
    /// How animations playing together combine.
    virtual SKELETON_ANIMATION_BLEND_MODE GetBlendMode() { NotYetImplemented("TorvaneApi::ISkeleton::GetBlendMode"); }
    /// Sets how animations playing together combine; other values are ignored.
    virtual void SetBlendMode(SKELETON_ANIMATION_BLEND_MODE mode) { NotYetImplemented("TorvaneApi::ISkeleton::SetBlendMode"); }
    /// Drops redundant key frames of every animation.
    virtual void OptimiseAllAnimations() { NotYetImplemented("TorvaneApi::ISkeleton::OptimiseAllAnimations"); }
    /// Borrows the animations of the named skeleton, scaled.
    virtual void AddLinkedSkeletonAnimationSource(const std::string& skeletonName, float scale) { NotYetImplemented("TorvaneApi::ISkeleton::AddLinkedSkeletonAnimationSource"); }
    /// Stops borrowing animations of other skeletons.
    virtual void RemoveAllLinkedSkeletonAnimationSources() { NotYetImplemented("TorvaneApi::ISkeleton::RemoveAllLinkedSkeletonAnimationSources"); }
    /// Marks the manually controlled bones as changed.
    virtual void NotifyManualBonesDirty() { NotYetImplemented("TorvaneApi::ISkeleton::NotifyManualBonesDirty"); }
    /// Whether manually controlled bones have changed.
    virtual bool GetManualBonesDirty() { NotYetImplemented("TorvaneApi::ISkeleton::GetManualBonesDirty"); }
    /// Whether any bone is manually controlled.
    virtual bool HasManualBones() { NotYetImplemented("TorvaneApi::ISkeleton::HasManualBones"); }
    /// Loads the resource, in the calling thread.
    virtual void Load() { NotYetImplemented("TorvaneApi::ISkeleton::Load"); }
    /// Reloads the resource.
    virtual void Reload() { NotYetImplemented("TorvaneApi::ISkeleton::Reload"); }
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() { NotYetImplemented("TorvaneApi::ISkeleton::IsReloadable"); }
    /// Whether the resource is loaded by code rather than from a file.
    virtual bool IsManuallyLoaded() { NotYetImplemented("TorvaneApi::ISkeleton::IsManuallyLoaded"); }
    /// Unloads the resource.
    virtual void Unload() { NotYetImplemented("TorvaneApi::ISkeleton::Unload"); }
    /// Marks the resource as used, loading it when it is not loaded.
    virtual void Touch() { NotYetImplemented("TorvaneApi::ISkeleton::Touch"); }
    /// Whether the resource is loaded.
    virtual bool IsLoaded() { NotYetImplemented("TorvaneApi::ISkeleton::IsLoaded"); }
    /// The name of the resource group the resource belongs to.
    virtual std::string GetGroup() { NotYetImplemented("TorvaneApi::ISkeleton::GetGroup"); }
    /// Moves the resource to the named resource group.
    virtual void ChangeGroupOwnership(const std::string& group) { NotYetImplemented("TorvaneApi::ISkeleton::ChangeGroupOwnership"); }
};

/// The skeleton of one mesh instance.
class ISkeletonInstance : public Core::CBase
{
public:
    /// The mesh instance whose skeleton this is, or null.
    virtual IMeshInstance* GetParentEntity() = 0;
    /// The number of animations.
    virtual unsigned short GetNumAnimations() { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetNumAnimations"); }
    /// The animation at index.
    virtual IAnimation* GetAnimation(unsigned short index) { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetAnimation"); }
    /// Creates a skeletal animation of that name and length in seconds.
    virtual IAnimation* CreateAnimation(const std::string& name, float length) { NotYetImplemented("TorvaneApi::ISkeletonInstance::CreateAnimation"); }
    /// Removes the animation of that name.
    virtual void RemoveAnimation(const std::string& name) { NotYetImplemented("TorvaneApi::ISkeletonInstance::RemoveAnimation"); }
    /// Creates a tag point on the bone at the offset, to hang objects on.
    virtual ITagPoint* CreateTagPointOnBone(IBone* bone, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::ISkeletonInstance::CreateTagPointOnBone"); }
    /// Gives the tag point back to the skeleton instance; the tag point is gone afterwards.
    virtual void FreeTagPoint(ITagPoint* tagPoint) { NotYetImplemented("TorvaneApi::ISkeletonInstance::FreeTagPoint"); }
    /// Borrows the animations of the named skeleton, scaled.
    virtual void AddLinkedSkeletonAnimationSource(const std::string& skeletonName, float scale) { NotYetImplemented("TorvaneApi::ISkeletonInstance::AddLinkedSkeletonAnimationSource"); }
    /// Stops borrowing animations of other skeletons.
    virtual void RemoveAllLinkedSkeletonAnimationSources() { NotYetImplemented("TorvaneApi::ISkeletonInstance::RemoveAllLinkedSkeletonAnimationSources"); }
    /// Creates a bone of that name and handle.
    virtual IBone* CreateBone(const std::string& name, unsigned short handle) { NotYetImplemented("TorvaneApi::ISkeletonInstance::CreateBone"); }
    /// Creates a bone of that name.
    virtual IBone* CreateBone(const std::string& name) { NotYetImplemented("TorvaneApi::ISkeletonInstance::CreateBone"); }
    /// Creates a bone of that handle.
    virtual IBone* CreateBone(unsigned short handle) { NotYetImplemented("TorvaneApi::ISkeletonInstance::CreateBone"); }
    /// Creates a bone with the next free handle.
    virtual IBone* CreateBone() { NotYetImplemented("TorvaneApi::ISkeletonInstance::CreateBone"); }
    /// The number of bones.
    virtual unsigned short GetNumBones() { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetNumBones"); }
    /// The first root bone.
    virtual IBone* GetRootBone() { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetRootBone"); }
    /// The bone of that name.
    virtual IBone* GetBone(const std::string& name) { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetBone"); }
    /// The bone of that handle.
    virtual IBone* GetBone(unsigned short handle) { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetBone"); }
    /// Makes the bones' current pose their binding pose.
    virtual void SetBindingPose() { NotYetImplemented("TorvaneApi::ISkeletonInstance::SetBindingPose"); }
    /// Puts the bones back in their binding pose, the manually controlled ones too when resetManualBones.
    virtual void Reset(bool resetManualBones) { NotYetImplemented("TorvaneApi::ISkeletonInstance::Reset"); }
    /// Whether there is an animation of that name.
    virtual bool HasAnimation(const std::string& name) { NotYetImplemented("TorvaneApi::ISkeletonInstance::HasAnimation"); }
    /// How animations playing together combine.
    virtual SKELETON_ANIMATION_BLEND_MODE GetBlendMode() { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetBlendMode"); }
    /// Sets how animations playing together combine; other values are ignored.
    virtual void SetBlendMode(SKELETON_ANIMATION_BLEND_MODE mode) { NotYetImplemented("TorvaneApi::ISkeletonInstance::SetBlendMode"); }
    /// Brings the bones' derived transforms up to date.
    virtual void UpdateTransforms() { NotYetImplemented("TorvaneApi::ISkeletonInstance::UpdateTransforms"); }
    /// Drops redundant key frames of every animation.
    virtual void OptimiseAllAnimations() { NotYetImplemented("TorvaneApi::ISkeletonInstance::OptimiseAllAnimations"); }
    /// Whether manually controlled bones have changed.
    virtual bool GetManualBonesDirty() { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetManualBonesDirty"); }
    /// Whether any bone is manually controlled.
    virtual bool HasManualBones() { NotYetImplemented("TorvaneApi::ISkeletonInstance::HasManualBones"); }
    /// Loads the resource, in the calling thread.
    virtual void Load() { NotYetImplemented("TorvaneApi::ISkeletonInstance::Load"); }
    /// Reloads the resource.
    virtual void Reload() { NotYetImplemented("TorvaneApi::ISkeletonInstance::Reload"); }
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() { NotYetImplemented("TorvaneApi::ISkeletonInstance::IsReloadable"); }
    /// Whether the resource is loaded by code rather than from a file.
    virtual bool IsManuallyLoaded() { NotYetImplemented("TorvaneApi::ISkeletonInstance::IsManuallyLoaded"); }
    /// Unloads the resource.
    virtual void Unload() { NotYetImplemented("TorvaneApi::ISkeletonInstance::Unload"); }
    /// The size of the resource in bytes.
    virtual unsigned int GetSize() { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetSize"); }
    /// Marks the resource as used, loading it when it is not loaded.
    virtual void Touch() { NotYetImplemented("TorvaneApi::ISkeletonInstance::Touch"); }
    /// Whether the resource is loaded.
    virtual bool IsLoaded() { NotYetImplemented("TorvaneApi::ISkeletonInstance::IsLoaded"); }
    /// The name of the resource group the resource belongs to.
    virtual std::string GetGroup() { NotYetImplemented("TorvaneApi::ISkeletonInstance::GetGroup"); }
    /// Moves the resource to the named resource group.
    virtual void ChangeGroupOwnership(const std::string& group) { NotYetImplemented("TorvaneApi::ISkeletonInstance::ChangeGroupOwnership"); }
};

}

#endif
