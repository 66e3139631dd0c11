/*
 * Gives a single billboard a throwing body for its placement, size, colour and texture coordinate
 * calls. A double built on it can be handed out by a double of the billboard set, and the two have
 * to agree through their own overrides, because neither stub stores a link to the other.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBBILLBOARD_H
#define TESTS_SUPPORT_GRAPHICS_STUBBILLBOARD_H

// A billboard that answers code 4 "Not yet implemented" from every
// operation a billboard double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

// None of the methods is const, the getters included, so a double can count calls in plain members
// without mutable, but code holding a pointer to const cannot call them.
class CStubBillboard : public TorvaneApi::IBillboard
{
public:
    int GetIndex() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetIndex", __LINE__); }
    TorvaneApi::IBillboardSet* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetParent", __LINE__); }
    void SetRotation(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::SetRotation", __LINE__); }
    TorvaneMath::CRadian GetRotation() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetRotation", __LINE__); }
    // Both SetPosition overloads report the same name, so the __LINE__ value is what tells a call
    // with three floats from a call with a vector. Keep each body on a line of its own, or that
    // difference is lost.
    void SetPosition(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::SetPosition", __LINE__); }
    // A double that overrides just one of the overloads hides the other for calls made through the
    // double's own type; a using declaration brings it back. Calls through the interface still
    // reach both.
    void SetPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::SetPosition", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetPosition", __LINE__); }
    void SetDimensions(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::SetDimensions", __LINE__); }
    void ResetDimensions() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::ResetDimensions", __LINE__); }
    void SetColour(const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::SetColour", __LINE__); }
    TorvaneApi::CColourValue GetColour() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetColour", __LINE__); }
    // Does not follow from SetDimensions or ResetDimensions here; a double that accepts a size has
    // to track this answer as well.
    bool HasOwnDimensions() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::HasOwnDimensions", __LINE__); }
    float GetOwnWidth() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetOwnWidth", __LINE__); }
    float GetOwnHeight() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetOwnHeight", __LINE__); }
    bool IsUsingTexCoordsRect() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::IsUsingTexCoordsRect", __LINE__); }
    void SetTexCoordIndex(short) override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::SetTexCoordIndex", __LINE__); }
    short GetTexCoordIndex() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetTexCoordIndex", __LINE__); }
    void SetTexCoordRect(float, float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::SetTexCoordRect", __LINE__); }
    void SetTexCoordRect(const TorvaneMath::CRectangle&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::SetTexCoordRect", __LINE__); }
    // Overriding this does not feed the four edge getters below: a double that returns a rectangle
    // here still throws from GetTexCoordRectLeft until that is overridden too.
    TorvaneMath::CRectangle GetTexCoordRect() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetTexCoordRect", __LINE__); }
    float GetTexCoordRectLeft() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetTexCoordRectLeft", __LINE__); }
    float GetTexCoordRectTop() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetTexCoordRectTop", __LINE__); }
    float GetTexCoordRectRight() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetTexCoordRectRight", __LINE__); }
    float GetTexCoordRectBottom() override { TestSupport::ThrowUnused("TorvaneApi::IBillboard::GetTexCoordRectBottom", __LINE__); }
};

#endif
