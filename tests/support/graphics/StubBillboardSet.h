#ifndef TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDSET_H
#define TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDSET_H

// A billboard set that answers code 4 "Not yet implemented" from every
// operation a billboard set double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubBillboardSet : public TorvaneApi::IBillboardSet
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetParent", __LINE__); }
    TorvaneApi::IBillboard* GetBillboard(int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetBillboard", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetVisible", __LINE__); }
};

#endif
