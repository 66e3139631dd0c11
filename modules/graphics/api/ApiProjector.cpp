/*
 * Lets API callers read and change the Ogre frustum that a projector item owns. The constructor
 * takes the frustum from the item, and most methods then make one call on it, converting angles,
 * vectors and matrices on the way in or out. The property table opens the same frustum to access
 * by text. Planes, nodes and tag points cross as API objects, so they are unwrapped or looked up
 * instead of converted. Frustum values are not cached here: a getter reports what the frustum
 * holds at that moment.
 */
#include "ApiProjector.h"

#include "FrustumRows.h"
#include "OgreErrors.h"
#include "OgreValues.h"
#include "Plane.h"
#include "SceneObjects.h"

#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>

#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTagPoint.h>

namespace TorvaneApi
{

namespace
{

using Prismane::FixedText;
using Prismane::FromOgre;
using Prismane::ToOgre;

typedef Core::CPropertyTable T;
typedef CProjector C;

float Real(const std::string& text) { return Core::PropertyText::ToFloating<float>(text); }

/// The renderer's plane of a plane API object; code 2 for null or a plane
/// of another kind.
const Ogre::Plane& OgrePlaneOf(IPlane* plane, const char* function)
{
    // The cast gives null both for a null plane and for another implementation of IPlane, so one
    // test covers the two.
    const CPlane* own = dynamic_cast<const CPlane*>(plane);
    if (own == nullptr)
        Prismane::ThrowApiError(2, "Invalid plane", function, __LINE__);
    return own->GetOgrePlane();
}


}

// The item must not be null, as its frustum is read before the body runs. The pointer is kept for
// later calls, so the item has to outlive them.
CProjector::CProjector(Prismane::CProjector_* item, const FacadeRef& facade)
    : CWrapper(item->frustum.get(), facade, Core::BOT_PROJECTOR), item(item)
{
    SetName(item->name);
}

const Core::CPropertyTable& CProjector::ClassProperties()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Two rows are given here, and AddFrustumRows then adds to the same builder.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<C> builder("TorvaneApi::CProjector", Prismane::kApiSourceFile);
        builder
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the Projector",
                    [](C& c) { return c.GetOgreObject()->getName(); }, nullptr)
            .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                    "The rendering distance for this Projector. If the Projector is at a distance greater than the "
                    "main Projector for that viewport then the Projector will not be rendered",
                    [](C& c) { return FixedText(c.GetOgreObject()->getRenderingDistance()); },
                    [](C& c, const std::string& text) { c.GetOgreObject()->setRenderingDistance(Real(text)); });
        Prismane::AddFrustumRows(builder, "Projector");
        builder.DefaultOption(0);
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable* CProjector::_GetPropertyTable() const { return &ClassProperties(); }

Core::CBase* CProjector::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* facade = GetFacade();
    if (facade == nullptr)
        return nullptr;
    IProjector* copy = facade->ProjectorAdd(name);
    // When ProjectorAdd yields null, nothing is copied and the null goes back to the caller.
    if (copy != nullptr)
        Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

// Radians are the common unit of the two angle types: 45 degrees crosses as about 0.785.
void CProjector::SetFov(const TorvaneMath::CRadian& angle)
{
    GetOgreObject()->setFOVy(Ogre::Radian(angle.valueRadians()));
}

TorvaneMath::CRadian CProjector::GetFov() { return TorvaneMath::CRadian(GetOgreObject()->getFOVy().valueRadians()); }

// Ogre refuses a near distance of zero or less.
void CProjector::SetNearClipDistance(float distance) { GetOgreObject()->setNearClipDistance(distance); }

float CProjector::GetNearClipDistance() { return GetOgreObject()->getNearClipDistance(); }

// Ogre reads a far distance of 0 as an infinite view, not an empty one.
void CProjector::SetFarClipDistance(float distance) { GetOgreObject()->setFarClipDistance(distance); }

float CProjector::GetFarClipDistance() { return GetOgreObject()->getFarClipDistance(); }

// The field of view fixes the height and this ratio scales the width from it: a perspective view 2
// units high at some depth is 3 wide there with a ratio of 1.5.
void CProjector::SetAspectRatio(float ratio) { GetOgreObject()->setAspectRatio(ratio); }

float CProjector::GetAspectRatio() { return GetOgreObject()->getAspectRatio(); }

void CProjector::SetVisible(bool visible) { GetOgreObject()->setVisible(visible); }

bool CProjector::IsPointVisible(const TorvaneMath::CVector3& point) { return GetOgreObject()->isVisible(ToOgre(point)); }

void CProjector::EnableReflection(IPlane* plane)
{
    // Ogre copies a plain plane, so a later change to the API plane does not move the mirror until
    // this is called again.
    GetOgreObject()->enableReflection(OgrePlaneOf(plane, "TorvaneApi::CProjector::EnableReflection"));
}

void CProjector::DisableReflection() { GetOgreObject()->disableReflection(); }

bool CProjector::IsReflected() { return GetOgreObject()->isReflected(); }

void CProjector::SetFrustumOffset(float x, float y) { GetOgreObject()->setFrustumOffset(x, y); }

float CProjector::GetFrustumOffsetX() { return GetOgreObject()->getFrustumOffset().x; }

