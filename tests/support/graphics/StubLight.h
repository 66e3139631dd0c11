#ifndef TESTS_SUPPORT_GRAPHICS_STUBLIGHT_H
#define TESTS_SUPPORT_GRAPHICS_STUBLIGHT_H

// A light that answers code 4 "Not yet implemented" from every operation a
// light double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsCameras.h>

class CStubLight : public TorvaneApi::ILight
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetRenderingDistance", __LINE__); }
    void SetType(TorvaneApi::LIGHT_TYPES) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetType", __LINE__); }
    TorvaneApi::LIGHT_TYPES GetType() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetType", __LINE__); }
    void SetDiffuseColour(const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetDiffuseColour", __LINE__); }
    TorvaneApi::CColourValue GetDiffuseColour() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetDiffuseColour", __LINE__); }
    void SetSpecularColour(const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetSpecularColour", __LINE__); }
    TorvaneApi::CColourValue GetSpecularColour() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetSpecularColour", __LINE__); }
    void SetAttenuation(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetAttenuation", __LINE__); }
    float GetAttenuationRange() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetAttenuationRange", __LINE__); }
    float GetAttenuationConstant() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetAttenuationConstant", __LINE__); }
    float GetAttenuationLiniar() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetAttenuationLiniar", __LINE__); }
    float GetAttenuationQuadric() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetAttenuationQuadric", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetPosition", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetDirection", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetPosition", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetDirection", __LINE__); }
    void SetSpotlightRange(const TorvaneMath::CRadian&, const TorvaneMath::CRadian&, float) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetSpotlightRange", __LINE__); }
    TorvaneMath::CRadian GetSpotlightInnerAngle() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetSpotlightInnerAngle", __LINE__); }
    TorvaneMath::CRadian GetSpotlightOuterAngle() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetSpotlightOuterAngle", __LINE__); }
    float GetSpotlightFalloff() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetSpotlightFalloff", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CVector3 GetAbsoluteDirection() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetAbsoluteDirection", __LINE__); }
    void SetPowerScale(float) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetPowerScale", __LINE__); }
    float GetPowerScale() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetPowerScale", __LINE__); }
    bool IsAttached() override { TestSupport::ThrowUnused("TorvaneApi::ILight::IsAttached", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::ILight::IsVisible", __LINE__); }
    void SetCastShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetCastShadows", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetVisible", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetParentTagPoint", __LINE__); }
    bool IsInScene() override { TestSupport::ThrowUnused("TorvaneApi::ILight::IsInScene", __LINE__); }
    void SetQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetQueryFlags", __LINE__); }
    unsigned int GetQueryFlags() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetQueryFlags", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ILight::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ILight::RemoveVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetVisibilityFlags", __LINE__); }
    TorvaneApi::IUniformCameraSetup* SetUniformShadowCameraSetup() override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetUniformShadowCameraSetup", __LINE__); }
    TorvaneApi::IUniformFocusedCameraSetup* SetUniformFocusedShadowCameraSetup() override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetUniformFocusedShadowCameraSetup", __LINE__); }
    TorvaneApi::IPlaneOptimalCameraSetup* SetPlaneOptimalShadowCameraSetup(TorvaneApi::IPlane*) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetPlaneOptimalShadowCameraSetup", __LINE__); }
    TorvaneApi::ILISPSMCameraSetup* SetLISPSMShadowCameraSetup() override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetLISPSMShadowCameraSetup", __LINE__); }
    TorvaneApi::IPSSMCameraSetup* SetPSSMShadowCameraSetup() override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetPSSMShadowCameraSetup", __LINE__); }
    void ResetShadowCameraSetup() override { TestSupport::ThrowUnused("TorvaneApi::ILight::ResetShadowCameraSetup", __LINE__); }
    float GetShadowFarDistance() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetShadowFarDistance", __LINE__); }
    float GetShadowFarDistanceSquared() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetShadowFarDistanceSquared", __LINE__); }
    void SetShadowFarDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetShadowFarDistance", __LINE__); }
    void ResetShadowFarDistance() override { TestSupport::ThrowUnused("TorvaneApi::ILight::ResetShadowFarDistance", __LINE__); }
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::ILight::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetLightMask", __LINE__); }
    void ClearAffectedZones() override { TestSupport::ThrowUnused("TorvaneApi::ILight::ClearAffectedZones", __LINE__); }
    void AddZoneToAffectedZonesList(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::ILight::AddZoneToAffectedZonesList", __LINE__); }
    bool AffectsZone(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::ILight::AffectsZone", __LINE__); }
    bool AffectsVisibleZone() override { TestSupport::ThrowUnused("TorvaneApi::ILight::AffectsVisibleZone", __LINE__); }
    void SetAffectsVisibleZone(bool) override { TestSupport::ThrowUnused("TorvaneApi::ILight::SetAffectsVisibleZone", __LINE__); }
    void UpdateZones(TorvaneApi::IZone*, long) override { TestSupport::ThrowUnused("TorvaneApi::ILight::UpdateZones", __LINE__); }
    void RemoveZoneFromAffectedZonesList(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::ILight::RemoveZoneFromAffectedZonesList", __LINE__); }
};

#endif
