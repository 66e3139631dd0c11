#ifndef TESTS_SUPPORT_GRAPHICS_STUBMESH_H
#define TESTS_SUPPORT_GRAPHICS_STUBMESH_H

// A mesh that answers code 4 "Not yet implemented" from every operation a
// mesh double need not supply; its name is the Core::CBase name, so a
// double named with SetName answers GetName as a loaded mesh does.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsMeshes.h>

#include <string>

class CStubMesh : public TorvaneApi::IMesh
{
public:
    using Core::CBase::Clone;
    void Load() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::Load", __LINE__); }
    std::string GetOrigin() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetOrigin", __LINE__); }
    TorvaneApi::ISubMesh* CreateSubMesh(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::CreateSubMesh", __LINE__); }
    TorvaneApi::ISubMesh* CreateSubMesh() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::CreateSubMesh", __LINE__); }
    void NameSubMesh(const std::string&, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::NameSubMesh", __LINE__); }
    unsigned short GetSubMeshIndex(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetSubMeshIndex", __LINE__); }
    unsigned short GetNumSubMeshes() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetNumSubMeshes", __LINE__); }
    TorvaneApi::ISubMesh* GetSubMesh(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetSubMesh", __LINE__); }
    TorvaneApi::ISubMesh* GetSubMesh(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetSubMesh", __LINE__); }
    TorvaneApi::IMesh* Clone(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::Clone", __LINE__); }
    float GetBoundingSphereRadius() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetBoundingSphereRadius", __LINE__); }
    void SetBoundingSphereRadius(float) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::SetBoundingSphereRadius", __LINE__); }
    void SetSkeletonName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::SetSkeletonName", __LINE__); }
    bool HasSkeleton() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::HasSkeleton", __LINE__); }
    bool HasVertexAnimation() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::HasVertexAnimation", __LINE__); }
    TorvaneApi::ISkeleton* GetSkeleton() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetSkeleton", __LINE__); }
    std::string GetSkeletonName() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetSkeletonName", __LINE__); }
    void ClearBoneAssignments() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::ClearBoneAssignments", __LINE__); }
    unsigned short GetNumLodLevels() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetNumLodLevels", __LINE__); }
    void CreateManualLodLevel(float, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::CreateManualLodLevel", __LINE__); }
    void UpdateManualLodLevel(unsigned short, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::UpdateManualLodLevel", __LINE__); }
    unsigned short GetLodIndex(float) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetLodIndex", __LINE__); }
    unsigned short GetLodIndexSquaredDepth(float) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetLodIndexSquaredDepth", __LINE__); }
    bool IsLodManual() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::IsLodManual", __LINE__); }
    void SetLodInfo(unsigned short, bool) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::SetLodInfo", __LINE__); }
    void RemoveLodLevels() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::RemoveLodLevels", __LINE__); }
    bool IsVertexBufferShadowed() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::IsVertexBufferShadowed", __LINE__); }
    bool IsIndexBufferShadowed() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::IsIndexBufferShadowed", __LINE__); }
    void BuildTangentVectors(unsigned short, unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::BuildTangentVectors", __LINE__); }
    bool SuggestTangentVectorBuildParams(unsigned short&, unsigned short&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::SuggestTangentVectorBuildParams", __LINE__); }
    void BuildEdgeList() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::BuildEdgeList", __LINE__); }
    void FreeEdgeList() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::FreeEdgeList", __LINE__); }
    void PrepareForShadowVolume() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::PrepareForShadowVolume", __LINE__); }
    bool IsPreparedForShadowVolumes() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::IsPreparedForShadowVolumes", __LINE__); }
    bool IsEdgeListBuilt() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::IsEdgeListBuilt", __LINE__); }
    void SetAutoBuildEdgeLists(bool) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::SetAutoBuildEdgeLists", __LINE__); }
    bool GetAutoBuildEdgeLists() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetAutoBuildEdgeLists", __LINE__); }
    TorvaneApi::IAnimation* CreateAnimation(const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::CreateAnimation", __LINE__); }
    TorvaneApi::IAnimation* GetAnimation(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetAnimation", __LINE__); }
    TorvaneApi::IAnimation* GetAnimation(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetAnimation", __LINE__); }
    bool HasAnimation(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::HasAnimation", __LINE__); }
    void RemoveAnimation(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::RemoveAnimation", __LINE__); }
    unsigned short GetNumAnimations() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetNumAnimations", __LINE__); }
    void RemoveAllAnimations() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::RemoveAllAnimations", __LINE__); }
    void UpdateMaterialForAllSubMeshes() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::UpdateMaterialForAllSubMeshes", __LINE__); }
    unsigned int GetPoseCount() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetPoseCount", __LINE__); }
    void RemovePose(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::RemovePose", __LINE__); }
    void RemovePose(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::RemovePose", __LINE__); }
    void RemoveAllPoses() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::RemoveAllPoses", __LINE__); }
    void Reload() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::Reload", __LINE__); }
    bool IsReloadable() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::IsReloadable", __LINE__); }
    bool IsManuallyLoaded() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::IsManuallyLoaded", __LINE__); }
    void Unload() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::Unload", __LINE__); }
    void Touch() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::Touch", __LINE__); }
    bool IsLoaded() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::IsLoaded", __LINE__); }
    std::string GetGroup() override { TestSupport::ThrowUnused("TorvaneApi::IMesh::GetGroup", __LINE__); }
    void ChangeGroupOwnership(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IMesh::ChangeGroupOwnership", __LINE__); }
};

#endif
