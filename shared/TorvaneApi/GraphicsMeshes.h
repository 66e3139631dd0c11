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
    virtual IGraphicsInterface* GetParent() = 0;
    /// The mesh this instance is a copy of.
    virtual IMesh* GetMesh() = 0;
    /// The submesh instance of that name.
    virtual ISubmeshInstance* GetSubMeshInstance(const std::string& name) = 0;
    /// The submesh instance at that index.
    virtual ISubmeshInstance* GetSubMeshInstance(unsigned short index) = 0;
    /// The number of submesh instances.
    virtual unsigned short GetSubMeshInstancesCount() = 0;
    /// Sets the material of the submesh instance at index; an index out of range does nothing.
    virtual void SetSubMeshInstanceMaterialName(const std::string& material, short index) = 0;
    /// Sets the material of every submesh instance.
    virtual void SetMaterialName(const std::string& material) = 0;
    /// Shows or hides the skeleton's bones.
    virtual void SetDisplaySkeleton(bool display) = 0;
    /// Whether the skeleton's bones are shown.
    virtual bool GetDisplaySkeleton() = 0;
    /// Biases the choice of mesh LOD level, between the most and the least detailed level allowed.
    virtual void SetMeshLodBias(float factor, unsigned short maxDetailIndex, unsigned short minDetailIndex) = 0;
    /// Biases the choice of material LOD level, between the most and the least detailed level allowed.
    virtual void SetMaterialLodBias(float factor, unsigned short maxDetailIndex, unsigned short minDetailIndex) = 0;
    /// Does nothing: mesh instances draw with their materials' polygon mode.
    virtual void SetRenderDetail(SCENE_DETAIL_LEVEL level) = 0;
    /// Hangs the manual object on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachManualObjectToBone(const std::string& bone, IManualObject* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the mesh instance on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachMeshInstanceToBone(const std::string& bone, IMeshInstance* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the extended particle system on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachParticleSystemExToBone(const std::string& bone, IParticleSystemEx* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the particle system on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachParticleSystemToBone(const std::string& bone, IParticleSystem* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the billboard set on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachBillboardSetToBone(const std::string& bone, IBillboardSet* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the light on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachLightToBone(const std::string& bone, ILight* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the camera on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachCameraToBone(const std::string& bone, ICamera* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the projector on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachProjectorToBone(const std::string& bone, IProjector* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the billboard chain on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachBillboardChainToBone(const std::string& bone, IBillboardChain* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Hangs the ribbon trail on the named bone through a new tag point at the offset; gives the tag point.
    virtual ITagPoint* AttachRibbonTrailToBone(const std::string& bone, IRibbonTrail* object, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Takes the manual object of that name off its bone and gives it.
    virtual IManualObject* DetachManualObjectFromBone(const std::string& name) = 0;
    /// Takes the mesh instance of that name off its bone and gives it.
    virtual IMeshInstance* DetachMeshInstanceFromBone(const std::string& name) = 0;
    /// Takes the extended particle system of that name off its bone and gives it.
    virtual IParticleSystemEx* DetachParticleSystemExFromBone(const std::string& name) = 0;
    /// Takes the particle system of that name off its bone and gives it.
    virtual IParticleSystem* DetachParticleSystemFromBone(const std::string& name) = 0;
    /// Takes the billboard set of that name off its bone and gives it.
    virtual IBillboardSet* DetachBillboardSetFromBone(const std::string& name) = 0;
    /// Takes the light of that name off its bone and gives it.
    virtual ILight* DetachLightFromBone(const std::string& name) = 0;
    /// Takes the camera of that name off its bone and gives it.
    virtual ICamera* DetachCameraFromBone(const std::string& name) = 0;
    /// Takes the projector of that name off its bone and gives it.
    virtual IProjector* DetachProjectorFromBone(const std::string& name) = 0;
    /// Takes the billboard chain of that name off its bone and gives it.
    virtual IBillboardChain* DetachBillboardChainFromBone(const std::string& name) = 0;
    /// Takes the ribbon trail of that name off its bone and gives it.
    virtual IRibbonTrail* DetachRibbonTrailFromBone(const std::string& name) = 0;
    /// Takes the object of that name off its bone.
    virtual void DetachObjectFromBone(const std::string& name) = 0;
    /// Takes the ribbon trail off its bone.
    virtual void DetachObjectFromBone(IRibbonTrail* object) = 0;
    /// Takes the billboard chain off its bone.
    virtual void DetachObjectFromBone(IBillboardChain* object) = 0;
    /// Takes the projector off its bone.
    virtual void DetachObjectFromBone(IProjector* object) = 0;
    /// Takes the camera off its bone.
    virtual void DetachObjectFromBone(ICamera* object) = 0;
    /// Takes the light off its bone.
    virtual void DetachObjectFromBone(ILight* object) = 0;
    /// Takes the billboard set off its bone.
    virtual void DetachObjectFromBone(IBillboardSet* object) = 0;
    /// Takes the particle system off its bone.
    virtual void DetachObjectFromBone(IParticleSystem* object) = 0;
    /// Takes the mesh instance off its bone.
    virtual void DetachObjectFromBone(IMeshInstance* object) = 0;
    /// Takes the extended particle system off its bone.
    virtual void DetachObjectFromBone(IParticleSystemEx* object) = 0;
    /// Takes the manual object off its bone.
    virtual void DetachObjectFromBone(IManualObject* object) = 0;
    /// Takes every object off the bones.
    virtual void DetachAllObjectsFromBone() = 0;
    /// The manual objects hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IManualObject*> GetBoneAttachedManualObjects(IBone* bone) = 0;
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
    virtual std::vector<IProjector*> GetBoneAttachedProjectors(IBone* bone) = 0;
    /// The billboard chains (ribbon trails left out) hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IBillboardChain*> GetBoneAttachedBillboardChains(IBone* bone) = 0;
    /// The ribbon trails hanging on the bone, or on any bone when bone is null.
    virtual std::vector<IRibbonTrail*> GetBoneAttachedRibbonTrails(IBone* bone) = 0;
    /// True when the mesh instance has a skeleton instance.
    virtual bool HasSkeleton() = 0;
    /// The skeleton instance; ask HasSkeleton first.
    virtual ISkeletonInstance* GetSkeleton() = 0;
    /// The scene node the mesh instance is attached to, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the mesh instance hangs on, or null.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Whether the mesh instance is drawn: visible itself and attached.
    virtual bool IsVisible() = 0;
    /// Shows or hides the mesh instance.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the mesh instance is attached to a node.
    virtual bool IsAttached() = 0;
    /// Sets whether the mesh instance casts shadows.
    virtual void SetCastShadows(bool castShadows) = 0;
    /// Whether the mesh instance casts shadows.
    virtual bool GetCastShadows() = 0;
    /// Builds tangent vectors for the named mesh, when it has none yet.
    virtual void SetGenerateTangents(const std::string& mesh) = 0;
    /// Sets the camera distance beyond which the mesh instance is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The camera distance beyond which the mesh instance is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// The mesh instance of the manual LOD level at index.
    virtual IMeshInstance* GetManualLODLevel(short index) = 0;
    /// The number of manual LOD levels.
    virtual short GetManualLODLevelsNumber() = 0;
    /// Does nothing: normals are not renormalised per mesh instance.
    virtual void SetNormaliseNormals(bool normalise) = 0;
    /// Always false: normals are not renormalised per mesh instance.
    virtual bool GetNormaliseNormals() = 0;
    /// Whether animation runs on the graphics card.
    virtual bool IsHardwareAnimationEnabled() = 0;
    /// The number of requests for software animation.
    virtual int GetSoftwareAnimationRequests() = 0;
    /// The number of requests for software animation of normals.
    virtual int GetSoftwareAnimationNormalsRequests() = 0;
    /// Asks for software animation, of the normals too when normalsAlso.
    virtual void AddSoftwareAnimationRequest(bool normalsAlso) = 0;
    /// Withdraws a request for software animation, of the normals too when normalsAlso.
    virtual void RemoveSoftwareAnimationRequest(bool normalsAlso) = 0;
    /// Shares this mesh instance's skeleton instance with the other mesh instance.
    virtual void ShareSkeletonInstanceWith(IMeshInstance* other) = 0;
    /// Whether the mesh has vertex animation.
    virtual bool HasVertexAnimation() = 0;
    /// Gives this mesh instance a skeleton instance of its own again.
    virtual void StopSharingSkeletonInstance() = 0;
    /// Whether the skeleton instance is shared with other mesh instances.
    virtual bool SharesSkeletonInstance() = 0;
    /// Sets the visibility flags that viewports match against.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The visibility flags.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Adds to the visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes from the visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// The animation collection, made when the mesh instance has none yet.
    virtual IAnimationsCollection* GetAnimationsCollection() = 0;
    /// Sets the render queue group (its low 8 bits count).
    virtual void SetRenderQueueGroup(unsigned short group) = 0;
    /// The render queue group.
    virtual unsigned short GetRenderQueueGroup() = 0;
    /// Sets on every submesh instance whether the camera may override its polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) = 0;
    /// Always false; ask the submesh instances for their own flags.
    virtual bool GetPolygonModeOverrideable() = 0;
    /// The light mask: which lights affect the mesh instance.
    virtual unsigned int GetLightMask() = 0;
    /// Sets the light mask: which lights affect the mesh instance.
    virtual void SetLightMask(unsigned int mask) = 0;
};

