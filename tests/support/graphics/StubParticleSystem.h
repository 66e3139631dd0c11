#ifndef TESTS_SUPPORT_GRAPHICS_STUBPARTICLESYSTEM_H
#define TESTS_SUPPORT_GRAPHICS_STUBPARTICLESYSTEM_H

// A particle system that answers code 4 "Not yet implemented" from every
// operation a particle system double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubParticleSystem : public TorvaneApi::IParticleSystem
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetRenderingDistance", __LINE__); }
    TorvaneApi::IParticleEmitter* AddEmitter(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::AddEmitter", __LINE__); }
    TorvaneApi::IParticleAffector* AddAffector(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::AddAffector", __LINE__); }
    TorvaneApi::IParticleEmitter* GetEmitter(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetEmitter", __LINE__); }
    TorvaneApi::IParticleAffector* GetAffector(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetAffector", __LINE__); }
    void RemoveEmitter(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::RemoveEmitter", __LINE__); }
    void RemoveAffector(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::RemoveAffector", __LINE__); }
    void RemoveAllEmitters() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::RemoveAllEmitters", __LINE__); }
    void RemoveAllAffectors() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::RemoveAllAffectors", __LINE__); }
    unsigned short GetNumEmiters() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetNumEmiters", __LINE__); }
    unsigned short GetNumAffectors() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetNumAffectors", __LINE__); }
    unsigned int GetParticleQuota() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetParticleQuota", __LINE__); }
    void SetParticleQuota(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetParticleQuota", __LINE__); }
    void SetMaterialName(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetMaterialName", __LINE__); }
    void FastForward(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::FastForward", __LINE__); }
    void SetSpeedFactor(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetSpeedFactor", __LINE__); }
    float GetSpeedFactor() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetSpeedFactor", __LINE__); }
    void SetDefaultDimensions(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetDefaultDimensions", __LINE__); }
    void SetCullIndividually(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetCullIndividually", __LINE__); }
    bool GetCullIndividually() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetCullIndividually", __LINE__); }
    void Clear() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::Clear", __LINE__); }
    unsigned int GetParticleNumber() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetParticleNumber", __LINE__); }
    void SetIterationInterval(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetIterationInterval", __LINE__); }
    float GetIterationInterval() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetIterationInterval", __LINE__); }
    void SetNonVisibleUpdateTimeout(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetNonVisibleUpdateTimeout", __LINE__); }
    float GetNonVisibleUpdateTimeout() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetNonVisibleUpdateTimeout", __LINE__); }
    float GetDefaultWidth() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetDefaultWidth", __LINE__); }
    float GetDefaultHeight() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetDefaultHeight", __LINE__); }
    void SetSortingEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetSortingEnabled", __LINE__); }
    bool GetSortingEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetSortingEnabled", __LINE__); }
    void SetBoundsAutoUpdated(bool, float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetBoundsAutoUpdated", __LINE__); }
    void SetKeepParticlesInLocalSpace(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetKeepParticlesInLocalSpace", __LINE__); }
    bool GetKeepParticlesInLocalSpace() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetKeepParticlesInLocalSpace", __LINE__); }
    bool IsAttached() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::IsAttached", __LINE__); }
    bool IsInScene() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::IsInScene", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::IsVisible", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetVisible", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetParentTagPoint", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::RemoveVisibilityFlags", __LINE__); }
    std::string GetRendererType() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetRendererType", __LINE__); }
    unsigned int GetNumParticles() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetNumParticles", __LINE__); }
    TorvaneApi::IParticle* GetParticle(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetParticle", __LINE__); }
    TorvaneApi::IParticle* CreateParticle() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::CreateParticle", __LINE__); }
    TorvaneApi::IParticleEmitter* CreateEmitter(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::CreateEmitter", __LINE__); }
    TorvaneApi::IParticleEmitter* GetEmitterParticle(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetEmitterParticle", __LINE__); }
    unsigned int GetEmittedEmitterQuota() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetEmittedEmitterQuota", __LINE__); }
    void SetEmittedEmitterQuota(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetEmittedEmitterQuota", __LINE__); }
    std::string GetOrigin() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetOrigin", __LINE__); }
    void SetCastShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetCastShadows", __LINE__); }
    void SetBillboardType(TorvaneApi::BILLBOARD_TYPES) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetBillboardType", __LINE__); }
    TorvaneApi::BILLBOARD_TYPES GetBillboardType() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetBillboardType", __LINE__); }
    void SetUseAccurateFacing(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetUseAccurateFacing", __LINE__); }
    bool GetUseAccurateFacing() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetUseAccurateFacing", __LINE__); }
    void SetBillboardOrigin(TorvaneApi::BILLBOARD_ORIGIN) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetBillboardOrigin", __LINE__); }
    TorvaneApi::BILLBOARD_ORIGIN GetBillboardOrigin() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetBillboardOrigin", __LINE__); }
    void SetBillboardRotationType(TorvaneApi::BILLBOARD_ROTATION_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetBillboardRotationType", __LINE__); }
    TorvaneApi::BILLBOARD_ROTATION_TYPE GetBillboardRotationType() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetBillboardRotationType", __LINE__); }
    void SetCommonDirection(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetCommonDirection", __LINE__); }
    TorvaneMath::CVector3 GetCommonDirection() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetCommonDirection", __LINE__); }
    void SetCommonUpVector(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetCommonUpVector", __LINE__); }
    TorvaneMath::CVector3 GetCommonUpVector() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetCommonUpVector", __LINE__); }
    void SetPointRenderingEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetPointRenderingEnabled", __LINE__); }
    bool IsPointRenderingEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::IsPointRenderingEnabled", __LINE__); }
    void CopyTo(TorvaneApi::IParticleSystem*) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::CopyTo", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetRenderQueueGroup", __LINE__); }
    unsigned int GetLightMask() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetLightMask", __LINE__); }
};

#endif
