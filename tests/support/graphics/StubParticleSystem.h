#ifndef TESTS_SUPPORT_GRAPHICS_STUBPARTICLESYSTEM_H
#define TESTS_SUPPORT_GRAPHICS_STUBPARTICLESYSTEM_H

// A particle system that answers code 4 "Not yet implemented" from every
// operation a particle system double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

class CStubParticleSystem : public TorvaneApi::IParticleSystem
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetRenderingDistance", __LINE__); }
    TorvaneApi::IParticleEmitter* AddEmitter(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::AddEmitter", __LINE__); }
    TorvaneApi::IParticleAffector* AddAffector(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::AddAffector", __LINE__); }
    TorvaneApi::IParticleEmitter* GetEmitter(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetEmitter", __LINE__); }
    TorvaneApi::IParticleAffector* GetAffector(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetAffector", __LINE__); }
    void RemoveEmitter(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::RemoveEmitter", __LINE__); }
    void RemoveAffector(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::RemoveAffector", __LINE__); }
    void RemoveAllEmitters() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::RemoveAllEmitters", __LINE__); }
    void RemoveAllAffectors() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::RemoveAllAffectors", __LINE__); }
    unsigned short GetNumEmiters() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetNumEmiters", __LINE__); }
    unsigned short GetNumAffectors() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetNumAffectors", __LINE__); }
    unsigned int GetParticleQuota() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetParticleQuota", __LINE__); }
    void SetParticleQuota(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetParticleQuota", __LINE__); }
    void SetMaterialName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetMaterialName", __LINE__); }
    void FastForward(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::FastForward", __LINE__); }
    void SetSpeedFactor(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetSpeedFactor", __LINE__); }
    float GetSpeedFactor() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetSpeedFactor", __LINE__); }
    void SetDefaultDimensions(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetDefaultDimensions", __LINE__); }
    void SetCullIndividually(bool) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetCullIndividually", __LINE__); }
    bool GetCullIndividually() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetCullIndividually", __LINE__); }
    void Clear() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::Clear", __LINE__); }
    unsigned int GetParticleNumber() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetParticleNumber", __LINE__); }
    void SetIterationInterval(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetIterationInterval", __LINE__); }
    float GetIterationInterval() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetIterationInterval", __LINE__); }
    void SetNonVisibleUpdateTimeout(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetNonVisibleUpdateTimeout", __LINE__); }
    float GetNonVisibleUpdateTimeout() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetNonVisibleUpdateTimeout", __LINE__); }
    float GetDefaultWidth() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetDefaultWidth", __LINE__); }
    float GetDefaultHeight() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetDefaultHeight", __LINE__); }
    void SetSortingEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetSortingEnabled", __LINE__); }
    bool GetSortingEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetSortingEnabled", __LINE__); }
    void SetBoundsAutoUpdated(bool, float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetBoundsAutoUpdated", __LINE__); }
    void SetKeepParticlesInLocalSpace(bool) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetKeepParticlesInLocalSpace", __LINE__); }
    bool GetKeepParticlesInLocalSpace() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetKeepParticlesInLocalSpace", __LINE__); }
    bool IsAttached() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::IsAttached", __LINE__); }
    bool IsInScene() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::IsInScene", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::IsVisible", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetVisible", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetParentTagPoint", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::RemoveVisibilityFlags", __LINE__); }
    std::string GetRendererType() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetRendererType", __LINE__); }
    unsigned int GetNumParticles() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetNumParticles", __LINE__); }
    TorvaneApi::IParticle* GetParticle(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetParticle", __LINE__); }
    TorvaneApi::IParticle* CreateParticle() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::CreateParticle", __LINE__); }
    TorvaneApi::IParticleEmitter* CreateEmitter(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::CreateEmitter", __LINE__); }
    TorvaneApi::IParticleEmitter* GetEmitterParticle(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetEmitterParticle", __LINE__); }
    unsigned int GetEmittedEmitterQuota() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetEmittedEmitterQuota", __LINE__); }
    void SetEmittedEmitterQuota(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetEmittedEmitterQuota", __LINE__); }
    std::string GetOrigin() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetOrigin", __LINE__); }
    void SetCastShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetCastShadows", __LINE__); }
    void SetBillboardType(TorvaneApi::BILLBOARD_TYPES) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetBillboardType", __LINE__); }
    TorvaneApi::BILLBOARD_TYPES GetBillboardType() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetBillboardType", __LINE__); }
    void SetUseAccurateFacing(bool) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetUseAccurateFacing", __LINE__); }
    bool GetUseAccurateFacing() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetUseAccurateFacing", __LINE__); }
    void SetBillboardOrigin(TorvaneApi::BILLBOARD_ORIGIN) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetBillboardOrigin", __LINE__); }
    TorvaneApi::BILLBOARD_ORIGIN GetBillboardOrigin() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetBillboardOrigin", __LINE__); }
    void SetBillboardRotationType(TorvaneApi::BILLBOARD_ROTATION_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetBillboardRotationType", __LINE__); }
    TorvaneApi::BILLBOARD_ROTATION_TYPE GetBillboardRotationType() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetBillboardRotationType", __LINE__); }
    void SetCommonDirection(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetCommonDirection", __LINE__); }
    TorvaneMath::CVector3 GetCommonDirection() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetCommonDirection", __LINE__); }
    void SetCommonUpVector(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetCommonUpVector", __LINE__); }
    TorvaneMath::CVector3 GetCommonUpVector() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetCommonUpVector", __LINE__); }
    void SetPointRenderingEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetPointRenderingEnabled", __LINE__); }
    bool IsPointRenderingEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::IsPointRenderingEnabled", __LINE__); }
    void CopyTo(TorvaneApi::IParticleSystem*) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::CopyTo", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetRenderQueueGroup", __LINE__); }
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IParticleSystem::SetLightMask", __LINE__); }
};

#endif
