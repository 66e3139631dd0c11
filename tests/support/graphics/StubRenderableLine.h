/*
 * Supplies throwing bodies for the IRenderableLine operations, from point handling to visibility,
 * query flags, shadows and light mask. A double inherits from CStubRenderableLine and replaces
 * just the calls its test exercises, while the others report their name and line through
 * ThrowUnused. The bodies are independent of one another: none calls a sibling, so overriding one
 * operation never changes how another behaves.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBRENDERABLELINE_H
#define TESTS_SUPPORT_GRAPHICS_STUBRENDERABLELINE_H

// A renderable line that answers code 4 "Not yet implemented" from every
// operation a renderable line double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsSceneObjects.h>

// The override on each member ties it to an interface signature. If a parameter or return type
// changes in IRenderableLine, the build stops here instead of leaving an unrelated function that
// is never called through the interface.
class CStubRenderableLine : public TorvaneApi::IRenderableLine
{
public:
    void AddPoint(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::AddPoint", __LINE__); }
    // Reports the same name as the three-float overload, so only the line number tells the two
    // apart. A double that overrides one overload hides the other for calls made through the
    // double's own type, though calls through IRenderableLine still find both.
    void AddPoint(TorvaneMath::CVector3) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::AddPoint", __LINE__); }
    // Index and count are unsigned short here but unsigned int in CStubPath. Where short has 16
    // bits, an index of 65536 arrives as 0, and a double that returns a count of 70000 reports
    // 4464.
    TorvaneMath::CVector3 GetPoint(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetPoint", __LINE__); }
    unsigned short GetNumPoints() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetNumPoints", __LINE__); }
    void Clear() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::Clear", __LINE__); }
    void Update() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::Update", __LINE__); }
    // The set, get, add and remove calls for visibility flags do not share a value here. A double
    // that tracks flags needs one field of its own and an override for each of the four that its
    // test can reach.
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::RemoveVisibilityFlags", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetParentTagPoint", __LINE__); }
    bool IsAttached() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::IsAttached", __LINE__); }
    bool IsInScene() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::IsInScene", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetVisible", __LINE__); }
    bool GetVisible() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetVisible", __LINE__); }
    // Separate from GetVisible and not derived from it. A double that overrides only GetVisible
    // still throws when the code under test asks IsVisible.
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::IsVisible", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetRenderingDistance", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetRenderQueueGroup", __LINE__); }
    void SetQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetQueryFlags", __LINE__); }
    void AddQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::AddQueryFlags", __LINE__); }
    void RemoveQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::RemoveQueryFlags", __LINE__); }
    unsigned int GetQueryFlags() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetQueryFlags", __LINE__); }
    // The default query flags are a separate pair from SetQueryFlags and GetQueryFlags, and
    // overriding one pair does not supply the other.
    void SetDefaultQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetDefaultQueryFlags", __LINE__); }
    unsigned int GetDefaultQueryFlags() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetDefaultQueryFlags", __LINE__); }
    TorvaneApi::IMaterial* GetMaterial() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetMaterial", __LINE__); }
    bool GetNormaliseNormals() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetNormaliseNormals", __LINE__); }
    bool GetCastsShadows() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetCastsShadows", __LINE__); }
    void SetCastsShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetCastsShadows", __LINE__); }
    // Takes the vector by value, and an override must do the same: declaring the parameter as a
    // const reference is a different signature and will not compile with override.
    void SetCustomParameter(int, TorvaneMath::CVector4) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetCustomParameter", __LINE__); }
    TorvaneMath::CVector4 GetCustomParameter(int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetCustomParameter", __LINE__); }
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRenderableLine::SetLightMask", __LINE__); }
};

#endif
