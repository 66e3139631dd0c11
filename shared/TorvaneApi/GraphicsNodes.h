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

/// The plain calls of a kind of node's position (see SPositionMove): one
/// table per kind, which lives as long as the module that hands it out,
/// longer than any of its nodes.
struct SPositionCalls
{
    /// Does all that SetPosition does, refusals included.
    void (*move)(void* target, const TorvaneMath::CVector3& position) = nullptr;
    /// Gives what GetPosition gives.
    TorvaneMath::CVector3 (*read)(const void* target) = nullptr;
};

/// A node's SetPosition and GetPosition as plain calls on the renderer's
/// own node, for whoever moves and reads the same node every frame:
/// `calls->move(target, position)` and `calls->read(target)`, without
/// reaching the node's API object. The target stays good for as long as
/// the node lives. Empty (`calls` null) for a node that moves and is read
/// only through SetPosition and GetPosition. A keeper keeps the target and
/// the table's address: two words, in one cache line.
struct SPositionMove
{
    void* target = nullptr;                 ///< what the calls reach
    const SPositionCalls* calls = nullptr;  ///< the node's kind's calls, both set
};

/// A scene node (object type 7): the transform that scene objects hang on.
/// Name arguments and vectors are passed by constant reference.
class INode : public Core::CBase
{
public:
    // Clone: Core::CBase's
    /// The graphics module's API object that made the node.
    virtual IGraphicsInterface* GetParent() = 0;
    /// True when a physics body is attached to the node.
    virtual bool HasDynamicShapeAttached() = 0;
    /// True when a manual object of that name is attached to the node.
    virtual bool HasManualObjectAttached(const std::string& name) = 0;
    /// True when a mesh instance of that name is attached to the node.
    virtual bool HasMeshInstanceAttached(const std::string& name) = 0;
    /// True when an extended particle system of that name is attached to the node.
    virtual bool HasParticleSystemExAttached(const std::string& name) = 0;
    /// True when a particle system of that name is attached to the node.
    virtual bool HasParticleSystemAttached(const std::string& name) = 0;
    /// True when a light of that name is attached to the node.
    virtual bool HasLightAttached(const std::string& name) = 0;
    /// True when a billboard set of that name is attached to the node.
    virtual bool HasBillboardSetAttached(const std::string& name) = 0;
    /// True when a camera of that name is attached to the node.
    virtual bool HasCameraAttached(const std::string& name) = 0;
    /// True when a projector of that name is attached to the node (a camera never counts).
    virtual bool HasProjectorAttached(const std::string& name) = 0;
    /// True when a billboard chain of that name is attached to the node (a ribbon trail counts).
    virtual bool HasBillboardChainAttached(const std::string& name) = 0;
    /// True when a ribbon trail of that name is attached to the node.
    virtual bool HasRibbonTrailAttached(const std::string& name) = 0;
    /// True when a renderable line of that name is attached to the node.
    virtual bool HasRenderableLineAttached(const std::string& name) = 0;
    /// True when a movable text of that name is attached to the node.
    virtual bool HasMovableTextAttached(const std::string& name) = 0;
    /// True when an object of that name, of any kind, is attached to the node.
    virtual bool HasObjectAttached(const std::string& name) = 0;
    /// The API objects of the attached mesh instances, particle systems, ribbon trails, billboard chains, lights, cameras, manual objects, renderable lines and movable texts, in attachment order.
    virtual std::vector<Core::CBase*> GetAllAttachedObjects() = 0;
    /// The first attached physics body; throws E_ITEM_NOT_FOUND when none is attached.
    virtual IDynamicShape* GetAttachedDynamicShape() = 0;
    /// The attached extended particle system of that name; null when it has no API object.
    virtual IParticleSystemEx* GetAttachedParticleSystemEx(const std::string& name) = 0;
    /// The attached particle system of that name; null when it has no API object.
    virtual IParticleSystem* GetAttachedParticleSystem(const std::string& name) = 0;
    /// The attached manual object of that name; null when it has no API object.
    virtual IManualObject* GetAttachedManualObject(const std::string& name) = 0;
    /// The attached mesh instance of that name; null when it has no API object.
    virtual IMeshInstance* GetAttachedMeshInstance(const std::string& name) = 0;
    /// The attached light of that name; null when it has no API object.
    virtual ILight* GetAttachedLight(const std::string& name) = 0;
    /// The attached billboard set of that name; null when it has no API object.
    virtual IBillboardSet* GetAttachedBillboardSet(const std::string& name) = 0;
    /// The attached camera of that name; null when it has no API object.
    virtual ICamera* GetAttachedCamera(const std::string& name) = 0;
    /// The projector of that name attached to the node; throws E_ITEM_NOT_FOUND for a camera's name.
    virtual IProjector* GetAttachedProjector(const std::string& name) = 0;
    /// The attached movable text of that name; null when it has no API object.
    virtual IMovableText* GetAttachedMovableText(const std::string& name) = 0;
    /// Attaches the manual object to the node.
    virtual void AttachManualObject(IManualObject* manualObject) = 0;
    /// Attaches the mesh instance to the node.
    virtual void AttachMeshInstance(IMeshInstance* meshInstance) = 0;
    /// Attaches the extended particle system to the node.
    virtual void AttachParticleSystemEx(IParticleSystemEx* particleSystem) = 0;
    /// Attaches the particle system to the node.
    virtual void AttachParticleSystem(IParticleSystem* particleSystem) = 0;
    /// Attaches the light to the node.
    virtual void AttachLight(ILight* light) = 0;
    /// Attaches the billboard set to the node.
    virtual void AttachBillboardSet(IBillboardSet* billboardSet) = 0;
    /// Attaches the camera to the node.
    virtual void AttachCamera(ICamera* camera) = 0;
    /// Attaches the projector to the node.
    virtual void AttachProjector(IProjector* projector) = 0;
    /// Attaches the billboard chain to the node.
    virtual void AttachBillboardChain(IBillboardChain* billboardChain) = 0;
    /// Attaches the ribbon trail to the node.
    virtual void AttachRibbonTrail(IRibbonTrail* ribbonTrail) = 0;
    /// Attaches the renderable line to the node.
    virtual void AttachRenderableLine(IRenderableLine* renderableLine) = 0;
    /// Attaches the movable text to the node.
    virtual void AttachMovableText(IMovableText* movableText) = 0;
    /// Detaches the attached object of that name; the object lives on.
    virtual void DetachObject(const std::string& name) = 0;
    /// Detaches the attached object at that position; the object lives on.
    virtual void DetachObject(unsigned short index) = 0;
    /// Detaches every attached object; the objects live on.
    virtual void DetachAllObjects() = 0;
    /// Takes the child node at that position out of this node, without destroying it.
    virtual INode* RemoveChild(unsigned short index) = 0;
    /// Takes the child node of that name out of this node, without destroying it.
    virtual INode* RemoveChild(const std::string& name) = 0;
    /// Takes every child node out of this node; none is destroyed.
    virtual void RemoveAllChildren() = 0;
    /// Shows or hides the node's bounding box.
    virtual void ShowBoundingBox(bool show) = 0;
    /// True when the node's bounding box is shown.
    virtual bool GetShowBoundingBox() = 0;
    /// Creates a child node with a generated name, moved and turned by these values.
    virtual INode* CreateChildNode(const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) = 0;
    /// Creates a child node of that name, moved and turned by these values.
    virtual INode* CreateChildNode(const std::string& name, const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) = 0;
    /// Fixes the axis the node yaws about, or frees it.
    virtual void SetFixedAxis(bool useFixed, const TorvaneMath::CVector3& axis) = 0;
    /// Turns the node about its yaw axis, in local space.
    virtual void Yaw(const TorvaneMath::CRadian& angle) = 0;
    /// Turns the node about its X axis, in local space.
    virtual void Pitch(const TorvaneMath::CRadian& angle) = 0;
    /// Turns the node about its Z axis, in local space.
    virtual void Roll(const TorvaneMath::CRadian& angle) = 0;
    /// Points the node's local -Z axis along the direction, taken in local space.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// Sets the position relative to the parent node.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// SetPosition as a plain call (SPositionMove); empty unless the node offers one.
    virtual SPositionMove GetPositionMove() { return SPositionMove(); }
    /// Sets the orientation relative to the parent node.
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) = 0;
    /// Sets the scale relative to the parent node.
    virtual void SetScale(const TorvaneMath::CVector3& scale) = 0;
    /// The scale relative to the parent node.
    virtual TorvaneMath::CVector3 GetScale() = 0;
    /// The position relative to the parent node.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The orientation relative to the parent node.
    virtual TorvaneMath::CQuaternion GetOrientation() = 0;
    /// Turns the node so that its local direction points at the target, taken in the space given.
    virtual void LookAt(const TorvaneMath::CVector3& target, TRANSFORM_SPACE relativeTo, const TorvaneMath::CVector3& localDirection) = 0;
    /// The parent scene node, or null.
    virtual INode* GetParentNode() = 0;
    /// Shows or hides the attached objects, and those of every descendant when cascade is true.
    virtual void SetVisible(bool visible, bool cascade) = 0;
    /// Multiplies the local scale by the vector, component by component.
    virtual void Scale(const TorvaneMath::CVector3& scale) = 0;
    /// Moves the node along the axes given, in the space given.
    virtual void Translate(const TorvaneMath::CMatrix3& axes, const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) = 0;
    /// Moves the node by (x, y, z) along the axes given, in the space given.
    virtual void Translate(const TorvaneMath::CMatrix3& axes, float x, float y, float z, TRANSFORM_SPACE relativeTo) = 0;
    /// Moves the node by (x, y, z) in the space given.
    virtual void Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo) = 0;
    /// Moves the node by the vector in the space given.
    virtual void Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns the node by the angle about the axis, in the space given.
    virtual void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns the node by the quaternion, in the space given.
    virtual void Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo) = 0;
    /// Makes the node given a child of this node; it must have no parent yet.
    virtual void AddChildNode(INode* child) = 0;
    /// The child node of that name.
    virtual INode* GetChildNode(const std::string& name) = 0;
    /// The child node at index.
    virtual INode* GetChildNode(unsigned short index) = 0;
    /// The number of child nodes.
    virtual unsigned short GetNodesCount() = 0;
    /// The world position.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() = 0;
    /// The world scale.
    virtual TorvaneMath::CVector3 GetAbsoluteScale() = 0;
    /// The world orientation.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() = 0;
    /// True when the node is connected to the scene's root.
    virtual bool IsInSceneGraph() = 0;
    /// Fixes the axis the node yaws about, or frees it (the same as SetFixedAxis).
    virtual void SetFixedYawAxis(bool useFixed, const TorvaneMath::CVector3& axis) = 0;
    /// Keeps the node's local direction turned towards the target node plus the offset, or stops doing so.
    virtual void SetAutoTracking(bool enabled, INode* target, const TorvaneMath::CVector3& localDirection, const TorvaneMath::CVector3& offset) = 0;
    /// The node being tracked, or null.
    virtual INode* GetAutoTrackTarget() = 0;
    /// The offset from the tracked node's position that the node looks at.
    virtual TorvaneMath::CVector3 GetAutoTrackOffset() = 0;
    /// The local direction that is turned towards the tracked node.
    virtual TorvaneMath::CVector3 GetAutoTrackLocalDirection() = 0;
    /// Inverts the visibility of the attached objects, and of every descendant's when cascade is true.
    virtual void FlipVisibility(bool cascade) = 0;
    /// Resets the local orientation to identity.
    virtual void ResetOrientation() = 0;
    /// Sets whether the node inherits its parent's scale.
    virtual void SetInheritScale(bool inherit) = 0;
    /// True when the node inherits its parent's scale.
    virtual bool GetInheritScale() = 0;
    /// Destroys the child node at that position with all its descendants.
    virtual void RemoveAndDestroyChild(unsigned short index) = 0;
    /// Destroys the child node of that name with all its descendants.
    virtual void RemoveAndDestroyChild(const std::string& name) = 0;
    /// The world position (the same as GetAbsolutePosition).
    virtual TorvaneMath::CVector3 GetWorldPosition() = 0;
    /// The world orientation (the same as GetAbsoluteOrientation).
    virtual TorvaneMath::CQuaternion GetWorldOrientation() = 0;
    /// Stores the current local position, orientation and scale as the initial state.
    virtual void SetInitialState() = 0;
    /// Restores the local transform stored as the initial state.
    virtual void ResetToInitialState() = 0;
    /// The position stored as the initial state.
    virtual TorvaneMath::CVector3 GetInitialPosition() = 0;
    /// The orientation stored as the initial state.
    virtual TorvaneMath::CQuaternion GetInitialOrientation() = 0;
    /// The scale stored as the initial state.
    virtual TorvaneMath::CVector3 GetInitialScale() = 0;
    /// Updates the node's world transform now, and its children's when asked.
    virtual void ForceUpdate(bool updateChildren, bool parentHasChanged) = 0;
    /// Recomputes the node's bounds from its objects and children.
    virtual void UpdateBounds() = 0;
    /// The node's local axes.
    virtual TorvaneMath::CMatrix3 GetLocalAxes() = 0;
    /// The world transform, scale included.
    virtual TorvaneMath::CMatrix4 GetFullTransform() = 0;
    /// The world transform without scale.
    virtual TorvaneMath::CMatrix4 GetUnscaledWorldTransform() = 0;
    /// The zone the node lives in (zone scenes only).
    virtual IZone* GetHomeZone() = 0;
    /// Sets the zone the node lives in (zone scenes only).
    virtual void SetHomeZone(IZone* zone) = 0;
    /// Anchors the node to the zone, so that it never leaves it (zone scenes only).
    virtual void AnchorToHomeZone(IZone* zone) = 0;
    /// True when the node is anchored to its home zone (zone scenes only).
    virtual bool IsAnchored() = 0;
    /// Sets whether the node may visit other zones (zone scenes only).
    virtual void AllowToVisit(bool allow) = 0;
    /// True when the node may visit other zones (zone scenes only).
    virtual bool AllowedToVisit() = 0;
    /// Adds the zone to the zones the node is visiting (zone scenes only).
    virtual void AddZoneToVisitingZonesMap(IZone* zone) = 0;
    /// Forgets every zone the node is visiting (zone scenes only).
    virtual void ClearVisitingZonesMap() = 0;
    /// Removes the node from the zones it has visited (zone scenes only).
    virtual void ClearNodeFromVisitedZones() = 0;
    /// Removes every reference the node holds to the zone (zone scenes only).
    virtual void RemoveReferencesToZone(IZone* zone) = 0;
    /// True when the node is visiting the zone (zone scenes only).
    virtual bool IsVisitingZone(IZone* zone) = 0;
    /// Updates which zones the node is in (zone scenes only).
    virtual void UpdateZoneData() = 0;
    /// Enables or disables the node in its zones (zone scenes only).
    virtual void Enable(bool enabled) = 0;
    /// True when the node is enabled in its zones (zone scenes only).
    virtual bool IsEnabled() = 0;
    /// The attached billboard chain of that name; null when it has no API object.
    virtual IBillboardChain* GetAttachedBillboardChain(const std::string& name) = 0;
    /// The attached ribbon trail of that name; null when it has no API object.
    virtual IRibbonTrail* GetAttachedRibbonTrail(const std::string& name) = 0;
    /// The attached renderable line of that name; null when it has no API object.
    virtual IRenderableLine* GetAttachedRenderableLine(const std::string& name) = 0;
};

