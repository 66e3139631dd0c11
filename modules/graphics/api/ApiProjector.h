#ifndef PRISMANE_APIPROJECTOR_H
#define PRISMANE_APIPROJECTOR_H

// The API object of a projector: the frustum half of a camera. Every
// operation reads or writes the projector's frustum; the frustum's user
// bindings hold the link, so the API object goes with the projector.

#include "Wrapper.h"

#include <Projector.h>

#include <OGRE/OgreFrustum.h>

#include <string>

namespace TorvaneApi
{

/// A projector of the scene (object type 5).
class CProjector : public CWrapper<IProjector, Ogre::Frustum>
{
public:
    /// Wraps the projector manager's item; the object is named like the item.
    CProjector(Prismane::CProjector_* item, const FacadeRef& facade);

    /// The property table every projector shares.
    static const Core::CPropertyTable& ClassProperties();

    /// A new projector of that name through the facade, with this
    /// projector's stored values; null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// The facade that handed the projector out, or null.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    /// Vertical field of view.
    void SetFov(const TorvaneMath::CRadian& angle) override;
    /// Vertical field of view.
    TorvaneMath::CRadian GetFov() override;
    /// Near clip distance.
    void SetNearClipDistance(float distance) override;
    /// Near clip distance.
    float GetNearClipDistance() override;
    /// Far clip distance.
    void SetFarClipDistance(float distance) override;
    /// Far clip distance.
    float GetFarClipDistance() override;
    /// Width-to-height ratio.
    void SetAspectRatio(float ratio) override;
    /// Width-to-height ratio.
    float GetAspectRatio() override;
    /// Shows or hides the frustum.
    void SetVisible(bool visible) override;
    /// Whether the point lies in the frustum.
    bool IsPointVisible(const TorvaneMath::CVector3& point) override;
    /// Mirrors the frustum in the plane; code 2 for a plane this module did not make.
    void EnableReflection(IPlane* plane) override;
    /// Stops mirroring.
    void DisableReflection() override;
    /// Whether the frustum is mirrored.
    bool IsReflected() override;
    /// Shifts the frustum.
    void SetFrustumOffset(float x, float y) override;
    /// Sideways shift of the frustum.
    float GetFrustumOffsetX() override;
    /// Upward shift of the frustum.
    float GetFrustumOffsetY() override;
    /// Focal length.
    void SetFocalLength(float length) override;
    /// Focal length.
    float GetFocalLength() override;
    /// Whether a caller's view matrix is used.
    bool IsCustomViewMatrixEnabled() override;
    /// The node the frustum hangs from (a tag point's: the mesh instance's), or null.
    INode* GetParentNode() override;
    /// The tag point the frustum hangs from, or null.
    ITagPoint* GetParentTagPoint() override;
    /// Flags viewports select the frustum by.
    void SetVisibilityFlags(unsigned int flags) override;
    /// Adds visibility flags.
    void AddVisibilityFlags(unsigned int flags) override;
    /// Removes visibility flags.
    void RemoveVisibilityFlags(unsigned int flags) override;
    /// Flags viewports select the frustum by.
    unsigned int GetVisibilityFlags() override;
    /// 0 orthographic, 1 perspective.
    void SetProjectionType(short type) override;
    /// 0 orthographic, 1 perspective.
    short GetProjectionType() override;
    /// Projection matrix in the render system's form.
    TorvaneMath::CMatrix4 GetProjectionMatrixRS() override;
    /// Projection matrix with the render system's depth range.
    TorvaneMath::CMatrix4 GetProjectionMatrixWithRSDepth() override;
    /// Projection matrix.
    TorvaneMath::CMatrix4 GetProjectionMatrix() override;
    /// Uses the caller's view matrix, or the computed one again.
    void SetCustomViewMatrix(bool enable, TorvaneMath::CMatrix4 matrix) override;
    /// View matrix.
    TorvaneMath::CMatrix4 GetViewMatrix() override;
    /// Uses the caller's projection matrix, or the computed one again.
    void SetCustomProjectionMatrix(bool enable, const TorvaneMath::CMatrix4& matrix) override;
    /// Whether a caller's projection matrix is used.
    bool IsCustomProjectionMatrixEnabled() override;
    /// World transform of the frustum's renderable.
    TorvaneMath::CMatrix4 GetWorldTransforms() override;
    /// Matrix that mirrors the frustum.
    TorvaneMath::CMatrix4 GetReflectionMatrix() override;
    /// Clips at the plane; code 2 for a plane this module did not make.
    void EnableCustomNearClipPlane(IPlane* plane) override;
    /// Back to the ordinary near clip plane.
    void DisableCustomNearClipPlane() override;
    /// Whether a caller's plane clips the frustum.
    bool IsCustomNearClipPlaneEnabled() override;
    /// Whether the renderable ignores the projection matrix.
    void SetUseIdentityProjection(bool use) override;
    /// Whether the renderable ignores the projection matrix.
    bool GetUseIdentityProjection() override;
    /// Whether the renderable ignores the view matrix.
    void SetUseIdentityView(bool use) override;
    /// Whether the renderable ignores the view matrix.
    bool GetUseIdentityView() override;
    /// Field of view 45 degrees, near clip distance size.y, orthographic
    /// window size.x by size.y.
    void SetProjectionSize(const TorvaneMath::CVector2& size) override;

    /// The projector manager's item the object stands for.
    Prismane::CProjector_* GetItem() const { return item; }

protected:
    const Core::CPropertyTable* _GetPropertyTable() const override;

private:
    /// The projector manager's item (borrowed): it owns the frustum.
    Prismane::CProjector_* item;
};

}

#endif
