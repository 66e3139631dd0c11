#ifndef PRISMANE_NODE_H
#define PRISMANE_NODE_H

// The API object of a scene node. It keeps no node state of its own: every
// operation reads or writes the Ogre node at once, and the node's linked
// properties are computed from the Ogre node on every read.

#include "graphics/bridge/Wrapper.h"

#include <Core/PropertyTable.h>

#include <OGRE/OgreSceneNode.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A node of the scene graph. Callers hold the render section.
class CNode : public CWrapper<INode, Ogre::SceneNode>
{
public:
    CNode(Ogre::SceneNode* node, const FacadeRef& theFacade) : CWrapper(node, theFacade, Core::BOT_NODE) {}

    /// The node property table every node shares.
    static const Core::CPropertyTable& ClassProperties();

    /// A new node of that name through the facade, with this node's values
    /// (the second argument is not used); null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;
    /// The facade that handed the node out, or null.
    IGraphicsInterface* GetParent() override { return GetFacade(); }

    // ---- attached objects by kind (false for an unknown name) -------------
    /// True when a physics body hangs on the node.
    bool HasDynamicShapeAttached() override;
    /// True when a manual object of that name hangs on the node.
    bool HasManualObjectAttached(const std::string& name) override;
    /// True when a mesh instance of that name hangs on the node.
    bool HasMeshInstanceAttached(const std::string& name) override;
    /// True when an extended particle system of that name hangs on the node.
    bool HasParticleSystemExAttached(const std::string& name) override;
    /// True when a particle system of that name hangs on the node.
    bool HasParticleSystemAttached(const std::string& name) override;
    /// True when a light of that name hangs on the node.
    bool HasLightAttached(const std::string& name) override;
    /// True when a billboard set of that name hangs on the node.
    bool HasBillboardSetAttached(const std::string& name) override;
    /// True when a camera of that name hangs on the node.
    bool HasCameraAttached(const std::string& name) override;
    /// True when a projector (a frustum that is no camera) of that name hangs on the node.
    bool HasProjectorAttached(const std::string& name) override;
    /// True when a billboard chain (ribbon trails included) of that name hangs on the node.
    bool HasBillboardChainAttached(const std::string& name) override;
    /// True when a ribbon trail of that name hangs on the node.
    bool HasRibbonTrailAttached(const std::string& name) override;
    /// True when a renderable line of that name hangs on the node.
    bool HasRenderableLineAttached(const std::string& name) override;
    /// True when a movable text of that name hangs on the node.
    bool HasMovableTextAttached(const std::string& name) override;
    /// True when an object of that name, of any kind, hangs on the node.
    bool HasObjectAttached(const std::string& name) override;
    /// The API objects of the attached objects of the kinds the logic
    /// module walks, in attachment order.
    std::vector<Core::CBase*> GetAllAttachedObjects() override;
    /// The first attached physics body; E_ITEM_NOT_FOUND when there is none.
    IDynamicShape* GetAttachedDynamicShape() override;
    /// The attached extended particle system's API object, or null.
    IParticleSystemEx* GetAttachedParticleSystemEx(const std::string& name) override;
    /// The attached particle system's API object, or null.
    IParticleSystem* GetAttachedParticleSystem(const std::string& name) override;
    /// The attached manual object's API object, or null.
    IManualObject* GetAttachedManualObject(const std::string& name) override;
    /// The attached mesh instance's API object, or null.
    IMeshInstance* GetAttachedMeshInstance(const std::string& name) override;
    /// The attached light's API object, or null.
    ILight* GetAttachedLight(const std::string& name) override;
    /// The attached billboard set's API object, or null.
    IBillboardSet* GetAttachedBillboardSet(const std::string& name) override;
    /// The attached camera's API object, or null.
    ICamera* GetAttachedCamera(const std::string& name) override;
    /// The attached projector's API object; E_ITEM_NOT_FOUND for a camera's name or
    /// a frustum without one.
    IProjector* GetAttachedProjector(const std::string& name) override;
    /// The attached movable text's API object, or null.
    IMovableText* GetAttachedMovableText(const std::string& name) override;
    /// The attached billboard chain's API object, or null.
    IBillboardChain* GetAttachedBillboardChain(const std::string& name) override;
    /// The attached ribbon trail's API object, or null.
    IRibbonTrail* GetAttachedRibbonTrail(const std::string& name) override;
    /// The attached renderable line's API object, or null.
    IRenderableLine* GetAttachedRenderableLine(const std::string& name) override;

