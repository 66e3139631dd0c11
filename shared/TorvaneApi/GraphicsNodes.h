#ifndef TORVANEAPI_GRAPHICSNODES_H
#define TORVANEAPI_GRAPHICSNODES_H

// Scene nodes, bones and tag points.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// The axes a move or turn is taken in; the renderer's own numbers.
enum TRANSFORM_SPACE : int
{
    GTS_LOCAL = 0,  ///< the object's own axes
    GTS_PARENT = 1, ///< the parent's axes
    GTS_WORLD = 2   ///< the world's axes
};

/// A scene node (object type 7): the transform that scene objects hang on.
/// Name arguments and vectors are passed by constant reference.
class INode : public Core::CBase
{
public:
    // Clone: Core::CBase's
    /// The graphics module's API object that made the node.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::INode::GetParent"); }
    /// True when a physics body is attached to the node.
    virtual bool HasDynamicShapeAttached() = 0;
    /// True when a manual object of that name is attached to the node.
    virtual bool HasManualObjectAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasManualObjectAttached"); }
    /// True when a mesh instance of that name is attached to the node.
    virtual bool HasMeshInstanceAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasMeshInstanceAttached"); }
    /// True when an extended particle system of that name is attached to the node.
    virtual bool HasParticleSystemExAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasParticleSystemExAttached"); }
    /// True when a particle system of that name is attached to the node.
    virtual bool HasParticleSystemAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasParticleSystemAttached"); }
    /// True when a light of that name is attached to the node.
    virtual bool HasLightAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasLightAttached"); }
    /// True when a billboard set of that name is attached to the node.
    virtual bool HasBillboardSetAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasBillboardSetAttached"); }
    /// True when a camera of that name is attached to the node.
    virtual bool HasCameraAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasCameraAttached"); }
    /// True when a projector of that name is attached to the node (a camera never counts).
    virtual bool HasProjectorAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasProjectorAttached"); }
    /// True when a billboard chain of that name is attached to the node (a ribbon trail counts).
    virtual bool HasBillboardChainAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasBillboardChainAttached"); }
    /// True when a ribbon trail of that name is attached to the node.
    virtual bool HasRibbonTrailAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasRibbonTrailAttached"); }
    /// True when a renderable line of that name is attached to the node.
    virtual bool HasRenderableLineAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasRenderableLineAttached"); }
    /// True when a movable text of that name is attached to the node.
    virtual bool HasMovableTextAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasMovableTextAttached"); }
    /// True when an object of that name, of any kind, is attached to the node.
    virtual bool HasObjectAttached(const std::string& name) { NotYetImplemented("TorvaneApi::INode::HasObjectAttached"); }
    /// The API objects of the attached mesh instances, particle systems, ribbon trails, billboard chains, lights, cameras, manual objects, renderable lines and movable texts, in attachment order.
    virtual std::vector<Core::CBase*> GetAllAttachedObjects() = 0;
    /// The first attached physics body; throws CCoreException 5 when none is attached.
    virtual IDynamicShape* GetAttachedDynamicShape() = 0;
    /// The attached extended particle system of that name; null when it has no API object.
    virtual IParticleSystemEx* GetAttachedParticleSystemEx(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedParticleSystemEx"); }
    /// The attached particle system of that name; null when it has no API object.
    virtual IParticleSystem* GetAttachedParticleSystem(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedParticleSystem"); }
    /// The attached manual object of that name; null when it has no API object.
    virtual IManualObject* GetAttachedManualObject(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedManualObject"); }
    /// The attached mesh instance of that name; null when it has no API object.
    virtual IMeshInstance* GetAttachedMeshInstance(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedMeshInstance"); }
    /// The attached light of that name; null when it has no API object.
    virtual ILight* GetAttachedLight(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedLight"); }
    /// The attached billboard set of that name; null when it has no API object.
    virtual IBillboardSet* GetAttachedBillboardSet(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedBillboardSet"); }
    /// The attached camera of that name; null when it has no API object.
    virtual ICamera* GetAttachedCamera(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedCamera"); }
    /// The projector of that name attached to the node; throws CCoreException 5 for a camera's name.
    virtual IProjector* GetAttachedProjector(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedProjector"); }
    /// The attached movable text of that name; null when it has no API object.
    virtual IMovableText* GetAttachedMovableText(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedMovableText"); }
    /// Attaches the manual object to the node.
    virtual void AttachManualObject(IManualObject* manualObject) { NotYetImplemented("TorvaneApi::INode::AttachManualObject"); }
    /// Attaches the mesh instance to the node.
    virtual void AttachMeshInstance(IMeshInstance* meshInstance) { NotYetImplemented("TorvaneApi::INode::AttachMeshInstance"); }
    /// Attaches the extended particle system to the node.
    virtual void AttachParticleSystemEx(IParticleSystemEx* particleSystem) { NotYetImplemented("TorvaneApi::INode::AttachParticleSystemEx"); }
    /// Attaches the particle system to the node.
    virtual void AttachParticleSystem(IParticleSystem* particleSystem) { NotYetImplemented("TorvaneApi::INode::AttachParticleSystem"); }
    /// Attaches the light to the node.
    virtual void AttachLight(ILight* light) { NotYetImplemented("TorvaneApi::INode::AttachLight"); }
    /// Attaches the billboard set to the node.
    virtual void AttachBillboardSet(IBillboardSet* billboardSet) { NotYetImplemented("TorvaneApi::INode::AttachBillboardSet"); }
    /// Attaches the camera to the node.
    virtual void AttachCamera(ICamera* camera) { NotYetImplemented("TorvaneApi::INode::AttachCamera"); }
    /// Attaches the projector to the node.
    virtual void AttachProjector(IProjector* projector) { NotYetImplemented("TorvaneApi::INode::AttachProjector"); }
    /// Attaches the billboard chain to the node.
    virtual void AttachBillboardChain(IBillboardChain* billboardChain) { NotYetImplemented("TorvaneApi::INode::AttachBillboardChain"); }
    /// Attaches the ribbon trail to the node.
    virtual void AttachRibbonTrail(IRibbonTrail* ribbonTrail) { NotYetImplemented("TorvaneApi::INode::AttachRibbonTrail"); }
    /// Attaches the renderable line to the node.
    virtual void AttachRenderableLine(IRenderableLine* renderableLine) { NotYetImplemented("TorvaneApi::INode::AttachRenderableLine"); }
    /// Attaches the movable text to the node.
    virtual void AttachMovableText(IMovableText* movableText) { NotYetImplemented("TorvaneApi::INode::AttachMovableText"); }
    /// Detaches the attached object of that name; the object lives on.
    virtual void DetachObject(const std::string& name) { NotYetImplemented("TorvaneApi::INode::DetachObject"); }
    /// Detaches the attached object at that position; the object lives on.
    virtual void DetachObject(unsigned short index) { NotYetImplemented("TorvaneApi::INode::DetachObject"); }
    /// Detaches every attached object; the objects live on.
    virtual void DetachAllObjects() { NotYetImplemented("TorvaneApi::INode::DetachAllObjects"); }
    /// Takes the child node at that position out of this node, without destroying it.
    virtual INode* RemoveChild(unsigned short index) { NotYetImplemented("TorvaneApi::INode::RemoveChild"); }
    /// Takes the child node of that name out of this node, without destroying it.
    virtual INode* RemoveChild(const std::string& name) { NotYetImplemented("TorvaneApi::INode::RemoveChild"); }
    /// Takes every child node out of this node; none is destroyed.
    virtual void RemoveAllChildren() { NotYetImplemented("TorvaneApi::INode::RemoveAllChildren"); }
    /// Shows or hides the node's bounding box.
    virtual void ShowBoundingBox(bool show) { NotYetImplemented("TorvaneApi::INode::ShowBoundingBox"); }
    /// True when the node's bounding box is shown.
    virtual bool GetShowBoundingBox() { NotYetImplemented("TorvaneApi::INode::GetShowBoundingBox"); }
    /// Creates a child node with a generated name, moved and turned by these values.
    virtual INode* CreateChildNode(const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) { NotYetImplemented("TorvaneApi::INode::CreateChildNode"); }
    /// Creates a child node of that name, moved and turned by these values.
    virtual INode* CreateChildNode(const std::string& name, const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) { NotYetImplemented("TorvaneApi::INode::CreateChildNode"); }
    /// Fixes the axis the node yaws about, or frees it.
    virtual void SetFixedAxis(bool useFixed, const TorvaneMath::CVector3& axis) { NotYetImplemented("TorvaneApi::INode::SetFixedAxis"); }
    /// Turns the node about its yaw axis, in local space.
    virtual void Yaw(const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::INode::Yaw"); }
    /// Turns the node about its X axis, in local space.
    virtual void Pitch(const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::INode::Pitch"); }
    /// Turns the node about its Z axis, in local space.
    virtual void Roll(const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::INode::Roll"); }
    /// Points the node's local -Z axis along the direction, taken in local space.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) { NotYetImplemented("TorvaneApi::INode::SetDirection"); }
    /// Sets the position relative to the parent node.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::INode::SetPosition"); }
    /// Sets the orientation relative to the parent node.
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) { NotYetImplemented("TorvaneApi::INode::SetOrientation"); }
    /// Sets the scale relative to the parent node.
    virtual void SetScale(const TorvaneMath::CVector3& scale) { NotYetImplemented("TorvaneApi::INode::SetScale"); }
    /// The scale relative to the parent node.
    virtual TorvaneMath::CVector3 GetScale() { NotYetImplemented("TorvaneApi::INode::GetScale"); }
    /// The position relative to the parent node.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::INode::GetPosition"); }
    /// The orientation relative to the parent node.
    virtual TorvaneMath::CQuaternion GetOrientation() { NotYetImplemented("TorvaneApi::INode::GetOrientation"); }
    /// Turns the node so that its local direction points at the target, taken in the space given.
    virtual void LookAt(const TorvaneMath::CVector3& target, TRANSFORM_SPACE relativeTo, const TorvaneMath::CVector3& localDirection) { NotYetImplemented("TorvaneApi::INode::LookAt"); }
    /// The parent scene node, or null.
    virtual INode* GetParentNode() { NotYetImplemented("TorvaneApi::INode::GetParentNode"); }
    /// Shows or hides the attached objects, and those of every descendant when cascade is true.
    virtual void SetVisible(bool visible, bool cascade) { NotYetImplemented("TorvaneApi::INode::SetVisible"); }
    /// Multiplies the local scale by the vector, component by component.
    virtual void Scale(const TorvaneMath::CVector3& scale) { NotYetImplemented("TorvaneApi::INode::Scale"); }
    /// Moves the node along the axes given, in the space given.
    virtual void Translate(const TorvaneMath::CMatrix3& axes, const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::INode::Translate"); }
    /// Moves the node by (x, y, z) along the axes given, in the space given.
    virtual void Translate(const TorvaneMath::CMatrix3& axes, float x, float y, float z, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::INode::Translate"); }
    /// Moves the node by (x, y, z) in the space given.
    virtual void Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::INode::Translate"); }
    /// Moves the node by the vector in the space given.
    virtual void Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::INode::Translate"); }
    /// Turns the node by the angle about the axis, in the space given.
    virtual void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::INode::Rotate"); }
    /// Turns the node by the quaternion, in the space given.
    virtual void Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::INode::Rotate"); }
    /// Makes the node given a child of this node; it must have no parent yet.
    virtual void AddChildNode(INode* child) { NotYetImplemented("TorvaneApi::INode::AddChildNode"); }
    /// The child node of that name.
    virtual INode* GetChildNode(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetChildNode"); }
    /// The child node at index.
    virtual INode* GetChildNode(unsigned short index) = 0;
    /// The number of child nodes.
    virtual unsigned short GetNodesCount() = 0;
    /// The world position.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() { NotYetImplemented("TorvaneApi::INode::GetAbsolutePosition"); }
    /// The world scale.
    virtual TorvaneMath::CVector3 GetAbsoluteScale() { NotYetImplemented("TorvaneApi::INode::GetAbsoluteScale"); }
    /// The world orientation.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() { NotYetImplemented("TorvaneApi::INode::GetAbsoluteOrientation"); }
    /// True when the node is connected to the scene's root.
    virtual bool IsInSceneGraph() { NotYetImplemented("TorvaneApi::INode::IsInSceneGraph"); }
    /// Fixes the axis the node yaws about, or frees it (the same as SetFixedAxis).
    virtual void SetFixedYawAxis(bool useFixed, const TorvaneMath::CVector3& axis) { NotYetImplemented("TorvaneApi::INode::SetFixedYawAxis"); }
    /// Keeps the node's local direction turned towards the target node plus the offset, or stops doing so.
    virtual void SetAutoTracking(bool enabled, INode* target, const TorvaneMath::CVector3& localDirection, const TorvaneMath::CVector3& offset) { NotYetImplemented("TorvaneApi::INode::SetAutoTracking"); }
    /// The node being tracked, or null.
    virtual INode* GetAutoTrackTarget() { NotYetImplemented("TorvaneApi::INode::GetAutoTrackTarget"); }
    /// The offset from the tracked node's position that the node looks at.
    virtual TorvaneMath::CVector3 GetAutoTrackOffset() { NotYetImplemented("TorvaneApi::INode::GetAutoTrackOffset"); }
    /// The local direction that is turned towards the tracked node.
    virtual TorvaneMath::CVector3 GetAutoTrackLocalDirection() { NotYetImplemented("TorvaneApi::INode::GetAutoTrackLocalDirection"); }
    /// Inverts the visibility of the attached objects, and of every descendant's when cascade is true.
    virtual void FlipVisibility(bool cascade) { NotYetImplemented("TorvaneApi::INode::FlipVisibility"); }
    /// Resets the local orientation to identity.
    virtual void ResetOrientation() { NotYetImplemented("TorvaneApi::INode::ResetOrientation"); }
    /// Sets whether the node inherits its parent's scale.
    virtual void SetInheritScale(bool inherit) { NotYetImplemented("TorvaneApi::INode::SetInheritScale"); }
    /// True when the node inherits its parent's scale.
    virtual bool GetInheritScale() { NotYetImplemented("TorvaneApi::INode::GetInheritScale"); }
    /// Destroys the child node at that position with all its descendants.
    virtual void RemoveAndDestroyChild(unsigned short index) { NotYetImplemented("TorvaneApi::INode::RemoveAndDestroyChild"); }
    /// Destroys the child node of that name with all its descendants.
    virtual void RemoveAndDestroyChild(const std::string& name) { NotYetImplemented("TorvaneApi::INode::RemoveAndDestroyChild"); }
    /// The world position (the same as GetAbsolutePosition).
    virtual TorvaneMath::CVector3 GetWorldPosition() { NotYetImplemented("TorvaneApi::INode::GetWorldPosition"); }
    /// The world orientation (the same as GetAbsoluteOrientation).
    virtual TorvaneMath::CQuaternion GetWorldOrientation() { NotYetImplemented("TorvaneApi::INode::GetWorldOrientation"); }
    /// Stores the current local position, orientation and scale as the initial state.
    virtual void SetInitialState() { NotYetImplemented("TorvaneApi::INode::SetInitialState"); }
    /// Restores the local transform stored as the initial state.
    virtual void ResetToInitialState() { NotYetImplemented("TorvaneApi::INode::ResetToInitialState"); }
    /// The position stored as the initial state.
    virtual TorvaneMath::CVector3 GetInitialPosition() { NotYetImplemented("TorvaneApi::INode::GetInitialPosition"); }
    /// The orientation stored as the initial state.
    virtual TorvaneMath::CQuaternion GetInitialOrientation() { NotYetImplemented("TorvaneApi::INode::GetInitialOrientation"); }
    /// The scale stored as the initial state.
    virtual TorvaneMath::CVector3 GetInitialScale() { NotYetImplemented("TorvaneApi::INode::GetInitialScale"); }
    /// Updates the node's world transform now, and its children's when asked.
    virtual void ForceUpdate(bool updateChildren, bool parentHasChanged) { NotYetImplemented("TorvaneApi::INode::ForceUpdate"); }
    /// Recomputes the node's bounds from its objects and children.
    virtual void UpdateBounds() { NotYetImplemented("TorvaneApi::INode::UpdateBounds"); }
    /// The node's local axes.
    virtual TorvaneMath::CMatrix3 GetLocalAxes() { NotYetImplemented("TorvaneApi::INode::GetLocalAxes"); }
    /// The world transform, scale included.
    virtual TorvaneMath::CMatrix4 GetFullTransform() { NotYetImplemented("TorvaneApi::INode::GetFullTransform"); }
    /// The world transform without scale.
    virtual TorvaneMath::CMatrix4 GetUnscaledWorldTransform() { NotYetImplemented("TorvaneApi::INode::GetUnscaledWorldTransform"); }
    /// The zone the node lives in (zone scenes only).
    virtual IZone* GetHomeZone() { NotYetImplemented("TorvaneApi::INode::GetHomeZone"); }
    /// Sets the zone the node lives in (zone scenes only).
    virtual void SetHomeZone(IZone* zone) { NotYetImplemented("TorvaneApi::INode::SetHomeZone"); }
    /// Anchors the node to the zone, so that it never leaves it (zone scenes only).
    virtual void AnchorToHomeZone(IZone* zone) { NotYetImplemented("TorvaneApi::INode::AnchorToHomeZone"); }
    /// True when the node is anchored to its home zone (zone scenes only).
    virtual bool IsAnchored() { NotYetImplemented("TorvaneApi::INode::IsAnchored"); }
    /// Sets whether the node may visit other zones (zone scenes only).
    virtual void AllowToVisit(bool allow) { NotYetImplemented("TorvaneApi::INode::AllowToVisit"); }
    /// True when the node may visit other zones (zone scenes only).
    virtual bool AllowedToVisit() { NotYetImplemented("TorvaneApi::INode::AllowedToVisit"); }
    /// Adds the zone to the zones the node is visiting (zone scenes only).
    virtual void AddZoneToVisitingZonesMap(IZone* zone) { NotYetImplemented("TorvaneApi::INode::AddZoneToVisitingZonesMap"); }
    /// Forgets every zone the node is visiting (zone scenes only).
    virtual void ClearVisitingZonesMap() { NotYetImplemented("TorvaneApi::INode::ClearVisitingZonesMap"); }
    /// Removes the node from the zones it has visited (zone scenes only).
    virtual void ClearNodeFromVisitedZones() { NotYetImplemented("TorvaneApi::INode::ClearNodeFromVisitedZones"); }
    /// Removes every reference the node holds to the zone (zone scenes only).
    virtual void RemoveReferencesToZone(IZone* zone) { NotYetImplemented("TorvaneApi::INode::RemoveReferencesToZone"); }
    /// True when the node is visiting the zone (zone scenes only).
    virtual bool IsVisitingZone(IZone* zone) { NotYetImplemented("TorvaneApi::INode::IsVisitingZone"); }
    /// Updates which zones the node is in (zone scenes only).
    virtual void UpdateZoneData() { NotYetImplemented("TorvaneApi::INode::UpdateZoneData"); }
    /// Enables or disables the node in its zones (zone scenes only).
    virtual void Enable(bool enabled) { NotYetImplemented("TorvaneApi::INode::Enable"); }
    /// True when the node is enabled in its zones (zone scenes only).
    virtual bool IsEnabled() { NotYetImplemented("TorvaneApi::INode::IsEnabled"); }
    /// The attached billboard chain of that name; null when it has no API object.
    virtual IBillboardChain* GetAttachedBillboardChain(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedBillboardChain"); }
    /// The attached ribbon trail of that name; null when it has no API object.
    virtual IRibbonTrail* GetAttachedRibbonTrail(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedRibbonTrail"); }
    /// The attached renderable line of that name; null when it has no API object.
    virtual IRenderableLine* GetAttachedRenderableLine(const std::string& name) { NotYetImplemented("TorvaneApi::INode::GetAttachedRenderableLine"); }
};

/// A bone of a skeleton instance. The operations that take a space treat
/// any value other than GTS_PARENT and GTS_WORLD as GTS_LOCAL.
class IBone : public Core::CBase
{
public:
    /// The world transform, scale included.
    virtual TorvaneMath::CMatrix4 GetFullTransform() { NotYetImplemented("TorvaneApi::IBone::GetFullTransform"); }
    /// The skeleton instance that owns the bone.
    virtual ISkeletonInstance* GetParent() = 0;
    /// The parent bone, or null when the parent is none or not a bone.
    virtual IBone* GetParentBone() { NotYetImplemented("TorvaneApi::IBone::GetParentBone"); }
    /// Marks the bone for a transform update, and its parent too when asked.
    virtual void NeedUpdate(bool forceParentUpdate) { NotYetImplemented("TorvaneApi::IBone::NeedUpdate"); }
    /// The bone's handle in its skeleton.
    virtual unsigned short GetHandle() { NotYetImplemented("TorvaneApi::IBone::GetHandle"); }
    /// Creates a child bone with that handle, moved and turned by these values.
    virtual IBone* CreateChild(unsigned short handle, const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) { NotYetImplemented("TorvaneApi::IBone::CreateChild"); }
    /// Makes the current transform the bone's binding pose.
    virtual void SetBindingPose() { NotYetImplemented("TorvaneApi::IBone::SetBindingPose"); }
    /// Returns the bone to its binding pose.
    virtual void Reset() { NotYetImplemented("TorvaneApi::IBone::Reset"); }
    /// Sets whether code rather than animations moves the bone.
    virtual void SetManuallyControlled(bool manuallyControlled) { NotYetImplemented("TorvaneApi::IBone::SetManuallyControlled"); }
    /// True when code rather than animations moves the bone.
    virtual bool IsManuallyControlled() { NotYetImplemented("TorvaneApi::IBone::IsManuallyControlled"); }
    /// The inverse of the binding pose's world scale.
    virtual TorvaneMath::CVector3 GetBindingPoseInverseScale() { NotYetImplemented("TorvaneApi::IBone::GetBindingPoseInverseScale"); }
    /// The inverse of the binding pose's world position.
    virtual TorvaneMath::CVector3 GetBindingPoseInversePosition() { NotYetImplemented("TorvaneApi::IBone::GetBindingPoseInversePosition"); }
    /// The inverse of the binding pose's world orientation.
    virtual TorvaneMath::CQuaternion GetBindingPoseInverseOrientation() { NotYetImplemented("TorvaneApi::IBone::GetBindingPoseInverseOrientation"); }
    /// The orientation relative to the parent.
    virtual TorvaneMath::CQuaternion GetOrientation() { NotYetImplemented("TorvaneApi::IBone::GetOrientation"); }
    /// Sets the orientation relative to the parent from its components, w first.
    virtual void SetOrientation(float w, float x, float y, float z) { NotYetImplemented("TorvaneApi::IBone::SetOrientation"); }
    /// Sets the orientation relative to the parent.
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) { NotYetImplemented("TorvaneApi::IBone::SetOrientation"); }
    /// Resets the local orientation to identity.
    virtual void ResetOrientation() { NotYetImplemented("TorvaneApi::IBone::ResetOrientation"); }
    /// Sets the position relative to the parent.
    virtual void SetPosition(float x, float y, float z) { NotYetImplemented("TorvaneApi::IBone::SetPosition"); }
    /// Sets the position relative to the parent.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::IBone::SetPosition"); }
    /// The position relative to the parent.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::IBone::GetPosition"); }
    /// Sets the scale relative to the parent.
    virtual void SetScale(float x, float y, float z) { NotYetImplemented("TorvaneApi::IBone::SetScale"); }
    /// Sets the scale relative to the parent.
    virtual void SetScale(const TorvaneMath::CVector3& scale) { NotYetImplemented("TorvaneApi::IBone::SetScale"); }
    /// The scale relative to the parent.
    virtual TorvaneMath::CVector3 GetScale() { NotYetImplemented("TorvaneApi::IBone::GetScale"); }
    /// Sets whether the parent's orientation applies.
    virtual void SetInheritOrientation(bool inherit) { NotYetImplemented("TorvaneApi::IBone::SetInheritOrientation"); }
    /// True when the parent's orientation applies.
    virtual bool GetInheritOrientation() { NotYetImplemented("TorvaneApi::IBone::GetInheritOrientation"); }
    /// Sets whether the parent's scale applies.
    virtual void SetInheritScale(bool inherit) { NotYetImplemented("TorvaneApi::IBone::SetInheritScale"); }
    /// True when the parent's scale applies.
    virtual bool GetInheritScale() { NotYetImplemented("TorvaneApi::IBone::GetInheritScale"); }
    /// Multiplies the local scale by (x, y, z).
    virtual void Scale(float x, float y, float z) { NotYetImplemented("TorvaneApi::IBone::Scale"); }
    /// Multiplies the local scale by the vector, component by component.
    virtual void Scale(const TorvaneMath::CVector3& scale) { NotYetImplemented("TorvaneApi::IBone::Scale"); }
    /// Moves by (x, y, z) in the space given.
    virtual void Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::IBone::Translate"); }
    /// Moves by the vector in the space given.
    virtual void Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::IBone::Translate"); }
    /// Turns about the Z axis, in the space given.
    virtual void Roll(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::IBone::Roll"); }
    /// Turns about the X axis, in the space given.
    virtual void Pitch(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::IBone::Pitch"); }
    /// Turns about the Y axis, in the space given.
    virtual void Yaw(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::IBone::Yaw"); }
    /// Turns by the quaternion, in the space given.
    virtual void Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::IBone::Rotate"); }
    /// Turns by the angle about the axis, in the space given.
    virtual void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::IBone::Rotate"); }
    /// Makes the scene node given a child of this bone; it must have no parent yet.
    virtual void AddChild(INode* child) { NotYetImplemented("TorvaneApi::IBone::AddChild"); }
    /// The number of child tag points.
    virtual unsigned short GetNumTagPoints() { NotYetImplemented("TorvaneApi::IBone::GetNumTagPoints"); }
    /// Takes every child out of the bone; none is destroyed.
    virtual void RemoveAllChildren() { NotYetImplemented("TorvaneApi::IBone::RemoveAllChildren"); }
    /// The world orientation.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() { NotYetImplemented("TorvaneApi::IBone::GetAbsoluteOrientation"); }
    /// The world position.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() { NotYetImplemented("TorvaneApi::IBone::GetAbsolutePosition"); }
    /// The world scale.
    virtual TorvaneMath::CVector3 GetAbsoluteScale() { NotYetImplemented("TorvaneApi::IBone::GetAbsoluteScale"); }
    /// The child tag point of that name; throws CCoreException 5 when there is none.
    virtual ITagPoint* GetTagPoint(std::string name) { NotYetImplemented("TorvaneApi::IBone::GetTagPoint"); }
    /// The child tag point at that position; throws CCoreException 5 when there is none.
    virtual ITagPoint* GetTagPoint(unsigned short index) { NotYetImplemented("TorvaneApi::IBone::GetTagPoint"); }
    /// Takes the child tag point of that name out of the bone, without destroying it.
    virtual ITagPoint* RemoveTagPoint(std::string name) { NotYetImplemented("TorvaneApi::IBone::RemoveTagPoint"); }
    /// Takes the child tag point given out of the bone, without destroying it.
    virtual ITagPoint* RemoveTagPoint(ITagPoint* tagPoint) { NotYetImplemented("TorvaneApi::IBone::RemoveTagPoint"); }
    /// Takes the child tag point at that position out of the bone, without destroying it.
    virtual ITagPoint* RemoveTagPoint(unsigned short index) { NotYetImplemented("TorvaneApi::IBone::RemoveTagPoint"); }
    /// The number of child bones, tag points included.
    virtual unsigned short GetNumBones() { NotYetImplemented("TorvaneApi::IBone::GetNumBones"); }
    /// The child bone (or tag point) of that name; throws CCoreException 5 when there is none.
    virtual IBone* GetBone(std::string name) { NotYetImplemented("TorvaneApi::IBone::GetBone"); }
    /// The child bone (or tag point) at that position; throws CCoreException 5 when there is none.
    virtual IBone* GetBone(unsigned short index) { NotYetImplemented("TorvaneApi::IBone::GetBone"); }
    /// Takes the child bone of that name out of the bone, without destroying it.
    virtual IBone* RemoveBone(std::string name) { NotYetImplemented("TorvaneApi::IBone::RemoveBone"); }
    /// Takes the child bone given out of the bone, without destroying it.
    virtual IBone* RemoveBone(IBone* bone) { NotYetImplemented("TorvaneApi::IBone::RemoveBone"); }
    /// Takes the child bone at that position out of the bone, without destroying it.
    virtual IBone* RemoveBone(unsigned short index) { NotYetImplemented("TorvaneApi::IBone::RemoveBone"); }
};

/// A tag point: a bone-like node on a bone that carries a scene object so
/// that it follows the animation. Spaces are treated as the bone's are.
class ITagPoint : public Core::CBase
{
public:
    /// The world transform of the mesh instance the tag point belongs to.
    virtual TorvaneMath::CMatrix4 GetParentEntityTransform() { NotYetImplemented("TorvaneApi::ITagPoint::GetParentEntityTransform"); }
    /// The tag point's transform relative to the mesh instance it belongs to.
    virtual TorvaneMath::CMatrix4 GetFullLocalTransform() { NotYetImplemented("TorvaneApi::ITagPoint::GetFullLocalTransform"); }
    /// The world transform, scale included.
    virtual TorvaneMath::CMatrix4 GetFullTransform() { NotYetImplemented("TorvaneApi::ITagPoint::GetFullTransform"); }
    /// The mesh instance the tag point belongs to.
    virtual IMeshInstance* GetParentEntity() { NotYetImplemented("TorvaneApi::ITagPoint::GetParentEntity"); }
    /// Makes the tag point belong to the mesh instance.
    virtual void SetParentEntity(IMeshInstance* meshInstance) { NotYetImplemented("TorvaneApi::ITagPoint::SetParentEntity"); }
    /// Makes the tag point carry the extended particle system.
    virtual void SetChildObject(IParticleSystemEx* particleSystem) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Makes the tag point carry the particle system.
    virtual void SetChildObject(IParticleSystem* particleSystem) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Makes the tag point carry the billboard set.
    virtual void SetChildObject(IBillboardSet* billboardSet) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Makes the tag point carry the projector.
    virtual void SetChildObject(IProjector* projector) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Makes the tag point carry the camera.
    virtual void SetChildObject(ICamera* camera) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Makes the tag point carry the light.
    virtual void SetChildObject(ILight* light) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Makes the tag point carry the ribbon trail.
    virtual void SetChildObject(IRibbonTrail* ribbonTrail) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Makes the tag point carry the billboard chain.
    virtual void SetChildObject(IBillboardChain* billboardChain) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Makes the tag point carry the mesh instance.
    virtual void SetChildObject(IMeshInstance* meshInstance) { NotYetImplemented("TorvaneApi::ITagPoint::SetChildObject"); }
    /// Marks the tag point for a transform update, and its parent too when asked.
    virtual void NeedUpdate(bool forceParentUpdate) { NotYetImplemented("TorvaneApi::ITagPoint::NeedUpdate"); }
    /// Recomputes the world transform from the parent's.
    virtual void UpdateFromParent() { NotYetImplemented("TorvaneApi::ITagPoint::UpdateFromParent"); }
    /// The tag point's handle in its skeleton.
    virtual unsigned short GetHandle() { NotYetImplemented("TorvaneApi::ITagPoint::GetHandle"); }
    /// Creates a child bone with that handle, moved and turned by these values.
    virtual IBone* CreateChild(unsigned short handle, const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) { NotYetImplemented("TorvaneApi::ITagPoint::CreateChild"); }
    /// Makes the current transform the tag point's binding pose.
    virtual void SetBindingPose() { NotYetImplemented("TorvaneApi::ITagPoint::SetBindingPose"); }
    /// Returns the tag point to its binding pose.
    virtual void Reset() { NotYetImplemented("TorvaneApi::ITagPoint::Reset"); }
    /// Sets whether code rather than animations moves the tag point.
    virtual void SetManuallyControlled(bool manuallyControlled) { NotYetImplemented("TorvaneApi::ITagPoint::SetManuallyControlled"); }
    /// True when code rather than animations moves the tag point.
    virtual bool IsManuallyControlled() { NotYetImplemented("TorvaneApi::ITagPoint::IsManuallyControlled"); }
    /// The inverse of the binding pose's world scale.
    virtual TorvaneMath::CVector3 GetBindingPoseInverseScale() { NotYetImplemented("TorvaneApi::ITagPoint::GetBindingPoseInverseScale"); }
    /// The inverse of the binding pose's world position.
    virtual TorvaneMath::CVector3 GetBindingPoseInversePosition() { NotYetImplemented("TorvaneApi::ITagPoint::GetBindingPoseInversePosition"); }
    /// The inverse of the binding pose's world orientation.
    virtual TorvaneMath::CQuaternion GetBindingPoseInverseOrientation() { NotYetImplemented("TorvaneApi::ITagPoint::GetBindingPoseInverseOrientation"); }
    /// The orientation relative to the parent.
    virtual TorvaneMath::CQuaternion GetOrientation() { NotYetImplemented("TorvaneApi::ITagPoint::GetOrientation"); }
    /// Sets the orientation relative to the parent from its components, w first.
    virtual void SetOrientation(float w, float x, float y, float z) { NotYetImplemented("TorvaneApi::ITagPoint::SetOrientation"); }
    /// Sets the orientation relative to the parent.
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) { NotYetImplemented("TorvaneApi::ITagPoint::SetOrientation"); }
    /// Resets the local orientation to identity.
    virtual void ResetOrientation() { NotYetImplemented("TorvaneApi::ITagPoint::ResetOrientation"); }
    /// Sets the position relative to the parent.
    virtual void SetPosition(float x, float y, float z) { NotYetImplemented("TorvaneApi::ITagPoint::SetPosition"); }
    /// Sets the position relative to the parent.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::ITagPoint::SetPosition"); }
    /// The position relative to the parent.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::ITagPoint::GetPosition"); }
    /// Sets the scale relative to the parent.
    virtual void SetScale(float x, float y, float z) { NotYetImplemented("TorvaneApi::ITagPoint::SetScale"); }
    /// Sets the scale relative to the parent.
    virtual void SetScale(const TorvaneMath::CVector3& scale) { NotYetImplemented("TorvaneApi::ITagPoint::SetScale"); }
    /// The scale relative to the parent.
    virtual TorvaneMath::CVector3 GetScale() { NotYetImplemented("TorvaneApi::ITagPoint::GetScale"); }
    /// Sets whether the parent's orientation applies.
    virtual void SetInheritOrientation(bool inherit) { NotYetImplemented("TorvaneApi::ITagPoint::SetInheritOrientation"); }
    /// True when the parent's orientation applies.
    virtual bool GetInheritOrientation() { NotYetImplemented("TorvaneApi::ITagPoint::GetInheritOrientation"); }
    /// Sets whether the parent's scale applies.
    virtual void SetInheritScale(bool inherit) { NotYetImplemented("TorvaneApi::ITagPoint::SetInheritScale"); }
    /// True when the parent's scale applies.
    virtual bool GetInheritScale() { NotYetImplemented("TorvaneApi::ITagPoint::GetInheritScale"); }
    /// Multiplies the local scale by (x, y, z).
    virtual void Scale(float x, float y, float z) { NotYetImplemented("TorvaneApi::ITagPoint::Scale"); }
    /// Multiplies the local scale by the vector, component by component.
    virtual void Scale(const TorvaneMath::CVector3& scale) { NotYetImplemented("TorvaneApi::ITagPoint::Scale"); }
    /// Moves by (x, y, z) in the space given.
    virtual void Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::ITagPoint::Translate"); }
    /// Moves by the vector in the space given.
    virtual void Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::ITagPoint::Translate"); }
    /// Turns about the Z axis, in the space given.
    virtual void Roll(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::ITagPoint::Roll"); }
    /// Turns about the X axis, in the space given.
    virtual void Pitch(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::ITagPoint::Pitch"); }
    /// Turns about the Y axis, in the space given.
    virtual void Yaw(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::ITagPoint::Yaw"); }
    /// Turns by the quaternion, in the space given.
    virtual void Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::ITagPoint::Rotate"); }
    /// Turns by the angle about the axis, in the space given.
    virtual void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) { NotYetImplemented("TorvaneApi::ITagPoint::Rotate"); }
    /// Makes the scene node given a child of this tag point; it must have no parent yet.
    virtual void AddChild(INode* child) { NotYetImplemented("TorvaneApi::ITagPoint::AddChild"); }
    /// The number of children of every kind.
    virtual unsigned short NumChildren() { NotYetImplemented("TorvaneApi::ITagPoint::NumChildren"); }
    /// Takes every child out of the tag point; none is destroyed.
    virtual void RemoveAllChildren() { NotYetImplemented("TorvaneApi::ITagPoint::RemoveAllChildren"); }
    /// The world orientation.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() { NotYetImplemented("TorvaneApi::ITagPoint::GetAbsoluteOrientation"); }
    /// The world position.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() { NotYetImplemented("TorvaneApi::ITagPoint::GetAbsolutePosition"); }
    /// The world scale.
    virtual TorvaneMath::CVector3 GetAbsoluteScale() { NotYetImplemented("TorvaneApi::ITagPoint::GetAbsoluteScale"); }
};

}

#endif
