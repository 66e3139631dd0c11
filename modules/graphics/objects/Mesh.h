#ifndef PRISMANE_API_MESH_H
#define PRISMANE_API_MESH_H

// The API object of a mesh resource. Meshes carry no user bindings: their
// link back, and those of their sub-meshes, skeletons and animations, live
// in the facade's side table (ApiSideLinks.h), which releases an API object
// once its resource is gone.

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/Wrapper.h"

#include <Core/PropertyTable.h>

#include <OGRE/OgreMesh.h>

#include <string>

namespace TorvaneApi
{

/// Borrows the mesh: the mesh manager creates and destroys it. Ogre's
/// failures pass unchanged except where an operation says otherwise.
class CMesh : public CWrapper<IMesh, Ogre::Mesh>
{
public:
    CMesh(Ogre::Mesh* mesh, const FacadeRef& theFacade) : CWrapper(mesh, theFacade) {}

    /// The mesh's property table (every mesh shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// Loads the mesh in the calling thread.
    void Load() override { GetOgreObject()->load(); }
    /// Where the mesh was loaded from.
    std::string GetOrigin() override { return GetOgreObject()->getOrigin(); }
    /// A new named sub-mesh; E_INVALID_OPERATION when Ogre refuses (a name in use).
    ISubMesh* CreateSubMesh(const std::string& name) override;
    /// A new unnamed sub-mesh.
    ISubMesh* CreateSubMesh() override;
    /// Names the sub-mesh at index.
    void NameSubMesh(const std::string& name, unsigned short index) override;
    /// The index of the named sub-mesh; Ogre's failure passes unchanged.
    unsigned short GetSubMeshIndex(const std::string& name) override;
    /// The number of sub-meshes.
    unsigned short GetNumSubMeshes() override;
    /// The named sub-mesh's API object; E_ITEM_NOT_FOUND when there is none.
    ISubMesh* GetSubMesh(const std::string& name) override;
    /// The API object of the sub-mesh at index; E_ITEM_NOT_FOUND past the last one.
    ISubMesh* GetSubMesh(unsigned short index) override;
    using IMesh::Clone;
    /// A copy of the mesh kept by the mesh manager, with a new API object
    /// that takes over only the owner and access flags; E_ALREADY_EXISTS on failure.
    IMesh* Clone(const std::string& newName, const std::string& newGroup) override;
    /// The radius of the enclosing sphere.
    float GetBoundingSphereRadius() override { return GetOgreObject()->getBoundingSphereRadius(); }
    /// Sets the radius of the enclosing sphere: finite and at least 0.
    void SetBoundingSphereRadius(float radius) override;
    /// Links the mesh to the named skeleton.
    void SetSkeletonName(const std::string& skeleton) override { GetOgreObject()->setSkeletonName(skeleton); }
    /// Whether the mesh is linked to a skeleton.
    bool HasSkeleton() override { return GetOgreObject()->hasSkeleton(); }
    /// Whether the mesh has vertex animation.
    bool HasVertexAnimation() override { return GetOgreObject()->hasVertexAnimation(); }
    /// The linked skeleton's API object; E_ITEM_NOT_FOUND when the mesh has none.
    ISkeleton* GetSkeleton() override;
    /// The linked skeleton's name.
    std::string GetSkeletonName() override { return GetOgreObject()->getSkeletonName(); }
    /// Removes the bone assignments of the shared vertices.
    void ClearBoneAssignments() override { GetOgreObject()->clearBoneAssignments(); }

    // ---- levels of detail -------------------------------------------------
    /// The number of LOD levels, full detail included.
    unsigned short GetNumLodLevels() override { return GetOgreObject()->getNumLodLevels(); }
    /// Appends a level drawn with the named mesh from that camera depth on;
    /// levels are added from near to far. The depth is finite and at least
    /// 0; at most Limits::kMaxMeshLodLevels levels.
    void CreateManualLodLevel(float fromDepth, const std::string& meshName) override;
    /// Changes the mesh drawn at the manual level at index.
    void UpdateManualLodLevel(unsigned short index, const std::string& meshName) override;
    /// The level used at that camera depth.
    unsigned short GetLodIndex(float depth) override;
    /// The level used at that squared camera depth (the value the distance
    /// strategies compare).
    unsigned short GetLodIndexSquaredDepth(float squaredDepth) override;
    /// Whether any level is drawn with a mesh of its own.
    bool IsLodManual() override { return GetOgreObject()->hasManualLodLevel(); }
    /// Sets the number of levels; whether they are manual follows from the
    /// levels themselves, so the flag is not kept. From 1 to
    /// Limits::kMaxMeshLodLevels.
    void SetLodInfo(unsigned short numLevels, bool isManual) override;
    /// Removes every level but full detail.
    void RemoveLodLevels() override { GetOgreObject()->removeLodLevels(); }

