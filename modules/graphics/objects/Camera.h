#ifndef PRISMANE_CAMERA_H
#define PRISMANE_CAMERA_H

// The API object of a camera. It keeps no camera state of its own: every
// operation and every linked property reads or writes the Ogre camera.

#include "graphics/objects/FrustumWrapper.h"
#include "graphics/objects/MovableWrapper.h"

#include <OGRE/OgreCamera.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A camera of the scene.
class CCamera : public CFrustumWrapper<CMovableWrapper<ICamera, Ogre::Camera>>
{
public:
    /// Cameras are not saved with the scene unless a scene file says so.
    CCamera(Ogre::Camera* camera, const FacadeRef& theFacade);

    /// The property table every camera shares.
    static const Core::CPropertyTable& ClassProperties();

    /// A new camera of that name through the facade, with this camera's
    /// values (the second argument is not used); null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;
    /// The world point on the screen (0 to 1, y down) with its projected size;
    /// (-1, -1, 0, 0) when it is off screen or behind the camera.
    TorvaneMath::CVector4 Project3DPointAndSize(const TorvaneMath::CVector3& point,
                                                const TorvaneMath::CVector2& size) override;
    /// Points, wireframe or solid; other values change nothing.
    void SetDetailLevel(SCENE_DETAIL_LEVEL level) override;
    /// Points, wireframe, or solid for any other polygon mode.
    SCENE_DETAIL_LEVEL GetDetailLevel() override;
    /// Own position, relative to the parent node.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Own position, relative to the parent node.
    TorvaneMath::CVector3 GetPosition() override;
    /// Moves in the parent's axes.
    void Move(const TorvaneMath::CVector3& offset) override;
    /// Moves along the camera's own axes.
    void MoveRelative(const TorvaneMath::CVector3& offset) override;
    /// Own direction, relative to the parent node.
    void SetDirection(const TorvaneMath::CVector3& direction) override;
    /// Own direction, relative to the parent node.
    TorvaneMath::CVector3 GetDirection() override;
    /// Own up vector.
    TorvaneMath::CVector3 GetUp() override;
    /// Own right vector.
    TorvaneMath::CVector3 GetRight() override;
    /// Turns to the target point.
    void LookAt(const TorvaneMath::CVector3& target) override;
    /// Turns about the Z axis.
    void Roll(const TorvaneMath::CRadian& angle) override;
    /// Turns about the Y axis (the fixed yaw axis when set).
    void Yaw(const TorvaneMath::CRadian& angle) override;
    /// Turns about the X axis.
    void Pitch(const TorvaneMath::CRadian& angle) override;
    /// Turns about the axis.
    void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle) override;
    /// Turns by the rotation.
    void Rotate(const TorvaneMath::CQuaternion& rotation) override;
    /// Fixes the yaw axis, or frees it.
    void SetFixedYawAxis(bool useFixed, const TorvaneMath::CVector3& axis) override;
    /// Own orientation, relative to the parent node.
    void SetOrientation(const TorvaneMath::CQuaternion& orientation) override;
    /// Own orientation, relative to the parent node.
    TorvaneMath::CQuaternion GetOrientation() override;
    /// World orientation.
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override;
    /// World position.
    TorvaneMath::CVector3 GetAbsolutePosition() override;
    /// World direction.
    TorvaneMath::CVector3 GetAbsoluteDirection() override;
    /// Level-of-detail bias.
    void SetLodBias(float factor) override;
    /// Level-of-detail bias.
    float GetLoadBias() override;
    /// Restricts the camera to part of its viewport.
    void SetWindow(float left, float top, float right, float bottom) override;
    /// Lifts the restriction.
    void ResetWindow() override;
    /// Whether a window restricts the camera.
    bool IsWindowSet() override;
    /// The object of the viewport the camera last rendered into (made when
    /// missing); null before it rendered into one, or without a facade to
    /// link it. Ogre's failures are E_ITEM_NOT_FOUND.
    IViewport* GetViewport() override;
    /// Vertical field of view.
    void SetFov(const TorvaneMath::CRadian& angle) override;
    /// Mirrors the view in the plane; throws E_INVALID_POINTER for a plane this module did not make.
    void EnableReflection(IPlane* plane) override;
    /// World up vector.
    TorvaneMath::CVector3 GetRealUp() override;
    /// World right vector.
    TorvaneMath::CVector3 GetRealRight() override;
    /// Follows the target node plus the offset; a null target switches tracking off.
    void SetAutoTracking(bool enabled, INode* target, const TorvaneMath::CVector3& offset) override;
    /// Level-of-detail bias.
    void SetLODBias(float factor) override;
    /// Level-of-detail bias.
    float GetLODBias() override;
    /// World position.
    TorvaneMath::CVector3 GetWorldPosition() override;
    /// World orientation.
    TorvaneMath::CQuaternion GetWorldOrientation() override;
    /// Flags scene queries select the camera by.
    void SetQueryFlags(unsigned int flags) override;
    /// Flags scene queries select the camera by.
    unsigned int GetQueryFlags() override;
    /// Whether the rendering distance limits what is rendered.
    void SetUseRenderingDistance(bool use) override;
    /// Whether the rendering distance limits what is rendered.
    bool GetUseRenderingDistance() override;
    /// View matrix, optionally of this frustum only.
    TorvaneMath::CMatrix4 GetViewMatrix(bool ownFrustumOnly) override;
    /// View matrix.
    TorvaneMath::CMatrix4 GetViewMatrix() override;
    /// Squared distance as seen from the other camera; E_INVALID_POINTER for a camera this module did not make.
    float GetSquaredViewDepth(const ICamera* camera) override;
    /// Lights of the camera's renderable (null for a light without an API object).
    std::vector<ILight*> GetLights() override;
    /// Clips at the plane; throws E_INVALID_POINTER for a plane this module did not make.
    void EnableCustomNearClipPlane(IPlane* plane) override;
    /// Lights that affect the camera (null for a light without an API object).
    std::vector<ILight*> QueryLights() override;
    /// Stencil extrusion distance of the light; E_INVALID_POINTER for a light this module did not make.
    float GetPointExtrusionDistance(const ILight* light) override;
    /// Ogre's type flags of a frustum.
    unsigned int GetTypeFlags() override;
    /// Always false.
    bool GetNormaliseNormals() override { return false; }
    /// Whether the renderable casts shadows.
    bool GetCastsShadows() override;
    /// Shader parameter of the renderable.
    void SetCustomParameter(unsigned int index, const TorvaneMath::CVector4& value) override;
    /// Shader parameter of the renderable; Ogre fails for one never set.
    TorvaneMath::CVector4 GetCustomParameter(unsigned int index) override;
    /// Whether the camera's detail level overrides the renderable's.
    void SetPolygonModeOverrideable(bool overrideable) override;
    /// Whether the camera's detail level overrides the renderable's.
    bool GetPolygonModeOverrideable() override;
    /// Size of the orthographic view.
    void SetOrthoWindow(float width, float height) override;
    /// Width of the orthographic view.
    void SetOrthoWindowWidth(float width) override;
    /// Height of the orthographic view.
    void SetOrthoWindowHeight(float height) override;
    /// Width of the orthographic view.
    float GetOrthoWindowWidth() override;
    /// Height of the orthographic view.
    float GetOrthoWindowHeight() override;
    /// The world ray through (x, y) of a screen width by height (0 by 0: the
    /// viewport's own size); throws E_INVALID_OPERATION before the camera has a viewport.
    void GetCameraToViewportRay(float x, float y, TorvaneMath::CVector3& origin, TorvaneMath::CVector3& direction,
                                float width, float height) override;

    /// Sets one component (0 x, 1 y, 2 z) of the direction the orientation
    /// rows show, in the parent node's space. The rows are written one at a
    /// time: the components build on what the earlier rows asked for, so the
    /// three rows of a saved direction give exactly that direction back
    /// (each write alone would renormalise the half-written vector).
    void SetDirectionComponent(int axis, float value);

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    /// What the orientation rows asked for, unnormalised, and the direction
    /// the camera showed after it; once the camera looks elsewhere (turned
    /// by other means) the rows start again from where it looks.
    Ogre::Vector3 rowDirection = Ogre::Vector3::ZERO;
    Ogre::Vector3 rowDirectionShown = Ogre::Vector3::ZERO;
};

}

#endif
