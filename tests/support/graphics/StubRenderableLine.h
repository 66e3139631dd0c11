#ifndef TESTS_SUPPORT_GRAPHICS_STUBRENDERABLELINE_H
#define TESTS_SUPPORT_GRAPHICS_STUBRENDERABLELINE_H

// A renderable line that answers code 4 "Not yet implemented" from every
// operation a renderable line double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

class CStubRenderableLine : public TorvaneApi::IRenderableLine
{
public:
    void AddPoint(float, float, float) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::AddPoint", __LINE__); }
    void AddPoint(TorvaneMath::CVector3) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::AddPoint", __LINE__); }
    TorvaneMath::CVector3 GetPoint(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetPoint", __LINE__); }
    unsigned short GetNumPoints() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetNumPoints", __LINE__); }
    void Clear() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::Clear", __LINE__); }
    void Update() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::Update", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::RemoveVisibilityFlags", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetParentTagPoint", __LINE__); }
    bool IsAttached() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::IsAttached", __LINE__); }
    bool IsInScene() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::IsInScene", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetVisible", __LINE__); }
    bool GetVisible() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetVisible", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::IsVisible", __LINE__); }
    void SetRenderingDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetRenderingDistance", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetRenderQueueGroup", __LINE__); }
    void SetQueryFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetQueryFlags", __LINE__); }
    void AddQueryFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::AddQueryFlags", __LINE__); }
    void RemoveQueryFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::RemoveQueryFlags", __LINE__); }
    unsigned int GetQueryFlags() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetQueryFlags", __LINE__); }
    void SetDefaultQueryFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetDefaultQueryFlags", __LINE__); }
    unsigned int GetDefaultQueryFlags() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetDefaultQueryFlags", __LINE__); }
    TorvaneApi::IMaterial* GetMaterial() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetMaterial", __LINE__); }
    bool GetNormaliseNormals() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetNormaliseNormals", __LINE__); }
    bool GetCastsShadows() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetCastsShadows", __LINE__); }
    void SetCastsShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetCastsShadows", __LINE__); }
    void SetCustomParameter(int, TorvaneMath::CVector4) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetCustomParameter", __LINE__); }
    TorvaneMath::CVector4 GetCustomParameter(int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetCustomParameter", __LINE__); }
    unsigned int GetLightMask() override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IRenderableLine::SetLightMask", __LINE__); }
};

#endif
