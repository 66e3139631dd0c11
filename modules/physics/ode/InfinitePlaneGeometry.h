#ifndef KINETAR_ODE_INFINITEPLANEGEOMETRY_H
#define KINETAR_ODE_INFINITEPLANEGEOMETRY_H

#include "physics/ode/Geometry.h"

#include <OGRE/OgrePlane.h>

namespace Kinetar
{
namespace Ode
{

/// An infinite plane. It has no pose of its own: it is where its equation
/// puts it, and cannot be moved or put on a body.
class CInfinitePlaneGeometry : public CGeometry
{
public:
    /// The plane n·p + d = 0 (Ogre's form) in `space` (null: none).
    explicit CInfinitePlaneGeometry(const Ogre::Plane& plane, dSpaceID space = nullptr);

    /// Moves the plane to another equation.
    void SetDefinition(const Ogre::Plane& plane);
    /// The plane's equation in Ogre's form.
    Ogre::Plane GetDefinition() const;

    /// Outline: a square around the point nearest the origin and a line along the normal.
    void AppendOutline(std::vector<Ogre::Vector3>& lines) const override;
};

}
}

#endif