/// One submesh instance of a mesh instance.
class ISubmeshInstance : public Core::CBase
{
public:
    /// The mesh instance this submesh instance belongs to.
    virtual IMeshInstance* GetParent() = 0;
    /// The name of the submesh instance's material.
    virtual std::string GetMaterialName() = 0;
    /// Sets the submesh instance's material.
    virtual void SetMaterialName(const std::string& material) = 0;
    /// Shows or hides the submesh instance.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the submesh instance is shown.
    virtual bool IsVisible() = 0;
    /// Always false: normals are not renormalised per submesh instance.
    virtual bool GetNormaliseNormals() = 0;
    /// Sets the custom shader parameter at index.
    virtual void SetCustomParameter(short index, const TorvaneMath::CVector4& value) = 0;
    /// The custom shader parameter at index.
    virtual TorvaneMath::CVector4 GetCustomParameter(unsigned int index) = 0;
    /// The submesh this instance is a copy of.
    virtual ISubMesh* GetSubMesh() = 0;
    /// Sets whether the camera may override the polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) = 0;
    /// Whether the camera may override the polygon mode.
    virtual bool GetPolygonModeOverrideable() = 0;
};

/// A mesh resource; its name is the resource name.
class IMesh : public Core::CBase
{
public:
    /// Loads the mesh, in the calling thread.
    virtual void Load() = 0;
    /// Where the mesh was loaded from.
    virtual std::string GetOrigin() = 0;
    /// Creates a submesh of that name.
    virtual ISubMesh* CreateSubMesh(const std::string& name) = 0;
    /// Creates an unnamed submesh.
    virtual ISubMesh* CreateSubMesh() = 0;
    /// Names the submesh at index.
    virtual void NameSubMesh(const std::string& name, unsigned short index) = 0;
    /// The index of the named submesh.
    virtual unsigned short GetSubMeshIndex(const std::string& name) = 0;
    /// The number of submeshes.
    virtual unsigned short GetNumSubMeshes() = 0;
    /// The submesh of that name.
    virtual ISubMesh* GetSubMesh(const std::string& name) = 0;
    /// The submesh at index.
    virtual ISubMesh* GetSubMesh(unsigned short index) = 0;
    // Core::CBase's Clone stays callable beside the mesh copy below.
    using Core::CBase::Clone;
    /// A copy of the mesh under a new name in the resource group.
    virtual IMesh* Clone(const std::string& newName, const std::string& newGroup) = 0;
    /// The radius of the sphere enclosing the mesh.
    virtual float GetBoundingSphereRadius() = 0;
    /// Sets the radius of the sphere enclosing the mesh.
    virtual void SetBoundingSphereRadius(float radius) = 0;
    /// Links the mesh to the named skeleton.
    virtual void SetSkeletonName(const std::string& skeleton) = 0;
    /// Whether the mesh is linked to a skeleton.
    virtual bool HasSkeleton() = 0;
    /// Whether the mesh has vertex animation.
    virtual bool HasVertexAnimation() = 0;
    /// The linked skeleton; ask HasSkeleton first.
    virtual ISkeleton* GetSkeleton() = 0;
    /// The name of the linked skeleton.
    virtual std::string GetSkeletonName() = 0;
    /// Removes every bone assignment of the shared vertices.
    virtual void ClearBoneAssignments() = 0;
    /// The number of LOD levels, the full detail one included.
    virtual unsigned short GetNumLodLevels() = 0;
    /// Adds a LOD level, from that camera depth on, drawn with the named mesh.
    virtual void CreateManualLodLevel(float fromDepth, const std::string& meshName) = 0;
    /// Changes the mesh drawn at the manual LOD level at index.
    virtual void UpdateManualLodLevel(unsigned short index, const std::string& meshName) = 0;
    /// The LOD level used at that camera depth.
    virtual unsigned short GetLodIndex(float depth) = 0;
    /// The LOD level used at that squared camera depth.
    virtual unsigned short GetLodIndexSquaredDepth(float squaredDepth) = 0;
    /// Whether the LOD levels are separate meshes.
    virtual bool IsLodManual() = 0;
    /// Sets the number of LOD levels and whether they are separate meshes.
    virtual void SetLodInfo(unsigned short numLevels, bool isManual) = 0;
    /// Removes every LOD level but full detail.
    virtual void RemoveLodLevels() = 0;
    /// Whether the vertex buffers keep a copy in system memory.
    virtual bool IsVertexBufferShadowed() = 0;
    /// Whether the index buffers keep a copy in system memory.
    virtual bool IsIndexBufferShadowed() = 0;
    /// Builds tangent vectors from the texture coordinate set into the tangent element at index.
    virtual void BuildTangentVectors(unsigned short sourceTexCoordSet, unsigned short index) = 0;
    /// Suggests where to build tangents from and into; true when the mesh has tangents already.
    virtual bool SuggestTangentVectorBuildParams(unsigned short& outSourceCoordSet, unsigned short& outIndex) = 0;
    /// Builds the edge lists stencil shadows need.
    virtual void BuildEdgeList() = 0;
    /// Frees the edge lists.
    virtual void FreeEdgeList() = 0;
    /// Prepares the vertex buffers for stencil shadow volumes.
    virtual void PrepareForShadowVolume() = 0;
    /// Whether the mesh is prepared for stencil shadow volumes.
    virtual bool IsPreparedForShadowVolumes() = 0;
    /// Whether the edge lists are built.
    virtual bool IsEdgeListBuilt() = 0;
    /// Sets whether the edge lists are built when the mesh loads.
    virtual void SetAutoBuildEdgeLists(bool autoBuild) = 0;
    /// Whether the edge lists are built when the mesh loads.
    virtual bool GetAutoBuildEdgeLists() = 0;
    /// Creates a vertex animation of that name and length in seconds.
    virtual IAnimation* CreateAnimation(const std::string& name, float length) = 0;
    /// The vertex animation at index.
    virtual IAnimation* GetAnimation(unsigned short index) = 0;
    /// The vertex animation of that name.
    virtual IAnimation* GetAnimation(const std::string& name) = 0;
    /// Whether the mesh has a vertex animation of that name.
    virtual bool HasAnimation(const std::string& name) = 0;
    /// Removes the vertex animation of that name.
    virtual void RemoveAnimation(const std::string& name) = 0;
    /// The number of vertex animations.
    virtual unsigned short GetNumAnimations() = 0;
    /// Removes every vertex animation.
    virtual void RemoveAllAnimations() = 0;
    /// Applies the texture aliases of every submesh to its material.
    virtual void UpdateMaterialForAllSubMeshes() = 0;
    /// The number of poses.
    virtual unsigned int GetPoseCount() = 0;
    /// Removes the pose of that name.
    virtual void RemovePose(const std::string& name) = 0;
    /// Removes the pose at index.
    virtual void RemovePose(unsigned short index) = 0;
    /// Removes every pose.
    virtual void RemoveAllPoses() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by code rather than from a file.
    virtual bool IsManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// Marks the resource as used, loading it when it is not loaded.
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The name of the resource group the resource belongs to.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to the named resource group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
};

