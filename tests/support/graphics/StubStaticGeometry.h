#ifndef TESTS_SUPPORT_GRAPHICS_STUBSTATICGEOMETRY_H
#define TESTS_SUPPORT_GRAPHICS_STUBSTATICGEOMETRY_H

// A static geometry that answers code 4 "Not yet implemented" from every
// operation a static geometry double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <string>

class CStubStaticGeometry : public TorvaneApi::IStaticGeometry
{
public:
    void AddMeshInstance(TorvaneApi::IMeshInstance*, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::AddMeshInstance", __LINE__); }
    void AddSceneNode(const TorvaneApi::INode*) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::AddSceneNode", __LINE__); }
    void Build() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::Build", __LINE__); }
    void Destroy() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::Destroy", __LINE__); }
    void Reset() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::Reset", __LINE__); }
    void SetRenderingDistance(float) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::GetRenderingDistance", __LINE__); }
    float GetSquaredRenderingDistance() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::GetSquaredRenderingDistance", __LINE__); }
    void SetVisible(bool) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::SetVisible", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::IsVisible", __LINE__); }
    void SetCastShadows(bool) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::GetCastShadows", __LINE__); }
    void SetRegionDimensions(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::SetRegionDimensions", __LINE__); }
    TorvaneMath::CVector3 GetRegionDimensions() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::GetRegionDimensions", __LINE__); }
    void SetOrigin(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::SetOrigin", __LINE__); }
    TorvaneMath::CVector3 GetOrigin() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::GetOrigin", __LINE__); }
    void Dump(std::string) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::Dump", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IStaticGeometry::RemoveVisibilityFlags", __LINE__); }
};

#endif
