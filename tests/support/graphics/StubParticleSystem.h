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
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::SetVisible", __LINE__); }
    unsigned short GetNumEmiters() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetNumEmiters", __LINE__); }
    unsigned short GetNumAffectors() override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetNumAffectors", __LINE__); }
    TorvaneApi::IParticleEmitter* GetEmitter(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetEmitter", __LINE__); }
    TorvaneApi::IParticleAffector* GetAffector(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IParticleSystem::GetAffector", __LINE__); }
};

#endif
