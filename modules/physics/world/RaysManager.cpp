/*
 * Keeps rays by name and casts the automatic ones against the geometries it is given. Contacts go
 * to the world's collision listener, or to a local one that turns each ray contact into a hit when
 * none is installed. The rays collect and report their hits themselves.
 */
#include "physics/world/RaysManager.h"

#include "physics/world/NamedObjects.h"
#include "physics/world/Ray.h"

#include "physics/ode/CollisionListener.h"
#include "physics/ode/RayGeometry.h"
#include "physics/ode/World.h"

namespace Kinetar
{

namespace
{

// Decides about a cast's contacts when the world has no collision listener:
// a ray's contact is its hit and never a contact joint.
class CHitsOnly : public Ode::ICollisionListener
{
public:
    // The ray may be either geometry of the pair, so both are asked, and the opposite one becomes
    // the shape that was hit.
    bool Collision(Ode::CContact* contact) override
    {
        Ode::CGeometry* first = contact->GetFirstGeometry();
        Ode::CGeometry* second = contact->GetSecondGeometry();
        if (first->GetRay() != nullptr)
            first->GetRay()->AddHit(second, *contact);
        else if (second->GetRay() != nullptr)
            second->GetRay()->AddHit(first, *contact);
        return false;
    }
};

}

CRaysManager::CRaysManager() = default;

// Needs the complete ray type, since clearing the map deletes the rays.
CRaysManager::~CRaysManager() { Release(); }

CRay_* CRaysManager::AddRay(const std::string& name, Ode::CWorld* rayWorld, double length)
{
    // Checked first, so a taken name changes neither the world nor the flag.
    if (rays.count(name) != 0)
        return nullptr;
    world = rayWorld;
    std::unique_ptr<CRay_> ray(
        new CRay_(name, std::make_unique<Ode::CRayGeometry>(static_cast<Ogre::Real>(length))));
    CRay_* added = ray.get();
    // Rays start out automatic, so the first one added already sets this.
    automaticRaysPresent = automaticRaysPresent || added->IsAutomatic();
    rays.emplace(name, std::move(ray));
    return added;
}

// The map owns the ray: pointers to it obtained earlier dangle after this.
void CRaysManager::RemoveRay(const std::string& name) { rays.erase(name); }

std::vector<CRay_*> CRaysManager::GetAll() const { return AllNamedObjects(rays); }

CRay_* CRaysManager::GetRay(const std::string& name) const { return NamedObject(rays, name); }

void CRaysManager::CastAutomatic(const std::map<Ode::CGeometry*, std::string>& geometries)
{
    if (!automaticRaysPresent)
        return;
    CHitsOnly hitsOnly;
    // Looked up on every call, so a listener installed or removed between steps takes effect at
    // the next cast.
    Ode::ICollisionListener* installed = world != nullptr ? world->GetCollisionListener() : nullptr;
    Ode::ICollisionListener& listener = installed != nullptr ? *installed : hitsOnly;
    for (auto& entry : rays)
        if (entry.second->IsAutomatic())
            entry.second->CastAgainst(geometries, listener);
}

void CRaysManager::HandleContact(CRay_* ray, Ode::CGeometry* other, Ode::CContact* contact)
{
    ray->AddHit(other, *contact);
}

void CRaysManager::Release() { rays.clear(); }

}
