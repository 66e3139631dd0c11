#ifndef TESTS_PHYSICS_CONTACTRECORDER_H
#define TESTS_PHYSICS_CONTACTRECORDER_H

// A collision listener that keeps what it was offered, for tests that
// collide geometries directly.

#include "physics/ode/CollisionListener.h"
#include "physics/ode/Contact.h"

#include <vector>

namespace PhysicsTest
{

/// One contact as the listener saw it.
struct SRecordedContact
{
    Ogre::Vector3 position;
    Ogre::Vector3 normal;
    double depth;
};

/// Records every contact and makes none of them a joint.
class CContactRecorder : public Kinetar::Ode::ICollisionListener
{
public:
    bool Collision(Kinetar::Ode::CContact* contact) override
    {
        contacts.push_back({contact->GetPosition(), contact->GetNormal(), contact->GetPenetrationDepth()});
        return false;
    }

    std::vector<SRecordedContact> contacts;
};

}

#endif
