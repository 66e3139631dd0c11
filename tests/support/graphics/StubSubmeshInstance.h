#ifndef TESTS_SUPPORT_GRAPHICS_STUBSUBMESHINSTANCE_H
#define TESTS_SUPPORT_GRAPHICS_STUBSUBMESHINSTANCE_H

// A submesh instance that answers code 4 "Not yet implemented" from every
// operation a submesh instance double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsMeshes.h>

#include <string>

class CStubSubmeshInstance : public TorvaneApi::ISubmeshInstance
{
public:
    TorvaneApi::IMeshInstance* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::GetParent", __LINE__); }
    std::string GetMaterialName() override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::GetMaterialName", __LINE__); }
    void SetMaterialName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::SetMaterialName", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::SetVisible", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::IsVisible", __LINE__); }
    bool GetNormaliseNormals() override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::GetNormaliseNormals", __LINE__); }
    void SetCustomParameter(short, const TorvaneMath::CVector4&) override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::SetCustomParameter", __LINE__); }
    TorvaneMath::CVector4 GetCustomParameter(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::GetCustomParameter", __LINE__); }
    TorvaneApi::ISubMesh* GetSubMesh() override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::GetSubMesh", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { TestSupport::ThrowUnused("TorvaneApi::ISubmeshInstance::GetPolygonModeOverrideable", __LINE__); }
};

#endif
