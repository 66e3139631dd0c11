#ifndef KINETAR_ODE_RAYGEOMETRY_H
#define KINETAR_ODE_RAYGEOMETRY_H

#include "physics/ode/Geometry.h"

namespace Kinetar
{
namespace Ode
{

/// A ray of fixed length. It lives in no space: it meets geometries only
/// when collided with them directly.
class CRayGeometry : public CGeometry
{
public:
    /// A ray of the given length from the origin along +Z.
    explicit CRayGeometry(Ogre::Real length);

    /// Places the ray: its start and its direction (need not be unit length).
    void SetDefinition(const Ogre::Vector3& start, const Ogre::Vector3& direction);
    /// The ray's start.
    Ogre::Vector3 GetStart() const;
    /// The ray's unit direction.
    Ogre::Vector3 GetDirection() const;
    /// Changes the length.
    void SetLength(Ogre::Real length) { dGeomRaySetLength(GetId(), length); }
    /// The length.
    Ogre::Real GetLength() const { return static_cast<Ogre::Real>(dGeomRayGetLength(GetId())); }

    /// Whether a collision stops at the first contact found (not the nearest).
    void SetFirstContact(bool first) { dGeomRaySetFirstContact(GetId(), first ? 1 : 0); }
    /// Whether triangles seen from behind are ignored.
    void SetBackfaceCull(bool cull) { dGeomRaySetBackfaceCull(GetId(), cull ? 1 : 0); }
    /// Whether a collision with a mesh reports only its nearest hit.
    void SetClosestHit(bool closest) { dGeomRaySetClosestHit(GetId(), closest ? 1 : 0); }

    /// Outline: one segment from the start over the length.
    void AppendOutline(std::vector<Ogre::Vector3>& lines) const override;
};

}
}

#endif
