#ifndef PRISMANE_FRUSTUMWRAPPER_H
#define PRISMANE_FRUSTUMWRAPPER_H

// What the API objects over an Ogre frustum share: a camera and a projector
// hand the same frustum operations straight to Ogre. `Base` is the wrapper
// each of them builds on (a camera is also a movable object).

#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/FrustumRows.h"

#include <Core/PropertyTable.h>

#include <OGRE/OgreFrustum.h>

#include <string>

namespace TorvaneApi
{

template <class Base>
class CFrustumWrapper : public Base
{
public:
    using Base::Base;

    /// Back to the ordinary near clip plane.
    void DisableCustomNearClipPlane() override { Frustum()->disableCustomNearClipPlane(); }
    /// Stops mirroring.
    void DisableReflection() override { Frustum()->disableReflection(); }
    /// Width-to-height ratio.
    float GetAspectRatio() override { return Frustum()->getAspectRatio(); }
    /// Far clip distance.
    float GetFarClipDistance() override { return Frustum()->getFarClipDistance(); }
    /// Focal length.
    float GetFocalLength() override { return Frustum()->getFocalLength(); }
    /// Vertical field of view.
    TorvaneMath::CRadian GetFov() override { return TorvaneMath::CRadian(Frustum()->getFOVy().valueRadians()); }
    /// Sideways shift of the frustum.
    float GetFrustumOffsetX() override { return Frustum()->getFrustumOffset().x; }
    /// Upward shift of the frustum.
    float GetFrustumOffsetY() override { return Frustum()->getFrustumOffset().y; }
    /// Near clip distance.
    float GetNearClipDistance() override { return Frustum()->getNearClipDistance(); }
    /// Projection matrix.
    TorvaneMath::CMatrix4 GetProjectionMatrix() override
    {
        return Prismane::FromOgre(Frustum()->getProjectionMatrix());
    }
    /// Projection matrix in the render system's form.
    TorvaneMath::CMatrix4 GetProjectionMatrixRS() override
    {
        return Prismane::FromOgre(Frustum()->getProjectionMatrixRS());
    }
    /// Projection matrix with the render system's depth range.
    TorvaneMath::CMatrix4 GetProjectionMatrixWithRSDepth() override
    {
        return Prismane::FromOgre(Frustum()->getProjectionMatrixWithRSDepth());
    }
    /// 0 orthographic, 1 perspective.
    short GetProjectionType() override { return static_cast<short>(Frustum()->getProjectionType()); }
    /// Matrix that mirrors the frustum.
    TorvaneMath::CMatrix4 GetReflectionMatrix() override
    {
        return Prismane::FromOgre(Frustum()->getReflectionMatrix());
    }
    /// Whether the renderable ignores the projection matrix.
    bool GetUseIdentityProjection() override { return Frustum()->getUseIdentityProjection(); }
    /// Whether the renderable ignores the view matrix.
    bool GetUseIdentityView() override { return Frustum()->getUseIdentityView(); }
    /// World transform of the frustum's renderable.
    TorvaneMath::CMatrix4 GetWorldTransforms() override
    {
        Ogre::Matrix4 transform;
        Frustum()->getWorldTransforms(&transform);
        return Prismane::FromOgre(transform);
    }
    /// Whether a caller's plane clips the frustum.
    bool IsCustomNearClipPlaneEnabled() override { return Frustum()->isCustomNearClipPlaneEnabled(); }
    /// Whether a caller's projection matrix is used.
    bool IsCustomProjectionMatrixEnabled() override { return Frustum()->isCustomProjectionMatrixEnabled(); }
    /// Whether a caller's view matrix is used.
    bool IsCustomViewMatrixEnabled() override { return Frustum()->isCustomViewMatrixEnabled(); }
    /// Whether the point lies in the frustum.
    bool IsPointVisible(const TorvaneMath::CVector3& point) override
    {
        return Frustum()->isVisible(Prismane::ToOgre(point));
    }
    /// Whether the frustum is mirrored.
    bool IsReflected() override { return Frustum()->isReflected(); }
    /// Width-to-height ratio.
    void SetAspectRatio(float ratio) override
    {
        Frustum()->setAspectRatio(Prismane::CheckedPositive(ratio, Operation("SetAspectRatio")));
    }
    /// Uses the caller's projection matrix, or the computed one again.
    void SetCustomProjectionMatrix(bool enable, const TorvaneMath::CMatrix4& matrix) override
    {
        Frustum()->setCustomProjectionMatrix(enable, Prismane::ToOgre(matrix));
    }
    /// Uses the caller's view matrix, or the computed one again.
    void SetCustomViewMatrix(bool enable, TorvaneMath::CMatrix4 matrix) override
    {
        Frustum()->setCustomViewMatrix(enable, Ogre::Affine3(Prismane::ToOgre(matrix)));
    }
    /// Far clip distance.
    void SetFarClipDistance(float distance) override
    {
        Frustum()->setFarClipDistance(Prismane::CheckedFarClip(distance, Operation("SetFarClipDistance")));
    }
    /// Focal length.
    void SetFocalLength(float length) override
    {
        Frustum()->setFocalLength(Prismane::CheckedPositive(length, Operation("SetFocalLength")));
    }
    /// Shifts the frustum.
    void SetFrustumOffset(float x, float y) override
    {
        Frustum()->setFrustumOffset(Prismane::CheckedOffset(x, Operation("SetFrustumOffset")),
                                    Prismane::CheckedOffset(y, Operation("SetFrustumOffset")));
    }
    /// Near clip distance.
    void SetNearClipDistance(float distance) override
    {
        Frustum()->setNearClipDistance(Prismane::CheckedNearClip(distance, Operation("SetNearClipDistance")));
    }
    /// 0 orthographic, 1 perspective.
    void SetProjectionType(short type) override
    {
        Frustum()->setProjectionType(static_cast<Ogre::ProjectionType>(type));
    }
    /// Whether the renderable ignores the projection matrix.
    void SetUseIdentityProjection(bool use) override { Frustum()->setUseIdentityProjection(use); }
    /// Whether the renderable ignores the view matrix.
    void SetUseIdentityView(bool use) override { Frustum()->setUseIdentityView(use); }

protected:
    /// The function a refusal of operation names ("TorvaneApi::CCamera::SetFov").
    std::string Operation(const char* operation) const
    {
        return std::string(this->GetClassPropertyTable()->GetClassName()) + "::" + operation;
    }

private:
    /// The wrapped frustum.
    Ogre::Frustum* Frustum() const { return this->GetOgreObject(); }
};

}

#endif
