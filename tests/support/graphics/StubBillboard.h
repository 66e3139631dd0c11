#ifndef TESTS_SUPPORT_GRAPHICS_STUBBILLBOARD_H
#define TESTS_SUPPORT_GRAPHICS_STUBBILLBOARD_H

// A billboard that answers code 4 "Not yet implemented" from every
// operation a billboard double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubBillboard : public TorvaneApi::IBillboard
{
public:
    int GetIndex() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetIndex", __LINE__); }
    TorvaneApi::IBillboardSet* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetParent", __LINE__); }
    void SetRotation(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::SetRotation", __LINE__); }
    TorvaneMath::CRadian GetRotation() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetRotation", __LINE__); }
    void SetPosition(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::SetPosition", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::SetPosition", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetPosition", __LINE__); }
    void SetDimensions(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::SetDimensions", __LINE__); }
    void ResetDimensions() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::ResetDimensions", __LINE__); }
    void SetColour(const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::SetColour", __LINE__); }
    TorvaneApi::CColourValue GetColour() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetColour", __LINE__); }
    bool HasOwnDimensions() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::HasOwnDimensions", __LINE__); }
    float GetOwnWidth() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetOwnWidth", __LINE__); }
    float GetOwnHeight() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetOwnHeight", __LINE__); }
    bool IsUsingTexCoordsRect() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::IsUsingTexCoordsRect", __LINE__); }
    void SetTexCoordIndex(short) override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::SetTexCoordIndex", __LINE__); }
    short GetTexCoordIndex() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetTexCoordIndex", __LINE__); }
    void SetTexCoordRect(float, float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::SetTexCoordRect", __LINE__); }
    void SetTexCoordRect(const TorvaneMath::CRectangle&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::SetTexCoordRect", __LINE__); }
    TorvaneMath::CRectangle GetTexCoordRect() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetTexCoordRect", __LINE__); }
    float GetTexCoordRectLeft() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetTexCoordRectLeft", __LINE__); }
    float GetTexCoordRectTop() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetTexCoordRectTop", __LINE__); }
    float GetTexCoordRectRight() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetTexCoordRectRight", __LINE__); }
    float GetTexCoordRectBottom() override { Core::ThrowNotBuilt("TorvaneApi::IBillboard::GetTexCoordRectBottom", __LINE__); }
};

#endif
