/*
 * Gives terrain brush doubles a base whose overrides each consist of one ThrowUnused call that
 * names the ITerrainBrush operation and the line. The stubs share no data and do not call one
 * another, so a double must override each operation that the code under test reaches, including
 * both halves of a setter and getter pair.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBTERRAINBRUSH_H
#define TESTS_SUPPORT_GRAPHICS_STUBTERRAINBRUSH_H

// A terrain brush that answers code 4 "Not yet implemented" from every
// operation, so a test double overrides only what its test uses.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsTerrain.h>

#include <string>
#include <utility>

class CStubTerrainBrush : public TorvaneApi::ITerrainBrush
{
public:
    // Does not pass on to SetWidth and SetHeight, so a double that overrides only those two still
    // throws when the size is set as one vector.
    void SetSize(const TorvaneMath::CVector2&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::SetSize", __LINE__); }
    void SetWidth(float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::SetWidth", __LINE__); }
    void SetHeight(float) override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::SetHeight", __LINE__); }
    float GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::GetWidth", __LINE__); }
    float GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::GetHeight", __LINE__); }
    void SetRotation(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::SetRotation", __LINE__); }
    TorvaneMath::CRadian GetRotation() override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::GetRotation", __LINE__); }
    std::pair<bool, TorvaneMath::CVector2> TestPoint(const TorvaneMath::CVector2&, const TorvaneMath::CVector2&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::TestPoint", __LINE__); }
    float GetIntensity(const TorvaneMath::CVector2&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::GetIntensity", __LINE__); }
    // Not worked out from the width, height or rotation stubs; a double that supplies those must
    // still provide its own bounds.
    TorvaneMath::CRectangle GetBounds() override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::GetBounds", __LINE__); }
    std::string GetImageName() override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::GetImageName", __LINE__); }
    void SetImage(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ITerrainBrush::SetImage", __LINE__); }
};

#endif
