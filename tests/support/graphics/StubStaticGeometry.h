/*
 * Makes each IStaticGeometry operation listed here fail by name, from filling and building the
 * geometry to its distance, region and visibility settings. Doubles inherit from
 * CStubStaticGeometry and override the steps their test performs. No body checks whether Build has
 * run, so any rule about call order has to be enforced by the double.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBSTATICGEOMETRY_H
#define TESTS_SUPPORT_GRAPHICS_STUBSTATICGEOMETRY_H

// A static geometry that answers code 4 "Not yet implemented" from every
// operation a static geometry double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsSceneObjects.h>

#include <string>

// Stores no settings, so a value given to a setter is dropped as the call throws, and the matching
// getter throws as well.
class CStubStaticGeometry : public TorvaneApi::IStaticGeometry
{
public:
    // The two CVector3 parameters have the same type and no names here, so a double that records
    // them must keep their order; a swap compiles without complaint.
    void AddMeshInstance(TorvaneApi::IMeshInstance*, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::AddMeshInstance", __LINE__); }
    // The pointer is to a const node, and an override must repeat that const to match.
    void AddSceneNode(const TorvaneApi::INode*) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::AddSceneNode", __LINE__); }
    void Build() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::Build", __LINE__); }
    void Destroy() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::Destroy", __LINE__); }
    void Reset() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::Reset", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::GetRenderingDistance", __LINE__); }
    // Not computed from GetRenderingDistance. A double that returns 10 there needs its own
    // override here, returning 100 to stay consistent.
    float GetSquaredRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::GetSquaredRenderingDistance", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::SetVisible", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::IsVisible", __LINE__); }
    void SetCastShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::GetCastShadows", __LINE__); }
    void SetRegionDimensions(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::SetRegionDimensions", __LINE__); }
    TorvaneMath::CVector3 GetRegionDimensions() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::GetRegionDimensions", __LINE__); }
    void SetOrigin(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::SetOrigin", __LINE__); }
    TorvaneMath::CVector3 GetOrigin() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::GetOrigin", __LINE__); }
    // The string comes by value, so an override that takes a const reference does not match and is
    // rejected.
    void Dump(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::Dump", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IStaticGeometry::RemoveVisibilityFlags", __LINE__); }
};

#endif
