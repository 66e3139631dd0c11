#ifndef TESTS_SUPPORT_GRAPHICS_STUBPATH_H
#define TESTS_SUPPORT_GRAPHICS_STUBPATH_H

// A path that answers code 4 "Not yet implemented" from every operation a
// path double need not supply, so a test double overrides only what its test
// uses and a call it did not plan for fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubPath : public TorvaneApi::IPath
{
public:
    void AddPoint(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IPath::AddPoint", __LINE__); }
    void Clear() override { Core::ThrowNotBuilt("TorvaneApi::IPath::Clear", __LINE__); }
    void ReleaseMarks() override { Core::ThrowNotBuilt("TorvaneApi::IPath::ReleaseMarks", __LINE__); }
    TorvaneApi::IPathFlow* AddFlow(float, float, float, bool) override { Core::ThrowNotBuilt("TorvaneApi::IPath::AddFlow", __LINE__); }
    TorvaneApi::IPathFlow* GetFlow(int) override { Core::ThrowNotBuilt("TorvaneApi::IPath::GetFlow", __LINE__); }
};

#endif