    /// Whether the vertex buffers keep a copy in system memory.
    bool IsVertexBufferShadowed() override { return GetOgreObject()->isVertexBufferShadowed(); }
    /// Whether the index buffers keep a copy in system memory.
    bool IsIndexBufferShadowed() override { return GetOgreObject()->isIndexBufferShadowed(); }
    /// Builds tangents into the tangent element, without splitting mirrored
    /// or rotated faces and without parity in w.
    void BuildTangentVectors(unsigned short sourceTexCoordSet, unsigned short index) override;
    /// Where to build tangents from and into; true when they exist already.
    bool SuggestTangentVectorBuildParams(unsigned short& outSourceCoordSet, unsigned short& outIndex) override;
    /// Builds the edge lists stencil shadows need.
    void BuildEdgeList() override { GetOgreObject()->buildEdgeList(); }
    /// Frees the edge lists.
    void FreeEdgeList() override { GetOgreObject()->freeEdgeList(); }
    /// Prepares the vertex buffers for stencil shadow volumes.
    void PrepareForShadowVolume() override { GetOgreObject()->prepareForShadowVolume(); }
    /// Whether the mesh is prepared for shadow volumes.
    bool IsPreparedForShadowVolumes() override { return GetOgreObject()->isPreparedForShadowVolumes(); }
    /// Whether the edge lists are built.
    bool IsEdgeListBuilt() override { return GetOgreObject()->isEdgeListBuilt(); }
    /// Sets whether the edge lists are built when the mesh loads.
    void SetAutoBuildEdgeLists(bool autoBuild) override { GetOgreObject()->setAutoBuildEdgeLists(autoBuild); }
    /// Whether the edge lists are built when the mesh loads.
    bool GetAutoBuildEdgeLists() override { return GetOgreObject()->getAutoBuildEdgeLists(); }

    // ---- animations and poses ---------------------------------------------
    /// A new vertex animation's API object; E_ALREADY_EXISTS when Ogre refuses.
    IAnimation* CreateAnimation(const std::string& name, float length) override;
    /// The API object of the animation at index; E_ALREADY_EXISTS past the last one.
    IAnimation* GetAnimation(unsigned short index) override;
    /// The named animation's API object; E_ALREADY_EXISTS when there is none.
    IAnimation* GetAnimation(const std::string& name) override;
    /// Whether there is a vertex animation of that name.
    bool HasAnimation(const std::string& name) override { return GetOgreObject()->hasAnimation(name); }
    /// Removes the named vertex animation.
    void RemoveAnimation(const std::string& name) override { GetOgreObject()->removeAnimation(name); }
    /// The number of vertex animations.
    unsigned short GetNumAnimations() override { return GetOgreObject()->getNumAnimations(); }
    /// Removes every vertex animation.
    void RemoveAllAnimations() override { GetOgreObject()->removeAllAnimations(); }
    /// Applies every sub-mesh's texture aliases to its material.
    void UpdateMaterialForAllSubMeshes() override { GetOgreObject()->updateMaterialForAllSubMeshes(); }
    /// The number of poses.
    unsigned int GetPoseCount() override { return static_cast<unsigned int>(GetOgreObject()->getPoseList().size()); }
    /// Removes the named pose.
    void RemovePose(const std::string& name) override { GetOgreObject()->removePose(name); }
    /// Removes the pose at index.
    void RemovePose(unsigned short index) override { GetOgreObject()->removePose(index); }
    /// Removes every pose.
    void RemoveAllPoses() override { GetOgreObject()->removeAllPoses(); }

    // ---- the resource ------------------------------------------------------
    /// Reloads the resource.
    void Reload() override { GetOgreObject()->reload(); }
    /// Whether the resource can be reloaded.
    bool IsReloadable() override { return GetOgreObject()->isReloadable(); }
    /// Whether code rather than a file loads the resource.
    bool IsManuallyLoaded() override { return GetOgreObject()->isManuallyLoaded(); }
    /// Unloads the resource.
    void Unload() override { GetOgreObject()->unload(); }
    /// Marks the resource as used, loading it when it is not.
    void Touch() override { GetOgreObject()->touch(); }
    /// Whether the resource is loaded.
    bool IsLoaded() override { return GetOgreObject()->isLoaded(); }
    /// The resource group's name.
    std::string GetGroup() override { return GetOgreObject()->getGroup(); }
    /// Moves the resource to the named group.
    void ChangeGroupOwnership(const std::string& group) override { GetOgreObject()->changeGroupOwnership(group); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The facade's side table; code `code` naming `function` once the
    /// facade has gone (nothing is left to keep the links).
    Prismane::CApiSideLinks& Links(Core::CCoreException::ERROR_CODE code, const char* function) const;
    /// "True" when the mesh has tangents, "False" when not, as Ogre reports.
    std::string TangentsText(const std::string& kept);
};

}

namespace Prismane
{

/// The mesh manager's shared reference to the mesh: what keeps the side
/// table's entries of the mesh and its parts valid. Empty once the manager
/// has let the mesh go.
Ogre::MeshPtr SharedMesh(const Ogre::Mesh& mesh);

/// The mesh's API object: the one the side table links to while the mesh
/// lives, otherwise a new one for `facade`, linked. Null for null.
TorvaneApi::CMesh* LinkedMesh(const Ogre::MeshPtr& mesh, CApiSideLinks& links, const TorvaneApi::FacadeRef& facade);

}

#endif
