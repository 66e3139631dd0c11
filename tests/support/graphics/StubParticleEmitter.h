#ifndef TESTS_SUPPORT_GRAPHICS_STUBPARTICLEEMITTER_H
#define TESTS_SUPPORT_GRAPHICS_STUBPARTICLEEMITTER_H

// A particle emitter that answers code 4 "Not yet implemented" from every operation a
// double need not supply, so a test double overrides only what its test
// uses and a call it did not plan for fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubParticleEmitter : public TorvaneApi::IParticleEmitter
{
public:
    void SetDimensions(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetDimensions", __LINE__); }
    bool HasOwnDimensions() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::HasOwnDimensions", __LINE__); }
    float GetOwnWidth() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetOwnWidth", __LINE__); }
    float GetOwnHeight() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetOwnHeight", __LINE__); }
    void SetRotation(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetRotation", __LINE__); }
    TorvaneMath::CRadian GetRotation() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetRotation", __LINE__); }
    void ResetDimensions() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::ResetDimensions", __LINE__); }
    TorvaneApi::IParticleSystem* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetParent", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetPosition", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetPosition", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetDirection", __LINE__); }
    TorvaneMath::CVector3 GetDirection() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetDirection", __LINE__); }
    void SetAngle(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetAngle", __LINE__); }
    TorvaneMath::CRadian GetAngle() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetAngle", __LINE__); }
    void SetParticleInitialVelocity(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetParticleInitialVelocity", __LINE__); }
    void SetParticleVelocity(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetParticleVelocity", __LINE__); }
    float GetParticleVelocity() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetParticleVelocity", __LINE__); }
    float GetParticleMinVelocity() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetParticleMinVelocity", __LINE__); }
    float GetParticleMaxVelocity() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetParticleMaxVelocity", __LINE__); }
    void SetEmissionRate(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetEmissionRate", __LINE__); }
    float GetEmissionRate() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetEmissionRate", __LINE__); }
    void SetInitialTimeToLive(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetInitialTimeToLive", __LINE__); }
    void SetTimeToLive(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetTimeToLive", __LINE__); }
    float GetTimeToLive() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetTimeToLive", __LINE__); }
    float GetMinTimeToLive() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetMinTimeToLive", __LINE__); }
    float GetMaxTimeToLive() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetMaxTimeToLive", __LINE__); }
    void SetInitialColour(const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetInitialColour", __LINE__); }
    void SetColour(const TorvaneApi::CColourValue&, const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetColour", __LINE__); }
    TorvaneApi::CColourValue GetColour() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetColour", __LINE__); }
    TorvaneApi::CColourValue GetStartColour() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetStartColour", __LINE__); }
    TorvaneApi::CColourValue GetEndColour() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetEndColour", __LINE__); }
    void SetEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetEnabled", __LINE__); }
    bool GetEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetEnabled", __LINE__); }
    void SetStartTime(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetStartTime", __LINE__); }
    float GetStartTime() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetStartTime", __LINE__); }
    void SetInitialDuration(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetInitialDuration", __LINE__); }
    void SetDuration(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetDuration", __LINE__); }
    float GetDuration() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetDuration", __LINE__); }
    float GetDurationMin() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetDurationMin", __LINE__); }
    float GetDurationMax() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetDurationMax", __LINE__); }
    void SetInitialRepeatDelay(float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetInitialRepeatDelay", __LINE__); }
    void SetRepeatDelay(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetRepeatDelay", __LINE__); }
    float GetRepeatDelay() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetRepeatDelay", __LINE__); }
    float GetMinRepeatDelay() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetMinRepeatDelay", __LINE__); }
    float GetMaxRepeatDelay() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetMaxRepeatDelay", __LINE__); }
    void SetParameter(const std::string&, const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::SetParameter", __LINE__); }
    std::string GetParameter(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetParameter", __LINE__); }
    TorvaneApi::IParticleSystem* GetParentSystem() override { Core::ThrowNotBuilt("TorvaneApi::IParticleEmitter::GetParentSystem", __LINE__); }
};

#endif
