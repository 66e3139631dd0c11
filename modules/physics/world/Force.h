#ifndef KINETAR_FORCE_H
#define KINETAR_FORCE_H

// A named push or twist a world gives the bodies it is attached to before
// every physics step: a fixed vector, one that fades with the distance from
// an origin, or a radial push away from it; limited to a radius, optionally
// to a number of steps, and optionally centred on a moving geometry.

#include "physics/ode/ApiLink.h"
#include "physics/world/WorldBodies.h"

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>

namespace Core
{
class IBaseApiInterface;
}

namespace Kinetar
{
namespace Ode
{
class CBody;
class CGeometry;
}

/// What a new force is made of.
struct CForceRequest
{
    /// Its name in the world.
    std::string name;
    /// A FORCE_TYPE value: a push or a twist.
    int kind = 0;
    /// A FORCE_FALLOFF value.
    int falloff = 0;
    /// The point distances are measured from.
    Ogre::Vector3 origin = Ogre::Vector3::ZERO;
    /// The vector the falloff starts from.
    Ogre::Vector3 force = Ogre::Vector3::ZERO;
    /// Where a push acts, in world space; zero means at the centre of mass.
    Ogre::Vector3 applicationPoint = Ogre::Vector3::ZERO;
    /// Bodies farther from the origin are left alone.
    float radius = 0;
};

class CForce_
{
public:
    /// A force of the request's values acting in `world`, enabled, unlimited and attached to nothing.
    CForce_(const CForceRequest& request, IWorldBodies* theWorld);
    CForce_(const CForce_&) = delete;
    CForce_& operator=(const CForce_&) = delete;

    /// Its name in the world.
    const std::string& GetName() const { return name; }
    /// The world whose bodies it acts on.
    IWorldBodies* GetWorld() const { return world; }
    /// The API object wrapping it (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping it.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

    /// The vector the falloff starts from.
    void SetForce(const Ogre::Vector3& value) { force = value; }
    /// The vector the falloff starts from.
    const Ogre::Vector3& GetForce() const { return force; }
    /// Where a push acts; zero means at the centre of mass.
    void SetApplicationPoint(const Ogre::Vector3& point) { applicationPoint = point; }
    /// Where a push acts.
    const Ogre::Vector3& GetApplicationPoint() const { return applicationPoint; }
    /// The point distances are measured from (overwritten each step while following a geometry).
    void SetOrigin(const Ogre::Vector3& point) { origin = point; }
    /// The point distances are measured from.
    const Ogre::Vector3& GetOrigin() const { return origin; }
    /// Bodies farther from the origin are left alone.
    void SetRadius(float value) { radius = value; }
    /// Bodies farther from the origin are left alone.
    float GetRadius() const { return radius; }
    /// A FORCE_TYPE value.
    void SetKind(int value) { kind = value; }
    /// A FORCE_TYPE value.
    int GetKind() const { return kind; }
    /// A FORCE_FALLOFF value; others push with nothing.
    void SetFalloff(int value) { falloff = value; }
    /// A FORCE_FALLOFF value.
    int GetFalloff() const { return falloff; }
    /// Switches the force on or off.
    void SetEnabled(bool on) { enabled = on; }
    /// Whether the force acts.
    bool IsEnabled() const { return enabled; }
    /// The number of steps it acts once enabled; 0 means for ever.
    void SetDuration(std::uint32_t steps) { duration = steps; }
    /// The number of steps it acts once enabled.
    std::uint32_t GetDuration() const { return duration; }
    /// The steps counted towards the duration (an editor may restart or advance the count).
    void SetStepCounter(int steps) { stepCounter = steps; }
    /// The steps counted towards the duration.
    int GetStepCounter() const { return stepCounter; }
    /// The geometry whose position becomes the origin every step (null: none); owned: released with it.
    void SetFollowedGeometry(Ode::CGeometry* geometry) { followed = geometry; }
    /// The geometry the origin follows.
    Ode::CGeometry* GetFollowedGeometry() const { return followed; }

    /// Makes the force act on a body that carries influences (once).
    void AttachToBody(Ode::CBody& body);
    /// Stops the force acting on a body.
    void DetachFromBody(Ode::CBody& body);
    /// True attaches the force to every body the world has now (not to later
    /// ones); false detaches it from all of them.
    void SetAppliesToAll(bool all);
    /// Whether the last SetAppliesToAll asked for every body.
    bool GetAppliesToAll() const { return appliesToAll; }
    /// Stops the force acting on any body of the world.
    void DetachFromAllBodies();

    /// Moves the origin with the followed geometry and counts the step
    /// towards the duration, switching the force off when it runs out.
    void Update();
    /// Gives the body this step's push or twist, when enabled and in range.
    void Apply(Ode::CBody& body) const;

private:
    /// The vector for a body at `offset` from the origin, `distance` away (never 0).
    Ogre::Vector3 Falloff(const Ogre::Vector3& offset, float distance) const;

    CApiLink apiLink;
    std::string name;
    Ogre::Vector3 force;
    Ogre::Vector3 applicationPoint;
    Ogre::Vector3 origin;
    float radius;
    int kind;
    int falloff;
    bool enabled = true;
    std::uint32_t duration = 0;
    int stepCounter = 0;
    bool appliesToAll = false;
    IWorldBodies* world;
    Ode::CGeometry* followed = nullptr;
};

}

#endif
