// The operations of static shapes that act on one kind only: sizes, plane
// definitions, ray definitions, point depths and terrain heights. Each does
// nothing (or answers zero) on a geometry of another kind.

#include "physics/api/Geometry.h"

#include "physics/api/ApiTables.h"
#include "physics/api/WorldGuard.h"

#include "physics/ode/AxialGeometry.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/InfinitePlaneGeometry.h"
#include "physics/ode/RayGeometry.h"
#include "physics/ode/SphereGeometry.h"

#include <algorithm>
#include <cmath>

namespace TorvaneApi
{

namespace
{

using Kinetar::Api::CWorldGuard;
using OdeGeometry = Kinetar::Ode::CGeometry;

/// The kind's own class of the wrapped geometry, or null for another kind.
template <class K>
K* KindOf(OdeGeometry* geometry, int odeClass)
{
    // The class code is compared before the cast because static_cast checks nothing at run time. K
    // must therefore be the type that odeClass stands for. Another kind gives null, which callers
    // test before use; geometry itself is dereferenced without a test.
    return geometry->GetClass() == odeClass ? static_cast<K*>(geometry) : nullptr;
}

/// The ODE plane's own equation n·p = d: the distance is ODE's d, so what is
/// written is read back unchanged whatever the sign.
struct SPlaneParams
{
    Ogre::Vector3 normal;
    Ogre::Real distance;
};

// The id must belong to a plane, since ODE's parameter query accepts no other class; both callers
// check the class first.
SPlaneParams ReadPlane(dGeomID id)
{
    dVector4 params;
    // ODE fills the array as the three normal components followed by d, so index 3 is the
    // distance.
    dGeomPlaneGetParams(id, params);
    return {Ogre::Vector3(static_cast<Ogre::Real>(params[0]), static_cast<Ogre::Real>(params[1]),
                          static_cast<Ogre::Real>(params[2])),
            static_cast<Ogre::Real>(params[3])};
}

/// Ogre's Plane(normal, constant) is n·p = constant, the same plane as ODE's
/// n·p = d with d = constant.
void WritePlane(Kinetar::Ode::CInfinitePlaneGeometry& plane, const Ogre::Vector3& normal, Ogre::Real distance)
{
    // Ogre's constructor stores the negated constant in its own d member, so normal (0, 1, 0) with
    // distance 2 means the plane y = 2 although Ogre holds d = -2. Reading that member as the
    // distance would flip the sign.
    plane.SetDefinition(Ogre::Plane(normal, distance));
}

}

void CGeometry::SphereGeometrySetRadius(float radius)
{
    // The guard is a local object, so it is held over both the kind test and the write, until the
    // method returns. The other setters here follow the same order.
    CWorldGuard guard(world);
    if (auto* sphere = KindOf<Kinetar::Ode::CSphereGeometry>(geometry, dSphereClass))
        sphere->SetRadius(radius);
}

float CGeometry::SphereGeometryGetRadius()
{
    auto* sphere = KindOf<Kinetar::Ode::CSphereGeometry>(geometry, dSphereClass);
    return sphere != nullptr ? sphere->GetRadius() : 0.0f;
}

// ODE's depth is positive inside, zero on the surface and negative outside: with radius 2, a point
// 0.5 from the centre gives 1.5 and one 3 away gives -1. A result of 0 can thus also mean that the
// shape is no sphere.
float CGeometry::SphereGetPointDepth(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dSphereClass
               ? static_cast<float>(dGeomSpherePointDepth(geometry->GetId(), point.x, point.y, point.z))
               : 0.0f;
}

void CGeometry::BoxGeometrySetSize(const TorvaneMath::CVector3& size)
{
    CWorldGuard guard(world);
    if (auto* box = KindOf<Kinetar::Ode::CBoxGeometry>(geometry, dBoxClass))
        box->SetSize(ToOgre(size));
}

TorvaneMath::CVector3 CGeometry::BoxGeometryGetSize()
{
    auto* box = KindOf<Kinetar::Ode::CBoxGeometry>(geometry, dBoxClass);
    return box != nullptr ? ToApi(box->GetSize()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

float CGeometry::BoxGetPointDepth(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dBoxClass
               ? static_cast<float>(dGeomBoxPointDepth(geometry->GetId(), point.x, point.y, point.z))
               : 0.0f;
}

void CGeometry::PlaneGeometrySetDefinition(const TorvaneMath::CVector3& normal, float distance)
{
    CWorldGuard guard(world);
    if (auto* plane = KindOf<Kinetar::Ode::CInfinitePlaneGeometry>(geometry, dPlaneClass))
        WritePlane(*plane, ToOgre(normal), distance);
}

// A zero vector is no valid plane normal, so a zero result tells the caller that the shape is not
// a plane.
TorvaneMath::CVector3 CGeometry::PlaneGeometryGetDirection()
{
    return geometry->GetClass() == dPlaneClass ? ToApi(ReadPlane(geometry->GetId()).normal)
                                               : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

// Zero is also the distance of a plane through the origin, so this value alone does not tell a
// plane from another kind.
float CGeometry::PlaneGeometryGetDistance()
{
    return geometry->GetClass() == dPlaneClass ? ReadPlane(geometry->GetId()).distance : 0.0f;
}

float CGeometry::PlaneGetPointDepth(const TorvaneMath::CVector3& point)
{
    // The depth is d minus n·p: for normal (0, 1, 0) and distance 2, a point at y = 0.5 gives 1.5
    // and one at y = 5 gives -3.
    return geometry->GetClass() == dPlaneClass
               ? static_cast<float>(dGeomPlanePointDepth(geometry->GetId(), point.x, point.y, point.z))
               : 0.0f;
}

namespace
{

/// The capsule or cylinder of the wrapped geometry, or null for another kind.
Kinetar::Ode::CAxialGeometry* AxialOf(OdeGeometry* geometry, int odeClass)
{
    // The cast goes to the base shared by capsules and cylinders, so odeClass must be
    // dCapsuleClass or dCylinderClass; any other code would let a wrong cast through.
    return KindOf<Kinetar::Ode::CAxialGeometry>(geometry, odeClass);
}

// SetDefinition takes both sizes at once, so the current length is read and handed back. On a
// shape of radius 1 and length 4, a new radius of 2 becomes SetDefinition(2, 4).
void SetAxialRadius(OdeGeometry* geometry, int odeClass, float radius)
{
    if (auto* axial = AxialOf(geometry, odeClass))
        axial->SetDefinition(radius, axial->GetLength());
}

void SetAxialLength(OdeGeometry* geometry, int odeClass, float length)
{
    if (auto* axial = AxialOf(geometry, odeClass))
        axial->SetDefinition(axial->GetRadius(), length);
}

float AxialRadius(OdeGeometry* geometry, int odeClass)
{
    auto* axial = AxialOf(geometry, odeClass);
    return axial != nullptr ? axial->GetRadius() : 0.0f;
}

float AxialLength(OdeGeometry* geometry, int odeClass)
{
    auto* axial = AxialOf(geometry, odeClass);
    return axial != nullptr ? axial->GetLength() : 0.0f;
}

}

void CGeometry::CapsuleGeometrySetRadius(float radius)
{
    CWorldGuard guard(world);
    SetAxialRadius(geometry, dCapsuleClass, radius);
}

void CGeometry::CapsuleGeometrySetLength(float length)
{
    CWorldGuard guard(world);
    SetAxialLength(geometry, dCapsuleClass, length);
}

float CGeometry::CapsuleGeometryGetRadius()
{
    return AxialRadius(geometry, dCapsuleClass);
}

float CGeometry::CapsuleGeometryGetLength()
{
    return AxialLength(geometry, dCapsuleClass);
}

// Inside, the depth is the radius less the distance to the capsule's axis segment: with radius 1,
// a point 0.25 from the segment gives 0.75.
float CGeometry::CapsuleGetPointDepth(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dCapsuleClass
               ? static_cast<float>(dGeomCapsulePointDepth(geometry->GetId(), point.x, point.y, point.z))
               : 0.0f;
}

void CGeometry::CylinderGeometrySetRadius(float radius)
{
    CWorldGuard guard(world);
    SetAxialRadius(geometry, dCylinderClass, radius);
}

void CGeometry::CylinderGeometrySetLength(float length)
{
    CWorldGuard guard(world);
    SetAxialLength(geometry, dCylinderClass, length);
}

float CGeometry::CylinderGeometryGetRadius()
{
    return AxialRadius(geometry, dCylinderClass);
}

float CGeometry::CylinderGeometryGetLength()
{
    return AxialLength(geometry, dCylinderClass);
}

float CGeometry::CylinderGetPointDepth(const TorvaneMath::CVector3& point)
{
    // ODE has no depth query for cylinders: measured in the cylinder's own
    // frame (axis along local Y), the nearer of the side and the caps.
    auto* cylinder = AxialOf(geometry, dCylinderClass);
    if (cylinder == nullptr)
        return 0.0f;
    // The position is subtracted before the inverse rotation is applied; the other order would
    // turn the point about the world origin instead of the cylinder's centre.
    const Ogre::Vector3 local =
        cylinder->GetOrientation().Inverse() * (ToOgre(point) - cylinder->GetPosition());
    const float side = cylinder->GetRadius() - std::sqrt(local.x * local.x + local.z * local.z);
    // The origin lies halfway along the axis, so each cap is half the length away, and fabs lets
    // one test serve both.
    const float cap = cylinder->GetLength() * 0.5f - std::fabs(local.y);
    // With radius 2 and length 6, local point (0.5, 2, 0) has side 1.5 and cap 1, so the depth is
    // 1. Point (5, 0, 0) has side -3 and cap 3, giving -3: one negative value is enough to put the
    // point outside. Beyond both side and cap, the result is the larger overshoot, not the
    // distance to the rim.
    return std::min(side, cap);
}

// Start and direction are set together, so the present direction is passed back with the new
// start; the length has its own setter.
void CGeometry::RayGeometrySetStart(const TorvaneMath::CVector3& start)
{
    CWorldGuard guard(world);
    if (auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass))
        ray->SetDefinition(ToOgre(start), ray->GetDirection());
}

void CGeometry::RayGeometrySetDirection(const TorvaneMath::CVector3& direction)
{
    CWorldGuard guard(world);
    if (auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass))
        ray->SetDefinition(ray->GetStart(), ToOgre(direction));
}

void CGeometry::RayGeometrySetLength(float length)
{
    CWorldGuard guard(world);
    if (auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass))
        ray->SetLength(length);
}

TorvaneMath::CVector3 CGeometry::RayGeometryGetStart()
{
    auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass);
    return ray != nullptr ? ToApi(ray->GetStart()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

TorvaneMath::CVector3 CGeometry::RayGeometryGetDirection()
{
    auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass);
    return ray != nullptr ? ToApi(ray->GetDirection()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

float CGeometry::RayGeometryGetLength()
{
    auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass);
    return ray != nullptr ? ray->GetLength() : 0.0f;
}

namespace
{

/// The terrain's surface height straight above or below point: ODE has no
/// height query on a heightfield, so a vertical ray through the whole
/// terrain finds the surface. No surface there: the point's own height.
float TerrainHeightAt(const OdeGeometry& terrain, const TorvaneMath::CVector3& point)
{
    // ODE orders the box as min and max X, min and max Y, min and max Z, so index 2 is the lowest
    // Y and index 3 the highest.
    dReal aabb[6];
    dGeomGetAABB(terrain.GetId(), aabb);
    const dReal top = aabb[3] + 1;
    // The ray starts one unit above the box and ends one unit below it, so surfaces at the very
    // top or bottom are still crossed. For heights from -2 to 10, top is 11 and the length 14,
    // ending at -3. With a null space the ray joins no collision space, and this function must
    // destroy it itself.
    dGeomID ray = dCreateRay(nullptr, top - aabb[2] + 1);
    dGeomRaySet(ray, point.x, top, point.z, 0, -1, 0);
    dContactGeom contact;
    // One contact is requested, and it is filled in only when the count returned is above zero.
    const int hits = dCollide(ray, terrain.GetId(), 1, &contact, sizeof(dContactGeom));
    // The contact holds its position by value, so it can still be read once the ray is gone.
    dGeomDestroy(ray);
    return hits > 0 ? static_cast<float>(contact.pos[1]) : point.y;
}

}

float CGeometry::TerrainGeometryGetHeightAt(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dHeightfieldClass ? TerrainHeightAt(*geometry, point) : 0.0f;
}

float CGeometry::TerrainGetPointDepth(const TorvaneMath::CVector3& point)
{
    // A surface at 4 gives 3 for a point at y = 1 and -2 for one at y = 6. Where the ray finds no
    // surface, the height returned is point.y itself, so the depth comes out as 0.
    return geometry->GetClass() == dHeightfieldClass ? TerrainHeightAt(*geometry, point) - point.y : 0.0f;
}

}
