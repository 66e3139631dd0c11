/*
 * Provides throwing bodies for both halves of the chain interface: the chain, which is addressed
 * by unsigned indices, and the element, which is handled as an object. The two classes do not know
 * each other, so a test that needs a chain with elements derives a double from each and connects
 * them itself. In the chain double, AddChainElement or GetChainElement would return the element
 * double; in the element double, GetParent would lead back to the chain.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDCHAIN_H
#define TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDCHAIN_H

// A billboard chain and a chain element that answer code 4 "Not yet
// implemented" from every operation a double need not supply, so a test
// double overrides only what its test uses and a call it did not plan for
// fails loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

#include <string>

// Has no constructor and no fields, so a double decides on its own what a new chain looks like,
// such as how many chains and elements it reports.
class CStubBillboardChain : public TorvaneApi::IBillboardChain
{
public:
    // A pointer to the graphics interface is expected here, not to a node; the node is asked for
    // through GetParentNode, which needs its own override.
    TorvaneApi::IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetRenderingDistance", __LINE__); }
    // The limit is not stored, so nothing here holds AddChainElement to it. A double that tests a
    // full chain has to compare its own count with its own limit.
    void SetMaxChainElements(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetMaxChainElements", __LINE__); }
    unsigned int GetMaxChainElements() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetMaxChainElements", __LINE__); }
    void SetNumberOfChains(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetNumberOfChains", __LINE__); }
    unsigned int GetNumberOfChains() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetNumberOfChains", __LINE__); }
    void SetUseTextureCoords(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetUseTextureCoords", __LINE__); }
    bool GetUseTextureCoords() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetUseTextureCoords", __LINE__); }
    // Takes two bools and has no getter in this class, so a test that wants to check the direction
    // has to record both values in its override.
    void SetTextureCoordDirection(bool, bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetTextureCoordDirection", __LINE__); }
    void SetOtherTextureCoordRange(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetOtherTextureCoordRange", __LINE__); }
    // SetOtherTextureCoordRange takes the pair in one call, but it is read back through two
    // getters. A double that accepts the range 0.25 to 0.75 has to return 0.25 here and 0.75 from
    // GetOtherTextureCoordRangeEnd.
    float GetOtherTextureCoordRangeStart() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetOtherTextureCoordRangeStart", __LINE__); }
    float GetOtherTextureCoordRangeEnd() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetOtherTextureCoordRangeEnd", __LINE__); }
    void SetUseVertexColours(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetUseVertexColours", __LINE__); }
    bool GetUseVertexColours() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetUseVertexColours", __LINE__); }
    void SetDynamic(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetDynamic", __LINE__); }
    bool GetDynamic() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetDynamic", __LINE__); }
    // Asks for the count of one chain, not of the whole object. With chains of 3 and 2 elements, a
    // double would answer 3 for index 0 and 2 for index 1.
    unsigned int GetChainElementNum(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetChainElementNum", __LINE__); }
    // The result is a raw pointer, and nothing in the signature says who deletes the element. A
    // double should own what it returns and keep it alive while the test uses it, for example as a
    // member derived from CStubBillboardChainElement.
    TorvaneApi::IBillboardChainElement* AddChainElement(unsigned int, TorvaneMath::CVector3, float, float, const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::AddChainElement", __LINE__); }
    void UpdateChainElement(unsigned int, unsigned int, TorvaneMath::CVector3, float, float, const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::UpdateChainElement", __LINE__); }
    // The overload that takes an element object reports the same name as the one above that takes
    // separate values; the __LINE__ value separates them. Override both if the code under test may
    // use either form, since neither forwards to the other.
    void UpdateChainElement(unsigned int, unsigned int, TorvaneApi::IBillboardChainElement*) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::UpdateChainElement", __LINE__); }
    TorvaneApi::IBillboardChainElement* GetChainElement(unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetChainElement", __LINE__); }
    // Takes one index, where GetChainElement takes two, so a double cannot learn from this call
    // alone both a chain and an element.
    void RemoveChainElement(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::RemoveChainElement", __LINE__); }
    // The per-element getters that start here do not go through GetChainElement. A double that
    // returns an element object still throws from them until they too are overridden, for instance
    // by forwarding to that element.
    TorvaneMath::CVector3 GetChainElementPosition(unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetChainElementPosition", __LINE__); }
    float GetChainElementWidth(unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetChainElementWidth", __LINE__); }
    float GetChainElementTexCoord(unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetChainElementTexCoord", __LINE__); }
    TorvaneApi::CColourValue GetChainElementColour(unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetChainElementColour", __LINE__); }
    std::string GetMaterialName() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetMaterialName", __LINE__); }
    // Takes the name by reference, so a double that records it has to copy the string; a stored
    // reference or pointer could outlive the caller's argument.
    void SetMaterialName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetMaterialName", __LINE__); }
    TorvaneApi::IMaterial* GetMaterial() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetMaterial", __LINE__); }
    // For a chain that hangs nowhere, the double has to return nullptr here and from
    // GetParentTagPoint, as CStubBareMeshInstance does for its own GetParentNode.
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetParentTagPoint", __LINE__); }
    // Independent of the parent getters above: returning a node there does not make this true, so
    // a double has to keep the answers consistent.
    bool IsAttached() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::IsAttached", __LINE__); }
    bool IsInScene() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::IsInScene", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetVisible", __LINE__); }
    // The chain spells this query GetVisible, while the billboard set has IsVisible, so an
    // override copied from one double to the other does not compile.
    bool GetVisible() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetVisible", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetVisibilityFlags", __LINE__); }
    // Does not go through SetVisibilityFlags. A double that models the mask has to combine the
    // bits itself: adding 4 to a mask of 1 gives 5, and removing 1 then leaves 4.
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::RemoveVisibilityFlags", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetPolygonModeOverrideable", __LINE__); }
    // The argument is converted to unsigned short before the call, so with a 16-bit short a value
    // of 65536 arrives as 0 and a double that records it sees the 0.
    void SetRenderQueueGroup(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetRenderQueueGroup", __LINE__); }
    // Position and orientation come back by value, so the double needs no storage that outlives
    // the call and can build the result on the spot.
    TorvaneMath::CVector3 GetAbsolutePosition() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetAbsoluteOrientation", __LINE__); }
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChain::SetLightMask", __LINE__); }
};

// Separate from the chain stub so that a test can check code that works on one element without
// building a chain at all. Values set on it are not passed on to a chain.
class CStubBillboardChainElement : public TorvaneApi::IBillboardChainElement
{
public:
    int GetChainIndex() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::GetChainIndex", __LINE__); }
    // Returns a signed int, while the chain's methods take unsigned indices. A double that answers
    // -1 here would have it turn into the largest unsigned value if the caller passes it straight
    // on.
    int GetIndex() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::GetIndex", __LINE__); }
    TorvaneApi::IBillboardChain* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::GetParent", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::SetPosition", __LINE__); }
    void SetWidth(float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::SetWidth", __LINE__); }
    // The element spells this TextCoord, while the chain has GetChainElementTexCoord; an override
    // has to follow the spelling of its own class.
    void SetTextCoord(float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::SetTextCoord", __LINE__); }
    void SetColour(const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::SetColour", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::GetPosition", __LINE__); }
    float GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::GetWidth", __LINE__); }
    float GetTextCoord() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::GetTextCoord", __LINE__); }
    TorvaneApi::CColourValue GetColour() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardChainElement::GetColour", __LINE__); }
};

#endif
