#ifndef TESTS_SUPPORT_GRAPHICS_STUBRIBBONTRAIL_H
#define TESTS_SUPPORT_GRAPHICS_STUBRIBBONTRAIL_H

// A ribbon trail that answers code 4 "Not yet implemented" from every
// operation a ribbon trail double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly. What every ribbon trail double supplies itself (the nodes and
// bones it follows) stays pure.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubRibbonTrail : public TorvaneApi::IRibbonTrail
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetParent", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetVisible", __LINE__); }
};

#endif