    // ---- attaching and detaching (Ogre's failures pass unchanged) ---------
    /// Hangs the manual object on the node.
    void AttachManualObject(IManualObject* manualObject) override;
    /// Hangs the mesh instance on the node.
    void AttachMeshInstance(IMeshInstance* meshInstance) override;
    /// Hangs the particle system on the node.
    void AttachParticleSystem(IParticleSystem* particleSystem) override;
    /// Hangs the light on the node.
    void AttachLight(ILight* light) override;
    /// Hangs the billboard set on the node.
    void AttachBillboardSet(IBillboardSet* billboardSet) override;
    /// Hangs the camera on the node.
    void AttachCamera(ICamera* camera) override;
    /// Hangs the billboard chain on the node.
    void AttachBillboardChain(IBillboardChain* billboardChain) override;
    /// Hangs the ribbon trail on the node.
    void AttachRibbonTrail(IRibbonTrail* ribbonTrail) override;
    /// Hangs the renderable line on the node.
    void AttachRenderableLine(IRenderableLine* renderableLine) override;
    /// Hangs the movable text on the node.
    void AttachMovableText(IMovableText* movableText) override;
    /// Attaches the extended particle system; E_ITEM_NOT_FOUND for one of another module.
    void AttachParticleSystemEx(IParticleSystemEx* particleSystem) override;
    /// Attaches the projector's frustum; E_ITEM_NOT_FOUND for one of another module.
    void AttachProjector(IProjector* projector) override;
    /// Takes the object of that name off the node; it lives on.
    void DetachObject(const std::string& name) override;
    /// Takes the object at that position off the node; it lives on.
    void DetachObject(unsigned short index) override;
    /// Takes every object off the node; they live on.
    void DetachAllObjects() override;

    // ---- children ---------------------------------------------------------
    /// Unhooks the child at that position; E_ITEM_NOT_FOUND past the last child.
    INode* RemoveChild(unsigned short index) override;
    /// Unhooks the child of that name; E_ITEM_NOT_FOUND when there is none.
    INode* RemoveChild(const std::string& name) override;
    /// Unhooks every child; none is destroyed.
    void RemoveAllChildren() override;
    /// A new child under a name nobody has yet, so that NodeGet finds it.
    INode* CreateChildNode(const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate) override;
    /// A new child of that name; E_ALREADY_EXISTS when the name is taken.
    INode* CreateChildNode(const std::string& name, const TorvaneMath::CVector3& translate,
                           const TorvaneMath::CQuaternion& rotate) override;
    /// The parent node's API object (none is made), or null.
    INode* GetParentNode() override;
    /// Makes the node a child of this one; E_ITEM_NOT_FOUND when it has a parent,
    /// is this node or one of its ancestors, or is the scene root.
    void AddChildNode(INode* child) override;
    /// The child of that name; E_ITEM_NOT_FOUND when there is none.
    INode* GetChildNode(const std::string& name) override;
    /// The child at that position; E_ITEM_NOT_FOUND past the last child.
    INode* GetChildNode(unsigned short index) override;
    /// The number of children.
    unsigned short GetNodesCount() override;
    /// Destroys the child at that position with its descendants; E_ITEM_NOT_FOUND
    /// past the last child.
    void RemoveAndDestroyChild(unsigned short index) override;
    /// Destroys the child of that name with its descendants.
    void RemoveAndDestroyChild(const std::string& name) override;

