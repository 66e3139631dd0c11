#include "ode/SphereGeometry.h"

namespace Kinetar
{
namespace Ode
{

CSphereGeometry::CSphereGeometry(Ogre::Real radius, dSpaceID space) : CGeometry(dCreateSphere(space, radius))
{
}

}
}
