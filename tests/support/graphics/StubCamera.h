#ifndef TESTS_SUPPORT_GRAPHICS_STUBCAMERA_H
#define TESTS_SUPPORT_GRAPHICS_STUBCAMERA_H

// A camera that answers code 4 "Not yet implemented" from every operation a
// camera double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsCameras.h>

#include <vector>

class CStubCamera : public TorvaneApi::ICamera
{
public:
    TorvaneMath::CVector4 Project3DPointAndSize(const TorvaneMath::CVector3&, const TorvaneMath::CVector2&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::Project3DPointAndSize", __LINE__); }
    TorvaneApi::IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetParent", __LINE__); }
    void SetDetailLevel(TorvaneApi::SCENE_DETAIL_LEVEL) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetDetailLevel", __LINE__); }
    TorvaneApi::SCENE_DETAIL_LEVEL GetDetailLevel() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetDetailLevel", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetPosition", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetPosition", __LINE__); }
    void Move(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::Move", __LINE__); }
    void MoveRelative(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::MoveRelative", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetDirection", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetDirection", __LINE__); }
    TorvaneMath::CVector3 GetUp() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetUp", __LINE__); }
    TorvaneMath::CVector3 GetRight() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetRight", __LINE__); }
    void LookAt(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::LookAt", __LINE__); }
    void Roll(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::Roll", __LINE__); }
    void Yaw(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::Yaw", __LINE__); }
    void Pitch(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::Pitch", __LINE__); }
    void Rotate(const TorvaneMath::CVector3&, const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::Rotate", __LINE__); }
    void Rotate(const TorvaneMath::CQuaternion&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::Rotate", __LINE__); }
    void SetFixedYawAxis(bool, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetFixedYawAxis", __LINE__); }
    void SetOrientation(const TorvaneMath::CQuaternion&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetOrientation", __LINE__); }
    TorvaneMath::CQuaternion GetOrientation() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetOrientation", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetAbsoluteOrientation", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CVector3 GetAbsoluteDirection() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetAbsoluteDirection", __LINE__); }
    void SetLodBias(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetLodBias", __LINE__); }
    float GetLoadBias() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetLoadBias", __LINE__); }
    void SetWindow(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetWindow", __LINE__); }
    void ResetWindow() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::ResetWindow", __LINE__); }
    bool IsWindowSet() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::IsWindowSet", __LINE__); }
    TorvaneApi::IViewport* GetViewport() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetViewport", __LINE__); }
    void SetFov(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetFov", __LINE__); }
    TorvaneMath::CRadian GetFov() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetFov", __LINE__); }
    void SetNearClipDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetNearClipDistance", __LINE__); }
    float GetNearClipDistance() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetNearClipDistance", __LINE__); }
    void SetFarClipDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetFarClipDistance", __LINE__); }
    float GetFarClipDistance() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetFarClipDistance", __LINE__); }
    void SetAspectRatio(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetAspectRatio", __LINE__); }
    float GetAspectRatio() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetAspectRatio", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetVisible", __LINE__); }
    bool IsPointVisible(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::IsPointVisible", __LINE__); }
    void EnableReflection(TorvaneApi::IPlane*) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::EnableReflection", __LINE__); }
    void DisableReflection() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::DisableReflection", __LINE__); }
    bool IsReflected() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::IsReflected", __LINE__); }
    TorvaneMath::CVector3 GetRealUp() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetRealUp", __LINE__); }
    TorvaneMath::CVector3 GetRealRight() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetRealRight", __LINE__); }
    void SetAutoTracking(bool, TorvaneApi::INode*, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetAutoTracking", __LINE__); }
    void SetLODBias(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetLODBias", __LINE__); }
    float GetLODBias() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetLODBias", __LINE__); }
    void SetFrustumOffset(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetFrustumOffset", __LINE__); }
    float GetFrustumOffsetX() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetFrustumOffsetX", __LINE__); }
    float GetFrustumOffsetY() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetFrustumOffsetY", __LINE__); }
    void SetFocalLength(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetFocalLength", __LINE__); }
    float GetFocalLength() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetFocalLength", __LINE__); }
    bool IsCustomViewMatrixEnabled() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::IsCustomViewMatrixEnabled", __LINE__); }
    TorvaneMath::CVector3 GetWorldPosition() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetWorldPosition", __LINE__); }
    TorvaneMath::CQuaternion GetWorldOrientation() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetWorldOrientation", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetParentTagPoint", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetRenderingDistance", __LINE__); }
    void SetQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetQueryFlags", __LINE__); }
    unsigned int GetQueryFlags() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetQueryFlags", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::RemoveVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetVisibilityFlags", __LINE__); }
    void SetProjectionType(short) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetProjectionType", __LINE__); }
    short GetProjectionType() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetProjectionType", __LINE__); }
    TorvaneMath::CMatrix4 GetProjectionMatrixRS() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetProjectionMatrixRS", __LINE__); }
    TorvaneMath::CMatrix4 GetProjectionMatrixWithRSDepth() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetProjectionMatrixWithRSDepth", __LINE__); }
    TorvaneMath::CMatrix4 GetProjectionMatrix() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetProjectionMatrix", __LINE__); }
    void SetCustomViewMatrix(bool, TorvaneMath::CMatrix4) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetCustomViewMatrix", __LINE__); }
    void SetUseRenderingDistance(bool) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetUseRenderingDistance", __LINE__); }
    bool GetUseRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetUseRenderingDistance", __LINE__); }
    TorvaneMath::CMatrix4 GetViewMatrix(bool) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetViewMatrix", __LINE__); }
    TorvaneMath::CMatrix4 GetViewMatrix() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetViewMatrix", __LINE__); }
    void SetCustomProjectionMatrix(bool, const TorvaneMath::CMatrix4&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetCustomProjectionMatrix", __LINE__); }
    bool IsCustomProjectionMatrixEnabled() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::IsCustomProjectionMatrixEnabled", __LINE__); }
    TorvaneMath::CMatrix4 GetWorldTransforms() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetWorldTransforms", __LINE__); }
    float GetSquaredViewDepth(const TorvaneApi::ICamera*) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetSquaredViewDepth", __LINE__); }
    std::vector<TorvaneApi::ILight*> GetLights() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetLights", __LINE__); }
    TorvaneMath::CMatrix4 GetReflectionMatrix() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetReflectionMatrix", __LINE__); }
    void EnableCustomNearClipPlane(TorvaneApi::IPlane*) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::EnableCustomNearClipPlane", __LINE__); }
    void DisableCustomNearClipPlane() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::DisableCustomNearClipPlane", __LINE__); }
    bool IsCustomNearClipPlaneEnabled() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::IsCustomNearClipPlaneEnabled", __LINE__); }
    std::vector<TorvaneApi::ILight*> QueryLights() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::QueryLights", __LINE__); }
    void SetCastShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetCastShadows", __LINE__); }
    float GetPointExtrusionDistance(const TorvaneApi::ILight*) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetPointExtrusionDistance", __LINE__); }
    unsigned int GetTypeFlags() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetTypeFlags", __LINE__); }
    void SetUseIdentityProjection(bool) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetUseIdentityProjection", __LINE__); }
    bool GetUseIdentityProjection() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetUseIdentityProjection", __LINE__); }
    void SetUseIdentityView(bool) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetUseIdentityView", __LINE__); }
    bool GetUseIdentityView() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetUseIdentityView", __LINE__); }
    bool GetNormaliseNormals() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetNormaliseNormals", __LINE__); }
    bool GetCastsShadows() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetCastsShadows", __LINE__); }
    void SetCustomParameter(unsigned int, const TorvaneMath::CVector4&) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetCustomParameter", __LINE__); }
    TorvaneMath::CVector4 GetCustomParameter(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetCustomParameter", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetPolygonModeOverrideable", __LINE__); }
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetLightMask", __LINE__); }
    void SetOrthoWindow(float, float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetOrthoWindow", __LINE__); }
    void SetOrthoWindowWidth(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetOrthoWindowWidth", __LINE__); }
    void SetOrthoWindowHeight(float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::SetOrthoWindowHeight", __LINE__); }
    float GetOrthoWindowWidth() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetOrthoWindowWidth", __LINE__); }
    float GetOrthoWindowHeight() override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetOrthoWindowHeight", __LINE__); }
    void GetCameraToViewportRay(float, float, TorvaneMath::CVector3&, TorvaneMath::CVector3&, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ICamera::GetCameraToViewportRay", __LINE__); }
};

#endif
