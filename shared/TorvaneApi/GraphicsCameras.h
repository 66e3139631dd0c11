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
    virtual TorvaneMath::CVector4 Project3DPointAndSize(const TorvaneMath::CVector3& point, const TorvaneMath::CVector2& size) = 0;
    /// The graphics interface that owns the camera.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Renders through this camera as points, wireframe or solid; other values change nothing.
    virtual void SetDetailLevel(SCENE_DETAIL_LEVEL level) = 0;
    /// How the camera renders: points, wireframe or solid.
    virtual SCENE_DETAIL_LEVEL GetDetailLevel() = 0;
    /// Places the camera, relative to its parent node.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The camera's position relative to its parent node.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Moves the camera by the offset, in its parent's axes.
    virtual void Move(const TorvaneMath::CVector3& offset) = 0;
    /// Moves the camera by the offset along its own axes.
    virtual void MoveRelative(const TorvaneMath::CVector3& offset) = 0;
    /// Aims the camera along the direction.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// The direction the camera looks along, relative to its parent node.
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// The camera's up vector, relative to its parent node.
    virtual TorvaneMath::CVector3 GetUp() = 0;
    /// The camera's right vector, relative to its parent node.
    virtual TorvaneMath::CVector3 GetRight() = 0;
    /// Turns the camera to look at the target point.
    virtual void LookAt(const TorvaneMath::CVector3& target) = 0;
    /// Turns the camera about its Z axis.
    virtual void Roll(const TorvaneMath::CRadian& angle) = 0;
    /// Turns the camera about its Y axis (the fixed yaw axis when one is set).
    virtual void Yaw(const TorvaneMath::CRadian& angle) = 0;
    /// Turns the camera about its X axis.
    virtual void Pitch(const TorvaneMath::CRadian& angle) = 0;
    /// Turns the camera about the axis by the angle.
    virtual void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle) = 0;
    /// Turns the camera by the quaternion.
    virtual void Rotate(const TorvaneMath::CQuaternion& rotation) = 0;
    /// Makes yaw turn about a fixed axis, or about the camera's own Y axis.
    virtual void SetFixedYawAxis(bool useFixed, const TorvaneMath::CVector3& axis) = 0;
    /// Sets the camera's orientation relative to its parent node.
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation) = 0;
    /// The camera's orientation relative to its parent node.
    virtual TorvaneMath::CQuaternion GetOrientation() = 0;
    /// The camera's orientation in world space.
    virtual TorvaneMath::CQuaternion GetAbsoluteOrientation() = 0;
    /// The camera's position in world space.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() = 0;
    /// The camera's direction in world space.
    virtual TorvaneMath::CVector3 GetAbsoluteDirection() = 0;
    /// Sets the level-of-detail bias of everything seen through the camera.
    virtual void SetLodBias(float factor) = 0;
    /// The level-of-detail bias of the camera.
    virtual float GetLoadBias() = 0;
    /// Restricts the camera to a part of its viewport (relative coordinates).
    virtual void SetWindow(float left, float top, float right, float bottom) = 0;
    /// Removes the restriction set by SetWindow.
    virtual void ResetWindow() = 0;
    /// Whether a window restricts the camera.
    virtual bool IsWindowSet() = 0;
    /// The viewport the camera last rendered into.
    virtual IViewport* GetViewport() = 0;
    /// Sets the vertical field of view.
    virtual void SetFov(const TorvaneMath::CRadian& angle) = 0;
    /// The vertical field of view.
    virtual TorvaneMath::CRadian GetFov() = 0;
    /// Sets the distance of the near clip plane.
    virtual void SetNearClipDistance(float distance) = 0;
    /// The distance of the near clip plane.
    virtual float GetNearClipDistance() = 0;
    /// Sets the distance of the far clip plane.
    virtual void SetFarClipDistance(float distance) = 0;
    /// The distance of the far clip plane.
    virtual float GetFarClipDistance() = 0;
    /// Sets the width-to-height ratio of the view.
    virtual void SetAspectRatio(float ratio) = 0;
    /// The width-to-height ratio of the view.
    virtual float GetAspectRatio() = 0;
    /// Shows or hides the camera.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the point lies inside the camera's view.
    virtual bool IsPointVisible(const TorvaneMath::CVector3& point) = 0;
    /// Renders the view mirrored in the plane.
    virtual void EnableReflection(IPlane* plane) = 0;
    /// Stops mirroring the view.
    virtual void DisableReflection() = 0;
    /// Whether the view is mirrored in a plane.
    virtual bool IsReflected() = 0;
    /// The camera's up vector in world space.
    virtual TorvaneMath::CVector3 GetRealUp() = 0;
    /// The camera's right vector in world space.
    virtual TorvaneMath::CVector3 GetRealRight() = 0;
    /// Keeps the camera aimed at the target node (plus the offset) while enabled.
    virtual void SetAutoTracking(bool enabled, INode* target, const TorvaneMath::CVector3& offset) = 0;
    /// Sets the level-of-detail bias of everything seen through the camera.
    virtual void SetLODBias(float factor) = 0;
    /// The level-of-detail bias of the camera.
    virtual float GetLODBias() = 0;
    /// Shifts the view frustum sideways and up, as stereo rendering needs.
    virtual void SetFrustumOffset(float x, float y) = 0;
    /// The sideways shift of the view frustum.
    virtual float GetFrustumOffsetX() = 0;
    /// The upward shift of the view frustum.
    virtual float GetFrustumOffsetY() = 0;
    /// Sets the focal length.
    virtual void SetFocalLength(float length) = 0;
    /// The focal length.
    virtual float GetFocalLength() = 0;
    /// Whether a view matrix of the caller's replaces the computed one.
    virtual bool IsCustomViewMatrixEnabled() = 0;
    /// The camera's position in world space.
    virtual TorvaneMath::CVector3 GetWorldPosition() = 0;
    /// The camera's orientation in world space.
    virtual TorvaneMath::CQuaternion GetWorldOrientation() = 0;
    /// The scene node the camera is attached to, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the camera is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Sets the distance beyond which the camera is not rendered.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance beyond which the camera is not rendered.
    virtual float GetRenderingDistance() = 0;
    /// Sets the flags scene queries select the camera by.
    virtual void SetQueryFlags(unsigned int flags) = 0;
    /// The flags scene queries select the camera by.
    virtual unsigned int GetQueryFlags() = 0;
    /// Sets the flags viewports select the camera by.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// Adds flags to the camera's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes flags from the camera's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// The flags viewports select the camera by.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Sets the projection: 0 orthographic, 1 perspective.
    virtual void SetProjectionType(short type) = 0;
    /// The projection: 0 orthographic, 1 perspective.
    virtual short GetProjectionType() = 0;
    /// The projection matrix in the render system's own form.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrixRS() = 0;
    /// The projection matrix with the render system's depth range.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrixWithRSDepth() = 0;
    /// The projection matrix.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrix() = 0;
    /// Replaces the computed view matrix with the caller's, or goes back to the computed one.
    virtual void SetCustomViewMatrix(bool enable, TorvaneMath::CMatrix4 matrix) = 0;
    /// Sets whether the camera's rendering distance limits what it renders.
    virtual void SetUseRenderingDistance(bool use) = 0;
    /// Whether the camera's rendering distance limits what it renders.
    virtual bool GetUseRenderingDistance() = 0;
    /// The view matrix, optionally without reflection or custom settings of other frusta.
    virtual TorvaneMath::CMatrix4 GetViewMatrix(bool ownFrustumOnly) = 0;
    /// The view matrix.
    virtual TorvaneMath::CMatrix4 GetViewMatrix() = 0;
    /// Replaces the computed projection matrix with the caller's, or goes back to the computed one.
    virtual void SetCustomProjectionMatrix(bool enable, const TorvaneMath::CMatrix4& matrix) = 0;
    /// Whether a projection matrix of the caller's replaces the computed one.
    virtual bool IsCustomProjectionMatrixEnabled() = 0;
    /// The world transform of the camera's own renderable.
    virtual TorvaneMath::CMatrix4 GetWorldTransforms() = 0;
    /// The squared distance of this camera as seen from the other camera.
    virtual float GetSquaredViewDepth(const ICamera* camera) = 0;
    /// The lights that affect the camera's renderable, in the renderer's order (null for a light without an API object).
    virtual std::vector<ILight*> GetLights() = 0;
    /// The matrix that mirrors the view in the reflection plane.
    virtual TorvaneMath::CMatrix4 GetReflectionMatrix() = 0;
    /// Clips the view at the plane instead of the near clip plane.
    virtual void EnableCustomNearClipPlane(IPlane* plane) = 0;
    /// Goes back to the ordinary near clip plane.
    virtual void DisableCustomNearClipPlane() = 0;
    /// Whether a plane of the caller's replaces the near clip plane.
    virtual bool IsCustomNearClipPlaneEnabled() = 0;
    /// The lights that affect the camera, in the renderer's order (null for a light without an API object).
    virtual std::vector<ILight*> QueryLights() = 0;
    /// Sets whether the camera casts shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the camera casts shadows.
    virtual bool GetCastShadows() = 0;
    /// How far the light's stencil shadows are extruded for this camera.
    virtual float GetPointExtrusionDistance(const ILight* light) = 0;
    /// The renderer's type flags of a camera.
    virtual unsigned int GetTypeFlags() = 0;
    /// Sets whether the camera's renderable ignores the projection matrix.
    virtual void SetUseIdentityProjection(bool use) = 0;
    /// Whether the camera's renderable ignores the projection matrix.
    virtual bool GetUseIdentityProjection() = 0;
    /// Sets whether the camera's renderable ignores the view matrix.
    virtual void SetUseIdentityView(bool use) = 0;
    /// Whether the camera's renderable ignores the view matrix.
    virtual bool GetUseIdentityView() = 0;
    /// Always false.
    virtual bool GetNormaliseNormals() = 0;
    /// Whether the camera's renderable casts shadows.
    virtual bool GetCastsShadows() = 0;
    /// Sets a shader parameter of the camera's renderable.
    virtual void SetCustomParameter(unsigned int index, const TorvaneMath::CVector4& value) = 0;
    /// A shader parameter of the camera's renderable.
    virtual TorvaneMath::CVector4 GetCustomParameter(unsigned int index) = 0;
    /// Sets whether the camera's detail level may override the renderable's polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) = 0;
    /// Whether the camera's detail level may override the renderable's polygon mode.
    virtual bool GetPolygonModeOverrideable() = 0;
    /// The mask of lights that affect the camera.
    virtual unsigned int GetLightMask() = 0;
    /// Sets the mask of lights that affect the camera.
    virtual void SetLightMask(unsigned int mask) = 0;
    /// Sets the size of the orthographic view.
    virtual void SetOrthoWindow(float width, float height) = 0;
    /// Sets the width of the orthographic view (the height follows the aspect ratio).
    virtual void SetOrthoWindowWidth(float width) = 0;
    /// Sets the height of the orthographic view (the width follows the aspect ratio).
    virtual void SetOrthoWindowHeight(float height) = 0;
    /// The width of the orthographic view.
    virtual float GetOrthoWindowWidth() = 0;
    /// The height of the orthographic view.
    virtual float GetOrthoWindowHeight() = 0;
    /// The world ray through the screen point (x, y) of a screen of width by height (0 by 0: the viewport's size).
    virtual void GetCameraToViewportRay(float x, float y, TorvaneMath::CVector3& origin, TorvaneMath::CVector3& direction, float width, float height) = 0;
};

