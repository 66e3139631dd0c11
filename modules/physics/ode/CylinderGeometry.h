#ifndef KINETAR_ODE_CYLINDERGEOMETRY_H
#define KINETAR_ODE_CYLINDERGEOMETRY_H

#include "physics/ode/AxialGeometry.h"

namespace Kinetar
{
namespace Ode
{

/// A cylinder standing along its local Y axis.
class CCylinderGeometry : public CAxialGeometry
{
public:
    /// A cylinder of the given radius and length in `space` (null: none).
    CCylinderGeometry(Ogre::Real radius, Ogre::Real length, dSpaceID space = nullptr);
};

}
}

#endif
