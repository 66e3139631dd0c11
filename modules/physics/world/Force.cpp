/*
 * Works out and applies the push or twist of one named force. Attaching writes the force into a
 * body's influence record, which is where the stepping code finds it; the force keeps no list of
 * bodies itself. Update runs once per step to move the origin and count, while Apply runs for a
 * single body and changes only that body.
 */
#include "physics/world/Force.h"

#include "physics/world/BodyInfluences.h"
#include "physics/world/PhysicsEnumerations.h"

#include "physics/ode/Body.h"
#include "physics/ode/Geometry.h"

namespace Kinetar
{

CForce_::CForce_(const CForceRequest& request, IWorldBodies* theWorld)
    : name(request.name), force(request.force), applicationPoint(request.applicationPoint), origin(request.origin),
      radius(request.radius), kind(request.kind), falloff(request.falloff), world(theWorld)
{
}

void CForce_::AttachToBody(Ode::CBody& body)
{
    CBodyInfluences* influences = CBodyInfluences::Of(body);
    // Listed twice, the force would act twice in a step.
    if (influences != nullptr && !influences->Holds(this))
        influences->forces.push_back(this);
}

void CForce_::DetachFromBody(Ode::CBody& body)
{
    CBodyInfluences* influences = CBodyInfluences::Of(body);
    if (influences == nullptr)
        return;
    std::vector<CForce_*>& forces = influences->forces;
    forces.erase(std::remove(forces.begin(), forces.end(), this), forces.end());
}

void CForce_::SetAppliesToAll(bool all)
{
    appliesToAll = all;
    if (!all)
    {
        // This also drops bodies that were attached one by one.
        DetachFromAllBodies();
        return;
    }
    if (world != nullptr)
        for (const auto& entry : world->GetNamesOfBodies())
            AttachToBody(*entry.first);
}

void CForce_::DetachFromAllBodies()
{
    if (world != nullptr)
        for (const auto& entry : world->GetNamesOfBodies())
            DetachFromBody(*entry.first);
}

void CForce_::Update()
{
    // A plane has no position: ODE aborts when asked for one.
    if (followed != nullptr && followed->GetClass() != dPlaneClass)
        origin = followed->GetPosition();
    // The origin has moved by now, so a disabled force keeps following its geometry.
    if (duration == 0 || !enabled)
        return;
    if (static_cast<std::uint32_t>(++stepCounter) >= duration)
    {
        enabled = false;
        // Enabling the force again starts a new count.
        stepCounter = 0;
    }
}

Ogre::Vector3 CForce_::Falloff(const Ogre::Vector3& offset, float distance) const
{
    // At the origin the offset has no direction and stays zero, so both circular cases give no
    // push there.
    const Ogre::Vector3 away = offset.normalisedCopy();
    switch (falloff)
    {
    case GFA_LINEAR_PROPORTIONAL:
        // A force of (0, 10, 0) at distance 5 gives (0, 2, 0).
        return force / distance;
    case GFA_LINEAR_EVEN:
        return force;
    case GFA_CIRCULAR_PROPORTIONAL:
        // The strength is x times y and z is ignored: (2, 3, 0) at distance 6 pushes outwards with
        // length 1, and a negative product pulls inwards.
        return away * (force.x * force.y) / distance;
    case GFA_CIRCULAR_EVEN:
        return away * (force.x * force.y);
    default:
        return Ogre::Vector3::ZERO;
    }
}

void CForce_::Apply(Ode::CBody& body) const
{
    if (!enabled)
        return;
    const Ogre::Vector3 offset = body.GetPosition() - origin;
    float distance = offset.length();
    // A body exactly at the radius is still reached; a radius of 0 leaves only one on the origin.
    if (distance > radius)
        return;
    // A body on the origin gets the undivided vector.
    if (distance == 0)
        distance = 1;
    const Ogre::Vector3 push = Falloff(offset, distance);
    // ODE does not move a disabled body, so a sleeping one would not respond to the push.
    body.Wake();
    if (kind == GFT_TORQUE)
        body.AddTorque(push);
    else if (applicationPoint != Ogre::Vector3::ZERO)
        body.AddForceAt(push, applicationPoint);
    else
        body.AddForce(push);
}

}