/// A projector (object type 5): a view frustum that renders nothing itself
/// but projects textures from its point of view; it takes its place from
/// the node it is attached to.
class IProjector : public Core::CBase
{
public:
    /// The graphics interface that owns the projector.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Sets the vertical field of view.
    virtual void SetFov(const TorvaneMath::CRadian& angle) = 0;
    /// The vertical field of view.
    virtual TorvaneMath::CRadian GetFov() = 0;
    /// Sets the distance of the near clip plane.
    virtual void SetNearClipDistance(float distance) = 0;
    /// The distance of the near clip plane.
    virtual float GetNearClipDistance() = 0;
    /// Sets the distance of the far clip plane.
    virtual void SetFarClipDistance(float distance) = 0;
    /// The distance of the far clip plane.
    virtual float GetFarClipDistance() = 0;
    /// Sets the width-to-height ratio of the projection.
    virtual void SetAspectRatio(float ratio) = 0;
    /// The width-to-height ratio of the projection.
    virtual float GetAspectRatio() = 0;
    /// Shows or hides the projector.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the point lies inside the projector's frustum.
    virtual bool IsPointVisible(const TorvaneMath::CVector3& point) = 0;
    /// Mirrors the projection in the plane.
    virtual void EnableReflection(IPlane* plane) = 0;
    /// Stops mirroring the projection.
    virtual void DisableReflection() = 0;
    /// Whether the projection is mirrored in a plane.
    virtual bool IsReflected() = 0;
    /// Shifts the frustum sideways and up.
    virtual void SetFrustumOffset(float x, float y) = 0;
    /// The sideways shift of the frustum.
    virtual float GetFrustumOffsetX() = 0;
    /// The upward shift of the frustum.
    virtual float GetFrustumOffsetY() = 0;
    /// Sets the focal length.
    virtual void SetFocalLength(float length) = 0;
    /// The focal length.
    virtual float GetFocalLength() = 0;
    /// Whether a view matrix of the caller's replaces the computed one.
    virtual bool IsCustomViewMatrixEnabled() = 0;
    /// The scene node the projector is attached to, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the projector is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Sets the flags viewports select the projector by.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// Adds flags to the projector's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes flags from the projector's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// The flags viewports select the projector by.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Sets the projection: 0 orthographic, 1 perspective.
    virtual void SetProjectionType(short type) = 0;
    /// The projection: 0 orthographic (a new projector's), 1 perspective.
    virtual short GetProjectionType() = 0;
    /// The projection matrix in the render system's own form.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrixRS() = 0;
    /// The projection matrix with the render system's depth range.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrixWithRSDepth() = 0;
    /// The projection matrix.
    virtual TorvaneMath::CMatrix4 GetProjectionMatrix() = 0;
    /// Replaces the computed view matrix with the caller's, or goes back to the computed one.
    virtual void SetCustomViewMatrix(bool enable, TorvaneMath::CMatrix4 matrix) = 0;
    /// The view matrix.
    virtual TorvaneMath::CMatrix4 GetViewMatrix() = 0;
    /// Replaces the computed projection matrix with the caller's, or goes back to the computed one.
    virtual void SetCustomProjectionMatrix(bool enable, const TorvaneMath::CMatrix4& matrix) = 0;
    /// Whether a projection matrix of the caller's replaces the computed one.
    virtual bool IsCustomProjectionMatrixEnabled() = 0;
    /// The world transform of the projector's frustum.
    virtual TorvaneMath::CMatrix4 GetWorldTransforms() = 0;
    /// The matrix that mirrors the projection in the reflection plane.
    virtual TorvaneMath::CMatrix4 GetReflectionMatrix() = 0;
    /// Clips the frustum at the plane instead of the near clip plane.
    virtual void EnableCustomNearClipPlane(IPlane* plane) = 0;
    /// Goes back to the ordinary near clip plane.
    virtual void DisableCustomNearClipPlane() = 0;
    /// Whether a plane of the caller's replaces the near clip plane.
    virtual bool IsCustomNearClipPlaneEnabled() = 0;
    /// Sets whether the frustum's renderable ignores the projection matrix.
    virtual void SetUseIdentityProjection(bool use) = 0;
    /// Whether the frustum's renderable ignores the projection matrix.
    virtual bool GetUseIdentityProjection() = 0;
    /// Sets whether the frustum's renderable ignores the view matrix.
    virtual void SetUseIdentityView(bool use) = 0;
    /// Whether the frustum's renderable ignores the view matrix.
    virtual bool GetUseIdentityView() = 0;
    /// Sizes the projector's box: field of view 45 degrees, near clip distance size.y, orthographic window size.x by size.y.
    virtual void SetProjectionSize(const TorvaneMath::CVector2& size) = 0;
};

