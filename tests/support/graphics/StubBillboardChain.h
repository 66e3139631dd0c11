#ifndef TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDCHAIN_H
#define TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDCHAIN_H

// A billboard chain that answers code 4 "Not yet implemented" from every
// operation a billboard chain double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubBillboardChain : public TorvaneApi::IBillboardChain
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetParent", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetVisible", __LINE__); }
    TorvaneApi::IBillboardChainElement* GetChainElement(int, int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetChainElement", __LINE__); }
};

#endif
