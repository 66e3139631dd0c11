#ifndef TESTS_SUPPORT_GRAPHICS_STUBSUBMESHINSTANCE_H
#define TESTS_SUPPORT_GRAPHICS_STUBSUBMESHINSTANCE_H

// A submesh instance that answers code 4 "Not yet implemented" from every
// operation a submesh instance double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsMeshes.h>

#include <string>

class CStubSubmeshInstance : public TorvaneApi::ISubmeshInstance
{
public:
    TorvaneApi::IMeshInstance* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::GetParent", __LINE__); }
    std::string GetMaterialName() override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::GetMaterialName", __LINE__); }
    void SetMaterialName(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::SetMaterialName", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::SetVisible", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::IsVisible", __LINE__); }
    bool GetNormaliseNormals() override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::GetNormaliseNormals", __LINE__); }
    void SetCustomParameter(short, const TorvaneMath::CVector4&) override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::SetCustomParameter", __LINE__); }
    TorvaneMath::CVector4 GetCustomParameter(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::GetCustomParameter", __LINE__); }
    TorvaneApi::ISubMesh* GetSubMesh() override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::GetSubMesh", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { Core::ThrowNotBuilt("TorvaneApi::ISubmeshInstance::GetPolygonModeOverrideable", __LINE__); }
};

#endif
