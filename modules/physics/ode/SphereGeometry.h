#ifndef KINETAR_ODE_SPHEREGEOMETRY_H
#define KINETAR_ODE_SPHEREGEOMETRY_H

#include "physics/ode/Geometry.h"

namespace Kinetar
{
namespace Ode
{

/// A sphere centred on its position.
class CSphereGeometry : public CGeometry
{
public:
    /// A sphere of the given radius in `space` (null: none).
    explicit CSphereGeometry(Ogre::Real radius, dSpaceID space = nullptr);

    /// Changes the radius.
    void SetRadius(Ogre::Real radius) { dGeomSphereSetRadius(GetId(), radius); }
    /// The radius.
    Ogre::Real GetRadius() const { return static_cast<Ogre::Real>(dGeomSphereGetRadius(GetId())); }

protected:
    /// Outline: three great circles.
    void AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const override;
};

}
}

#endif
