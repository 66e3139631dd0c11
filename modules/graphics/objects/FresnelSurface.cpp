/*
 * Passes the surface API's calls on to the wrapped water surface, checking numbers and nodes first
 * so that a refused call leaves the surface as it was. Nodes come in as API objects and go through
 * one cast to their scene nodes; the parent node goes the other way, from the surface's stored
 * name through the facade's lookup. Failures raised here name the operation the caller used.
 */
#include "graphics/objects/FresnelSurface.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreSubEntity.h>

#include <cstdint>

namespace TorvaneApi
{

namespace
{

std::string SurfaceFunction(const char* operation) { return std::string("TorvaneApi::CFresnelSurface::") + operation; }

/// A plane size the surface's 32-bit whole numbers can hold once truncated.
float PlaneSide(float side)
{
    // 2147483647 has no float of its own: the nearest is 2147483648, one too many for a signed
    // int, so the largest side that fits is 2147483520.
    return Core::ValueGuard::CheckFinite(side, [] { return SurfaceFunction("SetPlaneSize"); },
                                         Core::ValueGuard::Between(-2147483648.0, 2147483647.0));
}

/// A stored side read as unsigned, as the surface's size always was.
float StoredSide(int side) { return static_cast<float>(static_cast<std::uint32_t>(side)); }

}

CFresnelSurface::CFresnelSurface(Prismane::CWaterSurface* surface, const FacadeRef& theFacade)
    : CKitObjectWrapper<IFresnelSurface, Prismane::CWaterSurface>(surface, theFacade)
{
}

const Core::CPropertyTable* CFresnelSurface::GetClassPropertyTable() const
{
    // Built once, on the first call, and shared by every surface object; it has no rows of its
    // own.
    static const Core::CPropertyTable classTable =
        Core::CPropertyTableBuilder<CFresnelSurface>("TorvaneApi::CFresnelSurface", Core::kGraphicsApiSource).Build();
    return &classTable;
}

std::string& CFresnelSurface::GetName()
{
    // Copied afresh on each call, so text a caller writes through the reference lasts only until
    // the next call.
    surfaceName = GetSurface()->GetName();
    return surfaceName;
}

Ogre::SceneNode* CFresnelSurface::SceneNodeOf(INode* node, const char* operation)
{
    // The cast gives null for a null node and for a node of another class alike, so both are
    // refused below.
    CNode* wrapper = dynamic_cast<CNode*>(node);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "The node is no scene node", SurfaceFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    return wrapper->GetOgreObject();
}

void CFresnelSurface::AddUnderSurfaceNode(INode* node)
{
    GetSurface()->AddUnderWaterNode(SceneNodeOf(node, "AddUnderSurfaceNode"));
}

void CFresnelSurface::AddAboveSurfaceNode(INode* node)
{
    GetSurface()->AddAboveWaterNode(SceneNodeOf(node, "AddAboveSurfaceNode"));
}

void CFresnelSurface::UpdateCustomParameterByIndex(unsigned int index, const TorvaneMath::CVector3& value)
{
    // Checked before the plane is looked up, so a value that is not finite is refused even when
    // there is no plane.
    const Ogre::Vector3 v =
        Prismane::FiniteVector(value, [] { return SurfaceFunction("UpdateCustomParameterByIndex"); });
    Ogre::Entity* plane = GetSurface()->GetEntity();
    if (plane == nullptr || plane->getNumSubEntities() == 0)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The surface has no plane",
                            SurfaceFunction("UpdateCustomParameterByIndex"), Core::kGraphicsApiSource, __LINE__);
    plane->getSubEntity(0)->setCustomParameter(index, Ogre::Vector4(v.x, v.y, v.z, 1.0f));
}

INode* CFresnelSurface::GetParentNode()
{
    const std::string nodeName = GetSurface()->GetParentNodeName();
    IGraphicsInterface* graphics = GetParent();
    if (graphics == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The graphics API object has gone", SurfaceFunction("GetParentNode"),
                            Core::kGraphicsApiSource, __LINE__);
    // Only Ogre's failures become E_ITEM_NOT_FOUND, keeping Ogre's description; other exceptions
    // pass unchanged.
    try
    {
        return graphics->NodeGet(nodeName);
    }
    catch (const Ogre::Exception& e)
    {
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, e.getDescription(), SurfaceFunction("GetParentNode"),
                            Core::kGraphicsApiSource, __LINE__);
    }
}

void CFresnelSurface::SetPlaneSize(const TorvaneMath::CVector3& size)
{
    // All three sides are checked before the call, so one bad side leaves the whole recorded size
    // alone.
    GetSurface()->SetPlaneSize(PlaneSide(size.x), PlaneSide(size.y), PlaneSide(size.z));
}

TorvaneMath::CVector3 CFresnelSurface::GetPlaneSize()
{
    // Negative sides do not come back as given: -1 is read as 4294967295, which the float rounds
    // to 4294967296.
    const Prismane::CWaterSurface& surface = *GetSurface();
    return TorvaneMath::CVector3(StoredSide(surface.GetPlaneWidth()), StoredSide(surface.GetPlaneHeight()),
                                 StoredSide(surface.GetPlaneDepth()));
}

void CFresnelSurface::SetPosition(const TorvaneMath::CVector3& position)
{
    GetSurface()->SetParentPosition(Prismane::FiniteVector(position, [] { return SurfaceFunction("SetPosition"); }));
}

TorvaneMath::CVector3 CFresnelSurface::GetPosition() { return Prismane::FromOgre(GetSurface()->GetParentPosition()); }

}