/// One submesh of a mesh.
class ISubMesh : public Core::CBase
{
public:
    /// Sets the submesh's material.
    virtual void SetMaterialName(const std::string& material) = 0;
    /// The name of the submesh's material.
    virtual std::string GetMaterialName() = 0;
    /// Whether a material has been set on the submesh.
    virtual bool IsMatInitialised() = 0;
    /// Removes every bone assignment of the submesh's own vertices.
    virtual void ClearBoneAssignments() = 0;
    /// Maps a texture alias of the material to the named texture.
    virtual void AddTextureAlias(const std::string& aliasName, const std::string& textureName) = 0;
    /// Removes the texture alias.
    virtual void RemoveTextureAlias(const std::string& aliasName) = 0;
    /// Removes every texture alias.
    virtual void RemoveAllTextureAliases() = 0;
    /// Whether the submesh has texture aliases.
    virtual bool HasTextureAliases() = 0;
    /// The number of texture aliases.
    virtual unsigned int GetTextureAliasCount() = 0;
    /// Applies the texture aliases to the material; true when it changed.
    virtual bool UpdateMaterialUsingTextureAliases() = 0;
    /// The kind of the submesh's vertex animation.
    virtual VERTEX_ANIMATION_TYPE GetVertexAnimationType() = 0;
};

