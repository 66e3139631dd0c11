/*
 * Lets a test stand in for a billboard set by deriving from a class in which the listed operations
 * throw, and replacing those the code under test needs. The calls fall into settings for the whole
 * set, access to single billboards, and the attachment, visibility and render queue calls that the
 * billboard chain stub also has. Settings and billboards alike go unstored, so a double that adds
 * billboards has to hold them, count them and return them by index itself.
 */
#ifndef TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDSET_H
#define TESTS_SUPPORT_GRAPHICS_STUBBILLBOARDSET_H

// A billboard set that answers code 4 "Not yet implemented" from every
// operation a billboard set double need not supply, so a test double
// overrides only what its test uses and a call it did not plan for fails
// loudly.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsParticles.h>

// A double for a test that merely passes the set along can derive from this and stay empty; the
// first operation performed on it then shows up as a failure with its name.
class CStubBillboardSet : public TorvaneApi::IBillboardSet
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetParent", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetRenderingDistance", __LINE__); }
    // Returns nothing, unlike AddBillboard, so the caller gets no pointer to what was made. A
    // double that supports both should put the result in one container, or GetBillboard and the
    // count will disagree.
    void CreateBillboard(TorvaneMath::CVector3, TorvaneApi::CColourValue) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::CreateBillboard", __LINE__); }
    // The count is a signed int but GetBillboard takes an unsigned index. A double should not
    // answer with a negative number: compared with an unsigned int, -1 becomes the largest value
    // and a loop would run far past the end.
    int GetBillboardsNumber() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetBillboardsNumber", __LINE__); }
    void SetAutoExtend(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetAutoExtend", __LINE__); }
    bool GetAutoExtend() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetAutoExtend", __LINE__); }
    void SetSortingEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetSortingEnabled", __LINE__); }
    bool GetSortingEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetSortingEnabled", __LINE__); }
    // One call sets width and height, but they are read through two getters, so a double that
    // takes 2 by 3 has to return 2 from GetDefaultWidth and 3 from GetDefaultHeight.
    void SetDefaultDimensions(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetDefaultDimensions", __LINE__); }
    float GetDefaultWidth() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetDefaultWidth", __LINE__); }
    float GetDefaultHeight() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetDefaultHeight", __LINE__); }
    // Takes the string by value, where the billboard chain takes a const reference, so the double
    // owns its copy and may move it into a member.
    void SetMaterialName(std::string) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetMaterialName", __LINE__); }
    std::string GetMaterialName() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetMaterialName", __LINE__); }
    bool GetCullIndividually() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetCullIndividually", __LINE__); }
    void SetCullIndividually(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetCullIndividually", __LINE__); }
    bool GetUseAccurateFacing() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetUseAccurateFacing", __LINE__); }
    void SetUseAccurateFacing(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetUseAccurateFacing", __LINE__); }
    // The vector arrives as given; nothing here normalises it, so a double that records it sees
    // the caller's length as well as its direction.
    void SetCommonDirection(TorvaneMath::CVector3) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetCommonDirection", __LINE__); }
    TorvaneMath::CVector3 GetCommonDirection() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetCommonDirection", __LINE__); }
    void SetCommonUp(TorvaneMath::CVector3) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetCommonUp", __LINE__); }
    TorvaneMath::CVector3 GetCommonUp() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetCommonUp", __LINE__); }
    TorvaneApi::BILLBOARD_TYPES GetBillboardType() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetBillboardType", __LINE__); }
    // The enumeration types belong to TorvaneApi, so an override in a double outside that
    // namespace has to write the qualified name, as here.
    void SetBillboardType(TorvaneApi::BILLBOARD_TYPES) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetBillboardType", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetVisible", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::IsVisible", __LINE__); }
    // Sets a size and creates no billboards. A double should keep this number apart from the one
    // it returns from GetBillboardsNumber.
    void SetPoolSize(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetPoolSize", __LINE__); }
    unsigned int GetPoolSize() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetPoolSize", __LINE__); }
    // In a double that holds billboards, clearing makes the pointers it handed out earlier dangle
    // if it owns the objects, so a test should fetch them again afterwards.
    void Clear() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::Clear", __LINE__); }
    void SetBillboardOrigin(TorvaneApi::BILLBOARD_ORIGIN) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetBillboardOrigin", __LINE__); }
    TorvaneApi::BILLBOARD_ORIGIN GetBillboardOrigin() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetBillboardOrigin", __LINE__); }
    void SetBillboardRotationType(TorvaneApi::BILLBOARD_ROTATION_TYPE) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetBillboardRotationType", __LINE__); }
    TorvaneApi::BILLBOARD_ROTATION_TYPE GetBillboardRotationType() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetBillboardRotationType", __LINE__); }
    // Not derived from the material name: a double that overrides SetMaterialName or
    // GetMaterialName still throws here until it supplies a material of its own.
    TorvaneApi::IMaterial* GetMaterial() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetMaterial", __LINE__); }
    void SetBillboardsInWorldSpace(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetBillboardsInWorldSpace", __LINE__); }
    // Passes a bare pointer to floats that are not const. A double that wants to check them later
    // has to copy them during the call, since the caller's array may be gone afterwards.
    void SetTextureCoords(float*, short) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetTextureCoords", __LINE__); }
    void SetTextureStacksAndSlices(short, short) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetTextureStacksAndSlices", __LINE__); }
    void SetPointRenderingEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetPointRenderingEnabled", __LINE__); }
    // Code that looks for where the set is attached may ask for the node and for the tag point in
    // turn, so a double that answers one query should be ready for the other, with nullptr where
    // there is none.
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetParentTagPoint", __LINE__); }
    bool IsAttached() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::IsAttached", __LINE__); }
    bool IsInScene() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::IsInScene", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::RemoveVisibilityFlags", __LINE__); }
    void SetCastShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetCastShadows", __LINE__); }
    bool GetCastShadows() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetCastShadows", __LINE__); }
    TorvaneApi::IBillboard* AddBillboard(float, float, float, const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::AddBillboard", __LINE__); }
    // Does not forward to the overload with three floats, or the reverse. If a double overrides
    // one, the other still throws under the same name, with a different __LINE__ value.
    TorvaneApi::IBillboard* AddBillboard(const TorvaneMath::CVector3&, const TorvaneApi::CColourValue&) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::AddBillboard", __LINE__); }
    // The stub checks no range. A double has to decide what an index at or beyond its count gives,
    // for example nullptr for index 2 in a set of two.
    TorvaneApi::IBillboard* GetBillboard(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetBillboard", __LINE__); }
    void RemoveBillboard(TorvaneApi::IBillboard*) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::RemoveBillboard", __LINE__); }
    // Beside the pointer overload, a call with a literal 0 is ambiguous, because 0 converts
    // equally well to a null pointer and to unsigned int. Write 0u for the first billboard, or
    // nullptr for the pointer form.
    void RemoveBillboard(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::RemoveBillboard", __LINE__); }
    void SetPolygonModeOverrideable(bool) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetPolygonModeOverrideable", __LINE__); }
    bool GetPolygonModeOverrideable() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetPolygonModeOverrideable", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetRenderQueueGroup", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetAbsoluteOrientation", __LINE__); }
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::GetLightMask", __LINE__); }
    // The mask has a plain setter and getter, with no add or remove calls as the visibility flags
    // have, so one member in the double is enough to model it.
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::SetLightMask", __LINE__); }
    // Returns nothing and takes nothing, so a test can only observe it by counting calls in an
    // override; an empty override is enough where the call is just incidental.
    void UpdateBounds() override { TestSupport::ThrowUnused("TorvaneApi::IBillboardSet::UpdateBounds", __LINE__); }
};

#endif
