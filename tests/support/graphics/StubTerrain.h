#ifndef TESTS_SUPPORT_GRAPHICS_STUBTERRAIN_H
#define TESTS_SUPPORT_GRAPHICS_STUBTERRAIN_H

// A terrain that answers code 4 "Not yet implemented" from every operation a
// terrain double need not supply, so a test double overrides only what its
// test uses and a call it did not plan for fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include <utility>

class CStubTerrain : public TorvaneApi::ITerrain
{
public:
    std::pair<bool, TorvaneMath::CVector3> RayIntersects(const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::ITerrain::RayIntersects", __LINE__); }
};

#endif