/// A light of the scene (object type 6). The zone operations apply when the
/// scene runs the portal-connected-zone scene manager.
class ILight : public Core::CBase
{
public:
    /// The graphics interface that owns the light.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Sets the distance from the camera beyond which the light is left out.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance from the camera beyond which the light is left out.
    virtual float GetRenderingDistance() = 0;
    /// Makes the light a point, directional or spot light; other values change nothing.
    virtual void SetType(LIGHT_TYPES type) = 0;
    /// The light's type.
    virtual LIGHT_TYPES GetType() = 0;
    /// Sets the diffuse colour, all four channels.
    virtual void SetDiffuseColour(const CColourValue& colour) = 0;
    /// The diffuse colour.
    virtual CColourValue GetDiffuseColour() = 0;
    /// Sets the specular colour.
    virtual void SetSpecularColour(const CColourValue& colour) = 0;
    /// The specular colour.
    virtual CColourValue GetSpecularColour() = 0;
    /// Sets the range and the three attenuation factors.
    virtual void SetAttenuation(float range, float constant, float linear, float quadratic) = 0;
    /// The range of the light.
    virtual float GetAttenuationRange() = 0;
    /// The constant attenuation factor.
    virtual float GetAttenuationConstant() = 0;
    /// The linear attenuation factor.
    virtual float GetAttenuationLiniar() = 0;
    /// The quadratic attenuation factor.
    virtual float GetAttenuationQuadric() = 0;
    /// Places the light, relative to its parent node.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Aims the light, relative to its parent node.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// The light's position relative to its parent node.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The light's direction relative to its parent node.
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// Sets the spotlight cone: inner and outer angle and the falloff between them.
    virtual void SetSpotlightRange(const TorvaneMath::CRadian& innerAngle, const TorvaneMath::CRadian& outerAngle, float falloff) = 0;
    /// The inner angle of the spotlight cone.
    virtual TorvaneMath::CRadian GetSpotlightInnerAngle() = 0;
    /// The outer angle of the spotlight cone.
    virtual TorvaneMath::CRadian GetSpotlightOuterAngle() = 0;
    /// The falloff between the spotlight's inner and outer cone.
    virtual float GetSpotlightFalloff() = 0;
    /// The light's position in world space.
    virtual TorvaneMath::CVector3 GetAbsolutePosition() = 0;
    /// The light's direction in world space.
    virtual TorvaneMath::CVector3 GetAbsoluteDirection() = 0;
    /// Sets the power shaders may scale the light by.
    virtual void SetPowerScale(float power) = 0;
    /// The power shaders may scale the light by.
    virtual float GetPowerScale() = 0;
    /// Whether the light is attached to a node.
    virtual bool IsAttached() = 0;
    /// Whether the light is effectively visible.
    virtual bool IsVisible() = 0;
    /// Sets whether the light casts shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the light casts shadows.
    virtual bool GetCastShadows() = 0;
    /// Switches the light on or off.
    virtual void SetVisible(bool visible) = 0;
    /// The scene node the light is attached to, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the light is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Whether the light is part of the scene graph.
    virtual bool IsInScene() = 0;
    /// Sets the flags scene queries select the light by.
    virtual void SetQueryFlags(unsigned int flags) = 0;
    /// The flags scene queries select the light by.
    virtual unsigned int GetQueryFlags() = 0;
    /// Sets the flags viewports select the light by.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// Adds flags to the light's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes flags from the light's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// The flags viewports select the light by.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Gives the light a new uniform shadow-camera setup and returns it.
    virtual IUniformCameraSetup* SetUniformShadowCameraSetup() = 0;
    /// Gives the light a new focused shadow-camera setup and returns it.
    virtual IUniformFocusedCameraSetup* SetUniformFocusedShadowCameraSetup() = 0;
    /// Gives the light a new shadow-camera setup optimal for the plane and returns it.
    virtual IPlaneOptimalCameraSetup* SetPlaneOptimalShadowCameraSetup(IPlane* plane) = 0;
    /// Gives the light a new light-space perspective shadow-camera setup and returns it.
    virtual ILISPSMCameraSetup* SetLISPSMShadowCameraSetup() = 0;
    /// Gives the light a new parallel-split shadow-camera setup and returns it.
    virtual IPSSMCameraSetup* SetPSSMShadowCameraSetup() = 0;
    /// Goes back to the scene's shadow-camera setup.
    virtual void ResetShadowCameraSetup() = 0;
    /// The distance beyond which the light casts no shadows.
    virtual float GetShadowFarDistance() = 0;
    /// The square of the shadow far distance.
    virtual float GetShadowFarDistanceSquared() = 0;
    /// Sets the distance beyond which the light casts no shadows.
    virtual void SetShadowFarDistance(float distance) = 0;
    /// Goes back to the scene's shadow far distance.
    virtual void ResetShadowFarDistance() = 0;
    /// The light's mask, matched against objects' light masks.
    virtual unsigned int GetLightMask() = 0;
    /// Sets the light's mask, matched against objects' light masks.
    virtual void SetLightMask(unsigned int mask) = 0;
    /// Forgets every zone the light affects.
    virtual void ClearAffectedZones() = 0;
    /// Adds the zone to those the light affects.
    virtual void AddZoneToAffectedZonesList(IZone* zone) = 0;
    /// Whether the light affects the zone.
    virtual bool AffectsZone(IZone* zone) = 0;
    /// Whether the light affects a visible zone.
    virtual bool AffectsVisibleZone() = 0;
    /// Sets whether the light affects a visible zone.
    virtual void SetAffectsVisibleZone(bool affects) = 0;
    /// Recomputes the zones the light affects for the frame.
    virtual void UpdateZones(IZone* defaultZone, long frameCount) = 0;
    /// Takes the zone out of those the light affects.
    virtual void RemoveZoneFromAffectedZonesList(IZone* zone) = 0;
};

}

#endif