/// A bone of a skeleton instance. The operations that take a space treat
/// any value other than GTS_PARENT and GTS_WORLD as GTS_LOCAL.
class IBone : public Core::CBase
{
public:
    /// The world transform, scale included.
    virtual TorvaneMath::CMatrix4 GetFullTransform() = 0;
    /// The skeleton instance that owns the bone.
    virtual ISkeletonInstance* GetParent() = 0;
    /// The parent bone, or null when the parent is none or not a bone.
    virtual IBone* GetParentBone() = 0;
    /// Marks the bone for a transform update, and its parent too when asked.
    virtual void NeedUpdate(bool forceParentUpdate) = 0;
    /// The bone's handle in its skeleton.
    virtual unsigned short GetHandle() = 0;
    /// Creates a child bone with that handle, moved and turned by these values.
    virtual IBone* CreateChild(unsigned short handle, const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) = 0;
    /// Makes the current transform the bone's binding pose.
    virtual void SetBindingPose() = 0;
    /// Returns the bone to its binding pose.
    virtual void Reset() = 0;
    /// Sets whether code rather than animations moves the bone.
    virtual void SetManuallyControlled(bool manuallyControlled) = 0;
    /// True when code rather than animations moves the bone.
    virtual bool IsManuallyControlled() = 0;
    /// The inverse of the binding pose's world scale.
    virtual TorvaneMath::CVector3 GetBindingPoseInverseScale() = 0;
    /// The inverse of the binding pose's world position.
    virtual TorvaneMath::CVector3 GetBindingPoseInversePosition() = 0;
    /// The inverse of the binding pose's world orientation.
    virtual TorvaneMath::CQuaternion GetBindingPoseInverseOrientation() = 0;
    /// The orientation relative to the parent.
    virtual TorvaneMath::CQuaternion GetOrientation() = 0;
    /// Sets the orientation relative to the parent from its components, w first.
    virtual void SetOrientation(float w, float x, float y, float z) = 0;
    /// Sets the orientation relative to the parent.
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) = 0;
    /// Resets the local orientation to identity.
    virtual void ResetOrientation() = 0;
    /// Sets the position relative to the parent.
    virtual void SetPosition(float x, float y, float z) = 0;
    /// Sets the position relative to the parent.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The position relative to the parent.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Sets the scale relative to the parent.
    virtual void SetScale(float x, float y, float z) = 0;
    /// Sets the scale relative to the parent.
    virtual void SetScale(const TorvaneMath::CVector3& scale) = 0;
    /// The scale relative to the parent.
    virtual TorvaneMath::CVector3 GetScale() = 0;
    /// Sets whether the parent's orientation applies.
    virtual void SetInheritOrientation(bool inherit) = 0;
    /// True when the parent's orientation applies.
    virtual bool GetInheritOrientation() = 0;
    /// Sets whether the parent's scale applies.
    virtual void SetInheritScale(bool inherit) = 0;
    /// True when the parent's scale applies.
    virtual bool GetInheritScale() = 0;
    /// Multiplies the local scale by (x, y, z).
    virtual void Scale(float x, float y, float z) = 0;
    /// Multiplies the local scale by the vector, component by component.
    virtual void Scale(const TorvaneMath::CVector3& scale) = 0;
    /// Moves by (x, y, z) in the space given.
    virtual void Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo) = 0;
    /// Moves by the vector in the space given.
    virtual void Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns about the Z axis, in the space given.
    virtual void Roll(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns about the X axis, in the space given.
    virtual void Pitch(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns about the Y axis, in the space given.
    virtual void Yaw(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns by the quaternion, in the space given.
    virtual void Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns by the angle about the axis, in the space given.
    virtual void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Makes the scene node given a child of this bone; it must have no parent yet.
    virtual void AddChild(INode* child) = 0;
    /// The number of child tag points.
    virtual unsigned short GetNumTagPoints() = 0;
    /// Takes every child out of the bone; none is destroyed.
    virtual void RemoveAllChildren() = 0;
    /// The world orientation.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() = 0;
    /// The world position.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() = 0;
    /// The world scale.
    virtual TorvaneMath::CVector3 GetAbsoluteScale() = 0;
    /// The child tag point of that name; throws E_ITEM_NOT_FOUND when there is none.
    virtual ITagPoint* GetTagPoint(std::string name) = 0;
    /// The child tag point at that position; throws E_ITEM_NOT_FOUND when there is none.
    virtual ITagPoint* GetTagPoint(unsigned short index) = 0;
    /// Takes the child tag point of that name out of the bone, without destroying it.
    virtual ITagPoint* RemoveTagPoint(std::string name) = 0;
    /// Takes the child tag point given out of the bone, without destroying it.
    virtual ITagPoint* RemoveTagPoint(ITagPoint* tagPoint) = 0;
    /// Takes the child tag point at that position out of the bone, without destroying it.
    virtual ITagPoint* RemoveTagPoint(unsigned short index) = 0;
    /// The number of child bones, tag points included.
    virtual unsigned short GetNumBones() = 0;
    /// The child bone (or tag point) of that name; throws E_ITEM_NOT_FOUND when there is none.
    virtual IBone* GetBone(std::string name) = 0;
    /// The child bone (or tag point) at that position; throws E_ITEM_NOT_FOUND when there is none.
    virtual IBone* GetBone(unsigned short index) = 0;
    /// Takes the child bone of that name out of the bone, without destroying it.
    virtual IBone* RemoveBone(std::string name) = 0;
    /// Takes the child bone given out of the bone, without destroying it.
    virtual IBone* RemoveBone(IBone* bone) = 0;
    /// Takes the child bone at that position out of the bone, without destroying it.
    virtual IBone* RemoveBone(unsigned short index) = 0;
};

/// A tag point: a bone-like node on a bone that carries a scene object so
/// that it follows the animation. Spaces are treated as the bone's are.
class ITagPoint : public Core::CBase
{
public:
    /// The world transform of the mesh instance the tag point belongs to.
    virtual TorvaneMath::CMatrix4 GetParentEntityTransform() = 0;
    /// The tag point's transform relative to the mesh instance it belongs to.
    virtual TorvaneMath::CMatrix4 GetFullLocalTransform() = 0;
    /// The world transform, scale included.
    virtual TorvaneMath::CMatrix4 GetFullTransform() = 0;
    /// The mesh instance the tag point belongs to.
    virtual IMeshInstance* GetParentEntity() = 0;
    /// Makes the tag point belong to the mesh instance.
    virtual void SetParentEntity(IMeshInstance* meshInstance) = 0;
    /// Makes the tag point carry the extended particle system.
    virtual void SetChildObject(IParticleSystemEx* particleSystem) = 0;
    /// Makes the tag point carry the particle system.
    virtual void SetChildObject(IParticleSystem* particleSystem) = 0;
    /// Makes the tag point carry the billboard set.
    virtual void SetChildObject(IBillboardSet* billboardSet) = 0;
    /// Makes the tag point carry the projector.
    virtual void SetChildObject(IProjector* projector) = 0;
    /// Makes the tag point carry the camera.
    virtual void SetChildObject(ICamera* camera) = 0;
    /// Makes the tag point carry the light.
    virtual void SetChildObject(ILight* light) = 0;
    /// Makes the tag point carry the ribbon trail.
    virtual void SetChildObject(IRibbonTrail* ribbonTrail) = 0;
    /// Makes the tag point carry the billboard chain.
    virtual void SetChildObject(IBillboardChain* billboardChain) = 0;
    /// Makes the tag point carry the mesh instance.
    virtual void SetChildObject(IMeshInstance* meshInstance) = 0;
    /// Marks the tag point for a transform update, and its parent too when asked.
    virtual void NeedUpdate(bool forceParentUpdate) = 0;
    /// Recomputes the world transform from the parent's.
    virtual void UpdateFromParent() = 0;
    /// The tag point's handle in its skeleton.
    virtual unsigned short GetHandle() = 0;
    /// Creates a child bone with that handle, moved and turned by these values.
    virtual IBone* CreateChild(unsigned short handle, const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) = 0;
    /// Makes the current transform the tag point's binding pose.
    virtual void SetBindingPose() = 0;
    /// Returns the tag point to its binding pose.
    virtual void Reset() = 0;
    /// Sets whether code rather than animations moves the tag point.
    virtual void SetManuallyControlled(bool manuallyControlled) = 0;
    /// True when code rather than animations moves the tag point.
    virtual bool IsManuallyControlled() = 0;
    /// The inverse of the binding pose's world scale.
    virtual TorvaneMath::CVector3 GetBindingPoseInverseScale() = 0;
    /// The inverse of the binding pose's world position.
    virtual TorvaneMath::CVector3 GetBindingPoseInversePosition() = 0;
    /// The inverse of the binding pose's world orientation.
    virtual TorvaneMath::CQuaternion GetBindingPoseInverseOrientation() = 0;
    /// The orientation relative to the parent.
    virtual TorvaneMath::CQuaternion GetOrientation() = 0;
    /// Sets the orientation relative to the parent from its components, w first.
    virtual void SetOrientation(float w, float x, float y, float z) = 0;
    /// Sets the orientation relative to the parent.
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) = 0;
    /// Resets the local orientation to identity.
    virtual void ResetOrientation() = 0;
    /// Sets the position relative to the parent.
    virtual void SetPosition(float x, float y, float z) = 0;
    /// Sets the position relative to the parent.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The position relative to the parent.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Sets the scale relative to the parent.
    virtual void SetScale(float x, float y, float z) = 0;
    /// Sets the scale relative to the parent.
    virtual void SetScale(const TorvaneMath::CVector3& scale) = 0;
    /// The scale relative to the parent.
    virtual TorvaneMath::CVector3 GetScale() = 0;
    /// Sets whether the parent's orientation applies.
    virtual void SetInheritOrientation(bool inherit) = 0;
    /// True when the parent's orientation applies.
    virtual bool GetInheritOrientation() = 0;
    /// Sets whether the parent's scale applies.
    virtual void SetInheritScale(bool inherit) = 0;
    /// True when the parent's scale applies.
    virtual bool GetInheritScale() = 0;
    /// Multiplies the local scale by (x, y, z).
    virtual void Scale(float x, float y, float z) = 0;
    /// Multiplies the local scale by the vector, component by component.
    virtual void Scale(const TorvaneMath::CVector3& scale) = 0;
    /// Moves by (x, y, z) in the space given.
    virtual void Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo) = 0;
    /// Moves by the vector in the space given.
    virtual void Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns about the Z axis, in the space given.
    virtual void Roll(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns about the X axis, in the space given.
    virtual void Pitch(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns about the Y axis, in the space given.
    virtual void Yaw(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns by the quaternion, in the space given.
    virtual void Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo) = 0;
    /// Turns by the angle about the axis, in the space given.
    virtual void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) = 0;
    /// Makes the scene node given a child of this tag point; it must have no parent yet.
    virtual void AddChild(INode* child) = 0;
    /// The number of children of every kind.
    virtual unsigned short NumChildren() = 0;
    /// Takes every child out of the tag point; none is destroyed.
    virtual void RemoveAllChildren() = 0;
    /// The world orientation.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() = 0;
    /// The world position.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() = 0;
    /// The world scale.
    virtual TorvaneMath::CVector3 GetAbsoluteScale() = 0;
};

}

#endif