/// A skeleton resource; its name is the resource name.
class ISkeleton : public Core::CBase
{
public:
    /// The number of bones.
    virtual unsigned short GetNumBones() = 0;
    /// Makes the bones' current pose their binding pose.
    virtual void SetBindingPose() = 0;
    /// Puts the bones back in their binding pose, the manually controlled ones too when resetManualBones.
    virtual void Reset(bool resetManualBones) = 0;
    /// Creates a skeletal animation of that name and length in seconds.
    virtual IAnimation* CreateAnimation(const std::string& name, float length) = 0;
    /// Whether the skeleton has an animation of that name.
    virtual bool HasAnimation(const std::string& name) = 0;
    /// Removes the animation of that name.
    virtual void RemoveAnimation(const std::string& name) = 0;
    /// The number of animations.
    virtual unsigned short GetNumAnimations() = 0;
    /// The animation at index.
    virtual IAnimation* GetAnimation(unsigned short index) = 0;
    /// How animations playing together combine.
    virtual SKELETON_ANIMATION_BLEND_MODE GetBlendMode() = 0;
    /// Sets how animations playing together combine; other values are ignored.
    virtual void SetBlendMode(SKELETON_ANIMATION_BLEND_MODE mode) = 0;
    /// Drops redundant key frames of every animation.
    virtual void OptimiseAllAnimations() = 0;
    /// Borrows the animations of the named skeleton, scaled.
    virtual void AddLinkedSkeletonAnimationSource(const std::string& skeletonName, float scale) = 0;
    /// Stops borrowing animations of other skeletons.
    virtual void RemoveAllLinkedSkeletonAnimationSources() = 0;
    /// Marks the manually controlled bones as changed.
    virtual void NotifyManualBonesDirty() = 0;
    /// Whether manually controlled bones have changed.
    virtual bool GetManualBonesDirty() = 0;
    /// Whether any bone is manually controlled.
    virtual bool HasManualBones() = 0;
    /// Loads the resource, in the calling thread.
    virtual void Load() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by code rather than from a file.
    virtual bool IsManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// Marks the resource as used, loading it when it is not loaded.
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The name of the resource group the resource belongs to.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to the named resource group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
};

