#ifndef TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDSET_H
#define TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDSET_H

// A billboard set that answers code 4 "Not yet implemented" from every
// operation a billboard set double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsParticles.h>

class CStubBillboardSet : public TorvaneApi::IBillboardSet
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetRenderingDistance", __LINE__); }
    void CreateBillboard(TorvaneMath::CVector3, TorvaneApi::CColourValue) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::CreateBillboard", __LINE__); }
    int GetBillboardsNumber() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetBillboardsNumber", __LINE__); }
    void SetAutoExtend(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetAutoExtend", __LINE__); }
    bool GetAutoExtend() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetAutoExtend", __LINE__); }
    void SetSortingEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetSortingEnabled", __LINE__); }
    bool GetSortingEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetSortingEnabled", __LINE__); }
    void SetDefaultDimensions(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetDefaultDimensions", __LINE__); }
    float GetDefaultWidth() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetDefaultWidth", __LINE__); }
    float GetDefaultHeight() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetDefaultHeight", __LINE__); }
    void SetMaterialName(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetMaterialName", __LINE__); }
    bool GetCullIndividually() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetCullIndividually", __LINE__); }
    void SetCullIndividually(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetCullIndividually", __LINE__); }
    bool GetUseAccurateFacing() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetUseAccurateFacing", __LINE__); }
    void SetUseAccurateFacing(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetUseAccurateFacing", __LINE__); }
    void SetCommonDirection(TorvaneMath::CVector3) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetCommonDirection", __LINE__); }
    TorvaneMath::CVector3 GetCommonDirection() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetCommonDirection", __LINE__); }
    void SetCommonUp(TorvaneMath::CVector3) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetCommonUp", __LINE__); }
    TorvaneMath::CVector3 GetCommonUp() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetCommonUp", __LINE__); }
    TorvaneApi::BILLBOARD_TYPES GetBillboardType() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetBillboardType", __LINE__); }
    void SetBillboardType(TorvaneApi::BILLBOARD_TYPES) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetBillboardType", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetVisible", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::IsVisible", __LINE__); }
    void SetPoolSize(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetPoolSize", __LINE__); }
    unsigned int GetPoolSize() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetPoolSize", __LINE__); }
    void Clear() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::Clear", __LINE__); }
    void SetBillboardOrigin(TorvaneApi::BILLBOARD_ORIGIN) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetBillboardOrigin", __LINE__); }
    TorvaneApi::BILLBOARD_ORIGIN GetBillboardOrigin() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetBillboardOrigin", __LINE__); }
    void SetBillboardRotationType(TorvaneApi::BILLBOARD_ROTATION_TYPE) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetBillboardRotationType", __LINE__); }
    TorvaneApi::BILLBOARD_ROTATION_TYPE GetBillboardRotationType() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetBillboardRotationType", __LINE__); }
    TorvaneApi::IMaterial* GetMaterial() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetMaterial", __LINE__); }
    void SetBillboardsInWorldSpace(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetBillboardsInWorldSpace", __LINE__); }
    void SetTextureCoords(float*, short) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetTextureCoords", __LINE__); }
    void SetTextureStacksAndSlices(short, short) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetTextureStacksAndSlices", __LINE__); }
    void SetPointRenderingEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetPointRenderingEnabled", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetParentTagPoint", __LINE__); }
    bool IsAttached() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::IsAttached", __LINE__); }
    bool IsInScene() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::IsInScene", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::RemoveVisibilityFlags", __LINE__); }
    void SetCastShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetCastShadows", __LINE__); }
    TorvaneApi::IBillboard* AddBillboard(float, float, float, const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::AddBillboard", __LINE__); }
    TorvaneApi::IBillboard* AddBillboard(const TorvaneMath::CVector3&, const TorvaneApi::CColourValue&) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::AddBillboard", __LINE__); }
    TorvaneApi::IBillboard* GetBillboard(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetBillboard", __LINE__); }
    void RemoveBillboard(TorvaneApi::IBillboard*) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::RemoveBillboard", __LINE__); }
    void RemoveBillboard(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::RemoveBillboard", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetPolygonModeOverrideable", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetRenderQueueGroup", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetAbsoluteOrientation", __LINE__); }
    unsigned int GetLightMask() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::SetLightMask", __LINE__); }
    void UpdateBounds() override { Core::ThrowNotBuilt("TorvaneApi::IBillboardSet::UpdateBounds", __LINE__); }
};

#endif
