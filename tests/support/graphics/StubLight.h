#ifndef TESTS_SUPPORT_GRAPHICS_STUBLIGHT_H
#define TESTS_SUPPORT_GRAPHICS_STUBLIGHT_H

// A light that answers code 4 "Not yet implemented" from every operation a
// light double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsCameras.h>

class CStubLight : public TorvaneApi::ILight
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetRenderingDistance", __LINE__); }
    void SetType(TorvaneApi::LIGHT_TYPES) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetType", __LINE__); }
    TorvaneApi::LIGHT_TYPES GetType() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetType", __LINE__); }
    void SetDiffuseColour(const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetDiffuseColour", __LINE__); }
    TorvaneApi::CColourValue GetDiffuseColour() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetDiffuseColour", __LINE__); }
    void SetSpecularColour(const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetSpecularColour", __LINE__); }
    TorvaneApi::CColourValue GetSpecularColour() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetSpecularColour", __LINE__); }
    void SetAttenuation(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetAttenuation", __LINE__); }
    float GetAttenuationRange() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetAttenuationRange", __LINE__); }
    float GetAttenuationConstant() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetAttenuationConstant", __LINE__); }
    float GetAttenuationLiniar() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetAttenuationLiniar", __LINE__); }
    float GetAttenuationQuadric() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetAttenuationQuadric", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetPosition", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetDirection", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetPosition", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetDirection", __LINE__); }
    void SetSpotlightRange(const TorvaneMath::CRadian&, const TorvaneMath::CRadian&, float) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetSpotlightRange", __LINE__); }
    TorvaneMath::CRadian GetSpotlightInnerAngle() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetSpotlightInnerAngle", __LINE__); }
    TorvaneMath::CRadian GetSpotlightOuterAngle() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetSpotlightOuterAngle", __LINE__); }
    float GetSpotlightFalloff() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetSpotlightFalloff", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CVector3 GetAbsoluteDirection() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetAbsoluteDirection", __LINE__); }
    void SetPowerScale(float) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetPowerScale", __LINE__); }
    float GetPowerScale() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetPowerScale", __LINE__); }
    bool IsAttached() override { Core::ThrowNotBuilt("TorvaneApi::ILight::IsAttached", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::ILight::IsVisible", __LINE__); }
    void SetCastShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetCastShadows", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetVisible", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetParentTagPoint", __LINE__); }
    bool IsInScene() override { Core::ThrowNotBuilt("TorvaneApi::ILight::IsInScene", __LINE__); }
    void SetQueryFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetQueryFlags", __LINE__); }
    unsigned int GetQueryFlags() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetQueryFlags", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ILight::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ILight::RemoveVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetVisibilityFlags", __LINE__); }
    TorvaneApi::IUniformCameraSetup* SetUniformShadowCameraSetup() override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetUniformShadowCameraSetup", __LINE__); }
    TorvaneApi::IUniformFocusedCameraSetup* SetUniformFocusedShadowCameraSetup() override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetUniformFocusedShadowCameraSetup", __LINE__); }
    TorvaneApi::IPlaneOptimalCameraSetup* SetPlaneOptimalShadowCameraSetup(TorvaneApi::IPlane*) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetPlaneOptimalShadowCameraSetup", __LINE__); }
    TorvaneApi::ILISPSMCameraSetup* SetLISPSMShadowCameraSetup() override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetLISPSMShadowCameraSetup", __LINE__); }
    TorvaneApi::IPSSMCameraSetup* SetPSSMShadowCameraSetup() override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetPSSMShadowCameraSetup", __LINE__); }
    void ResetShadowCameraSetup() override { Core::ThrowNotBuilt("TorvaneApi::ILight::ResetShadowCameraSetup", __LINE__); }
    float GetShadowFarDistance() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetShadowFarDistance", __LINE__); }
    float GetShadowFarDistanceSquared() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetShadowFarDistanceSquared", __LINE__); }
    void SetShadowFarDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetShadowFarDistance", __LINE__); }
    void ResetShadowFarDistance() override { Core::ThrowNotBuilt("TorvaneApi::ILight::ResetShadowFarDistance", __LINE__); }
    unsigned int GetLightMask() override { Core::ThrowNotBuilt("TorvaneApi::ILight::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetLightMask", __LINE__); }
    void ClearAffectedZones() override { Core::ThrowNotBuilt("TorvaneApi::ILight::ClearAffectedZones", __LINE__); }
    void AddZoneToAffectedZonesList(TorvaneApi::IZone*) override { Core::ThrowNotBuilt("TorvaneApi::ILight::AddZoneToAffectedZonesList", __LINE__); }
    bool AffectsZone(TorvaneApi::IZone*) override { Core::ThrowNotBuilt("TorvaneApi::ILight::AffectsZone", __LINE__); }
    bool AffectsVisibleZone() override { Core::ThrowNotBuilt("TorvaneApi::ILight::AffectsVisibleZone", __LINE__); }
    void SetAffectsVisibleZone(bool) override { Core::ThrowNotBuilt("TorvaneApi::ILight::SetAffectsVisibleZone", __LINE__); }
    void UpdateZones(TorvaneApi::IZone*, long) override { Core::ThrowNotBuilt("TorvaneApi::ILight::UpdateZones", __LINE__); }
    void RemoveZoneFromAffectedZonesList(TorvaneApi::IZone*) override { Core::ThrowNotBuilt("TorvaneApi::ILight::RemoveZoneFromAffectedZonesList", __LINE__); }
};

#endif
