/*
 * Presents an engine projector through the API as a frustum with a name, a property table and an
 * orthographic window. Most calls go to the Ogre frustum held by the wrapper base, while
 * SetProjectionSize goes to the engine item that owns it. Angles, sizes, planes and distance texts
 * pass through checking helpers before the frustum or item is changed. The object also keeps a
 * list of the texture units that project through it, and tells them when it is destroyed.
 */
#include "graphics/objects/ApiProjector.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/FrustumRows.h"
#include "graphics/objects/Plane.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/TextureUnitState.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTagPoint.h>

#include <algorithm>

namespace TorvaneApi
{

namespace
{

using Prismane::FixedText;
using Prismane::OgrePlaneOf;
using Prismane::FromOgre;
using Prismane::ToOgre;

typedef Core::CPropertyTable T;
typedef CProjector C;

/// The rendering distance row's number: zero or above.
float ProjectorDistance(const std::string& text)
{
    // The property's full name goes along with the text so that a rejected value can be reported
    // against it.
    return Core::ValueGuard::FiniteText<float>(text, "TorvaneApi::CProjector::Rendering_distance",
                                               Core::ValueGuard::NotNegative());
}

}

CProjector::CProjector(Prismane::CProjector_* theItem, const FacadeRef& theFacade)
    : CFrustumWrapper(theItem->frustum.get(), theFacade, Core::BOT_PROJECTOR), item(theItem)
{
    SetName(theItem->name);
}

CProjector::~CProjector()
{
    // Taken out first: each unit's ending reaches back to remove itself.
    std::vector<CTextureUnitState*> units;
    // The swap leaves the member list empty, so a unit calling RemoveProjectedUnit while it is
    // being told erases nothing from the list being walked. Iterating over the member itself would
    // have its iterators invalidated by that call.
    units.swap(projectedUnits);
    for (CTextureUnitState* unit : units)
        unit->OnProjectorGone();
}

void CProjector::AddProjectedUnit(CTextureUnitState* unit)
{
    // A unit is listed once however often it is added, so the destructor notifies it once and a
    // single removal is enough.
    if (std::find(projectedUnits.begin(), projectedUnits.end(), unit) == projectedUnits.end())
        projectedUnits.push_back(unit);
}

void CProjector::RemoveProjectedUnit(const CTextureUnitState* unit)
{
    // Removing a unit that is not listed does nothing, which the callbacks from the destructor
    // rely on.
    projectedUnits.erase(std::remove(projectedUnits.begin(), projectedUnits.end(), unit), projectedUnits.end());
}

const Core::CPropertyTable& CProjector::ClassProperties()
{
    // Built on the first call and shared by all projectors. The rows therefore take the object as
    // a parameter instead of capturing one.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<C> builder("TorvaneApi::CProjector", Core::kGraphicsApiSource);
        // The name row has no setter because it is read-only. The distance row parses its text
        // before touching the frustum, so a rejected text leaves the old distance in place.
        builder
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the Projector",
                    [](C& c) { return c.GetOgreObject()->getName(); }, nullptr)
            .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                    "The rendering distance for this Projector. If the Projector is at a distance greater than the "
                    "main Projector for that viewport then the Projector will not be rendered",
                    [](C& c) { return FixedText(c.GetOgreObject()->getRenderingDistance()); },
                    [](C& c, const std::string& text) { c.GetOgreObject()->setRenderingDistance(ProjectorDistance(text)); });
        Prismane::AddFrustumRows(builder, "TorvaneApi::CProjector", "Projector");
        builder.DefaultOption(0);
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable* CProjector::GetClassPropertyTable() const { return &ClassProperties(); }

// The second argument is ignored. The copy is a new projector made by the facade under the given
// name, and values are copied into it afterwards; without a facade, or when the facade returns
// none, the result is null.
Core::CBase* CProjector::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    IProjector* copy = graphics->ProjectorAdd(name);
    if (copy != nullptr)
        Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

void CProjector::SetFov(const TorvaneMath::CRadian& angle)
{
    // The angle is checked in radians before the frustum is changed.
    GetOgreObject()->setFOVy(Prismane::CheckedFov(angle.valueRadians(), Operation("SetFov")));
}

void CProjector::SetVisible(bool visible) { GetOgreObject()->setVisible(visible); }

void CProjector::EnableReflection(IPlane* plane)
{
    GetOgreObject()->enableReflection(OgrePlaneOf(plane, "TorvaneApi::CProjector::EnableReflection"));
}

INode* CProjector::GetParentNode()
{
    return Prismane::LinkedNode(GetOgreObject()->getParentSceneNode(), GetFacadeRef());
}

ITagPoint* CProjector::GetParentTagPoint()
{
    Ogre::Frustum* frustum = GetOgreObject();
    // Guards the static cast below, which is valid just for a tag point parent.
    if (!frustum->isParentTagPoint())
        return nullptr;
    return Prismane::LinkedObject<CTagPoint>(static_cast<Ogre::TagPoint*>(frustum->getParentNode()), GetFacadeRef());
}

void CProjector::SetVisibilityFlags(unsigned int flags) { GetOgreObject()->setVisibilityFlags(flags); }

void CProjector::AddVisibilityFlags(unsigned int flags) { GetOgreObject()->addVisibilityFlags(flags); }

void CProjector::RemoveVisibilityFlags(unsigned int flags) { GetOgreObject()->removeVisibilityFlags(flags); }

unsigned int CProjector::GetVisibilityFlags() { return GetOgreObject()->getVisibilityFlags(); }

TorvaneMath::CMatrix4 CProjector::GetViewMatrix() { return FromOgre(GetOgreObject()->getViewMatrix()); }

void CProjector::EnableCustomNearClipPlane(IPlane* plane)
{
    GetOgreObject()->enableCustomNearClipPlane(
        OgrePlaneOf(plane, "TorvaneApi::CProjector::EnableCustomNearClipPlane"));
}

void CProjector::SetProjectionSize(const TorvaneMath::CVector2& size)
{
    // Both sizes are checked before the window is set, so one bad value leaves the projection as
    // it was. C++ does not fix which argument is checked first, but both checks report the same
    // operation.
    item->SetOrthoWindow(Prismane::CheckedPositive(size.x, Operation("SetProjectionSize")),
                         Prismane::CheckedPositive(size.y, Operation("SetProjectionSize")));
}

}
