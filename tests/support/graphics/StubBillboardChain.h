#ifndef TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDCHAIN_H
#define TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDCHAIN_H

// A billboard chain and a chain element that answer code 4 "Not yet
// implemented" from every operation a double need not supply, so a test
// double overrides only what its test uses and a call it did not plan for
// fails loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <string>

class CStubBillboardChain : public TorvaneApi::IBillboardChain
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetRenderingDistance", __LINE__); }
    void SetMaxChainElements(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetMaxChainElements", __LINE__); }
    unsigned int GetMaxChainElements() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetMaxChainElements", __LINE__); }
    void SetNumberOfChains(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetNumberOfChains", __LINE__); }
    unsigned int GetNumberOfChains() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetNumberOfChains", __LINE__); }
    void SetUseTextureCoords(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetUseTextureCoords", __LINE__); }
    bool GetUseTextureCoords() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetUseTextureCoords", __LINE__); }
    void SetTextureCoordDirection(bool, bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetTextureCoordDirection", __LINE__); }
    void SetOtherTextureCoordRange(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetOtherTextureCoordRange", __LINE__); }
    float GetOtherTextureCoordRangeStart() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetOtherTextureCoordRangeStart", __LINE__); }
    float GetOtherTextureCoordRangeEnd() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetOtherTextureCoordRangeEnd", __LINE__); }
    void SetUseVertexColours(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetUseVertexColours", __LINE__); }
    bool GetUseVertexColours() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetUseVertexColours", __LINE__); }
    void SetDynamic(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetDynamic", __LINE__); }
    bool GetDynamic() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetDynamic", __LINE__); }
    unsigned int GetChainElementNum(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetChainElementNum", __LINE__); }
    TorvaneApi::IBillboardChainElement* AddChainElement(unsigned int, TorvaneMath::CVector3, float, float, const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::AddChainElement", __LINE__); }
    void UpdateChainElement(unsigned int, unsigned int, TorvaneMath::CVector3, float, float, const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::UpdateChainElement", __LINE__); }
    void UpdateChainElement(unsigned int, unsigned int, TorvaneApi::IBillboardChainElement*) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::UpdateChainElement", __LINE__); }
    TorvaneApi::IBillboardChainElement* GetChainElement(unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetChainElement", __LINE__); }
    void RemoveChainElement(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::RemoveChainElement", __LINE__); }
    TorvaneMath::CVector3 GetChainElementPosition(unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetChainElementPosition", __LINE__); }
    float GetChainElementWidth(unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetChainElementWidth", __LINE__); }
    float GetChainElementTexCoord(unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetChainElementTexCoord", __LINE__); }
    TorvaneApi::CColourValue GetChainElementColour(unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetChainElementColour", __LINE__); }
    std::string GetMaterialName() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetMaterialName", __LINE__); }
    void SetMaterialName(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetMaterialName", __LINE__); }
    TorvaneApi::IMaterial* GetMaterial() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetMaterial", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetParentTagPoint", __LINE__); }
    bool IsAttached() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::IsAttached", __LINE__); }
    bool IsInScene() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::IsInScene", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetVisible", __LINE__); }
    bool GetVisible() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetVisible", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::RemoveVisibilityFlags", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetPolygonModeOverrideable", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetRenderQueueGroup", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetAbsoluteOrientation", __LINE__); }
    unsigned int GetLightMask() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChain::SetLightMask", __LINE__); }
};

class CStubBillboardChainElement : public TorvaneApi::IBillboardChainElement
{
public:
    int GetChainIndex() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::GetChainIndex", __LINE__); }
    int GetIndex() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::GetIndex", __LINE__); }
    TorvaneApi::IBillboardChain* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::GetParent", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::SetPosition", __LINE__); }
    void SetWidth(float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::SetWidth", __LINE__); }
    void SetTextCoord(float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::SetTextCoord", __LINE__); }
    void SetColour(const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::SetColour", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::GetPosition", __LINE__); }
    float GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::GetWidth", __LINE__); }
    float GetTextCoord() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::GetTextCoord", __LINE__); }
    TorvaneApi::CColourValue GetColour() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardChainElement::GetColour", __LINE__); }
};

#endif
