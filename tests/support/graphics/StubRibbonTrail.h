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
    void SetRenderingDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetRenderingDistance", __LINE__); }
    void AddNode(TorvaneApi::INode*) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::AddNode", __LINE__); }
    void RemoveNode(TorvaneApi::INode*) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::RemoveNode", __LINE__); }
    void AddBone(TorvaneApi::IBone*) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::AddBone", __LINE__); }
    void RemoveBone(TorvaneApi::IBone*) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::RemoveBone", __LINE__); }
    void SetTrailLength(float) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetTrailLength", __LINE__); }
    float GetTrailLength() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetTrailLength", __LINE__); }
    void SetMaxChainElements(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetMaxChainElements", __LINE__); }
    void SetNumberOfChains(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetNumberOfChains", __LINE__); }
    void SetInitialColour(unsigned int, TorvaneApi::CColourValue) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetInitialColour", __LINE__); }
    TorvaneApi::CColourValue GetInitialColour(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetInitialColour", __LINE__); }
    void SetColourChange(unsigned int, TorvaneApi::CColourValue) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetColourChange", __LINE__); }
    void SetInitialWidth(unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetInitialWidth", __LINE__); }
    void SetWidthChange(unsigned int, unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetWidthChange", __LINE__); }
    unsigned int GetInitialWidth(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetInitialWidth", __LINE__); }
    unsigned int GetWidthChange(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetWidthChange", __LINE__); }
    TorvaneApi::CColourValue GetColourChange(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetColourChange", __LINE__); }
    unsigned int GetMaxChainElements() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetMaxChainElements", __LINE__); }
    unsigned int GetNumberOfChains() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetNumberOfChains", __LINE__); }
    void SetUseTextureCoords(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetUseTextureCoords", __LINE__); }
    bool GetUseTextureCoords() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetUseTextureCoords", __LINE__); }
    void SetTextureCoordDirection(TorvaneApi::TEXTURE_COORD_DIRECTION) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetTextureCoordDirection", __LINE__); }
    TorvaneApi::TEXTURE_COORD_DIRECTION GetTextureCoordDirection() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetTextureCoordDirection", __LINE__); }
    void SetOtherTextureCoordRange(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetOtherTextureCoordRange", __LINE__); }
    float GetOtherTextureCoordStart() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetOtherTextureCoordStart", __LINE__); }
    float GetOtherTextureCoordEnd() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetOtherTextureCoordEnd", __LINE__); }
    void SetUseVertexColour(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetUseVertexColour", __LINE__); }
    bool GetUseVertexColours() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetUseVertexColours", __LINE__); }
    void SetMaterialName(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetMaterialName", __LINE__); }
    void SetDynamic(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetDynamic", __LINE__); }
    bool GetDynamic() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetDynamic", __LINE__); }
    TorvaneApi::IMaterial* GetMaterial() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetMaterial", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetParentTagPoint", __LINE__); }
    bool IsAttached() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::IsAttached", __LINE__); }
    bool IsInScene() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::IsInScene", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetVisible", __LINE__); }
    bool GetVisible() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetVisible", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::RemoveVisibilityFlags", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetPolygonModeOverrideable", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetRenderQueueGroup", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetAbsoluteOrientation", __LINE__); }
    unsigned int GetLightMask() override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRibbonTrail::SetLightMask", __LINE__); }
};

#endif
