#ifndef TESTS_SUPPORT_GRAPHICS_STUBNODE_H
#define TESTS_SUPPORT_GRAPHICS_STUBNODE_H

// A scene node that answers code 4 "Not yet implemented" from every
// operation a scene node double need not supply, so a test double overrides
// only what its test uses and a call it did not plan for fails loudly. What
// every scene node double supplies itself (its body, its attached objects
// and its children) stays pure.

#include <Core/ApiError.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <string>

class CStubNode : public TorvaneApi::INode
{
public:
    TorvaneApi::IGraphicsInterface* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetParent", __LINE__); }
    bool HasManualObjectAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasManualObjectAttached", __LINE__); }
    bool HasMeshInstanceAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasMeshInstanceAttached", __LINE__); }
    bool HasParticleSystemExAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasParticleSystemExAttached", __LINE__); }
    bool HasParticleSystemAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasParticleSystemAttached", __LINE__); }
    bool HasLightAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasLightAttached", __LINE__); }
    bool HasBillboardSetAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasBillboardSetAttached", __LINE__); }
    bool HasCameraAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasCameraAttached", __LINE__); }
    bool HasProjectorAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasProjectorAttached", __LINE__); }
    bool HasBillboardChainAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasBillboardChainAttached", __LINE__); }
    bool HasRibbonTrailAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasRibbonTrailAttached", __LINE__); }
    bool HasRenderableLineAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasRenderableLineAttached", __LINE__); }
    bool HasMovableTextAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasMovableTextAttached", __LINE__); }
    bool HasObjectAttached(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::HasObjectAttached", __LINE__); }
    TorvaneApi::IParticleSystemEx* GetAttachedParticleSystemEx(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedParticleSystemEx", __LINE__); }
    TorvaneApi::IParticleSystem* GetAttachedParticleSystem(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedParticleSystem", __LINE__); }
    TorvaneApi::IManualObject* GetAttachedManualObject(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedManualObject", __LINE__); }
    TorvaneApi::IMeshInstance* GetAttachedMeshInstance(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedMeshInstance", __LINE__); }
    TorvaneApi::ILight* GetAttachedLight(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedLight", __LINE__); }
    TorvaneApi::IBillboardSet* GetAttachedBillboardSet(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedBillboardSet", __LINE__); }
    TorvaneApi::ICamera* GetAttachedCamera(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedCamera", __LINE__); }
    TorvaneApi::IProjector* GetAttachedProjector(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedProjector", __LINE__); }
    TorvaneApi::IMovableText* GetAttachedMovableText(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedMovableText", __LINE__); }
    void AttachManualObject(TorvaneApi::IManualObject*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachManualObject", __LINE__); }
    void AttachMeshInstance(TorvaneApi::IMeshInstance*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachMeshInstance", __LINE__); }
    void AttachParticleSystemEx(TorvaneApi::IParticleSystemEx*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachParticleSystemEx", __LINE__); }
    void AttachParticleSystem(TorvaneApi::IParticleSystem*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachParticleSystem", __LINE__); }
    void AttachLight(TorvaneApi::ILight*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachLight", __LINE__); }
    void AttachBillboardSet(TorvaneApi::IBillboardSet*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachBillboardSet", __LINE__); }
    void AttachCamera(TorvaneApi::ICamera*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachCamera", __LINE__); }
    void AttachProjector(TorvaneApi::IProjector*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachProjector", __LINE__); }
    void AttachBillboardChain(TorvaneApi::IBillboardChain*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachBillboardChain", __LINE__); }
    void AttachRibbonTrail(TorvaneApi::IRibbonTrail*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachRibbonTrail", __LINE__); }
    void AttachRenderableLine(TorvaneApi::IRenderableLine*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachRenderableLine", __LINE__); }
    void AttachMovableText(TorvaneApi::IMovableText*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AttachMovableText", __LINE__); }
    void DetachObject(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::DetachObject", __LINE__); }
    void DetachObject(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::INode::DetachObject", __LINE__); }
    void DetachAllObjects() override { Core::ThrowNotBuilt("TorvaneApi::INode::DetachAllObjects", __LINE__); }
    TorvaneApi::INode* RemoveChild(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::INode::RemoveChild", __LINE__); }
    TorvaneApi::INode* RemoveChild(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::RemoveChild", __LINE__); }
    void RemoveAllChildren() override { Core::ThrowNotBuilt("TorvaneApi::INode::RemoveAllChildren", __LINE__); }
    void ShowBoundingBox(bool) override { Core::ThrowNotBuilt("TorvaneApi::INode::ShowBoundingBox", __LINE__); }
    bool GetShowBoundingBox() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetShowBoundingBox", __LINE__); }
    TorvaneApi::INode* CreateChildNode(const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&) override { Core::ThrowNotBuilt("TorvaneApi::INode::CreateChildNode", __LINE__); }
    TorvaneApi::INode* CreateChildNode(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&) override { Core::ThrowNotBuilt("TorvaneApi::INode::CreateChildNode", __LINE__); }
    void SetFixedAxis(bool, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetFixedAxis", __LINE__); }
    void Yaw(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::INode::Yaw", __LINE__); }
    void Pitch(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::INode::Pitch", __LINE__); }
    void Roll(const TorvaneMath::CRadian&) override { Core::ThrowNotBuilt("TorvaneApi::INode::Roll", __LINE__); }
    void SetDirection(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetDirection", __LINE__); }
    void SetPosition(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetPosition", __LINE__); }
    void SetOrientation(const TorvaneMath::CQuaternion&) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetOrientation", __LINE__); }
    void SetScale(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetScale", __LINE__); }
    TorvaneMath::CVector3 GetScale() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetScale", __LINE__); }
    TorvaneMath::CVector3 GetPosition() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetPosition", __LINE__); }
    TorvaneMath::CQuaternion GetOrientation() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetOrientation", __LINE__); }
    void LookAt(const TorvaneMath::CVector3&, TorvaneApi::TRANSFORM_SPACE, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::INode::LookAt", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetParentNode", __LINE__); }
    void SetVisible(bool, bool) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetVisible", __LINE__); }
    void Scale(const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::INode::Scale", __LINE__); }
    void Translate(const TorvaneMath::CMatrix3&, const TorvaneMath::CVector3&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::INode::Translate", __LINE__); }
    void Translate(const TorvaneMath::CMatrix3&, float, float, float, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::INode::Translate", __LINE__); }
    void Translate(float, float, float, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::INode::Translate", __LINE__); }
    void Translate(const TorvaneMath::CVector3&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::INode::Translate", __LINE__); }
    void Rotate(const TorvaneMath::CVector3&, const TorvaneMath::CRadian&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::INode::Rotate", __LINE__); }
    void Rotate(const TorvaneMath::CQuaternion&, TorvaneApi::TRANSFORM_SPACE) override { Core::ThrowNotBuilt("TorvaneApi::INode::Rotate", __LINE__); }
    void AddChildNode(TorvaneApi::INode*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AddChildNode", __LINE__); }
    TorvaneApi::INode* GetChildNode(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetChildNode", __LINE__); }
    TorvaneMath::CVector3 GetAbsolutePosition() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAbsolutePosition", __LINE__); }
    TorvaneMath::CVector3 GetAbsoluteScale() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAbsoluteScale", __LINE__); }
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAbsoluteOrientation", __LINE__); }
    bool IsInSceneGraph() override { Core::ThrowNotBuilt("TorvaneApi::INode::IsInSceneGraph", __LINE__); }
    void SetFixedYawAxis(bool, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetFixedYawAxis", __LINE__); }
    void SetAutoTracking(bool, TorvaneApi::INode*, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetAutoTracking", __LINE__); }
    TorvaneApi::INode* GetAutoTrackTarget() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAutoTrackTarget", __LINE__); }
    TorvaneMath::CVector3 GetAutoTrackOffset() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAutoTrackOffset", __LINE__); }
    TorvaneMath::CVector3 GetAutoTrackLocalDirection() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAutoTrackLocalDirection", __LINE__); }
    void FlipVisibility(bool) override { Core::ThrowNotBuilt("TorvaneApi::INode::FlipVisibility", __LINE__); }
    void ResetOrientation() override { Core::ThrowNotBuilt("TorvaneApi::INode::ResetOrientation", __LINE__); }
    void SetInheritScale(bool) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetInheritScale", __LINE__); }
    bool GetInheritScale() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetInheritScale", __LINE__); }
    void RemoveAndDestroyChild(unsigned short) override { Core::ThrowNotBuilt("TorvaneApi::INode::RemoveAndDestroyChild", __LINE__); }
    void RemoveAndDestroyChild(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::RemoveAndDestroyChild", __LINE__); }
    TorvaneMath::CVector3 GetWorldPosition() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetWorldPosition", __LINE__); }
    TorvaneMath::CQuaternion GetWorldOrientation() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetWorldOrientation", __LINE__); }
    void SetInitialState() override { Core::ThrowNotBuilt("TorvaneApi::INode::SetInitialState", __LINE__); }
    void ResetToInitialState() override { Core::ThrowNotBuilt("TorvaneApi::INode::ResetToInitialState", __LINE__); }
    TorvaneMath::CVector3 GetInitialPosition() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetInitialPosition", __LINE__); }
    TorvaneMath::CQuaternion GetInitialOrientation() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetInitialOrientation", __LINE__); }
    TorvaneMath::CVector3 GetInitialScale() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetInitialScale", __LINE__); }
    void ForceUpdate(bool, bool) override { Core::ThrowNotBuilt("TorvaneApi::INode::ForceUpdate", __LINE__); }
    void UpdateBounds() override { Core::ThrowNotBuilt("TorvaneApi::INode::UpdateBounds", __LINE__); }
    TorvaneMath::CMatrix3 GetLocalAxes() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetLocalAxes", __LINE__); }
    TorvaneMath::CMatrix4 GetFullTransform() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetFullTransform", __LINE__); }
    TorvaneMath::CMatrix4 GetUnscaledWorldTransform() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetUnscaledWorldTransform", __LINE__); }
    TorvaneApi::IZone* GetHomeZone() override { Core::ThrowNotBuilt("TorvaneApi::INode::GetHomeZone", __LINE__); }
    void SetHomeZone(TorvaneApi::IZone*) override { Core::ThrowNotBuilt("TorvaneApi::INode::SetHomeZone", __LINE__); }
    void AnchorToHomeZone(TorvaneApi::IZone*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AnchorToHomeZone", __LINE__); }
    bool IsAnchored() override { Core::ThrowNotBuilt("TorvaneApi::INode::IsAnchored", __LINE__); }
    void AllowToVisit(bool) override { Core::ThrowNotBuilt("TorvaneApi::INode::AllowToVisit", __LINE__); }
    bool AllowedToVisit() override { Core::ThrowNotBuilt("TorvaneApi::INode::AllowedToVisit", __LINE__); }
    void AddZoneToVisitingZonesMap(TorvaneApi::IZone*) override { Core::ThrowNotBuilt("TorvaneApi::INode::AddZoneToVisitingZonesMap", __LINE__); }
    void ClearVisitingZonesMap() override { Core::ThrowNotBuilt("TorvaneApi::INode::ClearVisitingZonesMap", __LINE__); }
    void ClearNodeFromVisitedZones() override { Core::ThrowNotBuilt("TorvaneApi::INode::ClearNodeFromVisitedZones", __LINE__); }
    void RemoveReferencesToZone(TorvaneApi::IZone*) override { Core::ThrowNotBuilt("TorvaneApi::INode::RemoveReferencesToZone", __LINE__); }
    bool IsVisitingZone(TorvaneApi::IZone*) override { Core::ThrowNotBuilt("TorvaneApi::INode::IsVisitingZone", __LINE__); }
    void UpdateZoneData() override { Core::ThrowNotBuilt("TorvaneApi::INode::UpdateZoneData", __LINE__); }
    void Enable(bool) override { Core::ThrowNotBuilt("TorvaneApi::INode::Enable", __LINE__); }
    bool IsEnabled() override { Core::ThrowNotBuilt("TorvaneApi::INode::IsEnabled", __LINE__); }
    TorvaneApi::IBillboardChain* GetAttachedBillboardChain(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedBillboardChain", __LINE__); }
    TorvaneApi::IRibbonTrail* GetAttachedRibbonTrail(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedRibbonTrail", __LINE__); }
    TorvaneApi::IRenderableLine* GetAttachedRenderableLine(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::INode::GetAttachedRenderableLine", __LINE__); }
};

#endif