    // ---- transforms -------------------------------------------------------
    /// Fixes the yaw axis, or frees it.
    void SetFixedAxis(bool useFixed, const TorvaneMath::CVector3& axis) override;
    /// Yaws in local space.
    void Yaw(const TorvaneMath::CRadian& angle) override;
    /// Pitches in local space.
    void Pitch(const TorvaneMath::CRadian& angle) override;
    /// Rolls in local space.
    void Roll(const TorvaneMath::CRadian& angle) override;
    /// Points the local -Z axis along the direction, taken in local space.
    void SetDirection(const TorvaneMath::CVector3& direction) override;
    /// Sets the local position.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// SetPosition on the Ogre node itself, with the same refusals.
    SPositionMove GetPositionMove() override;
    /// Sets the local orientation, not normalised.
    void SetOrientation(const TorvaneMath::CQuaternion& orientation) override;
    /// Sets the local scale.
    void SetScale(const TorvaneMath::CVector3& scale) override;
    /// The local scale.
    TorvaneMath::CVector3 GetScale() override;
    /// The local position.
    TorvaneMath::CVector3 GetPosition() override;
    /// The local orientation.
    TorvaneMath::CQuaternion GetOrientation() override;
    /// Turns the local direction towards the target taken in that space.
    void LookAt(const TorvaneMath::CVector3& target, TRANSFORM_SPACE relativeTo,
                const TorvaneMath::CVector3& localDirection) override;
    /// Shows or hides the attached objects, and the descendants' with cascade.
    void SetVisible(bool visible, bool cascade) override;
    /// Multiplies the local scale.
    void Scale(const TorvaneMath::CVector3& scale) override;
    /// Moves along the axes given.
    void Translate(const TorvaneMath::CMatrix3& axes, const TorvaneMath::CVector3& move,
                   TRANSFORM_SPACE relativeTo) override;
    /// Moves by (x, y, z) along the axes given.
    void Translate(const TorvaneMath::CMatrix3& axes, float x, float y, float z, TRANSFORM_SPACE relativeTo) override;
    /// Moves by (x, y, z).
    void Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo) override;
    /// Moves by the vector.
    void Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) override;
    /// Turns about the axis.
    void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle,
                TRANSFORM_SPACE relativeTo) override;
    /// Turns by the quaternion.
    void Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo) override;
    /// The world position.
    TorvaneMath::CVector3 GetAbsolutePosition() override;
    /// The world scale.
    TorvaneMath::CVector3 GetAbsoluteScale() override;
    /// The world orientation.
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override;
    /// True when the node is connected to the scene's root.
    bool IsInSceneGraph() override;
    /// The same as SetFixedAxis.
    void SetFixedYawAxis(bool useFixed, const TorvaneMath::CVector3& axis) override;
    /// Tracks the target node; switching on without a target switches off.
    void SetAutoTracking(bool enabled, INode* target, const TorvaneMath::CVector3& localDirection,
                         const TorvaneMath::CVector3& offset) override;
    /// The tracked node's API object (none is made), or null.
    INode* GetAutoTrackTarget() override;
    /// The tracking offset.
    TorvaneMath::CVector3 GetAutoTrackOffset() override;
    /// The local direction turned towards the tracked node.
    TorvaneMath::CVector3 GetAutoTrackLocalDirection() override;
    /// Inverts the attached objects' visibility, and the descendants' with cascade.
    void FlipVisibility(bool cascade) override;
    /// Resets the local orientation to identity.
    void ResetOrientation() override { GetOgreObject()->resetOrientation(); }
    /// Sets whether the node inherits its parent's scale.
    void SetInheritScale(bool inherit) override { GetOgreObject()->setInheritScale(inherit); }
    /// True when the node inherits its parent's scale.
    bool GetInheritScale() override { return GetOgreObject()->getInheritScale(); }
    /// Shows or hides the bounding box.
    void ShowBoundingBox(bool show) override { GetOgreObject()->showBoundingBox(show); }
    /// True when the bounding box is shown.
    bool GetShowBoundingBox() override { return GetOgreObject()->getShowBoundingBox(); }
    /// The world position.
    TorvaneMath::CVector3 GetWorldPosition() override { return GetAbsolutePosition(); }
    /// The world orientation.
    TorvaneMath::CQuaternion GetWorldOrientation() override { return GetAbsoluteOrientation(); }
    /// Keeps the local transform as the initial state.
    void SetInitialState() override { GetOgreObject()->setInitialState(); }
    /// Restores the initial state.
    void ResetToInitialState() override { GetOgreObject()->resetToInitialState(); }
    /// The initial position.
    TorvaneMath::CVector3 GetInitialPosition() override;
    /// The initial orientation.
    TorvaneMath::CQuaternion GetInitialOrientation() override;
    /// The initial scale.
    TorvaneMath::CVector3 GetInitialScale() override;
    /// Updates the world transform now.
    void ForceUpdate(bool updateChildren, bool parentHasChanged) override;
    /// Recomputes the bounds from the objects and children.
    void UpdateBounds() override { GetOgreObject()->_updateBounds(); }
    /// The local axes.
    TorvaneMath::CMatrix3 GetLocalAxes() override;
    /// The world transform, scale included.
    TorvaneMath::CMatrix4 GetFullTransform() override;
    /// The world transform without scale.
    TorvaneMath::CMatrix4 GetUnscaledWorldTransform() override;

    // ---- zones: E_INVALID_OPERATION on a node of any other scene manager -----------------
    /// The home zone's API object, through the facade's zones.
    IZone* GetHomeZone() override;
    /// Sets the home zone.
    void SetHomeZone(IZone* zone) override;
    /// Anchors the node to the zone.
    void AnchorToHomeZone(IZone* zone) override;
    /// True when the node is anchored.
    bool IsAnchored() override;
    /// Sets whether the node may visit other zones.
    void AllowToVisit(bool allow) override;
    /// True when the node may visit other zones.
    bool AllowedToVisit() override;
    /// Adds the zone to the zones being visited.
    void AddZoneToVisitingZonesMap(IZone* zone) override;
    /// Forgets the zones being visited.
    void ClearVisitingZonesMap() override;
    /// Removes the node from the zones it visited.
    void ClearNodeFromVisitedZones() override;
    /// Drops every reference to the zone.
    void RemoveReferencesToZone(IZone* zone) override;
    /// True when the node visits the zone.
    bool IsVisitingZone(IZone* zone) override;
    /// Works out again which zones the node is in.
    void UpdateZoneData() override;
    /// Enables or disables the node in its zones.
    void Enable(bool enabled) override;
    /// True when the node is enabled in its zones.
    bool IsEnabled() override;
    /// The orientation with one part replaced, built on the parts as last
    /// written: the four parts of a saved orientation written in turn give
    /// it back.
    Ogre::Quaternion WrittenOrientationWith(Ogre::Real Ogre::Quaternion::*part, Ogre::Real value) const;
    /// Turns the node to an orientation built by WrittenOrientationWith.
    void SetWrittenOrientation(const Ogre::Quaternion& orientation);

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Tells whether an attached object is of one kind.
    typedef bool (*KindTest)(Ogre::MovableObject* object);

    /// The attached object of that name; Ogre's failure for an unknown name
    /// as E_ITEM_NOT_FOUND naming `operation`.
    Ogre::MovableObject* AttachedNamed(const std::string& name, const char* operation) const;
    /// Has-attached: false for an unknown name or another kind.
    bool HasOfKind(const std::string& name, KindTest isKind) const;
    /// Get-attached: the API object linked to the object of that name when
    /// it is of the kind (none is made), else null; E_ITEM_NOT_FOUND naming
    /// `operation` for an unknown name.
    template <class I>
    I* LinkedOfKind(const std::string& name, KindTest isKind, const char* operation) const;
    /// Attach: hangs the API object's Ogre object (an O) on the node; W is
    /// the kind's wrapper, when it wraps another interface than I.
    template <class O, class I, class W = CWrapper<I, O>>
    void AttachWrapped(I* api, const char* operation);
    /// A child made under that name (Ogre's failures as E_ALREADY_EXISTS), linked and
    /// placed in the default zone on a zone scene.
    INode* MakeChild(const std::string& name, const TorvaneMath::CVector3& translate,
                     const TorvaneMath::CQuaternion& rotate);
    /// The child node at index; E_ITEM_NOT_FOUND naming `operation` past the last one.
    Ogre::SceneNode* ChildAt(unsigned short index, const char* operation) const;

    /// The orientation as its parts were last written, before Ogre normalised
    /// it: the next part goes into this one, so a part written between the
    /// others is not mixed with a normalised remainder.
    Ogre::Quaternion writtenOrientation;
};

}

#endif
