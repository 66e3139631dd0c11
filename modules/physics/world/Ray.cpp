/*
 * Gathers the contacts of one cast as hits and reports them once colliding is over. The cast
 * methods collide the geometry with shapes, the listener passed in is expected to feed contacts
 * back through AddHit, and ReportHits then tells the callback and the event receiver and empties
 * the list. Hits therefore live only for one cast, while the force settings and the type persist
 * between casts.
 */
#include "physics/world/Ray.h"

#include "physics/world/ContactReport.h"

#include "physics/ode/RayGeometry.h"

#include <algorithm>
#include <utility>

namespace Kinetar
{

namespace
{

// Ray types whose contacts number is not taken from the force settings.
const std::int32_t kNoGravityRay = 2;
const std::int32_t kHandleObjectRay = 3;

}

CRay_::CRay_(const std::string& rayName, std::unique_ptr<Ode::CRayGeometry> rayGeometry)
    : geometry(std::move(rayGeometry)), name(rayName)
{
    // The listener recognises a ray's contact by this back pointer, so it must be set before the
    // first cast.
    geometry->SetRay(this);
}

// Defined here because the owning pointer needs the complete geometry type, which the header only
// declares.
CRay_::~CRay_() = default;

void CRay_::SetDefinition(std::int32_t type, bool isAutomatic, const Ogre::Vector3& origin,
                          const Ogre::Vector3& direction)
{
    rayType = type;
    automatic = isAutomatic;
    geometry->SetDefinition(origin, direction);
}

void CRay_::SetForce(const Ogre::Vector3& vector, std::uint32_t contacts, float value)
{
    forceVector = vector;
    forceValue = value;
    // The type decides here, so SetDefinition has to come before SetForce. For a new type 3 ray, 5
    // contacts leave the number at 1 but set handleSeveral.
    if (rayType != kNoGravityRay && rayType != kHandleObjectRay)
        contactsNumber = contacts;
    if (rayType == kHandleObjectRay)
    {
        handleForce = value;
        handleSeveral = contacts > 1;
    }
}

void CRay_::SetOrigin(const Ogre::Vector3& origin) { geometry->SetDefinition(origin, geometry->GetDirection()); }

void CRay_::SetDirection(const Ogre::Vector3& direction) { geometry->SetDefinition(geometry->GetStart(), direction); }

Ogre::Vector3 CRay_::GetPosition() const { return geometry->GetStart(); }

Ogre::Vector3 CRay_::GetDirection() const { return geometry->GetDirection(); }

void CRay_::SetLength(double length) { geometry->SetLength(static_cast<Ogre::Real>(length)); }

void CRay_::SetEnabled(bool enabled)
{
    if (enabled)
        geometry->Enable();
    else
        geometry->Disable();
}

void CRay_::CastAgainst(const std::map<Ode::CGeometry*, std::string>& geometries, Ode::ICollisionListener& listener)
{
    for (const auto& entry : geometries)
        geometry->Collide(*entry.first, listener);
    ReportHits();
}

bool CRay_::CastAgainstOne(Ode::CGeometry& other, Ode::ICollisionListener& listener)
{
    // Zero contacts means a miss: nothing is reported.
    if (geometry->Collide(other, listener) == 0)
        return false;
    ReportHits();
    return true;
}

void CRay_::AddHit(Ode::CGeometry* other, const Ode::CContact& contact)
{
    const float distance = contact.GetPosition().distance(geometry->GetStart());
    SHit hit{other, distance, contact};
    if (orderingMode == 1)
    {
        // Only the first place matters to a ray reporting one hit: keep the
        // nearest there without sorting the rest.
        hits.push_back(std::move(hit));
        // Distances 5, 3, 4 end up as 3, 5, 4: only the front is in order. On a tie the earlier
        // hit stays in front.
        if (hits.size() > 1 && hits.back().distance < hits.front().distance)
            std::swap(hits.front(), hits.back());
        return;
    }
    // Searches past equal distances, so hits equally far away keep their order of arrival.
    const auto place = std::upper_bound(hits.begin(), hits.end(), distance,
                                        [](float d, const SHit& h) { return d < h.distance; });
    hits.insert(place, std::move(hit));
}

void CRay_::ReportHits()
{
    // A contacts number of 0 reports nothing, yet the hits are still dropped below.
    const std::size_t count = std::min<std::size_t>(contactsNumber, hits.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const SHit& hit = hits[i];
        Core::IBaseApiInterface* shape = hit.geometry != nullptr ? hit.geometry->GetApiLink() : nullptr;
        if (callback != nullptr)
            callback->OnHit(apiLink.Get(), shape, hit.contact);
        if (eventReceiver != nullptr)
            RaiseContactReport(*eventReceiver, eventId, 0, shape, hit.contact);
    }
    hits.clear();
}

}
