/*
 * Answers the IRibbonTrail operations listed here with a failure that names the operation,
 * covering chains, colours, widths, texture coordinates, material, scene state and flags. A double
 * built on CStubRibbonTrail provides the operations left pure and overrides the few others its
 * test relies on. Calls arrive through the interface, go to the double's override when there is
 * one, and otherwise end in ThrowUnused with no effect on the object.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBRIBBONTRAIL_H
#define TESTS_SUPPORT_GRAPHICS_STUBRIBBONTRAIL_H

// A ribbon trail that answers code 4 "Not yet implemented" from every
// operation a ribbon trail double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly. What every ribbon trail double supplies itself (the nodes and
// bones it follows) stays pure.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

// Cannot be created on its own while some IRibbonTrail operations remain pure. It declares no
// constructor and no fields, so a derived double has nothing to initialise in this base and no
// base state to reset between tests.
class CStubRibbonTrail : public TorvaneApi::IRibbonTrail
{
public:
    // Fails instead of handing back a null parent, so code that follows the result stops here and
    // not later at a null dereference with no operation name attached.
    TorvaneApi::IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetRenderingDistance", __LINE__); }
    // Adding and removing nodes or bones throws even though the operations that report them are
    // left to the double. A double with a fixed set of nodes can leave these four alone; one whose
    // test changes the set must override them and update its own list.
    void AddNode(TorvaneApi::INode*) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::AddNode", __LINE__); }
    void RemoveNode(TorvaneApi::INode*) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::RemoveNode", __LINE__); }
    void AddBone(TorvaneApi::IBone*) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::AddBone", __LINE__); }
    void RemoveBone(TorvaneApi::IBone*) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::RemoveBone", __LINE__); }
    void SetTrailLength(float) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetTrailLength", __LINE__); }
    float GetTrailLength() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetTrailLength", __LINE__); }
    void SetMaxChainElements(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetMaxChainElements", __LINE__); }
    void SetNumberOfChains(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetNumberOfChains", __LINE__); }
    // The colour is passed by value, so a double can keep its parameter without depending on the
    // caller's object. The leading unsigned int is a separate argument, and a double that ignores
    // it would give the same answer whichever number the caller passed.
    void SetInitialColour(unsigned int, TorvaneApi::CColourValue) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetInitialColour", __LINE__); }
    TorvaneApi::CColourValue GetInitialColour(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetInitialColour", __LINE__); }
    void SetColourChange(unsigned int, TorvaneApi::CColourValue) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetColourChange", __LINE__); }
    // Both parameters are unsigned int, so the compiler cannot catch swapped arguments. Fractions
    // are lost before the call arrives: a width of 2.5 converts to 2, and a double that records
    // the value sees 2.
    void SetInitialWidth(unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetInitialWidth", __LINE__); }
    void SetWidthChange(unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetWidthChange", __LINE__); }
    unsigned int GetInitialWidth(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetInitialWidth", __LINE__); }
    unsigned int GetWidthChange(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetWidthChange", __LINE__); }
    // Sits apart from SetColourChange in this list, yet a double that records a colour change and
    // reads it back needs both overrides. The same holds for the width setters and their getters.
    TorvaneApi::CColourValue GetColourChange(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetColourChange", __LINE__); }
    unsigned int GetMaxChainElements() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetMaxChainElements", __LINE__); }
    unsigned int GetNumberOfChains() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetNumberOfChains", __LINE__); }
    void SetUseTextureCoords(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetUseTextureCoords", __LINE__); }
    bool GetUseTextureCoords() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetUseTextureCoords", __LINE__); }
    // Uses the interface's own enum type, so a plain integer will not convert to it without a
    // cast. An override in a double must name the same type to match.
    void SetTextureCoordDirection(TorvaneApi::TEXTURE_COORD_DIRECTION) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetTextureCoordDirection", __LINE__); }
    TorvaneApi::TEXTURE_COORD_DIRECTION GetTextureCoordDirection() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetTextureCoordDirection", __LINE__); }
    // One call carries two floats, while reading them back takes two getters. A double that
    // records a range such as 0.25 and 0.75 must store both numbers and override
    // GetOtherTextureCoordStart and GetOtherTextureCoordEnd as well.
    void SetOtherTextureCoordRange(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetOtherTextureCoordRange", __LINE__); }
    float GetOtherTextureCoordStart() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetOtherTextureCoordStart", __LINE__); }
    float GetOtherTextureCoordEnd() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetOtherTextureCoordEnd", __LINE__); }
    // The setter's name is singular and the getter's is plural. Both follow the interface, so
    // making them agree here would break the override match.
    void SetUseVertexColour(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetUseVertexColour", __LINE__); }
    bool GetUseVertexColours() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetUseVertexColours", __LINE__); }
    void SetMaterialName(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetMaterialName", __LINE__); }
    // Returns by value, so a double can build the name on the spot without keeping a string alive
    // for the caller. An empty string must be returned on purpose, as this body never produces
    // one.
    std::string GetMaterialName() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetMaterialName", __LINE__); }
    void SetDynamic(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetDynamic", __LINE__); }
    bool GetDynamic() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetDynamic", __LINE__); }
    TorvaneApi::IMaterial* GetMaterial() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetMaterial", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetParentTagPoint", __LINE__); }
    // IsAttached and IsInScene are answered separately, and neither looks at GetParentNode or
    // GetParentTagPoint. A double posing as an attached trail should override whichever of them
    // the test reads, with answers that agree.
    bool IsAttached() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::IsAttached", __LINE__); }
    bool IsInScene() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::IsInScene", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetVisible", __LINE__); }
    bool GetVisible() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetVisible", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::RemoveVisibilityFlags", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetPolygonModeOverrideable", __LINE__); }
    // The group number is unsigned short while the flags and light mask are unsigned int. With a
    // 16-bit short, a value above 65535 is cut down in the conversion before a double's override
    // can see it.
    void SetRenderQueueGroup(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetRenderQueueGroup", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetAbsoluteOrientation", __LINE__); }
    // The getter and setter for the light mask close the list in the opposite order to most pairs
    // above. Each passes its own name to ThrowUnused, and a copied line needs that string changed
    // by hand because nothing checks it against the function.
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IRibbonTrail::SetLightMask", __LINE__); }
};

#endif
