#ifndef TESTS_SUPPORT_GRAPHICS_STUBNODE_H
#define TESTS_SUPPORT_GRAPHICS_STUBNODE_H

// A scene node that answers code 4 "Not yet implemented" from every
// operation a scene node double need not supply, so a test double overrides
// only what its test uses and a call it did not plan for fails loudly. What
// every scene node double supplies itself (its body, its attached objects
// and its children) stays pure.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GraphicsNodes.h>

#include <string>

class CStubNode : public TorvaneApi::INode
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetParent", __LINE__); }
    bool HasManualObjectAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasManualObjectAttached", __LINE__); }
    bool HasMeshInstanceAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasMeshInstanceAttached", __LINE__); }
    bool HasParticleSystemExAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasParticleSystemExAttached", __LINE__); }
    bool HasParticleSystemAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasParticleSystemAttached", __LINE__); }
    bool HasLightAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasLightAttached", __LINE__); }
    bool HasBillboardSetAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasBillboardSetAttached", __LINE__); }
    bool HasCameraAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasCameraAttached", __LINE__); }
    bool HasProjectorAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasProjectorAttached", __LINE__); }
    bool HasBillboardChainAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasBillboardChainAttached", __LINE__); }
    bool HasRibbonTrailAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasRibbonTrailAttached", __LINE__); }
    bool HasRenderableLineAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasRenderableLineAttached", __LINE__); }
    bool HasMovableTextAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasMovableTextAttached", __LINE__); }
    bool HasObjectAttached(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::HasObjectAttached", __LINE__); }
    TorvaneApi::IParticleSystemEx* GetAttachedParticleSystemEx(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedParticleSystemEx", __LINE__); }
    TorvaneApi::IParticleSystem* GetAttachedParticleSystem(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedParticleSystem", __LINE__); }
    TorvaneApi::IManualObject* GetAttachedManualObject(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedManualObject", __LINE__); }
    TorvaneApi::IMeshInstance* GetAttachedMeshInstance(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedMeshInstance", __LINE__); }
    TorvaneApi::ILight* GetAttachedLight(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedLight", __LINE__); }
    TorvaneApi::IBillboardSet* GetAttachedBillboardSet(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedBillboardSet", __LINE__); }
    TorvaneApi::ICamera* GetAttachedCamera(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedCamera", __LINE__); }
    TorvaneApi::IProjector* GetAttachedProjector(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedProjector", __LINE__); }
    TorvaneApi::IMovableText* GetAttachedMovableText(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedMovableText", __LINE__); }
    void AttachManualObject(TorvaneApi::IManualObject*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachManualObject", __LINE__); }
    void AttachMeshInstance(TorvaneApi::IMeshInstance*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachMeshInstance", __LINE__); }
    void AttachParticleSystemEx(TorvaneApi::IParticleSystemEx*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachParticleSystemEx", __LINE__); }
    void AttachParticleSystem(TorvaneApi::IParticleSystem*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachParticleSystem", __LINE__); }
    void AttachLight(TorvaneApi::ILight*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachLight", __LINE__); }
    void AttachBillboardSet(TorvaneApi::IBillboardSet*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachBillboardSet", __LINE__); }
    void AttachCamera(TorvaneApi::ICamera*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachCamera", __LINE__); }
    void AttachProjector(TorvaneApi::IProjector*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachProjector", __LINE__); }
    void AttachBillboardChain(TorvaneApi::IBillboardChain*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachBillboardChain", __LINE__); }
    void AttachRibbonTrail(TorvaneApi::IRibbonTrail*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachRibbonTrail", __LINE__); }
    void AttachRenderableLine(TorvaneApi::IRenderableLine*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachRenderableLine", __LINE__); }
    void AttachMovableText(TorvaneApi::IMovableText*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AttachMovableText", __LINE__); }
    void DetachObject(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::DetachObject", __LINE__); }
    void DetachObject(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::INode::DetachObject", __LINE__); }
    void DetachAllObjects() override { TestSupport::ThrowUnused("TorvaneApi::INode::DetachAllObjects", __LINE__); }
    TorvaneApi::INode* RemoveChild(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::INode::RemoveChild", __LINE__); }
    TorvaneApi::INode* RemoveChild(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::RemoveChild", __LINE__); }
    void RemoveAllChildren() override { TestSupport::ThrowUnused("TorvaneApi::INode::RemoveAllChildren", __LINE__); }
    void ShowBoundingBox(bool) override { TestSupport::ThrowUnused("TorvaneApi::INode::ShowBoundingBox", __LINE__); }
    bool GetShowBoundingBox() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetShowBoundingBox", __LINE__); }
    TorvaneApi::INode* CreateChildNode(const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&) override { TestSupport::ThrowUnused("TorvaneApi::INode::CreateChildNode", __LINE__); }
    TorvaneApi::INode* CreateChildNode(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&) override { TestSupport::ThrowUnused("TorvaneApi::INode::CreateChildNode", __LINE__); }
    void SetFixedAxis(bool, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetFixedAxis", __LINE__); }
    void Yaw(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::INode::Yaw", __LINE__); }
    void Pitch(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::INode::Pitch", __LINE__); }
    void Roll(const TorvaneMath::CRadian&) override { TestSupport::ThrowUnused("TorvaneApi::INode::Roll", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetDirection", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetPosition", __LINE__); }
    void SetOrientation(const TorvaneMath::CQuaternion&) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetOrientation", __LINE__); }
    void SetScale(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetScale", __LINE__); }
    TorvaneMath::CVector3 GetScale() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetScale", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetPosition", __LINE__); }
    TorvaneMath::CQuaternion GetOrientation() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetOrientation", __LINE__); }
    void LookAt(const TorvaneMath::CVector3&, TorvaneApi::TRANSFORM_SPACE, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::INode::LookAt", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetParentNode", __LINE__); }
    void SetVisible(bool, bool) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetVisible", __LINE__); }
    void Scale(const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::INode::Scale", __LINE__); }
    void Translate(const TorvaneMath::CMatrix3&, const TorvaneMath::CVector3&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::INode::Translate", __LINE__); }
    void Translate(const TorvaneMath::CMatrix3&, float, float, float, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::INode::Translate", __LINE__); }
    void Translate(float, float, float, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::INode::Translate", __LINE__); }
    void Translate(const TorvaneMath::CVector3&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::INode::Translate", __LINE__); }
    void Rotate(const TorvaneMath::CVector3&, const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::INode::Rotate", __LINE__); }
    void Rotate(const TorvaneMath::CQuaternion&, TorvaneApi::TRANSFORM_SPACE) override { TestSupport::ThrowUnused("TorvaneApi::INode::Rotate", __LINE__); }
    void AddChildNode(TorvaneApi::INode*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AddChildNode", __LINE__); }
    TorvaneApi::INode* GetChildNode(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetChildNode", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CVector3 GetAbsoluteScale() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAbsoluteScale", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAbsoluteOrientation", __LINE__); }
    bool IsInSceneGraph() override { TestSupport::ThrowUnused("TorvaneApi::INode::IsInSceneGraph", __LINE__); }
    void SetFixedYawAxis(bool, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetFixedYawAxis", __LINE__); }
    void SetAutoTracking(bool, TorvaneApi::INode*, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetAutoTracking", __LINE__); }
    TorvaneApi::INode* GetAutoTrackTarget() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAutoTrackTarget", __LINE__); }
    TorvaneMath::CVector3 GetAutoTrackOffset() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAutoTrackOffset", __LINE__); }
    TorvaneMath::CVector3 GetAutoTrackLocalDirection() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAutoTrackLocalDirection", __LINE__); }
    void FlipVisibility(bool) override { TestSupport::ThrowUnused("TorvaneApi::INode::FlipVisibility", __LINE__); }
    void ResetOrientation() override { TestSupport::ThrowUnused("TorvaneApi::INode::ResetOrientation", __LINE__); }
    void SetInheritScale(bool) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetInheritScale", __LINE__); }
    bool GetInheritScale() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetInheritScale", __LINE__); }
    void RemoveAndDestroyChild(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::INode::RemoveAndDestroyChild", __LINE__); }
    void RemoveAndDestroyChild(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::RemoveAndDestroyChild", __LINE__); }
    TorvaneMath::CVector3 GetWorldPosition() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetWorldPosition", __LINE__); }
    TorvaneMath::CQuaternion GetWorldOrientation() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetWorldOrientation", __LINE__); }
    void SetInitialState() override { TestSupport::ThrowUnused("TorvaneApi::INode::SetInitialState", __LINE__); }
    void ResetToInitialState() override { TestSupport::ThrowUnused("TorvaneApi::INode::ResetToInitialState", __LINE__); }
    TorvaneMath::CVector3 GetInitialPosition() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetInitialPosition", __LINE__); }
    TorvaneMath::CQuaternion GetInitialOrientation() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetInitialOrientation", __LINE__); }
    TorvaneMath::CVector3 GetInitialScale() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetInitialScale", __LINE__); }
    void ForceUpdate(bool, bool) override { TestSupport::ThrowUnused("TorvaneApi::INode::ForceUpdate", __LINE__); }
    void UpdateBounds() override { TestSupport::ThrowUnused("TorvaneApi::INode::UpdateBounds", __LINE__); }
    TorvaneMath::CMatrix3 GetLocalAxes() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetLocalAxes", __LINE__); }
    TorvaneMath::CMatrix4 GetFullTransform() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetFullTransform", __LINE__); }
    TorvaneMath::CMatrix4 GetUnscaledWorldTransform() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetUnscaledWorldTransform", __LINE__); }
    TorvaneApi::IZone* GetHomeZone() override { TestSupport::ThrowUnused("TorvaneApi::INode::GetHomeZone", __LINE__); }
    void SetHomeZone(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::INode::SetHomeZone", __LINE__); }
    void AnchorToHomeZone(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AnchorToHomeZone", __LINE__); }
    bool IsAnchored() override { TestSupport::ThrowUnused("TorvaneApi::INode::IsAnchored", __LINE__); }
    void AllowToVisit(bool) override { TestSupport::ThrowUnused("TorvaneApi::INode::AllowToVisit", __LINE__); }
    bool AllowedToVisit() override { TestSupport::ThrowUnused("TorvaneApi::INode::AllowedToVisit", __LINE__); }
    void AddZoneToVisitingZonesMap(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::INode::AddZoneToVisitingZonesMap", __LINE__); }
    void ClearVisitingZonesMap() override { TestSupport::ThrowUnused("TorvaneApi::INode::ClearVisitingZonesMap", __LINE__); }
    void ClearNodeFromVisitedZones() override { TestSupport::ThrowUnused("TorvaneApi::INode::ClearNodeFromVisitedZones", __LINE__); }
    void RemoveReferencesToZone(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::INode::RemoveReferencesToZone", __LINE__); }
    bool IsVisitingZone(TorvaneApi::IZone*) override { TestSupport::ThrowUnused("TorvaneApi::INode::IsVisitingZone", __LINE__); }
    void UpdateZoneData() override { TestSupport::ThrowUnused("TorvaneApi::INode::UpdateZoneData", __LINE__); }
    void Enable(bool) override { TestSupport::ThrowUnused("TorvaneApi::INode::Enable", __LINE__); }
    bool IsEnabled() override { TestSupport::ThrowUnused("TorvaneApi::INode::IsEnabled", __LINE__); }
    TorvaneApi::IBillboardChain* GetAttachedBillboardChain(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedBillboardChain", __LINE__); }
    TorvaneApi::IRibbonTrail* GetAttachedRibbonTrail(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedRibbonTrail", __LINE__); }
    TorvaneApi::IRenderableLine* GetAttachedRenderableLine(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::INode::GetAttachedRenderableLine", __LINE__); }
};

#endif
