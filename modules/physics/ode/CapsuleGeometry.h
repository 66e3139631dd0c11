#ifndef KINETAR_ODE_CAPSULEGEOMETRY_H
#define KINETAR_ODE_CAPSULEGEOMETRY_H

#include "physics/ode/AxialGeometry.h"

namespace Kinetar
{
namespace Ode
{

/// A capsule standing along its local Y axis; its length excludes the caps.
class CCapsuleGeometry : public CAxialGeometry
{
public:
    /// A capsule of the given radius and length in `space` (null: none).
    CCapsuleGeometry(Ogre::Real radius, Ogre::Real length, dSpaceID space = nullptr);
};

}
}

#endif
