#ifndef TESTS_SUPPORT_GRAPHICS_STUBPAGEDGEOMETRY_H
#define TESTS_SUPPORT_GRAPHICS_STUBPAGEDGEOMETRY_H

// A paged geometry that answers code 4 "Not yet implemented" from every
// operation, so a test double overrides only what its test uses.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsTerrain.h>

#include <string>

class CStubPagedGeometry : public TorvaneApi::IPagedGeometry
{
public:
    void SetCamera(TorvaneApi::ICamera*) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetCamera", __LINE__); }
    TorvaneApi::ICamera* GetCamera() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetCamera", __LINE__); }
    void SetBounds(const TorvaneMath::CRectangle&) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetBounds", __LINE__); }
    void SetInfinite() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetInfinite", __LINE__); }
    TorvaneMath::CRectangle GetBounds() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetBounds", __LINE__); }
    void SetPageSize(float) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetPageSize", __LINE__); }
    float GetPageSize() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetPageSize", __LINE__); }
    void AddDetailLevel(TorvaneApi::PAGED_GEOMETRY_DETAIL_LEVEL_TYPE, float, float, unsigned long, unsigned long) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::AddDetailLevel", __LINE__); }
    void RemoveDetailLevels() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::RemoveDetailLevels", __LINE__); }
    void SetGrassPageLoader(TorvaneApi::IGrassLoader*) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetGrassPageLoader", __LINE__); }
    void SetTree2DPageLoader(TorvaneApi::ITreeLoader2D*) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetTree2DPageLoader", __LINE__); }
    void SetTree3DPageLoader(TorvaneApi::ITreeLoader3D*) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetTree3DPageLoader", __LINE__); }
    TorvaneApi::IGrassLoader* GetGrassPageLoader() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetGrassPageLoader", __LINE__); }
    TorvaneApi::ITreeLoader2D* GetTree2DPageLoader() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetTree2DPageLoader", __LINE__); }
    TorvaneApi::ITreeLoader3D* GetTree3DPageLoader() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetTree3DPageLoader", __LINE__); }
    void ReloadGeometry() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::ReloadGeometry", __LINE__); }
    void ReloadGeometryPage(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::ReloadGeometryPage", __LINE__); }
    void ReloadGeometryPages(const TorvaneMath::CRectangle&) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::ReloadGeometryPages", __LINE__); }
    void ReloadGeometryPages(const TorvaneMath::CVector3&, float) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::ReloadGeometryPages", __LINE__); }
    void PreloadGeometry(const TorvaneMath::CRectangle&) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::PreloadGeometry", __LINE__); }
    void ResetPreloadedGeometry() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::ResetPreloadedGeometry", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetVisible", __LINE__); }
    bool GetVisible() override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetVisible", __LINE__); }
    void SetCustomParam(const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetCustomParam", __LINE__); }
    void SetCustomParam(const std::string&, const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::SetCustomParam", __LINE__); }
    float GetCustomParam(const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetCustomParam", __LINE__); }
    float GetCustomParam(const std::string&, const std::string&, float) override { TestSupport::ThrowUnused("TorvaneApi::IPagedGeometry::GetCustomParam", __LINE__); }
};

#endif