float CProjector::GetFrustumOffsetY() { return GetOgreObject()->getFrustumOffset().y; }

void CProjector::SetFocalLength(float length) { GetOgreObject()->setFocalLength(length); }

float CProjector::GetFocalLength() { return GetOgreObject()->getFocalLength(); }

bool CProjector::IsCustomViewMatrixEnabled() { return GetOgreObject()->isCustomViewMatrixEnabled(); }

INode* CProjector::GetParentNode()
{
    return Prismane::LinkedNode(GetOgreObject()->getParentSceneNode(), GetFacadeRef());
}

ITagPoint* CProjector::GetParentTagPoint()
{
    Ogre::Frustum* frustum = GetOgreObject();
    // The test must come before the cast below: getParentNode returns a plain node pointer, and
    // the static_cast does not check that it is a tag point. A frustum without a parent also
    // leaves here.
    if (!frustum->isParentTagPoint())
        return nullptr;
    return Prismane::LinkedObject<CTagPoint>(static_cast<Ogre::TagPoint*>(frustum->getParentNode()), GetFacadeRef());
}

void CProjector::SetVisibilityFlags(unsigned int flags) { GetOgreObject()->setVisibilityFlags(flags); }

// Set replaces the whole mask, while add and remove change just the given bits: from 6, adding 1
// gives 7, and removing 2 then gives 5.
void CProjector::AddVisibilityFlags(unsigned int flags) { GetOgreObject()->addVisibilityFlags(flags); }

void CProjector::RemoveVisibilityFlags(unsigned int flags) { GetOgreObject()->removeVisibilityFlags(flags); }

unsigned int CProjector::GetVisibilityFlags() { return GetOgreObject()->getVisibilityFlags(); }

void CProjector::SetProjectionType(short type)
{
    // The number is taken over as the enumeration value without a range check, so the caller must
    // pass one that Ogre defines.
    GetOgreObject()->setProjectionType(static_cast<Ogre::ProjectionType>(type));
}

short CProjector::GetProjectionType() { return static_cast<short>(GetOgreObject()->getProjectionType()); }

TorvaneMath::CMatrix4 CProjector::GetProjectionMatrixRS() { return FromOgre(GetOgreObject()->getProjectionMatrixRS()); }

TorvaneMath::CMatrix4 CProjector::GetProjectionMatrixWithRSDepth()
{
    return FromOgre(GetOgreObject()->getProjectionMatrixWithRSDepth());
}

TorvaneMath::CMatrix4 CProjector::GetProjectionMatrix() { return FromOgre(GetOgreObject()->getProjectionMatrix()); }

void CProjector::SetCustomViewMatrix(bool enable, TorvaneMath::CMatrix4 matrix)
{
    // Ogre's view matrix is affine, so the bottom row of the caller's matrix must be 0, 0, 0, 1
    // for it to arrive unchanged. The matrix has no effect when enable is false.
    GetOgreObject()->setCustomViewMatrix(enable, Ogre::Affine3(ToOgre(matrix)));
}

TorvaneMath::CMatrix4 CProjector::GetViewMatrix() { return FromOgre(GetOgreObject()->getViewMatrix()); }

void CProjector::SetCustomProjectionMatrix(bool enable, const TorvaneMath::CMatrix4& matrix)
{
    GetOgreObject()->setCustomProjectionMatrix(enable, ToOgre(matrix));
}

bool CProjector::IsCustomProjectionMatrixEnabled() { return GetOgreObject()->isCustomProjectionMatrixEnabled(); }

TorvaneMath::CMatrix4 CProjector::GetWorldTransforms()
{
    // Ogre writes through the pointer, and a frustum has a single world transform, so room for one
    // matrix is enough.
    Ogre::Matrix4 transform;
    GetOgreObject()->getWorldTransforms(&transform);
    return FromOgre(transform);
}

TorvaneMath::CMatrix4 CProjector::GetReflectionMatrix() { return FromOgre(GetOgreObject()->getReflectionMatrix()); }

void CProjector::EnableCustomNearClipPlane(IPlane* plane)
{
    // As with reflection, Ogre keeps a copy of the plane, so a moved plane must be passed again.
    GetOgreObject()->enableCustomNearClipPlane(
        OgrePlaneOf(plane, "TorvaneApi::CProjector::EnableCustomNearClipPlane"));
}

void CProjector::DisableCustomNearClipPlane() { GetOgreObject()->disableCustomNearClipPlane(); }

bool CProjector::IsCustomNearClipPlaneEnabled() { return GetOgreObject()->isCustomNearClipPlaneEnabled(); }

void CProjector::SetUseIdentityProjection(bool use) { GetOgreObject()->setUseIdentityProjection(use); }

bool CProjector::GetUseIdentityProjection() { return GetOgreObject()->getUseIdentityProjection(); }

void CProjector::SetUseIdentityView(bool use) { GetOgreObject()->setUseIdentityView(use); }

bool CProjector::GetUseIdentityView() { return GetOgreObject()->getUseIdentityView(); }

// Goes through the item, not straight to the frustum like the other setters. The header gives it
// effects on field of view and near distance too, so set your own values for those after this
// call, not before.
void CProjector::SetProjectionSize(const TorvaneMath::CVector2& size) { item->SetOrthoWindow(size.x, size.y); }

}
