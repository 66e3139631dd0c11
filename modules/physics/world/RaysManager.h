#ifndef KINETAR_RAYSMANAGER_H
#define KINETAR_RAYSMANAGER_H

// The rays of one world: the automatic ones are cast before every physics
// step, and a contact of a ray's geometry is the ray's hit, never a contact
// joint. A ray lives in no space: it meets shapes only when cast. Callers
// adding or removing rays hold the world's lock; all rays of a manager
// belong to one world.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kinetar
{
class CRay_;

namespace Ode
{
class CContact;
class CGeometry;
class CWorld;
}

class CRaysManager
{
public:
    CRaysManager();
    /// Destroys every ray.
    ~CRaysManager();
    CRaysManager(const CRaysManager&) = delete;
    CRaysManager& operator=(const CRaysManager&) = delete;

    /// Makes a named automatic ray of `length` in `world`; null when the name is taken.
    CRay_* AddRay(const std::string& name, Ode::CWorld* world, double length);
    /// Destroys the ray of a name, if any.
    void RemoveRay(const std::string& name);
    /// The ray of a name; null when none.
    CRay_* GetRay(const std::string& name) const;
    /// Every ray, in name order.
    std::vector<CRay_*> GetAll() const;
    /// The number of rays.
    int GetSize() const { return static_cast<int>(rays.size()); }

    /// Casts every automatic ray, in name order, against the world's named
    /// geometries, with the world's collision listener deciding about the contacts.
    void CastAutomatic(const std::map<Ode::CGeometry*, std::string>& geometries);
    /// Hands a contact of `ray`'s geometry with `other` to the ray.
    void HandleContact(CRay_* ray, Ode::CGeometry* other, Ode::CContact* contact);
    /// Destroys every ray.
    void Release();

private:
    std::map<std::string, std::unique_ptr<CRay_>> rays;
    Ode::CWorld* world = nullptr;
    // Set by the first automatic ray and never cleared: a world without
    // automatic rays skips the walk every step.
    bool automaticRaysPresent = false;
};

}

#endif
