#ifndef KINETAR_ODE_AXIALGEOMETRY_H
#define KINETAR_ODE_AXIALGEOMETRY_H

#include "physics/ode/Geometry.h"

#include <utility>

namespace Kinetar
{
namespace Ode
{

/// What tells one round shape with a length from another: ODE's functions
/// for the shape.
struct SAxialShape
{
    /// Makes the ODE geometry (lying along ODE's local Z).
    dGeomID (*create)(dSpaceID, dReal radius, dReal length);
    /// Changes radius and length.
    void (*setParameters)(dGeomID, dReal radius, dReal length);
    /// Reads radius and length.
    void (*getParameters)(dGeomID, dReal* radius, dReal* length);
};

/// A round shape of a radius and a length, centred on its position and
/// standing along its local Y axis (the axis CBody gives such masses); the
/// capsule and the cylinder derive from it.
class CAxialGeometry : public CGeometry
{
public:
    /// Changes radius and length.
    void SetDefinition(Ogre::Real radius, Ogre::Real length) { shape.setParameters(GetId(), radius, length); }
    /// The radius.
    Ogre::Real GetRadius() const;
    /// The length along local Y.
    Ogre::Real GetLength() const;

protected:
    /// A shape of the kind `shape` (which must outlive it) in `space` (null: none).
    CAxialGeometry(const SAxialShape& theShape, Ogre::Real radius, Ogre::Real length, dSpaceID space);
    /// Outline: both end circles and four side lines; a capsule adds its round caps.
    void AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const override;

private:
    /// Radius and length as ODE keeps them.
    std::pair<dReal, dReal> GetParameters() const;

    const SAxialShape& shape;
};

}
}

#endif
