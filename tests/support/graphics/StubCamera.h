#ifndef TESTS_SUPPORT_GRAPHICS_STUBCAMERA_H
#define TESTS_SUPPORT_GRAPHICS_STUBCAMERA_H

// A camera that answers code 4 "Not yet implemented" from every operation a
// camera double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsCameras.h>

#include <vector>

class CStubCamera : public TorvaneApi::ICamera
{
public:
    TorvaneMath::CVector4 Project3DPointAndSize(const TorvaneMath::CVector3&, const TorvaneMath::CVector2&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::Project3DPointAndSize", __LINE__); }
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetParent", __LINE__); }
    void SetDetailLevel(TorvaneApi::SCENE_DETAIL_LEVEL) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetDetailLevel", __LINE__); }
    TorvaneApi::SCENE_DETAIL_LEVEL GetDetailLevel() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetDetailLevel", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetPosition", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetPosition", __LINE__); }
    void Move(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::Move", __LINE__); }
    void MoveRelative(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::MoveRelative", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetDirection", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetDirection", __LINE__); }
    TorvaneMath::CVector3 GetUp() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetUp", __LINE__); }
    TorvaneMath::CVector3 GetRight() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetRight", __LINE__); }
    void LookAt(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::LookAt", __LINE__); }
    void Roll(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::Roll", __LINE__); }
    void Yaw(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::Yaw", __LINE__); }
    void Pitch(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::Pitch", __LINE__); }
    void Rotate(const TorvaneMath::CVector3&, const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::Rotate", __LINE__); }
    void Rotate(const TorvaneMath::CQuaternion&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::Rotate", __LINE__); }
    void SetFixedYawAxis(bool, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetFixedYawAxis", __LINE__); }
    void SetOrientation(const TorvaneMath::CQuaternion&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetOrientation", __LINE__); }
    TorvaneMath::CQuaternion GetOrientation() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetOrientation", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetAbsoluteOrientation", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CVector3 GetAbsoluteDirection() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetAbsoluteDirection", __LINE__); }
    void SetLodBias(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetLodBias", __LINE__); }
    float GetLoadBias() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetLoadBias", __LINE__); }
    void SetWindow(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetWindow", __LINE__); }
    void ResetWindow() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::ResetWindow", __LINE__); }
    bool IsWindowSet() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::IsWindowSet", __LINE__); }
    TorvaneApi::IViewport* GetViewport() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetViewport", __LINE__); }
    void SetFov(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetFov", __LINE__); }
    TorvaneMath::CRadian GetFov() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetFov", __LINE__); }
    void SetNearClipDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetNearClipDistance", __LINE__); }
    float GetNearClipDistance() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetNearClipDistance", __LINE__); }
    void SetFarClipDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetFarClipDistance", __LINE__); }
    float GetFarClipDistance() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetFarClipDistance", __LINE__); }
    void SetAspectRatio(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetAspectRatio", __LINE__); }
    float GetAspectRatio() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetAspectRatio", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetVisible", __LINE__); }
    bool IsPointVisible(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::IsPointVisible", __LINE__); }
    void EnableReflection(TorvaneApi::IPlane*) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::EnableReflection", __LINE__); }
    void DisableReflection() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::DisableReflection", __LINE__); }
    bool IsReflected() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::IsReflected", __LINE__); }
    TorvaneMath::CVector3 GetRealUp() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetRealUp", __LINE__); }
    TorvaneMath::CVector3 GetRealRight() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetRealRight", __LINE__); }
    void SetAutoTracking(bool, TorvaneApi::INode*, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetAutoTracking", __LINE__); }
    void SetLODBias(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetLODBias", __LINE__); }
    float GetLODBias() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetLODBias", __LINE__); }
    void SetFrustumOffset(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetFrustumOffset", __LINE__); }
    float GetFrustumOffsetX() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetFrustumOffsetX", __LINE__); }
    float GetFrustumOffsetY() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetFrustumOffsetY", __LINE__); }
    void SetFocalLength(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetFocalLength", __LINE__); }
    float GetFocalLength() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetFocalLength", __LINE__); }
    bool IsCustomViewMatrixEnabled() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::IsCustomViewMatrixEnabled", __LINE__); }
    TorvaneMath::CVector3 GetWorldPosition() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetWorldPosition", __LINE__); }
    TorvaneMath::CQuaternion GetWorldOrientation() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetWorldOrientation", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetParentTagPoint", __LINE__); }
    void SetRenderingDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetRenderingDistance", __LINE__); }
    void SetQueryFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetQueryFlags", __LINE__); }
    unsigned int GetQueryFlags() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetQueryFlags", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::RemoveVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetVisibilityFlags", __LINE__); }
    void SetProjectionType(short) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetProjectionType", __LINE__); }
    short GetProjectionType() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetProjectionType", __LINE__); }
    TorvaneMath::CMatrix4 GetProjectionMatrixRS() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetProjectionMatrixRS", __LINE__); }
    TorvaneMath::CMatrix4 GetProjectionMatrixWithRSDepth() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetProjectionMatrixWithRSDepth", __LINE__); }
    TorvaneMath::CMatrix4 GetProjectionMatrix() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetProjectionMatrix", __LINE__); }
    void SetCustomViewMatrix(bool, TorvaneMath::CMatrix4) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetCustomViewMatrix", __LINE__); }
    void SetUseRenderingDistance(bool) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetUseRenderingDistance", __LINE__); }
    bool GetUseRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetUseRenderingDistance", __LINE__); }
    TorvaneMath::CMatrix4 GetViewMatrix(bool) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetViewMatrix", __LINE__); }
    TorvaneMath::CMatrix4 GetViewMatrix() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetViewMatrix", __LINE__); }
    void SetCustomProjectionMatrix(bool, const TorvaneMath::CMatrix4&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetCustomProjectionMatrix", __LINE__); }
    bool IsCustomProjectionMatrixEnabled() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::IsCustomProjectionMatrixEnabled", __LINE__); }
    TorvaneMath::CMatrix4 GetWorldTransforms() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetWorldTransforms", __LINE__); }
    float GetSquaredViewDepth(const TorvaneApi::ICamera*) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetSquaredViewDepth", __LINE__); }
    std::vector<TorvaneApi::ILight*> GetLights() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetLights", __LINE__); }
    TorvaneMath::CMatrix4 GetReflectionMatrix() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetReflectionMatrix", __LINE__); }
    void EnableCustomNearClipPlane(TorvaneApi::IPlane*) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::EnableCustomNearClipPlane", __LINE__); }
    void DisableCustomNearClipPlane() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::DisableCustomNearClipPlane", __LINE__); }
    bool IsCustomNearClipPlaneEnabled() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::IsCustomNearClipPlaneEnabled", __LINE__); }
    std::vector<TorvaneApi::ILight*> QueryLights() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::QueryLights", __LINE__); }
    void SetCastShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetCastShadows", __LINE__); }
    float GetPointExtrusionDistance(const TorvaneApi::ILight*) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetPointExtrusionDistance", __LINE__); }
    unsigned int GetTypeFlags() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetTypeFlags", __LINE__); }
    void SetUseIdentityProjection(bool) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetUseIdentityProjection", __LINE__); }
    bool GetUseIdentityProjection() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetUseIdentityProjection", __LINE__); }
    void SetUseIdentityView(bool) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetUseIdentityView", __LINE__); }
    bool GetUseIdentityView() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetUseIdentityView", __LINE__); }
    bool GetNormaliseNormals() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetNormaliseNormals", __LINE__); }
    bool GetCastsShadows() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetCastsShadows", __LINE__); }
    void SetCustomParameter(unsigned int, const TorvaneMath::CVector4&) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetCustomParameter", __LINE__); }
    TorvaneMath::CVector4 GetCustomParameter(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetCustomParameter", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetPolygonModeOverrideable", __LINE__); }
    unsigned int GetLightMask() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetLightMask", __LINE__); }
    void SetOrthoWindow(float, float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetOrthoWindow", __LINE__); }
    void SetOrthoWindowWidth(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetOrthoWindowWidth", __LINE__); }
    void SetOrthoWindowHeight(float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::SetOrthoWindowHeight", __LINE__); }
    float GetOrthoWindowWidth() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetOrthoWindowWidth", __LINE__); }
    float GetOrthoWindowHeight() override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetOrthoWindowHeight", __LINE__); }
    void GetCameraToViewportRay(float, float, TorvaneMath::CVector3&, TorvaneMath::CVector3&, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ICamera::GetCameraToViewportRay", __LINE__); }
};

#endif
