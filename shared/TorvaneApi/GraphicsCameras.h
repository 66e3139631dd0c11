#ifndef TORVANEAPI_GRAPHICSCAMERAS_H
#define TORVANEAPI_GRAPHICSCAMERAS_H

// Cameras, projectors and lights.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// How a camera renders what it sees; the renderer's polygon-mode numbers.
/// The underlying type is fixed so that values outside the list pass
/// through unchanged (the camera ignores them).
enum SCENE_DETAIL_LEVEL : int
{
    GSDL_POINTS = 1,
    GSDL_WIREFRAME = 2,
    GSDL_SOLID = 3
};

/// The kinds of light; the renderer's light-type numbers. The underlying
/// type is fixed so that values outside the list pass through unchanged
/// (the light ignores them).
enum LIGHT_TYPES : int
{
    GLT_POINT = 0,
    GLT_DIRECTIONAL = 1,
    GLT_SPOTLIGHT = 2
};

/// A camera of the scene (object type 4).
class ICamera : public Core::CBase
{
public:
    // Clone: Core::CBase's
    /// Projects a world point to the screen: x, y in 0 to 1 (y down) and the projected size in z, w; (-1, -1, 0, 0) when off screen.
    virtual TorvaneMath::CVector4 Project3DPointAndSize(const TorvaneMath::CVector3& point, const TorvaneMath::CVector2& size) { NotYetImplemented("TorvaneApi::ICamera::Project3DPointAndSize"); }
    /// The graphics interface that owns the camera.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::ICamera::GetParent"); }
    /// Renders through this camera as points, wireframe or solid; other values change nothing.
    virtual void SetDetailLevel(SCENE_DETAIL_LEVEL level) { NotYetImplemented("TorvaneApi::ICamera::SetDetailLevel"); }
    /// How the camera renders: points, wireframe or solid.
    virtual SCENE_DETAIL_LEVEL GetDetailLevel() { NotYetImplemented("TorvaneApi::ICamera::GetDetailLevel"); }
    /// Places the camera, relative to its parent node.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::ICamera::SetPosition"); }
    /// The camera's position relative to its parent node.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::ICamera::GetPosition"); }
    /// Moves the camera by the offset, in its parent's axes.
    virtual void Move(const TorvaneMath::CVector3& offset) { NotYetImplemented("TorvaneApi::ICamera::Move"); }
    /// Moves the camera by the offset along its own axes.
    virtual void MoveRelative(const TorvaneMath::CVector3& offset) { NotYetImplemented("TorvaneApi::ICamera::MoveRelative"); }
    /// Aims the camera along the direction.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) { NotYetImplemented("TorvaneApi::ICamera::SetDirection"); }
    /// The direction the camera looks along, relative to its parent node.
    virtual TorvaneMath::CVector3 GetDirection() { NotYetImplemented("TorvaneApi::ICamera::GetDirection"); }
    /// The camera's up vector, relative to its parent node.
    virtual TorvaneMath::CVector3 GetUp() { NotYetImplemented("TorvaneApi::ICamera::GetUp"); }
    /// The camera's right vector, relative to its parent node.
    virtual TorvaneMath::CVector3 GetRight() { NotYetImplemented("TorvaneApi::ICamera::GetRight"); }
    /// Turns the camera to look at the target point.
    virtual void LookAt(const TorvaneMath::CVector3& target) { NotYetImplemented("TorvaneApi::ICamera::LookAt"); }
    /// Turns the camera about its Z axis.
    virtual void Roll(const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::ICamera::Roll"); }
    /// Turns the camera about its Y axis (the fixed yaw axis when one is set).
    virtual void Yaw(const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::ICamera::Yaw"); }
    /// Turns the camera about its X axis.
    virtual void Pitch(const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::ICamera::Pitch"); }
    /// Turns the camera about the axis by the angle.
    virtual void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::ICamera::Rotate"); }
    /// Turns the camera by the quaternion.
    virtual void Rotate(const TorvaneMath::CQuaternion& rotation) { NotYetImplemented("TorvaneApi::ICamera::Rotate"); }
    /// Makes yaw turn about a fixed axis, or about the camera's own Y axis.
    virtual void SetFixedYawAxis(bool useFixed, const TorvaneMath::CVector3& axis) { NotYetImplemented("TorvaneApi::ICamera::SetFixedYawAxis"); }
    /// Sets the camera's orientation relative to its parent node.
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) { NotYetImplemented("TorvaneApi::ICamera::SetOrientation"); }
    /// The camera's orientation relative to its parent node.
    virtual TorvaneMath::CQuaternion GetOrientation() { NotYetImplemented("TorvaneApi::ICamera::GetOrientation"); }
    /// The camera's orientation in world space.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() { NotYetImplemented("TorvaneApi::ICamera::GetAbsoluteOrientation"); }
    /// The camera's position in world space.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() { NotYetImplemented("TorvaneApi::ICamera::GetAbsolutePosition"); }
    /// The camera's direction in world space.
    virtual TorvaneMath::CVector3 GetAbsoluteDirection() { NotYetImplemented("TorvaneApi::ICamera::GetAbsoluteDirection"); }
    /// Sets the level-of-detail bias of everything seen through the camera.
    virtual void SetLodBias(float factor) { NotYetImplemented("TorvaneApi::ICamera::SetLodBias"); }
    /// The level-of-detail bias of the camera.
    virtual float GetLoadBias() { NotYetImplemented("TorvaneApi::ICamera::GetLoadBias"); }
    /// Restricts the camera to a part of its viewport (relative coordinates).
    virtual void SetWindow(float left, float top, float right, float bottom) { NotYetImplemented("TorvaneApi::ICamera::SetWindow"); }
    /// Removes the restriction set by SetWindow.
    virtual void ResetWindow() { NotYetImplemented("TorvaneApi::ICamera::ResetWindow"); }
    /// Whether a window restricts the camera.
    virtual bool IsWindowSet() { NotYetImplemented("TorvaneApi::ICamera::IsWindowSet"); }
    /// The viewport the camera last rendered into.
    virtual IViewport* GetViewport() { NotYetImplemented("TorvaneApi::ICamera::GetViewport"); }
    /// Sets the vertical field of view.
    virtual void SetFov(const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::ICamera::SetFov"); }
    /// The vertical field of view.
    virtual TorvaneMath::CRadian GetFov() { NotYetImplemented("TorvaneApi::ICamera::GetFov"); }
    /// Sets the distance of the near clip plane.
    virtual void SetNearClipDistance(float distance) { NotYetImplemented("TorvaneApi::ICamera::SetNearClipDistance"); }
    /// The distance of the near clip plane.
    virtual float GetNearClipDistance() { NotYetImplemented("TorvaneApi::ICamera::GetNearClipDistance"); }
    /// Sets the distance of the far clip plane.
    virtual void SetFarClipDistance(float distance) { NotYetImplemented("TorvaneApi::ICamera::SetFarClipDistance"); }
    /// The distance of the far clip plane.
    virtual float GetFarClipDistance() { NotYetImplemented("TorvaneApi::ICamera::GetFarClipDistance"); }
    /// Sets the width-to-height ratio of the view.
    virtual void SetAspectRatio(float ratio) { NotYetImplemented("TorvaneApi::ICamera::SetAspectRatio"); }
    /// The width-to-height ratio of the view.
    virtual float GetAspectRatio() { NotYetImplemented("TorvaneApi::ICamera::GetAspectRatio"); }
    /// Shows or hides the camera.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::ICamera::SetVisible"); }
    /// Whether the point lies inside the camera's view.
    virtual bool IsPointVisible(const TorvaneMath::CVector3& point) { NotYetImplemented("TorvaneApi::ICamera::IsPointVisible"); }
    /// Renders the view mirrored in the plane.
    virtual void EnableReflection(IPlane* plane) { NotYetImplemented("TorvaneApi::ICamera::EnableReflection"); }
    /// Stops mirroring the view.
    virtual void DisableReflection() { NotYetImplemented("TorvaneApi::ICamera::DisableReflection"); }
    /// Whether the view is mirrored in a plane.
    virtual bool IsReflected() { NotYetImplemented("TorvaneApi::ICamera::IsReflected"); }
    /// The camera's up vector in world space.
    virtual TorvaneMath::CVector3 GetRealUp() { NotYetImplemented("TorvaneApi::ICamera::GetRealUp"); }
    /// The camera's right vector in world space.
    virtual TorvaneMath::CVector3 GetRealRight() { NotYetImplemented("TorvaneApi::ICamera::GetRealRight"); }
    /// Keeps the camera aimed at the target node (plus the offset) while enabled.
    virtual void SetAutoTracking(bool enabled, INode* target, const TorvaneMath::CVector3& offset) { NotYetImplemented("TorvaneApi::ICamera::SetAutoTracking"); }
    /// Sets the level-of-detail bias of everything seen through the camera.
    virtual void SetLODBias(float factor) { NotYetImplemented("TorvaneApi::ICamera::SetLODBias"); }
    /// The level-of-detail bias of the camera.
    virtual float GetLODBias() { NotYetImplemented("TorvaneApi::ICamera::GetLODBias"); }
    /// Shifts the view frustum sideways and up, as stereo rendering needs.
    virtual void SetFrustumOffset(float x, float y) { NotYetImplemented("TorvaneApi::ICamera::SetFrustumOffset"); }
    /// The sideways shift of the view frustum.
    virtual float GetFrustumOffsetX() { NotYetImplemented("TorvaneApi::ICamera::GetFrustumOffsetX"); }
    /// The upward shift of the view frustum.
    virtual float GetFrustumOffsetY() { NotYetImplemented("TorvaneApi::ICamera::GetFrustumOffsetY"); }
    /// Sets the focal length.
    virtual void SetFocalLength(float length) { NotYetImplemented("TorvaneApi::ICamera::SetFocalLength"); }
    /// The focal length.
    virtual float GetFocalLength() { NotYetImplemented("TorvaneApi::ICamera::GetFocalLength"); }
    /// Whether a view matrix of the caller's replaces the computed one.
    virtual bool IsCustomViewMatrixEnabled() { NotYetImplemented("TorvaneApi::ICamera::IsCustomViewMatrixEnabled"); }
    /// The camera's position in world space.
    virtual TorvaneMath::CVector3 GetWorldPosition() { NotYetImplemented("TorvaneApi::ICamera::GetWorldPosition"); }
    /// The camera's orientation in world space.
    virtual TorvaneMath::CQuaternion GetWorldOrientation() { NotYetImplemented("TorvaneApi::ICamera::GetWorldOrientation"); }
    /// The scene node the camera is attached to, or null.
    virtual INode* GetParentNode() { NotYetImplemented("TorvaneApi::ICamera::GetParentNode"); }
    /// The tag point the camera is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() { NotYetImplemented("TorvaneApi::ICamera::GetParentTagPoint"); }
    /// Sets the distance beyond which the camera is not rendered.
    virtual void SetRenderingDistance(float distance) { NotYetImplemented("TorvaneApi::ICamera::SetRenderingDistance"); }
    /// The distance beyond which the camera is not rendered.
    virtual float GetRenderingDistance() { NotYetImplemented("TorvaneApi::ICamera::GetRenderingDistance"); }
    /// Sets the flags scene queries select the camera by.
    virtual void SetQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::ICamera::SetQueryFlags"); }
    /// The flags scene queries select the camera by.
    virtual unsigned int GetQueryFlags() { NotYetImplemented("TorvaneApi::ICamera::GetQueryFlags"); }
    /// Sets the flags viewports select the camera by.
    virtual void SetVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::ICamera::SetVisibilityFlags"); }
    /// Adds flags to the camera's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::ICamera::AddVisibilityFlags"); }
    /// Removes flags from the camera's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::ICamera::RemoveVisibilityFlags"); }
    /// The flags viewports select the camera by.
    virtual unsigned int GetVisibilityFlags() { NotYetImplemented("TorvaneApi::ICamera::GetVisibilityFlags"); }
    /// Sets the projection: 0 orthographic, 1 perspective.
    virtual void SetProjectionType(short type) { NotYetImplemented("TorvaneApi::ICamera::SetProjectionType"); }
    /// The projection: 0 orthographic, 1 perspective.
    virtual short GetProjectionType() { NotYetImplemented("TorvaneApi::ICamera::GetProjectionType"); }
    /// The projection matrix in the render system's own form.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrixRS() { NotYetImplemented("TorvaneApi::ICamera::GetProjectionMatrixRS"); }
    /// The projection matrix with the render system's depth range.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrixWithRSDepth() { NotYetImplemented("TorvaneApi::ICamera::GetProjectionMatrixWithRSDepth"); }
    /// The projection matrix.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrix() { NotYetImplemented("TorvaneApi::ICamera::GetProjectionMatrix"); }
    /// Replaces the computed view matrix with the caller's, or goes back to the computed one.
    virtual void SetCustomViewMatrix(bool enable, TorvaneMath::CMatrix4 matrix) { NotYetImplemented("TorvaneApi::ICamera::SetCustomViewMatrix"); }
    /// Sets whether the camera's rendering distance limits what it renders.
    virtual void SetUseRenderingDistance(bool use) { NotYetImplemented("TorvaneApi::ICamera::SetUseRenderingDistance"); }
    /// Whether the camera's rendering distance limits what it renders.
    virtual bool GetUseRenderingDistance() { NotYetImplemented("TorvaneApi::ICamera::GetUseRenderingDistance"); }
    /// The view matrix, optionally without reflection or custom settings of other frusta.
    virtual TorvaneMath::CMatrix4 GetViewMatrix(bool ownFrustumOnly) { NotYetImplemented("TorvaneApi::ICamera::GetViewMatrix"); }
    /// The view matrix.
    virtual TorvaneMath::CMatrix4 GetViewMatrix() { NotYetImplemented("TorvaneApi::ICamera::GetViewMatrix"); }
    /// Replaces the computed projection matrix with the caller's, or goes back to the computed one.
    virtual void SetCustomProjectionMatrix(bool enable, const TorvaneMath::CMatrix4& matrix) { NotYetImplemented("TorvaneApi::ICamera::SetCustomProjectionMatrix"); }
    /// Whether a projection matrix of the caller's replaces the computed one.
    virtual bool IsCustomProjectionMatrixEnabled() { NotYetImplemented("TorvaneApi::ICamera::IsCustomProjectionMatrixEnabled"); }
    /// The world transform of the camera's own renderable.
    virtual TorvaneMath::CMatrix4 GetWorldTransforms() { NotYetImplemented("TorvaneApi::ICamera::GetWorldTransforms"); }
    /// The squared distance of this camera as seen from the other camera.
    virtual float GetSquaredViewDepth(const ICamera* camera) { NotYetImplemented("TorvaneApi::ICamera::GetSquaredViewDepth"); }
    /// The lights that affect the camera's renderable, in the renderer's order (null for a light without an API object).
    virtual std::vector<ILight*> GetLights() { NotYetImplemented("TorvaneApi::ICamera::GetLights"); }
    /// The matrix that mirrors the view in the reflection plane.
    virtual TorvaneMath::CMatrix4 GetReflectionMatrix() { NotYetImplemented("TorvaneApi::ICamera::GetReflectionMatrix"); }
    /// Clips the view at the plane instead of the near clip plane.
    virtual void EnableCustomNearClipPlane(IPlane* plane) { NotYetImplemented("TorvaneApi::ICamera::EnableCustomNearClipPlane"); }
    /// Goes back to the ordinary near clip plane.
    virtual void DisableCustomNearClipPlane() { NotYetImplemented("TorvaneApi::ICamera::DisableCustomNearClipPlane"); }
    /// Whether a plane of the caller's replaces the near clip plane.
    virtual bool IsCustomNearClipPlaneEnabled() { NotYetImplemented("TorvaneApi::ICamera::IsCustomNearClipPlaneEnabled"); }
    /// The lights that affect the camera, in the renderer's order (null for a light without an API object).
    virtual std::vector<ILight*> QueryLights() { NotYetImplemented("TorvaneApi::ICamera::QueryLights"); }
    /// Sets whether the camera casts shadows.
    virtual void SetCastShadows(bool cast) { NotYetImplemented("TorvaneApi::ICamera::SetCastShadows"); }
    /// Whether the camera casts shadows.
    virtual bool GetCastShadows() { NotYetImplemented("TorvaneApi::ICamera::GetCastShadows"); }
    /// How far the light's stencil shadows are extruded for this camera.
    virtual float GetPointExtrusionDistance(const ILight* light) { NotYetImplemented("TorvaneApi::ICamera::GetPointExtrusionDistance"); }
    /// The renderer's type flags of a camera.
    virtual unsigned int GetTypeFlags() { NotYetImplemented("TorvaneApi::ICamera::GetTypeFlags"); }
    /// Sets whether the camera's renderable ignores the projection matrix.
    virtual void SetUseIdentityProjection(bool use) { NotYetImplemented("TorvaneApi::ICamera::SetUseIdentityProjection"); }
    /// Whether the camera's renderable ignores the projection matrix.
    virtual bool GetUseIdentityProjection() { NotYetImplemented("TorvaneApi::ICamera::GetUseIdentityProjection"); }
    /// Sets whether the camera's renderable ignores the view matrix.
    virtual void SetUseIdentityView(bool use) { NotYetImplemented("TorvaneApi::ICamera::SetUseIdentityView"); }
    /// Whether the camera's renderable ignores the view matrix.
    virtual bool GetUseIdentityView() { NotYetImplemented("TorvaneApi::ICamera::GetUseIdentityView"); }
    /// Always false.
    virtual bool GetNormaliseNormals() { NotYetImplemented("TorvaneApi::ICamera::GetNormaliseNormals"); }
    /// Whether the camera's renderable casts shadows.
    virtual bool GetCastsShadows() { NotYetImplemented("TorvaneApi::ICamera::GetCastsShadows"); }
    /// Sets a shader parameter of the camera's renderable.
    virtual void SetCustomParameter(unsigned int index, const TorvaneMath::CVector4& value) { NotYetImplemented("TorvaneApi::ICamera::SetCustomParameter"); }
    /// A shader parameter of the camera's renderable.
    virtual TorvaneMath::CVector4 GetCustomParameter(unsigned int index) { NotYetImplemented("TorvaneApi::ICamera::GetCustomParameter"); }
    /// Sets whether the camera's detail level may override the renderable's polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) { NotYetImplemented("TorvaneApi::ICamera::SetPolygonModeOverrideable"); }
    /// Whether the camera's detail level may override the renderable's polygon mode.
    virtual bool GetPolygonModeOverrideable() { NotYetImplemented("TorvaneApi::ICamera::GetPolygonModeOverrideable"); }
    /// The mask of lights that affect the camera.
    virtual unsigned int GetLightMask() { NotYetImplemented("TorvaneApi::ICamera::GetLightMask"); }
    /// Sets the mask of lights that affect the camera.
    virtual void SetLightMask(unsigned int mask) { NotYetImplemented("TorvaneApi::ICamera::SetLightMask"); }
    /// Sets the size of the orthographic view.
    virtual void SetOrthoWindow(float width, float height) { NotYetImplemented("TorvaneApi::ICamera::SetOrthoWindow"); }
    /// Sets the width of the orthographic view (the height follows the aspect ratio).
    virtual void SetOrthoWindowWidth(float width) { NotYetImplemented("TorvaneApi::ICamera::SetOrthoWindowWidth"); }
    /// Sets the height of the orthographic view (the width follows the aspect ratio).
    virtual void SetOrthoWindowHeight(float height) { NotYetImplemented("TorvaneApi::ICamera::SetOrthoWindowHeight"); }
    /// The width of the orthographic view.
    virtual float GetOrthoWindowWidth() { NotYetImplemented("TorvaneApi::ICamera::GetOrthoWindowWidth"); }
    /// The height of the orthographic view.
    virtual float GetOrthoWindowHeight() { NotYetImplemented("TorvaneApi::ICamera::GetOrthoWindowHeight"); }
    /// The world ray through the screen point (x, y) of a screen of width by height (0 by 0: the viewport's size).
    virtual void GetCameraToViewportRay(float x, float y, TorvaneMath::CVector3& origin, TorvaneMath::CVector3& direction, float width, float height) { NotYetImplemented("TorvaneApi::ICamera::GetCameraToViewportRay"); }
};

/// A projector (object type 5): a view frustum that renders nothing itself
/// but projects textures from its point of view; it takes its place from
/// the node it is attached to.
class IProjector : public Core::CBase
{
public:
    /// The graphics interface that owns the projector.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IProjector::GetParent"); }
    /// Sets the vertical field of view.
    virtual void SetFov(const TorvaneMath::CRadian& angle) { NotYetImplemented("TorvaneApi::IProjector::SetFov"); }
    /// The vertical field of view.
    virtual TorvaneMath::CRadian GetFov() { NotYetImplemented("TorvaneApi::IProjector::GetFov"); }
    /// Sets the distance of the near clip plane.
    virtual void SetNearClipDistance(float distance) { NotYetImplemented("TorvaneApi::IProjector::SetNearClipDistance"); }
    /// The distance of the near clip plane.
    virtual float GetNearClipDistance() { NotYetImplemented("TorvaneApi::IProjector::GetNearClipDistance"); }
    /// Sets the distance of the far clip plane.
    virtual void SetFarClipDistance(float distance) { NotYetImplemented("TorvaneApi::IProjector::SetFarClipDistance"); }
    /// The distance of the far clip plane.
    virtual float GetFarClipDistance() { NotYetImplemented("TorvaneApi::IProjector::GetFarClipDistance"); }
    /// Sets the width-to-height ratio of the projection.
    virtual void SetAspectRatio(float ratio) { NotYetImplemented("TorvaneApi::IProjector::SetAspectRatio"); }
    /// The width-to-height ratio of the projection.
    virtual float GetAspectRatio() { NotYetImplemented("TorvaneApi::IProjector::GetAspectRatio"); }
    /// Shows or hides the projector.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IProjector::SetVisible"); }
    /// Whether the point lies inside the projector's frustum.
    virtual bool IsPointVisible(const TorvaneMath::CVector3& point) { NotYetImplemented("TorvaneApi::IProjector::IsPointVisible"); }
    /// Mirrors the projection in the plane.
    virtual void EnableReflection(IPlane* plane) { NotYetImplemented("TorvaneApi::IProjector::EnableReflection"); }
    /// Stops mirroring the projection.
    virtual void DisableReflection() { NotYetImplemented("TorvaneApi::IProjector::DisableReflection"); }
    /// Whether the projection is mirrored in a plane.
    virtual bool IsReflected() { NotYetImplemented("TorvaneApi::IProjector::IsReflected"); }
    /// Shifts the frustum sideways and up.
    virtual void SetFrustumOffset(float x, float y) { NotYetImplemented("TorvaneApi::IProjector::SetFrustumOffset"); }
    /// The sideways shift of the frustum.
    virtual float GetFrustumOffsetX() { NotYetImplemented("TorvaneApi::IProjector::GetFrustumOffsetX"); }
    /// The upward shift of the frustum.
    virtual float GetFrustumOffsetY() { NotYetImplemented("TorvaneApi::IProjector::GetFrustumOffsetY"); }
    /// Sets the focal length.
    virtual void SetFocalLength(float length) { NotYetImplemented("TorvaneApi::IProjector::SetFocalLength"); }
    /// The focal length.
    virtual float GetFocalLength() { NotYetImplemented("TorvaneApi::IProjector::GetFocalLength"); }
    /// Whether a view matrix of the caller's replaces the computed one.
    virtual bool IsCustomViewMatrixEnabled() { NotYetImplemented("TorvaneApi::IProjector::IsCustomViewMatrixEnabled"); }
    /// The scene node the projector is attached to, or null.
    virtual INode* GetParentNode() { NotYetImplemented("TorvaneApi::IProjector::GetParentNode"); }
    /// The tag point the projector is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() { NotYetImplemented("TorvaneApi::IProjector::GetParentTagPoint"); }
    /// Sets the flags viewports select the projector by.
    virtual void SetVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IProjector::SetVisibilityFlags"); }
    /// Adds flags to the projector's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IProjector::AddVisibilityFlags"); }
    /// Removes flags from the projector's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IProjector::RemoveVisibilityFlags"); }
    /// The flags viewports select the projector by.
    virtual unsigned int GetVisibilityFlags() { NotYetImplemented("TorvaneApi::IProjector::GetVisibilityFlags"); }
    /// Sets the projection: 0 orthographic, 1 perspective.
    virtual void SetProjectionType(short type) { NotYetImplemented("TorvaneApi::IProjector::SetProjectionType"); }
    /// The projection: 0 orthographic (a new projector's), 1 perspective.
    virtual short GetProjectionType() { NotYetImplemented("TorvaneApi::IProjector::GetProjectionType"); }
    /// The projection matrix in the render system's own form.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrixRS() { NotYetImplemented("TorvaneApi::IProjector::GetProjectionMatrixRS"); }
    /// The projection matrix with the render system's depth range.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrixWithRSDepth() { NotYetImplemented("TorvaneApi::IProjector::GetProjectionMatrixWithRSDepth"); }
    /// The projection matrix.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrix() { NotYetImplemented("TorvaneApi::IProjector::GetProjectionMatrix"); }
    /// Replaces the computed view matrix with the caller's, or goes back to the computed one.
    virtual void SetCustomViewMatrix(bool enable, TorvaneMath::CMatrix4 matrix) { NotYetImplemented("TorvaneApi::IProjector::SetCustomViewMatrix"); }
    /// The view matrix.
    virtual TorvaneMath::CMatrix4 GetViewMatrix() { NotYetImplemented("TorvaneApi::IProjector::GetViewMatrix"); }
    /// Replaces the computed projection matrix with the caller's, or goes back to the computed one.
    virtual void SetCustomProjectionMatrix(bool enable, const TorvaneMath::CMatrix4& matrix) { NotYetImplemented("TorvaneApi::IProjector::SetCustomProjectionMatrix"); }
    /// Whether a projection matrix of the caller's replaces the computed one.
    virtual bool IsCustomProjectionMatrixEnabled() { NotYetImplemented("TorvaneApi::IProjector::IsCustomProjectionMatrixEnabled"); }
    /// The world transform of the projector's frustum.
    virtual TorvaneMath::CMatrix4 GetWorldTransforms() { NotYetImplemented("TorvaneApi::IProjector::GetWorldTransforms"); }
    /// The matrix that mirrors the projection in the reflection plane.
    virtual TorvaneMath::CMatrix4 GetReflectionMatrix() { NotYetImplemented("TorvaneApi::IProjector::GetReflectionMatrix"); }
    /// Clips the frustum at the plane instead of the near clip plane.
    virtual void EnableCustomNearClipPlane(IPlane* plane) { NotYetImplemented("TorvaneApi::IProjector::EnableCustomNearClipPlane"); }
    /// Goes back to the ordinary near clip plane.
    virtual void DisableCustomNearClipPlane() { NotYetImplemented("TorvaneApi::IProjector::DisableCustomNearClipPlane"); }
    /// Whether a plane of the caller's replaces the near clip plane.
    virtual bool IsCustomNearClipPlaneEnabled() { NotYetImplemented("TorvaneApi::IProjector::IsCustomNearClipPlaneEnabled"); }
    /// Sets whether the frustum's renderable ignores the projection matrix.
    virtual void SetUseIdentityProjection(bool use) { NotYetImplemented("TorvaneApi::IProjector::SetUseIdentityProjection"); }
    /// Whether the frustum's renderable ignores the projection matrix.
    virtual bool GetUseIdentityProjection() { NotYetImplemented("TorvaneApi::IProjector::GetUseIdentityProjection"); }
    /// Sets whether the frustum's renderable ignores the view matrix.
    virtual void SetUseIdentityView(bool use) { NotYetImplemented("TorvaneApi::IProjector::SetUseIdentityView"); }
    /// Whether the frustum's renderable ignores the view matrix.
    virtual bool GetUseIdentityView() { NotYetImplemented("TorvaneApi::IProjector::GetUseIdentityView"); }
    /// Sizes the projector's box: field of view 45 degrees, near clip distance size.y, orthographic window size.x by size.y.
    virtual void SetProjectionSize(const TorvaneMath::CVector2& size) { NotYetImplemented("TorvaneApi::IProjector::SetProjectionSize"); }
};

/// A light of the scene (object type 6). The zone operations apply when the
/// scene runs the portal-connected-zone scene manager.
class ILight : public Core::CBase
{
public:
    /// The graphics interface that owns the light.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::ILight::GetParent"); }
    /// Sets the distance from the camera beyond which the light is left out.
    virtual void SetRenderingDistance(float distance) { NotYetImplemented("TorvaneApi::ILight::SetRenderingDistance"); }
    /// The distance from the camera beyond which the light is left out.
    virtual float GetRenderingDistance() { NotYetImplemented("TorvaneApi::ILight::GetRenderingDistance"); }
    /// Makes the light a point, directional or spot light; other values change nothing.
    virtual void SetType(LIGHT_TYPES type) { NotYetImplemented("TorvaneApi::ILight::SetType"); }
    /// The light's type.
    virtual LIGHT_TYPES GetType() { NotYetImplemented("TorvaneApi::ILight::GetType"); }
    /// Sets the diffuse colour, all four channels.
    virtual void SetDiffuseColour(const CColourValue& colour) { NotYetImplemented("TorvaneApi::ILight::SetDiffuseColour"); }
    /// The diffuse colour.
    virtual CColourValue GetDiffuseColour() { NotYetImplemented("TorvaneApi::ILight::GetDiffuseColour"); }
    /// Sets the specular colour.
    virtual void SetSpecularColour(const CColourValue& colour) { NotYetImplemented("TorvaneApi::ILight::SetSpecularColour"); }
    /// The specular colour.
    virtual CColourValue GetSpecularColour() { NotYetImplemented("TorvaneApi::ILight::GetSpecularColour"); }
    /// Sets the range and the three attenuation factors.
    virtual void SetAttenuation(float range, float constant, float linear, float quadratic) { NotYetImplemented("TorvaneApi::ILight::SetAttenuation"); }
    /// The range of the light.
    virtual float GetAttenuationRange() { NotYetImplemented("TorvaneApi::ILight::GetAttenuationRange"); }
    /// The constant attenuation factor.
    virtual float GetAttenuationConstant() { NotYetImplemented("TorvaneApi::ILight::GetAttenuationConstant"); }
    /// The linear attenuation factor.
    virtual float GetAttenuationLiniar() { NotYetImplemented("TorvaneApi::ILight::GetAttenuationLiniar"); }
    /// The quadratic attenuation factor.
    virtual float GetAttenuationQuadric() { NotYetImplemented("TorvaneApi::ILight::GetAttenuationQuadric"); }
    /// Places the light, relative to its parent node.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::ILight::SetPosition"); }
    /// Aims the light, relative to its parent node.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) { NotYetImplemented("TorvaneApi::ILight::SetDirection"); }
    /// The light's position relative to its parent node.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::ILight::GetPosition"); }
    /// The light's direction relative to its parent node.
    virtual TorvaneMath::CVector3 GetDirection() { NotYetImplemented("TorvaneApi::ILight::GetDirection"); }
    /// Sets the spotlight cone: inner and outer angle and the falloff between them.
    virtual void SetSpotlightRange(const TorvaneMath::CRadian& innerAngle, const TorvaneMath::CRadian& outerAngle, float falloff) { NotYetImplemented("TorvaneApi::ILight::SetSpotlightRange"); }
    /// The inner angle of the spotlight cone.
    virtual TorvaneMath::CRadian GetSpotlightInnerAngle() { NotYetImplemented("TorvaneApi::ILight::GetSpotlightInnerAngle"); }
    /// The outer angle of the spotlight cone.
    virtual TorvaneMath::CRadian GetSpotlightOuterAngle() { NotYetImplemented("TorvaneApi::ILight::GetSpotlightOuterAngle"); }
    /// The falloff between the spotlight's inner and outer cone.
    virtual float GetSpotlightFalloff() { NotYetImplemented("TorvaneApi::ILight::GetSpotlightFalloff"); }
    /// The light's position in world space.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() { NotYetImplemented("TorvaneApi::ILight::GetAbsolutePosition"); }
    /// The light's direction in world space.
    virtual TorvaneMath::CVector3 GetAbsoluteDirection() { NotYetImplemented("TorvaneApi::ILight::GetAbsoluteDirection"); }
    /// Sets the power shaders may scale the light by.
    virtual void SetPowerScale(float power) { NotYetImplemented("TorvaneApi::ILight::SetPowerScale"); }
    /// The power shaders may scale the light by.
    virtual float GetPowerScale() { NotYetImplemented("TorvaneApi::ILight::GetPowerScale"); }
    /// Whether the light is attached to a node.
    virtual bool IsAttached() { NotYetImplemented("TorvaneApi::ILight::IsAttached"); }
    /// Whether the light is effectively visible.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::ILight::IsVisible"); }
    /// Sets whether the light casts shadows.
    virtual void SetCastShadows(bool cast) { NotYetImplemented("TorvaneApi::ILight::SetCastShadows"); }
    /// Whether the light casts shadows.
    virtual bool GetCastShadows() { NotYetImplemented("TorvaneApi::ILight::GetCastShadows"); }
    /// Switches the light on or off.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::ILight::SetVisible"); }
    /// The scene node the light is attached to, or null.
    virtual INode* GetParentNode() { NotYetImplemented("TorvaneApi::ILight::GetParentNode"); }
    /// The tag point the light is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() { NotYetImplemented("TorvaneApi::ILight::GetParentTagPoint"); }
    /// Whether the light is part of the scene graph.
    virtual bool IsInScene() { NotYetImplemented("TorvaneApi::ILight::IsInScene"); }
    /// Sets the flags scene queries select the light by.
    virtual void SetQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::ILight::SetQueryFlags"); }
    /// The flags scene queries select the light by.
    virtual unsigned int GetQueryFlags() { NotYetImplemented("TorvaneApi::ILight::GetQueryFlags"); }
    /// Sets the flags viewports select the light by.
    virtual void SetVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::ILight::SetVisibilityFlags"); }
    /// Adds flags to the light's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::ILight::AddVisibilityFlags"); }
    /// Removes flags from the light's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::ILight::RemoveVisibilityFlags"); }
    /// The flags viewports select the light by.
    virtual unsigned int GetVisibilityFlags() { NotYetImplemented("TorvaneApi::ILight::GetVisibilityFlags"); }
    /// Gives the light a new uniform shadow-camera setup and returns it.
    virtual IUniformCameraSetup* SetUniformShadowCameraSetup() { NotYetImplemented("TorvaneApi::ILight::SetUniformShadowCameraSetup"); }
    /// Gives the light a new focused shadow-camera setup and returns it.
    virtual IUniformFocusedCameraSetup* SetUniformFocusedShadowCameraSetup() { NotYetImplemented("TorvaneApi::ILight::SetUniformFocusedShadowCameraSetup"); }
    /// Gives the light a new shadow-camera setup optimal for the plane and returns it.
    virtual IPlaneOptimalCameraSetup* SetPlaneOptimalShadowCameraSetup(IPlane* plane) { NotYetImplemented("TorvaneApi::ILight::SetPlaneOptimalShadowCameraSetup"); }
    /// Gives the light a new light-space perspective shadow-camera setup and returns it.
    virtual ILISPSMCameraSetup* SetLISPSMShadowCameraSetup() { NotYetImplemented("TorvaneApi::ILight::SetLISPSMShadowCameraSetup"); }
    /// Gives the light a new parallel-split shadow-camera setup and returns it.
    virtual IPSSMCameraSetup* SetPSSMShadowCameraSetup() { NotYetImplemented("TorvaneApi::ILight::SetPSSMShadowCameraSetup"); }
    /// Goes back to the scene's shadow-camera setup.
    virtual void ResetShadowCameraSetup() { NotYetImplemented("TorvaneApi::ILight::ResetShadowCameraSetup"); }
    /// The distance beyond which the light casts no shadows.
    virtual float GetShadowFarDistance() { NotYetImplemented("TorvaneApi::ILight::GetShadowFarDistance"); }
    /// The square of the shadow far distance.
    virtual float GetShadowFarDistanceSquared() { NotYetImplemented("TorvaneApi::ILight::GetShadowFarDistanceSquared"); }
    /// Sets the distance beyond which the light casts no shadows.
    virtual void SetShadowFarDistance(float distance) { NotYetImplemented("TorvaneApi::ILight::SetShadowFarDistance"); }
    /// Goes back to the scene's shadow far distance.
    virtual void ResetShadowFarDistance() { NotYetImplemented("TorvaneApi::ILight::ResetShadowFarDistance"); }
    /// The light's mask, matched against objects' light masks.
    virtual unsigned int GetLightMask() { NotYetImplemented("TorvaneApi::ILight::GetLightMask"); }
    /// Sets the light's mask, matched against objects' light masks.
    virtual void SetLightMask(unsigned int mask) { NotYetImplemented("TorvaneApi::ILight::SetLightMask"); }
    /// Forgets every zone the light affects.
    virtual void ClearAffectedZones() { NotYetImplemented("TorvaneApi::ILight::ClearAffectedZones"); }
    /// Adds the zone to those the light affects.
    virtual void AddZoneToAffectedZonesList(IZone* zone) { NotYetImplemented("TorvaneApi::ILight::AddZoneToAffectedZonesList"); }
    /// Whether the light affects the zone.
    virtual bool AffectsZone(IZone* zone) { NotYetImplemented("TorvaneApi::ILight::AffectsZone"); }
    /// Whether the light affects a visible zone.
    virtual bool AffectsVisibleZone() { NotYetImplemented("TorvaneApi::ILight::AffectsVisibleZone"); }
    /// Sets whether the light affects a visible zone.
    virtual void SetAffectsVisibleZone(bool affects) { NotYetImplemented("TorvaneApi::ILight::SetAffectsVisibleZone"); }
    /// Recomputes the zones the light affects for the frame.
    virtual void UpdateZones(IZone* defaultZone, long frameCount) { NotYetImplemented("TorvaneApi::ILight::UpdateZones"); }
    /// Takes the zone out of those the light affects.
    virtual void RemoveZoneFromAffectedZonesList(IZone* zone) { NotYetImplemented("TorvaneApi::ILight::RemoveZoneFromAffectedZonesList"); }
};

}

#endif