/// The skeleton of one mesh instance.
class ISkeletonInstance : public Core::CBase
{
public:
    /// The mesh instance whose skeleton this is, or null.
    virtual IMeshInstance* GetParentEntity() = 0;
    /// The number of animations.
    virtual unsigned short GetNumAnimations() = 0;
    /// The animation at index.
    virtual IAnimation* GetAnimation(unsigned short index) = 0;
    /// Creates a skeletal animation of that name and length in seconds.
    virtual IAnimation* CreateAnimation(const std::string& name, float length) = 0;
    /// Removes the animation of that name.
    virtual void RemoveAnimation(const std::string& name) = 0;
    /// Creates a tag point on the bone at the offset, to hang objects on.
    virtual ITagPoint* CreateTagPointOnBone(IBone* bone, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& position) = 0;
    /// Gives the tag point back to the skeleton instance; the tag point is gone afterwards.
    virtual void FreeTagPoint(ITagPoint* tagPoint) = 0;
    /// Borrows the animations of the named skeleton, scaled.
    virtual void AddLinkedSkeletonAnimationSource(const std::string& skeletonName, float scale) = 0;
    /// Stops borrowing animations of other skeletons.
    virtual void RemoveAllLinkedSkeletonAnimationSources() = 0;
    /// Creates a bone of that name and handle.
    virtual IBone* CreateBone(const std::string& name, unsigned short handle) = 0;
    /// Creates a bone of that name.
    virtual IBone* CreateBone(const std::string& name) = 0;
    /// Creates a bone of that handle.
    virtual IBone* CreateBone(unsigned short handle) = 0;
    /// Creates a bone with the next free handle.
    virtual IBone* CreateBone() = 0;
    /// The number of bones.
    virtual unsigned short GetNumBones() = 0;
    /// The first root bone.
    virtual IBone* GetRootBone() = 0;
    /// The bone of that name.
    virtual IBone* GetBone(const std::string& name) = 0;
    /// The bone of that handle.
    virtual IBone* GetBone(unsigned short handle) = 0;
    /// Makes the bones' current pose their binding pose.
    virtual void SetBindingPose() = 0;
    /// Puts the bones back in their binding pose, the manually controlled ones too when resetManualBones.
    virtual void Reset(bool resetManualBones) = 0;
    /// Whether there is an animation of that name.
    virtual bool HasAnimation(const std::string& name) = 0;
    /// How animations playing together combine.
    virtual SKELETON_ANIMATION_BLEND_MODE GetBlendMode() = 0;
    /// Sets how animations playing together combine; other values are ignored.
    virtual void SetBlendMode(SKELETON_ANIMATION_BLEND_MODE mode) = 0;
    /// Brings the bones' derived transforms up to date.
    virtual void UpdateTransforms() = 0;
    /// Drops redundant key frames of every animation.
    virtual void OptimiseAllAnimations() = 0;
    /// Whether manually controlled bones have changed.
    virtual bool GetManualBonesDirty() = 0;
    /// Whether any bone is manually controlled.
    virtual bool HasManualBones() = 0;
    /// Loads the resource, in the calling thread.
    virtual void Load() = 0;
    /// Reloads the resource.
    virtual void Reload() = 0;
    /// Whether the resource can be reloaded.
    virtual bool IsReloadable() = 0;
    /// Whether the resource is loaded by code rather than from a file.
    virtual bool IsManuallyLoaded() = 0;
    /// Unloads the resource.
    virtual void Unload() = 0;
    /// The size of the resource in bytes.
    virtual unsigned int GetSize() = 0;
    /// Marks the resource as used, loading it when it is not loaded.
    virtual void Touch() = 0;
    /// Whether the resource is loaded.
    virtual bool IsLoaded() = 0;
    /// The name of the resource group the resource belongs to.
    virtual std::string GetGroup() = 0;
    /// Moves the resource to the named resource group.
    virtual void ChangeGroupOwnership(const std::string& group) = 0;
};

}

#endif
