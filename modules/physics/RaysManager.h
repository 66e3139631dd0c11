#ifndef KINETAR_RAYSMANAGER_H
#define KINETAR_RAYSMANAGER_H

// The rays of one world: the automatic ones are cast before every physics
// step, and a contact of a ray's geometry is the ray's hit, never a contact
// joint. It holds no rays yet.

#include <map>
#include <string>

namespace Kinetar
{
class CRay_;

namespace Ode
{
class CContact;
class CGeometry;
}

class CRaysManager
{
public:
    /// Casts every automatic ray against the world's named geometries.
    void CastAutomatic(const std::map<Ode::CGeometry*, std::string>& geometries) {}
    /// Hands a contact of `ray`'s geometry with `other` to the ray.
    void HandleContact(CRay_* ray, Ode::CGeometry* other, Ode::CContact* contact) {}
    /// Forgets every ray.
    void Release() {}
};

}

#endif
