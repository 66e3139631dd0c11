#ifndef KINETAR_RAY_H
#define KINETAR_RAY_H

// A named ray of a world. A cast collides the ray's geometry with shapes;
// the world's collision handler hands every contact back as a hit, and the
// cast then reports the nearest hits, up to the contacts number, to the
// callback and the event receiver. The geometry carries the ray in its
// material field, which is how the collision handler tells a hit from a
// contact between shapes.

#include "physics/ode/ApiLink.h"

#include "physics/ode/Contact.h"

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Core
{
class IBaseApiInterface;
class IEventable;
}

namespace Kinetar
{
namespace Ode
{
class CGeometry;
class CRayGeometry;
class ICollisionListener;
}

/// Receives every hit a cast reports.
class IRayCallback
{
public:
    virtual ~IRayCallback() {}
    /// One hit: the ray's and the hit shape's API objects (either may be null) and the contact.
    virtual void OnHit(Core::IBaseApiInterface* ray, Core::IBaseApiInterface* shape, const Ode::CContact& contact) = 0;
};

class CRay_
{
public:
    /// The event id a hit raises unless told otherwise (the logic's object-hit event).
    static const std::int16_t DefaultEventId = 34;

    /// A ray over `geometry`, which it owns and whose material field it takes.
    CRay_(const std::string& name, std::unique_ptr<Ode::CRayGeometry> geometry);
    ~CRay_();
    CRay_(const CRay_&) = delete;
    CRay_& operator=(const CRay_&) = delete;

    /// The ray's name.
    const std::string& GetName() const { return name; }
    /// The ray's geometry.
    Ode::CRayGeometry& GetGeometry() const { return *geometry; }

    /// Stores the type and the automatic flag and places the ray.
    void SetDefinition(std::int32_t rayType, bool isAutomatic, const Ogre::Vector3& origin,
                       const Ogre::Vector3& direction);
    /// Stores the force settings; types 2 and 3 keep their contacts number,
    /// type 3 also takes its handle settings from them.
    void SetForce(const Ogre::Vector3& vector, std::uint32_t contacts, float value);
    /// Moves the start, keeping the direction.
    void SetOrigin(const Ogre::Vector3& origin);
    /// Turns the ray, keeping the start.
    void SetDirection(const Ogre::Vector3& direction);
    /// The start.
    Ogre::Vector3 GetPosition() const;
    /// The unit direction.
    Ogre::Vector3 GetDirection() const;
    /// The length.
    void SetLength(double length);
    /// Whether the ray meets shapes at all.
    void SetEnabled(bool enabled);

    /// Collides the ray with every geometry of the map, in map order, then reports the hits.
    void CastAgainst(const std::map<Ode::CGeometry*, std::string>& geometries, Ode::ICollisionListener& listener);
    /// Collides the ray with one geometry; true (after reporting the hits) when it met it.
    bool CastAgainstOne(Ode::CGeometry& other, Ode::ICollisionListener& listener);
    /// Takes one contact of a cast as a hit of `other`.
    void AddHit(Ode::CGeometry* other, const Ode::CContact& contact);

    /// Whether the world casts the ray before every step.
    bool IsAutomatic() const { return automatic; }
    /// The type (0 normal, 1 tract object, 2 no gravity, 3 handle object, 4 stop).
    std::int32_t GetRayType() const { return rayType; }
    /// The type alone; the force settings stay as they are.
    void SetRayType(std::int32_t type) { rayType = type; }
    /// Whether the world casts the ray before every step.
    void SetAutomatic(bool isAutomatic) { automatic = isAutomatic; }
    /// The force vector alone.
    void SetForceVector(const Ogre::Vector3& vector) { forceVector = vector; }
    /// The most hits one cast reports, whatever the type.
    void SetContactsNumber(std::uint32_t contacts) { contactsNumber = contacts; }
    /// The force value alone.
    void SetForceValue(float value) { forceValue = value; }
    /// The force vector.
    const Ogre::Vector3& GetForceVector() const { return forceVector; }
    /// The force value.
    float GetForceValue() const { return forceValue; }
    /// The most hits one cast reports.
    std::uint32_t GetContactsNumber() const { return contactsNumber; }
    /// The force a type 3 ray handles objects with.
    float GetHandleForce() const { return handleForce; }
    /// Whether a type 3 ray handles several objects.
    bool GetHandleSeveral() const { return handleSeveral; }
    /// 1 keeps only the nearest hit first; any other value sorts all hits by distance.
    void SetOrderingMode(int mode) { orderingMode = mode; }
    /// The number of hits collected and not yet reported.
    std::size_t GetHitCount() const { return hits.size(); }

    /// The API object wrapping the ray (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping the ray.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }
    /// Who hears every hit reported (not owned; null: nobody).
    void SetCallback(IRayCallback* hitCallback) { callback = hitCallback; }
    /// Where every hit reported raises an event (not owned; null: nowhere).
    void SetEventReceiver(Core::IEventable* receiver) { eventReceiver = receiver; }
    /// Who hears every hit reported.
    IRayCallback* GetCallback() const { return callback; }
    /// Where every hit reported raises an event.
    Core::IEventable* GetEventReceiver() const { return eventReceiver; }
    /// The id of the events hits raise.
    void SetEventId(std::int16_t id) { eventId = id; }
    /// The id of the events hits raise.
    std::int16_t GetEventId() const { return eventId; }

private:
    /// One contact of a cast.
    struct SHit
    {
        Ode::CGeometry* geometry;
        float distance;
        Ode::CContact contact;
    };

    /// Reports the nearest hits and forgets them all.
    void ReportHits();

    std::unique_ptr<Ode::CRayGeometry> geometry;
    std::string name;
    CApiLink apiLink;
    bool automatic = true;
    Ogre::Vector3 forceVector = Ogre::Vector3::ZERO;
    std::uint32_t contactsNumber = 1;
    float forceValue = 1.0f;
    std::vector<SHit> hits;
    int orderingMode = 1;
    std::int32_t rayType = 0;
    float handleForce = 1.0f;
    bool handleSeveral = false;
    IRayCallback* callback = nullptr;
    Core::IEventable* eventReceiver = nullptr;
    std::int16_t eventId = DefaultEventId;
};

}

#endif
