#ifndef KINETAR_ODE_ODEMATH_H
#define KINETAR_ODE_ODEMATH_H

// ODE works in double precision while Ogre's Real is float: every pose and
// vector that crosses between the two goes through these few functions, so
// the narrowing happens in one place.

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <ode/ode.h>

namespace Kinetar
{
namespace Ode
{

/// An ODE vector (at least three dReals) as an Ogre vector.
inline Ogre::Vector3 ToOgre(const dReal* v)
{
    return Ogre::Vector3(static_cast<Ogre::Real>(v[0]), static_cast<Ogre::Real>(v[1]),
                         static_cast<Ogre::Real>(v[2]));
}

/// An ODE quaternion (w, x, y, z) as an Ogre quaternion.
inline Ogre::Quaternion ToOgreQuaternion(const dReal* q)
{
    return Ogre::Quaternion(static_cast<Ogre::Real>(q[0]), static_cast<Ogre::Real>(q[1]),
                            static_cast<Ogre::Real>(q[2]), static_cast<Ogre::Real>(q[3]));
}

/// An Ogre quaternion in ODE's layout (w, x, y, z).
inline void ToOde(const Ogre::Quaternion& q, dQuaternion out)
{
    out[0] = q.w;
    out[1] = q.x;
    out[2] = q.y;
    out[3] = q.z;
}

/// An Ogre vector in ODE's layout (the fourth, padding, element zeroed).
inline void ToOde(const Ogre::Vector3& v, dVector3 out)
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
    out[3] = 0;
}

}
}

#endif
