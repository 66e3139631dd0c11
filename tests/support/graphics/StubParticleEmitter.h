#ifndef TESTS_SUPPORT_GRAPHICS_STUBPARTICLEEMITTER_H
#define TESTS_SUPPORT_GRAPHICS_STUBPARTICLEEMITTER_H

// A particle emitter that answers code 4 "Not yet implemented" from every operation a
// double need not supply, so a test double overrides only what its test
// uses and a call it did not plan for fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

class CStubParticleEmitter : public TorvaneApi::IParticleEmitter
{
public:
    void SetDimensions(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetDimensions", __LINE__); }
    bool HasOwnDimensions() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::HasOwnDimensions", __LINE__); }
    float GetOwnWidth() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetOwnWidth", __LINE__); }
    float GetOwnHeight() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetOwnHeight", __LINE__); }
    void SetRotation(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetRotation", __LINE__); }
    TorvaneMath::CRadian GetRotation() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetRotation", __LINE__); }
    void ResetDimensions() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::ResetDimensions", __LINE__); }
    TorvaneApi::IParticleSystem* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetParent", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetPosition", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetPosition", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetDirection", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetDirection", __LINE__); }
    void SetAngle(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetAngle", __LINE__); }
    TorvaneMath::CRadian GetAngle() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetAngle", __LINE__); }
    void SetParticleInitialVelocity(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetParticleInitialVelocity", __LINE__); }
    void SetParticleVelocity(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetParticleVelocity", __LINE__); }
    float GetParticleVelocity() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetParticleVelocity", __LINE__); }
    float GetParticleMinVelocity() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetParticleMinVelocity", __LINE__); }
    float GetParticleMaxVelocity() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetParticleMaxVelocity", __LINE__); }
    void SetEmissionRate(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetEmissionRate", __LINE__); }
    float GetEmissionRate() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetEmissionRate", __LINE__); }
    void SetInitialTimeToLive(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetInitialTimeToLive", __LINE__); }
    void SetTimeToLive(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetTimeToLive", __LINE__); }
    float GetTimeToLive() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetTimeToLive", __LINE__); }
    float GetMinTimeToLive() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetMinTimeToLive", __LINE__); }
    float GetMaxTimeToLive() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetMaxTimeToLive", __LINE__); }
    void SetInitialColour(const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetInitialColour", __LINE__); }
    void SetColour(const TorvaneApi::CColourValue&, const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetColour", __LINE__); }
    TorvaneApi::CColourValue GetColour() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetColour", __LINE__); }
    TorvaneApi::CColourValue GetStartColour() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetStartColour", __LINE__); }
    TorvaneApi::CColourValue GetEndColour() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetEndColour", __LINE__); }
    void SetEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetEnabled", __LINE__); }
    bool GetEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetEnabled", __LINE__); }
    void SetStartTime(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetStartTime", __LINE__); }
    float GetStartTime() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetStartTime", __LINE__); }
    void SetInitialDuration(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetInitialDuration", __LINE__); }
    void SetDuration(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetDuration", __LINE__); }
    float GetDuration() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetDuration", __LINE__); }
    float GetDurationMin() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetDurationMin", __LINE__); }
    float GetDurationMax() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetDurationMax", __LINE__); }
    void SetInitialRepeatDelay(float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetInitialRepeatDelay", __LINE__); }
    void SetRepeatDelay(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetRepeatDelay", __LINE__); }
    float GetRepeatDelay() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetRepeatDelay", __LINE__); }
    float GetMinRepeatDelay() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetMinRepeatDelay", __LINE__); }
    float GetMaxRepeatDelay() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetMaxRepeatDelay", __LINE__); }
    void SetParameter(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::SetParameter", __LINE__); }
    std::string GetParameter(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetParameter", __LINE__); }
    TorvaneApi::IParticleSystem* GetParentSystem() override { TestSupport::ThrowUnused("TorvaneApi::IParticleEmitter::GetParentSystem", __LINE__); }
};

#endif
