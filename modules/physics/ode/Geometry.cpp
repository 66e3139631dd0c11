/*
 * Ties each CGeometry to its ODE geometry in both directions: the constructor stores the object's
 * pointer in ODE, FromId reads it back, and the destructor unlinks both. Orientations are
 * multiplied by the axis turn on the way into ODE and by its inverse on the way out, so callers
 * see shapes standing along Y. On a body that turn lives in the offset, so calls that make ODE
 * drop the offset must set it again.
 */
#include "physics/ode/Geometry.h"

#include "physics/ode/DebugOutline.h"

#include "physics/ode/Body.h"
#include "physics/ode/Contact.h"
#include "physics/ode/OdeMath.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"

#include <Core/Log.h>

namespace Kinetar
{
namespace Ode
{

CGeometry::CGeometry(dGeomID theId) : id(theId)
{
    dGeomSetData(theId, this);
}

CGeometry::~CGeometry()
{
    // The outline was created from a reference to this geometry, so it goes first, while the ODE
    // geometry still exists.
    debugObject.reset();
    SetEncapsulator(nullptr);
    // The parts' links are cleared directly: calling SetEncapsulator on them would erase from the
    // set being walked.
    for (CGeometry* part : parts)
        part->encapsulator = nullptr;
    if (CSpace::IsLockedSpaceOf(id))
    {
        // ODE takes a destroyed geometry out of its space in its own
        // destructor, where the lock check's error would end the process:
        // the ODE geometry is left to ODE's close, disabled and unlinked.
        dGeomSetData(id, nullptr);
        dGeomDisable(id);
        WriteRuntimeLine("Physics - A geometry in a collision space left locked by a failed collision pass is not "
                         "destroyed\n",
                         Core::LMT_ERROR);
        return;
    }
    dGeomDestroy(id);
}

void CGeometry::SetEncapsulator(CGeometry* geometry)
{
    if (encapsulator != nullptr)
        encapsulator->parts.erase(this);
    // A geometry given itself as encapsulator ends up with none, so it never appears among its own
    // parts.
    encapsulator = geometry == this ? nullptr : geometry;
    if (encapsulator != nullptr)
        encapsulator->parts.insert(this);
}

void CGeometry::CreateDebugObject(IDebugDrawer& drawer)
{
    if (debugObject == nullptr)
        debugObject = drawer.CreateObject(*this);
}

void CGeometry::AppendOutline(std::vector<Ogre::Vector3>& lines) const
{
    // Marks where this geometry's points begin, so that Place leaves alone the outlines already in
    // the list.
    const std::size_t first = lines.size();
    AppendLocalOutline(lines);
    DebugOutline::Place(lines, first, GetPosition(), GetOrientation());
}

void CGeometry::AppendLocalOutline(std::vector<Ogre::Vector3>&) const {}

CGeometry* CGeometry::FromId(dGeomID id)
{
    // Spaces are geometries to ODE too, but carry no CGeometry.
    if (id == nullptr || dGeomIsSpace(id))
        return nullptr;
    return static_cast<CGeometry*>(dGeomGetData(id));
}

void CGeometry::StandAlongY()
{
    // A quarter turn about X takes ODE's axis (Z) onto ours (Y).
    axisTurn = Ogre::Quaternion(Ogre::Radian(-Ogre::Math::HALF_PI), Ogre::Vector3::UNIT_X);
    dQuaternion q;
    ToOde(axisTurn, q);
    dGeomSetQuaternion(id, q);
}

void CGeometry::SetPosition(const Ogre::Vector3& position)
{
    dGeomSetPosition(id, position.x, position.y, position.z);
}

Ogre::Vector3 CGeometry::GetPosition() const
{
    return ToOgre(dGeomGetPosition(id));
}

void CGeometry::SetOrientation(const Ogre::Quaternion& orientation)
{
    dQuaternion q;
    // The axis turn stands on the right so that it applies first, in the shape's own frame.
    ToOde(orientation * axisTurn, q);
    dGeomSetQuaternion(id, q);
}

Ogre::Quaternion CGeometry::GetOrientation() const
{
    dQuaternion q;
    dGeomGetQuaternion(id, q);
    // Undoes the product made in SetOrientation: (orientation * axisTurn) * inverse gives
    // orientation back.
    return ToOgreQuaternion(q) * axisTurn.Inverse();
}

void CGeometry::SetBody(CBody* newBody)
{
    body = newBody;
    // On detaching, ODE keeps the geometry's final pose, turn included, so only the attached case
    // below needs a correction.
    dGeomSetBody(id, body == nullptr ? nullptr : body->GetId());
    // Attaching drops any offset: the kind's turn becomes one again.
    if (body != nullptr && axisTurn != Ogre::Quaternion::IDENTITY)
        SetOffsetOrientation(Ogre::Quaternion::IDENTITY);
}

void CGeometry::SetOffsetPosition(const Ogre::Vector3& position)
{
    dGeomSetOffsetPosition(id, position.x, position.y, position.z);
}

Ogre::Vector3 CGeometry::GetOffsetPosition() const
{
    return ToOgre(dGeomGetOffsetPosition(id));
}

void CGeometry::SetOffsetOrientation(const Ogre::Quaternion& orientation)
{
    dQuaternion q;
    ToOde(orientation * axisTurn, q);
    dGeomSetOffsetQuaternion(id, q);
}

Ogre::Quaternion CGeometry::GetOffsetOrientation() const
{
    // Without a body there is no offset (a kind's turn is in the pose then).
    if (body == nullptr)
        return Ogre::Quaternion::IDENTITY;
    dQuaternion q;
    dGeomGetOffsetQuaternion(id, q);
    return ToOgreQuaternion(q) * axisTurn.Inverse();
}

void CGeometry::ClearOffset()
{
    dGeomClearOffset(id);
    // ODE's clear also removes the axis turn, which would lay a capsule along Z; an identity
    // offset orientation puts just the turn back.
    if (body != nullptr && axisTurn != Ogre::Quaternion::IDENTITY)
        SetOffsetOrientation(Ogre::Quaternion::IDENTITY);
}

int CGeometry::Collide(CGeometry& other, ICollisionListener& listener)
{
    // The mutex is recursive, so a thread already holding the collision lock can enter here again.
    std::lock_guard<std::recursive_mutex> lock(CollisionLock());
    return CollideGeometries(*this, other, &listener);
}

CPhysicalMaterial* CGeometry::GetMaterial() const
{
    // get_if yields null when the field holds a ray, where std::get would throw. A null result
    // therefore means either a ray or no material.
    CPhysicalMaterial* const* material = std::get_if<CPhysicalMaterial*>(&materialField);
    return material == nullptr ? nullptr : *material;
}

CRay_* CGeometry::GetRay() const
{
    // The field starts out as a null material, so this gives null until SetRay is called, and
    // again after SetMaterial.
    CRay_* const* ray = std::get_if<CRay_*>(&materialField);
    return ray == nullptr ? nullptr : *ray;
}

}
}
