#ifndef TESTS_SUPPORT_GRAPHICS_STUBPARTICLEAFFECTOR_H
#define TESTS_SUPPORT_GRAPHICS_STUBPARTICLEAFFECTOR_H

// A particle affector that answers code 4 "Not yet implemented" from every operation a
// double need not supply, so a test double overrides only what its test
// uses and a call it did not plan for fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

class CStubParticleAffector : public TorvaneApi::IParticleAffector
{
public:
    TorvaneApi::IParticleSystem* GetParentSystem() override { TestSupport::ThrowUnused("TorvaneApi::IParticleAffector::GetParentSystem", __LINE__); }
    bool SetParameter(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleAffector::SetParameter", __LINE__); }
    std::string GetParameter(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IParticleAffector::GetParameter", __LINE__); }
};

#endif
